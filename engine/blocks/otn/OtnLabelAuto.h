// The expected OPU payload type follows the client mapping: PRBS 0xFE,
// bit-synchronous CBR 0x03, asynchronous CBR 0x02; the ODU0 mappings keep
// the label the user set. Like every auto, a label written directly in the
// same transaction wins.
#pragma once

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CEnumParameter;
class CUint8Parameter;

class COtnLabelAuto : public CAuto {
public:
    COtnLabelAuto(CEnumParameter* mapping, CUint8Parameter* label);

    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pMapping;
    CUint8Parameter* m_pLabel;
    CRegistration m_registration;
};
