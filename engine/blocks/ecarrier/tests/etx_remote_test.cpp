// The remote rows of the 140, 34 and 8 Mbit/s transmit halves over the
// engine's processor: every query with its reply (PDH and DSN spellings),
// each command with sample values and the query that shows its effect, and
// refusals that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"
#include "engine/core/PlatformConfig.h"
#include "engine/remote/tests/support/RcmdEngineTest.h"

namespace {

using etxtest::CETxEngine;

// Joins the remote command helpers (Line, Replies and the Expect functions) to the transmit test
// engine, so the rows run against the same parameters as the other tests.
class ETxRemote : public CRcmdEngineTest<CETxEngine> {};

// The queries read a known state: a 34 Mbit/s line carrying 8 Mbit/s, everything else as built.
// That structure forces 34M framing to G751 while 8M stays unframed, which explains the two
// different framing replies.
TEST_F(ETxRemote, QueriesAnswerTheCommittedValues)
{
    // Commands without a question mark give no reply, so an empty list means the whole line was
    // accepted quietly.
    ASSERT_EQ(Line(":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 8M;"), Replies{});
    const struct {
        // The last three rows use the DSN spelling and must give the same answers as their PDH
        // counterparts.
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:140M:FRAM?;", "G751;"},      {":TX:PDH:140M:CLK:SRC?;", "INT;"},
        {":TX:PDH:140M:CLK:OFF?;", "0;"},      {":TX:PDH:140M:CLK:EXT?;", "1M5;"},
        {":TX:PDH:140M:CLK:PORT?;", "UNBAL;"}, {":TX:PDH:140M:AUX:LINE?;", "HDB3;"},
        {":TX:PDH:140M:CHAN?;", "1;"},         {":TX:PDH:34M:FRAM?;", "G751;"},
        {":TX:PDH:34M:LINE:CODE?;", "HDB3;"},  {":TX:PDH:34M:CLK:SRC?;", "INT;"},
        {":TX:PDH:34M:CLK:OFF?;", "0;"},       {":TX:PDH:34M:CLK:EXT?;", "1M5;"},
        {":TX:PDH:34M:CLK:PORT?;", "UNBAL;"},  {":TX:PDH:34M:AUX:LINE?;", "HDB3;"},
        {":TX:PDH:34M:CHAN?;", "1;"},          {":TX:PDH:34M:JIT:FREQ?;", "1000;"},
        {":TX:PDH:34M:JIT:AMP?;", "1;"},       {":TX:PDH:8M:FRAM?;", "UNFRAM;"},
        {":TX:PDH:8M:LINE:CODE?;", "HDB3;"},   {":TX:PDH:8M:CLK:SRC?;", "INT;"},
        {":TX:PDH:8M:CLK:OFF?;", "0;"},        {":TX:PDH:8M:CLK:EXT?;", "1M5;"},
        {":TX:PDH:8M:CLK:PORT?;", "UNBAL;"},   {":TX:PDH:8M:AUX:LINE?;", "HDB3;"},
        {":TX:PDH:8M:CHAN?;", "1;"},           {":TX:DSN:34M:FRAM?;", "G751;"},
        {":TX:DSN:8M:CLK:SRC?;", "INT;"},      {":TX:DSN:140M:CHAN?;", "1;"},
    };
    ExpectQueries(cases);
}

// Sets a value with one line and reads it back with another. Some rows set with one spelling and
// query with the other, which shows that both reach the same setting.
TEST_F(ETxRemote, CommandsSetWhatTheirQueriesAnswer)
{
    // The SYS:1PPS row needs this platform flag; without it that source is refused.
    g_PlatformConfig.m_hasSys1pps = true;
    const struct {
        // One row may hold several commands. The final row lowers the carried rate to 8M before
        // asking for UNFRAM, because an 8 Mbit/s line that carries 2 Mbit/s has to stay framed.
        const char* command;
        const char* query;
        // Replies are in the engine's own number format: 50.0 is sent, 50 comes back.
        const char* reply;
    } cases[] = {
        {":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 8M;", ":TX:PDH:34M:FRAM?;", "G751;"},
        {":TX:PDH:34M:LINE:CODE AMI;", ":TX:PDH:34M:LINE:CODE?;", "AMI;"},
        {":TX:PDH:34M:CHAN 4;", ":TX:PDH:34M:CHAN?;", "4;"},
        {":TX:PDH:34M:CLK:SRC OFF;", ":TX:PDH:34M:CLK:SRC?;", "OFF;"},
        {":TX:PDH:34M:CLK:OFF -12.5;", ":TX:PDH:34M:CLK:OFF?;", "-12.5;"},
        {":TX:DSN:34M:CLK:SRC SYS:1PPS;", ":TX:PDH:34M:CLK:SRC?;", "SYS:1PPS;"},
        {":TX:PDH:34M:JIT:FREQ 2000;", ":TX:PDH:34M:JIT:FREQ?;", "2000;"},
        {":TX:PDH:34M:JIT:AMP 2.5;", ":TX:PDH:34M:JIT:AMP?;", "2.5;"},
        {":TX:PDH:140M:CHAN 3;", ":TX:PDH:140M:CHAN?;", "3;"},
        {":TX:PDH:140M:FRAM UNFRAM;", ":TX:PDH:140M:FRAM?;", "UNFRAM;"},
        {":TX:RATE:HI 8M;:TX:RATE:LO 2M;:TX:PDH:8M:CHAN 2;", ":TX:PDH:8M:CHAN?;", "2;"},
        {":TX:PDH:8M:LINE:CODE AMI;", ":TX:DSN:8M:LINE:CODE?;", "AMI;"},
        {":TX:PDH:8M:CLK:SRC OFF;:TX:PDH:8M:CLK:OFF 50.0;", ":TX:PDH:8M:CLK:OFF?;", "50;"},
        {":TX:RATE:LO 8M;:TX:PDH:8M:FRAM UNFRAM;", ":TX:PDH:8M:FRAM?;", "UNFRAM;"},
    };
    ExpectCommands(cases);
    // The flag is global and outlives the fixture. Left on, it would let the SYS:1PPS row of the
    // refusal test through.
    g_PlatformConfig.m_hasSys1pps = false;
}

// Each row's query must still give the value from before the command. UNFRAM fails here because
// the 34 Mbit/s line carries 8 Mbit/s.
TEST_F(ETxRemote, RefusedCommandsChangeNothing)
{
    ASSERT_EQ(Line(":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 8M;"), Replies{});
    const struct {
        // A line is refused as a whole: in the row with offset 50.1 the first command, OFF, would
        // be valid alone, yet the source must still read INT.
        const char* command;
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:PDH:34M:FRAM UNFRAM;", ":TX:PDH:34M:FRAM?;", "G751;"},
        {":TX:PDH:34M:CHAN 5;", ":TX:PDH:34M:CHAN?;", "1;"},
        {":TX:PDH:34M:CLK:SRC EXT;", ":TX:PDH:34M:CLK:SRC?;", "INT;"},
        {":TX:PDH:34M:CLK:SRC RX;", ":TX:PDH:34M:CLK:SRC?;", "INT;"},
        {":TX:PDH:34M:CLK:SRC SYS:1PPS;", ":TX:PDH:34M:CLK:SRC?;", "INT;"},
        {":TX:PDH:34M:CLK:SRC OFF;:TX:PDH:34M:CLK:OFF 50.1;", ":TX:PDH:34M:CLK:SRC?;", "INT;"},
        {":TX:PDH:34M:JIT:AMP -1.0;", ":TX:PDH:34M:JIT:AMP?;", "1;"},
        {":TX:PDH:34M:JIT:FREQ 800001;", ":TX:PDH:34M:JIT:FREQ?;", "1000;"},
        {":TX:RATE:HI 140M;:TX:RATE:LO 140M;", ":TX:RATE:HI?;", "34M;"},
        // The 140 Mbit/s line code has no object.
        {":TX:PDH:140M:LINE:CODE CMI;", ":TX:PDH:140M:FRAM?;", "G751;"},
    };
    ExpectRefusals(cases);
}

}  // namespace
