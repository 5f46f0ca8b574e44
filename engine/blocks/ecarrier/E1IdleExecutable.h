// The filling of the timeslots outside the 64 kbit/s test channels: all
// ones for "AIS", the idle code for "IDLE". Registers on the setting.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CE1IdleDriver;
class CEnumParameter;

class CE1IdleExecutable : public CExecutable {
public:
    CE1IdleExecutable(CEnumParameter* idle, CE1IdleDriver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pIdle;
    CE1IdleDriver* m_pDriver;
    CRegistration m_registration;
};
