// feldan's high-order path receiver over its remote port: an STM-1 AU-4 VC-4
// set by text programs the expected C2; B3 errors that the stand-in counts
// on every tick come back as a count and ratio of a running test; AU-AIS
// reads on and freezes them; an STM-16 channel reaches the section's
// channel registers.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;

struct SHPathReading {
    unsigned long count = 0;
    double rate = 0.0;
    std::string ais;
    unsigned long seconds = 0;
    bool ok = false;
};

SHPathReading ReadHPath(feldantest::CFeldan& feldan)
{
    SHPathReading r;
    const std::vector<std::string> reply = feldan.Remote(":RX:RESULT?;");
    if (reply.size() != 2)
        return r;
    char rate[16] = {};
    char ais[8] = {};
    r.ok = std::sscanf(reply[0].c_str(), "SDH:B3:CNT,%lu,SDH:B3:RATE,%15[^,],SDH:AUAIS:CUR,%7[A-Z],ETIM:CNT,%lu;",
                       &r.count, rate, ais, &r.seconds) == 4;
    r.rate = feldantest::ShownRatio(rate);
    r.ais = ais;
    return r;
}

// The bits 1 and 2 of a channel register as the module last took them.
int Channel(feldantest::CFeldan& feldan, const char* address)
{
    unsigned value = 0;
    if (std::sscanf(feldan.Control(std::string("written ") + address).c_str(), "ok 0x%x", &value) != 1)
        return -1;
    return static_cast<int>((value >> 1) & 3);
}

class FeldanHPathRx : public feldantest::FeldanSession {};

TEST_F(FeldanHPathRx, B3ErrorsAuAisAndTheStm16Channel)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              (std::vector<std::string>{"OK"}));
    // A 140 Mbit/s mapping into the C-4: the expected label 0x12.
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written 0x4601") == "ok 0x12\n"; }));

    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:B3:CNT\";:RX:RESULT:ADD \"SDH:B3:RATE\";"
                             ":RX:RESULT:ADD \"SDH:AUAIS:CUR\";:RX:RESULT:ADD \"ETIM:CNT\";"),
              (std::vector<std::string>{"OK"}));
    ASSERT_EQ(feldan->Control("script add 0x4650 2 5"), "ok\n");
    // The clock by hand from here: each second of the test is ten ticks.
    ASSERT_TRUE(Freeze());
    ASSERT_TRUE(StartStepped());
    SHPathReading r;
    const auto stepTo = [&](unsigned long seconds) {
        return StepUntil(
            [&] {
                r = ReadHPath(*feldan);
                return r.ok && r.seconds >= seconds;
            },
            0x4650);
    };

    // 5 errors a tick: 50 a second, over the 15 033 600 bits of a VC-4's tick.
    // Where the first second starts within the ticks is the engine's; from
    // one published second to the next the count grows by exactly 50.
    ASSERT_TRUE(stepTo(1)) << r.count;
    const unsigned long first = r.count;
    EXPECT_EQ(first % 5, 0u);
    EXPECT_LE(first, 50u);
    ASSERT_TRUE(stepTo(3)) << r.count;
    EXPECT_EQ(r.seconds, 3u);
    EXPECT_EQ(r.ais, "FALSE");
    EXPECT_EQ(r.count, first + 100u);
    EXPECT_NEAR(r.rate, static_cast<double>(r.count) / (30.0 * 15033600.0), feldantest::ShownRatioStep(r.rate));

    // AU-AIS: on, and the count stands.
    const unsigned long before = r.count;
    ASSERT_EQ(feldan->Control("path 0 defect au-ais 1"), "ok\n");
    ASSERT_TRUE(StepPassed(0x4650));
    // The pass that read the counter publishes the alarm when it ends, which
    // a slow run (the sanitizers) may not have reached yet; the clock stands,
    // so nothing else changes meanwhile.
    EXPECT_TRUE(Eventually([&] {
        r = ReadHPath(*feldan);
        return r.ok && r.ais == "TRUE";
    })) << r.ais;
    ASSERT_TRUE(stepTo(4));
    EXPECT_LT(r.count, before + 50u) << "only the ticks of the second AU-AIS began in before it";
    const unsigned long held = r.count;
    ASSERT_TRUE(stepTo(6));
    EXPECT_EQ(r.count, held);
    ASSERT_EQ(feldan->Control("run"), "ok\n");

    EXPECT_EQ(feldan->Remote(":STOP;"), (std::vector<std::string>{"OK"}));
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == std::vector<std::string>{"0;", "OK"}; }));

    // STM-16 channel 7: STM-4 group 2 of the STM-16, STM-1 2 within it (counted from 0).
    EXPECT_EQ(feldan->Remote(":RX:SDH:RATE STM16;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:SDH:STM16:CHAN 7;"), (std::vector<std::string>{"OK"}));
    EXPECT_TRUE(Eventually([&] { return Channel(*feldan, "0x4200") == 2 && Channel(*feldan, "0x4300") == 2; }))
        << Channel(*feldan, "0x4200") << " " << Channel(*feldan, "0x4300");
}

}  // namespace
