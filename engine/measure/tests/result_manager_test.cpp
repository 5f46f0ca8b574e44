// The result manager: the results text, saved sets in a directory, the
// collector and the results invalidation.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/ResultsCollector.h"
#include "engine/measure/ResultsExecutable.h"
#include "engine/measure/tests/support/EveryKindResults.h"
#include "engine/measure/tests/support/ResultTestSupport.h"

namespace {

// This name is exactly as long as a word of the text may be: the good texts load it, and the bad
// texts fail once a single letter is added to it.
const std::string& kLongName = CEveryKindResults::kLongName;

// One instance's results of every kind, plus an unsaved one, and a parameter
// manager for the setup of a set.
struct CResultSet : CEveryKindResults {
    CParamManager params{nullptr, nullptr};
    // Declared after params, whose address its constructor takes, so it is built after the manager
    // and destroyed before it.
    CUint32Parameter setting{&params, "S:SETTING", nullptr, 5, 1000, 0};

    // A parameter changes only through this sequence: open a write, write the value, let the vote
    // accept it, then execute. Tests that change two parameters at once repeat the steps
    // themselves, to keep both writes in one transaction.
    void SetSetting(uint32_t value)
    {
        params.StartWrite(0);
        setting.Write(value, 0);
        // A fatal assertion leaves only this helper, so after a refused vote Execute is skipped
        // but the calling test runs on with the failure recorded.
        ASSERT_TRUE(params.Vote(0));
        params.Execute(0);
    }

    std::string Text()
    {
        std::ostringstream text;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // has a return value.
        EXPECT_TRUE(manager.Save(text, 0));
        return text.str();
    }
};

// The saved lines of a filled set, in name order.
std::string FilledText()
{
    // Word array elements are written signed, so 0x80000000 appears as -2147483648, while the
    // scalar C:U32 stays unsigned. FLT_MAX is written as Max, and a result flagged as not a number
    // as NaN. The history and the unsaved result have no line even though they are filled.
    return "OrsaResult Start\n"
           "BoolResult A:BOOL 1\n"
           "Int32Result B:I32 -2147483648\n"
           "Int8Result B:I8 -128\n"
           "Uint16Result B:U16 40000\n"
           "Uint8Result B:U8 255\n"
           "Uint32Result C:U32 4294967295\n"
           "Uint64Result C:U64 18364758544493064720\n"
           "FloatResult D:F 1.0000001\n"
           "FloatResult D:NAN NaN\n"
           "EnumResult E:ENUM 3\n"
           "Uint32ArrayResult F:A32 2,-2147483648,7\n"
           "Uint8ArrayResult F:A8 3,0,128,255\n"
           "FloatArrayResult F:FA 3 , Max , -0.1 , 1e-30\n"
           "FloatListResult G:LIST 3 , 2.5 , 3.5 , Max\n"
           "Uint32Result " +
           kLongName +
           " 11\n"
           "OrsaResult End\n";
}

TEST(ResultsText, SavesSaveableValidResultsInNameOrder)
{
    // Nothing is written yet, so the first save yields just the two frame lines: invalid results
    // are left out rather than saved with some default.
    CResultSet set;
    EXPECT_EQ(set.Text(), "OrsaResult Start\nOrsaResult End\n");
    set.Fill();
    EXPECT_EQ(set.Text(), FilledText());
}

TEST(ResultsText, RoundTripRestoresEveryValue)
{
    CResultSet set;
    set.Fill();
    // Taken before the results are invalidated, as the reference for the whole-state comparison at
    // the end.
    const std::string before = set.State();
    const std::string text = set.Text();

    // Clears the filled values, so whatever is valid after the load must have come from the text.
    set.manager.InvalidateResults(0);
    std::istringstream in(text);
    EXPECT_TRUE(set.manager.Load(in, 0));

    EXPECT_EQ(set.u32.Read(0), 4294967295u);
    EXPECT_EQ(set.u64.Read(0), 0xFEDCBA9876543210ull);
    // The comparison is exact: the saved 1.0000001 has enough digits to be read back as the
    // nearest float, 1.00000012f.
    EXPECT_EQ(set.f.Read(0), 1.00000012f);
    EXPECT_EQ(set.a32.Read(0, 0), 0x80000000u);
    EXPECT_EQ(set.fa.Read(0, 0), FLT_MAX);
    EXPECT_EQ(set.fa.Read(1, 0), -0.1f);
    EXPECT_EQ(set.list.getSize(0), 3u);
    // "NaN" only sets the flag: the invalidated result stays invalid.
    EXPECT_FALSE(set.nan.IsValid(0));
    // Unsaved results are not in the text.
    EXPECT_FALSE(set.hist.IsValid(0));
    // Load gives no error for results that the text leaves out; they simply keep the state they
    // had before it.
    EXPECT_FALSE(set.unsaved.IsValid(0));

    // These three are what the text cannot bring back, so they are set by hand to their filled
    // values. After that, any difference in State() is a loss in the round trip.
    set.nan.Validate(0);
    set.hist.Write(true, 0);
    set.unsaved.Write(9, 0);
    EXPECT_EQ(set.State(), before);
}

// One text that must load, with the check to run on the set afterwards. The set starts with no
// results written, so a valid result in a check was made valid by the text.
struct SGoodText {
    const char* label;
    std::string body;  // between "OrsaResult Start" and the end of the text
    std::function<void(CResultSet&)> check;
};

// Test names show the label, not the bytes.
void PrintTo(const SGoodText& value, std::ostream* os)
{
    *os << value.label;
}

class ResultsTextGood : public ::testing::TestWithParam<SGoodText> {};

TEST_P(ResultsTextGood, Loads)
{
    CResultSet set;
    // The start line is added here, so a body in the table holds only what follows it. The bad
    // texts carry their own header instead, since some of them test it.
    std::istringstream in("OrsaResult Start\n" + GetParam().body);
    EXPECT_TRUE(set.manager.Load(in, 0));
    GetParam().check(set);
}

// A stream without the end line is accepted here. The directory form is stricter and refuses a
// result file cut before that line, as MissingOrCutFileChangesNothing checks.
const SGoodText kGoodTexts[] = {
    {"frame lines only", "OrsaResult End\n", [](CResultSet& s) { EXPECT_FALSE(s.u32.IsValid(0)); }},
    {"no end line", "Uint32Result C:U32 12\n", [](CResultSet& s) { EXPECT_EQ(s.u32.Read(0), 12u); }},
    {"words after the end line are not read", "OrsaResult End\nUint32Result NOPE 1\n",
     [](CResultSet& s) { EXPECT_FALSE(s.u32.IsValid(0)); }},
    {"Max word", "FloatResult D:F Max\n",
     [](CResultSet& s) {
         EXPECT_TRUE(s.f.IsValid(0));
         EXPECT_EQ(s.f.Read(0), FLT_MAX);
     }},
    {"NaN word on an invalid float", "FloatResult D:F NaN\n",
     [](CResultSet& s) {
         // For a scalar float the word NaN sets a flag and does not make the result valid, so
         // validity and the flag have to be checked separately.
         EXPECT_FALSE(s.f.IsValid(0));
         EXPECT_TRUE(s.f.IsNaN(0));
     }},
    {"Max and NaN words in a float array", "FloatArrayResult F:FA 3 , Max , NaN , 1\n",
     [](CResultSet& s) {
         EXPECT_EQ(s.fa.Read(0, 0), FLT_MAX);
         // In an array NaN is stored as the element itself. It needs isnan, because a NaN compares
         // unequal even to itself and EXPECT_EQ would fail.
         EXPECT_TRUE(std::isnan(s.fa.Read(1, 0)));
         EXPECT_EQ(s.fa.Read(2, 0), 1.0f);
     }},
    {"unsigned form of a word array element", "Uint32ArrayResult F:A32 2,4294967295,-1\n",
     [](CResultSet& s) {
         // Elements are accepted in signed and unsigned form, and both end as the same 32 bits: -1
         // and 4294967295 are 0xFFFFFFFF. A scalar Uint32Result is stricter and refuses -1.
         EXPECT_EQ(s.a32.Read(0, 0), 4294967295u);
         EXPECT_EQ(s.a32.Read(1, 0), 4294967295u);
     }},
    {"a list shorter than its capacity", "FloatListResult G:LIST 1 , 4\n",
     [](CResultSet& s) {
         // The count in the text becomes the size of the list, and anything up to the capacity of
         // 3 is allowed. A fixed array differs: its count must match its size exactly.
         EXPECT_EQ(s.list.getSize(0), 1u);
         EXPECT_EQ(s.list.Read(0, 0), 4.0f);
     }},
    {"a word of the longest length", "Uint32Result " + kLongName + " 3\n",
     [](CResultSet& s) { EXPECT_EQ(s.longName.Read(0), 3u); }},
    {"a history result by its bool tag", "BoolResult A:HIST 1\n", [](CResultSet& s) { EXPECT_TRUE(s.hist.Read(0)); }},
    // A later version's kind of line: no value is read, the load goes on.
    {"unknown type word reads no value", "Int16Result C:U32\nUint8Result B:U8 7\nOrsaResult End\n",
     [](CResultSet& s) {
         // Only the type word and the name are consumed for an unknown kind, so reading resumes at
         // Uint8Result. The name must still be a known one, or the load fails.
         EXPECT_FALSE(s.u32.IsValid(0));
         EXPECT_EQ(s.u8.Read(0), 7);
     }},
    // Byte elements may be written signed: -56 is the byte 200.
    {"signed byte elements", "Uint8ArrayResult F:A8 3,-56,-1,-128\n",
     [](CResultSet& s) {
         EXPECT_TRUE(s.a8.IsValid(0));
         EXPECT_EQ(s.a8.Read(0, 0), 200);
         EXPECT_EQ(s.a8.Read(1, 0), 255);
         // -128 is the lowest signed form that fits a byte and gives 256 - 128 = 128; the bad
         // texts show that -129 is refused.
         EXPECT_EQ(s.a8.Read(2, 0), 128);
     }},
    {"signed and unsigned byte elements mixed", "Uint8ArrayResult F:A8 3,255,-1,0\n",
     [](CResultSet& s) {
         EXPECT_EQ(s.a8.Read(0, 0), 255);
         EXPECT_EQ(s.a8.Read(1, 0), 255);
         EXPECT_EQ(s.a8.Read(2, 0), 0);
     }},
};

// GoogleTest needs distinct names without spaces or punctuation, so "Max word" runs as Max_word.
// Two labels that differ only in punctuation would collide after the replacement.
INSTANTIATE_TEST_SUITE_P(Cases, ResultsTextGood, ::testing::ValuesIn(kGoodTexts),
                         [](const ::testing::TestParamInfo<SGoodText>& info) {
                             std::string name;
                             // The cast to unsigned char matters because isalnum is undefined for
                             // negative values, which a plain char may hold.
                             for (const char* p = info.param.label; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// One complete text that must be refused, header included.
struct SBadText {
    const char* label;
    std::string text;
};

// Test names show the label, not the bytes.
void PrintTo(const SBadText& value, std::ostream* os)
{
    *os << value.label;
}

class ResultsTextBad : public ::testing::TestWithParam<SBadText> {};

// A text that fails changes nothing: not even the lines before the fault.
TEST_P(ResultsTextBad, FailsAndChangesNothing)
{
    CResultSet set;
    set.Fill();
    // One result is left invalid on purpose. Some texts hold the good line "Uint8Result B:U8 7"
    // before the fault, and applying it early would make this result valid and change State().
    set.u8.Invalidate(0);
    const std::string before = set.State();
    std::istringstream in(GetParam().text);
    EXPECT_FALSE(set.manager.Load(in, 0));
    EXPECT_EQ(set.State(), before);
}

// Must stay above kBadTexts: objects in one source file are initialised in order, and the table
// builds its strings from this one.
const std::string kStart = "OrsaResult Start\n";

// Many cases sit one step past a limit: 256 for a byte, 4294967296 for 32 bits, 4 elements for an
// array of 3. The overlong numbers are 1 and 0 padded with zeros to 100 characters, so only their
// length can refuse them. The name with a zero byte is built with its length of 7, since without
// it the string would end at the zero and leave the valid name C:U32.
const SBadText kBadTexts[] = {
    {"empty text", ""},
    {"wrong header", "OrsaConfig Start2\nOrsaResult End\n"},
    {"header without start", "OrsaResult\n"},
    {"end line misspelt", kStart + "OrsaResult Stop\n"},
    {"unknown name after a good line", kStart + "Uint8Result B:U8 7\nUint32Result NOPE 5\nOrsaResult End\n"},
    {"name in another case", kStart + "Uint32Result c:u32 5\n"},
    {"name with a zero byte", kStart + "Uint32Result " + std::string("C:U32\0x", 7) + " 5\n"},
    {"type word without name", kStart + "Uint32Result"},
    {"truncated scalar value", kStart + "Uint8Result B:U8 7\nUint32Result C:U32"},
    {"malformed number", kStart + "Uint32Result C:U32 12x\n"},
    {"negative unsigned", kStart + "Uint32Result C:U32 -1\n"},
    {"unsigned 32 overflow", kStart + "Uint32Result C:U32 4294967296\n"},
    {"unsigned 64 overflow", kStart + "Uint64Result C:U64 18446744073709551616\n"},
    {"byte above its width", kStart + "Uint8Result B:U8 256\n"},
    {"signed byte below its width", kStart + "Int8Result B:I8 -129\n"},
    {"bool other than 0 or 1", kStart + "BoolResult A:BOOL 2\n"},
    {"type word of another kind", kStart + "BoolResult C:U32 1\n"},
    // Its value is read as the next line's type word, which has no name.
    {"unknown type word with a value", kStart + "Int16Result C:U32 1\n"},
    {"unknown type word of an unknown name", kStart + "Int16Result NOPE\nOrsaResult End\n"},
    {"byte element below the signed byte", kStart + "Uint8ArrayResult F:A8 3,1,2,-129\n"},
    {"array count above the array size", kStart + "Uint8ArrayResult F:A8 4,1,2,3,4\n"},
    {"array count below the array size", kStart + "Uint8ArrayResult F:A8 2,1,2\n"},
    {"huge array count", kStart + "Uint32ArrayResult F:A32 4294967295,1\n"},
    {"truncated array", kStart + "Uint8ArrayResult F:A8 3,1,2"},
    {"array element above its width", kStart + "Uint8ArrayResult F:A8 3,1,2,256\n"},
    {"array without separators", kStart + "Uint32ArrayResult F:A32 2 1 2\n"},
    {"float array count above the size", kStart + "FloatArrayResult F:FA 4 , 1 , 2 , 3 , 4\n"},
    {"float array truncated", kStart + "FloatArrayResult F:FA 3 , 1 , 2\n"},
    {"list count above the capacity", kStart + "FloatListResult G:LIST 4 , 1 , 2 , 3 , 4\n"},
    {"float word not a number", kStart + "FloatResult D:F abc\n"},
    {"float beyond the float range", kStart + "FloatResult D:F 1e39\n"},
    {"float array word not a number", kStart + "FloatArrayResult F:FA 3 , 1 , x , 3\n"},
    {"name longer than a word", kStart + "Uint32Result " + kLongName + "N 3\n"},
    {"type word longer than a word", kStart + std::string(100, 'T') + " C:U32 3\n"},
    {"float word longer than a word", kStart + "FloatResult D:F 1." + std::string(98, '0') + "\n"},
    {"number longer than a word", kStart + "Uint8ArrayResult F:A8 3,1,2," + std::string(100, '0') + "\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ResultsTextBad, ::testing::ValuesIn(kBadTexts),
                         [](const ::testing::TestParamInfo<SBadText>& info) {
                             std::string name;
                             for (const char* p = info.param.label; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Saved sets in a temporary directory.
class ResultSetFiles : public ::testing::Test {
protected:
    std::string Path(const char* file) const { return dir.path() + "/" + file; }

    CResultTempDir dir;
    CResultSet set;
};

TEST_F(ResultSetFiles, RoundTripRestoresSetupAndResults)
{
    set.Fill();
    set.SetSetting(77);
    const std::string before = set.State();
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    // The listing is compared as a whole, so a temporary file left behind by the save would fail
    // here too.
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"result", "setup"}));
    EXPECT_EQ(ReadFileText(Path("result")), FilledText());

    // The setting and the results are moved away from what was saved, so a load that skipped one
    // of them would be noticed.
    set.SetSetting(3);
    set.manager.InvalidateResults(0);
    set.u32.Write(1, 0);
    set.unsaved.Write(5, 0);

    // The last argument asks for strict loading: a setup that fails then stops the results from
    // being loaded as well. The tests with a failed setup show both modes.
    EXPECT_TRUE(set.manager.Load(dir.path().c_str(), &set.params, 0, true));
    EXPECT_EQ(set.setting.Read(0), 77u);
    // Every result was invalidated first; the unsaved one stays so.
    EXPECT_FALSE(set.unsaved.IsValid(0));
    EXPECT_FALSE(set.hist.IsValid(0));
    // The NaN result, the history and the unsaved result are not restored by the file, so they get
    // their filled values by hand before the states are compared.
    set.nan.Validate(0);
    set.hist.Write(true, 0);
    set.unsaved.Write(9, 0);
    EXPECT_EQ(set.State(), before);
}

TEST_F(ResultSetFiles, SavingReplacesTheOldFiles)
{
    set.u32.Write(1, 0);
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    set.u32.Write(2, 0);
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    // The value 2 has replaced the 1 of the first save, and there is one line for the result, so
    // the file is rewritten rather than appended to.
    EXPECT_EQ(ReadFileText(Path("result")), "OrsaResult Start\nUint32Result C:U32 2\nOrsaResult End\n");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"result", "setup"}));
}

TEST_F(ResultSetFiles, DirectoryNamesThatDoNotFitTheFilePathAreRefused)
{
    set.Fill();
    // dir + "/result" may be 99 characters: a 92-character name fits, 93 does not.
    const std::string base = dir.path() + "/";
    // The fill count is unsigned, so the temporary path with its slash must not exceed 92
    // characters. A longer one would wrap to a huge count and the string constructor would throw.
    const std::string fits = base + std::string(92 - base.size(), 'd');
    const std::string tooLong = base + std::string(93 - base.size(), 'e');
    ASSERT_EQ(::mkdir(fits.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(tooLong.c_str(), 0700), 0);

    EXPECT_TRUE(set.manager.Save(fits.c_str(), &set.params, 0));
    EXPECT_FALSE(set.manager.Save(tooLong.c_str(), &set.params, 0));
    // With 93 characters "/setup" still makes a path of 99 and would fit, while "/result" makes
    // 100. The empty directory shows that the save refuses the pair before writing the setup
    // alone.
    EXPECT_TRUE(std::filesystem::is_empty(tooLong));

    // A long name is refused before anything is loaded.
    std::filesystem::copy(fits + "/setup", tooLong + "/setup");
    // Both files are good copies of a set that was saved, so the length of the directory name is
    // the one thing left to refuse.
    std::filesystem::copy(fits + "/result", tooLong + "/result");
    set.manager.InvalidateResults(0);
    // A state that differs from the saved one, so even a partly loaded set would show.
    set.u32.Write(1, 0);
    const std::string before = set.State();
    EXPECT_FALSE(set.manager.Load(tooLong.c_str(), &set.params, 0, true));
    EXPECT_EQ(set.State(), before);

    // A null or empty directory name is reported as a plain failure by Save, and a null one by
    // Load.
    EXPECT_FALSE(set.manager.Save(nullptr, &set.params, 0));
    EXPECT_FALSE(set.manager.Save("", &set.params, 0));
    EXPECT_FALSE(set.manager.Load(nullptr, &set.params, 0, false));
}

TEST_F(ResultSetFiles, FailedSetupSaveWritesNoResultFile)
{
    set.Fill();
    // The directory is deliberately not created, so writing the setup, the first half of the set,
    // has to fail.
    const std::string missing = dir.path() + "/missing";
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(set.manager.Save(missing.c_str(), &set.params, 0));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Setup save failed\n");

    ::testing::internal::CaptureStdout();
    // Here the directory is fine but there is no parameter manager. It counts as the same setup
    // failure, with the same message.
    EXPECT_FALSE(set.manager.Save(dir.path().c_str(), nullptr, 0));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Setup save failed\n");
    // This directory exists and could be written, so the empty listing shows that the results were
    // not saved without their setup.
    EXPECT_TRUE(dir.List().empty());
}

TEST_F(ResultSetFiles, SetThatCannotBeWrittenWholeLeavesTheOldOne)
{
    // The old set is small and its texts are kept, to be compared byte for byte after the failed
    // save.
    set.u32.Write(1, 0);
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    const std::string setup = ReadFileText(Path("setup"));
    const std::string result = ReadFileText(Path("result"));
    // A file size limit that the setup fits and the results do not.
    set.Fill();
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. One byte more
    // than the setup lets that file through and makes the larger result file fail partway.
    small.rlim_cur = setup.size() + 1;
    // Guards the premise of the test: if the results also fitted under the limit, the save would
    // succeed and nothing would be tested.
    ASSERT_LT(small.rlim_cur, FilledText().size());
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error that Save can report.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is kept in a variable and checked only after the limit and the handler are
    // restored, so a failure message is not itself written under the small limit.
    const bool savedOk = set.manager.Save(dir.path().c_str(), &set.params, 0);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(savedOk);
    EXPECT_EQ(ReadFileText(Path("setup")), setup);
    EXPECT_EQ(ReadFileText(Path("result")), result);
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"result", "setup"}));
}

TEST_F(ResultSetFiles, FilesPlantedAtTheOldTemporaryNamesChangeNothing)
{
    set.Fill();
    // A folder at result.tmp cannot be opened as a file for writing, and the content of setup.tmp
    // would be lost if it were reused. The save must succeed without touching either name.
    ASSERT_EQ(::mkdir(Path("result.tmp").c_str(), 0700), 0);
    WriteFileText(Path("setup.tmp"), "planted\n");
    EXPECT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    EXPECT_EQ(ReadFileText(Path("result")), FilledText());
    EXPECT_EQ(ReadFileText(Path("setup.tmp")), "planted\n");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"result", "result.tmp", "setup", "setup.tmp"}));
}

TEST_F(ResultSetFiles, FailedSetupWithStrictChangesNothing)
{
    set.Fill();
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    WriteFileText(Path("setup"), "not a configuration\n");
    // The result file is still good and holds 4294967295, so a 5 that survives shows that strict
    // loading stopped before the results.
    set.u32.Write(5, 0);
    const std::string before = set.State();
    EXPECT_FALSE(set.manager.Load(dir.path().c_str(), &set.params, 0, true));
    EXPECT_EQ(set.State(), before);
}

TEST_F(ResultSetFiles, FailedSetupWithoutStrictStillLoadsTheResults)
{
    set.Fill();
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    WriteFileText(Path("setup"), "not a configuration\n");
    set.u32.Write(5, 0);
    set.unsaved.Write(1, 0);
    // False does not mean unchanged here: without strict the failed setup is reported, yet the
    // results are replaced by those of the file.
    EXPECT_FALSE(set.manager.Load(dir.path().c_str(), &set.params, 0, false));
    EXPECT_EQ(set.u32.Read(0), 4294967295u);
    // The results were invalidated before loading, so even one that is not in the file loses the
    // value written above.
    EXPECT_FALSE(set.unsaved.IsValid(0));
}

TEST_F(ResultSetFiles, MissingOrCutFileChangesNothing)
{
    set.Fill();
    set.SetSetting(77);
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    const std::string setup = ReadFileText(Path("setup"));
    const std::string result = ReadFileText(Path("result"));
    // Each case damages one file of an otherwise good set: it is removed, cut just before its end
    // line, or reduced to its start line.
    struct Case {
        const char* what;
        const char* file;
        std::string text;  // empty: the file is removed
    } cases[] = {
        {"no result file", "result", ""},
        {"no setup file", "setup", ""},
        {"result without its end line", "result", result.substr(0, result.rfind("OrsaResult End"))},
        {"result start line only", "result", "OrsaResult Start\n"},
        {"setup without its end line", "setup", setup.substr(0, setup.rfind("OrsaConfig End"))},
        {"setup start line only", "setup", "OrsaConfig Start2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are written afresh for each case, so the damage of the previous one does not
        // carry over.
        WriteFileText(Path("setup"), setup);
        WriteFileText(Path("result"), result);
        if (c.text.empty())
            std::filesystem::remove(Path(c.file));
        else
            WriteFileText(Path(c.file), c.text);
        // The setting, saved as 77, becomes 3 and the results are cleared except one, so applying
        // either half of the set would show.
        set.SetSetting(3);
        set.manager.InvalidateResults(0);
        set.u32.Write(5, 0);
        const std::string before = set.State();
        EXPECT_FALSE(set.manager.Load(dir.path().c_str(), &set.params, 0, true));
        // State() comes from the base struct, which knows nothing of the setting, so the setup
        // needs its own check.
        EXPECT_EQ(set.setting.Read(0), 3u);
        EXPECT_EQ(set.State(), before);
    }
}

// A file of the set that is no regular file (a FIFO, a folder, a link even
// to a good copy) is as a missing one: the load returns at once, with no
// writer to wait for, and changes nothing.
TEST_F(ResultSetFiles, FilesThatAreNoRegularFileChangeNothing)
{
    set.Fill();
    set.SetSetting(77);
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    const std::string setup = ReadFileText(Path("setup"));
    const std::string result = ReadFileText(Path("result"));
    WriteFileText(Path("copy"), "");
    // Each function creates the special file at the given path and returns 0 on success, as the
    // system calls do.
    const struct {
        const char* what;
        const char* file;
        std::function<int(const std::string&)> make;
    } cases[] = {
        {"setup a FIFO", "setup", [](const std::string& at) { return ::mkfifo(at.c_str(), 0644); }},
        {"result a FIFO", "result", [](const std::string& at) { return ::mkfifo(at.c_str(), 0644); }},
        {"setup a folder", "setup", [](const std::string& at) { return ::mkdir(at.c_str(), 0755); }},
        {"result a folder", "result", [](const std::string& at) { return ::mkdir(at.c_str(), 0755); }},
        {"setup a link", "setup",
         [&](const std::string& at) {
             // The link points to a full good copy, so the load can fail only because the entry is
             // a link.
             WriteFileText(Path("copy"), setup);
             return ::symlink(Path("copy").c_str(), at.c_str());
         }},
        {"result a link", "result",
         [&](const std::string& at) {
             WriteFileText(Path("copy"), result);
             return ::symlink(Path("copy").c_str(), at.c_str());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the last case left must go before the files are written: a folder cannot be
        // overwritten, opening a FIFO for writing waits for a reader, and writing through a link
        // would change the copy instead. remove_all also copes with a folder.
        std::filesystem::remove_all(Path("setup"));
        std::filesystem::remove_all(Path("result"));
        WriteFileText(Path("setup"), setup);
        WriteFileText(Path("result"), result);
        // The name has to be free, since mkfifo, mkdir and symlink fail when something already
        // exists there.
        std::filesystem::remove(Path(c.file));
        ASSERT_EQ(c.make(Path(c.file)), 0);
        set.SetSetting(3);
        set.manager.InvalidateResults(0);
        set.u32.Write(5, 0);
        const std::string before = set.State();
        EXPECT_FALSE(set.manager.Load(dir.path().c_str(), &set.params, 0, true));
        EXPECT_EQ(set.setting.Read(0), 3u);
        EXPECT_EQ(set.State(), before);
    }
}

// A set looked at again brings each run flag it is given back false in the
// setup's own load, the rest of the setup and the results as saved; without
// the list (as the directory form loads) the flag comes back as saved.
TEST_F(ResultSetFiles, StoppedFlagsComeBackFalseWithTheRestAsSaved)
{
    // Local to the test, so it is destroyed before the fixture's params, whose address it was
    // given.
    CBoolParameter run{&set.params, "S:RUN", nullptr, false};
    set.Fill();
    // Both parameters are written in one transaction, so a single vote and execute covers the
    // pair.
    set.params.StartWrite(0);
    run.Write(true, 0);
    set.setting.Write(77, 0);
    ASSERT_TRUE(set.params.Vote(0));
    set.params.Execute(0);
    const std::string filled = set.State();
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    // Makes sure that the file holds the flag as 1. Otherwise a false flag after the load would
    // prove nothing.
    ASSERT_NE(ReadFileText(Path("setup")).find("BoolParam S:RUN V C 1\n"), std::string::npos);

    // The first pass loads from streams with the flag listed, the second from the directory
    // without a list. Both read the same saved files.
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        set.params.StartWrite(0);
        run.Write(false, 0);
        set.setting.Write(3, 0);
        ASSERT_TRUE(set.params.Vote(0));
        set.params.Execute(0);
        set.manager.InvalidateResults(0);
        if (listed) {
            std::istringstream setup(ReadFileText(Path("setup")));
            std::istringstream result(ReadFileText(Path("result")));
            EXPECT_TRUE(set.manager.Load(setup, result, &set.params, 0, true, {&run}));
        } else {
            EXPECT_TRUE(set.manager.Load(dir.path().c_str(), &set.params, 0, true));
        }
        // Listed, the flag is false although the file says 1; not listed, it is true as saved.
        EXPECT_EQ(run.Read(0), !listed);
        EXPECT_EQ(set.setting.Read(0), 77u);
        // The load must close the parameter transaction it used, or later writes would meet one
        // still open.
        EXPECT_FALSE(set.params.InTransaction(0));
        set.nan.Validate(0);
        set.hist.Write(true, 0);
        set.unsaved.Write(9, 0);
        EXPECT_EQ(set.State(), filled);
    }
}

TEST_F(ResultSetFiles, FrameLinesOnlyLeaveEveryResultInvalid)
{
    // Saved before Fill, so the result file holds only its frame. Loading it succeeds and still
    // clears the results filled afterwards.
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    set.Fill();
    EXPECT_TRUE(set.manager.Load(dir.path().c_str(), &set.params, 0, true));
    EXPECT_FALSE(set.u32.IsValid(0));
    EXPECT_FALSE(set.list.IsValid(0));
}

TEST_F(ResultSetFiles, BadResultTextChangesNeitherSetupNorResults)
{
    set.SetSetting(77);
    ASSERT_TRUE(set.manager.Save(dir.path().c_str(), &set.params, 0));
    // The array has 3 elements and the line claims 9, so the text is refused as a whole.
    WriteFileText(Path("result"), "OrsaResult Start\nUint8ArrayResult F:A8 9,1,2,3,4,5,6,7,8,9\nOrsaResult End\n");
    set.SetSetting(3);
    set.Fill();
    const std::string before = set.State();
    // Leaving out strict forgives a bad setup but not bad results: the good setup holding 77 is
    // not applied either.
    EXPECT_FALSE(set.manager.Load(dir.path().c_str(), &set.params, 0, false));
    EXPECT_EQ(set.setting.Read(0), 3u);
    EXPECT_EQ(set.State(), before);
}

TEST(ResultManagerInfo, DescribesSaveableResultsInNameOrder)
{
    CResultManager manager;
    // Registered first but listed last: names are ordered by character code, where capitals come
    // before small letters, so "b:LIST" follows "B:CNT".
    CFloatListResult list(&manager, "b:LIST", 600, true);
    // Has no value yet and is still described, since the information is about the kind and the
    // size, not the content.
    CUint32Result invalid(&manager, "B:CNT", true);
    CBoolResult unsaved(&manager, "A:UNSAVED", false);
    CUint8ArrayResult bytes(&manager, "A:CAP", 16, true);
    CResultLineWriter writer;
    manager.Info(&writer);
    EXPECT_EQ(writer.lines, (std::vector<std::string>{"Uint8ArrayResult A:CAP Size:16", "Uint32Result B:CNT",
                                                      "FloatListResult b:LIST Size:600"}));
}

TEST(ResultManagerRegistry, DuplicateNamesSaveOnlyTheFirst)
{
    // Two results may register under one name without an error, but lookup and saving see only the
    // one registered first. The value 2 of the second never reaches the text.
    CResultManager manager;
    CUint32Result first(&manager, "DUP", true);
    CUint32Result second(&manager, "DUP", true);
    first.Write(1, 0);
    second.Write(2, 0);
    EXPECT_EQ(manager.FindResult("DUP"), &first);
    std::ostringstream text;
    manager.Save(text, 0);
    EXPECT_EQ(text.str(), "OrsaResult Start\nUint32Result DUP 1\nOrsaResult End\n");
    EXPECT_EQ(manager.FindResult(nullptr), nullptr);
}

TEST(ResultsCollector, AddsRemovesAndClearsByName)
{
    CResultManager manager;
    CUint32Result a(&manager, "A", true);
    CUint32Result b(&manager, "B", true);
    CResultsCollector collector(&manager);

    EXPECT_TRUE(collector.AddResult("A"));
    EXPECT_TRUE(collector.AddResult("B"));
    // A repeated add succeeds and lists the result again, so the list keeps the order of the calls
    // with its duplicates.
    EXPECT_TRUE(collector.AddResult("A"));
    EXPECT_FALSE(collector.AddResult("C"));
    EXPECT_EQ(collector.getResultsList(), (std::vector<CResult*>{&a, &b, &a}));

    // Takes out both entries of A at once, not just the first.
    EXPECT_TRUE(collector.RemoveResult("A"));
    EXPECT_EQ(collector.getResultsList(), (std::vector<CResult*>{&b}));
    EXPECT_TRUE(collector.RemoveResult("A"));  // known, no longer listed
    // The return value tells whether the manager knows the name, not whether an entry was removed.
    EXPECT_FALSE(collector.RemoveResult("C"));

    EXPECT_TRUE(collector.ClearResults());
    EXPECT_TRUE(collector.getResultsList().empty());
}

TEST(ResultsInvalidation, ExecutedParameterChangeInvalidatesAllResults)
{
    CResultManager manager;
    CUint32Result count(&manager, "CNT", true);
    CFloatListResult list(&manager, "LIST", 4, true);
    CParamManager params(nullptr, nullptr);
    CUint32Parameter rate(&params, "RX:RATE", nullptr, 0, 10, 0);
    CUint32Parameter other(&params, "RX:OTHER", nullptr, 0, 10, 0);
    CResultsExecutable exe(&manager);
    EXPECT_STREQ(exe.getName(), "Unknown");

    {
        // Ties the executable to this one parameter for as long as the block lasts.
        CResultsInvalidator invalidator(&exe, &rate);
        count.Write(3, 0);
        list.Write(1.0f, 0);

        params.StartWrite(0);
        // A change of a parameter that is not watched passes through the whole sequence and leaves
        // the results valid.
        other.Write(4, 0);
        ASSERT_TRUE(params.Vote(0));
        params.Execute(0);
        EXPECT_TRUE(count.IsValid(0));

        params.StartWrite(0);
        rate.Write(4, 0);
        ASSERT_TRUE(params.Vote(0));
        params.Execute(0);
        EXPECT_FALSE(count.IsValid(0));
        // Invalidating a list also empties it, so no old entries remain to be counted.
        EXPECT_EQ(list.getSize(0), 0u);
    }

    // Unregistered with the invalidator.
    count.Write(3, 0);
    params.StartWrite(0);
    // A value other than the current 4, so this is a real change that would clear the count if the
    // invalidator were still registered.
    rate.Write(5, 0);
    ASSERT_TRUE(params.Vote(0));
    params.Execute(0);
    EXPECT_TRUE(count.IsValid(0));
}

TEST(ResultManagersConstruction, OneInstanceFillsSlotZeroOnly)
{
    // The result managers are set up before the executables, and the teardown at the end runs in
    // the opposite order.
    AppResultManagerCtor(1);
    AppExecutableManagerCtor(1);
    ASSERT_NE(ppResultManager[0], nullptr);
    EXPECT_NE(ppResultCollector[0], nullptr);
    EXPECT_NE(ppEventLog[0], nullptr);
    EXPECT_NE(ppByteCapEventLog[0], ppEventLog[0]);
    EXPECT_NE(ppOpticalPowerEventLog[0], nullptr);
    EXPECT_NE(ppResultsExecutable[0], nullptr);
    // With a count of 1, only index 0 is filled and the next slot stays null, so code that walks
    // the slots can tell which are in use.
    EXPECT_EQ(ppResultManager[1], nullptr);
    EXPECT_EQ(ppEventLog[1], nullptr);
    EXPECT_EQ(ppResultsExecutable[1], nullptr);

    {
        // The inner block ends the life of this result before the manager it is registered with is
        // torn down.
        CUint32Result r(ppResultManager[0], "CNT", true);
        r.Write(1, 0);
        EXPECT_TRUE(ppResultCollector[0]->AddResult("CNT"));
        // Run directly, without a parameter change, the executable of slot 0 invalidates the
        // results of the manager in the same slot.
        ppResultsExecutable[0]->Execute();
        EXPECT_FALSE(r.IsValid(0));
    }

    AppExecutableManagerDtor();
    AppResultManagerDtor();
    // The slots are reset to null by the teardown, so a stale pointer is not left in them.
    EXPECT_EQ(ppResultManager[0], nullptr);
    EXPECT_EQ(ppOpticalPowerEventLog[0], nullptr);
    EXPECT_EQ(ppResultsExecutable[0], nullptr);
}

}  // namespace
