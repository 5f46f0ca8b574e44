// The OTN transmitter's parameters, autos and rules: the configuration lines
// of a fresh instance and of one on an OTN line, loaded back; the external
// reference's type following its port and its rule; the clock flags and the
// generic transmitter's clock groups; the label per mapping; the system 1
// pps rule on either platform; the offset range; two instances apart.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/otn/tests/support/OtnTxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/core/WriteTransaction.h"

namespace {

using otntxtest::COtnTxEngine;
using otntxtest::kFail;
using otntxtest::kOk;
using otntxtest::Line;
using Replies = std::vector<std::string>;

// "Uint8ArrayParam KEY V U LENGTH,b0,b1,..." of a text copied for the length.
std::string ArrayLine(const std::string& key, const std::string& text, size_t length)
{
    std::string line = "Uint8ArrayParam " + key + " V U " + std::to_string(length);
    for (size_t i = 0; i < length; ++i)
        line += "," + std::to_string(i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
    return line;
}

// The lines of instance 0's configuration whose key is one of this block's.
std::vector<std::string> BlockLines()
{
    std::ostringstream text;
    ppParameterManager[0]->Save(text, 0);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    const char* const prefixes[] = {"TX:OTN:OH ", "TX:OTN:SCRAMB ", "TX:OTN:FEC ", "TX:OTU:",   "TX:ODU:",
                                    "TX:OPU:",    "TX:TCM:OTN",     "TX:OTN:CLK",  "TX:OTN:AUX"};
    for (std::string line; std::getline(in, line);) {
        const size_t key = line.find(' ') + 1;
        for (const char* prefix : prefixes) {
            if (line.compare(key, std::string(prefix).size(), prefix) == 0)
                lines.push_back(line);
        }
    }
    return lines;
}

class OtnTxConfig : public ::testing::Test {
protected:
    void TearDown() override { g_PlatformConfig.m_hasSys1pps = false; }

    std::vector<std::string> Messages() { return otn.engine.Messages(); }

    COtnTxEngine otn;
};

TEST_F(OtnTxConfig, SavesTheDefaultsOnlyOnAnOtnLineAndLoadsThemBack)
{
    // Off an OTN line every parameter is invalid and at its default.
    EXPECT_EQ(BlockLines(), std::vector<std::string>{});

    ASSERT_EQ(Line(":TX:LINE OTN;"), kOk) << otn.engine.Refusal();
    std::string oh = "Uint8MultiArrayParam TX:OTN:OH V U 4,16";
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 16; ++c) {
            // G.709 frame alignment (OA1 0xF6, OA2 0x28) and PM STAT 001.
            int byte = 0;
            if (r == 0 && c < 6)
                byte = c < 3 ? 0xF6 : 0x28;
            if (r == 2 && c == 11)
                byte = 1;
            oh += "," + std::to_string(byte);
        }
    }
    const std::string sapi = "QUOR SAPI TRACE", dapi = "QUOR DAPI TRACE";
    const std::string user = "OPERATION BYTES FOR USER DEFINE";
    std::vector<std::string> expected = {
        oh,
        "BoolParam TX:OTN:SCRAMB V U 1",
        "BoolParam TX:OTN:FEC V U 1",
        ArrayLine("TX:OTU:TTI:SAPI", sapi, 15),
        ArrayLine("TX:OTU:TTI:DAPI", dapi, 15),
        ArrayLine("TX:OTU:TTI:USER", user, 32),
        ArrayLine("TX:ODU:TTI:SAPI", sapi, 15),
        ArrayLine("TX:ODU:TTI:DAPI", dapi, 15),
        ArrayLine("TX:ODU:TTI:USER", user, 32),
        "Uint8Param TX:OPU:LABEL V U 254",
    };
    const struct {
        const char* part;
        const std::string& text;
        size_t length;
    } tcm[] = {{"SAPI", sapi, 15}, {"DAPI", dapi, 15}, {"USER", user, 32}};
    for (const auto& t : tcm) {
        for (int level = 1; level <= 6; ++level)
            expected.push_back(ArrayLine("TX:TCM:OTN" + std::to_string(level) + ":TTI:" + t.part, t.text, t.length));
    }
    for (const char* direction : {"FOR", "BACK"}) {
        expected.push_back(std::string("Uint8Param TX:OTU:FTFL:") + direction + ":IND V U 0");
        expected.push_back(ArrayLine(std::string("TX:OTU:FTFL:") + direction + ":USER", "", 127));
    }
    expected.push_back("EnumParam TX:OTN:CLK:SRC V U 0");
    EXPECT_EQ(BlockLines(), expected);

    // A changed trace saved, the instance reset, the text loaded: it is back.
    ASSERT_EQ(Line(":TX:OTU:TTI:SAPI \"ABC\";"), kOk);
    std::ostringstream saved;
    ASSERT_TRUE(ppParameterManager[0]->Save(saved, 0));
    ppParameterManager[0]->Reset(0);
    EXPECT_EQ(Line(":TX:OTU:TTI:SAPI?;"), Replies{"\"" + sapi + "\";"});
    std::istringstream in(saved.str());
    ASSERT_TRUE(ppParameterManager[0]->Load(in, 0, true));
    EXPECT_EQ(Line(":TX:OTU:TTI:SAPI?;"), Replies{std::string("\"ABC") + std::string(12, '\0') + "\";"});
}

TEST_F(OtnTxConfig, ExternalReferenceTypeFollowsItsPortAndItsRule)
{
    // After a reset the pair UNBAL / 1M5 stands; only a change is voted.
    EXPECT_EQ(Line(":TX:OTN:CLK:PORT?;:TX:OTN:CLK:EXT?;"), (Replies{"UNBAL;", "1M5;"}));
    const struct {
        const char* line;
        Replies replies;
        const char* port;
        const char* type;
    } steps[] = {
        // BAL while the type is a clock: 2M:DATA, in the same line.
        {":TX:OTN:CLK:PORT BAL;:TX:OTN:CLK:EXT?;", {"1M5;"}, "BAL;", "2M:DATA;"},
        {":TX:OTN:CLK:EXT 1M5:DATA;", kOk, "BAL;", "1M5:DATA;"},
        // Writing the port it has changes nothing.
        {":TX:OTN:CLK:PORT BAL;", kOk, "BAL;", "1M5:DATA;"},
        {":TX:OTN:CLK:PORT UNBAL;", kOk, "UNBAL;", "2M:DATA;"},
        // 1M5:DATA on the unbalanced input is refused; nothing changes.
        {":TX:OTN:CLK:EXT 1M5:DATA;", kFail, "UNBAL;", "2M:DATA;"},
        {":TX:OTN:CLK:PORT BAL;:TX:OTN:CLK:EXT 2M;", kFail, "UNBAL;", "2M:DATA;"},
        // A type written with the port wins over the auto.
        {":TX:OTN:CLK:PORT BAL;:TX:OTN:CLK:EXT 1M5:DATA;", kOk, "BAL;", "1M5:DATA;"},
        {":TX:OTN:CLK:PORT BAL;:TX:OTN:CLK:EXT 2M;", kFail, "BAL;", "1M5:DATA;"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        EXPECT_EQ(Line(s.line), s.replies);
        if (s.replies == kFail) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid ext clock combination"});
        }
        EXPECT_EQ(Line(":TX:OTN:CLK:PORT?;:TX:OTN:CLK:EXT?;"), (Replies{s.port, s.type}));
    }
}

TEST_F(OtnTxConfig, ClockSourceFlagsAndTheGenericClockGroups)
{
    // Each step's writes in one transaction; the derived flags are read
    // before the vote, then the vote decides. The generic transmitter
    // refuses any external reference on this platform.
    enum { INT = 0, EXT = 1, RX = 2, OFF = 3, PPS = 4, UNBAL = 0, BAL = 1, M1M5 = 0, M1M5_DATA = 2 };
    // The derived flags, one character each: offset, internal, system 1
    // pps, external, external data, 2M data, its balanced and unbalanced
    // input, 1M5 data.
    const char* const kNone = "000000000";
    const struct {
        const char* name;
        std::function<void()> write;
        const char* flags;
        bool accepted;
    } steps[] = {
        {"not OTN: nothing applies", [] { ppParamTxOtnClkSrc[0]->Write(OFF, 0); }, kNone, true},
        {"OTN on the offset clock", [] { ppParamTxLine[0]->Write(2, 0); }, "100000000", true},
        {"internal", [] { ppParamTxOtnClkSrc[0]->Write(INT, 0); }, "010000000", true},
        {"received", [] { ppParamTxOtnClkSrc[0]->Write(RX, 0); }, kNone, true},
        {"system 1 pps",
         [] {
             g_PlatformConfig.m_hasSys1pps = true;
             ppParamTxOtnClkSrc[0]->Write(PPS, 0);
         },
         "001000000", true},
        // UNBAL takes 2M:DATA (the auto of the port does not run: the port
        // keeps its value), a data signal: the line settings apply.
        {"external, unbalanced 2M:DATA",
         [] {
             ppParamTxOtnClkSrc[0]->Write(EXT, 0);
             ppParamTxOtnClkExt[0]->Write(3, 0);
         },
         "000111010", false},
        {"external, balanced 1M5:DATA",
         [] {
             ppParamTxOtnClkSrc[0]->Write(EXT, 0);
             ppParamTxOtnClkExtPort[0]->Write(BAL, 0);
             ppParamTxOtnClkExt[0]->Write(M1M5_DATA, 0);
         },
         "000110001", false},
        {"external, balanced: the port makes 2M:DATA",
         [] {
             ppParamTxOtnClkSrc[0]->Write(EXT, 0);
             ppParamTxOtnClkExtPort[0]->Write(BAL, 0);
         },
         "000111100", false},
        {"external while wander is measured",
         [] {
             ppParamTxOtnClkSrc[0]->Write(EXT, 0);
             ppParamWander[0]->Write(true, 0);
         },
         kNone, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        CWriteTransaction transaction(ppParameterManager[0], 0);
        s.write();
        CBoolParameter* const flags[] = {
            ppParamTxOtnClkSrcOff[0], ppParamTxOtnClkSrcInt[0],    ppParamTxOtnClkSrcSystem1pps[0],
            ppParamTxOtnClkSrcExt[0], ppParamTxOtnClkSrcExtAux[0], ppParamOtnExtClk2M[0],
            ppParamOtnExtClk2MBal[0], ppParamOtnExtClk2MUnbal[0],  ppParamOtnExtClk1M5[0]};
        std::string pending;
        for (CBoolParameter* flag : flags)
            pending += flag->ReadNew(0) ? '1' : '0';
        EXPECT_EQ(pending, s.flags);
        // The generic transmitter's groups follow this block's flags.
        const bool internal = s.flags[1] == '1', system1pps = s.flags[2] == '1', external = s.flags[3] == '1';
        if (internal) {
            EXPECT_TRUE(ppParamTxClkSrcInt[0]->ReadNew(0));
        }
        EXPECT_EQ(ppParamTxClkSrcSystem1pps[0]->ReadNew(0), system1pps);
        EXPECT_EQ(ppParamTxClkSrcExt[0]->ReadNew(0), external);
        if (external) {
            EXPECT_EQ(ppParamTxClkExtPort[0]->ReadNew(0), ppParamTxOtnClkExtPort[0]->ReadNew(0));
            EXPECT_EQ(ppParamTxClkExt[0]->ReadNew(0), ppParamTxOtnClkExt[0]->ReadNew(0));
        }
        EXPECT_EQ(transaction.Commit(), s.accepted);
        if (!s.accepted) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"External clock is not support"});
        }
    }
}

TEST_F(OtnTxConfig, LabelFollowsTheMappingUntilWrittenDirectly)
{
    const struct {
        const char* line;
        const char* label;
    } steps[] = {
        {":TX:OTN:MAP SYNC;", "3;"},
        {":TX:OTN:MAP ASYNC;", "2;"},
        {":TX:OTN:MAP PRBS;", "254;"},
        {":TX:OTN:MAP SYNC;", "3;"},
        // A direct write stands until the mapping changes again.
        {":TX:OPU:LABEL 7;", "7;"},
        {":TX:OTN:FEC FALSE;", "7;"},
        {":TX:OTN:MAP ASYNC;", "2;"},
        // Written with the mapping, the label wins.
        {":TX:OTN:MAP PRBS;:TX:OPU:LABEL 9;", "9;"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        ASSERT_EQ(Line(s.line), kOk) << otn.engine.Refusal();
        EXPECT_EQ(Line(":TX:OPU:LABEL?;"), Replies{s.label});
    }
}

TEST_F(OtnTxConfig, SystemPpsClockOnlyWithTheSourceAndOffsetWithinRange)
{
    g_PlatformConfig.m_hasSys1pps = false;
    EXPECT_EQ(Line(":TX:OTN:CLK:SRC SYS:1PPS;"), kFail);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Clock source requires GPS or Atomic Clock"});
    EXPECT_EQ(Line(":TX:OTN:CLK:SRC?;"), Replies{"INT;"});
    g_PlatformConfig.m_hasSys1pps = true;
    EXPECT_EQ(Line(":TX:LINE OTN;:TX:OTN:CLK:SRC SYS:1PPS;"), kOk) << otn.engine.Refusal();
    EXPECT_EQ(Line(":TX:OTN:CLK:SRC?;"), Replies{"SYS:1PPS;"});
    EXPECT_TRUE(ppParamTxOtnClkSrcSystem1pps[0]->Read(0));
    EXPECT_TRUE(ppParamTxClkSrcSystem1pps[0]->Read(0));

    ASSERT_EQ(Line(":TX:OTN:CLK:SRC OFF;"), kOk);
    const struct {
        const char* value;
        bool accepted;
        const char* reply;
    } offsets[] = {{"-50.0", true, "-50;"}, {"50.0", true, "50;"}, {"-50.1", false, "50;"}, {"12.5", true, "12.5;"}};
    for (const auto& o : offsets) {
        SCOPED_TRACE(o.value);
        EXPECT_EQ(Line(std::string(":TX:OTN:CLK:OFF ") + o.value + ";"), o.accepted ? kOk : kFail);
        if (!o.accepted) {
            const std::vector<std::string> messages = Messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].rfind("Number TX:OTN:CLK:OFF out of range", 0), 0u) << messages[0];
        }
        EXPECT_EQ(Line(":TX:OTN:CLK:OFF?;"), Replies{o.reply});
    }
}

TEST(OtnTxInstances, TwoInstancesKeepTheirOwnParametersAndLevels)
{
    COtnTxEngine otn(2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(ppParamTxOtnOh[i], nullptr);
        for (int k = 0; k < kOtnTcmLevels; ++k) {
            SCOPED_TRACE(k);
            ASSERT_NE(ppParamTxOtuTcmTtiSapi[i][k], nullptr);
            EXPECT_EQ(ppParamTxOtuTcmTtiSapi[i][k]->getName(), "TX:TCM:OTN" + std::to_string(k + 1) + ":TTI:SAPI");
            EXPECT_NE(ppParamTxOtuTcmTtiSapi[0][k], ppParamTxOtuTcmTtiSapi[1][k]);
        }
    }
    EXPECT_EQ(Line("::2:TX:OTU:TTI:SAPI \"SECOND\";"), kOk);
    EXPECT_EQ(Line("::1:TX:OTU:TTI:SAPI?;"), Replies{"\"QUOR SAPI TRACE\";"});
    EXPECT_EQ(Line("::2:TX:OTU:TTI:SAPI?;"), Replies{std::string("\"SECOND") + std::string(9, '\0') + "\";"});
}

}  // namespace
