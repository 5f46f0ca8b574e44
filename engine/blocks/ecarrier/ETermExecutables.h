// The line terminations of the 140 and 34 Mbit/s receive lines: each asks
// the shared termination (CTermDriver) for its own user. The 140 Mbit/s
// line asks while it is in use; the 34 Mbit/s line while it is in use with
// "TERM" or "MON", which terminate alike, and withdraws when not in use.
#pragma once

#include "engine/blocks/generic/TermDriver.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

class CE4TermExecutable : public CExecutable {
public:
    CE4TermExecutable(CBoolParameter* line, CTermDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pLine;
    CTermDriver* m_pDriver;
    CRegistration m_registration;
};

class CE3TermExecutable : public CExecutable {
public:
    CE3TermExecutable(CBoolParameter* line, CEnumParameter* termination, CTermDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pLine;
    CEnumParameter* m_pTermination;
    CTermDriver* m_pDriver;
    CRegistration m_registration;
};
