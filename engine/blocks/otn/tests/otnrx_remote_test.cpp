// The OTN receiver's remote rows over the engine's processor: every query of
// a fresh instance, each command with sample values and the reply of its
// query, the cut and padded traces, the label's low eight bits, refusals,
// and the second instance's own objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/tests/support/OtnRxTestSupport.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using otnrxtest::COtnRxEngine;
using otnrxtest::kUser;
using otnrxtest::Replies;

std::string Quoted(const std::string& bytes)
{
    // The closing semicolon belongs to the reply. Zero bytes in the text are kept, so padding has
    // to be spelled out in the expected value.
    return "\"" + bytes + "\";";
}

TEST(OtnRxRemote, FreshInstanceAnswersItsDefaults)
{
    COtnRxEngine engine;
    const struct {
        const char* query;
        std::string reply;
    } cases[] = {
        {":RX:OTN:SCRAMB?;", "TRUE;"},
        {":RX:OTN:FEC?;", "TRUE;"},
        {":RX:OTU:TTI:SAPI?;", Quoted("QUOR SAPI TRACE")},
        {":RX:OTU:TTI:DAPI?;", Quoted("QUOR DAPI TRACE")},
        {":RX:OTU:TTI:USER?;", Quoted(kUser)},
        {":RX:OTU:TIM?;", "FALSE;"},
        {":RX:ODU:TTI:SAPI?;", Quoted("QUOR SAPI TRACE")},
        {":RX:ODU:TTI:DAPI?;", Quoted("QUOR DAPI TRACE")},
        {":RX:ODU:TTI:USER?;", Quoted(kUser)},
        {":RX:ODU:TIM?;", "FALSE;"},
        {":RX:OPU:LABEL?;", "254;"},
        {":RX:OPU:PLM?;", "FALSE;"},
        {":rx:otu:tti:sapi?;", Quoted("QUOR SAPI TRACE")},
    };
    // The last query repeats an earlier one in lower case and must get the same answer, so
    // keywords are matched without regard to case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(engine.Line(c.query), Replies{c.reply});
    }
}

TEST(OtnRxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    COtnRxEngine engine;
    ASSERT_TRUE(engine.SelectOtu1());
    // Identifiers hold 15 bytes: "ABC" gets 12 zeros and an 18-character text loses its last
    // three. The operator field holds 32, so an empty text clears it to 32 zeros. For the label,
    // 300 - 256 = 44.
    const struct {
        const char* command;
        const char* query;
        std::string reply;
    } cases[] = {
        {":RX:OTN:SCRAMB FALSE;", ":RX:OTN:SCRAMB?;", "FALSE;"},
        {":RX:OTN:SCRAMB 1;", ":RX:OTN:SCRAMB?;", "TRUE;"},
        {":RX:OTN:FEC 0;", ":RX:OTN:FEC?;", "FALSE;"},
        {":RX:OTU:TTI:SAPI \"ABC\";", ":RX:OTU:TTI:SAPI?;", Quoted("ABC" + std::string(12, '\0'))},
        {":RX:OTU:TTI:DAPI \"0123456789ABCDEFGH\";", ":RX:OTU:TTI:DAPI?;", Quoted("0123456789ABCDE")},
        {":RX:OTU:TTI:USER \"\";", ":RX:OTU:TTI:USER?;", Quoted(std::string(32, '\0'))},
        {":RX:OTU:TIM TRUE;", ":RX:OTU:TIM?;", "TRUE;"},
        {":RX:ODU:TTI:SAPI \"odu sapi\";", ":RX:ODU:TTI:SAPI?;", Quoted("odu sapi" + std::string(7, '\0'))},
        {":RX:ODU:TTI:DAPI \"X Y\";", ":RX:ODU:TTI:DAPI?;", Quoted("X Y" + std::string(12, '\0'))},
        {":RX:ODU:TTI:USER \"USER\";", ":RX:ODU:TTI:USER?;", Quoted("USER" + std::string(28, '\0'))},
        {":RX:ODU:TIM TRUE;", ":RX:ODU:TIM?;", "TRUE;"},
        {":RX:OPU:LABEL 3;", ":RX:OPU:LABEL?;", "3;"},
        {":RX:OPU:LABEL 300;", ":RX:OPU:LABEL?;", "44;"},
        {":RX:OPU:PLM TRUE;", ":RX:OPU:PLM?;", "TRUE;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(engine.Line(c.command), Replies{});
        // Sent as a line of its own, because a query in the same line as the command would answer
        // the value from before the commit.
        EXPECT_EQ(engine.Line(c.query), Replies{c.reply});
    }
    // Bytes of 128 and above are left out of the reply.
    {
        CWriteTransaction t(ppParameterManager[0], 0);
        // The trace still holds "ABC" and 12 zeros from the cases above, and this replaces the B.
        // The reply then has 14 bytes instead of 15, with nothing in the gap.
        ppParamRxOtuTtiSapi[0]->Write(1, 0xC8, 0);
        ASSERT_TRUE(t.Commit());
    }
    EXPECT_EQ(engine.Line(":RX:OTU:TTI:SAPI?;"), Replies{Quoted("AC" + std::string(12, '\0'))});
}

TEST(OtnRxRemote, BadValuesFailTheLineAndChangeNothing)
{
    COtnRxEngine engine;
    ASSERT_TRUE(engine.SelectOtu1());
    // One copy serves all the cases, since none of them may change anything.
    const std::string saved = engine.Saved();
    // Syntax errors answer the parser's own words; a trace text whose bytes
    // would break a reply's framing answers why.
    const char* const kRefusedText = "Text holds a control character or a double quote";
    const struct {
        const char* line;
        const char* reason;  // null: the parser's
    } cases[] = {
        {":RX:OTU:TIM 2;", nullptr},
        {":RX:OTN:FEC MAYBE;", nullptr},
        {":RX:OTU:TTI:SAPI ABC;", nullptr},
        {":RX:OTU:TTI:SAPI \"TAB\tHERE\";", kRefusedText},
        {":RX:ODU:TTI:USER \"ESC\x1b[2J\";", kRefusedText},
        {":RX:ODU:TTI:DAPI \"DEL\x7f\";", kRefusedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The label command in front is valid, so an unchanged configuration shows that a bad
        // value also discards the good ones before it.
        const Replies replies = engine.Line(std::string(":RX:OPU:LABEL 5;") + c.line);
        // Has to stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.back(), "FAIL");
        if (c.reason != nullptr) {
            EXPECT_EQ(replies, (Replies{c.reason, "FAIL"}));
        }
        EXPECT_EQ(engine.Saved(), saved);
    }
    ASSERT_TRUE(engine.Steps({{{ppParamMeasure, true}}}));
    EXPECT_EQ(engine.Line(":RX:OTU:TIM TRUE;"), Replies{"FAIL"});
    // A setting refused by a rule answers only FAIL and leaves its reason in the error log, unlike
    // the refused texts above, whose reason comes before the FAIL.
    EXPECT_EQ(engine.Line(":ERROR:LOG?;"), Replies{"Can't change OTU TIM whilst running;"});
    // The write takes effect at the end of the line, so the query behind it still sees TRUE and
    // the next line sees FALSE.
    EXPECT_EQ(engine.Line(":RX:OTN:SCRAMB FALSE;:RX:OTN:SCRAMB?;"), Replies{"TRUE;"}) << "answered before the commit";
    EXPECT_EQ(engine.Line(":RX:OTN:SCRAMB?;"), Replies{"FALSE;"});
}

TEST(OtnRxRemote, EachPortReachesItsOwnInstance)
{
    COtnRxEngine engine(2, 2);
    // Ports count from 1, so "::2" reaches instance 1. One line may address both ports, each
    // command with its own prefix.
    EXPECT_EQ(engine.Line("::2:RX:OTU:TTI:SAPI \"SECOND\";::1:RX:OPU:LABEL 9;"), Replies{});
    // Asks each port for the setting that was written on the other one; both must still hold their
    // defaults.
    EXPECT_EQ(engine.Line("::1:RX:OTU:TTI:SAPI?;::2:RX:OPU:LABEL?;"), (Replies{Quoted("QUOR SAPI TRACE"), "254;"}));
    EXPECT_EQ(engine.Line("::2:RX:OTU:TTI:SAPI?;"), Replies{Quoted("SECOND" + std::string(9, '\0'))});
}

}  // namespace
