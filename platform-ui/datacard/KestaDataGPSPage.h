// CKestaDataGPSPage: page 33106, the USB data card (and GPS receiver) of
// port 1005 in the Advanced Tools group. One tab item, Status, over one
// sub-tab window at a time (101 setup, 102 status); the tool box's Dial Up
// opens the IP tools page of port 1005. The sub-tab shown last outlives the
// page. Everything is read from the root client's data-card client, which
// the frame's upkeep refreshes. UI thread only.
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CKestaDCardGPS_Base;

class CKestaDataGPSPage : public CMainPage {
public:
    enum { IDT_SETUP = 101, IDT_STATUS = 102 };
    static constexpr int PAGE_ID = 33106;
    static constexpr int PORT_ID = 1005;
    static constexpr int MENU_ENTRY = 31104;
    static constexpr int IP_TOOLS_PAGE = 31101;
    static constexpr int DATACARD_REPORT = 20600;

    explicit CKestaDataGPSPage(const char* name);

    // ---- operations of CMainPage ----
    int isWithMenuEntry() override { return 1; }
    int isWithToolBox() override { return 1; }
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return MENU_ENTRY; }
    int isAbleClose(int) override { return 1; }
    const char* getCloseTitle() override { return nullptr; }
    const char* getCloseInfo() override { return nullptr; }
    int getTopNavigationText(char* buf, size_t size) override;
    // 20600 of any port: 1 with value 0; else 0 with value -1.
    int isNeedMaintain(int port, int type, int* value) override;
    CToolBox* allocToolBox() override;
    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;
    int onTestReport(int, int, void*, int) override { return 0; }

    // ---- the page's own operations, in slot order ----
    virtual CKestaDCardGPS_Base* allocSetupTab();
    virtual CKestaDCardGPS_Base* allocStatusTab();

    // Child 101, else child 102, else null.
    CWnd* getSubTab();
    // 0; the remembered sub-tab is set also when the tab cannot be made.
    int createSetupUI();
    int createStatusUI();
    int deleteSetupUI();
    int deleteStatusUI();

    // Connects the port when its network client has a set-up block for its
    // mode: 1, else 0.
    static int doSendDgpsDial(int port, CWnd* reply);

    // The sub-tab shown last: 101, 102 or -1.
    static int32_t m_iUiSubTab;

private:
    int createTab(int id, CKestaDCardGPS_Base* tab);
};
