// Thru mode on the DS1 loopback field: payload loop while the DS1 is the
// line signal, thru is on and no alarm indicator is on (an AIS injection
// drops thru for its duration), else normal. While the loopback emulation
// is switched on it owns the field and this writes nothing.
#pragma once

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CLoopDriver;

class CDs1ThruExecutable : public CExecWithAlarmsExecutable {
public:
    CDs1ThruExecutable(CBoolParameter* line, CBoolParameter* emulationOn, CBoolParameter* thru, CLoopDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pLine;
    CBoolParameter* m_pEmulationOn;
    CBoolParameter* m_pThru;
    CLoopDriver* m_pDriver;
    CRegistration m_registration;
};
