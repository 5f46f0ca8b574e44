// The section transmitter's remote rows over the engine's processor: the
// queries of a fresh instance, commands with sample values and the query
// that shows each, the SDH and SONET spellings, the lines that fail, and
// the STM-0 line level, whose numbers the generic transmitter holds too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/generic/GenTx.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/blocks/section/tests/support/SohTxTestSupport.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/tests/support/RcmdLine.h"

namespace {

using Replies = std::vector<std::string>;

// Sends one line, which may hold several commands, and returns its replies as a list: one entry
// for each query answered, nothing for a command that is taken, and FAIL as the last entry when
// the line fails.
constexpr auto Line = RcmdLine;

// gtest builds a new fixture object for each test, so every test starts with its own engine, and
// the tests may change settings or tear blocks down without restoring them.
class SohTxRemote : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.IsReady());
        // An empty list means that all three settings were taken. A failed assertion here skips
        // the test body, so no test runs on a half-configured transmitter.
        ASSERT_EQ(Line(":TX:LINE SDH;:TX:SDH:RATE STM16;:TX:PORT:TYPE OPT;"), Replies{});
    }
    sohtxtest::CSohTxEngine engine;
};

// Where a setting is asked in both the SDH and the SONET spelling, the two must give the same
// answer. Overhead cells are addressed as row, column from 0 and answered in decimal: row 3,
// column 0 holds 0x6A, so the reply is 106. At STM-16 each of the nine byte columns is 16 wide, so
// column 96 = 6 x 16 is where the 0x01 stands.
TEST_F(SohTxRemote, FreshInstanceAnswersItsDefaults)
{
    const struct {
        const char* query;
        const char* reply;
    } cases[] = {
        {":TX:SDH:RS:TRACE16?;", "\"QUOR RS        \";"},
        {":TX:SONET:SECT:TRACE16?;", "\"QUOR RS        \";"},
        {":TX:SDH:RS:TRACE1?;", "1;"},
        {":TX:SDH:RS:TRACE:LEN?;", "1BYTE;"},
        {":TX:LASER?;", "FALSE;"},
        {":TX:SONET:LASER?;", "FALSE;"},
        {":TX:SDH:LASER:OVERRIDE?;", "FALSE;"},
        {":TX:SDH:CLK:SRC?;", "INT;"},
        {":TX:SDH:CLK:OFF?;", "0;"},
        {":TX:SDH:CLK:EXT?;", "1M5;"},
        {":TX:SDH:CLK:PORT?;", "UNBAL;"},
        {":TX:SDH:AUX:LINE?;", "HDB3;"},
        {":TX:SDH:STM0:LINE:LEVEL?;", "DSX;"},
        {":TX:SDH:JIT:FREQ?;", "6500;"},
        {":TX:SONET:JIT:AMP?;", "1;"},
        {":TX:SDH:WAVE:LEN?;", "1310NM;"},
        {":TX:SDH:RS:THRU?;", "TRUE;"},
        {":TX:SDH:STM1:SOH 0,0?;", "246;"},
        {":TX:SONET:STS12:TOH 3,0?;", "106;"},
        {":TX:SDH:STM16:SOH 0,96?;", "1;"},
        {":TX:SDH:STM4:SOH:THRU 8,35?;", "TRUE;"},
        {":TX:SDH:STM4:CHAN?;", "1;"},
        {":TX:SDH:STM16:CHAN?;", "1;"},
        {":TX:SDH:VC4C:CHAN?;", "1;"},
        {":RX:MEAS:CLK:EXT:64K:LINE:LEVEL?;", "TERM;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(SohTxRemote, CommandsWriteWhatTheQueriesShow)
{
    // ABC fills 3 of the 15 trace characters, and the other 12 read back as NUL, not as spaces.
    // The string is built by length because a literal would end at its first NUL.
    const std::string nul12(12, '\0');
    // Several rows show how a value is converted: 300 is kept in one byte as 300 - 256 = 44, a
    // 20-letter trace is cut to its first 15 letters, and 0x1B is answered as 27. Writing in one
    // spelling and asking in the other shows that both reach the same setting.
    const struct {
        const char* command;
        const char* query;
        std::string reply;
    } cases[] = {
        {":TX:SDH:RS:TRACE16 \"ABC\";", ":TX:SDH:RS:TRACE16?;", "\"ABC" + nul12 + "\";"},
        {":TX:SONET:SECT:TRACE16 \"ABCDEFGHIJKLMNOPQRST\";", ":TX:SDH:RS:TRACE16?;", "\"ABCDEFGHIJKLMNO\";"},
        {":TX:SONET:SECT:TRACE1 300;", ":TX:SDH:RS:TRACE1?;", "44;"},
        {":TX:SDH:RS:TRACE:LEN 16BYTES;", ":TX:SONET:SECT:TRACE:LEN?;", "16BYTES;"},
        {":TX:SDH:LASER TRUE;", ":TX:LASER?;", "TRUE;"},
        {":TX:SONET:LASER 0;", ":TX:SDH:LASER?;", "FALSE;"},
        {":TX:SDH:CLK:SRC OFF;", ":TX:SONET:CLK:SRC?;", "OFF;"},
        {":TX:SDH:CLK:OFF 5.0;", ":TX:SDH:CLK:OFF?;", "5;"},
        {":TX:SONET:CLK:OFF -12.5;", ":TX:SDH:CLK:OFF?;", "-12.5;"},
        // Whole, as the query answers it, the sign kept.
        {":TX:SDH:CLK:OFF -5;", ":TX:SDH:CLK:OFF?;", "-5;"},
        {":TX:SDH:STM16:SOH 2,143,255;", ":TX:SDH:STM16:SOH 2,143?;", "255;"},
        {":TX:SONET:STS48:TOH 8,0,0x1B;", ":TX:SDH:STM16:SOH 8,0?;", "27;"},
        {":TX:SDH:STM16:SOH:THRU 1,2,FALSE;", ":TX:SDH:STM16:SOH:THRU 1,2?;", "FALSE;"},
        {":TX:SDH:STM16:CHAN 16;", ":TX:SDH:STM16:CHAN?;", "16;"},
        {":TX:SDH:WAVE:LEN 1550NM;", ":TX:SDH:WAVE:LEN?;", "1550NM;"},
        {":TX:SDH:RS:THRU FALSE;", ":TX:SDH:RS:THRU?;", "FALSE;"},
        {":TX:SDH:JIT:FREQ 1000;", ":TX:SONET:JIT:FREQ?;", "1000;"},
        {":TX:SDH:JIT:AMP 1.5;", ":TX:SDH:JIT:AMP?;", "1.5;"},
        {":TX:SDH:AUX:LINE AMI:DATA;", ":TX:SDH:AUX:LINE?;", "AMI;"},
        {":RX:MEAS:CLK:EXT:64K:LINE:LEVEL HIZ;", ":RX:MEAS:CLK:EXT:64K:LINE:LEVEL?;", "HIZ;"},
        {":TX:SDH:STM0:LINE:LEVEL HI;", ":TX:SDH:STM0:LINE:LEVEL?;", "HI;"},
    };
    // The rows share one engine and run in order, so their order matters: the laser is switched on
    // before the row that expects FALSE, and the amplitude 1.5 is written at 1000 Hz, where the
    // limit is 2.0 UI.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Line(c.command), Replies{});
        EXPECT_EQ(Line(c.query), Replies{c.reply});
    }
}

TEST_F(SohTxRemote, BadLinesFailAndChangeNothing)
{
    const char* const bad[] = {
        ":TX:SDH:CLK:OFF -51;",                        // outside +-50 ppm, written whole
        ":TX:SDH:CLK:OFF 51.0;",                       // outside +-50 ppm
        ":TX:SDH:JIT:AMP 2.5;",                        // above the limit at 6500 Hz
        ":TX:SDH:STM16:CHAN 17;",                      // outside 1..16
        ":TX:SDH:STM1:SOH 9,0,1;",                     // no row 9
        ":TX:SDH:STM4:SOH 0,36,1;",                    // no column 36
        ":TX:SDH:STM1:SOH:THRU 0,9,FALSE;",            // no column 9
        ":TX:SDH:STM16:CHAN 2;:TX:SDH:STM64:CHAN 1;",  // no object: the first write goes too
        ":TX:SDH:VC16C:CHAN 1;",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // Only the last reply is compared, so a failing line may give other replies before its
        // FAIL.
        const Replies replies = Line(line);
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.back(), "FAIL");
    }
    // Asked once after all the bad lines: the values are still the defaults, so none of the
    // refused writes remained, not even the valid channel 2 that shared its line with a failing
    // command.
    EXPECT_EQ(Line(":TX:SDH:STM16:CHAN?;:TX:SDH:CLK:OFF?;:TX:SDH:JIT:AMP?;"), (Replies{"1;", "0;", "1;"}));
    // A query is held to the same index range as a command: the rows are 0 to 8.
    EXPECT_EQ(Line(":TX:SDH:STM1:SOH 9,0?;"), Replies{"FAIL"});
}

// The generic transmitter registers the STM-0 line level's numbers first and
// this block again: tearing down either alone leaves the other's objects
// answering, and only the torn-down block's own numbers go.
TEST_F(SohTxRemote, TheStm0LineLevelOutlivesTheSectionTransmittersTeardown)
{
    // HI differs from the default DSX, so the same answer after the teardown shows that the value
    // was kept and not set afresh.
    ASSERT_EQ(Line(":TX:SDH:STM0:LINE:LEVEL HI;"), Replies{});
    SohTxDtor();
    EXPECT_EQ(Line(":TX:SDH:STM0:LINE:LEVEL?;"), Replies{"HI;"});
    EXPECT_EQ(Line(":TX:SDH:STM0:LINE:LEVEL DSX;"), Replies{});
    EXPECT_EQ(Line(":TX:SDH:STM0:LINE:LEVEL?;"), Replies{"DSX;"});
    EXPECT_EQ(Line(":TX:SDH:LASER?;"), Replies{"FAIL"});
    EXPECT_EQ(Line(":TX:LINE?;"), Replies{"SDH;"});
}

TEST_F(SohTxRemote, TheStm0LineLevelOutlivesTheGenericTransmittersObjects)
{
    // Removes the generic transmitter's remote objects while the setting itself remains, so the
    // section transmitter's own registration must still both write and read it.
    GenTxRemoteDtor();
    EXPECT_EQ(Line(":TX:SDH:STM0:LINE:LEVEL HI;"), Replies{});
    EXPECT_EQ(Line(":TX:SDH:STM0:LINE:LEVEL?;"), Replies{"HI;"});
    EXPECT_EQ(Line(":TX:SDH:LASER?;"), Replies{"FALSE;"});
    EXPECT_EQ(Line(":TX:LINE?;"), Replies{"FAIL"});
}

}  // namespace
