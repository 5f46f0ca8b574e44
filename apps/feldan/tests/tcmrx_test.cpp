// feldan's tandem connection receiver over its remote port: on an STM-1
// carrying a VC-4 with the high-order tandem connection monitored, the VC-4
// group's UNEQ bit reads as the current alarm, and off while AU-AIS
// suppresses it (the collector writes a result as its value reads); IEC errors that the stand-in counts on every tick come back
// as a running test's count, and the enable cannot change during the test.
// Looped, the receiver reads the N1 byte the high-order path transmitter
// sends (set by a configuration: the transmitter's overhead has no remote
// command yet): zero an unequipped tandem connection, a fixed other byte
// no multiframe (LTC); and an ODU level's status byte in the transmitted
// OTN overhead: 0, no source, as that level's LTC.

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

struct STcmReading {
    std::string uneq;
    unsigned long count = 0;
    unsigned long seconds = 0;
    bool ok = false;
};

STcmReading ReadTcm(feldantest::CFeldan& feldan)
{
    STcmReading r;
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
    // One setting changed as a configuration changes it: the saved
    // configuration with the last value of the key's line replaced, loaded.
    bool LoadWith(const std::string& key, unsigned value)
    {
        const std::string path = temp.Path() + "/edited.cfg";
        if (feldan->Remote(":CONFIG:SAVE \"edited.cfg\";") != Replies{"OK"})
            return false;
        std::ifstream in(path);
        std::ostringstream text;
        bool found = false;
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find(" " + key + " ");
            if (at != std::string::npos && line.find(' ') == at) {
                const size_t last = line.find_last_of(", ");
                line = line.substr(0, last + 1) + std::to_string(value);
                found = true;
            }
            text << line << "\n";
        }
        std::ofstream(path) << text.str();
        return found && feldan->Remote(":CONFIG:LOAD \"edited.cfg\";") == Replies{"OK"};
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
    ASSERT_TRUE(Freeze());
    ASSERT_TRUE(StartStepped());
    STcmReading r;
    const auto stepTo = [&](unsigned long seconds) {
        return StepUntil(
            [&] {
                r = ReadTcm(*feldan);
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
    ASSERT_TRUE(LoadWith("TX:SDH:HP:POH", 90));
    shows("TCM:HP:UNEQ:CUR,FALSE,TCM:HP:LTC:CUR,TRUE;");
    ASSERT_TRUE(LoadWith("TX:SDH:HP:POH", 0));
    shows("TCM:HP:UNEQ:CUR,TRUE,TCM:HP:LTC:CUR,FALSE;");
}

// An ODU level's status byte as the transmitter sends it: 1, in use, and
// the level's sink finds its tandem connection; 0 reads as LTC. The level is
// enabled by a configuration (the levels have no remote command); the
// configuration holds the transmitted overhead too, and that stands.
TEST_F(FeldanTcmRx, LoopedALevelsSentStatusByte)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE OTN;:TX:OTN:RATE OTU1;:TX:LASER TRUE;:RX:LINE OTN;"), Replies{"OK"});
    ASSERT_TRUE(LoadWith("RX:TCM:OTN3", 1));
    EXPECT_EQ(feldan->Remote(":TX:OTN:OH 2,2?;"), (Replies{"0;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"TCM:OTN3:LTC:CUR\";:RX:RESULT:ADD \"TCM:OTN3:TTI:SAPI\";"),
              Replies{"OK"});
    const auto shows = [&](const std::string& expected) {
        std::string last;
        const bool seen = Eventually([&] {
            const Replies reply = feldan->Remote(":RX:RESULT?;");
            last = reply.empty() ? "" : reply[0];
            return last == expected;
        });
        EXPECT_TRUE(seen) << last;
    };
    shows("TCM:OTN3:LTC:CUR,TRUE,TCM:OTN3:TTI:SAPI,*;");
    // In use: no LTC, and the level's trace as the transmitter holds it.
    EXPECT_EQ(feldan->Remote(":TX:OTN:OH 2,2,1;"), Replies{"OK"});
    shows("TCM:OTN3:LTC:CUR,FALSE,TCM:OTN3:TTI:SAPI,81,85,79,82,32,83,65,80,73,32,84,82,65,67,69;");
    EXPECT_EQ(feldan->Remote(":TX:OTN:OH 2,2,0;"), Replies{"OK"});
    shows("TCM:OTN3:LTC:CUR,TRUE,TCM:OTN3:TTI:SAPI,*;");
}

}  // namespace
