// The remote rows of the selection, G.821 and G.826 over the engine's
// processor: queries after a reset, commands with the queries that show
// them, and refusals that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/perf/tests/support/PerfRemoteRows.h"

namespace {

using perftest::CPerfEngine;
using perftest::SCommand;
using perftest::SQuery;

class PerfRemote : public CRcmdEngineTest<CPerfEngine> {};

TEST_F(PerfRemote, QueriesAfterAResetAnswerTheDefaults)
{
    const SQuery rows[] = {
        {":RX:PERF:TYPE?;", "NONE;"},
        {":RX:PERF:G821:ALLOC?;", "100;"},
        {":RX:PERF:G826:ALLOC?;", "100;"},
        {":RX:PERF:G826:TYPE?;", "OOS;"},
    };
    ExpectQueries(rows);
}

TEST_F(PerfRemote, CommandsSetWhatTheirQueriesAnswer)
{
    const SCommand rows[] = {
        {":RX:PERF:TYPE G826;", ":RX:PERF:TYPE?;", "G826;"},
        {":RX:PERF:G826:ALLOC 12.5;", ":RX:PERF:G826:ALLOC?;", "12.5;"},
        {":RX:PERF:G821:ALLOC 50.0;", ":RX:PERF:G821:ALLOC?;", "50;"},
        // Written whole, as the query answers it.
        {":RX:PERF:G821:ALLOC 40;", ":RX:PERF:G821:ALLOC?;", "40;"},
        {":RX:PERF:G826:TYPE OOS;", ":RX:PERF:G826:TYPE?;", "OOS;"},
        {":RX:PERF:TYPE NONE;", ":RX:PERF:TYPE?;", "NONE;"},
    };
    ExpectCommands(rows);
}

TEST_F(PerfRemote, RefusalsChangeNothing)
{
    // G.826 on the pattern: the in-service types need their framing.
    ASSERT_EQ(Line(":RX:PERF:TYPE G826;"), Replies{});
    const SCommand rows[] = {
        {":RX:PERF:TYPE G821;", ":RX:PERF:TYPE?;", "G826;"},
        {":RX:PERF:TYPE M2101;", ":RX:PERF:TYPE?;", "G826;"},
        // Beyond a float: no finite allocation.
        {":RX:PERF:G826:ALLOC 1e39;", ":RX:PERF:G826:ALLOC?;", "100;"},
        {":RX:PERF:G826:TYPE 2M:CRC;", ":RX:PERF:G826:TYPE?;", "OOS;"},
        {":RX:PERF:G826:ALLOC NAN;", ":RX:PERF:G826:ALLOC?;", "100;"},
        {":RX:PERF:G821:ALLOC NAN;", ":RX:PERF:G821:ALLOC?;", "100;"},
    };
    ExpectRefusals(rows);
}

}  // namespace
