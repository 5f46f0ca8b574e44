#include "engine/blocks/bert/InjTypeInt.h"

#include <vector>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"

namespace {

constexpr int32_t kAu4 = 1;
constexpr int32_t kOtu1 = 0;
constexpr int32_t kDs1Esf = 2;
constexpr int32_t kKeep = -1;
constexpr int32_t kSdhTypes = 19;
constexpr int32_t kHiRates = 6;

// The rows of InjTypeInt.def by type.
struct STables {
    int32_t section[4][4] = {};  // error type 0-3, by STM-0, 1, 4, 16
    int32_t high[2][4] = {};     // error type 4-5
    int32_t low[2][3] = {};      // error type 6-7
    int32_t pdh[kInjErrPdhTypes][kHiRates] = {};
    int32_t alarmSection[kSdhTypes][4] = {};
    int32_t alarmAu[kSdhTypes][2] = {};
    int32_t alarmTu[kSdhTypes][4] = {};
    int32_t alarmLp[kSdhTypes][3] = {};
    int32_t alarmPdh[kInjAlarmPdhTypes][3] = {};
    int8_t alarmKind[kSdhTypes] = {};  // 1 section, 2 AU, 3 TU, 4 LP

    constexpr STables()
    {
#define SDH_SECTION(T, a, b, c, d) section[T][0] = a, section[T][1] = b, section[T][2] = c, section[T][3] = d;
#define SDH_HIGH(T, a, b, c, d) high[T - 4][0] = a, high[T - 4][1] = b, high[T - 4][2] = c, high[T - 4][3] = d;
#define SDH_LOW(T, a, b, c) low[T - 6][0] = a, low[T - 6][1] = b, low[T - 6][2] = c;
#define PDH_ERROR(T, a, b, c, d, e, f)                                                                  \
    pdh[T][HI_2M] = a, pdh[T][HI_34M] = b, pdh[T][HI_140M] = c, pdh[T][HI_1M5] = d, pdh[T][HI_45M] = e, \
    pdh[T][HI_8M] = f;
#define SDH_ALARM_SECTION(T, a, b, c, d) \
    alarmKind[T] = 1, alarmSection[T][0] = a, alarmSection[T][1] = b, alarmSection[T][2] = c, alarmSection[T][3] = d;
#define SDH_ALARM_AU(T, a, b) alarmKind[T] = 2, alarmAu[T][0] = a, alarmAu[T][1] = b;
#define SDH_ALARM_TU(T, a, b, c, d) \
    alarmKind[T] = 3, alarmTu[T][0] = a, alarmTu[T][1] = b, alarmTu[T][2] = c, alarmTu[T][3] = d;
#define SDH_ALARM_LP(T, a, b, c) alarmKind[T] = 4, alarmLp[T][0] = a, alarmLp[T][1] = b, alarmLp[T][2] = c;
#define PDH_ALARM(T, a, b, c) alarmPdh[T][0] = a, alarmPdh[T][1] = b, alarmPdh[T][2] = c;
#include "engine/blocks/bert/InjTypeInt.def"
    }
};
constexpr STables kTables;

// "TX:SDH:RATE" counts STM-1, STM-4, STM-16, STM-0; the injectors STM-0 first.
int32_t SectionIndex(int32_t rate)
{
    return rate == 3 ? 0 : rate + 1;
}

bool Vc11(int32_t vc)
{
    return vc == VC_TU11_VC11 || vc == VC_TU12_VC11;
}

int32_t Or(int32_t value, int32_t v)
{
    return value == kKeep ? v : value;
}

std::vector<CParameter*> With(std::initializer_list<CParameter*> first, CEnumParameter** tcm,
                              std::initializer_list<CParameter*> last)
{
    std::vector<CParameter*> all(first);
    for (int n = 0; n < kInjTcms; ++n)
        all.push_back(tcm[n]);
    all.insert(all.end(), last);
    return all;
}

}  // namespace

CInjErrorTypeIntAuto::CInjErrorTypeIntAuto(CEnumParameter* sdhRate, CEnumParameter* auType, CEnumParameter* vcType,
                                           CBoolParameter* sdhContains, CBoolParameter* sdhBulk, CEnumParameter* hiRate,
                                           CEnumParameter* loRate, CEnumParameter* over, CEnumParameter* mode,
                                           CEnumParameter* otnRate, CBoolParameter* otnBulk, CEnumParameter* otnType,
                                           CEnumParameter** tcmTypes, CEnumParameter* sdhType, CEnumParameter* pdhType,
                                           CEnumParameter* patternType, CEnumParameter* target)
    : CAuto(target), m_pSdhRate(sdhRate), m_pAuType(auType), m_pVcType(vcType), m_pSdhContains(sdhContains),
      m_pSdhBulk(sdhBulk), m_pHiRate(hiRate), m_pLoRate(loRate), m_pOver(over), m_pMode(mode), m_pOtnRate(otnRate),
      m_pOtnBulk(otnBulk), m_pOtnType(otnType), m_ppTcmTypes(tcmTypes), m_pSdhType(sdhType), m_pPdhType(pdhType),
      m_pPatternType(patternType), m_registration(this, With({sdhRate, auType, vcType, sdhContains, sdhBulk, hiRate,
                                                              loRate, over, mode, otnRate, otnBulk, otnType},
                                                             tcmTypes, {sdhType, pdhType, patternType}))
{
}

void CInjErrorTypeIntAuto::Calculate(uint8_t group)
{
    auto* target = static_cast<CEnumParameter*>(m_pOutput);
    int32_t v = target->Read(group);
    const int32_t mode = m_pMode->ReadNew(group);
    const bool otu1 = m_pOtnRate->ReadNew(group) == kOtu1;
    if (mode == INJ_ERR_OTN) {
        const int32_t t = m_pOtnType->ReadNew(group);
        if (otu1 && t >= 0 && t < kInjErrOtnTypes)
            v = t;
    } else if (mode >= INJ_ERR_TCM1 && mode < kInjErrorModes) {
        const int n = mode - INJ_ERR_TCM1 + 1;
        const int32_t t = m_ppTcmTypes[n - 1]->ReadNew(group);
        if (otu1 && (t == 0 || t == 1))
            v = (t == 0 ? 7 : 13) + n;
    } else if (mode == INJ_ERR_SDH) {
        const int32_t t = m_pSdhType->ReadNew(group);
        const int32_t vc = m_pVcType->ReadNew(group);
        if (t >= 0 && t <= 3) {
            const int32_t rate = m_pSdhRate->ReadNew(group);
            if (rate >= 0 && rate <= 3)
                v = kTables.section[t][SectionIndex(rate)];
        } else if (t == 4 || t == 5) {
            const int col = m_pAuType->ReadNew(group) != kAu4 ? 3 : vc == VC_VC4_16C ? 0 : vc == VC_VC4_4C ? 1 : 2;
            v = kTables.high[t - 4][col];
        } else if (t == 6 || t == 7) {
            if (vc == VC_VC3)
                v = kTables.low[t - 6][0];
            else if (vc == VC_VC12)
                v = kTables.low[t - 6][1];
            else if (Vc11(vc))
                v = kTables.low[t - 6][2];
        }
    } else if (mode == INJ_ERR_PDH) {
        const int32_t t = m_pPdhType->ReadNew(group);
        const int32_t high = m_pHiRate->ReadNew(group);
        if (t >= 0 && t < kInjErrPdhTypes && high >= 0 && high < kHiRates)
            v = kTables.pdh[t][high];
    } else if (mode == INJ_ERR_PATT) {
        v = Pattern(v, group);
    }
    target->WriteCalc(v, group);
}

int32_t CInjErrorTypeIntAuto::Pattern(int32_t v, uint8_t group) const
{
    const int32_t t = m_pPatternType->ReadNew(group);
    if (t == 1) {
        const int32_t channel = m_pOver->ReadNew(group);
        return channel >= OVER_RS_DCC && channel <= OVER_F2 ? 93 + channel : v;
    }
    if (t != 0)
        return v;
    if (m_pSdhContains->ReadNew(group) && m_pSdhBulk->ReadNew(group)) {
        switch (m_pVcType->ReadNew(group)) {
        case VC_TU11_VC11:
        case VC_TU12_VC11: return 87;
        case VC_VC12: return 88;
        case VC_VC3: return 89;
        case VC_VC4: return 90;
        case VC_VC4_4C: return 91;
        case VC_VC4_16C: return 92;
        default: return v;
        }
    }
    if (m_pOtnBulk->ReadNew(group))
        return m_pOtnRate->ReadNew(group) == kOtu1 ? 93 : v;
    const int32_t low = m_pLoRate->ReadNew(group);
    const int32_t high = m_pHiRate->ReadNew(group);
    if (low == LO_56K || low == LO_1M5)
        return high == HI_45M ? 78 : 77;
    if (low == LO_64K && high == HI_1M5)
        return 77;
    if (low == LO_64K && high == HI_45M)
        return 78;
    if (low == LO_64K || low == LO_2M || low > LO_8M)
        return high == HI_34M || high == HI_140M ? 81 : high == HI_8M ? 80 : 79;
    switch (low) {
    case LO_34M: return 84;
    case LO_140M: return 86;
    case LO_45M: return 85;
    case LO_8M: return high == HI_34M ? 83 : 82;
    default: return v;
    }
}

CInjAlarmTypeIntAuto::CInjAlarmTypeIntAuto(CEnumParameter* sdhRate, CEnumParameter* auType, CEnumParameter* vcType,
                                           CEnumParameter* otnRate, CEnumParameter* framing1m5,
                                           CBoolParameter* balanced, CEnumParameter* mode, CEnumParameter* otnType,
                                           CEnumParameter** tcmTypes, CEnumParameter* sdhType, CEnumParameter* pdhType,
                                           CEnumParameter* target)
    : CAuto(target), m_pSdhRate(sdhRate), m_pAuType(auType), m_pVcType(vcType), m_pOtnRate(otnRate),
      m_pFraming1m5(framing1m5), m_pBalanced(balanced), m_pMode(mode), m_pOtnType(otnType), m_ppTcmTypes(tcmTypes),
      m_pSdhType(sdhType), m_pPdhType(pdhType),
      m_registration(this, With({sdhRate, auType, vcType, otnRate, framing1m5, balanced, mode, otnType}, tcmTypes,
                                {sdhType, pdhType}))
{
}

void CInjAlarmTypeIntAuto::Calculate(uint8_t group)
{
    // The tandem-connection blocks by the user's type: AIS, IAE, BIAE, BDI, OCI, LCK, LTC.
    static const int32_t kTcmBase[kInjAlarmTcmTypes] = {13, 37, 43, 31, 19, 25, 49};
    auto* target = static_cast<CEnumParameter*>(m_pOutput);
    int32_t v = target->Read(group);
    const int32_t mode = m_pMode->ReadNew(group);
    const bool otu1 = m_pOtnRate->ReadNew(group) == kOtu1;
    if (mode == INJ_ALM_OTN) {
        const int32_t t = m_pOtnType->ReadNew(group);
        if (otu1 && t >= 0 && t < kInjAlarmOtnTypes)
            v = t;
    } else if (mode >= INJ_ALM_TCM1 && mode < kInjAlarmModes) {
        const int n = mode - INJ_ALM_TCM1 + 1;
        const int32_t t = m_ppTcmTypes[n - 1]->ReadNew(group);
        if (otu1 && t >= 0 && t < kInjAlarmTcmTypes)
            v = kTcmBase[t] + n;
    } else if (mode == INJ_ALM_SDH) {
        const int32_t t = m_pSdhType->ReadNew(group);
        const int32_t vc = m_pVcType->ReadNew(group);
        const bool au4 = m_pAuType->ReadNew(group) == kAu4;
        const int32_t rate = m_pSdhRate->ReadNew(group);
        switch (t >= 0 && t < kSdhTypes ? kTables.alarmKind[t] : -1) {
        case 0:
            if (t == 0)
                v = 56;
            break;
        case 1:
            if (rate >= 0 && rate <= 3)
                v = kTables.alarmSection[t][SectionIndex(rate)];
            break;
        case 2: v = kTables.alarmAu[t][au4 ? 0 : 1]; break;
        case 3:
            if (vc == VC_VC3)
                v = Or(kTables.alarmTu[t][0], v);
            else if (vc == VC_TU12_VC11 || vc == VC_VC12)
                v = kTables.alarmTu[t][au4 ? 1 : 2];
            else if (vc == VC_TU11_VC11)
                v = kTables.alarmTu[t][3];
            break;
        case 4:
            if (vc == VC_VC3)
                v = Or(kTables.alarmLp[t][0], v);
            else if (vc == VC_VC12)
                v = kTables.alarmLp[t][1];
            else if (Vc11(vc))
                v = kTables.alarmLp[t][2];
            break;
        default: break;
        }
    } else if (mode == INJ_ALM_PDH) {
        const int32_t t = m_pPdhType->ReadNew(group);
        if (t >= 0 && t < kInjAlarmPdhTypes) {
            const int32_t esf = kTables.alarmPdh[t][2];
            if (esf != kKeep && m_pFraming1m5->ReadNew(group) == kDs1Esf)
                v = esf;
            else
                v = kTables.alarmPdh[t][m_pBalanced->ReadNew(group) ? 1 : 0];
        }
    }
    target->WriteCalc(v, group);
}
