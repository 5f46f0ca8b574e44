#include "engine/blocks/perf/M2101TypeAuto.h"

#include "engine/blocks/perf/M2101Types.h"
#include "engine/core/Parameter.h"

CM2101TypeAuto::CM2101TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath,
                               CEnumParameter* type, CBoolParameter* measure)
    : CAuto(type), m_pPrbsEn(prbsEn), m_pSdh(sdh), m_pLowPath(lowPath), m_pMeasure(measure),
      m_registration(this, {prbsEn, sdh, lowPath})
{
}

void CM2101TypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    int32_t t = type->Read(group);
    auto source = [this](int32_t value) -> CBoolParameter* {
        switch (value) {
        case M2101_OOS: return m_pPrbsEn;
        case M2101_B2:
        case M2101_B3: return m_pSdh;
        case M2101_LPBIP: return m_pLowPath;
        default: return nullptr;  // beyond the table: kept
        }
    };
    CBoolParameter* current = source(t);
    const bool running = m_pMeasure != nullptr && m_pMeasure->ReadNew(group);
    if (!running && current != nullptr && !current->ReadNew(group)) {
        for (int32_t candidate : {M2101_OOS, M2101_LPBIP, M2101_B2}) {
            if (source(candidate)->ReadNew(group)) {
                t = candidate;
                break;
            }
        }
    }
    type->WriteCalc(t, group);
}
