// CKestaIpTools_PPPoESetup: the PPPoE set-up tab of a port's network setup
// profile, two sub-pages (KestaPppoeSetupRows.def): authentication, user,
// password and DNS on the first, the VLAN tags on the second. Every report
// goes into the profile's PPPoE block at once (KestaPppoeSetupCommands.def)
// and marks the profile modified; the next connect sends the block. The
// user ID and password are never logged.
//
// Without a profile the tab shows nothing. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpSetupTab.h"

struct stIPC_PPPoE_setup;

class CKestaIpTools_PPPoESetup : public CKestaIpSetupTab {
public:
    CKestaIpTools_PPPoESetup(const char* name, int portId, CKestaProfile_NetSetup* profile);

    int onInitChild() override;
    int onCreatePage0() override;
    int onCreatePage1() override;

protected:
    bool holds(int shown) const override;
    // While the block's first word is not 0.
    bool encodedText() const override;

private:
    [[maybe_unused]] const int m_iPortID;
    stIPC_PPPoE_setup* const m_pPPPoE;  // the profile's block, or null
};
