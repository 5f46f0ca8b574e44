/*
 * Runs the engine's parameter classes through their write transactions, with most cases in a
 * table. A transaction opens with StartWrite, collects pending values through Write, is judged by
 * Vote, and ends in Execute, which makes the pending values current, or in Recover, which drops
 * them. Read shows the current value and ReadNew the pending one, so the checks often compare the
 * two. CAllKinds supplies a manager with its parameters and a log of the executables that ran. The
 * remaining tests use it, or small managers of their own, for defaults, validity, autos and rules,
 * copying between managers and the Info text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumConverter.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/tests/support/CapturingWriter.h"
#include "engine/core/tests/support/RecordingExecutable.h"

namespace {

const char* const kColours[] = {"RED", "GREEN", "BLUE", "WHITE"};
// The names stand in index order, so value 1 is GREEN and 3 is WHITE. The count 4 matches the
// count given to COLOUR, which gives each legal value a name.
CEnumConverter g_colours(kColours, 4);
const uint8_t kArrayDefault[3] = {1, 2, 3};
const uint8_t kGridDefault[4] = {1, 2, 3, 4};
const bool kBoolGridDefault[4] = {true, false, false, true};

// A manager holding every parameter kind, each with its own executable.
struct CAllKinds {
    // Declaration order matters: members are built from top to bottom and destroyed in reverse, so
    // the logger and the manager exist before the parameters that take the manager's address, and
    // outlive them.
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CBoolParameter valid{&manager, "VALID", nullptr, true};
    CBoolParameter boolean{&manager, "BOOL", &valid, false};
    CInvisibleBoolParameter invisible{&manager, "INVIS", nullptr, true};
    CEnumParameter colour{&manager, 4, "COLOUR", nullptr, &g_colours, 1};
    // The numbers are default, maximum, minimum, in that order: U8 starts at 5 and accepts 2 to
    // 10. The other numeric kinds with fixed bounds follow the same order.
    CUint8Parameter u8{&manager, "U8", nullptr, 5, 10, 2};
    CUint16Parameter u16{&manager, "U16", nullptr, 500, 1000, 100};
    CUint32Parameter u32{&manager, "U32", nullptr, 50, 100000, 10};
    CUint64Parameter u64{&manager, "U64", nullptr, 1, 5000000000ULL, 1};
    CFloatParameter real{&manager, "FLOAT", nullptr, 1.5f, 10.0f, -10.0f};
    CStringParameter text{&manager, "TEXT", nullptr, "default"};
    CUint8ArrayParameter array{&manager, "ARRAY", nullptr, 3, kArrayDefault};
    CUint8MultiArrayParameter grid{&manager, "GRID", nullptr, 2, 2, kGridDefault};
    CBoolArrayParameter flags{&manager, "FLAGS", nullptr, 3, true};
    CBoolMultiArrayParameter boolGrid{&manager, "BGRID", nullptr, 2, 2, kBoolGridDefault};
    CUint8Parameter maxParam{&manager, "LIMMAX", nullptr, 10, 255, 0};
    // The maximum is read from another parameter instead of being a constant: LIMMAX starts at 10,
    // so LIMITED accepts 1 to 10 until LIMMAX changes.
    CUint8LimitedParameter limited{&manager, "LIMITED", nullptr, 5, &maxParam, 1};
    CFloatParameter fmax{&manager, "FMAX", nullptr, 5.0f, 100.0f, 0.0f};
    // A null minimum means no lower bound beyond the type's own: the lowest finite float here, and
    // 0 for U32LIM.
    CFloatLimitedParameter flimited{&manager, "FLIMITED", nullptr, 1.0f, &fmax, nullptr};
    CUint32Parameter u32max{&manager, "U32MAX", nullptr, 100, 1000, 0};
    CUint32LimitedParameter u32limited{&manager, "U32LIM", nullptr, 50, &u32max, nullptr};
    // Covers the null name: a refusal calls it "Unknown", and Info writes no line for it.
    CUint8Parameter unnamed{&manager, nullptr, nullptr, 1, 3, 1};

    // Declared before the executables because each of them is given its address.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<CRecordingExecutable>> exes;

    // Walks the manager's own list, so a parameter added above gets its executable without a
    // change here. Each executable is tied to one parameter and carries its name, which lets the
    // log show exactly which parameters caused a run.
    CAllKinds()
    {
        for (CParameter* p : manager.getParameterList())
            exes.push_back(std::make_unique<CRecordingExecutable>(p->getName() ? p->getName() : "UNNAMED", &log,
                                                                  std::vector<CParameter*>{p}));
    }
    // Drops the executables while the parameters they were built on still exist.
    ~CAllKinds() { exes.clear(); }

    // Empties the logger: GetError hands over one message per call until it returns null. The text
    // is copied before the buffer is freed, since the caller owns it. A second call returns only
    // what was logged in between.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        while (char* m = logger.GetError()) {
            out.emplace_back(m);
            free(m);
        }
        return out;
    }
};

// One row of the table. The write step fills an open transaction, and the other fields say how the
// vote ends, what is logged, what runs and what holds afterwards.
struct TransactionCase {
    const char* name;
    std::function<void(CAllKinds&)> write;
    bool votes;
    const char* message;                    // expected refusal, or null
    std::vector<std::string> executed;      // executables run by Execute (in run order) when the vote passes
    std::function<void(CAllKinds&)> check;  // after Execute (vote passed) or Recover (refused)
};

class ParameterTransaction : public ::testing::TestWithParam<TransactionCase> {};

// Takes each row through a full transaction on a fresh CAllKinds, so no row depends on another.
// The row's vote result is checked first, but the real result picks Execute or Recover, so the
// transaction is closed even when the expectation fails.
TEST_P(ParameterTransaction, VoteExecuteOrRecover)
{
    const TransactionCase& c = GetParam();
    CAllKinds k;
    k.manager.StartWrite(0);
    c.write(k);
    const bool votes = k.manager.Vote(0);
    EXPECT_EQ(votes, c.votes);
    if (votes)
        k.manager.Execute(0);
    else
        k.manager.Recover(0);
    // Fetched after the transaction has ended, so a message logged by Execute or Recover would
    // also fail the comparison.
    std::vector<std::string> messages = k.Messages();
    if (c.message != nullptr)
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(messages.empty());
    // The order inside one priority carries no meaning.
    std::vector<std::string> executed = c.executed;
    std::sort(executed.begin(), executed.end());
    std::sort(k.log.begin(), k.log.end());
    // A refused transaction must not have run a single executable.
    if (votes)
        EXPECT_EQ(k.log, executed);
    else
        EXPECT_TRUE(k.log.empty());
    // Holds after both endings: no direct-write mark is left, and pending and current values agree
    // again. A parameter that Execute or Recover forgot would show up here by name.
    for (CParameter* p : k.manager.getParameterList()) {
        const char* name = p->getName() ? p->getName() : "unnamed";
        EXPECT_FALSE(p->IsDirectWrite(0)) << name;
        if (p != &k.real || !std::isnan(k.real.Read(0))) {  // a committed NaN still differs from itself
            EXPECT_FALSE(p->HasChanged(0)) << name;
        }
    }
    if (c.check)
        c.check(k);
}

// Numeric bounds are inclusive although the messages print them with "<": U16 accepts 1000, its
// maximum. The enum count is exclusive, so COLOUR accepts 3 and refuses 4. Enum refusals print the
// value as unsigned 32-bit, which turns -1 into 4294967295.
const TransactionCase kTransactions[] = {
    {"SameValueEveryKind",
     [](CAllKinds& k) {
         // Each write repeats the value already held. That marks the parameter as directly written
         // but not as changed, so no executable is due.
         k.boolean.Write(false, 0);
         k.invisible.Write(true, 0);
         k.colour.Write(1, 0);
         k.u8.Write(5, 0);
         k.u16.Write(500, 0);
         k.u32.Write(50, 0);
         k.u64.Write(1, 0);
         k.real.Write(1.5f, 0);
         k.text.Write("default", 0);
         k.array.Write(1, 2, 0);
         // Arguments are row, column, value, group. Row 1, column 1 of a grid two columns wide is
         // element 1 * 2 + 1 = 3, which already holds 4.
         k.grid.Write(1, 1, 4, 0);
         k.flags.Write(0, true, 0);
         k.boolGrid.Write(0, 1, false, 0);
         EXPECT_TRUE(k.boolean.IsDirectWrite(0));
         EXPECT_FALSE(k.boolean.HasChanged(0));
     },
     true,
     nullptr,
     {},
     nullptr},
    {"WrittenAndWrittenBack",
     [](CAllKinds& k) {
         // Change is judged by comparing pending with current, not by whether a write took place:
         // after 5, 7, 5 nothing is left to execute.
         k.u8.Write(7, 0);
         k.u8.Write(5, 0);
         k.text.Write("other", 0);
         k.text.Write("default", 0);
         k.array.Write(0, 9, 0);
         k.array.Write(0, 1, 0);
         k.real.Write(2.5f, 0);
         k.real.Write(1.5f, 0);
     },
     true,
     nullptr,
     {},
     nullptr},
    {"EveryKindChanged",
     [](CAllKinds& k) {
         k.boolean.Write(true, 0);
         k.colour.Write(3, 0);
         k.u16.Write(1000, 0);
         // The maximum itself, and too large for 32 bits: cut to 32 bits it would read back as
         // 705032704.
         k.u64.Write(5000000000ULL, 0);
         k.text.Write("new", 0);
         k.grid.Write(0, 1, 7, 0);
         k.boolGrid.Write(1, 0, true, 0);
     },
     true,
     nullptr,
     {"BOOL", "COLOUR", "U16", "U64", "TEXT", "GRID", "BGRID"},
     [](CAllKinds& k) {
         EXPECT_TRUE(k.boolean.Read(0));
         EXPECT_EQ(k.colour.Read(0), 3);
         EXPECT_STREQ(k.colour.getValueString(0), "WHITE");
         EXPECT_EQ(k.u64.Read(0), 5000000000ULL);
         EXPECT_STREQ(k.text.Read(0), "new");
         EXPECT_EQ(k.grid.Read(0, 1, 0), 7);
         EXPECT_TRUE(k.boolGrid.Read(1, 0, 0));
     }},
    {"LimitRaisedInTheSameTransaction",
     [](CAllKinds& k) {
         // The range check uses the pending limit. 20 is above the current LIMMAX of 10 but within
         // the pending 30; likewise 40 passes under 50 and 900 under 1000.
         k.maxParam.Write(30, 0);
         k.limited.Write(20, 0);
         k.fmax.Write(50.0f, 0);
         k.flimited.Write(40.0f, 0);
         k.u32max.Write(1000, 0);
         k.u32limited.Write(900, 0);
     },
     true,
     nullptr,
     {"LIMMAX", "LIMITED", "FMAX", "FLIMITED", "U32MAX", "U32LIM"},
     [](CAllKinds& k) {
         EXPECT_EQ(k.limited.Read(0), 20);
         EXPECT_EQ(k.flimited.Read(0), 40.0f);
         EXPECT_EQ(k.u32limited.Read(0), 900u);
     }},
    {"LimitLoweredBelowAnUnwrittenValue",
     [](CAllKinds& k) { k.maxParam.Write(3, 0); },  // LIMITED stays 5 and is not voted again
     true,
     nullptr,
     {"LIMMAX"},
     nullptr},
    {"ValueAboveItsLimitParameter",
     [](CAllKinds& k) { k.limited.Write(11, 0); },
     false,
     "Number LIMITED out of range 1<11<10",
     {},
     [](CAllKinds& k) { EXPECT_EQ(k.limited.ReadNew(0), 5); }},
    {"ValueBelowItsFixedMinimum",
     [](CAllKinds& k) { k.limited.Write(0, 0); },
     false,
     "Number LIMITED out of range 1<0<10",
     {},
     nullptr},
    {"LimitLoweredWithTheValue",
     [](CAllKinds& k) {
         // The opposite case: 3 would fit the current FMAX of 5 but not the pending 2. The refusal
         // covers the whole transaction, so FMAX also goes back to 5.
         k.fmax.Write(2.0f, 0);
         k.flimited.Write(3.0f, 0);
     },
     false,
     "Number FLIMITED out of range -340282346638528859811704183484516925440.000000<3.000000<2.000000",
     {},
     [](CAllKinds& k) { EXPECT_EQ(k.fmax.ReadNew(0), 5.0f); }},
    {"NaNPassesTheRangeAndCountsAsChanged",
     [](CAllKinds& k) {
         // Comparisons with NaN are false, so neither bound catches it; and since NaN differs from
         // every value, the parameter counts as changed and its executable runs.
         k.real.Write(std::numeric_limits<float>::quiet_NaN(), 0);
         EXPECT_TRUE(k.real.HasChanged(0));
     },
     true,
     nullptr,
     {"FLOAT"},
     [](CAllKinds& k) { EXPECT_TRUE(std::isnan(k.real.Read(0))); }},
    {"FloatOutOfRange",
     [](CAllKinds& k) { k.real.Write(10.5f, 0); },
     false,
     "Number FLOAT out of range -10.000000<10.500000<10.000000",
     {},
     nullptr},
    {"EnumAtMinusOne",
     [](CAllKinds& k) { k.colour.Write(-1, 0); },
     false,
     "Enum COLOUR out of range 4294967295<4",
     {},
     [](CAllKinds& k) { EXPECT_EQ(k.colour.ReadNew(0), 1); }},
    {"EnumAtTheCount", [](CAllKinds& k) { k.colour.Write(4, 0); }, false, "Enum COLOUR out of range 4<4", {}, nullptr},
    {"EnumAtTheLastValue", [](CAllKinds& k) { k.colour.Write(3, 0); }, true, nullptr, {"COLOUR"}, nullptr},
    {"Uint8OutOfRange", [](CAllKinds& k) { k.u8.Write(11, 0); }, false, "Number U8 out of range 2<11<10", {}, nullptr},
    {"Uint16OutOfRange",
     [](CAllKinds& k) { k.u16.Write(99, 0); },
     false,
     "Number U16 out of range 100<99<1000",
     {},
     nullptr},
    {"Uint32OutOfRange",
     [](CAllKinds& k) { k.u32.Write(4294967295u, 0); },
     false,
     "Number U32 out of range 10<4294967295<100000",
     {},
     nullptr},
    {"Uint64OutOfRange",
     [](CAllKinds& k) { k.u64.Write(5000000001ULL, 0); },
     false,
     "Number U64 out of range 1<5000000001<5000000000",
     {},
     nullptr},
    {"UnnamedOutOfRange",
     [](CAllKinds& k) { k.unnamed.Write(9, 0); },
     false,
     "Number Unknown out of range 1<9<3",
     {},
     nullptr},
    {"OutOfRangeWrittenBackIsNotVoted",
     [](CAllKinds& k) {
         // 200 is far above the maximum of 10, yet no message appears: the range is checked at the
         // vote, and by then U8 is unchanged and is left out.
         k.u8.Write(200, 0);
         k.u8.Write(5, 0);
     },
     true,
     nullptr,
     {},
     nullptr},
    {"ElementsOutsideTheShapeAreIgnored",
     [](CAllKinds& k) {
         k.array.Write(3, 9, 0);
         // Column 2 does not exist in a grid two columns wide. Without a check on the column
         // itself, 0 * 2 + 2 = 2 would land on row 1, column 0, which is why the check below
         // expects that element to be 3 still.
         k.grid.Write(0, 2, 9, 0);
         k.grid.Write(2, 0, 9, 0);
         k.flags.Write(100, false, 0);
         // Reading outside the shape gives 0 instead of failing.
         EXPECT_EQ(k.array.ReadNew(3, 0), 0);
         EXPECT_EQ(k.grid.ReadNew(0, 2, 0), 0);
     },
     true,
     nullptr,
     {},
     [](CAllKinds& k) {
         EXPECT_EQ(k.grid.Read(1, 0, 0), 3);
         EXPECT_EQ(k.array.Read(2, 0), 3);
     }},
};

// GoogleTest needs these suffixes to be unique and made of letters, digits or underscores, so a
// new row's name must be too.
INSTANTIATE_TEST_SUITE_P(AllKinds, ParameterTransaction, ::testing::ValuesIn(kTransactions),
                         [](const ::testing::TestParamInfo<TransactionCase>& info) { return info.param.name; });

// Construction sets both the current and the pending value, hence the mix of Read and ReadNew, and
// leaves no direct-write mark.
TEST(Parameter, ConstructionSetsEveryValueToTheDefault)
{
    CAllKinds k;
    EXPECT_FALSE(k.boolean.Read(0));
    EXPECT_EQ(k.colour.ReadNew(0), 1);
    EXPECT_STREQ(k.colour.getValueString(0), "GREEN");
    EXPECT_EQ(k.u32.Read(0), 50u);
    EXPECT_STREQ(k.text.ReadNew(0), "default");
    // The nines show which bytes the read touched: five are asked for, three exist, so the last
    // two must stay 9.
    uint8_t buffer[5] = {9, 9, 9, 9, 9};
    k.array.Read(buffer, 5, 0);  // at most the length is copied
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 5), (std::vector<uint8_t>{1, 2, 3, 9, 9}));
    EXPECT_TRUE(k.flags.Read(2, 0));
    EXPECT_TRUE(k.boolGrid.Read(1, 1, 0));
    EXPECT_FALSE(k.boolGrid.Read(0, 1, 0));
    // Reports the current value of LIMMAX, not a number stored in LIMITED.
    EXPECT_EQ(k.limited.getMax(0), 10);
    EXPECT_EQ(k.limited.getMin(0), 1);
    EXPECT_EQ(k.flimited.getMin(0), -std::numeric_limits<float>::max());
    EXPECT_EQ(k.u32limited.getMin(0), 0u);
    for (CParameter* p : k.manager.getParameterList())
        EXPECT_FALSE(p->IsDirectWrite(0));
}

// BOOL was built with VALID as its validity parameter; U8 was given null and therefore counts as
// valid.
TEST(Parameter, ValidityFollowsTheValidityParameter)
{
    CAllKinds k;
    EXPECT_TRUE(k.boolean.IsValid(0));
    EXPECT_TRUE(k.u8.IsValid(0));  // none given
    k.manager.StartWrite(0);
    k.valid.Write(false, 0);
    EXPECT_TRUE(k.boolean.IsValid(0));  // the current value counts
    k.manager.Execute(0);
    EXPECT_FALSE(k.boolean.IsValid(0));
}

TEST(Parameter, EnumWithoutConverterOrOutsideItsTableHasNoName)
{
    CErrorLogger logger;
    CParamManager manager(nullptr, &logger);
    const char* const two[] = {"A", "B"};
    CEnumConverter shortTable(two, 2);
    CEnumParameter plain(&manager, 3, "PLAIN", nullptr, nullptr, 0);
    // The parameter allows 0 to 2 but the table names only 0 and 1, so its default 2 has no name.
    // The lookup must return null here instead of reading past the table.
    CEnumParameter wide(&manager, 3, "WIDE", nullptr, &shortTable, 2);
    EXPECT_EQ(plain.getValueString(0), nullptr);
    EXPECT_EQ(wide.getValueString(0), nullptr);
}

TEST(Parameter, StringResetDropsAPendingWrite)
{
    CAllKinds k;
    k.manager.StartWrite(0);
    k.text.Write("pending", 0);
    // Brings the pending text back in line with the current one while the transaction is still
    // open; Recover then has nothing left to undo for it.
    k.text.Reset(0);
    EXPECT_STREQ(k.text.Read(0), "default");
    EXPECT_STREQ(k.text.ReadNew(0), "default");
    EXPECT_FALSE(k.text.HasChanged(0));
    k.manager.Recover(0);
    // A null text is the empty text.
    k.manager.StartWrite(0);
    k.text.Write(nullptr, 0);
    k.manager.Execute(0);
    EXPECT_STREQ(k.text.Read(0), "");
}

TEST(Parameter, WriteCalcDoesNotMarkADirectWrite)
{
    CAllKinds k;
    k.manager.StartWrite(0);
    // Changes the pending value as Write does but sets no direct-write mark. The change still
    // counts, so Execute runs the executable of U8.
    k.u8.WriteCalc(6, 0);
    EXPECT_FALSE(k.u8.IsDirectWrite(0));
    EXPECT_TRUE(k.u8.HasChanged(0));
    k.manager.Execute(0);
    EXPECT_EQ(k.u8.Read(0), 6);
    EXPECT_EQ(k.log, std::vector<std::string>{"U8"});
}

TEST(Parameter, AutosRunOnChangeOnlyAndOnceMoreWhenWrittenBack)
{
    CAllKinds k;
    // Reads U8 through ReadNew because the auto runs during the write, when Read would still
    // return the old value. It is declared after the parameters it uses, so it is destroyed before
    // them.
    CFunctionAuto follow(&k.u32, {&k.u8}, [&](uint8_t g) { k.u32.WriteCalc(k.u8.ReadNew(g) * 10u, g); });
    // Would refuse any vote it is asked in, so the successful vote below proves that it was not
    // consulted.
    CFunctionRule never("never", {&k.u8}, [](uint8_t) { return false; });
    k.manager.StartWrite(0);
    k.u8.Write(5, 0);  // the current value: no auto, the rule is not asked
    EXPECT_EQ(follow.calculations, 0);
    k.u8.Write(7, 0);
    EXPECT_EQ(k.u32.ReadNew(0), 70u);
    // Going back to 5 is a change from the pending 7, so the auto runs a second time and brings
    // U32 from 70 back to 50. Both parameters then equal their current values: the rule is not
    // asked and nothing executes.
    k.u8.Write(5, 0);
    EXPECT_EQ(follow.calculations, 2);
    EXPECT_EQ(k.u32.ReadNew(0), 50u);
    EXPECT_TRUE(k.manager.Vote(0));
    EXPECT_EQ(never.votes, 0);
    k.manager.Execute(0);
    EXPECT_TRUE(k.log.empty());
}

TEST(Parameter, CopyTakesCurrentValuesAsDirectWrites)
{
    CAllKinds target;
    CAllKinds source;
    // Commits six values that differ from the target's defaults, so that each can be recognised
    // after the copy.
    source.manager.StartWrite(0);
    source.u8.Write(8, 0);
    source.text.Write("copied", 0);
    source.colour.Write(2, 0);
    source.array.Write(1, 7, 0);
    source.grid.Write(1, 1, 9, 0);
    source.real.Write(-2.0f, 0);
    source.manager.Execute(0);
    source.manager.StartWrite(0);
    source.u16.Write(900, 0);  // pending in the source: not copied
    target.manager.StartWrite(0);
    // Copy prints the names it cannot find to standard output. Both managers hold the same names,
    // so nothing may appear, not even for the unnamed parameter.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(target.manager.Copy(&source.manager, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Comes only after the copy, so the 900 was truly pending in the source while Copy ran.
    source.manager.Recover(0);
    EXPECT_TRUE(target.boolean.IsDirectWrite(0));  // equal value: still marked
    EXPECT_TRUE(target.manager.Vote(0));
    target.manager.Execute(0);
    EXPECT_EQ(target.u8.Read(0), 8);
    EXPECT_STREQ(target.text.Read(0), "copied");
    EXPECT_EQ(target.colour.Read(0), 2);
    EXPECT_EQ(target.array.Read(1, 0), 7);
    EXPECT_EQ(target.grid.Read(1, 1, 0), 9);
    EXPECT_EQ(target.real.Read(0), -2.0f);
    EXPECT_EQ(target.u16.Read(0), 500);
    std::sort(target.log.begin(), target.log.end());
    // Only the six parameters whose values differed run, although equal ones were marked as
    // written too. U16 is missing because the source's current value was still 500.
    EXPECT_EQ(target.log, (std::vector<std::string>{"ARRAY", "COLOUR", "FLOAT", "GRID", "TEXT", "U8"}));
    EXPECT_FALSE(target.boolean.IsDirectWrite(0));
}

// Three ways in which a parameter is not copied: no parameter of that name in the target, which is
// printed; same name but another kind; same kind but another length. The last two are passed over
// silently, and Copy still returns true.
TEST(Parameter, CopyReportsMissingNamesAndSkipsOtherKindsAndShapes)
{
    CErrorLogger logger;
    CParamManager from(nullptr, &logger);
    CParamManager to(nullptr, &logger);
    CUint8Parameter onlyHere(&from, "ONLY:HERE", nullptr, 3, 10, 0);
    CUint8Parameter sameKind(&from, "KIND", nullptr, 4, 10, 0);
    CUint8ArrayParameter shape(&from, "SHAPE", nullptr, 4, nullptr);
    // Without a name there is nothing to look up, and no "Cannot find" line may appear for it.
    CUint8Parameter unnamedSource(&from, nullptr, nullptr, 1, 10, 0);
    CUint32Parameter otherKind(&to, "KIND", nullptr, 1, 10, 0);
    CUint8ArrayParameter otherShape(&to, "SHAPE", nullptr, 3, nullptr);
    to.StartWrite(0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(to.Copy(&from, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Cannot find ONLY:HERE\n");
    EXPECT_EQ(otherKind.ReadNew(0), 1u);
    EXPECT_FALSE(otherKind.IsDirectWrite(0));
    to.Recover(0);
}

TEST(Parameter, InfoDescribesEveryKind)
{
    CAllKinds k;
    CCapturingWriter writer;
    k.manager.Info(&writer);
    // Lines come in the order in which the parameters were declared. Limited parameters describe
    // themselves like the plain kind of the same type, without their bounds, and booleans appear
    // as 1 and 0.
    const std::vector<std::string> expected = {
        "BoolParam VALID Default:1",
        "BoolParam BOOL Default:0",
        "BoolParam INVIS Default:1",
        "EnumParam COLOUR Default:1 Max:4\n\r   0 RED\n\r   1 GREEN\n\r   2 BLUE\n\r   3 WHITE",
        "Uint8Param U8 Default:5",
        "Uint16Param U16 Default:500",
        "Uint32Param U32 Default:50",
        "Uint64Param U64 Default:1",
        "FloatParam FLOAT Default:1.5",
        "StringParam TEXT Default:default",
        "Uint8ArrayParam ARRAY Rows:3\n\rDefault:1,2,3,",
        "Uint8MultiArrayParam GRID Rows:2 Cols:2\n\rDefault:\n1,2,\n\r3,4,\n\r",
        "BoolArrayParam FLAGS Rows:3\n\rDefault:1,1,1,",
        "BoolMultiArrayParam BGRID Rows:2 Cols:2\n\rDefault:\n1,0,\n\r0,1,\n\r",
        "Uint8Param LIMMAX Default:10",
        "Uint8Param LIMITED Default:5",
        "FloatParam FMAX Default:5",
        "FloatParam FLIMITED Default:1",
        "Uint32Param U32MAX Default:100",
        "Uint32Param U32LIM Default:50",
    };  // the unnamed parameter writes nothing
    EXPECT_EQ(writer.lines, expected);
}

TEST(Parameter, EnumInfoWithoutConverterHasNoValueLines)
{
    CParamManager manager(nullptr, nullptr);
    // Max in the text is the count: 3 here, while the highest legal value is 2.
    CEnumParameter plain(&manager, 3, "PLAIN", nullptr, nullptr, 0);
    CCapturingWriter writer;
    plain.Info(&writer);
    EXPECT_EQ(writer.lines, std::vector<std::string>{"EnumParam PLAIN Default:0 Max:3"});
}

TEST(Parameter, UnregisteredCollaboratorsAreNoLongerAsked)
{
    CAllKinds k;
    // Held by pointer so that it can be destroyed in the middle of the transaction.
    auto rule =
        std::make_unique<CFunctionRule>("refused", std::vector<CParameter*>{&k.u8}, [](uint8_t) { return false; });
    k.manager.StartWrite(0);
    k.u8.Write(6, 0);
    // Test gives the verdict without ending the transaction, so it can be asked twice about the
    // same pending 6. Only the rule's destruction lies between the two calls, and that alone must
    // turn the answer to true.
    EXPECT_FALSE(k.manager.Test(0, nullptr));
    rule.reset();
    EXPECT_TRUE(k.manager.Test(0, nullptr));
    k.manager.Recover(0);
}

}  // namespace
