// ostrum end to end, headless: its frame buffer, kit, USB server and engine
// come up, the init page says "Initializing" and then "Done", the home page
// follows, remote control answers and drives the top text, and SIGTERM ends
// it through the exit page with the outputs safe and nothing left.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using feldantest::CountContaining;
using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;
using ostrumtest::kHomeButtons;

// The inside of the init page's status field: the second 30 per cent (198
// pixels) of the first row of the page, which has no tool box; its frame is
// drawn at x 337 to 533 and y 61 to 88 on the screen.
const RECT kInitText{341, 64, 530, 86};
// The inside of the home page's PDH Tools button, where the init page shows
// only its ground.
const RECT kPdhToolsInside{420, 180, 640, 240};

class OstrumRun : public ostrumtest::OstrumSession {
protected:
    pid_t QvfbPid()
    {
        const std::string err = ostrum->Error();
        const size_t at = err.find("INFO: qvfb(pid=");
        return at == std::string::npos ? -1 : std::atoi(err.c_str() + at + 15);
    }
    // The test process reaps what ostrum left (feldan's support makes it
    // the subreaper): a child ostrum ended is gone or a zombie here.
    static bool Ended(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid || kill(pid, 0) != 0; }
    bool SegmentExists() const
    {
        const key_t key = ftok(KeyPath().c_str(), 'b');
        return key != static_cast<key_t>(-1) && shmget(key, 0, 0) >= 0;
    }
    // What is drawn in the rectangle over the colour of its top-left pixel
    // (the status field's own ground).
    static RECT TextIn(const guitest::CShot& shot, const RECT& rc)
    {
        const guitest::SRgb ground = shot.at(rc.left, rc.top);
        RECT box{rc.right, rc.bottom, rc.left, rc.top};
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (!(shot.at(x, y) == ground)) {
                    box.left = std::min<int>(box.left, x);
                    box.top = std::min<int>(box.top, y);
                    box.right = std::max<int>(box.right, x + 1);
                    box.bottom = std::max<int>(box.bottom, y + 1);
                }
        return box.right > box.left ? box : RECT{0, 0, 0, 0};
    }
    void ExpectEndedWithZero(int status)
    {
        ASSERT_NE(status, -1) << "still running\n" << ostrum->Error();
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << ostrum->Error();
    }
};

TEST_F(OstrumRun, InitPageHomePageRemoteControlAndAnOrderlyEnd)
{
    Start({"--serial", "SN1"});
    ASSERT_TRUE(ostrum->WaitForError("goto init page...\n", Seconds(60))) << ostrum->Error();
    // The init page's text while the engine comes up, then after: two widths.
    // What a shot shows lags the page's log, and a shot can catch the page's
    // first paints, whose heading covers the field until the field paints
    // again: "Initializing" is the widest text of the shots before the page
    // logs "Done", and "Done" the text of the last shot after it, unless
    // that one still showed "Initializing".
    std::vector<long> widths;
    long initializing = 0, doneWidth = 0;
    bool home = false;
    int shots = 0;
    RECT lastInit{0, 0, 0, 0}, lastButtons{0, 0, 0, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!home && std::chrono::steady_clock::now() < deadline) {
        guitest::CShot shot;
        if (!Shot(&shot))
            continue;
        ++shots;
        // The status is read only while the init page is up: the home page's
        // buttons cover its place.
        const std::string log = ostrum->Error();
        const bool doneLogged = log.find("init page: Done\n") != std::string::npos;
        const bool homeLogged = log.find("goto home page...") != std::string::npos;
        const bool homeDrawn = Ink(shot, kPdhToolsInside).right > 0;
        const RECT ink = TextIn(shot, kInitText);
        lastInit = ink;
        lastButtons = Ink(shot, kHomeButtons);
        const long w = ink.right - ink.left;
        if (!homeLogged && !homeDrawn && w > 0) {
            if (widths.empty() || widths.back() != w)
                widths.push_back(w);
            if (doneLogged)
                doneWidth = w;
            else
                initializing = std::max(initializing, w);
        }
        home = homeLogged && lastButtons.right > 0;
    }
    std::string seen;
    for (long w : widths)
        seen += " " + std::to_string(w);
    ASSERT_TRUE(home) << shots << " shots, init text " << lastInit.left << "," << lastInit.top << "-" << lastInit.right
                      << "," << lastInit.bottom << ", buttons " << lastButtons.right << "\n"
                      << ostrum->Error();
    // The first start calibrates the DACs: "Initializing" stays for seconds.
    // "Done" can give way to the home page between two shots on a busy
    // machine; then the page's log line shows it came before the home page.
    const std::string started = ostrum->Error();
    const size_t done = started.find("init page: Done\n");
    ASSERT_GT(initializing, 0) << "\"Initializing\" drawn; widths" << seen;
    EXPECT_TRUE(done != std::string::npos && done < started.find("goto home page...")) << started;
    if (doneWidth > 0 && doneWidth != initializing) {
        EXPECT_GT(initializing, doneWidth) << "\"Initializing\" is wider than \"Done\"; widths" << seen;
    }
    EXPECT_NE(ostrum->Output().find("Setup Complete\n"), std::string::npos);
    EXPECT_NE(ostrum->Error().find("INFO: USB server(pid="), std::string::npos);
    struct stat st;
    EXPECT_EQ(stat((ModuleDirectory() + "/dac.conf/SN1_port1").c_str(), &st), 0) << "made at the first start";

    ASSERT_TRUE(ostrum->ConnectRemote());
    EXPECT_EQ(ostrum->Remote(":VER?;"), (Replies{"X86 Debug;", "OK"}));
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,2,SEC;:START;"), Replies{"OK"});
    EXPECT_TRUE(ostrum->WaitForError("port 1 status 2, top text \">Running... --- Tolva 2.5G\"", Seconds(20)))
        << ostrum->Error();
    EXPECT_TRUE(ostrum->WaitForError("port 1 status 0, top text \">Stopped... --- Tolva 2.5G\"", Seconds(20)))
        << ostrum->Error();

    const pid_t qvfb = QvfbPid();
    ASSERT_GT(qvfb, 0);
    const uint64_t mark = ostrum->LogMark();
    ExpectEndedWithZero(Terminate());
    const std::string err = ostrum->Error();
    EXPECT_NE(err.find("goto exit page...\n"), std::string::npos) << err;
    EXPECT_EQ(stat((ModuleDirectory() + "/ostrum-prof/autosave").c_str(), &st), 0) << "the exit page saved";
    EXPECT_NE(err.find("INFO: kill qvfb(pid=" + std::to_string(qvfb) + ") with SIGTERM\n"), std::string::npos);
    // The engine's safe state is the last the module got before the link closed.
    std::vector<std::string> log;
    EXPECT_TRUE(Eventually([&] {
        log = ostrum->Log(mark);
        return !log.empty() && log.back().find("disconnect") != std::string::npos;
    })) << (log.empty() ? std::string("no log") : log.back());
    EXPECT_GE(CountContaining(log, "write 0x0003 <- 0x0F"), 1u);
    EXPECT_GE(CountContaining(log, "write 0x0002 <- 0x0B"), 1u);
    EXPECT_TRUE(Eventually([&] { return Ended(qvfb); })) << "the frame buffer is gone";
    EXPECT_TRUE(Eventually([&] { return !SegmentExists(); })) << "and its segment";
    EXPECT_FALSE(guitest::exists(Root() + "/tmp/var/run/uid-" + std::to_string(AppIndex()) + ".pid"));
}

TEST_F(OstrumRun, SettingsSavedAtTheEndAreLoadedAtTheNextStart)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,7,MIN;"), Replies{"OK"});
    ExpectEndedWithZero(Terminate());

    ostrum.reset(new feldantest::CFeldan(ModuleDirectory()));
    ostrum->SetProgram(OSTRUM_PROGRAM);
    ostrum->SetEnv("KESTA_FAKEROOT", Root());
    ostrum->SetEnv("OSTRUM_FB", OSTRUM_QVFB_PROGRAM);
    ostrum->SetEnv("OSTRUM_FB_DISPLAY", std::to_string(Display()));
    ostrum->SetEnv("DISPLAY", "");
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    EXPECT_EQ(ostrum->Remote(":TRIG?;"), (Replies{"TIMED,0/0:7:0;", "OK"}));
}

TEST_F(OstrumRun, AnAutosaveThatCannotBeMadeIsLoggedAndTheProgramStillEnds)
{
    // A plain file where the profile folder must be.
    const std::string folder = ModuleDirectory() + "/ostrum-prof";
    {
        std::ofstream(folder) << "in the way";
    }
    Start({"--serial", "SN1"});
    WaitForHome();
    ExpectEndedWithZero(Terminate());
    const std::string err = ostrum->Error();
    EXPECT_NE(err.find("goto exit page...\n"), std::string::npos) << err;
    EXPECT_NE(err.find("ostrum-prof/autosave not saved"), std::string::npos) << err;
    struct stat st;
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "left as it was";
}

TEST_F(OstrumRun, InitMarkIsMadeWithMode0664)
{
    const std::string mark = Root() + "/initmark";
    Start({"--app-initmark", mark});
    WaitForHome();
    struct stat st;
    ASSERT_EQ(stat(mark.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
}

TEST_F(OstrumRun, SigtermWhileWaitingForTheFrameBufferEndsWithoutTheKit)
{
    // A frame-buffer program that never makes its segment.
    const std::string fb = Root() + "/slow-qvfb";
    {
        std::ofstream(fb) << "#!/bin/sh\nexec sleep 60\n";
    }
    chmod(fb.c_str(), 0755);
    ostrum->SetEnv("OSTRUM_FB", fb);
    Start();
    // At once: the signal may come before the child has started its program.
    ASSERT_TRUE(ostrum->WaitForError("INFO: qvfb not up, wait ...\n", Seconds(20))) << ostrum->Error();
    ExpectEndedWithZero(Terminate());
    const std::string err = ostrum->Error();
    const size_t at = err.find("INFO: kill qvfb(pid=");
    ASSERT_NE(at, std::string::npos) << err;
    const pid_t pid = std::atoi(err.c_str() + at + 20);
    EXPECT_TRUE(Eventually([&] { return Ended(pid); })) << "ended with SIGTERM\n" << err;
    EXPECT_EQ(err.find("USB server"), std::string::npos) << "nothing else started";
}

TEST_F(OstrumRun, MissingFrameBufferProgramEndsWithZero)
{
    ostrum->SetEnv("OSTRUM_FB", Root() + "/no-qvfb");
    Start();
    ExpectEndedWithZero(ostrum->WaitExit(Seconds(30)));
    EXPECT_NE(ostrum->Error().find("qvfb(pid="), std::string::npos);
    EXPECT_NE(ostrum->Error().find(") ended with status 127\n"), std::string::npos) << ostrum->Error();
}

TEST_F(OstrumRun, MissingUsbServerIsLoggedAndTheFrameStillRuns)
{
    ostrum->SetEnv("OSTRUM_USB_SERVER", Root() + "/no-usb-server");
    Start();
    ASSERT_TRUE(ostrum->WaitForError("USB server(pid=", Seconds(30)));
    EXPECT_TRUE(ostrum->WaitForError(") ended with status 127\n", Seconds(30))) << ostrum->Error();
    WaitForHome();
    ExpectEndedWithZero(Terminate());
}

TEST_F(OstrumRun, BadFrameBufferDisplayIsRefused)
{
    ostrum->SetEnv("OSTRUM_FB_DISPLAY", "-1");
    Start();
    const int status = ostrum->WaitExit(Seconds(30));
    ASSERT_TRUE(status != -1 && WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(ostrum->Error().find("OSTRUM_FB_DISPLAY \"-1\" is no display number"), std::string::npos);
}

}  // namespace
