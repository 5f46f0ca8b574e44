// The G.828 remote rows over the engine's processor: queries after a reset,
// commands with the queries that show them, and refusals that change nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/blocks/perf/tests/support/PerfRemoteRows.h"

namespace {

using perftest::SCommand;
using perftest::SQuery;

class G828Remote : public perftest::CPerfSdhRemoteTest {};

TEST_F(G828Remote, QueriesAfterAResetAnswerTheDefaults)
{
    const SQuery rows[] = {{":RX:PERF:G828:ALLOC?;", "100;"}, {":RX:PERF:G828:TYPE?;", "OOS;"}};
    ExpectQueries(rows);
}

TEST_F(G828Remote, CommandsSetWhatTheirQueriesAnswer)
{
    const SCommand rows[] = {
        {":RX:PERF:TYPE G828;", ":RX:PERF:TYPE?;", "G828;"},
        {":RX:PERF:G828:ALLOC 12.5;", ":RX:PERF:G828:ALLOC?;", "12.5;"},
        {":RX:PERF:G828:TYPE B3;", ":RX:PERF:G828:TYPE?;", "B3;"},
        {":RX:PERF:G828:TYPE OOS;", ":RX:PERF:G828:TYPE?;", "OOS;"},
    };
    ExpectCommands(rows);
}

TEST_F(G828Remote, RefusalsChangeNothing)
{
    ASSERT_EQ(Line(":RX:PERF:TYPE G828;:RX:PERF:G828:TYPE B3;"), Replies{});
    const SCommand rows[] = {
        {":RX:PERF:G828:TYPE LPBIP;", ":RX:PERF:G828:TYPE?;", "B3;"},
        {":RX:PERF:G828:TYPE FAS;", ":RX:PERF:G828:TYPE?;", "B3;"},
        {":RX:PERF:G828:ALLOC NAN;", ":RX:PERF:G828:ALLOC?;", "100;"},
    };
    ExpectRefusals(rows);
}

}  // namespace
