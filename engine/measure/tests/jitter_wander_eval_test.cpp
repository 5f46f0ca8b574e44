// Jitter and wander measurement evaluations driven by the manual tick: the
// stand-in's registers hold the peak detectors and a flag byte that raises
// the inhibiting alarms, its wander ring delivers the TIE records. The stop
// events go into a queue that the test runs by hand. Expected values were
// worked out by hand with the single-precision steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/BitPorts.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/JitterEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/WanderEval.h"
#include "engine/measure/WanderSample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::kRxBase;

// Receive-area offsets of the peak detectors and the flag byte.
const uint32_t kPositive = 0x120;
const uint32_t kNegative = 0x124;
const uint32_t kDetectorFlags = 0x110;
// Flag bits: loss of signal, the wander reference's clock lost.
const uint8_t kDetectorLos = 0x01;
const uint8_t kDetectorExt = 0x02;

// A 24-bit detector value.
uint32_t DetectorCounts(int32_t value)
{
    return static_cast<uint32_t>(value) & 0x00FFFFFFu;
}

// Holds the fired status events until the test runs them.
class CHeldQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override
    {
        COSMutexGuard guard(m_lock);
        m_queue.push_back(event);
    }
    size_t Pending()
    {
        COSMutexGuard guard(m_lock);
        return m_queue.size();
    }
    void RunAll()
    {
        while (Pending() != 0)
            processEvents();
    }
};

class MeasEvalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }

    void TearDown() override
    {
        if (m_run.Read(0)) {
            ASSERT_TRUE(Commit(&m_run, false));
            m_tick.Pass();
        }
    }

    void SetFlags(uint8_t flags) { ASSERT_TRUE(m_tick.Server().Module().SetRead(kRxBase + kDetectorFlags, {flags})); }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    COnceTrigger m_trigger{&m_tick.Triggers(), &m_results, &m_tick.Samples(), &m_run, nullptr};
    CHeldQueue m_queue;
    CBoolStatusEvent m_stop{&m_queue, 8, &m_run, false, 0};
    CBoolParameter m_enable{&m_params, "MEAS:EN", nullptr, false};

    CROPort8 m_flagPort{&m_tick.Rx(), kDetectorFlags};
    CBoolUint8Sample m_losSample{&m_tick.Samples(), &m_flagPort, kDetectorLos, kDetectorLos};
    CBoolUint8Sample m_extSample{&m_tick.Samples(), &m_flagPort, kDetectorExt, kDetectorExt};
    CAlarmResult m_los{&m_tick.Alarms(), nullptr};
    CAlarmResult m_ext{&m_tick.Alarms(), nullptr};
    CBoolAlarmEval m_losEval{&m_tick.Alarms(), &m_los, &m_losSample, static_cast<CBoolParameter*>(nullptr)};
    CBoolAlarmEval m_extEval{&m_tick.Alarms(), &m_ext, &m_extSample, static_cast<CBoolParameter*>(nullptr)};
    CAlarmResult* m_inhibit[2] = {&m_los, nullptr};
    CAlarmResult* m_externalInhibit[2] = {&m_ext, nullptr};
};

// ---- Jitter

class JitterEvalTest : public MeasEvalTest {
protected:
    // Switched on by a change of the enable parameter, as the bring-up's
    // reset of the parameters does it.
    std::unique_ptr<CJitterMeasEval> Make(float countsPerUi, float offset, float limit,
                                          CEnumParameter* filter = nullptr, int32_t filterValue = 0)
    {
        EXPECT_TRUE(Commit(&m_enable, false));
        std::unique_ptr<CJitterMeasEval> eval(
            new CJitterMeasEval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_list, &m_current, &m_currentPass,
                                &m_maximum, &m_maximumPass, &m_valid, &m_positive, &m_negative, countsPerUi, offset,
                                limit, filter, filterValue, &m_stop, &m_enable));
        EXPECT_TRUE(Commit(&m_enable, true));
        return eval;
    }

    // One pass with these detector values and flags.
    void Pass(uint32_t positive, uint32_t negative, uint8_t flags = 0)
    {
        ASSERT_TRUE(m_tick.Server().Module().SetRead(
            kRxBase + kPositive,
            {static_cast<uint8_t>(positive), static_cast<uint8_t>(positive >> 8), static_cast<uint8_t>(positive >> 16),
             static_cast<uint8_t>(positive >> 24), static_cast<uint8_t>(negative), static_cast<uint8_t>(negative >> 8),
             static_cast<uint8_t>(negative >> 16), static_cast<uint8_t>(negative >> 24)}));
        SetFlags(flags);
        m_tick.Pass();
    }
    void Quiet(uint32_t passes)
    {
        for (uint32_t i = 0; i < passes; ++i)
            Pass(0, 0);
    }
    // A test second whose passes see these peaks, then quiet passes.
    void Second(const std::vector<std::pair<int32_t, int32_t>>& peaks)
    {
        for (const auto& p : peaks)
            Pass(DetectorCounts(p.first), DetectorCounts(p.second));
        Quiet(static_cast<uint32_t>(10 - peaks.size()));
    }

    void StartTest()
    {
        ASSERT_TRUE(Commit(&m_run, true));
        Quiet(1);
    }
    void StopTest()
    {
        ASSERT_TRUE(Commit(&m_run, false));
        Quiet(1);
    }

    std::vector<float> List()
    {
        std::vector<float> out;
        for (uint32_t i = 0; i < m_list.getSize(0); ++i)
            out.push_back(m_list.Read(i, 0));
        return out;
    }

    // The whole register: the evaluation itself must ignore the bits above 23.
    CROPort32 m_positivePort{&m_tick.Rx(), kPositive};
    CROPort32 m_negativePort{&m_tick.Rx(), kNegative};
    CUint32Sample m_positive{&m_tick.Samples(), &m_positivePort, 0xFFFFFFFFu};
    CUint32Sample m_negative{&m_tick.Samples(), &m_negativePort, 0xFFFFFFFFu};

    CFloatListResult m_list{&m_results, "JIT:MEAS:LIST", 600, false};
    CFloatResult m_current{&m_results, "JIT:MEAS:CUR", false};
    CBoolResult m_currentPass{&m_results, "JIT:MEAS:PASS:CUR", false};
    CFloatResult m_maximum{&m_results, "JIT:MEAS:MAX", false};
    CBoolResult m_maximumPass{&m_results, "JIT:MEAS:PASS:MAX", false};
    CBoolResult m_valid{&m_results, "JIT:MEAS:OK", false};
};

TEST_F(JitterEvalTest, PeakToPeakOfASecondTable)
{
    // A second passes while its peak-to-peak value does not exceed the
    // filter's limit.
    struct SCase {
        const char* name;
        float countsPerUi;
        float offset;
        float limit;
        uint32_t positive;  // register values
        uint32_t negative;
        float peakToPeak;
    };
    const SCase cases[] = {
        {"one UI each way", 256.0f, 0.0f, 1.5f, 256, 0xFFFF00, 2.0f},
        {"bits above 23 are not the sign", 256.0f, 0.0f, 1.5f, 0xFF000100u, 0x7FFFFF00u, 2.0f},
        {"largest detector values", 256.0f, 0.0f, 1.5f, 0x7FFFFF, 0x800000, 65535.99609375f},
        {"equal to the offset", 256.0f, 0.25f, 1.5f, 64, 0, 0.0f},
        {"below the offset", 256.0f, 0.5f, 1.5f, 64, 0, 0.0f},
        {"equal to the limit", 256.0f, 0.0f, 1.0f, 128, DetectorCounts(-128), 1.0f},
        {"just below the limit", 256.0f, 0.0f, 1.0f, 127, DetectorCounts(-128), 0.99609375f},
        {"just above the limit", 256.0f, 0.0f, 1.0f, 129, DetectorCounts(-128), 1.00390625f},
        {"peaks on the wrong side count as 0", 256.0f, 0.0f, 1.5f, DetectorCounts(-10), 10, 0.0f},
        // 1000 / 18688 = 0.0535102747, -777 / 18688 = -0.0415774845.
        {"2 Mbit/s detector", 18688.0f, 0.0f, 0.2f, 1000, DetectorCounts(-777), 0.0950877592f},
        // The 2 Mbit/s wide filter's 1.5 UI: 14016 / 18688 = 0.75 each way;
        // 14017 / 18688 = 0.750053525, 14015 / 18688 = 0.749946475.
        {"2 Mbit/s at its 1.5 UI", 18688.0f, 0.0f, 1.5f, 14016, DetectorCounts(-14016), 1.5f},
        {"2 Mbit/s just above 1.5 UI", 18688.0f, 0.0f, 1.5f, 14017, DetectorCounts(-14016), 1.50005352f},
        {"2 Mbit/s just below 1.5 UI", 18688.0f, 0.0f, 1.5f, 14015, DetectorCounts(-14016), 1.49994648f},
        // 1500 / 18432 = 0.0813802108; 0.162760422 - 0.052.
        {"45 Mbit/s filter with its offset", 18432.0f, 0.052f, 0.1f, 1500, DetectorCounts(-1500), 0.110760421f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool pass = c.peakToPeak <= c.limit;
        std::unique_ptr<CJitterMeasEval> eval = Make(c.countsPerUi, c.offset, c.limit);
        StartTest();
        Pass(c.positive, c.negative);
        Quiet(8);
        EXPECT_FALSE(m_current.IsValid(0));
        EXPECT_FALSE(m_valid.IsValid(0));
        Quiet(1);
        EXPECT_TRUE(m_valid.Read(0));
        EXPECT_TRUE(m_current.IsValid(0));
        EXPECT_EQ(m_current.Read(0), c.peakToPeak);
        EXPECT_EQ(m_currentPass.Read(0), pass);
        EXPECT_EQ(m_maximum.Read(0), c.peakToPeak);
        EXPECT_EQ(m_maximumPass.Read(0), pass);
        EXPECT_EQ(List(), std::vector<float>({c.peakToPeak}));
        StopTest();
    }
}

TEST_F(JitterEvalTest, PeaksOfEachSecondAndTheLargestSecond)
{
    std::unique_ptr<CJitterMeasEval> eval = Make(256.0f, 0.0f, 1.5f);
    m_current.WriteSuppressed(true, 0);
    StartTest();
    Quiet(1);
    EXPECT_FALSE(m_current.ReadSuppressed(0));

    // The largest of the passes, each side on its own.
    Second({{64, -32}, {192, -64}, {128, 0}});
    EXPECT_EQ(m_current.Read(0), 1.0f);
    EXPECT_TRUE(m_currentPass.Read(0));
    EXPECT_EQ(m_maximum.Read(0), 1.0f);
    EXPECT_TRUE(m_maximumPass.Read(0));

    Second({{256, 0}, {0, -256}});
    EXPECT_EQ(m_current.Read(0), 2.0f);
    EXPECT_FALSE(m_currentPass.Read(0));
    EXPECT_EQ(m_maximum.Read(0), 2.0f);
    EXPECT_FALSE(m_maximumPass.Read(0));

    // The peaks start again every second; the maximum and its flag stay.
    Second({{64, -64}});
    EXPECT_EQ(m_current.Read(0), 0.5f);
    EXPECT_TRUE(m_currentPass.Read(0));
    EXPECT_EQ(m_maximum.Read(0), 2.0f);
    EXPECT_FALSE(m_maximumPass.Read(0));

    // Only a larger value replaces the maximum: the mark survives an equal one.
    m_maximum.WriteNaN(0);
    Second({{256, -256}});
    EXPECT_TRUE(m_maximum.IsNaN(0));
    EXPECT_EQ(List(), std::vector<float>({1.0f, 2.0f, 0.5f, 2.0f}));

    // A new start forgets the measurement.
    StopTest();
    StartTest();
    EXPECT_FALSE(m_maximum.IsValid(0));
    EXPECT_FALSE(m_valid.IsValid(0));
    EXPECT_EQ(m_list.getSize(0), 0u);
    Quiet(1);
    Second({{32, -32}});
    EXPECT_EQ(m_maximum.Read(0), 0.25f);
    EXPECT_TRUE(m_maximumPass.Read(0));
}

TEST_F(JitterEvalTest, AlarmLatchesFiresTheStopEventAndEndsTheMeasurement)
{
    std::unique_ptr<CJitterMeasEval> eval = Make(256.0f, 0.0f, 1.5f);
    StartTest();
    Quiet(1);
    Second({{128, -128}});
    ASSERT_EQ(m_current.Read(0), 1.0f);

    // One pass of loss of signal in the middle of the second.
    Pass(DetectorCounts(256), DetectorCounts(-256));
    Pass(0, 0, kDetectorLos);
    EXPECT_FALSE(m_valid.Read(0));
    EXPECT_TRUE(m_valid.IsValid(0));
    EXPECT_FALSE(m_current.IsValid(0));
    EXPECT_EQ(m_queue.Pending(), 1u);

    // The alarm is gone, but nothing is evaluated any more.
    Quiet(20);
    EXPECT_FALSE(m_valid.Read(0));
    EXPECT_FALSE(m_current.IsValid(0));
    EXPECT_EQ(List(), std::vector<float>({1.0f}));
    EXPECT_EQ(m_maximum.Read(0), 1.0f);
    EXPECT_TRUE(m_maximumPass.Read(0));
    EXPECT_EQ(m_queue.Pending(), 1u) << "fired only while the alarm is there";
    // Asked again on every pass with the alarm.
    Pass(0, 0, kDetectorLos);
    Pass(0, 0, kDetectorLos);
    EXPECT_EQ(m_queue.Pending(), 3u);

    // The event clears the run parameter; the next pass stops the test.
    m_queue.RunAll();
    EXPECT_FALSE(m_run.Read(0));
    EXPECT_TRUE(eval->IsStarted());
    Quiet(1);
    EXPECT_FALSE(eval->IsStarted());
    EXPECT_EQ(m_trigger.getState(), TRIGGER_STOPPED);

    // The next start evaluates again.
    StartTest();
    Quiet(1);
    Second({{64, -64}});
    EXPECT_TRUE(m_valid.Read(0));
    EXPECT_EQ(m_current.Read(0), 0.5f);
    EXPECT_EQ(m_queue.Pending(), 0u);
}

TEST_F(JitterEvalTest, FilterParameterDecidesWhichEvaluationRuns)
{
    CEnumParameter filter(&m_params, 2, "JIT:MEAS:FILT", nullptr, nullptr, 1);
    std::unique_ptr<CJitterMeasEval> wide = Make(256.0f, 0.0f, 1.5f, &filter, 0);
    std::unique_ptr<CJitterMeasEval> narrow = Make(256.0f, 0.0f, 0.2f, &filter, 1);
    ASSERT_TRUE(Commit(&m_enable, false));

    // Not enabled: neither is a client.
    StartTest();
    Quiet(1);
    Second({{128, -128}});
    EXPECT_FALSE(m_valid.IsValid(0));
    StopTest();

    // Enabled with filter 1: only the narrow one runs (1.0 UI fails its limit).
    ASSERT_TRUE(Commit(&m_enable, true));
    EXPECT_FALSE(wide->IsEnabled());
    EXPECT_TRUE(narrow->IsEnabled());
    StartTest();
    Quiet(1);
    Second({{128, -128}});
    EXPECT_EQ(m_current.Read(0), 1.0f);
    EXPECT_FALSE(m_currentPass.Read(0));
    EXPECT_EQ(m_list.getSize(0), 1u) << "one evaluation only";

    // Switched during the test: the running one stops, results invalid; the
    // other waits for the next start.
    ASSERT_TRUE(Commit(&filter, 0));
    EXPECT_FALSE(narrow->IsStarted());
    EXPECT_FALSE(m_current.IsValid(0));
    EXPECT_EQ(m_list.getSize(0), 0u);
    Second({{128, -128}});
    Second({{128, -128}});
    EXPECT_FALSE(m_current.IsValid(0));
    StopTest();

    StartTest();
    Quiet(1);
    Second({{128, -128}});
    EXPECT_EQ(m_current.Read(0), 1.0f);
    EXPECT_TRUE(m_currentPass.Read(0));
    EXPECT_EQ(m_list.getSize(0), 1u);
}

// ---- Wander

TEST(WanderConversion, RecordToFloatTable)
{
    struct SCase {
        const char* name;
        uint8_t record[9];
        float value;
    };
    const SCase cases[] = {
        {"one", {0x01, 0, 0, 0, 0, 0, 0, 0, 0}, 1.0f},
        {"minus one", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1.0f},
        {"least significant byte first", {0x00, 0x01, 0, 0, 0, 0, 0, 0, 0}, 256.0f},
        {"minus two", {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -2.0f},
        {"2^24 + 1 rounds to 2^24", {0x01, 0x00, 0x00, 0x01, 0, 0, 0, 0, 0}, 16777216.0f},
        // 2^32 + 511: the rounded prefix loses the 256 that a single
        // rounding would keep (4294967808).
        {"rounded byte by byte", {0xFF, 0x01, 0x00, 0x00, 0x01, 0, 0, 0, 0}, 4294967296.0f},
        // -1226858561: a single rounding would give -1226858624.
        {"negative, rounded byte by byte", {0xBF, 0x9F, 0xDF, 0xB6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1226858496.0f},
        {"largest", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, std::ldexp(1.0f, 71)},
        {"smallest", {0, 0, 0, 0, 0, 0, 0, 0, 0x80}, -std::ldexp(1.0f, 71)},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CWanderMeasEval::convertToFloat(c.record), c.value) << c.name;
}

class WanderEvalTest : public MeasEvalTest {
protected:
    static constexpr float kScale = 0.21192762f;  // ns per count at 2 Mbit/s

    WanderEvalTest()
        : m_writeAddress(&m_tick.Rx(), 0xD77), m_resetRegister(&m_tick.Rx(), 0xD68, 0),
          m_resetBit(&m_resetRegister, 0, 1), m_reset(&m_resetBit, 0)
    {
        CPort8* ports[9];
        for (uint32_t k = 0; k < 9; ++k) {
            m_values[k].reset(new CROPort8(&m_tick.Rx(), 0xD6E + k));
            ports[k] = m_values[k].get();
        }
        m_sample.reset(new CWanderSample(&m_tick.Samples(), &m_writeAddress, ports, &m_reset));
        m_eval.reset(new CWanderMeasEval(&m_tick.Evaluations(), &m_trigger, m_inhibit, m_externalInhibit, &m_mode,
                                         &m_runTime, &m_list, &m_current, &m_maximum, &m_minimum, &m_mtie, &m_elapsed,
                                         m_sample.get(), &m_stop, kScale, &m_enable));
    }

    void SetUp() override
    {
        MeasEvalTest::SetUp();
        ASSERT_TRUE(Commit(&m_enable, true));
        // Makes the ring answer (an empty ring at address 0).
        ASSERT_EQ(m_tick.Server().Control("wander 0 address 0"), "ok\n");
    }

    void TearDown() override
    {
        MeasEvalTest::TearDown();
        m_eval.reset();
    }

    // The module writes a record of this TIE value into the ring.
    void Push(int64_t value)
    {
        usbsim::CWanderRecord record;
        for (uint32_t k = 0; k < 9; ++k)
            record[k] = static_cast<uint8_t>(k < 8 ? static_cast<uint64_t>(value) >> (8 * k) : (value < 0 ? 0xFF : 0));
        ASSERT_TRUE(m_tick.Server().Module().WithCaptures(
            [&](usbsim::CCaptures& captures) { return captures.PushWander(0, record); }));
    }

    // One pass that brings these records; ticks other than 1 make it a pass
    // after missed ticks.
    void Pass(const std::vector<int64_t>& records = {}, uint8_t flags = 0, uint32_t ticks = 1)
    {
        for (int64_t r : records)
            Push(r);
        SetFlags(flags);
        m_tick.Pass(ticks);
    }
    void Passes(uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i)
            Pass();
    }

    // The start pass restarts the ring; the first pass of the test reads nothing.
    void StartTest()
    {
        ASSERT_TRUE(Commit(&m_run, true));
        Pass();
        // The restart has reached the module before a record is pushed.
        m_tick.Usb().ReadEeprom(0x7F);
        Pass();
    }

    std::vector<float> List()
    {
        std::vector<float> out;
        for (uint32_t i = 0; i < m_list.getSize(0); ++i)
            out.push_back(m_list.Read(i, 0));
        return out;
    }

    CEnumParameter m_mode{&m_params, 3, "WAN:TRIG:MODE", nullptr, nullptr, 0};
    CUint32Parameter m_runTime{&m_params, "WAN:TRIG:TIME", nullptr, 60, 1000000, 0};

    CROPort16 m_writeAddress;
    std::unique_ptr<CROPort8> m_values[9];
    CWOPort8 m_resetRegister;
    CBitPort8 m_resetBit;
    CUint8ResetDriver m_reset;
    std::unique_ptr<CWanderSample> m_sample;

    CFloatListResult m_list{&m_results, "WAN:MEAS:LIST", 200, false};
    CFloatResult m_current{&m_results, "WAN:MEAS:CUR", false};
    CFloatResult m_maximum{&m_results, "WAN:MEAS:MAX", false};
    CFloatResult m_minimum{&m_results, "WAN:MEAS:MIN", false};
    CFloatResult m_mtie{&m_results, "WAN:MEAS:MTIE", false};
    CUint32Result m_elapsed{&m_results, "WAN:ETIM:CNT", false};
    std::unique_ptr<CWanderMeasEval> m_eval;
};

// Each value below is f(count) x 0.21192762 in single precision.
TEST_F(WanderEvalTest, TieOfEachSecondAndTheExtremes)
{
    StartTest();
    EXPECT_FALSE(m_elapsed.IsValid(0));

    // Second 1: passes 2 to 10 bring one record each.
    Pass({100});
    EXPECT_EQ(m_elapsed.Read(0), 0u);
    EXPECT_TRUE(m_elapsed.IsValid(0));
    Pass({-50});
    Pass({400});
    for (int i = 0; i < 5; ++i)
        Pass({10});
    EXPECT_FALSE(m_current.IsValid(0));
    Pass({7});
    EXPECT_EQ(m_current.Read(0), 1.48349333f);
    EXPECT_EQ(m_maximum.Read(0), 84.7710495f);
    EXPECT_EQ(m_minimum.Read(0), -10.5963812f);
    EXPECT_EQ(m_mtie.Read(0), 95.3674316f);

    // Second 2: new extremes early on; the boundary pass brings nothing, so
    // the second's TIE is its last record's.
    Pass({1000, -2000});
    EXPECT_EQ(m_elapsed.Read(0), 1u);
    Passes(9);
    EXPECT_TRUE(m_current.IsValid(0));
    EXPECT_EQ(m_current.Read(0), -423.855255f);
    EXPECT_EQ(m_maximum.Read(0), 211.927628f);
    EXPECT_EQ(m_minimum.Read(0), -423.855255f);
    EXPECT_EQ(m_mtie.Read(0), 635.782898f);

    // Second 3: no record at all holds the last TIE and leaves the extremes
    // as they were.
    Passes(10);
    EXPECT_EQ(m_current.Read(0), -423.855255f);
    EXPECT_EQ(m_maximum.Read(0), 211.927628f);
    EXPECT_EQ(m_minimum.Read(0), -423.855255f);
    EXPECT_EQ(m_mtie.Read(0), 635.782898f);

    // Second 4: the last record of the boundary pass is the current TIE.
    Passes(9);
    Pass({-3, 5});
    EXPECT_EQ(m_current.Read(0), 1.05963814f);
    EXPECT_EQ(m_maximum.Read(0), 211.927628f);
    EXPECT_EQ(m_elapsed.Read(0), 3u);
    EXPECT_EQ(List(), std::vector<float>({1.48349333f, -423.855255f, -423.855255f, 1.05963814f}));

    // A new start forgets the measurement.
    ASSERT_TRUE(Commit(&m_run, false));
    Pass();
    StartTest();
    EXPECT_FALSE(m_maximum.IsValid(0));
    EXPECT_FALSE(m_minimum.IsValid(0));
    EXPECT_FALSE(m_mtie.IsValid(0));
    EXPECT_FALSE(m_elapsed.IsValid(0));
    EXPECT_EQ(m_list.getSize(0), 0u);
    Passes(8);
    Pass({7});
    EXPECT_EQ(m_maximum.Read(0), 1.48349333f);
    EXPECT_EQ(m_minimum.Read(0), 1.48349333f);
    EXPECT_EQ(m_mtie.Read(0), 0.0f);
}

// A second whose passes bring no record, or whose last pass brings none,
// holds the last TIE taken: the list is the measured series. Before the
// first record a second has no TIE at all, and neither extremes nor MTIE.
TEST_F(WanderEvalTest, ASecondWithoutARecordHoldsTheLastTie)
{
    const auto tie = [](int64_t count) { return static_cast<float>(static_cast<float>(count) * kScale); };
    StartTest();
    // Second 1: no record.
    Passes(9);
    EXPECT_FALSE(m_current.IsValid(0));
    EXPECT_FALSE(m_maximum.IsValid(0));
    EXPECT_FALSE(m_minimum.IsValid(0));
    EXPECT_FALSE(m_mtie.IsValid(0));
    EXPECT_EQ(m_list.getSize(0), 0u);

    // Second 2: one record on its first pass, none on its last.
    Pass({-2000});
    Passes(9);
    ASSERT_TRUE(m_current.IsValid(0));
    EXPECT_EQ(m_current.Read(0), tie(-2000));
    EXPECT_EQ(m_maximum.Read(0), tie(-2000));
    EXPECT_EQ(m_minimum.Read(0), tie(-2000));
    EXPECT_EQ(m_mtie.Read(0), 0.0f);

    // Second 3: records on its third and fifth passes.
    Passes(2);
    Pass({100});
    Pass();
    Pass({-50});
    Passes(5);
    EXPECT_EQ(m_current.Read(0), tie(-50));
    EXPECT_EQ(m_maximum.Read(0), tie(100));

    // Second 4: none at all.
    Passes(10);
    EXPECT_TRUE(m_current.IsValid(0));
    EXPECT_EQ(m_current.Read(0), tie(-50));
    EXPECT_EQ(m_maximum.Read(0), tie(100));
    EXPECT_EQ(m_minimum.Read(0), tie(-2000));
    EXPECT_EQ(m_mtie.Read(0), static_cast<float>(tie(100) - tie(-2000)));
    EXPECT_EQ(List(), std::vector<float>({tie(-2000), tie(-50), tie(-50)}));
}

TEST_F(WanderEvalTest, InvalidSecondsTable)
{
    struct SCase {
        const char* name;
        std::vector<uint8_t> flags;   // one a pass from the first pass of the second
        std::vector<uint32_t> ticks;  // ticks of each pass (1 in sync), the same length
        bool invalid;
    };
    const SCase cases[] = {
        {"loss of signal", {0, 0, kDetectorLos}, {1, 1, 1}, true},
        {"the wander reference lost", {0, 0, kDetectorExt}, {1, 1, 1}, true},
        {"alarm on the pass after missed ticks and the next", {0, kDetectorLos, kDetectorLos}, {1, 3, 1}, false},
        {"alarm two passes after missed ticks", {0, 0, 0, kDetectorLos}, {1, 3, 1, 1}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartTest();
        Passes(8);
        Pass({10, -10});
        ASSERT_EQ(m_mtie.Read(0), 4.23855257f);

        // A second with records that would set new extremes.
        Pass({40000});
        for (size_t i = 0; i < c.flags.size(); ++i)
            Pass({}, c.flags[i], c.ticks[i]);
        EXPECT_EQ(m_current.ReadSuppressed(0), c.invalid);
        Pass({-40000});
        for (size_t i = c.flags.size() + 3; i < 10; ++i)
            Pass();
        Pass({3});
        EXPECT_EQ(m_current.ReadSuppressed(0), c.invalid);
        EXPECT_EQ(m_current.IsValid(0), !c.invalid);
        EXPECT_EQ(List().back(), c.invalid ? 0.0f : 0.635782838f);
        EXPECT_EQ(m_maximum.Read(0), c.invalid ? 2.11927629f : 8477.10449f);

        // A valid second without records: nothing of the invalid one reaches
        // the extremes or stands as its TIE, which is the last valid one.
        Passes(10);
        EXPECT_FALSE(m_current.ReadSuppressed(0));
        EXPECT_TRUE(m_current.IsValid(0));
        EXPECT_EQ(m_current.Read(0), c.invalid ? -2.11927629f : 0.635782838f);
        EXPECT_EQ(m_maximum.Read(0), c.invalid ? 2.11927629f : 8477.10449f);
        EXPECT_EQ(m_minimum.Read(0), c.invalid ? -2.11927629f : -8477.10449f);
        EXPECT_EQ(List().size(), 3u);
        EXPECT_EQ(List().back(), m_current.Read(0));

        ASSERT_TRUE(Commit(&m_run, false));
        Pass();
    }
}

TEST_F(WanderEvalTest, TimedModeStopsAfterTheRunTimeTable)
{
    struct SCase {
        const char* name;
        int32_t mode;
        uint32_t runTime;
        uint32_t firstFire;  // counted pass that fires first (0: never)
    };
    const SCase cases[] = {
        {"timed, 2 s", 1, 2, 21},
        {"timed, 60 s", 1, 60, 601},
        {"continuous", 0, 2, 0},
        {"automatic start is not timed here", 2, 2, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Commit(&m_mode, c.mode));
        ASSERT_TRUE(Commit(&m_runTime, c.runTime));
        StartTest();
        // The clock starts with the first pass that brings records.
        Passes(5);
        EXPECT_FALSE(m_elapsed.IsValid(0));

        const uint32_t last = c.firstFire != 0 ? c.firstFire : 30;
        for (uint32_t counted = 1; counted < last; ++counted) {
            if (counted == 1)
                Pass({1});
            else
                Pass();
            ASSERT_EQ(m_queue.Pending(), 0u) << "counted pass " << counted;
        }
        EXPECT_EQ(m_elapsed.Read(0), (last - 1) / 10);
        if (c.firstFire == 0) {
            ASSERT_TRUE(Commit(&m_run, false));
            Pass();
            continue;
        }
        // Mode and run time were taken at the start.
        ASSERT_TRUE(Commit(&m_mode, 0));
        Pass();
        EXPECT_EQ(m_queue.Pending(), 1u);
        Pass();
        EXPECT_EQ(m_queue.Pending(), 2u) << "on every pass until the stop";

        m_queue.RunAll();
        EXPECT_FALSE(m_run.Read(0));
        Pass();  // still evaluated (and asking) before the trigger stops it
        EXPECT_FALSE(m_eval->IsStarted());
        EXPECT_EQ(m_queue.Pending(), 1u);
        m_queue.RunAll();
        Passes(2);
        EXPECT_EQ(m_queue.Pending(), 0u);
        EXPECT_EQ(m_elapsed.Read(0), (c.firstFire + 2) / 10);
    }
}

}  // namespace
