// The receiver's remote rows over the engine's processor: every query of a
// fresh instance, each command with sample values and the query that shows
// its effect, the SDH and SONET spellings, refusals, and the other port.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxRemote.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace {

using blocktest::CBlockEngine;
using Replies = std::vector<std::string>;

// GoogleTest builds a new fixture object for each test, so every test here begins on its own
// engine. Within one test the engine keeps its state from line to line, and several tests rely on
// that.
class GenRxRemote : public ::testing::Test {
protected:
    // The line's replies; "FAIL" appended when it failed.
    Replies Line(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        // Text still buffered from earlier would otherwise land in the capture. The flush after
        // the call serves the other end, pushing the line's own output out before the capture is
        // read.
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        // A false result becomes a trailing "FAIL" after whatever replies came. An accepted
        // command therefore gives an empty list, and a refused line without replies gives exactly
        // {"FAIL"}.
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        std::fflush(stdout);
        m_printed = ::testing::internal::GetCapturedStdout();
        Replies replies = writer.replies;
        if (!ok)
            replies.push_back("FAIL");
        return replies;
    }

    CBlockEngine engine;
    // What the last Line() call printed to stdout. The next call overwrites it, so check it before
    // sending another line.
    std::string m_printed;
};

// Only queries are sent, so the rows do not depend on their order. The SDH and SONET paths show
// one setting in two vocabularies, such as STM1 and STS3 for the rate or VC12 and VT2 for the
// container.
TEST_F(GenRxRemote, FreshInstanceAnswersItsDefaults)
{
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:LINE?;", "PDH;"},         {":RX:SDH:RATE?;", "STM1;"},
        {":RX:SONET:RATE?;", "STS3;"},  {":RX:SDH:BULK?;", "FALSE;"},
        {":RX:SONET:BULK?;", "FALSE;"}, {":RX:SDH:AU:TYPE?;", "AU4;"},
        {":RX:SDH:VC:TYPE?;", "VC12;"}, {":RX:SONET:VC:TYPE?;", "VT2;"},
        {":SONET?;", "FALSE;"},         {":RX:OTN:RATE?;", "OTU1;"},
        {":RX:OTN:MAP?;", "PRBS;"},     {":RX:PORT:TYPE?;", "EL;"},
        {":RX:RATE:LO?;", "2M;"},       {":RX:RATE:HI?;", "2M;"},
        {":RX:PDH:BAL?;", "FALSE;"},    {":MEAS:CLK?;", "INT;"},
        {":RX:1M5:JIT?;", "FALSE;"},    {":RX:45M:JIT?;", "FALSE;"},
        {":RX:SDH:JIT?;", "FALSE;"},    {":VF?;", "FALSE;"},
        {":JIT?;", "FALSE;"},           {":WAN?;", "FALSE;"},
        {":AUDIBLE:ALARM?;", "FALSE;"}, {":JUMP:START?;", "TRUE;"},
        {":AUTOSAVE?;", "FALSE;"},      {":DEBUG:TEMP?;", "FALSE;"},
        {":MODE:WEXA?;", "0;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

// All rows share one engine and build on each other, so moving or removing a row can change what a
// later one meets. The first row, for instance, raises the high rate to 34M so that a low rate of
// 8M fits under it, and the next two bring both back to 2M.
TEST_F(GenRxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // Each command on one line, its query on the next (a query answers the
    // committed value, so never within the command's own line).
    const struct {
        const char* command;
        const char* query;
        // The reply may come through the other spelling: STS3 written on the SONET path reads back
        // as STM1 on the SDH path, which shows that both reach the same value.
        const char* reply;
    } cases[] = {
        {":RX:RATE:HI 34M;:RX:RATE:LO 8M;", ":RX:RATE:LO?;", "8M;"},
        {":RX:RATE:LO 2M;", ":RX:RATE:LO?;", "2M;"},
        {":RX:RATE:HI 2M;", ":RX:RATE:HI?;", "2M;"},
        {":RX:PDH:BAL TRUE;", ":RX:PDH:BAL?;", "TRUE;"},
        {":RX:PDH:BAL FALSE;", ":RX:PDH:BAL?;", "FALSE;"},
        {":MEAS:CLK TX:CLK;", ":MEAS:CLK?;", "TX:CLK;"},
        {":MEAS:CLK EXT;", ":MEAS:CLK?;", "EXT;"},
        {":MEAS:CLK INT;", ":MEAS:CLK?;", "INT;"},
        {":AUDIBLE:ALARM TRUE;", ":AUDIBLE:ALARM?;", "TRUE;"},
        {":JUMP:START FALSE;", ":JUMP:START?;", "FALSE;"},
        {":AUTOSAVE 1;", ":AUTOSAVE?;", "TRUE;"},
        {":DEBUG:TEMP TRUE;", ":DEBUG:TEMP?;", "TRUE;"},
        {":VF TRUE;", ":VF?;", "TRUE;"},
        {":VF FALSE;", ":VF?;", "FALSE;"},
        {":JIT TRUE;", ":JIT?;", "TRUE;"},
        {":JIT FALSE;", ":JIT?;", "FALSE;"},
        {":WAN TRUE;", ":WAN?;", "TRUE;"},
        {":WAN FALSE;", ":WAN?;", "FALSE;"},
        {":RX:LINE SDH;", ":RX:LINE?;", "SDH;"},
        {":RX:SDH:RATE STM4;", ":RX:SDH:RATE?;", "STM4;"},
        {":RX:SONET:RATE STS3;", ":RX:SDH:RATE?;", "STM1;"},
        {":RX:SDH:RATE STM0;", ":RX:SONET:RATE?;", "STS1;"},
        {":RX:SONET:RATE STS1;", ":RX:SDH:RATE?;", "STM0;"},
        // STM-4 took the port optical with it.
        {":RX:SDH:RATE STM1;", ":RX:PORT:TYPE?;", "OPT;"},
        {":RX:PORT:TYPE EL;", ":RX:PORT:TYPE?;", "EL;"},
        {":RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC4;", ":RX:SONET:VC:TYPE?;", "STS3C;"},
        {":RX:SONET:VC:TYPE STS1;", ":RX:SDH:VC:TYPE?;", "VC3;"},
        {":RX:SDH:AU:TYPE AU3;", ":RX:SDH:AU:TYPE?;", "AU3;"},
        {":RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC12;:RX:SDH:BULK TRUE;", ":RX:SONET:BULK?;", "TRUE;"},
        {":RX:SONET:BULK FALSE;", ":RX:SDH:BULK?;", "FALSE;"},
        {":RX:LINE OTN;", ":RX:OTN:RATE?;", "OTU1;"},
        {":RX:OTN:MAP SYNC;", ":RX:OTN:MAP?;", "SYNC;"},
        {":RX:OTN:MAP ASYNC;", ":RX:OTN:MAP?;", "ASYNC;"},
        {":RX:OTN:RATE OTU1;:RX:OTN:MAP PRBS;", ":RX:OTN:MAP?;", "PRBS;"},
        {":RX:LINE PDH;:RX:PORT:TYPE EL;", ":RX:LINE?;", "PDH;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // An empty list means no reply and no "FAIL". This is an ASSERT because later rows start
        // from the state this command leaves, while a wrong reply below lets the remaining rows
        // run.
        ASSERT_EQ(Line(c.command), Replies{}) << engine.Refusal();
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

// The mode changes the wording of the reply and not the stored line. SONET is accepted as a
// keyword before SONET mode is on, but the query then still answers SDH.
TEST_F(GenRxRemote, LineAnswersInSonetWordsInSonetMode)
{
    ASSERT_EQ(Line(":RX:LINE SONET;"), Replies{});
    EXPECT_EQ(Line(":RX:LINE?;"), Replies{"SDH;"});
    ASSERT_EQ(Line(":SONET TRUE;"), Replies{});
    EXPECT_EQ(Line(":SONET?;"), Replies{"TRUE;"});
    // No line command was sent since the SDH reply above; switching the mode alone turned the
    // answer into SONET.
    EXPECT_EQ(Line(":RX:LINE?;"), Replies{"SONET;"});
    // "DSN" and "PDH" write the same value.
    ASSERT_EQ(Line(":RX:LINE DSN;"), Replies{});
    EXPECT_EQ(Line(":RX:LINE?;"), Replies{"DSN;"});
    // Reading the parameter directly goes past the wording, so this checks the stored number that
    // the DSN keyword wrote.
    EXPECT_EQ(ppParamRxLine[0]->Read(0), 0);
    // The SDH paths keep the SDH words whatever the mode.
    EXPECT_EQ(Line(":RX:SDH:RATE?;"), Replies{"STM1;"});
}

TEST_F(GenRxRemote, SonetVcTypeNamesTheTu12MappingOfAVc11)
{
    // Value 1 has a SONET name but no SONET keyword: set through the SDH path
    // (here while no SDH frame is received, so no container rule judges it).
    ASSERT_EQ(Line(":RX:SDH:VC:TYPE TU12_VC11;"), Replies{}) << engine.Refusal();
    // The trailing underscore separates this reply from the keyword VT15 used below. VT15 stores 0
    // and not 1, so sending the reply's name back without the underscore would select another
    // container.
    EXPECT_EQ(Line(":RX:SONET:VC:TYPE?;"), Replies{"VT15_;"});
    EXPECT_EQ(Line(":RX:SDH:VC:TYPE?;"), Replies{"TU12_VC11;"});
    ASSERT_EQ(Line(":RX:SONET:VC:TYPE VT15;"), Replies{});
    EXPECT_EQ(ppParamRxSdhVcType[0]->Read(0), 0);
}

TEST_F(GenRxRemote, RefusedValuesFailTheLineAndChangeNothing)
{
    // A boolean for the four-valued operating mode: the object takes no such form.
    EXPECT_EQ(Line(":MODE:WEXA TRUE;"), Replies{"FAIL"});
    // Has to come before the next Line() call, which replaces m_printed.
    EXPECT_EQ(m_printed, "Unmatched command bool value\n");
    EXPECT_EQ(Line(":MODE:WEXA?;"), Replies{"0;"});
    // A rule's refusal rolls the whole line back.
    EXPECT_EQ(Line(":VF TRUE;:WAN TRUE;"), Replies{"FAIL"});
    // VF alone is a valid change and stands first in the line, so reading FALSE here proves that
    // it was undone along with the refused WAN. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Line(":VF?;:WAN?;"), (Replies{"FALSE;", "FALSE;"}));
    // The message outlasts the two queries sent since the refusal. The later log query returns
    // just its own message, so this one does not linger there.
    EXPECT_EQ(Line(":ERROR:LOG?;"), Replies{"Wander invalid with Vf;"});
    // A structure the rules refuse: OTN is carried at STM-16 only.
    EXPECT_EQ(Line(":RX:LINE OTN;:RX:SDH:RATE STM1;"), Replies{"FAIL"});
    // STM1 was the rate before the line as well, so it is the PDH answer that shows the rollback.
    EXPECT_EQ(Line(":RX:LINE?;:RX:SDH:RATE?;"), (Replies{"PDH;", "STM1;"}));
    EXPECT_EQ(Line(":ERROR:LOG?;"), Replies{"Invalid AU/VC Rate combination;"});
}

// Remote lines count ports from 1 and the processor's tables from 0: "::2:" corresponds to index
// 1, where no query object is registered.
TEST_F(GenRxRemote, SecondPortHasNoReceiverInTheSinglePortModes)
{
    EXPECT_EQ(Line("::2:VF?;"), Replies{"FAIL"});
    EXPECT_EQ(Line("::2:VF TRUE;"), Replies{"FAIL"});
    EXPECT_EQ(Line("::1:VF?;"), Replies{"FALSE;"});
    EXPECT_EQ(pRemoteProcessor->GetQuery(1, kRemoteQSensLine), nullptr);
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQSensLine), ppRemoteQSensLine[0]);
}

TEST(GenRxRemoteDual, EachPortSetsItsOwnReceiver)
{
    // Unlike the fixture's default engine, one built with these arguments has a receiver on both
    // ports.
    CBlockEngine engine(2, 2);
    CRcmdCaptureWriter writer;
    // One line addresses both ports, with a different setting for each, so a value leaking in
    // either direction would show in the four reads below.
    ASSERT_TRUE(pRemoteProcessor->processLine("::2:VF TRUE;::1:AUTOSAVE TRUE;", &writer));
    EXPECT_TRUE(ppParamVf[1]->Read(0));
    EXPECT_FALSE(ppParamVf[0]->Read(0));
    EXPECT_TRUE(ppParamAutoSave[0]->Read(0));
    EXPECT_FALSE(ppParamAutoSave[1]->Read(0));
    ASSERT_TRUE(pRemoteProcessor->processLine("::2:VF?;::1:VF?;", &writer));
    // The writer also served the command line, so the exact match shows that the commands added no
    // reply and that the answers follow the order of the queries.
    EXPECT_EQ(writer.replies, (Replies{"TRUE;", "FALSE;"}));
}

TEST(GenRxRemoteTeardown, EveryObjectLeavesTheProcessor)
{
    {
        CBlockEngine engine(2, 2);
        // Without this check the null results below would also pass on an engine that had
        // registered nothing.
        EXPECT_NE(pRemoteProcessor->GetCommand(1, kRemoteCSensLine), nullptr);
        // Called while the engine still exists, so the processor can be asked what is left. The
        // engine's own destruction follows at the closing brace, with these objects already gone.
        GenRxRemoteDtor();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(pRemoteProcessor->GetCommand(i, kRemoteCSensLine), nullptr);
            EXPECT_EQ(pRemoteProcessor->GetQuery(i, kRemoteQWander), nullptr);
            // The block's own pointer array has to be cleared too, or it would keep addresses of
            // objects that are gone.
            EXPECT_EQ(ppRemoteQSensLine[i], nullptr);
        }
    }
}

}  // namespace
