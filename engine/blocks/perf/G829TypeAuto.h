// Moves "RX:PERF:G829:TYPE" off a source that has gone: to OOS while the
// pattern test is on, else to B1 while the signal carries SDH; never to B2,
// whose far end the user chooses. With neither it stays, and the selection
// drops G.829 instead. While a test runs the type stays, as G.826's does.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CG829TypeAuto : public CAuto {
public:
    CG829TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CEnumParameter* type, CBoolParameter* measure);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pPrbsEn;
    CBoolParameter* m_pSdh;
    CBoolParameter* m_pMeasure;
    CRegistration m_registration;
};
