// CKestaWiFiWiz_Network: the WiFi wizard's Network tab: the IPv4 set-up of
// the WiFi port's network-setup profile (Setup) and its IPv4 status
// (Status). The Setup is read-only while the IP network over WiFi is up.
// Made with a mode: 0 opens the Setup, any other the Status.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetClient_wifi;

class CKestaWiFiWiz_Network : public CKestaIpTools_Base {
public:
    CKestaWiFiWiz_Network(const char* name, int port, int mode);

    int onCreateChild() override;
    int onMaintain(int code) override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;

    // 0 also when the window cannot be made.
    virtual int createIpSetupUI();
    virtual int deleteIpSetupUI();
    // -1 when the window cannot be made.
    virtual int createStatusUI();
    virtual int deleteStatusUI();

    static constexpr int IDC_SETUP = 301;
    static constexpr int IDC_STATUS = 302;

private:
    void applyReadOnly();

    CKestaNetClient_wifi* m_pWiFi;  // borrowed
    int32_t m_iMode;
};
