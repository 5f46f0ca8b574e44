/*
 * Runs the search as a state machine: updateState looks up the current state in kStates, and its
 * step reads the receiver's alarms, writes the next setting to try and returns the state to go to.
 * A step that returns its own state wants another look under the new setting. The place in the
 * search is mostly kept in the receiver's own parameters, which the steps read back and onPaint
 * shows; the pattern index is the exception, in m_nPatternIndex. Configure and monitor mode share
 * the steps, but monitor mode skips the rate search and can end on a named alarm.
 */
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDC.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaPatternLists.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// One row for each state: its value, its step function and its tick action. updateState and
// tickAction both look here, so a state's step and its tick cannot drift apart.
const wexa::SSearchState<CWexaSonetAutoConfigBox> kStates[] = {
#define STATE(Value, StepFn, Tick) {Value, StepFn, Tick},
#include "module-ui/wexa/WexaSonetAutoConfigStates.def"
#undef STATE
};

// Receiver key first, transmitter key second. The order matters at the end: the channel rows must
// stay last, because the constructor drops them by shortening the count.
const wexa::SCopyRow kCopyRows[] = {
    {"RX:SDH:RATE", "TX:SDH:RATE", false},
    {"RX:PORT:TYPE", "TX:PORT:TYPE", false},
    {"RX:SDH:VC:TYPE", "TX:SDH:VC:TYPE", false},
    {"RX:SDH:BULK", "TX:SDH:BULK", false},
    {"RX:RATE:HI", "TX:RATE:HI", false},
    {"RX:RATE:LO", "TX:RATE:LO", false},
    {"RX:PDH:2M:FRAM", "TX:PDH:2M:FRAM", false},
    {"RX:PDH:140M:FRAM", "TX:PDH:140M:FRAM", false},
    {"RX:PDH:45M:FRAM", "TX:PDH:45M:FRAM", false},
    {"RX:PDH:1M5:FRAM", "TX:PDH:1M5:FRAM", false},
    {"RX:PRBS:PATT", "TX:PRBS:PATT", true},
    {"RX:PRBS:INVERT", "TX:PRBS:INVERT", true},
    {"RX:SDH:TUG2:CHAN", "TX:SDH:TUG2:CHAN", false},
    {"RX:SDH:TU11:CHAN", "TX:SDH:TU11:CHAN", false},
    {"RX:PDH:45M:CHAN", "TX:PDH:45M:CHAN", false},
};
// Configure mode hands 15 - 3 = 12 rows to the frame, monitor mode all 15. A channel row added to
// the table must be counted here too.
constexpr int kChannelRows = 3;
constexpr int kCopyCount = sizeof kCopyRows / sizeof kCopyRows[0];

// The mask ignores bits 2 and 3 of H1, so 0x93, 0x97, 0x9B and 0x9F all count as the indication.
constexpr uint8_t kConcatMask = 0xF3;
constexpr uint8_t kConcatH1 = 0x93;
constexpr uint8_t kConcatH2 = 0xFF;

// The byte of the array, 0 beyond 6n bytes (the array of the rate in force).
uint8_t ptrByte(CUint8ArrayResult* bytes, unsigned n, unsigned index)
{
    return index < 6u * n ? bytes->Read(index, 0) : 0;
}

// H1 at position i with the concatenation mask and its H2 (3n further) all ones.
bool concatenated(CUint8ArrayResult* bytes, unsigned n, unsigned i)
{
    // The 3n H1 bytes come first and the 3n H2 bytes after them: with n = 4, position 1 pairs
    // bytes 1 and 13.
    return (ptrByte(bytes, n, i) & kConcatMask) == kConcatH1 && ptrByte(bytes, n, i + 3u * n) == kConcatH2;
}

bool usable(CUint8ArrayResult* bytes)
{
    return bytes != nullptr && bytes->IsValid(0);
}

// Null when the port has no result manager, the key is not found or the result is of another type;
// checkMonitor then passes over that alarm.
CBoolResult* boolResult(int port, const char* key)
{
    CResultManager* manager = ppResultManager[port];
    return manager ? dynamic_cast<CBoolResult*>(manager->FindResult(key)) : nullptr;
}

// Null in the same cases as boolResult; IsAu3 then answers true and stepRate leaves the mapping as
// it is.
CUint8ArrayResult* pointerBytes(int port, const char* key)
{
    CResultManager* manager = ppResultManager[port];
    return manager ? dynamic_cast<CUint8ArrayResult*>(manager->FindResult(key)) : nullptr;
}

}  // namespace

bool IsAu3(CUint8ArrayResult* pointerBytes, unsigned char n)
{
    if (!usable(pointerBytes) || n == 0)
        return true;
    // With n = 4 this looks at H1 bytes 4 and 8 and their H2 bytes 16 and 20. All four must match;
    // a single differing byte makes the result true.
    const bool h1 = (ptrByte(pointerBytes, n, n) & kConcatMask) == kConcatH1 &&
                    (ptrByte(pointerBytes, n, 2u * n) & kConcatMask) == kConcatH1;
    const bool h2 = ptrByte(pointerBytes, n, 4u * n) == kConcatH2 && ptrByte(pointerBytes, n, 5u * n) == kConcatH2;
    return !(h1 && h2);
}

int GetVcType(CUint8ArrayResult* pointerBytes, unsigned char n)
{
    int type = 4;
    if (!usable(pointerBytes))
        return type;
    // The run must be unbroken from position 1. With n = 16, a run that stops after position 10
    // has passed 3 but not 15 and gives 5; with n = 4 the loop ends at 3, so 6 cannot come out.
    for (unsigned i = 1; i < n && concatenated(pointerBytes, n, i); ++i) {
        if (i == 3)
            type = 5;
        else if (i == 15)
            type = 6;
    }
    return type;
}

// *alarmText is written only together with a false result, so the caller's earlier text survives a
// clean pass. With several alarms on, the first row of the table wins.
bool checkMonitor(int port, bool monitor, const char** alarmText)
{
    if (!monitor)
        return true;
    struct SAlarm {
        const char* key;
        const char* text;
        bool validOnly;
    };
    // Built at each call: the string-table texts follow the language.
    const SAlarm alarms[] = {
#define ALARM(Key, Text, ValidOnly) {Key, Text, ValidOnly},
#include "module-ui/wexa/WexaSonetMonitorAlarms.def"
#undef ALARM
    };
    for (const SAlarm& a : alarms) {
        CBoolResult* r = boolResult(port, a.key);
        // A row marked validOnly counts only while its result is valid; the other rows count
        // whenever they read as on.
        if (r && r->Read(0) && (!a.validOnly || r->IsValid(0))) {
            *alarmText = a.text;
            return false;
        }
    }
    return true;
}

// The alarm text starts as a literal, so getAlarmText has something to return before an alarm is
// found.
CWexaSonetAutoConfigBox::CWexaSonetAutoConfigBox(int port, bool monitor, CWnd* parent)
    : CWexaAutoConfigFrame(monitor ? "STS-1 Auto Monitor" : "Autoconfigure", port, monitor, true, kCopyRows,
                           monitor ? kCopyCount : kCopyCount - kChannelRows, parent),
      m_pAlarmText("No Error")
{
    wexa::fillNameTables();
}

CWexaSonetAutoConfigBox::~CWexaSonetAutoConfigBox() = default;

// Chosen afresh at each call, so an index into the list means the same pattern only as long as the
// receiver's DS1 flag and the mode stay the same. A port without the flag uses the list of the
// other rates.
const int32_t* CWexaSonetAutoConfigBox::patternList() const
{
    CBoolParameter* ds1 = ppParamRxContains1m5[m_nPort];
    if (ds1 && ds1->Read(0))
        return m_bMonitor ? wexa::ds1MonitorPrbsList : wexa::ds1PrbsList;
    return wexa::otherPrbsList;
}

int CWexaSonetAutoConfigBox::getPattern(int index) const
{
    return wexa::listEntry(patternList(), index);
}

// Null when the parameter is not an enum; setFraming treats that as a refused write.
CEnumParameter* CWexaSonetAutoConfigBox::framing(const char* key) const
{
    return dynamic_cast<CEnumParameter*>(param(key));
}

// Many steps ignore what a setter returns, so noted() is where the frame learns that a write was
// refused.
bool CWexaSonetAutoConfigBox::done(bool ok)
{
    return noted(ok);
}

// Rate 0 is STS-3/OC-3, 1 OC-12, 2 OC-48 and 3 STS-1/OC-1; port type 1 is optical. So (3, 1)
// selects OC-1.
bool CWexaSonetAutoConfigBox::setRate(int rate, int portType)
{
    const bool ok = transact([&] {
        writeValue(param("RX:SDH:RATE"), rate);
        writeValue(param("RX:PORT:TYPE"), portType);
    });
    if (!ok)
        std::printf("setRate eCurrentRate %d eCurrentPortType %d FAILED\n", rate, portType);
    return done(ok);
}

// The codes are the indexes of VcStringSonet in onPaint: 0 and 1 VT1.5, 2 VT2, 3 STS-1, 4 STS-3c,
// 5 STS-12c, 6 STS-48c.
bool CWexaSonetAutoConfigBox::setMapping(int vcType)
{
    const bool ok = transact([&] { writeValue(param("RX:SDH:VC:TYPE"), vcType); });
    if (!ok)
        std::printf("setMapping eCurrentMapping %d FAILED\n", vcType);
    return done(ok);
}

// hiRate is an index of DsnHiRateString in onPaint, such as 3 for DS1 or 4 for DS3; loRate has its
// own coding. Any bulk other than 0 is written as 1.
bool CWexaSonetAutoConfigBox::setPayload(int bulk, int hiRate, int loRate)
{
    const bool ok = transact([&] {
        writeValue(param("RX:SDH:BULK"), bulk != 0 ? 1 : 0);
        writeValue(param("RX:RATE:HI"), hiRate);
        writeValue(param("RX:RATE:LO"), loRate);
    });
    if (!ok)
        std::printf("setPayload eCurrentBulk %d eCurrentHiPdhRate %d eCurrentLoPdhRate %d FAILED\n", bulk, hiRate,
                    loRate);
    return done(ok);
}

bool CWexaSonetAutoConfigBox::setLoRate(int rate)
{
    const bool ok = transact([&] { writeValue(param("RX:RATE:LO"), rate); });
    if (!ok)
        std::printf("setLoRate eCurrentLoRate %d FAILED\n", rate);
    return done(ok);
}

// A null framing fails before the transaction is begun and is printed as "?".
bool CWexaSonetAutoConfigBox::setFraming(CEnumParameter* framing, int value)
{
    const bool ok = framing != nullptr && transact([&] { writeValue(framing, value); });
    if (!ok)
        std::printf("setFraming %s eFraming %d FAILED\n", framing ? framing->getName() : "?", value);
    return done(ok);
}

bool CWexaSonetAutoConfigBox::setPrbs(int index, bool inverted)
{
    // The qualified name reaches the frame's version; without it the method would call itself.
    const bool ok = CWexaAutoConfigFrame::setPrbs(index, inverted);
    if (!ok)
        std::printf("m_eCurrentPrbs=FAIL");
    return ok;
}

int CWexaSonetAutoConfigBox::updateState(int state)
{
    return runStep(kStates, state, SONET_REFUSED);
}

wexa::ETickAction CWexaSonetAutoConfigBox::tickAction(int state) const
{
    return tickOf(kStates, state);
}

bool CWexaSonetAutoConfigBox::checkMonitor()
{
    // The :: is needed, as the member's name hides the free function. In configure mode this is
    // true at once and m_pAlarmText keeps its value.
    return ::checkMonitor(m_nPort, m_bMonitor, &m_pAlarmText);
}

// Ending for a step stopped by a path alarm: monitor mode looks for an alarm it can name in the
// box, and if none is on, or in configure mode, the result is undetermined.
int CWexaSonetAutoConfigBox::alarmEnd()
{
    return m_bMonitor && !checkMonitor() ? SONET_ALARM : SONET_UNDETERMINED;
}

int CWexaSonetAutoConfigBox::stepStart()
{
    setRapidUpdate(true);
    // STS-1 electrical, VT1.5, bulk payload and the first pattern, not inverted. The later steps
    // count on this start: stepPayload, for one, changes the payload only while bulk is set. The
    // chain stops at the first refused write.
    const bool ok = setRate(3, 0) && setMapping(0) && setPayload(1, 3, 5) && setPrbs(0, false);
    if (!ok)
        return SONET_REFUSED;
    return m_bMonitor ? SONET_MAPPING : SONET_RATE;
}

// Loss of frame drives the search. Electrical tries STS-1 (3), then STS-3 (0); optical tries OC-1
// (3), OC-3 (0), OC-12 (1), OC-48 (2). Each order has an end, so the step cannot circle for ever
// while its writes are accepted.
int CWexaSonetAutoConfigBox::stepRate()
{
    const int rate = readInt("RX:SDH:RATE");
    const bool optical = readInt("RX:PORT:TYPE") == 1;
    if (suppressed("SDH:LOF:CUR")) {
        // Nothing at this interface: an electrical search goes optical.
        if (optical)
            return SONET_UNDETERMINED;
        setRate(3, 1);
        return SONET_RATE;
    }
    if (!on("SDH:LOF:CUR")) {
        static const char* const kArrays[] = {"SDH:PTR:STM1", "SDH:PTR:STM4", "SDH:PTR:STM16"};
        static const unsigned char kN[] = {1, 4, 16};
        // The check keeps the index inside the two tables. Rate 3 (STS-1) has no pointer array
        // here and keeps the VT1.5 mapping from stepStart.
        if (rate >= 0 && rate <= 2) {
            CUint8ArrayResult* bytes = pointerBytes(m_nPort, kArrays[rate]);
            // Without concatenation the mapping is left alone. At rate 0, n is 1 and GetVcType
            // could only answer 4, so 4 is written directly; an OC-12 whose run reaches position 3
            // gets 5.
            if (!IsAu3(bytes, kN[rate]))
                setMapping(rate == 0 ? 4 : GetVcType(bytes, kN[rate]));
        }
        return SONET_MAPPING;
    }
    if (!optical) {
        if (rate == 0)
            return SONET_UNDETERMINED;
        setRate(0, 0);
        return SONET_RATE;
    }
    if (rate == 2)
        return SONET_UNDETERMINED;
    setRate(rate == 3 ? 0 : rate + 1, 1);
    return SONET_RATE;
}

int CWexaSonetAutoConfigBox::stepMapping()
{
    const int vc = readInt("RX:SDH:VC:TYPE");
    if (on("SDH:HPUNEQ:CUR"))
        return alarmEnd();
    // A label mismatch under a VT mapping (0 or 2) leads to STS-1. On the next pass vc is 3, so a
    // mismatch that persists is left to stepPayload.
    if (on("SDH:HPPLM:CUR")) {
        if (vc != 0 && vc != 2)
            return SONET_PAYLOAD;
        setMapping(3);
        return SONET_MAPPING;
    }
    // Without this layer there are no tributary alarms to judge, and the mapping stands.
    CBoolParameter* lom = ppParamRxSdhContainsLom[m_nPort];
    if (lom == nullptr || !lom->Read(0))
        return SONET_PAYLOAD;
    if (suppressed("SDH:TULOM:CUR"))
        return alarmEnd();
    if (on("SDH:TULOM:CUR")) {
        setMapping(3);
        return SONET_MAPPING;
    }
    // VT1.5 gets one change to VT2. If the alarm is still on with vc at 2, the search ends;
    // monitor mode does not try VT2 at all.
    if (on("SDH:TULOP:CUR") || on("SDH:LPBIP:CUR")) {
        if (m_bMonitor || vc == 2)
            return alarmEnd();
        setMapping(2);
        return SONET_MAPPING;
    }
    return on("SDH:LPUNEQ:CUR") ? alarmEnd() : SONET_PAYLOAD;
}

int CWexaSonetAutoConfigBox::stepPayload()
{
    const int vc = readInt("RX:SDH:VC:TYPE");
    const bool bulk = readBool("RX:SDH:BULK");
    CBoolParameter* lom = ppParamRxSdhContainsLom[m_nPort];
    // The mismatch is answered once, by going from bulk to the signal that fits the mapping: STS-1
    // to DS3, STS-3c to E4. That clears bulk, so a second mismatch ends as undetermined.
    if (on("SDH:HPPLM:CUR")) {
        if (bulk && vc == 3)
            setPayload(0, 4, 5);
        else if (bulk && vc == 4)
            setPayload(0, 2, 4);
        else
            return SONET_UNDETERMINED;
        return SONET_PAYLOAD;
    }
    // The same single change one level down: VT1.5 to DS1, VT2 to E1.
    if (lom && lom->Read(0) && on("SDH:LPPLM:CUR")) {
        if (bulk && vc == 0)
            setPayload(0, 3, 5);
        else if (bulk && vc == 2)
            setPayload(0, 0, 2);
        else
            return SONET_UNDETERMINED;
        return SONET_PAYLOAD;
    }
    if (bulk)
        return SONET_PATTERN;
    // Writes the framing each search begins with: ESF for DS1, PCM30C for E1, C-BIT for DS3, G751
    // for E4. The framing steps walk on from these values, so another start would skip candidates.
    switch (vc) {
    case 0: setFraming(framing("RX:PDH:1M5:FRAM"), 2); return SONET_DS1_FRAMING;
    case 2: setFraming(framing("RX:PDH:2M:FRAM"), 4); return SONET_E1_FRAMING;
    case 3:
        // The DS1 framing is written only if the DS3 framing was accepted.
        setFraming(framing("RX:PDH:45M:FRAM"), 2) && setFraming(framing("RX:PDH:1M5:FRAM"), 2);
        return SONET_DS3_FRAMING;
    case 4: setFraming(framing("RX:PDH:140M:FRAM"), 1); return SONET_E4_FRAMING;
    default: return SONET_UNDETERMINED;
    }
}

int CWexaSonetAutoConfigBox::stepDs1Framing()
{
    if (!checkMonitor())
        return SONET_ALARM;
    // A suppressed alarm tells nothing about the framing, so this is asked before on(); otherwise
    // a masked loss of frame could pass for a match.
    if (suppressed("1M5:LOF:CUR"))
        return SONET_REFUSED;
    if (!on("1M5:LOF:CUR"))
        return SONET_PATTERN;
    // ESF (2) falls back to SF (1); a loss of frame under SF goes on to the lines below.
    if (readInt("RX:PDH:1M5:FRAM") == 2) {
        setFraming(framing("RX:PDH:1M5:FRAM"), 1);
        return SONET_DS1_FRAMING;
    }
    // No framed DS1: inside a DS3 the DS3 itself is measured.
    if (readInt("RX:RATE:HI") == 4)
        setLoRate(6);
    else
        setFraming(framing("RX:PDH:1M5:FRAM"), 0);
    return SONET_PATTERN;
}

int CWexaSonetAutoConfigBox::stepDs3Framing()
{
    if (!checkMonitor())
        return SONET_ALARM;
    if (on("45M:AIS:CUR") && !suppressed("45M:AIS:CUR"))
        return SONET_DS3_AIS;
    const bool cbit = readInt("RX:PDH:45M:FRAM") == 2;
    // C-bit parity is a failure only under C-BIT framing. Parity errors with frame held therefore
    // lead to M13 (1), where the same alarm no longer counts.
    const bool failure = on("45M:LOF:CUR") || on("45M:OOF:CUR") || (cbit && on("45M:CPAR:CUR"));
    if (suppressed("45M:LOF:CUR"))
        return SONET_REFUSED;
    if (!failure) {
        // Puts the DS1 search back at ESF, its first candidate.
        setFraming(framing("RX:PDH:1M5:FRAM"), 2);
        return SONET_DS1_FRAMING;
    }
    // M13 has failed as well, so the DS3 is taken as unframed and there is no DS1 to look for
    // inside it.
    if (!cbit) {
        setLoRate(6) && setFraming(framing("RX:PDH:45M:FRAM"), 0);
        return SONET_PATTERN;
    }
    setFraming(framing("RX:PDH:45M:FRAM"), 1);
    return SONET_DS3_FRAMING;
}

// The current framing is read back to choose the next, so no counter is needed: 4, 2, 3, 1, then
// 0. Unframed has no frame to lose, so it goes straight to the pattern.
int CWexaSonetAutoConfigBox::stepE1Framing()
{
    if (suppressed("2M:LOF:CUR"))
        return SONET_REFUSED;
    if (!on("2M:LOF:CUR"))
        return SONET_PATTERN;
    // PCM30C, PCM31C, PCM30, PCM31, then unframed.
    switch (readInt("RX:PDH:2M:FRAM")) {
    case 4: setFraming(framing("RX:PDH:2M:FRAM"), 2); return SONET_E1_FRAMING;
    case 2: setFraming(framing("RX:PDH:2M:FRAM"), 3); return SONET_E1_FRAMING;
    case 3: setFraming(framing("RX:PDH:2M:FRAM"), 1); return SONET_E1_FRAMING;
    default: setFraming(framing("RX:PDH:2M:FRAM"), 0); return SONET_PATTERN;
    }
}

// With only G751 and unframed to choose from, one look is enough and the step never repeats.
int CWexaSonetAutoConfigBox::stepE4Framing()
{
    if (suppressed("140M:LOF:CUR"))
        return SONET_REFUSED;
    if (on("140M:LOF:CUR"))
        setFraming(framing("RX:PDH:140M:FRAM"), 0);
    return SONET_PATTERN;
}

int CWexaSonetAutoConfigBox::stepPattern()
{
    if (!checkMonitor())
        return SONET_ALARM;
    if (suppressed("LSS:CUR"))
        return SONET_REFUSED;
    // A pattern counts as found only when there is neither loss of sequence nor a bit error.
    if (!on("LSS:CUR") && !on("BIT:CUR"))
        return SONET_FOUND;
    const bool inverted = readBool("RX:PRBS:INVERT");
    int index = m_nPatternIndex;
    if (wexa::nextPattern(patternList(), &index, inverted)) {
        setPrbs(index, inverted);
        return SONET_PATTERN;
    }
    // At the end of the list configure mode goes through it once more inverted; inverted already
    // being set is what stops a third round. Monitor mode makes no inverted round.
    if (!m_bMonitor && !inverted) {
        setPrbs(0, true);
        return SONET_PATTERN;
    }
    return SONET_NO_PATTERN;
}

// Rates 1 and 2 need no electrical name, since stepRate sets them only with the optical port.
const char* CWexaSonetAutoConfigBox::rateText() const
{
    const bool optical = readInt("RX:PORT:TYPE") == 1;
    switch (readInt("RX:SDH:RATE")) {
    case 0: return optical ? "OC-3" : "STS-3";
    case 1: return "OC-12";
    case 2: return "OC-48";
    case 3: return optical ? "OC-1" : "STS-1";
    default: return "Unknown";
    }
}

const std::string& CWexaSonetAutoConfigBox::getLine(int row) const
{
    return lineOf(m_lines, row);
}

int CWexaSonetAutoConfigBox::onPaint(CDC* dc)
{
    const RECT rc = beginPaint(dc);
    const int width = rc.right - rc.left;
    for (std::string& line : m_lines)
        line.clear();
    // The parameter's value is the index into each of these tables, so their order is fixed; VT1.5
    // stands twice because codes 0 and 1 share the name.
    const char* const VcStringSonet[] = {g_strWexaVt15,  g_strWexaVt15,   g_strWexaVt2,   g_strWexaSts1,
                                         g_strWexaSts3c, g_strWexaSts12c, g_strWexaSts48c};
    const char* const DsnHiRateString[] = {"E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};
    const char* const Ds1FramingString[] = {g_strWexaUnframed, "SF", "ESF"};
    const char* const Ds3FramingString[] = {g_strWexaUnframed, "M13", "C-BIT"};
    const char* const E1FramingString[] = {g_strWexaUnframed, "PCM31", "PCM31C", "PCM30", "PCM30C"};
    const char* const E4FramingString[] = {g_strWexaUnframed, "G751"};
    char text[96] = "";
    switch (m_nState) {
    case SONET_RATE: std::snprintf(text, sizeof text, "Checking Rate %s", rateText()); break;
    case SONET_MAPPING:
        std::snprintf(text, sizeof text, "Checking Mapping %s",
                      wexa::nameOf(VcStringSonet, 7, readInt("RX:SDH:VC:TYPE")));
        break;
    case SONET_PAYLOAD:
        if (readBool("RX:SDH:BULK"))
            std::snprintf(text, sizeof text, "Checking Payload Bulk");
        else
            std::snprintf(text, sizeof text, "Checking Payload Rate %s",
                          wexa::nameOf(DsnHiRateString, 6, readInt("RX:RATE:HI")));
        break;
    case SONET_DS1_FRAMING:
        std::snprintf(text, sizeof text, "Checking Ds1 Framing %s",
                      wexa::nameOf(Ds1FramingString, 3, readInt("RX:PDH:1M5:FRAM")));
        break;
    case SONET_DS3_FRAMING:
        std::snprintf(text, sizeof text, "Checking Ds3 Framing %s",
                      wexa::nameOf(Ds3FramingString, 3, readInt("RX:PDH:45M:FRAM")));
        break;
    case SONET_E1_FRAMING:
        std::snprintf(text, sizeof text, "Checking E1 Framing %s",
                      wexa::nameOf(E1FramingString, 5, readInt("RX:PDH:2M:FRAM")));
        break;
    case SONET_E4_FRAMING:
        std::snprintf(text, sizeof text, "Checking E4 Framing %s",
                      wexa::nameOf(E4FramingString, 2, readInt("RX:PDH:140M:FRAM")));
        break;
    case SONET_PATTERN:
        std::snprintf(text, sizeof text, "Checking PRBS %s %s", wexa::patternName(readInt("RX:PRBS:PATT")),
                      readBool("RX:PRBS:INVERT") ? "Inv" : "");
        break;
    case SONET_REFUSED: m_lines[1] = "Higher level alarms prevent detection"; break;
    case SONET_DS3_AIS: m_lines[1] = "DS3 AIS/Blue alarm detected"; break;
    case SONET_NO_PATTERN: m_lines[1] = "Failed to find Pattern"; break;
    case SONET_UNDETERMINED: m_lines[1] = "Failed to determine configuration"; break;
    case SONET_ALARM:
        m_lines[1] = "High level alarm detected";
        m_lines[2] = m_pAlarmText;
        break;
    case SONET_FOUND: m_lines[1] = "Complete"; break;
    default: break;
    }
    m_lines[0] = text;
    if (!m_lines[0].empty())
        dc->fillBox(20, 80, width - 40, 20);
    for (int i = 0; i < 3; ++i) {
        RECT line{20, 80 + 40 * i, width - 20, 100 + 40 * i};
        if (!m_lines[i].empty())
            dc->drawText(m_lines[i].c_str(), -1, &line, 0x110);
    }
    return 0;
}
