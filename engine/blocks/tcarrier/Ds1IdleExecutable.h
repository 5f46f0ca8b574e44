// The filling of the DS1 timeslots that carry no test signal: all ones for
// "AIS", the idle word 0xFEFE for "IDLE". Registers on the setting.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CDs1IdleDriver;
class CEnumParameter;

class CDs1IdleExecutable : public CExecutable {
public:
    CDs1IdleExecutable(CEnumParameter* idle, CDs1IdleDriver* driver);
    bool Execute() override;

private:
    CEnumParameter* m_pIdle;
    CDs1IdleDriver* m_pDriver;
    CRegistration m_registration;
};
