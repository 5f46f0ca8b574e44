// The generic transmitter's own executable classes: the PDH pulse shape, and
// in the jitter test mode the jitter and wander measurement clock and the
// second port's input as the external wander reference. Each registers on
// the parameters it watches (named below), reads committed values and
// rewrites its whole setting.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;
class CJitterPllDriver;
class CMeasClockDriver;
class CVcxoPllDriver;
class CTermDriver;
class CSampleClockDriver;

// The pulse-shape code: STM-0 by its level (HI 9, else 10); otherwise by
// high rate (2M 1 balanced, 2 not; 34M 4; 8M 3; 45M by level HI 5, DSX 6,
// DSX450 7, DSX900 8; any other 0). Watches the five parameters.
class CTxPdhPulseExecutable : public CExecutable {
public:
    CTxPdhPulseExecutable(CEnumParameter* hiRate, CEnumParameter* ds3Level, CBoolParameter* stm0,
                          CEnumParameter* stm0Level, CBoolParameter* balancedLine, CUint8Driver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pHiRate;
    CEnumParameter* m_pDs3Level;
    CBoolParameter* m_pStm0;
    CEnumParameter* m_pStm0Level;
    CBoolParameter* m_pBalancedLine;
    CUint8Driver* m_pDriver;
    CRegistration m_registration;
};

// The jitter PLL's setting and the measurement clock for what the receiver
// measures: wander or jitter, on a PDH line by its high rate (140M and 8M
// write nothing) or on SDH. Watches wander, receive PDH line, high rate.
class CJitterPllExecutable : public CExecutable {
public:
    CJitterPllExecutable(CBoolParameter* wander, CBoolParameter* rxPdhLine, CEnumParameter* rxHiRate,
                         CJitterPllDriver* jitterPll, CMeasClockDriver* measClock);
    bool Execute() override;

private:
    CBoolParameter* m_pWander;
    CBoolParameter* m_pRxPdhLine;
    CEnumParameter* m_pRxHiRate;
    CJitterPllDriver* m_pJitterPll;
    CMeasClockDriver* m_pMeasClock;
    CRegistration m_registration;
};

// The second port's input as the external wander reference: muted without
// wander; with it, set up for the port and source (the VCXO reference, the
// amplifiers, the balanced input, the terminations as requester
// TERM_EXT_CLOCK, the reference clock, line code, 2M AMI and clock recovery).
// Watches wander, port, source.
class CExtClkExecutable : public CExecutable {
public:
    CExtClkExecutable(CBoolParameter* wander, CEnumParameter* port, CEnumParameter* source, CVcxoPllDriver* vcxo,
                      CUint8Driver* unbalMute, CUint8Driver* unbalAmpDis, CUint8Driver* electricalAmpDis,
                      CUint8Driver* unbalAmp2Dis, CUint8Driver* balancedInput, CTermDriver* unbalTerm,
                      CTermDriver* balTerm, CSampleClockDriver* refClock, CUint8Driver* lineCode, CUint8Driver* ami2m,
                      CUint8Driver* clockRecovery);
    bool Execute() override;

private:
    void Unbalanced(int32_t source);
    void Balanced(int32_t source);

    CBoolParameter* m_pWander;
    CEnumParameter* m_pPort;
    CEnumParameter* m_pSource;
    CVcxoPllDriver* m_pVcxo;
    CUint8Driver* m_pUnbalMute;
    CUint8Driver* m_pUnbalAmpDis;
    CUint8Driver* m_pElectricalAmpDis;
    CUint8Driver* m_pUnbalAmp2Dis;
    CUint8Driver* m_pBalancedInput;
    CTermDriver* m_pUnbalTerm;
    CTermDriver* m_pBalTerm;
    CSampleClockDriver* m_pRefClock;
    CUint8Driver* m_pLineCode;
    CUint8Driver* m_pAmi2m;
    CUint8Driver* m_pClockRecovery;
    CRegistration m_registration;
};
