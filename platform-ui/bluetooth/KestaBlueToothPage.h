// CKestaBlueToothPage: page 33105 of the Bluetooth port (1004), from which
// the user finds a phone, pairs with it, lists its services and dials up
// over it. Three tabs (Devices, Scan, Connection), exactly one tab window at
// a time, and a tool box of seven buttons that ask the current tab whether
// they are offered. All state lives in the root client's Bluetooth client;
// the page sends its commands and redraws on the reports. UI thread only.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CToolBox.h"

class CKestaBlueTooth_Base;
class CKestaClientOBJ_Bluetooth;

class CKestaBlueToothPage : public CMainPage {
public:
    enum { IDT_DEVICE = 101, IDT_SCAN, IDT_CONNECT };
    static constexpr int PAGE_ID = 33105;
    static constexpr int PORT_ID = 1004;
    static constexpr int TITLE_SIZE = 64;

    explicit CKestaBlueToothPage(const char* name);

    // ---- operations of CMainPage ----
    int getPortID() override { return m_iPortID; }
    int isWithMenuEntry() override { return 0; }
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return PAGE_ID; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isNeedMaintain(int port, int type, int* value) override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int onPopupClosed(int id, int result) override;
    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int onMaintain(int code) override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the page's own operations, in slot order ----
    // The first of the tabs 101, 102, 103 that exists, or null.
    virtual CKestaBlueTooth_Base* getTestTab();
    virtual int bthStartScan();
    virtual int bthStopScan();
    virtual int bthStartPair();
    virtual int bthStopPair();
    virtual int bthUnPair();
    virtual int bthNetDialUp();
    virtual int bthServicesDetect();
    virtual CKestaBlueTooth_Base* allocDeviceUI(int flag);
    virtual CKestaBlueTooth_Base* allocScanUI(int flag);
    virtual CKestaBlueTooth_Base* allocConnectionUI(int flag);

    // 0, or -1 when the factory gave nothing (no window then).
    int createDeviceUI(int flag);
    int createScanUI(int flag);
    int createConnectionUI(int flag);
    int deleteDeviceUI() { return deleteChildWindow(IDT_DEVICE); }
    int deleteScanUI() { return deleteChildWindow(IDT_SCAN); }
    int deleteConnectionUI() { return deleteChildWindow(IDT_CONNECT); }
    CKestaClientOBJ_Bluetooth* getBthClient() const { return m_pBthClient; }

    // The pair request (the error box without a device address): 1 sent, 0 not.
    static int doSendBthPair(int port, CWnd* reply, int noKey);
    // The unpair request: 1 sent, 0 without a Bluetooth client.
    static int doSendBthUnPair(int port, CWnd* reply);
    // Opens the page over the current one: 1, or 0 before the settings are
    // loaded, while shutting down or without a frame.
    static int gotoBlueToothPage();
    // The device information dialog, modal. 1.
    static int modalBlueToothInfo();
    // The "[name] what" title of the service dialog in size bytes, the
    // name cut so that the whole title fits.
    static void serviceTitle(char* title, size_t size, const char* name, const char* what);

private:
    int currentTabID();
    // The scan setup with its first words start and 0, as 10502: 1 sent.
    int sendScanSetup(int start);
    // Makes the tab object's window over the client area.
    int createTab(int id, CKestaBlueTooth_Base* tab);
    // Steps 1 and 2 of scan and pair: keep only tab `keep`, made with flag 1
    // when it was not the current one, then its status view.
    void focusTab(int keep);

    int32_t m_iPortID;
    CKestaClientOBJ_Bluetooth* m_pBthClient;  // borrowed
};

// CKestaBlueToothtlBox: the page's seven buttons (KestaBthButtons.def), each
// shown while the owner page's current tab answers its question.
class CKestaBlueToothtlBox : public CToolBox {
public:
    CKestaBlueToothtlBox(const char* title, CWnd* owner) : CToolBox(title, owner), m_pOwner(owner) {}

    // 0, or -1 when a button could not be made (none after it then).
    int createTools() override;
    // -1 every button, else that button alone. 0.
    int resetContent(int id) override;

private:
    CWnd* m_pOwner;
};
