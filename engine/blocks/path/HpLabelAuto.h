// The expected C2 label from the received structure (HpLabels.def). It runs
// only when the structure changes, so a label written afterwards stands
// until the next change; without SDH in the signal it stays as it is.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;

class CHpLabelAuto : public CAuto {
public:
    CHpLabelAuto(CBoolParameter* sonet, CBoolParameter* contains, CBoolParameter* bulk, CEnumParameter* auType,
                 CEnumParameter* vcType, CUint8Parameter* label);
    void Calculate(uint8_t group) override;

    // The label of a structure; false where no row matches.
    static bool LabelOf(bool sonet, bool bulk, int32_t auType, int32_t vcType, uint8_t* label);

private:
    CBoolParameter* m_pSonet;
    CBoolParameter* m_pContains;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pAuType;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};
