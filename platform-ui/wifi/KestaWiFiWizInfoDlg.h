// CKestaWiFiWizInfoDlg: the WiFi information dialog: the association of
// the WiFi port as the last connection report gave it (status with the
// ESSID, BSSID, channel, encryption and mode), "N/A" while not connected.
#pragma once

#include "gui/framework/CSkinDialog.h"

struct stIPC_WIFICONN_result;

class CKestaWiFiWizInfoDlg : public CSkinDialog {
public:
    // The result is the client's, not owned; null shows "Not Connected".
    CKestaWiFiWizInfoDlg(const char* title, const stIPC_WIFICONN_result* result);

    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int ID = 30041;

private:
    const stIPC_WIFICONN_result* m_pResult;  // borrowed
};
