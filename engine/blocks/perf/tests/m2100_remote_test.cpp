// The remote rows of M.2100 and M.2101 over the engine's processor: queries
// after a reset, commands with the queries that show them, refusals that
// change nothing, and the verdicts' result keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/perf/tests/support/PerfRemoteRows.h"

namespace {

using perftest::CPerfEngine;
using perftest::SCommand;
using perftest::SQuery;

// Googletest builds a new fixture for each test, so settings made in one test do not carry over to
// the next through the fixture object.
class M2100Remote : public CRcmdEngineTest<CPerfEngine> {};

TEST_F(M2100Remote, QueriesAfterAResetAnswerTheDefaults)
{
    // An allocation of 100 and a multiplier of 1 leave the limits unscaled.
    const SQuery rows[] = {
        {":RX:PERF:M2100:TYPE?;", "OOS;"}, {":RX:PERF:M2100:ALLOC?;", "100;"}, {":RX:PERF:M2100:BISO?;", "1;"},
        {":RX:PERF:M2101:TYPE?;", "OOS;"}, {":RX:PERF:M2101:ALLOC?;", "100;"}, {":RX:PERF:M2101:BISO?;", "1;"},
    };
    ExpectQueries(rows);
}

TEST_F(M2100Remote, CommandsSetWhatTheirQueriesAnswer)
{
    // A run time has to be set first, or choosing M2100 and M2101 below would be refused. An empty
    // reply list means the line was accepted.
    ASSERT_EQ(Line(":TRIG TIMED,20,SEC;"), Replies{});
    // Each row holds a command, its query and the answer. Numbers come back without trailing
    // zeros, so 50.0 is answered as 50. The OOS rows write the default again and show just that it
    // is accepted.
    const SCommand rows[] = {
        {":RX:PERF:TYPE M2100;", ":RX:PERF:TYPE?;", "M2100;"},
        {":RX:PERF:M2100:ALLOC 12.5;", ":RX:PERF:M2100:ALLOC?;", "12.5;"},
        {":RX:PERF:M2100:BISO 2.5;", ":RX:PERF:M2100:BISO?;", "2.5;"},
        {":RX:PERF:M2100:TYPE OOS;", ":RX:PERF:M2100:TYPE?;", "OOS;"},
        {":RX:PERF:TYPE M2101;", ":RX:PERF:TYPE?;", "M2101;"},
        {":RX:PERF:M2101:ALLOC 50.0;", ":RX:PERF:M2101:ALLOC?;", "50;"},
        {":RX:PERF:M2101:BISO 0.5;", ":RX:PERF:M2101:BISO?;", "0.5;"},
        {":RX:PERF:M2101:TYPE OOS;", ":RX:PERF:M2101:TYPE?;", "OOS;"},
    };
    ExpectCommands(rows);
}

TEST_F(M2100Remote, RefusalsChangeNothing)
{
    // Without a run time neither can be chosen.
    const SCommand untimed[] = {
        {":RX:PERF:TYPE M2100;", ":RX:PERF:TYPE?;", "NONE;"},
        {":RX:PERF:TYPE M2101;", ":RX:PERF:TYPE?;", "NONE;"},
    };
    ExpectRefusals(untimed);
    // The commands of a line run in order, so the run time is in place when the type is chosen.
    ASSERT_EQ(Line(":TRIG TIMED,20,SEC;:RX:PERF:TYPE M2100;"), Replies{});
    // The answers are the defaults, which shows that the refused values left no trace. A NAN let
    // through would end as limits of 0 and 0 in BisoBounds.
    const SCommand m2100[] = {
        {":RX:PERF:M2100:TYPE 2M:CRC;", ":RX:PERF:M2100:TYPE?;", "OOS;"},
        {":RX:PERF:M2100:TYPE 140M:FAS;", ":RX:PERF:M2100:TYPE?;", "OOS;"},
        {":RX:PERF:M2100:ALLOC NAN;", ":RX:PERF:M2100:ALLOC?;", "100;"},
        {":RX:PERF:M2100:BISO NAN;", ":RX:PERF:M2100:BISO?;", "1;"},
    };
    ExpectRefusals(m2100);
    // The run time set for M2100 still holds, so no new trigger command is needed.
    ASSERT_EQ(Line(":RX:PERF:TYPE M2101;"), Replies{});
    const SCommand m2101[] = {
        {":RX:PERF:M2101:TYPE LPBIP;", ":RX:PERF:M2101:TYPE?;", "OOS;"},
        {":RX:PERF:M2101:TYPE B2;", ":RX:PERF:M2101:TYPE?;", "OOS;"},
        {":RX:PERF:M2101:ALLOC NAN;", ":RX:PERF:M2101:ALLOC?;", "100;"},
        {":RX:PERF:M2101:BISO NAN;", ":RX:PERF:M2101:BISO?;", "1;"},
    };
    ExpectRefusals(m2101);
}

TEST_F(M2100Remote, TheVerdictsCanBeChosenAsResults)
{
    // A sample of keys for both ends. The verdict has no NR or FAR part because one verdict covers
    // the two ends.
    for (const char* key : {"M2100:VERDICT", "M2100:NR:ES", "M2100:FAR:EFS", "M2101:VERDICT", "M2101:NR:SEP",
                            "M2101:NR:SEPR", "M2101:FAR:BBER"}) {
        SCOPED_TRACE(key);
        // The key contains colons and is sent as a quoted string.
        EXPECT_EQ(Line(std::string(":RX:RESULT:ADD \"") + key + "\";"), Replies{});
    }
}

}  // namespace
