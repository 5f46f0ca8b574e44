// CKestaIpTools_Arpwiz: the ARPWiz tab of a port's IP tools page. Its
// sub-tabs "Setup" (311) and "Result" (312) edit the port's ARP wizard
// profile and show the record table. Start probes the profile's range of
// sub-indexes one address at a time: a request 10113 with the tab as reply
// window, the next one when the report 20111 of the address says it is
// finished, or when its watchdog (time-out + 5 s) runs out and the address
// counts as no answer. One request is outstanding at a time.
//
// The sub-client, its blocks and the UI-settings block are the port's and
// outlive the tab (word 9 keeps the sub-tab shown last; words 21 and 22
// the result page picked by hand). User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTestTab.h"

#include <cstdint>

class CKestaNetTestClient_arpwiz;
struct stIPC_ARPWIZ_setup;

class CKestaIpTools_Arpwiz : public CKestaIpTestTab {
public:
    CKestaIpTools_Arpwiz(const char* name, int port);

    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onClose() override;
    int onTimer(int id) override;
    // -1 for a reversed range, and for a range the subnet or the table
    // cannot hold (after the information box); nothing is sent then.
    int startTest() override;
    int stopTest() override;

    CWnd* allocSetupWnd() override;
    CWnd* allocResultWnd() override;
    virtual int startArpTest(int subIndex);
    virtual int stopArpTest();

    // Addresses a range may hold: the subnet's (2^(32 - prefix length)),
    // at most the record table's 65,536 (that alone without an IPv4
    // status).
    static int64_t rangeLimit(int port);

    static constexpr int IDC_SETUP = 311;
    static constexpr int IDC_RESULT = 312;
    static constexpr int UIWORD_SUBTAB = 9;   // offset 36
    static constexpr int UIWORD_MANUAL = 21;  // offset 84: a page picked by hand
    static constexpr int UIWORD_PAGE = 22;    // offset 88: that page
    static constexpr int TIMER_WATCH = 0x3111;
    static constexpr int WATCH_MARGIN_S = 5;

protected:
    // The address is done: the next request, or the end of the test.
    void nextAddress();

    CKestaNetTestClient_arpwiz* m_pClient = nullptr;  // borrowed
    stIPC_ARPWIZ_setup* m_pSetup = nullptr;           // borrowed, 12 bytes
    int32_t m_iCurrent = 0;
    // The range of the run: the profile may be edited or loaded meanwhile.
    int32_t m_iFirst = 0;
    int32_t m_iLast = 0;
};
