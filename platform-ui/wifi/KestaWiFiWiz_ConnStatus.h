// CKestaWiFiWiz_ConnStatus: the Connect tab's Status sub-tab: the overall
// state and the associated access point's details, signal and link quality
// with their bars (KestaWiFiStatusRows.def), refreshed on every maintain
// message. A status that says no adapter was found raises one warning per
// occurrence.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetClient_wifi;

class CKestaWiFiWiz_ConnStatus : public CTabControl {
public:
    CKestaWiFiWiz_ConnStatus(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;

    static constexpr int IDC_SIGNAL_BAR = 60;
    static constexpr int IDC_QUALITY_BAR = 61;

    // The adapter warning stays down until the condition has cleared:
    // kept across the sub-tab's windows.
    static int s_bNoAdapterShown;

private:
    [[maybe_unused]] int32_t m_iPortID;
    CKestaNetClient_wifi* m_pWiFi;  // borrowed
};
