// CKestaIpTools_ArpwizResult: the result sub-tab of the ARPWiz tab: the
// status line (53), the records of the port's ARP table five to a page
// (columns of KestaArpwizResultRows.def) and the page box (56). It follows
// the newest page until the user picks one (UI words 21 and 22), which it
// keeps until the next start. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpPagedResult.h"

class CKestaNetTestClient_arpwiz;

class CKestaIpTools_ArpwizResult : public CKestaIpPagedResult {
public:
    CKestaIpTools_ArpwizResult(const char* name, int port, CKestaNetTestClient_arpwiz* client);

    static constexpr int IDC_STATUS = 53;
    static constexpr int IDC_PAGE = 56;

protected:
    int pages() override;
    void showRow(int row, int index) override;
    const char* statusLine() override;

    CKestaNetTestClient_arpwiz* const m_pClient;  // borrowed
};
