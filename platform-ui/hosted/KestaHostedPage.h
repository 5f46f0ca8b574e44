// CKestaHostedPage: a page that one hosted program's control fills
// (CKestaPackCapPage 33108, CKestaResultManPage 33101). Before the control
// exists the page writes the program's environment file.
#pragma once

#include "gui/framework/CMainPage.h"
#include "platform-ui/hosted/KestaHostedWnd.h"

#include <string>

class CKestaHostedPage : public CMainPage {
public:
    static constexpr int IDC_CONTAINER = 30709;

    CKestaHostedPage(const char* caption, EHostedKind kind, int withMenuEntry);
    ~CKestaHostedPage() override;

    int onCreatePrepare() override;
    int onCreateChild() override;
    int onDeleteChild(int deleteAll) override;
    int isBrowserPage() override { return 1; }
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithMenuEntry() override { return m_bWithMenuEntry; }
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return getID(); }
    int isTSInputBlocked() { return 0; }
    virtual int hideBrowser();
    virtual CKestaHostedWnd* allocBrowserContainer(int stackNumber);

    // The port the program is told about; 0: none (the hooks give none).
    int getNetworkPort() const { return m_iNetPort; }

    // The file's text: the three network lines only with a port above 0
    // and a bind name of [A-Za-z0-9._:-]{1,15} (the peer line only with a
    // peer), the pipe line only with stack >= 0.
    static std::string envText(int port, const char* bind, const unsigned char* peer, int stack, const RECT& screen);
    // Writes the file for this page whole (0600) or not at all: 0, or -1.
    int writeEnvFile(const RECT& screen) const;

private:
    EHostedKind m_kind;
    int m_iNetPort = 0;
    int m_bWithMenuEntry;
};

class CKestaPackCapPage : public CKestaHostedPage {
public:
    static constexpr int PAGE_ID = 33108;
    CKestaPackCapPage(const char* caption, int withMenuEntry)
        : CKestaHostedPage(caption, EHostedKind::PackCap, withMenuEntry)
    {
    }
};

class CKestaResultManPage : public CKestaHostedPage {
public:
    static constexpr int PAGE_ID = 33101;
    CKestaResultManPage(const char* caption, int = 0) : CKestaHostedPage(caption, EHostedKind::ResultMan, 0) {}
};
