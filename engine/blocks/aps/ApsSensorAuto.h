// Re-chooses the APS sensor when the received structure changes, so that a
// sensor the new signal cannot feed gives way before the vote. It hears the
// structure flags, not the sensor: a refused choice stays refused.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CApsSensorAuto : public CAuto {
public:
    // prbsEnabled only makes it run (the LSS rule then votes).
    CApsSensorAuto(CBoolParameter* sdhContains, CBoolParameter* sdhLp, CBoolParameter* contains2m,
                   CBoolParameter* framed2m, CBoolParameter* prbsEnabled, CEnumParameter* sensor);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSdhContains;
    CBoolParameter* m_pSdhLp;
    CBoolParameter* m_pContains2m;
    CBoolParameter* m_pFramed2m;
    CRegistration m_registration;
};
