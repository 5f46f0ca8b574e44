// The status bytes of the six tandem connection levels in the transmitted
// OTN overhead follow the receive enables: 1 (status 001, in use) for an
// enabled level, 0 (000, no source) for the others. All six are written on
// every change, as calculated values, so the overhead's executables send
// them in the same transaction; a direct write of the overhead in that
// transaction stands.
#pragma once

#include <cstdint>

#include "engine/blocks/otn/OtnLevels.h"
#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CUint8MultiArrayParameter;

class COtnOhAuto : public CAuto {
public:
    // levels: the enables of TCM1 to TCM6, in that order.
    COtnOhAuto(CBoolParameter* const* levels, CUint8MultiArrayParameter* overhead);

    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pLevels[kOtnTcmLevels];
    CUint8MultiArrayParameter* m_pOverhead;
    CRegistration m_registration;
};
