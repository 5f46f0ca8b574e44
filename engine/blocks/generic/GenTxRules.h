// The generic transmitter's own rule classes: the measurement clock and the
// through mode. Each registers on every parameter it is built with, in that
// order, judges new values and unregisters on deletion. The clock-source
// rules every transmit block builds are in TxClockRules.h.
#pragma once

#include <cstdint>

#include "engine/blocks/generic/ThruModeInputs.h"
#include "engine/blocks/generic/TickSrcInputs.h"
#include "engine/core/Registration.h"
#include "engine/core/Rule.h"

class CBoolParameter;
class CEnumParameter;

// A measurement clock other than INT needs receiver and transmitter on the
// same line at the same rate, no transmitter on an offset clock, and the
// transmit clock it takes: EXT only with, TX:CLK only without, a transmitter
// on its internal clock. CTickSrcAuto replaces exactly what this refuses.
class CTickSrcRule : public CRule {
public:
    CTickSrcRule(CEnumParameter* rxLine, CEnumParameter* txLine, CEnumParameter* rxSdhRate, CEnumParameter* txSdhRate,
                 CEnumParameter* rxHiRate, CEnumParameter* txHiRate, CBoolParameter* clkSrcInt,
                 CBoolParameter* clkSrcOffPdh, CEnumParameter* tickSrc);
    bool Vote(uint8_t group) override;

private:
    CTickSrcInputs m_inputs;
    CEnumParameter* m_pTickSrc;
    CRegistration m_registration;
};

// A through mode needs an SDH receiver; drop and insert needs all of STM-16,
// AU-3 in effect, VC-3 and a bulk payload.
class CThruModeRule : public CRule {
public:
    CThruModeRule(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                  CEnumParameter* rxVcType, CBoolParameter* rxBulk, CEnumParameter* throughMode);
    bool Vote(uint8_t group) override;

private:
    CThruModeInputs m_inputs;
    CEnumParameter* m_pThroughMode;
    CRegistration m_registration;
};
