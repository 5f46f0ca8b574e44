#include "engine/blocks/bert/InjMode.h"

#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

namespace {

// Every framing's value 0 is unframed.
bool Framed(CEnumParameter* framing, uint8_t group)
{
    return framing->ReadNew(group) != 0;
}

constexpr int32_t kOtnMapPrbs = 0;

}  // namespace

bool InjAlarmModeAllowed(const SInjAlarmModeInputs& in, int32_t mode, uint8_t group)
{
    const int32_t line = in.line->ReadNew(group);
    switch (mode) {
    case INJ_ALM_PDH:
        return in.containsPdh->ReadNew(group) && !(line == LINE_SDH && in.through->ReadNew(group) != THRU_NORM) &&
               !(in.hiRate->ReadNew(group) == HI_45M && line != LINE_PDH && !Framed(in.framing45m, group));
    case INJ_ALM_SDH: return line == LINE_SDH || (line == LINE_OTN && in.otnMapping->ReadNew(group) != kOtnMapPrbs);
    default: return mode < INJ_ALM_OTN || mode >= kInjAlarmModes || line == LINE_OTN;
    }
}

bool InjErrorModeAllowed(const SInjErrorModeInputs& in, int32_t mode, bool pdhLine140m, uint8_t group)
{
    const int32_t line = in.line->ReadNew(group);
    const int32_t through = in.through->ReadNew(group);
    switch (mode) {
    case INJ_ERR_PATT:
        return !(line == LINE_SDH && (through == THRU_TRANS || (through == THRU_PAYL && !in.overEn->ReadNew(group))));
    case INJ_ERR_PDH: {
        if (!in.containsPdh->ReadNew(group) || (line == LINE_SDH && through != THRU_NORM))
            return false;
        const int32_t high = in.hiRate->ReadNew(group);
        if (line == LINE_PDH)
            return !pdhLine140m || high != HI_140M || Framed(in.framing140m, group);
        switch (high) {
        case HI_140M: return Framed(in.framing140m, group);
        case HI_34M: return Framed(in.framing34m, group);
        case HI_2M: return Framed(in.framing2m, group);
        case HI_45M: return Framed(in.framing45m, group);
        case HI_1M5: return Framed(in.framing1m5, group);
        default: return true;
        }
    }
    case INJ_ERR_SDH:
        return line != LINE_PDH && !(line == LINE_OTN && in.otnMapping->ReadNew(group) == kOtnMapPrbs) &&
               through != THRU_DROP;
    default: return mode < INJ_ERR_OTN || mode >= kInjErrorModes || line == LINE_OTN;
    }
}

CInjAlarmModeAuto::CInjAlarmModeAuto(CBoolParameter* available, CEnumParameter* line, CBoolParameter* containsPdh,
                                     CEnumParameter* through, CEnumParameter* otnMapping, CEnumParameter* hiRate,
                                     CEnumParameter* framing45m, CEnumParameter* mode)
    : CAuto(mode), m_in{available, line, containsPdh, through, otnMapping, hiRate, framing45m},
      m_registration(this, {available, line, containsPdh, through, otnMapping, hiRate, framing45m})
{
}

void CInjAlarmModeAuto::Calculate(uint8_t group)
{
    auto* mode = static_cast<CEnumParameter*>(m_pOutput);
    int32_t v = mode->Read(group);
    if (m_in.available->ReadNew(group) && !InjAlarmModeAllowed(m_in, v, group)) {
        switch (m_in.line->ReadNew(group)) {
        case LINE_PDH: v = INJ_ALM_PDH; break;
        case LINE_SDH: v = INJ_ALM_SDH; break;
        case LINE_OTN: v = INJ_ALM_OTN; break;
        default: break;
        }
    }
    mode->WriteCalc(v, group);
}

CInjAlarmModeRule::CInjAlarmModeRule(CBoolParameter* available, CEnumParameter* line, CBoolParameter* containsPdh,
                                     CEnumParameter* through, CEnumParameter* otnMapping, CEnumParameter* hiRate,
                                     CEnumParameter* framing45m, CEnumParameter* mode)
    : CRule("Invalid Alarm Mode"), m_in{available, line, containsPdh, through, otnMapping, hiRate, framing45m},
      m_pMode(mode), m_registration(this, {available, line, containsPdh, through, otnMapping, hiRate, framing45m, mode})
{
}

bool CInjAlarmModeRule::Vote(uint8_t group)
{
    return !m_in.available->ReadNew(group) || InjAlarmModeAllowed(m_in, m_pMode->ReadNew(group), group);
}

CInjErrorModeAuto::CInjErrorModeAuto(CBoolParameter* available, CEnumParameter* line, CBoolParameter* containsPdh,
                                     CBoolParameter* overEn, CEnumParameter* through, CEnumParameter* otnMapping,
                                     CEnumParameter* hiRate, CEnumParameter* framing140m, CEnumParameter* framing34m,
                                     CEnumParameter* framing8m, CEnumParameter* framing2m, CEnumParameter* framing45m,
                                     CEnumParameter* framing1m5, CEnumParameter* mode)
    : CAuto(mode), m_in{available,   line,       containsPdh, overEn,    through,    otnMapping, hiRate,
                        framing140m, framing34m, framing8m,   framing2m, framing45m, framing1m5},
      m_registration(this, {available, line, containsPdh, overEn, through, otnMapping, hiRate, framing140m, framing34m,
                            framing8m, framing2m, framing45m, framing1m5})
{
}

void CInjErrorModeAuto::Calculate(uint8_t group)
{
    auto* mode = static_cast<CEnumParameter*>(m_pOutput);
    int32_t v = mode->Read(group);
    if (m_in.available->ReadNew(group) && !InjErrorModeAllowed(m_in, v, true, group)) {
        switch (m_in.line->ReadNew(group)) {
        case LINE_SDH: v = m_in.through->ReadNew(group) == THRU_DROP ? INJ_ERR_PATT : INJ_ERR_SDH; break;
        case LINE_OTN: v = INJ_ERR_OTN; break;
        case LINE_PDH:
            v = m_in.hiRate->ReadNew(group) == HI_140M && !Framed(m_in.framing140m, group) ? INJ_ERR_PATT : INJ_ERR_PDH;
            break;
        default: break;
        }
    }
    mode->WriteCalc(v, group);
}

CInjErrorModeRule::CInjErrorModeRule(CBoolParameter* available, CEnumParameter* line, CBoolParameter* containsPdh,
                                     CBoolParameter* overEn, CEnumParameter* through, CEnumParameter* otnMapping,
                                     CEnumParameter* hiRate, CEnumParameter* framing140m, CEnumParameter* framing34m,
                                     CEnumParameter* framing8m, CEnumParameter* framing2m, CEnumParameter* framing45m,
                                     CEnumParameter* framing1m5, CEnumParameter* mode)
    : CRule("Invalid Error Mode"), m_in{available,   line,       containsPdh, overEn,    through,    otnMapping, hiRate,
                                        framing140m, framing34m, framing8m,   framing2m, framing45m, framing1m5},
      m_pMode(mode), m_registration(this, {available, line, containsPdh, overEn, through, otnMapping, hiRate,
                                           framing140m, framing34m, framing8m, framing2m, framing45m, framing1m5, mode})
{
}

bool CInjErrorModeRule::Vote(uint8_t group)
{
    return !m_in.available->ReadNew(group) || InjErrorModeAllowed(m_in, m_pMode->ReadNew(group), false, group);
}
