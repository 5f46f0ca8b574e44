// CKestaIpTools_PortSetup: what every port set-up tab binds to, the port,
// its network client and the client's network-setup profile (all borrowed
// from the root client; null where there is none). It adds no behaviour.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetClient;
class CKestaProfile_NetSetup;

class CKestaIpTools_PortSetup : public CTabControl {
public:
    CKestaIpTools_PortSetup(const char* name, int portId);

    int getPortID() const { return m_iPortID; }
    CKestaNetClient* getNetClient() const { return m_pNetClient; }
    CKestaProfile_NetSetup* getProfile() const { return m_pProfile; }

protected:
    const int m_iPortID;
    CKestaNetClient* const m_pNetClient;       // borrowed, may be null
    CKestaProfile_NetSetup* const m_pProfile;  // borrowed, may be null
};
