// CKestaBrowserPage: the page hosting the outside browser (31401 web,
// 31402 help, 33101 stored files, 33102 USB disk). Before its window exists
// it writes the browser's environment file; then one browser window covers
// its client area.
#pragma once

#include "gui/framework/CMainPage.h"

#include <string>

class CKestaBrowserWnd;

// The top bar's navigation text of a browser page by its id (stored files,
// USB disk, help, else the web browser); 1.
int kestaBrowserNavigationText(int pageId, char* buf, size_t size);

class CKestaBrowserPage : public CMainPage {
public:
    static constexpr int IDC_BROWSER = 30002;
    // The web browser's home page when none is given (a setting).
    static char g_szDefaultHomeURL[256];

    CKestaBrowserPage(const char* caption, int portId, const char* charset, const char* homeURL, const char* startURL,
                      int pureText, int javaScript, int withMenuEntry, int withProxy, const char* proxyAddr,
                      int proxyPort, const char* proxyUser, const char* proxyPass);
    ~CKestaBrowserPage() override;

    int onCreatePrepare() override;
    int onCreateChild() override;
    int onDeleteChild(int deleteAll) override;
    int isBrowserPage() override { return 1; }
    int isWithMenuEntry() override { return m_bWithMenuEntry; }
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return getID(); }
    int getTopNavigationText(char* buf, size_t size) override;
    int isTSInputBlocked() { return 0; }

    // ---- in slot order ----
    virtual CKestaBrowserWnd* allocBrowserContainer(int stackNumber, int flag);
    virtual int hideBrowser();

    // "<root>/var/etc/daroved.env".
    static void envPath(char* out, int size);
    // The file's text for this page with its client rectangle in screen
    // coordinates; lines with a value that cannot be written are left out.
    std::string envText(const RECT& screen) const;
    // Writes it whole (0600) or not at all: 0, or -1 (31 not made).
    int writeEnvFile(const RECT& screen) const;

private:
    int m_iPortId;
    char m_szCharset[16] = "GB2312-0";
    char m_szHome[256] = {};
    char m_szStart[256] = "http://127.0.0.1/home.html";
    int m_bPureText = 0;
    int m_bJavaScript = 0;
    int m_bWithMenuEntry = 1;
    int m_bWithProxy = 0;
    char m_szProxyAddr[128] = {};
    int m_iProxyPort = 0;
    char m_szProxyUser[64] = {};
    char m_szProxyPass[64] = {};
};
