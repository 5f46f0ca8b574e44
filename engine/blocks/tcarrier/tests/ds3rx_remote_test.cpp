// The remote rows of the 45 Mbit/s receive half over the engine's
// processor: every query with its reply, each command with sample values
// and the query that shows its effect, and refused commands that change
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/tcarrier/tests/support/Ds3RxTestSupport.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using ds3rxtest::CDs3RxEngine;

// The fixture sends remote command lines to an engine with the 45 Mbit/s receive block and
// compares the replies. Queries are checked alone, commands through a query that reads the setting
// back, and refused lines by a query that still gives the old value.
class Ds3RxRemote : public CRcmdEngineTest<CDs3RxEngine> {};

TEST_F(Ds3RxRemote, QueriesAnswerTheCommittedValues)
{
    // The settings commands give no reply. M13 is answered below because a 1M5 low rate forces the
    // DS3 to be framed.
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 1M5;"), Replies{});
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:45M:FRAM?;", "M13;"},
        {":RX:PDH:45M:LINE:CODE?;", "B3ZS;"},
        {":RX:PDH:45M:CHAN?;", "1;"},
        {":RX:PDH:45M:AUTO:CHAN?;", "1;"},
        {":RX:PDH:45M:LINE:LEVEL?;", "DSX;"},
        {":RX:PDH:45M:AUTO:MODE?;", "DS1;"},
        {":RX:PDH:45M:JIT:MEAS:FILTER?;", "HP1LP;"},
    };
    ExpectQueries(cases);
}

TEST_F(Ds3RxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 1M5;"), Replies{});
    // Unframed is refused beside a 1M5 low rate, so the last row moves the low rate to 45M in the
    // same line before it sets UNFRAM.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:45M:FRAM C-BIT;", ":RX:PDH:45M:FRAM?;", "C-BIT;"},
        {":RX:PDH:45M:LINE:CODE AMI;", ":RX:PDH:45M:LINE:CODE?;", "AMI;"},
        {":RX:PDH:45M:CHAN 28;", ":RX:PDH:45M:CHAN?;", "28;"},
        {":RX:PDH:45M:AUTO:CHAN 9;", ":RX:PDH:45M:AUTO:CHAN?;", "9;"},
        {":RX:PDH:45M:LINE:LEVEL MON;", ":RX:PDH:45M:LINE:LEVEL?;", "MON;"},
        {":RX:PDH:45M:LINE:LEVEL HIGH;", ":RX:PDH:45M:LINE:LEVEL?;", "HIGH;"},
        {":RX:PDH:45M:AUTO:MODE AUTO;", ":RX:PDH:45M:AUTO:MODE?;", "AUTO;"},
        {":RX:PDH:45M:JIT:MEAS:FILTER HP2LP;", ":RX:PDH:45M:JIT:MEAS:FILTER?;", "HP2LP;"},
        {":RX:RATE:LO 45M;:RX:PDH:45M:FRAM UNFRAM;", ":RX:PDH:45M:FRAM?;", "UNFRAM;"},
    };
    ExpectCommands(cases);
}

TEST_F(Ds3RxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 1M5;"), Replies{});
    // In the fourth row the channel 5 is good but the level after it is not. The channel must
    // still read 1, so one bad command undoes the whole line.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:45M:FRAM UNFRAM;", ":RX:PDH:45M:FRAM?;", "M13;"},
        {":RX:PDH:45M:CHAN 29;", ":RX:PDH:45M:CHAN?;", "1;"},
        {":RX:PDH:45M:CHAN 0;", ":RX:PDH:45M:CHAN?;", "1;"},
        {":RX:PDH:45M:CHAN 5;:RX:PDH:45M:LINE:LEVEL TERM;", ":RX:PDH:45M:CHAN?;", "1;"},
        {":RX:PDH:45M:AUTO:MODE DS2;", ":RX:PDH:45M:AUTO:MODE?;", "DS1;"},
    };
    ExpectRefusals(cases);
}

}  // namespace
