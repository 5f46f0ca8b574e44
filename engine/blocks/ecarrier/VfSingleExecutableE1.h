// While the VF channel is analysed, the timeslot selection holds that one
// channel: its cell on, the other 31 off, in ascending order; nothing
// otherwise (CE1TSExecutable then owns the register). Shared by the E1
// receive and transmit halves.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CTSDriver;
class CUint8Parameter;

class CVfSingleExecutableE1 : public CExecutable {
public:
    CVfSingleExecutableE1(CBoolParameter* vf, CUint8Parameter* channel, CTSDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pVf;
    CUint8Parameter* m_pChannel;
    CTSDriver* m_pDriver;
    CRegistration m_registration;
};
