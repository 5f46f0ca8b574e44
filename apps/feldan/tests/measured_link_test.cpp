// A test needs the module: once its link is dead (the stand-in killed), every
// remote start is refused with the reason the stop of a running test gives,
// the line changes nothing, and no test runs, is counted or logged.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

class FeldanMeasuredLink : public feldantest::FeldanSession {};

TEST_F(FeldanMeasuredLink, AStartOnADeadLinkIsRefusedWithTheReasonAndNoTestRuns)
{
    Start();
    ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"ETIM:CNT\";"), Replies{"OK"});
    ASSERT_TRUE(feldan->SignalUsbServer(SIGKILL));
    ASSERT_TRUE(feldan->WaitForOutput("Module link lost: every test is stopped\n"));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Module link lost;", "OK"}));

    // The main test (with its timing in the same line), every other test
    // the remote language starts, and its sequences (one with a setting in
    // its line).
    const char* const starts[] = {
        ":TRIG TIMED,3,SEC;:START;",
        ":RX:APS START;",
        ":RX:RTD:START;",
        ":RX:PULSE START;",
        ":RX:JIT START;",
        ":SEQ:MTJ:START;",
        ":TRIG TIMED,3,SEC;:SEQ:JTF:START;",
        ":TX:PDH:2M:LOOP:UP:START;",
        ":TX:PDH:2M:LOOP:DOWN:START;",
    };
    for (const char* start : starts) {
        SCOPED_TRACE(start);
        EXPECT_EQ(feldan->Remote(start), (Replies{"Module link lost", "FAIL"}));
        EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
    }
    // The refused line wrote nothing: the trigger is as it was.
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (Replies{"CONT;", "OK"}));

    // For longer than the timed test would have run: no status, no second,
    // no event.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    while (std::chrono::steady_clock::now() < end) {
        ASSERT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // No test ran: no elapsed time at all.
    EXPECT_EQ(feldan->Remote(":RX:RESULT?;"), (Replies{"ETIM:CNT,*;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RESULT:EVENT:COUNT?;"), (Replies{"0;", "OK"}));
    // A stop is still taken, and the loss is not reported again.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
}

}  // namespace
