// feldan's generic receiver over its remote port: the received signal's
// structure set and read back by remote lines and in the saved
// configuration, a refused combination, a SONET-only board, the run time it
// derives, and a session of a timed test with the receiver's results and the
// registers its settings reach.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using feldantest::Eventually;

class FeldanGenRx : public feldantest::FeldanSession {
protected:
    void WriteConfig(const std::string& name, const std::vector<std::string>& lines)
    {
        std::ofstream out(temp.Path() + "/" + name);
        out << "OrsaConfig Start2\n";
        for (const std::string& line : lines)
            out << line << "\n";
        out << "OrsaConfig End\n";
    }

    // The configuration the engine saves now, one entry per line.
    std::vector<std::string> Saved()
    {
        EXPECT_EQ(feldan->Remote(":CONFIG:SAVE \"now.cfg\";"), (std::vector<std::string>{"OK"}));
        std::ifstream in(temp.Path() + "/now.cfg");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(FeldanGenRx, SetsTheReceiveHierarchyAndRateAndRefusesAnImpossibleOne)
{
    Start();
    // A fresh engine receives an unbalanced 2 Mbit/s PDH line.
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:RX:RATE:HI?;:RX:PDH:BAL?;"),
              (std::vector<std::string>{"PDH;", "2M;", "FALSE;", "OK"}));
    std::vector<std::string> lines = Saved();
    EXPECT_TRUE(Has(lines, "EnumParam RX:LINE V U 0"));
    EXPECT_TRUE(Has(lines, "BoolParam RX:PDH:BAL V U 0"));

    // SDH at STM-4: the port becomes optical and the VC-12 container's
    // settings apply; the 2 Mbit/s line's balanced setting no longer does.
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM4;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:RX:SDH:RATE?;:RX:PORT:TYPE?;:RX:SDH:VC:TYPE?;:RX:SDH:AU:TYPE?;"),
              (std::vector<std::string>{"SDH;", "STM4;", "OPT;", "VC12;", "AU4;", "OK"}));
    lines = Saved();
    EXPECT_TRUE(Has(lines, "EnumParam RX:SDH:RATE V C 1"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:SDH:VC:TYPE V U 2"));
    EXPECT_FALSE(Has(lines, "BoolParam RX:PDH:BAL V U 0"));

    // An OTN line on STM-1 is refused with the rule's message; nothing changes.
    EXPECT_EQ(feldan->Remote(":RX:LINE OTN;:RX:SDH:RATE STM1;"), (std::vector<std::string>{"FAIL"}));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (std::vector<std::string>{"Invalid AU/VC Rate combination;", "OK"}));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (std::vector<std::string>{";", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:RX:SDH:RATE?;"), (std::vector<std::string>{"SDH;", "STM4;", "OK"}));

    // Alone, the OTN line takes STM-16 with it.
    EXPECT_EQ(feldan->Remote(":RX:LINE OTN;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:RX:OTN:RATE?;:RX:SDH:RATE?;:RX:PORT:TYPE?;"),
              (std::vector<std::string>{"OTN;", "OTU1;", "STM16;", "OPT;", "OK"}));

    // A configuration file still loads the same settings.
    WriteConfig("stm4.cfg", {"EnumParam RX:LINE V C 1", "EnumParam RX:SDH:RATE V C 1"});
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"stm4.cfg\";"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:LINE?;:RX:SDH:RATE?;"), (std::vector<std::string>{"SDH;", "STM4;", "OK"}));
}

TEST_F(FeldanGenRx, TimedTestRunTimeIsCountedInTheUnitGiven)
{
    Start();
    EXPECT_EQ(feldan->Remote(":TRIG TIMED,10,MIN;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":TRIG?;"), (std::vector<std::string>{"TIMED,0/0:10:0;", "OK"}));
}

TEST_F(FeldanGenRx, SonetOnlyBoardStartsInSonetModeAtDs1)
{
    feldan->SetEnv("OSTRUM_SONET_ONLY", "1");
    Start();
    EXPECT_EQ(feldan->Remote(":SONET?;:RX:LINE?;:RX:RATE:HI?;:RX:RATE:LO?;"),
              (std::vector<std::string>{"TRUE;", "DSN;", "1M5;", "1M5;", "OK"}));
    const std::vector<std::string> lines = Saved();
    EXPECT_TRUE(Has(lines, "BoolParam SONET I C 1"));
    EXPECT_TRUE(Has(lines, "BoolParam RX:PDH:BAL I C 1"));
}

// The session of the README: the receiver configured by text, a timed test
// started, its times and the wander reference's result read back, and the
// module's registers showing what the settings wrote.
TEST_F(FeldanGenRx, TimedTestSessionReadsTheReceiversResults)
{
    Start({"--testmode", "dual-2g5"});

    // Wander measured on a 2 Mbit/s line: the jitter front end's wander mode
    // (receive 0xD69) is 6.
    EXPECT_EQ(feldan->Remote(":RX:RATE:HI 2M;:WAN TRUE;"), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(feldan->Remote(":WAN?;:VF?;"), (std::vector<std::string>{"TRUE;", "FALSE;", "OK"}));
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written 0x4D69") == "ok 0x06\n"; }));
    // VF and wander exclude each other.
    EXPECT_EQ(feldan->Remote(":VF TRUE;"), (std::vector<std::string>{"FAIL"}));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (std::vector<std::string>{"Wander invalid with Vf;", "OK"}));
    // The operating mode takes a number only: the boolean form is refused.
    EXPECT_EQ(feldan->Remote(":MODE:WEXA TRUE;"), (std::vector<std::string>{"FAIL"}));
    EXPECT_EQ(feldan->Remote(":MODE:WEXA?;"), (std::vector<std::string>{"0;", "OK"}));

    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"WAN:EXT:LOS:CUR\";:RX:RESULT:ADD \"LOS:CNT\";"
                             ":RX:RESULT:ADD \"ETIM:CNT\";:RX:RESULT:ADD \"RTIM:CNT\";:RX:RESULT:ADD \"STIM:CNT\";"),
              (std::vector<std::string>{"OK"}));
    // The wander reference (a 1.5 MHz clock by default, counted by the second
    // port's VCXO counter) is watched from the next tick on; counting at its
    // rate it is no alarm. No test has run.
    ASSERT_EQ(feldan->Control("vcxo 1 38400"), "ok\n");
    // A level on the 2 Mbit/s line, whose receiver watches it for the loss of signal.
    ASSERT_EQ(feldan->Control("poke 0x4018 0xE8 0x03"), "ok\n");
    std::vector<std::string> reply;
    ASSERT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply.size() == 2 && reply[0].rfind("WAN:EXT:LOS:CUR,FALSE,", 0) == 0;
    })) << reply[0];
    EXPECT_EQ(reply[0], "WAN:EXT:LOS:CUR,FALSE,LOS:CNT,*,ETIM:CNT,*,RTIM:CNT,*,STIM:CNT,*;");

    // A test of two seconds on the module's tick, which stops by itself.
    const long startedAt = static_cast<long>(std::time(nullptr));
    EXPECT_EQ(feldan->Remote(":TRIG TIMED,2,SEC;:START;"), (std::vector<std::string>{"OK"}));
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == std::vector<std::string>{"1;", "OK"}; }));
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == std::vector<std::string>{"0;", "OK"}; }));
    reply = feldan->Remote(":RX:RESULT?;");
    ASSERT_EQ(reply.size(), 2u);
    unsigned long los = 99, elapsed = 99, remaining = 99, start = 0;
    ASSERT_EQ(std::sscanf(reply[0].c_str(), "WAN:EXT:LOS:CUR,FALSE,LOS:CNT,%lu,ETIM:CNT,%lu,RTIM:CNT,%lu,STIM:CNT,%lu;",
                          &los, &elapsed, &remaining, &start),
              4)
        << reply[0];
    EXPECT_EQ(los, 0u) << "no second with a loss of signal";
    EXPECT_EQ(elapsed, 2u) << "read stopped before its last second was counted";
    EXPECT_EQ(remaining, 0u);
    EXPECT_GE(static_cast<long>(start), startedAt - 1);
    EXPECT_LE(static_cast<long>(start), static_cast<long>(std::time(nullptr)) + 1);
}

}  // namespace
