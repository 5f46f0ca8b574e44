// A remote start, stop or reset is done when it answers OK, on a looped E1 with
// errors injected: the line right after a stop finds the test stopped, its
// stop as the last event of the log and its counts no longer moving, and a
// configuration or a result set loads at once; the line right after a start
// finds the test running and its start logged. Round after round, while the
// machine is kept busy.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using feldantest::Count;
using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

using feldantest::kOk;
const char kInjection[] = ":TX:ERROR:MODE PATT;:TX:ERROR:FLOW RATE;:TX:ERROR:RATE 1E-3;:TX:ERROR START;";

// Threads that keep the processors busy for as long as they live.
class CBusyMachine {
public:
    explicit CBusyMachine(unsigned threads)
    {
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!m_stop.load())
                    spin = spin + 1;
            });
    }
    ~CBusyMachine()
    {
        m_stop.store(true);
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

class FeldanStop : public feldantest::FeldanSession {
protected:
    void StartLoopedE1()
    {
        feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        Start();
        ASSERT_EQ(feldan->Control("loop"), "ok on\n");
        ASSERT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PRBS:PATT PRBS15;"
                                 ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PRBS:PATT PRBS15;"),
                  kOk);
        ASSERT_EQ(feldan->Remote(":RX:RESULT:ADD \"LSS:CUR\";:RX:RESULT:ADD \"BIT:CNT\";"), kOk);
        ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "FALSE"; }));
        ASSERT_EQ(feldan->Remote(kInjection), kOk);
    }

    // Every event the log still holds, in order.
    std::vector<std::string> Events()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < 1000; ++i) {
            const Replies reply = feldan->Remote(":RX:RESULT:EVENT?;");
            if (reply.size() != 2 || reply[0] == ";")
                break;
            lines.push_back(reply[0]);
        }
        return lines;
    }
};

TEST_F(FeldanStop, TheLineAfterAStopOrAStartFindsItDone)
{
    StartLoopedE1();
    ASSERT_EQ(feldan->Remote(":CONFIG:SAVE \"stop-cfg\";"), kOk);
    ASSERT_EQ(mkdir((temp.Path() + "/stop-results").c_str(), 0755), 0);
    const CBusyMachine busy(std::thread::hardware_concurrency() / 4 + 1);

    const int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(feldan->Remote(":START;"), kOk);
        ASSERT_EQ(feldan->Remote(":STATUS?;"), (Replies{"1;", "OK"}));
        ASSERT_EQ(feldan->Remote(":RX:RESULT:EVENT?;"), (Replies{"0.000 START;", "OK"}));
        // Most rounds stop right away, as a short test does; some run a while.
        if (round % 10 == 9) {
            ASSERT_TRUE(Eventually([&] { return Count(*feldan, "BIT:CNT") > 0; }));
        }

        ASSERT_EQ(feldan->Remote(":STOP;"), kOk);
        ASSERT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
        const std::vector<std::string> events = Events();
        ASSERT_FALSE(events.empty());
        double stoppedAt = -1;
        EXPECT_EQ(std::sscanf(events.back().c_str(), "%lf STOP;", &stoppedAt), 1) << "the last event is the stop";
        EXPECT_GE(stoppedAt, 0.0);

        // Stopped: its counts stay as they were, and nothing more is logged,
        // whatever comes next (a configuration load leaves no result valid).
        const std::string counted = Result(*feldan, "BIT:CNT");
        if (round % 10 == 9) {
            EXPECT_GT(std::stoul(counted), 0u);
        }
        if (round % 10 == 0) {
            ASSERT_EQ(feldan->Remote(":CONFIG:LOAD \"stop-cfg\";"), kOk);
            ASSERT_EQ(feldan->Remote(kInjection), kOk);
        } else if (round % 10 == 5) {
            ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"stop-results\";"), kOk);
            ASSERT_EQ(feldan->Remote(":RX:RESULT:LOAD \"stop-results\";"), kOk);
            // A set comes back with its injection stopped: started again for the rounds after.
            ASSERT_EQ(feldan->Remote(":TX:ERROR?;"), (Replies{"FALSE;", "OK"}));
            ASSERT_EQ(feldan->Remote(":TX:ERROR START;"), kOk);
        } else if (round % 2 == 1) {
            ASSERT_EQ(feldan->Remote(":RX:RESULT:SAVE \"stop-results\";"), kOk);
        }
        EXPECT_EQ(Result(*feldan, "BIT:CNT"), round % 10 == 0 ? "*" : counted);
        if (round % 10 != 5) {
            EXPECT_EQ(feldan->Remote(":RX:RESULT:EVENT?;"), (Replies{";", "OK"}));
        }
    }
}

// A reset stops a running test as a stop does: once it answers, the test
// has stopped and its stop is the last event of its log.
TEST_F(FeldanStop, TheLineAfterAResetFindsTheTestStopped)
{
    Start();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(feldan->Remote(":START;"), kOk);
        ASSERT_EQ(feldan->Remote(":RESET;"), kOk);
        ASSERT_EQ(feldan->Remote(":STATUS?;"), (Replies{"0;", "OK"}));
        const std::vector<std::string> events = Events();
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events.front(), "0.000 START;");
        double stoppedAt = -1;
        EXPECT_EQ(std::sscanf(events.back().c_str(), "%lf STOP;", &stoppedAt), 1) << events.back();
    }
}

}  // namespace
