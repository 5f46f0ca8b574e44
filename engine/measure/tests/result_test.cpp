// The result family: display forms, saved lines, description lines, and the
// behaviour of validity, history, not-a-number and the bounded float list.
#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/EnumConverter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/tests/support/ResultTestSupport.h"

namespace {

// The position in this array is the enum value the converter looks up: 0 is OFF, 1 is ON, 2 is
// AUTO. The count given to the converter below has to follow the array's length.
const char* const kModeNames[] = {"OFF", "ON", "AUTO"};
const CEnumConverter kModeConverter(kModeNames, 3);

// One row of the golden table. The row holds a builder instead of a finished result because each
// test makes its own manager and needs a fresh result registered with it.
struct SGolden {
    const char* label;
    std::function<std::unique_ptr<CResult>(CResultManager*)> make;  // built and written
    const char* display;
    const char* saved;  // without the newline
    const char* info;
};

// Test names show the label, not the bytes.
void PrintTo(const SGolden& value, std::ostream* os)
{
    *os << value.label;
}

// The result class is named by the caller and the value type is deduced, so a row such as
// Scalar<CUint8Result>(m, "U8", uint8_t{200}) spells out the class alone.
template <typename R, typename T>
std::unique_ptr<CResult> Scalar(CResultManager* m, const char* name, T value)
{
    auto r = std::make_unique<R>(m, name, true);
    // The write is what makes the result valid. The tests later ask for validity and value with
    // the same last argument, 0.
    r->Write(value, 0);
    return r;
}

// Builds an array result exactly as long as the value list and fills it from index 0, so no write
// falls outside it and the Size in the info line equals the number of values.
template <typename R, typename T>
std::unique_ptr<CResult> Array(CResultManager* m, const char* name, std::initializer_list<T> values)
{
    auto r = std::make_unique<R>(m, name, static_cast<uint32_t>(values.size()), true);
    uint32_t i = 0;
    for (T v : values)
        r->Write(i++, v, 0);
    return r;
}

// A ratio, as the blocks' rows make their rates; NaN sets the flag.
std::unique_ptr<CResult> Ratio(CResultManager* m, float value)
{
    // The fourth argument, which the plain floats of the table do not pass, goes with the exponent
    // display: 1/2048 shows as 4.88E-04, while its saved line still reads 0.00048828125.
    auto r = std::make_unique<CFloatResult>(m, "BIT:RATE", true, true);
    if (std::isnan(value)) {
        // WriteNaN does not make a result valid by itself, so a number is written first. The order
        // matters the other way round too: a Write after WriteNaN would clear the flag again.
        r->Write(0.0f, 0);
        r->WriteNaN(0);
    } else {
        r->Write(value, 0);
    }
    return r;
}

// Appends the values without an index. Beyond the capacity the oldest entries drop out: capacity 3
// with 1 to 5 written keeps 3, 4 and 5.
std::unique_ptr<CResult> List(CResultManager* m, uint32_t capacity, std::initializer_list<float> values)
{
    auto r = std::make_unique<CFloatListResult>(m, "JIT:MEAS:LIST", capacity, true);
    for (float v : values)
        r->Write(v, 0);
    return r;
}

// The strings of each row are the label, the display form, the saved line and the info line. A
// saved line is the kind, the name and the value; an info line carries no value, but arrays and
// lists add their size.
const SGolden kGolden[] = {
    {"bool true", [](CResultManager* m) { return Scalar<CBoolResult>(m, "LOS:CUR", true); }, "TRUE",
     "BoolResult LOS:CUR 1", "BoolResult LOS:CUR"},
    {"bool false", [](CResultManager* m) { return Scalar<CBoolResult>(m, "LOS:CUR", false); }, "FALSE",
     "BoolResult LOS:CUR 0", "BoolResult LOS:CUR"},
    {"history bool",
     [](CResultManager* m) {
         // This kind takes just a manager and a name, and its lines carry the same kind name,
         // BoolResult, as the plain bool.
         auto r = std::make_unique<CHistoryBoolResult>(m, "LOS:HIST");
         r->Write(true, 0);
         return std::unique_ptr<CResult>(std::move(r));
     },
     "TRUE", "BoolResult LOS:HIST 1", "BoolResult LOS:HIST"},
    {"uint8", [](CResultManager* m) { return Scalar<CUint8Result>(m, "U8", uint8_t{200}); }, "200",
     "Uint8Result U8 200", "Uint8Result U8"},
    {"int8", [](CResultManager* m) { return Scalar<CInt8Result>(m, "I8", int8_t{-5}); }, "-5", "Int8Result I8 -5",
     "Int8Result I8"},
    {"int32", [](CResultManager* m) { return Scalar<CInt32Result>(m, "I32", int32_t{-123456}); }, "-123456",
     "Int32Result I32 -123456", "Int32Result I32"},
    {"uint16", [](CResultManager* m) { return Scalar<CUint16Result>(m, "U16", uint16_t{65535}); }, "65535",
     "Uint16Result U16 65535", "Uint16Result U16"},
    {"uint32", [](CResultManager* m) { return Scalar<CUint32Result>(m, "2M:CRC:CNT", 4294967295u); }, "4294967295",
     "Uint32Result 2M:CRC:CNT 4294967295", "Uint32Result 2M:CRC:CNT"},
    {"uint64", [](CResultManager* m) { return Scalar<CUint64Result>(m, "BIT:CNT", uint64_t{18446744073709551615u}); },
     "18446744073709551615", "Uint64Result BIT:CNT 18446744073709551615", "Uint64Result BIT:CNT"},
    {"float", [](CResultManager* m) { return Scalar<CFloatResult>(m, "2M:CRC:RATE", 2.5f); }, "2.5",
     "FloatResult 2M:CRC:RATE 2.5", "FloatResult 2M:CRC:RATE"},
    // The saved line keeps every bit; the display keeps the stream's precision.
    {"float needing nine digits", [](CResultManager* m) { return Scalar<CFloatResult>(m, "F", 1.00000012f); }, "1",
     "FloatResult F 1.0000001", "FloatResult F"},
    {"float not a number",
     [](CResultManager* m) {
         // The 2.5 serves to make the result valid and leaves no trace: the display turns to NA
         // and the saved line to NaN.
         auto r = std::make_unique<CFloatResult>(m, "F", true);
         r->Write(2.5f, 0);
         r->WriteNaN(0);
         return std::unique_ptr<CResult>(std::move(r));
     },
     "NA", "FloatResult F NaN", "FloatResult F"},
    // No number to read either; the saved line keeps it.
    {"float minus infinity (the decibels of a level of zero)",
     [](CResultManager* m) { return Scalar<CFloatResult>(m, "1M5:LEV:DB", -INFINITY); }, "NA",
     "FloatResult 1M5:LEV:DB -inf", "FloatResult 1M5:LEV:DB"},
    // A ratio displays as the pages show it, three digits and the exponent;
    // its saved line keeps every bit, as any float's.
    {"ratio", [](CResultManager* m) { return Ratio(m, 1.0f / 2048.0f); }, "4.88E-04",
     "FloatResult BIT:RATE 0.00048828125", "FloatResult BIT:RATE"},
    {"ratio of one error in a day at 2.048 Mbit/s",
     [](CResultManager* m) { return Ratio(m, static_cast<float>(1.0 / (86400.0 * 2048000.0))); }, "5.65E-12",
     "FloatResult BIT:RATE 5.6514034e-12", "FloatResult BIT:RATE"},
    {"ratio of none", [](CResultManager* m) { return Ratio(m, 0.0f); }, "0.00E+00", "FloatResult BIT:RATE 0",
     "FloatResult BIT:RATE"},
    {"ratio of all", [](CResultManager* m) { return Ratio(m, 1.0f); }, "1.00E+00", "FloatResult BIT:RATE 1",
     "FloatResult BIT:RATE"},
    {"ratio not a number", [](CResultManager* m) { return Ratio(m, NAN); }, "NA", "FloatResult BIT:RATE NaN",
     "FloatResult BIT:RATE"},
    {"enum with converter",
     [](CResultManager* m) {
         // The display goes through the converter and shows the name AUTO, while the saved line
         // keeps the number 2. The converter is a namespace-level constant, so its address
         // outlives every result built here.
         auto r = std::make_unique<CEnumResult>(m, "MODE", &kModeConverter, true);
         r->Write(2, 0);
         return std::unique_ptr<CResult>(std::move(r));
     },
     "AUTO", "EnumResult MODE 2", "EnumResult MODE"},
    {"enum outside the converter's table",
     [](CResultManager* m) {
         // The table has names for 0 to 2, so 7 finds none and the display falls back to the
         // number.
         auto r = std::make_unique<CEnumResult>(m, "MODE", &kModeConverter, true);
         r->Write(7, 0);
         return std::unique_ptr<CResult>(std::move(r));
     },
     "7", "EnumResult MODE 7", "EnumResult MODE"},
    {"enum without converter",
     [](CResultManager* m) {
         // Without a converter the number itself is displayed, and its sign is kept.
         auto r = std::make_unique<CEnumResult>(m, "MODE", nullptr, true);
         r->Write(-3, 0);
         return std::unique_ptr<CResult>(std::move(r));
     },
     "-3", "EnumResult MODE -3", "EnumResult MODE"},
    // Displayed as signed bytes, saved unsigned.
    {"byte array",
     [](CResultManager* m) {
         // As signed bytes, 200 becomes 200 - 256 = -56, 128 becomes -128 and 255 becomes -1. The
         // saved line starts with the element count, 6.
         return Array<CUint8ArrayResult, uint8_t>(m, "CAP", {1, 200, 3, 127, 128, 255});
     },
     "1,-56,3,127,-128,-1", "Uint8ArrayResult CAP 6,1,200,3,127,128,255", "Uint8ArrayResult CAP Size:6"},
    {"word array",
     [](CResultManager* m) {
         // Unlike the bytes, words are signed in the saved line as well: 0x80000000 gives
         // -2147483648 and 4294967295 gives -1 in both forms.
         return Array<CUint32ArrayResult, uint32_t>(m, "W", {1, 0x80000000u, 4294967295u});
     },
     "1,-2147483648,-1", "Uint32ArrayResult W 3,1,-2147483648,-1", "Uint32ArrayResult W Size:3"},
    {"float array",
     [](CResultManager* m) {
         // The display spaces its separators unevenly and the saved line evenly. The comparison is
         // exact, so each blank in these strings counts.
         return Array<CFloatArrayResult, float>(m, "PM", {1.5f, 2.5f, 3.5f});
     },
     "1.5 ,2.5 , 3.5", "FloatArrayResult PM 3 , 1.5 , 2.5 , 3.5", "FloatArrayResult PM Size:3"},
    {"float array with Max",
     [](CResultManager* m) {
         // FLT_MAX is written as the word Max in the display and in the saved line.
         return Array<CFloatArrayResult, float>(m, "PM", {FLT_MAX, 2.5f, FLT_MAX});
     },
     " Max ,2.5 , Max", "FloatArrayResult PM 3 , Max , 2.5 , Max", "FloatArrayResult PM Size:3"},
    {"float array of one", [](CResultManager* m) { return Array<CFloatArrayResult, float>(m, "PM", {0.25f}); }, " 0.25",
     "FloatArrayResult PM 1 , 0.25", "FloatArrayResult PM Size:1"},
    {"float list over capacity",
     [](CResultManager* m) {
         // Both lines lead with the number of values held, 3 after two of the five have dropped
         // out. The Size in the info line is the capacity.
         return List(m, 3, {1, 2, 3, 4, 5});
     },
     "3 , 3 , 4 , 5", "FloatListResult JIT:MEAS:LIST 3 , 3 , 4 , 5", "FloatListResult JIT:MEAS:LIST Size:3"},
    {"float list with Max",
     [](CResultManager* m) {
         // Two values in a list of 600 show that the leading count and the Size are different
         // things.
         return List(m, 600, {1, FLT_MAX});
     },
     "2 , 1 , Max", "FloatListResult JIT:MEAS:LIST 2 , 1 , Max", "FloatListResult JIT:MEAS:LIST Size:600"},
    {"float list valid but cleared",
     [](CResultManager* m) {
         // Clear empties the list but leaves it valid, so the display is an empty string instead
         // of a star and the saved line still exists, with count 0.
         auto r = std::make_unique<CFloatListResult>(m, "L", 4, true);
         r->Write(1.0f, 0);
         r->Clear(0);
         return std::unique_ptr<CResult>(std::move(r));
     },
     "", "FloatListResult L 0", "FloatListResult L Size:4"},
};

class ResultGolden : public ::testing::TestWithParam<SGolden> {};

TEST_P(ResultGolden, DisplaySavedAndInfoLines)
{
    // Declared before the result so that it is destroyed after it: a result takes itself off its
    // manager when it is deleted.
    CResultManager manager;
    std::unique_ptr<CResult> result = GetParam().make(&manager);
    EXPECT_TRUE(result->IsValid(0));
    EXPECT_EQ(DisplayOf(*result), GetParam().display);
    EXPECT_EQ(SavedOf(*result), std::string(GetParam().saved) + "\n");
    CResultLineWriter writer;
    result->Info(&writer);
    // An assertion that ends the test, because the next line indexes the vector.
    ASSERT_EQ(writer.lines.size(), 1u);
    EXPECT_EQ(writer.lines[0], GetParam().info);
}

// Runs over the same rows to show that invalidity overrides the kind, the value and the NaN flag:
// the display is a star and the saved text is empty, without even a newline.
TEST_P(ResultGolden, InvalidDisplaysAStarAndSavesNothing)
{
    CResultManager manager;
    std::unique_ptr<CResult> result = GetParam().make(&manager);
    result->Invalidate(0);
    EXPECT_FALSE(result->IsValid(0));
    EXPECT_EQ(DisplayOf(*result), "*");
    EXPECT_EQ(SavedOf(*result), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ResultGolden, ::testing::ValuesIn(kGolden),
                         [](const ::testing::TestParamInfo<SGolden>& info) {
                             // A googletest name may hold neither blanks nor punctuation, so these
                             // become underscores: "bool true" gives bool_true. Labels must stay
                             // distinct after that replacement, since names within a suite have to
                             // be unique.
                             std::string name;
                             for (const char* p = info.param.label; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A float starts out both invalid and not a number. Its display is the star and not NA, so
// validity is looked at first.
TEST(ResultState, NewResultsAreInvalidWithInitialValues)
{
    CResultManager manager;
    CFloatResult f(&manager, "F", true);
    CUint64Result u(&manager, "U", true);
    CFloatListResult list(&manager, "L", 3, true);
    EXPECT_FALSE(f.IsValid(0));
    EXPECT_TRUE(f.IsNaN(0));
    EXPECT_EQ(DisplayOf(f), "*");
    EXPECT_EQ(SavedOf(f), "");
    EXPECT_EQ(u.Read(0), 0u);
    EXPECT_EQ(list.getSize(0), 0u);
    EXPECT_FALSE(f.ReadSuppressed(0));
}

TEST(ResultState, WriteNaNKeepsTheValidFlag)
{
    CFloatResult f(nullptr, "F", true);
    f.WriteNaN(0);  // never written: stays invalid
    EXPECT_FALSE(f.IsValid(0));
    EXPECT_EQ(SavedOf(f), "");

    // This write supplies the validity that WriteNaN did not, so the next WriteNaN leaves a result
    // that is valid, saves a line and reads as not a number.
    f.Write(2.5f, 0);
    EXPECT_FALSE(f.IsNaN(0));
    f.WriteNaN(0);
    EXPECT_TRUE(f.IsValid(0));
    EXPECT_EQ(SavedOf(f), "FloatResult F NaN\n");
    f.Write(1.0f, 0);  // a write clears the flag again
    EXPECT_EQ(SavedOf(f), "FloatResult F 1\n");
}

TEST(ResultState, InvalidationKeepsTheValue)
{
    CUint32Result u(nullptr, "U", true);
    u.Write(42, 0);
    // Only the flag drops; 42 can still be read. A reader therefore has to ask IsValid and cannot
    // tell from the value. A float list behaves differently and loses its contents.
    u.Invalidate(0);
    EXPECT_FALSE(u.IsValid(0));
    EXPECT_EQ(u.Read(0), 42u);
}

TEST(ResultState, OnlyHistoryResultsReactToClearHistory)
{
    CResultManager manager;
    CHistoryBoolResult history(&manager, "LOS:HIST");
    CBoolResult current(&manager, "LOS:CUR", true);
    CFloatResult rate(&manager, "RATE", true);
    history.Write(true, 0);
    current.Write(true, 0);
    rate.Write(1.0f, 0);
    // ShouldSave is a separate question from having a saved line: the golden table gets a line
    // from this same kind through SavedOf.
    EXPECT_FALSE(history.ShouldSave());

    // The manager passes the call on to results registered with it, which is why these three are
    // built with a manager and not with null.
    manager.ClearHistory(0);
    EXPECT_FALSE(history.IsValid(0));
    EXPECT_TRUE(current.IsValid(0));
    EXPECT_TRUE(rate.IsValid(0));
}

TEST(ResultState, SuppressedFlagIsIndependentOfTheValue)
{
    CBoolResult r(nullptr, "A", true);
    // Set on a result that was never written: the flag is stored, yet the result stays invalid.
    r.WriteSuppressed(true, 0);
    EXPECT_TRUE(r.ReadSuppressed(0));
    EXPECT_FALSE(r.IsValid(0));
    r.WriteSuppressed(false, 0);
    EXPECT_FALSE(r.ReadSuppressed(0));
}

TEST(ResultArrays, IndexesOutsideTheArrayAreNotWritten)
{
    CUint8ArrayResult bytes(nullptr, "CAP", 4, true);
    CFloatArrayResult floats(nullptr, "PM", 2, true);
    EXPECT_EQ(bytes.getSize(0), 4u);
    EXPECT_EQ(floats.getSize(), 2u);
    EXPECT_EQ(bytes.Read(3, 0), 0);  // cleared at construction

    // Index 4 is one past the end of four bytes, and 1000000 is far outside two floats. Both
    // writes are dropped without making the array valid, and reading the same indexes gives 0.
    bytes.Write(4, 9, 0);
    floats.Write(1000000, 1.0f, 0);
    EXPECT_FALSE(bytes.IsValid(0));
    EXPECT_FALSE(floats.IsValid(0));
    EXPECT_EQ(bytes.Read(4, 0), 0);
    EXPECT_EQ(floats.Read(1000000, 0), 0.0f);

    // Validity belongs to the whole array: one write at the last index sets it, although elements
    // 0 to 2 were never written.
    bytes.Write(3, 9, 0);
    EXPECT_TRUE(bytes.IsValid(0));
    EXPECT_EQ(bytes.Read(3, 0), 9);
}

TEST(ResultArrays, EmptyArrayDisplaysNothing)
{
    CUint32ArrayResult words(nullptr, "W", 0, true);
    // An array without elements has no index that a write could use, so it is made valid directly.
    words.Validate(0);
    EXPECT_EQ(DisplayOf(words), "");
    EXPECT_EQ(SavedOf(words), "Uint32ArrayResult W 0\n");
}

TEST(ResultFloatList, IndexesCountFromTheLastClear)
{
    CFloatListResult list(nullptr, "L", 3, true);
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f})
        list.Write(v, 0);
    // The size counts the writes since the last clear, here 5, and not the 3 values still held.
    // Indexes 2 to 4 are therefore readable.
    EXPECT_EQ(list.getSize(0), 5u);
    EXPECT_EQ(list.Read(2, 0), 3.0f);
    EXPECT_EQ(list.Read(3, 0), 4.0f);
    EXPECT_EQ(list.Read(4, 0), 5.0f);
    // Entries that dropped out read as 0, and so does index 5, which was not written yet. A stored
    // 0 looks the same.
    EXPECT_EQ(list.Read(0, 0), 0.0f);
    EXPECT_EQ(list.Read(1, 0), 0.0f);
    EXPECT_EQ(list.Read(5, 0), 0.0f);

    list.Clear(0);
    EXPECT_EQ(list.getSize(0), 0u);
    EXPECT_TRUE(list.IsValid(0));
    // After a clear the indexes start again, so this value is at 0 and not at 5.
    list.Write(7.0f, 0);
    EXPECT_EQ(list.Read(0, 0), 7.0f);
}

TEST(ResultFloatList, InvalidateEmptiesTheList)
{
    CFloatListResult list(nullptr, "L", 3, true);
    list.Write(1.0f, 0);
    list.Write(2.0f, 0);
    list.Invalidate(0);
    EXPECT_FALSE(list.IsValid(0));
    EXPECT_EQ(list.getSize(0), 0u);
    EXPECT_EQ(list.Read(0, 0), 0.0f);
    // The list starts over: the display counts one value, with nothing left of the 1 and 2 written
    // before.
    list.Write(3.0f, 0);
    EXPECT_EQ(DisplayOf(list), "1 , 3");
}

TEST(ResultFloatList, ZeroCapacityHoldsOne)
{
    // A capacity of 0 is raised to 1, so the second write replaces the first and the display reads
    // "1 , 2": one value, which is 2.
    CFloatListResult list(nullptr, "L", 0, true);
    EXPECT_EQ(list.getCapacity(), 1u);
    list.Write(1.0f, 0);
    list.Write(2.0f, 0);
    EXPECT_EQ(DisplayOf(list), "1 , 2");
}

TEST(ResultRegistration, ResultsRegisterAndUnregisterByName)
{
    CResultManager manager;
    {
        // The inner block ends this result's life while the manager lives on, which is what the
        // last lookup needs. Names match by exact case.
        CUint32Result u(&manager, "2M:CRC:CNT", true);
        EXPECT_EQ(manager.FindResult("2M:CRC:CNT"), &u);
        EXPECT_EQ(manager.FindResult("2m:crc:cnt"), nullptr);
    }
    EXPECT_EQ(manager.FindResult("2M:CRC:CNT"), nullptr);
}

TEST(ResultRegistration, DuplicateNameKeepsTheFirstEvenWhenTheSecondIsDeleted)
{
    CResultManager manager;
    CUint32Result first(&manager, "DUP", true);
    // Held by pointer so that it can be deleted before the first. Its destructor must leave the
    // name alone, because the entry belongs to the other result.
    auto second = std::make_unique<CUint32Result>(&manager, "DUP", true);
    EXPECT_EQ(manager.FindResult("DUP"), &first);
    second.reset();
    EXPECT_EQ(manager.FindResult("DUP"), &first);
}

}  // namespace
