// CKestaWiFiWiz_Connect: the WiFi wizard's Connect tab, with a Setup sub-tab
// (which access point, security and key) and a Status sub-tab (the
// association the daemon reports). Made with a mode: 0 Setup, 1 Status,
// 2 Setup with the soft keyboard on the key, whose commit then connects.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

#include <string>

struct stIPC_WIFICONN_result;

class CKestaWiFiWiz_Connect : public CKestaIpTools_Base {
public:
    CKestaWiFiWiz_Connect(const char* name, int port, int mode);

    int onCreateChild() override;
    int onMaintain(int code) override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;

    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createStatusUI();
    virtual int deleteStatusUI();

    int getMode() const { return m_iMode; }

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_STATUS = 102;

private:
    int32_t m_iMode;
};

// The overall text of a connection status (KestaWiFiConnStates.def); empty
// for none.
std::string miscwifi_connstat2overall(const stIPC_WIFICONN_result& result);
