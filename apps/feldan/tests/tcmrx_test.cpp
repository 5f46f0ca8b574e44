// feldan's tandem connection receiver over its remote port: on an STM-1
// carrying a VC-4 with the high-order tandem connection monitored, the VC-4
// group's UNEQ bit reads as the current alarm, and off while AU-AIS
// suppresses it (the collector writes a result as its value reads); IEC errors that the stand-in counts on every tick come back
// as a running test's count, and the enable cannot change during the test.
// Looped, the receiver reads the N1 byte the high-order path transmitter
// sends (set by a configuration: the transmitter's overhead has no remote
// command yet): zero an unequipped tandem connection, a fixed other byte
// no multiframe (LTC).

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// The VC-4 group of the receive area of instance 0: status, IEC counter.
constexpr unsigned kVc4Status = 0x4120;
constexpr unsigned kVc4Iec = 0x4127;

struct SReading {
    std::string uneq;
    unsigned long count = 0;
    unsigned long seconds = 0;
    bool ok = false;
};

SReading Read(feldantest::CFeldan& feldan)
{
    SReading r;
    const Replies reply = feldan.Remote(":RX:RESULT?;");
    if (reply.size() != 2)
        return r;
    char uneq[8] = {};
    r.ok = std::sscanf(reply[0].c_str(), "TCM:HP:UNEQ:CUR,%7[A-Za-z],TCM:HP:IEC:CNT,%lu,ETIM:CNT,%lu;", uneq, &r.count,
                       &r.seconds) == 3;
    r.uneq = uneq;
    return r;
}

// The current UNEQ as the result line shows it, before a test counts.
std::string Uneq(feldantest::CFeldan& feldan)
{
    const Replies reply = feldan.Remote(":RX:RESULT?;");
    char uneq[8] = {};
    if (reply.size() != 2 || std::sscanf(reply[0].c_str(), "TCM:HP:UNEQ:CUR,%7[A-Za-z],", uneq) != 1)
        return "";
    return uneq;
}

class FeldanTcmRx : public feldantest::FeldanSession {
protected:
    // The transmitted N1 set as a configuration sets it: the saved
    // configuration with the last path-overhead byte changed, loaded.
    bool SendN1(unsigned n1)
    {
        const std::string path = temp.Path() + "/n1.cfg";
        if (feldan->Remote(":CONFIG:SAVE \"n1.cfg\";") != Replies{"OK"})
            return false;
        std::ifstream in(path);
        std::ostringstream text;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("Uint8ArrayParam TX:SDH:HP:POH ", 0) == 0)
                line = line.substr(0, line.rfind(',') + 1) + std::to_string(n1);
            text << line << "\n";
        }
        std::ofstream(path) << text.str();
        return feldan->Remote(":CONFIG:LOAD \"n1.cfg\";") == Replies{"OK"};
    }
};

TEST_F(FeldanTcmRx, HighOrderUneqIecCountAndTheFrozenEnable)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:TCM:HP TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:TCM:HP?;"), (Replies{"TRUE;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"TCM:HP:UNEQ:CUR\";:RX:RESULT:ADD \"TCM:HP:IEC:CNT\";"
                             ":RX:RESULT:ADD \"ETIM:CNT\";"),
              Replies{"OK"});

    // UNEQ in the VC-4 group; with AU-AIS above it: suppressed, the bit still set.
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kVc4Status) + " 1"), "ok\n");
    std::string uneq;
    EXPECT_TRUE(Eventually([&] { return (uneq = Uneq(*feldan)) == "TRUE"; })) << uneq;
    ASSERT_EQ(feldan->Control("path 0 defect au-ais 1"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return (uneq = Uneq(*feldan)) == "FALSE"; })) << uneq;
    ASSERT_EQ(feldan->Control("path 0 defect au-ais 0"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return (uneq = Uneq(*feldan)) == "TRUE"; })) << uneq;
    ASSERT_EQ(feldan->Control("poke " + std::to_string(kVc4Status) + " 0"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return (uneq = Uneq(*feldan)) == "FALSE"; })) << uneq;

    // 10 IEC errors a tick, the clock by hand: each second of the test is ten ticks.
    ASSERT_EQ(feldan->Control("script add " + std::to_string(kVc4Iec) + " 2 10"), "ok\n");
    ASSERT_EQ(feldan->Control("freeze"), "ok\n");
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    SReading r;
    const auto stepTo = [&](unsigned long seconds) {
        return StepUntil(
            [&] {
                r = Read(*feldan);
                return r.ok && r.seconds >= seconds;
            },
            kVc4Iec);
    };
    // Where the first second starts within the ticks is the engine's; from
    // one published second to the next the count grows by exactly 100.
    ASSERT_TRUE(stepTo(1)) << r.count;
    const unsigned long first = r.count;
    EXPECT_LE(first, 100u);
    ASSERT_TRUE(stepTo(3)) << r.count;
    EXPECT_EQ(r.count, first + 200u);
    EXPECT_EQ(r.uneq, "FALSE");

    // The enable stands while the test runs.
    EXPECT_EQ(feldan->Remote(":RX:TCM:HP FALSE;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":RX:TCM:HP?;"), (Replies{"TRUE;", "OK"}));

    ASSERT_EQ(feldan->Control("run"), "ok\n");
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":RX:TCM:HP FALSE;"), Replies{"OK"});
}

TEST_F(FeldanTcmRx, LoopedTheSentN1IsUnequippedOrOutOfAlignment)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;:RX:TCM:HP TRUE;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"TCM:HP:UNEQ:CUR\";:RX:RESULT:ADD \"TCM:HP:LTC:CUR\";"), Replies{"OK"});
    const auto shows = [&](const std::string& expected) {
        std::string last;
        const bool seen = Eventually([&] {
            const Replies reply = feldan->Remote(":RX:RESULT?;");
            last = reply.empty() ? "" : reply[0];
            return last == expected;
        });
        EXPECT_TRUE(seen) << last;
    };
    // The bring-up's N1 is 0: no tandem connection source (LTC under UNEQ).
    shows("TCM:HP:UNEQ:CUR,TRUE,TCM:HP:LTC:CUR,FALSE;");
    ASSERT_TRUE(SendN1(90));
    shows("TCM:HP:UNEQ:CUR,FALSE,TCM:HP:LTC:CUR,TRUE;");
    ASSERT_TRUE(SendN1(0));
    shows("TCM:HP:UNEQ:CUR,TRUE,TCM:HP:LTC:CUR,FALSE;");
}

}  // namespace
