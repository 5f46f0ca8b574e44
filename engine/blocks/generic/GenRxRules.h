// The receive configuration rules: each refuses a combination of new values
// that the hardware or the measurement cannot handle, with its own message.
// Each registers on every parameter it is built with, in that order, and
// unregisters on deletion. The transmitter builds the same classes over its
// own parameters.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

// An OTN line needs STM-16 (OTU-1 is the only OTN rate).
class CSdhRateRule : public CRule {
public:
    CSdhRateRule(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* otnRate);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pOtnRate;
    CRegistration m_registration;
};

// Electrical only for PDH and for STM-0 and STM-1; optical only for SDH and OTN.
class CPortTypeRule : public CRule {
public:
    CPortTypeRule(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pPortType;
    CRegistration m_registration;
};

// The low rate must lie inside the high rate; the quick test takes no single
// 56 or 64 kbit/s channel.
class CLoRateRule : public CRule {
public:
    CLoRateRule(CEnumParameter* hiRate, CBoolParameter* quickTest, CEnumParameter* loRate);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pHiRate;
    CBoolParameter* m_pQuickTest;
    CEnumParameter* m_pLoRate;
    CRegistration m_registration;
};

// The VC type must fit the internal AU type (SONET mode judged apart).
class CAuRule : public CRule {
public:
    CAuRule(CBoolParameter* containsSdh, CBoolParameter* sonetMode, CEnumParameter* auTypeInt, CEnumParameter* vcType);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pSonetMode;
    CEnumParameter* m_pAuTypeInt;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

class CVcRule : public CRule {
public:
    CVcRule(CBoolParameter* containsSdh, CEnumParameter* auTypeInt, CEnumParameter* vcType);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pContainsSdh;
    CEnumParameter* m_pAuTypeInt;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

// A concatenated container must fit the SDH rate.
class CConcatRule : public CRule {
public:
    CConcatRule(CBoolParameter* containsSdh, CEnumParameter* sdhRate, CEnumParameter* vcType);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pContainsSdh;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pVcType;
    CRegistration m_registration;
};

// A mapped container carries one PDH high rate; concatenated ones must be bulk.
class CHiRateRule : public CRule {
public:
    CHiRateRule(CBoolParameter* containsSdh, CBoolParameter* bulk, CEnumParameter* vcType, CEnumParameter* hiRate);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pContainsSdh;
    CBoolParameter* m_pBulk;
    CEnumParameter* m_pVcType;
    CEnumParameter* m_pHiRate;
    CRegistration m_registration;
};

// Balanced input: a choice at 2 Mbit/s, required at 1.5 Mbit/s, refused at
// the other rates and off a PDH line.
class CBalancedRule : public CRule {
public:
    CBalancedRule(CBoolParameter* pdhLine, CBoolParameter* balanced, CEnumParameter* hiRate);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pPdhLine;
    CBoolParameter* m_pBalanced;
    CEnumParameter* m_pHiRate;
    CRegistration m_registration;
};

// CBalancedRule that accepts while the flag's new value is true.
class CTxBalancedRule : public CBalancedRule {
public:
    CTxBalancedRule(CBoolParameter* flag, CBoolParameter* pdhLine, CBoolParameter* balanced, CEnumParameter* hiRate);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pFlag;
    CRegistration m_registration;
};

// The customer edition's modes run SONET only.
class CSonetRule : public CRule {
public:
    CSonetRule(CEnumParameter* operatingMode, CBoolParameter* sonetMode);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pOperatingMode;
    CBoolParameter* m_pSonetMode;
    CRegistration m_registration;
};

// What the jitter test mode's port measures: optical STM-1 or a PDH line
// other than 140 and 8 Mbit/s.
class CJitterValidRule : public CRule {
public:
    CJitterValidRule(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* hiRate, CEnumParameter* portType);
    bool Vote(uint8_t group) override;

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pPortType;
    CRegistration m_registration;
};
