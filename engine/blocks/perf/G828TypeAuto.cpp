#include "engine/blocks/perf/G828TypeAuto.h"

#include "engine/blocks/perf/G828Types.h"
#include "engine/core/Parameter.h"

CG828TypeAuto::CG828TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath, CEnumParameter* type,
                             CBoolParameter* measure)
    : CAuto(type), m_pPrbsEn(prbsEn), m_pSdh(sdh), m_pLowPath(lowPath), m_pMeasure(measure),
      m_registration(this, {prbsEn, sdh, lowPath})
{
}

void CG828TypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    int32_t t = type->Read(group);
    auto source = [this](int32_t value) -> CBoolParameter* {
        switch (value) {
        case G828_OOS: return m_pPrbsEn;
        case G828_B3: return m_pSdh;
        case G828_LPBIP: return m_pLowPath;
        default: return nullptr;  // beyond the table: kept
        }
    };
    CBoolParameter* current = source(t);
    const bool running = m_pMeasure != nullptr && m_pMeasure->ReadNew(group);
    if (!running && current != nullptr && !current->ReadNew(group)) {
        for (int32_t candidate : {G828_OOS, G828_LPBIP, G828_B3}) {
            if (source(candidate)->ReadNew(group)) {
                t = candidate;
                break;
            }
        }
    }
    type->WriteCalc(t, group);
}
