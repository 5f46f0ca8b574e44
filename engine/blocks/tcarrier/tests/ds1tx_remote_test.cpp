// The remote rows of the 1.5 Mbit/s transmit half over the engine's
// processor: every query with its reply (PDH and DSN spellings), each
// command with sample values and the query that shows its effect, the
// loop-code rows, the AB signalling's two commands on one path and its
// missing query, refusals that change nothing, and the numbers emptied by
// the block's teardown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/tcarrier/Ds1Tx.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds1TxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/grammar/TransmitterNumbers.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using ds1txtest::CDs1TxEngine;

// The fixture adds nothing to the engine test base. Each test builds its own engine, so settings
// made by one test are never seen by the next. Most tests therefore start by sending kDs1Line
// themselves.
class Ds1TxRemote : public CRcmdEngineTest<CDs1TxEngine> {};

// Three commands in one string. Both the high and the low rate must be 1M5 for the line to be a
// DS1 that carries a full-rate signal, the state the tables below start from.
const char* const kDs1Line = ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;";

TEST_F(Ds1TxRemote, QueriesAnswerTheCommittedValues)
{
    // An empty reply list means that every command in the string was accepted. It is asserted
    // because the replies in the table hold only for this line.
    ASSERT_EQ(Line(kDs1Line), Replies{});
    // The replies are the values a DS1 line has before any other command. A query is not tied to
    // whether its setting applies: LOOP:MODE:FDL? answers LINE while the loop type is IN. The last
    // two rows read the same settings through the DSN spelling.
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:1M5:LINE:CODE?;", "B8ZS;"},
        {":TX:PDH:1M5:FRAM?;", "UNFRAM;"},
        {":TX:PDH:1M5:CLK:SRC?;", "INT;"},
        {":TX:PDH:1M5:CLK:OFF?;", "0;"},
        {":TX:PDH:1M5:CLK:EXT?;", "1M5;"},
        {":TX:PDH:1M5:CLK:PORT?;", "UNBAL;"},
        {":TX:PDH:1M5:AUX:LINE?;", "HDB3;"},
        {":TX:PDH:1M5:64K:TS?;", "0;"},
        {":TX:PDH:1M5:56K:TS?;", "0;"},
        {":TX:PDH:1M5:JIT:AMP?;", "1;"},
        {":TX:PDH:1M5:JIT:FREQ?;", "400;"},
        {":TX:PDH:1M5:IDLE?;", "AIS;"},
        {":TX:PDH:1M5:THRU?;", "FALSE;"},
        {":TX:PDH:1M5:LOOP:TYPE?;", "IN;"},
        {":TX:PDH:1M5:LOOP:MODE:IN?;", "CSU;"},
        {":TX:PDH:1M5:LOOP:MODE:FDL?;", "LINE;"},
        {":TX:PDH:1M5:LOOP:MODE:HDSL?;", "NLOC;"},
        {":TX:PDH:1M5:LOOP:MODE:HDSL:LONG?;", "HTU-C;"},
        {":TX:PDH:1M5:LOOP:WIRES:HDSL:LONG?;", "4WIRE;"},
        {":TX:PDH:1M5:LOOP:END:HDSL:LONG?;", "NET;"},
        {":TX:PDH:1M5:LOOP:USER:TIME?;", "7;"},
        {":TX:PDH:1M5:LOOP:USER:DWORD?;", "0;"},
        {":TX:PDH:1M5:LOOP:USER:BITS?;", "3;"},
        {":TX:PDH:1M5:VF:CHAN?;", "1;"},
        {":TX:PDH:1M5:VF:MODE?;", "TALK;"},
        {":TX:PDH:1M5:VF:FREQ?;", "50;"},
        {":TX:PDH:1M5:VF:LEVEL?;", "3;"},
        {":TX:DSN:1M5:FRAM?;", "UNFRAM;"},
        {":TX:DSN:1M5:LOOP:TYPE?;", "IN;"},
    };
    ExpectQueries(cases);
    // The AB signalling has no query: the row answers FAIL.
    ExpectFailed(Line(":TX:PDH:1M5:VF:AB?;"));
}

TEST_F(Ds1TxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // The rows build on each other, so their order matters. FDL needs the ESF framing sent in its
    // own row, and the later FRAM SF row then finds the type back at IN. In the same way 2WIRE is
    // sent after H4R3 and its row queries the mode, which has dropped to HTU-C. A row moved or
    // removed can break those below it.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {kDs1Line, ":TX:PDH:1M5:FRAM?;", "UNFRAM;"},
        {":TX:PDH:1M5:FRAM ESF;", ":TX:PDH:1M5:FRAM?;", "ESF;"},
        {":TX:DSN:1M5:FRAM SF;", ":TX:DSN:1M5:FRAM?;", "SF;"},
        {":TX:PDH:1M5:LINE:CODE AMI;", ":TX:PDH:1M5:LINE:CODE?;", "AMI;"},
        {":TX:PDH:1M5:CLK:SRC OFF;", ":TX:PDH:1M5:CLK:SRC?;", "OFF;"},
        {":TX:PDH:1M5:CLK:OFF -12.5;", ":TX:PDH:1M5:CLK:OFF?;", "-12.5;"},
        {":TX:PDH:1M5:CLK:PORT BAL;", ":TX:PDH:1M5:CLK:PORT?;", "BAL;"},
        {":TX:PDH:1M5:CLK:EXT 1M5:DATA;", ":TX:PDH:1M5:CLK:EXT?;", "1M5:DATA;"},
        {":TX:PDH:1M5:AUX:LINE AMI:DATA;", ":TX:PDH:1M5:AUX:LINE?;", "AMI;"},
        {":TX:PDH:1M5:AUX:LINE B8ZS;", ":TX:PDH:1M5:AUX:LINE?;", "B8ZS;"},
        {":TX:PDH:1M5:CLK:PORT UNBAL;", ":TX:PDH:1M5:CLK:PORT?;", "UNBAL;"},
        {":TX:PDH:1M5:CLK:SRC INT;", ":TX:PDH:1M5:CLK:SRC?;", "INT;"},
        {":TX:PDH:1M5:CLK:EXT 1M5;", ":TX:PDH:1M5:CLK:EXT?;", "1M5;"},
        {":TX:PDH:1M5:IDLE IDLE;", ":TX:PDH:1M5:IDLE?;", "IDLE;"},
        {":TX:PDH:1M5:LOOP:TYPE USER;", ":TX:PDH:1M5:LOOP:TYPE?;", "USER;"},
        {":TX:PDH:1M5:LOOP:USER:DWORD 4660;", ":TX:PDH:1M5:LOOP:USER:DWORD?;", "4660;"},
        {":TX:PDH:1M5:LOOP:USER:BITS 16;", ":TX:PDH:1M5:LOOP:USER:BITS?;", "16;"},
        {":TX:PDH:1M5:LOOP:USER:TIME 60;", ":TX:PDH:1M5:LOOP:USER:TIME?;", "60;"},
        {":TX:PDH:1M5:LOOP:TYPE HDSL:LONG;", ":TX:PDH:1M5:LOOP:TYPE?;", "HDSL:LONG;"},
        {":TX:PDH:1M5:LOOP:MODE:HDSL:LONG HTUC;", ":TX:PDH:1M5:LOOP:MODE:HDSL:LONG?;", "HTU-C;"},
        {":TX:PDH:1M5:LOOP:MODE:HDSL:LONG HTUR;", ":TX:PDH:1M5:LOOP:MODE:HDSL:LONG?;", "HTU-R;"},
        {":TX:PDH:1M5:LOOP:MODE:HDSL:LONG H4R3;", ":TX:PDH:1M5:LOOP:MODE:HDSL:LONG?;", "H4R3;"},
        {":TX:PDH:1M5:LOOP:WIRES:HDSL:LONG 2WIRE;", ":TX:PDH:1M5:LOOP:MODE:HDSL:LONG?;", "HTU-C;"},
        {":TX:PDH:1M5:LOOP:END:HDSL:LONG CPE;", ":TX:PDH:1M5:LOOP:END:HDSL:LONG?;", "CPE;"},
        {":TX:PDH:1M5:LOOP:TYPE HDSL:SHORT;", ":TX:PDH:1M5:LOOP:TYPE?;", "HDSL:SHORT;"},
        {":TX:PDH:1M5:LOOP:MODE:HDSL CDU2;", ":TX:PDH:1M5:LOOP:MODE:HDSL?;", "CDU2;"},
        {":TX:PDH:1M5:LOOP:TYPE IN;", ":TX:PDH:1M5:LOOP:TYPE?;", "IN;"},
        {":TX:PDH:1M5:LOOP:MODE:IN NIU:FAC2;", ":TX:PDH:1M5:LOOP:MODE:IN?;", "NIU:FAC2;"},
        {":TX:PDH:1M5:FRAM ESF;:TX:PDH:1M5:LOOP:TYPE FDL;", ":TX:PDH:1M5:LOOP:TYPE?;", "FDL;"},
        {":TX:PDH:1M5:LOOP:MODE:FDL PAYL;", ":TX:PDH:1M5:LOOP:MODE:FDL?;", "PAYL;"},
        {":TX:PDH:1M5:FRAM SF;", ":TX:PDH:1M5:LOOP:TYPE?;", "IN;"},
        {":TX:RATE:LO 64K;:TX:PDH:1M5:64K:TS 1,2,24;", ":TX:PDH:1M5:64K:TS?;", "1,2,24;"},
        {":TX:RATE:LO 56K;:TX:PDH:1M5:56K:TS 5;", ":TX:PDH:1M5:56K:TS?;", "5;"},
        {":TX:RATE:LO 1M5;:VF TRUE;", ":TX:PDH:1M5:VF:CHAN?;", "1;"},
        {":TX:PDH:1M5:VF:CHAN 24;", ":TX:PDH:1M5:VF:CHAN?;", "24;"},
        {":TX:PDH:1M5:VF:MODE TONE;", ":TX:PDH:1M5:VF:MODE?;", "TONE;"},
        {":TX:PDH:1M5:VF:FREQ 1004;", ":TX:PDH:1M5:VF:FREQ?;", "1004;"},
        {":TX:DSN:1M5:VF:LEVEL -13.5;", ":TX:PDH:1M5:VF:LEVEL?;", "-13.5;"},
    };
    ExpectCommands(cases);
}

// Reads the stored values, because a reply can hide them: AUX:LINE AMI:DATA is answered with plain
// AMI in the table above, while the parameter holds 2.
TEST_F(Ds1TxRemote, KeywordsSetTheirValues)
{
    ASSERT_EQ(Line(kDs1Line), Replies{});
    const struct {
        const char* command;
        // The array of instances rather than one object; the loop takes element 0, the instance
        // the commands go to.
        CEnumParameter** parameter;
        int32_t value;
    } cases[] = {
        {":TX:PDH:1M5:CLK:PORT BAL;", ppParamTx1M5ClkExtPort, 1},
        {":TX:PDH:1M5:CLK:PORT UNBAL;", ppParamTx1M5ClkExtPort, 0},
        {":TX:PDH:1M5:AUX:LINE AMI:DATA;", ppParamTx1M5AuxLineCode, 2},
        {":TX:DSN:1M5:AUX:LINE HDB3;", ppParamTx1M5AuxLineCode, 0},
        {":TX:PDH:1M5:LOOP:TYPE USER;", ppParamTxDs1InjLoopType, DS1_LOOP_USER},
        {":TX:PDH:1M5:LOOP:TYPE HDSL:LONG;", ppParamTxDs1InjLoopType, DS1_LOOP_HDSL_LONG},
        {":TX:PDH:1M5:LOOP:MODE:HDSL:LONG HTUR;", ppParamTxDs1InjLoopModeHdslLong, DS1_HDSL_HTUR},
    };
    // BAL comes before UNBAL, and AMI:DATA before HDB3, so that each expected 0 is a real change
    // from 1 or 2 and not the value the line started with.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Line(c.command), Replies{});
        EXPECT_EQ(c.parameter[0]->Read(0), c.value);
    }
}

TEST_F(Ds1TxRemote, AbSignallingTakesAStateOrAUserValue)
{
    // Framing and VF go out with the line because the signalling commands are tested with the AB
    // enable flag on; the next assertion confirms it.
    ASSERT_EQ(Line(std::string(kDs1Line) + ":TX:PDH:1M5:FRAM SF;:VF TRUE;"), Replies{});
    ASSERT_TRUE(ppParamTx1M5VfABEn[0]->Read(0));
    EXPECT_EQ(Line(":TX:PDH:1M5:VF:AB USER;"), Replies{});
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_USER);
    EXPECT_EQ(Line(":TX:PDH:1M5:VF:AB 3;"), Replies{});
    EXPECT_EQ(ppParamTx1M5VfAB[0]->Read(0), 3);
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_USER) << "the number leaves the state";
    EXPECT_EQ(Line(":TX:DSN:1M5:VF:AB OFFHOOK;"), Replies{});
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_OFFHOOK);
    // The independence holds both ways: a keyword changes the state and leaves the number at 3.
    EXPECT_EQ(ppParamTx1M5VfAB[0]->Read(0), 3);
    EXPECT_EQ(Line(":TX:PDH:1M5:VF:AB WINK;"), Replies{});
    EXPECT_EQ(ppParamTx1M5VfABType[0]->Read(0), DS1_SIG_WINK);
    // Two signalling bits hold 0 to 3, so 3 was taken above and 4 is refused. The read after it
    // shows that the refused number did not replace the 3.
    ExpectFailed(Line(":TX:PDH:1M5:VF:AB 4;"));
    EXPECT_EQ(ppParamTx1M5VfAB[0]->Read(0), 3);
}

TEST_F(Ds1TxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(kDs1Line), Replies{});
    // Each expected reply is the value from before the command. The three-command row shows that a
    // line stands or falls as a whole: HDSL:LONG alone would be accepted, but the type still
    // answers IN because H4R1 does not go with 2WIRE. BITS 17 and CHAN 25 lie one above values
    // accepted earlier, 16 and 24.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:1M5:LOOP:TYPE FDL;", ":TX:PDH:1M5:LOOP:TYPE?;", "IN;"},
        {":TX:PDH:1M5:THRU TRUE;", ":TX:PDH:1M5:THRU?;", "FALSE;"},
        {":TX:PDH:1M5:LOOP:TYPE HDSL:LONG;:TX:PDH:1M5:LOOP:WIRES:HDSL:LONG 2WIRE;:TX:PDH:1M5:LOOP:MODE:HDSL:LONG H4R1;",
         ":TX:PDH:1M5:LOOP:TYPE?;", "IN;"},
        {":TX:PDH:1M5:LOOP:USER:BITS 17;", ":TX:PDH:1M5:LOOP:USER:BITS?;", "3;"},
        {":TX:PDH:1M5:LOOP:USER:TIME 0;", ":TX:PDH:1M5:LOOP:USER:TIME?;", "7;"},
        {":TX:PDH:1M5:CLK:OFF 50.5;", ":TX:PDH:1M5:CLK:OFF?;", "0;"},
        {":TX:PDH:1M5:CLK:SRC SYS:1PPS;", ":TX:PDH:1M5:CLK:SRC?;", "INT;"},
        {":TX:RATE:LO 64K;:TX:PDH:1M5:FRAM UNFRAM;", ":TX:PDH:1M5:FRAM?;", "UNFRAM;"},
        {":TX:PDH:1M5:VF:CHAN 25;", ":TX:PDH:1M5:VF:CHAN?;", "1;"},
    };
    ExpectRefusals(cases);
}

TEST_F(Ds1TxRemote, TeardownEmptiesTheNumbers)
{
    EXPECT_NE(pRemoteProcessor->GetQuery(0, kRemoteQSourPdh1M5InjLoopType), nullptr);
    EXPECT_NE(pRemoteProcessor->GetCommand(0, kRemoteCSourPdh1M5VfAB), nullptr);
    // This number has no query even before the teardown, which is why VF:AB? answers FAIL on a
    // working block. Checking it here keeps that apart from the slots emptied below.
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQSourPdh1M5VfABType), nullptr);
    // Called by hand while the rest of the engine stays up, so the processor can still be asked
    // what it holds.
    Ds1TxDtor();
    EXPECT_EQ(pRemoteProcessor->GetQuery(0, kRemoteQSourPdh1M5InjLoopType), nullptr);
    EXPECT_EQ(pRemoteProcessor->GetCommand(0, kRemoteCSourPdh1M5VfAB), nullptr);
    // The grammar still knows the row, but its slot is empty, so the line answers FAIL instead of
    // reaching a deleted query.
    EXPECT_EQ(Line(":TX:PDH:1M5:FRAM?;"), Replies{"FAIL"});
    // The generic transmitter's clock groups run over their remaining members
    // only (a member left behind would be a deleted flag).
    EXPECT_EQ(Line(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;:TX:PDH:45M:CLK:SRC OFF;"), Replies{});
    // Going back to the 1M5 rates must also be accepted while this block's objects are gone.
    EXPECT_EQ(Line(":TX:RATE:HI 1M5;:TX:RATE:LO 1M5;"), Replies{});
    // The engine's teardown runs it again over the empty slots.
}

}  // namespace
