/*
 * Checks how a parameter manager turns its values into configuration text and back, through string
 * streams, C files and named files. Many tests fill a CEveryKind with known values, save or load a
 * text, then compare with the golden file, the defaults text or single reads. A load that gets
 * past the start line begins from the defaults, applies the lines and leaves the new values, the
 * defaults or the old values in place. Strict loads fail on a bad line; loose ones keep what came
 * before it. Smaller fixtures cover derived values, stopped flags, shared keys and the file
 * system.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/ResetFunc.h"
#include "engine/core/tests/support/EveryKindParameters.h"
#include "engine/core/tests/support/RecordingExecutable.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing golden file shows up as a text
// mismatch in the comparisons.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder comes from the build: __FILE__ may be relative to the compiler's
// working folder (a compiler cache rewrites it), which is not the test's.
std::string DataPath(const char* name)
{
    return std::string(ENGINE_CORE_TEST_DATA) + "/" + name;
}

// The text expected once SetEveryValue has run. It spells the 64-bit maximum as -1, the form that
// the stream Save writes.
std::string Golden()
{
    return ReadFile(DataPath("config_every_kind.txt"));
}

// One instance's manager with every parameter kind.
struct CEveryKind : CEveryKindParameters {
    // Every value the enum's executable applied.
    std::vector<int32_t> applied;
    // Bound to e alone. The base class has built e before this member takes its address, and
    // applied, declared earlier, outlives the callback that fills it.
    CRecordingExecutable enumExe{"enum", nullptr, {&e}};

    CEveryKind()
    {
        enumExe.onExecute = [this] { applied.push_back(e.Read(0)); };
    }

    // The assertion macro needs a void function, and a failure leaves only this helper: the
    // calling test goes on.
    void SetEveryValue() { ASSERT_TRUE(WriteEveryValue()); }

    // Saves group 0 into a string. A failed save is reported without stopping, so the caller still
    // gets whatever text was written.
    std::string Text()
    {
        std::ostringstream o;
        EXPECT_TRUE(manager.Save(o, 0));
        return o.str();
    }

    // With strict set, a bad line fails the load; without it, a bad line just ends the reading.
    // The manager's answer is passed on for the test to check.
    bool Load(const std::string& text, bool strict)
    {
        std::istringstream in(text);
        return manager.Load(in, 0, strict);
    }
};

// A line holds keyword, name, V or I, C or U, and the value. Parameters nobody wrote carry U; the
// shared key test shows C after a write. Arrays begin with their size: 4,1,0,0,2 is the four
// elements 1, 0, 0, 2, and 2,3,1,2,3,4,5,6 is two rows of three. The dependent and the unnamed
// parameter have no line here.
const char kDefaultsText[] = "OrsaConfig Start2\n"
                             "BoolParam T:VALID V U 1\n"
                             "BoolParam T:OFF V U 0\n"
                             "BoolParam T:BOOL V U 0\n"
                             "BoolParam T:INVIS I U 1\n"
                             "EnumParam T:ENUM V U 1\n"
                             "Uint8Param T:U8 V U 10\n"
                             "Uint16Param T:U16 V U 1000\n"
                             "Uint32Param T:U32 V U 0\n"
                             "Uint64Param T:U64 V U 0\n"
                             "FloatParam T:FLOAT V U 2.5\n"
                             "FloatParam T:BIGFLOAT V U 0\n"
                             "FloatParam T:TINY V U 1\n"
                             "StringParam T:STRING V U none\n"
                             "Uint8ArrayParam T:U8ARR V U 4,1,0,0,2\n"
                             "Uint8MultiArrayParam T:U8MULTI V U 2,3,1,2,3,4,5,6\n"
                             "BoolArrayParam T:BARR V U 3,0,0,0\n"
                             "BoolMultiArrayParam T:BMULTI V U 2,2,1,1,1,1\n"
                             "Uint32Param T:LIMITED V U 3\n"
                             "OrsaConfig End\n";

// Reads the values behind the golden text. From each array it takes an element that differs from
// the default: index 2 of U8ARR is 7 instead of 0, and row 1, column 2 of U8MULTI, the last of its
// six elements, is 9 instead of 6.
void ExpectGoldenValues(CEveryKind& k)
{
    EXPECT_TRUE(k.b.Read(0));
    EXPECT_TRUE(k.invisible.Read(0));
    EXPECT_EQ(k.e.Read(0), 2);
    EXPECT_EQ(k.u8.Read(0), 200);
    EXPECT_EQ(k.u16.Read(0), 65535);
    EXPECT_EQ(k.u32.Read(0), 4294967295u);
    EXPECT_EQ(k.u64.Read(0), UINT64_MAX);
    // The floats are compared exactly, so the text has to carry enough digits: with six of them
    // 1234567 would become 1.23457e+06 and read back as 1234570.
    EXPECT_EQ(k.f.Read(0), 0.1f);
    EXPECT_EQ(k.big.Read(0), 1234567.0f);
    EXPECT_EQ(k.tiny.Read(0), 1e-07f);
    EXPECT_STREQ(k.s.Read(0), "file_1.cfg");
    EXPECT_EQ(k.arr.Read(2, 0), 7);
    EXPECT_EQ(k.multi.Read(1, 2, 0), 9);
    EXPECT_TRUE(k.barr.Read(1, 0));
    EXPECT_FALSE(k.bmulti.Read(1, 0, 0));
    EXPECT_EQ(k.dependent.Read(0), 6);
    EXPECT_FALSE(k.unnamed.Read(0));  // never saved: back at its default
    EXPECT_EQ(k.limited.Read(0), 4u);
    // A load must close its transaction on return, or the next StartWrite from another thread
    // would wait.
    EXPECT_FALSE(k.manager.InTransaction(0));
}

// Replaces the first match only. Without a match the text comes back unchanged, and the caller's
// comparison shows the difference.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(ConfigSave, EveryKindMatchesGolden)
{
    CEveryKind k;
    k.SetEveryValue();
    EXPECT_EQ(k.Text(), Golden());
}

TEST(ConfigSave, DefaultsWriteValidParametersOnly)
{
    CEveryKind k;
    // Nothing was written, so this pins the U marks and the order of the lines as well as the
    // values.
    EXPECT_EQ(k.Text(), kDefaultsText);
}

// The C file form differs from the stream form in one line: the 64-bit maximum is spelled
// 18446744073709551615 and not -1. Both spellings load back to UINT64_MAX, as the second half of
// this test and the golden load show.
TEST(ConfigSave, FileFormWritesUint64Unsigned)
{
    CEveryKind k;
    k.SetEveryValue();
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(k.manager.Save(file, 0));
    // After the save the position is at the end, and C asks for a repositioning or a flush between
    // writing and reading the same stream.
    std::rewind(file);
    std::string text;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    EXPECT_EQ(text, Replace(Golden(), "Uint64Param T:U64 V C -1", "Uint64Param T:U64 V C 18446744073709551615"));

    CEveryKind other;
    EXPECT_TRUE(other.Load(text, true));
    ExpectGoldenValues(other);
}

TEST(ConfigSave, FileFormFailsWhenTheTextDoesNotReachTheFile)
{
    CEveryKind k;
    k.SetEveryValue();
    // A full device takes the short text into the stream's buffer; only the
    // flush finds no room.
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Save has to flush before it answers; if it left that to fclose, it would report success
    // here.
    EXPECT_FALSE(k.manager.Save(full, 0));
    std::fclose(full);
    // A stream that cannot be written fails at the first write.
    FILE* readOnly = std::fopen("/dev/null", "r");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_FALSE(k.manager.Save(readOnly, 0));
    std::fclose(readOnly);
    // The same text to a file that takes it succeeds.
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(k.manager.Save(file, 0));
    std::fclose(file);
}

// A word of the text ends at whitespace and holds at most 99 characters, so Save drops the whole
// line of a string that breaks either rule. The value itself passes the vote and stays in the
// manager. The reader keeps the same length limit, see StringTooLong and StringLongest in the
// failure table.
TEST(ConfigSave, TextThatCannotBeReadBackIsLeftOut)
{
    const std::string longest(99, 'w');
    struct Case {
        std::string value;
        bool saved;
    } cases[] = {
        {"a b", false},
        {"tab\there", false},
        {std::string(100, 'w'), false},
        {longest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CEveryKind k;
        k.manager.StartWrite(0);
        k.s.Write(c.value.c_str(), 0);
        k.u8.Write(42, 0);
        ASSERT_TRUE(k.manager.Vote(0));
        k.manager.Execute(0);
        const std::string text = k.Text();
        EXPECT_EQ(text.find("T:STRING") != std::string::npos, c.saved);

        // The rest of the text still loads.
        CEveryKind other;
        EXPECT_TRUE(other.Load(text, true));
        EXPECT_EQ(other.u8.Read(0), 42);
        // For a dropped line the loading side shows its default, none, because a load starts from
        // the defaults.
        EXPECT_STREQ(other.s.Read(0), c.saved ? c.value.c_str() : "none");
    }
}

TEST(ConfigLoad, GoldenRestoresEveryValue)
{
    CEveryKind k;
    EXPECT_TRUE(k.Load(Golden(), true));
    ExpectGoldenValues(k);
    EXPECT_EQ(k.Text(), Golden());
}

// Rewrites the golden text in the older form: the start word is Start, and a parameter line has
// three words, without the two marks. BoolParam T:BOOL V C 1 becomes BoolParam T:BOOL 1. The
// values must come back the same.
TEST(ConfigLoad, OldStartLineWithoutMarkers)
{
    std::istringstream golden(Golden());
    std::ostringstream old;
    std::string line;
    while (std::getline(golden, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        std::string word;
        // Splitting at blanks is enough, since a saved value holds none: the value is the one word
        // w[4].
        while (words >> word)
            w.push_back(word);
        if (w[0] == "OrsaConfig")
            old << "OrsaConfig " << (w[1] == "Start2" ? "Start" : w[1]) << "\n";
        else
            old << w[0] << ' ' << w[1] << ' ' << w[4] << "\n";
    }
    CEveryKind k;
    EXPECT_TRUE(k.Load(old.str(), true));
    ExpectGoldenValues(k);
}

// One float can be spelled in several ways: 1e-07 and 1.00000001e-07 round to the same number, as
// do 0.1 and 0.100000001. A spelling that was cut to six digits is read as it stands, 1234570.
TEST(ConfigLoad, FloatForms)
{
    struct Case {
        const char* word;
        float value;
    } cases[] = {
        {"2.5", 2.5f},
        {"1e-07", 1e-07f},
        {"1.00000001e-07", 1e-07f},
        {"1.23457e+06", 1234570.0f},  // the short form loses digits
        {"1234567", 1234567.0f},
        {"0.1", 0.1f},
        {"0.100000001", 0.1f},
        {"-3", -3.0f},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        CEveryKind k;
        EXPECT_TRUE(
            k.Load(std::string("OrsaConfig Start2\nFloatParam T:FLOAT V C ") + c.word + "\nOrsaConfig End\n", true));
        // A NaN is unequal to itself, so equality cannot check it.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(k.f.Read(0)));
        else
            EXPECT_EQ(k.f.Read(0), c.value);

        // Saved again, it reads back to the same value.
        CEveryKind other;
        EXPECT_TRUE(other.Load(k.Text(), true));
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(other.f.Read(0)));
        else
            EXPECT_EQ(other.f.Read(0), c.value);
    }
}

// Unchanged: nothing applied; Restored: the values before the load, applied
// again over the defaults; Defaults; Partial: see check.
enum class eAfter { Unchanged, Restored, Defaults, Partial };

// One row of the failure table: a text, how to load it and what must hold afterwards. The test
// calls check for Partial rows alone, so the others pass nullptr. A row that leaves out messages
// expects none.
struct FailureCase {
    const char* name;
    std::string text;
    bool strict;
    bool result;
    eAfter after;
    std::function<void(CEveryKind&)> check;  // for Partial
    size_t messages = 0;                     // refusals left in the error logger
};

// Opens a text with one good line. T:BOOL is 0 by default, so finding it set after a loose load
// shows that the line was kept, and finding it 0 shows that the whole load was dropped.
const std::string kStart = "OrsaConfig Start2\nBoolParam T:BOOL V C 1\n";
const std::string kEnd = "OrsaConfig End\n";

// Two sorts of failure are kept apart. A format error ends the reading: a strict load puts the old
// values back, a loose one keeps the lines before the error, and no message is left. A value that
// the vote refuses leaves one message and drops the whole load, so the loose form ends at the
// defaults, without even the good T:BOOL line.
std::vector<FailureCase> FailureCases()
{
    // For loose loads that stop at the second line. T:BOOL has its value from the text, while u8
    // is at the default 10, neither the 200 from before the load nor the 7 on a later line, and
    // the array element is 0 instead of 7.
    auto onlyBool = [](CEveryKind& k) {
        EXPECT_TRUE(k.b.Read(0));
        EXPECT_EQ(k.u8.Read(0), 10);
        EXPECT_EQ(k.arr.Read(2, 0), 0);
    };
    // A good U8ARR value is 4,1,0,7,2; the array rows break its count, its number of elements or
    // its separator. For the two-dimensional kinds the shape counts and not just the total: 3,2
    // holds six elements like 2,3 and is still refused. Words with a zero byte are built with an
    // explicit length, as a plain literal would end at the zero and leave the valid name T:U8. The
    // enum takes 0 to 3, so 4 is the first value too high. 1e50 is beyond a float and counts as a
    // format error, without a message.
    return {
        {"BadStartWord", "OrsaConfig Begin\n" + kEnd, true, false, eAfter::Unchanged, nullptr},
        {"BadStartWordLoose", "OrsaConfig Begin\n" + kEnd, false, false, eAfter::Unchanged, nullptr},
        {"BadFirstWord", "Orsa Start2\n" + kEnd, true, false, eAfter::Unchanged, nullptr},
        {"EmptyText", "", false, false, eAfter::Unchanged, nullptr},
        // Cut right after its start line: no configuration, but the loose load
        // takes the defaults.
        {"StartLineOnly", "OrsaConfig Start2\n", true, false, eAfter::Restored, nullptr},
        {"StartLineOnlyLoose", "OrsaConfig Start2\n", false, true, eAfter::Defaults, nullptr},
        {"OldStartLineOnly", "OrsaConfig Start\n", true, false, eAfter::Restored, nullptr},
        {"UnknownNameStrict", kStart + "BoolParam T:NOPE V C 1\nUint8Param T:U8 V C 7\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"UnknownNameLoose", kStart + "BoolParam T:NOPE V C 1\nUint8Param T:U8 V C 7\n" + kEnd, false, true,
         eAfter::Partial, onlyBool},
        {"MissingEndStrict", kStart + "Uint8Param T:U8 V C 7\n", true, false, eAfter::Restored, nullptr},
        {"MissingEndLoose", kStart + "Uint8Param T:U8 V C 7\n", false, true, eAfter::Partial,
         [](CEveryKind& k) {
             // The end line is missing, but both parameter lines are complete, so both are kept.
             EXPECT_TRUE(k.b.Read(0));
             EXPECT_EQ(k.u8.Read(0), 7);
         }},
        {"WrongEndWord", kStart + "OrsaConfig Stop\n", true, false, eAfter::Restored, nullptr},
        {"ValueMissing", kStart + "Uint8Param T:U8 V C", true, false, eAfter::Restored, nullptr},
        {"HalfLine", kStart + "Uint8Param T:U8", true, false, eAfter::Restored, nullptr},
        {"ArrayTooShortStrict", kStart + "Uint8ArrayParam T:U8ARR V C 3,1,0,7\n" + kEnd, true, false, eAfter::Restored,
         nullptr},
        {"ArrayTooShortLoose", kStart + "Uint8ArrayParam T:U8ARR V C 3,1,0,7\n" + kEnd, false, true, eAfter::Partial,
         onlyBool},
        {"ArrayTooLong", kStart + "Uint8ArrayParam T:U8ARR V C 5,1,0,7,2,9\n" + kEnd, true, false, eAfter::Restored,
         nullptr},
        {"ArrayElementsMissing", kStart + "Uint8ArrayParam T:U8ARR V C 4,1,0,7\n" + kEnd, true, false, eAfter::Restored,
         nullptr},
        {"ArrayElementsExtra", kStart + "Uint8ArrayParam T:U8ARR V C 4,1,0,7,2,9\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"ArrayBadSeparator", kStart + "Uint8ArrayParam T:U8ARR V C 4,1,0,7;2\n" + kEnd, true, false, eAfter::Restored,
         nullptr},
        {"MultiArrayWrongShape", kStart + "Uint8MultiArrayParam T:U8MULTI V C 3,2,1,2,3,4,5,9\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"BoolMultiArrayWrongShape", kStart + "BoolMultiArrayParam T:BMULTI V C 1,4,1,1,0,1\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"NameTooLong", kStart + "BoolParam " + std::string(100, 'N') + " V C 1\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"StringTooLong", kStart + "StringParam T:STRING V C " + std::string(100, 's') + "\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"StringLongest", kStart + "StringParam T:STRING V C " + std::string(99, 's') + "\n" + kEnd, true, true,
         eAfter::Partial,
         [](CEveryKind& k) {
             // 99 characters are the longest word the reader takes; the row before this one has
             // 100 and is refused.
             EXPECT_TRUE(k.b.Read(0));
             EXPECT_EQ(std::string(k.s.Read(0)), std::string(99, 's'));
         }},
        {"KeywordTooLong", kStart + std::string(100, 'K') + " T:BOOL V C 1\n" + kEnd, true, false, eAfter::Restored,
         nullptr},
        // A word holding a zero byte is no word of the text.
        {"NameWithZeroByte", kStart + "Uint8Param " + std::string("T:U8\0x", 6) + " V C 7\n" + kEnd, true, false,
         eAfter::Restored, nullptr},
        {"StringWithZeroByteLoose", kStart + "StringParam T:STRING V C " + std::string("\0\0\0", 3) + " none\n" + kEnd,
         false, true, eAfter::Partial,
         [](CEveryKind& k) {
             // Reading stops at the word of zero bytes, so the string keeps its default, while the
             // T:BOOL line before it counts.
             EXPECT_TRUE(k.b.Read(0));
             EXPECT_STREQ(k.s.Read(0), "none");
         }},
        {"EnumMinusOneStrict", kStart + "EnumParam T:ENUM V C -1\n" + kEnd, true, false, eAfter::Restored, nullptr, 1},
        // The refused change is recovered; the load still answers true.
        {"EnumMinusOneLoose", kStart + "EnumParam T:ENUM V C -1\n" + kEnd, false, true, eAfter::Defaults, nullptr, 1},
        {"EnumAtCount", kStart + "EnumParam T:ENUM V C 4\n" + kEnd, true, false, eAfter::Restored, nullptr, 1},
        {"OutOfRangeStrict", kStart + "Uint8Param T:U8 V C 201\n" + kEnd, true, false, eAfter::Restored, nullptr, 1},
        {"KeywordOfAnotherKind", kStart + "Uint8Param T:BOOL V C 1\n" + kEnd, true, false, eAfter::Restored, nullptr},
        {"UnknownKeyword", kStart + "ByteParam T:U8 V C 1\n" + kEnd, true, false, eAfter::Restored, nullptr},
        {"BoolNotZeroOrOne", kStart + "BoolParam T:VALID V C 2\n" + kEnd, true, false, eAfter::Restored, nullptr},
        {"Uint32WrittenUnsigned", kStart + "Uint32Param T:U32 V C 4294967295\n" + kEnd, true, false, eAfter::Restored,
         nullptr},
        {"NumberWithTail", kStart + "Uint8Param T:U8 V C 12abc\n" + kEnd, true, false, eAfter::Restored, nullptr},
        {"FloatGarbage", kStart + "FloatParam T:FLOAT V C abc\n" + kEnd, true, false, eAfter::Restored, nullptr},
        {"FloatOutOfRange", kStart + "FloatParam T:FLOAT V C 1e50\n" + kEnd, true, false, eAfter::Restored, nullptr},
    };
}

// The test library finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. A failing row is then shown by its name instead of the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigLoadFailure : public ::testing::TestWithParam<FailureCase> {};

// Starts from the golden values, runs one load and checks its answer, the closed transaction, the
// values left behind, what reached the enum's executable and how many messages were added.
TEST_P(ConfigLoadFailure, EndsAsExpected)
{
    const FailureCase& c = GetParam();
    CEveryKind k;
    k.SetEveryValue();
    const size_t errorsBefore = k.logger.GetErrorCount();
    // Forgets the enum values applied while filling in, so that what is found later comes from the
    // load alone.
    k.applied.clear();

    EXPECT_EQ(k.Load(c.text, c.strict), c.result);
    EXPECT_FALSE(k.manager.InTransaction(0));
    switch (c.after) {
    case eAfter::Unchanged:
        EXPECT_EQ(k.Text(), Golden());
        // A refused start line must not even trigger the reset to the defaults, so the executable
        // stays idle.
        EXPECT_TRUE(k.applied.empty());
        break;
    case eAfter::Restored:
        EXPECT_EQ(k.Text(), Golden());
        // The values the text never holds come back too.
        EXPECT_EQ(k.dependent.Read(0), 6);
        EXPECT_TRUE(k.unnamed.Read(0));
        // The load has applied the enum's default, 1, before it failed. Putting back the stored
        // value without running the executable would leave that 1 as the last one applied.
        ASSERT_FALSE(k.applied.empty());
        EXPECT_EQ(k.applied.back(), 2) << "the old value reached the hardware last";
        break;
    case eAfter::Defaults: EXPECT_EQ(k.Text(), kDefaultsText); break;
    case eAfter::Partial: c.check(k); break;
    }
    // Nothing out of range ever reaches an executable.
    for (int32_t v : k.applied) {
        // Neither the -1 nor the 4 of the refused rows may show up here, not even for a moment
        // before the values are put back.
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 4);
    }
    // A refusal by range or rule leaves its one message; format errors none.
    EXPECT_EQ(k.logger.GetErrorCount(), errorsBefore + c.messages);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, ConfigLoadFailure, ::testing::ValuesIn(FailureCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

TEST(ConfigLoad, InsideTheCallersTransaction)
{
    CEveryKind k;
    k.manager.StartWrite(0);
    // Still pending when the load begins. The load drops it, and the final check finds the 200 of
    // the golden text.
    k.u8.Write(99, 0);
    // Must not wait for its own caller; the load ends the transaction.
    EXPECT_TRUE(k.Load(Golden(), true));
    EXPECT_FALSE(k.manager.InTransaction(0));
    ExpectGoldenValues(k);
    // Shows that a new transaction can be opened and closed right after the load.
    k.manager.StartWrite(0);
    k.manager.Recover(0);
}

// Settings that an auto derives, that a reset function sets and that were
// written over their derived value afterwards.
struct CLinked {
    // Members are built in this order and destroyed in reverse. The logger and the manager have to
    // come before the parameters, and the parameters before the auto, the reset function and the
    // executable that point to them.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CUint8Parameter rate{&manager, "L:RATE", nullptr, 1, 9, 0};
    CUint8Parameter level{&manager, "L:LEVEL", nullptr, 10, 99, 0};
    // Has no name, so no line of a text can set it. It changes through Write, its default or the
    // reset function.
    CUint8Parameter mode{&manager, nullptr, nullptr, 0, 9, 0};
    // Sets the level to ten times the pending rate: rate 3 gives 30. With the rate's limit of 9
    // the result is at most 90, within the level's limit of 99.
    CFunctionAuto levelAuto{&level, {&rate}, [this](uint8_t g) { level.WriteCalc(rate.ReadNew(g) * 10, g); }};
    // Writes 5 at a reset, a value unlike the default 0 and the 7 of the test, so that the mode
    // tells who set it last.
    struct CModeReset : CResetFunc {
        CModeReset(CParamManager* manager, CUint8Parameter* mode) : CResetFunc(manager), m_mode(mode) {}
        void Reset(uint8_t group) override { m_mode->Write(5, group); }
        CUint8Parameter* m_mode;
    } modeReset{&manager, &mode};
    std::vector<int> levels;
    CRecordingExecutable levelExe{"level", nullptr, {&level}};

    CLinked()
    {
        levelExe.onExecute = [this] { levels.push_back(level.Read(0)); };
    }
    // One whole transaction for one value; what the auto derives from it is committed along with
    // it.
    void Write(CUint8Parameter& p, uint8_t value)
    {
        manager.StartWrite(0);
        p.Write(value, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
};

// Putting the old values back by ordinary writes would not do: the rate's return to 3 would run
// levelAuto and turn the kept 42 into 30.
TEST(ConfigLoad, FailedStrictLoadPutsBackWhatTheResetAndTheAutosChanged)
{
    // Three ways to fail: no end line after a good line, nothing after the start line, and a level
    // of 100 above its limit of 99.
    for (const char* text :
         {"OrsaConfig Start2\nUint8Param L:RATE V C 4\n", "OrsaConfig Start2\n",
          "OrsaConfig Start2\nUint8Param L:RATE V C 4\nUint8Param L:LEVEL V C 100\nOrsaConfig End\n"}) {
        SCOPED_TRACE(text);
        CLinked k;
        k.Write(k.rate, 3);    // the level follows: 30
        k.Write(k.level, 42);  // then is set apart from the rate
        k.Write(k.mode, 7);
        k.levels.clear();

        std::istringstream in(text);
        EXPECT_FALSE(k.manager.Load(in, 0, true));
        EXPECT_FALSE(k.manager.InTransaction(0));
        EXPECT_EQ(k.rate.Read(0), 3);
        EXPECT_EQ(k.level.Read(0), 42) << "no auto ran over the kept level";
        EXPECT_EQ(k.mode.Read(0), 7) << "the reset function's value is gone again";
        ASSERT_FALSE(k.levels.empty());
        EXPECT_EQ(k.levels.back(), 42);
        // Only the third text contains 100. It is refused by range and leaves one message; the
        // other two are format errors and leave none.
        EXPECT_EQ(k.logger.GetErrorCount(), std::string(text).find("100") == std::string::npos ? 0u : 1u);

        // A good load afterwards still starts from the defaults.
        std::istringstream good("OrsaConfig Start2\nUint8Param L:RATE V C 4\nOrsaConfig End\n");
        EXPECT_TRUE(k.manager.Load(good, 0, true));
        EXPECT_EQ(k.rate.Read(0), 4);
        // The text has no line for the level, so it follows the rate again, 4 * 10. The 42 and the
        // 7 from before do not survive a good load.
        EXPECT_EQ(k.level.Read(0), 40);
        EXPECT_EQ(k.mode.Read(0), 5);
    }
}

// A run flag that transmits by itself once set, and its rate.
struct CInjection {
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CBoolParameter run{&manager, "I:RUN", nullptr, false};
    CUint8Parameter rate{&manager, "I:RATE", nullptr, 0, 9, 0};
    std::vector<std::string> log;
    CRecordingExecutable runExe{"run", &log, {&run}};
    CRecordingExecutable rateExe{"rate", &log, {&rate}};
};

// A load at power-on brings the run flag back false in the same transaction,
// so that it never goes out set, with the rest as saved; a load without the
// list restores it as saved, and a refused one changes nothing.
TEST(ConfigLoad, StoppedFlagsComeBackFalseWithTheRestAsSaved)
{
    const std::string text = "OrsaConfig Start2\nBoolParam I:RUN V C 1\nUint8Param I:RATE V C 7\nOrsaConfig End\n";
    {
        CInjection k;
        std::istringstream in(text);
        // The list names the flags that must end up false, whatever the text says about them.
        EXPECT_TRUE(k.manager.Load(in, 0, true, {&k.run}));
        EXPECT_FALSE(k.run.Read(0));
        EXPECT_EQ(k.rate.Read(0), 7);
        // The reset runs the executable with the default, false. The 1 from the text is taken back
        // before the commit, so the flag counts as unchanged and causes no second run.
        EXPECT_EQ(k.runExe.runs, 1) << "once, by the reset";
        EXPECT_FALSE(k.manager.InTransaction(0));
    }
    {
        CInjection k;
        std::istringstream in(text);
        EXPECT_TRUE(k.manager.Load(in, 0, true));
        EXPECT_TRUE(k.run.Read(0)) << "a load the user asks for restores the run as saved";
        EXPECT_EQ(k.rate.Read(0), 7);
    }
    {
        CInjection k;
        CParamManager other{nullptr, &k.logger};
        CBoolParameter foreign{&other, "I:RUN", nullptr, true};
        std::istringstream in(text);
        // The foreign flag has the same name as run, so choosing by name would stop run too. The
        // null entry is skipped.
        EXPECT_TRUE(k.manager.Load(in, 0, true, {nullptr, &foreign}));
        EXPECT_TRUE(k.run.Read(0)) << "only this manager's parameters are stopped";
        EXPECT_TRUE(foreign.Read(0));
    }
    {
        CInjection k;
        std::istringstream in("OrsaConfig Start2\nBoolParam I:RUN V C 1\nUint8Param I:RATE V C 70\nOrsaConfig End\n");
        // 70 is above the limit of 9, so the load is refused and both values are as they were
        // before it.
        EXPECT_FALSE(k.manager.Load(in, 0, true, {&k.run}));
        EXPECT_FALSE(k.run.Read(0));
        EXPECT_EQ(k.rate.Read(0), 0);
    }
}

// A key shared by a state (enum) and its user value (byte), the state first.
struct CSharedKey {
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    // Registered first under the shared name, so a lookup by name alone, as Find does it, gives
    // this one. The keyword of the line has to decide between the two.
    CEnumParameter state{&manager, 4, "S:AB", nullptr, nullptr, 0};
    CUint8Parameter value{&manager, "S:AB", nullptr, 0, 3, 0};

    void Set(int32_t s, uint8_t v)
    {
        manager.StartWrite(0);
        state.Write(s, 0);
        value.Write(v, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
};

TEST(ConfigSharedKey, EachLineGoesToTheParameterOfItsKind)
{
    CSharedKey saved;
    saved.Set(1, 2);
    std::ostringstream text;
    ASSERT_TRUE(saved.manager.Save(text, 0));
    // The two lines share the name and differ in the keyword; they come in the order of
    // registration.
    EXPECT_EQ(text.str(), "OrsaConfig Start2\nEnumParam S:AB V C 1\nUint8Param S:AB V C 2\nOrsaConfig End\n");

    // The byte's line first: the order of the lines does not matter.
    for (const char* body :
         {"EnumParam S:AB V C 1\nUint8Param S:AB V C 2\n", "Uint8Param S:AB V C 2\nEnumParam S:AB V C 1\n"}) {
        SCOPED_TRACE(body);
        CSharedKey loaded;
        std::istringstream in(std::string("OrsaConfig Start2\n") + body + "OrsaConfig End\n");
        EXPECT_TRUE(loaded.manager.Load(in, 0, true));
        EXPECT_EQ(loaded.state.Read(0), 1);
        EXPECT_EQ(loaded.value.Read(0), 2);
    }

    // A kind no parameter of the key has still fails the load, and changes nothing.
    CSharedKey other;
    // Values other than the defaults, so that a failed load that left the defaults behind would
    // show.
    other.Set(3, 1);
    std::istringstream bad("OrsaConfig Start2\nFloatParam S:AB V C 1.5\nOrsaConfig End\n");
    EXPECT_FALSE(other.manager.Load(bad, 0, true));
    EXPECT_EQ(other.state.Read(0), 3);
    EXPECT_EQ(other.value.Read(0), 1);
}

TEST(ConfigSharedKey, CopyBringsEachValueToTheParameterOfItsKind)
{
    CSharedKey from;
    from.Set(2, 3);
    CSharedKey to;
    // Copy writes into the transaction that the caller has opened, and the caller ends it with
    // Vote and Execute.
    to.manager.StartWrite(0);
    EXPECT_TRUE(to.manager.Copy(&from.manager, 0));
    ASSERT_TRUE(to.manager.Vote(0));
    to.manager.Execute(0);
    EXPECT_EQ(to.state.Read(0), 2);
    EXPECT_EQ(to.value.Read(0), 3);
}

// Saving and loading files in a private directory.
class ConfigFile : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in place, so the template has to be a writable array and
    // not a pointer to a literal.
    void SetUp() override
    {
        char templ[] = "/tmp/config_text_test.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
    }
    // rmdir takes an empty folder only, so a name that a new test creates has to be added to this
    // list, or the folder stays behind. For names that do not exist remove just fails; it also
    // takes the empty folder sub.
    void TearDown() override
    {
        for (const char* name : {"profile", "profile.tmp", "elsewhere", "sub", "fifo", "link"})
            std::remove((dir + "/" + name).c_str());
        ::rmdir(dir.c_str());
    }
    std::string Path(const char* name) const { return dir + "/" + name; }

    std::string dir;
};

TEST_F(ConfigFile, SaveReplacesTheFileWhole)
{
    {
        std::ofstream old(Path("profile"));
        old << "an older and much longer text that must not survive in any part\n";
    }
    CEveryKind k;
    k.SetEveryValue();
    ASSERT_TRUE(k.manager.Save(Path("profile").c_str(), 0));
    EXPECT_EQ(ReadFile(Path("profile")), Golden());
    // A finished save leaves nothing at this name beside the profile.
    EXPECT_NE(::access(Path("profile.tmp").c_str(), F_OK), 0);

    CEveryKind other;
    EXPECT_TRUE(other.manager.Load(Path("profile").c_str(), 0, true));
    ExpectGoldenValues(other);
}

TEST_F(ConfigFile, SaveFailuresAreReported)
{
    CEveryKind k;
    EXPECT_FALSE(k.manager.Save(Path("sub/profile").c_str(), 0));
    // The cast selects the overload for a path; a bare nullptr would fit the one for a FILE as
    // well.
    EXPECT_FALSE(k.manager.Save(static_cast<const char*>(nullptr), 0));
    // A save does not create the missing folder of its path.
    EXPECT_NE(::access(Path("sub").c_str(), F_OK), 0);
}

TEST_F(ConfigFile, LinksPlantedAtATemporaryNameRedirectNothing)
{
    // A link at the old fixed temporary name made every later save fail; a
    // hard link there had the save write into the file outside.
    {
        std::ofstream target(Path("elsewhere"));
        target << "keep\n";
    }
    CEveryKind k;
    k.SetEveryValue();
    // Both functions take the existing name and then the new one, so one loop serves a symbolic
    // link first and a hard link second.
    for (auto plant : {::symlink, ::link}) {
        // Both calls fail if the new name exists already, so whatever the pass before left there
        // has to go first.
        std::remove(Path("profile.tmp").c_str());
        ASSERT_EQ(plant(Path("elsewhere").c_str(), Path("profile.tmp").c_str()), 0);
        ASSERT_TRUE(k.manager.Save(Path("profile").c_str(), 0));
        EXPECT_EQ(ReadFile(Path("profile")), Golden());
        EXPECT_EQ(ReadFile(Path("elsewhere")), "keep\n");
    }
}

// Creating the file with mode 0644 is not enough: under a mask of 077 that gives 0600. The mode
// has to be set in a way that the mask does not touch.
TEST_F(ConfigFile, SavedWithItsOwnModeWhateverTheUmask)
{
    CEveryKind k;
    for (mode_t mask : {000, 077}) {
        // The mask belongs to the whole process, so it is changed around the save alone and put
        // back before the checks.
        const mode_t saved = ::umask(mask);
        ASSERT_TRUE(k.manager.Save(Path("profile").c_str(), 0));
        ::umask(saved);
        struct stat st;
        ASSERT_EQ(::stat(Path("profile").c_str(), &st), 0);
        // 07777 cuts off the file type and keeps the permission bits together with setuid, setgid
        // and sticky.
        EXPECT_EQ(st.st_mode & 07777, 0644u) << mask;
    }
}

TEST_F(ConfigFile, LoadOfMissingFileChangesNothing)
{
    CEveryKind k;
    k.SetEveryValue();
    // Even a loose load fails without a file, and unlike a text with just a start line it does not
    // reset to the defaults.
    EXPECT_FALSE(k.manager.Load(Path("profile").c_str(), 0, false));
    EXPECT_EQ(k.Text(), Golden());
}

// A FIFO, a folder or a link to a FIFO at the name fails the load at once,
// with no writer to wait for, and changes nothing; a save over either leaves
// it standing.
TEST_F(ConfigFile, NameThatIsNoRegularFileIsRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(Path("sub").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(Path("fifo").c_str(), Path("link").c_str()), 0);
    CEveryKind k;
    k.SetEveryValue();
    for (const char* name : {"fifo", "sub", "link"}) {
        SCOPED_TRACE(name);
        for (bool strict : {true, false})
            EXPECT_FALSE(k.manager.Load(Path(name).c_str(), 0, strict));
        EXPECT_FALSE(k.manager.InTransaction(0));
        EXPECT_EQ(k.Text(), Golden());
    }
    EXPECT_FALSE(k.manager.Save(Path("fifo").c_str(), 0));
    EXPECT_FALSE(k.manager.Save(Path("sub").c_str(), 0));
    struct stat st;
    // lstat looks at the name itself, so a regular file put in place of the FIFO would be noticed.
    ASSERT_EQ(::lstat(Path("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
