// Alarm results and the alarm manager's pass, run by the manual tick driver:
// suppression along the signal hierarchy, reference-counted registration and
// the lists the pass works on.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::kRxBase;

// An evaluator whose verdict the test sets.
class CScriptedEval : public CAlarmEval {
public:
    CScriptedEval(CAlarmManager* manager, CAlarmResult* alarm) : CAlarmEval(manager, alarm) {}
    ~CScriptedEval() override { DisableOnDestroy(); }

    bool Execute() override { return true; }
    void Evaluate() override
    {
        evaluations++;
        if (active)
            m_pAlarmResult->Write(true);
    }
    void Switch(bool on) { FollowWanted(on); }

    bool active = false;
    int evaluations = 0;
};

// ---- Suppression

enum EAlarm { ALARM_LOS, ALARM_LOF, ALARM_AIS, ALARM_RDI, ALARMS };
const char* const kNames[ALARMS] = {"LOS", "LOF", "AIS", "RDI"};

// LOS above LOF, both above AIS, AIS the only superior of RDI.
struct CHierarchy {
    explicit CHierarchy(CAlarmManager* manager)
    {
        for (int i = 0; i < ALARMS; ++i)
            alarms[i].reset(new CAlarmResult(manager, superiors[i]));
        supLof[0] = alarms[ALARM_LOS].get();
        supAis[0] = alarms[ALARM_LOS].get();
        supAis[1] = alarms[ALARM_LOF].get();
        supRdi[0] = alarms[ALARM_AIS].get();
        for (int i = 0; i < ALARMS; ++i)
            evals[i].reset(new CScriptedEval(manager, alarms[i].get()));
    }
    CAlarmResult* none[1] = {nullptr};
    CAlarmResult* supLof[2] = {nullptr, nullptr};
    CAlarmResult* supAis[3] = {nullptr, nullptr, nullptr};
    CAlarmResult* supRdi[2] = {nullptr, nullptr};
    CAlarmResult* const* superiors[ALARMS] = {none, supLof, supAis, supRdi};
    std::unique_ptr<CAlarmResult> alarms[ALARMS];
    std::unique_ptr<CScriptedEval> evals[ALARMS];
};

// Letters per alarm in LOS, LOF, AIS, RDI order.
struct CSuppressionCase {
    const char* what;
    const char* enabled;     // 'e': its evaluator is on
    const char* active;      // 'a': its evaluator writes true this tick
    const char* stale;       // 'a': written true before the pass (it stays so only when not enabled)
    const char* state;       // expected Read(): 'a' active, '-' inactive
    const char* suppressed;  // expected IsSuppressed(): 's' or '-'
};

const CSuppressionCase kSuppression[] = {
    {"nothing active", "eeee", "----", "----", "----", "----"},
    {"LOF active, LOS inactive: AIS suppressed, and RDI through it", "eeee", "-aa-", "----", "-a--", "--ss"},
    {"LOS active suppresses everything below", "eeee", "aaaa", "----", "a---", "-sss"},
    {"only the lowest alarm active", "eeee", "---a", "----", "---a", "----"},
    {"a suppressed, inactive superior still suppresses", "eeee", "-a-a", "----", "-a--", "--ss"},
    {"an active superior that is not enabled suppresses nothing", "e-ee", "--a-", "-a--", "-aa-", "---s"},
    {"a disabled LOS does not stop LOF from suppressing AIS", "-eee", "-aa-", "a---", "aa--", "--ss"},
    // AIS is still worked out on RDI's behalf, but cannot pass its suppression on.
    {"a superior that is not enabled passes nothing down", "ee-e", "-a-a", "----", "-a-a", "--s-"},
    {"an alarm without an evaluator is not suppressed", "-e--", "-a--", "----", "-a--", "----"},
};

class AlarmSuppressionTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { ASSERT_TRUE(rig.IsReady()); }
    CManualTick rig;
};

// The outcome may not depend on the order in which the alarms joined the pass.
TEST_P(AlarmSuppressionTest, Table)
{
    const bool bottomUp = GetParam();
    for (const CSuppressionCase& c : kSuppression) {
        SCOPED_TRACE(c.what);
        CHierarchy h(&rig.Alarms());
        for (int k = 0; k < ALARMS; ++k) {
            const int i = bottomUp ? ALARMS - 1 - k : k;
            h.evals[i]->Switch(c.enabled[i] == 'e');
            h.evals[i]->active = c.active[i] == 'a';
            if (c.stale[i] == 'a')
                h.alarms[i]->Write(true);
        }
        rig.Pass();
        for (int i = 0; i < ALARMS; ++i) {
            SCOPED_TRACE(kNames[i]);
            EXPECT_EQ(c.state[i] == 'a', h.alarms[i]->Read());
            EXPECT_EQ(c.suppressed[i] == 's', h.alarms[i]->IsSuppressed());
            EXPECT_EQ(c.enabled[i] == 'e', h.alarms[i]->IsEnabled());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, AlarmSuppressionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BottomUp" : "TopDown");
                         });

TEST(AlarmSuppression, WorkedOutAfreshEveryTick)
{
    CManualTick rig;
    ASSERT_TRUE(rig.IsReady());
    CHierarchy h(&rig.Alarms());
    for (auto& e : h.evals)
        e->Switch(true);

    h.evals[ALARM_LOF]->active = true;
    h.evals[ALARM_AIS]->active = true;
    rig.Pass();
    EXPECT_TRUE(h.alarms[ALARM_AIS]->IsSuppressed());
    EXPECT_FALSE(h.alarms[ALARM_AIS]->Read());

    // LOF gone: AIS shows again and suppresses RDI itself.
    h.evals[ALARM_LOF]->active = false;
    rig.Pass();
    EXPECT_TRUE(h.alarms[ALARM_AIS]->Read());
    EXPECT_FALSE(h.alarms[ALARM_AIS]->IsSuppressed());
    EXPECT_TRUE(h.alarms[ALARM_RDI]->IsSuppressed());

    // Nothing active: every state of the last tick is cleared.
    h.evals[ALARM_AIS]->active = false;
    rig.Pass();
    for (auto& a : h.alarms) {
        EXPECT_FALSE(a->Read());
        EXPECT_FALSE(a->IsSuppressed());
    }
}

TEST(AlarmSuppression, NullSuperiorArrayMeansNone)
{
    CAlarmManager manager;
    CAlarmResult alarm(&manager, nullptr);
    CScriptedEval eval(&manager, &alarm);
    eval.Switch(true);
    eval.active = true;
    manager.Evaluate();
    EXPECT_TRUE(alarm.Read());
    EXPECT_FALSE(alarm.IsSuppressed());
}

// ---- Reference-counted registration

// One loss of signal fed by a level evaluator and an amplifier-qualified level
// evaluator on the same level sample, each with its own enabling parameter.
class AlarmRegistrationTest : public ::testing::Test {
protected:
    static const uint32_t kLevel = 0x20;
    static const uint32_t kAttenuator = 0x30;
    static const uint32_t kAmplifier = 0x31;

    void SetUp() override
    {
        ASSERT_TRUE(rig.IsReady());
        params.Reset(0);
        level(200);
        amplified(false);
    }

    void set(CBoolParameter& p, bool value)
    {
        params.StartWrite(0);
        p.Write(value, 0);
        ASSERT_TRUE(params.Vote(0));
        params.Execute(0);
    }
    void poke(uint32_t offset, std::vector<uint8_t> bytes)
    {
        ASSERT_TRUE(rig.Server().Module().SetRead(kRxBase + offset, bytes));
    }
    void level(uint16_t value) { poke(kLevel, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}); }
    void amplified(bool on) { poke(kAttenuator, {static_cast<uint8_t>(on ? 1 : 0), static_cast<uint8_t>(on ? 1 : 0)}); }

    CManualTick rig;
    CParamManager params{nullptr, nullptr};
    CBoolParameter plain{&params, "LOS:LEVEL", nullptr, false};
    CBoolParameter amp{&params, "LOS:AMP", nullptr, false};
    CROPort16 levelPort{&rig.Rx(), kLevel};
    CROPort8 attenuatorPort{&rig.Rx(), kAttenuator};
    CROPort8 amplifierPort{&rig.Rx(), kAmplifier};
    CUint8Driver attenuator{&attenuatorPort};
    CUint8Driver amplifier{&amplifierPort};
    CUint16Sample levelSample{&rig.Samples(), &levelPort};
    CAlarmResult* none[1] = {nullptr};
    CAlarmResult los{&rig.Alarms(), none};
    CLevelAlarmEval plainEval{&rig.Alarms(), &los, &levelSample, 130, &plain};
    CLevelAlarmAmp2Eval ampEval{&rig.Alarms(), &los, &levelSample, 130, &attenuator, &amplifier, &amp};
};

TEST_F(AlarmRegistrationTest, TwoEvaluatorsShareOneAlarm)
{
    EXPECT_FALSE(los.IsEnabled());
    // Not in the pass: nobody clears a state written from outside.
    los.Write(true);
    rig.Pass();
    EXPECT_TRUE(los.Read());

    set(plain, true);
    EXPECT_TRUE(los.IsEnabled());
    rig.Pass();
    EXPECT_FALSE(los.Read()) << "level 200 is no loss of signal";
    level(100);
    rig.Pass();
    EXPECT_TRUE(los.Read());

    // Both feed it: the amplifier-qualified one says no, the plain one yes.
    set(amp, true);
    rig.Pass();
    EXPECT_TRUE(los.Read());
    EXPECT_EQ(100, levelSample.Read());

    // One left: still registered, still cleared and evaluated every tick.
    set(plain, false);
    EXPECT_TRUE(los.IsEnabled());
    rig.Pass();
    EXPECT_FALSE(los.Read());
    amplified(true);
    rig.Pass();
    EXPECT_TRUE(los.Read());
    level(120);
    rig.Pass();
    EXPECT_EQ(120, levelSample.Read()) << "the shared sample is still read";

    // None left: out of the pass, keeping the last state; the sample is no longer read.
    set(amp, false);
    EXPECT_FALSE(los.IsEnabled());
    level(300);
    amplified(false);
    rig.Pass();
    EXPECT_TRUE(los.Read());
    EXPECT_EQ(120, levelSample.Read());

    // And back: the pass takes it up again.
    set(plain, true);
    rig.Pass();
    EXPECT_FALSE(los.Read());
}

TEST(AlarmRegistration, UnregisterWithoutRegistrationChangesNothing)
{
    CAlarmManager manager;
    CAlarmResult alarm(&manager, nullptr);
    alarm.Unregister();
    EXPECT_FALSE(alarm.IsEnabled());

    alarm.Register();
    alarm.Register();
    alarm.Unregister();
    EXPECT_TRUE(alarm.IsEnabled());
    alarm.Write(true);
    manager.Evaluate();
    EXPECT_FALSE(alarm.Read()) << "still in the pass";

    alarm.Unregister();
    alarm.Unregister();
    EXPECT_FALSE(alarm.IsEnabled());
    alarm.Register();
    EXPECT_TRUE(alarm.IsEnabled()) << "the count did not wrap below 0";
    alarm.Unregister();
    EXPECT_FALSE(alarm.IsEnabled());
    alarm.Write(true);
    manager.Evaluate();
    EXPECT_TRUE(alarm.Read()) << "left the pass at the last unregistration";
}

TEST(AlarmRegistration, DeletedAlarmLeavesThePass)
{
    CAlarmManager manager;
    std::unique_ptr<CAlarmResult> alarm(new CAlarmResult(&manager, nullptr));
    alarm->Register();
    alarm.reset();
    manager.Evaluate();  // would touch the deleted alarm
}

TEST(AlarmManagerLists, EvaluatorRegisteredTwiceRunsTwiceAndLeavesAtOnce)
{
    CAlarmManager manager;
    CAlarmResult alarm(&manager, nullptr);
    CScriptedEval eval(&manager, &alarm);
    manager.Register(&eval);
    manager.Register(&eval);
    manager.Evaluate();
    EXPECT_EQ(2, eval.evaluations);
    manager.Unregister(&eval);
    manager.Evaluate();
    EXPECT_EQ(2, eval.evaluations);
}

// The lists change only between passes, whatever thread changes them.
TEST(AlarmManagerLists, EnablingDuringPassesIsSafe)
{
    CAlarmManager manager;
    const int kAlarms = 16;
    std::vector<std::unique_ptr<CAlarmResult>> alarms;
    std::vector<std::unique_ptr<CScriptedEval>> evals;
    for (int i = 0; i < kAlarms; ++i) {
        alarms.emplace_back(new CAlarmResult(&manager, nullptr));
        evals.emplace_back(new CScriptedEval(&manager, alarms.back().get()));
        evals.back()->active = true;
    }
    std::atomic<bool> done(false);
    std::thread writer([&] {
        for (int round = 0; round < 200; ++round)
            for (int i = 0; i < kAlarms; ++i)
                evals[i]->Switch((round + i) % 2 == 0);
        for (auto& e : evals)
            e->Switch(true);
        done.store(true);
    });
    while (!done.load())
        manager.Evaluate();
    writer.join();
    manager.Evaluate();
    for (auto& a : alarms) {
        EXPECT_TRUE(a->IsEnabled());
        EXPECT_TRUE(a->Read());
    }
}

TEST(AlarmManagerInstances, CtorFillsTheSlotsBelowCountAndDtorEmptiesThem)
{
    AppAlarmManagerCtor(1);
    EXPECT_NE(nullptr, ppAlarmManager[0]);
    EXPECT_EQ(nullptr, ppAlarmManager[1]);
    AppAlarmManagerDtor();
    EXPECT_EQ(nullptr, ppAlarmManager[0]);

    AppAlarmManagerCtor(2);
    EXPECT_NE(nullptr, ppAlarmManager[0]);
    EXPECT_NE(nullptr, ppAlarmManager[1]);
    EXPECT_NE(ppAlarmManager[0], ppAlarmManager[1]);
    AppAlarmManagerDtor();
    EXPECT_EQ(nullptr, ppAlarmManager[0]);
    EXPECT_EQ(nullptr, ppAlarmManager[1]);
    AppAlarmManagerDtor();  // empty slots are skipped
}

}  // namespace
