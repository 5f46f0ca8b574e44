// feldan's E1 V.54 loop over its remote port, with the transmitter on an E1
// line carrying a 64 kbit/s channel: with the check word coming back at
// once a loop is already there and no V.54 code goes to the module; with
// the word lost through the check the activation goes out, is stopped
// again, and the word coming back then is the loop. The loop's status bit
// stays set until the sequence's stop event clears it. Over the loop cable
// the check word comes back whatever patterns the two ends held before.
#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Instance 0: the E1 level, the pattern receiver's status (bit 1 LSS).
constexpr unsigned kE1LoopLevel = 0x4018;
constexpr unsigned kPattStatus = 0x4D07;
// The E1 transmitter's configuration, bits 5-6 the V.54 code.
const std::string kV54Write = "write 0x0D64 <- 0x";

class FeldanE1Loop : public feldantest::FeldanSession {
protected:
    void E1With64k()
    {
        Start();
        EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 64K;"
                                 ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 64K;"),
                  Replies{"OK"});
        EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"PDH:2M:LOOP:STATE\";"), Replies{"OK"});
        ASSERT_EQ(feldan->Control("poke " + std::to_string(kE1LoopLevel) + " 0xE8 0x03"), "ok\n");
    }

    // The V.54 codes the module was sent from the log position on.
    std::vector<unsigned> V54Codes(uint64_t from)
    {
        std::vector<unsigned> codes;
        for (const std::string& entry : feldan->Log(from)) {
            const size_t at = entry.find(kV54Write);
            if (at != std::string::npos)
                codes.push_back((std::strtoul(entry.c_str() + at + kV54Write.size(), nullptr, 16) >> 5) & 3);
        }
        return codes;
    }

    bool StatusClears()
    {
        return Eventually([&] { return feldan->Remote(":STATUS:2M:LOOP?;") == Replies{"0;", "OK"}; });
    }
};

TEST_F(FeldanE1Loop, TheWordBackAtOnceIsALoopAlreadyThereAndNoV54IsSent)
{
    E1With64k();
    const Replies pattern = feldan->Remote(":TX:PRBS:PATT?;");
    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:LOOP:UP:START;"), Replies{"OK"});
    // The start event runs on the event thread after the line.
    EXPECT_TRUE(Eventually([&] { return feldan->Remote(":STATUS:2M:LOOP?;") == Replies{"1;", "OK"}; }));
    EXPECT_TRUE(Shows("PDH:2M:LOOP:STATE,4")) << feldan->Remote(":RX:RESULT?;")[0];
    EXPECT_TRUE(StatusClears());
    EXPECT_TRUE(V54Codes(mark).empty());
    // The check word is gone again.
    EXPECT_EQ(feldan->Remote(":TX:PRBS:PATT?;"), pattern);
}

TEST_F(FeldanE1Loop, WithTheWordLostTheV54ActivationGoesOutAndTheReturningWordIsTheLoop)
{
    E1With64k();
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kPattStatus) + " 0x02"), "ok\n");
    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:LOOP:UP:START;"), Replies{"OK"});
    // The check is over once the activation has gone out; the far end
    // loops, so the check word comes back.
    ASSERT_TRUE(Eventually([&] {
        const std::vector<unsigned> codes = V54Codes(mark);
        return codes.size() >= 3 && codes.back() == 0;
    })) << V54Codes(mark).size();
    EXPECT_TRUE(Shows("PDH:2M:LOOP:STATE,1"));
    EXPECT_EQ(feldan->Remote(":STATUS:2M:LOOP?;"), (Replies{"1;", "OK"}));
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kPattStatus) + " 0x00"), "ok\n");
    EXPECT_TRUE(Shows("PDH:2M:LOOP:STATE,2")) << feldan->Remote(":RX:RESULT?;")[0];
    EXPECT_TRUE(StatusClears());
    const std::vector<unsigned> codes = V54Codes(mark);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes, (std::vector<unsigned>{0, 1, 0}));
}

// The sequence writes the check word to both pattern pairs, so the cable
// carries it back to the analyser however the two ends' patterns differed;
// the restore brings those patterns, and the loss of sequence between them,
// back.
TEST_F(FeldanE1Loop, OverTheLoopCableTheCheckWordComesBackWhateverThePatternsBefore)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 64K;"
                             ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 64K;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"PDH:2M:LOOP:STATE\";:RX:RESULT:ADD \"LSS:CUR\";"), Replies{"OK"});
    const struct {
        const char* what;
        const char* patterns;
        const char* lss;
    } cases[] = {
        {"other taps", ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS20;", "TRUE"},
        {"the same taps", ":RX:PRBS:PATT PRBS15;:TX:PRBS:PATT PRBS15;", "FALSE"},
        {"a user word taken, taps sent", ":RX:PRBS:DWORD 5;:RX:PRBS:DWORD:BITS 3;:RX:PRBS:PATT DWORD;", "TRUE"},
        {"taps taken, the user word sent",
         ":RX:PRBS:PATT PRBS20;:TX:PRBS:DWORD 5;:TX:PRBS:DWORD:BITS 3;"
         ":TX:PRBS:PATT DWORD;",
         "TRUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(feldan->Remote(c.patterns), Replies{"OK"});
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == c.lss; })) << Result(*feldan, "LSS:CUR");
        const Replies patterns = feldan->Remote(":RX:PRBS:PATT?;:TX:PRBS:PATT?;");
        const uint64_t mark = feldan->LogMark();
        EXPECT_EQ(feldan->Remote(":TX:PDH:2M:LOOP:UP:START;"), Replies{"OK"});
        EXPECT_TRUE(Eventually([&] { return feldan->Remote(":STATUS:2M:LOOP?;") == Replies{"1;", "OK"}; }));
        EXPECT_TRUE(StatusClears());
        EXPECT_TRUE(Shows("PDH:2M:LOOP:STATE,4")) << Result(*feldan, "PDH:2M:LOOP:STATE");
        EXPECT_TRUE(V54Codes(mark).empty());
        EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT?;:TX:PRBS:PATT?;"), patterns);
        EXPECT_TRUE(Eventually([&] { return Result(*feldan, "LSS:CUR") == c.lss; })) << Result(*feldan, "LSS:CUR");
    }
}

}  // namespace
