// The remote rows of the selection, G.821 and G.826 over the engine's
// processor: queries after a reset, commands with the queries that show
// them, and refusals that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using perftest::CPerfEngine;

class PerfRemote : public CRcmdEngineTest<CPerfEngine> {};

TEST_F(PerfRemote, QueriesAfterAResetAnswerTheDefaults)
{
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PERF:TYPE?;", "NONE;"},
        {":RX:PERF:G821:ALLOC?;", "100;"},
        {":RX:PERF:G826:ALLOC?;", "100;"},
        {":RX:PERF:G826:TYPE?;", "OOS;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(PerfRemote, CommandsSetWhatTheirQueriesAnswer)
{
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PERF:TYPE G826;", ":RX:PERF:TYPE?;", "G826;"},
        {":RX:PERF:G826:ALLOC 12.5;", ":RX:PERF:G826:ALLOC?;", "12.5;"},
        {":RX:PERF:G821:ALLOC 50.0;", ":RX:PERF:G821:ALLOC?;", "50;"},
        {":RX:PERF:G826:TYPE OOS;", ":RX:PERF:G826:TYPE?;", "OOS;"},
        {":RX:PERF:TYPE NONE;", ":RX:PERF:TYPE?;", "NONE;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Line(c.command), Replies{});
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(PerfRemote, RefusalsChangeNothing)
{
    // G.826 on the pattern: the in-service types need their framing.
    ASSERT_EQ(Line(":RX:PERF:TYPE G826;"), Replies{});
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":RX:PERF:TYPE G821;", ":RX:PERF:TYPE?;", "G826;"},
        {":RX:PERF:TYPE M2101;", ":RX:PERF:TYPE?;", "G826;"},
        {":RX:PERF:G826:ALLOC 50;", ":RX:PERF:G826:ALLOC?;", "100;"},
        {":RX:PERF:G826:TYPE 2M:CRC;", ":RX:PERF:G826:TYPE?;", "OOS;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const Replies replies = Line(c.command);
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.back(), "FAIL");
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

}  // namespace
