// The hosted programs' pages and controls against the stand-in installed as
// packcap and resultman: the argument and environment lines it records, one
// start for two paints, the stop by SIGKILL and wait by process id (also for
// one ignoring SIGTERM) of the program and everything it started or left,
// also outside its group, a same-named process not ours left alone, a missing
// program, the input messages, the frame hooks' pages and the menu selection
// 33108 through the frame's menu entry hook.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/qolog.h"
#include "gui/framework/CMenuEntry.h"
#include "platform-ui/hosted/KestaHostedHooks.h"
#include "platform-ui/hosted/KestaHostedPage.h"
#include "platform-ui/hosted/KestaHostedWnd.h"
#include "platform-ui/pcap/KestaPCAPDetailPage.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"
#include "platform-ui/shell/controls/KestaHostedChild.h"
#include "platform-ui/shell/tests/support/ShellBarHooks.h"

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
const std::string kBin = "/usr/local/kesta/bin/";

// True while the process runs (not ended, not a zombie).
bool running(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

void copyStandIn(const std::string& to)
{
    std::ifstream in(KESTA_BROWSER_BIN, std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
    chmod(to.c_str(), 0700);
}

class Hosted : public ShellTest {
protected:
    void prepare() override
    {
        m_root.put("/var/etc/.keep", "");
        m_root.put(kBin + ".keep", "");
        for (const char* name : {"packcap", "resultman"})
            copyStandIn(m_root.file(kBin + name));
    }
    void TearDown() override
    {
        closeFrame();
        CKestaHostedWnd::STOP_WAIT_MS = 3000;
        ShellTest::TearDown();
    }
    std::string log(const char* name) const { return m_root.read(kBin + name + ".log"); }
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
    CKestaHostedPage* open(int id, const void* data, int size)
    {
        m_frame->pages = [](int pageId, void* param) -> CMainPage* {
            if (CMainPage* page = kestaNetpcapAllocPage(pageId, param))
                return page;
            return kestaFmanAllocPage(pageId, param);
        };
        m_frame->gotoPage(id, data, size, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaHostedPage*>(m_frame->getMainPage(id));
    }
    CKestaHostedWnd* container(CKestaHostedPage* page)
    {
        return page ? dynamic_cast<CKestaHostedWnd*>(page->getChild(CKestaHostedPage::IDC_CONTAINER)) : nullptr;
    }
    // Closes the page: the stop's log lines (stderr) and its time in ms.
    std::string closeLogged(CKestaHostedPage* page, long* ms)
    {
        const int32_t level = __quor_log_level;
        __quor_log_level = 1;
        testing::internal::CaptureStderr();
        const auto start = Clock::now();
        page->closePage(0);
        settle();
        __quor_log_level = level;
        *ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        return testing::internal::GetCapturedStderr();
    }
};

TEST(HostedArgs, RectangleSixtyPixelsLower)
{
    char text[64];
    CKestaHostedWnd::argumentText(RECT{0, 60, 480, 360}, text, sizeof text);
    EXPECT_STREQ("0,120,480,420", text);
    CKestaHostedWnd::argumentText(RECT{-5, -70, 10, 0}, text, sizeof text);
    EXPECT_STREQ("-5,-10,10,60", text);
}

TEST(HostedEnv, LinesForStackPortAndBindName)
{
    const RECT rc{0, 60, 480, 360};
    const std::string tail = "export QUORFAKE_SCREEN_PIPEOUTPUT=\"\"\n"
                             "export QUOR_DAROVED_RECT=\"0,60,480,360\"\n"
                             "export QUOR_DAROVED_NOCAP=\"1\"\n";
    EXPECT_EQ("export QUORFAKE_SCREEN_INDIRECT=\"1\"\n"
              "export QUORFAKE_SCREEN_PIPEINPUT=\"/var/dev/p-event1\"\n" +
                  tail,
              CKestaHostedPage::envText(0, "eth0", nullptr, 0, rc))
        << "no port: no network lines";
    EXPECT_NE(std::string::npos, CKestaHostedPage::envText(0, nullptr, nullptr, 2, rc).find("\"/var/dev/p-event3\"\n"));
    EXPECT_EQ(std::string::npos, CKestaHostedPage::envText(0, nullptr, nullptr, -1, rc).find("PIPEINPUT"))
        << "no frame: no pipe line";
    const unsigned char peer[4] = {10, 1, 2, 3};
    struct Case {
        const char* bind;
        bool written;
    } cases[] = {{"eth0", true},   {"ppp0:1", true},          {"eth0$(x)", false},
                 {"", false},      {"a23456789012345", true}, {"a234567890123456", false},
                 {"eth 0", false}, {"eth0\"", false}};
    for (const Case& c : cases) {
        const std::string text = CKestaHostedPage::envText(5, c.bind, peer, 0, rc);
        const std::string net = std::string("export QONET_NETWORK_PORTID=\"5\"\n"
                                            "export QONET_NETWORK_DEVNAME=\"") +
                                c.bind + "\"\nexport QONET_NETWORK_P2P=\"10.1.2.3\"\n";
        EXPECT_EQ(c.written, text.rfind(net, 0) == 0) << c.bind << "\n" << text;
        EXPECT_EQ(c.written, text.find("QONET_") != std::string::npos) << c.bind;
    }
}

TEST_F(Hosted, CaptureManagerStartsOnceAndStopsOnLeaving)
{
    CKestaHostedPage* page = open(CKestaPackCapPage::PAGE_ID, nullptr, 0);
    ASSERT_NE(nullptr, page);
    CKestaHostedWnd* wnd = container(page);
    ASSERT_NE(nullptr, dynamic_cast<CKestaPackCapWnd*>(wnd));
    ASSERT_TRUE(until([&] { return log("packcap").find("started") != std::string::npos; })) << log("packcap");
    const pid_t pid = wnd->getPid();
    EXPECT_GT(pid, 0);
    EXPECT_EQ(pid, g_pidHostedChild);
    EXPECT_TRUE(wnd->isStarted());
    wnd->invalidateRect(nullptr, 1, 0);
    settle();
    EXPECT_EQ(pid, wnd->getPid()) << "a second paint starts none";
    EXPECT_EQ(-1, dynamic_cast<CKestaPackCapWnd*>(wnd)->forkPackCapAPP());
    const RECT on = clientOnScreen(wnd);
    char args[64];
    CKestaHostedWnd::argumentText(on, args, sizeof args);
    const std::string text = log("packcap");
    EXPECT_NE(std::string::npos, text.find(std::string("arg: packcap\narg: ") + args + "\n")) << text;
    const RECT pageOn = clientOnScreen(page);
    const std::string env = m_root.read("/var/etc/daroved.env");
    EXPECT_EQ(CKestaHostedPage::envText(0, nullptr, nullptr, m_frame->getAppStackNum(), pageOn), env);
    EXPECT_NE(std::string::npos, text.find("env: export QUOR_DAROVED_NOCAP=\"1\"\n")) << text;
    struct stat st {};
    ASSERT_EQ(0, stat(m_root.file("/var/etc/daroved.env").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    char nav[256] = "";
    page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ("Browser", nav);
    EXPECT_EQ(1, page->isWithMenuEntry());
    EXPECT_EQ(CKestaPackCapPage::PAGE_ID, page->getMenuEntryID());
    long ms = 0;
    const std::string err = closeLogged(page, &ms);
    EXPECT_NE(std::string::npos, err.find("wait packcap application(pid=" + std::to_string(pid) + ") to stop ..."))
        << err;
    EXPECT_NE(std::string::npos, err.find("kill packcap application(pid=" + std::to_string(pid) + ") with SIGKILL"));
    EXPECT_NE(0, kill(pid, 0)) << "killed and reaped";
    EXPECT_EQ(-1, g_pidHostedChild);
    EXPECT_LT(ms, 2000);
}

TEST_F(Hosted, OneIgnoringSigtermStillEnds)
{
    m_root.put(kBin + "packcap.ignore-sigterm", "");
    CKestaHostedPage* page = open(CKestaPackCapPage::PAGE_ID, nullptr, 0);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(until([&] { return log("packcap").find("started") != std::string::npos; }));
    const pid_t pid = container(page)->getPid();
    kill(pid, SIGTERM);
    usleep(100000);
    EXPECT_EQ(0, kill(pid, 0)) << "SIGTERM is ignored";
    long ms = 0;
    closeLogged(page, &ms);
    EXPECT_NE(0, kill(pid, 0));
}

TEST_F(Hosted, ASameNamedProcessNotOursIsLeftAlone)
{
    // A packcap of another root, not our child's.
    const std::string other = m_root.file("/other") + kBin;
    m_root.put("/other" + kBin + ".keep", "");
    copyStandIn(other + "packcap");
    const pid_t stranger = fork();
    if (stranger == 0) {
        execl((other + "packcap").c_str(), "packcap", "stranger", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(stranger, 0);
    CKestaHostedPage* page = open(CKestaPackCapPage::PAGE_ID, nullptr, 0);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(until([&] { return log("packcap").find("started") != std::string::npos; }));
    long ms = 0;
    closeLogged(page, &ms);
    EXPECT_LT(ms, 2000) << "the stop waits for ours alone";
    EXPECT_EQ(0, kill(stranger, 0)) << "the stranger runs on";
    kill(stranger, SIGKILL);
    waitpid(stranger, nullptr, 0);
}

// A capture manager that starts a program of its own and never waits for it
// (its capture engine): leaving the page ends that program too, and so does
// the frame going with the page still open; also when that program left the
// manager's process group (a daemon's setsid and second fork, or a group of
// its own) and when the manager itself has ended already.
TEST_F(Hosted, StopEndsWhatTheManagerStartedToo)
{
    struct Case {
        const char* marker;  // the stand-in's way of starting it
        bool managerEnds;    // the manager ends at once after starting it
        bool frameGoes;      // the frame goes instead of the page
    };
    std::vector<Case> cases;
    for (const char* marker : {".detach", ".detach-group"})
        for (const bool managerEnds : {false, true})
            for (const bool frameGoes : {false, true})
                cases.push_back({marker, managerEnds, frameGoes});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marker) + (c.managerEnds ? ", the manager ended" : ", the manager runs") +
                     (c.frameGoes ? ", the frame goes" : ", the page closes"));
        for (const char* marker : {".detach", ".detach-group", ".exit-after-detach"})
            unlink(m_root.file(kBin + "packcap" + marker).c_str());
        m_root.put(kBin + "packcap" + c.marker, "");
        if (c.managerEnds)
            m_root.put(kBin + "packcap.exit-after-detach", "");
        unlink(m_root.file(kBin + "packcap.log").c_str());
        CKestaHostedPage* page = open(CKestaPackCapPage::PAGE_ID, nullptr, 0);
        ASSERT_NE(nullptr, page);
        const std::string marker = "detached: ";
        ASSERT_TRUE(until([&] { return log("packcap").find(marker) != std::string::npos; })) << log("packcap");
        if (c.managerEnds) {
            ASSERT_TRUE(until([&] { return log("packcap").find("ended: at once") != std::string::npos; }));
        }
        const std::string text = log("packcap");
        const pid_t detached = static_cast<pid_t>(std::stol(text.substr(text.find(marker) + marker.size())));
        const pid_t manager = container(page)->getPid();
        ASSERT_GT(detached, 0);
        ASSERT_NE(detached, manager);
        ASSERT_TRUE(running(detached));
        if (c.frameGoes) {
            closeFrame();
            openFrame();
        } else {
            long ms = 0;
            closeLogged(page, &ms);
            EXPECT_LT(ms, 2000);
        }
        EXPECT_FALSE(running(manager));
        EXPECT_TRUE(until([&] { return !running(detached); })) << "the manager's own program runs on";
        if (running(detached))
            kill(detached, SIGKILL);
    }
}

TEST_F(Hosted, MissingProgramShowsTheCaptionAndIsReaped)
{
    unlink(m_root.file(kBin + "resultman").c_str());
    const int32_t block = 1;
    CKestaHostedPage* page = open(CKestaResultManPage::PAGE_ID, &block, sizeof block);
    ASSERT_NE(nullptr, page);
    auto* wnd = dynamic_cast<CKestaResultManWnd*>(container(page));
    ASSERT_NE(nullptr, wnd);
    char caption[64] = "";
    wnd->getCaption(caption, sizeof caption);
    EXPECT_STREQ("Launch Result Manager ...", caption);
    EXPECT_TRUE(wnd->isStarted());
    ASSERT_TRUE(until([&] { return g_pidHostedChild == -1; })) << "the child ends; SIGCHLD reaps it";
    char nav[256] = "";
    page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home->Files->Saved", nav);
    EXPECT_EQ(0, page->isWithMenuEntry());
    long ms = 0;
    closeLogged(page, &ms);
    EXPECT_LT(ms, 1000);
}

TEST_F(Hosted, InputMessagesAreClaimed)
{
    CKestaHostedPage* page = open(CKestaPackCapPage::PAGE_ID, nullptr, 0);
    ASSERT_NE(nullptr, page);
    CKestaHostedWnd* wnd = container(page);
    ASSERT_NE(nullptr, wnd);
    for (int code = 1; code <= 31; ++code)
        EXPECT_EQ(1, wnd->canHandleMiscMsg(code)) << code;
    EXPECT_EQ(0, wnd->canHandleMiscMsg(0));
    EXPECT_EQ(0, wnd->canHandleMiscMsg(32));
    struct CMoves : CKestaPackCapWnd {
        int x = 0, y = 0;
        int onMouseMove(WPARAM, int mx, int my) override
        {
            x = mx;
            y = my;
            return 0;
        }
    } moves;
    moves.onMiscMsg(MSG_MOUSEMOVE, 0, static_cast<LPARAM>((0xFFF6u << 16) | 0xFFFBu));
    EXPECT_EQ(-5, moves.x);
    EXPECT_EQ(-10, moves.y);
    page->closePage(0);
    settle();
}

TEST_F(Hosted, HookPages)
{
    struct Case {
        int id;
        bool withData;
        const char* kind;  // "" none
    } cases[] = {{33108, false, "packcap"}, {37051, false, "capture"}, {33101, true, "resultman"},
                 {33101, false, ""},        {33102, true, ""},         {31401, false, ""}};
    const int32_t block = 7;
    for (const Case& c : cases) {
        const void* data = c.withData ? &block : nullptr;
        CMainPage* page = kestaNetpcapAllocPage(c.id, data);
        if (!page)
            page = kestaFmanAllocPage(c.id, data);
        const std::string want = c.kind;
        if (want.empty())
            EXPECT_EQ(nullptr, page) << c.id;
        else if (want == "packcap")
            EXPECT_NE(nullptr, dynamic_cast<CKestaPackCapPage*>(page));
        else if (want == "resultman")
            EXPECT_NE(nullptr, dynamic_cast<CKestaResultManPage*>(page));
        else if (auto* capture = dynamic_cast<CKestaPacketCapturePage*>(page))
            EXPECT_EQ(1002, capture->getPortID());
        else
            ADD_FAILURE() << c.id;
        delete page;
    }
    const int32_t port = 1003;
    for (const auto& c : std::vector<std::pair<const void*, int>>{{&port, 1003}, {nullptr, 0}}) {
        CMainPage* page = kestaNetpcapAllocPage(CKestaPCAPDetailPage::PAGE_ID, c.first);
        auto* detail = dynamic_cast<CKestaPCAPDetailPage*>(page);
        ASSERT_NE(nullptr, detail);
        EXPECT_EQ(c.second, detail->getPortID());
        delete page;
    }
}

TEST_F(Hosted, MenuSelectionOpensTheCaptureManagerThroughTheFrameHook)
{
    barHooks() = SBarHooks{};
    barHooks().netpcapMenu = [](CKestaMainFrame* frame, int code) { return kestaNetpcapMenuEntry(frame, code); };
    m_frame->topMenus = [](int) { return 1; };
    m_frame->recreateMenuEntry(1);
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(nullptr, menu);
    int sub = 0;
    for (int id : {33108, 31101}) {
        _QUORCTRL_MENUENTRYITEM item{id, 7, nullptr, "item"};
        menu->addSubMenu(1, sub++, &item);
    }
    std::vector<int> asked;
    m_frame->pages = [&](int id, void* param) -> CMainPage* {
        asked.push_back(id);
        return id == CKestaPackCapPage::PAGE_ID ? kestaNetpcapAllocPage(id, param) : nullptr;
    };
    // Another item is left to the frame's row; 33108 has no row of the
    // frame's own, only the hook opens it.
    for (const auto& c : std::vector<std::pair<int, int>>{{31101, 31101}, {33108, 33108}}) {
        SCOPED_TRACE(c.first);
        asked.clear();
        barHooks().seen.clear();
        ASSERT_EQ(0, menu->setActiveMenu(c.first, 0));
        m_frame->onMenuEntry(30112);
        settle();
        EXPECT_EQ(std::vector<int>{c.second}, asked);
        EXPECT_EQ((std::vector<std::string>{"menu netpcap 30112", "menu fman 30112"}), barHooks().seen);
    }
    barHooks() = SBarHooks{};
    auto* page = dynamic_cast<CKestaPackCapPage*>(m_frame->getMainPage(CKestaPackCapPage::PAGE_ID));
    ASSERT_NE(nullptr, page);
    page->closePage(0);
    settle();
}

}  // namespace
