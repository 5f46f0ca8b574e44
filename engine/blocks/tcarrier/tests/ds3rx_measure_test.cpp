// The 45 Mbit/s receive measurement from the stand-in's registers, passes
// run by hand: OOF and LOF, suppression from the loss of signal and the SDH
// paths down to the FEAC conditions, the C-bit evaluations, far-end and
// local error suppression, STS-1 detection, ratios, frequency, level, jitter
// on both triggers, and two instances built and torn down.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/tests/support/Ds3RxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace ds3rxtest;

// A DS3 line of the framing, with a signal.
void Line(CDs3RxEngine& engine, int32_t framing)
{
    // A fatal ASSERT returns from this helper alone, so a calling test runs on after a failure
    // here; the failure is still recorded against that test. The framing is set before the signal
    // is made present.
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Ds3Line(framing)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.SignalPresent());
}

// ---- Alarms

TEST(Ds3RxAlarms, PersistentOofBecomesLof)
{
    CDs3RxEngine engine;
    Line(engine, DS3_M13);
    // The poked status stays in the register until the next poke, so each pass below finds the
    // same OOF bit set.
    ASSERT_TRUE(engine.Poke(ds3rxtest::kStatus, ds3rxtest::kOof));
    // For 21 ticks OOF stands alone. Both results are read on each tick, so an LOF that came
    // early, or an OOF that dropped out, is reported with its tick.
    for (int tick = 1; tick <= 21; ++tick) {
        engine.Pass();
        ASSERT_TRUE(ppResult45MOofCur[0]->Read(0)) << tick;
        ASSERT_FALSE(ppResult45MLofCur[0]->Read(0)) << tick;
    }
    engine.Pass();
    EXPECT_TRUE(ppResult45MLofCur[0]->Read(0)) << "the 22nd OOF tick";
    // The OOF bit is still set in the register. The alarm reads false because LOF now covers it,
    // and ReadSuppressed tells that apart from an OOF that has ended.
    EXPECT_FALSE(ppResult45MOofCur[0]->Read(0));
    EXPECT_TRUE(ppResult45MOofCur[0]->ReadSuppressed(0)) << "by LOF";
    engine.Pass(5);
    EXPECT_TRUE(ppResult45MLofCur[0]->Read(0)) << "while OOF lasts";

    // One clean tick clears both and starts the count again.
    ASSERT_TRUE(engine.Poke(ds3rxtest::kStatus, 0));
    engine.Pass();
    EXPECT_FALSE(ppResult45MLofCur[0]->Read(0));
    EXPECT_FALSE(ppResult45MOofCur[0]->Read(0));
    ASSERT_TRUE(engine.Poke(ds3rxtest::kStatus, ds3rxtest::kOof));
    // Had the clean tick not cleared the count, the 22 earlier ticks would bring LOF back on the
    // first of these. After 21 new ticks there is still none.
    engine.Pass(21);
    EXPECT_TRUE(ppResult45MOofCur[0]->Read(0));
    EXPECT_FALSE(ppResult45MLofCur[0]->Read(0));
}

TEST(Ds3RxAlarms, LossOfSignalAndPathAisSuppressDownToTheFeacResults)
{
    // The list keeps the address of each result array and not its entry 0. It is built before the
    // engines of the loop, and the entries are filled while an engine stands and are null again
    // after it is torn down.
    struct SAlarm {
        const char* name;
        CBoolResult** current;
    };
    const std::vector<SAlarm> alarms = {
        {"LOF", ppResult45MLofCur},
        {"OOF", ppResult45MOofCur},
        {"AIS", ppResult45MAisCur},
        {"IDLE", ppResult45MIdleCur},
        {"YELL", ppResult45MYellCur},
        {"FEAC LOS", ppResult45MFeacLosCur},
        {"FEAC OOF", ppResult45MFeacOofCur},
        {"FEAC AIS", ppResult45MFeacAisCur},
        {"FEAC IDLE", ppResult45MFeacIdleCur},
        {"FEAC EQFAIL SA", ppResult45MFeacEqFailSaCur},
        {"FEAC EQFAIL NSA", ppResult45MFeacEqFailNsaCur},
    };
    for (const char* cause : {"LOS", "AU-AIS"}) {
        SCOPED_TRACE(cause);
        CDs3RxEngine engine;
        Line(engine, DS3_CBIT);
        // The switched alarm is set up in both rounds but turned on in the AU-AIS round alone.
        // Declared after the engine, it is destroyed before the managers it was given.
        blocktest::CSwitchedAlarm auAis(ppAlarmManager[0], ppAlarmResultSdhAuAis[0]);
        // The OOF bit is left out on purpose of the check: OOF would itself suppress yellow and
        // AIS, and they have to read true before the cause comes.
        ASSERT_TRUE(engine.Poke(ds3rxtest::kStatus, ds3rxtest::kAis | ds3rxtest::kIdle | ds3rxtest::kYell));
        ASSERT_TRUE(engine.Poke(ds3rxtest::kFeac, 0x3F));
        engine.Pass(2);
        for (const SAlarm& a : alarms) {
            // LOF and OOF were not raised, so they have no true reading to lose. They stay in the
            // list because the cause must mark them suppressed all the same.
            if (a.current != ppResult45MLofCur && a.current != ppResult45MOofCur) {
                EXPECT_TRUE(a.current[0]->Read(0)) << a.name << " before";
            }
        }
        // The cause is a plain character pointer, and comparing it directly with a literal would
        // compare addresses. The string makes it a comparison of text.
        if (std::string(cause) == "LOS") {
            ASSERT_TRUE(engine.Poke(ds3rxtest::kLevel, 122, 2)) << "below 123";
        } else {
            auAis.on = true;
        }
        engine.Pass(2);
        for (const SAlarm& a : alarms) {
            // False alone would also fit an alarm that had simply ended, so the suppressed flag is
            // checked with it. The register still holds the conditions poked above.
            EXPECT_FALSE(a.current[0]->Read(0)) << a.name;
            EXPECT_TRUE(a.current[0]->ReadSuppressed(0)) << a.name;
        }
    }
}

TEST(Ds3RxAlarms, FeacOnlyUnderCBit)
{
    for (int32_t framing : {DS3_UNFRAM, DS3_M13, DS3_CBIT}) {
        SCOPED_TRACE(framing);
        CDs3RxEngine engine;
        Line(engine, framing);
        ASSERT_TRUE(engine.Poke(ds3rxtest::kFeac, 0x04));  // AIS
        engine.Pass(2);
        // Under the other two framings the FEAC result is expected to be invalid, not merely
        // false, although the register holds the same 0x04 in all three rounds.
        EXPECT_EQ(ppResult45MFeacAisCur[0]->IsValid(0), framing == DS3_CBIT);
        if (framing == DS3_CBIT) {
            EXPECT_TRUE(ppResult45MFeacAisCur[0]->Read(0));
            // The single bit for AIS must not raise a neighbouring FEAC condition.
            EXPECT_FALSE(ppResult45MFeacIdleCur[0]->Read(0));
        }
        EXPECT_EQ(ppResult45MAisCur[0]->IsValid(0), framing != DS3_UNFRAM) << "AIS while framed";
    }
}

TEST(Ds3RxAlarms, Sts1DetectedAboveFiftyMillionCountsASecond)
{
    const struct {
        const char* name;
        // Counts added per tick, with ten ticks to the second: 5184000 makes 51 840 000, above the
        // fifty million limit, and 4473600 makes 44 736 000, below it.
        uint32_t perTick;
        bool sts1;
    } cases[] = {{"STS-1 at 51 840 000", 5184000, true}, {"DS3 at 44 736 000", kDs3PerTick, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        Line(engine, DS3_UNFRAM);
        // The script advances the counter register by itself as the ticks pass, so the loop needs
        // no poke between passes.
        ASSERT_EQ(engine.Control("script add " + std::to_string(ds3rxtest::kFreq) + " 4 " + std::to_string(c.perTick)),
                  "ok");
        // Nine ticks do not fill a second, so neither rate may be judged yet. The three that
        // follow complete the ten-tick window with its starting reading.
        engine.Pass(9);
        EXPECT_FALSE(ppResult45MSts1Cur[0]->Read(0)) << "nine ticks";
        engine.Pass(3);
        EXPECT_EQ(ppResult45MSts1Cur[0]->Read(0), c.sts1);
    }
}

// ---- Errors

TEST(Ds3RxErrors, CBitCountsOnlyUnderCBitTheirIndicationsWhileFramed)
{
    for (int32_t framing : {DS3_M13, DS3_CBIT}) {
        SCOPED_TRACE(framing);
        CDs3RxEngine engine;
        Line(engine, framing);
        engine.StartMeasurement();
        // The errors are poked once and must be counted once: after ten passes the count is 7 and
        // not 70.
        ASSERT_TRUE(engine.Poke(kCParErr, 7, 2));
        ASSERT_TRUE(engine.Poke(kReiErr, 3, 2));
        engine.Pass(10);
        // The indications follow the registers under both framings. The framing decides the
        // validity of the counts and ratios, which M13 leaves invalid.
        EXPECT_TRUE(ppResult45MCParErrCur[0]->Read(0));
        EXPECT_TRUE(ppResult45MReiErrCur[0]->Read(0));
        EXPECT_EQ(ppResult45MCParErrCnt[0]->IsValid(0), framing == DS3_CBIT);
        EXPECT_EQ(ppResult45MReiErrRate[0]->IsValid(0), framing == DS3_CBIT);
        if (framing == DS3_CBIT) {
            EXPECT_EQ(ppResult45MCParErrCnt[0]->Read(0), 7u);
            EXPECT_EQ(ppResult45MReiErrCnt[0]->Read(0), 3u);
        }
    }
}

TEST(Ds3RxErrors, FarEndErrorsStopWithYellowOrAisLocalOnesWithOof)
{
    // Each row gives the status held during the test and says which group of errors may still
    // count. Yellow and AIS stop the far-end errors alone, while OOF stops both groups.
    const struct {
        const char* name;
        uint8_t status;
        bool rei, local;  // counted
    } cases[] = {
        {"clean", 0, true, true},
        {"yellow", ds3rxtest::kYell, false, true},
        {"AIS", ds3rxtest::kAis, false, true},
        // OOF suppresses yellow and AIS, and through them the far-end errors.
        {"OOF", ds3rxtest::kOof, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        Line(engine, DS3_CBIT);
        engine.StartMeasurement();
        // The status goes in before the errors and no pass runs between them, so the first pass
        // meets the alarm and the errors together. A pass in between would test a different order.
        ASSERT_TRUE(engine.Poke(ds3rxtest::kStatus, c.status));
        ASSERT_TRUE(engine.Poke(kReiErr, 5, 2));
        ASSERT_TRUE(engine.Poke(kFasErr, 6, 2));
        ASSERT_TRUE(engine.Poke(kMFasErr, 2, 2));
        ASSERT_TRUE(engine.Poke(kParErr, 4, 2));
        engine.Pass(10);
        // A suppressed count must read 0 after the ten passes, which shows that the errors were
        // dropped and not held back until later.
        EXPECT_EQ(ppResult45MReiErrCnt[0]->Read(0), c.rei ? 5u : 0u);
        EXPECT_EQ(ppResult45MFasErrCnt[0]->Read(0), c.local ? 6u : 0u);
        EXPECT_EQ(ppResult45MMFasErrCnt[0]->Read(0), c.local ? 2u : 0u);
        EXPECT_EQ(ppResult45MParErrCnt[0]->Read(0), c.local ? 4u : 0u);
    }
}

TEST(Ds3RxErrors, RatiosDivideByWhatATickCanFlag)
{
    CDs3RxEngine engine;
    Line(engine, DS3_CBIT);
    engine.StartMeasurement();
    // Ten errors of each kind over 100 ticks give the three ratios the same numerator, so they
    // differ by their divisors alone.
    ASSERT_TRUE(engine.Poke(kFasErr, 10, 2));
    ASSERT_TRUE(engine.Poke(kMFasErr, 10, 2));
    ASSERT_TRUE(engine.Poke(kParErr, 10, 2));
    engine.Pass(100);
    // Per tick: M-frames of 4760 bits, their 28 F-bits, their 4704 payload bits.
    const double mFrames = 44736000.0 / 4760 / 10;
    EXPECT_EQ(ppResult45MFasErrCnt[0]->Read(0), 10u);
    // There are 939.83 M-frames in a tick, and 28 F-bits in each make 26315.295. Ten errors over
    // 100 ticks then give about 3.8e-6. The next line reaches the same value from the frame
    // length, so the literal and the derivation check each other.
    EXPECT_NEAR(ppResult45MFasErrRate[0]->Read(0), 10 / (100 * 26315.295), 1e-10);
    EXPECT_NEAR(ppResult45MFasErrRate[0]->Read(0), 10 / (100 * 28 * mFrames), 1e-10);
    // The ratios are about 1.06e-4 for the M-frame errors and 2.26e-8 for parity, so each
    // tolerance is scaled to its own value. One shared tolerance would be too loose for the
    // smallest.
    EXPECT_NEAR(ppResult45MMFasErrRate[0]->Read(0), 10 / (100 * mFrames), 1e-8);
    EXPECT_NEAR(ppResult45MParErrRate[0]->Read(0), 10 / (100 * 4704 * mFrames), 1e-12);
}

TEST(Ds3RxErrors, CodeErrorsUnderTheLossOfSignalAreNotCounted)
{
    CDs3RxEngine engine;
    Line(engine, DS3_UNFRAM);
    engine.StartMeasurement();
    ASSERT_TRUE(engine.Poke(ds3rxtest::kCodeErr, 9, 2));
    engine.Pass(10);
    EXPECT_EQ(ppResultCodeErrCnt[0]->Read(0), 9u);
    // Ten ticks of 4473600 bits carry the 9 errors, a ratio of about 2.0e-7. The expected value is
    // narrowed to float to match the precision of the comparison.
    EXPECT_FLOAT_EQ(ppResultCodeErrRate[0]->Read(0), static_cast<float>(9 / (10 * 4473600.0)));
    // With the level at 0 the signal is lost before the 20 further errors are taken in. The count
    // then has to stay at 9 and not reach 29.
    ASSERT_TRUE(engine.Poke(ds3rxtest::kLevel, 0, 2));
    ASSERT_TRUE(engine.Poke(ds3rxtest::kCodeErr, 20, 2));
    engine.Pass(10);
    EXPECT_EQ(ppResultCodeErrCnt[0]->Read(0), 9u);
}

// ---- Frequency and level

TEST(Ds3RxFrequency, OffsetAndTheWrapOfTheTwentyThreeBitCounter)
{
    const struct {
        const char* name;
        int32_t offsetCounts;  // in the 10-tick window
        double ppm;
    } cases[] = {{"nominal", 0, 0.0}, {"44 737 000", 1000, 22.353}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs3RxEngine engine;
        Line(engine, DS3_UNFRAM);
        // This start is 255 counts below the top of 23 bits, so the first tick already wraps:
        // 8388352 + 4473600 reads back as 4473344, and the difference modulo 8388608 is 4473600
        // again. A tick advances less than one full turn, so the difference stays unambiguous.
        uint32_t counter = 0x7FFF00;  // wraps at 23 bits within the window
        ASSERT_TRUE(engine.Poke(ds3rxtest::kFreq, counter, 4));
        // The first pass takes the starting reading. The ten after it make up the window.
        engine.Pass();
        for (int tick = 0; tick < 10; ++tick) {
            // The whole offset falls in the fifth tick, so the result has to come from the sum
            // over the window and not from one tick or the last one.
            counter += kDs3PerTick + (tick == 4 ? c.offsetCounts : 0);
            ASSERT_TRUE(engine.Poke(ds3rxtest::kFreq, counter & 0x7FFFFF, 4));
            engine.Pass();
        }
        ASSERT_TRUE(ppResult45MFreq[0]->IsValid(0));
        // Floats of this size are 4 apart, so the expected value takes the same rounding through
        // float. Both rates here are multiples of 4 and come through exactly.
        EXPECT_EQ(ppResult45MFreq[0]->Read(0), static_cast<uint32_t>(static_cast<float>(44736000 + c.offsetCounts)));
        // 1000 counts over 44736000 are 22.353 parts per million.
        EXPECT_NEAR(ppResult45MOffsetFreq[0]->Read(0), c.ppm, 1e-3);
        EXPECT_FALSE(ppResult45MSts1Cur[0]->Read(0));
    }
}

TEST(Ds3RxLevel, VoltsDbAndDbmFromTheRawLevel)
{
    CDs3RxEngine engine;
    ASSERT_TRUE(engine.Ds3Line(DS3_UNFRAM));
    // The signal helper is not called here, since the test sets the level itself. 500 lies above
    // the limit of 123 and so counts as a signal.
    ASSERT_TRUE(engine.Poke(ds3rxtest::kLevel, 500, 2));
    engine.Pass(2);
    // 0.00196662685 V a count with no gain stage in; dB against 2.0 V, dBm
    // of the peak into 75 ohms.
    const double level = 500 * 0.00196662685;
    EXPECT_NEAR(ppResult45MLevel[0]->Read(0), 0.98331, 1e-5);
    // Each level is checked against the formula and then against a plain number, so an error
    // shared by the formula and the engine would still show.
    EXPECT_NEAR(ppResult45MLeveldB[0]->Read(0), 20 * std::log10(level / 2.0), 1e-4);
    EXPECT_NEAR(ppResult45MLeveldB[0]->Read(0), -6.167, 1e-3);
    // Half of 0.98331 V times 0.707 is 0.3476 V, which into 75 ohms gives 1.611 mW, or 2.071 dBm.
    EXPECT_NEAR(ppResult45MLeveldBm[0]->Read(0), 10 * std::log10(std::pow(level / 2 * 0.707, 2) / 75 * 1000), 1e-4);
    EXPECT_NEAR(ppResult45MLeveldBm[0]->Read(0), 2.071, 1e-3);
    EXPECT_FALSE(ppResult45MCbitData[0]->IsValid(0)) << "nothing writes the C-bit data";
}

// ---- Jitter

class Ds3RxJitter : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so each jitter test starts from its own
    // engine on an unframed line.
    void SetUp() override { Line(engine, DS3_UNFRAM); }
    // Peaks in detector counts, 24-bit two's complement.
    bool Peaks(int32_t pos, int32_t neg, int32_t pos2, int32_t neg2)
    {
        // The value is cast to unsigned and cut to 24 bits, so -1000 is sent as 16776216, its
        // two's complement form.
        auto w = [](int32_t v) { return std::to_string(static_cast<uint32_t>(v) & 0xFFFFFF); };
        return engine.Control("jitter 0 pdh " + w(pos) + " " + w(neg) + " " + w(pos2) + " " + w(neg2)) == "ok";
    }
    CDs3RxEngine engine;
};

TEST_F(Ds3RxJitter, PeakToPeakLessTheOffsetAgainstTheFiltersLimit)
{
    const double ui = 18432;
    const struct {
        const char* name;
        int32_t filter;
        int32_t peak;  // positive peak of the filter's detector; the rest read 0
        bool pass;
    } cases[] = {
        // 5.0 UI after the 0.052 offset: 5.052 UI = 93118.5 counts.
        {"HP1LP just below 5.0", 0, 93118, true},
        {"HP1LP just above 5.0", 0, 93120, false},
        // 0.1 after 0.053: 0.153 UI = 2820.1 counts.
        {"HP2LP just below 0.1", 1, 2819, true},
        {"HP2LP just above 0.1", 1, 2822, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The filter cannot be changed while a jitter test runs, so this write relies on the round
        // before having stopped its test at the end of the loop.
        ASSERT_TRUE(engine.Write([&] { ppParamRx45MJitterMeasFilter[0]->Write(c.filter, 0); }));
        // Filter 0 reads the first pair of peaks and filter 1 the second. The other pair stays at
        // 0, so reading the wrong detector would give a negative value.
        ASSERT_TRUE(c.filter == 0 ? Peaks(c.peak, 0, 0, 0) : Peaks(0, 0, c.peak, 0));
        engine.StartJitter();
        engine.Pass(10);
        ASSERT_TRUE(ppResultJitterMeasCur[0]->IsValid(0));
        // 93118 counts come to 4.99997 UI after the offset and 93120 to 5.00008. The tolerance of
        // 1e-5 is finer than the distance of either from the limit.
        EXPECT_NEAR(ppResultJitterMeasCur[0]->Read(0), c.peak / ui - (c.filter == 0 ? 0.052 : 0.053), 1e-5);
        EXPECT_EQ(ppResultJitterMeasPassCur[0]->Read(0), c.pass);
        // Firing the trigger queues the stop, and running the events carries it out. The loop
        // shares one engine, so both steps come before the next filter write.
        ppJitterMeasStatusTrigStop[0]->FireEvent();
        engine.Generic().RunEvents();
    }
}

TEST_F(Ds3RxJitter, LineJitterOnTheMainTestEndsItWithTheLossOfSignal)
{
    // Switching wander on is what makes the line jitter flag true, as the next line confirms, so
    // the main test measures jitter with no jitter test started.
    ASSERT_TRUE(engine.Write([] { ppParamWander[0]->Write(true, 0); }));
    ASSERT_TRUE(ppParamRx45MLineJitter[0]->Read(0));
    // Peaks of +1000 and -1000 are 2000 counts apart, 0.1085 UI before the offsets. Both detectors
    // get the same peaks, so the two results differ by their offsets alone, 0.052 and 0.053.
    ASSERT_TRUE(Peaks(1000, -1000, 1000, -1000));
    engine.StartMeasurement();
    engine.Pass(10);
    ASSERT_TRUE(ppResultJitterMeasCurHp1[0]->IsValid(0));
    EXPECT_NEAR(ppResultJitterMeasCurHp1[0]->Read(0), 2000 / 18432.0 - 0.052, 1e-5);
    EXPECT_NEAR(ppResultJitterMeasCurHp2[0]->Read(0), 2000 / 18432.0 - 0.053, 1e-5);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_TRUE(engine.Poke(ds3rxtest::kLevel, 0, 2));
    engine.Pass();
    // The pass marks the jitter result as not ok, but the main test is ended by an event. The
    // measure flag is therefore read after the events have run.
    EXPECT_FALSE(ppResultJitterMeasOkHp1[0]->Read(0));
    engine.Generic().RunEvents();
    EXPECT_FALSE(ppParamMeasure[0]->Read(0)) << "the loss of signal ended the main test";
}

// ---- Construction

TEST(Ds3RxBlock, TwoInstancesBuiltAndTornDown)
{
    {
        // The inner scope destroys the engine before the checks below, which need the state left
        // by its teardown.
        CDs3RxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamRx45MFraming[i], nullptr);
            EXPECT_NE(ppParamRx45MWanderFilename[i], nullptr);
            EXPECT_NE(ppAlarmResult45MFeacEqFailNsa[i], nullptr);
            EXPECT_NE(ppSample45MPulse[i], nullptr);
            EXPECT_NE(ppResult45MPulsePass[i], nullptr);
        }
        // The first instance is put on a line and run for a few passes, so the teardown is tried
        // on a block that has been working as well as on an idle one.
        ASSERT_TRUE(engine.Ds3Line(DS3_CBIT));
        engine.Pass(3);
    }
    // The global arrays must hold null again for both instances, or a later engine or test would
    // find pointers to destroyed objects.
    EXPECT_EQ(ppParamRx45MFraming[0], nullptr);
    EXPECT_EQ(ppParamRx45MFraming[1], nullptr);
    EXPECT_EQ(ppAlarmResult45MOof[1], nullptr);
    EXPECT_EQ(ppResult45MLevel[1], nullptr);
}

}  // namespace
