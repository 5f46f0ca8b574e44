// The IPTV page's outside programs and system tools, on the shell's test
// frame with the stand-ins installed under the test's root: the argument
// vectors as the stand-ins record them, the flags and the read-only state,
// a stop that kills and reaps our child (and, with no child known, only our
// user's processes of that name), the tool vectors with the short device
// name, the analyser's reports reaching the page only while it runs, and
// the save hooks handed to the current tab.
#include "base/qolog.h"
#include "client/IpcUnit.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/iptv/KestaIPTVTest_Base.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"
#include "store/features/KestaIptvRecords.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace shelltest;

namespace {

// Reads the third word of the stat file, which is the state letter after the pid and the bracketed
// name. A name with a space in it would shift the words, so this suits only one-word program names
// such as the two used here.
bool processThere(pid_t pid)
{
    // A zombie is no process any more for the page.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string skip, state;
    // When the pid is gone the file does not open, the first read fails and the answer is false,
    // the same as for state Z.
    return in >> skip >> skip >> state && state != "Z";
}

// A tab that records the save hooks.
class CRecordTab : public CKestaIPTVTest_Base {
public:
    // A test can check that a call came through the page in two ways, by the entry added to seen
    // and by the hook's own return value.
    CRecordTab() : CKestaIPTVTest_Base("rec", 1002) {}
    CStoreOBJ_base* getSavingOBJ(char* title, size_t size) override
    {
        seen.push_back("get");
        std::snprintf(title, size, "IPTV Probe Result");
        // Only the address matters: the test compares it with what the page returns, and the tab
        // is never used as a real store object here.
        return reinterpret_cast<CStoreOBJ_base*>(this);
    }
    int saveResultBegin(CStoreOBJ_base*, const char* name) override
    {
        seen.push_back(std::string("begin ") + name);
        return 5;
    }
    int saveResultEnd(CStoreOBJ_base*, const char* name, int ok) override
    {
        seen.push_back(std::string("end ") + name + " " + std::to_string(ok));
        // 6 differs from saveResultBegin's 5 and from the page's -1 when it has no tab, so a 6
        // from the page can only have come from here.
        return 6;
    }
    int SetTimer() override
    {
        seen.push_back("timer");
        return 0;
    }
    std::vector<std::string> seen;
};

using IptvPrograms = iptvtest::IptvTest;

// Runs each program through the same start, check and stop cycle. The table holds pointers to
// members, so a further program needs only a new row.
TEST_F(IptvPrograms, TheThreeArgumentVectorsAndTheirFlags)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    std::snprintf(p->m_szDevName, sizeof p->m_szDevName, "eth0.10");
    setChannel(p, "239.1.2.3", "5000");
    // Builds the token as lower-case hex, so 255 would give 0xff. The check after it rules out a
    // zero token, which would make the -o argument meaningless as a proof.
    const std::string cookie = "0x" + [&] {
        std::ostringstream s;
        s << std::hex << p->getReplyToken();
        return s.str();
    }();
    ASSERT_NE("0x0", cookie);
    const std::string ui = std::to_string(uiPort());
    const struct {
        const char* what;
        int (CKestaIPTVTestPage::*start)();
        int (CKestaIPTVTestPage::*stop)();
        int32_t CKestaIPTVTestPage::*flag;
        std::string line;
    } cases[] = {
        {"analysis", &CKestaIPTVTestPage::iptvTestStart, &CKestaIPTVTestPage::iptvTestStop,
         &CKestaIPTVTestPage::m_bAnalysRunning,
         "vqmon-iptv-app -f eth0.10 -i 239.1.2.3 -p 5000 -m 2001 -P 1002 -o " + cookie + " -u " + ui},
        {"probe", &CKestaIPTVTestPage::iptvProbeStart, &CKestaIPTVTestPage::iptvProbeStop,
         &CKestaIPTVTestPage::m_bProbeRunning,
         "vqmon-iptv-app -f eth0.10 -i 127.0.0.1 -p 1234 -m 2002 -P 1002 -o " + cookie + " -u " + ui},
        {"viewer", &CKestaIPTVTestPage::iptvViewStart, &CKestaIPTVTestPage::iptvViewStop,
         &CKestaIPTVTestPage::m_bViewerRunning, "ffmpeg-iptv-app -f eth0.10 -i 239.1.2.3 -p 5000"},
    };
    // The port message is expected in the captured stderr, so the log level is raised for the loop
    // and put back to err after it.
    quorlog_set_level("inf");
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, (p->*c.start)());
        // This also ends the capture. GoogleTest allows one stderr capture at a time, so each
        // round must end its own before the next begins.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.line, waitLine(++n));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It is true for analysis and probe, which share analyserPid, and false for the
        // viewer, which must not log the port message.
        const bool analyser = c.line.rfind("vqmon", 0) == 0;
        EXPECT_EQ(analyser, log.find("Kesta UI stays on " + ui + " port.") != std::string::npos) << log;
        EXPECT_EQ(1, p->*c.flag);
        EXPECT_EQ(1, p->isReadOnly());
        // Taken before the stop, because afterwards the page answers -1 and the process could no
        // longer be looked up.
        const pid_t pid = analyser ? p->analyserPid() : p->viewerPid();
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(processThere(pid));
        EXPECT_EQ(0, (p->*c.stop)());
        EXPECT_EQ(0, p->*c.flag);
        EXPECT_EQ(0, p->isReadOnly());
        // Killed and reaped: no zombie left, not our child any more.
        EXPECT_FALSE(processThere(pid));
        // -1 means the pid is no longer a child of this process. A child still running would give
        // 0, and an unreaped one would give its pid; WNOHANG keeps the call from blocking in the
        // first case.
        EXPECT_EQ(-1, waitpid(pid, nullptr, WNOHANG));
        EXPECT_EQ(-1, analyser ? p->analyserPid() : p->viewerPid());
    }
    quorlog_set_level("err");
}

// Sets the read-only state and the flag by hand, with no viewer started, so the stop has no child
// of its own to end and must still return 0 and clear both.
TEST_F(IptvPrograms, AStopWithNothingRunningStillClearsReadOnly)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    p->setReadOnly(1, 1);
    p->m_bViewerRunning = 1;
    EXPECT_EQ(0, p->iptvViewStop());
    EXPECT_EQ(0, p->isReadOnly());
    EXPECT_EQ(0, p->m_bViewerRunning);
}

// A start with a path that does not exist returns 0 and leaves the page read-only with the flag
// set, just as a good start does. The return value therefore does not tell whether the program
// runs, and a stop is still needed to release the page.
TEST_F(IptvPrograms, AMissingProgramStillSetsTheFlag)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    g_stKestaIPTVSettings.viewer = "/usr/local/bin/no-such-viewer";
    EXPECT_EQ(0, p->iptvViewStart());
    EXPECT_EQ(1, p->m_bViewerRunning);
    EXPECT_EQ(1, p->isReadOnly());
    EXPECT_EQ(0, p->iptvViewStop());
    EXPECT_EQ(0, p->m_bViewerRunning);
}

// With no child known, a stop ends our user's processes of the program's
// name and leaves another user's alone.
TEST_F(IptvPrograms, AStopByNameSparesAnotherUsersProcess)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to start a process as another user";
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    const std::string viewer = m_root.file("/usr/local/bin/ffmpeg-iptv-app");
    // The process started as the other user has to reach the program too, so each directory on the
    // way must be searchable by everyone.
    for (const char* d : {"", "/usr", "/usr/local", "/usr/local/bin"})
        chmod(m_root.file(d).c_str(), 0755);
    auto startAs = [&](uid_t uid) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The group is changed first, since after setuid has dropped root the process may no
            // longer change it.
            if (uid != getuid() && (setgid(65534) != 0 || setuid(uid) != 0))
                _exit(126);
            // Returns only on failure. The child then leaves through _exit, so it does not run the
            // test process's exit handlers or flush its buffered output a second time.
            execl(viewer.c_str(), "ffmpeg-iptv-app", static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    };
    const pid_t ours = startAs(getuid());
    const pid_t theirs = startAs(65534);
    ASSERT_GT(ours, 0);
    ASSERT_GT(theirs, 0);
    // Both have become the program before the stop looks.
    auto named = [](pid_t pid) {
        std::string comm;
        std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), comm);
        return comm == "ffmpeg-iptv-app";
    };
    // Between fork and exec a child still bears the test binary's name, and a stop by name would
    // miss it. The wait polls every 5 ms for at most 5 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((!named(ours) || !named(theirs)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(named(ours) && named(theirs));
    // Both processes were started by the test and not by the page, so the page knows no child and
    // the stop has to go by name.
    ASSERT_EQ(-1, p->viewerPid());
    EXPECT_EQ(0, p->iptvViewStop());
    int status = 0;
    // The test is the parent and collects the status itself. Getting the pid back shows that the
    // stop left the process unreaped, and the status shows that SIGKILL ended it.
    ASSERT_EQ(ours, waitpid(ours, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(processThere(theirs));
    // The spared process would outlive the test, so it is ended and reaped here.
    kill(theirs, SIGKILL);
    waitpid(theirs, nullptr, 0);
}

TEST_F(IptvPrograms, TheToolsGetTheShortDeviceNameInOrder)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    // The page's own creation ran the steps once already.
    unlink(m_root.file("/tools.log").c_str());
    std::snprintf(p->m_szDevName, sizeof p->m_szDevName, "eth0.10");
    // Step 0 loads the five modules, turns promiscuous mode on and adds the multicast route, 7
    // lines. Step 1 unloads the modules and turns the mode off, 6 lines. The tools are given eth0,
    // the part of eth0.10 before the dot.
    EXPECT_EQ(0, p->runToolSteps(0));
    EXPECT_EQ(0, p->runToolSteps(1));
    const std::vector<std::string> want = {
        "insmod /lib/modules/v4l2-common.ko",
        "insmod /lib/modules/v4l1-compat.ko",
        "insmod /lib/modules/compat_ioctl32.ko",
        "insmod /lib/modules/videodev.ko",
        "insmod /lib/modules/mx27_output.ko",
        "ifconfig eth0 promisc",
        "route add -net 224.0.0.0 netmask 224.0.0.0 eth0",
        "rmmod mx27_output",
        "rmmod videodev",
        "rmmod v4l2-common",
        "rmmod v4l1-compat",
        "rmmod compat_ioctl32",
        "ifconfig eth0 -promisc",
    };
    // Comparing whole vectors checks order and count as well, so a repeated or extra command fails
    // too.
    EXPECT_EQ(want, lines("/tools.log"));
}

TEST_F(IptvPrograms, ADeviceNameTheToolsMayNotTakeSkipsTheInterfaceSteps)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    for (const char* name : {"et;x", ""}) {
        SCOPED_TRACE(name);
        // Cleared for each name, or the second round would count the first round's lines too.
        unlink(m_root.file("/tools.log").c_str());
        std::snprintf(p->m_szDevName, sizeof p->m_szDevName, "%s", name);
        p->runToolSteps(0);
        p->runToolSteps(1);
        const std::vector<std::string> got = lines("/tools.log");
        // Five insmod and five rmmod lines remain of the usual 13; the two ifconfig lines and the
        // route line are the ones left out.
        ASSERT_EQ(10u, got.size());
        for (const std::string& l : got)
            EXPECT_TRUE(l.rfind("insmod ", 0) == 0 || l.rfind("rmmod ", 0) == 0) << l;
    }
}

TEST_F(IptvPrograms, TheAnalysersReportsReachThePageOnlyWhileItRuns)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    ASSERT_NE(nullptr, p->m_pIptvClient);
    std::snprintf(p->m_szDevName, sizeof p->m_szDevName, "eth0");
    setChannel(p, "239.1.2.3", "5000");
    // These point into the client's own result buffers, so the checks below see whatever a
    // received unit has written there.
    auto* analys = static_cast<stIPC_IPTV_analys*>(p->m_pIptvClient->getResultOBJ_analys()->getStoreBuffPtr());
    auto* probe = static_cast<stIPC_IPTV_probe*>(p->m_pIptvClient->getResultOBJ_probe()->getStoreBuffPtr());
    ASSERT_EQ(0, analys->actual_programs());

    p->iptvTestStart();
    EXPECT_TRUE(receiveUntil([&] { return analys->actual_programs() == 3; }));
    p->iptvTestStop();

    p->iptvProbeStart();
    EXPECT_TRUE(receiveUntil([&] { return probe->chan_num() == 3; }));
    EXPECT_EQ("239.255.0.1", record_get_text(probe->chan_hosts(), 32));
    // While the probe runs, a unit to the page from any loopback port is taken...
    sendUnit(20400, p->getReplyToken(), stIPC_IPTV_probe::kSize);
    EXPECT_TRUE(receiveUntil([&] { return probe->chan_num() == 9; }));
    // ...but not one to another window.
    probe->set_chan_num(0);
    // The count was put back to 0 first, so a 9 left from the accepted unit cannot pass for a new
    // one. This unit differs from that one only in its token, one too high.
    sendUnit(20400, p->getReplyToken() + 1, stIPC_IPTV_probe::kSize);
    EXPECT_FALSE(receiveUntil([&] { return probe->chan_num() == 9; }, 300));
    p->iptvProbeStop();
    // After the stop such a unit is refused.
    sendUnit(20400, p->getReplyToken(), stIPC_IPTV_probe::kSize);
    // Same port, token and size as the unit accepted earlier; only the stopped probe makes the
    // difference.
    EXPECT_FALSE(receiveUntil([&] { return probe->chan_num() == 9; }, 300));
}

TEST_F(IptvPrograms, SavingIsHandedToTheCurrentTab)
{
    CKestaIPTVTestPage* p = openPage();
    ASSERT_NE(nullptr, p);
    // Without the Setup tab the page opens on.
    p->deleteSetupUI();
    char title[64] = "x";
    // With no tab to ask, the page gives a null object and -1 from both save calls.
    EXPECT_EQ(nullptr, p->getSavingOBJ(title, sizeof title));
    EXPECT_EQ(-1, p->saveResultBegin(nullptr, "r1"));
    EXPECT_EQ(-1, p->saveResultEnd(nullptr, "r1", 0));

    auto* tab = new CRecordTab;
    ASSERT_TRUE(tab->createWindow(0, 0, 100, 100, 102, p, WS_VISIBLE, 0));
    EXPECT_EQ(tab, p->getTestTab());
    // Compares addresses only. The title buffer must now hold the tab's text in place of the x it
    // started with.
    EXPECT_EQ(reinterpret_cast<CStoreOBJ_base*>(tab), p->getSavingOBJ(title, sizeof title));
    EXPECT_STREQ("IPTV Probe Result", title);
    EXPECT_EQ(6, p->saveResultEnd(nullptr, "r1", 1));
    p->iptvTestStart();
    p->iptvTestStop();
    // There is no begin entry because saveResultBegin was called only before the tab existed. The
    // single timer entry covers the start and stop together.
    EXPECT_EQ((std::vector<std::string>{"get", "end r1 1", "timer"}), tab->seen);
}

}  // namespace
