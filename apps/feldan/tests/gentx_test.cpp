// feldan's generic transmitter over its remote port: the transmit structure
// set and read back, a refused one, and a session of the jitter test mode in
// which the wander reference chosen by text programs the second port's VCXO
// and measurement PLL (serial loads in the stand-in's log) and its clock,
// counted by the stand-in, is watched by the receiver's alarm.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

class FeldanGenTx : public feldantest::FeldanSession {
protected:
    // The stand-in's serial loads since its log was last cleared, as
    // "ADDRESS REGISTER WORD" ("0x8030 3 0x00048092").
    std::vector<std::string> SerialLoads()
    {
        std::vector<std::string> loads;
        const std::string log = feldan->Control("log");
        const std::string tag = "serial ";
        for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
            char address[16], word[16];
            unsigned reg = 0;
            if (std::sscanf(log.c_str() + at, "serial %15s register %u <- %15s", address, &reg, word) == 3)
                loads.push_back(std::string(address) + " " + std::to_string(reg) + " " + word);
        }
        return loads;
    }
};

TEST_F(FeldanGenTx, SetsTheTransmitStructureAndRefusesAnImpossibleOne)
{
    Start();
    EXPECT_EQ(feldan->Remote(":TX:LINE?;:TX:RATE:HI?;:TX:PORT:TYPE?;:TX?;"),
              (Replies{"PDH;", "2M;", "EL;", "TRUE;", "OK"}));
    // A 45 Mbit/s line at its DSX level: pulse code 6 (transmit 0x061).
    EXPECT_EQ(feldan->Remote(":TX:RATE:HI 45M;:TX:RATE:LO 45M;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:RATE:HI?;:TX:PDH:45M:LINE:LEVEL?;"), (Replies{"45M;", "DSX;", "OK"}));
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written 0x0061") == "ok 0x06\n"; }));
    // An STM-4 frame goes out on the optical port.
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM4;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PORT:TYPE?;:TX:SONET:RATE?;"), (Replies{"OPT;", "STS12;", "OK"}));
    // Bulk is no PDH payload: the line is refused and nothing changes.
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:SDH:BULK TRUE;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Bulk invalid in PDH;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:LINE?;"), (Replies{"SDH;", "OK"}));
}

// The session of the README.
TEST_F(FeldanGenTx, WanderReferenceProgramsTheSecondPortsClocksAndIsWatched)
{
    Start({"--testmode", "jitter-2g5"});
    ASSERT_EQ(feldan->Control("log clear"), "ok\n");
    // Wander measured on 2 Mbit/s: the measurement PLL (the second port's
    // transmit PLL, serial register 1) takes its wander setting, and the
    // second port's VCXO (serial register 3) the default reference, a
    // 1.5 MHz clock on the unbalanced input.
    EXPECT_EQ(feldan->Remote(":WAN TRUE;"), Replies{"OK"});
    // Then a 2 MHz clock on the balanced input.
    EXPECT_EQ(feldan->Remote(":RX:WAN:CLK:PORT BAL;:RX:WAN:CLK:EXT 2M;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:WAN:CLK:PORT?;:RX:WAN:CLK:EXT?;"), (Replies{"BAL;", "2M;", "OK"}));
    std::vector<std::string> loads;
    const std::vector<std::string> expected = {"0x8030 1 0x00200101", "0x8030 1 0x00093920", "0x8030 1 0x0040C002",
                                               "0x8030 3 0x00000092", "0x8030 3 0x00000004", "0x8030 3 0x00004001",
                                               "0x8030 3 0x00048092", "0x8030 3 0x00000020", "0x8030 3 0x00006001"};
    ASSERT_TRUE(Eventually([&] {
        loads.clear();
        // The PLLs' loads; register 4 is the terminations' control chain.
        for (const std::string& load : SerialLoads()) {
            if (load.compare(0, 8, "0x8030 1") == 0 || load.compare(0, 8, "0x8030 3") == 0)
                loads.push_back(load);
        }
        return loads.size() >= expected.size();
    }));
    EXPECT_EQ(loads, expected);
    // The VCXO's reference number 34 (0x22) in the second port's clock register.
    EXPECT_EQ(feldan->Control("written 0x8007"), "ok 0x22\n");

    // The 2 MHz reference counted by the stand-in at its rate: no alarm; stopped: lost.
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"WAN:EXT:LOS:CUR\";"), Replies{"OK"});
    ASSERT_EQ(feldan->Control("vcxo 1 204800"), "ok\n");
    Replies reply;
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{"WAN:EXT:LOS:CUR,FALSE;", "OK"};
    })) << reply[0];
    ASSERT_EQ(feldan->Control("vcxo 1 0"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{"WAN:EXT:LOS:CUR,TRUE;", "OK"};
    })) << reply[0];
}

}  // namespace
