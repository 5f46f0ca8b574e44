// feldan's jitter tolerance scan over its remote port, on an E1 line with
// line jitter: with the pattern lost the pre-check fails and the scan's
// status bit clears; with a clean signal the first step's jitter words go
// to the module, and a loss of signal ends the scan with the jitter off.
// Over the loop cable the receiver measures the jitter the scan sets, and
// pulling the cable ends the scan as a loss of signal.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Instance 0: the E1 level, the pattern receiver's status (bit 1 LSS).
constexpr unsigned kSequenceLevel = 0x4018;
constexpr unsigned kSequencePattStatus = 0x4D07;

class FeldanSequence : public feldantest::FeldanSession {
protected:
    void E1WithJitter()
    {
        Start();
        EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"
                                 ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:JIT TRUE;"),
                  Replies{"OK"});
        EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"MTJ:STATE\";:RX:RESULT:ADD \"MTJ:RES:NUM\";"
                                 ":RX:RESULT:ADD \"LOS:CUR\";"),
                  Replies{"OK"});
        ASSERT_EQ(feldan->Control("poke " + std::to_string(kSequenceLevel) + " 0xE8 0x03"), "ok\n");
        // The scan's pre-check reads the pass its start lands in: one that
        // sampled before the level came would find the signal lost.
        ASSERT_TRUE(Shows("LOS:CUR,FALSE")) << feldan->Remote(":RX:RESULT?;")[0];
    }

    // Whether the module got the write from the log position on.
    bool Written(uint64_t from, const std::string& write)
    {
        return Eventually([&] {
            for (const std::string& entry : feldan->Log(from))
                if (entry.find(write) != std::string::npos)
                    return true;
            return false;
        });
    }
};

TEST_F(FeldanSequence, PatternLossFailsThePreCheckAndTheStatusBitClears)
{
    E1WithJitter();
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kSequencePattStatus) + " 0x02"), "ok\n");
    // The pre-check reads the pass the start lands in; a pass that sampled
    // before the poke would let the scan run.
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"LSS:CUR\";"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == "TRUE"; })) << Result(*feldan, "LSS:CUR");
    EXPECT_EQ(feldan->Remote(":SEQ:MTJ:START;"), Replies{"OK"});
    EXPECT_TRUE(Shows("MTJ:STATE,4,")) << feldan->Remote(":RX:RESULT?;")[0];
    EXPECT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":TX:JIT?;"), (Replies{"FALSE;", "OK"}));
}

TEST_F(FeldanSequence, TheFirstStepReachesTheModuleAndLossOfSignalEndsTheScan)
{
    E1WithJitter();
    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":SEQ:MTJ:START;"), Replies{"OK"});
    // 20 Hz at 0 UI with the jitter on: the E1 generator's words 27 and 8.
    EXPECT_TRUE(Written(mark, "write 0x0F20 <- 0x1B"));
    EXPECT_TRUE(Written(mark, "write 0x0F24 <- 0x08"));
    EXPECT_TRUE(Shows("MTJ:STATE,0,"));
    EXPECT_EQ(feldan->Remote(":STATUS?;"), (Replies{"10000;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:JIT?;"), (Replies{"TRUE;", "OK"}));

    const uint64_t lost = feldan->LogMark();
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kSequenceLevel) + " 0 0"), "ok\n");
    EXPECT_TRUE(Shows("MTJ:STATE,3,")) << feldan->Remote(":RX:RESULT?;")[0];
    // The amplitude word 0: no jitter on the line.
    EXPECT_TRUE(Written(lost, "write 0x0F24 <- 0x00"));
    EXPECT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":TX:JIT?;"), (Replies{"FALSE;", "OK"}));
    EXPECT_EQ(feldan->Remote(":SEQ:MTJ:STOP;"), Replies{"OK"});
    EXPECT_TRUE(Shows("MTJ:STATE,3,"));
}

// The received jitter in UI is near ui.
bool Measures(feldantest::CFeldan& feldan, double ui)
{
    const std::string cur = Result(feldan, "JIT:MEAS:CUR");
    return !cur.empty() && std::fabs(std::strtod(cur.c_str(), nullptr) - ui) < 0.01;
}

TEST_F(FeldanSequence, OverTheLoopTheFirstStepsJitterArrivesAndPullingTheCableEndsTheScan)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;"
                             ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;:JIT TRUE;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"MTJ:STATE\";:RX:RESULT:ADD \"JIT:MEAS:CUR\";"), Replies{"OK"});
    // 1 UI set by hand first, so that the scan's first step shows as a change.
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:JIT:FREQ 900;:TX:PDH:2M:JIT:AMP 1.0;:TX:JIT TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:JIT START;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Measures(*feldan, 1.0); })) << Result(*feldan, "JIT:MEAS:CUR");

    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":SEQ:MTJ:START;"), Replies{"OK"});
    // The first step: 20 Hz at 0 UI, the amplitude word 8.
    EXPECT_TRUE(Written(mark, "write 0x0F24 <- 0x08"));
    EXPECT_TRUE(Eventually([&] { return Measures(*feldan, 0.0); })) << Result(*feldan, "JIT:MEAS:CUR");
    EXPECT_TRUE(Shows("MTJ:STATE,0,"));
    EXPECT_EQ(feldan->Remote(":TX:JIT?;"), (Replies{"TRUE;", "OK"}));

    const uint64_t pulled = feldan->LogMark();
    ASSERT_EQ(feldan->Control("loop off"), "ok off\n");
    EXPECT_TRUE(Shows("MTJ:STATE,3,")) << feldan->Remote(":RX:RESULT?;")[0];
    EXPECT_TRUE(Written(pulled, "write 0x0F24 <- 0x00"));
    EXPECT_EQ(feldan->Remote(":TX:JIT?;"), (Replies{"FALSE;", "OK"}));
}

}  // namespace
