// The demo end to end: the program on a frame buffer of its own shows the
// frame with its dialogs, writes the screenshot and ends by itself (--once).
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace guitest;

namespace {

// Waits up to 30 s for the child to end; its exit status, -1 otherwise
// (then it is killed).
int waitFor(pid_t pid)
{
    int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool ended = true;
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        ended = poll(&p, 1, 30000) == 1;
        close(fd);
    }
    if (!ended)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Demo, ShowsItsDialogsOverTheFrameAndWritesTheScreenshot)
{
    qvfb::test::SChildConfig c;
    c.app = 9;
    c.width = 800;
    c.height = 460;
    qvfb::test::CQvfbChild qvfb(c);
    ASSERT_TRUE(qvfb.WaitUp());
    CRunRoot run("qvfb", c.display);
    // Images come from <root>/usr/local/share/res/bitmaps.
    const std::string root = run.file("root");
    for (const char* d : {"", "/usr", "/usr/local", "/usr/local/share"})
        mkdir((root + d).c_str(), 0700);
    ASSERT_EQ(0, symlink(GUI_TEST_RES_DIR "/res", (root + "/usr/local/share/res").c_str()));
    const std::string shot = run.file("demo.png");
    std::vector<std::string> args = {UI_DEMO_PROGRAM, "--appindex", "9",      "--runroot", run.path(),
                                     "--root",        root,         "--shot", shot,        "--once"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(0, posix_spawn(&pid, UI_DEMO_PROGRAM, nullptr, nullptr, argv.data(), environ));
    EXPECT_EQ(0, waitFor(pid));

    CShot s;
    ASSERT_TRUE(readPng(shot, &s));
    ASSERT_EQ(800u, s.width);
    // The modal dialog in the middle of the dialog area: thick frame (4), red
    // caption, 320 x 160 client: (236, 161) to (564, 359).
    EXPECT_EQ(0, s.countOther(RECT{236, 161, 564, 165}, rgbOf(PIXEL_darkgray))) << "its frame";
    EXPECT_EQ(0, s.countOther(RECT{240, 165, 290, 195}, rgbOf(PIXEL_red))) << "its caption";
    // The non-modal ones at the corners: the large one top left with its
    // green caption, the medium one top right with its red one.
    EXPECT_EQ(0, s.countOther(RECT{2, 62, 100, 92}, rgbOf(PIXEL_green)));
    EXPECT_EQ(0, s.countOther(RECT{700, 60, 800, 90}, rgbOf(PIXEL_red)));
    // The frame's own title band above the dialog area.
    EXPECT_EQ(0, s.countOther(RECT{0, 0, 200, 10}, rgbOf(0x0010)));
}

}  // namespace
