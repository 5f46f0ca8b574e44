// The platform frame end to end: platform_demo on a frame buffer of its own
// against the daemons' stand-in shows the home page, sends its heartbeat
// with its pid file written, and ends on SIGTERM leaving neither.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <spawn.h>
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

TEST(PlatformDemo, ShowsTheHomePageAndEndsOnTerm)
{
    qvfb::test::SChildConfig c;
    c.app = 8;
    c.width = 800;
    c.height = 460;
    qvfb::test::CQvfbChild qvfb(c);
    ASSERT_TRUE(qvfb.WaitUp());
    CRunRoot run("qvfb", c.display);
    const std::string root = run.path();
    for (const char* d : {"/usr/local/kesta", "/usr/local/kesta/lib", "/usr/local/kesta/share",
                          "/usr/local/kesta/share/res", "/usr/local/kesta/share/res/keys", "/tmp", "/tmp/var",
                          "/tmp/var/run", "/tmp/var/etc", "/home", "/home/kesta"})
        mkdir((root + d).c_str(), 0700);
    for (const char* d : {"bitmaps", "fonts"})
        ASSERT_EQ(0, symlink((std::string(GUI_TEST_RES_DIR "/res/") + d).c_str(),
                             (root + "/usr/local/kesta/share/res/" + d).c_str()));
    copy(PLATFORM_DEMO_EN_MODULE, root + "/usr/local/kesta/lib/kesta_strtable_en_table.so");
    daemonsim::test::CDaemonsProcess daemons(root);
    std::string error;
    ASSERT_TRUE(daemons.Start(&error)) << error;

    const std::string env = "KESTA_FAKEROOT=" + root;
    std::vector<std::string> args = {PLATFORM_DEMO_PROGRAM, "--appindex", "8",
                                     "--kesta=127.0.0.1:" + std::to_string(daemons.EnginePort()),
                                     "--kesta-net=127.0.0.1:" + std::to_string(daemons.NetworkPort())};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("KESTA_FAKEROOT=", 0) != 0)
            envp.push_back(*e);
    std::string envCopy = env;
    envp.push_back(&envCopy[0]);
    envp.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(0, posix_spawn(&pid, PLATFORM_DEMO_PROGRAM, nullptr, nullptr, argv.data(), envp.data()));

    // The heartbeat arrives once a second; the home page follows the boot step.
    EXPECT_TRUE(daemons.WaitFor(10000, 20000));
    const std::string pidFile = root + "/tmp/var/run/uid-8.pid";
    EXPECT_TRUE(until([&] { return exists(pidFile); }));
    CShot s;
    int n = 0;
    // The home page's first button: its green tab at the first place of the grid.
    const bool shown = until([&] {
        const std::string path = qvfb.TempFile("home" + std::to_string(++n) + ".png");
        if (!qvfb.Control("dump " + path) || !until([&] { return exists(path); }) || !readPng(path, &s))
            return false;
        return s.countOther(RECT{150, 60, 800, 460}, s.at(799, 459)) > 1000;
    });
    EXPECT_TRUE(shown);
    // The top bar above the page, in its own background colour.
    const uint16_t topBar = ((180 >> 3) << 11) | ((199 >> 2) << 5) | (232 >> 3);
    EXPECT_EQ(rgbOf(topBar), s.at(500, 30));
    kill(pid, SIGTERM);
    EXPECT_EQ(0, waitFor(pid));
    EXPECT_FALSE(exists(pidFile));
    EXPECT_EQ(0, daemons.Stop());
}

}  // namespace
