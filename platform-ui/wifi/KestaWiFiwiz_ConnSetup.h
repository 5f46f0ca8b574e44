// CKestaWiFiwiz_ConnSetup: the Connect tab's Setup sub-tab: the ESSID, the
// security type (KestaWiFiEncTypes.def) and, while security is on, the key,
// each change written into the WiFi client's connection setup at once. The
// key edit is masked and the key never logged. Read-only while a connection
// is active. Made for a key prompt, it opens the keyboard on the key and the
// first key commit connects. Its top row is the profile box over the port's
// network setup (IPv4 and the connection setup), when that profile exists.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetClient_wifi;
class CKestaProfile_NetSetup;
struct stIPC_WIFICONN_setup;

class CKestaWiFiwiz_ConnSetup : public CTabControl {
public:
    CKestaWiFiwiz_ConnSetup(const char* name, int port, int keyPrompt);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;
    // Null without the port's network-setup profile.
    virtual CWnd* allocStoreBox(const char* caption);

    int isKeyPrompt() const { return m_bKeyPrompt; }

    static constexpr int IDC_PROFILE = 51;
    static constexpr int IDC_ESSID = 52;
    static constexpr int IDC_KEY = 53;
    static constexpr int IDC_ENCTYPE = 54;
    // Room for the key's text: a 64-digit WPA key fits whole.
    static constexpr int KEY_MAX = 127;

private:
    void rebuild();
    void connect();

    [[maybe_unused]] int32_t m_iPortID;
    int32_t m_bKeyPrompt;
    CKestaNetClient_wifi* m_pWiFi;       // borrowed
    CKestaProfile_NetSetup* m_pProfile;  // the client's, borrowed
    stIPC_WIFICONN_setup* m_pSetup;      // the client's, borrowed
};
