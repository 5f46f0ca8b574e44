// The evaluation of the automatic configuration: the transition table's
// rows (AutoConfigEval.def) and the tests they name.
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cmath>
#include <cstdio>

using namespace autoconfig;

namespace {

// Receive values the tests compare with (the engine's enumerations).
constexpr int32_t kStm1 = 0, kStm4 = 1, kStm16 = 2, kStm0 = 3;
constexpr int32_t kAu4 = 1;
constexpr int32_t kHi2M = 0, kHi34M = 1, kHi1M5 = 3;
constexpr int32_t kLo45M = 6;
constexpr int32_t kCBit = 2;
constexpr double kOffsetLimit = 100.0;
// The H1 and H2 bytes of the second and third STS-1 in the first STM-1's
// section overhead, row by row.
constexpr uint32_t kH1Second = 28, kH1Third = 29, kH2Second = 31, kH2Third = 32;

}  // namespace

bool CAutoConfig::flag(const CBoolResult* result) const
{
    return result && result->Read(CGuiObject::getGroup());
}

bool CAutoConfig::inRange(const CFloatResult* offset) const
{
    // Not a number, or not measured: out of range.
    const uint8_t group = CGuiObject::getGroup();
    if (!offset || !offset->IsValid(group) || offset->IsNaN(group))
        return false;
    const double value = offset->Read(group);
    return std::isfinite(value) && value >= -kOffsetLimit && value <= kOffsetLimit;
}

bool CAutoConfig::concatenated() const
{
    const CUint8ArrayResult* soh = nullptr;
    switch (read(RxSdhRate)) {
    case kStm1: soh = m_objects.SohStm1; break;
    case kStm4: soh = m_objects.SohStm4; break;
    case kStm16: soh = m_objects.SohStm16; break;
    default: break;  // the four bytes read as 0
    }
    const uint8_t group = CGuiObject::getGroup();
    auto byte = [&](uint32_t index) -> uint32_t { return soh ? soh->Read(index, group) : 0; };
    return (byte(kH1Second) & 0xF3) == 0x93 && (byte(kH1Third) & 0xF3) == 0x93 && byte(kH2Second) == 0xFF &&
           byte(kH2Third) == 0xFF;
}

bool CAutoConfig::test(ETest t) const
{
    const SObjects& o = m_objects;
    const uint8_t group = CGuiObject::getGroup();
    const bool sdhAu4 = !sonet() && read(RxSdhAuType) == kAu4;
    const bool b3 = flag(o.B3);
    const int32_t rate = read(RxSdhRate);
    const int32_t hi = read(RxPdhHiRate);
    const bool lo45 = read(RxPdhLoRate) == kLo45M;
    const bool m13Clear = !flag(o.Lof45M) && !flag(o.Oof45M);
    const bool cbitClear = m13Clear && !flag(o.Cpar45M);
    switch (t) {
    case Always: return true;
    case LosClear: return !flag(o.Los);
    case LosSet: return flag(o.Los);
    case LofSet: return flag(o.Lof);
    case LosOrLof: return flag(o.Los) || flag(o.Lof);
    case B3Clear: return !b3;
    case B3: return b3;
    case RateStm0: return rate == kStm0;
    case SdhMode: return !sonet();
    case Sts1CompNotConcatenated: return read(Sts1Comp) && !concatenated();
    case B3RateNotStm1: return b3 && rate != kStm1;
    case B3RateStm16: return b3 && rate == kStm16;
    case B3SdhMode: return b3 && !sonet();
    case HpUneq: return flag(o.HpUneq);
    case HpPlm: return flag(o.HpPlm);
    case HpPlmSdhAu4: return flag(o.HpPlm) && sdhAu4;
    case TuLomSuppressed: return o.TuLom && o.TuLom->ReadSuppressed(group);
    case TuLom: return flag(o.TuLom);
    case TuLomSdhAu4: return flag(o.TuLom) && sdhAu4;
    case TuLopSuppressed: return o.TuLop && o.TuLop->ReadSuppressed(group);
    case TuLop: return flag(o.TuLop);
    case LpUneq: return flag(o.LpUneq);
    case LpPlm: return flag(o.LpPlm);
    case LpBip: return flag(o.LpBip);
    case Hi34MLof34MInSdh: return hi == kHi34M && flag(o.Lof34M) && read(RxSdhContains);
    case Hi34MLof34M: return hi == kHi34M && flag(o.Lof34M);
    case Hi34MLof8M: return hi == kHi34M && flag(o.Lof8M);
    case NotHi34MLof8M: return hi != kHi34M && flag(o.Lof8M);
    case Hi2M: return hi == kHi2M;
    case Hi34M: return hi == kHi34M;
    case Hi1M5: return hi == kHi1M5;
    case Lof2MClear: return !flag(o.Lof2M);
    case Lof2MLomfClear: return !flag(o.Lof2M) && !flag(o.Lomf2M);
    case Lof140MClear: return !flag(o.Lof140M);
    case Lof34MClear: return !flag(o.Lof34M);
    case Lof8MClear: return !flag(o.Lof8M);
    case Lof1M5Clear: return !flag(o.Lof1M5);
    case Lof1M5ClearNotSuppressed: return !flag(o.Lof1M5) && !(o.Lof1M5 && o.Lof1M5->ReadSuppressed(group));
    case SdhContains: return read(RxSdhContains) != 0;
    case Offset2MInRange: return inRange(o.Offset2M);
    case Offset34MInRange: return inRange(o.Offset34M);
    case Offset8MInRange: return inRange(o.Offset8M);
    case Offset45MInRange: return inRange(o.Offset45M);
    case Offset1M5InRange: return inRange(o.Offset1M5);
    case Framing45MCBit: return read(Rx45MFraming) == kCBit;
    case CBitClearLo45M: return cbitClear && lo45;
    case CBitClear: return cbitClear;
    case M13ClearLo45M: return lo45 && m13Clear;
    case Lo45M: return lo45;
    case M13Clear: return m13Clear;
    case PatternSync: return !flag(o.Lss) && !flag(o.Bit);
    case PdhOff140MLine: return read(RxContainsPdh) && !read(Rx140mLine);
    case TEST_COUNT: break;
    }
    return false;
}

void CAutoConfig::EvalState()
{
    // A chain never comes back to a state (the table is checked), so it
    // ends within the number of states; the bound only guards the table.
    for (int hops = 0; hops <= acCount; ++hops) {
        std::printf("EvalState Enter=%s\n", stateName(m_eState));
        const SEvalRow* row = nullptr;
        for (int i = 0; i < kEvalRowCount && !row; ++i)
            if (kEvalRows[i].state == m_eState && test(kEvalRows[i].test))
                row = &kEvalRows[i];
        if (!row)
            break;  // PreInit, RapidInit, LoDs1 and End are never judged
        reportPair(row->sonet, row->sdh);
        Report(row->also);
        const eAutoConfig target = row->target == acNext ? static_cast<eAutoConfig>(m_eState + 1) : row->target;
        if (row->outcome == End) {
            notePassed(m_eState, acEnd);
            m_eState = acEnd;
            break;
        }
        notePassed(m_eState, target);
        m_eState = target;
        if (row->outcome == Apply)
            break;
    }
    std::printf("EvalState Exit=%s\n", stateName(m_eState));
}

// A step to a deeper level has gone past the levels above it; the end of
// the pattern search (a pattern found, or traffic) past them all. An end
// anywhere else is a verdict on that level, which was not found.
void CAutoConfig::notePassed(eAutoConfig from, eAutoConfig to)
{
    const int fromLevel = levelOf(from);
    if (fromLevel < 0)
        return;
    if (to == acEnd) {
        if (fromLevel == LevelPattern)
            m_ePassed = LevelDone;
        return;
    }
    const int toLevel = levelOf(to);
    if (toLevel > fromLevel && toLevel > m_ePassed)
        m_ePassed = static_cast<ELevel>(toLevel);
}

std::vector<CParameter*> CAutoConfig::foundSettings() const
{
    // A setting that the signal found has no use for (a rate's framing in
    // another rate, the mapping of a PDH line) was a trial: it goes back.
    const uint8_t group = CGuiObject::getGroup();
    std::vector<CParameter*> found;
    for (int i = 0; i < PARAM_COUNT; ++i) {
        CParameter* p = m_objects.param[i];
        if (p && kParams[i].level < m_ePassed && p->IsValid(group))
            found.push_back(p);
    }
    return found;
}
