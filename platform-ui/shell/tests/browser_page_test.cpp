// The browser page and window against the browser's stand-in: the
// environment file byte by byte (0600, escaped values, a value with a
// newline left out), the arguments, one start for two paints, the 4 s grace
// of the kill marker, a program that ignores SIGINT killed before the next,
// SIGCHLD reaping.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/kestacfg.h"
#include "platform-ui/shell/controls/KestaBrowserWnd.h"
#include "platform-ui/shell/pages/KestaBrowserPage.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace shelltest;

namespace {

using Clock = std::chrono::steady_clock;

// A page whose window gets no start URL (the page's own always has one).
class CNoStartPage : public CKestaBrowserPage {
public:
    CNoStartPage()
        : CKestaBrowserPage("help browser", 0, nullptr, "http://h/", nullptr, 0, 0, 1, 0, nullptr, 0, nullptr, nullptr)
    {
    }
    // The page takes its browser window from this hook, so overriding it is enough to change the
    // URLs the program is given. The flag is handed on as it came, and only the last string, the
    // start URL, is left empty.
    CKestaBrowserWnd* allocBrowserContainer(int, int flag) override
    {
        return new CKestaBrowserWnd("", flag, "http://h/", "");
    }
};

class Browser : public ShellTest {
protected:
    // The .keep files come first because they bring their directories into being under m_root, and
    // an ofstream creates no missing directory.
    void prepare() override
    {
        m_root.put("/var/etc/.keep", "");
        m_root.put("/tmp/var/.keep", "");
        m_root.put("/usr/local/kesta/bin/.keep", "");
        const std::string to = m_root.file("/usr/local/kesta/bin/kesta-browser");
        std::ifstream in(KESTA_BROWSER_BIN, std::ios::binary);
        // The stream is a temporary, so the copy is flushed and closed at the end of this
        // statement. A file still open for writing could not be executed.
        std::ofstream(to, std::ios::binary) << in.rdbuf();
        // A file made by ofstream has no execute bit, and without one the window could not start
        // the program.
        chmod(to.c_str(), 0700);
        CKestaBrowserWnd::MARKER_WAIT_MS = 4000;
    }
    void TearDown() override
    {
        // Pages a failed test left open are closed here first, while that test's own waits still
        // apply. The waits are static and outlive the test, so they are put back afterwards for
        // the next one.
        closeFrame();
        CKestaBrowserWnd::MARKER_WAIT_MS = 4000;
        CKestaBrowserWnd::STOP_GRACE_MS = 5000;
        ShellTest::TearDown();
    }
    std::string log() const { return m_root.read("/usr/local/kesta/bin/kesta-browser.log"); }
    // Polls a condition while keeping the frame's IPC and messages moving, since the paint that
    // starts the browser needs a running message loop. The condition is looked at before the
    // deadline, so one that already holds succeeds at once, and a slow round can overrun the limit
    // a little.
    bool until(const std::function<bool()>& done, int seconds = 10)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (Clock::now() > end)
                return false;
            m_frame->onReceiveIPC(20000);
            pump();
        }
        return true;
    }
    CKestaBrowserPage* open(int id, const stBrowserPage_param& p)
    {
        m_frame->gotoPage(id, &p, sizeof p, 0, 0, 0);
        settle();
        // The cast gives null both for a page that did not open and for one of another class, so
        // callers assert on the result before using it.
        return dynamic_cast<CKestaBrowserPage*>(m_frame->getMainPage(id));
    }
    static stBrowserPage_param param(const char* home, const char* start)
    {
        stBrowserPage_param p;
        // Clearing the whole struct leaves the proxy off and its strings empty unless a test fills
        // them in afterwards.
        std::memset(&p, 0, sizeof p);
        std::snprintf(p.homeUrl, sizeof p.homeUrl, "%s", home);
        std::snprintf(p.startUrl, sizeof p.startUrl, "%s", start);
        p.flags[2] = 1;
        return p;
    }
};

TEST_F(Browser, TheEnvironmentFileByteForByte)
{
    // The quotes must come out as \" in the file, or they would end the quoted value early.
    stBrowserPage_param p = param("http://a/\"q\"", "");
    p.proxyOn = 1;
    // Inside double quotes a shell still runs $(...) and backticks, so the expected text has a
    // backslash before the dollar sign here and before each backtick of the user name.
    std::snprintf(p.proxyHost, sizeof p.proxyHost, "proxy$(reboot)");
    p.proxyPort = 3128;
    std::snprintf(p.proxyUser, sizeof p.proxyUser, "us`id`er");
    // A newline would split the export line in two. The expected text therefore ends with the user
    // name, with no line for the password, and the check on stderr makes sure that no message
    // repeats the value.
    std::snprintf(p.proxyPassword, sizeof p.proxyPassword, "line\nbreak");
    testing::internal::CaptureStderr();
    CKestaBrowserPage* page = open(31401, p);
    // The capture ends before the first assertion, so a failing one cannot return with stderr
    // still redirected.
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(nullptr, page);
    RECT rc{};
    page->getClientRect(&rc);
    // The file holds screen coordinates, so both corners of the client rectangle are converted,
    // each in place.
    ClientToScreen(page->getHwnd(), &rc.left, &rc.top);
    ClientToScreen(page->getHwnd(), &rc.right, &rc.bottom);
    const std::string expected = "export QUORFAKE_SCREEN_INDIRECT=\"1\"\n"
                                 "export QUORFAKE_SCREEN_PIPEINPUT=\"/var/dev/p-event" +
                                 std::to_string(m_frame->getAppStackNum() + 1) +
                                 "\"\n"
                                 "export QUORFAKE_SCREEN_PIPEOUTPUT=\"\"\n"
                                 "export QUOR_DAROVED_RECT=\"" +
                                 std::to_string(rc.left) + "," + std::to_string(rc.top) + "," +
                                 std::to_string(rc.right) + "," + std::to_string(rc.bottom) +
                                 "\"\n"
                                 "export QUOR_DAROVED_NOCAP=\"1\"\n"
                                 "export QUOR_DAROVED_CHARSET=\"GB2312-0\"\n"
                                 "export QUOR_DAROVED_HOMEURL=\"http://a/\\\"q\\\"\"\n"
                                 "export QUOR_DAROVED_STARTURL=\"http://127.0.0.1/home.html\"\n"
                                 "export QUOR_DAROVED_WITHPROXY=\"1\"\n"
                                 "export QUOR_DAROVED_PROXYADDR=\"proxy\\$(reboot)\"\n"
                                 "export QUOR_DAROVED_PROXYPORT=\"3128\"\n"
                                 "export QUOR_DAROVED_PROXYUSER=\"us\\`id\\`er\"\n";
    EXPECT_EQ(expected, m_root.read("/var/etc/daroved.env"))
        << "no QONET_ lines without a bind name; an empty start URL keeps the default";
    struct stat st {};
    ASSERT_EQ(0, stat(m_root.file("/var/etc/daroved.env").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_EQ(std::string::npos, err.find("break"));
    char nav[256] = "";
    page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ("Browser", nav);
}

TEST_F(Browser, ArgumentsOneStartAndTheGraceOnDeleting)
{
    m_frame->pages = [](int id, void*) -> CMainPage* { return id == 31402 ? new CNoStartPage : nullptr; };
    CKestaBrowserPage* page = open(31402, param("http://h/", ""));
    ASSERT_NE(nullptr, page);
    auto* wnd = dynamic_cast<CKestaBrowserWnd*>(page->getChild(CKestaBrowserPage::IDC_BROWSER));
    ASSERT_NE(nullptr, wnd);
    ASSERT_TRUE(until([&] { return log().find("started") != std::string::npos; })) << log();
    const pid_t first = g_pidThisBrowser;
    EXPECT_GT(first, 0);
    wnd->invalidateRect(nullptr, 1, 0);
    settle();
    EXPECT_EQ(first, g_pidThisBrowser) << "a second paint starts nothing";
    // Asked directly, the window refuses a second start with -1 while its program runs.
    EXPECT_EQ(-1, wnd->forkBrowserAPP());
    const std::string text = log();
    RECT rc{};
    wnd->getClientRect(&rc);
    POINT at{0, 0};
    ClientToScreen(wnd->getHwnd(), &at.x, &at.y);
    // Width and height are the client area's own, and only the top is moved down by 60. A 640 x
    // 400 window at 0,30 gives 640x400+0+90.
    const std::string geometry = std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top) + "+" +
                                 std::to_string(at.x) + "+" + std::to_string(at.y + 60);
    // The log has one line per argument, so matching the option and its value as one string also
    // proves that they are neighbours.
    EXPECT_NE(std::string::npos, text.find("arg: --geometry\narg: " + geometry + "\n")) << text;
    EXPECT_NE(std::string::npos, text.find("arg: --url-home\narg: http://h/\n"));
    EXPECT_EQ(std::string::npos, text.find("--url-start")) << "an empty start URL gives no argument";
    char nav[256] = "";
    page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home->Utilities->Help", nav);
    // Deleting the page: the marker, 4 s, SIGINT; SIGCHLD reaps it.
    const auto start = Clock::now();
    page->closePage(0);
    settle();
    const long ms =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    // The wait is 4000 ms, and 100 ms are allowed for timer rounding.
    EXPECT_GE(ms, 3900);
    struct stat st {};
    EXPECT_NE(0, lstat(m_root.file("/tmp/var/mark-killbrowser").c_str(), &st)) << "the marker is removed";
    ASSERT_TRUE(until([&] { return g_pidThisBrowser == -1; })) << "reaped on SIGCHLD";
    EXPECT_NE(std::string::npos, log().find("ended: SIGINT"));
}

TEST_F(Browser, OneIgnoringSigintIsKilledBeforeTheNext)
{
    // With no marker wait, closing the page goes straight to SIGINT. The shorter grace limits how
    // long the next start waits before it kills the old program.
    CKestaBrowserWnd::MARKER_WAIT_MS = 0;
    CKestaBrowserWnd::STOP_GRACE_MS = 500;
    m_root.put("/usr/local/kesta/bin/kesta-browser.ignore-sigint", "");
    CKestaBrowserPage* page = open(33102, param("", "http://s/"));
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(until([&] { return log().find("started") != std::string::npos; }));
    const pid_t stubborn = g_pidThisBrowser;
    page->closePage(0);
    settle();
    EXPECT_EQ(stubborn, g_pidThisBrowser) << "it ignores SIGINT and runs on";
    // Signal 0 delivers nothing and only asks whether the process exists. A dead but unreaped
    // child still counts as existing, so the later failing call shows reaping as well as death.
    EXPECT_EQ(0, kill(stubborn, 0));
    // The second program must obey SIGINT, or the last wait for -1 would run out.
    unlink(m_root.file("/usr/local/kesta/bin/kesta-browser.ignore-sigint").c_str());
    CKestaBrowserPage* next = open(33102, param("", "http://s/"));
    ASSERT_NE(nullptr, next);
    // The pid may pass through -1 between the two programs, so being different from the old one is
    // not enough.
    ASSERT_TRUE(until([&] { return g_pidThisBrowser > 0 && g_pidThisBrowser != stubborn; }));
    EXPECT_NE(0, kill(stubborn, 0)) << "killed and reaped before the next started";
    next->closePage(0);
    settle();
    ASSERT_TRUE(until([&] { return g_pidThisBrowser == -1; })) << g_pidThisBrowser << " " << log();
}

}  // namespace
