// The receive pattern test's measurement from the stand-in's registers,
// passes run by hand: bit errors and their ratio, LSS seconds and events,
// the carrying layers that hide LSS and stop the counting, the analyser
// each path reads, the counters' wraps, the errored-second events, a
// payload of no bits, and both instances built and torn down.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxExecutables.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EventLog.h"

namespace {

using namespace berttest;
using blocktest::values::HI_2M;
using blocktest::values::LO_2M;
using blocktest::values::LO_64K;

// E1Line pokes a level of 1000 here so that the line counts as having a signal.
constexpr uint16_t kLevel = kRx + 0x018;
// The same bit is used for the main and the byte analyser's status registers.
constexpr int kLss = 0x02;

// For "add" the values are the step and how many times it is added: "1024 2" raises the counter by
// 2048 in all. Without the second number the adding goes on. For "seq" they are the register's
// successive contents.
std::string Script(const std::string& kind, uint16_t address, int width, const std::string& values)
{
    return "script " + kind + " " + std::to_string(address) + " " + std::to_string(width) + " " + values;
}

// The bytes go out lowest first: 1000 in 2 bytes becomes "232 3". At most 4 bytes make sense for a
// 32-bit value.
std::string Poke(uint16_t address, uint32_t value, int bytes)
{
    std::string line = "poke " + std::to_string(address);
    for (int b = 0; b < bytes; ++b)
        line += " " + std::to_string((value >> (8 * b)) & 0xFF);
    return line;
}

// An E1 out-of-service test with a signal present.
void E1Line(CBertEngine& engine, int32_t framing = 0)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    ASSERT_TRUE(engine.Write([framing] { ppParamRx2MFraming[0]->Write(framing, 0); }));
    ASSERT_EQ(engine.Control(Poke(kLevel, 1000, 2)), "ok");
    engine.Pass(2);
}

// The bulk VC-4 the byte analyser takes, or the E1 line the main one takes.
void BulkOrE1(CBertEngine& engine, bool bulk)
{
    // A fatal assertion leaves only the function it stands in, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    if (bulk)
        ASSERT_TRUE(engine.ReceiveSdh(VC_VC4, true));
    else
        E1Line(engine);
}

// The log hands each event over to the caller, and the unique_ptr deletes it. Tests also call this
// before the start and drop the result, so that events from the setup are not counted.
std::vector<std::unique_ptr<CEvent>> Drain(CEventLog* log)
{
    std::vector<std::unique_ptr<CEvent>> events;
    while (CEvent* e = log->getNextEvent())
        events.emplace_back(e);
    return events;
}

// BIT:RATE as the test start leaves it: no number (not a ratio of nothing,
// and never an infinity).
bool NoRatioYet()
{
    return !ppResultBitErrRate[0]->IsValid(0) || std::isnan(ppResultBitErrRate[0]->Read(0));
}

// Ten passes make a second, so 100 passes carry 20480000 bits at 2048000 bits a second. 1024
// errors added twice are 2048, and 2048 / 20480000 is 1.0e-4.
TEST(BertMeasure, TenSecondsAtTwoMegabitsWith2048Errors)
{
    CBertEngine engine;
    E1Line(engine);
    ASSERT_EQ(ppParamRxBitRate[0]->Read(0), 2048000.0f);
    engine.StartMeasurement();
    ASSERT_EQ(engine.Control(Script("add", kRxBitErr, 4, "1024 2")), "ok");
    engine.Pass(100);
    EXPECT_EQ(ppResultBitErr[0]->Read(0), 2048u);
    EXPECT_FLOAT_EQ(ppResultBitErrRate[0]->Read(0), 1.0e-4f);
    EXPECT_TRUE(ppResultBitHist[0]->Read(0));
}

// The block error ratio counts over the blocks the pattern held: an E1's
// 2048000 bits a second are 2048 blocks of 1000 bits, so every block errored
// for 10 s is a ratio of 1, and half of them 0.5.
TEST(BertMeasure, TheBlockErrorRatioIsOverTheBlocksThePatternHeld)
{
    constexpr double kBlocksPerSecond = 2048000.0 / 1000;
    constexpr unsigned kSeconds = 10;
    const struct {
        const char* what;
        unsigned blocksPerTick;
        unsigned ticks;
    } cases[] = {
        {"every block errored", 2048, kSeconds},
        {"half the blocks errored", 1024, kSeconds},
    };
    // A new engine for each case starts the counters and results afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBertEngine engine;
        E1Line(engine);
        engine.StartMeasurement();
        // The largest total, 2048 * 10 = 20480, fits the 2-byte counter, so no wrap takes part in
        // this test.
        ASSERT_EQ(engine.Control(
                      Script("add", kRxBlkErr, 2, std::to_string(c.blocksPerTick) + " " + std::to_string(c.ticks))),
                  "ok");
        engine.Pass(10 * kSeconds);
        const double errored = static_cast<double>(c.blocksPerTick) * c.ticks;
        EXPECT_EQ(ppResultBitBlkErr[0]->Read(0), static_cast<uint64_t>(errored));
        // The divisor is 10 * 2048 = 20480 blocks: 20480 errored ones give 1, and 10240 give 0.5.
        EXPECT_FLOAT_EQ(ppResultBitBlkErrRate[0]->Read(0), static_cast<float>(errored / (kSeconds * kBlocksPerSecond)));
    }
}

// Windows are ten ticks long. Starting at a window's edge, 25 ticks fill two windows and half of a
// third, and a window with any LSS in it counts as a whole second. Started elsewhere, the same 25
// ticks could touch four.
TEST(BertMeasure, AnLssOfTwentyFiveTicksIsThreeSecondsAndOneEvent)
{
    CBertEngine engine;
    E1Line(engine);
    Drain(ppEventLog[0]);
    engine.StartMeasurement();
    // Ten ticks after the start's pass, the next window begins.
    engine.Pass(10);
    std::string values;
    // One status value per tick, then the closing 0 that ends the alarm.
    for (int t = 0; t < 25; ++t)
        values += std::to_string(kLss) + " ";
    ASSERT_EQ(engine.Control(Script("seq", kRxStatus, 1, values + "0")), "ok");
    engine.Pass(1);
    EXPECT_TRUE(ppResultLssCur[0]->Read(0));
    // 40 passes outlast the remaining 24 ticks of LSS and let the third window close before the
    // count is read.
    engine.Pass(40);
    EXPECT_EQ(ppResultLssCnt[0]->Read(0), 3u);
    EXPECT_TRUE(ppResultLssHist[0]->Read(0));
    EXPECT_FALSE(ppResultLssCur[0]->Read(0));
    int starts = 0, ends = 0;
    for (const auto& e : Drain(ppEventLog[0])) {
        // The cast below is valid only for the LSS start and stop events, so other ids have to be
        // skipped first.
        if (e->getEventId() != 800)
            continue;
        (static_cast<const CEventStartStop&>(*e).getStart() ? starts : ends) += 1;
    }
    // One start and one end show that the alarm was logged once as a whole, not once for each
    // second it touched.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST(BertMeasure, E1LossOfFrameHidesLssAndStopsTheCount)
{
    CBertEngine engine;
    E1Line(engine, 3);
    blocktest::CSwitchedAlarm lof(ppAlarmManager[0], ppAlarmResult2MLof[0]);
    // The alarm is on before the measurement starts, so not a single tick is counted and the ratio
    // has nothing to divide by.
    lof.on = true;
    engine.StartMeasurement();
    ASSERT_EQ(engine.Control(Poke(kRxStatus, kLss, 1)), "ok");
    // No repeat count is given, so errors keep arriving to the end of the test. A count of 0 then
    // means that counting was stopped, not that there were no errors.
    ASSERT_EQ(engine.Control(Script("add", kRxBitErr, 4, "5")), "ok");
    engine.Pass(30);
    EXPECT_FALSE(ppResultLssCur[0]->Read(0));
    // The suppressed reading still shows the LSS bit, which proves that the alarm was detected and
    // hidden rather than missed.
    EXPECT_TRUE(ppResultLssCur[0]->ReadSuppressed(0));
    EXPECT_EQ(ppResultLssCnt[0]->Read(0), 0u);
    EXPECT_EQ(ppResultBitErr[0]->Read(0), 0u);
    EXPECT_FALSE(ppResultBitCur[0]->Read(0));
    EXPECT_TRUE(NoRatioYet()) << "no tick was counted";
    // Without it LSS shows, and LSS in turn stops the bit count.
    lof.on = false;
    engine.Pass(20);
    EXPECT_TRUE(ppResultLssCur[0]->Read(0));
    EXPECT_EQ(ppResultBitErr[0]->Read(0), 0u);
    // With loss of frame and LSS both gone, the errors that are still arriving must now be
    // counted.
    ASSERT_EQ(engine.Control(Poke(kRxStatus, 0, 1)), "ok");
    engine.Pass(20);
    EXPECT_GT(ppResultBitErr[0]->Read(0), 0u);
    EXPECT_TRUE(ppResultBitCur[0]->Read(0));
}

// Each channel follows the layer that carries it. TU-AIS is the telling case: it hides LSS on N2,
// which lives in the VC-12, but not on E2, which lies outside it.
TEST(BertMeasure, InServiceTheChannelsLayerHidesLss)
{
    struct {
        const char* name;
        int32_t channel;
        // The table holds the array and not its entry, because it is filled in before the engine
        // that creates the alarms exists.
        CAlarmResult** alarm;
        bool hidden;
    } cases[] = {
        {"MS-AIS on E2", OVER_E2, ppAlarmResultSdhMsAis, true},
        {"TU-AIS on E2", OVER_E2, ppAlarmResultSdhTuAis, false},
        {"TU-AIS on N2", OVER_N2, ppAlarmResultSdhTuAis, true},
        {"TU-LOP on N2", OVER_N2, ppAlarmResultSdhTuLop, true},
        {"AU-AIS on N1", OVER_N1, ppAlarmResultSdhAuAis, true},
        {"OOF on RS:DCC", OVER_RS_DCC, ppAlarmResultSdhOof, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBertEngine engine;
        ASSERT_TRUE(engine.IsReady());
        // N2 is allowed only with a VC-12, so every case uses that structure.
        ASSERT_TRUE(engine.ReceiveSdh(VC_VC12, false));
        ASSERT_TRUE(engine.Write([&] {
            ppParamRxPrbsOos[0]->Write(false, 0);
            ppParamRxPrbsOver[0]->Write(c.channel, 0);
        })) << engine.Generic().Refusal();
        blocktest::CSwitchedAlarm alarm(ppAlarmManager[0], c.alarm[0]);
        alarm.on = true;
        ASSERT_EQ(engine.Control(Poke(kRxStatus, kLss, 1)), "ok");
        // No measurement is started: the current state of LSS and its suppression are kept up by
        // the passes alone.
        engine.Pass(2);
        // The two readings are exact opposites here: LSS shows either as current or as suppressed.
        EXPECT_EQ(ppResultLssCur[0]->Read(0), !c.hidden);
        EXPECT_EQ(ppResultLssCur[0]->ReadSuppressed(0), c.hidden);
    }
}

// Both paths are crossed with both status registers, so reading the wrong analyser, or the two
// combined, fails at least one case.
TEST(BertMeasure, EachPathReadsItsAnalyser)
{
    struct {
        const char* name;
        bool bulk;
        uint16_t status;
        bool lss;
    } cases[] = {
        {"bulk ignores the main analyser", true, kRxStatus, false},
        {"bulk reads the byte analyser", true, kRxByteStatus, true},
        {"E1 reads the main analyser", false, kRxStatus, true},
        {"E1 ignores the byte analyser", false, kRxByteStatus, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBertEngine engine;
        ASSERT_NO_FATAL_FAILURE(BulkOrE1(engine, c.bulk));
        ASSERT_EQ(engine.Control(Poke(c.status, kLss, 1)), "ok");
        engine.Pass(2);
        EXPECT_EQ(ppResultLssCur[0]->Read(0), c.lss);
    }
}

// The counters get the same crossing as the status registers: 3 errors added ten times give 30 on
// the path's own analyser and 0 on the other.
TEST(BertMeasure, EachPathCountsItsAnalysersErrors)
{
    struct {
        const char* name;
        bool bulk;
        uint16_t counter;
        uint64_t counted;
    } cases[] = {
        {"bulk ignores the main analyser", true, kRxBitErr, 0},
        {"bulk counts the byte analyser", true, kRxByteBitErr, 30},
        {"E1 counts the main analyser", false, kRxBitErr, 30},
        {"E1 ignores the byte analyser", false, kRxByteBitErr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBertEngine engine;
        ASSERT_NO_FATAL_FAILURE(BulkOrE1(engine, c.bulk));
        engine.StartMeasurement();
        ASSERT_EQ(engine.Control(Script("add", c.counter, 4, "3 10")), "ok");
        // 25 passes outlast the ten additions and the window in which they end.
        engine.Pass(25);
        EXPECT_EQ(ppResultBitErr[0]->Read(0), c.counted);
    }
}

// Each analyser counts its errored blocks apart from its bit errors.
TEST(BertMeasure, EachPathCountsItsAnalysersBlocksApartFromItsBits)
{
    struct {
        const char* name;
        bool bulk;
        uint16_t bits, blocks;
    } cases[] = {
        {"bulk", true, kRxByteBitErr, kRxByteBlkErr},
        {"E1", false, kRxBitErr, kRxBlkErr},
    };
    // The steps differ on purpose, 3 for bits and 2 for blocks, so totals of 30 and 20 would
    // expose swapped or shared counters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBertEngine engine;
        ASSERT_NO_FATAL_FAILURE(BulkOrE1(engine, c.bulk));
        engine.StartMeasurement();
        ASSERT_EQ(engine.Control(Script("add", c.bits, 4, "3 10")), "ok");
        ASSERT_EQ(engine.Control(Script("add", c.blocks, 2, "2 10")), "ok");
        engine.Pass(25);
        EXPECT_EQ(ppResultBitErr[0]->Read(0), 30u);
        EXPECT_EQ(ppResultBitBlkErr[0]->Read(0), 20u);
    }
}

// Each counter starts 0x10 below its wrap and is raised by 0x20, so it ends at 0x10. The result
// must still be 0x20, the difference taken modulo the counter's own width; for the 28-bit counter,
// 0x0FFFFFF0 + 0x20 is 0x10000010, which leaves 0x10.
TEST(BertMeasure, CountersWrapAtTheirWidths)
{
    struct {
        const char* name;
        bool bulk;
        uint16_t counter;
        // This is the register's size and not the counter's width: the 28-bit counter takes 4
        // bytes.
        int bytes;
        uint32_t start;
        CUint64Result** result;
    } cases[] = {
        {"32-bit bit counter", false, kRxBitErr, 4, 0xFFFFFFF0u, ppResultBitErr},
        {"28-bit byte bit counter", true, kRxByteBitErr, 4, 0x0FFFFFF0u, ppResultBitErr},
        {"16-bit block counter", false, kRxBlkErr, 2, 0xFFF0u, ppResultBitBlkErr},
        {"16-bit byte block counter", true, kRxByteBlkErr, 2, 0xFFF0u, ppResultBitBlkErr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBertEngine engine;
        ASSERT_NO_FATAL_FAILURE(BulkOrE1(engine, c.bulk));
        ASSERT_EQ(engine.Control(Poke(c.counter, c.start, c.bytes)), "ok");
        // The passes before the start let the poked value be read as the old count. Otherwise the
        // jump to it could be taken for errors.
        engine.Pass(2);
        engine.StartMeasurement();
        ASSERT_EQ(engine.Control(Script("add", c.counter, c.bytes, "0x20 1")), "ok");
        engine.Pass(20);
        EXPECT_EQ(c.result[0]->Read(0), 0x20u);
        // The counter wrapped at its own width, to 0x10.
        EXPECT_EQ(engine.Control("peek " + std::to_string(c.counter) + " " + std::to_string(c.bytes)),
                  c.bytes == 4 ? "ok 0x10 0x00 0x00 0x00" : "ok 0x10 0x00");
    }
}

// The additions are placed inside separate seconds: 14 passes lead into the second one, and ten
// more lead to the same place in the third. The 7 stands alone, while the two 3s fall in one
// second and make a single event of 6.
TEST(BertMeasure, OneEventPerErroredSecondWithItsCount)
{
    CBertEngine engine;
    E1Line(engine);
    Drain(ppEventLog[0]);
    engine.StartMeasurement();
    engine.Pass(14);
    ASSERT_EQ(engine.Control(Script("add", kRxBitErr, 4, "7 1")), "ok");
    engine.Pass(10);
    ASSERT_EQ(engine.Control(Script("add", kRxBitErr, 4, "3 2")), "ok");
    // The total of 40 passes closes the third second, whose event is written only with its full
    // count.
    engine.Pass(16);
    std::vector<uint32_t> counts;
    // Only the 801 events carry the count read here, so the id is checked before the cast.
    for (const auto& e : Drain(ppEventLog[0]))
        if (e->getEventId() == 801)
            counts.push_back(static_cast<const CUint32Event&>(*e).getValue());
    // The list has just two entries, so the seconds without errors logged nothing.
    EXPECT_EQ(counts, (std::vector<uint32_t>{7, 6}));
    EXPECT_EQ(ppResultBitErr[0]->Read(0), 13u);
}

TEST(BertMeasure, APayloadOfNoBitsLeavesTheRatioNotANumber)
{
    CBertEngine engine;
    E1Line(engine, 3);
    // A 64k payload with no timeslot chosen has a bit rate of 0, which would be the ratio's
    // divisor.
    ASSERT_TRUE(engine.Write([] {
        ppParamRxPdhLoRate[0]->Write(LO_64K, 0);
        ppParamRx64kTimeslots2m[0]->Write(0, 0);
    })) << engine.Generic().Refusal();
    ASSERT_EQ(ppParamRxBitRate[0]->Read(0), 0.0f);
    engine.StartMeasurement();
    ASSERT_EQ(engine.Control(Script("add", kRxBitErr, 4, "1")), "ok");
    engine.Pass(30);
    // Errors must have been counted for the next check to mean anything: the ratio is missing
    // because of the zero rate, not for lack of errors.
    EXPECT_GT(ppResultBitErr[0]->Read(0), 0u);
    EXPECT_TRUE(NoRatioYet()) << ppResultBitErrRate[0]->Read(0);
}

// The OTN bulk path counts bit errors from the byte analyser. Its block result has to be invalid,
// which is not the same as a valid count of 0.
TEST(BertMeasure, OtnBulkCountsBitsButNoBlocks)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.Write([] {
        ppParamRxLine[0]->Write(LINE_OTN, 0);
        ppParamRxPortType[0]->Write(PORT_OPT, 0);
    }));
    // Checks that the settings above really lead to the OTN bulk path before anything is counted
    // on it.
    ASSERT_TRUE(ppParamRxPrbsOtnBulkEnOtu1[0]->Read(0));
    engine.StartMeasurement();
    ASSERT_EQ(engine.Control(Script("add", kRxByteBitErr, 4, "4 1")), "ok");
    engine.Pass(20);
    EXPECT_EQ(ppResultBitErr[0]->Read(0), 4u);
    EXPECT_FALSE(ppResultBitBlkErr[0]->IsValid(0));
}

// The engine is destroyed at the end of each round, so the second round shows that everything can
// be built again after a teardown.
TEST(BertBlocks, TwoInstancesAreBuiltAndTornDown)
{
    for (int round = 0; round < 2; ++round) {
        CBertEngine engine(2);
        ASSERT_TRUE(engine.IsReady());
        for (int i = 0; i < 2; ++i) {
            EXPECT_NE(ppParamRxPrbsPatt[i], nullptr);
            EXPECT_NE(ppParamTxPrbsPatt[i], nullptr);
            // Each instance has ten stored words in one shared array: indexes 9 and 19 are the
            // last words of instances 0 and 1.
            EXPECT_NE(ppParamRxPrbsDword32[10 * i + 9], nullptr);
            EXPECT_NE(ppAlarmResultLss[i], nullptr);
            EXPECT_NE(ppTx2PattExecutable[i], nullptr);
        }
    }
    // After teardown the global arrays must hold null again, so that no pointer to a destroyed
    // object is left behind.
    EXPECT_EQ(ppParamRxPrbsPatt[1], nullptr);
    EXPECT_EQ(ppAlarmResultLss[0], nullptr);
    EXPECT_EQ(ppTx2PattExecutable[1], nullptr);
}

}  // namespace
