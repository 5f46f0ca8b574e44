// The quick check of a "Fast" run: the settings in force judged against the
// results, every level that holds reported, and the state the search goes
// on from.
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

using namespace autoconfig;

namespace {

constexpr int32_t kLineSdh = 1;
constexpr int32_t kPortOptical = 1;
// The numbers do not follow the line rate: kStm0 is 3, above kStm16 at 2, so rates may be tested
// for equality only.
constexpr int32_t kStm1 = 0, kStm4 = 1, kStm16 = 2, kStm0 = 3;
constexpr int32_t kAu4 = 1;
constexpr int32_t kVc11 = 0, kVc12 = 2, kVc3 = 3, kVc4 = 4, kVc44c = 5, kVc416c = 6;
constexpr int32_t kHi2M = 0, kHi34M = 1, kHi1M5 = 3, kHi45M = 4;
// The low rate has its own numbering: 45M is 4 as a high rate but 6 here, and 34M is 1 there but 3
// here.
constexpr int32_t kLo2M = 2, kLo34M = 3, kLo45M = 6, kLo8M = 7;
constexpr int32_t kG751 = 1;
constexpr int32_t kUnframed = 0, kPcm31 = 1, kPcm31c = 2, kPcm30 = 3, kPcm30c = 4;
constexpr int32_t kSf = 1, kEsf = 2;
constexpr int32_t kM13 = 1, kCBit = 2;

}  // namespace

// Judges the DS1 framing in force. With sdhVariant a suppressed Lof1M5 counts as a failure too,
// not just one that is set. A pass moves on to acPrbs31; a failed framing sends the search to the
// other one, so SF (1) with Lof1M5 set ends in acDs1Esf.
void CAutoConfig::rapidDs1(bool sdhVariant)
{
    const uint8_t group = CGuiObject::getGroup();
    const bool ok =
        !flag(m_objects.Lof1M5) && !(sdhVariant && m_objects.Lof1M5 && m_objects.Lof1M5->ReadSuppressed(group));
    m_eState = acDs1;
    const char* pass = nullptr;
    switch (read(Rx1M5Framing)) {
    case kSf:
        pass = ok ? "DS1 SF PASS" : nullptr;
        m_eState = acDs1Esf;
        break;
    case kEsf:
        pass = ok ? "DS1 ESF PASS" : nullptr;
        m_eState = acDs1Sf;
        break;
    // Without framing there is no alarm to judge, so this passes whatever ok says.
    case kUnframed: pass = "Ds1 Unframed PASS"; break;
    default: break;
    }
    if (pass) {
        Report(pass);
        m_eState = acPrbs31;
    }
}

// Checks the payload from the high rate inwards. Each branch first sets the state from which its
// level would be searched, so an early return leaves the search there; acPrbs31 is set only once
// the contents hold. sdhVariant is true when the payload was taken out of an SDH path and false
// for a PDH line.
void CAutoConfig::rapidPayload(int hiRate, bool sdhVariant)
{
    const SObjects& o = m_objects;
    const bool e1Ok = !flag(o.Lof2M);
    const bool e1MfOk = e1Ok && !flag(o.Lomf2M);
    switch (hiRate) {
    case kHi34M:
        m_eState = acE3;
        // Any framing value other than kG751 is taken as unframed, and nothing inside it is
        // examined.
        if (read(Rx34MFraming) != kG751) {
            Report("E3 Unframed PASS");
            m_eState = acPrbs31;
            return;
        }
        if (flag(o.Lof34M))
            return;
        // Reported before the contents are judged, so the E3 can pass while the state stays acE3.
        // With low rate 7, 8M framing 1 and Lof8M set, this is the only report.
        Report("E3 Framed PASS");
        switch (read(RxPdhLoRate)) {
        // The low rate equals the E3 itself, so there is no inner framing to check.
        case kLo34M: m_eState = acPrbs31; return;
        case kLo8M:
            if (read(Rx8MFraming) == kG751 && !flag(o.Lof8M)) {
                Report("E2 Framed PASS");
                m_eState = acPrbs31;
            }
            return;
        case kLo2M: {
            const char* pass = nullptr;
            switch (read(Rx2MFraming)) {
            // PCM31 needs frame alignment only; the other three framings also need Lomf2M clear.
            case kPcm31: pass = e1Ok ? "E1 PCM31 PASS" : nullptr; break;
            case kPcm31c: pass = e1MfOk ? "E1 PCM31C PASS" : nullptr; break;
            case kPcm30: pass = e1MfOk ? "E1 PCM30 PASS" : nullptr; break;
            case kPcm30c: pass = e1MfOk ? "E1 PCM30C PASS" : nullptr; break;
            default: break;
            }
            if (pass) {
                Report(pass);
                m_eState = acPrbs31;
            }
            return;
        }
        default: return;
        }
    case kHi2M: {
        m_eState = acE1;
        const char* pass = nullptr;
        // Only a failed PCM30C resumes elsewhere, at acE1Pcm30; other failures go back to acE1.
        eAutoConfig fail = acE1;
        switch (read(Rx2MFraming)) {
        case kUnframed: pass = "E1 Unframed PASS"; break;
        case kPcm31: pass = e1Ok ? "E1 PCM31 PASS" : nullptr; break;
        case kPcm31c: pass = e1MfOk ? "E1 PCM31C PASS" : nullptr; break;
        case kPcm30: pass = e1MfOk ? "E1 PCM30 PASS" : nullptr; break;
        case kPcm30c:
            pass = e1MfOk ? "E1 PCM30C PASS" : nullptr;
            fail = acE1Pcm30;
            break;
        default: break;
        }
        if (pass) {
            Report(pass);
            m_eState = acPrbs31;
        } else {
            m_eState = fail;
        }
        return;
    }
    case kHi1M5: rapidDs1(sdhVariant); return;
    case kHi45M: {
        m_eState = acDs3;
        const int32_t framing = read(Rx45MFraming);
        if (framing == kUnframed) {
            Report("Ds3 Unframed PASS");
            m_eState = acPrbs31;
            return;
        }
        // Cpar45M counts only under C-bit framing; with M13 it is ignored.
        const bool framedOk = !flag(o.Lof45M) && (framing != kCBit || !flag(o.Cpar45M));
        if ((framing != kM13 && framing != kCBit) || !framedOk)
            return;  // a framed DS3 that fails keeps Ds3
        const char* pass = framing == kM13 ? "DS3 M13 PASS" : "DS3 C-Bit PASS";
        const bool lo45 = read(RxPdhLoRate) == kLo45M;
        if (sdhVariant && lo45) {
            Report(pass);
            m_eState = acPrbs31;
            return;
        }
        // On a PDH line the DS3 is reported on its own merit before the DS1s are looked at. With
        // C-bit framing, a low rate other than 45M and clean ESF, the reports are "DS3 C-Bit PASS"
        // then "DS1 ESF PASS", and the state goes from acDs1 to acPrbs31.
        if (!sdhVariant) {
            Report(pass);
            if (lo45) {
                m_eState = acPrbs31;
                return;
            }
            m_eState = acDs1;
        }
        // The DS1s inside the DS3.
        const int32_t ds1 = read(Rx1M5Framing);
        if (!flag(o.Lof1M5) && (ds1 == kSf || ds1 == kEsf)) {
            Report(ds1 == kSf ? "DS1 SF PASS" : "DS1 ESF PASS");
            m_eState = acPrbs31;
        }
        return;
    }
    default: return;  // 140M or 8M: no check
    }
}

// Judges an SDH line from frame to path and then its payload. False makes RapidStart return at
// once with the state set here; true lets it go on to the pattern check, even if the payload did
// not hold.
bool CAutoConfig::rapidLine()
{
    const SObjects& o = m_objects;
    const int32_t rate = read(RxSdhRate);
    const bool optical = read(RxPortType) == kPortOptical;
    // With the frame lost, the rate in force is wrong for the signal, so the state names another
    // rate to try: STM-1 leads to acStm4 on an optical port and to acStm0e on an electrical one.
    if (flag(o.Lof)) {
        switch (rate) {
        case kStm0: m_eState = acStm1e; break;
        case kStm4:
        case kStm16: m_eState = acStm1; break;
        case kStm1: m_eState = optical ? acStm4 : acStm0e; break;
        default: break;
        }
        return false;
    }
    switch (rate) {
    case kStm4: reportPair("OC-12 PASS", "STM-4 PASS"); break;
    case kStm16: reportPair("OC-48 PASS", "STM-16 PASS"); break;
    case kStm0: reportPair("STS-1 PASS", "STM-0 Electrical PASS"); break;
    case kStm1:
        if (optical)
            reportPair("OC-3 PASS", "STM-1 PASS");
        else
            reportPair("STS-3 PASS", "STM-1 Electrical PASS");
        break;
    default: break;
    }
    // Set before the B3 and path checks, so that a failure in any of them resumes at the mapping
    // while the line rate stays reported.
    m_eState = acAu3;
    if (flag(o.B3))
        return false;
    const uint8_t group = CGuiObject::getGroup();
    const bool highSet = flag(o.HpUneq) || flag(o.HpPlm);
    // TuLom must be neither set nor suppressed for the lower path to count as clear.
    const bool lowClear = !flag(o.TuLop) && !flag(o.TuLom) && !flag(o.LpUneq) && !flag(o.LpPlm) && !flag(o.LpBip) &&
                          !(o.TuLom && o.TuLom->ReadSuppressed(group));
    const bool pathClear = !highSet && lowClear;
    switch (read(RxSdhVcType)) {
    case kVc11:
        if (!pathClear)
            return false;
        reportPair("VT-1.5 PASS", "VC-11 PASS");
        break;
    case kVc12:
        if (!pathClear)
            return false;
        reportPair("VT-2 PASS", "VC-12 PASS");
        break;
    case kVc3:
        // The lower-path alarms matter to a VC-3 only under AU-4. With another AU type and TuLop
        // set it still passes, provided HpUneq and HpPlm are clear.
        if (highSet || (read(RxSdhAuType) == kAu4 && !lowClear))
            return false;
        reportPair("STS-1 PASS", "VC-3 PASS");
        break;
    case kVc4:
    case kVc44c:
    case kVc416c:
        if (highSet)
            return false;
        break;
    default: break;  // TU12_VC11: no check
    }
    // A bulk signal has no PDH payload to judge, so only the pattern is left.
    if (read(RxSdhBulk))
        m_eState = acPrbs31;
    else
        rapidPayload(read(RxPdhHiRate), true);
    return true;
}

// The early stops (a lost frame, B3 errors, a failing path, an offset out
// of range) leave their state without the pattern check or the print.
void CAutoConfig::RapidStart()
{
    m_eState = acInit;
    // With Los set no level is judged and the state stays acInit.
    if (!flag(m_objects.Los)) {
        if (read(RxLine) == kLineSdh) {
            if (!rapidLine())
                return;
        } else {
            const int32_t hi = read(RxPdhHiRate);
            switch (hi) {
            case kHi34M:
                m_eState = acPdhE3;
                // An offset that is missing, invalid or not a number fails as well, not only one
                // beyond 100 either way.
                if (!inRange(m_objects.Offset34M)) {
                    // In this function the flag goes with each stop that sends a PDH line to
                    // acStm1e; the stops that try another PDH line leave it alone.
                    m_bStageLine = true;
                    m_eState = acStm1e;
                    return;
                }
                Report("PDH E3 PASS");
                rapidPayload(hi, false);
                break;
            case kHi2M: {
                m_eState = acPdhE1;
                const bool balanced = read(RxPdhBalanced) != 0;
                if (!inRange(m_objects.Offset2M)) {
                    // A failed balanced E1 goes on to acPdhDs1, whereas a failed unbalanced one
                    // leaves PDH for acStm1e.
                    if (balanced) {
                        m_eState = acPdhDs1;
                    } else {
                        m_bStageLine = true;
                        m_eState = acStm1e;
                    }
                    return;
                }
                Report(balanced ? "PDH E1 Balanced PASS" : "PDH E1 Unbalanced PASS");
                rapidPayload(hi, false);
                break;
            }
            case kHi1M5:
                m_eState = acPdhDs1;
                if (!inRange(m_objects.Offset1M5)) {
                    m_eState = acPdhE1Bal;
                    return;
                }
                Report("PDH DS1 PASS");
                rapidPayload(hi, false);
                break;
            case kHi45M:
                m_eState = acPdhDs3;
                if (!inRange(m_objects.Offset45M)) {
                    m_bStageLine = true;
                    m_eState = acStm1e;
                    return;
                }
                Report("PDH DS3 PASS");
                rapidPayload(hi, false);
                break;
            default: break;  // 140M or 8M: Init
            }
        }
    }
    // Reached with acPrbs31 only if the levels before the pattern held; a set Lss or Bit keeps
    // that state, and the search goes on with the patterns.
    if (m_eState == acPrbs31 && !flag(m_objects.Lss) && !flag(m_objects.Bit)) {
        Report("PRBS PASS");
        m_eState = acEnd;
    }
    // The levels that hold are those above the state the search goes on from.
    const int level = m_eState == acEnd ? LevelDone : levelOf(m_eState);
    // The mark is only ever raised, and a state without a level (negative) cannot lower it.
    // foundSettings keeps the settings whose level lies below it, so LevelDone (4) keeps levels 0
    // to 3, line to pattern.
    if (level > m_ePassed)
        m_ePassed = static_cast<ELevel>(level);
    std::printf("RapidState Exit=%s\n", sState[m_eState]);
}
