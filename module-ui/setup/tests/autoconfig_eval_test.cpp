// The evaluation of the automatic configuration as scenarios over a manager
// of the search's keys: each step judges the results of the state in force
// and applies the next one, as the search timer does. The Part's edge
// cases, the offset window, the concatenation test on captured section
// overhead, every verdict, and the transition table walked as data.
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace autoconfig;

namespace {

using Results = std::function<void(acfgtest::CEngine&)>;
using Reports = std::vector<std::string>;

// Drives one search sheet over a test engine. A new fixture is built for each test, so settings,
// results and reports start afresh; tests that walk a table of cases build an engine and a sheet
// per case instead.
class AutoConfigEval : public ::testing::Test {
protected:
    void SetUp() override { engine.ClearResults(); }
    // Starts at a state whose settings are applied.
    void At(eAutoConfig state)
    {
        // setState only moves the search to a state, while SetState applies that state's settings
        // to the engine. The two starting states acPreInit and acRapidInit are entered without an
        // application.
        sheet.setState(state);
        if (state != acPreInit && state != acRapidInit)
            sheet.SetState();
    }
    // One search step over these results: judge, then apply the next state.
    eAutoConfig Step(const Results& results = nullptr)
    {
        // Results stay as they are until a later step changes them, so a step without a function
        // judges the same alarms again.
        if (results)
            results(engine);
        // The order matters: the results belong to the settings already in force, so they are
        // judged before the next state's settings replace them. acEnd is not applied, as the
        // search is over there.
        sheet.EvalState();
        if (sheet.getState() != acEnd)
            sheet.SetState();
        return sheet.getState();
    }
    // Copies the texts into strings, so that comparisons look at the characters and not at the
    // pointers.
    Reports Said() const { return Reports(sheet.getReports().begin(), sheet.getReports().end()); }
    void Alarm(CBoolResult* r, bool on = true) { engine.SetResult(r, on); }

    // Declared before the sheet because members are built in this order and the sheet's
    // constructor takes engine.objects.
    acfgtest::CEngine engine;
    CAutoConfig sheet{0, engine.objects};
};

TEST_F(AutoConfigEval, AnOpticalStm1FoundFromInit)
{
    At(acInit);
    // LOF from acInit still passes the optical module but not the frame, so the search moves to
    // acStm1 with one report. Clearing LOF there lets the whole chain hold.
    EXPECT_EQ(acStm1, Step([](acfgtest::CEngine& e) { e.SetResult(e.objects.Lof, true); }));
    EXPECT_EQ(Reports({"SFP Optical PASS"}), Said());
    EXPECT_EQ(acEnd, Step([](acfgtest::CEngine& e) { e.SetResult(e.objects.Lof, false); }));
    EXPECT_EQ(Reports({"SFP Optical PASS", "STM-1 PASS", "VC-11 PASS", "DS1 ESF PASS", "PRBS PASS"}), Said())
        << "the mapping states follow in the same step";
}

TEST_F(AutoConfigEval, AnUnframedUnbalancedE1FoundFromInit)
{
    // LOS stays set over the first two steps, which rules out both electrical SDH rates in turn.
    // Once it is replaced by LOF, a signal is present without an SDH frame, and the search turns
    // to the PDH rates.
    engine.SetResult(engine.objects.Los, true);
    At(acInit);
    EXPECT_EQ(acStm1e, Step());
    EXPECT_EQ(acStm0e, Step());
    EXPECT_EQ(acPdhE3, Step([](acfgtest::CEngine& e) {
                  e.SetResult(e.objects.Los, false);
                  e.SetResult(e.objects.Lof, true);
              }));
    EXPECT_EQ(acPdhDs3, Step()) << "34M offset out of range";
    EXPECT_EQ(acPdhE2, Step()) << "45M offset out of range";
    EXPECT_EQ(acPdhE1, Step()) << "8M offset out of range";
    // The offset 12.5 lies inside the window, so the interface passes, but the 2M frame alarm
    // remains set. Each following step therefore gives up one more framing, until the unframed
    // state, which passes despite the alarm.
    EXPECT_EQ(acE1Pcm30, Step([](acfgtest::CEngine& e) {
                  e.SetOffset(e.objects.Offset2M, 12.5f);
                  e.SetResult(e.objects.Lof2M, true);
              }));
    EXPECT_EQ(acE1Pcm31c, Step());
    EXPECT_EQ(acE1Pcm31, Step());
    EXPECT_EQ(0, engine.Value(RxPdhHiRate)) << "the high rate 2M";
    EXPECT_EQ(acE1Unframed, Step());
    EXPECT_EQ(acEnd, Step());
    EXPECT_EQ(Reports({"SFP Optical FAIL", "PDH E1 Unbalanced PASS", "E1 Unframed PASS", "PRBS PASS"}), Said());
}

TEST_F(AutoConfigEval, TheOffsetWindowIsMinusToPlusHundredInclusive)
{
    // Covers both limits, values just outside them, and values that are not finite. NaN makes
    // every ordered comparison false, so a check that only rejected values below -100 or above 100
    // would accept it; here it has to count as out of range.
    const struct {
        const char* what;
        float offset;
        bool valid;
        bool inRange;
    } cases[] = {
        {"+100", 100.0f, true, true},
        {"-100", -100.0f, true, true},
        {"0", 0.0f, true, true},
        {"100.5", 100.5f, true, false},
        {"-100.5", -100.5f, true, false},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), true, false},
        {"infinite", std::numeric_limits<float>::infinity(), true, false},
        {"invalid", 0.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        acfgtest::CEngine e;
        e.ClearResults();
        CAutoConfig s(0, e.objects);
        if (c.valid) {
            e.SetOffset(e.objects.Offset2M, c.offset);
        } else {
            // The invalid case ignores its offset field: the object is invalidated, so the outcome
            // depends on validity and not on a number.
            e.objects.Offset2M->Invalidate(0);
        }
        s.setState(acPdhE1);
        s.EvalState();
        ASSERT_FALSE(s.getReports().empty());
        // Only the first report is compared, because a passing interface lets the same step go on
        // to the framing and add reports of its own.
        EXPECT_STREQ(c.inRange ? "PDH E1 Unbalanced PASS" : "Unknown Interface", s.getReports().front());
    }
}

TEST_F(AutoConfigEval, StatePrbs11InvWithoutPdhGoesStraightToTraffic)
{
    // Without a PDH payload a pattern out of synchronisation leaves nothing further to try here,
    // so one step goes from acPrbs11Inv through to the end with Traffic as its only report.
    engine.Set({{RxContainsPdh, 0}});
    At(acPrbs11Inv);
    Alarm(engine.objects.Lss);
    EXPECT_EQ(acEnd, Step());
    EXPECT_EQ(Reports({"Traffic"}), Said());
    // A second engine and sheet keep the settings and the Traffic report of the first half out of
    // this one.
    acfgtest::CEngine pdh;
    pdh.ClearResults();
    pdh.Set({{RxContainsPdh, 1}, {Rx140mLine, 0}});
    pdh.SetResult(pdh.objects.Lss, true);
    CAutoConfig s(0, pdh.objects);
    s.setState(acPrbs11Inv);
    s.EvalState();
    EXPECT_EQ(acPrbs9, s.getState()) << "a PDH payload off the 140M line tries the other patterns";
}

TEST_F(AutoConfigEval, TheLastPatternAppliesTrafficAndItsSetting)
{
    // Starts at 1 so that the 0 read after the step shows that a setting was really written.
    engine.Set({{RxPrbsOos, 1}});
    At(acPat3in24Inv);
    Alarm(engine.objects.Bit);
    // Step applies the state it arrives at, so reaching acTraffic already writes its setting. The
    // Traffic report comes only from the next step, which judges that state.
    EXPECT_EQ(acTraffic, Step());
    EXPECT_EQ(0, engine.Value(RxPrbsOos)) << "the pattern check back in service";
    EXPECT_EQ(acEnd, Step());
    EXPECT_EQ(Reports({"Traffic"}), Said());
}

TEST_F(AutoConfigEval, ADs3CBitCarryingDs1sChainsToDs1EsfWithoutADs3Report)
{
    At(acPdhDs3);
    // Moves the state without applying it: the settings of acPdhDs3 stay in force, and the low
    // rate 5 among them is what sends acDs3CBit on to the DS1 framings.
    sheet.setState(acDs3CBit);
    EXPECT_EQ(5, engine.Value(RxPdhLoRate)) << "the DS1 low rate";
    EXPECT_EQ(acEnd, Step());
    EXPECT_EQ(Reports({"DS1 ESF PASS", "PRBS PASS"}), Said());
}

TEST_F(AutoConfigEval, B3ErrorsInAu3OnAnStm0EndWithUnknownPayload)
{
    At(acStm0o);
    // The STM-0 settings applied for acStm0o remain while acAu3 is judged. B3 errors at acAu3 lead
    // on to acVc4 or acSts1Bulk in the concatenation test below, but at this rate they end the
    // search.
    sheet.setState(acAu3);
    EXPECT_EQ(acEnd, Step([](acfgtest::CEngine& e) { e.SetResult(e.objects.B3, true); }));
    EXPECT_EQ(Reports({"Unknown Payload"}), Said());
}

TEST_F(AutoConfigEval, TheConcatenationTestReadsTheSectionOverheadOfTheRate)
{
    const uint8_t concatenated[6] = {0x62, 0x93, 0x9B, 0x0A, 0xFF, 0xFF};  // bytes 27 to 32
    // Differs from the other array in the third entry alone, 0x62 in place of 0x9B. Written from
    // index 27 on, that is byte 29, so this one byte decides between the expected states.
    uint8_t notConcatenated[6] = {0x62, 0x93, 0x62, 0x0A, 0xFF, 0xFF};
    // Each rate is tried with both captures. The last case repeats the unconcatenated STM-1 with
    // Sts1Comp at 0 and expects acVc4, so without that option the overhead does not lead to
    // acSts1Bulk.
    const struct {
        const char* what;
        int32_t rate;
        const uint8_t* bytes;
        bool sts1Comp;
        eAutoConfig next;
    } cases[] = {
        {"STM-1 concatenated", 0, concatenated, true, acVc4},    {"STM-4 concatenated", 1, concatenated, true, acVc4},
        {"STM-16 concatenated", 2, concatenated, true, acVc4},   {"STM-1 not", 0, notConcatenated, true, acSts1Bulk},
        {"STM-4 not", 1, notConcatenated, true, acSts1Bulk},     {"STM-16 not", 2, notConcatenated, true, acSts1Bulk},
        {"without STS1:COMP", 0, notConcatenated, false, acVc4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        acfgtest::CEngine e;
        e.ClearResults();
        e.Set({{SonetMode, 1}, {RxSdhRate, c.rate}, {Sts1Comp, c.sts1Comp ? 1 : 0}});
        CUint8ArrayResult* soh = c.rate == 0 ? e.objects.SohStm1 : c.rate == 1 ? e.objects.SohStm4 : e.objects.SohStm16;
        // The captures of the other rates hold the opposite.
        for (CUint8ArrayResult* other : {e.objects.SohStm1, e.objects.SohStm4, e.objects.SohStm16})
            for (int i = 0; i < 6; ++i)
                other->Write(27 + i, (c.bytes == concatenated ? notConcatenated : concatenated)[i], 0);
        // Has to follow the loop above, which filled all three arrays with the opposite bytes,
        // this one included. A test reading the wrong rate's array would then reach the wrong
        // state.
        for (int i = 0; i < 6; ++i)
            soh->Write(27 + i, c.bytes[i], 0);
        e.SetResult(e.objects.B3, true);
        CAutoConfig s(0, e.objects);
        // The state is judged without being applied first, so the rate and option set above are
        // the ones in force.
        s.setState(acAu3);
        s.EvalState();
        EXPECT_EQ(c.next, s.getState());
        EXPECT_TRUE(s.getReports().empty());
    }
}

// From a state, over results set once, to the verdict.
struct SVerdict {
    const char* what;
    eAutoConfig from;
    bool sonet;
    // Null leaves the results as ClearResults made them.
    Results results;
    // The last report expected; passes may come before it.
    const char* verdict;
};

TEST_F(AutoConfigEval, EveryVerdictIsReachedByAScenario)
{
    const SVerdict cases[] = {
        {"STM-16 loses frame", acStm4, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.Lof, true); },
         "Unknown Optics"},
        {"B3 on STM-0", acStm0o, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.B3, true); },
         "Unknown Payload"},
        {"DS3 with LOS", acPdhDs3, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.Los, true); },
         "Unknown PDH Rate"},
        {"E1 balanced with LOS", acPdhE1Bal, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.Los, true); },
         "Unknown Interface"},
        {"unequipped high path", acStm1, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.HpUneq, true); },
         "High Path Unequipped"},
        {"STS unequipped", acStm1, true, [](acfgtest::CEngine& e) { e.SetResult(e.objects.HpUneq, true); },
         "STS Unequipped"},
        {"TU-LOM suppressed", acStm1, false, [](acfgtest::CEngine& e) { e.objects.TuLom->WriteSuppressed(true, 0); },
         "Errored High Path"},
        {"TU-LOM suppressed, SONET", acStm1, true,
         [](acfgtest::CEngine& e) { e.objects.TuLom->WriteSuppressed(true, 0); }, "Errored Path"},
        {"unequipped low path", acStm1, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.LpUneq, true); },
         "Low Path Unequipped"},
        {"VT unequipped", acStm1, true, [](acfgtest::CEngine& e) { e.SetResult(e.objects.LpUneq, true); },
         "VT Unequipped"},
        {"a TU pointer lost in VC-3", acVc3Lp, false, [](acfgtest::CEngine& e) { e.SetResult(e.objects.TuLop, true); },
         "Probably VC-11"},
        {"a TU pointer lost in the STS-1", acVc3Lp, true,
         [](acfgtest::CEngine& e) { e.SetResult(e.objects.TuLop, true); }, "Probably VT-1.5"},
        {"everything holds", acStm1, false, nullptr, "PRBS PASS"},
        {"no pattern synchronises", acTraffic, false, nullptr, "Traffic"},
    };
    std::set<std::string> reached;
    for (const SVerdict& c : cases) {
        SCOPED_TRACE(c.what);
        acfgtest::CEngine e;
        e.ClearResults();
        // AU type 1 is AU-4, the common start of all cases; the settings of the starting state are
        // applied on top of it.
        e.Set({{SonetMode, c.sonet ? 1 : 0}, {RxSdhAuType, 1}});
        // Set once and held for the whole run. In the first case LOF therefore fails acStm4 and
        // still stands at STM-16, which ends in Unknown Optics.
        if (c.results)
            c.results(e);
        CAutoConfig s(0, e.objects);
        s.setState(c.from);
        s.SetState();
        // The limit of 40 steps turns a search that never ends into a failed assertion instead of
        // a hanging test.
        for (int steps = 0; steps < 40 && s.getState() != acEnd; ++steps) {
            s.EvalState();
            if (s.getState() != acEnd)
                s.SetState();
        }
        ASSERT_EQ(acEnd, s.getState());
        ASSERT_FALSE(s.getReports().empty());
        EXPECT_STREQ(c.verdict, s.getReports().back());
        reached.insert(c.verdict);
    }
    // Every End row's texts, from the table.
    std::set<std::string> verdicts;
    // A row may have a text for either naming or none, so null texts are skipped, and texts shared
    // by several rows count once in the set.
    for (int i = 0; i < kEvalRowCount; ++i)
        if (kEvalRows[i].outcome == End)
            for (const char* t : {kEvalRows[i].sonet, kEvalRows[i].sdh})
                if (t)
                    verdicts.insert(t);
    // Equality works both ways: an End text that no scenario reaches fails, and so does a verdict
    // that no End row holds.
    EXPECT_EQ(verdicts, reached);
}

TEST(AutoConfigTable, NoStateChainsBackToItselfAndEveryTargetIsAState)
{
    // Edges of the Chain rows only. These are followed within one step, so a circle among them
    // could keep a step from finishing; other rows wait for the next step and may lead back.
    std::map<int, std::set<int>> chains;
    std::set<int> judged;
    for (int i = 0; i < kEvalRowCount; ++i) {
        const SEvalRow& r = kEvalRows[i];
        SCOPED_TRACE(std::string(sState[r.state]) + " row " + std::to_string(i));
        judged.insert(r.state);
        // acNext stands for the state numbered one higher, so in a row of state 82 it resolves to
        // 83.
        const int target = r.target == acNext ? r.state + 1 : r.target;
        // An End row names no target, so it leaves before the range checks.
        if (r.outcome == End) {
            EXPECT_EQ(acNone, r.target);
            continue;
        }
        ASSERT_GE(target, 0);
        ASSERT_LT(target, acCount);
        EXPECT_NE(acEnd, target);
        if (r.outcome == Chain)
            chains[r.state].insert(target);
    }
    // Depth-first walk of the chain edges: none closes a circle.
    std::map<int, int> mark;  // 1 on the path, 2 done
    // A state not met yet reads 0, the value a map gives a new key. Meeting a 1 means the walk
    // came back to its own path. After a failure the marks stay at 1, so later starts that reach
    // those states fail too.
    std::function<bool(int)> acyclic = [&](int s) {
        if (mark[s] == 1)
            return false;
        if (mark[s] == 2)
            return true;
        mark[s] = 1;
        // Looking up a state without chains inserts an empty set. A std::map keeps its iterators
        // and references valid on insertion, so this loop and the one over chains can go on.
        for (int t : chains[s])
            if (!acyclic(t))
                return false;
        mark[s] = 2;
        return true;
    };
    for (const auto& c : chains)
        EXPECT_TRUE(acyclic(c.first)) << sState[c.first];
    // Every state is judged but those the step never enters.
    for (int s = 0; s < acCount; ++s) {
        const bool unjudged = s == acPreInit || s == acRapidInit || s == acLoDs1 || s == acEnd;
        // Works as an exclusive or: the four listed states must have no row at all, and each other
        // state must have at least one.
        EXPECT_NE(unjudged, judged.count(s) == 1) << sState[s];
    }
    // Each state's last row holds always: the step never ends undecided.
    std::map<int, ETest> last;
    // Later rows overwrite earlier ones, which leaves the test of the last row for each state.
    for (int i = 0; i < kEvalRowCount; ++i)
        last[kEvalRows[i].state] = kEvalRows[i].test;
    for (const auto& l : last)
        EXPECT_EQ(Always, l.second) << sState[l.first];
}

TEST(AutoConfigTable, TheWaitsFollowTheStateNumber)
{
    // The limits are inclusive: state 9 waits 500 ticks, 10 to 55 wait 300, and 56 onwards 50.
    for (int s = 0; s < acCount; ++s)
        EXPECT_EQ(s <= 9 ? 500 : s <= 55 ? 300 : 50, waitTicks(static_cast<eAutoConfig>(s))) << sState[s];
    // Pins three names to their numbers. The waits go by number, so a state inserted in between
    // would shift the later ones across the limits.
    EXPECT_STREQ("1in8", sState[82]);
    EXPECT_STREQ("Traffic", sState[88]);
    EXPECT_STREQ("End", sState[89]);
}

}  // namespace
