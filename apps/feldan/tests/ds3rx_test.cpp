// feldan's DS3 receiver over its remote port: a C-bit DS3 line set by text
// reads back and writes its framing fields; OOF held for three seconds of a
// running test reads as LOF; the FEAC AIS condition shows under C-bit; F-bit
// errors that the stand-in counts every tick come back as the test's count;
// a pulse test on a capture of template-shaped pulses gives its verdict.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::LastWrite;
using feldantest::Result;
using Replies = std::vector<std::string>;

// Receive area of instance 0: the DS3 configuration (write plane; the F-bit
// counter in the read plane), status, FEAC status and level.
constexpr unsigned kDs3RxConfig = 0x4D40;
constexpr unsigned kDs3Status = 0x4D46;
constexpr unsigned kFeac = 0x4D47;
constexpr unsigned kDs3Level = 0x4028;

// Isolated marks (+1, three spaces, -1, three spaces) of the middle of the
// DSX-3 template's band, sampled 3.0214593 times a unit interval, for pulse
// unit 1.
std::string Ds3Capture()
{
    const double pi = 3.14159265358979323846;
    auto upper = [pi](double t) {
        if (t < -0.85 || t > 1.4)
            return 0.0;
        if (t <= -0.68)
            return 0.03;
        if (t <= 0.36)
            return 0.5 * (1 + std::sin(pi / 2 * (1 + t / 0.34))) + 0.03;
        return 0.08 + 0.407 * std::exp(-1.84 * (t - 0.36));
    };
    auto lower = [pi](double t) {
        if (t < -0.85 || t > 1.4)
            return 0.0;
        if (std::fabs(t) >= 0.36)
            return -0.03;
        return 0.5 * (1 + std::sin(pi / 2 * (1 + t / 0.18))) - 0.03;
    };
    const int period[] = {1, 0, 0, 0, -1, 0, 0, 0};
    std::string load = "pulse 0 1 points 0";
    for (int i = 0; i < 2048; ++i) {
        const double t = i / 3.0214593;
        double level = 0;
        for (long k = static_cast<long>(t) - 2; k <= static_cast<long>(t) + 2; ++k) {
            if (k >= 0)
                level += period[k % 8] * (upper(t - (k + 0.5)) + lower(t - (k + 0.5))) / 2;
        }
        load += " " + std::to_string(std::lround(256 + 90 * level));
    }
    return load + "\n";
}

class FeldanDs3Rx : public feldantest::FeldanSession {};

TEST_F(FeldanDs3Rx, CBitFramingLofFeacFasAndPulse)
{
    Start();

    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 45M;:RX:PDH:45M:FRAM C-BIT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PDH:45M:FRAM?;"), (Replies{"C-BIT;", "OK"}));
    // Bit 1 clear is framed, bit 0 set is not M13.
    int config = -1;
    EXPECT_TRUE(Eventually([&] {
        config = LastWrite(feldan->Log(mark), kDs3RxConfig);
        return config >= 0 && (config & 0x03) == 0x01;
    })) << config;

    ASSERT_EQ(feldan->Control("poke " + std::to_string(kDs3Level) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"45M:LOF:CUR\";:RX:RESULT:ADD \"45M:FEAC:AIS:CUR\";"
                             ":RX:RESULT:ADD \"45M:FAS:CNT\";:RX:RESULT:ADD \"45M:PULSE:PASS\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));

    // OOF for three seconds: LOF from the 22nd tick.
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kDs3Status) + " 0x10"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "45M:LOF:CUR") == "TRUE"; }));
    // In frame again, the far end reports AIS.
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kDs3Status) + " 0x00"), "ok\n");
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kFeac) + " 0x04"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "45M:FEAC:AIS:CUR") == "TRUE"; }));
    EXPECT_EQ(Result(*feldan, "45M:LOF:CUR"), "FALSE");

    // 10 F-bit errors a tick.
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kDs3RxConfig) + " 2 10"), "ok\n");
    unsigned long count = 0;
    EXPECT_TRUE(Eventually([&] {
        count = std::strtoul(Result(*feldan, "45M:FAS:CNT").c_str(), nullptr, 10);
        return count >= 100;
    })) << count;
    EXPECT_EQ(count % 10, 0u);
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));

    // A pulse test on template-shaped pulses passes.
    ASSERT_EQ(feldan->Control(Ds3Capture()), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:PULSE START;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Result(*feldan, "45M:PULSE:PASS") == "0"; }))
        << Result(*feldan, "45M:PULSE:PASS");
}

}  // namespace
