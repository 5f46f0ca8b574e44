// feldan's generic receiver over its remote port: the received signal's
// structure set through a configuration file, read back through a saved one,
// a refused combination, a SONET-only board, and the run time it derives.

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::CTempDir;

class FeldanGenRx : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(temp.Path().empty());
        ASSERT_EQ(mkdir((temp.Path() + "/dac.conf").c_str(), 0755), 0);
        feldan.reset(new CFeldan(temp.Path()));
    }

    void TearDown() override
    {
        if (feldan->Exited())
            return;
        feldan->Remote(":quit;");
        const int status = feldan->WaitExit();
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    void Start()
    {
        ASSERT_TRUE(feldan->Start({"--serial", "SN1"}));
        ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n")) << feldan->Output() << feldan->Error();
        ASSERT_TRUE(feldan->ConnectRemote());
    }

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

    CTempDir temp;
    std::unique_ptr<CFeldan> feldan;
};

TEST_F(FeldanGenRx, SetsTheReceiveHierarchyAndRateAndRefusesAnImpossibleOne)
{
    Start();
    // A fresh engine receives an unbalanced 2 Mbit/s PDH line.
    std::vector<std::string> lines = Saved();
    EXPECT_TRUE(Has(lines, "EnumParam RX:LINE V U 0"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:RATE:HI V U 0"));
    EXPECT_TRUE(Has(lines, "BoolParam RX:PDH:BAL V U 0"));

    // SDH at STM-4: the port becomes optical and the VC-12 container's
    // settings apply; the 2 Mbit/s line's balanced setting no longer does.
    WriteConfig("stm4.cfg", {"EnumParam RX:LINE V C 1", "EnumParam RX:SDH:RATE V C 1"});
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"stm4.cfg\";"), (std::vector<std::string>{"OK"}));
    lines = Saved();
    EXPECT_TRUE(Has(lines, "EnumParam RX:LINE V C 1"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:SDH:RATE V C 1"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:PORT:TYPE V C 1"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:SDH:VC:TYPE V U 2"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:SDH:AU:TYPE V U 1"));
    EXPECT_FALSE(Has(lines, "BoolParam RX:PDH:BAL V U 0"));

    // An OTN line on STM-1 is refused with the rule's message.
    WriteConfig("otn.cfg", {"EnumParam RX:LINE V C 2", "EnumParam RX:SDH:RATE V U 0"});
    // The failed load answers its reason; the log keeps only the rule's.
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"otn.cfg\";"), (std::vector<std::string>{"Config load failed", "FAIL"}));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (std::vector<std::string>{"Invalid AU/VC Rate combination;", "OK"}));
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (std::vector<std::string>{";", "OK"}));
    EXPECT_FALSE(Has(Saved(), "EnumParam RX:LINE V C 2"));

    // Alone, the OTN line takes STM-16 with it.
    WriteConfig("otu1.cfg", {"EnumParam RX:LINE V C 2"});
    EXPECT_EQ(feldan->Remote(":CONFIG:LOAD \"otu1.cfg\";"), (std::vector<std::string>{"OK"}));
    lines = Saved();
    EXPECT_TRUE(Has(lines, "EnumParam RX:LINE V C 2"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:OTN:RATE V U 0"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:PORT:TYPE V C 1"));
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
    const std::vector<std::string> lines = Saved();
    EXPECT_TRUE(Has(lines, "BoolParam SONET I C 1"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:RATE:HI V C 3"));
    EXPECT_TRUE(Has(lines, "EnumParam RX:RATE:LO V C 5"));
    EXPECT_TRUE(Has(lines, "BoolParam RX:PDH:BAL I C 1"));
}

}  // namespace
