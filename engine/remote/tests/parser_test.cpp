// The remote-control parser over whole lines: syntax-error texts, the port
// prefix, the value forms and how rows call the registered objects. The test
// branch grammar stands in for the command tables.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/tests/lang/TestBranch.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"
#include "engine/remote/tests/support/RcmdPrintable.h"

namespace {

using Lines = std::vector<std::string>;

// A processor without parameter managers (the recording objects write
// nothing) and a recording object under every number the test branch uses, on
// both instances, except the rows the engine leaves without an object.
class ParserTest : public ::testing::Test {
protected:
    // The numbers 513 and 501 are also the bounds of the loops below, so they have to change
    // together: every number the processor is built for gets a command or query object, apart from
    // the one that is skipped.
    ParserTest() : m_processor(nullptr, nullptr, nullptr, nullptr, 513, 501)
    {
        // The selected port is a global that outlives both a line and a processor, and a line
        // without a prefix uses it as it stands. Without this reset a test would start on whatever
        // port an earlier one selected, and expectations such as "Q0@0()" would depend on the
        // order in which the tests run.
        nCurrentPort = 0;
        // Instances count from 0 while the prefix counts from 1: "::1:" leads to instance 0 and
        // "::2:" to instance 1.
        for (int instance = 0; instance < 2; ++instance) {
            for (int number = 0; number < 513; ++number) {
                // This gap is what lets ":WEXA:MODE DS1;:START;" fail without a text: the row is
                // matched but finds no object to call. With an object registered here, that row of
                // kLineCases would no longer hold.
                if (number == TestBranch::kCommandWexaMode) {
                    continue;
                }
                // Constructing the object is also what lets the processor find it; nothing else
                // here registers it, and the vector merely keeps it alive. All objects write to
                // the one m_log, so the order of calls is kept across different objects and not
                // just within one.
                m_commands.push_back(std::make_unique<CRecordingCommand>(&m_processor, instance, number, &m_log));
            }
            for (int number = 0; number < 501; ++number) {
                // Queries are numbered apart from commands. One row of the grammar can use the
                // same number in both ranges: ":TX:OTU:FTFL:BACK:USER 3,0x41;" calls command 105,
                // and the form with "?" calls query 105.
                m_queries.push_back(std::make_unique<CRecordingQuery>(&m_processor, instance, number, &m_log));
            }
        }
    }
    // Resets the port for tests that do not use this fixture as well, such as the EngineLanguage
    // test, which never sets the port itself.
    ~ParserTest() override { nCurrentPort = 0; }

    // Runs one line; the replies and the calls it made are kept for checking.
    bool Line(const char* line)
    {
        // Both lists are emptied first, so the expectations after a call see that line alone. The
        // processor is not renewed: the port selection, slots that were unregistered and a quit
        // request all carry over to the next line of the same test.
        m_writer.lines.clear();
        m_log.clear();
        // False means that the line was abandoned at some point, not that nothing happened. Calls
        // and replies made before that point stay in m_log and m_writer, and the tests check them
        // as well.
        return m_processor.processLine(line, &m_writer);
    }

    // Fetches the object through the processor, so a test reaches exactly the one a line would
    // call. The cast is unchecked: use it just for numbers that hold a recording object, not for
    // the skipped one or for a slot where a test has put a plain CRemoteCommand.
    CRecordingCommand* Command(int instance, int number)
    {
        return static_cast<CRecordingCommand*>(m_processor.GetCommand(instance, number));
    }
    // The same lookup for queries, with the same unchecked cast; a slot emptied by UnregisterQuery
    // must not be asked for.
    CRecordingQuery* Query(int instance, int number)
    {
        return static_cast<CRecordingQuery*>(m_processor.GetQuery(instance, number));
    }

    // Declared first and therefore destroyed last. The recording objects below are given a pointer
    // to it and to m_log, so both have to outlive the two vectors; moving either one below them
    // would leave the objects with dangling pointers during destruction.
    CTestRemoteProcessor m_processor;
    CCollectingWriter m_writer;
    Lines m_log;
    // Owns the commands of both instances. Tests that need an object with different behaviour
    // clear this vector first and then construct their own under the same number.
    std::vector<std::unique_ptr<CRecordingCommand>> m_commands;
    std::vector<std::unique_ptr<CRecordingQuery>> m_queries;
};

// ---- Line frame and syntax-error texts -------------------------------------

struct SLineCase {
    // One line as the client would send it. It needs no line terminator; the end of the string is
    // what the error texts call the end of line.
    const char* line;
    // The expected result of processLine. It can't be derived from the replies: ":START;#"
    // succeeds although "invalid character" is written, and ":SONET 2;:START;" fails with nothing
    // written at all.
    bool ok;
    // A recording query replies with its own log entry plus ";", so the call "Q0@0()" shows up
    // here as "Q0@0();". Error texts stand in the same list, which fixes their place relative to
    // the replies.
    Lines replies;  // everything written to the client, in order
    // An entry reads as kind, number, "@", instance and arguments. "C105@0(3u,65u)" is command 105
    // on instance 0 called with two unsigned values; the suffix u or f, quotes and the words true
    // and false show which type the row passed, so a call with the right value in the wrong type
    // fails too.
    Lines calls;    // the objects called, in order
};

// GoogleTest finds this overload through the namespace of SLineCase and uses it to show a row in
// listings and failures. Without it the struct would be dumped as bytes. The text goes through
// RcmdPrintable because some rows contain control characters such as tab and carriage return.
void PrintTo(const SLineCase& c, std::ostream* os)
{
    *os << RcmdPrintable(c.line);
}

// Combining the fixture with WithParamInterface, instead of deriving from TestWithParam, lets
// ParserTest serve the plain TEST_F cases too. Each row gets a fresh fixture, so a prefix in one
// row can't move the port for the next.
class ParserLines : public ParserTest, public ::testing::WithParamInterface<SLineCase> {};

// The three checks are separate and not fatal, so one failing row shows its result, replies and
// calls together. They compare whole lists: an extra call, a missing one or a changed order all
// count as failures.
TEST_P(ParserLines, RepliesAndCalls)
{
    const SLineCase& c = GetParam();
    // This has to come first, since it is the call that fills m_writer and m_log for the two
    // checks below.
    EXPECT_EQ(Line(c.line), c.ok) << c.line;
    EXPECT_EQ(m_writer.lines, c.replies) << c.line;
    EXPECT_EQ(m_log, c.calls) << c.line;
}

// Actions run while the line is being parsed, so an error doesn't undo what stands before it. In
// ":START;:XYZ;:STOP;" the first command is called, X, Y and Z are each reported and dropped, and
// the parser then sees ":" followed by ";". That is the syntax error, and STOP is never reached.
// More than four tokens could follow that ":", so the text names none. A change to the grammar
// that adds a choice at some point can therefore change or shorten the texts expected here.
const SLineCase kLineCases[] = {
    // Lines without commands succeed.
    {"", true, {}, {}},
    {"  \t\r\n", true, {}, {}},
    {":VER?;:SERIAL?;", true, {"Q0@0();", "Q1@0();"}, {"Q0@0()", "Q1@0()"}},
    // A stray token where a command could start is held against the line's end.
    {";", false, {"syntax error, unexpected ';', expecting end of line"}, {}},
    // A query acts before the missing ";" is found.
    {":VER?", false, {"Q0@0();", "syntax error, unexpected end of line, expecting ';'"}, {"Q0@0()"}},
    {":START", false, {"syntax error, unexpected end of line, expecting ';'"}, {"C2@0()"}},
    {":START START;", false, {"syntax error, unexpected START, expecting ';'"}, {"C2@0()"}},
    // More than four possible tokens: none is listed.
    {":5M;", false, {"syntax error, unexpected 5M"}, {}},
    {":TX:SDH:RATE??;", false, {"Q100@0();", "syntax error, unexpected '?', expecting ';'"}, {"Q100@0()"}},
    {":TX;", false, {"syntax error, unexpected ';', expecting ':'"}, {}},
    // Up to four are listed in token order: keywords, then punctuation.
    {":SONET ;", false, {"syntax error, unexpected ';', expecting FALSE or number or TRUE or '?'"}, {}},
    // Only one prefix stands before a command.
    {"::1::2:START;", false, {"syntax error, unexpected ':'"}, {}},
    // Later commands are not looked at; earlier ones stay done.
    {":START;:XYZ;:STOP;",
     false,
     {"invalid character", "invalid character", "invalid character", "syntax error, unexpected ';'"},
     {"C2@0()"}},
    // Invalid characters alone do not fail a line.
    {":START;#", true, {"invalid character"}, {"C2@0()"}},
    // String tokens thrown away with the line (lookahead, or on the stack).
    {":VER \"x\";", false, {"syntax error, unexpected string, expecting '?'"}, {}},
    {":CONFIG:SAVE \"a\" \"b\";", false, {"syntax error, unexpected string, expecting ';'"}, {"C1@0(\"a\")"}},
    {":TX:OTU:FTFL:BACK:USER \"a\";", false, {"syntax error, unexpected string, expecting number"}, {}},
    // Failed actions abandon the line without a text.
    {":SONET 2;:START;", false, {}, {}},
    {"::3:START;", false, {}, {}},
    {"::0:START;", false, {}, {}},
    {":WEXA:MODE DS1;:START;", false, {}, {}},
    {":TX:ERROR:OTN:TCM:7:TYPE?;", false, {}, {}},
    {":TX:ERROR:OTN:TCM:0:TYPE OTU:TCM:BIP;", false, {}, {}},
    // Computed numbers of the tandem-connection rows.
    {":TX:ERROR:OTN:TCM:1:TYPE?;", true, {"Q477@0();"}, {"Q477@0()"}},
    {":TX:ERROR:OTN:TCM:6:TYPE OTU:TCM:BEI;", true, {}, {"C494@0(1u)"}},
};

// Rows are numbered by position, as in Table/ParserLines.RepliesAndCalls/0. Inserting a row in the
// middle renumbers the ones after it, which matters for test filters that name a number.
INSTANTIATE_TEST_SUITE_P(Table, ParserLines, ::testing::ValuesIn(kLineCases));

// ---- How rows call the objects ---------------------------------------------

const SLineCase kCallCases[] = {
    {":tx:sdh:rate stm16;", true, {}, {"C100@0(2u)"}},
    {":SONET TRUE;:SONET FALSE;:SONET 1;:SONET 0;",
     true,
     {},
     {"C35@0(true)", "C35@0(false)", "C35@0(true)", "C35@0(false)"}},
    {":TX:JIT:FREQ 1.5;:TX:JIT:FREQ -2.25;", true, {}, {"C106@0(1.5f)", "C106@0(-2.25f)"}},
    {":CONFIG:SAVE \"a;b\";:CONFIG:LOAD \"\";", true, {}, {"C1@0(\"a;b\")", "C0@0(\"\")"}},
    // Bit n modulo 32; repeats change nothing.
    {":RX:PDH:2M:64K:TS 1,2,33;", true, {}, {"C102@0(6u)"}},
    {":RX:PDH:2M:56K:TS 0,31,31;", true, {}, {"C103@0(2147483649u)"}},
    {":RX:PDH:2M:64K:TS 5;", true, {}, {"C102@0(32u)"}},
    // Index numbers stand before the "?".
    {":TX:OTU:FTFL:BACK:USER 3?;", true, {"Q105@0(3u);"}, {"Q105@0(3u)"}},
    {":TX:OTU:FTFL:BACK:USER 3,0x41;", true, {}, {"C105@0(3u,65u)"}},
    {":RX:TCM:TRACE 2,5?;", true, {"Q107@0(2u,5u);"}, {"Q107@0(2u,5u)"}},
    {":RX:TCM:TRACE 2,5,TRUE;", true, {}, {"C107@0(2u,5u,true)"}},
    {":RX:TCM:LABEL 1,2,0b11;", true, {}, {"C109@0(1u,2u,3u)"}},
    // Constants of a row come first, then the values in text order.
    {":DEBUG:UINT16:DTX 5?;", true, {"Q21@0(16u,5u);"}, {"Q21@0(16u,5u)"}},
    {":DEBUG:UINT16:DTX 5,0x1F;", true, {}, {"C24@0(16u,5u,31u)"}},
    // Rows with several calls make them in order.
    {":TRIG CONT;", true, {}, {"C18@0(0u)"}},
    {":TRIG TIMED,10,MIN;", true, {}, {"C18@0(1u)", "C19@0(10u,1u)"}},
    {":TRIG AUTO,2024/1/31/23:59:0,1,HR;", true, {}, {"C18@0(2u)", "C20@0(2024u,1u,31u,23u,59u,0u)", "C19@0(1u,2u)"}},
    // Replies come in the order of the queries.
    {":SONET?;:TRIG?;:VER?;", true, {"Q24@0();", "Q16@0();", "Q0@0();"}, {"Q24@0()", "Q16@0()", "Q0@0()"}},
    // A number that would wrap round onto a small code stays out of range.
    {":JUMP:10S OTN:TCM:4294967295;", true, {}, {"C202@0(4294967295u)"}},
};

// Three rows of the table above are easier to follow with their sums. ":RX:PDH:2M:64K:TS 1,2,33;"
// sets bits 1, 2 and 33 modulo 32 = 1, which gives 2 + 4 = 6. The list 0,31,31 gives 1 +
// 2147483648 = 2147483649. The form OTN:TCM:n passes n + 2, so in 32 bits 4294967295 would come
// out as 1, the code of SDH; the row expects 4294967295 instead.
class ParserCalls : public ParserTest, public ::testing::WithParamInterface<SLineCase> {};

// The replies are checked as well as the calls, because one row may make several calls. ":TRIG
// TIMED,10,MIN;" first calls command 18 with the mode 1 and then command 19 with 10 and the unit
// code 1, and it must write nothing to the client.
TEST_P(ParserCalls, ArgumentsInOrder)
{
    const SLineCase& c = GetParam();
    EXPECT_EQ(Line(c.line), c.ok) << c.line;
    EXPECT_EQ(m_writer.lines, c.replies) << c.line;
    EXPECT_EQ(m_log, c.calls) << c.line;
}

// A separate suite from ParserLines, although both use SLineCase: the rows here all succeed and
// are about arguments, so a failure points to the way a row calls its object and not to error
// handling.
INSTANTIATE_TEST_SUITE_P(Table, ParserCalls, ::testing::ValuesIn(kCallCases));

// For an ordinary row such as SONET, a command that returns false doesn't fail the line:
// processing goes on and the client is told nothing. The RX:RESULT:ADD row behaves differently and
// has its own test below.
TEST_F(ParserTest, CommandResultIsIgnored)
{
    // The fixture's objects go first, so that the two local ones stand alone under their numbers.
    // The locals are destroyed at the end of the test body, before the fixture and the processor
    // they point to.
    m_commands.clear();
    m_queries.clear();
    // The last argument is the result the object gives for its calls; it still records them.
    CRecordingCommand refusing(&m_processor, 0, TestBranch::kCommandSonet, &m_log, false);
    CRecordingCommand start(&m_processor, 0, TestBranch::kCommandStart, &m_log);
    EXPECT_TRUE(Line(":SONET TRUE;:START;"));
    // The entry for START is the real proof: it shows that the line went on after the refusal and
    // didn't merely end with a good result.
    EXPECT_EQ(m_log, (Lines{"C35@0(true)", "C2@0()"}));
}

// A row may pass a type of value that its object doesn't handle. The call then ends in the base
// class, which reports it and marks the line as failed, so the line is abandoned although its
// syntax is right.
TEST_F(ParserTest, UnmatchedFormFailsTheLineAndChangesNothing)
{
    m_commands.clear();
    // A plain CRemoteCommand, without the overrides of a recording object, so the bool passed by
    // ":SONET TRUE;" finds no handler of its own.
    CRemoteCommand base(&m_processor, 0, TestBranch::kCommandSonet);
    CRecordingCommand start(&m_processor, 0, TestBranch::kCommandStart, &m_log);
    // The message goes to standard output and not to the client's writer, so it has to be
    // captured. The capture must start before the line runs and is ended by GetCapturedStdout;
    // GoogleTest allows just one capture of stdout at a time.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Line(":SONET TRUE;:START;"));
    // Compared in full, including the line feed, so the text must appear exactly once and nothing
    // else may be printed during the line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unmatched command bool value\n");
    EXPECT_TRUE(m_log.empty()) << "nothing after it runs";
    // The mark belongs to that line only.
    EXPECT_TRUE(Line(":START;"));
}

// This row does look at the result of its command. The same false that SONET ignores stops the
// line here, so START is not called.
TEST_F(ParserTest, ResultAddThatFailsAbandonsTheLine)
{
    m_commands.clear();
    // It refuses its call in the same way as the SONET object in CommandResultIsIgnored, so the
    // different outcome comes from the row and not from the object.
    CRecordingCommand add(&m_processor, 0, TestBranch::kCommandResultAdd, &m_log, false);
    CRecordingCommand start(&m_processor, 0, TestBranch::kCommandStart, &m_log);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Line(":RX:RESULT:ADD \"LOS\";:START;"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error\n");
    // The call is logged even though it fails, since the row can't know the result before making
    // it.
    EXPECT_EQ(m_log, (Lines{"C104@0(\"LOS\")"}));
    // The client gets no text for this failure; "Error" appears on standard output alone. A client
    // can tell it from success only by other means than the reply.
    EXPECT_TRUE(m_writer.lines.empty());
}

// An object can fail the line from inside a call, for example when an index such as 99 is out of
// its range. The row has matched by then, so this is no syntax error and no error text is written.
TEST_F(ParserTest, ObjectThatFailsTheLineStopsIt)
{
    // The setting stays on the object for the rest of the test. The later line ":START;" still
    // succeeds because it doesn't call this query.
    Query(0, TestBranch::kFtflUser)->FailLine(true);
    EXPECT_FALSE(Line(":VER?;:TX:OTU:FTFL:BACK:USER 99?;:START;"));
    // The reply of VER stays, since it was written before the failure. The failing query adds none
    // of its own, although the log below shows that it was called.
    EXPECT_EQ(m_writer.lines, (Lines{"Q0@0();"}));
    EXPECT_EQ(m_log, (Lines{"Q0@0()", "Q105@0(99u)"}));
    // The mark belongs to that line only.
    EXPECT_TRUE(Line(":START;"));

    // The same check for the command side of the row. Query and command under kFtflUser are two
    // objects, so each needs its own setting.
    Command(0, TestBranch::kFtflUser)->FailLine(true);
    EXPECT_FALSE(Line(":TX:OTU:FTFL:BACK:USER 99,1;:START;"));
    EXPECT_EQ(m_log, (Lines{"C105@0(99u,1u)"}));
}

// ---- Port prefix -----------------------------------------------------------

TEST_F(ParserTest, PortPrefixHoldsAcrossCommandsAndLines)
{
    // Port 2 is instance 1, hence "@1" in the log.
    EXPECT_TRUE(Line("::2:RX:SDH:RATE?;"));
    EXPECT_EQ(m_log, (Lines{"Q101@1()"}));
    // No prefix here, yet the call still goes to instance 1: the selection is kept between lines
    // and not only within one.
    EXPECT_TRUE(Line(":RX:SDH:RATE?;"));
    EXPECT_EQ(m_log, (Lines{"Q101@1()"}));
    // A bad prefix fails its line and leaves the selection alone.
    EXPECT_FALSE(Line("::3:RX:SDH:RATE?;"));
    // The prefix is checked before the command behind it runs, so a bad port can't cause a call on
    // the port selected earlier.
    EXPECT_TRUE(m_log.empty());
    // Three cases in one line. The first command has no prefix and still goes to instance 1, which
    // shows that the rejected "::3:" changed nothing. The second switches to port 1, and the third
    // follows that switch without a prefix of its own.
    EXPECT_TRUE(Line(":TX:SDH:RATE STM4;::1:TX:SDH:RATE STM1;:RX:SDH:RATE?;"));
    EXPECT_EQ(m_log, (Lines{"C100@1(1u)", "C100@0(0u)", "Q101@0()"}));
    // Looks at the global directly: it holds the instance, counted from 0, so selecting port 1
    // leaves 0 here and not 1.
    EXPECT_EQ(nCurrentPort, 0);
}

// The error log rows ignore the selected port, but they don't change it either. That is why VER at
// the end of the line still goes to instance 1.
TEST_F(ParserTest, ErrorLogRowsAlwaysAddressInstanceZero)
{
    EXPECT_TRUE(Line("::2:ERROR:LOG?;:ERROR:LOG:COUNT?;:VER?;"));
    EXPECT_EQ(m_log, (Lines{"Q10@0()", "Q11@0()", "Q0@1()"}));
}

// Objects are looked up per instance when the row runs. A query registered on instance 0 is no
// fallback for instance 1, and the line fails without a text, as it does for the command the
// fixture skips.
TEST_F(ParserTest, RowWithoutObjectOnTheSelectedInstanceFails)
{
    // Takes the query out of the processor's lookup only. The object itself is still owned by
    // m_queries and is destroyed with the fixture.
    m_processor.UnregisterQuery(1, TestBranch::kQueryVersion);
    EXPECT_TRUE(Line(":VER?;"));
    // The prefix itself is valid; the line fails because of the missing object.
    EXPECT_FALSE(Line("::2:VER?;"));
    EXPECT_TRUE(m_writer.lines.empty());
}

// ---- Value forms -----------------------------------------------------------

struct SFormCase {
    // The name of the value form. It is used only in messages and never becomes part of the line.
    const char* form;
    const char* row;  // the keyword after :JUMP: that selects the form's row
    // The value as typed after the row keyword. It may consist of several tokens, as in
    // "OTN:TCM:3" or "DS3:EQFAIL:NSA".
    const char* text;
    int index;  // the form's row, command kFormBase + index
    // The number the object receives. Codes have a meaning only within one form: "1M5" is 0 under
    // extSrc, 3 under hiRate and 5 under loRate.
    uint32_t code;
};

// Prints the form and the value, which together identify a row; the keyword in between is just a
// selector and would be misleading in a failure message.
void PrintTo(const SFormCase& c, std::ostream* os)
{
    *os << c.form << " " << c.text;
}

// The codes are written out by hand because they follow neither the order of the rows nor a common
// formula. Several words can share a code (PDH and DSN are both 0 in lineType), and numbers can be
// left out (sonetVcType goes from 0 to 2). In errorRate the code rises as the rate falls: 5E-4 is
// 1, 2E-4 is 2, 1E-4 is 3. The row keyword is an arbitrary token: "2E-7" selects errorRate and is
// also one of its values, with code 11. When adding a form, its index must match the number of its
// row's command.
const SFormCase kFormCases[] = {
    {"alarmFlow", "100MS", "CONT", 0, 0u},
    {"alarmFlow", "100MS", "CNT", 0, 1u},
    {"alarmLength", "1S", "100MS", 1, 0u},
    {"alarmLength", "1S", "1S", 1, 1u},
    {"alarmLength", "1S", "10S", 1, 2u},
    {"alarmLength", "1S", "100S", 1, 3u},
    {"alarmMode", "10S", "PDH", 2, 0u},
    {"alarmMode", "10S", "DSN", 2, 0u},
    {"alarmMode", "10S", "SDH", 2, 1u},
    {"alarmMode", "10S", "SONET", 2, 1u},
    {"alarmMode", "10S", "OTN", 2, 2u},
    {"alarmMode", "10S", "OTN:TCM:3", 2, 5u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:AIS", 3, 0u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:IAE", 3, 1u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:BIAE", 3, 2u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:BDI", 3, 3u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:OCI", 3, 4u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:LCK", 3, 5u},
    {"alarmOtnTcmType", "100S", "OTU:TCM:LTC", 3, 6u},
    {"alarmOtnType", "1310NM", "OTN:LOS", 4, 0u},
    {"alarmOtnType", "1310NM", "OTU:LOF", 4, 1u},
    {"alarmOtnType", "1310NM", "OTU:LOM", 4, 2u},
    {"alarmOtnType", "1310NM", "OTU:AIS", 4, 3u},
    {"alarmOtnType", "1310NM", "OTU:IAE", 4, 4u},
    {"alarmOtnType", "1310NM", "OTU:BDI", 4, 6u},
    {"alarmOtnType", "1310NM", "OTU:BIAE", 4, 5u},
    {"alarmOtnType", "1310NM", "OTU:TIM", 4, 7u},
    {"alarmOtnType", "1310NM", "ODU:AIS", 4, 8u},
    {"alarmOtnType", "1310NM", "ODU:OCI", 4, 9u},
    {"alarmOtnType", "1310NM", "ODU:LCK", 4, 10u},
    {"alarmOtnType", "1310NM", "ODU:BDI", 4, 11u},
    {"alarmOtnType", "1310NM", "ODU:TIM", 4, 12u},
    {"alarmOtnType", "1310NM", "OPU:PLM", 4, 13u},
    {"alarmPdhType", "1550NM", "140M:LOS", 5, 0u},
    {"alarmPdhType", "1550NM", "140M:AIS", 5, 1u},
    {"alarmPdhType", "1550NM", "140M:LOF", 5, 2u},
    {"alarmPdhType", "1550NM", "140M:RDI", 5, 3u},
    {"alarmPdhType", "1550NM", "34M:LOS", 5, 4u},
    {"alarmPdhType", "1550NM", "34M:AIS", 5, 5u},
    {"alarmPdhType", "1550NM", "34M:LOF", 5, 6u},
    {"alarmPdhType", "1550NM", "34M:RDI", 5, 7u},
    {"alarmPdhType", "1550NM", "8M:LOS", 5, 8u},
    {"alarmPdhType", "1550NM", "8M:AIS", 5, 9u},
    {"alarmPdhType", "1550NM", "8M:LOF", 5, 10u},
    {"alarmPdhType", "1550NM", "8M:RDI", 5, 11u},
    {"alarmPdhType", "1550NM", "2M:LOS", 5, 12u},
    {"alarmPdhType", "1550NM", "2M:AIS", 5, 13u},
    {"alarmPdhType", "1550NM", "2M:LOF", 5, 14u},
    {"alarmPdhType", "1550NM", "2M:RDI", 5, 15u},
    {"alarmPdhType", "1550NM", "45M:LOS", 5, 16u},
    {"alarmPdhType", "1550NM", "45M:AIS", 5, 17u},
    {"alarmPdhType", "1550NM", "45M:LOF", 5, 18u},
    {"alarmPdhType", "1550NM", "45M:YELL", 5, 19u},
    {"alarmPdhType", "1550NM", "45M:IDLE", 5, 20u},
    {"alarmPdhType", "1550NM", "1M5:LOS", 5, 21u},
    {"alarmPdhType", "1550NM", "1M5:AIS", 5, 22u},
    {"alarmPdhType", "1550NM", "1M5:LOF", 5, 23u},
    {"alarmPdhType", "1550NM", "1M5:YELL", 5, 24u},
    {"alarmSdhType", "1BYTE", "SDH:LOS", 6, 0u},
    {"alarmSdhType", "1BYTE", "SDH:LOF", 6, 1u},
    {"alarmSdhType", "1BYTE", "SDH:MS:AIS", 6, 2u},
    {"alarmSdhType", "1BYTE", "SDH:RDI", 6, 3u},
    {"alarmSdhType", "1BYTE", "SDH:RS:TIM", 6, 4u},
    {"alarmSdhType", "1BYTE", "SDH:AU:LOP", 6, 5u},
    {"alarmSdhType", "1BYTE", "SDH:AU:AIS", 6, 6u},
    {"alarmSdhType", "1BYTE", "SDH:HP:UNEQ", 6, 7u},
    {"alarmSdhType", "1BYTE", "SDH:HP:PLM", 6, 8u},
    {"alarmSdhType", "1BYTE", "SDH:HP:RDI", 6, 9u},
    {"alarmSdhType", "1BYTE", "SDH:HP:TIM", 6, 10u},
    {"alarmSdhType", "1BYTE", "SDH:TU:LOM", 6, 11u},
    {"alarmSdhType", "1BYTE", "SDH:TU:LOP", 6, 12u},
    {"alarmSdhType", "1BYTE", "SDH:TU:AIS", 6, 13u},
    {"alarmSdhType", "1BYTE", "SDH:LP:UNEQ", 6, 14u},
    {"alarmSdhType", "1BYTE", "SDH:LP:PLM", 6, 15u},
    {"alarmSdhType", "1BYTE", "SDH:LP:RDI", 6, 16u},
    {"alarmSdhType", "1BYTE", "SDH:LP:RFI", 6, 17u},
    {"alarmSdhType", "1BYTE", "SDH:LP:TIM", 6, 18u},
    {"alarmSonetType", "16BYTES", "SONET:LOS", 7, 0u},
    {"alarmSonetType", "16BYTES", "SONET:LOF", 7, 1u},
    {"alarmSonetType", "16BYTES", "SONET:LINE:AIS", 7, 2u},
    {"alarmSonetType", "16BYTES", "SONET:RDI", 7, 3u},
    {"alarmSonetType", "16BYTES", "SONET:SECT:TIM", 7, 4u},
    {"alarmSonetType", "16BYTES", "SONET:PATH:LOP", 7, 5u},
    {"alarmSonetType", "16BYTES", "SONET:PATH:AIS", 7, 6u},
    {"alarmSonetType", "16BYTES", "SONET:PATH:UNEQ", 7, 7u},
    {"alarmSonetType", "16BYTES", "SONET:PATH:PLM", 7, 8u},
    {"alarmSonetType", "16BYTES", "SONET:PATH:RDI", 7, 9u},
    {"alarmSonetType", "16BYTES", "SONET:PATH:TIM", 7, 10u},
    {"alarmSonetType", "16BYTES", "SONET:VT:LOM", 7, 11u},
    {"alarmSonetType", "16BYTES", "SONET:VT:LOP", 7, 12u},
    {"alarmSonetType", "16BYTES", "SONET:VT:AIS", 7, 13u},
    {"alarmSonetType", "16BYTES", "SONET:VT:UNEQ", 7, 14u},
    {"alarmSonetType", "16BYTES", "SONET:VT:PLM", 7, 15u},
    {"alarmSonetType", "16BYTES", "SONET:VT:RDI", 7, 16u},
    {"alarmSonetType", "16BYTES", "SONET:VT:RFI", 7, 17u},
    {"alarmSonetType", "16BYTES", "SONET:VT:TIM", 7, 18u},
    {"apsType", "1E-3", "MS:AIS", 8, 0u},
    {"apsType", "1E-3", "AU:AIS", 8, 1u},
    {"apsType", "1E-3", "TU:AIS", 8, 2u},
    {"apsType", "1E-3", "LINE:AIS", 8, 0u},
    {"apsType", "1E-3", "PATH:AIS", 8, 1u},
    {"apsType", "1E-3", "VT:AIS", 8, 2u},
    {"apsType", "1E-3", "2M:AIS", 8, 3u},
    {"apsType", "1E-3", "LOS", 8, 6u},
    {"apsType", "1E-3", "LOF", 8, 7u},
    {"apsType", "1E-3", "B1", 8, 8u},
    {"apsType", "1E-3", "B2", 8, 9u},
    {"apsType", "1E-3", "B3", 8, 10u},
    {"apsType", "1E-3", "SECT:BIP", 8, 8u},
    {"apsType", "1E-3", "LINE:BIP", 8, 9u},
    {"apsType", "1E-3", "PATH:BIP", 8, 10u},
    {"wexaMode", "1E-4", "STANDARD", 9, 0u},
    {"wexaOperatingMode", "2E-4", "NORM", 10, 0u},
    {"wexaOperatingMode", "2E-4", "DS1", 10, 1u},
    {"wexaOperatingMode", "2E-4", "DS3", 10, 2u},
    {"wexaOperatingMode", "2E-4", "SONET", 10, 3u},
    {"auxLine", "5E-4", "HDB3", 11, 0u},
    {"auxLine", "5E-4", "B8ZS", 11, 1u},
    {"auxLine", "5E-4", "AMI:DATA", 11, 2u},
    {"clkPort", "1E-5", "BAL", 12, 1u},
    {"clkPort", "1E-5", "UNBAL", 12, 0u},
    {"clkSrc", "2E-5", "INT", 13, 0u},
    {"clkSrc", "2E-5", "EXT", 13, 1u},
    {"clkSrc", "2E-5", "RX", 13, 2u},
    {"clkSrc", "2E-5", "OFF", 13, 3u},
    {"clkSrc", "2E-5", "SYS:1PPS", 13, 4u},
    {"errorMode", "5E-5", "PATT", 14, 0u},
    {"errorMode", "5E-5", "PDH", 14, 1u},
    {"errorMode", "5E-5", "DSN", 14, 1u},
    {"errorMode", "5E-5", "SDH", 14, 2u},
    {"errorMode", "5E-5", "SONET", 14, 2u},
    {"errorMode", "5E-5", "OTN", 14, 3u},
    {"errorMode", "5E-5", "OTN:TCM:3", 14, 6u},
    {"errorOtnTcmType", "1E-6", "OTU:TCM:BIP", 15, 0u},
    {"errorOtnTcmType", "1E-6", "OTU:TCM:BEI", 15, 1u},
    {"errorOtnType", "2E-6", "OTU:FAS", 16, 0u},
    {"errorOtnType", "2E-6", "OTU:MFAS", 16, 1u},
    {"errorOtnType", "2E-6", "OTU:BIP", 16, 2u},
    {"errorOtnType", "2E-6", "OTU:BEI", 16, 3u},
    {"errorOtnType", "2E-6", "OTU:COR:FEC", 16, 4u},
    {"errorOtnType", "2E-6", "OTU:UNCOR:FEC", 16, 5u},
    {"errorOtnType", "2E-6", "ODU:BIP", 16, 6u},
    {"errorOtnType", "2E-6", "ODU:BEI", 16, 7u},
    {"errorPatternType", "5E-6", "OV:BIT", 17, 1u},
    {"errorPatternType", "5E-6", "BIT", 17, 0u},
    {"errorPdhType", "1E-7", "140M:CODE", 18, 0u},
    {"errorPdhType", "1E-7", "140M:FAS", 18, 1u},
    {"errorPdhType", "1E-7", "34M:CODE", 18, 2u},
    {"errorPdhType", "1E-7", "34M:FAS", 18, 3u},
    {"errorPdhType", "1E-7", "8M:CODE", 18, 4u},
    {"errorPdhType", "1E-7", "8M:FAS", 18, 5u},
    {"errorPdhType", "1E-7", "2M:CODE", 18, 6u},
    {"errorPdhType", "1E-7", "2M:FAS", 18, 7u},
    {"errorPdhType", "1E-7", "2M:CRC", 18, 8u},
    {"errorPdhType", "1E-7", "2M:REI", 18, 9u},
    {"errorPdhType", "1E-7", "45M:CODE", 18, 10u},
    {"errorPdhType", "1E-7", "45M:FAS", 18, 11u},
    {"errorPdhType", "1E-7", "45M:CPAR", 18, 13u},
    {"errorPdhType", "1E-7", "45M:PAR", 18, 12u},
    {"errorPdhType", "1E-7", "45M:REI", 18, 14u},
    {"errorPdhType", "1E-7", "1M5:CODE", 18, 15u},
    {"errorPdhType", "1E-7", "1M5:FAS", 18, 16u},
    {"errorPdhType", "1E-7", "1M5:CRC", 18, 17u},
    {"errorRate", "2E-7", "1E-3", 19, 0u},
    {"errorRate", "2E-7", "1E-4", 19, 3u},
    {"errorRate", "2E-7", "2E-4", 19, 2u},
    {"errorRate", "2E-7", "5E-4", 19, 1u},
    {"errorRate", "2E-7", "1E-5", 19, 6u},
    {"errorRate", "2E-7", "2E-5", 19, 5u},
    {"errorRate", "2E-7", "5E-5", 19, 4u},
    {"errorRate", "2E-7", "1E-6", 19, 9u},
    {"errorRate", "2E-7", "2E-6", 19, 8u},
    {"errorRate", "2E-7", "5E-6", 19, 7u},
    {"errorRate", "2E-7", "1E-7", 19, 12u},
    {"errorRate", "2E-7", "2E-7", 19, 11u},
    {"errorRate", "2E-7", "5E-7", 19, 10u},
    {"errorRate", "2E-7", "1E-8", 19, 15u},
    {"errorRate", "2E-7", "2E-8", 19, 14u},
    {"errorRate", "2E-7", "5E-8", 19, 13u},
    {"errorRate", "2E-7", "1E-9", 19, 18u},
    {"errorRate", "2E-7", "2E-9", 19, 17u},
    {"errorRate", "2E-7", "5E-9", 19, 16u},
    {"errorSdhType", "5E-7", "SDH:FAS", 20, 0u},
    {"errorSdhType", "5E-7", "SDH:B1", 20, 1u},
    {"errorSdhType", "5E-7", "SDH:B2", 20, 2u},
    {"errorSdhType", "5E-7", "SDH:MS:REI", 20, 3u},
    {"errorSdhType", "5E-7", "SDH:B3", 20, 4u},
    {"errorSdhType", "5E-7", "SDH:HP:REI", 20, 5u},
    {"errorSdhType", "5E-7", "SDH:LP:BIP", 20, 6u},
    {"errorSdhType", "5E-7", "SDH:LP:REI", 20, 7u},
    {"errorSonetType", "1E-8", "SONET:FAS", 21, 0u},
    {"errorSonetType", "1E-8", "SONET:SECT:BIP", 21, 1u},
    {"errorSonetType", "1E-8", "SONET:LINE:BIP", 21, 2u},
    {"errorSonetType", "1E-8", "SONET:LINE:REI", 21, 3u},
    {"errorSonetType", "1E-8", "SONET:PATH:BIP", 21, 4u},
    {"errorSonetType", "1E-8", "SONET:PATH:REI", 21, 5u},
    {"errorSonetType", "1E-8", "SONET:VT:BIP", 21, 6u},
    {"errorSonetType", "1E-8", "SONET:VT:REI", 21, 7u},
    {"extclk1m5LineCode", "2E-8", "B8ZS", 22, 0u},
    {"extclk1m5LineCode", "2E-8", "AMI", 22, 1u},
    {"extclk1m5LineLevel", "5E-8", "TERM", 23, 0u},
    {"extclk1m5LineLevel", "5E-8", "MON", 23, 1u},
    {"extclk1m5LineLevel", "5E-8", "HIZ", 23, 2u},
    {"extclk2mLineCode", "1E-9", "HDB3", 24, 0u},
    {"extclk2mLineCode", "1E-9", "AMI", 24, 1u},
    {"extclk2mTerm", "2E-9", "TERM", 25, 0u},
    {"extclk2mTerm", "2E-9", "MON", 25, 1u},
    {"extclk2mTerm", "2E-9", "HIZ", 25, 2u},
    {"extSrc", "5E-9", "1M5", 26, 0u},
    {"extSrc", "5E-9", "2M", 26, 1u},
    {"extSrc", "5E-9", "1M5:DATA", 26, 2u},
    {"extSrc", "5E-9", "2M:DATA", 26, 3u},
    {"hiRate", "64BYTES", "2M", 27, 0u},
    {"hiRate", "64BYTES", "34M", 27, 1u},
    {"hiRate", "64BYTES", "140M", 27, 2u},
    {"hiRate", "64BYTES", "45M", 27, 4u},
    {"hiRate", "64BYTES", "1M5", 27, 3u},
    {"hiRate", "64BYTES", "8M", 27, 5u},
    {"hpTraceLen", "1IN8", "64BYTES", 28, 1u},
    {"hpTraceLen", "1IN8", "16BYTES", 28, 0u},
    {"jitterMeasFilter", "1M5", "HP1LP", 29, 0u},
    {"jitterMeasFilter", "1M5", "HP2LP", 29, 1u},
    {"lineType", "140M", "PDH", 30, 0u},
    {"lineType", "140M", "DSN", 30, 0u},
    {"lineType", "140M", "SDH", 30, 1u},
    {"lineType", "140M", "SONET", 30, 1u},
    {"lineType", "140M", "OTN", 30, 2u},
    {"loRate", "2IN8", "56K", 31, 0u},
    {"loRate", "2IN8", "64K", 31, 1u},
    {"loRate", "2IN8", "2M", 31, 2u},
    {"loRate", "2IN8", "34M", 31, 3u},
    {"loRate", "2IN8", "140M", 31, 4u},
    {"loRate", "2IN8", "45M", 31, 6u},
    {"loRate", "2IN8", "1M5", 31, 5u},
    {"loRate", "2IN8", "8M", 31, 7u},
    {"lpTraceLen", "2M", "64BYTES", 32, 1u},
    {"lpTraceLen", "2M", "16BYTES", 32, 0u},
    {"measClk", "5M", "INT", 33, 0u},
    {"measClk", "5M", "TX:CLK", 33, 1u},
    {"measClk", "5M", "EXT", 33, 2u},
    {"otnMap", "10M", "ASYNC", 34, 2u},
    {"otnMap", "10M", "SYNC", 34, 1u},
    {"otnMap", "10M", "PRBS", 34, 0u},
    {"otnRate", "1PPS", "OTU1", 35, 0u},
    {"pdh140MFram", "34M", "UNFRAM", 36, 0u},
    {"pdh140MFram", "34M", "G751", 36, 1u},
    {"pdh140MTerm", "3IN24", "TERM", 37, 0u},
    {"pdh140MTerm", "3IN24", "MON", 37, 1u},
    {"pdh1M5Fram", "45M", "UNFRAM", 38, 0u},
    {"pdh1M5Fram", "45M", "SF", 38, 1u},
    {"pdh1M5Fram", "45M", "ESF", 38, 2u},
    {"pdh1M5Idle", "56K", "AIS", 39, 0u},
    {"pdh1M5Idle", "56K", "IDLE", 39, 1u},
    {"pdh1M5InjLoopEndHdslLong", "64K", "NET", 40, 0u},
    {"pdh1M5InjLoopEndHdslLong", "64K", "CPE", 40, 1u},
    {"pdh1M5InjLoopModeFdl", "8M", "LINE", 41, 0u},
    {"pdh1M5InjLoopModeFdl", "8M", "PAYL", 41, 1u},
    {"pdh1M5InjLoopModeHdslLong", "87_3", "HTUC", 42, 0u},
    {"pdh1M5InjLoopModeHdslLong", "87_3", "H4R1", 42, 1u},
    {"pdh1M5InjLoopModeHdslLong", "87_3", "H4R2", 42, 2u},
    {"pdh1M5InjLoopModeHdslLong", "87_3", "H4R3", 42, 3u},
    {"pdh1M5InjLoopModeHdslLong", "87_3", "HTUR", 42, 4u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "NLOC", 43, 0u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "NDU1", 43, 1u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "NDU2", 43, 2u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "NREM", 43, 3u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "CREM", 43, 4u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "CDU1", 43, 5u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "CDU2", 43, 6u},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", "CLOC", 43, 7u},
    {"pdh1M5InjLoopModeInband", "4WIRE", "CSU", 44, 0u},
    {"pdh1M5InjLoopModeInband", "4WIRE", "NIU:FAC1", 44, 1u},
    {"pdh1M5InjLoopModeInband", "4WIRE", "NIU:FAC2", 44, 2u},
    {"pdh1M5InjLoopType", "AB", "IN", 45, 0u},
    {"pdh1M5InjLoopType", "AB", "FDL", 45, 1u},
    {"pdh1M5InjLoopType", "AB", "HDSL:SHORT", 45, 2u},
    {"pdh1M5InjLoopType", "AB", "HDSL:LONG", 45, 4u},
    {"pdh1M5InjLoopType", "AB", "USER", 45, 3u},
    {"pdh1M5InjLoopWiresHdslLong", "ABCD", "4WIRE", 46, 0u},
    {"pdh1M5InjLoopWiresHdslLong", "ABCD", "2WIRE", 46, 1u},
    {"pdh1M5LineCode", "ADD", "B8ZS", 47, 0u},
    {"pdh1M5LineCode", "ADD", "AMI", 47, 1u},
    {"pdh1M5LineLevel", "AIS", "TERM", 48, 0u},
    {"pdh1M5LineLevel", "AIS", "MON", 48, 1u},
    {"pdh1M5LineLevel", "AIS", "HIZ", 48, 2u},
    {"pdh1M5LoopEmul", "ALARM", "CSU", 49, 0u},
    {"pdh1M5LoopEmul", "ALARM", "NIU", 49, 1u},
    {"pdh1M5VfABType", "ALAW", "ONHOOK", 50, 0u},
    {"pdh1M5VfABType", "ALAW", "OFFHOOK", 50, 1u},
    {"pdh1M5VfABType", "ALAW", "WINK", 50, 2u},
    {"pdh1M5VfABType", "ALAW", "USER", 50, 3u},
    {"pdh1M5VfCode", "ALLOC", "ULAW", 51, 0u},
    {"pdh1M5VfCode", "ALLOC", "ALAW", 51, 1u},
    {"pdh1M5VfMode", "ALT", "TALK", 52, 0u},
    {"pdh1M5VfMode", "ALT", "TONE", 52, 1u},
    {"pdh2MFram", "AMI", "UNFRAM", 53, 0u},
    {"pdh2MFram", "AMI", "PCM31", 53, 1u},
    {"pdh2MFram", "AMI", "PCM31C", 53, 2u},
    {"pdh2MFram", "AMI", "PCM30", 53, 3u},
    {"pdh2MFram", "AMI", "PCM30C", 53, 4u},
    {"pdh2MLineCode", "AMP", "HDB3", 54, 0u},
    {"pdh2MLineCode", "AMP", "AMI", 54, 1u},
    {"pdh2MTerm", "APS", "TERM", 55, 0u},
    {"pdh2MTerm", "APS", "MON", 55, 1u},
    {"pdh2MTerm", "APS", "HIZ", 55, 2u},
    {"pdh2MVfABCD", "ASYNC", "IDLE", 56, 0u},
    {"pdh2MVfABCD", "ASYNC", "SEIZE", 56, 1u},
    {"pdh2MVfABCD", "ASYNC", "USER", 56, 2u},
    {"pdh2MVfCode", "WEXA", "ULAW", 57, 0u},
    {"pdh2MVfCode", "WEXA", "ALAW", 57, 1u},
    {"pdh2MVfMode", "AU", "TALK", 58, 0u},
    {"pdh2MVfMode", "AU", "TONE", 58, 1u},
    {"pdh34MFram", "AUDIBLE", "UNFRAM", 59, 0u},
    {"pdh34MFram", "AUDIBLE", "G751", 59, 1u},
    {"pdh34MLineCode", "AU3", "HDB3", 60, 0u},
    {"pdh34MLineCode", "AU3", "AMI", 60, 1u},
    {"pdh34MTerm", "AU4", "TERM", 61, 0u},
    {"pdh34MTerm", "AU4", "MON", 61, 1u},
    {"pdh45MAutoMode", "AUTO", "DS1", 62, 0u},
    {"pdh45MAutoMode", "AUTO", "DS3", 62, 1u},
    {"pdh45MAutoMode", "AUTO", "AUTO", 62, 2u},
    {"pdh45MFeac", "AUTOSAVE", "NONE", 63, 0u},
    {"pdh45MFeac", "AUTOSAVE", "DS3:LOS", 63, 1u},
    {"pdh45MFeac", "AUTOSAVE", "DS3:OOF", 63, 2u},
    {"pdh45MFeac", "AUTOSAVE", "DS3:AIS", 63, 3u},
    {"pdh45MFeac", "AUTOSAVE", "DS3:IDLE", 63, 4u},
    {"pdh45MFeac", "AUTOSAVE", "DS3:EQFAIL:SA", 63, 5u},
    {"pdh45MFeac", "AUTOSAVE", "DS3:EQFAIL:NSA", 63, 6u},
    {"pdh45MFeac", "AUTOSAVE", "DS1:LOS:MULTI", 63, 7u},
    {"pdh45MFeac", "AUTOSAVE", "DS1:LOS:SING", 63, 8u},
    {"pdh45MFeac", "AUTOSAVE", "DS1:EQFAIL:SA", 63, 9u},
    {"pdh45MFeac", "AUTOSAVE", "DS1:EQFAIL:NSA", 63, 10u},
    {"pdh45MFeac", "AUTOSAVE", "COM:EQFAIL:NSA", 63, 11u},
    {"pdh45MFram", "AUX", "UNFRAM", 64, 0u},
    {"pdh45MFram", "AUX", "M13", 64, 1u},
    {"pdh45MFram", "AUX", "C-BIT", 64, 2u},
    {"pdh45MLineCode", "B1", "B3ZS", 65, 0u},
    {"pdh45MLineCode", "B1", "AMI", 65, 1u},
    {"pdh45MLineLevel", "B2", "HIGH", 66, 0u},
    {"pdh45MLineLevel", "B2", "DSX", 66, 1u},
    {"pdh45MLineLevel", "B2", "MON", 66, 2u},
    {"pdh45MLineLevel", "B2", "LOW", 66, 3u},
    {"pdh45MLoopType", "B3", "NIU", 67, 0u},
    {"pdh45MLoopType", "B3", "LINE", 67, 1u},
    {"pdh64kIdle", "B3ZS", "AIS", 68, 0u},
    {"pdh64kIdle", "B3ZS", "IDLE", 68, 1u},
    {"pdh8MFram", "B8ZS", "UNFRAM", 69, 0u},
    {"pdh8MFram", "B8ZS", "G751", 69, 1u},
    {"pdh8MLineCode", "BACK", "HDB3", 70, 0u},
    {"pdh8MLineCode", "BACK", "AMI", 70, 1u},
    {"pdh8MTerm", "BAL", "TERM", 71, 0u},
    {"pdh8MTerm", "BAL", "MON", 71, 1u},
    {"perfG826Type", "BAS", "OOS", 72, 0u},
    {"perfG826Type", "BAS", "2M:FAS", 72, 1u},
    {"perfG826Type", "BAS", "2M:CRC", 72, 2u},
    {"perfG826Type", "BAS", "34M:FAS", 72, 3u},
    {"perfG826Type", "BAS", "140M:FAS", 72, 4u},
    {"perfG828Type", "BDI", "OOS", 73, 0u},
    {"perfG828Type", "BDI", "B3", 73, 1u},
    {"perfG828Type", "BDI", "LPBIP", 73, 2u},
    {"perfG829Type", "BEI", "OOS", 74, 0u},
    {"perfG829Type", "BEI", "B1", 74, 1u},
    {"perfG829Type", "BEI", "B2", 74, 2u},
    {"perfM2100Type", "BIAE", "OOS", 75, 0u},
    {"perfM2100Type", "BIAE", "2M:FAS", 75, 1u},
    {"perfM2100Type", "BIAE", "2M:CRC", 75, 2u},
    {"perfM2100Type", "BIAE", "34M:FAS", 75, 3u},
    {"perfM2100Type", "BIAE", "140M:FAS", 75, 4u},
    {"perfM2101Type", "BIP", "OOS", 76, 0u},
    {"perfM2101Type", "BIP", "B2", 76, 1u},
    {"perfM2101Type", "BIP", "B3", 76, 2u},
    {"perfM2101Type", "BIP", "LPBIP", 76, 3u},
    {"perfType", "BISO", "NONE", 77, 0u},
    {"perfType", "BISO", "G821", 77, 1u},
    {"perfType", "BISO", "G826", 77, 2u},
    {"perfType", "BISO", "G828", 77, 3u},
    {"perfType", "BISO", "G829", 77, 4u},
    {"perfType", "BISO", "M2100", 77, 5u},
    {"perfType", "BISO", "M2101", 77, 6u},
    {"portType", "BIT", "EL", 78, 0u},
    {"portType", "BIT", "OPT", 78, 1u},
    {"prbsOver", "BITS", "OFF", 79, 0u},
    {"prbsOver", "BITS", "RS:DCC", 79, 1u},
    {"prbsOver", "BITS", "MS:DCC", 79, 2u},
    {"prbsOver", "BITS", "E1", 79, 3u},
    {"prbsOver", "BITS", "E2", 79, 4u},
    {"prbsOver", "BITS", "N1", 79, 5u},
    {"prbsOver", "BITS", "N2", 79, 6u},
    {"prbsOver", "BITS", "F2", 79, 7u},
    {"prbsPatt", "BROAD", "PRBS31", 80, 0u},
    {"prbsPatt", "BROAD", "PRBS23", 80, 1u},
    {"prbsPatt", "BROAD", "PRBS20", 80, 2u},
    {"prbsPatt", "BROAD", "PRBS15", 80, 3u},
    {"prbsPatt", "BROAD", "PRBS11", 80, 4u},
    {"prbsPatt", "BROAD", "PRBS9", 80, 5u},
    {"prbsPatt", "BROAD", "PRBS7", 80, 6u},
    {"prbsPatt", "BROAD", "FIX1010", 80, 7u},
    {"prbsPatt", "BROAD", "FIX1111", 80, 8u},
    {"prbsPatt", "BROAD", "FIX0000", 80, 9u},
    {"prbsPatt", "BROAD", "FIX1100", 80, 10u},
    {"prbsPatt", "BROAD", "3IN24", 80, 11u},
    {"prbsPatt", "BROAD", "1IN8", 80, 15u},
    {"prbsPatt", "BROAD", "2IN8", 80, 16u},
    {"prbsPatt", "BROAD", "QRSS", 80, 12u},
    {"prbsPatt", "BROAD", "DALY", 80, 13u},
    {"prbsPatt", "BROAD", "NET55", 80, 17u},
    {"prbsPatt", "BROAD", "OCT55", 80, 18u},
    {"prbsPatt", "BROAD", "DWORD", 80, 14u},
    {"prbsPatt", "BROAD", "DWORD32_1", 80, 19u},
    {"prbsPatt", "BROAD", "DWORD32_2", 80, 20u},
    {"prbsPatt", "BROAD", "DWORD32_3", 80, 21u},
    {"prbsPatt", "BROAD", "DWORD32_4", 80, 22u},
    {"prbsPatt", "BROAD", "DWORD32_5", 80, 23u},
    {"prbsPatt", "BROAD", "DWORD32_6", 80, 24u},
    {"prbsPatt", "BROAD", "DWORD32_7", 80, 25u},
    {"prbsPatt", "BROAD", "DWORD32_8", 80, 26u},
    {"prbsPatt", "BROAD", "DWORD32_9", 80, 27u},
    {"prbsPatt", "BROAD", "DWORD32_10", 80, 28u},
    {"ptrSeqType", "BRST", "BAS", 81, 0u},
    {"ptrSeqType", "BRST", "SING:ALT", 81, 1u},
    {"ptrSeqType", "BRST", "REG:ADD", 81, 2u},
    {"ptrSeqType", "BRST", "REG:CNL", 81, 3u},
    {"ptrSeqType", "BRST", "DBL:ALT", 81, 4u},
    {"ptrSeqType", "BRST", "BURST", 81, 5u},
    {"ptrSeqType", "BRST", "TRANS:BURST", 81, 6u},
    {"ptrSeqType", "BRST", "87_3", 81, 7u},
    {"ptrSeqType", "BRST", "87_3:ADD", 81, 8u},
    {"ptrSeqType", "BRST", "87_3:CNL", 81, 9u},
    {"ptrSeqType", "BRST", "PER:ADD", 81, 10u},
    {"ptrSeqType", "BRST", "PER:CNL", 81, 11u},
    {"rsTraceLen", "BULK", "1BYTE", 82, 0u},
    {"rsTraceLen", "BULK", "16BYTES", 82, 1u},
    {"rtdCalType", "BURST", "OFF", 83, 0u},
    {"rtdCalType", "BURST", "DIFF", 83, 1u},
    {"rtdCalType", "BURST", "VAL", 83, 2u},
    {"sdhApsDec", "CAL", "LINEAR", 84, 0u},
    {"sdhApsDec", "CAL", "RING", 84, 1u},
    {"sdhAuIntType", "C-BIT", "CONT", 85, 0u},
    {"sdhAuIntType", "C-BIT", "SING", 85, 1u},
    {"sdhAuMove", "CDU1", "INC", 86, 0u},
    {"sdhAuMove", "CDU1", "DEC", 86, 1u},
    {"sdhAuMove", "CDU1", "NEW", 86, 2u},
    {"sdhAuType", "CDU2", "AU4", 87, 1u},
    {"sdhAuType", "CDU2", "AU3", 87, 0u},
    {"sdhRate", "CHAN", "STM1", 88, 0u},
    {"sdhRate", "CHAN", "STM4", 88, 1u},
    {"sdhRate", "CHAN", "STM16", 88, 2u},
    {"sdhRate", "CHAN", "STM0", 88, 3u},
    {"sdhStm0eLineLevel", "CLEAR", "HIGH", 89, 0u},
    {"sdhStm0eLineLevel", "CLEAR", "DSX", 89, 1u},
    {"sdhStm0eLineLevel", "CLEAR", "MON", 89, 2u},
    {"sdhStm0eLineLevel", "CLEAR", "LOW", 89, 3u},
    {"sdhSts145mAutoMode", "CLK", "DS1", 90, 0u},
    {"sdhSts145mAutoMode", "CLK", "DS3", 90, 1u},
    {"sdhSts1AutoMode", "CLOC", "STS1", 91, 0u},
    {"sdhSts1AutoMode", "CLOC", "VT15", 91, 1u},
    {"sdhVcType", "CNL", "TU11_VC11", 92, 0u},
    {"sdhVcType", "CNL", "TU12_VC11", 92, 1u},
    {"sdhVcType", "CNL", "VC12", 92, 2u},
    {"sdhVcType", "CNL", "VC3", 92, 3u},
    {"sdhVcType", "CNL", "VC4", 92, 4u},
    {"sdhVcType", "CNL", "VC4_4C", 92, 5u},
    {"sdhVcType", "CNL", "VC4_16C", 92, 6u},
    {"sdhWaveLength", "CNT", "1310NM", 93, 0u},
    {"sdhWaveLength", "CNT", "1550NM", 93, 1u},
    {"sonetRate", "CODE", "STS3", 94, 0u},
    {"sonetRate", "CODE", "STS12", 94, 1u},
    {"sonetRate", "CODE", "STS48", 94, 2u},
    {"sonetRate", "CODE", "STS1", 94, 3u},
    {"sonetVcType", "COM", "VT15", 95, 0u},
    {"sonetVcType", "COM", "VT2", 95, 2u},
    {"sonetVcType", "COM", "STS1", 95, 3u},
    {"sonetVcType", "COM", "STS3C", 95, 4u},
    {"sonetVcType", "COM", "STS12C", 95, 5u},
    {"sonetVcType", "COM", "STS48C", 95, 6u},
    {"thruType", "COMP", "NORM", 96, 0u},
    {"thruType", "COMP", "PAYL", 96, 1u},
    {"thruType", "COMP", "TRANS", 96, 2u},
    {"thruType", "COMP", "DROP", 96, 3u},
    {"timeUnit", "CONFIG", "SEC", 97, 0u},
    {"timeUnit", "CONFIG", "MIN", 97, 1u},
    {"timeUnit", "CONFIG", "HR", 97, 2u},
    {"timeUnit", "CONFIG", "DAY", 97, 3u},
    {"txDs3LineLevelValue", "CONT", "HI", 98, 0u},
    {"txDs3LineLevelValue", "CONT", "DSX", 98, 1u},
    {"txDs3LineLevelValue", "CONT", "DSX450", 98, 2u},
    {"txDs3LineLevelValue", "CONT", "DSX900", 98, 3u},
    {"txLineLevelValue", "COPY", "HI", 99, 0u},
    {"txLineLevelValue", "COPY", "DSX", 99, 1u},
};

// Uses the same fixture, whose command range has to cover kFormBase plus the highest index in the
// table, 99. A form without an object under its number would fail its line instead of recording a
// code.
class ParserForms : public ParserTest, public ::testing::WithParamInterface<SFormCase> {};

// Example: the row apsType, "1E-3", "LOS", index 8, code 6 becomes ":JUMP:1E-3 LOS;" and must log
// "C208@0(6u)". The command number proves that the keyword selected the intended form, and the
// argument proves the code.
TEST_P(ParserForms, PassesItsCode)
{
    const SFormCase& c = GetParam();
    // Kept in a named string because Line takes a plain pointer, which has to stay valid for the
    // whole call.
    const std::string line = std::string(":JUMP:") + c.row + " " + c.text + ";";
    EXPECT_TRUE(Line(line.c_str())) << c.form << " " << c.text;
    // The expected log has exactly one entry, so a form that makes a second call or passes a
    // second argument fails as well. The suffix u requires the code to arrive as an unsigned
    // value.
    EXPECT_EQ(m_log,
              (Lines{"C" + std::to_string(TestBranch::kFormBase + c.index) + "@0(" + std::to_string(c.code) + "u)"}))
        << c.form << " " << c.text;
    // These rows are commands without a query, so any text here would be an error message.
    EXPECT_TRUE(m_writer.lines.empty()) << c.form << " " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Table, ParserForms, ::testing::ValuesIn(kFormCases));

// ---- Processor commands ----------------------------------------------------

// The engine's own grammar: the frame and the processor's commands, with no
// command table yet.
TEST(EngineLanguage, FrameAndProcessorCommands)
{
    // The engine's processor class in place of the test one, and with no objects registered. The
    // lines below can therefore use only what the processor handles itself or what fails in the
    // grammar.
    COrsaRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    // Unlike in the fixture, nothing empties this writer between lines. The texts of all calls add
    // up, which the count further down relies on.
    CCollectingWriter writer;
    EXPECT_TRUE(processor.processLine("", &writer));
    EXPECT_TRUE(processor.processLine(":RESET;", &writer));
    // The text for this line is the same as with the test branch, since a stray ";" is rejected
    // before any command table comes into play.
    EXPECT_FALSE(processor.processLine(";", &writer));
    EXPECT_FALSE(processor.processLine(":TX;", &writer));
    // The expected tokens named after the second one depend on the command
    // tables built in; one syntax error is written either way.
    ASSERT_EQ(writer.lines.size(), 2u);
    EXPECT_EQ(writer.lines[0], "syntax error, unexpected ';', expecting end of line");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix alone. The rest of the text is left open.
    EXPECT_EQ(writer.lines[1].rfind("syntax error, unexpected ", 0), 0u) << writer.lines[1];
    // Neither RESET nor a failed line may ask for the end of the session.
    EXPECT_FALSE(processor.ShouldQuit());
    // QUIT counts as a successful line. The request to end is visible only through ShouldQuit, so
    // whoever feeds the lines has to ask for it after each one; the result of processLine doesn't
    // tell.
    EXPECT_TRUE(processor.processLine(":QUIT;", &writer));
    EXPECT_TRUE(processor.ShouldQuit());
}

// Checks that the test processor handles QUIT like the engine's one, and in lower case, as
// keywords are matched without regard to case. The check before the line makes sure that the flag
// is set by this command and was not set from the start.
TEST_F(ParserTest, QuitCallsTheProcessor)
{
    EXPECT_FALSE(m_processor.ShouldQuit());
    EXPECT_TRUE(Line(":quit;"));
    EXPECT_TRUE(m_processor.ShouldQuit());
}

}  // namespace
