// CKestaIpTestTab: the base of an IP test tab with a setup and a result
// sub-tab (Ping, Trace Route, ARPWiz, the Net Wiz discovery). One of the two
// is made at a time over the tab's client area, a tab change swaps them, a
// report refreshes whichever is shown, and the test's running flag answers
// the page's and the tool box's questions. A tab gives its row (SIpTestTab),
// its sub-tabs' windows and its test; its sub-client's blocks and result are
// the port's and outlive the tab. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

#include <cstdint>

class CKestaClientOBJ_base;

struct SIpTestTab {
    int setupId, resultId;     // the sub-tabs' ids
    const char* setupCaption;  // their captions (string-table texts)
    const char* resultCaption;
    int subTabWord;                      // the UI word of the sub-tab shown last; -1: none, Setup first
    const char* resultName;              // what a saved result is named
    const char *closeTitle, *closeInfo;  // the question before a running test is left
};

class CKestaIpTestTab : public CKestaIpTools_Base {
public:
    int onCreateChild() override;
    // A running test is stopped first.
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;
    int updateResults() override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override { return m_row.closeTitle; }
    const char* getCloseInfo() override { return m_row.closeInfo; }
    int isAbleStartTest() override { return m_bRunning ? 0 : 1; }
    int isAbleStopTest() override { return m_bRunning; }
    // The row's name (when a buffer is given) and the sub-client's result.
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override;
    // The port's network setup and status, and the sub-client's setup.
    int saveResultBegin(CStoreOBJ_base* result, const char* name) override;

    // The sub-tabs' windows over the tab's sub-client, and their making.
    virtual CWnd* allocSetupWnd() = 0;
    virtual CWnd* allocResultWnd() = 0;
    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createResultUI();
    virtual int deleteResultUI();

protected:
    CKestaIpTestTab(const char* name, int port, const SIpTestTab& row);

    // What getSavingOBJ offers: the sub-client's result.
    virtual CStoreOBJ_base* savingObject();

    CKestaClientOBJ_base* m_pTestClient = nullptr;  // borrowed: the tab's sub-client
    int32_t m_bRunning = 0;

private:
    const SIpTestTab m_row;
};
