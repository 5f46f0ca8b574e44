// CKestaIpTools_Setup: the Setup tab of an IP tools page, a tab control of
// two sub-tabs, "Network" (31, the network set-up tab) and "Port" (32, the
// port set-up tab). It opens on the sub-tab the port's UI settings say was
// shown last, passes the connect and disconnect commands of its children on
// to the page and the page's maintenance down to its sub-tab.
//
// CKestaMiscIpTools_Setup is the form of the misc page: no Port sub-tab on
// the Bluetooth PAN port, the dial-up ports' own port tabs.
//
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaIpTools_NetSetup;

class CKestaIpTools_Setup : public CKestaIpTools_Base {
public:
    CKestaIpTools_Setup(const char* name, int port);

    int onTabChangeNotify(int id, int index) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onCreateChild() override;
    int onMaintain(int arg) override;

    // ---- the Setup tab's operations, in slot order ----
    virtual int isWithPortUI() { return 1; }
    virtual CKestaIpTools_NetSetup* allocNetUI();
    // The Ethernet port set-up tab of the port.
    virtual CTabControl* allocPortUI();

    static constexpr int IDC_NETWORK = 31;
    static constexpr int IDC_PORT = 32;

protected:
    // Deletes the sub-tab of the id and makes it anew over the client area,
    // remembering it in the UI settings; -1 (nothing made) without object.
    int createSubTab(int id);
    // The id of the sub-tab shown, 0 when none.
    int currentSubTab();
};

class CKestaMiscIpTools_Setup : public CKestaIpTools_Setup {
public:
    using CKestaIpTools_Setup::CKestaIpTools_Setup;

    int isWithPortUI() override;
    CKestaIpTools_NetSetup* allocNetUI() override;
    CTabControl* allocPortUI() override;
};
