// How tests and sessions end in feldan when a script relies on them: a timed
// test reads stopped only with its last second counted, a client that never
// reads its answers loses the port to the next one, and a module link that
// dies during a test stops the test and says why, as a later start does.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace {

using feldantest::CLineClient;
using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;

class FeldanEndings : public feldantest::FeldanSession {};

TEST_F(FeldanEndings, TimedTestReadsStoppedOnlyWithItsLastSecondCounted)
{
    Start();
    ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"ETIM:CNT\";:RX:RESULT:ADD \"RTIM:CNT\";"), Replies{"OK"});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(feldan->Remote(":TRIG TIMED,2,SEC;:START;"), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
        // As a script polls: the first line that reads the status 0 reads the final results.
        Replies reply;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            reply = feldan->Remote(":STATUS?;:RX:RESULT?;");
            ASSERT_EQ(reply.size(), 3u);
        } while (reply[0] == "1;" && std::chrono::steady_clock::now() < deadline);
        EXPECT_EQ(reply, (Replies{"0;", "ETIM:CNT,2,RTIM:CNT,0;", "OK"}));
    }
}

TEST_F(FeldanEndings, ClientThatNeverReadsLosesThePortToTheNext)
{
    feldan->SetEnv("OSTRUM_REMOTE_SEND_TIMEOUT", "1");
    ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
    ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output() << feldan->Error();

    CLineClient silent;
    ASSERT_TRUE(silent.Connect(feldan->RemotePort()));
    ASSERT_EQ(silent.ReceiveUntil("\n\r"), std::string("Remote Control Enabled\n\r"));
    // Queries whose answers are never read, until feldan stops taking them
    // (its answers fill the buffers) and then closes the connection.
    std::string lines;
    while (lines.size() < 65536)
        lines += ":VER?;\r";
    size_t sent = 0;
    while (sent < (64u << 20) && silent.Send(lines))
        sent += lines.size();
    ASSERT_LT(sent, 64u << 20) << "feldan kept taking lines whose answers nobody reads";
    EXPECT_TRUE(silent.WaitClosed(Seconds(30)));

    ASSERT_TRUE(feldan->ConnectRemote()) << "the next client is not greeted";
    EXPECT_EQ(feldan->Greeting(), "Remote Control Enabled");
    EXPECT_EQ(feldan->Remote(":VER?;"), (Replies{"X86 Debug;", "OK"}));
    EXPECT_TRUE(feldan->WaitForOutput("Remote client took no answer for 1000 ms: connection closed\n"));
}

TEST_F(FeldanEndings, ModuleLinkLostDuringATestStopsItAndSaysSo)
{
    Start();
    ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"ETIM:CNT\";:TRIG CONT;:START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":RX:RESULT?;") == Replies{"ETIM:CNT,1;", "OK"}; }));
    ASSERT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));

    ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    ASSERT_TRUE(Eventually([&] {
        return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"};
    })) << "the test still runs on a dead link";
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Module link lost;", "OK"}));
    EXPECT_TRUE(feldan->WaitForOutput("Module link lost: every test is stopped\n"));

    // The engine goes on taking requests, but no new test starts without the
    // module (it says why), and the loss is not reported again.
    EXPECT_EQ(feldan->Remote(":START;"), (Replies{"Module link lost", "FAIL"}));
    EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

}  // namespace
