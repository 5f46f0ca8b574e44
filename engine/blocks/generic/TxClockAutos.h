// The clock-source autos of the transmit blocks (E-carrier, T-carrier, SDH):
// each moves a block's own clock setting to one its rule accepts when the
// lines or the external port change. Each starts from the output's committed
// value, registers on the inputs named below and unregisters on deletion.
#pragma once

#include <cstdint>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

// A source taken from the received signal (RX) falls back to INT as soon as
// the receiver no longer carries the transmitter's line. Registers on the two
// line flags.
class CGenClockAuto : public CAuto {
public:
    CGenClockAuto(CBoolParameter* txLine, CBoolParameter* rxLine, CEnumParameter* clkSrc);
    void Calculate(uint8_t group) override;

protected:
    CBoolParameter* m_pTxLine;
    CBoolParameter* m_pRxLine;
    CEnumParameter* m_pClkSrc;

private:
    CRegistration m_registration;
};

// The DS1 and DS3 variant: the quick test takes neither EXT nor OFF, which
// fall back to INT. Registers on the line flags, then on the quick flag.
class CWexaClockAuto : public CGenClockAuto {
public:
    CWexaClockAuto(CBoolParameter* txLine, CBoolParameter* rxLine, CBoolParameter* quick, CEnumParameter* clkSrc);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pQuick;
    CRegistration m_registration;
};

// The external reference on the UNBAL or BAL input is a 2M:DATA signal.
// Registers on the external-clock flag and the port.
class CExtClkTypeAuto : public CAuto {
public:
    CExtClkTypeAuto(CBoolParameter* clkSrcExt, CEnumParameter* extPort, CEnumParameter* ext);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pClkSrcExt;
    CEnumParameter* m_pExtPort;
    CEnumParameter* m_pExt;
    CRegistration m_registration;
};

// A selected external reference is a clock: 1M5:DATA becomes 1M5 and
// 2M:DATA 2M. Registers on the flag. (No block builds it.)
class CExtClkAuto : public CAuto {
public:
    CExtClkAuto(CBoolParameter* clkSrcExt, CEnumParameter* ext);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pClkSrcExt;
    CEnumParameter* m_pExt;
    CRegistration m_registration;
};
