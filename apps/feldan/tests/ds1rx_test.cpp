// feldan's DS1 receiver over its remote port: a 64 kbit/s low rate frames
// the DS1 and its timeslot list selects its cells; the NIU code set programs
// the in-band detectors, whose up bit follows the pattern on the line; CRC-6
// errors that the stand-in counts every tick come back as the test's count.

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

// Receive area of instance 0: the timeslot cells, the detectors' lengths
// (write plane), their status bits, the CRC-6 counter and the level.
constexpr unsigned kDs1Ts = 0x4C24;
constexpr unsigned kInbandLen = 0x4C27;
constexpr unsigned kDs1EmulStatus = 0x4C2B;
constexpr unsigned kCrc6Err = 0x4C20;
constexpr unsigned kDs1Level = 0x4018;

class FeldanDs1Rx : public feldantest::FeldanSession {};

TEST_F(FeldanDs1Rx, TimeslotsDetectorsAndCrc)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 64K;:RX:PDH:1M5:64K:TS 0,5;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PDH:1M5:FRAM?;"), (Replies{"SF;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:PDH:1M5:64K:TS?;"), (Replies{"0,5;", "OK"}));
    EXPECT_TRUE(Eventually([&] {
        return feldan->Control("cells " + std::to_string(kDs1Ts) + " 25") ==
               "ok 1 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    })) << feldan->Control("cells " + std::to_string(kDs1Ts) + " 25");

    // NIU: both codes of length 5.
    EXPECT_EQ(feldan->Remote(":RX:PDH:1M5:LOOP:EMUL NIU;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written " + std::to_string(kInbandLen)) == "ok 0x44\n"; }));
    const std::string status = "peek " + std::to_string(kDs1EmulStatus);
    ASSERT_EQ(feldan->Control("ds1 0 inband 11000"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return feldan->Control(status) == "ok 0x01\n"; })) << feldan->Control(status);
    ASSERT_EQ(feldan->Control("ds1 0 inband 10000"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return feldan->Control(status) == "ok 0x00\n"; })) << feldan->Control(status);

    // ESF on the line, 5 CRC-6 errors a tick.
    EXPECT_EQ(feldan->Remote(":RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"), Replies{"OK"});
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kDs1Level) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"1M5:CRC:CNT\";"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kCrc6Err) + " 1 5"), "ok\n");
    unsigned long count = 0;
    EXPECT_TRUE(Eventually([&] {
        count = std::strtoul(Result(*feldan, "1M5:CRC:CNT").c_str(), nullptr, 10);
        return count >= 50;
    })) << count;
    EXPECT_EQ(count % 5, 0u);
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
}

}  // namespace
