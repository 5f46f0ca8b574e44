// CKestaWiFiwiz_ScanSetup: the Scan tab's Setup sub-tab: the Specific ESSID
// (at most 31 characters) and the time-out (1 to 99 s) of the WiFi client's
// scan profile, under the profile box that loads and stores it by name.
// Edits change the profile's record in memory only.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetClient_wifi;
class CStoreOBJ_base;
struct stIPC_WIFISCAN_setup;

class CKestaWiFiwiz_ScanSetup : public CTabControl {
public:
    CKestaWiFiwiz_ScanSetup(const char* name, int port);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;
    // Null without a scan profile.
    virtual CWnd* allocStoreBox(const char* caption);

    static constexpr int IDC_PROFILE = 51;
    static constexpr int IDC_ESSID = 52;
    static constexpr int IDC_TIMEOUT = 53;
    static constexpr int TIMEOUT_MIN = 1;
    static constexpr int TIMEOUT_MAX = 99;

private:
    [[maybe_unused]] int32_t m_iPortID;
    CKestaNetClient_wifi* m_pWiFi;   // borrowed
    CStoreOBJ_base* m_pProfile;      // the client's, borrowed
    stIPC_WIFISCAN_setup* m_pSetup;  // the profile's buffer, borrowed
};
