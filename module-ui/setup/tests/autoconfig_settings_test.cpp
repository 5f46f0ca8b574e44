// The settings of every automatic-configuration state over a manager of the
// search's keys: the writes of each state and of the states it implies, in
// order, with and without coupling (each transmit twin right after its
// receive key, none for the pattern check's service flag), the values Init
// leaves, the port type kept by Stm4 and Stm16, and the states that write
// nothing.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/measure/Result.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace autoconfig;

namespace {

using Writes = std::vector<std::pair<EParam, int32_t>>;

// The left operand is taken by value and returned, so the shared chains on the right are never
// changed. A bare braced list cannot be an operand, which is why the tables spell out Writes{...}
// before each plus sign.
Writes operator+(Writes a, const Writes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The chains below the line and mapping states, as the settings table
// says: AU-3 (SDH mode only), VC-11 / VT-1.5 without bulk, DS1 at both
// rates, ESF.
const Writes kDs1 = {{RxPdhHiRate, 3}, {RxPdhLoRate, 5}, {Rx1M5Framing, 2}};
// These constants are built at start-up in the order they are defined, so kDs1 must stay above
// kVc11 and kVc11 above kAu3. A chain moved above the one it appends would copy a vector that is
// not filled yet.
const Writes kVc11 = Writes{{RxSdhVcType, 0}, {RxSdhBulk, 0}} + kDs1;
const Writes kAu3 = Writes{{RxSdhAuType, 0}} + kVc11;
// E1 framing under a 2M low rate: PCM30C.
const Writes kLoE1 = {{RxPdhLoRate, 2}, {Rx2MFraming, 4}};
// Expands to RxPdhHiRate 0, RxPdhLoRate 2, Rx2MFraming 4. kE3 differs from it in the high rate
// alone, because both carry a 2M low rate.
const Writes kE1 = Writes{{RxPdhHiRate, 0}} + kLoE1;
const Writes kE3 = Writes{{RxPdhHiRate, 1}} + kLoE1;
// The 45M framing comes between the two rates, not at the end. The last three writes are exactly
// the chain of acDs3CBit.
const Writes kDs3 = Writes{{RxPdhHiRate, 4}, {Rx45MFraming, 2}, {RxPdhLoRate, 5}, {Rx1M5Framing, 2}};

// A plain pattern still writes its inversion, as an explicit 0, so that an inverted pattern
// applied before it does not leave the flag set. The number goes first.
Writes pattern(int number, bool inverted)
{
    return {{RxPrbsPatt, number}, {RxPrbsInvert, inverted ? 1 : 0}};
}

// Since an empty sonet list falls back to sdh, a state that writes something in SDH mode and
// nothing in SONET mode cannot be expressed here.
struct SSettingCase {
    eAutoConfig state;
    Writes sdh;
    Writes sonet;  // empty: as in SDH mode
};

std::vector<SSettingCase> cases()
{
    // Where a SONET list is given, it has kVc11 in place of kAu3, so the one difference is that
    // RxSdhAuType is not written: Init makes 12 writes in SDH mode and 11 in SONET mode. acAu3
    // itself has no SONET list and is expected to write the AU type in both modes.
    std::vector<SSettingCase> c = {
        {acPreInit, {}, {}},
        {acRapidInit, {}, {}},
        {acInit,
         Writes{{RxLine, 1}, {RxSdhRate, 3}, {RxPortType, 1}} + kAu3 + pattern(0, false) + Writes{{RxPrbsOos, 1}},
         Writes{{RxLine, 1}, {RxSdhRate, 3}, {RxPortType, 1}} + kVc11 + pattern(0, false) + Writes{{RxPrbsOos, 1}}},
        {acSdh, Writes{{RxLine, 1}, {RxSdhRate, 3}, {RxPortType, 1}} + kAu3,
         Writes{{RxLine, 1}, {RxSdhRate, 3}, {RxPortType, 1}} + kVc11},
        {acStm0o, Writes{{RxSdhRate, 3}, {RxPortType, 1}} + kAu3, Writes{{RxSdhRate, 3}, {RxPortType, 1}} + kVc11},
        {acStm0e, Writes{{RxSdhRate, 3}, {RxPortType, 0}} + kAu3, Writes{{RxSdhRate, 3}, {RxPortType, 0}} + kVc11},
        {acStm1, Writes{{RxSdhRate, 0}, {RxPortType, 1}} + kAu3, Writes{{RxSdhRate, 0}, {RxPortType, 1}} + kVc11},
        {acStm1e, Writes{{RxSdhRate, 0}, {RxPortType, 0}} + kAu3, Writes{{RxSdhRate, 0}, {RxPortType, 0}} + kVc11},
        {acStm4, Writes{{RxSdhRate, 1}} + kAu3, Writes{{RxSdhRate, 1}} + kVc11},
        {acStm16, Writes{{RxSdhRate, 2}} + kAu3, Writes{{RxSdhRate, 2}} + kVc11},
        {acAu4, Writes{{RxSdhAuType, 1}, {RxSdhVcType, 2}, {RxSdhBulk, 0}} + kE1, {}},
        {acAu3, kAu3, {}},
        {acVc4, {{RxSdhVcType, 4}, {RxSdhBulk, 0}, {RxPdhHiRate, 2}, {RxPdhLoRate, 4}, {Rx140MFraming, 1}}, {}},
        {acVc12, Writes{{RxSdhVcType, 2}, {RxSdhBulk, 0}} + kE1, {}},
        {acVc11, kVc11, {}},
        {acVc3Hp, Writes{{RxSdhVcType, 3}, {RxSdhBulk, 0}} + kE3, {}},
        {acVc3Lp, Writes{{RxSdhVcType, 3}, {RxSdhBulk, 0}} + kE3, {}},
        {acBulkHp, {{RxSdhBulk, 1}}, {}},
        {acBulkLp, {{RxSdhBulk, 1}}, {}},
        {acVc4c, {{RxSdhVcType, 5}, {RxSdhBulk, 1}}, {}},
        {acVc16c, {{RxSdhVcType, 6}, {RxSdhBulk, 1}}, {}},
        {acSts1Bulk, {{RxSdhVcType, 3}, {RxSdhBulk, 1}}, {}},
        {acE1, kE1, {}},
        {acLoE1, kLoE1, {}},
        {acE1Pcm31, {{Rx2MFraming, 1}}, {}},
        {acE1Pcm31c, {{Rx2MFraming, 2}}, {}},
        {acE1Pcm30, {{Rx2MFraming, 3}}, {}},
        {acE1Pcm30c, {{Rx2MFraming, 4}}, {}},
        {acE1Unframed, {{Rx2MFraming, 0}}, {}},
        {acE4, {{RxPdhHiRate, 2}, {RxPdhLoRate, 4}, {Rx140MFraming, 1}}, {}},
        {acE4Framed, {{Rx140MFraming, 1}}, {}},
        {acE4Unframed, {{Rx140MFraming, 0}}, {}},
        {acPdhE3, Writes{{RxLine, 0}} + kE3, {}},
        {acE3, kE3, {}},
        {acLoE3, {{RxPdhLoRate, 3}, {Rx34MFraming, 1}}, {}},
        {acE3Framed, {{Rx34MFraming, 1}}, {}},
        {acE3Unframed, {{Rx34MFraming, 0}}, {}},
        {acPdhDs3, Writes{{RxLine, 0}} + kDs3, {}},
        {acDs3, kDs3, {}},
        {acLoDs3, {{RxPdhLoRate, 6}}, {}},
        {acDs3CBit, {{Rx45MFraming, 2}, {RxPdhLoRate, 5}, {Rx1M5Framing, 2}}, {}},
        {acDs3M13, {{Rx45MFraming, 1}}, {}},
        {acDs3Unframed, {{Rx45MFraming, 0}}, {}},
        {acPdhE1, Writes{{RxLine, 0}, {RxPdhBalanced, 0}} + kE1, {}},
        {acPdhE1Bal, Writes{{RxLine, 0}, {RxPdhBalanced, 1}} + kE1, {}},
        {acPdhDs1, Writes{{RxLine, 0}} + kDs1, {}},
        {acDs1, kDs1, {}},
        {acLoDs1, {{RxPdhLoRate, 5}, {Rx1M5Framing, 2}}, {}},
        {acDs1Sf, {{Rx1M5Framing, 1}}, {}},
        {acDs1Esf, {{Rx1M5Framing, 2}}, {}},
        {acDs1Unframed, {{Rx1M5Framing, 0}}, {}},
        {acPdhE2, Writes{{RxLine, 0}, {RxPdhHiRate, 5}} + kLoE1, {}},
        {acE2, Writes{{RxPdhHiRate, 5}} + kLoE1, {}},
        {acLoE2, {{RxPdhLoRate, 7}, {Rx8MFraming, 1}}, {}},
        {acE2Framed, {{Rx8MFraming, 1}}, {}},
        {acE2Unframed, {{RxPdhLoRate, 7}, {Rx8MFraming, 0}}, {}},
        {acTraffic, {{RxPrbsOos, 0}}, {}},
        {acEnd, {}, {}},
    };
    // The patterns in enumeration order: number and inversion.
    const std::pair<int, bool> patterns[32] = {
        {0, false},  {0, true},   {1, false},  {1, true},  {2, false},  {2, true},  {3, false},  {3, true},
        {4, false},  {4, true},   {5, false},  {5, true},  {6, false},  {6, true},  {12, false}, {12, true},
        {13, false}, {13, true},  {17, false}, {17, true}, {18, false}, {18, true}, {7, false},  {8, false},
        {9, false},  {10, false}, {15, false}, {15, true}, {16, false}, {16, true}, {11, false}, {11, true}};
    // The cast relies on 32 consecutive enumerators starting at acPrbs31. Index 1 is pattern 0
    // inverted, index 14 is pattern 12 plain. Numbers 7 to 10 come without an inverted form, so a
    // state cannot be computed from its number and the table has to follow the enumeration by
    // hand.
    for (int i = 0; i < 32; ++i)
        c.push_back({static_cast<eAutoConfig>(acPrbs31 + i), pattern(patterns[i].first, patterns[i].second), {}});
    return c;
}

// The expected trace: each write, followed by its twin when coupled.
std::vector<std::string> trace(const Writes& writes, bool coupled)
{
    // Names alone are collected, so the trace proves order and completeness; the values are
    // compared separately by the test. Two coupled writes that both have twins give four names:
    // key, twin, key, twin.
    std::vector<std::string> names;
    for (const auto& w : writes) {
        names.push_back(kParams[w.first].name);
        if (coupled && kParams[w.first].twin != None)
            names.push_back(kParams[kParams[w.first].twin].name);
    }
    return names;
}

// Puts every parameter the case writes to a value unlike the written one,
// so that each write shows in the trace.
void presetUnlike(acfgtest::CEngine& engine, const Writes& writes, bool coupled, bool sonet)
{
    Writes preset;
    // Enumerated parameters all get the top value, including those the case leaves alone. That
    // value has to lie above 18, the largest number a case writes (a pattern number), or that
    // write would no longer be a change.
    for (int i = 0; i < PARAM_COUNT; ++i)
        if (!kParams[i].isBool)
            preset.push_back({static_cast<EParam>(i), acfgtest::kEnumValues - 1});
    for (const auto& w : writes) {
        // A flag has just two values, so its preset is the opposite of what the case writes:
        // RxSdhBulk written as 0 starts at 1. The twin gets the same start, since in a coupled run
        // it is written with the same chain.
        if (kParams[w.first].isBool) {
            preset.push_back({w.first, w.second ? 0 : 1});
            if (kParams[w.first].twin != None)
                preset.push_back({kParams[w.first].twin, w.second ? 0 : 1});
        }
    }
    // Both modes are set explicitly, also when off, so that a case does not depend on the engine's
    // defaults.
    preset.push_back({Coupled, coupled ? 1 : 0});
    preset.push_back({SonetMode, sonet ? 1 : 0});
    engine.Set(preset);
    // Drops what the preset itself left in the trace, so that it begins with the first write of
    // the state under test.
    engine.written.clear();
}

}  // namespace

TEST(AutoConfigSettings, EveryStateWritesItsChainInOrderCoupledOrNot)
{
    const std::vector<SSettingCase> all = cases();
    // A set counts distinct states, so a state listed twice cannot make up for one that has no
    // case.
    std::set<int> covered;
    for (const SSettingCase& c : all)
        covered.insert(c.state);
    ASSERT_EQ(static_cast<size_t>(acCount), covered.size()) << "every state has a case";
    for (bool sonet : {false, true})
        for (bool coupled : {false, true})
            for (const SSettingCase& c : all) {
                SCOPED_TRACE(std::string(sState[c.state]) + (sonet ? " SONET" : " SDH") +
                             (coupled ? " coupled" : " not coupled"));
                // In SONET mode the case's own list is used if it has one, otherwise the SDH list;
                // acE1 for example is checked against kE1 in both modes.
                const Writes& writes = sonet && !c.sonet.empty() ? c.sonet : c.sdh;
                // A new engine for each combination keeps values and trace of one case from
                // reaching the next.
                acfgtest::CEngine engine;
                presetUnlike(engine, writes, coupled, sonet);
                CAutoConfig sheet(0, engine.objects);
                // setState selects the current state, while SetState applies settings; the names
                // differ only in the first letter. The overload taking a state writes into the
                // transaction opened here, whereas SetState() without arguments runs a transaction
                // of its own, as the tests below use it.
                sheet.setState(c.state);
                {
                    CWriteTransaction t(&engine.Manager(), 0);
                    sheet.SetState(c.state);
                    EXPECT_TRUE(t.Commit());
                }
                // The whole vectors are compared, so a missing, extra or misplaced write fails,
                // and a state with an empty list must leave the trace empty.
                EXPECT_EQ(trace(writes, coupled), engine.written);
                for (const auto& w : writes)
                    EXPECT_EQ(w.second, engine.Value(w.first)) << kParams[w.first].name;
                const bool service =
                    std::find(engine.written.begin(), engine.written.end(), "RxPrbsOos") != engine.written.end();
                // trace() takes twins from kParams, so a twin listed there for the flag would be
                // expected above as well. This check does not consult the table: anything written
                // after the flag fails it.
                if (service) {
                    EXPECT_EQ("RxPrbsOos", engine.written.back()) << "nothing follows the service flag";
                }
            }
}

TEST(AutoConfigSettings, ATwinWhoseBlockIsMissingIsNotWritten)
{
    // The argument false builds the engine without the twins' block. Coupling is switched on in
    // the preset, so the missing twins are the sole reason for a trace of receive keys only.
    acfgtest::CEngine engine(false);
    // Just Init's three flags are listed, because presetUnlike moves the enumerated parameters by
    // itself. Each flag starts opposite to the value Init writes.
    presetUnlike(engine, {{RxSdhBulk, 0}, {RxPrbsInvert, 0}, {RxPrbsOos, 1}}, true, false);
    CAutoConfig sheet(0, engine.objects);
    ASSERT_TRUE(sheet.isAvailable()) << "twins are not needed";
    sheet.setState(acInit);
    EXPECT_TRUE(sheet.SetState());
    std::vector<std::string> expected = {"RxLine",       "RxSdhRate",  "RxPortType",   "RxSdhAuType",
                                         "RxSdhVcType",  "RxSdhBulk",  "RxPdhHiRate",  "RxPdhLoRate",
                                         "Rx1M5Framing", "RxPrbsPatt", "RxPrbsInvert", "RxPrbsOos"};
    EXPECT_EQ(expected, engine.written);
    EXPECT_EQ(1, engine.Executed()) << "one transaction";
}

TEST(AutoConfigSettings, InitLeavesStmZeroOpticalWithDs1EsfAndThePatternOutOfService)
{
    // No preset here: the engine starts from its defaults, and values are checked instead of the
    // trace, so a parameter that already had its final value passes too.
    acfgtest::CEngine engine;
    CAutoConfig sheet(0, engine.objects);
    sheet.setState(acInit);
    EXPECT_TRUE(sheet.SetState());
    const Writes expected = {{RxLine, 1},       {RxSdhRate, 3},  {RxPortType, 1},   {RxSdhAuType, 0},
                             {RxSdhVcType, 0},  {RxSdhBulk, 0},  {RxPdhHiRate, 3},  {RxPdhLoRate, 5},
                             {Rx1M5Framing, 2}, {RxPrbsPatt, 0}, {RxPrbsInvert, 0}, {RxPrbsOos, 1}};
    for (const auto& w : expected)
        EXPECT_EQ(w.second, engine.Value(w.first)) << kParams[w.first].name;
    EXPECT_EQ(0, engine.Value(TxLine)) << "not coupled: the transmitter stays";
}

TEST(AutoConfigSettings, Stm4AndStm16KeepThePortTypeAnEarlierStateWrote)
{
    // The two line states write different port types, 0 for acStm0e and 1 for acStm1, so a state
    // that wrote a fixed port type would fail in one of the rounds.
    for (eAutoConfig line : {acStm0e, acStm1}) {
        for (eAutoConfig state : {acStm4, acStm16}) {
            acfgtest::CEngine engine;
            CAutoConfig sheet(0, engine.objects);
            sheet.setState(line);
            sheet.SetState();
            const int32_t port = engine.Value(RxPortType);
            sheet.setState(state);
            sheet.SetState();
            EXPECT_EQ(port, engine.Value(RxPortType)) << sState[line] << " then " << sState[state];
            // The line states leave rate 3 or 0, so a rate of 1 or 2 shows that the second state
            // really was applied and the port type was not kept merely because nothing happened.
            EXPECT_EQ(state == acStm4 ? 1 : 2, engine.Value(RxSdhRate));
        }
    }
}

TEST(AutoConfigSettings, ARefusedStateIsRolledBackAndItsMessageStaysInTheLog)
{
    acfgtest::CEngine engine;
    // Rate 2 is what acStm16 writes, so acStm1 with rate 0 still goes through and gives the
    // rollback a known value to return to.
    engine.Refuse(RxSdhRate, 2, "no STM-16 here");
    CAutoConfig sheet(0, engine.objects);
    sheet.setState(acStm1);
    EXPECT_TRUE(sheet.SetState());
    sheet.setState(acStm16);
    EXPECT_FALSE(sheet.SetState());
    EXPECT_EQ(0, engine.Value(RxSdhRate)) << "every value of the refused transaction is restored";
    EXPECT_EQ(1, engine.Value(RxPortType));
    // Asserted, not expected, so that the test ends here if the log is empty and no message is
    // fetched from it.
    ASSERT_EQ(1u, engine.Logger().GetErrorCount());
    char* message = engine.Logger().GetError();
    EXPECT_STREQ("no STM-16 here", message);
    // The text returned by GetError belongs to the caller and is released with free.
    free(message);
}

TEST(AutoConfigObjects, OnTheEngineOfThisBuildEveryObjectIsThere)
{
    blocktest::CBlockEngine engine(1, 0, false, AllBlocks());
    const SObjects objects = SObjects::ofPort(0);
    // This covers what the search needs. The loop below asks for more: a missing twin leaves the
    // sheet available, yet it is reported here.
    EXPECT_EQ(nullptr, objects.firstMissing());
    std::vector<std::string> missing;
    for (int i = 0; i < PARAM_COUNT; ++i) {
        SCOPED_TRACE(kParams[i].name);
        // Missing objects are collected and the loop goes on, so one run names them all; comparing
        // with an empty vector at the end prints the names.
        if (!objects.param[i]) {
            missing.push_back(kParams[i].name);
            continue;
        }
        // The table's keys are the engine's.
        if (kParams[i].key) {
            EXPECT_STREQ(kParams[i].key, objects.param[i]->getName());
        }
        // The tests above choose presets by isBool, so the table must agree with the real class of
        // the object in both directions.
        EXPECT_EQ(kParams[i].isBool, dynamic_cast<CBoolParameter*>(objects.param[i]) != nullptr);
    }
    EXPECT_EQ(std::vector<std::string>(), missing);
// The list is included with the parameter macro defined as nothing, so its parameter entries
// vanish and each result entry becomes one call of the lambda below. Both macros are undefined
// afterwards so that another include can define them anew.
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level)
    // The pattern test's two results are there as well.
    auto result = [](const char* id, const CResult* r, const char* key) {
        SCOPED_TRACE(id);
        // A failed assertion returns from the lambda alone, so the other result is still checked.
        ASSERT_NE(nullptr, r);
        EXPECT_STREQ(key, r->getName());
    };
#define ACFG_RESULT(Id, Class, Entry, Key) result(#Id, objects.Id, Key);
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
}
