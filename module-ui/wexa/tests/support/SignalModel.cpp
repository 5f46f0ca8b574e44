#include "module-ui/wexa/tests/support/SignalModel.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"

#include <algorithm>

namespace wexatest {

namespace {

int readSetting(int port, const char* key)
{
    CParameter* p = ppParameterManager[port]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    if (auto* n = dynamic_cast<CUint8Parameter*>(p))
        return n->Read(0);
    return -1;
}

// A result the receiver judges only while the layers below stand.
void set(int port, const char* key, bool value, bool lostBelow)
{
    auto* r = dynamic_cast<CBoolResult*>(ppResultManager[port]->FindResult(key));
    if (r == nullptr)
        return;
    r->Write(lostBelow ? false : value, 0);
    if (lostBelow)
        r->Invalidate(0);
    r->WriteSuppressed(lostBelow, 0);
}

// The pointer bytes of an STM-n (n 1, 4, 16) carrying `mapping`.
std::vector<uint8_t> mappedPointers(unsigned n, int mapping)
{
    if (mapping <= 3)  // STS-1s: a pointer at every position
        return n == 1 ? PointerLayout(1, {}, true) : PointerLayout(n, std::vector<unsigned>(n, 1), false);
    const unsigned size = mapping == 4 ? 1 : mapping == 5 ? 4 : 16;
    return PointerLayout(n, std::vector<unsigned>(n / std::min(size, n), std::min(size, n)), false);
}

// What a path label announces: the VT structure, a bulk (test signal)
// container, or the PDH rate it carries.
constexpr int kVtLabel = -2;
int hpLabel(int mapping, bool bulk, int payload)
{
    return mapping <= 2 ? kVtLabel : bulk ? -1 : payload;
}

}  // namespace

std::vector<uint8_t> PointerLayout(unsigned n, const std::vector<unsigned>& groups, bool au3, uint8_t ptrH1)
{
    std::vector<uint8_t> bytes(6 * n);
    auto put = [&](unsigned pos, bool pointer) {
        bytes[pos] = pointer ? ptrH1 : 0x9B;  // 1001 SS 11
        bytes[pos + 3 * n] = pointer ? 0x0A : 0xFF;
    };
    if (au3) {
        for (unsigned i = 0; i < 3; ++i)
            put(i, true);
        return bytes;
    }
    // AU-4 k holds line positions k, n + k and 2n + k.
    unsigned k = 0;
    for (unsigned size : groups)
        for (unsigned j = 0; j < size; ++j, ++k) {
            put(k, j == 0);
            put(n + k, false);
            put(2 * n + k, false);
        }
    return bytes;
}

void CSignalModel::Apply() const
{
    if (signal.sonet.present) {
        ApplySonet();
        return;
    }
    const SSignal& s = signal;
    const int p = m_nPort;
    const int loRate = readSetting(p, "RX:RATE:LO");
    const int rx1m5Line = readSetting(p, "RX:PDH:1M5:LINE:CODE");
    const int rx1m5Fram = readSetting(p, "RX:PDH:1M5:FRAM");
    const int rx45Line = readSetting(p, "RX:PDH:45M:LINE:CODE");
    const int rx45Fram = readSetting(p, "RX:PDH:45M:FRAM");
    const int rxPatt = readSetting(p, "RX:PRBS:PATT");
    const bool rxInv = readSetting(p, "RX:PRBS:INVERT") == 1;

    set(p, "LOS:CUR", s.los, false);
    // An AMI receiver takes a B8ZS/B3ZS signal's substitutions for bipolar
    // violations; a B8ZS receiver sees an AMI signal's long zero runs.
    const int rxLine = s.ds3 ? rx45Line : rx1m5Line;
    set(p, "CODE:CUR", s.codeErrors || (rxLine == 1 && s.lineCode == 0), s.los);
    set(p, "1M5:EX0:CUR", !s.ds3 && s.excessZeros && rx1m5Line == 0, s.los || s.ds3);

    bool ds3Lost = s.los;
    if (s.ds3) {
        set(p, "45M:STS1:CUR", s.sts1, s.los);
        const bool below = s.los || s.sts1;
        const bool lof = rx45Fram != 0 && s.ds3Framing == 0;
        set(p, "45M:AIS:CUR", s.ds3Ais, below);
        set(p, "45M:LOF:CUR", lof, below);
        set(p, "45M:OOF:CUR", lof, below);
        set(p, "45M:CPAR:CUR", rx45Fram == 2 && (s.ds3Framing == 1 || s.cparErrors), below || lof);
        ds3Lost = below || s.ds3Ais || lof;
    }

    // The DS1 layer: the port's signal, or a DS3's first tributary while the
    // receiver measures 1.5 Mbit/s.
    const bool ds1Measured = !s.ds3 || loRate == 5;
    const bool ds1Below = ds3Lost || !ds1Measured;
    const bool ds1Lof = s.ds1Framing < 0 || (rx1m5Fram != 0 && rx1m5Fram != s.ds1Framing);
    set(p, "1M5:AIS:CUR", s.ais, ds1Below);
    set(p, "1M5:LOF:CUR", ds1Lof, ds1Below || s.ais);
    set(p, "1M5:YELL:CUR", s.yellow, ds1Below || s.ais || ds1Lof);
    const bool ds1Lost = ds1Below || s.ais || ds1Lof;

    // The pattern: in the DS1 (framing as the signal's) or directly in the
    // DS3 payload.
    const bool payloadLost = ds1Measured ? ds1Lost : ds3Lost;
    const bool framingFits = ds1Measured ? rx1m5Fram == s.ds1Framing : s.ds1Framing < 0 && rx45Fram == s.ds3Framing;
    const bool sync = s.pattern >= 0 && rxPatt == s.pattern && rxInv == s.inverted && framingFits;
    set(p, "LSS:CUR", !sync, payloadLost || s.patternHidden);
    set(p, "BIT:CUR", !sync, payloadLost || s.patternHidden);
}

void CSignalModel::ApplySonet() const
{
    const SSignal& s = signal;
    const SSonet& o = s.sonet;
    const int p = m_nPort;
    const int rxRate = readSetting(p, "RX:SDH:RATE");
    const int rxVc = readSetting(p, "RX:SDH:VC:TYPE");
    const bool rxBulk = readSetting(p, "RX:SDH:BULK") == 1;
    const int hiRate = readSetting(p, "RX:RATE:HI");
    const int loRate = readSetting(p, "RX:RATE:LO");
    const int rx1m5 = readSetting(p, "RX:PDH:1M5:FRAM");
    const int rx45 = readSetting(p, "RX:PDH:45M:FRAM");
    const int rx2m = readSetting(p, "RX:PDH:2M:FRAM");
    const int rx140 = readSetting(p, "RX:PDH:140M:FRAM");

    // The section: nothing at another interface, no frame at another rate.
    const bool nothing = s.los || readSetting(p, "RX:PORT:TYPE") != o.portType;
    set(p, "LOS:CUR", nothing, false);
    set(p, "SDH:LOF:CUR", rxRate != o.rate, nothing);
    set(p, "SDH:STS1:45M:CUR", o.ds3OnInput, nothing);
    const bool sectionLost = nothing || rxRate != o.rate;
    set(p, "SDH:OOF:CUR", false, sectionLost);
    set(p, "SDH:RSTIM:CUR", o.rsTim, sectionLost);
    set(p, "SDH:MSAIS:CUR", o.msAis, sectionLost);
    const bool lineLost = sectionLost || o.msAis;

    // The pointer bytes in the array of the rate received.
    static const char* const kArrays[] = {"SDH:PTR:STM1", "SDH:PTR:STM4", "SDH:PTR:STM16"};
    static const unsigned kN[] = {1, 4, 16};
    for (int r = 0; r < 3; ++r) {
        auto* bytes = dynamic_cast<CUint8ArrayResult*>(ppResultManager[p]->FindResult(kArrays[r]));
        if (bytes == nullptr)
            continue;
        if (lineLost || r != o.rate) {
            bytes->Invalidate(0);
            continue;
        }
        const std::vector<uint8_t> layout = mappedPointers(kN[r], o.mapping);
        for (uint32_t i = 0; i < layout.size(); ++i)
            bytes->Write(i, layout[i], 0);
        bytes->Validate(0);
    }

    // The high path: a concatenation other than the received one loses the pointer.
    const bool sts1Rx = rxVc <= 3;
    const bool concatenation = sts1Rx != (o.mapping <= 3) || (!sts1Rx && rxVc != o.mapping);
    const bool auLop = o.auLop || concatenation;
    set(p, "SDH:AUAIS:CUR", o.auAis, lineLost);
    set(p, "SDH:AULOP:CUR", auLop, lineLost || o.auAis);
    const bool pathLost = lineLost || o.auAis || auLop;
    set(p, "SDH:HPUNEQ:CUR", o.hpUneq, pathLost);
    set(p, "SDH:HPTIM:CUR", o.hpTim, pathLost);
    const bool hpPlm = hpLabel(rxVc, rxBulk, hiRate) != hpLabel(o.mapping, o.payload < 0, o.payload);
    set(p, "SDH:HPPLM:CUR", hpPlm, pathLost || o.hpUneq);
    const bool hpLost = pathLost || o.hpUneq || hpPlm;

    // The VT layer, while the receiver expects one.
    const bool vtRx = rxVc <= 2;
    const bool vtSignal = o.mapping <= 2;
    const bool vtLost = hpLost || !vtRx;
    set(p, "SDH:TULOM:CUR", !vtSignal, vtLost);
    const bool vtSize = (rxVc == 2) == (o.mapping == 2);
    const bool tuLop = o.tuLop || !vtSize;
    set(p, "SDH:TUAIS:CUR", o.tuAis, vtLost || !vtSignal);
    set(p, "SDH:TULOP:CUR", tuLop, vtLost || !vtSignal || o.tuAis);
    const bool tuLost = vtLost || !vtSignal || o.tuAis || tuLop;
    set(p, "SDH:LPBIP:CUR", false, tuLost);
    set(p, "SDH:LPUNEQ:CUR", o.lpUneq, tuLost);
    set(p, "SDH:LPTIM:CUR", o.lpTim, tuLost || o.lpUneq);
    const bool lpPlm = rxBulk != (o.payload < 0);
    set(p, "SDH:LPPLM:CUR", lpPlm, tuLost || o.lpUneq);
    const bool containerLost = vtRx ? tuLost || o.lpUneq || lpPlm : hpLost;

    // The tributaries, framed as the receiver expects, while it measures one.
    const bool tribLost = containerLost || rxBulk || hiRate != o.payload;
    const bool ds3Lof = rx45 != 0 && rx45 != s.ds3Framing;
    const bool ds3Rx = hiRate == 4;
    set(p, "45M:AIS:CUR", s.ds3Ais, tribLost || !ds3Rx);
    set(p, "45M:LOF:CUR", ds3Lof, tribLost || !ds3Rx || s.ds3Ais);
    set(p, "45M:OOF:CUR", ds3Lof, tribLost || !ds3Rx || s.ds3Ais);
    set(p, "45M:CPAR:CUR", rx45 == 2 && (s.ds3Framing == 1 || s.cparErrors), tribLost || !ds3Rx || ds3Lof);
    const bool ds3Lost = ds3Rx && (s.ds3Ais || ds3Lof);
    // A DS1 directly in a VT1.5, or a DS3's tributary measured at 1.5 Mbit/s.
    const bool ds1Rx = loRate == 5 && (hiRate == 3 || hiRate == 4);
    const bool ds1Lof = rx1m5 != 0 && (s.ds1Framing < 0 || rx1m5 != s.ds1Framing);
    set(p, "1M5:LOF:CUR", ds1Lof, tribLost || ds3Lost || !ds1Rx);
    const bool e1Lof = rx2m != 0 && rx2m != o.e1Framing;
    set(p, "2M:LOF:CUR", e1Lof, tribLost || hiRate != 0);
    const bool e4Lof = rx140 != 0 && rx140 != o.e4Framing;
    set(p, "140M:LOF:CUR", e4Lof, tribLost || hiRate != 2);

    // The pattern: in a bulk container, or in the lowest layer measured,
    // framed as the signal is.
    bool payloadLost = containerLost;
    bool fits = rxBulk && o.payload < 0;
    if (!rxBulk) {
        payloadLost = tribLost;
        switch (hiRate) {
        case 3:
            payloadLost |= ds1Lof;
            fits = rx1m5 == s.ds1Framing;
            break;
        case 0:
            payloadLost |= e1Lof;
            fits = rx2m == o.e1Framing;
            break;
        case 2:
            payloadLost |= e4Lof;
            fits = rx140 == o.e4Framing;
            break;
        case 4:
            payloadLost |= ds3Lost || (loRate == 5 && ds1Lof);
            fits =
                rx45 == s.ds3Framing && (loRate == 5 ? s.ds1Framing >= 0 && rx1m5 == s.ds1Framing : s.ds1Framing < 0);
            break;
        default: fits = false; break;
        }
    }
    const bool sync = fits && s.pattern >= 0 && readSetting(p, "RX:PRBS:PATT") == s.pattern &&
                      (readSetting(p, "RX:PRBS:INVERT") == 1) == s.inverted;
    set(p, "LSS:CUR", !sync, payloadLost || s.patternHidden);
    set(p, "BIT:CUR", !sync, payloadLost || s.patternHidden);
}

}  // namespace wexatest
