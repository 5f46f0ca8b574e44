// The section transmitter's own executables: the J0 trace memory, the
// overhead bytes with their pass-through choice, the laser and the optical
// module's power, and the SDH line's transmit clock. The trace, overhead and
// laser ones take the injection block's indicators and modifiers into account.
#pragma once

#include <cstdint>

#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CAbstractUint8ArrayDriver;
class CBoolMultiArrayParameter;
class CBoolParameter;
class CEnumParameter;
class COpticsDriver;
class CPllDriver;
class CSystem1ppsDriver;
class CUint8ArrayParameter;
class CUint8MultiArrayParameter;
class CUint8Parameter;
class CVcxoPllDriver;

// The 64-byte trace memory of a rate: 64 copies of the 1-byte trace, or four
// of the 16-byte frame (CCrc7Calc::MakeFrame). An indicator on (RS-TIM insertion) complements the byte, or the frame's first byte. In
// payload-thru with the trace passed through, the copy goes to the thru
// region at thruBase.
class CSohTraceExec : public CExecWithAlarmsExecutable {
public:
    CSohTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace16, CUint8Parameter* trace1,
                  CEnumParameter* length, CBoolParameter* traceThru, CBoolParameter* payloadThru, uint16_t thruBase,
                  CBoolParameter* enable);
    bool Execute() override;

    static const uint32_t kTraceRamBytes = 64;

private:
    CAbstractUint8ArrayDriver* m_pDriver;
    CUint8ArrayParameter* m_pTrace16;
    CUint8Parameter* m_pTrace1;
    CEnumParameter* m_pLength;
    CBoolParameter* m_pTraceThru;
    CBoolParameter* m_pPayloadThru;
    uint16_t m_nThruBase;
    CBoolParameter* m_pEnable;
    CRegistration m_registration;
};

// The whole overhead matrix of a rate, row by row, each byte through the
// modifiers (MS-RDI insertion on K2); in thru mode a byte marked to pass
// through goes to index thruBase | (row x width + column).
class CSohExecutable : public CUint8MultiArrayWithAlarmsExecutable {
public:
    CSohExecutable(CUint8MultiArrayParameter* soh, CBoolParameter* thruMode, CBoolMultiArrayParameter* thru,
                   CAbstractUint8ArrayDriver* driver, uint16_t thruBase, CBoolParameter* enable);
    bool Execute() override;

private:
    CBoolParameter* m_pThruMode;
    CBoolMultiArrayParameter* m_pThru;
    uint16_t m_nThruBase;
    CRegistration m_registration;
};

// The laser: on with the override, or on the board's optics at an SDH rate
// with the laser in force and no indicator (LOS insertion) on.
class CTxOpticsExec : public CExecWithAlarmsExecutable {
public:
    CTxOpticsExec(COpticsDriver* driver, CBoolParameter* opticalPelk, CBoolParameter* opticsOn,
                  CBoolParameter* overridePelk);
    bool Execute() override;

private:
    COpticsDriver* m_pDriver;
    CBoolParameter* m_pOpticalPelk;
    CBoolParameter* m_pOpticsOn;
    CBoolParameter* m_pOverridePelk;
    CRegistration m_registration;
};

// The optical module is powered while either direction uses it.
class COpticsExec : public CExecutable {
public:
    COpticsExec(COpticsDriver* driver, CBoolParameter* txOptical, CBoolParameter* rxOptical);
    bool Execute() override;

private:
    COpticsDriver* m_pDriver;
    CBoolParameter* m_pTxOptical;
    CBoolParameter* m_pRxOptical;
    CRegistration m_registration;
};

// The transmit PLL of the SDH line by clock source (none during a wander
// measurement): RX takes the VCXO reference of the received rate and port,
// SYS:1PPS the 1 pps synthesiser and its VCXO reference first. A run on the
// settings applied last writes nothing and waits for no lock.
class CSdhClockExec : public CExecutable {
public:
    CSdhClockExec(CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps, CBoolParameter* sdhLine,
                  CBoolParameter* wander, CEnumParameter* clkSrc, CEnumParameter* txRate, CEnumParameter* rxPortType);
    bool Execute() override;

private:
    void SelectRxReference();

    CPllDriver* m_pPll;
    CVcxoPllDriver* m_pVcxo;
    CSystem1ppsDriver* m_pSystem1pps;
    CBoolParameter* m_pSdhLine;
    CBoolParameter* m_pWander;
    CEnumParameter* m_pClkSrc;
    CEnumParameter* m_pTxRate;
    CEnumParameter* m_pRxPortType;
    CAppliedValues m_applied;
    CRegistration m_registration;
};
