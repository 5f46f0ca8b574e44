// The OTN transmitter's own rule class. It registers on both parameters
// for its lifetime and judges their new values.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CEnumParameter;

// The external reference: 2M:DATA on the unbalanced input, 1M5:DATA or
// 2M:DATA on the balanced one. Voted whether or not the reference is in use.
class COtnExtClkRule : public CRule {
public:
    COtnExtClkRule(CEnumParameter* port, CEnumParameter* ext);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pPort;
    CEnumParameter* m_pExt;
    CRegistration m_registration;
};
