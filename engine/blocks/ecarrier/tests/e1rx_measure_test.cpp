// The 2 Mbit/s receive measurement from the stand-in's registers, passes
// run by hand: the evaluations each framing enables, alarms and their
// suppression, the LOF of a second of CRC-4 errors, loss of signal, error
// counts and ratios, level, timeslot bytes and Sa bits, the VF channel,
// wander, jitter, the pulse mask, and two instances built and torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/blocks/ecarrier/E1PulseMask.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/WanderSaveEval.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/PulseMaskEval.h"

namespace {

using namespace blocktest::values;
using namespace e1rxtest;

// A level well above both inputs' loss-of-signal thresholds.
bool SignalPresent(CE1RxEngine& engine)
{
    // 1000 compares with 85 balanced and 53 unbalanced, the lowest counts
    // LossOfSignalBelowEachInputsThreshold takes as a signal.
    return engine.Poke(kLevel, 1000, 2);
}

// ---- What each framing evaluates

struct SResult {
    const char* name;
    // The array itself, not its element: the tables are filled before an engine exists, and the
    // elements are set only while one lives. Slot 0 is the first instance.
    CResult* const* slots;
};

// Result arrays of different classes go into one table by viewing their slots as CResult pointers,
// which needs the CResult part to start at the object's own address. The stringised array name is
// what the expected lists are matched against, so both spellings must agree.
#define E1_RESULT(Array)                                   \
    SResult                                                \
    {                                                      \
#Array, reinterpret_cast < CResult* const*>(Array) \
    }

// Each case builds a fresh engine, runs it past a second and checks every result in the table both
// ways: the listed ones must be valid and the others invalid, so an evaluation enabled by mistake
// fails as surely as one left out.
TEST(E1RxEvaluations, EachFramingEnablesItsEvaluations)
{
    const std::vector<SResult> all = {
        E1_RESULT(ppResult2MAisCur),       E1_RESULT(ppResultCodeErrCur),  E1_RESULT(ppResult2MFreq),
        E1_RESULT(ppResult2MLevel),        E1_RESULT(ppResult2MLofCur),    E1_RESULT(ppResult2MRdiCur),
        E1_RESULT(ppResult2MFasErrCur),    E1_RESULT(ppResult2MData),      E1_RESULT(ppResult2MSaBits),
        E1_RESULT(ppResult2MLomfCur),      E1_RESULT(ppResult2MCrcErrCur), E1_RESULT(ppResult2MReiErrCur),
        E1_RESULT(ppResult2MSlipAlarmCur),
    };
    // The results written after a second, by name; the rest stay invalid.
    const std::vector<std::string> line = {"ppResult2MAisCur", "ppResultCodeErrCur", "ppResult2MFreq",
                                           "ppResult2MLevel", "ppResult2MSlipAlarmCur"};
    // These are added by every framing except UNFRAM, also behind a demultiplexer.
    const std::vector<std::string> framed = {"ppResult2MLofCur", "ppResult2MRdiCur", "ppResult2MFasErrCur",
                                             "ppResult2MData", "ppResult2MSaBits"};
    // The first list is taken by value, so the shared lists stay unchanged while the copy grows.
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // PCM31C and PCM30C add all three; PCM30 adds LOMF alone, since it has a multiframe but no
    // CRC-4.
    const std::vector<std::string> crc = {"ppResult2MLomfCur", "ppResult2MCrcErrCur", "ppResult2MReiErrCur"};
    const struct {
        const char* name;
        int32_t high;
        int32_t framing;
        std::vector<std::string> valid;
    } cases[] = {
        {"UNFRAM on the line", HI_2M, E1_UNFRAM, line},
        {"PCM31", HI_2M, E1_PCM31, join(line, framed)},
        {"PCM31C", HI_2M, E1_PCM31C, join(join(line, framed), crc)},
        {"PCM30", HI_2M, E1_PCM30, join(join(line, framed), {"ppResult2MLomfCur"})},
        {"PCM30C", HI_2M, E1_PCM30C, join(join(line, framed), crc)},
        {"UNFRAM out of the 8M demultiplexer", HI_8M, E1_UNFRAM, {"ppResult2MAisCur", "ppResult2MFreq"}},
        {"PCM31 out of the 34M demultiplexer", HI_34M, E1_PCM31, join({"ppResult2MAisCur", "ppResult2MFreq"}, framed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(c.high, LO_2M)) << engine.Generic().Refusal();
        // The framing goes in a write of its own, after the rates are committed.
        ASSERT_TRUE(engine.Write([&] { ppParamRx2MFraming[0]->Write(c.framing, 0); })) << engine.Generic().Refusal();
        ASSERT_TRUE(SignalPresent(engine));
        // The higher rates' inputs get a level too, so that in the 8M and 34M cases a loss of
        // signal there does not disturb the 2M results.
        ASSERT_TRUE(engine.Poke(erxtest::kPdhLevel, 1000, 2) && engine.Poke(erxtest::k34MLevel, 1000, 2));
        // A second is ten ticks; two more passes leave room for the first readings.
        engine.Pass(12);
        for (const SResult& r : all) {
            // Out of a demultiplexer the common code results are the line rate's.
            if (c.high != HI_2M && std::string(r.name) == "ppResultCodeErrCur")
                continue;
            // Matching is by name: under PCM30, ppResult2MLomfCur is found and expected valid,
            // while ppResult2MCrcErrCur is not found and expected invalid.
            const bool expected = std::find(c.valid.begin(), c.valid.end(), r.name) != c.valid.end();
            EXPECT_EQ(r.slots[0]->IsValid(0), expected) << r.name;
        }
    }
}

// ---- Alarms

TEST(E1RxAlarms, SecondOfCrcErrorsRaisesLofUnderCrc4Alone)
{
    // The limit is 915 CRC-4 errors in a second: 915 raises LOF, 914 does not. PCM31 and PCM30
    // carry no CRC-4, so the same 915 must leave LOF off.
    const struct {
        const char* name;
        int32_t framing;
        uint16_t errors;  // in one tick
        bool lof;
    } cases[] = {
        {"PCM31C 915", E1_PCM31C, 915, true}, {"PCM31C 914", E1_PCM31C, 914, false},
        {"PCM30C 915", E1_PCM30C, 915, true}, {"PCM30C 914", E1_PCM30C, 914, false},
        {"PCM31 915", E1_PCM31, 915, false},  {"PCM30 915", E1_PCM30, 915, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // One engine at a time: each builds the process's shared arrays.
            CE1RxEngine engine;
            ASSERT_TRUE(engine.ReceiveE1(c.framing));
            ASSERT_TRUE(SignalPresent(engine));
            // The error counters are evaluated by their differences, so these passes take the
            // starting value first; the poke then counts as one tick's errors.
            engine.Pass(2);
            ASSERT_TRUE(engine.Poke(kCrcErr, c.errors, 2));
            engine.Pass();
            EXPECT_EQ(ppResult2MLofCur[0]->Read(0), c.lof);
        }
        // Spread over the second: 92 a tick for ten ticks.
        CE1RxEngine spread;
        // The same limit has to hold for a sum over ticks, not just for one large reading.
        ASSERT_TRUE(spread.ReceiveE1(c.framing));
        ASSERT_TRUE(SignalPresent(spread));
        // The script raises the counter by a fixed step. The 915 cases use 92, which makes 920 in
        // ten ticks and passes the limit; the 914 cases use 91, which makes 910 and stays under
        // it.
        ASSERT_EQ(
            spread.Control("script add " + std::to_string(kCrcErr) + " 2 " + std::to_string(c.errors == 915 ? 92 : 91)),
            "ok");
        // Twelve passes fill the ten-tick second even though the first reading yields no
        // difference.
        spread.Pass(12);
        EXPECT_EQ(ppResult2MLofCur[0]->Read(0), c.lof) << "920 or 910 in a second";
    }
}

// An alarm hidden by a higher one must read false while ReadSuppressed reads true; an alarm that
// stands must read the other way round. Checking both tells a suppressed alarm from one that was
// just not raised.
TEST(E1RxAlarms, SuppressionDownTheHierarchy)
{
    const struct {
        const char* name;
        int32_t high;
        // Status of the 34M level above; 0 where the 2M signal comes straight from the line.
        uint8_t status34M;
        // The 2M status bits. Under AIS the result may be suppressed without its own bit: the case
        // of AIS over LOF sets no LOMF bit, yet expects LOMF as suppressed.
        uint8_t status;
        std::vector<SResult> on, suppressed;
    } cases[] = {
        {"2M AIS under 34M LOF",
         HI_34M,
         erxtest::kLof,
         kAis | kLof | kLomf | kRdi,
         {},
         {E1_RESULT(ppResult2MAisCur), E1_RESULT(ppResult2MLofCur), E1_RESULT(ppResult2MLomfCur),
          E1_RESULT(ppResult2MRdiCur)}},
        {"2M AIS over LOF",
         HI_2M,
         0,
         kAis | kLof | kRdi,
         {E1_RESULT(ppResult2MAisCur)},
         {E1_RESULT(ppResult2MLofCur), E1_RESULT(ppResult2MLomfCur), E1_RESULT(ppResult2MRdiCur)}},
        {"LOF over LOMF and RDI",
         HI_2M,
         0,
         kLof | kLomfMfas | kRdiMfas,
         {E1_RESULT(ppResult2MLofCur)},
         {E1_RESULT(ppResult2MLomfCur), E1_RESULT(ppResult2MRdiCur)}},
        {"the multiframe bits",
         HI_2M,
         0,
         kLomfMfas | kRdiMfas,
         {E1_RESULT(ppResult2MLomfCur), E1_RESULT(ppResult2MRdiCur)},
         {}},
        {"the CRC-4 multiframe bit",
         HI_2M,
         0,
         kLomf | kRdi,
         {E1_RESULT(ppResult2MLomfCur), E1_RESULT(ppResult2MRdiCur)},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceivePdh(c.high, LO_2M)) << engine.Generic().Refusal();
        // PCM30C has both the signalling and the CRC-4 multiframe, so either kind of LOMF and RDI
        // bit can raise the alarm and one framing serves all cases.
        ASSERT_TRUE(engine.Write([] { ppParamRx2MFraming[0]->Write(E1_PCM30C, 0); }));
        ASSERT_TRUE(engine.Poke(erxtest::k34MLevel, 1000, 2) && SignalPresent(engine));
        ASSERT_TRUE(engine.Poke(erxtest::k34MStatus, c.status34M));
        ASSERT_TRUE(engine.Poke(kStatus, c.status));
        engine.Pass(2);
        for (const SResult& r : c.on) {
            // The table holds plain CResult pointers; the cast is valid because every array listed
            // in these cases holds CBoolResult alarms.
            auto* result = static_cast<CBoolResult*>(r.slots[0]);
            EXPECT_TRUE(result->Read(0)) << r.name;
            EXPECT_FALSE(result->ReadSuppressed(0)) << r.name;
        }
        for (const SResult& r : c.suppressed) {
            auto* result = static_cast<CBoolResult*>(r.slots[0]);
            EXPECT_FALSE(result->Read(0)) << r.name;
            EXPECT_TRUE(result->ReadSuppressed(0)) << r.name;
        }
    }
}

// The cases sit on both sides of each limit. By the factors in ZeroDbAtEachInputsReference, 85
// counts balanced are about 0.649 V and 53 counts unbalanced about 0.298 V, the lowest levels that
// still count as a signal.
TEST(E1RxAlarms, LossOfSignalBelowEachInputsThreshold)
{
    const struct {
        const char* name;
        bool balanced;
        uint16_t level;
        bool los;
    } cases[] = {
        {"balanced 84", true, 84, true},
        {"balanced 85", true, 85, false},
        {"unbalanced 52", false, 52, true},
        {"unbalanced 53", false, 53, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31, LO_2M, c.balanced));
        ASSERT_TRUE(engine.Poke(kLevel, c.level, 2));
        // AIS is set in every case so that its suppression shows: at 84 balanced LOS is on and AIS
        // reads false, at 85 LOS is off and AIS reads true.
        ASSERT_TRUE(engine.Poke(kStatus, kAis));
        engine.Pass(2);
        EXPECT_EQ(ppAlarmResultLos[0]->Read(), c.los);
        EXPECT_EQ(ppResult2MAisCur[0]->Read(0), !c.los) << "AIS under the loss of signal";
    }
}

// ---- Errors

TEST(E1RxErrors, RatiosPerFasWordsAndPerBitsOfTheTicks)
{
    CE1RxEngine engine;
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM31C));
    ASSERT_TRUE(SignalPresent(engine));
    // The counters' starting values are read before the scripts begin to move them.
    engine.Pass(2);
    // Each counter has its own step, so a ratio taken from the wrong counter would show up as a
    // wrong number.
    for (const auto& [address, perTick] :
         {std::pair<uint16_t, int>{kFasErr, 2}, {kCrcErr, 20}, {kReiErr, 3}, {kCodeErr, 7}})
        ASSERT_EQ(engine.Control("script add " + std::to_string(address) + " 2 " + std::to_string(perTick)), "ok");
    engine.StartMeasurement();
    // Two whole seconds of ten ticks, and one pass more.
    engine.Pass(21);
    // 4000 FAS words a second, 400 a tick; 2048000 bits a second.
    EXPECT_FLOAT_EQ(ppResult2MFasErrRate[0]->Read(0), 2 / 400.0f);
    // A tenth of 2048000 bits is 204800 a tick, the divisor for CRC-4, E-bit and code errors
    // alike.
    EXPECT_FLOAT_EQ(ppResult2MCrcErrRate[0]->Read(0), 20 / 204800.0f);
    EXPECT_FLOAT_EQ(ppResult2MReiErrRate[0]->Read(0), 3 / 204800.0f);
    EXPECT_FLOAT_EQ(ppResultCodeErrRate[0]->Read(0), 7 / 204800.0f);
    // Two errors a tick make 20 a second. The remainder test demands that counts grow by complete
    // seconds, without fixing how many seconds the measurement has taken in.
    EXPECT_EQ(ppResult2MFasErrCnt[0]->Read(0) % 20, 0u) << "whole seconds of 20";
    EXPECT_GE(ppResult2MFasErrCnt[0]->Read(0), 40u);
    // 20 CRC-4 errors a tick against 2 FAS errors: the factor of 10 holds only if both counts
    // cover the same seconds.
    EXPECT_EQ(ppResult2MCrcErrCnt[0]->Read(0), 10 * ppResult2MFasErrCnt[0]->Read(0));
    EXPECT_TRUE(ppResult2MCrcErrHist[0]->Read(0));
}

// The counter goes from 250 to 4, which is 256 - 250 + 4 = 10 errors. Taken as a plain difference
// or as a wider counter it would give another number.
TEST(E1RxErrors, ReiCounterWrapsAfter255)
{
    CE1RxEngine engine;
    // Set before the receiver starts, so that 250 becomes the first reading and is not itself
    // counted as errors.
    ASSERT_TRUE(engine.Poke(kReiErr, 250, 2));
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM31C));
    ASSERT_TRUE(SignalPresent(engine));
    engine.Pass(2);
    engine.StartMeasurement();
    ASSERT_TRUE(engine.Poke(kReiErr, 4, 2));
    // The ten errors fall in one tick; the remaining passes complete the second that brings them
    // into the count.
    engine.Pass(12);
    EXPECT_EQ(ppResult2MReiErrCnt[0]->Read(0), 10u);
}

// Each error counter keeps rising by 5 a tick while the alarm that covers it is on, and the count
// must still be 0 after a second.
TEST(E1RxErrors, SuppressedByTheirAlarm)
{
    const struct {
        const char* name;
        uint8_t status;
        uint16_t counter;
        // The array, not its element, because the table is built before the engine that fills the
        // slot.
        CUint64Result** count;
    } cases[] = {
        {"FAS under LOF", kLof, kFasErr, ppResult2MFasErrCnt},
        {"CRC-4 under LOMF", kLomf, kCrcErr, ppResult2MCrcErrCnt},
        {"E-bits under RDI", kRdi, kReiErr, ppResult2MReiErrCnt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31C));
        ASSERT_TRUE(SignalPresent(engine));
        engine.StartMeasurement();
        // The alarm is raised before the errors start, so no tick sees errors without it.
        ASSERT_TRUE(engine.Poke(kStatus, c.status));
        ASSERT_EQ(engine.Control("script add " + std::to_string(c.counter) + " 2 5"), "ok");
        engine.Pass(12);
        EXPECT_EQ(c.count[0]->Read(0), 0u);
    }
}

// ---- Frequency and level

TEST(E1RxFrequency, OffsetFromTheNominalCountOfASecond)
{
    CE1RxEngine engine;
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
    ASSERT_TRUE(SignalPresent(engine));
    // 2048 above nominal in a second: 1000 ppm; the counter wraps at 18 bits.
    ASSERT_TRUE(engine.Poke(kFreq, 0x3FF00, 4));
    // Ten ticks of 205004 make 2050040, which is 2040 above nominal or about 996.1 ppm. The first
    // step goes from 261888 to 204748, across the wrap, and its difference modulo 262144 is again
    // 205004. A step must stay below 262144 to be told apart.
    ASSERT_EQ(engine.Control("script add " + std::to_string(kFreq) + " 4 205004"), "ok");
    engine.Pass(12);
    ASSERT_TRUE(ppResult2MFreq[0]->IsValid(0));
    EXPECT_EQ(ppResult2MFreq[0]->Read(0), 2050040u);
    EXPECT_NEAR(ppResult2MOffsetFreq[0]->Read(0), 2040 * 1e6 / 2048000.0, 1e-3);
}

// 844 counts unbalanced are 4.74 V and 786 counts balanced 6.0 V, each the 0 dB point of its
// input. These are peak-to-peak levels, twice the nominal pulse heights of 2.37 V and 3 V.
TEST(E1RxLevel, ZeroDbAtEachInputsReference)
{
    const struct {
        const char* name;
        bool balanced;
        uint16_t counts;
        double voltsPerCount;
        double reference;
        double ohms;
    } cases[] = {
        {"unbalanced 4.74 V", false, 844, 0.0056161135, 4.74, 75},
        {"balanced 6.0 V", true, 786, 0.007633588, 6.0, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31, LO_2M, c.balanced));
        ASSERT_TRUE(engine.Poke(kLevel, c.counts, 2));
        engine.Pass(2);
        const double level = c.counts * c.voltsPerCount;
        // Checks the table's own figures, so a mistyped factor is not taken for an engine error.
        EXPECT_NEAR(level, c.reference, 1e-3);
        EXPECT_NEAR(ppResult2MLevel[0]->Read(0), level, 1e-4);
        EXPECT_NEAR(ppResult2MLeveldB[0]->Read(0), 0.0, 1e-3);
        // Into each input's own impedance.
        EXPECT_NEAR(ppResult2MLeveldBm[0]->Read(0), 10 * std::log10(1000 * std::pow(0.707 * level / 2, 2) / c.ohms),
                    1e-3);
    }
}

// ---- Timeslot bytes and Sa bits

TEST(E1RxData, TimeslotBytesAndSaBitsFromTheStandIn)
{
    CE1RxEngine engine;
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
    ASSERT_TRUE(SignalPresent(engine));
    std::string bytes;
    // Timeslot ts carries 0xA0 + ts, so each byte tells which timeslot it was read from.
    for (int ts = 0; ts < 32; ++ts)
        bytes += " " + std::to_string(0xA0 + ts);
    ASSERT_EQ(engine.Control("pdh 0 e1ts 0" + bytes), "ok");
    // The mask leaves 0x04030201, stored low byte first, and the second poke adds 0x05 behind it:
    // Sa4 to Sa8 read 1 to 5.
    ASSERT_TRUE(engine.Poke(kConfig, 0x0504030201ull & 0xFFFFFFFF, 4) && engine.Poke(kConfig + 4, 0x05));
    // Marks the traffic before the passes, so the search below sees these two ticks and no setup
    // writes.
    const uint64_t mark = engine.Generic().Mark();
    engine.Pass(2);
    for (int ts = 0; ts < 32; ++ts)
        EXPECT_EQ(ppResult2MData[0]->Read(ts, 0), 0xA0 + ts) << ts;
    for (int sa = 0; sa < 5; ++sa)
        EXPECT_EQ(ppResult2MSaBits[0]->Read(sa, 0), sa + 1) << "Sa" << sa + 4;

    // Each timeslot's address goes before its read, in the tick's one batch
    // (the frequency counter's high byte at 0xC3F is read apart).
    std::vector<std::string> tick;
    // Builds the expected run of 96 entries, three for each timeslot in ascending order. Any other
    // access in between, or a read ahead of its address, makes the comparison fail.
    for (int ts = 0; ts < 32; ++ts) {
        char low[16];
        std::snprintf(low, sizeof low, "W 4C32 %02X", ts);
        tick.insert(tick.end(), {low, "W 4C33 00", "R 4C3F"});
    }
    const std::vector<std::string> traffic = engine.Generic().Traffic(mark);
    int ticks = 0;
    // A tick's run is found by its address write for timeslot 0; after the comparison the search
    // goes on behind the run, so each run is counted once.
    for (auto at = traffic.begin(); (at = std::find(at, traffic.end(), "W 4C32 00")) != traffic.end(); ++ticks) {
        // Keeps the copy below within the traffic if the last run is cut short.
        ASSERT_GE(traffic.end() - at, static_cast<std::ptrdiff_t>(tick.size()));
        EXPECT_EQ(std::vector<std::string>(at, at + tick.size()), tick);
        at += tick.size();
    }
    // One run for each of the two passes.
    EXPECT_EQ(ticks, 2);

    // Under LOF both are invalid.
    ASSERT_TRUE(engine.Poke(kStatus, kLof));
    engine.Pass();
    EXPECT_FALSE(ppResult2MData[0]->IsValid(0));
    EXPECT_FALSE(ppResult2MSaBits[0]->IsValid(0));
}

// ---- VF channel and wander

TEST(E1RxVf, ToneAndAbcdBitsOfTheChannel)
{
    CE1RxEngine engine;
    ASSERT_TRUE(engine.ReceiveE1(E1_PCM30));
    ASSERT_TRUE(SignalPresent(engine));
    // The stand-in's capture takes its ready delay at the write reset, which
    // the enabled capture sends with a batch of its own: set it up first.
    ASSERT_EQ(engine.Control("audio 0 ready 1"), "ok");
    ASSERT_EQ(engine.Control("audio 0 tone 1000 8000"), "ok");
    // The VF switch and the channel go in one write, so the capture starts on channel 7 directly.
    ASSERT_TRUE(engine.Write([] {
        ppParamVf[0]->Write(true, 0);
        ppParamRx2MVfChannelRx1[0]->Write(7, 0);
    })) << engine.Generic().Refusal();
    ASSERT_TRUE(ppParamRx2MVfABCDEn[0]->Read(0)) << "PCM30 carries the signalling";
    ASSERT_TRUE(engine.Poke(kAbcd, 0x0B));
    // The capture needs several passes to become ready and fill; the loop ends at the first valid
    // frequency and gives up after 60.
    for (int pass = 0; pass < 60 && !ppResult2MVfFreq[0]->IsValid(0); ++pass)
        engine.Pass();
    ASSERT_TRUE(ppResult2MVfFreq[0]->IsValid(0));
    // 1024 * 8000 / 8192 = 1000 Hz exactly, so the tone falls on a bin and needs no tolerance.
    EXPECT_EQ(ppResult2MVfFreq[0]->Read(0), 1000u) << "bin 1024 of 8192 at 8000 a second";
    EXPECT_EQ(ppResult2MVfABCD[0]->Read(0), 0x0B);
    EXPECT_EQ(engine.Written(kVfChannel), 7);

    // Under LOF the ABCD bits are invalid; PCM31 has none.
    ASSERT_TRUE(engine.Poke(kStatus, kLof));
    engine.Pass();
    EXPECT_FALSE(ppResult2MVfABCD[0]->IsValid(0));
    // Changing to PCM31 takes away the signalling but not the VF analysis, hence the two flags
    // read differently.
    ASSERT_TRUE(engine.Write([] { ppParamRx2MFraming[0]->Write(E1_PCM31, 0); }));
    EXPECT_FALSE(ppParamRx2MVfABCDEn[0]->Read(0));
    EXPECT_TRUE(ppParamRx2MVf[0]->Read(0));
}

// Each test gets its own engine with wander on, saving enabled and data being fed, and has just to
// name a recording and check what became of it.
class E1RxWander : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
        ASSERT_TRUE(SignalPresent(engine));
        ASSERT_TRUE(engine.Write([] {
            ppParamWander[0]->Write(true, 0);
            ppParamRx2MWanderSave[0]->Write(true, 0);
        })) << engine.Generic().Refusal();
        // This flag is derived by the engine from the settings above; recording is pointless to
        // test unless it came on.
        ASSERT_TRUE(ppParamRx2MWanderSaveEnabled[0]->Read(0));
        ASSERT_EQ(engine.Control("wander 0 feed 30 0 1"), "ok");
    }
    // The name has to be committed before the recording starts, as the recording takes it from the
    // parameter.
    void Record(const char* name)
    {
        ASSERT_TRUE(engine.Write([&] { ppParamRx2MWanderFilename[0]->Write(name, 0); }));
        engine.RecordWander();
    }
    CE1RxEngine engine;
};

// The recording's type text must name the 2M line, and the current TIE must be valid at the same
// time: recording runs beside the measurement.
TEST_F(E1RxWander, RecordsUnderItsNameWithTheE1Type)
{
    Record("Mtie1");
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_RECORDING);
    EXPECT_EQ(engine.WanderType("Mtie1"), "E1 WANDER");
    EXPECT_TRUE(ppResultWanderMeasCurTie[0]->IsValid(0)) << "the wander measurement on the 2M line";
}

// A name with a path separator could lead out of the recordings' directory. The refusal shows as a
// state, and the attempt to open the type file shows that nothing was created there.
TEST_F(E1RxWander, NameOfMoreThanOneComponentIsRefusedAsAFileError)
{
    Record("../Outside");
    EXPECT_EQ(ppResultWanderState[0]->Read(0), WANDER_FILE_ERROR);
    std::ifstream outside(engine.Generic().ModuleDirectory() + "/Outside/type");
    EXPECT_FALSE(outside.good());
}

// ---- Jitter

TEST(E1RxJitter, PeakToPeakAgainstTheFiltersLimit)
{
    // 18688 counts a unit interval; a second passes while it does not
    // exceed the filter's limit, 1.5 UI (28032 counts) or 0.2 UI (3737.6).
    const struct {
        const char* name;
        int32_t filter;
        // 27845 / 18688 is 1.49 UI. The 0.2 UI limit falls between two counts, so 3737 and 3738
        // are its nearest neighbours.
        int32_t pos;  // of the filter's detector; the negative peaks read 0
    } cases[] = {
        {"HP1LP 1.49 UI", 0, 27845},           {"HP1LP 1.5 UI", 0, 28032},
        {"HP1LP just above 1.5 UI", 0, 28033}, {"HP2LP just below 0.2 UI", 1, 3737},
        {"HP2LP just above 0.2 UI", 1, 3738},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit itself passes: 28032 is exactly 1.5 * 18688, and 28033 is the first count to
        // fail.
        const bool pass = c.pos <= (c.filter == 0 ? 1.5 : 0.2) * 18688;
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
        ASSERT_TRUE(SignalPresent(engine));
        // Set before the jitter test starts, since the filter cannot be changed while it runs.
        ASSERT_TRUE(engine.Write([&] { ppParamRx2MJitterMeasFilter[0]->Write(c.filter, 0); }));
        const std::string pos = std::to_string(c.pos);
        // The first pair of values belongs to filter 0 and the second to filter 1. The other
        // detector reads 0, so an evaluation of the wrong one would give 0 UI.
        ASSERT_EQ(engine.Control(c.filter == 0 ? "jitter 0 pdh " + pos + " 0 0 0" : "jitter 0 pdh 0 0 " + pos + " 0"),
                  "ok");
        engine.StartJitter();
        // Ten ticks, the second the verdict is given on.
        engine.Pass(10);
        ASSERT_TRUE(ppResultJitterMeasCur[0]->IsValid(0));
        EXPECT_NEAR(ppResultJitterMeasCur[0]->Read(0), c.pos / 18688.0, 1e-5);
        EXPECT_EQ(ppResultJitterMeasPassCur[0]->Read(0), pass);
        engine.StopJitter();
    }
}

// ---- Pulse mask

// The mask's value at t ns (linear between its points, 0 beyond the last).
double MaskAt(const SPulseMaskPoint* mask, int32_t points, double t)
{
    for (int32_t k = 1; k < points; ++k) {
        // Two points at the same time form a vertical edge; skipping it avoids a division by zero.
        // At the very time of an edge the segment before it, if there is one, gives the value.
        if (t <= mask[k].fTime && mask[k].fTime > mask[k - 1].fTime)
            return mask[k - 1].fLevel + (mask[k].fLevel - mask[k - 1].fLevel) * (t - mask[k - 1].fTime) /
                                            (mask[k].fTime - mask[k - 1].fTime);
    }
    return 0.0;
}

// Describes one synthetic pulse line; the default values give the line that passes.
struct SLine {
    double peak = 1.0;  // the height at the centre
    bool bothPolarities = true;
    // -1 forces nothing; 0 is a real value to force, so it cannot serve as the mark for none.
    int forced = -1;  // a point forced to this value
};

// An AMI line of isolated marks (+, 0, 0, -, 0, 0): each mark halfway between
// the masks, the centre raised to peak; unbalanced capture units, 214.5 a mark
// above the baseline 256.
std::vector<uint16_t> Capture(const SLine& line)
{
    // 488.28 ns, the length of one bit at 2048000 bit/s.
    const double uiNs = 1e9 / 2048000.0;
    // Not a whole number, so successive marks are sampled at shifted places: a point is about
    // 42.05 ns, and point 12 lies 0.033 of an interval into the second one.
    const double pointsPerUi = 11.612904;
    const int period[] = {1, 0, 0, -1, 0, 0};
    std::vector<uint16_t> points(kE1PulsePoints);
    for (uint32_t i = 0; i < kE1PulsePoints; ++i) {
        const double t = i / pointsPerUi * uiNs;
        const int64_t ui = static_cast<int64_t>(t / uiNs);
        int mark = period[ui % 6];
        // Negative marks become spaces, leaving positive pulses alone.
        if (!line.bothPolarities && mark < 0)
            mark = 0;
        // The time within the interval, scaled from 488.28 ns to the 488 ns the mask spans.
        const double within = (t - ui * uiNs) * 488.0 / uiNs;
        double shape =
            (MaskAt(E1PulseMax, E1PulseMaxPoints, within) + MaskAt(E1PulseMin, E1PulseMinPoints, within)) / 2;
        // Adds a triangle that is highest at 244 ns and falls to 0 at 60 ns on either side, so the
        // edges of the pulse stay halfway between the masks. With a peak of 1.0 it adds nothing.
        if (std::fabs(within - 244) < 60)
            shape += (line.peak - 1.0) * (1 - std::fabs(within - 244) / 60);
        // At a shape of 1 a positive mark is 470.5, stored as 471, and a negative one 41.5, stored
        // as 42; a space stays at 256.
        points[i] = static_cast<uint16_t>(std::lround(256 + 214.5 * mark * shape));
    }
    // Point 1000 has to lie below kE1PulsePoints.
    if (line.forced >= 0)
        points[1000] = static_cast<uint16_t>(line.forced);
    return points;
}

// One synthetic line for each verdict: a good one, one too high, one lacking a polarity and one
// with a point at the end of the range.
TEST(E1RxPulse, MaskVerdicts)
{
    // The lines are drawn from these same tables, so their sizes are checked first.
    ASSERT_EQ(E1PulseMaxPoints, 7);
    ASSERT_EQ(E1PulseMinPoints, 9);
    SLine overshoot;
    // About 0.08 over the mask, while the rest of the pulse still fits.
    overshoot.peak = 1.18;  // the upper mask is 1.1 at the centre
    SLine positiveOnly;
    positiveOnly.bothPolarities = false;
    SLine zero;
    zero.forced = 0;
    const struct {
        const char* name;
        SLine line;
        int32_t verdict;
    } cases[] = {
        {"halfway between the masks", SLine{}, PULSE_PASS},
        {"1.18 at the centre", overshoot, PULSE_FAIL},
        {"one polarity", positiveOnly, PULSE_NOT_BUILT},
        {"a point at 0", zero, PULSE_OUT_OF_RANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CE1RxEngine engine;
        ASSERT_TRUE(engine.ReceiveE1(E1_PCM31));
        ASSERT_TRUE(SignalPresent(engine));
        ASSERT_TRUE(engine.MeasurePulse(0, Capture(c.line), ppResult2MPulsePass));
        ASSERT_TRUE(ppResult2MPulsePass[0]->IsValid(0));
        EXPECT_EQ(ppResult2MPulsePass[0]->Read(0), c.verdict);
        // The positive pulse's curve is checked where the verdict is a pass.
        if (c.verdict == PULSE_PASS) {
            EXPECT_TRUE(ppResult2MPosPulse[0]->IsValid(0));
            EXPECT_EQ(ppResult2MPosPulse[0]->getSize(), kE1PulseBins);
        }
    }
}

// ---- Construction

TEST(E1RxBlock, TwoInstancesBuiltAndTornDown)
{
    {
        CE1RxEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(ppParamRx2MFraming[i], nullptr);
            EXPECT_NE(ppParamRx2MWanderFilename[i], nullptr);
            EXPECT_NE(ppAlarmResult2MLof[i], nullptr);
            EXPECT_NE(ppSample2MData[i], nullptr);
            EXPECT_NE(ppResult2MPulsePass[i], nullptr);
        }
        // Runs both instances for a few ticks, so teardown follows real use.
        engine.Pass(3);
    }
    EXPECT_EQ(ppParamRx2MFraming[0], nullptr);
    EXPECT_EQ(ppParamRx2MFraming[1], nullptr);
    EXPECT_EQ(ppAlarmResult2MAis[1], nullptr);
    EXPECT_EQ(ppResult2MSaBits[1], nullptr);
}

}  // namespace

#undef E1_RESULT
