// The remote rows of the 2 Mbit/s transmit half over the engine's
// processor: every query with its reply (PDH and DSN spellings), each
// command with sample values and the query that shows its effect, the
// timeslot list, and refusals that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1TxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/core/PlatformConfig.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using e1txtest::CE1TxEngine;

// Google Test builds a new fixture object for each test, so settings made in one test are not
// carried to the next through it. g_PlatformConfig is global, and a test that changes it has to
// put it back.
class E1TxRemote : public CRcmdEngineTest<CE1TxEngine> {};

// A framed 64K line with the VF channel, its tone and signalling, and jitter:
// every setting applies.
const char* const kEverything = ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 64K;:TX:PDH:2M:FRAM PCM30;:VF TRUE;"
                                ":TX:PDH:2M:VF:MODE TONE;:TX:PDH:2M:VF:ABCD:TYPE USER;";

TEST_F(E1TxRemote, QueriesAnswerTheCommittedValues)
{
    // An accepted command adds nothing to the replies, so an empty list means that the whole setup
    // line was taken.
    ASSERT_EQ(Line(kEverything), Replies{});
    // PCM30, TONE and USER come from the setup line; the other rows expect values that the line
    // does not set, such as 900 for the jitter frequency. The DSN rows ask again for settings
    // already read through PDH and must give the same answers.
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:2M:FRAM?;", "PCM30;"},   {":TX:PDH:2M:LINE:CODE?;", "HDB3;"}, {":TX:PDH:2M:CLK:SRC?;", "INT;"},
        {":TX:PDH:2M:CLK:EXT?;", "1M5;"},  {":TX:PDH:2M:CLK:PORT?;", "UNBAL;"}, {":TX:PDH:2M:AUX:LINE?;", "HDB3;"},
        {":TX:PDH:2M:CLK:OFF?;", "0;"},    {":TX:PDH:2M:64K:TS?;", "1;"},       {":TX:PDH:2M:JIT:AMP?;", "1;"},
        {":TX:PDH:2M:JIT:FREQ?;", "900;"}, {":TX:PDH:2M:64K:IDLE?;", "AIS;"},   {":TX:PDH:2M:SA4?;", "255;"},
        {":TX:PDH:2M:SA5?;", "255;"},      {":TX:PDH:2M:SA6?;", "255;"},        {":TX:PDH:2M:SA7?;", "255;"},
        {":TX:PDH:2M:SA8?;", "255;"},      {":TX:PDH:2M:VF:CHAN?;", "1;"},      {":TX:PDH:2M:VF:MODE?;", "TONE;"},
        {":TX:PDH:2M:VF:FREQ?;", "50;"},   {":TX:PDH:2M:VF:LEVEL?;", "3;"},     {":TX:PDH:2M:VF:ABCD:TYPE?;", "USER;"},
        {":TX:PDH:2M:VF:ABCD?;", "0;"},    {":TX:DSN:2M:FRAM?;", "PCM30;"},     {":TX:DSN:2M:SA8?;", "255;"},
        {":TX:DSN:2M:VF:LEVEL?;", "3;"},
    };
    ExpectQueries(cases);
}

// Commands and queries cross between the PDH and DSN spellings, as with SA7 written through DSN
// and read through PDH, because both reach the same parameter.
TEST_F(E1TxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    ASSERT_EQ(Line(kEverything), Replies{});
    // The SYS:1PPS row needs this platform flag, without which that source is refused. It is set
    // after the assertion above, so an early return there leaves the global untouched.
    g_PlatformConfig.m_hasSys1pps = true;
    // The rows share one engine, and the 18000 Hz row is the one that switches jitter on, so it
    // has to stay ahead of the two rows after it. That frequency pulls the default amplitude of 1
    // down to 0.5. Timeslots are kept as a mask, which is why 31,5,17 is answered in ascending
    // order as 5,17,31.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:2M:64K:TS 1,2;", ":TX:PDH:2M:64K:TS?;", "1,2;"},
        {":TX:PDH:2M:64K:TS 31,5,17;", ":TX:PDH:2M:64K:TS?;", "5,17,31;"},
        {":TX:DSN:2M:64K:TS 3;", ":TX:DSN:2M:64K:TS?;", "3;"},
        {":TX:PDH:2M:64K:IDLE IDLE;", ":TX:PDH:2M:64K:IDLE?;", "IDLE;"},
        {":TX:PDH:2M:LINE:CODE AMI;", ":TX:PDH:2M:LINE:CODE?;", "AMI;"},
        {":TX:PDH:2M:SA4 128;", ":TX:PDH:2M:SA4?;", "128;"},
        {":TX:DSN:2M:SA7 0;", ":TX:PDH:2M:SA7?;", "0;"},
        {":TX:PDH:2M:VF:CHAN 20;", ":TX:PDH:2M:VF:CHAN?;", "20;"},
        {":TX:PDH:2M:VF:FREQ 1020;", ":TX:PDH:2M:VF:FREQ?;", "1020;"},
        {":TX:PDH:2M:VF:LEVEL -13.5;", ":TX:PDH:2M:VF:LEVEL?;", "-13.5;"},
        {":TX:PDH:2M:VF:ABCD 6;", ":TX:PDH:2M:VF:ABCD?;", "6;"},
        {":TX:PDH:2M:VF:ABCD:TYPE SEIZE;", ":TX:PDH:2M:VF:ABCD:TYPE?;", "SEIZE;"},
        {":TX:PDH:2M:VF:MODE TALK;", ":TX:PDH:2M:VF:MODE?;", "TALK;"},
        {":TX:PDH:2M:FRAM PCM31C;", ":TX:PDH:2M:FRAM?;", "PCM31C;"},
        {":TX:PDH:2M:CLK:SRC OFF;:TX:PDH:2M:CLK:OFF -25000.0;", ":TX:PDH:2M:CLK:OFF?;", "-25000;"},
        {":TX:DSN:2M:CLK:SRC SYS:1PPS;", ":TX:PDH:2M:CLK:SRC?;", "SYS:1PPS;"},
        {":JIT TRUE;:VF FALSE;:TX:PDH:2M:JIT:FREQ 18000;", ":TX:PDH:2M:JIT:AMP?;", "0.5;"},
        {":TX:PDH:2M:JIT:FREQ 10;:TX:PDH:2M:JIT:AMP 9.5;", ":TX:PDH:2M:JIT:AMP?;", "9.5;"},
        {":TX:PDH:2M:JIT:AMP 0.0;", ":TX:DSN:2M:JIT:AMP?;", "0;"},
    };
    ExpectCommands(cases);
    // The flag outlives this test, and the refusal test relies on it being off.
    g_PlatformConfig.m_hasSys1pps = false;
}

TEST_F(E1TxRemote, KeysAndKeywordsOfTheValueTables)
{
    // The level's command reaches the parameter saved as "VF:LEV".
    ASSERT_EQ(Line(std::string(kEverything) + ":TX:PDH:2M:VF:LEVEL -20.0;"), Replies{});
    // The saved name differs from the command's spelling, so the two must be kept apart when
    // either is edited.
    EXPECT_EQ(ppParamTx2MVfLevel[0]->getName(), std::string("TX:PDH:2M:VF:LEV"));
    EXPECT_EQ(ppParamTx2MVfLevel[0]->Read(0), -20.0f);
    // The auxiliary line code's AMI is written AMI:DATA, and answered AMI.
    EXPECT_EQ(Line(":TX:PDH:2M:AUX:LINE AMI:DATA;"), Replies{});
    // The parameter holds 2 for this keyword; the query then turns 2 into the shorter AMI.
    EXPECT_EQ(ppParamTx2MAuxLineCode[0]->Read(0), 2);
    EXPECT_EQ(Line(":TX:PDH:2M:AUX:LINE?;"), Replies{"AMI;"});
    EXPECT_EQ(Line(":TX:DSN:2M:AUX:LINE B8ZS;"), Replies{});
    EXPECT_EQ(Line(":TX:DSN:2M:AUX:LINE?;"), Replies{"B8ZS;"});
    // A timeslot number is taken modulo 32.
    EXPECT_EQ(Line(":TX:PDH:2M:64K:TS 33,34;"), Replies{});
    // 33 and 34 leave remainders 1 and 2, which gives the list 1,2.
    EXPECT_EQ(Line(":TX:PDH:2M:64K:TS?;"), Replies{"1,2;"});
}

TEST_F(E1TxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(kEverything), Replies{});
    // A 34M receiver makes the RX clock source invalid, which the CLK:SRC RX row depends on.
    ASSERT_EQ(Line(":RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 34M;"), Replies{}) << "no 2M receiver to take RX from";
    // A refusal undoes the whole line. In the 25000.1 row the source OFF would be acceptable
    // alone, yet the query still answers INT. The jitter rows therefore repeat JIT TRUE and VF
    // FALSE, since the refused line before them left neither in force.
    const struct {
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:2M:FRAM UNFRAM;", ":TX:PDH:2M:FRAM?;", "PCM30;"},
        {":TX:PDH:2M:64K:TS 0,1;", ":TX:PDH:2M:64K:TS?;", "1;"},
        {":TX:PDH:2M:64K:TS 16;", ":TX:PDH:2M:64K:TS?;", "1;"},
        {":TX:PDH:2M:VF:CHAN 16;", ":TX:PDH:2M:VF:CHAN?;", "1;"},
        {":TX:PDH:2M:VF:CHAN 32;", ":TX:PDH:2M:VF:CHAN?;", "1;"},
        {":TX:PDH:2M:VF:FREQ 49;", ":TX:PDH:2M:VF:FREQ?;", "50;"},
        {":TX:PDH:2M:VF:FREQ 3951;", ":TX:PDH:2M:VF:FREQ?;", "50;"},
        {":TX:PDH:2M:VF:LEVEL -60.1;", ":TX:PDH:2M:VF:LEVEL?;", "3;"},
        {":TX:PDH:2M:VF:LEVEL 3.1;", ":TX:PDH:2M:VF:LEVEL?;", "3;"},
        {":TX:PDH:2M:VF:ABCD 16;", ":TX:PDH:2M:VF:ABCD?;", "0;"},
        {":TX:PDH:2M:CLK:SRC OFF;:TX:PDH:2M:CLK:OFF 25000.1;", ":TX:PDH:2M:CLK:SRC?;", "INT;"},
        {":TX:PDH:2M:CLK:SRC RX;", ":TX:PDH:2M:CLK:SRC?;", "INT;"},
        {":TX:PDH:2M:CLK:SRC EXT;", ":TX:PDH:2M:CLK:SRC?;", "INT;"},
        {":TX:PDH:2M:CLK:SRC SYS:1PPS;", ":TX:PDH:2M:CLK:SRC?;", "INT;"},
        {":JIT TRUE;:VF FALSE;:TX:PDH:2M:JIT:AMP 10.5;", ":TX:PDH:2M:JIT:AMP?;", "1;"},
        {":JIT TRUE;:VF FALSE;:TX:PDH:2M:JIT:AMP -1.0;", ":TX:PDH:2M:JIT:AMP?;", "1;"},
    };
    ExpectRefusals(cases);
}

}  // namespace
