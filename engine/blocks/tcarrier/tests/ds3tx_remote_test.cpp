// The remote rows of the 45 Mbit/s transmit half over the engine's
// processor: every query with its reply (PDH and DSN spellings), each
// command with sample values and the query that shows its effect, refusals
// that change nothing, and the line level's numbers, which the generic
// transmitter registers first and this block again: either torn down alone
// leaves the other's objects answering.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/tcarrier/Ds2Rx.h"
#include "engine/blocks/tcarrier/Ds2Tx.h"
#include "engine/blocks/tcarrier/Ds3Tx.h"
#include "engine/blocks/tcarrier/Ds3TxRemote.h"
#include "engine/blocks/tcarrier/tests/support/Ds3TxTestSupport.h"
#include "engine/core/PlatformConfig.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using ds3txtest::CDs3TxEngine;

// The fixture adds nothing of its own: the template runs the remote helpers over the DS3 transmit
// engine.
class Ds3TxRemote : public CRcmdEngineTest<CDs3TxEngine> {};

TEST_F(Ds3TxRemote, QueriesAnswerTheCommittedValues)
{
    // These commands answer nothing when accepted, so an empty reply list proves the setup. The
    // low rate matters for the table: with a DS1 inside, the framing reads M13, while a 45M low
    // rate gives UNFRAM, as the first row of the next test shows.
    ASSERT_EQ(Line(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 1M5;"), Replies{});
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:45M:FEAC?;", "NONE;"},      {":TX:PDH:45M:FRAM?;", "M13;"},      {":TX:PDH:45M:LINE:CODE?;", "B3ZS;"},
        {":TX:PDH:45M:CLK:SRC?;", "INT;"},    {":TX:PDH:45M:CLK:OFF?;", "0;"},     {":TX:PDH:45M:CLK:EXT?;", "1M5;"},
        {":TX:PDH:45M:CLK:PORT?;", "UNBAL;"}, {":TX:PDH:45M:AUX:LINE?;", "HDB3;"}, {":TX:PDH:45M:CHAN?;", "1;"},
        {":TX:PDH:45M:LINE:LEVEL?;", "DSX;"}, {":TX:PDH:45M:JIT:FREQ?;", "5000;"}, {":TX:PDH:45M:JIT:AMP?;", "1;"},
        {":TX:PDH:45M:LOOP:TYPE?;", "NIU;"},  {":TX:DSN:45M:FRAM?;", "M13;"},      {":TX:DSN:45M:FEAC?;", "NONE;"},
        {":TX:DSN:45M:LINE:LEVEL?;", "DSX;"},
    };
    ExpectQueries(cases);
}

TEST_F(Ds3TxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // The rows build on one another, so their order counts. C-BIT comes before FEAC and LOOP:TYPE,
    // which are not valid under M13; the source goes to OFF before the offset, which applies with
    // that source; and the low rate becomes 1M5 before CHAN, which needs a DS1 inside.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;", ":TX:PDH:45M:FRAM?;", "UNFRAM;"},
        {":TX:PDH:45M:FRAM C-BIT;", ":TX:PDH:45M:FRAM?;", "C-BIT;"},
        {":TX:PDH:45M:FEAC DS3:AIS;", ":TX:PDH:45M:FEAC?;", "DS3:AIS;"},
        {":TX:PDH:45M:FEAC COM:EQFAIL:NSA;", ":TX:PDH:45M:FEAC?;", "COM:EQFAIL:NSA;"},
        {":TX:DSN:45M:FEAC DS1:LOS:SING;", ":TX:DSN:45M:FEAC?;", "DS1:LOS:SING;"},
        {":TX:PDH:45M:LOOP:TYPE LINE;", ":TX:PDH:45M:LOOP:TYPE?;", "LINE;"},
        {":TX:PDH:45M:LINE:CODE AMI;", ":TX:PDH:45M:LINE:CODE?;", "AMI;"},
        {":TX:PDH:45M:LINE:LEVEL DSX450;", ":TX:PDH:45M:LINE:LEVEL?;", "DSX450;"},
        {":TX:DSN:45M:LINE:LEVEL HI;", ":TX:DSN:45M:LINE:LEVEL?;", "HI;"},
        {":TX:PDH:45M:CLK:SRC OFF;", ":TX:PDH:45M:CLK:SRC?;", "OFF;"},
        {":TX:PDH:45M:CLK:OFF -12.5;", ":TX:PDH:45M:CLK:OFF?;", "-12.5;"},
        {":TX:PDH:45M:CLK:SRC INT;", ":TX:PDH:45M:CLK:SRC?;", "INT;"},
        {":TX:PDH:45M:FRAM M13;:TX:RATE:LO 1M5;", ":TX:PDH:45M:FRAM?;", "M13;"},
        {":TX:PDH:45M:CHAN 28;", ":TX:PDH:45M:CHAN?;", "28;"},
        {":TX:DSN:45M:CHAN 5;", ":TX:DSN:45M:CHAN?;", "5;"},
    };
    ExpectCommands(cases);
}

TEST_F(Ds3TxRemote, JitterSettingsOnTheDs3Line)
{
    // The line itself is unframed DS3 here, and jitter is switched on before its settings are
    // tried.
    ASSERT_EQ(Line(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;:TX:JIT TRUE;"), Replies{});
    // The frequency returns to 5000 before the amplitude of 10, because the mask allows 10 UI at
    // 5000 Hz but no more than 0.5 at 100000 Hz. The last row sets through DSN and asks through
    // PDH, so both spellings must reach one value; 10.0 comes back as 10.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:45M:JIT:FREQ 100000;", ":TX:PDH:45M:JIT:FREQ?;", "100000;"},
        {":TX:PDH:45M:JIT:AMP 0.5;", ":TX:PDH:45M:JIT:AMP?;", "0.5;"},
        {":TX:DSN:45M:JIT:FREQ 5000;", ":TX:DSN:45M:JIT:FREQ?;", "5000;"},
        {":TX:DSN:45M:JIT:AMP 10.0;", ":TX:PDH:45M:JIT:AMP?;", "10;"},
    };
    ExpectCommands(cases);
}

TEST_F(Ds3TxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 1M5;"), Replies{});
    // The refusals have different grounds: UNFRAM cannot carry the DS1, channels run from 1 to 28,
    // SYS:1PPS needs a platform clock and RX a DS3 receiver. In the last row the OFF ahead of the
    // refused offset must not stick either, so the source still answers INT.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:45M:FRAM UNFRAM;", ":TX:PDH:45M:FRAM?;", "M13;"},
        {":TX:PDH:45M:CHAN 29;", ":TX:PDH:45M:CHAN?;", "1;"},
        {":TX:PDH:45M:CHAN 0;", ":TX:PDH:45M:CHAN?;", "1;"},
        {":TX:PDH:45M:CLK:SRC SYS:1PPS;", ":TX:PDH:45M:CLK:SRC?;", "INT;"},
        {":TX:PDH:45M:CLK:SRC RX;", ":TX:PDH:45M:CLK:SRC?;", "INT;"},
        {":TX:PDH:45M:CLK:SRC OFF;:TX:PDH:45M:CLK:OFF 50.5;", ":TX:PDH:45M:CLK:SRC?;", "INT;"},
    };
    ExpectRefusals(cases);
}

TEST_F(Ds3TxRemote, LineLevelNumbersHoldThisBlocksObjectsUntilItsTeardown)
{
    for (int i : {0}) {
        EXPECT_EQ(pRemoteProcessor->GetQuery(i, kRemoteQSourPdh45MLineLevel), ppRemoteQSourPdh45MLineLevel[i]);
        EXPECT_EQ(pRemoteProcessor->GetCommand(i, kRemoteCSourPdh45MLineLevel), ppRemoteCSourPdh45MLineLevel[i]);
        // Two null pointers would also compare equal, so this check gives the two above their
        // meaning.
        EXPECT_NE(ppRemoteQSourPdh45MLineLevel[i], nullptr);
    }
    // DSX450 differs from the default DSX, so the same answer after the teardown proves that the
    // level outlives the objects that set it.
    ASSERT_EQ(Line(":TX:PDH:45M:LINE:LEVEL DSX450;"), Replies{});
    // The reverse order tears this block down (after the DS2 blocks that sit on
    // it) before the generic transmitter: the numbers answer through the
    // generic transmitter's objects again, not through a deleted one, and
    // this block's own numbers are left empty.
    Ds2TxDtor();
    Ds2RxDtor();
    Ds3TxDtor();
    EXPECT_NE(pRemoteProcessor->GetQuery(0, kRemoteQSourPdh45MLineLevel), nullptr);
    EXPECT_NE(pRemoteProcessor->GetCommand(0, kRemoteCSourPdh45MLineLevel), nullptr);
    // The FEAC number has no earlier owner to fall back to, unlike the line level, so its slot is
    // empty and the query below answers FAIL.
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQSourPdh45MFeac), nullptr);
    EXPECT_EQ(ppRemoteQSourPdh45MLineLevel[0], nullptr);
    EXPECT_EQ(Line(":TX:PDH:45M:LINE:LEVEL?;"), Replies{"DSX450;"});
    EXPECT_EQ(Line(":TX:PDH:45M:LINE:LEVEL HI;"), Replies{});
    // Set through the PDH spelling and asked through DSN: both of the generic transmitter's
    // numbers are back, working on one level.
    EXPECT_EQ(Line(":TX:DSN:45M:LINE:LEVEL?;"), Replies{"HI;"});
    EXPECT_EQ(Line(":TX:PDH:45M:FEAC?;"), Replies{"FAIL"});
    // The engine's teardown runs them again over the empty slots.
}

TEST_F(Ds3TxRemote, LineLevelNumbersOutliveTheGenericTransmittersObjects)
{
    // The opposite order: the generic transmitter's remote objects go first. Its teardown must
    // leave alone the numbers that now hold this block's objects, or the line level would stop
    // answering.
    GenTxRemoteDtor();
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQSourPdh45MLineLevel), ppRemoteQSourPdh45MLineLevel[0]);
    EXPECT_EQ(pRemoteProcessor->GetCommand(0, kRemoteCSourPdh45MLineLevel), ppRemoteCSourPdh45MLineLevel[0]);
    EXPECT_EQ(Line(":TX:PDH:45M:LINE:LEVEL DSX450;"), Replies{});
    EXPECT_EQ(Line(":TX:PDH:45M:LINE:LEVEL?;"), Replies{"DSX450;"});
    // This query belongs to the generic transmitter; its FAIL proves that the teardown above
    // really took place.
    EXPECT_EQ(Line(":TX:LINE?;"), Replies{"FAIL"});
}

}  // namespace
