// The remote rows of the 1.5 Mbit/s receive half over the engine's
// processor: every query with its reply, each command with sample values
// and the query that shows its effect, the timeslot lists both ways, and
// refused commands that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds1RxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using ds1rxtest::CDs1RxEngine;

// The fixture binds the remote test base to the DS1 receive engine. Line, the Expect helpers and
// the engine itself reach the tests through that base.
class Ds1RxRemote : public CRcmdEngineTest<CDs1RxEngine> {};

TEST_F(Ds1RxRemote, QueriesAnswerTheCommittedValues)
{
    // These commands give no reply, and a failure ends the test because the replies below hold
    // only on this structure. A low rate of 1M5 leaves the framing at UNFRAM; 64K would force SF.
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;"), Replies{});
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:1M5:LINE:CODE?;", "B8ZS;"},  {":RX:PDH:1M5:FRAM?;", "UNFRAM;"},
        {":RX:PDH:1M5:64K:TS?;", "0;"},        {":RX:PDH:1M5:56K:TS?;", "0;"},
        {":RX:PDH:1M5:VF:CODE?;", "ULAW;"},    {":RX:PDH:1M5:VF:CHAN:RX1?;", "1;"},
        {":RX:PDH:1M5:LINE:LEVEL?;", "TERM;"}, {":RX:PDH:1M5:JIT:MEAS:FILTER?;", "HP1LP;"},
        {":RX:PDH:1M5:LOOP:EMUL?;", "CSU;"},
    };
    ExpectQueries(cases);
}

TEST_F(Ds1RxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // The low rate of 64K forces the framing to SF, so the ESF row is a real change. The last row
    // returns to 1M5 within its own command line.
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 64K;"), Replies{});
    // Slot numbers wrap at 32, so 37 answers 5 (37 - 32). Slot 31 stays in the list although no
    // timeslot cell above 23 exists for it.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:1M5:LINE:CODE AMI;", ":RX:PDH:1M5:LINE:CODE?;", "AMI;"},
        {":RX:PDH:1M5:FRAM ESF;", ":RX:PDH:1M5:FRAM?;", "ESF;"},
        {":RX:PDH:1M5:64K:TS 1,2,3;", ":RX:PDH:1M5:64K:TS?;", "1,2,3;"},
        {":RX:PDH:1M5:64K:TS 0,5;", ":RX:PDH:1M5:64K:TS?;", "0,5;"},
        {":RX:PDH:1M5:64K:TS 37;", ":RX:PDH:1M5:64K:TS?;", "5;"},
        {":RX:PDH:1M5:64K:TS 23,31;", ":RX:PDH:1M5:64K:TS?;", "23,31;"},
        {":RX:PDH:1M5:56K:TS 4;", ":RX:PDH:1M5:56K:TS?;", "4;"},
        {":RX:PDH:1M5:VF:CODE ALAW;", ":RX:PDH:1M5:VF:CODE?;", "ALAW;"},
        {":RX:PDH:1M5:VF:CHAN:RX1 24;", ":RX:PDH:1M5:VF:CHAN:RX1?;", "24;"},
        {":RX:PDH:1M5:LINE:LEVEL HIZ;", ":RX:PDH:1M5:LINE:LEVEL?;", "HIZ;"},
        {":RX:PDH:1M5:JIT:MEAS:FILTER HP2LP;", ":RX:PDH:1M5:JIT:MEAS:FILTER?;", "HP2LP;"},
        {":RX:PDH:1M5:LOOP:EMUL NIU;", ":RX:PDH:1M5:LOOP:EMUL?;", "NIU;"},
        {":RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM SF;", ":RX:PDH:1M5:FRAM?;", "SF;"},
    };
    ExpectCommands(cases);
}

TEST_F(Ds1RxRemote, TimeslotListsBecomeMasks)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 64K;"), Replies{});
    // Slot n is bit n of the mask: 0 and 5 give 1 + 32 = 0x21, 1 to 3 give 2 + 4 + 8 = 0xE, and 32
    // wraps to bit 0.
    const struct {
        const char* list;
        uint32_t mask;
        const char* reply;
    } cases[] = {
        {"0,5", 0x21u, "0,5;"},
        {"1,2,3", 0xEu, "1,2,3;"},
        {"32", 0x1u, "0;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_EQ(Line(std::string(":RX:PDH:1M5:64K:TS ") + c.list + ";"), Replies{});
        // The mask is read directly as well as queried, so a parser and a formatter wrong in the
        // same way cannot hide each other.
        EXPECT_EQ(ppParamRx64kTimeslots1m5[0]->Read(0), c.mask);
        EXPECT_EQ(Line(":RX:PDH:1M5:64K:TS?;"), Replies{c.reply});
    }
    // An empty mask answers ";" alone.
    ASSERT_TRUE(engine.Write([] { ppParamRx64kTimeslots1m5[0]->Write(0, 0); }));
    EXPECT_EQ(Line(":RX:PDH:1M5:64K:TS?;"), Replies{";"});
}

TEST_F(Ds1RxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 64K;"), Replies{});
    // Each reply is the value held before the command. SF is what the 64K rate forced, and 25 and
    // 0 lie one step outside the VF range of 1 to 24.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:1M5:FRAM UNFRAM;", ":RX:PDH:1M5:FRAM?;", "SF;"},
        {":RX:PDH:1M5:VF:CHAN:RX1 25;", ":RX:PDH:1M5:VF:CHAN:RX1?;", "1;"},
        {":RX:PDH:1M5:VF:CHAN:RX1 0;", ":RX:PDH:1M5:VF:CHAN:RX1?;", "1;"},
        {":RX:PDH:1M5:LINE:LEVEL HIGH;", ":RX:PDH:1M5:LINE:LEVEL?;", "TERM;"},
        {":RX:PDH:1M5:LOOP:EMUL FOO;", ":RX:PDH:1M5:LOOP:EMUL?;", "CSU;"},
    };
    ExpectRefusals(cases);
}

}  // namespace
