// The OTN transmitter's executable classes: a trail trace section, the FTFL
// message and the transmit clock. Each registers on the parameters it is
// built with, names itself after its class, reads committed values and
// rewrites its whole setting on every run.
#pragma once

#include "engine/core/AppliedValues.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CAbstractUint8ArrayDriver;
class CBoolParameter;
class CEnumParameter;
class CPllDriver;
class CSystem1ppsDriver;
class CUint8ArrayParameter;
class CUint8Parameter;
class CVcxoPllDriver;

// While the validity flag is set: an optional leading zero byte (the SAPI
// and DAPI sections of G.709 start with one), then the trace bytes, all
// inverted while an attached indicator (a trace mismatch insertion) is on;
// the leading zero never is (leadingZero: kLeadingZero or kNoLeadingZero).
constexpr bool kLeadingZero = true;
constexpr bool kNoLeadingZero = false;

class COtnTraceExec : public CExecWithAlarmsExecutable {
public:
    COtnTraceExec(CAbstractUint8ArrayDriver* driver, CUint8ArrayParameter* trace, CBoolParameter* validity,
                  bool leadingZero);
    bool Execute() override;

private:
    CAbstractUint8ArrayDriver* m_pDriver;
    CUint8ArrayParameter* m_pTrace;
    CBoolParameter* m_pValidity;
    bool m_bLeadingZero;
    CRegistration m_registration;
};

// While the validity flag is set, the 256-byte FTFL message of G.709: the
// forward indication, the 127 forward operator bytes, the backward
// indication, the 127 backward operator bytes.
class COtnFtflExec : public CExecutable {
public:
    static constexpr uint32_t kFieldBytes = 128;

    COtnFtflExec(CAbstractUint8ArrayDriver* driver, CUint8Parameter* forwardInd, CUint8ArrayParameter* forwardUser,
                 CUint8Parameter* backwardInd, CUint8ArrayParameter* backwardUser, CBoolParameter* validity);
    bool Execute() override;

private:
    void WriteField(uint32_t start, CUint8Parameter* indication, CUint8ArrayParameter* user);

    CAbstractUint8ArrayDriver* m_pDriver;
    CUint8Parameter* m_pForwardInd;
    CUint8ArrayParameter* m_pForwardUser;
    CUint8Parameter* m_pBackwardInd;
    CUint8ArrayParameter* m_pBackwardUser;
    CBoolParameter* m_pValidity;
    CRegistration m_registration;
};

// While the line is OTN and no wander is measured, the transmit PLL for
// OTU-1 on the chosen source; the received clock and the system 1 pps first
// set the VCXO reference (and the 1 pps synthesiser).
class COtnClockExec : public CExecutable {
public:
    COtnClockExec(CPllDriver* pll, CVcxoPllDriver* vcxo, CSystem1ppsDriver* system1pps, CBoolParameter* otnLine,
                  CBoolParameter* wander, CEnumParameter* clockSource);
    bool Execute() override;

private:
    CPllDriver* m_pPll;
    CVcxoPllDriver* m_pVcxo;
    CSystem1ppsDriver* m_pSystem1pps;
    CBoolParameter* m_pOtnLine;
    CBoolParameter* m_pWander;
    CEnumParameter* m_pClockSource;
    CAppliedValues m_applied;
    CRegistration m_registration;
};
