// The pattern against the structure and the customer edition's mode. The
// auto turns a committed pattern that the new structure excludes into
// "PRBS15": the 55-octet, QRSS and DWORD patterns off PDH or under 140M,
// the stored words in quick mode, the DS1-type patterns where the DS3 or
// SONET mode has no DS1. The rule refuses writing a DS1-type pattern there.
// The two differ where they always have: the auto asks whether the pattern
// is carried in PDH and counts DWORD among the DS1 patterns, the rule asks
// for bulk mode and does not.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

class CPattTypeAuto : public CAuto {
public:
    CPattTypeAuto(CBoolParameter* inPdh, CEnumParameter* hiRate, CEnumParameter* loRate, CEnumParameter* mode,
                  CBoolParameter* quick, CEnumParameter* pattern);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pInPdh;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pLoRate;
    CEnumParameter* m_pMode;
    CBoolParameter* m_pQuick;
    CRegistration m_registration;
};

class CWexaPattTypeRule : public CRule {
public:
    CWexaPattTypeRule(CBoolParameter* bulk, CEnumParameter* hiRate, CEnumParameter* loRate, CEnumParameter* mode,
                      CEnumParameter* pattern);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pLoRate;
    CEnumParameter* m_pMode;
    CEnumParameter* m_pPattern;
    CRegistration m_registration;
};
