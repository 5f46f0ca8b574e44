// CKestaWiFiWizPage: the WiFi wizard (page 31103) on the WiFi port (1003).
// An IP tools page with its own tab row (Scan, Connect, Network, Ping;
// KestaWiFiWizTabs.def), the rules that keep Network and Ping closed until
// an access point and then the IPv4 network are up, the scan, connect and
// disconnect commands of its tool box, and an upkeep that stops a ping as
// soon as no access-point connection is active. Every decision is taken
// from the port's WiFi client at the moment it is needed.
//
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpToolsPage.h"

class CKestaNetClient_wifi;

class CKestaWiFiWizPage : public CKestaIpToolsPage {
public:
    CKestaWiFiWizPage(const char* name, int port);

    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // -1 when refused (an information popup says why).
    int onTabChangeNotify(int id, int index) override;
    int isNeedMaintain(int port, int type, int* value) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int getMenuEntryID() override { return 31103; }
    CToolBox* allocToolBox() override;
    int isWithSubTab(int id, char* caption, size_t size) override;
    int getInitSubTabs(int* setupId, int* statusId) override;
    int switchToNetStatus() override;
    CKestaIpTools_Base* allocSetupUI(int, int) override { return nullptr; }
    CKestaIpTools_Base* allocStatusUI(int id, int mode) override;

    // ---- the page's own operations, in slot order; 1 or 0 ----
    virtual int isAbleStartScan();
    virtual int isAbleStopScan();
    virtual int isAbleConnectAP();
    virtual int isAbleDisconnectAP();
    // 0; nothing is sent without a client or its block.
    virtual int startWiFiScan();
    virtual int stopWiFiScan();
    virtual int connectAP();
    virtual int disconnectAP();

    int switchToScanResults();
    // mode 1 also shows the Connect tab's Status, 2 opens its Setup with
    // the key prompt.
    int switchToAPTab(int mode);
    CKestaNetClient_wifi* getWiFiClient() const { return m_pWiFi; }

    static int gotoWiFiWizPage();
    // The information dialog (30041), modal, while an access point is
    // associated; else nothing. 0.
    static int modalWiFiWizInfo();

    static constexpr int PAGE_ID = 31103;
    static constexpr int PORT_ID = 1003;

private:
    int sendScan(int on);
    int switchToTab(int id, int mode);

    CKestaNetClient_wifi* m_pWiFi;  // borrowed
};
