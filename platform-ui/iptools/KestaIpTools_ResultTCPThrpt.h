// CKestaIpTools_ResultTCPThrpt: the "Result" sub-tab of the TCP throughput
// tab: the result template showing one page (child 101) chosen by its tabs
// (KestaTcpThrptTabs.def): Status and Throughput always, Statistics with a
// valid client-mode result, Sessions with a valid server-mode one. A refresh
// that finds the set of tabs out of date rebuilds the page.
#pragma once

#include "platform-ui/iptools/KestaNetTest_ResultTab.h"

class CKestaNetTestClient_tcpthrpt;

class CKestaIpTools_ResultTCPThrpt : public CKestaNetTest_ResultTab {
public:
    CKestaIpTools_ResultTCPThrpt(const char* name, CKestaNetTestClient_tcpthrpt* client);

    // Removes the tabs not needed and appends the missing ones, in order.
    int onCreatePrepare() override;
    int onMaintain(int arg) override;
    int onTabChangeNotify(int id, int index) override;
    int getResultTabID() override { return m_iShownTab; }
    CWnd* allocRetTab(int id) override;
    int onRetTabCreate(int id) override;

    int isWithTabStatus() { return isWithTab(201); }
    int isWithTabThroughput() { return isWithTab(202); }
    int isWithTabStatistics() { return isWithTab(203); }
    int isWithTabSessions() { return isWithTab(204); }
    int isNeedTabStatus() { return 1; }
    int isNeedThroughput() { return 1; }
    int isNeedTabStatistics();
    int isNeedTabSessions();

protected:
    int isWithTab(int id);
    int isNeedTab(int id);

    int m_iShownTab = 201;
    CKestaNetTestClient_tcpthrpt* const m_pClient;  // borrowed
};
