// The remote rows of the 2 Mbit/s receive half over the engine's processor:
// every query with its reply, each command with sample values and the query
// that shows its effect, the timeslot lists, and refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using e1rxtest::CE1RxEngine;

// Runs command lines on the fixture's engine; Line returns the replies, and a line of accepted
// commands gives none.
class E1RxRemote : public CRcmdEngineTest<CE1RxEngine> {};

TEST_F(E1RxRemote, QueriesAnswerTheCommittedValues)
{
    // The structure comes first: a 2M line with 64K payload is what the timeslot defaults below
    // belong to.
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 64K;"), Replies{});
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:2M:FRAM?;", "PCM31;"},
        {":RX:PDH:2M:LINE:CODE?;", "HDB3;"},
        {":RX:PDH:2M:64K:TS?;", "1;"},
        {":RX:PDH:2M:TERM?;", "TERM;"},
        {":RX:PDH:2M:VF:CODE?;", "ALAW;"},
        {":RX:PDH:2M:VF:CHAN:RX1?;", "1;"},
        {":RX:PDH:2M:JIT:MEAS:FILTER?;", "HP1LP;"},
    };
    ExpectQueries(cases);
}

// The rows share one engine and run in order, so each starts from what the earlier ones left. The
// PCM30C row relies on this: the list 5,16,31 set before loses timeslot 16, which PCM30C reserves,
// and the query answers 5,31.
TEST_F(E1RxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 64K;"), Replies{});
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:2M:64K:TS 1,2;", ":RX:PDH:2M:64K:TS?;", "1,2;"},
        {":RX:PDH:2M:64K:TS 31,5,16;", ":RX:PDH:2M:64K:TS?;", "5,16,31;"},
        {":RX:PDH:2M:FRAM PCM31C;", ":RX:PDH:2M:FRAM?;", "PCM31C;"},
        {":RX:PDH:2M:FRAM PCM30C;", ":RX:PDH:2M:64K:TS?;", "5,31;"},
        {":RX:PDH:2M:FRAM PCM30;", ":RX:PDH:2M:FRAM?;", "PCM30;"},
        {":RX:PDH:2M:LINE:CODE AMI;", ":RX:PDH:2M:LINE:CODE?;", "AMI;"},
        {":RX:PDH:2M:TERM HIZ;", ":RX:PDH:2M:TERM?;", "HIZ;"},
        {":RX:PDH:2M:TERM MON;", ":RX:PDH:2M:TERM?;", "MON;"},
        {":RX:PDH:2M:JIT:MEAS:FILTER HP2LP;", ":RX:PDH:2M:JIT:MEAS:FILTER?;", "HP2LP;"},
        {":RX:PDH:2M:VF:CODE ULAW;", ":RX:PDH:2M:VF:CODE?;", "ULAW;"},
        {":RX:PDH:2M:VF:CHAN:RX1 30;", ":RX:PDH:2M:VF:CHAN:RX1?;", "30;"},
    };
    ExpectCommands(cases);
}

// The list is kept as a 32-bit mask, so duplicates merge and the reply comes in ascending order
// whatever order was sent.
TEST_F(E1RxRemote, TimeslotListsTakeEachNumberModulo32)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"), Replies{});
    // Under the 2M low rate no timeslot is reserved.
    ASSERT_EQ(Line(":RX:PDH:2M:64K:TS 0,32;"), Replies{});
    // 0 and 32 both give bit 0, hence a mask of 1.
    EXPECT_EQ(ppParamRx64kTimeslots2m[0]->Read(0), 1u) << "bit 0 alone";
    EXPECT_EQ(Line(":RX:PDH:2M:64K:TS?;"), Replies{"0;"});
    // 33 becomes 1 and 63 becomes 31.
    ASSERT_EQ(Line(":RX:PDH:2M:64K:TS 33,63;"), Replies{});
    EXPECT_EQ(Line(":RX:PDH:2M:64K:TS?;"), Replies{"1,31;"});
    // An empty mask answers the semicolon alone.
    ASSERT_TRUE(engine.Write([] { ppParamRx64kTimeslots2m[0]->Write(0, 0); }));
    EXPECT_EQ(Line(":RX:PDH:2M:64K:TS?;"), Replies{";"});
}

// Every refusal must give its message and leave the queried value as it was. PCM30 is used because
// it reserves both timeslot 0 and 16. In the last row 48 becomes 16 and is refused, and the valid
// 2 sent before it on the same line does not stand either: the answer is still 1.
TEST_F(E1RxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 64K;:RX:PDH:2M:FRAM PCM30;"), Replies{});
    const struct {
        const char* command;
        const char* message;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:2M:FRAM UNFRAM;", "2M must be framed for 64k low rate", ":RX:PDH:2M:FRAM?;", "PCM30;"},
        {":RX:PDH:2M:64K:TS 0,1;", "Invalid 64k Timeslot configuration", ":RX:PDH:2M:64K:TS?;", "1;"},
        {":RX:PDH:2M:64K:TS 16;", "Invalid 64k Timeslot configuration", ":RX:PDH:2M:64K:TS?;", "1;"},
        {":RX:PDH:2M:64K:TS 2;:RX:PDH:2M:64K:TS 48;", "Invalid 64k Timeslot configuration", ":RX:PDH:2M:64K:TS?;",
         "1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_NO_FATAL_FAILURE(ExpectFailed(Line(c.command)));
        const std::vector<std::string> messages = engine.Generic().Messages();
        // An empty message list is compared as "(none)", so a missing message fails the check
        // without reading an empty vector.
        EXPECT_EQ(messages.empty() ? "(none)" : messages.front(), c.message);
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
    // Turned on first, so the channel rule applies; PCM30 then refuses channel 16.
    ASSERT_EQ(Line(":VF TRUE;"), Replies{});
    ASSERT_NO_FATAL_FAILURE(ExpectFailed(Line(":RX:PDH:2M:VF:CHAN:RX1 16;")));
    const std::vector<std::string> messages = engine.Generic().Messages();
    EXPECT_EQ(messages.empty() ? "(none)" : messages.front(), "Invalid E1 channel for the selected framing");
    EXPECT_EQ(Line(":RX:PDH:2M:VF:CHAN:RX1?;"), Replies{"1;"});
    // The same channel is accepted once the framing sent before it on the line is PCM31, which
    // leaves timeslot 16 free.
    EXPECT_EQ(Line(":RX:PDH:2M:FRAM PCM31;:RX:PDH:2M:VF:CHAN:RX1 16;"), Replies{});
    EXPECT_EQ(Line(":RX:PDH:2M:VF:CHAN:RX1?;"), Replies{"16;"});
}

}  // namespace
