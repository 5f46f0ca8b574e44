// CKestaIpTools_NetSetup: the network set-up tab of a port, rows from the
// top (KestaNetSetupRows.def): the test port (misc page only), the stored
// profile of the port's network setup, the network mode (KestaNetModes.def)
// and below them the set-up tab of the port's mode. While the port is
// connected only the port choice takes input. A loaded profile, another
// mode or another port has the whole page rebuilt for the port.
//
// CKestaMiscIpTools_NetSetup is the form of the misc page: the port choice
// among the management, Bluetooth and data-card ports, each change asked
// for and refused when the port cannot be used, the mode box only on the
// management port and the dial-up tabs of the dial-up ports.
//
// The profile and blocks belong to the port's network client. User-interface
// thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaNetClient;
class CKestaProfile_NetSetup;
struct stIPC_ETHPORT_setup;
struct stIPC_IPTOOLS_uiprof;

class CKestaIpTools_NetSetup : public CTabControl {
public:
    CKestaIpTools_NetSetup(const char* name, int port);

    // Read-only reaches the profile box, the mode box and the mode's tab
    // only; writable reaches the whole tab.
    int setReadOnly(int readOnly, int recursive) override;
    int onCreatePrepare() override;
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // ---- the tab's operations, in slot order ----
    // Whether the port may be changed to the one given (refused here).
    virtual int onPortSelChanging(int) { return 0; }
    virtual int isWithPortSel() { return 0; }
    virtual int isWithModeSel() { return 1; }
    virtual int isWithModeSel_IPV6() { return 1; }
    virtual CWnd* allocPortSelBox() { return nullptr; }
    // Over the port's profile; null without one.
    virtual CWnd* allocStoreBox(const char* caption);
    // The PPPoE, IPv4 and IPv6 set-up tabs over the port's profile.
    virtual CTabControl* allocPPPoETab();
    virtual CTabControl* allocIPV4Tab();
    virtual CTabControl* allocIPV6Tab();
    virtual CTabControl* allocDialUpTab() { return nullptr; }

    int getPortID() const { return m_iPortID; }
    CKestaProfile_NetSetup* getProfile() const { return m_pNetSetup; }

    static constexpr int IDC_PORTSEL = 101;
    static constexpr int IDC_PROFILE = 102;
    static constexpr int IDC_MODE = 103;
    static constexpr int IDC_MODETAB = 201;

protected:
    // The page's rebuild for the port, through the Setup tab above.
    int changeTestPort(int port);
    // The mode's set-up tab by the network client's mode, or null.
    CTabControl* allocModeTab();

    const int32_t m_iPortID;
    CKestaNetClient* const m_pNetClient;        // borrowed
    CKestaProfile_NetSetup* const m_pNetSetup;  // borrowed
    stIPC_IPTOOLS_uiprof* const m_pUISettings;  // borrowed, 96 bytes
    stIPC_ETHPORT_setup* const m_pPortSet;      // borrowed, null but on 1002 and 1003
};

class CKestaMiscIpTools_NetSetup : public CKestaIpTools_NetSetup {
public:
    using CKestaIpTools_NetSetup::CKestaIpTools_NetSetup;

    int onPortSelChanging(int port) override;
    int isWithPortSel() override { return 1; }
    int isWithModeSel() override;
    CWnd* allocPortSelBox() override;
    CTabControl* allocDialUpTab() override;

    // Whether the dial-up port may be used: 1, or 0 with the reason copied
    // into `reason` (KESTA_IPTOOLS_REASON_SIZE characters).
    virtual int isAbleBluetoothDialUp(char* reason, size_t size);
    virtual int isAbleDatacardDialUp(char* reason, size_t size);
};
