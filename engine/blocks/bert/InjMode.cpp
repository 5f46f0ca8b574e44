#include "engine/blocks/bert/InjMode.h"

#include "engine/blocks/bert/InjTxValues.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

#include <vector>

namespace {

// Every framing's value 0 is unframed.
bool Framed(CEnumParameter* framing, uint8_t group)
{
    return framing->ReadNew(group) != 0;
}

constexpr int32_t kOtnMapPrbs = 0;

// The parameters a layer's auto and rule are registered on, in input order;
// the rule adds the layer it judges at the end.
std::vector<CParameter*> Watched(const SInjAlarmModeInputs& in, CEnumParameter* judged = nullptr)
{
    std::vector<CParameter*> p{in.available,  in.line,   in.containsPdh, in.through,
                               in.otnMapping, in.hiRate, in.framing45m};
    if (judged)
        p.push_back(judged);
    return p;
}

std::vector<CParameter*> Watched(const SInjErrorModeInputs& in, CEnumParameter* judged = nullptr)
{
    std::vector<CParameter*> p{in.available,  in.line,       in.containsPdh, in.overEn,     in.through,
                               in.otnMapping, in.hiRate,     in.framing140m, in.framing34m, in.framing8m,
                               in.framing2m,  in.framing45m, in.framing1m5};
    if (judged)
        p.push_back(judged);
    return p;
}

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

CInjAlarmModeAuto::CInjAlarmModeAuto(const SInjAlarmModeInputs& in, CEnumParameter* mode)
    : CAuto(mode), m_in(in), m_registration(this, Watched(in))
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

CInjAlarmModeRule::CInjAlarmModeRule(const SInjAlarmModeInputs& in, CEnumParameter* mode)
    : CRule("Invalid Alarm Mode"), m_in(in), m_pMode(mode), m_registration(this, Watched(in, mode))
{
}

bool CInjAlarmModeRule::Vote(uint8_t group)
{
    return !m_in.available->ReadNew(group) || InjAlarmModeAllowed(m_in, m_pMode->ReadNew(group), group);
}

CInjErrorModeAuto::CInjErrorModeAuto(const SInjErrorModeInputs& in, CEnumParameter* mode)
    : CAuto(mode), m_in(in), m_registration(this, Watched(in))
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

CInjErrorModeRule::CInjErrorModeRule(const SInjErrorModeInputs& in, CEnumParameter* mode)
    : CRule("Invalid Error Mode"), m_in(in), m_pMode(mode), m_registration(this, Watched(in, mode))
{
}

bool CInjErrorModeRule::Vote(uint8_t group)
{
    return !m_in.available->ReadNew(group) || InjErrorModeAllowed(m_in, m_pMode->ReadNew(group), false, group);
}
