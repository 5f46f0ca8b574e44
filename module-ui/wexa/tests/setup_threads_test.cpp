// The edition's threads against the real engine: each mode thread writes
// the settings of its family (a receiver low rate a family reads is kept),
// posts its completion and then its page request; a refusal changes
// nothing and posts the completion only; the trials leave the engine as it
// was; the quick-test classes write their own settings on entering and put
// them back on leaving, but for one changed in between, which keeps its
// change; a request made while a run waits is run after it.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CConfigMsgBox.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace wexatest;

namespace {

constexpr int kCompletion = 0xEFE0;
constexpr WPARAM kCompletionWord = (2 << 16) | 43012;  // 174084

// Receiver low rates: 0 56K, 1 64K, 2 2M, 3 34M, 5 1M5, 6 45M.
const int32_t kLowRates[] = {0, 1, 2, 3, 5, 6};

// A setting the thread does not write but the engine's autos derive from
// the line it writes (the PDH rates under an SDH line).
constexpr int kFollowsLine = -2;

struct SFamily {
    const char* name;
    CWexaModeThread* (*thread)();
    bool (*test)(int, bool);
    int mode, line, hiRate, lowRate;  // -1: not written
    int alarmMode, pdhAlarm, sdhAlarm;
    int page;
};

const SFamily kFamilies[] = {
    {"DS1", [] { return static_cast<CWexaModeThread*>(CDs1WexaSetupThread::of(0)); }, &CDs1WexaSetupThread::Test, 1, 0,
     3, 5, 0, 21, -1, 41151},
    {"DS3", [] { return static_cast<CWexaModeThread*>(CDs3WexaSetupThread::of(0)); }, &CDs3WexaSetupThread::Test, 2, 0,
     4, 6, 0, 16, -1, 41153},
    {"SONET", [] { return static_cast<CWexaModeThread*>(CSonetWexaSetupThread::of(0)); }, &CSonetWexaSetupThread::Test,
     3, 1, kFollowsLine, kFollowsLine, 1, -1, 0, 41155},
    {"Normal", [] { return static_cast<CWexaModeThread*>(CNormalWexaSetupThread::of(0)); },
     &CNormalWexaSetupThread::Test, 0, -1, -1, -1, -1, -1, -1, 41157},
};

CEnumParameter* Enum(const char* key)
{
    return dynamic_cast<CEnumParameter*>(ppParameterManager[0]->Find(key));
}

CBoolParameter* Bool(const char* key)
{
    return dynamic_cast<CBoolParameter*>(ppParameterManager[0]->Find(key));
}

class SetupThreads : public WexaFrame {
protected:
    // Runs a request of the worker behind a box tag, as the box would, and
    // waits until its run has ended.
    void RunOnce(CWexaWorker* w, LPARAM tag)
    {
        w->Request(tag);
        w->Start(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !w->IsRunning(); }));
    }
    // Closes the pages the runs opened (the stack holds eight).
    void BackHome()
    {
        m_frame->gotoPage(1, nullptr, 0, 0, 1, 0);
        kit_test_pump();
    }
    // The PDH line at a low rate, under a high rate that carries it.
    void SetLowRate(int32_t rate)
    {
        // High rates: 0 2M, 1 34M, 3 1M5, 4 45M.
        const int32_t hiRate = rate == 2 ? 0 : rate == 3 ? 1 : rate == 6 ? 4 : 3;
        ASSERT_TRUE(Write([&] {
            Enum("RX:LINE")->Write(0, 0);
            Enum("TX:LINE")->Write(0, 0);
            Enum("RX:RATE:HI")->Write(hiRate, 0);
            Enum("TX:RATE:HI")->Write(hiRate, 0);
            Enum("RX:RATE:LO")->Write(rate, 0);
            Enum("TX:RATE:LO")->Write(rate, 0);
        })) << m_engine->Refusal();
    }
    static std::string Str(int v) { return std::to_string(v); }
    // The setting at a value other than `not`, in a transaction of its own;
    // left as it is where the engine refuses every other value.
    void Other(const char* key, int notValue)
    {
        if (CBoolParameter* b = Bool(key)) {
            Write([&] { b->Write(notValue == 0, 0); });
            return;
        }
        CEnumParameter* e = Enum(key);
        for (int v = 0; e && v < e->getNumberOfEnums(); ++v)
            if (v != notValue && Write([&] { e->Write(v, 0); }))
                return;
    }
    // A setting of a configuration text; a line not written reads "-".
    static std::string Value(const std::map<std::string, std::string>& settings, const char* key)
    {
        auto it = settings.find(key);
        return it == settings.end() ? "-" : it->second;
    }
};

TEST_F(SetupThreads, EachModeThreadWritesItsFamilysSettings)
{
    for (const SFamily& f : kFamilies)
        for (int32_t rate : kLowRates) {
            SCOPED_TRACE(std::string(f.name) + " from low rate " + Str(rate));
            SetLowRate(rate);
            const auto before = Now();
            Trace();
            RunOnce(f.thread(), 77);
            const auto after = Now();
            auto expect = [&](const char* key, int value) {
                SCOPED_TRACE(key);
                if (value == kFollowsLine)
                    return;
                EXPECT_EQ(value < 0 ? Value(before, key) : Str(value), Value(after, key));
            };
            expect("WEXA:MODE", f.mode);
            expect("RX:LINE", f.line);
            expect("TX:LINE", f.line);
            expect("RX:RATE:HI", f.hiRate);
            expect("TX:RATE:HI", f.hiRate);
            // A family keeps 56K, 64K, 1M5 and its own rate.
            const bool kept = f.lowRate == -1 || rate == 0 || rate == 1 || rate == 5 || rate == f.lowRate;
            expect("RX:RATE:LO", f.lowRate == kFollowsLine ? kFollowsLine : kept ? rate : f.lowRate);
            expect("TX:RATE:LO", f.lowRate == kFollowsLine ? kFollowsLine : kept ? rate : f.lowRate);
            expect("TX:ALARM:MODE", f.alarmMode);
            if (f.pdhAlarm >= 0)
                expect("TX:ALARM:PDH:TYPE", f.pdhAlarm);
            if (f.sdhAlarm >= 0)
                expect("TX:ALARM:SDH:TYPE", f.sdhAlarm);
            const bool injection = f.alarmMode >= 0;
            expect("TX:ALARM:FLOW", injection ? 1 : -1);
            expect("TX:ALARM:LEN", injection ? 0 : -1);
            expect("TX:ERROR:MODE", injection ? 0 : -1);
            expect("TX:ERROR:PATT:TYPE", injection ? 0 : -1);
            expect("TX:ERROR:FLOW", injection ? 0 : -1);
            EXPECT_EQ((std::vector<SPosted>{{kCompletion, kCompletionWord, 77},
                                            {wexa::MSG_GOTO_PAGE, static_cast<WPARAM>(f.page), 0}}),
                      Posted());
            EXPECT_EQ(f.page, TopId());
            BackHome();
        }
}

TEST_F(SetupThreads, TheTrialsLeaveTheEngineAsItWasAndTheLockFree)
{
    for (const SFamily& f : kFamilies)
        for (int32_t rate : {2, 5}) {
            SCOPED_TRACE(std::string(f.name) + " from low rate " + Str(rate));
            SetLowRate(rate);
            const std::string before = Saved();
            EXPECT_TRUE(f.test(0, true)) << m_engine->Refusal();
            EXPECT_EQ(before, Saved());
            auto other = std::async(std::launch::async, [] {
                CWriteTransaction t(ppParameterManager[0], 0);
                t.Recover();
            });
            EXPECT_EQ(std::future_status::ready, other.wait_for(std::chrono::seconds(10)));
        }
}

TEST_F(SetupThreads, WhileMeasuringAModeChangeIsRefusedAndOpensNoPage)
{
    ASSERT_TRUE(Write([] { ppParamMeasure[0]->Write(true, 0); }));
    for (const SFamily& f : kFamilies) {
        if (f.mode == 0)
            continue;  // the normal thread changes nothing that a measurement holds
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.test(0, true));
        const std::string before = Saved();
        Trace();
        RunOnce(f.thread(), 5);
        EXPECT_EQ(before, Saved());
        EXPECT_EQ((std::vector<SPosted>{{kCompletion, kCompletionWord, 5}}), Posted());
        EXPECT_EQ(0, TopId());
    }
}

TEST_F(SetupThreads, AfterDs1TheAlarmTypeIsTheDs1Default)
{
    RunOnce(CDs1WexaSetupThread::of(0), 1);
    EXPECT_EQ(21, Enum("TX:ALARM:PDH:TYPE")->Read(0));
    RunOnce(CDs3WexaSetupThread::of(0), 2);
    EXPECT_EQ(16, Enum("TX:ALARM:PDH:TYPE")->Read(0));
}

// ---- the quick-test classes ----

struct SQuick {
    const char* name;
    CSetupThread* (*make)();
    int mode;
    bool monitor;
    bool sonetQuickBert;
    // Entering: (key, value) written besides the common ones.
    std::vector<std::pair<const char*, int>> own;
};

template <class T>
CSetupThread* Make()
{
    static T t(0);
    return &t;
}

const SQuick kQuick[] = {
    {"DS1 monitor", &Make<CDs1MonitorSetupThread>, 1, true, false, {{"RX:PDH:1M5:LINE:LEVEL", 1}, {"RX:1M5:JIT", 0}}},
    {"DS1 quick BERT",
     &Make<CDs1QuickBertSetupThread>,
     1,
     false,
     false,
     {{"TX:PDH:1M5:CLK:SRC", 0}, {"RX:PRBS:OOS", 1}, {"RX:PDH:1M5:LINE:LEVEL", 0}, {"RX:1M5:JIT", 0}}},
    {"DS3 monitor", &Make<CDs3MonitorSetupThread>, 2, true, false, {{"RX:PDH:45M:LINE:LEVEL", 2}, {"RX:45M:JIT", 0}}},
    {"DS3 quick BERT",
     &Make<CDs3QuickBertSetupThread>,
     2,
     false,
     false,
     {{"TX:PDH:45M:CLK:SRC", 0}, {"RX:PRBS:OOS", 1}, {"RX:PDH:45M:LINE:LEVEL", 1}, {"RX:45M:JIT", 0}}},
    {"STS-1 monitor",
     &Make<CSts1MonitorSetupThread>,
     3,
     true,
     false,
     {{"RX:SDH:STM0:LINE:LEVEL", 2}, {"RX:SDH:JIT", 0}}},
    {"SONET quick BERT",
     &Make<CSonetQuickBertSetupThread>,
     3,
     false,
     true,
     {{"TX:SDH:CLK:SRC", 0}, {"RX:PRBS:OOS", 1}, {"RX:SDH:STM0:LINE:LEVEL", 1}, {"RX:SDH:JIT", 0}}},
};

const std::pair<const char*, int> kCommonOn[] = {{"RX:PRBS:INVERT", 0}, {"TX:PRBS:INVERT", 0}, {"MEAS:CLOCK", 0},
                                                 {"TRIG:MODE", 0},      {"AUDIBLE:ALARM", 0},  {"AUTOSAVE", 0},
                                                 {"RX:PERF:TYPE", 0}};

TEST_F(SetupThreads, EachQuickClassEntersWithItsSettingsAndLeavesThemAsTheyWere)
{
    const CWexaModeThread* modes[] = {nullptr, CDs1WexaSetupThread::of(0), CDs3WexaSetupThread::of(0),
                                      CSonetWexaSetupThread::of(0)};
    for (const SQuick& q : kQuick) {
        SCOPED_TRACE(q.name);
        RunOnce(const_cast<CWexaModeThread*>(modes[q.mode]), 1);
        ASSERT_EQ(q.mode, Enum("WEXA:MODE")->Read(0));
        // What entering writes, set to another value first where the engine
        // takes one, so that leaving has something to put back.
        std::vector<std::pair<const char*, int>> written = q.own;
        written.insert(written.end(), std::begin(kCommonOn), std::end(kCommonOn));
        for (const auto& kv : written)
            Other(kv.first, kv.second);
        const auto before = Now();
        CSetupThread* t = q.make();
        t->setOn(true);
        RunOnce(t, 9);
        EXPECT_TRUE(ppParamWexaQuick[0]->Read(0)) << m_engine->Refusal();
        EXPECT_EQ(q.sonetQuickBert, ppParamWexaSonetQuickBert[0]->Read(0));
        EXPECT_EQ(q.monitor, Bool("TX:MON")->Read(0));
        for (const auto& kv : q.own) {
            SCOPED_TRACE(kv.first);
            CParameter* p = ppParameterManager[0]->Find(kv.first);
            ASSERT_NE(nullptr, p);
            if (auto* b = dynamic_cast<CBoolParameter*>(p)) {
                EXPECT_EQ(kv.second != 0, b->Read(0));
            } else {
                EXPECT_EQ(kv.second, dynamic_cast<CEnumParameter*>(p)->Read(0));
            }
        }
        for (const auto& kv : kCommonOn) {
            SCOPED_TRACE(kv.first);
            CParameter* p = ppParameterManager[0]->Find(kv.first);
            if (auto* b = dynamic_cast<CBoolParameter*>(p)) {
                EXPECT_EQ(kv.second != 0, b->Read(0));
            } else if (auto* e = dynamic_cast<CEnumParameter*>(p)) {
                EXPECT_EQ(kv.second, e->Read(0));
            } else {
                ADD_FAILURE() << kv.first << " is not in the engine";
            }
        }
        EXPECT_EQ(Enum("RX:PRBS:PATT")->Read(0), Enum("TX:PRBS:PATT")->Read(0));

        // Leaving: the flags go, the settings made on entering are as they
        // were before it.
        t->setOn(false);
        RunOnce(t, 10);
        EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
        EXPECT_FALSE(Bool("TX:MON")->Read(0));
        const auto left = Now();
        for (const auto& kv : written)
            EXPECT_EQ(Value(before, kv.first), Value(left, kv.first)) << kv.first;
        // Only the SONET quick-BERT class touches its flag.
        if (!q.sonetQuickBert) {
            EXPECT_FALSE(ppParamWexaSonetQuickBert[0]->Read(0));
        }
    }
}

// The user's own change during the test is no setting the test made, and
// stays; when what leaving puts back does not go with it (jitter on a
// bridged line), the port leaves the test with the rest as it is.
TEST_F(SetupThreads, LeavingKeepsASettingChangedSinceEntering)
{
    enum { TERM = 0, MON = 1, BRIDGE = 2 };
    struct SCase {
        const char* what;
        int level;      // before the monitor
        bool jitter;    // before the monitor
        int userLevel;  // set while in it
        bool putBack;   // leaving puts the rest back
    } cases[] = {
        {"bridged, then terminated meanwhile", BRIDGE, false, TERM, true},
        {"terminated with jitter, then bridged meanwhile", TERM, true, BRIDGE, false},
    };
    RunOnce(CDs1WexaSetupThread::of(0), 1);
    CSetupThread* t = Make<CDs1MonitorSetupThread>();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write([&] {
            Enum("RX:PDH:1M5:LINE:LEVEL")->Write(c.level, 0);
            Bool("RX:1M5:JIT")->Write(c.jitter, 0);
            Bool("AUTOSAVE")->Write(true, 0);
        })) << m_engine->Refusal();
        t->setOn(true);
        RunOnce(t, 2);
        ASSERT_EQ(MON, Enum("RX:PDH:1M5:LINE:LEVEL")->Read(0)) << "the monitor's termination";
        ASSERT_FALSE(Bool("RX:1M5:JIT")->Read(0));
        ASSERT_FALSE(Bool("AUTOSAVE")->Read(0));
        ASSERT_TRUE(Write([&] { Enum("RX:PDH:1M5:LINE:LEVEL")->Write(c.userLevel, 0); })) << m_engine->Refusal();
        t->setOn(false);
        RunOnce(t, 3);
        EXPECT_FALSE(ppParamWexaQuick[0]->Read(0)) << "the port left the test";
        EXPECT_FALSE(Bool("TX:MON")->Read(0));
        EXPECT_EQ(c.userLevel, Enum("RX:PDH:1M5:LINE:LEVEL")->Read(0)) << "the user's termination stays";
        EXPECT_EQ(c.putBack && c.jitter, Bool("RX:1M5:JIT")->Read(0));
        EXPECT_EQ(c.putBack, Bool("AUTOSAVE")->Read(0));
    }
}

TEST_F(SetupThreads, LeavingTheStsMonitorKeepsTheSonetQuickBertFlag)
{
    RunOnce(CSonetWexaSetupThread::of(0), 1);
    ASSERT_TRUE(Write([] { ppParamWexaSonetQuickBert[0]->Write(true, 0); }));
    CSetupThread* t = Make<CSts1MonitorSetupThread>();
    t->setOn(false);
    RunOnce(t, 2);
    EXPECT_TRUE(ppParamWexaSonetQuickBert[0]->Read(0));
}

TEST_F(SetupThreads, ARequestWhileARunWaitsIsRunAfterItWithItsOwnCompletion)
{
    CSetupThread* t = Make<CDs1MonitorSetupThread>();
    RunOnce(CDs1WexaSetupThread::of(0), 1);
    Trace();
    {
        // The test holds the transaction: the run waits in its StartWrite.
        CWriteTransaction hold(ppParameterManager[0], 0);
        t->setOn(true);
        t->Request(31);
        t->Start(nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        t->setOn(false);
        t->Request(32);
        t->Start(nullptr);  // taken by the running run
        hold.Recover();
    }
    ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
    EXPECT_EQ((std::vector<SPosted>{{kCompletion, kCompletionWord, 31}, {kCompletion, kCompletionWord, 32}}), Posted());
    // The newest request left the monitor configuration.
    EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
}

}  // namespace
