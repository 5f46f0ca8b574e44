// The PDH clock-source executables and jitter generation: each clock
// executable's driver calls by source against the stand-in (and none in
// wander mode), the DDS word of an offset, the largest jitter amplitude of
// each rate's mask against the log-log formula, the generator words of each
// rate, and the 34 Mbit/s jitter group in the engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/ecarrier/PdhClockExec.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxDrivers.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"

namespace {

using namespace blocktest::values;
using etxtest::CETxEngine;
using etxtest::EXT;
using etxtest::INT;
using etxtest::OFF;
using etxtest::RX;
using etxtest::SYS_1PPS;
using Trace = std::vector<std::string>;

// Fixture with a fresh one-argument-free engine for each test. SetUp asserts readiness, so a test
// body does not run on an engine that failed to build, and the driver and parameter globals at
// index 0 can be used directly.
class ETxClock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine.IsReady()); }
    // The register traffic of a step.
    Trace TrafficOf(const std::function<void()>& step)
    {
        // The mark is taken before the step, so traffic left over from building the engine or from
        // earlier steps does not enter the returned trace.
        const uint64_t mark = engine.Generic().Mark();
        step();
        return engine.Generic().Traffic(mark);
    }
    CETxEngine engine;
};

// A clock executable of one rate over parameters of the test's own.
struct SClockRate {
    const char* name;
    // Returns a raw pointer made with new, and the caller owns it. The arguments are the line
    // switch, the wander switch and the clock source, in that order.
    std::function<CExecutable*(CBoolParameter*, CBoolParameter*, CEnumParameter*)> make;
    // The three setters are member function pointers, so one test body can replay by hand the
    // calls of whichever rate a row names.
    void (CPllDriver::*pll)(ePllClockType);
    void (CVcxoPllDriver::*fromRx)();
    void (CSystem1ppsDriver::*system1pps)();
};

// Exec cannot be deduced from the empty argument list, so it is named at each use. The returned
// lambda looks up the instance 0 drivers when it is called, not when the table of rates is built.
template <class Exec>
std::function<CExecutable*(CBoolParameter*, CBoolParameter*, CEnumParameter*)> Maker()
{
    return [](CBoolParameter* line, CBoolParameter* wander, CEnumParameter* source) {
        return new Exec(ppTxPllDriver[0], ppVxcoPllDriver[0], ppSystem1ppsDriver[0], line, wander, source);
    };
}

// Compares two traces of the same driver objects: one from calls made by hand, one from the
// executable run by a transaction. No register value is spelled out here, so the check covers
// which setters run and in what order, not the words they send.
TEST_F(ETxClock, EachRateProgramsThePllByClockSource)
{
    const SClockRate rates[] = {
        {"CE4ClockExec", Maker<CE4ClockExec>(), &CPllDriver::SetE4, &CVcxoPllDriver::SetFromRxE4,
         &CSystem1ppsDriver::SetE4},
        {"CE3ClockExec", Maker<CE3ClockExec>(), &CPllDriver::SetE3, &CVcxoPllDriver::SetFromRxE3,
         &CSystem1ppsDriver::SetE3},
        {"CE2ClockExec", Maker<CE2ClockExec>(), &CPllDriver::SetE2, &CVcxoPllDriver::SetFromRxE2,
         &CSystem1ppsDriver::SetE2},
        {"CE1ClockExec", Maker<CE1ClockExec>(), &CPllDriver::SetE1, &CVcxoPllDriver::SetFromRxE1,
         &CSystem1ppsDriver::SetE1},
        {"CDs3ClockExec", Maker<CDs3ClockExec>(), &CPllDriver::SetDs3, &CVcxoPllDriver::SetFromRxDs3,
         &CSystem1ppsDriver::SetDs3},
        {"CDs1ClockExec", Maker<CDs1ClockExec>(), &CPllDriver::SetDs1, &CVcxoPllDriver::SetFromRxDs1,
         &CSystem1ppsDriver::SetDs1},
    };
    // The three parameters are shared by all six rates and declared outside the loop, so they
    // outlive each executable that points at them. They start on the line and out of wander mode.
    std::unique_ptr<CBoolParameter> line(new CBoolParameter(ppParameterManager[0], nullptr, nullptr, true));
    std::unique_ptr<CBoolParameter> wander(new CBoolParameter(ppParameterManager[0], nullptr, nullptr, false));
    std::unique_ptr<CEnumParameter> source(new CEnumParameter(ppParameterManager[0], 5, nullptr, nullptr, nullptr, 0));
    for (const SClockRate& r : rates) {
        SCOPED_TRACE(r.name);
        // Built and destroyed once per pass, so the executables of two rates never exist side by
        // side on the same parameters.
        std::unique_ptr<CExecutable> exec(r.make(line.get(), wander.get(), source.get()));
        EXPECT_EQ(exec->getName(), std::string(r.name));
        CPllDriver* pll = ppTxPllDriver[0];
        CVcxoPllDriver* vcxo = ppVxcoPllDriver[0];
        CSystem1ppsDriver* pps = ppSystem1ppsDriver[0];
        // The calls of each source, in order, made by hand.
        const struct {
            int32_t source;
            // Order matters, because the traces are compared element by element. For RX the VCXO
            // is set to the received rate before the PLL is switched to it.
            std::function<void()> calls;
        } sources[] = {
            {INT, [&] { (pll->*r.pll)(PLL_CLOCK_INT); }},
            {EXT, [&] { (pll->*r.pll)(PLL_CLOCK_EXT); }},
            {RX,
             [&] {
                 (vcxo->*r.fromRx)();
                 (pll->*r.pll)(PLL_CLOCK_RX);
             }},
            {OFF, [&] { (pll->*r.pll)(PLL_CLOCK_OFFSET); }},
            {SYS_1PPS,
             [&] {
                 (pps->*r.system1pps)();
                 // The longest sequence: the 1 pps driver gets its rate, the VCXO is set to the 1
                 // pps, and the PLL comes last.
                 vcxo->SetSystem1pps();
                 (pll->*r.pll)(PLL_CLOCK_SYS_1PPS);
             }},
        };
        for (const auto& s : sources) {
            SCOPED_TRACE(s.source);
            // In wander mode nothing is written, whatever the source.
            ASSERT_TRUE(engine.Write([&] { wander->Write(true, 0); }));
            // Wander was committed in the step before, so this transaction changes the source
            // alone. An ASSERT inside the lambda leaves only the lambda; the comparison still
            // runs, and the test is marked failed all the same.
            EXPECT_EQ(TrafficOf([&] { ASSERT_TRUE(engine.Write([&] { source->Write(s.source, 0); })); }), Trace{});
            // Back out of it, the transaction's run programs the source.
            const Trace expected = TrafficOf([&] {
                // The hand-made calls run while wander is still on. They go straight to the
                // drivers, so the executable's own condition does not hold them back.
                s.calls();
                // The send belongs to the expected trace, as the transaction's trace is compared
                // with it whole, from the first entry to the last.
                pUsbArea->SendNow();
            });
            // Without this check two empty traces would compare equal, and a source that
            // programmed nothing would pass.
            ASSERT_FALSE(expected.empty());
            // Only the wander switch is written, yet the source chosen during wander mode must be
            // programmed. A change of any one input therefore has to lead to a run on the current
            // value of the others.
            EXPECT_EQ(TrafficOf([&] { ASSERT_TRUE(engine.Write([&] { wander->Write(false, 0); })); }), expected);
            // A run on the settings it applied (a reset's) writes nothing and waits for no lock.
            EXPECT_EQ(TrafficOf([&] { exec->Execute(); }), Trace{});
        }
        // Off the line: nothing either.
        ASSERT_TRUE(engine.Write([&] { line->Write(false, 0); }));
        // Wander is already off after the last source, so the line switch is what keeps the direct
        // run below silent.
        ASSERT_TRUE(engine.Write([&] { wander->Write(false, 0); }));
        EXPECT_EQ(TrafficOf([&] { exec->Execute(); }), Trace{});
        // The switch goes back on because the next rate uses the same parameter object.
        ASSERT_TRUE(engine.Write([&] { line->Write(true, 0); }));
    }
}

// Checks the wiring that the test above leaves out by using its own parameters: here the engine's
// own 34 Mbit/s clock source must lead to the E3 setter with the matching PLL type.
TEST_F(ETxClock, PllTypeOfTheSourceReachesThePll)
{
    // INT on the 34 Mbit/s line: the 34 Mbit/s words, and the same once more by hand.
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    // The source is moved to OFF first so that the following write of INT is a real change with
    // traffic to record.
    ASSERT_TRUE(engine.Write([] { ppParamTx34MClkSrc[0]->Write(OFF, 0); }));
    const Trace off = TrafficOf([&] { ASSERT_TRUE(engine.Write([] { ppParamTx34MClkSrc[0]->Write(INT, 0); })); });
    // These calls are made outside a transaction and without a send, so this trace need not equal
    // the engine's one.
    const Trace byHand = TrafficOf([] { ppTxPllDriver[0]->SetE3(PLL_CLOCK_INT); });
    // Each serial entry of the hand-made trace must occur somewhere in the engine's trace.
    // Position and extra entries are not compared, since a whole transaction may write more than
    // the PLL.
    for (const std::string& t : byHand) {
        if (t.compare(0, 6, "serial") == 0) {
            EXPECT_NE(std::find(off.begin(), off.end(), t), off.end()) << t;
        }
    }
}

// Traces an offset from the parameter to the serial words. The nominal ratio is 1/8 of a 28-bit
// range: 0 ppm gives 268435456 / 8 = 33554432, and the offset scales that figure.
TEST_F(ETxClock, OffsetGoesToTheDdsAsItsTuningWord)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    for (float ppm : {10.0f, -50.0f, 50.0f}) {
        SCOPED_TRACE(ppm);
        // The tuning word in the generic transmitter's single-precision steps,
        // loaded as two 14-bit halves into frequency register 0.
        const float word = (ppm / 1000000.0f + 1.0f) / 8.0f * 268435456.0f;
        // The steps must stay in float. For 10 ppm, 1.00001 rounds to 1 + 84/2^23, which gives
        // 33554768 (0x2000150), whereas exact arithmetic would give 33554767 after the cut.
        const uint32_t w = static_cast<uint32_t>(std::trunc(word));
        // Source and offset go into one transaction, so the trace holds the words of the final
        // pair and no intermediate setting has to be separated out.
        const Trace trace = TrafficOf([&] {
            ASSERT_TRUE(engine.Write([&] {
                ppParamTx34MClkSrc[0]->Write(OFF, 0);
                ppParamTx34MClkOff[0]->Write(ppm, 0);
            })) << engine.Generic().Refusal();
        });
        Trace dds;
        // Keeps only the entries that begin with the 13 characters of the DDS prefix, in the order
        // they were sent. Other serial traffic of the same transaction is dropped.
        for (const std::string& t : trace) {
            if (t.compare(0, 13, "serial 0030 2") == 0)
                dds.push_back(t);
        }
        char low[32], high[32];
        // The low 14 bits go first, with 0x8000 set above them. For 10 ppm the word 0x2000150 has
        // the low half 0x0150, so 00008150 is expected.
        std::snprintf(low, sizeof low, "serial 0030 2 %08X", 0x8000u | (w & 0x3FFFu));
        // The upper 14 bits follow under the same 0x8000. For 10 ppm, 0x2000150 >> 14 is 0x0800,
        // so 00008800 is expected.
        std::snprintf(high, sizeof high, "serial 0030 2 %08X", 0x8000u | ((w >> 14) & 0x3FFFu));
        // Guards the two index accesses below. More entries with the same prefix are allowed, but
        // the two halves must come first.
        ASSERT_GE(dds.size(), 2u);
        EXPECT_EQ(dds[0], low);
        EXPECT_EQ(dds[1], high);
    }
}

// The mask's value by the log-log formula, cut to 0.01 UI.
float Mask(double f, double f1, double a1, double f2, double a2)
{
    // Position of f between the two corners on a logarithmic axis, 0 at f1 and 1 at f2. Neither
    // corner frequency may be 0, and they must differ. For 7 Hz between 5 and 10 Hz, t is about
    // 0.485.
    const double t = (std::log10(f) - std::log10(f1)) / (std::log10(f2) - std::log10(f1));
    // The same t is applied to the logarithms of the amplitudes. From 20 to 10 UI at t = 0.485
    // this gives 14.2857, which the cut below turns into 14.28. The narrowing to float comes
    // before the cut because the result is later compared for exact equality.
    const float a = static_cast<float>(std::pow(10.0, std::log10(a1) + t * (std::log10(a2) - std::log10(a1))));
    return std::trunc(a * 100.0f) / 100.0f;
}

// Two tables: fixed points on the plateaus, corners and slopes, then a sweep along each slope. The
// fixed points do not depend on Mask, so an error shared by Mask and the tested code would still
// show in them.
TEST(PdhJitter, LargestAmplitudeFollowsEachRatesMask)
{
    const struct {
        const char* rate;
        // Takes whole hertz and returns UI. It is called without an object, so no engine or
        // parameter is needed.
        float (*maxJitter)(uint32_t);
        uint32_t hz;
        float ui;
    } cases[] = {
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 1, 20.0f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 5, 20.0f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 7, 14.28f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 10, 10.0f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 100, 10.0f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 900, 10.0f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 1000, 9.0f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 18000, 0.5f},
        {"2M", &CE1TxJitterMaxAmpAuto::MaxJitter, 100000, 0.5f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 49, 20.0f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 70, 14.28f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 100, 10.0f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 1000, 10.0f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 2000, 5.0f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 20000, 0.5f},
        {"34M", &CE3TxJitterMaxAmpAuto::MaxJitter, 800000, 0.5f},
        {"DS3", &CDs3TxJitterMaxAmpAuto::MaxJitter, 5000, 10.0f},
        {"DS3", &CDs3TxJitterMaxAmpAuto::MaxJitter, 10000, 5.0f},
        {"DS3", &CDs3TxJitterMaxAmpAuto::MaxJitter, 100000, 0.5f},
        {"DS3", &CDs3TxJitterMaxAmpAuto::MaxJitter, 400000, 0.5f},
        {"DS1", &CDs1TxJitterMaxAmpAuto::MaxJitter, 1, 64.0f},
        {"DS1", &CDs1TxJitterMaxAmpAuto::MaxJitter, 400, 64.0f},
        {"DS1", &CDs1TxJitterMaxAmpAuto::MaxJitter, 1000, 14.5f},
        {"DS1", &CDs1TxJitterMaxAmpAuto::MaxJitter, 8000, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + std::to_string(c.hz));
        // The tolerance only absorbs float rounding. It is far below the 0.01 UI step of the
        // result, so a value cut to the wrong hundredth still fails.
        EXPECT_NEAR(c.maxJitter(c.hz), c.ui, 1e-5);
    }
    // Along the slopes, against the formula.
    const struct {
        const char* rate;
        float (*maxJitter)(uint32_t);
        // The lower corner (f1, a1) and the upper corner (f2, a2) of one slope. Where both axes
        // change by the same factor, amplitude times frequency stays constant: for "2M high", 900
        // * 10 equals 18000 * 0.5.
        double f1, a1, f2, a2;
    } slopes[] = {
        {"2M low", &CE1TxJitterMaxAmpAuto::MaxJitter, 5, 20, 10, 10},
        {"2M high", &CE1TxJitterMaxAmpAuto::MaxJitter, 900, 10, 18000, 0.5},
        {"34M low", &CE3TxJitterMaxAmpAuto::MaxJitter, 50, 20, 100, 10},
        {"34M high", &CE3TxJitterMaxAmpAuto::MaxJitter, 1000, 10, 20000, 0.5},
        {"DS3", &CDs3TxJitterMaxAmpAuto::MaxJitter, 5000, 10, 100000, 0.5},
        {"DS1", &CDs1TxJitterMaxAmpAuto::MaxJitter, 400, 64, 8000, 0.5},
    };
    for (const auto& s : slopes) {
        // Seven points inside the slope. The corners themselves are covered by the table above.
        for (int step = 1; step < 8; ++step) {
            // The points are spaced evenly in hertz and cut to whole numbers. On the short "2M
            // low" slope this gives 5, 6, 6, 7, 8, 8 and 9 Hz, so a frequency can repeat.
            const uint32_t f = static_cast<uint32_t>(s.f1 + (s.f2 - s.f1) * step / 8);
            SCOPED_TRACE(std::string(s.rate) + " " + std::to_string(f));
            // Exact float equality, not a tolerance: both sides have to round and cut in the same
            // way.
            EXPECT_EQ(s.maxJitter(f), Mask(f, s.f1, s.a1, s.f2, s.a2));
        }
    }
}

// Checks the two conversions on their own, without an engine. The frequency word depends on hertz
// alone and the amplitude word on UI alone, which is why rows that share a frequency share its
// word.
TEST(PdhJitter, GeneratorWordsOfEachRate)
{
    const struct {
        const char* rate;
        uint32_t (*frequencyWord)(uint32_t);
        // Linear in UI with an offset of its own for each rate. The 2M rows fit 8 + 6108 * UI, so
        // 0.5 UI gives 3062 and 0 UI gives 8, not 0. The DS1 rows fit 7964 * UI - 27, so 0.5 UI
        // gives 3955.
        uint32_t (*amplitudeWord)(float);
        uint32_t hz;
        float ui;
        uint32_t frequency, amplitude;
    } cases[] = {
        {"2M", &CE1TxJitterExec::FrequencyWord, &CE1TxJitterExec::AmplitudeWord, 900, 1.0f, 1241, 6116},
        {"2M", &CE1TxJitterExec::FrequencyWord, &CE1TxJitterExec::AmplitudeWord, 900, 0.5f, 1241, 3062},
        {"2M", &CE1TxJitterExec::FrequencyWord, &CE1TxJitterExec::AmplitudeWord, 900, 0.0f, 1241, 8},
        {"34M", &CE3TxJitterExec::FrequencyWord, &CE3TxJitterExec::AmplitudeWord, 1000, 1.0f, 1388, 352},
        {"DS3", &CDs3TxJitterExec::FrequencyWord, &CDs3TxJitterExec::AmplitudeWord, 5000, 1.0f, 6857, 281},
        {"DS1", &CDs1TxJitterExec::FrequencyWord, &CDs1TxJitterExec::AmplitudeWord, 400, 1.0f, 556, 7937},
        {"DS1", &CDs1TxJitterExec::FrequencyWord, &CDs1TxJitterExec::AmplitudeWord, 8000, 0.5f, 11126, 3955},
        // The formula gives -27 and -3: written 0.
        {"DS1", &CDs1TxJitterExec::FrequencyWord, &CDs1TxJitterExec::AmplitudeWord, 400, 0.0f, 556, 0},
        {"DS1", &CDs1TxJitterExec::FrequencyWord, &CDs1TxJitterExec::AmplitudeWord, 400, 0.003f, 556, 0},
        {"DS1", &CDs1TxJitterExec::FrequencyWord, &CDs1TxJitterExec::AmplitudeWord, 400, std::nanf(""), 556, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + std::to_string(c.hz) + " Hz " + std::to_string(c.ui) + " UI");
        EXPECT_EQ(c.frequencyWord(c.hz), c.frequency);
        // The result is unsigned, so a negative formula value must be stopped at 0 before
        // conversion; otherwise -27 could not be represented. NaN must end at 0 as well.
        EXPECT_EQ(c.amplitudeWord(c.ui), c.amplitude);
    }
}

// Follows a chain of two autos: the frequency sets the limit, and the limit pulls the amplitude
// down. The second link works in one direction only, so a raised limit leaves the amplitude alone.
TEST_F(ETxClock, AmplitudeFollowsALowerLimitAndStaysBelowAHigherOne)
{
    // The 2 Mbit/s group's autos over parameters of the test's own.
    CParamManager* m = ppParameterManager[0];
    // 900 Hz is the last point of the 10 UI plateau, which matches the starting limit of 10 given
    // to max below.
    std::unique_ptr<CUint32Parameter> freq(new CUint32Parameter(m, nullptr, nullptr, 900, 100000, 1));
    std::unique_ptr<CFloatParameter> max(new CFloatParameter(m, nullptr, nullptr, 10.0f, 1e30f, -1e30f));
    // The amplitude holds a pointer to its limit, so max must be created before it. The objects
    // are destroyed in reverse order: both autos first, then the parameters they refer to.
    std::unique_ptr<CJitterAmpParameter> amp(new CJitterAmpParameter(m, nullptr, nullptr, 1.0f, max.get()));
    std::unique_ptr<CE1TxJitterAmpAuto> ampAuto(new CE1TxJitterAmpAuto(max.get(), amp.get()));
    std::unique_ptr<CE1TxJitterMaxAmpAuto> maxAuto(new CE1TxJitterMaxAmpAuto(freq.get(), max.get()));
    ASSERT_TRUE(engine.Write([&] { amp->Write(5.0f, 0); })) << engine.Generic().Refusal();
    // 18000 Hz is the lower end of the slope, where the limit is 0.5 UI. The amplitude of 5 no
    // longer fits and is lowered in the same transaction instead of the transaction being refused.
    ASSERT_TRUE(engine.Write([&] { freq->Write(18000, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(max->Read(0), 0.5f);
    EXPECT_EQ(amp->Read(0), 0.5f);
    ASSERT_TRUE(engine.Write([&] { freq->Write(900, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(max->Read(0), 10.0f);
    // The earlier 5 UI is not remembered: the amplitude stays where the lower limit put it.
    EXPECT_EQ(amp->Read(0), 0.5f);
    // Above the limit, or below 0, refused with the range message.
    for (float ui : {10.5f, -1.0f}) {
        SCOPED_TRACE(ui);
        EXPECT_FALSE(engine.Write([&] { amp->Write(ui, 0); }));
        const std::vector<std::string> messages = engine.Generic().Messages();
        ASSERT_FALSE(messages.empty());
        // A search for "Number" that may match only at position 0, in other words a test that the
        // message starts with it.
        EXPECT_EQ(messages.front().rfind("Number", 0), 0u) << messages.front();
        // Both refused writes must leave the committed amplitude as it was.
        EXPECT_EQ(amp->Read(0), 0.5f);
    }
}

// Follows the engine's own 34 Mbit/s jitter parameters down to the two generator registers,
// through the states outside jitter mode, entered, switched on, switched off, and refused values.
TEST_F(ETxClock, JitterOnThe34MLineWritesTheGeneratorWords)
{
    ASSERT_TRUE(engine.TransmitPdh(HI_34M, LO_34M)) << engine.Generic().Refusal();
    // Not in jitter mode: the executable writes nothing.
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
    // Only writes to the two jitter registers since the mark are listed, so other traffic of the
    // transaction does not disturb the check.
    EXPECT_EQ(engine.Generic().Writes(mark, {etxtest::kJitFreq, etxtest::kJitAmp}), Trace{});
    // Entering jitter mode switches "TX:JIT" off (the generic transmitter's reset).
    ASSERT_TRUE(engine.Write([] { ppParamJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamTx34MLineJitter[0]->Read(0));
    // 1388 is the 34M word of 1000 Hz, the group's starting frequency. It is written although
    // jitter itself is off at this point.
    EXPECT_EQ(engine.Written32(etxtest::kJitFreq), 1388u);
    EXPECT_EQ(engine.Written32(etxtest::kJitAmp), 0u);
    // The switch has to be written again, as entering jitter mode cleared the value set before it.
    ASSERT_TRUE(engine.Write([] { ppParamTxJitter[0]->Write(true, 0); })) << engine.Generic().Refusal();
    EXPECT_EQ(engine.Written32(etxtest::kJitFreq), 1388u);
    // 352 is the 34M amplitude word of 1 UI, so the starting amplitude now reaches the register.
    EXPECT_EQ(engine.Written32(etxtest::kJitAmp), 352u);
    // Jitter off: the frequency word is still written, the amplitude word is 0.
    ASSERT_TRUE(engine.Write([] {
        ppParamTxJitter[0]->Write(false, 0);
        ppParamTx34MJitterFrequency[0]->Write(2000, 0);
    })) << engine.Generic().Refusal();
    // The expected word comes from the conversion function itself, so this line checks that the
    // new frequency arrives, not the formula.
    EXPECT_EQ(engine.Written32(etxtest::kJitFreq), CE3TxJitterExec::FrequencyWord(2000));
    EXPECT_EQ(engine.Written32(etxtest::kJitAmp), 0u);
    // -1 UI and more than the limit at 2000 Hz (5 UI) are refused.
    for (float ui : {-1.0f, 5.01f})
        EXPECT_FALSE(engine.Write([&] { ppParamTx34MJitterAmp[0]->Write(ui, 0); })) << ui;
    // The limit followed the frequency change: on the slope above 1000 Hz it is 10 * 1000 / 2000 =
    // 5 UI. The refused writes did not alter it.
    EXPECT_EQ(ppParamTx34MJitterMaxAmp[0]->Read(0), 5.0f);
    // The limit itself is an allowed value; 5.01 just above it was not.
    EXPECT_TRUE(engine.Write([] { ppParamTx34MJitterAmp[0]->Write(5.0f, 0); })) << engine.Generic().Refusal();
    // One hertz above 800000, so the range end lies exactly there or below.
    EXPECT_FALSE(engine.Write([] { ppParamTx34MJitterFrequency[0]->Write(800001, 0); }));
}

}  // namespace
