#include "engine/blocks/perf/G829TypeAuto.h"

#include "engine/blocks/perf/G829Types.h"
#include "engine/core/Parameter.h"

CG829TypeAuto::CG829TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CEnumParameter* type, CBoolParameter* measure)
    : CAuto(type), m_pPrbsEn(prbsEn), m_pSdh(sdh), m_pMeasure(measure), m_registration(this, {prbsEn, sdh})
{
}

void CG829TypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    int32_t t = type->Read(group);
    auto source = [this](int32_t value) -> CBoolParameter* {
        switch (value) {
        case G829_OOS: return m_pPrbsEn;
        case G829_B1:
        case G829_B2: return m_pSdh;
        default: return nullptr;  // beyond the table: kept
        }
    };
    CBoolParameter* current = source(t);
    const bool running = m_pMeasure != nullptr && m_pMeasure->ReadNew(group);
    if (!running && current != nullptr && !current->ReadNew(group)) {
        for (int32_t candidate : {G829_OOS, G829_B1}) {
            if (source(candidate)->ReadNew(group)) {
                t = candidate;
                break;
            }
        }
    }
    type->WriteCalc(t, group);
}
