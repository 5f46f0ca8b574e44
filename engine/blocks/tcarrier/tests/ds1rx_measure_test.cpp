// The 1.5 Mbit/s receive measurement from the stand-in's registers, passes
// run by hand: AIS with and without the frame, LOF and yellow under AIS,
// the loss-of-signal threshold, ones density, the suppression by the DS3
// and the SDH paths, the SF and ESF writers of one result, the framing-bit
// and CRC-6 ratios, the level in volts, dB and dBm, the jitter limits, the
// timeslot bytes, the loop-code detector samples, the DSX-1 pulse test on a
// synthesised capture, two instances, and the OOF results and event that
// nothing writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1PulseMask.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/tests/support/Ds1RxTestSupport.h"
#include "engine/blocks/tcarrier/tests/support/PulseMaskLimit.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/ResultManager.h"

namespace {

using namespace ds1rxtest;
using tcarriertest::MaskLimit;

// A DS1 line of the framing, with a signal.
void Line(CDs1RxEngine& engine, int32_t framing)
{
    // ASSERT macros need a void function and leave just this helper when they fail; the calling
    // test then carries on with its next statement.
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Ds1Line(framing)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.SignalPresent());
}

// ---- Alarms

TEST(Ds1RxAlarms, StatusBitsAsAlarms)
{
    // The fifth to eighth columns are the expected readings. A framed line needs the AIS and LOF
    // bits together to show AIS, and LOF then reads as suppressed instead of raised. Yellow has
    // one status bit for SF and another for ESF, so the wrong bit for the framing must leave the
    // result false.
    const struct {
        const char* name;
        int32_t framing;
        uint8_t status;
        bool ais, lof, lofSuppressed, yell;
    } cases[] = {
        {"framed all ones: AIS, not LOF", DS1_SF, kAis | kLof | kYell, true, false, true, false},
        {"ESF all ones", DS1_ESF, kAis | kLof | kYellEsf, true, false, true, false},
        {"AIS bit while in frame", DS1_SF, kAis, false, false, false, false},
        {"LOF alone", DS1_SF, kLof, false, true, false, false},
        {"SF yellow", DS1_SF, kYell, false, false, false, true},
        {"ESF yellow", DS1_ESF, kYellEsf, false, false, false, true},
        {"the SF bit under ESF", DS1_ESF, kYell, false, false, false, false},
        {"unframed AIS follows its bit", DS1_UNFRAM, kAis, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine per case keeps alarm state from one row out of the next.
        CDs1RxEngine engine;
        Line(engine, c.framing);
        ASSERT_TRUE(engine.Poke(kStatus, c.status));
        engine.Pass(2);
        EXPECT_EQ(ppResult1M5AisCur[0]->Read(0), c.ais);
        // Without framing the LOF result must be invalid, which is a different state from valid
        // and false, so its value is not read here.
        if (c.framing != DS1_UNFRAM) {
            EXPECT_EQ(ppResult1M5LofCur[0]->Read(0), c.lof);
            // Read and ReadSuppressed together tell a hidden alarm from an absent one: under AIS
            // the pair is false and true, on a line without LOF it is false and false.
            EXPECT_EQ(ppResult1M5LofCur[0]->ReadSuppressed(0), c.lofSuppressed);
            EXPECT_EQ(ppResult1M5YellCur[0]->Read(0), c.yell);
        } else {
            EXPECT_FALSE(ppResult1M5LofCur[0]->IsValid(0)) << "no frame to lose";
        }
    }
}

TEST(Ds1RxAlarms, LossOfSignalBelow74)
{
    // The threshold is strict: 73 raises loss of signal and 74 does not.
    const struct {
        uint16_t level;
        bool los;
    } cases[] = {{73, true}, {74, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CDs1RxEngine engine;
        Line(engine, DS1_SF);
        // Both low bits are set so that the excess-zeros and B8ZS results have something to show
        // at level 74; when they read false at 73 and 0, the loss of signal is the cause.
        ASSERT_TRUE(engine.Poke(kExcess0s, 0x03));
        ASSERT_TRUE(engine.Poke(ds1rxtest::kLevel, c.level, 2));
        engine.Pass(2);
        EXPECT_EQ(ppAlarmResultLos[0]->Read(), c.los);
        EXPECT_EQ(ppResult1M5Excess0sCur[0]->Read(0), !c.los) << "suppressed by LOS";
        EXPECT_EQ(ppResult1M5B8zsCur[0]->Read(0), !c.los);
    }
}

TEST(Ds1RxAlarms, OnesDensityBelowOneInEight)
{
    // The alarm needs strictly fewer ones than an eighth of the clocks: 154400 / 8 = 19300, so
    // 19299 raises it and 19300 does not. Zero clocks gives no ratio to judge and must stay quiet,
    // although zero ones would otherwise look like the worst density.
    const struct {
        const char* name;
        uint32_t ones, clocks;
        bool alarm;
    } cases[] = {
        {"19 299 of 154 400", 19299, 154400, true},
        {"19 300 of 154 400 is exactly 1/8", 19300, 154400, false},
        {"no clocks is no alarm", 0, 0, false},
        {"all ones", 154400, 154400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        ASSERT_TRUE(engine.Ds1Line(DS1_SF));
        // A level of 1000 is far above the loss-of-signal threshold of 74, so that alarm cannot
        // interfere with the density result.
        ASSERT_TRUE(engine.Poke(ds1rxtest::kLevel, 1000, 2));
        ASSERT_EQ(engine.Control("script add " + std::to_string(kOnes) + " 4 " + std::to_string(c.ones)), "ok");
        ASSERT_EQ(engine.Control("script add " + std::to_string(ds1rxtest::kFreq) + " 4 " + std::to_string(c.clocks)),
                  "ok");
        engine.Pass(3);
        EXPECT_EQ(ppResult1M5OnesDensityCur[0]->Read(0), c.alarm);
    }
}

TEST(Ds1RxAlarms, Ds3AndPathAlarmsSuppressAis)
{
    // The table holds the result arrays and not their elements, because no engine exists yet when
    // it is built. The element for instance 0 is looked up inside the loop, after the engine has
    // been constructed.
    const struct {
        const char* name;
        CAlarmResult** superior;
    } cases[] = {
        {"DS3 AIS", ppAlarmResult45MAis},  {"DS3 OOF", ppAlarmResult45MOof},  {"DS3 idle", ppAlarmResult45MIdle},
        {"TU-AIS", ppAlarmResultSdhTuAis}, {"TU-LOP", ppAlarmResultSdhTuLop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        Line(engine, DS1_UNFRAM);
        // Declared after the engine, so it is destroyed before the engine whose alarm manager it
        // was given. Keep this order.
        blocktest::CSwitchedAlarm superior(ppAlarmManager[0], c.superior[0]);
        ASSERT_TRUE(engine.Poke(kStatus, kAis));
        engine.Pass(2);
        // AIS has to be up first; otherwise the false reading after the switch would prove nothing
        // about suppression.
        ASSERT_TRUE(ppResult1M5AisCur[0]->Read(0)) << "before";
        superior.on = true;
        engine.Pass(2);
        EXPECT_FALSE(ppResult1M5AisCur[0]->Read(0));
        EXPECT_TRUE(ppResult1M5AisCur[0]->ReadSuppressed(0));
    }
    // LOF by the DS3 alarms directly, by the path's through AIS: a
    // suppressed AIS suppresses what it lists.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on LOF");
        CDs1RxEngine engine;
        Line(engine, DS1_SF);
        blocktest::CSwitchedAlarm superior(ppAlarmManager[0], c.superior[0]);
        ASSERT_TRUE(engine.Poke(kStatus, kLof));
        engine.Pass(2);
        ASSERT_TRUE(ppResult1M5LofCur[0]->Read(0)) << "before";
        superior.on = true;
        engine.Pass(2);
        EXPECT_FALSE(ppResult1M5LofCur[0]->Read(0));
        EXPECT_TRUE(ppResult1M5LofCur[0]->ReadSuppressed(0));
        // The status register holds just the LOF bit here, so AIS reads as suppressed without
        // having been raised itself.
        EXPECT_TRUE(ppResult1M5AisCur[0]->ReadSuppressed(0)) << "AIS carries the suppression";
    }
}

TEST(Ds1RxAlarms, SfAndEsfYellowWriteOneResultWithoutAGap)
{
    CDs1RxEngine engine;
    Line(engine, DS1_SF);
    // With both yellow bits set, the result should be true under either framing, so a drop after
    // the change of framing can only come from the handover between the two writers.
    ASSERT_TRUE(engine.Poke(kStatus, kYell | kYellEsf));
    engine.Pass(2);
    EXPECT_TRUE(ppResult1M5YellCur[0]->Read(0));
    ASSERT_TRUE(engine.Write([] { ppParamRx1M5Framing[0]->Write(DS1_ESF, 0); }));
    // A single pass is enough to expose a gap: the result must be valid and true on the first pass
    // after the framing changes.
    engine.Pass();
    EXPECT_TRUE(ppResult1M5YellCur[0]->IsValid(0));
    EXPECT_TRUE(ppResult1M5YellCur[0]->Read(0)) << "the ESF writer took over";
    // Leaving just the SF bit set while the framing is ESF shows that the SF writer has let go of
    // the shared result.
    ASSERT_TRUE(engine.Poke(kStatus, kYell));
    engine.Pass();
    EXPECT_FALSE(ppResult1M5YellCur[0]->Read(0)) << "the SF bit no longer counts";
}

// ---- Errors

TEST(Ds1RxErrors, RatiosDivideByWhatATickCanFlag)
{
    // The last column is the number of bits that can be flagged in one pass, a tenth of a second:
    // 400 for SF framing, 200 for ESF framing and 154400 for CRC-6, whose ratio is taken over the
    // whole line rate.
    const struct {
        const char* name;
        int32_t framing;
        uint16_t counter;
        int bytes;
        CUint64Result** count;
        CFloatResult** rate;
        double perTick;
    } cases[] = {
        // SF: 8000 Ft and Fs bits a second, half of them Ft bits counted... per
        // tick 400 framing bits; ESF: 2000 FPS bits a second, 200 a tick.
        {"SF framing bits", DS1_SF, kFtErr, 2, ppResult1M5FasErrCnt, ppResult1M5FasErrRate, 8000 / 2 / 10.0},
        {"ESF framing bits", DS1_ESF, kFpsErr, 1, ppResult1M5FasErrCnt, ppResult1M5FasErrRate, 2000 / 10.0},
        {"CRC-6", DS1_ESF, kCrcErr, 1, ppResult1M5CrcErrCnt, ppResult1M5CrcErrRate, 1544000 / 10.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        Line(engine, c.framing);
        engine.StartMeasurement();
        // The counter is set once, after the measurement has started, and the count is still 10
        // after 100 passes: a register value must be added once and not again on each pass.
        ASSERT_TRUE(engine.Poke(c.counter, 10, c.bytes));
        engine.Pass(100);
        EXPECT_EQ(c.count[0]->Read(0), 10u);
        // Over 100 passes the expected ratios are 10 / 40000 = 2.5e-4 for SF, 10 / 20000 = 5e-4
        // for ESF and about 6.5e-7 for CRC-6. The tolerance is a thousandth of the expected value,
        // because a fixed one would be meaningless across that range.
        EXPECT_NEAR(c.rate[0]->Read(0), 10 / (100 * c.perTick), 1e-3 * 10 / (100 * c.perTick));
    }
}

TEST(Ds1RxErrors, FramingBitAndCrcErrorsStopWithLof)
{
    CDs1RxEngine engine;
    Line(engine, DS1_ESF);
    engine.StartMeasurement();
    ASSERT_TRUE(engine.Poke(kStatus, kLof));
    // LOF is given two passes to take effect before the error counters move. If the errors came
    // first, they could be counted legitimately and the zeros below would not hold.
    engine.Pass(2);
    ASSERT_TRUE(engine.Poke(kCrcErr, 5));
    ASSERT_TRUE(engine.Poke(kFpsErr, 5));
    engine.Pass(10);
    EXPECT_EQ(ppResult1M5CrcErrCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResult1M5FasErrCnt[0]->Read(0), 0u);
}

TEST(Ds1RxFrequency, OffsetFromTheNominalClock)
{
    CDs1RxEngine engine;
    ASSERT_TRUE(engine.Ds1Line(DS1_SF));
    ASSERT_TRUE(engine.Poke(ds1rxtest::kLevel, 1000, 2));
    ASSERT_EQ(engine.Control("script add " + std::to_string(ds1rxtest::kFreq) + " 4 154416"), "ok");
    engine.Pass(12);
    // The scripted 154416 clocks belong to a tenth of a second, so the frequency is 1544160 Hz,
    // 160 Hz above nominal. The offset is in parts per million: 160 / 1544000 is about 103.6.
    EXPECT_EQ(ppResult1M5Freq[0]->Read(0), 1544160u);
    EXPECT_NEAR(ppResult1M5OffsetFreq[0]->Read(0), 160 * 1e6 / 1544000, 1e-2);
}

// ---- Level

TEST(Ds1RxLevel, VoltsDbAndDbmFromTheRawLevel)
{
    CDs1RxEngine engine;
    Line(engine, DS1_SF);
    // Poked after Line, so that this value replaces the level set up there.
    ASSERT_TRUE(engine.Poke(ds1rxtest::kLevel, 500, 2));
    engine.Pass(2);
    // 0.006976744 V a count with no gain stage in; dB against 6.0 V, dBm
    // of the peak into the DS1 input's 100 ohms.
    const double level = 500 * 0.006976744;
    ASSERT_TRUE(ppResult1M5Level[0]->IsValid(0));
    EXPECT_NEAR(ppResult1M5Level[0]->Read(0), 3.488372, 1e-5);
    // Each logarithmic result is checked against its formula and against a literal, so a slip in
    // the formula as written here shows up too. 3.488 / 6.0 = 0.5814 gives -4.711 dB.
    EXPECT_NEAR(ppResult1M5LeveldB[0]->Read(0), 20 * std::log10(level / 6.0), 1e-4);
    EXPECT_NEAR(ppResult1M5LeveldB[0]->Read(0), -4.711, 1e-3);
    // Half the level times 0.707 is the RMS voltage, 1.2331 V; squared over 100 ohms that is 15.21
    // mW, or 11.820 dBm.
    EXPECT_NEAR(ppResult1M5LeveldBm[0]->Read(0), 10 * std::log10(std::pow(level / 2 * 0.707, 2) / 100 * 1000), 1e-4);
    EXPECT_NEAR(ppResult1M5LeveldBm[0]->Read(0), 11.820, 1e-3);
}

// ---- Jitter

TEST(Ds1RxJitter, EachFilterAgainstItsLimit)
{
    // Counts in one unit interval; the raw peaks in the table are in these counts.
    const double ui = 24832;
    // A second passes while it does not exceed the filter's limit: 5.0 UI
    // (124160 counts) or 0.1 UI (2483.2).
    const struct {
        const char* name;
        int32_t filter;
        int32_t peak;
    } cases[] = {
        {"HP1LP just below 5.0", 0, 124159}, {"HP1LP at 5.0", 0, 124160},       {"HP1LP just above 5.0", 0, 124161},
        {"HP2LP just below 0.1", 1, 2483},   {"HP2LP just above 0.1", 1, 2484},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit itself passes: 124160 is exactly 5.0 * 24832. The 0.1 UI limit falls between
        // two counts, at 2483.2, so there is no case on it, just 2483 below and 2484 above.
        const bool pass = c.peak <= (c.filter == 0 ? 5.0 : 0.1) * ui;
        CDs1RxEngine engine;
        Line(engine, DS1_UNFRAM);
        // Formats a value as a 24-bit field; a negative one would come out in two's complement.
        // The peaks in this table are positive and pass through unchanged.
        auto w = [](int32_t v) { return std::to_string(static_cast<uint32_t>(v) & 0xFFFFFF); };
        ASSERT_TRUE(engine.Write([&] { ppParamRx1M5JitterMeasFilter[0]->Write(c.filter, 0); }));
        // The peak goes in the first field for filter 0 and in the third for filter 1, with zeros
        // elsewhere, so reading the other filter's field would give 0 and not the expected jitter.
        const std::string peaks = c.filter == 0 ? w(c.peak) + " 0 0 0" : "0 0 " + w(c.peak) + " 0";
        ASSERT_EQ(engine.Control("jitter 0 pdh " + peaks), "ok");
        engine.StartJitter();
        engine.Pass(10);
        ASSERT_TRUE(ppResultJitterMeasCur[0]->IsValid(0));
        // One count is about 4e-5 UI, so a tolerance of 1e-5 still tells neighbouring counts
        // apart.
        EXPECT_NEAR(ppResultJitterMeasCur[0]->Read(0), c.peak / ui, 1e-5);
        EXPECT_EQ(ppResultJitterMeasPassCur[0]->Read(0), pass);
    }
}

// ---- Timeslot bytes and detectors

TEST(Ds1RxData, TimeslotBytesFromTheMemory)
{
    CDs1RxEngine engine;
    Line(engine, DS1_ESF);
    std::string line = "pdh 0 ds1ts 0";
    std::vector<uint8_t> expected;
    for (int ts = 0; ts < 24; ++ts) {
        // The 24 bytes are all different, so swapped or shifted timeslots are noticed. Slots 0 to
        // 14 give 18 * ts, up to 252; from slot 15 the modulo starts again, giving 15, 33 and so
        // on up to 159, and nothing overflows a byte.
        expected.push_back(static_cast<uint8_t>(0x11 * (ts % 15) + ts));
        line += " " + std::to_string(expected.back());
    }
    ASSERT_EQ(engine.Control(line), "ok");
    engine.Pass(2);
    ASSERT_TRUE(ppResult1M5Data[0]->IsValid(0));
    for (int ts = 0; ts < 24; ++ts)
        EXPECT_EQ(ppResult1M5Data[0]->Read(static_cast<uint32_t>(ts), 0), expected[static_cast<size_t>(ts)]) << ts;
    // Offset 24 is the first one past the end, and the refusal text is compared word for word, so
    // rewording it breaks this test.
    ASSERT_EQ(engine.Control("pdh 0 ds1ts 24 1"),
              "fail usage: pdh SET e1ts|ds1ts OFFSET BYTE..., OFFSET 0..23, within the 24 bytes");
}

TEST(Ds1RxDetectors, InbandDetectorsFollowTheLinePattern)
{
    // The selected set decides which codes count: 10000 is the up code for CSU but means nothing
    // under NIU. A code written twice over, 100100, is the same repeating line signal as 100 and
    // must be detected alike.
    const struct {
        const char* set;
        int32_t value;
        const char* line;
        bool up, down;
    } cases[] = {
        {"NIU up", DS1_EMUL_NIU, "11000", true, false},
        {"NIU down", DS1_EMUL_NIU, "11100", false, true},
        {"NIU with the CSU up code", DS1_EMUL_NIU, "10000", false, false},
        {"CSU up", DS1_EMUL_CSU, "10000", true, false},
        {"CSU down", DS1_EMUL_CSU, "100", false, true},
        {"CSU down doubled", DS1_EMUL_CSU, "100100", false, true},
        {"no code", DS1_EMUL_CSU, "none", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        CDs1RxEngine engine;
        Line(engine, DS1_ESF);
        ASSERT_TRUE(engine.Write([&] {
            ppParamRx1M5LoopEmulationOn[0]->Write(true, 0);
            ppParamRx1M5LoopEmulation[0]->Write(c.value, 0);
        }));
        ASSERT_EQ(engine.Control(std::string("ds1 0 inband ") + c.line), "ok");
        // Bits 0 and 1 start at zero, so a detector bit found set afterwards was not put there by
        // this poke.
        ASSERT_TRUE(engine.Poke(ds1rxtest::kEmulStatus, 0x3C)) << "the data-link bits stay as set";
        engine.Pass(2);
        // Reads the register back from the module, because the subject is the detector bits
        // themselves and not a result derived from them.
        const int status = engine.Generic().Server().Module().Read(ds1rxtest::kEmulStatus);
        EXPECT_EQ(status & 0x01, c.up ? 1 : 0);
        EXPECT_EQ(status & 0x02, c.down ? 2 : 0);
        EXPECT_EQ(status & 0x3C, 0x3C);
    }
}

// ---- Pulse template

// Isolated marks (+1, three spaces, -1, three spaces) halfway between the
// template's limits, sampled 11.937824 times a unit interval for pulse
// unit 0; the template's origin lies 0.77 unit interval before the centre.
// level: the value of every point instead (a flat capture).
std::string Ds1Capture(int level = -1)
{
    // Eight unit intervals that repeat, with marks of alternating polarity far enough apart to be
    // judged as isolated pulses.
    const int period[] = {1, 0, 0, 0, -1, 0, 0, 0};
    std::string load = "pulse 0 0 points 0";
    for (uint32_t i = 0; i < kDs1PulsePoints; ++i) {
        // Position of the sample in unit intervals.
        const double t = i / 11.937824;
        double value = 0;
        // A pulse shape reaches beyond its own interval, so the contributions of the two intervals
        // on either side are added as well.
        for (int64_t k = static_cast<int64_t>(t) - 2; k <= static_cast<int64_t>(t) + 2; ++k) {
            // At the start of the capture k begins at -2. Such intervals must be skipped before
            // period is indexed, since k % 8 would be negative.
            if (k < 0)
                continue;
            // Time on the template's axis. 647.67 ns is one unit interval at 1.544 Mbit/s, so the
            // centre of an interval, k + 0.5, lands at 0.77 * 647.67, about 499 ns.
            const double ns = (t - (k + 0.5) + 0.77) * 647.67;
            value += period[k % 8] *
                     (MaskLimit(Ds1PulseMax, Ds1PulseMaxPoints, ns) + MaskLimit(Ds1PulseMin, Ds1PulseMinPoints, ns)) /
                     2;
        }
        // The zero line sits at 256 with 90 counts per unit of amplitude: +1 becomes 346 and -1
        // becomes 166. A flat capture of level 0 therefore lies far below the zero line and not on
        // it.
        load += " " + std::to_string(level >= 0 ? level : static_cast<int>(std::lround(256 + 90 * value)));
    }
    return load;
}

TEST(Ds1RxPulse, VerdictOfASynthesisedCapture)
{
    const struct {
        const char* name;
        std::string capture;
        int32_t verdict;
    } cases[] = {
        {"template-shaped pulses pass", Ds1Capture(), 0},
        {"a capture of zeros has no signal", Ds1Capture(0), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1RxEngine engine;
        Line(engine, DS1_SF);
        ASSERT_EQ(engine.Control(c.capture), "ok");
        engine.StartPulse();
        // Runs until a verdict appears, with 4000 passes as the bound, so a test that never
        // finishes fails at the assertion below instead of hanging.
        for (int pass = 0; pass < 4000 && !ppResult1M5PulsePass[0]->IsValid(0); ++pass)
            engine.Pass();
        ASSERT_TRUE(ppResult1M5PulsePass[0]->IsValid(0));
        EXPECT_EQ(ppResult1M5PulsePass[0]->Read(0), c.verdict);
        // The pulse figures must be valid just when the verdict is 0; a capture without signal
        // gets a verdict but no measurements.
        EXPECT_EQ(ppResult1M5PosPulseWidth[0]->IsValid(0), c.verdict == 0);
        EXPECT_EQ(ppResult1M5NegPulse[0]->IsValid(0), c.verdict == 0);
    }
}

// ---- Construction

TEST(Ds1RxBlock, TwoInstancesBuiltAndTornDown)
{
    {
        // The inner scope destroys the engine before the checks that follow it, which expect the
        // global pointers of both instances to be null again.
        CDs1RxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamRx1M5Framing[i], nullptr);
            EXPECT_NE(ppStatusRx1M5LoopEmulDownStop[i], nullptr);
            EXPECT_NE(ppAlarmResult1M5OnesDensity[i], nullptr);
            EXPECT_NE(ppSample1M5Data[i], nullptr);
            EXPECT_NE(ppResult1M5LoopbackRemoteCommand[i], nullptr);
        }
        ASSERT_TRUE(engine.Ds1Line(DS1_ESF));
        engine.Pass(3);
    }
    EXPECT_EQ(ppParamRx1M5Framing[0], nullptr);
    EXPECT_EQ(ppParamRx1M5Framing[1], nullptr);
    EXPECT_EQ(ppAlarmResult1M5Ais[1], nullptr);
    EXPECT_EQ(ppResult1M5Level[1], nullptr);
}

TEST(Ds1RxResults, UnwrittenResultsAreFoundByKeyAndStayInvalid)
{
    CDs1RxEngine engine;
    Line(engine, DS1_ESF);
    engine.StartMeasurement();
    engine.Pass(12);
    for (const char* key : {"1M5:OOF:CUR", "1M5:OOF:HIST", "1M5:OOF:CNT", "1M5:VF:SN", "1M5:VF:3K", "1M5:VF:PSOPH"}) {
        SCOPED_TRACE(key);
        // Found by key, since a result that nothing writes must still be registered. The assertion
        // on the next line guards the dereference.
        CResult* result = ppResultManager[0]->FindResult(key);
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->IsValid(0));
    }
}

// The events of the instance's log since the last drain, by id.
std::vector<int32_t> EventIds()
{
    std::vector<int32_t> ids;
    while (CEvent* e = ppEventLog[0]->getNextEvent()) {
        // The caller owns each event taken from the log. The id is read while this owner is alive,
        // and the event is freed at the end of the iteration.
        const std::unique_ptr<CEvent> owned(e);
        ids.push_back(e->getEventId());
    }
    return ids;
}

// LOF starts and stops its event; nothing posts the OOF event 1002.
TEST(Ds1RxResults, LofPostsItsEventsAndNothingPostsOof)
{
    CDs1RxEngine engine;
    Line(engine, DS1_SF);
    // Drains the log and drops the ids, so events posted while the line was set up are not counted
    // below.
    EventIds();
    engine.StartMeasurement();
    ASSERT_TRUE(engine.Poke(kStatus, kLof));
    engine.Pass(12);
    // Clearing the bit ends the LOF. Start and stop carry the same id, hence the expected count of
    // two. Twelve passes are a little over a second.
    ASSERT_TRUE(engine.Poke(kStatus, 0));
    engine.Pass(12);
    const std::vector<int32_t> ids = EventIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1001), 2) << "start and stop";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1002), 0);
    EXPECT_TRUE(ppResult1M5LofCnt[0]->IsValid(0));
    EXPECT_FALSE(ppResult1M5OofCnt[0]->IsValid(0));
}

}  // namespace
