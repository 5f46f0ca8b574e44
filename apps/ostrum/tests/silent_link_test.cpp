// ostrum on a module link that goes silent (its USB server stopped, as a hung
// one would be): the link is lost within its bound, the remote start is
// refused as on a closed link, and SIGTERM ends the program through its exit
// page within the bound, whether the link went silent in the bring-up or
// after it.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include "engine/hw/UsbArea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

namespace {

using feldantest::Seconds;
using Replies = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// The link's bound once, with room for a loaded machine and the exit page's save.
const auto kQuitBound = std::chrono::milliseconds(CUsbArea::kLinkTimeoutMs) + std::chrono::seconds(14);

struct SSilentCase {
    const char* name;
    const char* stopAt;  // the output line after which the USB server is stopped
};

class OstrumSilentLink : public ostrumtest::OstrumSession, public ::testing::WithParamInterface<SSilentCase> {
protected:
    // The USB server's process id, from ostrum's log of its start.
    pid_t UsbServerPid()
    {
        static const std::string head = "INFO: USB server(pid=";
        if (!ostrum->WaitForError(head, Seconds(30)))
            return -1;
        const std::string err = ostrum->Error();
        return static_cast<pid_t>(std::atoi(err.c_str() + err.find(head) + head.size()));
    }
};

TEST_P(OstrumSilentLink, IsALostLinkAndTheExitPageEndsTheProgram)
{
    Start();
    const pid_t server = UsbServerPid();
    ASSERT_GT(server, 0) << ostrum->Error();
    ASSERT_TRUE(ostrum->WaitForOutput(GetParam().stopAt, Seconds(60))) << ostrum->Output();
    ASSERT_EQ(::kill(server, SIGSTOP), 0);

    WaitForHome();
    ASSERT_TRUE(ostrum->WaitForOutput("Module link lost: every test is stopped\n", Seconds(30))) << ostrum->Output();
    ASSERT_TRUE(ostrum->ConnectRemote());
    EXPECT_EQ(ostrum->Remote(":START;"), (Replies{"Module link lost", "FAIL"}));

    const auto start = Clock::now();
    const int status = Terminate();
    const auto took = Clock::now() - start;
    ASSERT_NE(status, -1) << "still running\n" << ostrum->Error();
    EXPECT_LT(took, kQuitBound) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ::kill(server, SIGCONT);
}

INSTANTIATE_TEST_SUITE_P(Cases, OstrumSilentLink,
                         ::testing::Values(SSilentCase{"InBringUp", "Setup DAC\n"},
                                           SSilentCase{"AfterBringUp", "Setup Complete\n"}),
                         [](const ::testing::TestParamInfo<SSilentCase>& info) { return info.param.name; });

}  // namespace
