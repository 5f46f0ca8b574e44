#include "platform-ui/iptools/KestaPlexaEZConnPage.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CMainFrame.h"
#include "gui/kit-ext/CtrlStatic.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaPlexaEZConnBox.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int CKestaPlexaEZConnPage::m_bDhcpdRunning = 0;
int CKestaPlexaEZConnPage::m_bDhcpConnected = 0;
char CKestaPlexaEZConnPage::m_szDhcpClientInfo[CKestaPlexaEZConnPage::INFO_SIZE] = {};
int CKestaPlexaEZConnPage::m_iScriptWaitMs = 10000;

extern char** environ;

namespace {

constexpr int kMaintainMessage = 61427;
constexpr int kTimerTicks = 100;
constexpr int kDetailDialog = 30071;
constexpr uint32_t kTextStyle = 0x8000121;
constexpr uint32_t kHiddenStyle = 0x121;
// The texts longer than a row wrap in the room the page gives them: the
// first takes the row below it, the warning its three rows.
constexpr uint32_t kWrappedStyle = kTextStyle | QSS_WORDWRAP;
constexpr gal_pixel kRed = 0xF800, kBlue = 0x001F, kGreen = 0x07E0;
// A lease file line is read at most this long; a longer line is skipped.
constexpr int kLineChars = 255;

std::string rooted(const char* rel)
{
    return std::string(kesta_fakeroot) + rel;
}

CKestaNetClient* managementClient()
{
    return g_pKestaClient ? g_pKestaClient->getNetClientOBJ(CKestaPlexaEZConnPage::PORT) : nullptr;
}

void deviceName(char* name, int size)
{
    name[0] = '\0';
    char dev[16] = {};
    int alias = -1;
    if (CKestaNetClient* net = managementClient())
        if (net->getNetDevName(dev, &alias) == 0)
            std::snprintf(name, size, "%.*s", static_cast<int>(sizeof dev), dev);
}

// "NAME.tmp" written and renamed over NAME, neither followed if a link.
void writeEnvironment(int keepIp)
{
    char dev[32];
    deviceName(dev, sizeof dev);
    char text[96];
    const int n =
        std::snprintf(text, sizeof text, "UDHCPD_IFACE=%s\nUDHCPD_KEEPIP_ONSTOP=%s\n", dev, keepIp ? "1" : "0");
    const std::string path = rooted("/var/etc/dhcpd.env");
    const std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        quorlog(1, "cannot write %s", tmp.c_str());
        return;
    }
    ::fchmod(fd, 0644);
    const bool ok = ::write(fd, text, n) == n;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        quorlog(1, "cannot write %s", path.c_str());
    }
}

// Starts the script without a shell and waits up to the bound; a script
// that does not end by then is killed and reaped.
void runScript(int start)
{
    const std::string script = rooted("/usr/etc/init.d/dhcpd");
    char* argv[] = {const_cast<char*>(script.c_str()), const_cast<char*>(start ? "start" : "stop"), nullptr};
    std::vector<char*> env;
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "WAIT_APP_STOPPED=", 17) != 0)
            env.push_back(*e);
    static char kWait[] = "WAIT_APP_STOPPED=1";
    if (!start)
        env.push_back(kWait);
    env.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        quorlog(1, "cannot start %s", script.c_str());
        return;
    }
    if (pid == 0) {
        ::execve(argv[0], argv, env.data());
        ::_exit(127);
    }
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(CKestaPlexaEZConnPage::m_iScriptWaitMs);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            return;
        if (std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    quorlog(1, "%s %s did not end within %d ms: killed", script.c_str(), argv[1],
            CKestaPlexaEZConnPage::m_iScriptWaitMs);
}

void append(const char* text)
{
    char* info = CKestaPlexaEZConnPage::m_szDhcpClientInfo;
    const size_t used = std::strlen(info);
    if (used + 1 >= CKestaPlexaEZConnPage::INFO_SIZE)
        return;
    std::snprintf(info + used, CKestaPlexaEZConnPage::INFO_SIZE - used, "%s", text);
}

// One line of the lease file into the detail text.
void scanLine(char* line)
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(line, "lease %u.%u.%u.%u {", &a, &b, &c, &d) == 4) {
        if (a > 255 || b > 255 || c > 255 || d > 255)
            return;
        CKestaPlexaEZConnPage::m_bDhcpConnected = 1;
        char text[64];
        std::snprintf(text, sizeof text, "%s: %u.%u.%u.%u\n", "Host", a, b, c, d);
        append(text);
        return;
    }
    static const char* const kKept[] = {"  starts", "  ends", "  binding", "  hardware"};
    for (const char* kept : kKept) {
        if (std::strncmp(line, kept, std::strlen(kept)) != 0)
            continue;
        line[std::strcspn(line, ";\n")] = '\0';
        std::string text(line);
        text += '\n';
        append(text.c_str());
        return;
    }
}

}  // namespace

int CKestaPlexaEZConnPage::detectDHCPLeases()
{
    m_bDhcpConnected = 0;
    m_szDhcpClientInfo[0] = '\0';
    const std::string path = rooted("/var/db/dhcpd.leases");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return 0;
    }
    char line[kLineChars + 2];  // the line, its newline and the NUL
    bool skipping = false;      // the rest of a line longer than a read
    while (std::fgets(line, sizeof line, f)) {
        const bool whole = std::strchr(line, '\n') != nullptr || std::feof(f);
        if (!skipping && whole)
            scanLine(line);
        skipping = !whole;
    }
    std::fclose(f);
    return 0;
}

int CKestaPlexaEZConnPage::switchDHCPService(int start, int keepIp)
{
    quorlog(2, "start(start=%d, keep=%d) ...", start, keepIp);
    writeEnvironment(keepIp);
    runScript(start);
    detectDHCPLeases();
    m_bDhcpdRunning = start ? 1 : 0;
    return 0;
}

CKestaPlexaEZConnPage::CKestaPlexaEZConnPage(const char* name)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    m_bDhcpdRunning = 0;
    detectDHCPLeases();
}

CKestaPlexaEZConnPage::~CKestaPlexaEZConnPage()
{
    if (m_bTimer)
        killTimer(getID());
    switchDHCPService(0, 1);
}

int CKestaPlexaEZConnPage::onCreateChild()
{
    RECT rc{};
    getClientRect(&rc);
    const int rowH = g_stUIScheme.rowHeight;
    const int x = rc.left + 10, w = rc.right - rc.left - 20;
    const int top = rc.top + g_stUIScheme.firstRowOffset;
    const _QUOR_CTRLDATA table[] = {
        {"quorstatic", kWrappedStyle, x, top, w, 2 * rowH, 0,
         "Please connect your PC's Ethernet port through the Ethernet management port on the side of the unit.",
         nullptr, nullptr, 0, nullptr},
        {"quorstatic", kTextStyle, x, top + 2 * rowH, w, rowH, 0, "Make sure your PC is set for DHCP mode.", nullptr,
         nullptr, 0, nullptr},
        {"quorstatic", kTextStyle, x, top + 4 * rowH, w, rowH, 0, "Launch Plexa, press connect, you should see me.",
         nullptr, nullptr, 0, nullptr},
        {"quorstatic", kHiddenStyle | QSS_WORDWRAP, x, top + 6 * rowH, w, 3 * rowH, IDC_WARNING,
         "Warning! The unit already has a valid IP connections to the network! Please disconnect first, then press "
         "Start again to reconnect.",
         nullptr, nullptr, 0, nullptr},
        {"quorstatic", kHiddenStyle, rc.left, rc.bottom - 2 * rowH, rc.right - rc.left, 2 * rowH, IDC_LEASE,
         "Plexa EZ DHCP Lease Detected!", nullptr, nullptr, 0, nullptr},
    };
    if (!initControls(1, static_cast<int>(sizeof table / sizeof table[0]), table))
        return -1;
    CMainPage::onCreateChild();
    if (CWnd* warning = getChild(IDC_WARNING))
        warning->setWindowFgColor(kRed, 1, 1);
    if (CWnd* lease = getChild(IDC_LEASE)) {
        lease->setWindowFgColor(kBlue, 1, 1);
        lease->setWindowBkColor(kGreen, 1, 1);
        if (g_stUIScheme.fonts[1])
            lease->setWindowFont(g_stUIScheme.fonts[1]);
    }
    postWndMessage(this, kMaintainMessage, 0, 0);
    m_bTimer = setTimer(getID(), kTimerTicks) ? 1 : 0;
    return 0;
}

int CKestaPlexaEZConnPage::onInitChild()
{
    const struct {
        int id, shown;
    } texts[] = {{IDC_WARNING, m_bPortConnected}, {IDC_LEASE, m_bDhcpConnected}};
    for (const auto& t : texts)
        if (CWnd* w = getChild(t.id)) {
            w->showWindow(t.shown ? SW_SHOW : SW_HIDE, 0);
            w->markWindowVisible(t.shown ? 1 : 0);
        }
    resetToolBox(-1);
    return CMainPage::onInitChild();
}

int CKestaPlexaEZConnPage::onMaintain(int)
{
    const int connected = m_bPortConnected, running = m_bDhcpdRunning, lease = m_bDhcpConnected;
    m_bPortConnected = g_pKestaClient && g_pKestaClient->isNetConnected(PORT) ? 1 : 0;
    // Once per change to connected: the stop blocks the thread.
    if (m_bPortConnected && !connected && (m_bDhcpdRunning || m_bDhcpConnected))
        switchDHCPService(0, 0);
    if (m_bDhcpdRunning) {
        detectDHCPLeases();
        if (m_bDhcpConnected)
            switchDHCPService(0, 1);
    }
    if (connected != m_bPortConnected || running != m_bDhcpdRunning || lease != m_bDhcpConnected)
        onInitChild();
    return 0;
}

int CKestaPlexaEZConnPage::onTimer(int timerId)
{
    if (timerId != getID())
        return CMainPage::onTimer(timerId);
    return onMaintain(0);
}

int CKestaPlexaEZConnPage::onPopupClosed(int id, int result)
{
    if (id == CMainFrame::IDD_UILIB_CLOSEPAGE && result == 6)
        continueClosePage(1);
    return 0;
}

int CKestaPlexaEZConnPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    switch (id) {
    case 30451:
        if (CKestaNetClient* net = managementClient())
            net->netDisconnect(this);
        return 0;
    case 30452: switchDHCPService(1, 0); break;
    case 30454: switchDHCPService(0, 0); break;
    case 30453:
        switchDHCPService(0, 0);
        switchDHCPService(1, 0);
        break;
    case 30455: popInfoDialog(kDetailDialog, "Plexa EZ DHCP Detail", m_szDhcpClientInfo, 0, 0, nullptr, 0, 0); return 0;
    default: return 0;
    }
    onInitChild();
    return 0;
}

int CKestaPlexaEZConnPage::isAbleClose(int force)
{
    if (force || !m_bDhcpdRunning)
        return 1;
    popCloseDialog();
    return 0;
}

const char* CKestaPlexaEZConnPage::getCloseTitle()
{
    return "Exit Plexa EZ?";
}

const char* CKestaPlexaEZConnPage::getCloseInfo()
{
    return "No DHCP request from PC detected, are you sure to exit Plexa EZ with Plexa EZ DHCP Server stopped?";
}

int CKestaPlexaEZConnPage::getTopText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", "Plexa EZ");
    return 1;
}

int CKestaPlexaEZConnPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", "Home", "Tools", "Advanced", "Plexa EZ");
    return 1;
}

CToolBox* CKestaPlexaEZConnPage::allocToolBox()
{
    return new CKestaPlexaEZConnBox("Tools", this);
}

int CKestaPlexaEZConnPage::isAbleDisconnectNet()
{
    return m_bPortConnected;
}

int CKestaPlexaEZConnPage::isAbleStartDHCP()
{
    return !m_bPortConnected && !m_bDhcpdRunning && !m_bDhcpConnected;
}

int CKestaPlexaEZConnPage::isAbleStopDHCP()
{
    return !m_bPortConnected && m_bDhcpdRunning;
}

int CKestaPlexaEZConnPage::isAbleRestartDHCP()
{
    return !m_bPortConnected && !m_bDhcpdRunning && m_bDhcpConnected;
}

int CKestaPlexaEZConnPage::isAbleViewDHCP()
{
    return !m_bPortConnected && m_bDhcpConnected;
}
