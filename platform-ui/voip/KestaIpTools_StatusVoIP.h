// CKestaIpTools_StatusVoIP: the status area of the VoIP tab in the Client,
// Server, VoipCheck and Hadrel Client modes (sub-tab 102). A row of tabs
// (KestaVoipStatusTabs.def) over one sub-tab at a time, built when its tab is
// chosen: Status (105), MOS/R or PESQ (106), Packets (107), Events (108).
// ReportData passes new data on to the sub-tab in view. User-interface
// thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_voip;
class CKestaIpTools_StatusVoIP_Status;
class CKestaIpTools_StatusVoIP_MOS;
class CKestaIpTools_StatusVoIP_Packets;
class CKestaIpTools_StatusVoIP_Events;

class CKestaIpTools_StatusVoIP : public CKestaIpTools_Base {
public:
    CKestaIpTools_StatusVoIP(const char* name, int port, CKestaNetTestClient_voip* voipClient);

    // ---- operations of the IP tools tab: the VoIP tab starts and stops ----
    int switchToResultTab() override { return 0; }
    int isAbleStartTest() override { return 0; }
    int isAbleStopTest() override { return 0; }
    int startTest() override { return -1; }
    int stopTest() override { return -1; }

    int onCreateChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onTabChangeNotify(int id, int index) override;

    // ---- the container's own, in slot order ----
    // Posts the maintain message (lParam 0) to the sub-tab in view; the
    // post's result, -1 with none.
    virtual int ReportData();
    virtual int createStatusUI();
    virtual int deleteStatusUI();
    virtual int createMOSUI();
    virtual int deleteMOSUI();
    virtual int createPacketsUI();
    virtual int deletePacketsUI();
    virtual int createEventsUI();
    virtual int deleteEventsUI();

    static constexpr int IDC_STATUS = 105, IDC_MOS = 106, IDC_PACKETS = 107, IDC_EVENTS = 108;
    // The tab items of a mode: three in the Hadrel Client mode, else four.
    static const _QUORCTRL_TABCONTROLITEM* tabsOf(int mode, int* count);

    // The sub-tab object of a tab id, null when it is not built.
    CTabControl* subTab(int id);

protected:
    CKestaNetTestClient_voip* const m_pVoipClient;  // borrowed
    CKestaIpTools_StatusVoIP_Status* m_pStatus = nullptr;
    CKestaIpTools_StatusVoIP_MOS* m_pMOS = nullptr;
    CKestaIpTools_StatusVoIP_Packets* m_pPackets = nullptr;
    CKestaIpTools_StatusVoIP_Events* m_pEvents = nullptr;
};
