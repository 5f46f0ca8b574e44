// The store of sweeps on a socket pair, with records built byte by byte:
// the 5 GHz pairing, the clamps, the holds, the sums over the last hour, the
// recording-time wrap and the receive step's limits and bad records.
#include "platform-ui/wsa/KestaWSAStore.h"
#include "platform-ui/wsa/tests/support/WsaRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace wsatest;

namespace {

// The fixture joins one store, one reader and one socket pair. take() writes a record and runs one
// receive step, and each step moves the store's clock on by one second, so seconds() counts the
// take() and tick() calls since the reset until it wraps. Notices pile up over the steps until a
// test clears them.
class WsaStore : public ::testing::Test {
protected:
    void SetUp() override { reset(0); }
    void reset(int band)
    {
        // Resetting the reader drops a half-read record. Bytes still waiting in the socket and the
        // collected notices stay, so a loop over cases has to read all it sent before it resets.
        m_store->initData(band);
        m_reader.reset();
    }
    // One receive step; the notices it gave are appended to m_notices.
    CKestaWSAStore::STick tick()
    {
        return m_store->receive(m_reader, m_pair.reader(), [this](int type) { m_notices.push_back(type); });
    }
    // A record of `bytes` through one receive step.
    CKestaWSAStore::STick take(const std::vector<uint8_t>& bytes)
    {
        m_pair.send(bytes);
        return tick();
    }
    // Needs a stored sweep: latestSlot() is -1 after a reset, which is no slot of the ring.
    const wsa::SRecord& latest() const { return m_store->ring(m_store->latestSlot()); }

    std::unique_ptr<CKestaWSAStore> m_store = std::make_unique<CKestaWSAStore>();
    wsa::CRecordReader m_reader;
    CSocketPair m_pair;
    std::vector<int> m_notices;
};

TEST_F(WsaStore, DataResetGivesEachBandItsScale)
{
    struct Case {
        int band, floor, ceiling;
    } cases[] = {{0, -110, -10}, {1, -100, -50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        reset(c.band);
        EXPECT_EQ(c.floor, m_store->floorDbm());
        EXPECT_EQ(c.ceiling, m_store->ceilingDbm());
        // The floor enters negated: 110 - 10 = 100 dB in band 0, 100 - 50 = 50 dB in band 1.
        EXPECT_EQ(-c.floor + c.ceiling, m_store->range());
        EXPECT_EQ(0, m_store->recordCount());
        EXPECT_EQ(-1, m_store->latestSlot());
        EXPECT_EQ(0, m_store->seconds());
        // The density colours divide by the peak, so an empty store has to give 1, not 0.
        EXPECT_EQ(1, m_store->peakDensity());
        // The holds start at opposite ends, the max-hold at the floor and the min-hold at the
        // ceiling, so the first value inside the scale takes over both.
        EXPECT_EQ(c.floor, m_store->maxHold().v[7]);
        EXPECT_EQ(c.ceiling, m_store->minHold().v[7]);
    }
}

TEST_F(WsaStore, FiveGigahertzKeepsTheLargerOfEachPairAndDropsAnOddLastWord)
{
    reset(1);
    const int k = 6;
    std::vector<int32_t> words;
    // An even i makes the second word the larger, an odd i the first: i = 2 gives -88 and -62, so
    // -62 is kept; i = 3 gives -87 and -95, so -87.
    for (int i = 0; i < k; ++i) {
        words.push_back(-90 + i);  // first of the pair
        words.push_back(i % 2 ? -95 : -60 - i);
    }
    words.push_back(-55);  // word 2k: dropped
    ASSERT_EQ(1, take(recordBytes(101, 2 * k + 1, words)).records);
    EXPECT_EQ(k, latest().count);
    EXPECT_EQ(k, m_store->maxHold().count);
    for (int i = 1; i < k; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::max(-90 + i, i % 2 ? -95 : -60 - i), latest().v[i]);
    }
    // The density is addressed by the negated level, so -55 dBm is level 55. Thirteen words fill
    // bins 0 to 5, and bin 6 is where the odd word would have landed.
    EXPECT_EQ(0, m_store->density(k, 55)) << "no bin from the odd word";
}

TEST_F(WsaStore, ValuesOutsideTheScaleAreHeldAtItsEdgesButBinZeroStaysRaw)
{
    struct Case {
        int band;
        int32_t raw;
        int32_t held;
    } cases[] = {{0, -3, -10}, {0, -125, -110}, {0, -60, -60}, {1, -20, -50}, {1, -104, -100}, {1, -75, -75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + " " + std::to_string(c.raw));
        reset(c.band);
        // Eight bins in either band: 5 GHz spends two words on a bin, so it needs 16. Bin 3 then
        // comes from words 6 and 7, clear of the two set to -1.
        const int words = 8 * (c.band + 1);
        std::vector<int32_t> v(static_cast<size_t>(words), c.raw);
        v[0] = v[1] = -1;  // bin 0 (both of its words in the 5 GHz band)
        take(recordBytes(101, words, v));
        EXPECT_EQ(-1, latest().v[0]) << "bin 0 raw";
        EXPECT_EQ(-1, m_store->timeAxis(m_store->seconds()).v[0]);
        EXPECT_EQ(c.held, latest().v[3]);
        EXPECT_EQ(c.held, m_store->maxHold().v[3]) << "from the first sweep on";
        EXPECT_EQ(c.held, m_store->minHold().v[3]);
        // Sums and density levels use the negated value: a raw -3 in band 0 is held at -10, adds
        // 10 to the sum and counts in level 10.
        EXPECT_EQ(-c.held, m_store->sum(3));
        EXPECT_EQ(1, m_store->density(3, -c.held));
        EXPECT_EQ(0, m_store->sum(0)) << "bin 0 never summed";
    }
}

TEST_F(WsaStore, HoldsFollowTheExtremesAndTheFirstRecordFixesTheBinCount)
{
    take(recordBytes(101, 5, {-50, -60, -70, -80, -90}));
    take(recordBytes(101, 9, {-50, -40, -90, -85, -20, -99, -99, -99, -99}));
    EXPECT_EQ(5, m_store->maxHold().count) << "later counts leave it";
    // Both arrays start at bin 1, hence the i - 1 below. Bin 1 met -60 then -40, bin 4 met -90
    // then -20. The four -99 words lie past the five bins of the first record.
    const int32_t maxHeld[] = {-40, -70, -80, -20};
    const int32_t minHeld[] = {-60, -90, -85, -90};
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(maxHeld[i - 1], m_store->maxHold().v[i]);
        EXPECT_EQ(minHeld[i - 1], m_store->minHold().v[i]);
    }
    EXPECT_EQ(2, m_store->recordCount());
    EXPECT_EQ(1, m_store->latestSlot());
}

TEST_F(WsaStore, TheDensityPeakFollowsTheHighestCell)
{
    for (int r = 0; r < 3; ++r)
        take(flatSweep(4, -70));
    // The sweep at -71 counts in a cell of its own, so the peak stays 3 although bin 2 has met
    // four sweeps.
    take(flatSweep(4, -71));
    EXPECT_EQ(3, m_store->density(2, 70));
    EXPECT_EQ(1, m_store->density(2, 71));
    EXPECT_EQ(3, m_store->peakDensity());
}

TEST_F(WsaStore, TheSumsHoldTheLastHourOnce3600RecordsAreHeld)
{
    auto first = flatSweep(16, -100);
    wsa::SRecord rec{};
    wsa::decodeRecord(first.data(), &rec);
    // Fed straight to the store, past the socket and the clock: 3601 receive steps would also wrap
    // the recording time.
    m_store->sampleStep(rec);
    auto later = flatSweep(16, -20);
    for (int r = 0; r < CKestaWSAStore::SLOTS; ++r) {
        wsa::decodeRecord(later.data(), &rec);
        m_store->sampleStep(rec);
    }
    EXPECT_EQ(3600, m_store->recordCount()) << "held at 3600";
    // Before the last record the sum is 100 + 3599 * 20 = 72080. That record lands on slot 0
    // again, adds 20 and takes the old 100 away, which leaves 72000.
    EXPECT_EQ(3600 * 20, m_store->sum(5)) << "the overwritten -100 dBm record subtracted";
    EXPECT_EQ(20, m_store->sum(5) / m_store->recordCount());
    EXPECT_EQ(0, m_store->latestSlot()) << "the ring wrapped";
}

TEST_F(WsaStore, AShorterOverwrittenRecordTakesOnlyWhatItAdded)
{
    // Four bins counted; the words after them are not.
    auto shortOne = recordBytes(101, 4, std::vector<int32_t>(16, -100));
    wsa::SRecord rec{};
    wsa::decodeRecord(shortOne.data(), &rec);
    m_store->sampleStep(rec);
    auto wide = flatSweep(16, -30);
    for (int r = 0; r < CKestaWSAStore::SLOTS; ++r) {
        wsa::decodeRecord(wide.data(), &rec);
        m_store->sampleStep(rec);
    }
    EXPECT_EQ(3600 * 30, m_store->sum(2));
    // The short record carries -100 in word 10 too, but its count of 4 kept it out of the sum.
    // Subtracting it on overwrite would leave 107900 instead of 108000.
    EXPECT_EQ(3600 * 30, m_store->sum(10)) << "bin 10 had nothing from the short record";
}

TEST_F(WsaStore, RecordingSecondsWrapTo1After3599KeepingTheData)
{
    take(flatSweep(8, -70));
    take(flatSweep(8, -70));
    // The two records took seconds 1 and 2, so 3597 empty steps lead up to 3599.
    for (int s = m_store->seconds(); s < 3599; ++s)
        EXPECT_FALSE(tick().wrapped);
    EXPECT_EQ(3599, m_store->seconds());
    EXPECT_EQ(2, m_store->peakDensity());
    const CKestaWSAStore::STick t = tick();
    EXPECT_TRUE(t.wrapped);
    EXPECT_EQ(1, m_store->seconds());
    // Only the peak goes back to 1. The cells keep their counts, so after a wrap a cell, here 2,
    // can be larger than the peak.
    EXPECT_EQ(1, m_store->peakDensity());
    EXPECT_EQ(2, m_store->recordCount());
    EXPECT_EQ(140, m_store->sum(3));
    EXPECT_EQ(2, m_store->density(3, 70));
}

TEST_F(WsaStore, TheTimeAxisReadsThePerSecondStore)
{
    take(flatSweep(8, -61));
    tick();
    take(flatSweep(8, -62));
    EXPECT_EQ(3, m_store->seconds());
    EXPECT_EQ(-61, m_store->timeAxis(1).v[4]);
    EXPECT_EQ(0, m_store->timeAxis(2).count) << "a second without a sweep";
    EXPECT_EQ(-62, m_store->timeAxis(3).v[4]);
    // Second 0 and second 3601 lie outside the recording seconds and read as zeros.
    EXPECT_EQ(0, m_store->timeAxis(0).v[4]);
    EXPECT_EQ(0, m_store->timeAxis(3601).v[4]);
}

TEST_F(WsaStore, AConfiguredRecordChangesNothingButTheClock)
{
    take(flatSweep(8, -70));
    const int latest = m_store->latestSlot(), count = m_store->recordCount();
    // Taken for a sweep, these words would be held at -10 dBm: the sum of bin 2 would grow to 80
    // and the max-hold of bin 3 rise to -10.
    const CKestaWSAStore::STick t = take(recordBytes(102, 423, {2400, 2490, 212}));
    EXPECT_EQ(1, t.records);
    EXPECT_FALSE(t.samples);
    EXPECT_EQ(latest, m_store->latestSlot());
    EXPECT_EQ(count, m_store->recordCount());
    EXPECT_EQ(70, m_store->sum(2));
    EXPECT_EQ(-70, m_store->maxHold().v[3]);
    EXPECT_EQ(8, m_store->maxHold().count);
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(WsaStore, AdapterRecordsGoToTheNoticeAndUnknownTypesNowhere)
{
    struct Case {
        int type;
        std::vector<int> notices;
    } cases[] = {{100, {100}}, {103, {103}}, {99, {}}, {-100, {}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        m_notices.clear();
        const CKestaWSAStore::STick t = take(recordBytes(c.type, 0, {}));
        // A record of an unknown type still counts as read, so it uses up its place in the step.
        EXPECT_EQ(1, t.records);
        EXPECT_EQ(c.notices, m_notices);
        EXPECT_EQ(0, m_store->recordCount());
    }
}

TEST_F(WsaStore, TwentyRecordsATickTheRestWait)
{
    // All 21 records, 86184 bytes, are written before the first read, so they must fit the socket
    // buffers or the write would block.
    for (int r = 0; r < 21; ++r)
        m_pair.send(flatSweep(8, -70));
    CKestaWSAStore::STick t = tick();
    EXPECT_EQ(20, t.records);
    EXPECT_TRUE(t.samples);
    EXPECT_EQ(20, m_store->recordCount());
    t = tick();
    EXPECT_EQ(1, t.records);
    EXPECT_EQ(21, m_store->recordCount());
    t = tick();
    EXPECT_EQ(0, t.records);
    EXPECT_FALSE(t.samples);
}

TEST_F(WsaStore, ARecordSplitOverTwoWritesIsTakenOnceWhole)
{
    const auto bytes = recordBytes(101, 6, {-1, -42, -43, -44, -45, -46});
    // The cut at byte 1001 falls inside a word, one byte into word 248, so the reader has to keep
    // the odd bytes until the next step.
    m_pair.send(bytes, 0, 1001);
    EXPECT_EQ(0, tick().records) << "a part counts for nothing";
    EXPECT_EQ(0, m_store->recordCount());
    m_pair.send(bytes, 1001);
    const CKestaWSAStore::STick t = tick();
    EXPECT_EQ(1, t.records);
    EXPECT_EQ(1, m_store->recordCount());
    EXPECT_EQ(-44, latest().v[3]);
    EXPECT_EQ(6, latest().count);
    EXPECT_EQ(0, tick().records);
}

TEST_F(WsaStore, ACountOutsideTheRecordIsHeldToItsWords)
{
    struct Case {
        int32_t count;
        int32_t held;
    } cases[] = {{2000, 1024}, {1025, 1024}, {-5, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        reset(0);
        take(recordBytes(101, c.count, std::vector<int32_t>(1024, -70)));
        EXPECT_EQ(c.held, latest().count);
        // Looks at the last bin inside the held count, 1023 for a count of 2000, and at bin 1 when
        // nothing may be summed.
        EXPECT_EQ(c.held > 1 ? 70 : 0, m_store->sum(c.held > 1 ? c.held - 1 : 1));
    }
}

TEST_F(WsaStore, ASilentOrClosedEngineGivesNothingAndTheClockRuns)
{
    EXPECT_EQ(0, tick().records);
    m_pair.send(flatSweep(8, -70), 0, 100);
    m_pair.closeWriter();
    EXPECT_EQ(0, tick().records) << "a cut record is dropped";
    EXPECT_EQ(0, m_store->recordCount());
    EXPECT_EQ(2, m_store->seconds());
    wsa::CRecordReader none;
    // With descriptor -1 no record arrives, so the null notice function is not called, yet the
    // second still passes.
    EXPECT_EQ(0, m_store->receive(none, -1, nullptr).records);
    EXPECT_EQ(3, m_store->seconds());
}

}  // namespace
