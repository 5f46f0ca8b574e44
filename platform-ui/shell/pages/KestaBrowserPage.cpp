#include "platform-ui/shell/pages/KestaBrowserPage.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/controls/KestaBrowserWnd.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

char CKestaBrowserPage::g_szDefaultHomeURL[256] = "http://127.0.0.1/home.html";

namespace {

constexpr DWORD kBrowserStyle = 0x8000102;

void copyText(char* out, size_t size, const char* text)
{
    if (text && *text)
        std::snprintf(out, size, "%s", text);
}

bool hasControl(const char* v)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(v); *p; ++p)
        if (*p < 0x20 || *p == 0x7F)
            return true;
    return false;
}

// One line: export NAME="VALUE", with \ " $ and ` escaped inside the quotes.
// A value with a control character is left out; the log never shows it.
void exportLine(std::string* out, const char* name, const char* value)
{
    if (hasControl(value)) {
        quorlog(1, "%s left out of the browser environment: a control character in its value", name);
        return;
    }
    *out += "export ";
    *out += name;
    *out += "=\"";
    for (const char* p = value; *p; ++p) {
        if (*p == '\\' || *p == '"' || *p == '$' || *p == '`')
            *out += '\\';
        *out += *p;
    }
    *out += "\"\n";
}

void exportNumber(std::string* out, const char* name, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    exportLine(out, name, text);
}

}  // namespace

CKestaBrowserPage::CKestaBrowserPage(const char* caption, int portId, const char* charset, const char* homeURL,
                                     const char* startURL, int pureText, int javaScript, int withMenuEntry,
                                     int withProxy, const char* proxyAddr, int proxyPort, const char* proxyUser,
                                     const char* proxyPass)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortId(portId)
{
    std::snprintf(m_szHome, sizeof m_szHome, "%s", g_szDefaultHomeURL);
    copyText(m_szCharset, sizeof m_szCharset, charset);
    copyText(m_szHome, sizeof m_szHome, homeURL);
    copyText(m_szStart, sizeof m_szStart, startURL);
    m_bPureText = pureText ? 1 : 0;
    m_bJavaScript = javaScript ? 1 : 0;
    m_bWithMenuEntry = withMenuEntry ? 1 : 0;
    if (withProxy) {
        m_bWithProxy = 1;
        copyText(m_szProxyAddr, sizeof m_szProxyAddr, proxyAddr);
        copyText(m_szProxyUser, sizeof m_szProxyUser, proxyUser);
        copyText(m_szProxyPass, sizeof m_szProxyPass, proxyPass);
        if (proxyPort > 0)
            m_iProxyPort = proxyPort;
    }
}

CKestaBrowserPage::~CKestaBrowserPage()
{
    std::memset(m_szProxyPass, 0, sizeof m_szProxyPass);
}

void CKestaBrowserPage::envPath(char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%s/var/etc/daroved.env", kesta_fakeroot);
}

std::string CKestaBrowserPage::envText(const RECT& screen) const
{
    std::string text;
    CKestaNetClient* net = m_iPortId > 0 && g_pKestaClient ? g_pKestaClient->getNetClientOBJ(m_iPortId) : nullptr;
    char bind[128] = "";
    if (net && net->getNetBindName(bind) == 0 && bind[0]) {
        exportNumber(&text, "QONET_NETWORK_PORTID", m_iPortId);
        exportLine(&text, "QONET_NETWORK_DEVNAME", bind);
        CKestaProfile_NetSetup* setup = net->getStoreOBJ_NetSetup();
        CKestaResult_NetStat* stat = net->getStoreOBJ_NetStat();
        const int mode = setup ? setup->getNetMode() : 0;
        const unsigned char* peer = nullptr;
        if (stat && mode == 3)
            peer = reinterpret_cast<const unsigned char*>(stat->getPtr_PPPoE()) + 144;
        else if (stat && mode == 4)
            peer = reinterpret_cast<const unsigned char*>(stat->getPtr_DialUp()) + 72;
        if (peer) {
            char dotted[16];
            std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", peer[0], peer[1], peer[2], peer[3]);
            exportLine(&text, "QONET_NETWORK_P2P", dotted);
        }
    }
    exportLine(&text, "QUORFAKE_SCREEN_INDIRECT", "1");
    if (CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame) {
        char pipe[64];
        std::snprintf(pipe, sizeof pipe, "/var/dev/p-event%d", frame->getAppStackNum() + 1);
        exportLine(&text, "QUORFAKE_SCREEN_PIPEINPUT", pipe);
    }
    exportLine(&text, "QUORFAKE_SCREEN_PIPEOUTPUT", "");
    char rect[64];
    std::snprintf(rect, sizeof rect, "%d,%d,%d,%d", static_cast<int>(screen.left), static_cast<int>(screen.top),
                  static_cast<int>(screen.right), static_cast<int>(screen.bottom));
    exportLine(&text, "QUOR_DAROVED_RECT", rect);
    exportLine(&text, "QUOR_DAROVED_NOCAP", "1");
    if (m_szCharset[0])
        exportLine(&text, "QUOR_DAROVED_CHARSET", m_szCharset);
    if (m_szHome[0])
        exportLine(&text, "QUOR_DAROVED_HOMEURL", m_szHome);
    if (m_szStart[0])
        exportLine(&text, "QUOR_DAROVED_STARTURL", m_szStart);
    if (m_bPureText)
        exportLine(&text, "QUOR_DAROVED_PURETEXT", "1");
    if (m_bJavaScript)
        exportLine(&text, "QUOR_DAROVED_JAVASCRIPT", "1");
    if (m_bWithProxy) {
        exportLine(&text, "QUOR_DAROVED_WITHPROXY", "1");
        exportLine(&text, "QUOR_DAROVED_PROXYADDR", m_szProxyAddr);
        exportNumber(&text, "QUOR_DAROVED_PROXYPORT", m_iProxyPort);
        exportLine(&text, "QUOR_DAROVED_PROXYUSER", m_szProxyUser);
        exportLine(&text, "QUOR_DAROVED_PROXYPASS", m_szProxyPass);
    }
    return text;
}

int CKestaBrowserPage::writeEnvFile(const RECT& screen) const
{
    char path[512], temp[520];
    envPath(path, sizeof path);
    std::snprintf(temp, sizeof temp, "%s.XXXXXX", path);
    std::string text = envText(screen);
    const int fd = mkstemp(temp);
    int ret = 0;
    if (fd < 0) {
        ret = 31;
    } else {
        const bool ok = fchmod(fd, 0600) == 0 &&
                        write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
        close(fd);
        if (!ok || rename(temp, path) != 0) {
            unlink(temp);
            ret = 32;
        }
    }
    // The proxy password may be in it.
    std::fill(text.begin(), text.end(), '\0');
    quorlog(2, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CKestaBrowserPage::onCreatePrepare()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    ClientToScreen(m_hWnd, &rc.left, &rc.top);
    ClientToScreen(m_hWnd, &rc.right, &rc.bottom);
    const int rcWrite = writeEnvFile(rc);
    CMainPage::onCreatePrepare();
    return rcWrite;
}

int CKestaBrowserPage::onCreateChild()
{
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    if (!AfxGetMainFrame() || !frame)
        return 0;
    CKestaBrowserWnd* wnd = allocBrowserContainer(frame->getAppStackNum() + 1, m_bJavaScript);
    if (!wnd)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (!wnd->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, IDC_BROWSER, this, kBrowserStyle,
                           0))
        delete wnd;
    return 0;
}

CKestaBrowserWnd* CKestaBrowserPage::allocBrowserContainer(int, int flag)
{
    return new CKestaBrowserWnd("", flag, m_szHome, m_szStart);
}

int CKestaBrowserPage::onDeleteChild(int deleteAll)
{
    if (CWnd* wnd = getChild(IDC_BROWSER))
        delete wnd;
    return CMainPage::onDeleteChild(deleteAll);
}

int CKestaBrowserPage::hideBrowser()
{
    if (auto* wnd = dynamic_cast<CKestaBrowserWnd*>(getChild(IDC_BROWSER)))
        wnd->hideBrowser();
    return 0;
}

int kestaBrowserNavigationText(int pageId, char* buf, size_t size)
{
    if (!buf)
        return 1;
    switch (pageId) {
    case 33101:
        std::snprintf(buf, size, ">%s->%s->%s", g_strHomePage, g_strMenuEntry_Files, g_strMenuEntry_FilesBrowse);
        break;
    case 33102:
        std::snprintf(buf, size, ">%s->%s->%s", g_strHomePage, g_strMenuEntry_Files, g_strMenuEntry_USBDBrowse);
        break;
    case 31402:
        std::snprintf(buf, size, ">%s->%s->%s", g_strHomePage, g_strMenuEntry_Utilities, g_strMenuEntry_Help);
        break;
    default: std::snprintf(buf, size, "%s", g_strWebModeBrowser); break;
    }
    return 1;
}

int CKestaBrowserPage::getTopNavigationText(char* buf, size_t size)
{
    return kestaBrowserNavigationText(getID(), buf, size);
}
