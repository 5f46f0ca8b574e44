// The G.829 remote rows over the engine's processor: the query after a
// reset, the command with the query that shows it, and refusals that change
// nothing. G.829 has no allocation.

#include <gtest/gtest.h>

#include <string>

#include "engine/blocks/perf/tests/support/PerfRemoteRows.h"

namespace {

using perftest::SCommand;
using perftest::SQuery;

class G829Remote : public perftest::CPerfSdhRemoteTest {};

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
