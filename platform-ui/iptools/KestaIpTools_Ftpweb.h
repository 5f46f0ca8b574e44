// CKestaIpTools_Ftpweb: the Web/FTP tab of a port's IP tools page. One tab
// serves the FTP download (10116, report 20114), FTP upload (10117, 20115)
// and HTTP get (10119, 20116) tests and the web browser, chosen by words 17
// to 19 of the port's UI settings. Its sub-tabs are "Setup" (101) and, in
// the three test modes, "Result" (102); word 8 keeps the one shown last.
// Commands go out with the tab as reply window; every report of the three
// kinds goes into its own sub-client, whatever the mode.
//
// The sub-clients and their buffers are the port's and outlive the tab.
// User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaNetTestClient_ftpget;
class CKestaNetTestClient_ftpput;
class CKestaNetTestClient_httpget;
class CKestaNetTestClient_webbrowser;
struct stIPC_FTPGET_setup;
struct stIPC_FTPGET_result;
struct stIPC_FTPPUT_setup;
struct stIPC_FTPPUT_result;
struct stIPC_HTTPGET_setup;
struct stIPC_HTTPGET_result;
struct stIPC_BROWSER_setup;

class CKestaIpTools_Ftpweb : public CKestaIpTools_Base {
public:
    CKestaIpTools_Ftpweb(const char* name, int port);

    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int switchToResultTab() override;
    int updateResults() override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int isAbleStartTest() override;
    int isAbleStopTest() override;
    int isAbleLaunchBrowser() override { return isInBrowserMode() ? 1 : 0; }
    int startTest() override;
    int stopTest() override;
    int launchBrowser() override;
    CStoreOBJ_base* getSavingOBJ(char* doctype, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* result, const char* name) override;

    virtual bool isInFtpgetMode();
    virtual bool isInFtpputMode();
    virtual bool isInBrowserMode();
    virtual bool isInHttpgetMode();
    virtual bool isInHttpputMode();
    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createResultUI();
    virtual int deleteResultUI();
    virtual CWnd* allocResultTab();

    // Adds or removes "Result" (102) as the mode asks.
    void updateControlTabs();

    static constexpr int IDC_SETUP = 101;
    static constexpr int IDC_RESULT = 102;
    static constexpr int UIWORD_SUBTAB = 8, UIWORD_FAMILY = 17, UIWORD_FTPDIR = 18, UIWORD_WEBKIND = 19;

    // Class-wide log levels from the environment; -1 writes nothing.
    static int FTPGET_DBGLEVEL, FTPPUT_DBGLEVEL, HTTPGET_DBGLEVEL;

protected:
    int32_t word(int index) const;

    CKestaNetTestClient_ftpget* m_pFtpget = nullptr;       // borrowed
    CKestaNetTestClient_ftpput* m_pFtpput = nullptr;       // borrowed
    CKestaNetTestClient_httpget* m_pHttpget = nullptr;     // borrowed
    CKestaNetTestClient_webbrowser* m_pBrowser = nullptr;  // borrowed
    int32_t m_bFtpgetRunning = 0;
    stIPC_FTPGET_setup* m_pFtpgetSetup = nullptr;    // 348 bytes
    stIPC_FTPGET_result* m_pFtpgetResult = nullptr;  // 172 bytes
    int32_t m_bFtpputRunning = 0;
    stIPC_FTPPUT_setup* m_pFtpputSetup = nullptr;    // 352 bytes
    stIPC_FTPPUT_result* m_pFtpputResult = nullptr;  // 172 bytes
    int32_t m_bHttpgetRunning = 0;
    stIPC_HTTPGET_setup* m_pHttpgetSetup = nullptr;    // 148 bytes
    stIPC_HTTPGET_result* m_pHttpgetResult = nullptr;  // 168 bytes
    stIPC_BROWSER_setup* m_pBrowserSetup = nullptr;    // 540 bytes
};
