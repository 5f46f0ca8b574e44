// Moves "RX:PERF:G828:TYPE" off a source that has gone to the first one
// left, in the order OOS (pattern test on), LPBIP (a low-order path), B3
// (SDH); with none left it stays, and the selection drops G.828 instead.
// While a test runs the type stays, as G.826's does, so that a source going
// off mid-test is not refused by the type's lock.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CG828TypeAuto : public CAuto {
public:
    CG828TypeAuto(CBoolParameter* prbsEn, CBoolParameter* sdh, CBoolParameter* lowPath, CEnumParameter* type,
                  CBoolParameter* measure);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pPrbsEn;
    CBoolParameter* m_pSdh;
    CBoolParameter* m_pLowPath;
    CBoolParameter* m_pMeasure;
    CRegistration m_registration;
};
