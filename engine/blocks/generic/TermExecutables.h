// The termination executables of the E1 input and the DS1 line level: each
// votes its user's request on a shared termination (CTermDriver).
#pragma once

#include "engine/blocks/generic/TermDriver.h"
#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

// Line in use: "TERM" (0) and "MON" (1) ask for the termination, "HIZ" (2)
// withdraws the request, another value changes nothing. Line not in use:
// the request is withdrawn.
class CE1TermExecutable : public CExecutable {
public:
    CE1TermExecutable(CBoolParameter* line, CEnumParameter* termination, CTermDriver* driver, eTerm user);
    bool Execute() override;

protected:
    CE1TermExecutable(const char* name, CBoolParameter* line, CEnumParameter* termination, CTermDriver* driver,
                      eTerm user);

private:
    CBoolParameter* m_pLine;
    CEnumParameter* m_pTermination;
    CTermDriver* m_pDriver;
    eTerm m_eUser;
    CRegistration m_registration;
};

// The same over the DS1 line levels "TERM", "MON", "HIZ".
class CDs1TermExecutable : public CE1TermExecutable {
public:
    CDs1TermExecutable(CBoolParameter* line, CEnumParameter* level, CTermDriver* driver, eTerm user);
};
