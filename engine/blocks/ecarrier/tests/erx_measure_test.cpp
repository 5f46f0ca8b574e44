// The 140, 34 and 8 Mbit/s receive measurement from the stand-in's
// registers, passes run by hand: alarms and their suppression down the
// hierarchy and from the SDH paths, loss of signal, FAS and code errors,
// frequency, level, 34 Mbit/s jitter and pulse mask, and two instances
// built and torn down.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E3PulseMask.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/PulseMaskEval.h"

namespace {

using namespace blocktest::values;
using namespace erxtest;

// A 34 Mbit/s line carrying a framed 8 Mbit/s, with a signal.
void Line34MWith8M(CERxEngine& engine)
{
    // A fatal assertion in this helper returns from the helper, not from the test that called it.
    // The failure is still recorded, but the caller carries on.
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_8M)) << engine.Generic().Refusal();
    // LOF, RDI and FAS errors are evaluated for a framed rate, so without this the 8M alarms of
    // the cases would stay invalid.
    ASSERT_TRUE(engine.Write([] { ppParamRx8MFraming[0]->Write(FRAMED_G751, 0); }));
    // Without a signal the loss-of-signal alarm would suppress the PDH alarms that the tests look
    // for.
    ASSERT_TRUE(engine.SignalPresent());
}

// Names an alarm for failure messages and points to its per-instance table, not to a result. The
// case lists are built before the engine, whose results are reached through current[0] once it
// exists.
struct SAlarm {
    const char* name;
    CBoolResult** current;
};

// Sets several alarm bits together and checks which one is reported. A higher rate hides a lower
// one; within a rate AIS hides LOF, and LOF hides RDI.
TEST(ERxAlarms, HigherLofSuppressesTheLowerRates)
{
    // The lists give the expected outcome: `on` is reported, `suppressed` is detected but hidden
    // by a stronger alarm, and `clear` is not reported.
    struct SCase {
        const char* name;
        bool in140M;  // else a 34M line carrying 8M
        uint8_t status140M, status34M, status8M;
        std::vector<SAlarm> on, suppressed, clear;
    };
    const SCase cases[] = {
        {"140M LOF over 34M LOF",
         true,
         erxtest::kLof,
         erxtest::kLof,
         0,
         {{"140M LOF", ppResult140MLofCur}},
         {{"34M LOF", ppResult34MLofCur}},
         {{"34M RDI", ppResult34MRdiCur}}},
        {"34M LOF over 8M AIS and LOF",
         false,
         0,
         erxtest::kLof,
         erxtest::kAis | erxtest::kLof,
         {{"34M LOF", ppResult34MLofCur}},
         {{"8M AIS", ppResult8MAisCur}, {"8M LOF", ppResult8MLofCur}},
         {}},
        {"34M AIS over 34M LOF",
         false,
         0,
         erxtest::kAis | erxtest::kLof,
         0,
         {{"34M AIS", ppResult34MAisCur}},
         {{"34M LOF", ppResult34MLofCur}},
         {}},
        {"8M LOF over 8M RDI",
         false,
         0,
         0,
         erxtest::kLof | erxtest::kRdi,
         {{"8M LOF", ppResult8MLofCur}},
         {{"8M RDI", ppResult8MRdiCur}},
         {}},
        // No 140M in the structure: its bit is not evaluated.
        {"140M LOF alone",
         false,
         erxtest::kLof,
         0,
         erxtest::kAis,
         {{"8M AIS", ppResult8MAisCur}},
         {},
         {{"140M LOF", ppResult140MLofCur}, {"34M LOF", ppResult34MLofCur}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        if (c.in140M) {
            ASSERT_TRUE(engine.Carry34MIn140M(true)) << engine.Generic().Refusal();
        } else {
            Line34MWith8M(engine);
        }
        // All three status registers are written in each case, even for a rate that is not in the
        // structure, so that a stray evaluation of it would be noticed.
        ASSERT_TRUE(engine.Poke(k140MStatus, c.status140M));
        ASSERT_TRUE(engine.Poke(k34MStatus, c.status34M));
        ASSERT_TRUE(engine.Poke(k8MStatus, c.status8M));
        engine.Pass(2);
        for (const SAlarm& a : c.on) {
            // A reported alarm must not also be marked as suppressed; the two readings exclude one
            // another.
            EXPECT_TRUE(a.current[0]->Read(0)) << a.name;
            EXPECT_FALSE(a.current[0]->ReadSuppressed(0)) << a.name;
        }
        for (const SAlarm& a : c.suppressed) {
            // Read alone could not tell a hidden alarm from one that was not detected, so
            // ReadSuppressed is checked with it.
            EXPECT_FALSE(a.current[0]->Read(0)) << a.name;
            EXPECT_TRUE(a.current[0]->ReadSuppressed(0)) << a.name;
        }
        for (const SAlarm& a : c.clear)
            EXPECT_FALSE(a.current[0]->Read(0)) << a.name;
    }
}

TEST(ERxAlarms, SuppressedLofCountsNoSeconds)
{
    CERxEngine engine;
    ASSERT_TRUE(engine.Carry34MIn140M(true)) << engine.Generic().Refusal();
    engine.StartMeasurement();
    ASSERT_TRUE(engine.Poke(k140MStatus, erxtest::kLof));
    ASSERT_TRUE(engine.Poke(k34MStatus, erxtest::kLof));
    // Ten passes make a second, so 25 passes hold two full seconds. The count is checked as at
    // least 2 to leave the unfinished third one open.
    engine.Pass(25);
    EXPECT_GE(ppResult140MLofCnt[0]->Read(0), 2u);
    EXPECT_TRUE(ppResult140MLofHist[0]->Read(0));
    // A hidden LOF must leave no trace in the results that build up over a measurement, neither a
    // counted second nor its history.
    EXPECT_EQ(ppResult34MLofCnt[0]->Read(0), 0u);
    EXPECT_FALSE(ppResult34MLofHist[0]->Read(0));
}

// Carries the PDH signal inside an SDH path and raises a path defect over it. AU-AIS lies above
// both structures; the two TU-3 defects concern just the 34M carried there.
TEST(ERxAlarms, PathAlarmsSuppressThePdhAlarms)
{
    struct SCase {
        const char* defect;
        bool tu3;  // a 34M in the TU-3 of a VC-4, else the 140M in the VC-4
    };
    for (const SCase& c :
         {SCase{"au-ais", false}, SCase{"au-ais", true}, SCase{"tu3-ais", true}, SCase{"tu3-lop", true}}) {
        SCOPED_TRACE(std::string(c.defect) + (c.tu3 ? " over 34M" : " over 140M"));
        CERxEngine engine;
        if (c.tu3) {
            ASSERT_TRUE(engine.Receive({STM1, AU4, VC3})) << engine.Generic().Refusal();
            ASSERT_TRUE(ppParamRxContains34m[0]->Read(0));
        } else {
            ASSERT_TRUE(engine.ReceiveIn140M()) << engine.Generic().Refusal();
        }
        // AIS and LOF are set together. LOF is hidden by AIS from the start, so the later check
        // shows that it stays suppressed under the path alarm.
        ASSERT_TRUE(engine.Poke(c.tu3 ? k34MStatus : k140MStatus, erxtest::kAis | erxtest::kLof));
        engine.Pass(2);
        CBoolResult* ais = c.tu3 ? ppResult34MAisCur[0] : ppResult140MAisCur[0];
        // Establishes that AIS was being reported, without which its disappearance below would
        // prove nothing.
        EXPECT_TRUE(ais->Read(0)) << "before the path alarm";
        ASSERT_EQ(engine.Control(std::string("path 0 defect ") + c.defect + " 1"), "ok");
        engine.Pass(2);
        EXPECT_FALSE(ais->Read(0));
        EXPECT_TRUE(ais->ReadSuppressed(0));
        CBoolResult* lof = c.tu3 ? ppResult34MLofCur[0] : ppResult140MLofCur[0];
        EXPECT_FALSE(lof->Read(0));
        EXPECT_TRUE(lof->ReadSuppressed(0));
    }
}

// Tests the last level that counts as a loss and the first that does not, for both line rates: 112
// and 113 at 34M, 217 and 218 at 8M.
TEST(ERxAlarms, LossOfSignalBelowEachRatesThreshold)
{
    struct SCase {
        const char* name;
        int32_t high;
        uint16_t level;
        bool los;
    };
    const SCase cases[] = {
        {"34M at 112", HI_34M, 112, true},
        {"34M at 113", HI_34M, 113, false},
        {"8M at 217", HI_8M, 217, true},
        {"8M at 218", HI_8M, 218, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(c.high, c.high == HI_34M ? LO_34M : LO_8M));
        // The same level register serves the 8M cases, so the rate selected above decides which
        // threshold applies.
        ASSERT_TRUE(engine.Poke(k34MLevel, c.level, 2));
        // AIS is set at both rates so that one body fits all the cases; the rate not being
        // received is not looked at.
        ASSERT_TRUE(engine.Poke(k34MStatus, erxtest::kAis));
        ASSERT_TRUE(engine.Poke(k8MStatus, erxtest::kAis));
        engine.Pass(2);
        EXPECT_EQ(ppAlarmResultLos[0]->Read(), c.los);
        CBoolResult* ais = c.high == HI_34M ? ppResult34MAisCur[0] : ppResult8MAisCur[0];
        // AIS is in the register in all four cases and must vanish exactly when the signal is
        // lost.
        EXPECT_EQ(ais->Read(0), !c.los) << "AIS under the loss of signal";
    }
    // The 140M never arrives on the line: its threshold (59) and level stay unused.
    CERxEngine engine;
    ASSERT_TRUE(engine.ReceiveIn140M());
    // 58 lies just below the 140M threshold, so a loss of signal would be raised if the level were
    // evaluated for this structure.
    ASSERT_TRUE(engine.Poke(kPdhLevel, 58, 2));
    engine.Pass(12);
    EXPECT_FALSE(ppAlarmResultLos[0]->Read());
    EXPECT_FALSE(ppResult140MLevel[0]->IsValid(0));
}

TEST(ERxAlarms, UnframedRateHasNoLofRdiOrFas)
{
    CERxEngine engine;
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    ASSERT_TRUE(engine.SignalPresent());
    // Guards the premise: with 34M as its own low rate the line carries no lower rate, and is
    // unframed by default.
    ASSERT_FALSE(ppParamRx34MFramed[0]->Read(0));
    engine.StartMeasurement();
    // The register shows all three alarms, so missing LOF and RDI results come from the framing
    // and not from the input.
    ASSERT_TRUE(engine.Poke(k34MStatus, erxtest::kAis | erxtest::kLof | erxtest::kRdi));
    // This register also supplies the FAS error count, as the error tests below use it; 500 gives
    // a count to ignore.
    ASSERT_TRUE(engine.Poke(k34MConfig, 500, 2));
    engine.Pass(12);
    EXPECT_TRUE(ppResult34MAisCur[0]->Read(0)) << "AIS still";
    // The results must be invalid, not merely false or zero, since an unframed line has no
    // alignment signal to judge.
    EXPECT_FALSE(ppResult34MLofCur[0]->IsValid(0));
    EXPECT_FALSE(ppResult34MRdiCur[0]->IsValid(0));
    EXPECT_FALSE(ppResult34MFasErrCur[0]->IsValid(0));
    EXPECT_FALSE(ppResult34MFasErrCnt[0]->IsValid(0));
}

// ---- Errors, frequency and level

TEST(ERxErrors, FasRatioDividesByTheFrameBitsOfTheCountedTicks)
{
    // bitsPerTick is frames per second times the FAS bits in a frame, divided by ten ticks per
    // second. It is worked out in floating point because the 8M value is not whole.
    struct SCase {
        const char* name;
        int32_t high;
        uint16_t config;
        uint16_t errors;  // in one tick
        double bitsPerTick;
        CFloatResult** rate;
        CUint64Result** count;
    };
    const SCase cases[] = {
        // 10 FAS bits of a 1536-bit frame at 34.368 Mbit/s: 22375 a tick.
        {"34M", HI_34M, k34MConfig, 22375, 34368000.0 / 1536 * 10 / 10, ppResult34MFasErrRate, ppResult34MFasErrCnt},
        // 10 of 848 bits at 8.448 Mbit/s: 9962.264 a tick.
        {"8M", HI_8M, erxtest::k8MConfig, 9962, 8448000.0 / 848 * 10 / 10, ppResult8MFasErrRate, ppResult8MFasErrCnt},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        // A lower rate is carried in both cases, which makes the measured rate framed; with 34M as
        // its own low rate there would be no FAS results.
        ASSERT_TRUE(engine.ReceivePdh(c.high, c.high == HI_34M ? LO_8M : LO_2M)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.SignalPresent());
        engine.StartMeasurement();
        // The counter moves once, and the remaining ticks add no errors. The ratio must still
        // divide by the bits of all ten ticks.
        ASSERT_TRUE(engine.Poke(c.config, c.errors, 2));
        engine.Pass(10);
        ASSERT_TRUE(c.rate[0]->IsValid(0));
        EXPECT_EQ(c.count[0]->Read(0), c.errors);
        // At 34M, 22375 errors over 10 * 22375 bits give 0.1. At 8M, 9962 over 99622.64 bits give
        // slightly less than 0.1.
        EXPECT_NEAR(c.rate[0]->Read(0), c.errors / (10 * c.bitsPerTick), 1e-6);
        if (c.high == HI_34M) {
            EXPECT_FLOAT_EQ(c.rate[0]->Read(0), 0.1f);
        }
    }
}

// Both error counters are 16 bits wide and run on past their top, so the new errors are the
// difference modulo 65536.
TEST(ERxErrors, CountersWrapAtTheirWidth)
{
    CERxEngine engine;
    Line34MWith8M(engine);
    ASSERT_TRUE(engine.Poke(k34MConfig, 0xFFF0, 2));
    ASSERT_TRUE(engine.Poke(erxtest::kCodeErr, 0xFFFE, 2));
    // This pass takes the high readings as the starting point before the measurement begins.
    // Without it, those readings could not serve as the base for the wrapped difference.
    engine.Pass();
    engine.StartMeasurement();
    ASSERT_TRUE(engine.Poke(k34MConfig, 0x0010, 2));         // 32 on
    ASSERT_TRUE(engine.Poke(erxtest::kCodeErr, 0x0003, 2));  // 5 on
    engine.Pass(12);
    EXPECT_EQ(ppResult34MFasErrCnt[0]->Read(0), 32u);
    EXPECT_EQ(ppResultCodeErrCnt[0]->Read(0), 5u);
    // The divisor is one second of line bits, ten ticks of 3436800, although 12 passes were run:
    // the ratio stands for a completed second.
    EXPECT_FLOAT_EQ(ppResultCodeErrRate[0]->Read(0), static_cast<float>(5.0 / (10 * 3436800.0)));
}

TEST(ERxFrequency, OffsetFromTheNominalCountOfASecond)
{
    struct SCase {
        const char* name;
        int32_t offsetCounts;  // in the 10-tick window
    };
    // The offset of 139 counts is close to 1 ppm of 139264000, tested in both directions.
    for (const SCase& c : {SCase{"nominal", 0}, SCase{"139 above", 139}, SCase{"139 below", -139}}) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        ASSERT_TRUE(engine.ReceiveIn140M());
        uint32_t counter = 0xFFFF00;  // wraps at 24 bits within the window
        ASSERT_TRUE(engine.Poke(k140MFreq, counter, 4));
        // Takes the first reading as the base. The ten passes of the loop then give the ten
        // differences that fill a window.
        engine.Pass();
        for (int tick = 0; tick < 10; ++tick) {
            // The whole offset falls into a single tick, so a result taken from the last tick
            // alone would miss it. A tick adds 13926400, less than the 16777216 at which the
            // register wraps, so its difference is unambiguous.
            counter += 13926400 + (tick == 4 ? c.offsetCounts : 0);
            ASSERT_TRUE(engine.Poke(k140MFreq, counter & 0xFFFFFF, 4));
            engine.Pass();
        }
        ASSERT_TRUE(ppResult140MFreq[0]->IsValid(0));
        // The count of the window in single precision.
        EXPECT_EQ(ppResult140MFreq[0]->Read(0), static_cast<uint32_t>(static_cast<float>(139264000 + c.offsetCounts)));
        // The offset must come from the exact count: 139 gives 0.99810 ppm, while the rounded
        // frequency would give about 1.034 and miss the tolerance.
        EXPECT_NEAR(ppResult140MOffsetFreq[0]->Read(0), c.offsetCounts * 1e6 / 139264000.0, 1e-5);
    }
}

TEST(ERxFrequency, LossOfSignalInvalidatesUntilACleanWindow)
{
    CERxEngine engine;
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    ASSERT_TRUE(engine.SignalPresent());
    // The script advances the counter by a tenth of the nominal rate at each pass, so the
    // frequency needs no further writes.
    ASSERT_EQ(engine.Control("script add " + std::to_string(k34MFreq) + " 4 3436800"), "ok");
    // One pass for the first reading and ten for the window.
    engine.Pass(11);
    ASSERT_TRUE(ppResult34MFreq[0]->IsValid(0));
    EXPECT_EQ(ppResult34MFreq[0]->Read(0), 34368000u);
    EXPECT_EQ(ppResult34MOffsetFreq[0]->Read(0), 0.0f);

    // The level is zero for a single pass and the counter runs on undisturbed, so it is the loss
    // of signal itself that must discard the window.
    ASSERT_TRUE(engine.Poke(k34MLevel, 0, 2));
    engine.Pass();
    ASSERT_TRUE(engine.SignalPresent());
    // Nine clean ticks are not enough, even though most of an earlier window had been good: the
    // count starts again after the loss.
    for (int tick = 0; tick < 9; ++tick) {
        engine.Pass();
        EXPECT_FALSE(ppResult34MFreq[0]->IsValid(0)) << tick;
        EXPECT_FALSE(ppResult34MOffsetFreq[0]->IsValid(0)) << tick;
    }
    engine.Pass();
    EXPECT_TRUE(ppResult34MFreq[0]->IsValid(0));
}

TEST(ERxLevel, LevelDbAndDbmAt34M)
{
    CERxEngine engine;
    ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
    ASSERT_TRUE(engine.Poke(k34MLevel, 990, 2));
    engine.Pass(2);
    // 1/495 V a count, neither amplifier stage in; dB against 2.0 V, dBm of
    // the peak into 75 ohms.
    const double level = 990 / 495.0;
    // 990 counts are 2.0 V, which is 0 dB. For dBm, half of that times 0.707 is 0.707 V, or about
    // 6.665 mW into 75 ohms, giving 8.238 dBm.
    EXPECT_NEAR(ppResult34MLevel[0]->Read(0), level, 1e-5);
    EXPECT_NEAR(ppResult34MLeveldB[0]->Read(0), 20 * std::log10(level / 2.0), 1e-4);
    EXPECT_NEAR(ppResult34MLeveldBm[0]->Read(0), 10 * std::log10(std::pow(level / 2 * 0.707, 2) / 75 * 1000), 1e-4);
}

// ---- Jitter

class ERxJitter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
        ASSERT_TRUE(engine.SignalPresent());
    }
    // Peaks in detector counts, 24-bit two's complement.
    bool Peaks(int32_t pos, int32_t neg, int32_t pos2, int32_t neg2)
    {
        // Negative peaks are reduced to their lower 24 bits: -18022 is sent as 16777216 - 18022 =
        // 16759194.
        auto w = [](int32_t v) { return std::to_string(static_cast<uint32_t>(v) & 0xFFFFFF); };
        return engine.Control("jitter 0 pdh " + w(pos) + " " + w(neg) + " " + w(pos2) + " " + w(neg2)) == "ok";
    }
    CERxEngine engine;
};

// The value is the positive peak less the negative one, converted to UI, less a fixed offset of
// the filter, and is then compared with that filter's limit.
TEST_F(ERxJitter, PeakToPeakLessTheOffsetAgainstTheFiltersLimit)
{
    struct SCase {
        const char* name;
        int32_t filter;
        int32_t pos, neg;  // of the filter's detector; the other reads 0
        float value;
        bool pass;
    };
    // Detector counts in one unit interval.
    const double ui = 22528;
    // The pairs lie as close to the limits as the counts allow. For HP1LP, 35616 counts give
    // 1.499966 UI and 35617 give 1.500010, on either side of 1.5. For HP2LP, 5270 and 5273 give
    // 0.149931 and 0.150064, around 0.15.
    const SCase cases[] = {
        // 1.6 UI: 1.519 after the 0.081 offset, above 1.5.
        {"HP1LP 1.6 UI", 0, 18022, -18022, static_cast<float>(36044 / ui - 0.081), false},
        {"HP1LP just below 1.5", 0, 35616, 0, static_cast<float>(35616 / ui - 0.081), true},
        {"HP1LP just above 1.5", 0, 35617, 0, static_cast<float>(35617 / ui - 0.081), false},
        // 0.15 after the 0.084 offset: 0.234 UI.
        {"HP2LP below 0.15", 1, 5270, 0, static_cast<float>(5270 / ui - 0.084), true},
        {"HP2LP above 0.15", 1, 5273, 0, static_cast<float>(5273 / ui - 0.084), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.Write([&] { ppParamRx34MJitterMeasFilter[0]->Write(c.filter, 0); }));
        // The detector not selected is set to 0, so a value read from the wrong one would not
        // match.
        ASSERT_TRUE(c.filter == 0 ? Peaks(c.pos, c.neg, 0, 0) : Peaks(0, 0, c.pos, c.neg));
        engine.StartJitter();
        engine.Pass(10);
        ASSERT_TRUE(ppResultJitterMeasCur[0]->IsValid(0));
        EXPECT_NEAR(ppResultJitterMeasCur[0]->Read(0), c.value, 1e-5);
        EXPECT_EQ(ppResultJitterMeasPassCur[0]->Read(0), c.pass);
        // This reports that the measurement itself is working, and stays true for cases whose
        // jitter exceeds the limit.
        EXPECT_TRUE(ppResultJitterMeasOk[0]->Read(0));
        // The cases share the fixture's engine, so the run is ended before the next case changes
        // the filter.
        engine.StopJitter();
    }
    // HP2LP does not look at the HP1 peaks.
    ASSERT_TRUE(Peaks(18022, -18022, 0, 0));
    engine.StartJitter();
    engine.Pass(10);
    // With no peaks, subtracting the 0.084 offset would give a negative value; the result is held
    // at zero.
    EXPECT_EQ(ppResultJitterMeasCur[0]->Read(0), 0.0f);
    EXPECT_TRUE(ppResultJitterMeasPassCur[0]->Read(0));
}

TEST_F(ERxJitter, LossOfSignalEndsTheRun)
{
    ASSERT_TRUE(Peaks(100, -100, 0, 0));
    engine.StartJitter();
    engine.Pass(10);
    // Confirms a working run first, so that the false reading below is known to be a change.
    ASSERT_TRUE(ppResultJitterMeasOk[0]->Read(0));
    ASSERT_TRUE(engine.Poke(k34MLevel, 0, 2));
    engine.Pass();
    EXPECT_FALSE(ppResultJitterMeasOk[0]->Read(0));
    EXPECT_FALSE(ppResultJitterMeasCur[0]->IsValid(0));
    // The loss of signal posts an event, and the measure switch goes off when that event is
    // handled, so the queue must run before the switch is read.
    engine.Generic().RunEvents();
    EXPECT_FALSE(ppJitterMeasParamMeasure[0]->Read(0)) << "the stop event ended it";
}

// ---- Wander

class ERxWander : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
        ASSERT_TRUE(engine.SignalPresent());
        // Both settings are needed before the derived save switch comes on, which is checked next.
        ASSERT_TRUE(engine.Write([] {
            ppParamWander[0]->Write(true, 0);
            ppParamRx34MWanderSave[0]->Write(true, 0);
        })) << engine.Generic().Refusal();
        ASSERT_TRUE(ppParamRx34MWanderSaveEnabled[0]->Read(0));
        // The module writes 30 records a tick, counting up from 0.
        ASSERT_EQ(engine.Control("wander 0 feed 30 0 1"), "ok");
    }
    // Writes the file name before starting, because the recording takes its name from the
    // parameter.
    void Record(const char* name)
    {
        ASSERT_TRUE(engine.Write([&] { ppParamRx34MWanderFilename[0]->Write(name, 0); }));
        engine.RecordWander();
    }
    CERxEngine engine;
};

TEST_F(ERxWander, RecordsUnderItsNameWithTheE3Type)
{
    Record("Mtie1");
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
    // The type stored with the recording names the line rate, so a 34M recording can be told from
    // that of another interface.
    EXPECT_EQ(engine.WanderType("Mtie1"), "E3 WANDER");
    EXPECT_TRUE(ppResultWanderMeasCurTie[0]->IsValid(0)) << "the wander measurement on the 34M line";
}

// The parameter accepts the text, as the assertion in Record shows; the refusal comes when the
// recording starts, and appears as a state.
TEST_F(ERxWander, NameOfMoreThanOneComponentIsRefusedAsAFileError)
{
    Record("../Outside");
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR);
    // The failed start ends the measurement through an event too, so the switch is read after the
    // queue has run.
    engine.Generic().RunEvents();
    EXPECT_FALSE(ppWanderMeasParamMeasure[0]->Read(0)) << "the recording's stop event ended it";
    // Looks in the place one level up to which the name points; a stream that cannot be opened
    // shows that no recording was made there.
    std::ifstream outside(engine.Generic().ModuleDirectory() + "/Outside/type");
    EXPECT_FALSE(outside.good());
}

// ---- Pulse mask

// A 34 Mbit/s line: a mark at full height within 5 ns of its unit
// interval's centre, falling linearly to 0 at 7.5 ns; `peak` the height at
// the centre (a bump of 2 ns either side), `polarity` the marks used.
struct S34MLine {
    // Relative to full height, so 1.15 is a 15 per cent overshoot.
    double peak = 1.0;
    bool bothPolarities = true;
    // A negative value leaves the capture as computed. Zero cannot mean that, because it is one of
    // the values to be forced.
    int forced = -1;  // a point forced to this value
};

// Builds the samples a 34M line would give. Each point is placed in time, the nearby marks are
// summed at that moment, and the level is scaled to detector counts.
std::vector<uint16_t> Capture34M(const S34MLine& line)
{
    const double uiNs = 1e9 / 34368000.0;
    // Slightly more than four points fall in a unit interval, so the sampling position moves on a
    // little from one interval to the next. Many marks together thus trace the pulse far more
    // finely than the spacing of about 7.3 ns.
    const double pointsPerUi = 4.0044694;
    // Marks alternate in sign with two empty intervals between them. A mark ends 7.5 ns from its
    // centre and half an interval is about 14.5 ns, so neighbouring pulses do not overlap.
    const int period[] = {1, 0, 0, -1, 0, 0};
    std::vector<uint16_t> points(kPulsePoints);
    for (uint32_t i = 0; i < kPulsePoints; ++i) {
        const double t = i / pointsPerUi * uiNs;
        const int64_t ui = static_cast<int64_t>(t / uiNs);
        double level = 0;
        for (int64_t k = ui - 1; k <= ui + 1; ++k) {
            // No interval lies before the capture, and a negative k would give a negative index
            // into the pattern.
            if (k < 0)
                continue;
            int mark = period[k % 6];
            if (!line.bothPolarities && mark < 0)
                mark = 0;
            const double a = std::fabs(t - (k + 0.5) * uiNs);
            // Flat to 5 ns, then a straight fall: at 6.25 ns the height is (7.5 - 6.25) / 2.5 =
            // 0.5.
            double shape = a <= 5 ? 1.0 : (a >= 7.5 ? 0.0 : (7.5 - a) / 2.5);
            // Adds the overshoot as a triangle, full at the centre and gone at 2 ns, so the edges
            // and the width at half height are unchanged.
            if (a <= 2)
                shape += (line.peak - 1.0) * (1 - a / 2);
            level += mark * shape;
        }
        // Zero level is 256 counts and full height 90, so a positive mark reaches 346 and a
        // negative one 166. This leaves ample room before the values 0 and 512 that the range
        // cases force.
        points[i] = static_cast<uint16_t>(std::lround(256 + 90 * level));
    }
    // A single forced point is enough for the verdict, however good the rest of the capture is.
    if (line.forced >= 0)
        points[1000] = static_cast<uint16_t>(line.forced);
    return points;
}

// Runs one capture for each verdict: pass, fail, pulse not built, and points out of range.
TEST(ERxPulse, MaskVerdicts)
{
    ASSERT_EQ(E3PulseMaxPoints, 7);
    ASSERT_EQ(E3PulseMinPoints, 9);
    struct SCase {
        const char* name;
        S34MLine line;
        int32_t verdict;
    };
    S34MLine overshoot;
    overshoot.peak = 1.15;  // the upper mask is 1.1 at 14.55 ns
    // Without negative marks no negative pulse can be built, so the verdict is that and not a
    // failure against the mask.
    S34MLine positiveOnly;
    positiveOnly.bothPolarities = false;
    S34MLine zero;
    zero.forced = 0;
    S34MLine clipped;
    clipped.forced = 512;
    const SCase cases[] = {
        {"inside the mask", S34MLine{}, PULSE_PASS},     {"1.15 at the centre", overshoot, PULSE_FAIL},
        {"one polarity", positiveOnly, PULSE_NOT_BUILT}, {"a point at 0", zero, PULSE_OUT_OF_RANGE},
        {"a point at 512", clipped, PULSE_OUT_OF_RANGE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CERxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(HI_34M, LO_34M));
        ASSERT_TRUE(engine.SignalPresent());
        ASSERT_TRUE(engine.MeasurePulse(1, Capture34M(c.line), ppResult34MPulsePass));
        // The verdict must be valid in all the cases, including those where no comparison with the
        // mask was possible.
        ASSERT_TRUE(ppResult34MPulsePass[0]->IsValid(0));
        EXPECT_EQ(ppResult34MPulsePass[0]->Read(0), c.verdict);
        if (c.verdict == PULSE_PASS) {
            EXPECT_TRUE(ppResult34MPosPulse[0]->IsValid(0));
            // Half height on both flanks gives 2 * 6.25 = 12.5 ns. The tolerance of 1 ns is finer
            // than the distance between two neighbouring samples, so the pulse must have been put
            // together from many marks.
            EXPECT_NEAR(ppResult34MPosPulseWidth[0]->Read(0), 12.5, 1.0) << "half height at 6.25 ns either side";
        }
    }
}

// ---- Construction

TEST(ERxBlock, TwoInstancesBuiltAndTornDown)
{
    {
        // The inner block ends the engine's life before the tables are checked for null.
        CERxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamRx140MFraming[i], nullptr);
            EXPECT_NE(ppParamRx34MWanderFilename[i], nullptr);
            EXPECT_NE(ppAlarmResult8MLof[i], nullptr);
            EXPECT_NE(ppSample34MPulse[i], nullptr);
            EXPECT_NE(ppResult34MPulsePass[i], nullptr);
        }
        // Runs the measurement with both instances present, beyond merely building them.
        engine.Pass(3);
    }
    // A sample of parameters, alarms and results, mostly at index 1, shows that teardown covers
    // the second instance as well as the first.
    EXPECT_EQ(ppParamRx140MFraming[0], nullptr);
    EXPECT_EQ(ppParamRx140MFraming[1], nullptr);
    EXPECT_EQ(ppAlarmResult34MLof[1], nullptr);
    EXPECT_EQ(ppResult8MLevel[1], nullptr);
}

}  // namespace
