#include "engine/blocks/bert/InjType.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/generic/GenRxContains.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/core/Parameter.h"

namespace {

constexpr int32_t kAu4 = 1;
constexpr int32_t kDs1Esf = 2;

bool Framed(CEnumParameter* framing, uint8_t group)
{
    return framing->ReadNew(group) != 0;
}

// A low-order path: a VC-11 or VC-12 in its TU, or a VC-3 in a TU-3 (AU-4).
bool LowPath(const SInjSdhInputs& in, uint8_t group)
{
    const int32_t vc = in.vcType->ReadNew(group);
    return vc == VC_TU11_VC11 || vc == VC_TU12_VC11 || vc == VC_VC12 ||
           (vc == VC_VC3 && in.auType->ReadNew(group) == kAu4);
}

bool HasMultiframe(const SInjSdhInputs& in, uint8_t group)
{
    const int32_t vc = in.vcType->ReadNew(group);
    return vc == VC_TU11_VC11 || vc == VC_TU12_VC11 || vc == VC_VC12;
}

// The level forms the line signal itself.
bool LineOf(const SInjPdhInputs& in, int32_t high, uint8_t group)
{
    return in.line->ReadNew(group) == LINE_PDH && in.hiRate->ReadNew(group) == high;
}

// The layer and every PDH input, then the flow where the type follows it.
std::vector<CParameter*> Watched(CBoolParameter* layer, const SInjPdhInputs& in, CEnumParameter* flow)
{
    std::vector<CParameter*> p{layer,         in.line,      in.containsPdh, in.hiRate,     in.loRate,    in.framing140m,
                               in.framing34m, in.framing8m, in.framing2m,   in.framing45m, in.framing1m5};
    if (flow)
        p.push_back(flow);
    return p;
}

using ContainsFn = bool (*)(CBoolParameter*, CEnumParameter*, CEnumParameter*, uint8_t);

bool Has(const SInjPdhInputs& in, ContainsFn contains, uint8_t group)
{
    return contains(in.containsPdh, in.hiRate, in.loRate, group);
}

// The allowed PDH types of both directions in one place: a level's line
// types, its contained types and its framed types.
bool PdhLevel(const SInjPdhInputs& in, int32_t high, ContainsFn contains, CEnumParameter* framing, int kind,
              uint8_t group)
{
    switch (kind) {
    case 0: return LineOf(in, high, group);
    case 1: return Has(in, contains, group);
    default: return Has(in, contains, group) && Framed(framing, group);
    }
}

}  // namespace

CInjTypeAuto::CInjTypeAuto(CBoolParameter* layer, CEnumParameter* type) : CAuto(type), m_pLayer(layer) {}

void CInjTypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    int32_t v = type->Read(group);
    if (m_pLayer->ReadNew(group) && !Allowed(v, group))
        v = Fallback(v, group);
    type->WriteCalc(v, group);
}

CInjAlarmSdhTypeAuto::CInjAlarmSdhTypeAuto(CBoolParameter* layer, const SInjSdhInputs& in, CEnumParameter* type)
    : CInjInputsTypeAuto(layer, in, type, {layer, in.line, in.auType, in.vcType, in.through})
{
}

bool CInjAlarmSdhTypeAuto::Allowed(int32_t v, uint8_t group) const
{
    const int32_t line = m_in.line->ReadNew(group);
    if (v == 0)
        return line == LINE_SDH;
    const bool normal = line != LINE_PDH && m_in.through->ReadNew(group) == THRU_NORM;
    if (v >= 1 && v <= 10)
        return normal;
    if (v == 11 || v == 17)
        return normal && HasMultiframe(m_in, group);
    if (v >= 12 && v <= 18)
        return normal && LowPath(m_in, group);
    return false;
}

int32_t CInjAlarmSdhTypeAuto::Fallback(int32_t, uint8_t group) const
{
    return m_in.line->ReadNew(group) == LINE_SDH ? 0 : 1;
}

CInjAlarmPdhTypeAuto::CInjAlarmPdhTypeAuto(CBoolParameter* layer, const SInjPdhInputs& in, CEnumParameter* type)
    : CInjInputsTypeAuto(layer, in, type, Watched(layer, in, nullptr))
{
}

bool CInjAlarmPdhTypeAuto::Allowed(int32_t v, uint8_t group) const
{
    enum { LINE = 0, CONTAINS = 1, FRAMED = 2 };
    struct SRow {
        int32_t first, last, high;
        ContainsFn contains;
        CEnumParameter* framing;
        int kind;
    };
    const SRow rows[] = {
        {0, 1, HI_140M, Contains140M, nullptr, LINE},
        {2, 3, HI_140M, Contains140M, m_in.framing140m, FRAMED},
        {4, 4, HI_34M, Contains34M, nullptr, LINE},
        {5, 5, HI_34M, Contains34M, nullptr, CONTAINS},
        {6, 7, HI_34M, Contains34M, m_in.framing34m, FRAMED},
        {8, 8, HI_8M, Contains8M, nullptr, LINE},
        {9, 9, HI_8M, Contains8M, nullptr, CONTAINS},
        {10, 11, HI_8M, Contains8M, m_in.framing8m, FRAMED},
        {12, 12, HI_2M, Contains2M, nullptr, LINE},
        {13, 13, HI_2M, Contains2M, nullptr, CONTAINS},
        {14, 15, HI_2M, Contains2M, m_in.framing2m, FRAMED},
        {16, 16, HI_45M, Contains45M, nullptr, LINE},
        {17, 20, HI_45M, Contains45M, m_in.framing45m, FRAMED},
        {21, 21, HI_1M5, Contains1M5, nullptr, LINE},
        {22, 22, HI_1M5, Contains1M5, nullptr, CONTAINS},
        {23, 24, HI_1M5, Contains1M5, m_in.framing1m5, FRAMED},
    };
    for (const SRow& r : rows)
        if (v >= r.first && v <= r.last)
            return PdhLevel(m_in, r.high, r.contains, r.framing, r.kind, group);
    return false;
}

int32_t CInjAlarmPdhTypeAuto::Fallback(int32_t v, uint8_t group) const
{
    const bool line = m_in.line->ReadNew(group) == LINE_PDH;
    switch (m_in.hiRate->ReadNew(group)) {
    case HI_2M: return line ? 12 : 13;
    case HI_34M: return line ? 4 : 5;
    case HI_140M: return line ? 0 : 1;
    case HI_1M5: return line ? 21 : 22;
    case HI_45M: return line ? 16 : 17;
    case HI_8M: return line ? 8 : v;
    default: return v;
    }
}

CInjErrorSdhTypeAuto::CInjErrorSdhTypeAuto(CBoolParameter* layer, const SInjSdhInputs& in, CBoolParameter* bulk,
                                           CEnumParameter* flow, CEnumParameter* type)
    : CInjInputsTypeAuto(layer, in, type, {layer, in.line, in.auType, in.vcType, bulk, in.through, flow})
{
}

bool CInjErrorSdhTypeAuto::Allowed(int32_t v, uint8_t group) const
{
    const int32_t line = m_in.line->ReadNew(group);
    const int32_t through = m_in.through->ReadNew(group);
    if (line == LINE_PDH)
        return false;
    if (v >= 0 && v <= 3)
        return through != THRU_TRANS;
    if (v == 4 || v == 5)
        return through == THRU_NORM;
    if (v == 6 || v == 7)
        return through == THRU_NORM && LowPath(m_in, group);
    return false;
}

int32_t CInjErrorSdhTypeAuto::Fallback(int32_t, uint8_t) const
{
    return 0;
}

CInjErrorPdhTypeAuto::CInjErrorPdhTypeAuto(CBoolParameter* layer, const SInjPdhInputs& in, CEnumParameter* flow,
                                           CEnumParameter* type)
    : CInjInputsTypeAuto(layer, in, type, Watched(layer, in, flow))
{
}

bool CInjErrorPdhTypeAuto::Allowed(int32_t v, uint8_t group) const
{
    switch (v) {
    case 1: return Has(m_in, Contains140M, group) && Framed(m_in.framing140m, group);
    case 2: return LineOf(m_in, HI_34M, group);
    case 3: return Has(m_in, Contains34M, group) && Framed(m_in.framing34m, group);
    case 4: return LineOf(m_in, HI_8M, group);
    case 5: return Has(m_in, Contains8M, group) && Framed(m_in.framing8m, group);
    case 6: return LineOf(m_in, HI_2M, group);
    case 7: return Has(m_in, Contains2M, group) && Framed(m_in.framing2m, group);
    case 8:
    case 9: {
        const int32_t f = m_in.framing2m->ReadNew(group);
        return Has(m_in, Contains2M, group) && (f == E1_PCM31C || f == E1_PCM30C);
    }
    case 10: return LineOf(m_in, HI_45M, group);
    case 11:
    case 12:
    case 13:
    case 14: return Has(m_in, Contains45M, group) && Framed(m_in.framing45m, group);
    case 15: return LineOf(m_in, HI_1M5, group);
    case 16: return Has(m_in, Contains1M5, group) && Framed(m_in.framing1m5, group);
    case 17: return Has(m_in, Contains1M5, group) && m_in.framing1m5->ReadNew(group) == kDs1Esf;
    default: return false;  // 140M:CODE never
    }
}

int32_t CInjErrorPdhTypeAuto::Fallback(int32_t v, uint8_t group) const
{
    const bool line = m_in.line->ReadNew(group) == LINE_PDH;
    switch (m_in.hiRate->ReadNew(group)) {
    case HI_2M: return line ? 6 : 7;
    case HI_34M: return line ? 2 : 3;
    case HI_140M: return 1;
    case HI_1M5: return line ? 15 : 16;
    case HI_45M: return line ? 10 : 11;
    case HI_8M: return 4;
    default: return v;
    }
}

CInjErrorPatternTypeAuto::CInjErrorPatternTypeAuto(CBoolParameter* layer, CEnumParameter* line, CBoolParameter* overEn,
                                                   CEnumParameter* through, CEnumParameter* flow, CEnumParameter* type)
    : CInjTypeAuto(layer, type), m_pLine(line), m_pOverEn(overEn), m_pThrough(through),
      m_registration(this, {layer, line, overEn, through, flow})
{
}

bool CInjErrorPatternTypeAuto::Allowed(int32_t v, uint8_t group) const
{
    const bool sdh = m_pLine->ReadNew(group) == LINE_SDH;
    const int32_t through = m_pThrough->ReadNew(group);
    if (v == 0)
        return !(sdh && through != THRU_NORM);
    if (v == 1)
        return m_pOverEn->ReadNew(group) && !(sdh && through == THRU_TRANS);
    return false;
}

int32_t CInjErrorPatternTypeAuto::Fallback(int32_t, uint8_t group) const
{
    const int32_t through = m_pThrough->ReadNew(group);
    return m_pLine->ReadNew(group) == LINE_SDH && (through == THRU_PAYL || through == THRU_TRANS) ? 1 : 0;
}
