#include "engine/blocks/perf/G826TypeAuto.h"

#include "engine/blocks/perf/G826Types.h"
#include "engine/core/Parameter.h"

CG826TypeAuto::CG826TypeAuto(CBoolParameter* prbsEn, CBoolParameter* framed2m, CBoolParameter* crc2m,
                             CBoolParameter* framed34m, CBoolParameter* framed140m, CEnumParameter* type,
                             CBoolParameter* measure)
    : CAuto(type), m_pPrbsEn(prbsEn), m_p2MFramed(framed2m), m_p2MCrc(crc2m), m_p34MFramed(framed34m),
      m_p140MFramed(framed140m), m_pMeasure(measure),
      m_registration(this, {prbsEn, framed2m, crc2m, framed34m, framed140m})
{
}

void CG826TypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    int32_t t = type->Read(group);
    auto source = [this](int32_t value) -> CBoolParameter* {
        switch (value) {
        case G826_OOS: return m_pPrbsEn;
        case G826_2M_FAS: return m_p2MFramed;
        case G826_2M_CRC: return m_p2MCrc;
        case G826_34M_FAS: return m_p34MFramed;
        case G826_140M_FAS: return m_p140MFramed;
        default: return nullptr;  // beyond the table: kept
        }
    };
    CBoolParameter* current = source(t);
    const bool running = m_pMeasure != nullptr && m_pMeasure->ReadNew(group);
    if (!running && current != nullptr && !current->ReadNew(group)) {
        for (int32_t candidate : {G826_OOS, G826_2M_CRC, G826_2M_FAS, G826_34M_FAS, G826_140M_FAS}) {
            if (source(candidate)->ReadNew(group)) {
                t = candidate;
                break;
            }
        }
    }
    type->WriteCalc(t, group);
}
