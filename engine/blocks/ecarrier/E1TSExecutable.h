// The payload's timeslot selection, all 32 cells in ascending order: with
// the 2 Mbit/s low rate every timeslot the framing does not reserve, with
// the 64 kbit/s one the timeslots of the mask; nothing for another low rate,
// nor while the VF channel owns the register (CVfSingleExecutableE1). The
// transmit half's executable derives from it and uses the alarm indicators.
#pragma once

#include <cstdint>

#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CBoolParameter;
class CEnumParameter;
class CTSDriver;
class CUint32Parameter;

class CE1TSExecutable : public CExecWithAlarmsExecutable {
public:
    CE1TSExecutable(CBoolParameter* vf, CEnumParameter* framing, CEnumParameter* lowRate, CUint32Parameter* mask,
                    CTSDriver* driver);
    bool Execute() override;

protected:
    // Each of the 32 cells on where its bit of selected is set.
    void Select(uint32_t selected);

    CBoolParameter* m_pVf;
    CEnumParameter* m_pFraming;
    CEnumParameter* m_pLowRate;
    CUint32Parameter* m_pMask;
    CTSDriver* m_pDriver;

private:
    CRegistration m_registration;
};
