// Starting the helper programs: a program that cannot be started ends its
// child with 127, and the reap says how each child ended.

#include "module-ui/engine/ModuleExec.h"
#include "module-ui/engine/ServerWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

// Runs real child programs through cli_cmd_vforkexec and checks what BrennReapChild writes to
// standard error about their end. start() puts the path in front as the program's own name and
// ends the list with the null that exec needs. The pid it returns goes to reap(), which polls
// until the end is reported and hands back the captured text.
pid_t start(const char* path, std::vector<const char*> args)
{
    args.insert(args.begin(), path);
    args.push_back(nullptr);
    return cli_cmd_vforkexec(path, const_cast<char* const*>(args.data()));
}

// Polls the reap until it reports the end; its standard-error line.
std::string reap(pid_t pid, const char* name)
{
    testing::internal::CaptureStderr();
    bool ended = false;
    // 500 tries with 10 ms between them give the child about five seconds, so a child that hangs
    // fails the test instead of blocking it.
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = BrennReapChild(pid, name);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ended);
    return err;
}

TEST(ModuleExec, MissingProgramEndsWith127AndTheReapSaysSo)
{
    // The failed exec happens in the child, so the caller still gets a valid pid and learns of the
    // failure only from the reap.
    const pid_t pid = start("/nonexistent/ostrum-usb-server", {"--serial", ""});
    ASSERT_GT(pid, 0);
    const std::string err = reap(pid, "USB server");
    EXPECT_NE(err.find("USB server(pid=" + std::to_string(pid) + ") ended with status 127\n"), std::string::npos)
        << err;
}

TEST(ModuleExec, ReapTellsStatusAndSignal)
{
    const pid_t ok = start("/bin/true", {});
    ASSERT_GT(ok, 0);
    EXPECT_NE(reap(ok, "true").find("ended with status 0\n"), std::string::npos);

    // Thirty seconds outlast the test, so the first reap surely finds the child running and must
    // stay silent.
    const pid_t sleeper = start("/bin/sleep", {"30"});
    ASSERT_GT(sleeper, 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(BrennReapChild(sleeper, "sleep")) << "still running";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(kill(sleeper, SIGTERM), 0);
    EXPECT_NE(reap(sleeper, "sleep").find("killed by signal 15\n"), std::string::npos);
    EXPECT_TRUE(BrennReapChild(sleeper, "sleep")) << "no child any more";
}

}  // namespace
