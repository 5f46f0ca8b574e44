// The remote rows of the 140, 34 and 8 Mbit/s receive halves over the
// engine's processor: every query with its reply, each command with sample
// values and the query that shows its effect, the 8 Mbit/s termination on
// the transmitter's branch (PDH and DSN spellings), and refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using erxtest::CERxEngine;

class ERxRemote : public CRcmdEngineTest<CERxEngine> {};

TEST_F(ERxRemote, QueriesAnswerTheCommittedValues)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 2M;"), Replies{});
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:140M:FRAM?;", "G751;"},     {":RX:PDH:140M:CHAN?;", "1;"},
        {":RX:PDH:140M:TERM?;", "TERM;"},     {":RX:PDH:34M:FRAM?;", "G751;"},
        {":RX:PDH:34M:LINE:CODE?;", "HDB3;"}, {":RX:PDH:34M:CHAN?;", "1;"},
        {":RX:PDH:34M:TERM?;", "TERM;"},      {":RX:PDH:34M:JIT:MEAS:FILTER?;", "HP1LP;"},
        {":RX:PDH:8M:FRAM?;", "G751;"},       {":RX:PDH:8M:LINE:CODE?;", "HDB3;"},
        {":RX:PDH:8M:CHAN?;", "1;"},          {":TX:PDH:8M:TERM?;", "TERM;"},
        {":TX:DSN:8M:TERM?;", "TERM;"},
    };
    ExpectQueries(cases);
}

TEST_F(ERxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 2M;"), Replies{});
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:34M:CHAN 3;", ":RX:PDH:34M:CHAN?;", "3;"},
        {":RX:PDH:8M:CHAN 4;", ":RX:PDH:8M:CHAN?;", "4;"},
        {":RX:PDH:34M:LINE:CODE AMI;", ":RX:PDH:34M:LINE:CODE?;", "AMI;"},
        {":RX:PDH:8M:LINE:CODE AMI;", ":RX:PDH:8M:LINE:CODE?;", "AMI;"},
        {":RX:PDH:34M:TERM MON;", ":RX:PDH:34M:TERM?;", "MON;"},
        {":RX:PDH:34M:JIT:MEAS:FILTER HP2LP;", ":RX:PDH:34M:JIT:MEAS:FILTER?;", "HP2LP;"},
        {":TX:PDH:8M:TERM MON;", ":TX:PDH:8M:TERM?;", "MON;"},
        {":TX:DSN:8M:TERM TERM;", ":TX:PDH:8M:TERM?;", "TERM;"},
        {":RX:PDH:140M:CHAN 2;", ":RX:PDH:140M:CHAN?;", "2;"},
        {":RX:RATE:LO 34M;:RX:PDH:34M:FRAM UNFRAM;", ":RX:PDH:34M:FRAM?;", "UNFRAM;"},
        {":RX:PDH:8M:FRAM UNFRAM;", ":RX:PDH:8M:FRAM?;", "UNFRAM;"},
        {":RX:PDH:140M:FRAM UNFRAM;", ":RX:PDH:140M:FRAM?;", "UNFRAM;"},
    };
    ExpectCommands(cases);
}

TEST_F(ERxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 8M;"), Replies{});
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PDH:34M:FRAM UNFRAM;", ":RX:PDH:34M:FRAM?;", "G751;"},
        {":RX:PDH:34M:CHAN 5;", ":RX:PDH:34M:CHAN?;", "1;"},
        {":RX:PDH:34M:CHAN 0;", ":RX:PDH:34M:CHAN?;", "1;"},
        {":RX:PDH:140M:TERM MON;", ":RX:PDH:140M:TERM?;", "TERM;"},
        // No such value, no 140M line-code object, no receive path for the 8M termination.
        {":RX:PDH:34M:CHAN 2;:RX:PDH:34M:TERM HIZ;", ":RX:PDH:34M:CHAN?;", "1;"},
        {":RX:PDH:140M:LINE:CODE CMI;", ":RX:PDH:34M:FRAM?;", "G751;"},
        {":RX:PDH:8M:TERM MON;", ":TX:PDH:8M:TERM?;", "TERM;"},
    };
    ExpectRefusals(cases);
}

}  // namespace
