#include "module-ui/wexa/tests/support/SignalModel.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"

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

}  // namespace

void CSignalModel::Apply() const
{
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

}  // namespace wexatest
