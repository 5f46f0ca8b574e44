// The clock-source rules of the transmit blocks (E-carrier, T-carrier, SDH)
// and of the generic transmitter's external references. Each registers on
// every parameter it is built with, in that order, judges new values and
// unregisters on deletion.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

// The clock of the received signal (RX) only while the receiver carries the
// transmitter's line.
class CGenClockRule : public CRule {
public:
    CGenClockRule(CBoolParameter* txLine, CBoolParameter* rxLine, CEnumParameter* clkSrc);
    bool Vote(uint8_t group) override;

protected:
    CBoolParameter* m_pTxLine;
    CBoolParameter* m_pRxLine;
    CEnumParameter* m_pClkSrc;

private:
    CRegistration m_registration;
};

// The DS1 and DS3 variant: neither EXT nor OFF in the quick test (the same message).
class CWexaClockRule : public CGenClockRule {
public:
    CWexaClockRule(CBoolParameter* txLine, CBoolParameter* rxLine, CBoolParameter* quick, CEnumParameter* clkSrc);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pQuick;
    CRegistration m_registration;
};

// A 1M5:DATA reference only on the balanced input, while it is selected.
class CExtClkTypeRule : public CRule {
public:
    CExtClkTypeRule(CBoolParameter* clkSrcExt, CEnumParameter* extPort, CEnumParameter* ext);
    bool Vote(uint8_t group) override;

private:
    CBoolParameter* m_pClkSrcExt;
    CEnumParameter* m_pExtPort;
    CEnumParameter* m_pExt;
    CRegistration m_registration;
};
