// CKestaDialUpPort_Setup: the port set-up tab of a dial-up port, the base of
// the Bluetooth and data-card port tabs. It adds the dial-up block of the
// network-setup profile the port tab holds (null without one).
#pragma once

#include "platform-ui/iptools/KestaIpTools_PortSetup.h"

struct stIPC_DialUp_setup;

class CKestaDialUpPort_Setup : public CKestaIpTools_PortSetup {
public:
    CKestaDialUpPort_Setup(const char* name, int portId);
    ~CKestaDialUpPort_Setup() override;

    stIPC_DialUp_setup* getDialUp() const { return m_pDialUp; }

protected:
    stIPC_DialUp_setup* const m_pDialUp;  // borrowed, may be null
};
