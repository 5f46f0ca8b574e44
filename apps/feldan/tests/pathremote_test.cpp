// The path blocks' remote lines over feldan's remote port: an expected
// high-order trace with its mismatch check against the J1 the stand-in
// captures, a TU-12's channel reaching the receiver's position registers, a
// single AU pointer decrement run by the sequencer, and a TU-3's VC-3
// overhead byte reaching its register; and over the loop cable the trace and
// an overhead byte set on the transmitter read by the receiver.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using tracetest::J0Frame;
using Replies = std::vector<std::string>;

// The control command that fills the VC-4's 64-byte J1 capture with the
// 16-byte frame of the text, four times.
std::string J1Capture(const std::string& text)
{
    const std::vector<uint8_t> frame = J0Frame(text, '\0');
    std::string line = "path 0 j1 vc4 0";
    for (int k = 0; k < 64; ++k)
        line += " " + std::to_string(frame[k % 16]);
    return line;
}

class FeldanPathRemote : public feldantest::FeldanSession {
protected:
    // The byte the module last took at an address, or -1.
    int Written(const char* address)
    {
        unsigned value = 0;
        if (std::sscanf(feldan->Control(std::string("written ") + address).c_str(), "ok 0x%x", &value) != 1)
            return -1;
        return static_cast<int>(value);
    }

    // The AU sequencer's logged actions, without their index and step.
    std::vector<std::string> AuActions()
    {
        std::istringstream in(feldan->Control("seq 0 au actions"));
        std::vector<std::string> actions;
        for (std::string line; std::getline(in, line) && line.rfind("ok", 0) != 0;) {
            std::istringstream fields(line);
            unsigned long index = 0, step = 0;
            std::string action;
            fields >> index >> step >> action;
            actions.push_back(action);
        }
        return actions;
    }
};

TEST_F(FeldanPathRemote, TraceMismatchChannelsPointerAndVc3Overhead)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:SDH:HP:TRACE:LEN 16BYTES;:RX:SDH:HP:TRACE16 \"NODE A\";:RX:SDH:HP:TIM TRUE;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:SDH:HP:TRACE16?;"), (Replies{"\"NODE A" + std::string(9, '\0') + "\";", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:HPTIM:CUR\";"), Replies{"OK"});

    // The expected text, completed with zero bytes as the command stores it: a match.
    ASSERT_EQ(feldan->Control(J1Capture(std::string("NODE A") + std::string(9, '\0'))), "ok\n");
    Replies reply;
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{"SDH:HPTIM:CUR,FALSE;", "OK"};
    })) << (reply.empty() ? "" : reply[0]);
    ASSERT_EQ(feldan->Control(J1Capture("NODE B")), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{"SDH:HPTIM:CUR,TRUE;", "OK"};
    })) << (reply.empty() ? "" : reply[0]);

    // TU-12 2/5/3: number 55 of the VC-4's position register (bits 0 to 6)
    // and 18 of the VC-3's, TUG-2 and TU-12 from 0.
    EXPECT_EQ(feldan->Remote(":RX:SDH:VC:TYPE VC12;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:SDH:TUG3:CHAN:LP 2;:RX:SDH:TUG2:CHAN 5;:RX:SDH:TU12:CHAN 3;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return (Written("0x4600") & 0x7F) == 55 && Written("0x4802") == 18; }))
        << Written("0x4600") << " " << Written("0x4802");

    // One pointer decrement, after which the generator turns itself off.
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:SDH:AU:MOVE DEC;:TX:SDH:AU:INTTYPE SING;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:SDH:AU START;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return feldan->Remote(":TX:SDH:AU:GEN?;") == Replies{"FALSE;", "OK"}; }));
    EXPECT_EQ(AuActions(), std::vector<std::string>{"DEC"});

    // A TU-3: byte 8 of its VC-3 overhead is N1, the first register of the VC-3's.
    EXPECT_EQ(feldan->Remote(":TX:SDH:VC:TYPE VC3;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:SDH:LP:POH:VC3 8,18;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Written("0x0900") == 18; })) << Written("0x0900");
    EXPECT_EQ(feldan->Remote(":TX:SDH:LP:POH:VC3 8?;:TX:SDH:LP:POH 3?;"), (Replies{"18;", "0;", "OK"}));
}

TEST_F(FeldanPathRemote, LoopedTraceAndOverheadReachTheReceiver)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:SDH:HP:TRACE:LEN 16BYTES;:TX:SONET:STS:TRACE16 \"NODE A\";:TX:SDH:HP:POH 8,18;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:SDH:HP:TRACE:LEN 16BYTES;:RX:SDH:HP:TRACE16 \"NODE A\";:RX:SDH:HP:TIM TRUE;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:HPTIM:CUR\";"), Replies{"OK"});
    Replies reply;
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;:RX:SDH:HP:POH 8?;");
        return reply == Replies{"SDH:HPTIM:CUR,FALSE;", "18;", "OK"};
    })) << (reply.empty() ? "" : reply[0])
        << (reply.size() > 1 ? reply[1] : "");

    EXPECT_EQ(feldan->Remote(":TX:SDH:HP:TRACE16 \"NODE B\";"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{"SDH:HPTIM:CUR,TRUE;", "OK"};
    })) << (reply.empty() ? "" : reply[0]);
}

}  // namespace
