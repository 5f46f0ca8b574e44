// The tandem connection receiver's alarms from the stand-in's registers:
// the three suppression chains with every flag in the tick the defects
// appear, a suppressor whose detectors are all off, and the register group
// each high-order container reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"
#include "engine/core/Parameter.h"

namespace {

using namespace blocktest::values;
using namespace tcmrxtest;

// What an alarm shows after a pass: on, off, or off and suppressed.
enum EShown { OFF, ON, SUP };

const char* Name(EShown shown)
{
    return shown == ON ? "on" : shown == SUP ? "suppressed" : "off";
}

// The alarm result and its current result of a tick.
struct SAlarm {
    const char* name;
    // The slot arrays themselves, not the objects in them: kHp and kLp are filled at static
    // initialisation, before a test has built an engine, and ExpectShown looks the object up by
    // index only when it runs.
    CAlarmResult** alarm;
    CBoolResult** current;
};

void ExpectShown(const std::vector<SAlarm>& alarms, int index, const std::vector<EShown>& expected)
{
    // The loop indexes expected by the position in alarms, so unequal sizes must end the function
    // here. The assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(alarms.size(), expected.size());
    for (size_t a = 0; a < alarms.size(); ++a) {
        SCOPED_TRACE(std::string(alarms[a].name) + " expected " + Name(expected[a]));
        CAlarmResult* alarm = alarms[a].alarm[index];
        CBoolResult* current = alarms[a].current[index];
        // The three states map onto two flags: ON reads true and not suppressed, SUP false and
        // suppressed, OFF false and not suppressed. The alarm itself and its result of the tick
        // must both show the same state.
        EXPECT_EQ(alarm->Read(), expected[a] == ON);
        EXPECT_EQ(alarm->IsSuppressed(), expected[a] == SUP);
        ASSERT_TRUE(current->IsValid(0));
        EXPECT_EQ(current->Read(0), expected[a] == ON);
        EXPECT_EQ(current->ReadSuppressed(0), expected[a] == SUP);
    }
}

const std::vector<SAlarm> kHp = {
    {"HP UNEQ", ppAlarmResultTcmHpUneq, ppResultTcmHpUneqCur}, {"HP LTC", ppAlarmResultTcmHpLtc, ppResultTcmHpLtcCur},
    {"HP AIS", ppAlarmResultTcmHpAis, ppResultTcmHpAisCur},    {"HP RDI", ppAlarmResultTcmHpRdi, ppResultTcmHpRdiCur},
    {"HP ODI", ppAlarmResultTcmHpOdi, ppResultTcmHpOdiCur},
};
const std::vector<SAlarm> kLp = {
    {"LP UNEQ", ppAlarmResultTcmLpUneq, ppResultTcmLpUneqCur}, {"LP LTC", ppAlarmResultTcmLpLtc, ppResultTcmLpLtcCur},
    {"LP AIS", ppAlarmResultTcmLpAis, ppResultTcmLpAisCur},    {"LP RDI", ppAlarmResultTcmLpRdi, ppResultTcmLpRdiCur},
    {"LP ODI", ppAlarmResultTcmLpOdi, ppResultTcmLpOdiCur},
};

// One step of a chain: the group's status bits, the defect above the chain,
// and what the five alarms show in the same pass.
struct SStep {
    uint8_t bits;
    bool above;
    std::vector<EShown> shown;
};

const uint8_t kAll = kUneq | kLtc | kAis | kRdi | kOdi;
// The columns follow kHp and kLp: UNEQ, LTC, AIS, RDI, ODI. UNEQ suppresses the four after it and
// LTC the three after it, while AIS, RDI and ODI leave each other alone, as the third step shows.
// The defect above suppresses all five, even those whose bit is clear: with only AIS set, UNEQ
// still shows suppressed instead of off. The last step checks that no suppression outlives its
// cause.
const std::vector<SStep> kPathChain = {
    {kAll, false, {ON, SUP, SUP, SUP, SUP}},
    {kAll & ~kUneq, false, {OFF, ON, SUP, SUP, SUP}},
    {kAis | kRdi | kOdi, false, {OFF, OFF, ON, ON, ON}},
    {kRdi, false, {OFF, OFF, OFF, ON, OFF}},
    {kAll, true, {SUP, SUP, SUP, SUP, SUP}},
    {kAis, true, {SUP, SUP, SUP, SUP, SUP}},
    {0, false, {OFF, OFF, OFF, OFF, OFF}},
};

// One engine goes through all the steps, so each starts from the state the previous one left and
// the transitions are tested too.
void RunChain(CTcmRxEngine& engine, uint16_t group, const std::string& above, const std::vector<SAlarm>& alarms)
{
    for (size_t s = 0; s < kPathChain.size(); ++s) {
        const SStep& step = kPathChain[s];
        SCOPED_TRACE("step " + std::to_string(s));
        // Both the status bits and the defect above are set before the single pass, so suppression
        // has to take effect in the same tick in which the defects appear. The defect is written
        // as 0 or 1 in every step, which also clears it after the steps that had it.
        ASSERT_TRUE(engine.Poke(group, step.bits));
        ASSERT_EQ(engine.Control(above + (step.above ? " 1" : " 0")), "ok");
        engine.Pass();
        ExpectShown(alarms, 0, step.shown);
    }
}

TEST(TcmRxAlarms, AuAisOverTheHighOrderChain)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC4})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmHpEn[0]->Write(true, 0); }));
    RunChain(engine, kGroupVc4, "path 0 defect au-ais", kHp);
}

TEST(TcmRxAlarms, TuLopOverTheLowOrderChain)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmLpEn[0]->Write(true, 0); }));
    // The suppressor belongs to another block: this defect raises the low-order path's TU-LOP,
    // which stands above LP UNEQ and is handed over by TcmRxTuLop.
    RunChain(engine, kGroupVc12, "path 0 defect vc12-lop", kLp);
}

// A level's seven alarms with their results, at index 6 i + k.
std::vector<SAlarm> LevelAlarms()
{
    // The order is part of the contract with the test below, which lists the expected states by
    // position: LTC, which suppresses the others, comes first, and TIM, which has no bit in the
    // status register, comes last.
    return {
        {"LTC", ppAlarmResultTcmOtnLtc, ppResultTcmOtnLtcCur}, {"AIS", ppAlarmResultTcmOtnAis, ppResultTcmOtnAisCur},
        {"OCI", ppAlarmResultTcmOtnOci, ppResultTcmOtnOciCur}, {"LCK", ppAlarmResultTcmOtnLck, ppResultTcmOtnLckCur},
        {"BDI", ppAlarmResultTcmOtnBdi, ppResultTcmOtnBdiCur}, {"BIAE", ppAlarmResultTcmOtnBiae, ppResultTcmOtnBiaeCur},
        {"IAE", ppAlarmResultTcmOtnIae, ppResultTcmOtnIaeCur}, {"TIM", ppAlarmResultTcmOtnTim, ppResultTcmOtnTimCur},
    };
}

TEST(TcmRxAlarms, OduAisOciOrLckOverEveryLevelsChain)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.ReceiveOtu1());
    ASSERT_TRUE(engine.Write([] {
        // The TIM switch is a parameter of its own beside the level's enable, so both are set to
        // bring the last column into play.
        for (int k = 0; k < 6; ++k) {
            ppParamRxTcmOtnEn[At(0, k)]->Write(true, 0);
            ppParamRxOtnTcmTim[At(0, k)]->Write(true, 0);
        }
    }));
    const std::vector<SAlarm> alarms = LevelAlarms();
    // Every bit of every level, and a received trace unlike the expected one.
    for (int level = 1; level <= 6; ++level)
        ASSERT_TRUE(engine.Poke(LevelStatus(level), 0x7F));
    engine.Pass();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1) + ", LTC");
        ExpectShown(alarms, At(0, k), {ON, SUP, SUP, SUP, SUP, SUP, SUP, SUP});
    }
    // 0x7F without 0x40 leaves 0x3F: LTC goes off, and the alarms it held down all come on
    // together, because none of them suppresses another.
    for (int level = 1; level <= 6; ++level)
        ASSERT_TRUE(engine.Poke(LevelStatus(level), 0x7F & ~kLevelLtc));
    engine.Pass();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1) + ", no LTC");
        ExpectShown(alarms, At(0, k), {OFF, ON, ON, ON, ON, ON, ON, ON});
    }
    for (const char* defect : {"odu-ais", "pm-oci", "pm-lck"}) {
        // The status is tried with and without the LTC bit. With 0x3F the LTC column must still
        // read suppressed, not off, because the ODU defect acts on the whole level and not only on
        // alarms that are present.
        for (const uint8_t bits : {uint8_t{0x7F}, uint8_t(0x7F & ~kLevelLtc)}) {
            SCOPED_TRACE(std::string(defect) + " with status " + Hex(bits));
            for (int level = 1; level <= 6; ++level)
                ASSERT_TRUE(engine.Poke(LevelStatus(level), bits));
            ASSERT_EQ(engine.Control(std::string("otn 0 defect ") + defect + " 1"), "ok");
            engine.Pass();
            for (int k = 0; k < 6; ++k) {
                SCOPED_TRACE("level " + std::to_string(k + 1));
                ExpectShown(alarms, At(0, k), {SUP, SUP, SUP, SUP, SUP, SUP, SUP, SUP});
            }
            // Cleared before the next round, so that each pass sees one ODU defect alone.
            ASSERT_EQ(engine.Control(std::string("otn 0 defect ") + defect + " 0"), "ok");
        }
    }
}

TEST(TcmRxAlarms, ALevelThatIsOffNeitherSetsNorSuppresses)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.ReceiveOtu1());
    // Only level 2 is switched on. Level 1 then gets every status bit, LTC included, and must
    // neither show an alarm nor hold down the AIS of level 2.
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmOtnEn[At(0, 1)]->Write(true, 0); }));
    ASSERT_TRUE(engine.Poke(LevelStatus(1), 0x7F));
    ASSERT_TRUE(engine.Poke(LevelStatus(2), kLevelAis));
    engine.Pass();
    EXPECT_FALSE(ppAlarmResultTcmOtnLtc[At(0, 0)]->IsEnabled());
    // A level that is off leaves no valid result for the tick, whereas an enabled alarm without a
    // defect has a valid one that reads false.
    EXPECT_FALSE(ppResultTcmOtnLtcCur[At(0, 0)]->IsValid(0));
    EXPECT_TRUE(ppResultTcmOtnAisCur[At(0, 1)]->Read(0)) << "level 2 on, level 1 off";
}

TEST(TcmRxAlarms, ASuppressorWithEveryDetectorOffNeverSuppresses)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(engine.Receive({STM1, AU4, VC12})) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Write([] { ppParamRxTcmLpEn[0]->Write(true, 0); }));
    ASSERT_TRUE(engine.Poke(kGroupVc12, kUneq));
    ASSERT_EQ(engine.Control("path 0 defect vc12-lop 1"), "ok");
    engine.Pass();
    // Shows first that TU-LOP does suppress here, so that the change after the next pass can only
    // come from its detectors going off.
    ExpectShown(kLp, 0, {SUP, SUP, SUP, SUP, SUP});
    // TU-LOP's detectors off (the TU-12 flag), this block's VC-12 ones kept on:
    // TU-LOP stays set in the registers and in its last value, but no longer counts.
    ASSERT_TRUE(engine.Write([] {
        // This block's VC-12 flag is written second, so that true stands whatever the change of
        // the TU-12 flag did to it.
        ppParamRxSdhTu12[0]->Write(false, 0);
        ppParamRxTcmLpVc12En[0]->Write(true, 0);
    }));
    engine.Pass();
    ASSERT_FALSE(ppAlarmResultSdhTuLop[0]->IsEnabled());
    // UNEQ comes on, although the defect above was never cleared, and now acts as the suppressor
    // of the four alarms after it.
    ExpectShown(kLp, 0, {ON, SUP, SUP, SUP, SUP});
}

TEST(TcmRxAlarms, EachHighOrderContainerReadsItsGroup)
{
    const struct {
        const char* name;
        hpathrxtest::SPath path;
        bool vc4Group;
    } cases[] = {
        {"VC-4", {STM1, AU4, VC4}, true},
        {"VC-4-4c", {STM4, AU4, VC4_4C, true}, true},
        {"VC-4-16c", {STM16, AU4, VC4_16C, true}, true},
        {"AU-3", {STM1, AU3, VC3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTcmRxEngine engine;
        ASSERT_TRUE(engine.Receive(c.path)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.Write([] { ppParamRxTcmHpEn[0]->Write(true, 0); }));
        // UNEQ is put into one group and cleared in the other, then the other way round, so
        // reading the wrong group fails both rounds. For AU-3 the first round expects false (true
        // == false) and the second true (false == false).
        for (const bool inVc4 : {true, false}) {
            SCOPED_TRACE(inVc4 ? "UNEQ in the VC-4 group" : "UNEQ in the VC-3 group");
            ASSERT_TRUE(engine.Poke(kGroupVc4, inVc4 ? kUneq : 0));
            ASSERT_TRUE(engine.Poke(kGroupVc3, inVc4 ? 0 : kUneq));
            engine.Pass();
            EXPECT_EQ(ppResultTcmHpUneqCur[0]->Read(0), inVc4 == c.vc4Group);
        }
    }
}

}  // namespace
