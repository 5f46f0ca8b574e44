// The generic transmitter's own auto classes. Each registers on the inputs
// named below, in that order, reads their new values, writes its output with
// WriteCalc and unregisters on deletion. The clock-source autos that every
// transmit block builds are in TxClockAutos.h.
#pragma once

#include <cstdint>

#include "engine/blocks/generic/ThruModeInputs.h"
#include "engine/blocks/generic/TickSrcInputs.h"
#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

// The monitor mode in effect: the user's request, only in one of the
// customer edition's operating modes. Registers on request, operating mode.
class CMonitorAuto : public CAuto {
public:
    CMonitorAuto(CBoolParameter* forcedMonitor, CEnumParameter* operatingMode, CBoolParameter* monitor);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pForcedMonitor;
    CEnumParameter* m_pOperatingMode;
    CBoolParameter* m_pMonitor;
    CRegistration m_registration;
};

// A through mode needs an SDH receiver; drop and insert one of STM-16, AU-3
// in effect, VC-3 or a bulk payload (the rule asks for all four). Registers
// on receive line, receive SDH rate, AU type in effect, receive VC type,
// receive bulk.
class CThruModeAuto : public CAuto {
public:
    CThruModeAuto(CEnumParameter* rxLine, CEnumParameter* rxSdhRate, CEnumParameter* auTypeInt,
                  CEnumParameter* rxVcType, CBoolParameter* rxBulk, CEnumParameter* throughMode);
    void Calculate(uint8_t group) override;

private:
    CThruModeInputs m_inputs;
    CEnumParameter* m_pThroughMode;
    CRegistration m_registration;
};

// In a payload or transparent through mode the transmitter sends SDH when it
// receives SDH. Registers on receive line, through flag.
class CSdhAuto : public CAuto {
public:
    CSdhAuto(CEnumParameter* rxLine, CBoolParameter* thru, CEnumParameter* txLine);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pRxLine;
    CBoolParameter* m_pThru;
    CEnumParameter* m_pTxLine;
    CRegistration m_registration;
};

// The measurement clock falls back to INT when receiver and transmitter do
// not carry the same line at the same rate, when a transmitter runs on an
// offset clock, and when the transmit clock it would take is not there
// (EXT without, TX:CLK with, a transmitter on its internal clock).
// Registers on the eight inputs in their order.
class CTickSrcAuto : public CAuto {
public:
    CTickSrcAuto(CEnumParameter* rxLine, CEnumParameter* txLine, CEnumParameter* rxSdhRate, CEnumParameter* txSdhRate,
                 CEnumParameter* rxHiRate, CEnumParameter* txHiRate, CBoolParameter* clkSrcInt,
                 CBoolParameter* clkSrcOffPdh, CEnumParameter* tickSrc);
    void Calculate(uint8_t group) override;

private:
    CTickSrcInputs m_inputs;
    CEnumParameter* m_pTickSrc;
    CRegistration m_registration;
};

// The electrical output's speed class, from the keyed settings (monitor mode
// leaves it alone). Registers on line, SDH rate, port type, PDH high rate.
class CSpeedElectricalAuto : public CAuto {
public:
    void Calculate(uint8_t group) override;

protected:
    // high: 140M or STM-1; otherwise below 140M or STM-0.
    CSpeedElectricalAuto(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType,
                         CEnumParameter* hiRate, CBoolParameter* speed, bool high);

private:
    CEnumParameter* m_pLine;
    CEnumParameter* m_pSdhRate;
    CEnumParameter* m_pPortType;
    CEnumParameter* m_pHiRate;
    CBoolParameter* m_pSpeed;
    bool m_bHigh;
    CRegistration m_registration;
};

class CHiSpeedElectrical : public CSpeedElectricalAuto {
public:
    CHiSpeedElectrical(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType, CEnumParameter* hiRate,
                       CBoolParameter* speed)
        : CSpeedElectricalAuto(line, sdhRate, portType, hiRate, speed, true)
    {
    }
};

class CLoSpeedElectrical : public CSpeedElectricalAuto {
public:
    CLoSpeedElectrical(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType, CEnumParameter* hiRate,
                       CBoolParameter* speed)
        : CSpeedElectricalAuto(line, sdhRate, portType, hiRate, speed, false)
    {
    }
};

// The receive configuration does not choose the measurement reference's
// port: a change of it keeps the port's committed value. Registers on the
// five receive parameters.
class CMeasExtClkPortAuto : public CAuto {
public:
    CMeasExtClkPortAuto(CEnumParameter* port, CEnumParameter* rxLine, CEnumParameter* rxPortType,
                        CBoolParameter* rxBalanced, CEnumParameter* rxHiRate, CEnumParameter* rxSdhRate);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pPort;
    CRegistration m_registration;
};

// A new reference port takes a 2M:DATA reference, unless the type is written
// in the same transaction. Registers on the port.
class CMeasExtClkTypeAuto : public CAuto {
public:
    CMeasExtClkTypeAuto(CEnumParameter* port, CEnumParameter* type);
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pType;
    CRegistration m_registration;
};
