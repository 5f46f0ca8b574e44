// The remote rows of both pattern test halves over the engine's processor:
// every query after a reset with its reply, each command with sample values
// and the query that shows it, the stored words' rows, refusals that change
// nothing, and the numbers emptied by the blocks' teardown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTx.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using berttest::CBertEngine;

// The fixture supplies `engine`, a processor with the pattern test blocks, and `Line`, which sends
// one line of remote text and returns its replies as a list. The tests below lean on both: text
// goes in through `Line`, and a few reads go straight to the parameters.
class BertRemote : public CRcmdEngineTest<CBertEngine> {};

TEST_F(BertRemote, QueriesAfterAResetAnswerTheDefaults)
{
    // The values are those right after the fixture's set-up, with no command sent before them. The
    // word length of 3 is the low end of its 3 to 32 range, not an unset value.
    struct {
        std::string query;
        std::string reply;
    } cases[] = {
        {":RX:PRBS:PATT?;", "PRBS15;"},       {":RX:PRBS:DWORD?;", "0;"},           {":RX:PRBS:DWORD:BITS?;", "3;"},
        {":RX:PRBS:INVERT?;", "FALSE;"},      {":RX:PRBS:OVER?;", "OFF;"},          {":RX:PRBS:OOS?;", "TRUE;"},
        {":RX:PRBS:AUTO?;", "FALSE;"},        {":TX:PRBS:PATT?;", "PRBS15;"},       {":TX:PRBS:DWORD?;", "0;"},
        {":TX:PRBS:DWORD:BITS?;", "3;"},      {":TX:PRBS:INVERT?;", "FALSE;"},      {":TX:PRBS:OVER?;", "OFF;"},
        {":TX:PRBS:OVER:PATT?;", "PRBS15;"},  {":TX:PRBS:OVER:INVERT?;", "FALSE;"}, {":TX:PRBS:OVER:DWORD?;", "0;"},
        {":TX:PRBS:OVER:DWORD:BITS?;", "3;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
    // The stored words count from 1 to 10 in the remote names, so the loop bounds are the names
    // themselves and not array indexes.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Line(":RX:PRBS:DWORD32_" + std::to_string(n) + "?;"), Replies{"0;"});
        EXPECT_EQ(Line(":TX:PRBS:DWORD32_" + std::to_string(n) + "?;"), Replies{"0;"});
    }
}

TEST_F(BertRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // The rows share one engine and run in order, so each starts from what the rows above left.
    // PRBS9 comes before INVERT TRUE for that reason: FIX0000, chosen earlier, refuses an
    // inversion. OOS goes to FALSE and back to TRUE because TRUE is also the default and would
    // prove nothing alone. The word 4294967295 is the largest 32-bit unsigned value, which a
    // signed conversion would spoil.
    struct {
        std::string command;
        std::string query;
        std::string reply;
    } cases[] = {
        {":RX:PRBS:PATT PRBS31;", ":RX:PRBS:PATT?;", "PRBS31;"},
        {":RX:PRBS:PATT FIX0000;", ":RX:PRBS:PATT?;", "FIX0000;"},
        {":RX:PRBS:PATT DWORD32_10;", ":RX:PRBS:PATT?;", "DWORD32_10;"},
        {":RX:PRBS:PATT DWORD;", ":RX:PRBS:PATT?;", "DWORD;"},
        {":RX:PRBS:DWORD 1234;", ":RX:PRBS:DWORD?;", "1234;"},
        {":RX:PRBS:DWORD:BITS 17;", ":RX:PRBS:DWORD:BITS?;", "17;"},
        {":RX:PRBS:PATT PRBS9;", ":RX:PRBS:PATT?;", "PRBS9;"},
        {":RX:PRBS:INVERT TRUE;", ":RX:PRBS:INVERT?;", "TRUE;"},
        {":RX:PRBS:OOS FALSE;", ":RX:PRBS:OOS?;", "FALSE;"},
        {":RX:PRBS:OOS TRUE;", ":RX:PRBS:OOS?;", "TRUE;"},
        {":TX:PRBS:PATT 3IN24;", ":TX:PRBS:PATT?;", "3IN24;"},
        {":TX:PRBS:PATT DWORD;", ":TX:PRBS:PATT?;", "DWORD;"},
        {":TX:PRBS:DWORD 4294967295;", ":TX:PRBS:DWORD?;", "4294967295;"},
        {":TX:PRBS:DWORD:BITS 32;", ":TX:PRBS:DWORD:BITS?;", "32;"},
        {":TX:PRBS:INVERT TRUE;", ":TX:PRBS:INVERT?;", "TRUE;"},
        {":TX:PRBS:OVER:PATT QRSS;", ":TX:PRBS:OVER:PATT?;", "QRSS;"},
        {":TX:PRBS:OVER:INVERT TRUE;", ":TX:PRBS:OVER:INVERT?;", "TRUE;"},
        {":TX:PRBS:OVER:DWORD 77;", ":TX:PRBS:OVER:DWORD?;", "77;"},
        {":TX:PRBS:OVER:DWORD:BITS 9;", ":TX:PRBS:OVER:DWORD:BITS?;", "9;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // An accepted command sends no reply at all, so only the query that follows can show that
        // the value was stored.
        EXPECT_EQ(Line(c.command), Replies{});
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

// The rows whose values the structure has to allow first: the channels on
// an SDH line and the detection in the customer edition.
TEST_F(BertRemote, ChannelAndDetectionCommandsOnAStructureThatTakesThem)
{
    // VC-12 is chosen because N2 is refused in a VC-3, and a PDH line takes no channel at all.
    ASSERT_TRUE(engine.ReceiveSdh(VC_VC12, false));
    ASSERT_TRUE(engine.TransmitSdh(VC_VC12, false));
    // Detection is refused outside the customer edition's modes, so the AUTO row depends on this
    // write.
    ASSERT_TRUE(engine.Write([] { ppParamWexaOperatingMode[0]->Write(WEXA_DS1, 0); }));
    const struct {
        std::string command;
        std::string query;
        std::string reply;
    } cases[] = {
        {":RX:PRBS:OOS FALSE;:RX:PRBS:OVER N2;", ":RX:PRBS:OVER?;", "N2;"},
        {":RX:PRBS:OVER MS:DCC;", ":RX:PRBS:OVER?;", "MS:DCC;"},
        {":RX:PRBS:AUTO TRUE;", ":RX:PRBS:AUTO?;", "TRUE;"},
        {":TX:PRBS:OVER RS:DCC;", ":TX:PRBS:OVER?;", "RS:DCC;"},
        {":TX:PRBS:OVER F2;", ":TX:PRBS:OVER?;", "F2;"},
    };
    ExpectCommands(cases);
    // The last receive channel row set MS:DCC, so that value must be in the parameter itself and
    // not just in the reply text.
    EXPECT_EQ(ppParamRxPrbsOver[0]->Read(0), OVER_MS_DCC);
    EXPECT_TRUE(ppParamRxPrbsAuto[0]->Read(0));
}

TEST_F(BertRemote, EachStoredWordHasItsOwnRows)
{
    // All twenty words are written before one is read back. Two names that reached the same word
    // would then show up, since the later write would replace the earlier. Receive holds 1001 to
    // 1010 and transmit 2001 to 2010, so a mix-up of the two sides shows as well.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const std::string word = std::to_string(1000 + n);
        EXPECT_EQ(Line(":RX:PRBS:DWORD32_" + std::to_string(n) + " " + word + ";"), Replies{});
        EXPECT_EQ(Line(":TX:PRBS:DWORD32_" + std::to_string(n) + " " + std::to_string(2000 + n) + ";"), Replies{});
    }
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Line(":RX:PRBS:DWORD32_" + std::to_string(n) + "?;"), Replies{std::to_string(1000 + n) + ";"});
        EXPECT_EQ(Line(":TX:PRBS:DWORD32_" + std::to_string(n) + "?;"), Replies{std::to_string(2000 + n) + ";"});
        // The remote names start at 1 and the parameter array at 0, so DWORD32_10 is element 9 and
        // must hold 1010.
        EXPECT_EQ(ppParamRxPrbsDword32[n - 1]->Read(0), static_cast<uint32_t>(1000 + n));
    }
}

TEST_F(BertRemote, RefusalsChangeNothing)
{
    // FIX0000 serves two rows: it is what makes the inversion refused in the first, and it differs
    // from the default PRBS15, so the last row can tell a kept pattern from a reset one.
    ASSERT_EQ(Line(":RX:PRBS:PATT FIX0000;"), Replies{});
    const struct {
        std::string command;
        std::string query;
        std::string reply;
    } cases[] = {
        {":RX:PRBS:INVERT TRUE;", ":RX:PRBS:INVERT?;", "FALSE;"},
        {":RX:PRBS:DWORD:BITS 2;", ":RX:PRBS:DWORD:BITS?;", "3;"},
        {":RX:PRBS:DWORD:BITS 33;", ":RX:PRBS:DWORD:BITS?;", "3;"},
        {":RX:PRBS:OVER E1;", ":RX:PRBS:OVER?;", "OFF;"},
        {":RX:PRBS:AUTO TRUE;", ":RX:PRBS:AUTO?;", "FALSE;"},
        {":TX:PRBS:OVER RS:DCC;", ":TX:PRBS:OVER?;", "OFF;"},
        {":TX:PRBS:DWORD:BITS 99;", ":TX:PRBS:DWORD:BITS?;", "3;"},
        {":RX:PRBS:PATT NOSUCH;", ":RX:PRBS:PATT?;", "FIX0000;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const Replies replies = Line(c.command);
        // Calling `back()` on an empty list is undefined, so a command that was accepted silently
        // has to stop the test here.
        ASSERT_FALSE(replies.empty());
        // Only the last reply is compared, which leaves room for other text ahead of the FAIL.
        EXPECT_EQ(replies.back(), "FAIL");
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(BertRemote, TheBlocksTeardownEmptiesTheirNumbers)
{
    // Transmit goes first and receive second, the reverse of the order in which they are built
    // again below.
    BertTxDtor();
    BertRxDtor();
    EXPECT_EQ(Line(":RX:PRBS:PATT?;"), Replies{"FAIL"});
    EXPECT_EQ(Line(":TX:PRBS:DWORD32_10?;"), Replies{"FAIL"});
    // Built again for the fixture's own teardown.
    BertRxCtor(1);
    BertTxCtor(1);
    // The default pattern coming back shows that the rebuilt block answers its query again.
    EXPECT_EQ(Line(":RX:PRBS:PATT?;"), Replies{"PRBS15;"});
}

}  // namespace
