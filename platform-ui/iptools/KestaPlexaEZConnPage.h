// CKestaPlexaEZConnPage: page 32104, "Plexa EZ". It serves DHCP on the
// management port (1002) for the PC companion program: it writes the
// server's environment file, runs the platform's init script and reads the
// lease file; the first lease ends the serving with the address kept.
// Everything runs on the user-interface thread, which waits for the script
// (at most m_iScriptWaitMs; a script that takes longer is killed).
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaPlexaEZConnPage : public CMainPage {
public:
    static constexpr int PORT = 1002;
    static constexpr int IDC_WARNING = 101;
    static constexpr int IDC_LEASE = 102;
    static constexpr int INFO_SIZE = 512;

    explicit CKestaPlexaEZConnPage(const char* name);
    ~CKestaPlexaEZConnPage() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onPopupClosed(int id, int result) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 31104; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    // ---- the page's own operations, in slot order ----
    virtual int isAbleDisconnectNet();
    virtual int isAbleStartDHCP();
    virtual int isAbleStopDHCP();
    virtual int isAbleRestartDHCP();
    virtual int isAbleViewDHCP();

    // Writes the environment file, runs the init script's start or stop
    // form, rescans the leases and records the server's state. 0.
    static int switchDHCPService(int start, int keepIp);
    // Fills m_bDhcpConnected and m_szDhcpClientInfo from the lease file.
    static int detectDHCPLeases();

    static int m_bDhcpdRunning;
    static int m_bDhcpConnected;
    static char m_szDhcpClientInfo[INFO_SIZE];
    // The bound of the wait for the init script, in ms (10 s).
    static int m_iScriptWaitMs;

    int isPortConnected() const { return m_bPortConnected; }

private:
    int m_bPortConnected = 0;
    int m_bTimer = 0;
};
