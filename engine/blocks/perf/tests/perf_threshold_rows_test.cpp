// The severe threshold of every rate row of every standard, near and far
// end, in the engine over the stand-in: one second just below, at and just
// above the share of errored blocks its standard sets (G.821 a bit error
// ratio of 1e-3), worked out here in whole blocks. At the share a second is
// severe and its blocks stay out of BBE; below it the second is errored only.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"
#include "engine/blocks/ecarrier/tests/support/ERxTestSupport.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G826Types.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/G829Types.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfSide.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/blocks/perf/tests/support/PerfTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

using perftest::CPerfEngine;

constexpr uint16_t kRowsRx = berttest::kRx;

// A counter of the stand-in: its address and bytes, and the most its sample
// takes in a tick.
struct SRowCounter {
    uint16_t address = 0;  // 0: no such side
    int width = 2;
    // RowsSpread divides a second's errors by this, less a margin of 4, to find how many ticks
    // they need.
    uint32_t perTick = 65535;
};

// The counts a side publishes; bbe null where the standard has none.
struct SRowResults {
    // Each member points to a table whose element 0 is looked up only when ExpectSide runs. A row
    // can therefore be built before any engine exists and serve each engine made for it.
    CUint32Result** es = nullptr;
    CUint32Result** ses = nullptr;
    CUint32Result** bbe = nullptr;
};

struct SThresholdRow {
    std::string name;
    // Returns false as soon as a step is refused; RunRows then prints the engine's refusal.
    std::function<bool(CPerfEngine&)> setUp;  // the signal received and the evaluation selected
    uint64_t units;                           // blocks (G.821: bits) a second
    // 30 % is 300000 here and the G.821 ratio of 1e-3 is 1000, so blocks and bits go through the
    // same whole-number arithmetic.
    uint64_t sharePerMillion;                 // of them, from which a second is severe
    SRowCounter nearCounter;
    SRowResults nearResults;
    // An address of 0 makes RunRows skip the far end and also its check that the other end stayed
    // at zero.
    SRowCounter farCounter;
    SRowResults farResults;
};

constexpr uint64_t Percent(uint64_t p)
{
    return p * 10000;
}

// The lines that give a counter errors within four ticks of one second.
std::vector<std::string> RowsSpread(const SRowCounter& counter, uint64_t errors)
{
    // The remainder goes on top of the first tick: keep room for it.
    const uint64_t room = counter.perTick - 4;
    // Rounds up to the ticks needed. The E-bit counter takes 255 a tick, which leaves room for
    // 251, so 300 errors need 2 ticks of 150. `errors` must be at least 1: with 0 there would be
    // no tick and the division below would be by zero.
    const uint64_t ticks = (errors + room - 1) / room;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_LE(ticks, 4u) << "the second's ticks";
    const uint64_t per = errors / ticks;
    std::vector<std::string> lines{
        perftest::Add(counter.address, counter.width, static_cast<uint32_t>(per), static_cast<int>(ticks))};
    // With at most four ticks the remainder is at most 3, so the margin of 4 keeps the first tick
    // within perTick. 301 E-bit errors become 150 in each of two ticks and 1 more in the first.
    if (errors > per * ticks)
        lines.push_back(perftest::Add(counter.address, counter.width, static_cast<uint32_t>(errors - per * ticks), 1));
    return lines;
}

// Expects exactly one errored second to have been counted at this end. BBE is either the whole
// error count or 0, because a severe second's blocks are left out of it.
void ExpectSide(const SRowResults& side, uint64_t errors, bool severe)
{
    EXPECT_EQ(side.es[0]->Read(0), 1u);
    EXPECT_EQ(side.ses[0]->Read(0), severe ? 1u : 0u);
    if (side.bbe != nullptr) {
        EXPECT_EQ(side.bbe[0]->Read(0), severe ? 0u : errors);
    }
}

// Each side of each row at the threshold's whole count, one below and one
// above, each in an engine of its own.
void RunRows(const std::vector<SThresholdRow>& rows)
{
    // The threshold is rounded up in whole numbers: 2237 blocks at 300000 per million give
    // 671100000, and adding 999999 before the division yields 672.
    for (const SThresholdRow& row : rows) {
        // The least whole count whose share of the units reaches the share.
        const uint64_t from = (row.units * row.sharePerMillion + 999999) / 1000000;
        // One below the threshold must still be an errored second, and RowsSpread cannot spread 0
        // errors. A failure here leaves RunRows, so the rows after it are not run.
        ASSERT_GT(from, 1u) << row.name;
        for (bool far : {false, true}) {
            const SRowCounter& counter = far ? row.farCounter : row.nearCounter;
            if (counter.address == 0)
                continue;
            for (uint64_t errors : {from - 1, from, from + 1}) {
                SCOPED_TRACE(testing::Message() << row.name << (far ? ", far end, " : ", near end, ") << errors);
                // Worked out from the share itself and not by comparing with `from`, so a slip in
                // the rounding above would show: 671 x 1000000 is below 671100000 and 672 x
                // 1000000 is not.
                const bool severe = errors * 1000000 >= row.units * row.sharePerMillion;
                CPerfEngine engine;
                ASSERT_TRUE(engine.IsReady());
                ASSERT_TRUE(row.setUp(engine)) << engine.Generic().Refusal();
                // A fatal failure inside a helper only returns from that helper. This wrapper also
                // leaves RunRows, so no results are read after a second that was not delivered.
                ASSERT_NO_FATAL_FAILURE(perftest::OneErroredSecond(engine, RowsSpread(counter, errors)));
                ExpectSide(far ? row.farResults : row.nearResults, errors, severe);
                if (row.farCounter.address != 0) {
                    const SRowResults& other = far ? row.nearResults : row.farResults;
                    // Validity comes first, since a 0 read from a result that was never published
                    // would prove nothing. The 0 then shows that errors on one end's counter do
                    // not reach the other end.
                    ASSERT_TRUE(other.es[0]->IsValid(0));
                    EXPECT_EQ(other.es[0]->Read(0), 0u) << "the other end";
                }
            }
        }
    }
}

// ---- Signals

bool RowsE1(CPerfEngine& engine, bool framed, bool crc)
{
    return engine.ReceiveE1WithSignal(framed, crc);
}

bool Rows34M(CPerfEngine& engine)
{
    // The parameters are written first and the two levels poked after them. The chain stops at the
    // first step that is refused, and a poke counts as done only when the reply is "ok".
    return engine.Write([] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(HI_34M, 0);
        ppParamRxPdhLoRate[0]->Write(LO_34M, 0);
        ppParamRx34MFraming[0]->Write(FRAMED_G751, 0);
    }) && engine.Control(perftest::Poke(erxtest::kPdhLevel, 232) + " 3") == "ok" &&
           engine.Control(perftest::Poke(erxtest::k34MLevel, 232) + " 3") == "ok";
}

bool Rows140M(CPerfEngine& engine)
{
    // The 140M signal is received inside a VC-4, so the path has to be accepted before the low
    // rate and its framing are written.
    return engine.Receive({blocktest::values::STM1, blocktest::values::AU4, VC_VC4, false}) && engine.Write([] {
        ppParamRxPdhLoRate[0]->Write(LO_140M, 0);
        ppParamRx140MFraming[0]->Write(FRAMED_G751, 0);
    });
}

bool RowsSdh(CPerfEngine& engine, const hpathrxtest::SPath& path)
{
    if (!engine.Receive(path))
        return false;
    engine.Pass(2);
    return true;
}

// M.2100 and M.2101 judge a timed test only.
bool RowsTimed(CPerfEngine& engine)
{
    // The run is set to 20 seconds, longer than the single errored second that a row needs.
    return engine.Write([] {
        ppTriggerMode[0]->Write(1, 0);  // TIMED
        ppRunTimeNumber[0]->Write(20, 0);
        ppRunTimeUnit[0]->Write(0, 0);  // SEC
    });
}

// Builds a row's setUp: receive the signal, set a timed run if asked, then select the analysis and
// its source. `type` is null where a row has no source to choose, as in the G.821 one.
std::function<bool(CPerfEngine&)> RowsSelect(std::function<bool(CPerfEngine&)> receive, int32_t analysis,
                                             CEnumParameter** type, int32_t value, bool timed = false)
{
    // Captures by value because the function is kept in a row and called once per engine, long
    // after the arguments here are gone.
    return [=](CPerfEngine& engine) {
        return receive(engine) && (!timed || RowsTimed(engine)) && engine.Write([&] {
            ppParamAnalType[0]->Write(analysis, 0);
            if (type != nullptr)
                type[0]->Write(value, 0);
        });
    };
}

// The two flags are framing and CRC. The pattern rows use the unframed signal, the CRC and E-bit
// rows need the CRC one, and the 2M:FAS rows use framing without CRC.
const std::function<bool(CPerfEngine&)> kRowsE1Unframed = [](CPerfEngine& e) { return RowsE1(e, false, false); };
const std::function<bool(CPerfEngine&)> kRowsE1Crc = [](CPerfEngine& e) { return RowsE1(e, true, true); };
const std::function<bool(CPerfEngine&)> kRowsE1Fas = [](CPerfEngine& e) { return RowsE1(e, true, false); };

std::function<bool(CPerfEngine&)> RowsPath(int32_t rate, int32_t au, int32_t vc)
{
    return [=](CPerfEngine& e) { return RowsSdh(e, {rate, au, vc}); };
}

// ---- Counters

const SRowCounter kRowsPatternBlocks{berttest::kRxBlkErr, 2, 65535};
const SRowCounter kRowsCrc{e1rxtest::kCrcErr, 2, 65535};
const SRowCounter kRowsEBits{e1rxtest::kReiErr, 2, 255};  // the E-bit count wraps after 255
const SRowCounter kRowsFas2M{e1rxtest::kFasErr, 2, 65535};
// The address constant is named for configuration, yet this is where the 34M:FAS rows add their
// errors. The 140M counter below is addressed in the same way.
const SRowCounter kRowsFas34M{erxtest::k34MConfig, 2, 65535};
const SRowCounter kRowsFas140M{erxtest::k140MConfig, 2, 65535};
const SRowCounter kRowsB3Vc4{kRowsRx + 0x658, 2, 65535};
const SRowCounter kRowsHpReiVc4{kRowsRx + 0x65A, 2, 65535};
const SRowCounter kRowsBipVc3{kRowsRx + 0x860, 2, 65535};  // B3 of an AU-3's VC-3, BIP of a TU-3's
const SRowCounter kRowsReiVc3{kRowsRx + 0x862, 2, 65535};
const SRowCounter kRowsBipVc12{kRowsRx + 0x954, 2, 65535};
const SRowCounter kRowsReiVc12{kRowsRx + 0x952, 2, 1023};  // 10 bits

// A section's B1, B2 and MS-REI counters at one rate, and its flag.
struct SRowSection {
    const char* name;
    int32_t rate;
    int32_t au;
    int32_t vc;
    // 24 blocks in each of 8000 frames a second make 192000 for an STM-1. An STM-0 has a third of
    // that, an STM-4 four times and an STM-16 sixteen times as many.
    uint64_t b2Blocks;
    // Used for B2 and MS-REI by the G.829 and M.2101 rows alike. The share of B1 is not kept here
    // but written in the G.829 rows.
    uint64_t b2Percent;
    SRowCounter b1, b2, msRei;
};
// The STM-16 threshold is 921600 blocks, more than four ticks of a two-byte counter could carry,
// hence its four-byte B2 and MS-REI. B2 takes it in 2 ticks of 460800, MS-REI in 4 of 230400. The
// STM-4's 192000 fit a two-byte counter in 3 ticks of 64000.
const SRowSection kRowsSections[] = {
    {"STM-0",
     blocktest::values::STM0,
     blocktest::values::AU3,
     blocktest::values::VC3,
     64000,
     15,
     {kRowsRx + 0x173, 2, 65535},
     {kRowsRx + 0x175, 2, 65535},
     {kRowsRx + 0x40B, 2, 65535}},
    {"STM-1",
     blocktest::values::STM1,
     blocktest::values::AU4,
     blocktest::values::VC4,
     192000,
     15,
     {kRowsRx + 0x40D, 2, 65535},
     {kRowsRx + 0x409, 2, 65535},
     {kRowsRx + 0x40B, 2, 65535}},
    {"STM-4",
     blocktest::values::STM4,
     blocktest::values::AU4,
     blocktest::values::VC4,
     768000,
     25,
     {kRowsRx + 0x30D, 2, 65535},
     {kRowsRx + 0x309, 2, 65535},
     {kRowsRx + 0x30B, 2, 65535}},
    {"STM-16",
     blocktest::values::STM16,
     blocktest::values::AU4,
     blocktest::values::VC4,
     3072000,
     30,
     {kRowsRx + 0x212, 2, 65535},
     {kRowsRx + 0x20C, 4, 524287},
     {kRowsRx + 0x20F, 4, 262143}},
};

// ---- The standards

const SRowResults kRowsG826Near{ppResultG826NEs, ppResultG826NSes, ppResultG826NBbe};
const SRowResults kRowsG826Far{ppResultG826FEs, ppResultG826FSes, ppResultG826FBbe};

TEST(PerfThresholdRows, G826SevereFromThirtyPerCentOfEachSourcesBlocks)
{
    const auto g826 = [](std::function<bool(CPerfEngine&)> receive, int32_t type) {
        return RowsSelect(receive, ANAL_G826, ppParamRxG826Type, type);
    };
    // Only the 2M:CRC row has a far end, fed by the E-bits. The empty braces of the other rows
    // leave the far address at 0. The thresholds come to 615, 300, 1200, 672 and 1427 blocks.
    RunRows({
        {"OOS at 2.048 Mbit/s",
         g826(kRowsE1Unframed, G826_OOS),
         2048,
         Percent(30),
         kRowsPatternBlocks,
         kRowsG826Near,
         {},
         {}},
        {"2M:CRC", g826(kRowsE1Crc, G826_2M_CRC), 1000, Percent(30), kRowsCrc, kRowsG826Near, kRowsEBits, kRowsG826Far},
        {"2M:FAS", g826(kRowsE1Fas, G826_2M_FAS), 4000, Percent(30), kRowsFas2M, kRowsG826Near, {}, {}},
        {"34M:FAS", g826(Rows34M, G826_34M_FAS), 2237, Percent(30), kRowsFas34M, kRowsG826Near, {}, {}},
        {"140M:FAS", g826(Rows140M, G826_140M_FAS), 4756, Percent(30), kRowsFas140M, kRowsG826Near, {}, {}},
    });
}

TEST(PerfThresholdRows, G821SevereFromABitErrorRatioOf1e3)
{
    // The threshold of 2048 bit errors, and one more, fit into a single tick of this counter.
    const SRowCounter bits{berttest::kRxBitErr, 4, 1000000};
    // The G.821 results are read with ANAL_G826 selected and no source written. The units are
    // bits, 2048000 x 1000 / 1000000 = 2048, and BBE is null because no blocks are counted.
    RunRows({
        {"E1 pattern at 2.048 Mbit/s",
         RowsSelect(kRowsE1Unframed, ANAL_G826, nullptr, 0),
         2048000,
         1000,
         bits,
         SRowResults{ppResultG821Es, ppResultG821Ses, nullptr},
         {},
         {}},
    });
}

TEST(PerfThresholdRows, G821ThresholdOfEachRateInWholeBits)
{
    // A thousandth of the pattern's rate, rounded up to a whole bit error.
    for (uint32_t rate : {64000u, 1544000u, 1984000u, 2048000u, 2048001u, 2048999u, 34368000u, 44736000u, 139264000u,
                          149760000u, 599040000u, 2396160000u}) {
        SCOPED_TRACE(rate);
        // PerfSevereBits takes a float, so a rate that a float had to round would be checked
        // against the threshold of a different rate.
        ASSERT_EQ(static_cast<double>(static_cast<float>(rate)), rate) << "a rate a float holds";
        // 2048000 gives 2048, while 2048001 and 2048999 both give 2049: any fraction of a bit
        // error moves the threshold up to the next whole one.
        EXPECT_EQ(PerfSevereBits(static_cast<float>(rate)), (uint64_t{rate} + 999) / 1000);
    }
    EXPECT_EQ(PerfSevereBits(0.0f), 0u) << "every second severe";
    // A negative rate is expected to act like 0 and not to wrap round to a huge unsigned
    // threshold.
    EXPECT_EQ(PerfSevereBits(-1.0f), 0u);
    // Converting a NaN or an infinity to an integer is undefined in C++, so a definite answer is
    // pinned here. No count of bit errors in a second comes near UINT64_MAX.
    EXPECT_EQ(PerfSevereBits(NAN), UINT64_MAX) << "none by its count";
    EXPECT_EQ(PerfSevereBits(INFINITY), UINT64_MAX);
}

TEST(PerfThresholdRows, G828SevereFromThirtyPerCentOfEachPathsBlocks)
{
    const SRowResults nearEnd{ppResultG828NEs, ppResultG828NSes, ppResultG828NBbe};
    const SRowResults farEnd{ppResultG828FEs, ppResultG828FSes, ppResultG828FBbe};
    const auto g828 = [](std::function<bool(CPerfEngine&)> receive, int32_t type) {
        return RowsSelect(receive, ANAL_G828, ppParamRxG828Type, type);
    };
    using namespace blocktest::values;
    // A VC-12 has one BIP block per multiframe of four frames, 2000 a second, so it is severe from
    // 600; the VC-3 and VC-4 have 8000 and are severe from 2400. Both VC-3 rows use the same pair
    // of counters and differ in the path received and the source selected.
    RunRows({
        {"OOS at 2.048 Mbit/s",
         g828(kRowsE1Unframed, G828_OOS),
         2048,
         Percent(30),
         kRowsPatternBlocks,
         nearEnd,
         {},
         {}},
        {"LP-BIP of a VC-12", g828(RowsPath(STM1, AU4, VC12), G828_LPBIP), 2000, Percent(30), kRowsBipVc12, nearEnd,
         kRowsReiVc12, farEnd},
        {"LP-BIP of a TU-3's VC-3", g828(RowsPath(STM1, AU4, VC3), G828_LPBIP), 8000, Percent(30), kRowsBipVc3, nearEnd,
         kRowsReiVc3, farEnd},
        {"B3 of an AU-3's VC-3", g828(RowsPath(STM1, AU3, VC3), G828_B3), 8000, Percent(30), kRowsBipVc3, nearEnd,
         kRowsReiVc3, farEnd},
        {"B3 of a VC-4", g828(RowsPath(STM1, AU4, VC4), G828_B3), 8000, Percent(30), kRowsB3Vc4, nearEnd, kRowsHpReiVc4,
         farEnd},
    });
}

TEST(PerfThresholdRows, G829SevereFromEachSectionLayersShare)
{
    // B1 30 % of 8000 blocks at every rate; B2 15 % at STM-0 and STM-1, 25 %
    // at STM-4 and 30 % at STM-16 of 24 blocks a frame per STM-1.
    const SRowResults nearEnd{ppResultG829NEs, ppResultG829NSes, ppResultG829NBbe};
    const SRowResults farEnd{ppResultG829FEs, ppResultG829FSes, ppResultG829FBbe};
    // The pattern's share is 15 % here and not the 30 % of G.826 and G.828: 307.2 of 2048 blocks,
    // so severe from 308.
    std::vector<SThresholdRow> rows = {
        {"OOS at 2.048 Mbit/s",
         RowsSelect(kRowsE1Unframed, ANAL_G829, ppParamRxG829Type, G829_OOS),
         2048,
         Percent(15),
         kRowsPatternBlocks,
         nearEnd,
         {},
         {}},
    };
    // Each section adds two rows over the same path. B1 is checked at the near end only, while B2
    // has the MS-REI count as its far end with the same blocks and share.
    for (const SRowSection& s : kRowsSections) {
        const auto path = RowsPath(s.rate, s.au, s.vc);
        rows.push_back({std::string(s.name) + " B1",
                        RowsSelect(path, ANAL_G829, ppParamRxG829Type, G829_B1),
                        8000,
                        Percent(30),
                        s.b1,
                        nearEnd,
                        {},
                        {}});
        // The B2 thresholds come to 9600, 28800, 192000 and 921600 blocks from STM-0 up to STM-16.
        rows.push_back({std::string(s.name) + " B2", RowsSelect(path, ANAL_G829, ppParamRxG829Type, G829_B2),
                        s.b2Blocks, Percent(s.b2Percent), s.b2, nearEnd, s.msRei, farEnd});
    }
    RunRows(rows);
}

TEST(PerfThresholdRows, M2100SevereFromThirtyPerCentOfEachSourcesBlocks)
{
    // With a null BBE, ExpectSide checks only ES and SES for these rows.
    const SRowResults nearEnd{ppResultM2100NEs, ppResultM2100NSes, nullptr};
    const SRowResults farEnd{ppResultM2100FEs, ppResultM2100FSes, nullptr};
    const auto m2100 = [](std::function<bool(CPerfEngine&)> receive, int32_t type) {
        // The last argument asks RowsSelect for a timed run, which is set before the analysis is
        // selected.
        return RowsSelect(receive, ANAL_M2100, ppParamRxM2100Type, type, true);
    };
    RunRows({
        {"OOS at 2.048 Mbit/s",
         m2100(kRowsE1Unframed, M2100_OOS),
         2048,
         Percent(30),
         kRowsPatternBlocks,
         nearEnd,
         {},
         {}},
        {"2M:CRC", m2100(kRowsE1Crc, M2100_2M_CRC), 1000, Percent(30), kRowsCrc, nearEnd, kRowsEBits, farEnd},
        {"2M:FAS", m2100(kRowsE1Fas, M2100_2M_FAS), 4000, Percent(30), kRowsFas2M, nearEnd, {}, {}},
        {"34M:FAS", m2100(Rows34M, M2100_34M_FAS), 2237, Percent(30), kRowsFas34M, nearEnd, {}, {}},
        {"140M:FAS", m2100(Rows140M, M2100_140M_FAS), 4756, Percent(30), kRowsFas140M, nearEnd, {}, {}},
    });
}

TEST(PerfThresholdRows, M2101SevereFromEachLayersShare)
{
    // 15 % on the paths and the STM-0 and STM-1 sections, 25 % on an
    // STM-4's, 30 % on an STM-16's.
    const SRowResults nearEnd{ppResultM2101NEs, ppResultM2101NSes, ppResultM2101NBbe};
    const SRowResults farEnd{ppResultM2101FEs, ppResultM2101FSes, ppResultM2101FBbe};
    const auto m2101 = [](std::function<bool(CPerfEngine&)> receive, int32_t type) {
        return RowsSelect(receive, ANAL_M2101, ppParamRxM2101Type, type, true);
    };
    using namespace blocktest::values;
    // At 15 % the paths are severe from half of what G.828 allows: 300 of a VC-12's 2000 blocks
    // and 1200 of the 8000 of a VC-3 or VC-4.
    std::vector<SThresholdRow> rows = {
        {"OOS at 2.048 Mbit/s",
         m2101(kRowsE1Unframed, M2101_OOS),
         2048,
         Percent(15),
         kRowsPatternBlocks,
         nearEnd,
         {},
         {}},
        {"LP-BIP of a VC-12", m2101(RowsPath(STM1, AU4, VC12), M2101_LPBIP), 2000, Percent(15), kRowsBipVc12, nearEnd,
         kRowsReiVc12, farEnd},
        {"LP-BIP of a TU-3's VC-3", m2101(RowsPath(STM1, AU4, VC3), M2101_LPBIP), 8000, Percent(15), kRowsBipVc3,
         nearEnd, kRowsReiVc3, farEnd},
        {"B3 of an AU-3's VC-3", m2101(RowsPath(STM1, AU3, VC3), M2101_B3), 8000, Percent(15), kRowsBipVc3, nearEnd,
         kRowsReiVc3, farEnd},
        {"B3 of a VC-4", m2101(RowsPath(STM1, AU4, VC4), M2101_B3), 8000, Percent(15), kRowsB3Vc4, nearEnd,
         kRowsHpReiVc4, farEnd},
    };
    // The sections are judged on B2 alone here, with the same block counts, shares and counters as
    // in the G.829 rows, so a change to kRowsSections affects both tests.
    for (const SRowSection& s : kRowsSections)
        rows.push_back({std::string(s.name) + " B2", m2101(RowsPath(s.rate, s.au, s.vc), M2101_B2), s.b2Blocks,
                        Percent(s.b2Percent), s.b2, nearEnd, s.msRei, farEnd});
    RunRows(rows);
}

}  // namespace
