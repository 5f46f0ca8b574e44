// The platform frame end to end: platform_demo on a frame buffer of its own
// against the daemons' stand-in boots through the boot page, shows the home
// page, sends its heartbeat with its pid file written, and ends on SIGTERM
// leaving neither; with --page the page opens over home, and SIGINT runs the
// shutdown page before the program ends.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace guitest;

namespace {

bool until(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void copy(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
}

// A root with the kit's resources and the English texts, the daemons'
// stand-in on it and platform_demo started with the given options.
class CDemoRun {
public:
    explicit CDemoRun(int app)
    {
        c.app = app;
        c.width = 800;
        c.height = 460;
        qvfb = std::make_unique<qvfb::test::CQvfbChild>(c);
    }
    bool start(const std::vector<std::string>& extra, std::string* error)
    {
        if (!qvfb->WaitUp()) {
            *error = "no frame buffer";
            return false;
        }
        run = std::make_unique<CRunRoot>("qvfb", c.display);
        root = run->path();
        for (const char* d : {"/usr/local/kesta", "/usr/local/kesta/lib", "/usr/local/kesta/share",
                              "/usr/local/kesta/share/res", "/usr/local/kesta/share/res/keys", "/tmp", "/tmp/var",
                              "/tmp/var/run", "/tmp/var/etc", "/home", "/home/kesta"})
            mkdir((root + d).c_str(), 0700);
        for (const char* d : {"bitmaps", "fonts"})
            if (symlink((std::string(GUI_TEST_RES_DIR "/res/") + d).c_str(),
                        (root + "/usr/local/kesta/share/res/" + d).c_str()) != 0) {
                *error = "no resource link";
                return false;
            }
        copy(PLATFORM_DEMO_EN_MODULE, root + "/usr/local/kesta/lib/kesta_strtable_en_table.so");
        daemons = std::make_unique<daemonsim::test::CDaemonsProcess>(root, scenario);
        daemons->SetExtraArgs(daemonArgs);
        if (!daemons->Start(error))
            return false;
        std::vector<std::string> args = {PLATFORM_DEMO_PROGRAM, "--appindex", std::to_string(c.app),
                                         "--kesta=127.0.0.1:" + std::to_string(daemons->EnginePort()),
                                         "--kesta-net=127.0.0.1:" + std::to_string(daemons->NetworkPort())};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::vector<std::string> env = {"KESTA_FAKEROOT=" + root, "STORAGE_PATHPREF=" + root + "/home/kesta",
                                        "STOREPAGE_DBGLEVEL=err", "PAGESTACK_DBGLEVEL=err"};
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) {
            const std::string v(*e);
            bool ours = false;
            for (const auto& o : env)
                ours = ours || v.rfind(o.substr(0, o.find('=') + 1), 0) == 0;
            if (!ours)
                envp.push_back(*e);
        }
        for (auto& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        log = root + "/platform.log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int rc = posix_spawn(&pid, PLATFORM_DEMO_PROGRAM, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            *error = "no platform_demo";
            return false;
        }
        return true;
    }
    std::string logText() const
    {
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Screenshots until one shows pixels other than the background in the page area.
    bool pageShown()
    {
        CShot& s = shot;
        return until([&] {
            const std::string path = qvfb->TempFile("shot" + std::to_string(++shots) + ".png");
            if (!qvfb->Control("dump " + path) || !until([&] { return exists(path); }) || !readPng(path, &s))
                return false;
            return s.countOther(RECT{150, 60, 800, 460}, s.at(799, 459)) > 1000;
        });
    }

    qvfb::test::SChildConfig c;
    // The stand-in's scenario lines and options (a chassis: --panel).
    std::vector<std::string> scenario;
    std::vector<std::string> daemonArgs;
    std::unique_ptr<qvfb::test::CQvfbChild> qvfb;
    std::unique_ptr<CRunRoot> run;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> daemons;
    std::string root, log;
    pid_t pid = -1;
    int shots = 0;
    CShot shot;  // the last screenshot pageShown took
};

TEST(PlatformDemo, ShowsTheHomePageAndEndsOnTerm)
{
    CDemoRun demo(8);
    std::string error;
    ASSERT_TRUE(demo.start({}, &error)) << error;
    // The heartbeat arrives once a second; the home page follows the boot page.
    EXPECT_TRUE(demo.daemons->WaitFor(10000, 20000));
    const std::string pidFile = demo.root + "/tmp/var/run/uid-8.pid";
    EXPECT_TRUE(until([&] { return exists(pidFile); }));
    // The boot page loads every store first; its cells would pass for a page too.
    EXPECT_TRUE(until([&] { return demo.logText().find("goto home page...") != std::string::npos; })) << demo.logText();
    const std::string text = demo.logText();
    EXPECT_LT(text.find("all stores loaded!"), text.find("goto home page...")) << text;
    // The home page's first button: its green tab at the first place of the grid.
    EXPECT_TRUE(demo.pageShown());
    // The top bar above the page, in its own background colour.
    const uint16_t topBar = ((180 >> 3) << 11) | ((199 >> 2) << 5) | (232 >> 3);
    EXPECT_EQ(rgbOf(topBar), demo.shot.at(500, 30));
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_FALSE(exists(pidFile));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, OpensTheGivenPageOverHomeAndShutsDownThroughTheExitPage)
{
    CDemoRun demo(9);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "32204"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("goto set global page") != std::string::npos; }))
        << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    const std::string before = demo.logText();
    EXPECT_LT(before.find("goto home page..."), before.find("goto set global page")) << "home first";
    kill(demo.pid, SIGINT);
    EXPECT_EQ(0, waitFor(demo.pid));
    const std::string after = demo.logText();
    EXPECT_EQ(std::string::npos, before.find("goto exit page..."));
    const size_t exitPage = after.find("goto exit page...");
    ASSERT_NE(std::string::npos, exitPage) << after;
    EXPECT_NE(std::string::npos, after.find("all stores saved!", exitPage)) << after;
    EXPECT_EQ(0, demo.daemons->Stop());
    char program[] = PLATFORM_DEMO_PROGRAM;
    char page[] = "--page";
    char zero[] = "0";
    char* bad[] = {program, page, zero, nullptr};
    pid_t refused = -1;
    ASSERT_EQ(0, posix_spawn(&refused, PLATFORM_DEMO_PROGRAM, nullptr, nullptr, bad, environ));
    EXPECT_EQ(2, waitFor(refused)) << "a page id outside 1..65535 is refused";
}

// The chassis of the demo's script: a board in every slot, their modes.
std::vector<std::string> chassisLines()
{
    std::ifstream in(CHASSIS_SCENARIO);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#')
            lines.push_back(l);
    return lines;
}

TEST(PlatformDemo, ShowsTheChassisPanelListsItsTestModesAndReportsATap)
{
    CDemoRun demo(7);  // the test-mode lists are kept for applications 1 to 7
    demo.scenario = chassisLines();
    ASSERT_FALSE(demo.scenario.empty());
    demo.daemonArgs = {"--panel"};
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "31013"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("test modes listed") != std::string::npos; })) << demo.logText();
    const std::string log = demo.logText();
    EXPECT_NE(std::string::npos, log.find("port set R-A-1 lists 2 test modes")) << log;
    EXPECT_NE(std::string::npos, log.find("sonet/oc192 \"OC-192 Test\"")) << log;
    EXPECT_NE(std::string::npos, log.find("port set R-C-1 lists 1 test modes")) << log;
    EXPECT_TRUE(demo.pageShown());
    // The 10G board's first port set, right of the panel's top row.
    ASSERT_TRUE(demo.qvfb->Control("tap 540 180"));
    EXPECT_TRUE(until([&] { return demo.logText().find("tapped") != std::string::npos; })) << demo.logText();
    EXPECT_NE(std::string::npos, demo.logText().find("port set (board=1, portset=0) tapped")) << demo.logText();
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, ShowsTheChassisSummary)
{
    CDemoRun demo(6);
    demo.scenario = chassisLines();
    demo.daemonArgs = {"--panel"};
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "31014"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("summary of 3 applications") != std::string::npos; }))
        << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

}  // namespace
