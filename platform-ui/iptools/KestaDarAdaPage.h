// CKestaDarAdaPage: page 31102, "Net Wiz", the network discovery of the
// management port. It holds one test tab (the discovery, child 101) and its
// own tool box with Start and Stop, and passes the tool-box commands, the
// close question and the result saving to that tab. The tab's client,
// profile and result are the port's and outlive the page.
// User-interface thread only.
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaIpTools_Base;

class CKestaDarAdaPage : public CMainPage {
public:
    static constexpr int IDC_DISCOVERY = 101;
    static constexpr int IDC_CABLETEST = 102;
    static constexpr int CMD_START = 30411;
    static constexpr int CMD_STOP = 30412;

    CKestaDarAdaPage(const char* name, int port);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onPopupClosed(int id, int result) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int getPortID() override { return m_iPortID; }
    int isAbleClose(int force) override;
    int isNeedMaintain(int portId, int reportType, int* arg) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 31102; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* store, const char* name) override;
    int saveResultEnd(CStoreOBJ_base* store, const char* name, int result) override;

    // ---- the page's own operations, in slot order ----
    virtual int isWithCableTest() { return 0; }
    // Replaces child 101 by a discovery tab over the client area; -1 when
    // it cannot be made.
    virtual int createDiscoveryUI();
    virtual int deleteDiscoveryUI();
    // Child 101, else child 102; null without either.
    virtual CKestaIpTools_Base* getTestTab();
    virtual int startDarAdaTest();
    virtual int stopDarAdaTest();
    // No cable test is built: both -1.
    virtual int createCableTestUI(int) { return -1; }
    virtual int deleteCableTestUI(int) { return -1; }

protected:
    const int32_t m_iPortID;
};
