// The keeper of a hosted program: what the program leaves (a daemon out of
// its session, a child outliving it) ends on the stop and when the frame's
// process dies; a process that is not the program's stays; the keeper ends
// by itself with its program, and passes signals on to it.
#include "platform-ui/shell/controls/KestaKeptChild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// True while the process runs (not ended, not a zombie).
bool keptRuns(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

bool keptUntil(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The keeper closes every inherited descriptor, so what the programs tell
// the test goes through files.
class KeptChild : public testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/kept-child-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
    }
    void TearDown() override
    {
        for (const char* name : {"/daemon", "/program", "/signal"})
            unlink((m_dir + name).c_str());
        rmdir(m_dir.c_str());
    }
    std::string file(const char* name) const { return m_dir + "/" + name; }
    // The process id written into the file, once it is there; -1.
    static pid_t pidIn(const std::string& path)
    {
        pid_t pid = -1;
        keptUntil([&] {
            std::ifstream in(path);
            return static_cast<bool>(in >> pid);
        });
        return pid;
    }
    std::string m_dir;
};

void writePid(const std::string& path)
{
    const std::string text = std::to_string(getpid()) + "\n";
    const std::string part = path + ".part";
    FILE* out = std::fopen(part.c_str(), "w");
    if (!out)
        return;
    std::fputs(text.c_str(), out);
    std::fclose(out);
    std::rename(part.c_str(), path.c_str());
}

// A program that starts a daemon (setsid, second fork) which writes its
// process id into `path` and waits; the program then waits too, or ends.
std::function<void()> daemonStarter(const std::string& path, bool programEnds)
{
    return [path, programEnds] {
        if (fork() == 0) {
            setsid();
            if (fork() != 0)
                _exit(0);
            writePid(path);
            for (;;)
                pause();
        }
        if (programEnds)
            _exit(0);
        for (;;)
            pause();
    };
}

TEST_F(KeptChild, TheStopEndsWhatTheProgramLeftAndNothingElse)
{
    const pid_t stranger = fork();
    if (stranger == 0) {
        for (;;)
            pause();
    }
    ASSERT_GT(stranger, 0);
    for (const bool programEnds : {false, true}) {
        SCOPED_TRACE(programEnds ? "the program has ended" : "the program runs");
        unlink(file("daemon").c_str());
        int stop = -1;
        const pid_t keeper = kestaForkKept(daemonStarter(file("daemon"), programEnds), &stop);
        ASSERT_GT(keeper, 0);
        ASSERT_GE(stop, 0);
        const pid_t daemon = pidIn(file("daemon"));
        ASSERT_GT(daemon, 0);
        EXPECT_TRUE(keptRuns(daemon));
        EXPECT_EQ(0, waitpid(keeper, nullptr, WNOHANG)) << "the keeper holds the daemon";
        kestaEndKept(&stop);
        EXPECT_EQ(-1, stop);
        EXPECT_EQ(keeper, waitpid(keeper, nullptr, 0));
        EXPECT_FALSE(keptRuns(daemon));
        EXPECT_TRUE(keptRuns(stranger)) << "not the program's: left alone";
    }
    kill(stranger, SIGKILL);
    waitpid(stranger, nullptr, 0);
}

TEST_F(KeptChild, TheFramesEndEndsWhatTheProgramLeft)
{
    const pid_t frame = fork();
    if (frame == 0) {
        int stop = -1;
        kestaForkKept(daemonStarter(file("daemon"), true), &stop);
        for (;;)
            pause();
    }
    ASSERT_GT(frame, 0);
    const pid_t daemon = pidIn(file("daemon"));
    ASSERT_GT(daemon, 0);
    kill(frame, SIGKILL);
    waitpid(frame, nullptr, 0);
    EXPECT_TRUE(keptUntil([&] { return !keptRuns(daemon); })) << "the daemon outlives the frame";
    if (keptRuns(daemon))
        kill(daemon, SIGKILL);
}

TEST_F(KeptChild, TheKeeperEndsWithItsProgramAndPassesSignalsOn)
{
    const std::string program = file("program"), signalled = file("signal");
    int stop = -1;
    const pid_t keeper = kestaForkKept(
        [&] {
            sigset_t term, none;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            sigemptyset(&none);
            sigprocmask(SIG_BLOCK, &term, nullptr);
            signal(SIGTERM, [](int) {});
            writePid(program);
            sigsuspend(&none);
            writePid(signalled);
            _exit(3);
        },
        &stop);
    ASSERT_GT(keeper, 0);
    const pid_t started = pidIn(program);
    ASSERT_GT(started, 0);
    EXPECT_NE(keeper, started);
    ASSERT_EQ(0, kill(keeper, SIGTERM));
    EXPECT_EQ(started, pidIn(signalled)) << "the program got the SIGTERM";
    int status = 0;
    EXPECT_EQ(keeper, waitpid(keeper, &status, 0)) << "the keeper ends with its program";
    EXPECT_TRUE(WIFEXITED(status));
    kestaEndKept(&stop);
}

}  // namespace
