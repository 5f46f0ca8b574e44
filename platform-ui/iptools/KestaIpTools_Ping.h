// CKestaIpTools_Ping: the Ping tab of a port's IP tools page. Its sub-tabs
// "Setup" (101) and "Result" (102) edit the port's ping profile and show
// the last result; Start sends the profile's block to the network daemon
// (10114) with the tab as reply window, and each 20112 of the port goes
// into the ping sub-client's result and refreshes both sub-tabs.
//
// The sub-client, its blocks and the UI-settings block are the port's and
// outlive the tab (word 6, offset 24, keeps the sub-tab shown last).
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_ping;
struct stIPC_PING_setup;
struct stIPC_PING_result;

class CKestaIpTools_Ping : public CKestaIpTools_Base {
public:
    CKestaIpTools_Ping(const char* name, int port);

    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;
    int updateResults() override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int isAbleStartTest() override { return m_bRunning ? 0 : 1; }
    int isAbleStopTest() override { return m_bRunning; }
    int startTest() override;
    int stopTest() override;
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* result, const char* name) override;

    virtual CWnd* allocSetupWnd();
    virtual CWnd* allocResultWnd();

    int createSetupUI();
    int deleteSetupUI();
    int createResultUI();
    int deleteResultUI();

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_RESULT = 102;
    static constexpr int UIWORD_SUBTAB = 6;  // offset 24

protected:
    CKestaNetTestClient_ping* m_pClient = nullptr;  // borrowed
    int32_t m_bRunning = 0;
    stIPC_PING_setup* m_pSetup = nullptr;    // borrowed, 96 bytes
    stIPC_PING_result* m_pResult = nullptr;  // borrowed, 80 bytes
};
