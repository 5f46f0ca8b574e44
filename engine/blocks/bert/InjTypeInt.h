// The internal error and alarm numbers: one per injector, folded from the
// user's layer and type (the new values, so a type another auto replaced
// in the same transaction counts) and the structure sent (InjTypeInt.def).
// A combination without a number leaves the committed one.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CInjErrorTypeIntAuto : public CAuto {
public:
    // tcmTypes: the instance's six consecutive tandem-connection error types.
    CInjErrorTypeIntAuto(CEnumParameter* sdhRate, CEnumParameter* auType, CEnumParameter* vcType,
                         CBoolParameter* sdhContains, CBoolParameter* sdhBulk, CEnumParameter* hiRate,
                         CEnumParameter* loRate, CEnumParameter* over, CEnumParameter* mode, CEnumParameter* otnRate,
                         CBoolParameter* otnBulk, CEnumParameter* otnType, CEnumParameter** tcmTypes,
                         CEnumParameter* sdhType, CEnumParameter* pdhType, CEnumParameter* patternType,
                         CEnumParameter* target);
    void Calculate(uint8_t group) override;

private:
    int32_t Pattern(int32_t v, uint8_t group) const;

    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pAuType;
    CEnumParameter* m_pVcType;
    CBoolParameter* m_pSdhContains;
    CBoolParameter* m_pSdhBulk;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pLoRate;
    CEnumParameter* m_pOver;
    CEnumParameter* m_pMode;
    CEnumParameter* m_pOtnRate;
    CBoolParameter* m_pOtnBulk;
    CEnumParameter* m_pOtnType;
    CEnumParameter** m_ppTcmTypes;
    CEnumParameter* m_pSdhType;
    CEnumParameter* m_pPdhType;
    CEnumParameter* m_pPatternType;
    CRegistration m_registration;
};

class CInjAlarmTypeIntAuto : public CAuto {
public:
    CInjAlarmTypeIntAuto(CEnumParameter* sdhRate, CEnumParameter* auType, CEnumParameter* vcType,
                         CEnumParameter* otnRate, CEnumParameter* framing1m5, CBoolParameter* balanced,
                         CEnumParameter* mode, CEnumParameter* otnType, CEnumParameter** tcmTypes,
                         CEnumParameter* sdhType, CEnumParameter* pdhType, CEnumParameter* target);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pAuType;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pOtnRate;
    CEnumParameter* m_pFraming1m5;
    CBoolParameter* m_pBalanced;
    CEnumParameter* m_pMode;
    CEnumParameter* m_pOtnType;
    CEnumParameter** m_ppTcmTypes;
    CEnumParameter* m_pSdhType;
    CEnumParameter* m_pPdhType;
    CRegistration m_registration;
};
