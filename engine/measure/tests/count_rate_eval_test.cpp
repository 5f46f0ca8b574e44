// Count and rate evaluations on the stand-in's per-tick error counter, run by
// the manual tick during tests of a once trigger: what a second books, the
// saturation of both widths, inhibited passes, the single-precision ratio
// against values worked out by hand, the bit rate read at the start and the
// enable parameter.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/measure/CountEval.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/RateEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/tests/support/EvalTestSupport.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::Commit;
using measuretest::kRxBase;

// Receive-area offsets: the error counter (events of the last tick) and the
// flag byte whose bit 0 is the loss of sequence synchronisation.
const uint32_t kCounter = 0x10;
const uint32_t kSyncFlags = 0x28;

// The ceilings at which the two count widths must stay.
const uint32_t kAllOnes32 = std::numeric_limits<uint32_t>::max();
const uint64_t kAllOnes64 = std::numeric_limits<uint64_t>::max();

typedef std::vector<uint32_t> Counts;
typedef std::vector<std::pair<uint32_t, uint32_t>> Events;  // (time in ticks, value)

// A second (10 passes) with all its events on its first pass.
Counts Burst(uint32_t events)
{
    Counts counts(10, 0);
    counts[0] = events;
    return counts;
}

// With the default of 10 passes this fills one second, so Each(1) adds 10 events, while Burst(1)
// adds 1.
Counts Each(uint32_t events, size_t passes = 10)
{
    return Counts(passes, events);
}

// The "%a" form shows a float exactly in hexadecimal, so a failure message reveals a difference in
// the last bit that a decimal print could round away.
std::string Hex(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// The tick driver comes first since the ports, samples, alarms and trigger point into it, and it
// is destroyed last. One fixture holds results of both count widths, and each test hands its
// evaluation the ones it needs.
class CountRateEvalTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_tick.IsReady()); }

    void TearDown() override
    {
        // Ends a test that the body left running. The evaluation was local to the body and is gone
        // by now.
        if (m_run.Read(0))
            Stop();
    }

    // The next passes, one count (and one inhibit flag) a pass, scripted on
    // the stand-in; the register goes back to 0 on the pass after.
    void Run(const Counts& counts, const std::vector<bool>& inhibited = {})
    {
        // Two sequences run side by side, one value a pass: four bytes for the counter and one for
        // the flags. Both get the same number of values, so count and inhibit flag of a pass stay
        // together.
        std::string countLine = "script seq " + std::to_string(kRxBase + kCounter) + " 4";
        std::string flagLine = "script seq " + std::to_string(kRxBase + kSyncFlags) + " 1";
        for (size_t i = 0; i < counts.size(); ++i) {
            countLine += " " + std::to_string(counts[i]);
            // The flag list may be shorter than the counts or empty; passes beyond its end are not
            // inhibited.
            flagLine += i < inhibited.size() && inhibited[i] ? " 1" : " 0";
        }
        ASSERT_EQ(m_tick.Server().Control("script clear").rfind("ok", 0), 0u);
        ASSERT_EQ(m_tick.Server().Control(countLine + " 0").rfind("ok", 0), 0u);
        ASSERT_EQ(m_tick.Server().Control(flagLine + " 0").rfind("ok", 0), 0u);
        // Runs exactly the scripted passes, so the closing 0 is left for the pass after.
        // Consecutive calls continue the same test, and ten passes in total make a second however
        // they are split up.
        m_tick.Passes(static_cast<uint32_t>(counts.size()));
    }

    // A second of the test with the same events on every pass, all inhibited.
    void RunInhibited(const Counts& counts) { Run(counts, std::vector<bool>(counts.size(), true)); }

    // Start and stop take effect in the trigger step of the next pass.
    void Start()
    {
        // The start pass is not part of the first second: the ten passes after it end at elapsed
        // time 10.
        ASSERT_TRUE(Commit(&m_run, true));
        m_tick.Pass();
    }
    void Stop()
    {
        ASSERT_TRUE(Commit(&m_run, false));
        m_tick.Pass();
    }

    // Takes over each event from the log and deletes it. One of another type is reported as a
    // failure and dropped, so the loop still empties the log.
    Events Drain()
    {
        Events out;
        while (CEvent* event = m_log.getNextEvent()) {
            const CUint32Event* counted = dynamic_cast<const CUint32Event*>(event);
            EXPECT_NE(counted, nullptr);
            if (counted != nullptr)
                out.emplace_back(counted->getTime(), counted->getValue());
            delete event;
        }
        return out;
    }

    CManualTick m_tick;
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    CEventLog m_log;
    CBoolParameter m_run{&m_params, nullptr, nullptr, false};
    COnceTrigger m_trigger{&m_tick.Triggers(), &m_results, &m_tick.Samples(), &m_run, nullptr};

    CROPort32 m_counterPort{&m_tick.Rx(), kCounter};
    CUint32CountSample m_sample{&m_tick.Samples(), &m_counterPort};
    CROPort8 m_flagPort{&m_tick.Rx(), kSyncFlags};
    CBoolUint8Sample m_syncLossSample{&m_tick.Samples(), &m_flagPort, 0x01, 0x01};
    CAlarmResult* m_none[1] = {nullptr};
    CAlarmResult m_syncLoss{&m_tick.Alarms(), m_none};
    CBoolAlarmEval m_syncLossEval{&m_tick.Alarms(), &m_syncLoss, &m_syncLossSample, nullptr};
    // The null-ended list given to the evaluations: while loss of synchronisation is raised, their
    // passes are inhibited.
    CAlarmResult* m_inhibit[2] = {&m_syncLoss, nullptr};

    CBoolResult m_history{&m_results, "BIT:HIST", true};
    // History, count and errored seconds are all written by the evaluation under test, which makes
    // them valid at the start with false and zeros.
    CUint32Result m_count{&m_results, "BIT:CNT", true};
    CUint64Result m_count64{&m_results, "BIT:CNT64", true};
    CUint32Result m_seconds{&m_results, "BIT:SEC", true};
    CFloatResult m_rate{&m_results, "BIT:RATE", true};
    CUint32Event m_event{&m_log, 3};
};

TEST_F(CountRateEvalTest, SecondWithoutEventsBooksNothing)
{
    CCountEval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count, &m_event, &m_sample, nullptr,
                    &m_seconds);
    Start();
    ASSERT_TRUE(m_count.IsValid(0));
    EXPECT_EQ(m_count.Read(0), 0u);
    EXPECT_TRUE(m_seconds.IsValid(0));
    ASSERT_TRUE(m_history.IsValid(0));
    EXPECT_FALSE(m_history.Read(0));

    Run(Each(0));
    EXPECT_EQ(m_count.Read(0), 0u);
    EXPECT_EQ(m_seconds.Read(0), 0u);
    EXPECT_FALSE(m_history.Read(0));
    EXPECT_TRUE(Drain().empty());

    // Events on passes 13 and 18 of the test are summed into one booking of 3 at pass 20, giving
    // one event and one errored second.
    Run({0, 0, 2, 0, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(m_count.Read(0), 3u);
    EXPECT_EQ(m_seconds.Read(0), 1u);
    EXPECT_TRUE(m_history.Read(0));
    EXPECT_EQ(Drain(), (Events{{20, 3}})) << "booked at the boundary with the elapsed ticks";

    Run(Each(0));
    EXPECT_EQ(m_count.Read(0), 3u);
    EXPECT_EQ(m_seconds.Read(0), 1u);
    EXPECT_TRUE(m_history.Read(0)) << "a quiet second keeps the history";
    EXPECT_TRUE(Drain().empty());

    // The history was true before this. Since a quiet second writes false only into an invalid
    // history, the test has to invalidate it by hand to reach that path.
    m_history.Invalidate(0);
    Run(Each(0));
    ASSERT_TRUE(m_history.IsValid(0)) << "a quiet second gives an invalid history its value";
    EXPECT_FALSE(m_history.Read(0));
    EXPECT_EQ(m_count.Read(0), 3u);
    EXPECT_TRUE(Drain().empty());
}

// The count lives in its result, so a preset there stands for a long test.
TEST_F(CountRateEvalTest, CountsSaturateAtAllOnes)
{
    struct SCase {
        const char* name;
        bool wide;
        uint64_t preset;
        std::vector<Counts> seconds;
        std::vector<uint64_t> expected;  // after each second
    };
    // The presets are placed around the limits. 4294967290 + 10 would wrap to 4 in 32 bits, and
    // 4294967284 + 10 stops one short of the top, so a count that saturated too early would show.
    // In the 64-bit form 4294967290 + 10 must go on to 4294967300.
    const SCase cases[] = {
        {"32-bit through the counter",
         false,
         0,
         {Burst(4294967290u), Each(1), Each(1)},
         {4294967290u, kAllOnes32, kAllOnes32}},
        {"32-bit at 4294967290", false, 4294967290u, {Each(1), Each(1)}, {kAllOnes32, kAllOnes32}},
        {"32-bit one short", false, 4294967284u, {Each(1), Each(1)}, {4294967294u, kAllOnes32}},
        {"64-bit near its top", true, kAllOnes64 - 5, {Each(1), Each(1)}, {kAllOnes64, kAllOnes64}},
        {"64-bit passes the 32-bit top", true, 4294967290u, {Each(1), Burst(4294967295u)}, {4294967300u, 8589934595u}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case in the width it asks for, and destroyed at the end of the
        // iteration, after Stop().
        std::unique_ptr<CMeasEvaluation> eval;
        if (c.wide)
            eval.reset(new CCount64Eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count64, &m_event,
                                        &m_sample, nullptr, &m_seconds));
        else
            eval.reset(new CCountEval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count, &m_event,
                                      &m_sample, nullptr, &m_seconds));
        Start();
        // Written after Start(), because the start sets the count to 0.
        if (c.wide)
            m_count64.Write(c.preset, 0);
        else
            m_count.Write(static_cast<uint32_t>(c.preset), 0);
        Events expectedEvents;
        for (size_t s = 0; s < c.seconds.size(); ++s) {
            Run(c.seconds[s]);
            const uint64_t count = c.wide ? m_count64.Read(0) : m_count.Read(0);
            EXPECT_EQ(count, c.expected[s]) << "second " << s + 1;
            // 32 bits are enough, as the largest second in the table is a single burst of
            // 4294967295.
            uint32_t sum = 0;
            for (uint32_t n : c.seconds[s])
                sum += n;
            expectedEvents.emplace_back(static_cast<uint32_t>(10 * (s + 1)), sum);
        }
        // Every second in the table has events, so the expected number of errored seconds is
        // simply the number of seconds run.
        EXPECT_EQ(m_seconds.Read(0), c.seconds.size()) << "errored seconds go on when the count is full";
        EXPECT_EQ(Drain(), expectedEvents) << "events carry the second's events, not the saturated sum";
        Stop();
    }
}

TEST_F(CountRateEvalTest, InhibitedPassesAddNothingAndFlagTheCount)
{
    CCountEval count(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count, &m_event, &m_sample, nullptr,
                     &m_seconds);
    // Both evaluations read the same sample. The rate gets neither a history nor an event, so the
    // events checked at the end come from the count evaluation alone.
    CRateEval rate(&m_tick.Evaluations(), &m_trigger, m_inhibit, nullptr, &m_count64, nullptr, &m_rate, &m_sample,
                   204800.0f, nullptr);
    const float perTenTicks = 0x1.47ae14p-18f;  // (10 / 10) / 204800, each step in single precision
    Start();
    Run(Each(1));
    ASSERT_EQ(m_count.Read(0), 10u);
    ASSERT_EQ(m_rate.Read(0), perTenTicks) << Hex(m_rate.Read(0));
    EXPECT_FALSE(m_count.ReadSuppressed(0));

    // A whole inhibited second: nothing added, flagged on every pass, the
    // ratio rewritten from the unchanged count and ticks.
    for (uint32_t pass = 1; pass <= 10; ++pass) {
        // Invalidated just before the pass that ends the second, so a valid rate afterwards can
        // only have been written by that boundary.
        if (pass == 10)
            m_rate.Invalidate(0);
        // One pass of 5 events. Ten of them make up the second from pass 11 to pass 20.
        RunInhibited({5});
        EXPECT_TRUE(m_count.ReadSuppressed(0)) << pass;
        EXPECT_TRUE(m_count64.ReadSuppressed(0)) << pass;
    }
    EXPECT_EQ(m_count.Read(0), 10u);
    EXPECT_EQ(m_count64.Read(0), 10u);
    EXPECT_EQ(m_seconds.Read(0), 1u);
    ASSERT_TRUE(m_rate.IsValid(0)) << "rewritten at the boundary";
    EXPECT_EQ(m_rate.Read(0), perTenTicks) << Hex(m_rate.Read(0));

    // An inhibited boundary still books what came before it.
    Run(Each(1, 9));
    // This is pass 30, the boundary. Its 100 events are dropped, while the 9 from passes 21 to 29
    // are booked, giving 19 events over 10 + 0 + 9 = 19 counted ticks.
    RunInhibited({100});
    EXPECT_TRUE(m_count.ReadSuppressed(0));
    EXPECT_EQ(m_count.Read(0), 19u);
    EXPECT_EQ(m_seconds.Read(0), 2u);
    EXPECT_EQ(m_rate.Read(0), 0x1.47ae14p-18f) << "(19 / 19) / 204800: " << Hex(m_rate.Read(0));
    // The fully inhibited second ending at 20 leaves no event.
    EXPECT_EQ(Drain(), (Events{{10, 10}, {30, 9}}));

    // One free pass in the middle of a second is enough to clear the suppressed flag; it does not
    // wait for a boundary.
    Run({0});
    EXPECT_FALSE(m_count.ReadSuppressed(0));
}

// With no counted tick the ratio would be 0 divided by 0, so even the boundary leaves the rate
// invalid and not a number.
TEST_F(CountRateEvalTest, RateStaysInvalidWhileNoPassWasCounted)
{
    CRateEval rate(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count64, &m_event, &m_rate, &m_sample,
                   204800.0f, nullptr);
    Start();
    RunInhibited(Each(4));
    EXPECT_FALSE(m_rate.IsValid(0));
    EXPECT_TRUE(m_rate.IsNaN(0));
    EXPECT_EQ(m_count64.Read(0), 0u);
    EXPECT_TRUE(m_count64.ReadSuppressed(0));
    EXPECT_FALSE(m_history.Read(0));
    EXPECT_TRUE(Drain().empty());
}

// Expected ratios worked out by hand in single precision: the count, the
// quotient by the counted ticks and the quotient by the bits per tick each
// rounded to float. Where marked, a ratio computed in double and rounded
// once would differ in the last bit or more.
TEST_F(CountRateEvalTest, RatioTable)
{
    // The class names do not give the width of the count: CRateEval is used with the 64-bit count
    // result and CRateEval64 with the 32-bit one.
    enum EKind { RATE_CONSTANT, RATE64_CONSTANT, RATE64_PARAMETER };
    struct SSecond {
        Counts counts;
        std::vector<bool> inhibited;
    };
    struct SCase {
        const char* name;
        EKind kind;
        // Ten ticks make a second, so 2.048 Mbit/s is given as 204800 bits per tick.
        float bitsPerTick;  // the constant forms
        uint64_t bitRate;   // the 64-bit parameter form, bits per second
        // Stands for a long test, followed by a quiet second. Floats near 2^40 are 131072 apart,
        // so 196609 above it lies just past the midpoint 196608 and rounds up to 262144.
        uint64_t preset;    // count result preset after the start (0: none)
        std::vector<SSecond> seconds;
        std::vector<float> expected;  // rate after each second
    };
    // Inhibited passes count neither as events nor as ticks, so the divisor here is 5 and not 10,
    // and with the next list it is 3.
    const std::vector<bool> firstHalf = {false, false, false, false, false, true, true, true, true, true};
    const std::vector<bool> firstThree = {false, false, false, true, true, true, true, true, true, true};
    const SCase cases[] = {
        // 1/10 = 0x1.99999ap-4; / 204800 = 0x1.0624dep-21. Then 1/20.
        {"2.048 Mbit/s, one error",
         RATE_CONSTANT,
         204800.0f,
         0,
         0,
         {{Burst(1), {}}, {Each(0), {}}},
         {0x1.0624dep-21f, 0x1.0624dep-22f}},
        // 3/10 = 0x1.333334p-2; / 15552000 = 0x1.4b66dep-26 (double once: 0x1.4b66dcp-26).
        {"155.52 Mbit/s, three errors",
         RATE_CONSTANT,
         15552000.0f,
         0,
         0,
         {{Burst(3), {}}, {Each(0), {}}},
         {0x1.4b66dep-26f, 0x1.4b66dep-27f}},
        // 1000000/10 = 100000 exactly; / 248832000 = 0x1.a5663p-12.
        {"2488.32 Mbit/s, a million errors",
         RATE_CONSTANT,
         248832000.0f,
         0,
         0,
         {{Burst(1000000), {}}},
         {0x1.a5663p-12f}},
        // 7 errors over 5 counted passes: 1.4 = 0x1.666666p+0; / 204800 = 0x1.cac082p-18 (double once differs).
        {"half the second inhibited",
         RATE_CONSTANT,
         204800.0f,
         0,
         0,
         {{{1, 1, 1, 2, 2, 9, 9, 9, 9, 9}, firstHalf}},
         {0x1.cac082p-18f}},
        // 5/3 = 0x1.aaaaaap+0; / 204800 = 0x1.11111p-17 (double once: 0x1.111112p-17).
        {"three counted passes",
         RATE_CONSTANT,
         204800.0f,
         0,
         0,
         {{{2, 2, 1, 7, 7, 7, 7, 7, 7, 7}, firstThree}},
         {0x1.11111p-17f}},
        // 2^40 + 196609 becomes 2^40 + 262144 as a float; / 10 / 204800 = 0x1.0624e2p+19.
        {"64-bit count beyond float precision",
         RATE_CONSTANT,
         204800.0f,
         0,
         1099511824385ull,
         {{Each(0), {}}},
         {0x1.0624e2p+19f}},
        // 155520000 bit/s: 15552000 bits per tick; 2 errors over 7 counted passes.
        {"64-bit bit rate",
         RATE64_PARAMETER,
         0.0f,
         155520000u,
         0,
         {{{1, 0, 0, 1, 0, 0, 0, 5, 5, 5}, {false, false, false, false, false, false, false, true, true, true}}},
         {0x1.3b9eecp-26f}},
        // 4294967295 becomes 2^32 as a float; / 10 / 248832000 = 0x1.b9de7cp+0.
        {"full 32-bit count", RATE64_CONSTANT, 248832000.0f, 0, kAllOnes32, {{Each(0), {}}}, {0x1.b9de7cp+0f}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made for every case but used by the parameter form alone. It is declared before the
        // evaluation that points to it, so it is destroyed after it.
        CUint64Parameter bitRate(&m_params, nullptr, nullptr, c.bitRate, kAllOnes64, 0);
        std::unique_ptr<CMeasEvaluation> eval;
        switch (c.kind) {
        case RATE_CONSTANT:
            eval.reset(new CRateEval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count64, &m_event,
                                     &m_rate, &m_sample, c.bitsPerTick, nullptr));
            break;
        case RATE64_CONSTANT:
            eval.reset(new CRateEval64(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count, &m_event,
                                       &m_rate, &m_sample, c.bitsPerTick, nullptr));
            break;
        case RATE64_PARAMETER:
            // This form takes the rate in bits per second and divides it by ten itself, unlike the
            // constant forms.
            eval.reset(new CRateEval64(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count, &m_event,
                                       &m_rate, &m_sample, &bitRate, nullptr));
            break;
        }
        Start();
        if (c.preset != 0) {
            // The preset has to go into the result the evaluation was built with. The 32-bit forms
            // cut it to 32 bits, so their rows must not exceed 4294967295.
            if (c.kind == RATE_CONSTANT)
                m_count64.Write(c.preset, 0);
            else
                m_count.Write(static_cast<uint32_t>(c.preset), 0);
        }
        for (size_t s = 0; s < c.seconds.size(); ++s) {
            // Count and ticks go on from second to second, so the rate covers the whole test: one
            // error followed by a quiet second gives 1/10 and then 1/20.
            Run(c.seconds[s].counts, c.seconds[s].inhibited);
            ASSERT_TRUE(m_rate.IsValid(0)) << "second " << s + 1;
            EXPECT_FALSE(m_rate.IsNaN(0));
            // Compared for exact equality on purpose, as the order of the roundings shows up in
            // the last bit.
            EXPECT_EQ(m_rate.Read(0), c.expected[s])
                << "second " << s + 1 << ": " << Hex(m_rate.Read(0)) << " expected " << Hex(c.expected[s]);
        }
        Stop();
        // The events are not checked here; they are removed so the log does not grow from case to
        // case.
        Drain();
    }
}

TEST_F(CountRateEvalTest, BitRateParameterIsReadAtTheStart)
{
    CFloatParameter bitRate(&m_params, "RX:RATE", nullptr, 2048000.0f, 1.0e10f, 0.0f);
    CRateEval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count64, &m_event, &m_rate, &m_sample,
                   &bitRate, nullptr);
    Start();
    EXPECT_FALSE(m_rate.IsValid(0));
    EXPECT_TRUE(m_rate.IsNaN(0));
    // One event on pass 1 and then eight quiet passes lead up to pass 9, so the single pass run
    // after the check is the first boundary.
    Run(Each(1, 1));
    Run(Each(0, 8));
    EXPECT_TRUE(m_rate.IsNaN(0)) << "not a number until the first boundary";
    Run({0});
    ASSERT_FALSE(m_rate.IsNaN(0));
    EXPECT_EQ(m_rate.Read(0), 0x1.0624dep-21f) << "(1 / 10) / 204800: " << Hex(m_rate.Read(0));

    // Changed in the middle of the test. By pass 20 there are 2 events over 20 ticks, again 1/10,
    // so the expected rate is the same as before. Had the new bit rate been used, it would have
    // dropped to 0x1.b9de7cp-28.
    ASSERT_TRUE(Commit(&bitRate, 155520000.0f));
    Run(Burst(1));
    EXPECT_EQ(m_rate.Read(0), 0x1.0624dep-21f) << "still 204800 bits per tick: " << Hex(m_rate.Read(0));
    Stop();
    EXPECT_EQ(m_rate.Read(0), 0x1.0624dep-21f) << "kept after the stop";

    // The new start clears count and rate and picks up the bit rate committed during the previous
    // test, which is 15552000 bits per tick.
    Start();
    EXPECT_TRUE(m_rate.IsNaN(0));
    EXPECT_EQ(m_count64.Read(0), 0u);
    Run(Burst(1));
    EXPECT_EQ(m_rate.Read(0), 0x1.b9de7cp-28f) << "(1 / 10) / 15552000: " << Hex(m_rate.Read(0));
}

TEST_F(CountRateEvalTest, EnableParameterSwitchesBetweenTests)
{
    CBoolParameter enable(&m_params, "BIT:EN", nullptr, false);
    CCountEval eval(&m_tick.Evaluations(), &m_trigger, m_inhibit, &m_history, &m_count, &m_event, &m_sample, &enable,
                    &m_seconds);
    // Started while the parameter is false, so the evaluation takes no part in this test and its
    // count never becomes valid.
    Start();
    Run(Burst(4));
    EXPECT_FALSE(m_count.IsValid(0)) << "off: not started";
    Stop();

    ASSERT_TRUE(Commit(&enable, true));
    Start();
    Run(Burst(4));
    EXPECT_EQ(m_count.Read(0), 4u);

    // Switching off invalidates the results as part of the commit; the checks that follow come
    // before any further pass.
    ASSERT_TRUE(Commit(&enable, false));
    EXPECT_FALSE(m_count.IsValid(0));
    EXPECT_FALSE(m_seconds.IsValid(0));
    EXPECT_FALSE(m_history.IsValid(0));
    Run(Burst(4));
    EXPECT_FALSE(m_count.IsValid(0)) << "switched off during the test: out of the pass";

    // The results stay invalid although the run is still on, because being enabled is not enough:
    // the evaluation has to see a start as well.
    ASSERT_TRUE(Commit(&enable, true));
    Run(Burst(4));
    EXPECT_FALSE(m_count.IsValid(0)) << "on again during the test: waits for the next start";
    Stop();

    Start();
    Run(Burst(2));
    EXPECT_EQ(m_count.Read(0), 2u);
    EXPECT_EQ(m_seconds.Read(0), 1u);
    // Two bookings in total, one from each test that was started while enabled. Both carry time
    // 10, since the elapsed ticks begin again with each start, and the bursts sent while it was
    // off left nothing.
    EXPECT_EQ(Drain(), (Events{{10, 4}, {10, 2}}));
}

TEST_F(CountRateEvalTest, WithoutTriggerItOnlyAccumulates)
{
    // With no trigger there is nothing to start the evaluation or to mark its seconds, so the test
    // calls Start() and Stop() itself.
    CCountEval eval(&m_tick.Evaluations(), nullptr, m_inhibit, &m_history, &m_count, &m_event, &m_sample, nullptr,
                    &m_seconds);
    eval.Start();
    // 25 passes are more than two seconds' worth, yet without a trigger's boundary the events are
    // never booked into the count, the seconds, the history or the log.
    Run(Each(1, 25));
    EXPECT_EQ(m_count.Read(0), 0u);
    EXPECT_EQ(m_seconds.Read(0), 0u);
    EXPECT_FALSE(m_history.Read(0));
    EXPECT_TRUE(Drain().empty());
    eval.Stop();
}

}  // namespace
