// Programs the main pattern analyser or generator from the committed
// pattern settings: the register taps (with the QRSS bit), a word through
// the word register, or a 55-octet pattern through the pattern memory (with
// the DALY bit), and the inversion bit. While an attached alarm indicator
// is on (AIS of the DS1 loop emulation, injected alarms) it sends a word of
// 32 ones with the inversion off instead. Runs from transactions and from
// the indicators' threads; its lock keeps the runs apart.
#pragma once

#include "engine/blocks/bert/PattSettings.h"
#include "engine/core/Registration.h"
#include "engine/core/WithAlarmsExecutables.h"

class CDwordDriver;
class CUint8Driver;
class CUint16Driver;

struct SPattDrivers {
    CUint8Driver* tap1;
    CUint8Driver* tap2;
    CUint8Driver* inv;
    CUint8Driver* qrss;
    CUint8Driver* daly;
    CUint16Driver* addr;
    CUint8Driver* data;
    CUint16Driver* len;
    CUint8Driver* wordSwitch;
    CDwordDriver* word;
    CUint8Driver* wordLen;
};

class CPattExecutable : public CExecWithAlarmsExecutable {
public:
    CPattExecutable(const SPattSettings& settings, const SPattDrivers& drivers);
    bool Execute() override;
    // Ends the batch after a run outside a transaction (an indicator's).
    void SendNow();

private:
    SPattSettings m_settings;
    SPattDrivers m_drivers;
    CRegistration m_registration;
};

// The parameters a pattern executable runs on, in registration order.
std::vector<CParameter*> PattParameters(const SPattSettings& settings);
