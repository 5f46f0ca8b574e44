// The OTN transmitter's own auto class. It registers on the port only, reads
// the port's new value and the type's committed one, and writes the type with
// WriteCalc.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CEnumParameter;

// The external reference on the unbalanced input is a 2M:DATA signal; on the
// balanced input a data signal stays and a clock becomes 2M:DATA.
class COtnExtClkTypeAuto : public CAuto {
public:
    COtnExtClkTypeAuto(CEnumParameter* port, CEnumParameter* ext);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pPort;
    CEnumParameter* m_pExt;
    CRegistration m_registration;
};
