// The transmitter's remote rows over the engine's processor: every query of
// a fresh instance, each command with sample values and the query that shows
// it, the SONET and DSN spellings, syntax errors and refusals, both ports.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/grammar/TransmitterNumbers.h"
#include "engine/remote/tests/support/RcmdLine.h"

namespace {

using blocktest::CBlockEngine;
using Replies = std::vector<std::string>;

// Sends one remote line and returns its replies in order. An accepted command answers nothing, so
// Replies{} means success. A query adds one string that keeps its semicolon, and a rejected line
// ends with "FAIL".
constexpr auto Line = RcmdLine;

class GenTxRemote : public ::testing::Test {
protected:
    // gtest constructs the fixture anew for each TEST_F, so every such test gets its own engine
    // and no test may count on settings made by another.
    CBlockEngine engine{1, 0, false, {BLOCK_OF(GenTx)}};
};

TEST_F(GenTxRemote, FreshInstanceAnswersItsDefaults)
{
    // Only queries are sent here, so the rows do not build on each other. Settings with two
    // spellings stand with both answers: the same fresh rate reads STM1 through the SDH query and
    // STS3 through the SONET one, and the same payload reads VC12 and VT2.
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:THRU:MODE?;", "NORM;"},
        {":TX:PORT:TYPE?;", "EL;"},
        {":RX:MEAS:CLK:PORT?;", "UNBAL;"},
        {":RX:MEAS:CLK:EXT?;", "1M5;"},
        {":TX:PDH:MEAS:AUX:LINE?;", "HDB3;"},
        {":TX:DSN:MEAS:AUX:LINE?;", "HDB3;"},
        {":RX:MEAS:CLK:EXT:2M:LINE:CODE?;", "HDB3;"},
        {":RX:MEAS:CLK:EXT:2M:TERM?;", "TERM;"},
        {":RX:MEAS:CLK:EXT:1M5:LINE:CODE?;", "B8ZS;"},
        {":RX:MEAS:CLK:EXT:1M5:LINE:LEVEL?;", "TERM;"},
        {":RX:WAN:CLK:PORT?;", "UNBAL;"},
        {":RX:WAN:CLK:EXT?;", "1M5;"},
        {":TX:WAN:AUX:LINE?;", "HDB3;"},
        {":RX:WAN:CLK:EXT:2M:LINE:CODE?;", "HDB3;"},
        {":RX:WAN:CLK:EXT:2M:TERM?;", "TERM;"},
        {":RX:WAN:CLK:EXT:1M5:LINE:CODE?;", "B8ZS;"},
        {":RX:WAN:CLK:EXT:1M5:LINE:LEVEL?;", "TERM;"},
        {":TX:LINE?;", "PDH;"},
        {":TX:OTN:RATE?;", "OTU1;"},
        {":TX:OTN:MAP?;", "PRBS;"},
        {":TX:SDH:RATE?;", "STM1;"},
        {":TX:SONET:RATE?;", "STS3;"},
        {":TX:SDH:BULK?;", "FALSE;"},
        {":TX:SONET:BULK?;", "FALSE;"},
        {":TX:SDH:AU:TYPE?;", "AU4;"},
        {":TX:SDH:VC:TYPE?;", "VC12;"},
        {":TX:SONET:VC:TYPE?;", "VT2;"},
        {":TX:RATE:LO?;", "2M;"},
        {":TX:RATE:HI?;", "2M;"},
        {":TX?;", "TRUE;"},
        {":TX:PDH:BAL?;", "FALSE;"},
        {":TX:DSN:BAL?;", "FALSE;"},
        {":TX:JIT?;", "FALSE;"},
        {":TX:MON?;", "FALSE;"},
        {":TX:SDH:STM0:LINE:LEVEL?;", "DSX;"},
        {":TX:PDH:45M:LINE:LEVEL?;", "DSX;"},
        {":TX:DSN:45M:LINE:LEVEL?;", "DSX;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
        // wrong default.
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

// All rows run against one engine, in table order, and settings carry over from row to row.
// Moving, adding or removing a row can change what later rows answer.
TEST_F(GenTxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // Each command on one line, its query on the next (a query answers the
    // committed value).
    const struct {
        const char* command;
        // The query often uses the other spelling of the setting, which proves that both reach the
        // same value: STS48 set through SONET reads back as STM16 through SDH.
        const char* query;
        // The reply need not repeat the word that was sent. AMI:DATA reads back as AMI, the number
        // 0 as FALSE, and DSN as PDH while SONET mode is off.
        const char* reply;
    } cases[] = {
        {":TX:RATE:HI 45M;", ":TX:RATE:HI?;", "45M;"},
        {":TX:RATE:LO 45M;", ":TX:RATE:LO?;", "45M;"},
        {":TX:PDH:45M:LINE:LEVEL DSX450;", ":TX:PDH:45M:LINE:LEVEL?;", "DSX450;"},
        {":TX:DSN:45M:LINE:LEVEL DSX900;", ":TX:PDH:45M:LINE:LEVEL?;", "DSX900;"},
        {":TX:PDH:45M:LINE:LEVEL HI;", ":TX:DSN:45M:LINE:LEVEL?;", "HI;"},
        {":TX:RATE:HI 34M;:TX:RATE:LO 8M;", ":TX:RATE:LO?;", "8M;"},
        {":TX:RATE:HI 2M;:TX:RATE:LO 2M;", ":TX:RATE:HI?;", "2M;"},
        {":TX:PDH:BAL TRUE;", ":TX:PDH:BAL?;", "TRUE;"},
        {":TX:DSN:BAL 0;", ":TX:DSN:BAL?;", "FALSE;"},
        {":TX 0;", ":TX?;", "FALSE;"},
        {":TX TRUE;", ":TX?;", "TRUE;"},
        {":TX FALSE;", ":TX?;", "FALSE;"},
        {":TX 1;", ":TX?;", "TRUE;"},
        {":TX:JIT TRUE;", ":TX:JIT?;", "TRUE;"},
        {":TX:JIT FALSE;", ":TX:JIT?;", "FALSE;"},
        {":TX:MON TRUE;", ":TX:MON?;", "TRUE;"},
        {":TX:MON FALSE;", ":TX:MON?;", "FALSE;"},
        {":TX:PDH:MEAS:AUX:LINE B8ZS;", ":TX:PDH:MEAS:AUX:LINE?;", "B8ZS;"},
        {":TX:DSN:MEAS:AUX:LINE AMI:DATA;", ":TX:DSN:MEAS:AUX:LINE?;", "AMI;"},
        {":RX:MEAS:CLK:EXT:2M:LINE:CODE AMI;", ":RX:MEAS:CLK:EXT:2M:LINE:CODE?;", "AMI;"},
        {":RX:MEAS:CLK:EXT:2M:TERM HIZ;", ":RX:MEAS:CLK:EXT:2M:TERM?;", "HIZ;"},
        {":RX:MEAS:CLK:EXT:1M5:LINE:CODE AMI;", ":RX:MEAS:CLK:EXT:1M5:LINE:CODE?;", "AMI;"},
        {":RX:MEAS:CLK:EXT:1M5:LINE:LEVEL MON;", ":RX:MEAS:CLK:EXT:1M5:LINE:LEVEL?;", "MON;"},
        // A new port takes the 2M:DATA reference with it.
        {":RX:MEAS:CLK:PORT BAL;", ":RX:MEAS:CLK:EXT?;", "2M:DATA;"},
        {":RX:MEAS:CLK:EXT 1M5:DATA;", ":RX:MEAS:CLK:EXT?;", "1M5:DATA;"},
        {":RX:MEAS:CLK:PORT UNBAL;:RX:MEAS:CLK:EXT 2M;", ":RX:MEAS:CLK:PORT?;", "UNBAL;"},
        {":RX:WAN:CLK:PORT BAL;", ":RX:WAN:CLK:EXT?;", "2M:DATA;"},
        {":RX:WAN:CLK:EXT 1M5;", ":RX:WAN:CLK:EXT?;", "1M5;"},
        {":TX:WAN:AUX:LINE AMI:DATA;", ":TX:WAN:AUX:LINE?;", "AMI;"},
        {":RX:WAN:CLK:EXT:2M:LINE:CODE AMI;", ":RX:WAN:CLK:EXT:2M:LINE:CODE?;", "AMI;"},
        {":RX:WAN:CLK:EXT:2M:TERM MON;", ":RX:WAN:CLK:EXT:2M:TERM?;", "MON;"},
        {":RX:WAN:CLK:EXT:1M5:LINE:CODE AMI;", ":RX:WAN:CLK:EXT:1M5:LINE:CODE?;", "AMI;"},
        {":RX:WAN:CLK:EXT:1M5:LINE:LEVEL HIZ;", ":RX:WAN:CLK:EXT:1M5:LINE:LEVEL?;", "HIZ;"},
        {":TX:LINE SDH;", ":TX:LINE?;", "SDH;"},
        {":TX:SDH:RATE STM4;", ":TX:SDH:RATE?;", "STM4;"},
        {":TX:SONET:RATE STS48;", ":TX:SDH:RATE?;", "STM16;"},
        {":TX:SONET:RATE STS1;:TX:PORT:TYPE EL;", ":TX:SONET:RATE?;", "STS1;"},
        {":TX:SDH:STM0:LINE:LEVEL HI;", ":TX:SDH:STM0:LINE:LEVEL?;", "HI;"},
        {":TX:SDH:RATE STM1;", ":TX:SONET:RATE?;", "STS3;"},
        {":TX:PORT:TYPE OPT;", ":TX:PORT:TYPE?;", "OPT;"},
        {":TX:PORT:TYPE EL;", ":TX:PORT:TYPE?;", "EL;"},
        {":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;", ":TX:SONET:VC:TYPE?;", "STS3C;"},
        {":TX:SDH:AU:TYPE AU3;:TX:SONET:VC:TYPE STS1;", ":TX:SDH:VC:TYPE?;", "VC3;"},
        {":TX:SDH:AU:TYPE?;", ":TX:SDH:AU:TYPE?;", "AU3;"},
        {":TX:SDH:BULK TRUE;", ":TX:SONET:BULK?;", "TRUE;"},
        {":TX:SONET:BULK FALSE;", ":TX:SDH:BULK?;", "FALSE;"},
        {":TX:SONET:VC:TYPE VT15;", ":TX:SDH:VC:TYPE?;", "TU11_VC11;"},
        {":TX:LINE OTN;", ":TX:OTN:RATE?;", "OTU1;"},
        {":TX:OTN:MAP SYNC;", ":TX:OTN:MAP?;", "SYNC;"},
        {":TX:OTN:MAP ASYNC;", ":TX:OTN:MAP?;", "ASYNC;"},
        {":TX:OTN:RATE OTU1;:TX:OTN:MAP PRBS;", ":TX:OTN:MAP?;", "PRBS;"},
        {":TX:LINE DSN;", ":TX:LINE?;", "PDH;"},
        {":TX:LINE SONET;", ":TX:LINE?;", "SDH;"},
        {":TX:LINE PDH;", ":TX:PORT:TYPE?;", "EL;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // One row, the AU type query, has the same text as command and query. It only reads the
        // AU3 left by the row before, and sending it as a command would fail the check for no
        // replies. The std::string makes this a comparison of text, not of pointers.
        if (std::string(c.command) != c.query) {
            // A refused command ends the test here, because the rows after it rely on its setting.
            // The refusal text is added to the failure message.
            ASSERT_EQ(Line(c.command), Replies{}) << engine.Refusal();
        }
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(GenTxRemote, ThroughModeFollowsAnSdhReceiver)
{
    // Only the receiver is given SDH and STM4. The transmitter's own fresh values are PDH and
    // STM1, so the answers checked after the PAYL command show that it took over the receiver's
    // line and rate.
    ASSERT_EQ(Line(":RX:LINE SDH;:RX:SDH:RATE STM4;"), Replies{}) << engine.Refusal();
    ASSERT_EQ(Line(":TX:THRU:MODE PAYL;"), Replies{}) << engine.Refusal();
    // Three queries on one line give three replies in the same order. The parentheses around the
    // list are needed because the macro would otherwise split its arguments at the commas.
    EXPECT_EQ(Line(":TX:THRU:MODE?;:TX:LINE?;:TX:SDH:RATE?;"), (Replies{"PAYL;", "SDH;", "STM4;"}));
    ASSERT_EQ(Line(":TX:THRU:MODE TRANS;"), Replies{}) << engine.Refusal();
    EXPECT_EQ(Line(":TX:THRU:MODE?;"), Replies{"TRANS;"});
    ASSERT_EQ(Line(":TX:THRU:MODE NORM;"), Replies{}) << engine.Refusal();
    EXPECT_EQ(Line(":TX:THRU:MODE?;"), Replies{"NORM;"});
}

TEST_F(GenTxRemote, SonetModeNamesTheLineInSonetWords)
{
    ASSERT_EQ(Line(":TX:LINE SDH;"), Replies{});
    EXPECT_EQ(Line(":TX:LINE?;"), Replies{"SDH;"});
    // No new line command follows the switch, yet the next answer changes from SDH to SONET: the
    // mode changes the word of the reply, not the chosen line. The SDH rate query keeps its own
    // words and still says STM1.
    ASSERT_EQ(Line(":SONET TRUE;"), Replies{}) << engine.Refusal();
    EXPECT_EQ(Line(":TX:LINE?;"), Replies{"SONET;"});
    EXPECT_EQ(Line(":TX:SDH:RATE?;"), Replies{"STM1;"});
    ASSERT_EQ(Line(":TX:LINE PDH;"), Replies{});
    // The same holds for the other line: PDH was sent, and in SONET mode the query names it DSN.
    EXPECT_EQ(Line(":TX:LINE?;"), Replies{"DSN;"});
    // VT2 is value 2, not 1; value 1 is named VT15_.
    ASSERT_EQ(Line(":TX:SONET:VC:TYPE VT2;"), Replies{});
    // A query shows only the keyword, so the stored number is read straight from the parameter.
    EXPECT_EQ(ppParamTxSdhVcType[0]->Read(0), 2);
    // TU12_VC11 and TU11_VC11 are separate values whose SONET names differ only by the underscore:
    // the first reads back as VT15_, the second as VT15 in the command table above.
    ASSERT_EQ(Line(":SONET FALSE;:TX:SDH:VC:TYPE TU12_VC11;"), Replies{}) << engine.Refusal();
    EXPECT_EQ(Line(":TX:SONET:VC:TYPE?;"), Replies{"VT15_;"});
}

TEST_F(GenTxRemote, SyntaxErrorsAndRefusalsChangeNothing)
{
    // A value outside a row's keywords, or a boolean number other than 0 or 1.
    const struct {
        const char* line;
        // The expected first reply, or nullptr where only the closing FAIL is checked.
        const char* error;
    } syntax[] = {
        {":TX 2;", nullptr},
        {":TX:RATE:HI 64K;", "syntax error, unexpected 64K"},
        {":TX:OTN:RATE OTU2;", "syntax error, unexpected OTU2, expecting OTU1 or '?'"},
    };
    for (const auto& c : syntax) {
        SCOPED_TRACE(c.line);
        const Replies replies = Line(c.line);
        // front() and back() are undefined on an empty vector, so the test must stop here if
        // nothing came back.
        ASSERT_FALSE(replies.empty());
        // The error text comes first and FAIL last, without the semicolon that ends a query's
        // answer.
        EXPECT_EQ(replies.back(), "FAIL");
        if (c.error != nullptr) {
            EXPECT_EQ(replies.front(), c.error);
        }
    }
    // Each of the three rejected lines aimed at one of these settings, and all three still hold
    // their fresh values.
    EXPECT_EQ(Line(":TX?;:TX:RATE:HI?;:TX:OTN:RATE?;"), (Replies{"TRUE;", "2M;", "OTU1;"}));
    // Refused by the rules: the whole line rolls back with the rule's message.
    EXPECT_EQ(Line(":TX 0;:TX:SDH:BULK TRUE;"), Replies{"FAIL"});
    // The transmitter's off command is valid alone, but it shared a line with the refused bulk
    // command. It still reads TRUE, so the first command was undone too.
    EXPECT_EQ(Line(":TX?;:TX:SDH:BULK?;"), (Replies{"TRUE;", "FALSE;"}));
    // A refusal by the rules answers just FAIL, and its reason has to be fetched from the error
    // log. A syntax error differs: its text comes in the reply itself.
    EXPECT_EQ(Line(":ERROR:LOG?;"), Replies{"Bulk invalid in PDH;"});
}

TEST(GenTxRemoteDual, EachPortSetsItsOwnTransmitter)
{
    // The fixture's engine is not used here, because this test needs two ports.
    CBlockEngine engine(2, 2, false, {BLOCK_OF(GenTx)});
    // The ::2: and ::1: prefixes pick the port for the command that follows, so one line can set
    // both transmitters.
    ASSERT_EQ(Line("::2:TX:RATE:HI 8M;::1:TX:JIT TRUE;"), Replies{}) << engine.Refusal();
    // Each setting is read on both ports. The port that was not addressed must still give the
    // default, 2M for the rate and FALSE for jitter, which would fail if the ports shared a value.
    EXPECT_EQ(Line("::2:TX:RATE:HI?;::1:TX:RATE:HI?;::1:TX:JIT?;::2:TX:JIT?;"),
              (Replies{"8M;", "2M;", "TRUE;", "FALSE;"}));
}

TEST(GenTxRemoteTeardown, EveryObjectLeavesTheProcessor)
{
    CBlockEngine engine(2, 2, false, {BLOCK_OF(GenTx)});
    // The objects must be found before the teardown, or the null checks after it would also pass
    // if nothing had ever been registered.
    EXPECT_NE(pRemoteProcessor->GetCommand(1, kRemoteCTxLine), nullptr);
    EXPECT_NE(pRemoteProcessor->GetQuery(1, kRemoteQSourPdh45MLineLevel), nullptr);
    // Called by hand while the engine is still alive, since the processor is searched again right
    // after it.
    GenTxRemoteDtor();
    // Both port indexes are checked, counted from 0, with two commands and one query as samples
    // for each.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pRemoteProcessor->GetCommand(i, kRemoteCTxLine), nullptr);
        EXPECT_EQ(pRemoteProcessor->GetQuery(i, kRemoteQTxMon), nullptr);
        EXPECT_EQ(pRemoteProcessor->GetCommand(i, kRemoteCSourSdhStm0LineLevel), nullptr);
    }
}

}  // namespace
