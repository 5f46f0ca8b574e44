// Drops an analysis that the signal can no longer feed: when a standard's
// Valid flag goes false while it is the committed choice, "RX:PERF:TYPE"
// returns to NONE in the same transaction. It hears the flags only, not
// the type itself, so a refused choice is refused, not repaired.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CPerfTypeAuto : public CAuto {
public:
    CPerfTypeAuto(CBoolParameter* g826, CBoolParameter* g828, CBoolParameter* g829, CBoolParameter* m2100,
                  CBoolParameter* m2101, CEnumParameter* type);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pG826;
    CBoolParameter* m_pG828;
    CBoolParameter* m_pG829;
    CBoolParameter* m_pM2100;
    CBoolParameter* m_pM2101;
    CRegistration m_registration;
};
