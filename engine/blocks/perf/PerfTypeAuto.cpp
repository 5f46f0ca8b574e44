/*
 * Each of the five flags leads to the same Calculate, which consults only the flag of the type now
 * chosen, so another standard losing its flag changes nothing.
 */
#include "engine/blocks/perf/PerfTypeAuto.h"

#include "engine/blocks/perf/PerfTypes.h"
#include "engine/core/Parameter.h"

CPerfTypeAuto::CPerfTypeAuto(CBoolParameter* g826, CBoolParameter* g828, CBoolParameter* g829, CBoolParameter* m2100,
                             CBoolParameter* m2101, CEnumParameter* type)
    : CAuto(type), m_pG826(g826), m_pG828(g828), m_pG829(g829), m_pM2100(m2100), m_pM2101(m2101),
      m_registration(this, {g826, g828, g829, m2100, m2101})
{
}

void CPerfTypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    const int32_t t = type->Read(group);
    bool keep = true;
    switch (t) {
    // G.821 has no flag among the inputs, so a recalculation while it is chosen ends in NONE.
    case ANAL_G821: keep = false; break;
    case ANAL_G826: keep = m_pG826->ReadNew(group); break;
    case ANAL_G828: keep = m_pG828->ReadNew(group); break;
    case ANAL_G829: keep = m_pG829->ReadNew(group); break;
    case ANAL_M2100: keep = m_pM2100->ReadNew(group); break;
    case ANAL_M2101: keep = m_pM2101->ReadNew(group); break;
    default: break;  // NONE, or a value outside the table
    }
    // The write happens either way; a kept type is written back unchanged.
    type->WriteCalc(keep ? t : ANAL_NONE, group);
}
