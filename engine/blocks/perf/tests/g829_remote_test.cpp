// The G.829 remote rows over the engine's processor: the query after a
// reset, the command with the query that shows it, and refusals that change
// nothing. G.829 has no allocation.

#include <gtest/gtest.h>

#include <string>

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using namespace blocktest::values;
using perftest::CPerfEngine;

class G829Remote : public CRcmdEngineTest<CPerfEngine> {
protected:
    void SetUp() override { ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal(); }
};

struct SQuery {
    const char* query;
    const char* reply;
};
struct SCommand {
    const char* command;
    const char* query;
    const char* reply;
};

TEST_F(G829Remote, TheQueryAfterAResetAnswersTheDefault)
{
    const SQuery rows[] = {{":RX:PERF:G829:TYPE?;", "OOS;"}};
    ExpectQueries(rows);
}

TEST_F(G829Remote, CommandsSetWhatTheirQueriesAnswer)
{
    const SCommand rows[] = {
        {":RX:PERF:TYPE G829;", ":RX:PERF:TYPE?;", "G829;"},
        {":RX:PERF:G829:TYPE B1;", ":RX:PERF:G829:TYPE?;", "B1;"},
        {":RX:PERF:G829:TYPE B2;", ":RX:PERF:G829:TYPE?;", "B2;"},
        {":RX:PERF:G829:TYPE OOS;", ":RX:PERF:G829:TYPE?;", "OOS;"},
    };
    ExpectCommands(rows);
}

TEST_F(G829Remote, RefusalsChangeNothing)
{
    ASSERT_EQ(Line(":RX:PERF:TYPE G829;:RX:PERF:G829:TYPE B2;"), Replies{});
    const SCommand rows[] = {
        {":RX:PERF:G829:TYPE B3;", ":RX:PERF:G829:TYPE?;", "B2;"},
        {":RX:PERF:G829:ALLOC 50;", ":RX:PERF:G829:TYPE?;", "B2;"},
    };
    ExpectRefusals(rows);
}

}  // namespace
