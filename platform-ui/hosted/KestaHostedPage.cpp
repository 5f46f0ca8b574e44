#include "platform-ui/hosted/KestaHostedPage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaBrowserPage.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr DWORD kContainerStyle = 0x8000102;

// A bind name that is safe to put in a shell-read file unquoted.
bool plainBindName(const char* bind)
{
    const size_t n = bind ? std::strlen(bind) : 0;
    if (n < 1 || n > 15)
        return false;
    for (size_t i = 0; i < n; ++i) {
        const char c = bind[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == ':' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

void line(std::string* text, const char* name, const char* value)
{
    *text += "export ";
    *text += name;
    *text += "=\"";
    *text += value;
    *text += "\"\n";
}

}  // namespace

CKestaHostedPage::CKestaHostedPage(const char* caption, EHostedKind kind, int withMenuEntry)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_kind(kind), m_bWithMenuEntry(withMenuEntry)
{
}

CKestaHostedPage::~CKestaHostedPage() = default;

std::string CKestaHostedPage::envText(int port, const char* bind, const unsigned char* peer, int stack,
                                      const RECT& screen)
{
    std::string text;
    char buf[64];
    if (port > 0 && plainBindName(bind)) {
        std::snprintf(buf, sizeof buf, "%d", port);
        line(&text, "QONET_NETWORK_PORTID", buf);
        line(&text, "QONET_NETWORK_DEVNAME", bind);
        if (peer && inet_ntop(AF_INET, peer, buf, sizeof buf))
            line(&text, "QONET_NETWORK_P2P", buf);
    }
    line(&text, "QUORFAKE_SCREEN_INDIRECT", "1");
    if (stack >= 0) {
        std::snprintf(buf, sizeof buf, "/var/dev/p-event%d", stack + 1);
        line(&text, "QUORFAKE_SCREEN_PIPEINPUT", buf);
    }
    line(&text, "QUORFAKE_SCREEN_PIPEOUTPUT", "");
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d", static_cast<int>(screen.left), static_cast<int>(screen.top),
                  static_cast<int>(screen.right), static_cast<int>(screen.bottom));
    line(&text, "QUOR_DAROVED_RECT", buf);
    line(&text, "QUOR_DAROVED_NOCAP", "1");
    return text;
}

int CKestaHostedPage::writeEnvFile(const RECT& screen) const
{
    char bind[128] = "";
    const unsigned char* peer = nullptr;
    CKestaNetClient* net = m_iNetPort > 0 && g_pKestaClient ? g_pKestaClient->getNetClientOBJ(m_iNetPort) : nullptr;
    if (net && net->getNetBindName(bind) == 0) {
        CKestaProfile_NetSetup* setup = net->getStoreOBJ_NetSetup();
        CKestaResult_NetStat* stat = net->getStoreOBJ_NetStat();
        const int mode = setup ? setup->getNetMode() : 0;
        if (stat && mode == 4)
            peer = reinterpret_cast<const unsigned char*>(stat->getPtr_DialUp()) + 72;
        else if (stat && mode == 3)
            peer = reinterpret_cast<const unsigned char*>(stat->getPtr_PPPoE()) + 144;
    } else {
        bind[0] = '\0';
    }
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    const std::string text = envText(m_iNetPort, bind, peer, frame ? frame->getAppStackNum() : -1, screen);
    char path[512], temp[520];
    CKestaBrowserPage::envPath(path, sizeof path);
    std::snprintf(temp, sizeof temp, "%s.XXXXXX", path);
    const int fd = mkstemp(temp);
    if (fd < 0)
        return -1;
    const bool ok = fchmod(fd, 0600) == 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                    fsync(fd) == 0;
    close(fd);
    if (!ok || rename(temp, path) != 0) {
        unlink(temp);
        return -1;
    }
    return 0;
}

int CKestaHostedPage::onCreatePrepare()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    ClientToScreen(m_hWnd, &rc.left, &rc.top);
    ClientToScreen(m_hWnd, &rc.right, &rc.bottom);
    const int ret = writeEnvFile(rc);
    CMainPage::onCreatePrepare();
    return ret;
}

CKestaHostedWnd* CKestaHostedPage::allocBrowserContainer(int)
{
    if (m_kind == EHostedKind::ResultMan) {
        std::printf("-----------allocBrowserContainer------------\n");
        std::fflush(stdout);
        return new CKestaResultManWnd;
    }
    return new CKestaPackCapWnd;
}

int CKestaHostedPage::onCreateChild()
{
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    if (!frame)
        return 0;
    CKestaHostedWnd* wnd = allocBrowserContainer(frame->getAppStackNum() + 1);
    if (!wnd)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (!wnd->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_CONTAINER, this,
                           kContainerStyle, 0))
        delete wnd;
    return 0;
}

int CKestaHostedPage::hideBrowser()
{
    if (auto* pack = dynamic_cast<CKestaPackCapWnd*>(getChild(IDC_CONTAINER)))
        pack->hidePackCap();
    else if (auto* result = dynamic_cast<CKestaResultManWnd*>(getChild(IDC_CONTAINER)))
        result->hideResultMan();
    return 0;
}

int CKestaHostedPage::onDeleteChild(int deleteAll)
{
    if (CWnd* wnd = getChild(IDC_CONTAINER))
        delete wnd;
    return CMainPage::onDeleteChild(deleteAll);
}

int CKestaHostedPage::getTopNavigationText(char* buf, size_t size)
{
    return kestaBrowserNavigationText(getID(), buf, size);
}
