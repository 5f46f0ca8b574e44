// The overhead channel of an in-service test against the signal: only an
// SDH/SONET line has overhead channels, and "N2" lives in a VC-12. The auto
// turns a committed channel the new structure cannot carry into "OFF"; the
// rule refuses writing such a channel.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

class COverTypeAuto : public CAuto {
public:
    COverTypeAuto(CBoolParameter* sdh, CEnumParameter* vcType, CEnumParameter* over);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pSdh;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

class COverTypeRule : public CRule {
public:
    COverTypeRule(CBoolParameter* sdh, CEnumParameter* vcType, CEnumParameter* over);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pSdh;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pOver;
    CRegistration m_registration;
};
