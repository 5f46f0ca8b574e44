// The expected label of the low-order path (LpLabels.def) and its upper
// limit. The label runs only when the structure changes, so a label written
// afterwards, or with the structure in one transaction, stands; off a
// low-order path it stays as it is. The limit is 7 for the three-bit V5
// label of a path with a TU multiframe, 255 for the C2 byte of a VC-3.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;

class CLpLabelAuto : public CAuto {
public:
    CLpLabelAuto(CBoolParameter* lp, CBoolParameter* bulk, CEnumParameter* vcType, CUint8Parameter* label);
    void Calculate(uint8_t group) override;

    // The label of a low-order path's VC type and payload.
    static uint8_t LabelOf(int32_t vcType, bool bulk);

private:
    CBoolParameter* m_pLp;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

class CLpLabelMaxAuto : public CAuto {
public:
    static const uint8_t kV5LabelMax = 7;
    static const uint8_t kC2LabelMax = 255;

    CLpLabelMaxAuto(CBoolParameter* multiframe, CUint8Parameter* limit);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pMultiframe;
    CRegistration m_registration;
};
