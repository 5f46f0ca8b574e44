// The SDH line's transmit clock and laser decisions: the clock source that
// the received signal or the quick BERT rules out is refused when set, and
// moved back to INT when a later change rules it out; the electrical port
// turns the laser off.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"
#include "engine/core/Rules.h"

class CBoolParameter;
class CEnumParameter;
class CParameter;

// Inputs shared by the rule and the auto (pending values).
class CSdhClockInputs {
public:
    CSdhClockInputs(CBoolParameter* rxSdhLine, CEnumParameter* rxRate, CEnumParameter* txRate, CEnumParameter* rxVcType,
                    CEnumParameter* txVcType, CBoolParameter* quickBert);
    // The inputs, then the client's others: what the client registers on.
    std::vector<CParameter*> With(std::initializer_list<CParameter*> others) const;

    // RX needs an SDH receiver at the transmit rate.
    bool RxAllowed(uint8_t group) const;
    // EXT and OFF are out while the SDH receiver runs the quick BERT.
    bool ExtOrOffAllowed(uint8_t group) const;

private:
    CBoolParameter* m_pRxSdhLine;
    CEnumParameter* m_pRxRate;
    CEnumParameter* m_pTxRate;
    // The VC types decide nothing; a change only makes the rule vote again.
    CEnumParameter* m_pRxVcType;
    CEnumParameter* m_pTxVcType;
    CBoolParameter* m_pQuickBert;
};

class CSdhClockRule : public CRule {
public:
    CSdhClockRule(CBoolParameter* rxSdhLine, CEnumParameter* rxRate, CEnumParameter* txRate, CEnumParameter* rxVcType,
                  CEnumParameter* txVcType, CBoolParameter* quickBert, CEnumParameter* clkSrc);
    bool Vote(uint8_t group) override;

private:
    CSdhClockInputs m_inputs;
    CEnumParameter* m_pClkSrc;
    CRegistration m_registration;
};

// In a thru mode the clock is the received one (RX).
class CSdhClockAuto : public CAuto {
public:
    CSdhClockAuto(CBoolParameter* notNormalMode, CBoolParameter* rxSdhLine, CEnumParameter* rxRate,
                  CEnumParameter* txRate, CEnumParameter* rxVcType, CEnumParameter* txVcType, CBoolParameter* quickBert,
                  CEnumParameter* clkSrc);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pNotNormalMode;
    CSdhClockInputs m_inputs;
    CEnumParameter* m_pClkSrc;
    CRegistration m_registration;
};

// The electrical port turns the laser off; the optical one leaves it as it is.
class CLaserAuto : public CAuto {
public:
    CLaserAuto(CBoolParameter* laser, CEnumParameter* portType);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pLaser;
    CEnumParameter* m_pPortType;
    CRegistration m_registration;
};

// SYS:1PPS needs the platform's GPS receiver or atomic clock.
class CSystem1ppsClkSrcRule : public CInvalidEnumRule {
public:
    CSystem1ppsClkSrcRule(CEnumParameter* clkSrc, const int32_t* list);
    bool Vote(uint8_t group) override;
};
