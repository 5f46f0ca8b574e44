// CKestaIpTools_ArpwizResult: the result sub-tab of the ARPWiz tab: the
// status line (53), the records of the port's ARP table five to a page
// (columns of KestaArpwizResultRows.def) and the page box (56). It follows
// the newest page until the user picks one (UI words 21 and 22), which it
// keeps until the next start. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CHorizSpinBox;
class CKestaNetTestClient_arpwiz;
struct stIPC_IPTOOLS_uiprof;

class CKestaIpTools_ArpwizResult : public CTabControl {
public:
    CKestaIpTools_ArpwizResult(const char* name, int port, CKestaNetTestClient_arpwiz* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int IDC_STATUS = 53;
    static constexpr int IDC_PAGE = 56;
    static constexpr int ROWS = 5;

protected:
    const int32_t m_iPortID;
    CKestaNetTestClient_arpwiz* const m_pClient;  // borrowed
    CHorizSpinBox* m_pPageBox = nullptr;          // a child
    stIPC_IPTOOLS_uiprof* const m_pUISettings;    // borrowed, 96 bytes
};
