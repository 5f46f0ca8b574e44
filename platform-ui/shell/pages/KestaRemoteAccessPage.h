// CKestaRemoteAccessPage: the remote access page (32208): whether the CLI
// and VNC servers run and their passwords, edited in the root client's
// remote-access record; "Apply" hands the whole record to the engine
// daemon (10007). No password is ever logged.
#pragma once

#include "gui/framework/CMainPage.h"

class CStoreOBJ_base;
struct stKesta_remoteaccess_setting;

class CKestaRemoteAccessPage : public CMainPage {
public:
    static constexpr int TAB_ID = 101;

    explicit CKestaRemoteAccessPage(const char* caption)
        : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
    {
    }

    int onCreateChild() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }

    // Sends the record (348 bytes) with 10007 on port 0; 0.
    static int applyRemoteAccessSetting();
};

// The rows: profile 101, CLI 202 (and its password 203 while on), VNC 204
// (and the passwords 206, 207 while on and their users are), "Apply" 301.
class CKestaRemAccSetTab : public CTabControl {
public:
    static constexpr int IDC_PROFILE = 101;
    static constexpr int IDC_CLI = 202;
    static constexpr int IDC_CLIPASS = 203;
    static constexpr int IDC_VNC = 204;
    static constexpr int IDC_WEB = 205;
    static constexpr int IDC_VNCSUPPASS = 206;
    static constexpr int IDC_VNCREGPASS = 207;
    static constexpr int IDC_WEBSUPPASS = 208;
    static constexpr int IDC_WEBREGPASS = 209;
    static constexpr int IDC_APPLY = 301;
    static constexpr int PASSWORD_MIN = 1;
    static constexpr int PASSWORD_MAX = 8;

    explicit CKestaRemAccSetTab(const char* caption);

    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    CStoreOBJ_base* m_pStore = nullptr;
    stKesta_remoteaccess_setting* m_pRecord = nullptr;
};
