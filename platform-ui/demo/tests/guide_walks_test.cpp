// Every walk and run of the platform frame and the window-kit demo that the
// guide documents (README.md, docs/user-interface.md), as the guide gives its
// command, on the programs of this build (OSTRUM_BUILD: nothing is built or
// installed) with a run folder, application index and frame-buffer display
// of the case's own. A walk (--shots DIR) taps its way through and checks
// what it expects itself: it must end with 0 and leave the screenshots the
// guide shows. A run must come up, write its screenshot and print that it
// runs; a TERM then ends it and everything it started.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct SGuideWalk {
    const char* name;
    const char* script;  // under scripts/
    std::vector<std::string> args;
    // A walk's screenshots (with --shots); none: a run, up until stopped.
    std::vector<std::string> shots;
    // A run's line once it is up, and its screenshot under its run folder
    // ("N" the application index).
    const char* up = nullptr;
    const char* screenshot = nullptr;
    // scripts/demo takes no display: it runs on display 0.
    bool withDisplay = true;
};

void PrintTo(const SGuideWalk& walk, std::ostream* os)
{
    *os << "scripts/" << walk.script;
    for (const std::string& a : walk.args)
        *os << ' ' << a;
}

const char* const kPlatformUp = "the frame runs";
const char* const kPlatformShot = "platform-N/platform-N.png";

SGuideWalk platformRun(const char* name, std::vector<std::string> args)
{
    return SGuideWalk{name, "platform-demo", std::move(args), {}, kPlatformUp, kPlatformShot};
}

const std::vector<SGuideWalk>& guideWalks()
{
    static const std::vector<SGuideWalk> walks = {
        // The data card walk and its screenshots (docs/user-interface.md).
        {"DataCard",
         "platform-demo",
         {"--dcard"},
         {"dcard-icon", "dcard-page", "dcard-dialup", "dcard-provider-1", "dcard-connected", "dcard-tools"}},
        {"DataCardOption", "platform-demo", {"--dcard", "option"}, {"dcard-provider-1", "dcard-connected"}},
        // The IP tools walks (README.md, docs/user-interface.md).
        {"IpToolsDhcp", "iptools-demo", {}, {"walk-01", "passed", "ipv4-two-tags", "ping"}},
        {"Companion",
         "iptools-demo",
         {"--companion", "--lease", "--conflict"},
         {"companion", "lease-detail", "conflict"}},
        {"PingTrace", "iptools-demo", {"--ping"}, {"pingdone", "tracedone"}},
        {"ArpWizard", "iptools-demo", {"--arp"}, {"arp-page-1", "arp-page-3", "arp-saved"}},
        {"TcpThroughput", "iptools-demo", {"--tcp"}, {"tcppass", "throughput", "sessions"}},
        {"WebFtp", "iptools-demo", {"--ftp"}, {"ftp-download", "ftp-upload", "http-get", "browser-setup"}},
        {"VoipPhone", "iptools-demo", {"--voip"}, {"voip-registered", "voip-trace-view", "voip-dtmf-keys"}},
        {"VoipClient", "iptools-demo", {"--voip", "--voip-test", "client"}, {"voip-client-mos", "voip-client-done"}},
        {"VoipHadrel", "iptools-demo", {"--voip", "--voip-test", "hadrel"}, {"voip-hadrel-pesq"}},
        {"SetupTabs", "iptools-demo", {"--setup"}, {"port-applied", "pppoe-chap", "ipv6-static"}},
        {"NetWiz", "iptools-demo", {"--netwiz"}, {"netwiz-done", "netwiz-detail", "netwiz-saved"}},
        {"DialUp", "iptools-demo", {"--port", "1005"}, {"dialup-status", "dialup-passed"}},
        {"Iptv", "iptools-demo", {"--iptv"}, {"iptv-ts-summary", "iptv-loaded", "iptv-closed"}},
        // The runs: the platform frame on its home page and on the pages the
        // guide names, and the window-kit demo's three forms.
        platformRun("PlatformHome", {}),
        platformRun("OtherGui", {"--other-gui"}),
        platformRun("GlobalSettings", {"--page", "32204"}),
        platformRun("About", {"--page", "32201"}),
        platformRun("SettingsList", {"--page", "32101"}),
        platformRun("PacketCapture", {"--page", "37051"}),
        platformRun("CaptureManager", {"--page", "33108"}),
        platformRun("CaptureDetail", {"--page", "37052:1002"}),
        platformRun("ChassisPanel", {"--chassis", "a", "--page", "31013"}),
        platformRun("ChassisSummary", {"--chassis", "b", "--page", "31014"}),
        platformRun("SpectrumAnalyser", {"--page", "31203"}),
        platformRun("FiberScope", {"--page", "31202"}),
        platformRun("AdvancedTools", {"--page", "31104"}),
        platformRun("Bluetooth",
                    {"--page", "33105", "--scenario", OSTRUM_SOURCE_DIR "/platform/daemons/scenarios/bluetooth.txt"}),
        platformRun("BluetoothServices", {"--page", "33105", "--scenario",
                                          OSTRUM_SOURCE_DIR "/platform/daemons/scenarios/bluetooth-services.txt"}),
        platformRun("WifiWizard", {"--page", "31103"}),
        platformRun("OfferTcp", {"--offer-tcp"}),
        platformRun("DataCardPlugged", {"--dcard"}),
        {"KitDemoFrame", "demo", {}, {}, "Ctrl-C stops it", "demo-N/ui-demo-N.png", false},
        {"KitDemoControls", "demo", {"--controls"}, {}, "Ctrl-C stops it", "demo-N/ui-demo-N.png", false},
        {"KitDemoForm", "demo", {"--form"}, {}, "Ctrl-C stops it", "demo-N/ui-demo-N.png", false},
    };
    return walks;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string tail(const std::string& text, size_t lines)
{
    size_t at = text.size();
    for (size_t n = 0; at > 0 && n <= lines; --at)
        if (text[at - 1] == '\n')
            ++n;
    return text.substr(at);
}

bool fileWithBytes(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

class GuideWalks : public ::testing::TestWithParam<SGuideWalk> {
protected:
    void TearDown() override
    {
        // Whatever the script left of its session goes.
        if (m_pid > 0) {
            ::kill(-m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // The script in a session of its own, its output into the log.
    void Start(const SGuideWalk& walk)
    {
        const std::vector<SGuideWalk>& all = guideWalks();
        for (size_t i = 0; i < all.size(); ++i)
            if (std::strcmp(all[i].name, walk.name) == 0)
                m_app = 50 + static_cast<int>(i);
        m_log = m_dir.Path() + "/walk.log";
        std::vector<std::string> args = {"/bin/bash", std::string(OSTRUM_SOURCE_DIR) + "/scripts/" + walk.script};
        args.insert(args.end(), walk.args.begin(), walk.args.end());
        args.insert(args.end(), {"--appindex", std::to_string(m_app)});
        if (walk.withDisplay)
            args.insert(args.end(), {"--display", std::to_string(m_display)});
        if (!walk.shots.empty())
            args.insert(args.end(), {"--shots", shots()});
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "OSTRUM_", 7) != 0)
                env.push_back(*e);
        env.push_back("OSTRUM_BUILD=" OSTRUM_BUILD_DIR);
        env.push_back("OSTRUM_RUN_DIR=" + runDir());
        std::vector<char*> argv, envp;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
        const int rc = posix_spawn(&m_pid, argv[0], &files, &attr, argv.data(), envp.data());
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&files);
        ASSERT_EQ(0, rc) << std::strerror(rc);
    }
    // The exit status, or -1 at the deadline.
    int Wait(std::chrono::seconds patience)
    {
        const auto deadline = Clock::now() + patience;
        int status = 0;
        while (Clock::now() < deadline) {
            const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }
    bool LogShows(const char* line, std::chrono::seconds patience)
    {
        const auto deadline = Clock::now() + patience;
        while (Clock::now() < deadline) {
            if (readAll(m_log).find(line) != std::string::npos)
                return true;
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return readAll(m_log).find(line) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // Whether a process of the script's session is still there.
    bool SessionLeft(pid_t session) const { return ::kill(-session, 0) == 0 || errno != ESRCH; }
    std::string Log() const { return tail(readAll(m_log), 60); }
    std::string runDir() const { return m_dir.Path() + "/run"; }
    std::string shots() const { return m_dir.Path() + "/shots"; }

    qvfb::test::CTempDir m_dir;
    // The case's own application index (the demos take 0 to 99; the VoIP
    // rings are keyed by it) and display (its process's id keeps the frame
    // buffers of cases side by side apart).
    int m_app = 0;
    const int m_display = 10000 + static_cast<int>(::getpid() % 50000);
    pid_t m_pid = -1;
    std::string m_log;
};

TEST_P(GuideWalks, RunsAsTheGuideShows)
{
#ifdef OSTRUM_GUIDE_WALKS_SKIPPED
    GTEST_SKIP() << "the guide's walks run on the plain build";
#endif
    const SGuideWalk& walk = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(walk));
    if (!walk.shots.empty()) {
        const int status = Wait(std::chrono::seconds(360));
        ASSERT_EQ(0, status) << Log();
        for (const std::string& shot : walk.shots)
            EXPECT_TRUE(fileWithBytes(shots() + "/" + shot + ".png")) << shot << "\n" << Log();
        return;
    }
    const pid_t session = m_pid;
    ASSERT_TRUE(LogShows(walk.up, std::chrono::seconds(120))) << Log();
    // The window-kit demo writes its screenshot 1.5 s after it is up.
    const std::string screenshot = runDir() + "/" + replaced(walk.screenshot, "N", std::to_string(m_app));
    const auto shotDeadline = Clock::now() + std::chrono::seconds(30);
    while (!fileWithBytes(screenshot) && Clock::now() < shotDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(fileWithBytes(screenshot)) << Log();
    ASSERT_EQ(0, ::kill(m_pid, SIGTERM));
    EXPECT_NE(-1, Wait(std::chrono::seconds(60))) << "the TERM ends it\n" << Log();
    // What it started goes with it.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (SessionLeft(session) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(SessionLeft(session)) << "nothing left running\n" << Log();
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideWalks, ::testing::ValuesIn(guideWalks()),
                         [](const ::testing::TestParamInfo<SGuideWalk>& info) { return std::string(info.param.name); });

}  // namespace
