// The DS3 receive register writers. The framing executable writes both
// framing fields every time it runs: framing off (1 unframed, or while an
// alarm indicator is on) and the frame type (0 M13, 1 otherwise). The
// termination executable asks the unbalanced input's shared termination for
// the DS3 while the DS3 is on the line at any of its four levels (MON
// terminates too) and withdraws when it leaves.
#pragma once

#include "engine/blocks/generic/TermDriver.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Driver;

class CDs3FramingExecutable : public CExecWithAlarmsExecutable {
public:
    CDs3FramingExecutable(CEnumParameter* framing, CUint8Driver* framed, CUint8Driver* frameType);
    bool Execute() override;

private:
    CEnumParameter* m_pFraming;
    CUint8Driver* m_pFramed;
    CUint8Driver* m_pFrameType;
    CRegistration m_registration;
};

class CDs3TermExecutable : public CExecutable {
public:
    CDs3TermExecutable(CBoolParameter* line, CEnumParameter* level, CTermDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pLine;
    CEnumParameter* m_pLevel;
    CTermDriver* m_pDriver;
    CRegistration m_registration;
};
