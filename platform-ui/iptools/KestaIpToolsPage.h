// CKestaIpToolsPage: the page of one network port on which the user sets the
// port up, connects it, watches the connection and runs the IP tests. A row
// of sub-tabs by the port's mode (KestaIpToolsTabs.def), exactly one tab
// object at a time (a switch deletes the old one and makes the new one), the
// IP tools tool box, whose buttons it turns into the current tab's actions,
// the close question of a tab that refuses to be left, and result saving
// routed to the tab. The data stays in the port's network client.
//
// CKestaManIpToolsPage adds, on the management port (1002), a status query
// once a second and a link check before connecting; CKestaMiscIpToolsPage is
// the page the shell opens for 31101, on the port regMiscIpPort chooses.
//
// User-interface thread only.
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaIpTools_Base;
class CKestaNetClient;

class CKestaIpToolsPage : public CMainPage {
public:
    CKestaIpToolsPage(const char* name, int port);

    // ---- operations of CMainPage ----
    int getPortID() override { return m_iPortID; }
    int isAbleClose(int force) override;
    int isNeedMaintain(int port, int type, int* value) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    // The port's status text, then "-- " and "IP Down" or the port's own
    // address; at most 255 characters. 1.
    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 31101; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override;
    // -1 without a tab (the save is abandoned).
    int saveResultBegin(CStoreOBJ_base* store, const char* name) override;
    int saveResultEnd(CStoreOBJ_base* store, const char* name, int saved) override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onMaintain(int code) override;
    int onPopupClosed(int id, int result) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    // 0 when the switch was carried out, -1 when not.
    int onTabChangeNotify(int id, int index) override;

    // ---- the page's own operations, in slot order ----
    // Whether the page offers the tab; its caption (empty for an unknown id)
    // into the buffer (at least CAPTION_SIZE bytes).
    virtual int isWithSubTab(int id, char* caption, size_t size);
    virtual int getInitSubTabs(int* setupId, int* statusId);
    virtual CKestaIpTools_Base* getTestTab();
    virtual int switchToNetStatus();
    virtual CKestaIpTools_Base* allocSetupUI(int id, int arg);
    virtual CKestaIpTools_Base* allocStatusUI(int id, int arg);
    virtual CKestaIpTools_Base* allocPingUI();
    virtual CKestaIpTools_Base* allocARPWizUI();
    virtual CKestaIpTools_Base* allocFtpwebUI();
    virtual CKestaIpTools_Base* allocBrowserUI();
    virtual CKestaIpTools_Base* allocTraceUI();
    virtual CKestaIpTools_Base* allocTcpThrptUI();
    virtual int createSetupUI(int id, int arg);
    virtual int deleteSetupUI(int id);
    virtual int createStatusUI(int id, int arg);
    virtual int deleteStatusUI(int id);
    virtual int createReserveTab(int) { return -1; }
    virtual int deleteReserveTab(int) { return -1; }
    // Status current, then the connect or disconnect command; without a
    // network client only an "err" line.
    virtual int connectNetwork();
    virtual int disconnectNetwork();
    virtual int startIPTest();
    virtual int stopIPTest();
    virtual int pauseIPTest();
    virtual int resumeIPTest();
    virtual int launchWebBrowser();
    virtual int connectNetPrep(int) { return 0; }
    virtual int disconnectNetPrep(int) { return 0; }
    // The VoIP and data-card subsystems' hooks.
    virtual int isVoipEngineRunning();
    virtual int onCommand_voip(unsigned int id, unsigned int code, CWnd* sender);
    virtual CKestaIpTools_Base* allocSubTab_voip(int id);
    virtual int connectNetPrep_ext1();

    // Takes the port (below 1 ignored), looks its client up again and has
    // the tab row and the tab built anew. 0.
    int changeTestPort(int port);
    CKestaNetClient* getNetClient() const { return m_pNetClient; }
    // The id of the current tab object (101 to 119), 0 when none.
    int getTestTabID();

    // The VoIP row's alloc step.
    CKestaIpTools_Base* allocVoipUI() { return allocSubTab_voip(113); }

    // Room for a caption of isWithSubTab.
    static constexpr int CAPTION_SIZE = 64;

protected:
    // The create and delete steps of a tab id by its kind.
    int createTab(int id);
    int deleteTab(int id);
    // Makes the object through alloc and its window over the client area.
    int createTabWindow(int id, CKestaIpTools_Base* tab);
    void clearPending();

    int32_t m_iPortID;
    CKestaNetClient* m_pNetClient;  // borrowed
    int32_t m_iPendingTabID = 0;
    int32_t m_iPendingTabIndex = -1;
    int32_t m_bForced = 0;
};

class CKestaManIpToolsPage : public CKestaIpToolsPage {
public:
    // Reads NO_MANPORT_STATQUERY (set and not empty: its number).
    CKestaManIpToolsPage(const char* name, int port);

    int onCreateSpecs() override;
    // The status query 10104 of port 1002, the page as reply window.
    int onTimer(int id) override;
    // On port 1002 of a hand-held unit: no link, the warning and no command.
    int connectNetwork() override;

    static int NO_MANPORT_STATQUERY;
};

class CKestaMiscIpToolsPage : public CKestaManIpToolsPage {
public:
    // On the port regMiscIpPort(port) gives.
    CKestaMiscIpToolsPage(const char* name, int port);

    int onCreatePrepare() override;
    CKestaIpTools_Base* allocSetupUI(int id, int arg) override;
    CKestaIpTools_Base* allocStatusUI(int id, int arg) override;
    int connectNetPrep(int port) override;
    int disconnectNetPrep(int port) override;

    int isBToothDialUp() { return m_iPortID == 1004; }
    int isDCardDialUp() { return m_iPortID == 1005; }
    // The data-card subsystem's hook; 0.
    virtual int onCreatePrepare_ext1();
};

// The port of a misc page: for an id below 1 the first connected of 1005,
// 1004, 1006 and 1002 (the id itself when none is, or without a root
// client); a result below 1 is 1002.
int regMiscIpPort(int port);
