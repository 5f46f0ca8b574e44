// CKestaWiFiWiz_Scan: the WiFi wizard's Scan tab, a Setup sub-tab (the
// scan's ESSID filter and time-out under a profile box) and an AP List
// sub-tab (the access points of the last scan, six to a page). The tab only
// edits the setup and shows the result; the page starts and stops scans.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetClient_wifi;

class CKestaWiFiWiz_Scan : public CKestaIpTools_Base {
public:
    CKestaWiFiWiz_Scan(const char* name, int port);

    int onCreateChild() override;
    int onMaintain(int code) override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;
    int updateResults() override;

    // -1 when the window cannot be made.
    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createResultUI();
    virtual int deleteResultUI();

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_RESULT = 102;

private:
    CKestaNetClient_wifi* m_pWiFi;  // borrowed
};
