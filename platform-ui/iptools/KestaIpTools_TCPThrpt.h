// CKestaIpTools_TCPThrpt: the TCP throughput tab of a port's IP tools page.
// Its sub-tabs "Setup" (201) and "Result" (202) edit the port's TCP
// throughput profile and show the last report; Start sends the profile's
// block to the network daemon (10122, switched on) with the tab as reply
// window, and each 20118 or 20119 goes to the sub-client and refreshes both
// sub-tabs and the tool box. The test runs while the last kept report says
// so: the tab keeps no running flag of its own.
//
// The sub-client and its blocks are the port's and outlive the tab.
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_tcpthrpt;

class CKestaIpTools_TCPThrpt : public CKestaIpTools_Base {
public:
    CKestaIpTools_TCPThrpt(const char* name, int port);

    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int isAbleStartTest() override;
    int isAbleStopTest() override;
    // 0, or -1 without a setup block (step 11) or while a test runs (12).
    int startTest() override;
    int stopTest() override;

    virtual int isWithToolBox() { return 1; }
    virtual CWnd* allocSetupUI();
    virtual CWnd* allocResultUI();

    int createSetupUI();
    int deleteSetupUI();
    int createResultsUI();
    int deleteResultsUI();

    CKestaNetTestClient_tcpthrpt* getClient() const { return m_pClient; }

    static constexpr int IDC_SETUP = 201;
    static constexpr int IDC_RESULT = 202;
    static constexpr int COMMAND = 10122;
    static constexpr int REPORT_RESULT = 20118;
    static constexpr int REPORT_SESSION = 20119;

protected:
    CKestaNetTestClient_tcpthrpt* m_pClient = nullptr;  // borrowed
};
