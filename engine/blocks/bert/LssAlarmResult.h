// The loss of sequence synchronisation of the receive pattern test. Which
// carrying layers hide it follows the test: out of service every alarm of
// the payload's structure; in service only the layer of the overhead
// channel (regenerator section for RS:DCC and E1, multiplex section for
// MS:DCC and E2, high-order path for N1 and F2, low-order path for N2). The
// list is chosen after every committed change of RX:PRBS:OOS or RX:PRBS:OVER;
// with the channel "OFF" it stays as it was.
#pragma once

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"
#include "engine/measure/AlarmResult.h"

class CBoolParameter;
class CEnumParameter;

class CLssAlarmResult : public CAlarmResult, private CExecutable {
public:
    CLssAlarmResult(CAlarmManager* manager, CAlarmResult* const* outOfService, CAlarmResult* const* section,
                    CAlarmResult* const* multiplex, CAlarmResult* const* highPath, CAlarmResult* const* lowPath,
                    CBoolParameter* oos, CEnumParameter* over);
    // The executable part, for the parameters' registration.
    CExecutable* AsExecutable() { return this; }

private:
    bool Execute() override;

    CAlarmResult* const* m_outOfService;
    CAlarmResult* const* m_section;
    CAlarmResult* const* m_multiplex;
    CAlarmResult* const* m_highPath;
    CAlarmResult* const* m_lowPath;
    CBoolParameter* m_pOos;
    CEnumParameter* m_pOver;
    CRegistration m_registration;
};
