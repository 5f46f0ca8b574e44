// feldan's DS1 loopback emulation over its remote port, the half that the
// remote language reaches: with the emulation switched off (it is switched
// on only by the emulation page), three seconds of the CSU loop-up code on
// the line close nothing and the loop status stays without a value.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// Receive area of instance 0: the level and the detectors' status bits;
// the transmit area's loopback register (bits 0-1 the loop).
constexpr unsigned kLevel = 0x4018;
constexpr unsigned kEmulStatus = 0x4C2B;
constexpr unsigned kLoopback = 0x0D49;

// The stand-in's tick number at 0x0000.
unsigned Tick(feldantest::CFeldan& feldan)
{
    const std::string reply = feldan.Control("tick");
    return reply.rfind("ok ", 0) == 0 ? static_cast<unsigned>(std::stoul(reply.substr(3), nullptr, 16)) : 0;
}

class FeldanDs1Emul : public feldantest::FeldanSession {};

TEST_F(FeldanDs1Emul, SwitchedOffTheLoopUpCodeClosesNothing)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"
                             ":RX:PDH:1M5:LOOP:EMUL CSU;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"), Replies{"OK"});
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kLevel) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"1M5:LOOP:STAT\";"), Replies{"OK"});

    // The detector sees the code; three seconds of the stand-in's ticks.
    ASSERT_EQ(feldan->Control("ds1 0 inband 10000"), "ok\n");
    const std::string status = "peek " + std::to_string(kEmulStatus);
    ASSERT_TRUE(Eventually([&] { return feldan->Control(status) == "ok 0x01\n"; })) << feldan->Control(status);
    // The stand-in's tick number is 8 bits: add up its steps while polling.
    unsigned long elapsed = 0;
    unsigned last = Tick(*feldan);
    ASSERT_TRUE(Eventually([&] {
        const unsigned now = Tick(*feldan);
        elapsed += (now - last) & 0xFF;
        last = now;
        return elapsed >= 40;
    }));

    EXPECT_EQ(feldan->Control("written " + std::to_string(kLoopback)), "ok 0x00\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT?;"), (Replies{"1M5:LOOP:STAT,NaN;", "OK"}));
    feldan->Remote(":quit;");
}

}  // namespace
