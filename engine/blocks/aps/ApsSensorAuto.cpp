/*
 * Moves the APS sensor to one that the received structure can supply. The constructor registers
 * the object on five flags; Calculate reads four of them with the present sensor and writes back
 * one choice.
 */
#include "engine/blocks/aps/ApsSensorAuto.h"

#include "engine/blocks/aps/ApsSensors.h"
#include "engine/core/Parameter.h"

CApsSensorAuto::CApsSensorAuto(CBoolParameter* sdhContains, CBoolParameter* sdhLp, CBoolParameter* contains2m,
                               CBoolParameter* framed2m, CBoolParameter* prbsEnabled, CEnumParameter* sensor)
    : CAuto(sensor), m_pSdhContains(sdhContains), m_pSdhLp(sdhLp), m_pContains2m(contains2m), m_pFramed2m(framed2m),
      m_registration(this, {sdhContains, sdhLp, contains2m, framed2m, prbsEnabled})
{
}

void CApsSensorAuto::Calculate(uint8_t group)
{
    auto* sensor = static_cast<CEnumParameter*>(m_pOutput);
    const int32_t s = sensor->Read(group);
    const bool sdh = m_pSdhContains->ReadNew(group);
    const bool lp = m_pSdhLp->ReadNew(group);
    const bool has2m = m_pContains2m->ReadNew(group);
    const bool framed = m_pFramed2m->ReadNew(group);
    int32_t chosen = s;
    // The order matters: the first two branches settle every signal without SDH, so the later ones
    // can take SDH as present. With SDH and an unframed 2M, APS_2M_LOF becomes APS_2M_AIS; with no
    // 2M either, it becomes APS_MS_AIS.
    if (!has2m && !sdh)
        chosen = APS_OFF;
    else if (has2m && !sdh)
        chosen = APS_2M_AIS;
    else if (!lp && s == APS_TU_AIS)
        chosen = APS_MS_AIS;
    else if (!has2m && s == APS_2M_AIS)
        chosen = APS_MS_AIS;
    else if (!framed && s == APS_2M_LOF)
        chosen = has2m ? APS_2M_AIS : APS_MS_AIS;
    else if (has2m && s == APS_OFF)
        chosen = APS_2M_AIS;
    else if (s == APS_OFF)
        chosen = APS_MS_AIS;
    sensor->WriteCalc(chosen, group);
}
