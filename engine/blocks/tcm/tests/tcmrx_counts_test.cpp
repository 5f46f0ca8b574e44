// The tandem connection receiver's counts and ratios over a running test:
// the counters across their wraps, the ratio of each container against the
// bits the container carries, what each SDH suppressor keeps out, and a
// test in which every tick is suppressed.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/tests/support/TcmRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using namespace blocktest::values;
using namespace tcmrxtest;

// Bits a container carries in one 100 ms tick: 9 rows of its columns of
// bytes, 8000 frames a second (G.707); a VC-12 and a VC-11 their bytes of
// each 125 us frame.
constexpr double kTickFrames = 8000.0 / 10.0;
float SdhBits(double bytesPerFrame)
{
    // Worked out in double and rounded to float once. A VC-4 has 9 * 261 = 2349 bytes a frame, so
    // 2349 * 8 * 800 = 15 033 600 bits a tick; a VC-12 has 35 * 8 * 800 = 224 000.
    return static_cast<float>(bytesPerFrame * 8.0 * kTickFrames);
}
const float kVc4_16c = SdhBits(9.0 * 261 * 16);
const float kVc4_4c = SdhBits(9.0 * 261 * 4);
const float kVc4 = SdhBits(9.0 * 261);
const float kVc3 = SdhBits(9.0 * 85);
const float kVc12 = SdhBits(35.0);
const float kVc11 = SdhBits(26.0);
// The OPU-1 area an ODU tandem connection's BIP-8 covers.
const float kOtu1Tcm = static_cast<float>(2488320000.0 * 3810 / 3808 / 10);

// The ratio as the rate evaluation computes it, in single precision.
float Ratio(uint64_t count, uint32_t ticks, float divisor)
{
    // Divides by the ticks first and by the bits second, because another order could round
    // differently. 37 errors in 10 ticks of a VC-4 give 3.7 / 15 033 600, about 2.46e-7. ticks
    // must not be 0.
    const float perTick = static_cast<float>(count) / static_cast<float>(ticks);
    return perTick / divisor;
}

void Start(CTcmRxEngine& engine)
{
    engine.StartMeasurement();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
}

// The passes up to the one that books the second.
void ToSecond(CTcmRxEngine& engine, int second)
{
    // A second is booked one tick after its tenth, at 10 * second + 1. From an elapsed time of 0,
    // second 1 takes 11 passes; from 11, second 2 takes 10. Passes the test has already run by
    // hand are subtracted, so from 12 it takes 9. The cast keeps the subtraction signed.
    engine.Pass(10 * second + 1 - static_cast<int>(ppTrigger1[0]->getElapsedTime()));
    ASSERT_EQ(ppTrigger1[0]->getElapsedTime(), 10u * second + 1);
}

// One counter of the block, the signal it is read on and the results it books.
struct SCounter {
    const char* name;
    std::function<bool(CTcmRxEngine&)> receive;
    // Held as int, the type a sum of two uint16_t values has; the tests cast it back for
    // SetCounter.
    int address;
    int width;
    CUint64Result** count;
    CFloatResult** rate;
    CHistoryBoolResult** history;
    // 0 for the path counters of instance 0, At(0, level - 1) for those of a level.
    int index;
    float divisor;
};

std::function<bool(CTcmRxEngine&)> Path(hpathrxtest::SPath path, CBoolParameter** enable)
{
    // Captures the array of enables and not the parameter, since the table of counters can be
    // filled before an engine has built one. The && leaves the enable unwritten when the structure
    // is refused.
    return [path, enable](CTcmRxEngine& engine) {
        return engine.Receive(path) && engine.Write([enable] { enable[0]->Write(true, 0); });
    };
}

// level counts from 1 as in TCM1, the slots from 0.
std::function<bool(CTcmRxEngine&)> Level(int level)
{
    return [level](CTcmRxEngine& engine) {
        return engine.ReceiveOtu1() && engine.Write([level] { ppParamRxTcmOtnEn[At(0, level - 1)]->Write(true, 0); });
    };
}

const std::vector<SCounter>& Counters()
{
    // Other tests pick rows by position: 2 is HP OEI on a VC-4, 5 LP OEI on a VC-12, 7 the BIP-8
    // of level 2 and 8 the BEI of level 6. A row inserted before these would silently change what
    // they test, so new rows belong at the end.
    static const std::vector<SCounter> counters = {
        {"HP IEC, VC-4-16c", Path({STM16, AU4, VC4_16C, true}, ppParamRxTcmHpEn), kGroupVc4 + kIec, 2,
         ppResultTcmHpIecErr, ppResultTcmHpIecErrRate, ppResultTcmHpIecHist, 0, kVc4_16c},
        {"HP REI, VC-4-4c", Path({STM4, AU4, VC4_4C, true}, ppParamRxTcmHpEn), kGroupVc4 + kRei, 2, ppResultTcmHpReiErr,
         ppResultTcmHpReiErrRate, ppResultTcmHpReiHist, 0, kVc4_4c},
        {"HP OEI, VC-4", Path({STM1, AU4, VC4}, ppParamRxTcmHpEn), kGroupVc4 + kOei, 2, ppResultTcmHpOeiErr,
         ppResultTcmHpOeiErrRate, ppResultTcmHpOeiHist, 0, kVc4},
        {"HP IEC, AU-3", Path({STM1, AU3, VC3}, ppParamRxTcmHpEn), kGroupVc3 + kIec, 2, ppResultTcmHpIecErr,
         ppResultTcmHpIecErrRate, ppResultTcmHpIecHist, 0, kVc3},
        {"LP REI, TU-3", Path({STM1, AU4, VC3}, ppParamRxTcmLpEn), kGroupVc3 + kRei, 2, ppResultTcmLpReiErr,
         ppResultTcmLpReiErrRate, ppResultTcmLpReiHist, 0, kVc3},
        {"LP OEI, VC-12", Path({STM1, AU4, VC12}, ppParamRxTcmLpEn), kGroupVc12 + kOei, 2, ppResultTcmLpOeiErr,
         ppResultTcmLpOeiErrRate, ppResultTcmLpOeiHist, 0, kVc12},
        {"LP IEC, VC-11", Path({STM1, AU3, TU11_VC11}, ppParamRxTcmLpEn), kGroupVc11 + kIec, 2, ppResultTcmLpIecErr,
         ppResultTcmLpIecErrRate, ppResultTcmLpIecHist, 0, kVc11},
        {"OTN2 BIP-8", Level(2), LevelBip8(2), 4, ppResultTcmOtnBip8Err, ppResultTcmOtnBip8ErrRate,
         ppResultTcmOtnBip8Hist, At(0, 1), kOtu1Tcm},
        {"OTN6 BEI", Level(6), LevelBei(6), 4, ppResultTcmOtnBeiErr, ppResultTcmOtnBeiErrRate, ppResultTcmOtnBeiHist,
         At(0, 5), kOtu1Tcm},
    };
    return counters;
}

TEST(TcmRxCounts, EachCountersRatioOverItsContainersBits)
{
    for (const SCounter& c : Counters()) {
        SCOPED_TRACE(c.name);
        CTcmRxEngine engine;
        ASSERT_TRUE(c.receive(engine)) << engine.Generic().Refusal();
        Start(engine);
        EXPECT_EQ(c.count[c.index]->Read(0), 0u);
        EXPECT_FALSE(c.history[c.index]->Read(0));
        // The counter moves only after the start, so all 37 errors fall into the measurement.
        ASSERT_TRUE(engine.SetCounter(static_cast<uint16_t>(c.address), c.width, 37));
        ToSecond(engine, 1);
        EXPECT_EQ(c.count[c.index]->Read(0), 37u);
        EXPECT_TRUE(c.history[c.index]->Read(0));
        ASSERT_TRUE(c.rate[c.index]->IsValid(0));
        // All 37 errors arrive in one tick, but the ratio spreads them over the ten ticks of the
        // booked second.
        EXPECT_FLOAT_EQ(c.rate[c.index]->Read(0), Ratio(37, 10, c.divisor));
        engine.StopMeasurement();
    }
}

TEST(TcmRxCounts, CountersCountAcrossTheirWraps)
{
    // From 65530 to 4 a 16-bit counter runs 6 steps to its wrap and 4 beyond, 10 in all. From
    // 16380 to 2 a 14-bit one runs 4 and 2, giving 6, although the bits above it change from 0x5
    // to 0x1FF. In the last case only those upper bits change, so nothing may be counted.
    const struct {
        const char* name;
        size_t counter;  // in Counters()
        uint32_t before, after;
        uint64_t counted;
    } cases[] = {
        {"16 bits", 2, 65530, 4, 10},
        // The bits above bit 13 are not the counter's.
        {"14 bits", 7, (0x5u << 14) | 16380, (0x1FFu << 14) | 2, 6},
        {"14 bits, high bits only", 8, 100, (0x3u << 14) | 100, 0},
    };
    for (const auto& c : cases) {
        const SCounter& counter = Counters()[c.counter];
        SCOPED_TRACE(std::string(c.name) + ", " + counter.name);
        CTcmRxEngine engine;
        ASSERT_TRUE(counter.receive(engine)) << engine.Generic().Refusal();
        ASSERT_TRUE(engine.SetCounter(static_cast<uint16_t>(counter.address), counter.width, c.before));
        // This pass reads the old value before the measurement starts, so that only the step from
        // before to after is counted and not before itself.
        engine.Pass();
        Start(engine);
        ASSERT_TRUE(engine.SetCounter(static_cast<uint16_t>(counter.address), counter.width, c.after));
        ToSecond(engine, 1);
        EXPECT_EQ(counter.count[counter.index]->Read(0), c.counted);
        engine.StopMeasurement();
    }
}

TEST(TcmRxCounts, LpIecOfAVc12OverTenSecondsGivesTheSpecifiedRatio)
{
    CTcmRxEngine engine;
    // Row 5 is used only for its signal, a VC-12 with the low-order enable on; the counter set and
    // read below is IEC, not that row's OEI.
    ASSERT_TRUE(Counters()[5].receive(engine)) << engine.Generic().Refusal();
    Start(engine);
    ASSERT_TRUE(engine.SetCounter(kGroupVc12 + kIec, 2, 224));
    ToSecond(engine, 10);
    EXPECT_EQ(ppResultTcmLpIecErr[0]->Read(0), 224u);
    // 224 / 100 ticks / 224 000 bits.
    EXPECT_NEAR(ppResultTcmLpIecErrRate[0]->Read(0), 1.0e-5, 1e-12);
    engine.StopMeasurement();
}

// Each error kind of the high-order path stops with its own alarm only.
TEST(TcmRxCounts, EachHighOrderKindStopsWithItsSuppressor)
{
    const struct {
        const char* name;
        uint8_t bit;
        CBoolResult** current;
        CUint64Result** count;
    } kinds[] = {
        {"IEC by AIS", kAis, ppResultTcmHpIecCur, ppResultTcmHpIecErr},
        {"REI by RDI", kRdi, ppResultTcmHpReiCur, ppResultTcmHpReiErr},
        {"OEI by ODI", kOdi, ppResultTcmHpOeiCur, ppResultTcmHpOeiErr},
    };
    for (const auto& suppressed : kinds) {
        SCOPED_TRACE(suppressed.name);
        CTcmRxEngine engine;
        ASSERT_TRUE(Counters()[2].receive(engine)) << engine.Generic().Refusal();
        Start(engine);
        ASSERT_TRUE(engine.Poke(kGroupVc4, suppressed.bit));
        // All three counters jump by 100 under the one alarm, so the same passes show which kind
        // stops and that the other two go on.
        for (uint16_t counter : {kIec, kRei, kOei})
            ASSERT_TRUE(engine.SetCounter(kGroupVc4 + counter, 2, 100));
        ToSecond(engine, 1);
        for (const auto& kind : kinds) {
            SCOPED_TRACE(kind.name);
            // Each kind has its own result array, so equal pointers mean the kind whose suppressor
            // is set.
            const bool stopped = kind.current == suppressed.current;
            EXPECT_EQ(kind.count[0]->Read(0), stopped ? 0u : 100u);
            EXPECT_EQ(kind.current[0]->Read(0), !stopped);
            EXPECT_EQ(kind.current[0]->ReadSuppressed(0), stopped);
        }
        // Without the alarm: counted, and only these ticks make the ratio.
        ASSERT_TRUE(engine.Poke(kGroupVc4, 0));
        // The alarm goes away while the counters stay at 100. This pass must not make up for the
        // errors that were suppressed.
        engine.Pass();
        ASSERT_TRUE(engine.SetCounter(kGroupVc4 + kIec, 2, 130));
        ASSERT_TRUE(engine.SetCounter(kGroupVc4 + kRei, 2, 130));
        ASSERT_TRUE(engine.SetCounter(kGroupVc4 + kOei, 2, 130));
        ToSecond(engine, 2);
        // The step from 100 to 130 adds 30. A result of 130 would mean that the suppressed 100 had
        // only been postponed.
        EXPECT_EQ(suppressed.count[0]->Read(0), 30u);
        engine.StopMeasurement();
    }
    // IEC's ratio over the unsuppressed ticks of the second second.
    CTcmRxEngine engine;
    // A new engine, so that the first second is suppressed from its start and contributes neither
    // errors nor ticks.
    ASSERT_TRUE(Counters()[2].receive(engine)) << engine.Generic().Refusal();
    Start(engine);
    ASSERT_TRUE(engine.Poke(kGroupVc4, kAis));
    ToSecond(engine, 1);
    ASSERT_TRUE(engine.Poke(kGroupVc4, 0));
    ASSERT_TRUE(engine.SetCounter(kGroupVc4 + kIec, 2, 30));
    ToSecond(engine, 2);
    EXPECT_EQ(ppResultTcmHpIecErr[0]->Read(0), 30u);
    // The divisor is 10 ticks, giving 30 / 10 / 15 033 600, about 2.0e-7. If the suppressed second
    // counted as well, the 20 ticks would halve it.
    EXPECT_FLOAT_EQ(ppResultTcmHpIecErrRate[0]->Read(0), Ratio(30, 10, kVc4));
    engine.StopMeasurement();
}

TEST(TcmRxCounts, ATestWithEveryTickSuppressedCountsNothing)
{
    CTcmRxEngine engine;
    ASSERT_TRUE(Counters()[2].receive(engine)) << engine.Generic().Refusal();
    ASSERT_TRUE(engine.Poke(kGroupVc4, kAis));
    // Lets the alarm take hold before the start, so that not even the first tick of the
    // measurement goes unsuppressed.
    engine.Pass();
    Start(engine);
    // Moves the two-byte IEC counter by 7 from a script, so the count of 0 below comes from
    // suppression and not from a counter at rest.
    ASSERT_EQ(engine.Control("script add " + std::to_string(kGroupVc4 + kIec) + " 2 7"), "ok");
    ToSecond(engine, 2);
    engine.StopMeasurement();
    // Count and history stay valid and read 0 and false: a fully suppressed test has a result, one
    // without errors.
    ASSERT_TRUE(ppResultTcmHpIecErr[0]->IsValid(0));
    EXPECT_EQ(ppResultTcmHpIecErr[0]->Read(0), 0u);
    ASSERT_TRUE(ppResultTcmHpIecHist[0]->IsValid(0));
    EXPECT_FALSE(ppResultTcmHpIecHist[0]->Read(0));
    // Without a tick that counts, the ratio has nothing to divide by. An invalid result and a NaN,
    // which 0 / 0 gives in floating point, are both accepted.
    EXPECT_TRUE(!ppResultTcmHpIecErrRate[0]->IsValid(0) || std::isnan(ppResultTcmHpIecErrRate[0]->Read(0)));
    EXPECT_EQ(engine.Line(":RX:RESULT:ADD \"TCM:HP:IEC:RATE\";"), std::vector<std::string>{});
    // The remote side shows the missing ratio as an asterisk in place of a number, while the
    // result keeps its name in the reply.
    EXPECT_EQ(engine.Line(":RX:RESULT?;"), std::vector<std::string>{"TCM:HP:IEC:RATE,*;"});
}

}  // namespace
