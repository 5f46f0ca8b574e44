// Slip evaluations driven by the manual tick: the stand-in's registers hold
// each tick's received clock count and a flag byte that raises loss of
// signal, loss of the external reference and an alarm above loss of signal.
// Expected slips were worked out by hand with the single-precision steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/SlipEval.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::CommitWhilePassing;
using measuretest::kRxBase;

// Receive-area offsets.
const uint32_t kSlipCount = 0x100;
const uint32_t kSlipCount2 = 0x104;
const uint32_t kSlipFlags = 0x110;
// Flag bits: loss of signal, external reference lost, an alarm above loss of signal.
const uint8_t kSlipLos = 0x01;
const uint8_t kSlipExt = 0x02;
const uint8_t kSlipSup = 0x04;

const uint32_t kSlip2MTick = 204800;

class SlipEvalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }

    void TearDown() override
    {
        if (m_run.Read(0))
            StopTest();
    }

    void SetCount(uint32_t address, uint32_t count)
    {
        ASSERT_TRUE(m_tick.Server().Module().SetRead(
            kRxBase + address, {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8),
                                static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 24)}));
    }

    // One pass with this tick's count and flags.
    void Pass(uint32_t count, uint8_t flags = 0)
    {
        SetCount(kSlipCount, count);
        ASSERT_TRUE(m_tick.Server().Module().SetRead(kRxBase + kSlipFlags, {flags}));
        m_tick.Pass();
    }
    void Passes(uint32_t passes, uint32_t count)
    {
        for (uint32_t i = 0; i < passes; ++i)
            Pass(count);
    }

    // The start pass puts the measurement in the pass at its end.
    void StartTest()
    {
        ASSERT_TRUE(Commit(&m_run, true));
        Pass(kSlip2MTick);
    }
    void StopTest()
    {
        ASSERT_TRUE(Commit(&m_run, false));
        Pass(kSlip2MTick);
    }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    COnceTrigger m_trigger{&m_tick.Triggers(), &m_results, &m_tick.Samples(), &m_run, nullptr};
    CBoolParameter m_tickExt{&m_params, "TICK:EXT", nullptr, false};

    CROPort32 m_countPort{&m_tick.Rx(), kSlipCount};
    CUint32CountSample m_count{&m_tick.Samples(), &m_countPort};
    CROPort8 m_flagPort{&m_tick.Rx(), kSlipFlags};
    CBoolUint8Sample m_supSample{&m_tick.Samples(), &m_flagPort, kSlipSup, kSlipSup};
    CBoolUint8Sample m_losSample{&m_tick.Samples(), &m_flagPort, kSlipLos, kSlipLos};
    CBoolUint8Sample m_extSample{&m_tick.Samples(), &m_flagPort, kSlipExt, kSlipExt};
    CAlarmResult m_sup{&m_tick.Alarms(), nullptr};
    CAlarmResult* m_aboveLos[2] = {&m_sup, nullptr};
    CAlarmResult m_los{&m_tick.Alarms(), m_aboveLos};
    CAlarmResult m_ext{&m_tick.Alarms(), nullptr};
    CBoolAlarmEval m_supEval{&m_tick.Alarms(), &m_sup, &m_supSample, static_cast<CBoolParameter*>(nullptr)};
    CBoolAlarmEval m_losEval{&m_tick.Alarms(), &m_los, &m_losSample, static_cast<CBoolParameter*>(nullptr)};
    CBoolAlarmEval m_extEval{&m_tick.Alarms(), &m_ext, &m_extSample, static_cast<CBoolParameter*>(nullptr)};

    CFloatResult m_slip{&m_results, "2M:SLIP", false};
    CEnumResult m_state{&m_results, "2M:SLIP:CUR", nullptr, false};
};

// ---- Slip state

TEST_F(SlipEvalTest, StateNamesTheLostSignalTable)
{
    struct SCase {
        const char* name;
        bool tickExt;
        uint8_t flags;
        int32_t state;
    };
    const SCase cases[] = {
        {"all there", false, 0, 0},
        {"signal lost", false, kSlipLos, 1},
        {"reference lost without tick-ext", false, kSlipExt, 0},
        {"reference lost with tick-ext", true, kSlipExt, 2},
        {"both lost: the signal wins", true, kSlipLos | kSlipExt, 1},
        {"signal lost under a superior alarm", false, kSlipLos | kSlipSup, 0},
    };
    CContSlipAlarmEval eval(&m_tick.Evaluations(), &m_los, &m_ext, &m_state, &m_tickExt, nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tick-ext parameter's executable takes the setting at once.
        ASSERT_TRUE(Commit(&m_tickExt, c.tickExt));
        m_state.Invalidate(0);
        Pass(kSlip2MTick, c.flags);
        EXPECT_TRUE(m_state.IsValid(0)) << "written on every pass";
        EXPECT_EQ(m_state.Read(0), c.state);
    }
}

TEST_F(SlipEvalTest, TheTickExtSettingChangesWhilePassesRun)
{
    // The setting is taken by a write transaction, on its own thread, and
    // read by every pass of the tick thread.
    CContSlipAlarmEval eval(&m_tick.Evaluations(), &m_los, &m_ext, &m_state, &m_tickExt, nullptr);
    Pass(kSlip2MTick, kSlipExt);
    ASSERT_TRUE(m_ext.Read());
    CommitWhilePassing(&m_tickExt, [&] { m_tick.Evaluations().Evaluate(false); });
    m_tick.Evaluations().Evaluate(false);
    EXPECT_EQ(m_state.Read(0), 2) << "the reference is lost and tick-ext is on";
}

TEST_F(SlipEvalTest, StateFollowsItsEnableParameter)
{
    CBoolParameter enable(&m_params, "2M:SLIP:EN", nullptr, false);
    {
        CContSlipAlarmEval eval(&m_tick.Evaluations(), &m_los, &m_ext, &m_state, &m_tickExt, &enable);
        Pass(kSlip2MTick, kSlipLos);
        EXPECT_FALSE(m_state.IsValid(0)) << "never enabled";

        ASSERT_TRUE(Commit(&enable, true));
        Pass(kSlip2MTick, kSlipLos);
        EXPECT_EQ(m_state.Read(0), 1);
        // With an enable parameter the tick-ext setting is still followed.
        ASSERT_TRUE(Commit(&m_tickExt, true));
        Pass(kSlip2MTick, kSlipExt);
        EXPECT_EQ(m_state.Read(0), 2);

        ASSERT_TRUE(Commit(&enable, false));
        EXPECT_FALSE(m_state.IsValid(0));
        Pass(kSlip2MTick, kSlipLos);
        EXPECT_FALSE(m_state.IsValid(0)) << "out of the pass";
        ASSERT_TRUE(Commit(&enable, true));
    }
    // Gone: it left both parameters and the pass.
    ASSERT_TRUE(Commit(&m_tickExt, false));
    ASSERT_TRUE(Commit(&enable, false));
    m_state.Invalidate(0);
    Pass(kSlip2MTick, kSlipLos);
    EXPECT_FALSE(m_state.IsValid(0));
}

// ---- Slip against the reference

// A test second: the first pass's difference and flags, the difference of
// each of the other nine passes.
struct SSecond {
    int64_t first;
    int64_t others;
    uint8_t flags;
};

TEST_F(SlipEvalTest, SlipPerSecondTable)
{
    struct SCase {
        const char* name;
        bool tickExt;
        std::vector<SSecond> seconds;
        std::vector<float> slip;  // after each second
    };
    const SCase cases[] = {
        {"nominal clock", false, {{0, 0, 0}, {0, 0, 0}}, {0.0f, 0.0f}},
        {"+3 and +3", false, {{3, 0, 0}, {3, 0, 0}}, {2.0f, 5.0f}},
        {"alternating +1 and -1", false, {{1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, 0, 0}}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"steady +1", false, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {0.0f, 1.0f, 2.0f, 3.0f}},
        {"a slow clock adds as much", false, {{-3, 0, 0}, {-3, 0, 0}}, {2.0f, 5.0f}},
        {"a sign change starts a new run", false, {{3, 0, 0}, {-2, 0, 0}}, {2.0f, 3.0f}},
        {"a second without difference keeps the carries", false, {{2, 0, 0}, {0, 0, 0}, {2, 0, 0}}, {1.0f, 1.0f, 3.0f}},
        {"loss of signal discards the second", false, {{3, 0, 0}, {4, 0, kSlipLos}, {2, 0, 0}}, {2.0f, 2.0f, 3.0f}},
        {"so does a suppressed loss of signal", false, {{3, 0, 0}, {4, 0, kSlipSup}, {2, 0, 0}}, {2.0f, 2.0f, 3.0f}},
        {"a lost reference counts only with tick-ext", false, {{3, 0, kSlipExt}, {3, 0, kSlipExt}}, {2.0f, 5.0f}},
        {"lost reference with tick-ext", true, {{3, 0, 0}, {4, 0, kSlipExt}, {2, 0, 0}}, {2.0f, 2.0f, 3.0f}},
        {"differences of every pass add up", false, {{1, 1, 0}}, {9.0f}},
        {"the count is below the nominal one", false, {{-204800, -204800, 0}}, {2047999.0f}},
        // 2^24 + 1 ten times: each sum rounds down, 167772160 instead of
        // 167772170; minus 1 is below the float's step there.
        {"the sum is rounded on every pass", false, {{16777217, 16777217, 0}}, {167772160.0f}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Commit(&m_tickExt, c.tickExt));
        CMeasSlipEval eval(&m_tick.Evaluations(), &m_trigger, &m_los, &m_ext, &m_slip, &m_count, kSlip2MTick,
                           &m_tickExt, nullptr);
        m_slip.Write(7.0f, 0);
        StartTest();
        ASSERT_TRUE(m_slip.IsValid(0));
        ASSERT_EQ(m_slip.Read(0), 0.0f) << "from 0 at the start";
        for (size_t s = 0; s < c.seconds.size(); ++s) {
            const SSecond& second = c.seconds[s];
            Pass(static_cast<uint32_t>(kSlip2MTick + second.first), second.flags);
            for (int i = 1; i < 10; ++i) {
                ASSERT_EQ(m_slip.Read(0), s == 0 ? 0.0f : c.slip[s - 1]) << "within second " << s + 1;
                Pass(static_cast<uint32_t>(kSlip2MTick + second.others));
            }
            EXPECT_TRUE(m_slip.IsValid(0));
            EXPECT_EQ(m_slip.Read(0), c.slip[s]) << "after second " << s + 1;
        }
        StopTest();
    }
}

TEST_F(SlipEvalTest, NewStartBeginsAgainAndTakesTheTickExtSetting)
{
    CMeasSlipEval eval(&m_tick.Evaluations(), &m_trigger, &m_los, &m_ext, &m_slip, &m_count, kSlip2MTick, &m_tickExt,
                       nullptr);
    StartTest();
    Pass(kSlip2MTick + 3);
    for (int i = 1; i < 10; ++i)
        Pass(kSlip2MTick);
    ASSERT_EQ(m_slip.Read(0), 2.0f);

    // Set during the test: not taken until the next start.
    ASSERT_TRUE(Commit(&m_tickExt, true));
    Pass(kSlip2MTick + 3, kSlipExt);
    for (int i = 1; i < 10; ++i)
        Pass(kSlip2MTick);
    EXPECT_EQ(m_slip.Read(0), 5.0f);
    StopTest();
    // The stop pass itself was still evaluated; later ones are not.
    Pass(kSlip2MTick + 50);
    EXPECT_EQ(m_slip.Read(0), 5.0f);

    // The new start: from 0, carries cleared, and the lost reference counts.
    StartTest();
    EXPECT_EQ(m_slip.Read(0), 0.0f);
    Pass(kSlip2MTick + 2);
    for (int i = 1; i < 10; ++i)
        Pass(kSlip2MTick);
    EXPECT_EQ(m_slip.Read(0), 1.0f) << "first second of a run after the start";
    Pass(kSlip2MTick + 4, kSlipExt);
    for (int i = 1; i < 10; ++i)
        Pass(kSlip2MTick);
    EXPECT_EQ(m_slip.Read(0), 1.0f);
    Pass(kSlip2MTick + 2);
    for (int i = 1; i < 10; ++i)
        Pass(kSlip2MTick);
    EXPECT_EQ(m_slip.Read(0), 2.0f) << "first second of a run after an invalid one";
}

TEST_F(SlipEvalTest, SlipFollowsItsEnableParameter)
{
    CBoolParameter enable(&m_params, "2M:SLIP:MEAS:EN", nullptr, false);
    CMeasSlipEval eval(&m_tick.Evaluations(), &m_trigger, &m_los, &m_ext, &m_slip, &m_count, kSlip2MTick, &m_tickExt,
                       &enable);
    m_slip.Invalidate(0);
    StartTest();
    Passes(10, kSlip2MTick + 1);
    EXPECT_FALSE(m_slip.IsValid(0)) << "not a client of the trigger";
    StopTest();

    ASSERT_TRUE(Commit(&enable, true));
    StartTest();
    Passes(20, kSlip2MTick + 1);
    EXPECT_EQ(m_slip.Read(0), 19.0f);
    // Switched off during the test: results invalid and out of the pass.
    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_FALSE(m_slip.IsValid(0));
    Passes(10, kSlip2MTick + 1);
    EXPECT_FALSE(m_slip.IsValid(0));
}

// ---- Slip between two received signals

class SlipRx2Test : public SlipEvalTest {
protected:
    void Pass2(uint32_t first, uint32_t second, uint8_t flags = 0)
    {
        SetCount(kSlipCount2, second);
        Pass(first, flags);
    }
    void Second(uint32_t first, uint32_t second, uint8_t flags = 0)
    {
        Pass2(first, second, flags);
        for (int i = 1; i < 10; ++i)
            Pass2(first, second);
    }

    CROPort32 m_count2Port{&m_tick.Rx(), kSlipCount2};
    CUint32CountSample m_count2{&m_tick.Samples(), &m_count2Port};
    CAlarmResult* m_inhibit[3] = {&m_los, &m_ext, nullptr};
};

TEST_F(SlipRx2Test, InvalidUntilASecondWritesItAndFirstCountIsRounded)
{
    CMeasSlipRx2Eval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_slip, &m_count, &m_count2, nullptr);
    m_slip.Write(7.0f, 0);
    StartTest();
    EXPECT_FALSE(m_slip.IsValid(0));
    EXPECT_EQ(m_slip.Read(0), 0.0f);

    // 2^24 + 1 rounds to 2^24 before the subtraction: no difference at all.
    Second(16777217, 16777216);
    EXPECT_FALSE(m_slip.IsValid(0));
    // 2^24 is exact: one cycle a tick.
    Second(16777216, 16777215);
    EXPECT_TRUE(m_slip.IsValid(0));
    EXPECT_EQ(m_slip.Read(0), 9.0f);
    // Slower first signal: the slip grows as well.
    Second(kSlip2MTick, kSlip2MTick + 1);
    EXPECT_EQ(m_slip.Read(0), 18.0f);
    Second(kSlip2MTick, kSlip2MTick + 1);
    EXPECT_EQ(m_slip.Read(0), 28.0f);
}

TEST_F(SlipRx2Test, InhibitedSecondAddsNothingAndRestartsTheCarries)
{
    CMeasSlipRx2Eval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_slip, &m_count, &m_count2, nullptr);
    StartTest();
    Second(kSlip2MTick + 3, kSlip2MTick);
    ASSERT_EQ(m_slip.Read(0), 29.0f);
    Second(kSlip2MTick + 3, kSlip2MTick, kSlipExt);  // in its list: counts without a tick-ext setting
    EXPECT_EQ(m_slip.Read(0), 29.0f);
    Second(kSlip2MTick + 3, kSlip2MTick);
    EXPECT_EQ(m_slip.Read(0), 58.0f) << "first second of a new run";
}

}  // namespace
