// feldan's low-order path receiver over its remote port: an STM-1 AU-4
// VC-12 set by text programs the TU-12's positions and the expected V5
// label; LP-BIP errors that the stand-in counts on every tick come back as a
// running test's count; TU-AIS reads on and freezes it, and AU-AIS above it
// suppresses TU-AIS.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::LastWrite;

struct SLPathReading {
    unsigned long count = 0;
    std::string ais;
    unsigned long seconds = 0;
    bool ok = false;
};

SLPathReading ReadLPath(feldantest::CFeldan& feldan)
{
    SLPathReading r;
    const std::vector<std::string> reply = feldan.Remote(":RX:RESULT?;");
    if (reply.size() != 2)
        return r;
    char ais[8] = {};
    r.ok = std::sscanf(reply[0].c_str(), "SDH:LPBIP:CNT,%lu,SDH:TUAIS:CUR,%7[A-Z],ETIM:CNT,%lu;", &r.count, ais,
                       &r.seconds) == 3;
    r.ais = ais;
    return r;
}

class FeldanLPathRx : public feldantest::FeldanSession {};

TEST_F(FeldanLPathRx, Vc12RegistersLpBipCountAndTuAis)
{
    Start();

    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC12;"),
              (std::vector<std::string>{"OK"}));
    // TU-12 1/1/1: 0 in the VC-4 position field and in the VC-3's TU register,
    // both written as the TU-12 is selected.
    std::vector<std::string> log;
    EXPECT_TRUE(Eventually([&] {
        log = feldan->Log(mark);
        return LastWrite(log, 0x4802) >= 0 && LastWrite(log, 0x4600) >= 0;
    }));
    EXPECT_EQ(LastWrite(log, 0x4802), 0);
    EXPECT_EQ(LastWrite(log, 0x4600) & 0x7F, 0);
    // An asynchronous mapping: V5 label 2, the bring-up's value, which stands.
    EXPECT_EQ(LastWrite(feldan->Log(0), 0x4900), 2);

    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:LPBIP:CNT\";:RX:RESULT:ADD \"SDH:TUAIS:CUR\";"
                             ":RX:RESULT:ADD \"ETIM:CNT\";"),
              (std::vector<std::string>{"OK"}));
    ASSERT_EQ(feldan->Control("script add 0x494C 2 10"), "ok\n");
    // The clock by hand from here: each second of the test is ten ticks.
    ASSERT_TRUE(Freeze());
    ASSERT_TRUE(StartStepped());
    SLPathReading r;
    const auto stepTo = [&](unsigned long seconds) {
        return StepUntil(
            [&] {
                r = ReadLPath(*feldan);
                return r.ok && r.seconds >= seconds;
            },
            0x494C);
    };

    // 10 errors a tick: 100 a second.
    // Where the first second starts within the ticks is the engine's; from
    // one published second to the next the count grows by exactly 100.
    ASSERT_TRUE(stepTo(1)) << r.count;
    const unsigned long first = r.count;
    EXPECT_EQ(first % 10, 0u);
    EXPECT_LE(first, 100u);
    ASSERT_TRUE(stepTo(3)) << r.count;
    EXPECT_EQ(r.seconds, 3u);
    EXPECT_EQ(r.ais, "FALSE");
    EXPECT_EQ(r.count, first + 200u);

    // TU-AIS: on, and the count stands.
    const unsigned long before = r.count;
    ASSERT_EQ(feldan->Control("path 0 defect vc12-ais 1"), "ok\n");
    ASSERT_TRUE(StepPassed(0x494C));
    r = ReadLPath(*feldan);
    EXPECT_EQ(r.ais, "TRUE");
    ASSERT_TRUE(stepTo(4));
    EXPECT_LT(r.count, before + 100u) << "only the ticks of the second TU-AIS began in before it";
    const unsigned long held = r.count;
    ASSERT_TRUE(stepTo(6));
    EXPECT_EQ(r.count, held);
    ASSERT_EQ(feldan->Control("run"), "ok\n");

    // AU-AIS above it: TU-AIS is suppressed.
    ASSERT_EQ(feldan->Control("path 0 defect au-ais 1"), "ok\n");
    ASSERT_TRUE(Eventually([&] {
        r = ReadLPath(*feldan);
        return r.ok && r.ais == "FALSE";
    })) << r.ais;

    EXPECT_EQ(feldan->Remote(":STOP;"), (std::vector<std::string>{"OK"}));
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == std::vector<std::string>{"0;", "OK"}; }));
}

}  // namespace
