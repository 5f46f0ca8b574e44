/*
 * Checks how a transaction's vote treats a given write when rules are registered on its
 * parameters. A table row supplies a rule, a starting state to commit and the write to judge; the
 * parameterised test takes that write through a probe, a real vote and a vote after the rule is
 * deleted. Each transaction opens with StartWrite and ends in Execute or Recover, and the rounds
 * rely on Recover to bring back the state the next one starts from. The separate tests at the end
 * cover which refusal is reported first and writes that cancel out.
 */
#include "engine/core/Rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/tests/support/TakeError.h"

namespace {

// The enum rules get no length, so each list ends at -1, which is not itself a member. A list
// holding only the terminator therefore has no members and refuses nothing.
const int32_t kList35[] = {3, 5, -1};
const int32_t kList3[] = {3, -1};
const int32_t kList5[] = {5, -1};
const int32_t kListEmpty[] = {-1};

// One instance's manager with a few parameters of each kind the rules read.
struct Bench {
    // Declaration order matters: the manager is handed the logger and each parameter the manager,
    // so both must be built before their users and, as members die in reverse order, outlive them.
    CErrorLogger logger;
    CParamManager mgr{nullptr, &logger};
    CBoolParameter q{&mgr, "Q", nullptr, false};
    CBoolParameter a{&mgr, "A", nullptr, false};
    CBoolParameter b{&mgr, "B", nullptr, false};
    CBoolParameter c{&mgr, "C", nullptr, false};
    // Eight values, 0 to 7, starting at 0: room for the list members 3 and 5 and the non-member 4,
    // with 8 as the first value out of range.
    CEnumParameter e1{&mgr, 8, "E1", nullptr, nullptr, 0};
    CEnumParameter e2{&mgr, 8, "E2", nullptr, nullptr, 0};
    CUint8Parameter u1{&mgr, "U1", nullptr, 0, 255, 0};
    CUint8Parameter u2{&mgr, "U2", nullptr, 0, 255, 0};
    // Starts at 50 with bounds far wider than the 0 to 100 of the limit rules, so a write of 100.5
    // or -0.5 passes the parameter's own range and is left for the rule to refuse.
    CFloatParameter f{&mgr, "F", nullptr, 50.0f, 1000.0f, -1000.0f};

    // Every parameter settled: pending equals current.
    bool Settled() const
    {
        return q.ReadNew(0) == q.Read(0) && a.ReadNew(0) == a.Read(0) && b.ReadNew(0) == b.Read(0) &&
               c.ReadNew(0) == c.Read(0) && e1.ReadNew(0) == e1.Read(0) && e2.ReadNew(0) == e2.Read(0) &&
               u1.ReadNew(0) == u1.Read(0) && u2.ReadNew(0) == u2.Read(0) && !f.HasChanged(0);
    }
};

using coretest::TakeError;

using Make = std::function<std::unique_ptr<CRule>(Bench&, const char* message)>;
using Step = std::function<void(Bench&)>;

struct RuleCase {
    const char* name;  // also the rule's message
    // Takes the Bench as an argument because each test has its own parameters, while the table
    // exists before any of them.
    Make make;
    Step setup;  // committed before the voted transaction (may be empty)
    // Applied three times per test, so it has to give the same result each time it starts from the
    // state that setup left.
    Step write;
    // The answer expected of both the probe and the vote. When false, the vote must also log
    // exactly one message, equal to name.
    bool allowed;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Short helpers for the table.
#define RULE(expr)                                          \
    [](Bench& t, const char* m) -> std::unique_ptr<CRule> { \
        (void)t;                                            \
        return std::unique_ptr<CRule>(expr);                \
    }
#define STEP(body) [](Bench& t) { body; }
// An empty std::function, which Commit tells from a real step. It stands above the table because
// the rows copy it during static initialisation, which follows the order of definition.
const Step kNoSetup;

// Rows named "votesOn" or "refusesDropping" commit a permitted state first and then change one
// input only, which shows that the rule is consulted through that input too. In
// TwoInvalidEnum_votesOnSecond, e1 = 3 is committed while e2 is still 0; writing e2 = 5 completes
// the forbidden pair and is refused although e1 was not touched. Inputs a row leaves alone count
// with their starting values: BoolAnd_refusesBothValues writes only a, and b's initial false is
// the other half of the match.
const RuleCase kRuleCases[] = {
    // Changed: registered on the watched parameter only, judged on new values.
    {"Changed_refusesWatchedWhileRunning", RULE(new CChangedRule(m, &t.q, &t.u1)), kNoSetup,
     STEP(t.q.Write(true, 0); t.u1.Write(5, 0)), false},
    {"Changed_refusesWatchedWhileAlreadyRunning", RULE(new CChangedRule(m, &t.q, &t.u1)), STEP(t.q.Write(true, 0)),
     STEP(t.u1.Write(5, 0)), false},
    {"Changed_allowsWatchedWhenNotRunning", RULE(new CChangedRule(m, &t.q, &t.u1)), kNoSetup, STEP(t.u1.Write(5, 0)),
     true},
    {"Changed_allowsQualifierAlone", RULE(new CChangedRule(m, &t.q, &t.u1)), kNoSetup, STEP(t.q.Write(true, 0)), true},
    {"Changed_allowsStopAndChangeTogether", RULE(new CChangedRule(m, &t.q, &t.u1)), STEP(t.q.Write(true, 0)),
     STEP(t.q.Write(false, 0); t.u1.Write(5, 0)), true},
    {"Changed_allowsWritingTheCurrentValue", RULE(new CChangedRule(m, &t.q, &t.u1)), STEP(t.q.Write(true, 0)),
     STEP(t.u1.Write(0, 0)), true},

    // Float limits: both bounds allowed; NaN lies within no bounds.
    {"FloatLimit_allowsLowerBound", RULE(new CFloatLimitRule(m, &t.f, 0.0f, 100.0f)), kNoSetup,
     STEP(t.f.Write(0.0f, 0)), true},
    {"FloatLimit_allowsUpperBound", RULE(new CFloatLimitRule(m, &t.f, 0.0f, 100.0f)), kNoSetup,
     STEP(t.f.Write(100.0f, 0)), true},
    {"FloatLimit_refusesAboveUpper", RULE(new CFloatLimitRule(m, &t.f, 0.0f, 100.0f)), kNoSetup,
     STEP(t.f.Write(100.5f, 0)), false},
    {"FloatLimit_refusesBelowLower", RULE(new CFloatLimitRule(m, &t.f, 0.0f, 100.0f)), kNoSetup,
     STEP(t.f.Write(-0.5f, 0)), false},
    {"FloatLimit_refusesNaN", RULE(new CFloatLimitRule(m, &t.f, 0.0f, 100.0f)), kNoSetup,
     STEP(t.f.Write(std::numeric_limits<float>::quiet_NaN(), 0)), false},

    {"Uint8Limit_allowsLimit", RULE(new CUint8LimitRule(m, &t.u1, 10)), kNoSetup, STEP(t.u1.Write(10, 0)), true},
    {"Uint8Limit_refusesAboveLimit", RULE(new CUint8LimitRule(m, &t.u1, 10)), kNoSetup, STEP(t.u1.Write(11, 0)), false},

    {"BoolAnd_refusesBothValues", RULE(new CBoolAndRule(m, &t.a, &t.b, true, false)), kNoSetup,
     STEP(t.a.Write(true, 0)), false},
    {"BoolAnd_allowsOtherValueOfB", RULE(new CBoolAndRule(m, &t.a, &t.b, true, false)), kNoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0)), true},
    {"BoolAnd_votesOnSecondInput", RULE(new CBoolAndRule(m, &t.a, &t.b, true, true)), STEP(t.a.Write(true, 0)),
     STEP(t.b.Write(true, 0)), false},

    {"BoolAndB1_refusesAWithoutB", RULE(new CBoolAndB1Rule(m, &t.a, &t.b)), kNoSetup, STEP(t.a.Write(true, 0)), false},
    {"BoolAndB1_allowsAWithB", RULE(new CBoolAndB1Rule(m, &t.a, &t.b)), kNoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0)), true},
    {"BoolAndB1_refusesDroppingB", RULE(new CBoolAndB1Rule(m, &t.a, &t.b)),
     STEP(t.a.Write(true, 0); t.b.Write(true, 0)), STEP(t.b.Write(false, 0)), false},

    {"BoolAnd3_refusesAllThreeValues", RULE(new CBoolAnd3Rule(m, &t.a, &t.b, &t.c, true, true, false)), kNoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0)), false},
    {"BoolAnd3_allowsThirdDiffering", RULE(new CBoolAnd3Rule(m, &t.a, &t.b, &t.c, true, true, false)), kNoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0); t.c.Write(true, 0)), true},
    {"BoolAnd3_refusesDroppingThird", RULE(new CBoolAnd3Rule(m, &t.a, &t.b, &t.c, true, true, false)),
     STEP(t.a.Write(true, 0); t.b.Write(true, 0); t.c.Write(true, 0)), STEP(t.c.Write(false, 0)), false},

    {"BoolAnd3B1_refusesPairWithoutThird", RULE(new CBoolAnd3B1Rule(m, &t.a, &t.b, &t.c)), kNoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0)), false},
    {"BoolAnd3B1_allowsPairWithThird", RULE(new CBoolAnd3B1Rule(m, &t.a, &t.b, &t.c)), kNoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0); t.c.Write(true, 0)), true},
    {"BoolAnd3B1_allowsOneOfPair", RULE(new CBoolAnd3B1Rule(m, &t.a, &t.b, &t.c)), kNoSetup, STEP(t.a.Write(true, 0)),
     true},

    {"InvalidEnum_refusesFirstMember", RULE(new CInvalidEnumRule(m, &t.e1, kList35)), kNoSetup, STEP(t.e1.Write(3, 0)),
     false},
    {"InvalidEnum_refusesLastMember", RULE(new CInvalidEnumRule(m, &t.e1, kList35)), kNoSetup, STEP(t.e1.Write(5, 0)),
     false},
    {"InvalidEnum_allowsNonMember", RULE(new CInvalidEnumRule(m, &t.e1, kList35)), kNoSetup, STEP(t.e1.Write(4, 0)),
     true},
    {"InvalidEnum_emptyListNeverRefuses", RULE(new CInvalidEnumRule(m, &t.e1, kListEmpty)), kNoSetup,
     STEP(t.e1.Write(3, 0)), true},

    {"InvalidBool_refusesValue", RULE(new CInvalidBoolRule(m, &t.a, true)), kNoSetup, STEP(t.a.Write(true, 0)), false},
    {"InvalidBool_allowsOtherValue", RULE(new CInvalidBoolRule(m, &t.a, false)), kNoSetup, STEP(t.a.Write(true, 0)),
     true},

    {"AndInvalidEnum_refusesListWithoutBool", RULE(new CAndInvalidEnumRule(m, &t.e1, kList3, &t.a, true)), kNoSetup,
     STEP(t.e1.Write(3, 0)), false},
    {"AndInvalidEnum_silentWhileBoolEqualsValue", RULE(new CAndInvalidEnumRule(m, &t.e1, kList3, &t.a, true)), kNoSetup,
     STEP(t.e1.Write(3, 0); t.a.Write(true, 0)), true},
    {"AndInvalidEnum_votesOnBool", RULE(new CAndInvalidEnumRule(m, &t.e1, kList3, &t.a, true)),
     STEP(t.e1.Write(3, 0); t.a.Write(true, 0)), STEP(t.a.Write(false, 0)), false},

    {"QualifiedAndInvalidEnum_refusesWhenQualified",
     RULE(new CQualifiedAndInvalidEnumRule(m, &t.q, &t.e1, kList3, &t.a, true)), kNoSetup,
     STEP(t.q.Write(true, 0); t.e1.Write(3, 0)), false},
    {"QualifiedAndInvalidEnum_allowsUnqualified",
     RULE(new CQualifiedAndInvalidEnumRule(m, &t.q, &t.e1, kList3, &t.a, true)), kNoSetup, STEP(t.e1.Write(3, 0)),
     true},
    {"QualifiedAndInvalidEnum_votesOnQualifier",
     RULE(new CQualifiedAndInvalidEnumRule(m, &t.q, &t.e1, kList3, &t.a, true)), STEP(t.e1.Write(3, 0)),
     STEP(t.q.Write(true, 0)), false},

    {"And2InvalidEnum_refusesListWithOneBool", RULE(new CAnd2InvalidEnumRule(m, &t.e1, kList3, &t.a, &t.b, true, true)),
     kNoSetup, STEP(t.e1.Write(3, 0); t.a.Write(true, 0)), false},
    {"And2InvalidEnum_allowsBothBools", RULE(new CAnd2InvalidEnumRule(m, &t.e1, kList3, &t.a, &t.b, true, true)),
     kNoSetup, STEP(t.e1.Write(3, 0); t.a.Write(true, 0); t.b.Write(true, 0)), true},
    {"And2InvalidEnum_votesOnSecondBool", RULE(new CAnd2InvalidEnumRule(m, &t.e1, kList3, &t.a, &t.b, true, true)),
     STEP(t.e1.Write(3, 0); t.a.Write(true, 0); t.b.Write(true, 0)), STEP(t.b.Write(false, 0)), false},

    {"QualifiedAnd2InvalidEnum_refusesWhenQualified",
     RULE(new CQualifiedAnd2InvalidEnumRule(m, &t.q, &t.e1, kList3, &t.a, &t.b, true, true)), kNoSetup,
     STEP(t.q.Write(true, 0); t.e1.Write(3, 0)), false},
    {"QualifiedAnd2InvalidEnum_allowsUnqualified",
     RULE(new CQualifiedAnd2InvalidEnumRule(m, &t.q, &t.e1, kList3, &t.a, &t.b, true, true)), kNoSetup,
     STEP(t.e1.Write(3, 0)), true},
    {"QualifiedAnd2InvalidEnum_votesOnQualifier",
     RULE(new CQualifiedAnd2InvalidEnumRule(m, &t.q, &t.e1, kList3, &t.a, &t.b, true, true)), STEP(t.e1.Write(3, 0)),
     STEP(t.q.Write(true, 0)), false},

    {"TwoInvalidEnum_refusesBothInLists", RULE(new CTwoInvalidEnumRule(m, &t.e1, kList3, &t.e2, kList5)), kNoSetup,
     STEP(t.e1.Write(3, 0); t.e2.Write(5, 0)), false},
    {"TwoInvalidEnum_allowsFirstOnly", RULE(new CTwoInvalidEnumRule(m, &t.e1, kList3, &t.e2, kList5)), kNoSetup,
     STEP(t.e1.Write(3, 0)), true},
    {"TwoInvalidEnum_allowsSecondOnly", RULE(new CTwoInvalidEnumRule(m, &t.e1, kList3, &t.e2, kList5)), kNoSetup,
     STEP(t.e2.Write(5, 0)), true},
    {"TwoInvalidEnum_votesOnSecond", RULE(new CTwoInvalidEnumRule(m, &t.e1, kList3, &t.e2, kList5)),
     STEP(t.e1.Write(3, 0)), STEP(t.e2.Write(5, 0)), false},

    {"TrackingEnum_refusesDifferingWhenQualified", RULE(new CTrackingEnumRule(m, &t.q, &t.e1, &t.e2)), kNoSetup,
     STEP(t.q.Write(true, 0); t.e1.Write(2, 0)), false},
    {"TrackingEnum_silentWhileUnqualified", RULE(new CTrackingEnumRule(m, &t.q, &t.e1, &t.e2)), kNoSetup,
     STEP(t.e1.Write(2, 0)), true},
    {"TrackingEnum_allowsTracking", RULE(new CTrackingEnumRule(m, &t.q, &t.e1, &t.e2)), kNoSetup,
     STEP(t.q.Write(true, 0); t.e1.Write(2, 0); t.e2.Write(2, 0)), true},
    {"TrackingEnum_votesOnSecond", RULE(new CTrackingEnumRule(m, &t.q, &t.e1, &t.e2)), STEP(t.q.Write(true, 0)),
     STEP(t.e2.Write(4, 0)), false},

    {"TrackingBool_refusesDifferingWhenQualified", RULE(new CTrackingBoolRule(m, &t.q, &t.a, &t.b)), kNoSetup,
     STEP(t.q.Write(true, 0); t.a.Write(true, 0)), false},
    {"TrackingBool_silentWhileUnqualified", RULE(new CTrackingBoolRule(m, &t.q, &t.a, &t.b)), kNoSetup,
     STEP(t.a.Write(true, 0)), true},
    {"TrackingBool_votesOnSecond", RULE(new CTrackingBoolRule(m, &t.q, &t.a, &t.b)), STEP(t.q.Write(true, 0)),
     STEP(t.b.Write(true, 0)), false},

    {"TrackingUint8_refusesDifferingWhenQualified", RULE(new CTrackingUint8Rule(m, &t.q, &t.u1, &t.u2)), kNoSetup,
     STEP(t.q.Write(true, 0); t.u1.Write(7, 0)), false},
    {"TrackingUint8_allowsTracking", RULE(new CTrackingUint8Rule(m, &t.q, &t.u1, &t.u2)), kNoSetup,
     STEP(t.q.Write(true, 0); t.u1.Write(7, 0); t.u2.Write(7, 0)), true},
    {"TrackingUint8_votesOnSecond", RULE(new CTrackingUint8Rule(m, &t.q, &t.u1, &t.u2)), STEP(t.q.Write(true, 0)),
     STEP(t.u2.Write(9, 0)), false},
};

#undef RULE
#undef STEP

// Brings the Bench to a row's starting state in a transaction of its own. The rule under test is
// already registered by then, so a setup that breaks the rule fails here at the vote.
void Commit(Bench& t, const Step& step)
{
    if (!step)
        return;
    t.mgr.StartWrite(0);
    step(t);
    ASSERT_TRUE(t.mgr.Vote(0));
    t.mgr.Execute(0);
}

class RuleTable : public ::testing::TestWithParam<RuleCase> {};

// Three rounds apply the same write to the same starting state. For Uint8Limit_refusesAboveLimit,
// u1 = 11 against a limit of 10 makes the probe answer false with no message, the vote answer
// false with one message, and the vote after deletion answer true.
TEST_P(RuleTable, VotesOnPendingValuesAndLogsOneMessage)
{
    const RuleCase& row = GetParam();
    Bench t;
    // The rule is given pointers into the Bench, so it is declared after t and destroyed before
    // it, even when an assertion leaves the test early.
    std::unique_ptr<CRule> rule = row.make(t, row.name);
    Commit(t, row.setup);
    ASSERT_EQ(t.logger.GetErrorCount(), 0u);

    // The interface's probe: same answer, nothing queued.
    t.mgr.StartWrite(0);
    row.write(t);
    EXPECT_EQ(t.mgr.Test(0, nullptr), row.allowed);
    EXPECT_EQ(t.logger.GetErrorCount(), 0u);
    // Ends the transaction and drops the pending write whatever the answer was, so the vote below
    // meets the same state as the probe.
    t.mgr.Recover(0);
    EXPECT_TRUE(t.Settled());

    t.mgr.StartWrite(0);
    row.write(t);
    EXPECT_EQ(t.mgr.Vote(0), row.allowed);
    if (row.allowed) {
        EXPECT_EQ(t.logger.GetErrorCount(), 0u);
    } else {
        // One message even when two inputs of the rule change at once, as in
        // TwoInvalidEnum_refusesBothInLists, which writes both e1 and e2.
        ASSERT_EQ(t.logger.GetErrorCount(), 1u);
        // TakeError also removes the message; the zero count expected in the last round depends on
        // that.
        EXPECT_EQ(TakeError(t.logger), row.name);
    }
    // Used after a permitted vote too, in place of Execute: once committed, the values would
    // already be current in the last round and its write would change nothing.
    t.mgr.Recover(0);
    EXPECT_TRUE(t.Settled());

    // Once deleted, the rule is consulted by none of its inputs.
    rule.reset();
    t.mgr.StartWrite(0);
    row.write(t);
    // Expected true for refused rows as well: 100.5, NaN and 11 are values the parameters
    // themselves accept, so the earlier refusal came from the rule.
    EXPECT_TRUE(t.mgr.Vote(0));
    EXPECT_EQ(t.logger.GetErrorCount(), 0u);
    t.mgr.Recover(0);
}

// Row names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, RuleTable, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Writing a = true while b is false breaks both rules, yet only the one constructed first may log.
TEST(RuleOrder, FirstRegisteredRefusalIsTheOnlyMessage)
{
    Bench t;
    CInvalidBoolRule first("first", &t.a, true);
    CBoolAndRule second("second", &t.a, &t.b, true, false);

    t.mgr.StartWrite(0);
    t.a.Write(true, 0);
    EXPECT_FALSE(t.mgr.Vote(0));
    t.mgr.Recover(0);
    ASSERT_EQ(t.logger.GetErrorCount(), 1u);
    EXPECT_EQ(TakeError(t.logger), "first");
}

// The enum ends at 7, so 8 fails the parameter's own range check. It is not in the rule's list of
// 3 and 5 either, so the single message has to be the range's, and afterwards both current and
// pending value read 0.
TEST(RuleOrder, RangeRefusalComesBeforeRules)
{
    Bench t;
    CInvalidEnumRule rule("rule", &t.e1, kList35);

    t.mgr.StartWrite(0);
    t.e1.Write(8, 0);
    EXPECT_FALSE(t.mgr.Vote(0));
    t.mgr.Recover(0);
    ASSERT_EQ(t.logger.GetErrorCount(), 1u);
    EXPECT_NE(TakeError(t.logger), "rule");
    EXPECT_EQ(t.e1.Read(0), 0);
    EXPECT_EQ(t.e1.ReadNew(0), 0);
}

// The vote goes by where the writes ended: 3 is in the list, but writing 0 after it makes pending
// equal to current again, so nothing is refused and Execute has no change to apply.
TEST(RuleOrder, WrittenAndWrittenBackIsNotConsulted)
{
    Bench t;
    CInvalidEnumRule rule("rule", &t.e1, kList35);

    t.mgr.StartWrite(0);
    t.e1.Write(3, 0);
    t.e1.Write(0, 0);
    EXPECT_TRUE(t.mgr.Vote(0));
    t.mgr.Execute(0);
    EXPECT_EQ(t.logger.GetErrorCount(), 0u);
    EXPECT_FALSE(t.e1.IsDirectWrite(0));
}

}  // namespace
