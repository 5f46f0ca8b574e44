// CKestaIpTools_Trace: the Trace Route tab of a port's IP tools page. Its
// sub-tabs "Setup" (101) and "Result" (102) edit the port's trace-route
// profile and show the hop table; Start sends the profile's block to the
// network daemon (10115) with the tab as reply window, and each 20113 of
// the port goes into the sub-client's hop table and refreshes both.
//
// The sub-client, its blocks and the UI-settings block are the port's and
// outlive the tab (word 7, offset 28, keeps the sub-tab shown last; words
// 21 and 22 the result page picked by hand).
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_tracert;
struct stIPC_TRACERT_setup;
struct stIPC_TRACERT_result;

class CKestaIpTools_Trace : public CKestaIpTools_Base {
public:
    CKestaIpTools_Trace(const char* name, int port);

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

    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createResultUI();
    virtual int deleteResultUI();

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_RESULT = 102;
    static constexpr int UIWORD_SUBTAB = 7;   // offset 28
    static constexpr int UIWORD_MANUAL = 21;  // offset 84: a page picked by hand
    static constexpr int UIWORD_PAGE = 22;    // offset 88: that page

protected:
    CKestaNetTestClient_tracert* m_pClient = nullptr;  // borrowed
    int32_t m_bRunning = 0;
    stIPC_TRACERT_setup* m_pSetup = nullptr;    // borrowed, 80 bytes
    stIPC_TRACERT_result* m_pResult = nullptr;  // borrowed, 1252 bytes
};
