// CKestaIpTools_PPPoESetup: the PPPoE set-up tab of a port's network setup
// profile, two sub-pages (KestaPppoeSetupRows.def): authentication, user,
// password and DNS on the first, the VLAN tags on the second. Every report
// goes into the profile's PPPoE block at once (KestaPppoeSetupCommands.def)
// and marks the profile modified; the next connect sends the block. The
// user ID and password are never logged.
//
// Without a profile the tab shows nothing. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaProfile_NetSetup;
struct stIPC_PPPoE_setup;

class CKestaIpTools_PPPoESetup : public CTabControl {
public:
    CKestaIpTools_PPPoESetup(const char* name, int portId, CKestaProfile_NetSetup* profile);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onSubHBoxChange(int current, int selected) override;

    // ---- the tab's operations, in slot order ----
    virtual int onCreatePage0();
    virtual int onCreatePage1();

    int getSubPage() const { return m_iSubPage; }

    static constexpr int IDC_VLAN = 61;
    static constexpr int kSubPages = 2;

private:
    int createPage(int page);

    int m_iSubPage = 0;
    [[maybe_unused]] const int m_iPortID;
    CKestaProfile_NetSetup* const m_pProfile;  // borrowed, may be null
    stIPC_PPPoE_setup* const m_pPPPoE;         // the profile's block, or null
};
