// The two autos of the delay block, both on the received structure: the
// delay type (RtdTypeRules.def), which chooses the evaluation pair, and the
// calibration constant (RtdCalConstants.def), which replaces whatever was
// there, also a constant taken over from a calibration.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint32Parameter;

// The structure as the autos read it (pending values).
struct SRtdStructure {
    bool sdh = false;
    bool bulk = false;
    int32_t sdhRate = 0;
    int32_t vcType = 0;
    int32_t hiRate = 0;
    int32_t loRate = 0;
};

// The type of a structure; false where no row matches.
bool RtdTypeOf(const SRtdStructure& s, int32_t* type);
// The constant of a structure; 0 where no row matches.
uint32_t RtdCalConstantOf(const SRtdStructure& s);
// The constant of the structure an instance's receiver starts with, from the
// receiver's defaults, which are built before this block.
uint32_t RtdDefaultCalConstant(int instance);

class CRtdTypeAuto : public CAuto {
public:
    CRtdTypeAuto(CEnumParameter* vcType, CBoolParameter* sdhContains, CBoolParameter* sdhBulk, CEnumParameter* hiRate,
                 CEnumParameter* loRate, CEnumParameter* type);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pSdhContains;
    CBoolParameter* m_pSdhBulk;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pLoRate;
    CRegistration m_registration;
};

class CRtdCalAuto : public CAuto {
public:
    CRtdCalAuto(CBoolParameter* sdhContains, CBoolParameter* sdhBulk, CEnumParameter* sdhRate, CEnumParameter* vcType,
                CEnumParameter* hiRate, CEnumParameter* loRate, CUint32Parameter* constant);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSdhContains;
    CBoolParameter* m_pSdhBulk;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pLoRate;
    CRegistration m_registration;
};
