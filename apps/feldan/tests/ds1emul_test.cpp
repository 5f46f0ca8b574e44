// feldan's DS1 loopback emulation over its remote port, the half that the
// remote language reaches: with the emulation switched off (it is switched
// on only by the emulation page), three seconds of the CSU loop-up code on
// the line close nothing and the loop status stays without a value, the
// code set by hand on the stand-in or, over the loop cable, sent by the
// transmitter's pattern generator.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// Receive area of instance 0: the level and the detectors' status bits;
// the transmit area's loopback register (bits 0-1 the loop).
constexpr unsigned kEmulLevel = 0x4018;
constexpr unsigned kEmulStatus = 0x4C2B;
constexpr unsigned kLoopback = 0x0D49;

// The stand-in's tick number at 0x0000.
unsigned Tick(feldantest::CFeldan& feldan)
{
    const std::string reply = feldan.Control("tick");
    return reply.rfind("ok ", 0) == 0 ? static_cast<unsigned>(std::stoul(reply.substr(3), nullptr, 16)) : 0;
}

// Polls until the stand-in has ticked at least count times; its tick
// number is 8 bits, so the steps are added up.
bool Ticked(feldantest::CFeldan& feldan, unsigned long count)
{
    unsigned long elapsed = 0;
    unsigned last = Tick(feldan);
    return Eventually([&] {
        const unsigned now = Tick(feldan);
        elapsed += (now - last) & 0xFF;
        last = now;
        return elapsed >= count;
    });
}

class FeldanDs1Emul : public feldantest::FeldanSession {};

TEST_F(FeldanDs1Emul, SwitchedOffTheLoopUpCodeClosesNothing)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"
                             ":RX:PDH:1M5:LOOP:EMUL CSU;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"), Replies{"OK"});
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kEmulLevel) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"1M5:LOOP:STAT\";"), Replies{"OK"});

    // The detector sees the code; three seconds of the stand-in's ticks.
    ASSERT_EQ(feldan->Control("ds1 0 inband 10000"), "ok\n");
    const std::string status = "peek " + std::to_string(kEmulStatus);
    ASSERT_TRUE(Eventually([&] { return feldan->Control(status) == "ok 0x01\n"; })) << feldan->Control(status);
    ASSERT_TRUE(Ticked(*feldan, 40));

    EXPECT_EQ(feldan->Control("written " + std::to_string(kLoopback)), "ok 0x00\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT?;"), (Replies{"1M5:LOOP:STAT,*;", "OK"}));
    feldan->Remote(":quit;");
}

// Looped, the transmitter sends the CSU codes as its pattern generator's
// user word (1 sent first: 10000 and 100): the detectors see each; the
// emulation, switched off, still closes nothing.
TEST_F(FeldanDs1Emul, OverTheLoopTheTransmittersInbandCodesReachTheDetectorsAndCloseNothing)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");

    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"
                             ":RX:PDH:1M5:LOOP:EMUL CSU;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"1M5:LOOP:STAT\";"), Replies{"OK"});
    const std::string status = "peek " + std::to_string(kEmulStatus);
    const struct {
        const char* what;
        const char* lines;
        const char* detected;
        unsigned long held;  // stand-in ticks
    } steps[] = {
        {"loop-up", ":TX:PRBS:DWORD 1;:TX:PRBS:DWORD:BITS 5;:TX:PRBS:PATT DWORD;", "ok 0x01\n", 40},
        {"loop-down", ":TX:PRBS:DWORD:BITS 3;", "ok 0x02\n", 0},
        {"a PRBS", ":TX:PRBS:PATT PRBS15;", "ok 0x00\n", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_EQ(feldan->Remote(s.lines), Replies{"OK"});
        ASSERT_TRUE(Eventually([&] { return feldan->Control(status) == s.detected; })) << feldan->Control(status);
        ASSERT_TRUE(Ticked(*feldan, s.held));
        EXPECT_EQ(feldan->Control("written " + std::to_string(kLoopback)), "ok 0x00\n");
        EXPECT_EQ(feldan->Remote(":RX:RESULT?;"), (Replies{"1M5:LOOP:STAT,*;", "OK"}));
    }
    feldan->Remote(":quit;");
}

}  // namespace
