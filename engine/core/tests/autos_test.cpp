#include "engine/core/Autos.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/core/tests/support/TakeError.h"

namespace {

const int32_t kAutoList35[] = {3, 5, -1};
const int32_t kAutoList3[] = {3, -1};
const int32_t kAutoList5[] = {5, -1};

struct CAutoBench {
    CErrorLogger logger;
    CParamManager mgr{nullptr, &logger};
    CBoolParameter a{&mgr, "A", nullptr, false};
    CBoolParameter b{&mgr, "B", nullptr, false};
    CBoolParameter c{&mgr, "C", nullptr, false};
    CBoolParameter d{&mgr, "D", nullptr, false};
    CEnumParameter e1{&mgr, 8, "E1", nullptr, nullptr, 0};
    CEnumParameter e2{&mgr, 8, "E2", nullptr, nullptr, 0};
    CBoolParameter out{&mgr, "OUT", nullptr, false};
    CEnumParameter eout{&mgr, 8, "EOUT", nullptr, nullptr, 0};

    void Commit(const std::function<void()>& writes)
    {
        mgr.StartWrite(0);
        writes();
        ASSERT_TRUE(mgr.Vote(0));
        mgr.Execute(0);
    }
};

using coretest::TakeError;

using AutoStep = std::function<void(CAutoBench&)>;

struct AutoCase {
    const char* name;
    std::function<std::unique_ptr<CAuto>(CAutoBench&)> make;
    AutoStep setup;  // committed before the transaction (may be empty)
    AutoStep write;
    bool expected;  // OUT's value after the writes
};

void PrintTo(const AutoCase& c, std::ostream* os)
{
    *os << c.name;
}

#define AUTO(expr) [](CAutoBench& t) -> std::unique_ptr<CAuto> { return std::unique_ptr<CAuto>(expr); }
#define STEP(body) [](CAutoBench& t) { body; }
const AutoStep kNoAutoSetup;

std::unique_ptr<CAuto> MakeOrList(CAutoBench& t)
{
    CBoolParameter* members[] = {&t.a, &t.b, &t.c, nullptr};
    return std::make_unique<COrListAuto>(members, &t.out);  // the array need not outlive the auto
}

std::unique_ptr<CAuto> MakeOrGroup(CAutoBench& t)
{
    auto group = std::make_unique<COrGroupAuto>(&t.out);
    group->Add(&t.a);
    group->Add(&t.b);
    return group;
}

const AutoCase kAutoCases[] = {
    {"EnumList_inList", AUTO(new CEnumListAuto(&t.e1, kAutoList35, &t.out)), kNoAutoSetup, STEP(t.e1.Write(5, 0)),
     true},
    {"EnumList_outOfList", AUTO(new CEnumListAuto(&t.e1, kAutoList35, &t.out)), kNoAutoSetup,
     STEP(t.e1.Write(5, 0); t.e1.Write(4, 0)), false},

    {"BoolAndEnumList_both", AUTO(new CBoolAndEnumListAuto(&t.a, &t.e1, kAutoList3, &t.out, true)), kNoAutoSetup,
     STEP(t.e1.Write(3, 0); t.a.Write(true, 0)), true},
    {"BoolAndEnumList_boolDiffers", AUTO(new CBoolAndEnumListAuto(&t.a, &t.e1, kAutoList3, &t.out, true)),
     STEP(t.a.Write(true, 0); t.e1.Write(3, 0)), STEP(t.a.Write(false, 0)), false},

    {"BoolAnd2EnumList_all", AUTO(new CBoolAnd2EnumListAuto(&t.a, &t.b, &t.e1, kAutoList3, &t.out, true, false)),
     kNoAutoSetup, STEP(t.a.Write(true, 0); t.e1.Write(3, 0)), true},
    {"BoolAnd2EnumList_secondBoolDiffers",
     AUTO(new CBoolAnd2EnumListAuto(&t.a, &t.b, &t.e1, kAutoList3, &t.out, true, false)),
     STEP(t.a.Write(true, 0); t.e1.Write(3, 0)), STEP(t.b.Write(true, 0)), false},

    {"TwoEnumList_both", AUTO(new CTwoEnumListAuto(&t.e1, kAutoList3, &t.e2, kAutoList5, &t.out)), kNoAutoSetup,
     STEP(t.e1.Write(3, 0); t.e2.Write(5, 0)), true},
    {"TwoEnumList_secondLeaves", AUTO(new CTwoEnumListAuto(&t.e1, kAutoList3, &t.e2, kAutoList5, &t.out)),
     STEP(t.e1.Write(3, 0); t.e2.Write(5, 0)), STEP(t.e2.Write(4, 0)), false},

    {"BoolAndTwoEnumList_all", AUTO(new CBoolAndTwoEnumListAuto(&t.a, &t.e1, kAutoList3, &t.e2, kAutoList5, &t.out)),
     kNoAutoSetup, STEP(t.e1.Write(3, 0); t.e2.Write(5, 0); t.a.Write(true, 0)), true},
    {"BoolAndTwoEnumList_boolFalse",
     AUTO(new CBoolAndTwoEnumListAuto(&t.a, &t.e1, kAutoList3, &t.e2, kAutoList5, &t.out)),
     STEP(t.a.Write(true, 0); t.e1.Write(3, 0); t.e2.Write(5, 0)), STEP(t.a.Write(false, 0)), false},

    {"Equal_true", AUTO(new CEqualAuto(&t.a, &t.out)), kNoAutoSetup, STEP(t.a.Write(true, 0)), true},
    {"Equal_false", AUTO(new CEqualAuto(&t.a, &t.out)), STEP(t.a.Write(true, 0)), STEP(t.a.Write(false, 0)), false},

    {"Not_true", AUTO(new CNotAuto(&t.a, &t.out)), STEP(t.a.Write(true, 0)), STEP(t.a.Write(false, 0)), true},
    {"Not_false", AUTO(new CNotAuto(&t.a, &t.out)), STEP(t.a.Write(true, 0); t.a.Write(false, 0)),
     STEP(t.a.Write(true, 0)), false},

    {"Or_second", AUTO(new COrAuto(&t.a, &t.b, &t.out)), kNoAutoSetup, STEP(t.b.Write(true, 0)), true},
    {"Or_none", AUTO(new COrAuto(&t.a, &t.b, &t.out)), STEP(t.a.Write(true, 0)), STEP(t.a.Write(false, 0)), false},

    {"Or3_third", AUTO(new COr3Auto(&t.a, &t.b, &t.c, &t.out)), kNoAutoSetup, STEP(t.c.Write(true, 0)), true},
    {"Or3_none", AUTO(new COr3Auto(&t.a, &t.b, &t.c, &t.out)), STEP(t.c.Write(true, 0)), STEP(t.c.Write(false, 0)),
     false},

    {"OrList_last", MakeOrList, kNoAutoSetup, STEP(t.c.Write(true, 0)), true},
    {"OrList_none", MakeOrList, STEP(t.b.Write(true, 0)), STEP(t.b.Write(false, 0)), false},

    {"And_values", AUTO(new CAndAuto(&t.a, &t.b, &t.out, true, false)), kNoAutoSetup, STEP(t.a.Write(true, 0)), true},
    {"And_secondDiffers", AUTO(new CAndAuto(&t.a, &t.b, &t.out, true, false)), STEP(t.a.Write(true, 0)),
     STEP(t.b.Write(true, 0)), false},

    {"And3_values", AUTO(new CAnd3Auto(&t.a, &t.b, &t.c, &t.out, true, false, true)), kNoAutoSetup,
     STEP(t.a.Write(true, 0); t.c.Write(true, 0)), true},
    {"And3_secondDiffers", AUTO(new CAnd3Auto(&t.a, &t.b, &t.c, &t.out, true, false, true)),
     STEP(t.a.Write(true, 0); t.c.Write(true, 0)), STEP(t.b.Write(true, 0)), false},

    {"And4_values", AUTO(new CAnd4Auto(&t.a, &t.b, &t.c, &t.d, &t.out, true, true, true, false)), kNoAutoSetup,
     STEP(t.a.Write(true, 0); t.b.Write(true, 0); t.c.Write(true, 0)), true},
    {"And4_fourthDiffers", AUTO(new CAnd4Auto(&t.a, &t.b, &t.c, &t.d, &t.out, true, true, true, false)),
     STEP(t.a.Write(true, 0); t.b.Write(true, 0); t.c.Write(true, 0)), STEP(t.d.Write(true, 0)), false},

    {"OrGroup_member", MakeOrGroup, kNoAutoSetup, STEP(t.b.Write(true, 0)), true},
    {"OrGroup_none", MakeOrGroup, STEP(t.b.Write(true, 0)), STEP(t.b.Write(false, 0)), false},

    {"ResetOnChange_anyValue", AUTO(new CResetOnChangeAuto(&t.e1, &t.out)), STEP(t.out.Write(true, 0)),
     STEP(t.e1.Write(2, 0); t.e1.Write(0, 0)), false},
    {"ResetOnChange_directWriteWins", AUTO(new CResetOnChangeAuto(&t.e1, &t.out)), kNoAutoSetup,
     STEP(t.out.Write(true, 0); t.e1.Write(2, 0)), true},
};

#undef AUTO
#undef STEP

class AutoTable : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoTable, DerivesInsideTheWriteAndCommitsWithIt)
{
    const AutoCase& row = GetParam();
    CAutoBench t;
    std::unique_ptr<CAuto> autoCalc = row.make(t);
    if (row.setup)
        t.Commit([&] { row.setup(t); });
    const bool before = t.out.Read(0);

    t.mgr.StartWrite(0);
    row.write(t);
    EXPECT_EQ(t.out.ReadNew(0), row.expected);  // derived before the vote
    EXPECT_EQ(t.out.Read(0), before);
    ASSERT_TRUE(t.mgr.Vote(0));
    t.mgr.Execute(0);
    EXPECT_EQ(t.out.Read(0), row.expected);
    EXPECT_EQ(t.out.ReadNew(0), row.expected);

    // Once deleted, no input reaches the auto: a reset and the same writes leave
    // the output at its default.
    autoCalc.reset();
    t.mgr.Reset(0);
    t.mgr.StartWrite(0);
    if (row.setup)
        row.setup(t);
    row.write(t);
    const bool written = t.out.IsDirectWrite(0) ? t.out.ReadNew(0) : t.out.getDefault();
    EXPECT_EQ(t.out.ReadNew(0), written);
    t.mgr.Recover(0);
}

INSTANTIATE_TEST_SUITE_P(Autos, AutoTable, ::testing::ValuesIn(kAutoCases),
                         [](const ::testing::TestParamInfo<AutoCase>& info) { return std::string(info.param.name); });

// Records, when its input recalculates, the input's name and pending value.
class CTraceAuto : public CAuto {
public:
    CTraceAuto(CBoolParameter* in, std::vector<std::string>* trace) : CAuto(nullptr), m_pIn(in), m_pTrace(trace)
    {
        m_pIn->Register(this);
    }
    ~CTraceAuto() override { m_pIn->Unregister(this); }
    void Calculate(uint8_t group) override
    {
        m_pTrace->push_back(std::string(m_pIn->getName()) + "=" + (m_pIn->ReadNew(group) ? "1" : "0"));
    }

private:
    CBoolParameter* m_pIn;
    std::vector<std::string>* m_pTrace;
};

TEST(AutoGraph, RipplesDepthFirstBeforeTheWriteReturns)
{
    CAutoBench t;
    std::vector<std::string> trace;
    // E1 -> A (in list) -> B and C (equal A); E1 -> D (second list).
    CEnumListAuto toA(&t.e1, kAutoList35, &t.a);
    CEnumListAuto toD(&t.e1, kAutoList5, &t.d);
    CEqualAuto toB(&t.a, &t.b);
    CEqualAuto toC(&t.a, &t.c);
    CTraceAuto traceA(&t.a, &trace);
    CTraceAuto traceB(&t.b, &trace);
    CTraceAuto traceC(&t.c, &trace);
    CTraceAuto traceD(&t.d, &trace);

    t.mgr.StartWrite(0);
    t.e1.Write(5, 0);
    const std::vector<std::string> firstWrite = {"B=1", "C=1", "A=1", "D=1"};
    EXPECT_EQ(trace, firstWrite);
    EXPECT_TRUE(t.a.ReadNew(0));
    EXPECT_TRUE(t.b.ReadNew(0));
    EXPECT_TRUE(t.c.ReadNew(0));
    EXPECT_TRUE(t.d.ReadNew(0));

    // A later write of the same transaction runs the graph again: A keeps its
    // pending value but still differs from its current one, so it ripples on.
    trace.clear();
    t.e1.Write(3, 0);
    const std::vector<std::string> secondWrite = {"B=1", "C=1", "A=1", "D=0"};
    EXPECT_EQ(trace, secondWrite);
    EXPECT_TRUE(t.a.ReadNew(0));
    EXPECT_FALSE(t.d.ReadNew(0));

    // The vote and execute run no auto.
    trace.clear();
    ASSERT_TRUE(t.mgr.Vote(0));
    t.mgr.Execute(0);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(t.a.Read(0));
    EXPECT_TRUE(t.b.Read(0));
    EXPECT_TRUE(t.c.Read(0));
    EXPECT_FALSE(t.d.Read(0));
    EXPECT_EQ(t.e1.Read(0), 3);

    // An output that ends equal to its pending and current value runs nothing further.
    t.mgr.StartWrite(0);
    t.e1.Write(5, 0);
    const std::vector<std::string> settledA = {"D=1"};
    EXPECT_EQ(trace, settledA);
    t.mgr.Recover(0);
}

TEST(AutoGraph, WrittenOutputKeepsItsValueAndPrintsTheCircularLine)
{
    CAutoBench t;
    CEnumListAuto toOut(&t.e1, kAutoList35, &t.out);

    t.mgr.StartWrite(0);
    t.out.Write(true, 0);
    ::testing::internal::CaptureStdout();
    t.e1.Write(4, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Circular OUT 0 1\n");
    EXPECT_TRUE(t.out.ReadNew(0));
    ASSERT_TRUE(t.mgr.Vote(0));
    t.mgr.Execute(0);
    EXPECT_TRUE(t.out.Read(0));

    // The mark ends with the transaction: the next change derives again.
    t.mgr.StartWrite(0);
    ::testing::internal::CaptureStdout();
    t.e1.Write(5, 0);
    t.e1.Write(6, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(t.out.ReadNew(0));
    t.mgr.Recover(0);
}

TEST(AutoGraph, TwoAutoCycleStopsAtTheGuard)
{
    CAutoBench t;
    CEqualAuto yFromX(&t.a, &t.b);  // X = A, Y = B
    CNotAuto xFromY(&t.b, &t.a);

    // A calculated write of X: the cycle comes back to the first auto while it is
    // still calculating.
    t.mgr.StartWrite(0);
    ::testing::internal::CaptureStdout();
    t.a.WriteCalc(true, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Circular B 1 0\n");
    EXPECT_TRUE(t.b.ReadNew(0));
    EXPECT_FALSE(t.a.ReadNew(0));  // the second auto ran and wrote X
    t.mgr.Recover(0);
    EXPECT_FALSE(t.a.ReadNew(0));
    EXPECT_FALSE(t.b.ReadNew(0));

    // A direct write of X: the second auto is stopped by X's mark and X keeps the
    // written value. The busy flag of the first pass is gone.
    t.mgr.StartWrite(0);
    ::testing::internal::CaptureStdout();
    t.a.Write(true, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Circular A 0 1\n");
    EXPECT_TRUE(t.a.ReadNew(0));
    EXPECT_TRUE(t.b.ReadNew(0));
    ASSERT_TRUE(t.mgr.Vote(0));
    t.mgr.Execute(0);
    EXPECT_TRUE(t.a.Read(0));
    EXPECT_TRUE(t.b.Read(0));
}

TEST(AutoTransaction, RulesJudgeDerivedValuesAndRecoverRestoresThem)
{
    CAutoBench t;
    CEnumListAuto toOut(&t.e1, kAutoList3, &t.out);
    CInvalidBoolRule rule("Derived refused", &t.out, true);

    t.mgr.StartWrite(0);
    t.e1.Write(3, 0);
    EXPECT_TRUE(t.out.ReadNew(0));
    EXPECT_FALSE(t.mgr.Vote(0));
    t.mgr.Recover(0);
    ASSERT_EQ(t.logger.GetErrorCount(), 1u);
    EXPECT_EQ(TakeError(t.logger), "Derived refused");
    EXPECT_EQ(t.e1.Read(0), 0);
    EXPECT_EQ(t.e1.ReadNew(0), 0);
    EXPECT_FALSE(t.out.Read(0));
    EXPECT_FALSE(t.out.ReadNew(0));
}

TEST(AutoTransaction, ResetRunsNoAuto)
{
    CAutoBench t;
    const int32_t listWithDefault[] = {0, -1};
    CEnumListAuto toOut(&t.e1, listWithDefault, &t.out);
    t.Commit([&] { t.e1.Write(2, 0); });

    t.mgr.Reset(0);
    EXPECT_EQ(t.e1.Read(0), 0);
    EXPECT_FALSE(t.out.Read(0));
    EXPECT_FALSE(t.out.ReadNew(0));
}

TEST(OrGroupAuto, FollowsMembersFromTheirNextRecalculation)
{
    CAutoBench t;
    COrGroupAuto group(&t.out);
    t.Commit([&] { t.a.Write(true, 0); });

    group.Add(&t.a);
    EXPECT_FALSE(t.out.ReadNew(0));  // Add does not recalculate
    t.Commit([&] { t.b.Write(true, 0); });
    EXPECT_FALSE(t.out.Read(0));  // not a member

    group.Add(&t.b);
    group.Add(&t.a);
    t.Commit([&] { t.b.Write(false, 0); });
    EXPECT_TRUE(t.out.Read(0));  // A is still true

    // Removing every occurrence of A: its changes no longer reach the group.
    group.Remove(&t.a);
    t.Commit([&] { t.a.Write(false, 0); });
    EXPECT_TRUE(t.out.Read(0));
    t.Commit([&] {
        t.b.Write(true, 0);
        t.b.Write(false, 0);
    });
    EXPECT_FALSE(t.out.Read(0));
}

TEST(EnumGroupAuto, FirstSelectedPairWinsElseDefault)
{
    CAutoBench t;
    CEnumGroupAuto group(&t.eout, 3);
    group.Add(&t.a, &t.e1);
    group.Add(&t.b, &t.e2);
    t.Commit([&] {
        t.e1.Write(5, 0);
        t.e2.Write(6, 0);
    });
    EXPECT_EQ(t.eout.Read(0), 3);  // no pair selected

    t.Commit([&] { t.b.Write(true, 0); });
    EXPECT_EQ(t.eout.Read(0), 6);
    t.Commit([&] { t.a.Write(true, 0); });
    EXPECT_EQ(t.eout.Read(0), 5);  // both selected: first added
    t.Commit([&] { t.e1.Write(7, 0); });
    EXPECT_EQ(t.eout.Read(0), 7);
    t.Commit([&] {
        t.a.Write(false, 0);
        t.b.Write(false, 0);
    });
    EXPECT_EQ(t.eout.Read(0), 3);
}

TEST(EnumGroupAuto, RemovingAPairKeepsParametersOtherPairsHold)
{
    CAutoBench t;
    CEnumGroupAuto group(&t.eout, 3);
    group.Add(&t.a, &t.e1);
    group.Add(&t.b, &t.e1);  // two selections of the same setting
    group.Add(&t.a, &t.e1);

    group.Remove(&t.a, &t.e1);  // every equal pair
    t.Commit([&] {
        t.a.Write(true, 0);
        t.e1.Write(4, 0);
    });
    EXPECT_EQ(t.eout.Read(0), 3);  // A selects nothing any more

    t.Commit([&] { t.b.Write(true, 0); });
    EXPECT_EQ(t.eout.Read(0), 4);
    t.Commit([&] { t.e1.Write(6, 0); });  // E1 still reaches the group through B's pair
    EXPECT_EQ(t.eout.Read(0), 6);
}

}  // namespace
