// The DS1 receive timeslot selection, one command per cell. With the 1M5
// low rate every timeslot (and the framing bit of an unframed DS1); with
// 64K or 56K the timeslots of that mask, then the framing bit off; nothing
// for another low rate, nor while the VF channel owns the register
// (CVfSingleExecutableDs1). The transmit half derives its own from it.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CDs1TSDriver;
class CEnumParameter;
class CUint8Parameter;
class CUint32Parameter;

class CDs1TSExecutable : public CExecWithAlarmsExecutable {
public:
    CDs1TSExecutable(CBoolParameter* vf, CEnumParameter* framing, CEnumParameter* lowRate, CUint32Parameter* mask64k,
                     CUint32Parameter* mask56k, CDs1TSDriver* driver);
    bool Execute() override;

protected:
    // The 24 timeslot cells as the mask's bits 0 to 23 say, then the
    // framing-bit cell off.
    void SelectMask(uint32_t mask);

    CBoolParameter* m_pVf;
    CEnumParameter* m_pFraming;
    CEnumParameter* m_pLowRate;
    CUint32Parameter* m_pMask64k;
    CUint32Parameter* m_pMask56k;
    CDs1TSDriver* m_pDriver;

private:
    CRegistration m_registration;
};

// While the VF channel is analysed the selection holds that one channel:
// for cells 0 to 24 in order, its cell on and every other off.
class CVfSingleExecutableDs1 : public CExecutable {
public:
    CVfSingleExecutableDs1(CBoolParameter* vf, CUint8Parameter* channel, CDs1TSDriver* driver);
    bool Execute() override;

private:
    CBoolParameter* m_pVf;
    CUint8Parameter* m_pChannel;
    CDs1TSDriver* m_pDriver;
    CRegistration m_registration;
};
