// The byte access over engine objects the test owns: the STM-N interleave of
// the sent and received section overhead, writes that start a transaction
// only for a new value and roll a refused one back, the through flags and
// the trace of the trace length; then the page's hex texts and hit rectangles.
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both rules refuse this value wherever it is pending, so a test may write it to force a rollback
// but cannot use it as ordinary data.
constexpr uint8_t kRefused = 0xEE;

// Counts the votes of the grid it watches and refuses kRefused anywhere in it.
template <class TGrid>
class CCountingRule : public CRule {
public:
    // The rule keeps the bare grid pointer, so the grid must outlive it. Rows and columns must lie
    // within the grid, because a vote reads all of them.
    CCountingRule(TGrid* grid, uint32_t rows, uint32_t columns)
        : CRule("refused"), m_pGrid(grid), m_nRows(rows), m_nColumns(columns)
    {
    }
    bool Vote(uint8_t group) override
    {
        // Counted before the scan, so a refused vote counts as well: the tests use the count as
        // the number of transactions that reached the grid.
        ++votes;
        // The whole grid is scanned, not just the element last written. A refused value left
        // pending would therefore make the next write fail too, which is how a missing rollback
        // shows up.
        for (uint32_t r = 0; r < m_nRows; ++r)
            for (uint32_t c = 0; c < m_nColumns; ++c)
                if (read(r, c, group) == kRefused)
                    return false;
        return true;
    }
    int votes = 0;

private:
    uint8_t read(uint32_t r, uint32_t c, uint8_t group)
    {
        // The array parameter's ReadNew takes no column, so the unused branch has to be discarded
        // at compile time; a plain if would not build for both grids. ReadNew gives the pending
        // value, which is what a vote has to judge.
        if constexpr (std::is_same<TGrid, CUint8ArrayParameter>::value)
            return m_pGrid->ReadNew(r, group);
        else
            return static_cast<uint8_t>(m_pGrid->ReadNew(r, c, group));
    }
    TGrid* m_pGrid;
    uint32_t m_nRows, m_nColumns;
};

// The member order matters: the manager is built before the parameters that take it and goes after
// them, and the rules follow the grids they point to.
class OverheadAccess : public testing::Test {
protected:
    CParamManager m_manager{nullptr, nullptr};
    // 36 columns are the 9 section columns times 4 channels of an STM-4 frame. The single-channel
    // test uses the same grid and touches its first 9 columns.
    CUint8MultiArrayParameter m_soh{&m_manager, "TEST:SOH", nullptr, 9, 36};
    CBoolMultiArrayParameter m_thru{&m_manager, "TEST:SOH:THRU", nullptr, 9, 36, false};
    CBoolParameter m_payloadThru{&m_manager, "TEST:THRU", nullptr, false};
    CUint8ArrayParameter m_poh{&m_manager, "TEST:POH", nullptr, 9};
    CCountingRule<CUint8MultiArrayParameter> m_sohRule{&m_soh, 9, 36};
    CCountingRule<CUint8ArrayParameter> m_pohRule{&m_poh, 9, 1};

    void SetUp() override
    {
        m_soh.Register(&m_sohRule);
        m_poh.Register(&m_pohRule);
    }
    void TearDown() override
    {
        // The rules are destroyed before the grids, being declared later, so they are taken off
        // here while both still exist.
        m_soh.Unregister(&m_sohRule);
        m_poh.Unregister(&m_pohRule);
    }
    void SetPayloadThru(bool on)
    {
        // A refused vote makes ASSERT_TRUE leave this helper before Execute, but the calling test
        // runs on. The rules watch the byte grids and not this flag, so their vote counts stay as
        // they were.
        m_manager.StartWrite(0);
        m_payloadThru.Write(on, 0);
        ASSERT_TRUE(m_manager.Vote(0));
        m_manager.Execute(0);
    }
};

TEST_F(OverheadAccess, SentSectionBytesAreInterleavedAndWrittenOnlyWhenNew)
{
    CTxUint8MultiArrayAccess stm4(&m_soh, nullptr, &m_payloadThru, &m_thru, 4);
    EXPECT_EQ(stm4.getSize(), 9u * 36u);
    // Column and channel differ on purpose: the frame column is 4 * 3 + 1 = 13, whereas a layout
    // of whole channels side by side would give 9 * 1 + 3 = 12.
    stm4.Write(2, 3, 1, 0x55);
    EXPECT_EQ(m_soh.Read(2, 4 * 3 + 1, 0), 0x55) << "element (2, 13)";
    EXPECT_EQ(stm4.Read(2, 3, 1), 0x55);
    EXPECT_EQ(m_sohRule.votes, 1) << "one transaction";

    stm4.Write(2, 3, 1, 0x55);
    EXPECT_EQ(m_sohRule.votes, 1) << "an equal value starts none";

    stm4.Write(2, 3, 1, kRefused);
    EXPECT_EQ(m_sohRule.votes, 2);
    EXPECT_EQ(stm4.Read(2, 3, 1), 0x55) << "the refused value is rolled back";
    // Read gives the committed value, which would be right even without a rollback; ReadNew shows
    // that the pending copy was restored as well.
    EXPECT_EQ(m_soh.ReadNew(2, 13, 0), 0x55) << "nothing pending";

    // The last byte of the frame: 4 * 8 + 3 = 35.
    stm4.Write(8, 8, 3, 0x12);
    EXPECT_EQ(m_soh.Read(8, 35, 0), 0x12) << "the manager is free again after the refusal";
    EXPECT_EQ(m_sohRule.votes, 3);
}

TEST_F(OverheadAccess, SectionThroughNeedsThePayloadThroughFlag)
{
    CTxUint8MultiArrayAccess stm1(&m_soh, nullptr, &m_payloadThru, &m_thru, 1);
    stm1.SetThru(4, 3, 0, true);
    EXPECT_TRUE(m_thru.Read(4, 3, 0)) << "set whatever the payload flag";
    // The element flag is stored on its own, but a byte counts as through while the payload flag
    // is on too. Element (4, 6), never set, shows below that the payload flag alone is not enough.
    EXPECT_FALSE(stm1.IsThru(4, 3, 0)) << "payload through off";
    SetPayloadThru(true);
    EXPECT_TRUE(stm1.IsThru(4, 3, 0));
    EXPECT_FALSE(stm1.IsThru(4, 6, 0));
    stm1.SetThru(4, 3, 0, false);
    EXPECT_FALSE(stm1.IsThru(4, 3, 0));
}

TEST_F(OverheadAccess, SentPathBytes)
{
    CTxUint8ArrayAccess hp(&m_poh, nullptr, &m_payloadThru);
    EXPECT_EQ(hp.getSize(), 9u);
    // Column 5 and channel 7 are there to be ignored: if either entered the index, the value would
    // not land in element 2.
    hp.Write(2, 5, 7, 0x13);
    EXPECT_EQ(m_poh.Read(2, 0), 0x13) << "column and channel unused";
    EXPECT_EQ(m_pohRule.votes, 1);
    // Other coordinates but the same row, hence the same byte with an equal value, and no second
    // vote.
    hp.Write(2, 0, 0, 0x13);
    EXPECT_EQ(m_pohRule.votes, 1);
    hp.Write(2, 0, 0, kRefused);
    EXPECT_EQ(hp.Read(2, 0, 0), 0x13);
    EXPECT_EQ(m_pohRule.votes, 2);

    EXPECT_FALSE(hp.IsThru(0, 0, 0));
    SetPayloadThru(true);
    for (unsigned i = 0; i < 9; ++i)
        EXPECT_TRUE(hp.IsThru(i, 0, 0)) << i;
    // The path bytes follow the payload flag alone, so clearing one of them changes nothing while
    // that flag is on.
    hp.SetThru(0, 0, 0, false);
    EXPECT_TRUE(hp.IsThru(0, 0, 0)) << "a path byte has no through of its own";
}

TEST_F(OverheadAccess, ReceivedBytesFollowTheirChannelsResult)
{
    CUint8ArrayResult ch0(nullptr, "R0", 81, false), ch1(nullptr, "R1", 81, false);
    CUint8ArrayResult* table[2] = {&ch0, &ch1};
    CRxUint8MultiArrayAccess soh(table, nullptr, 9, 2);
    // Each channel has its own result of 9 * 9 = 81 bytes, indexed by row * 9 + column, here 21.
    // Received bytes are thus not interleaved as the sent ones are.
    ch1.Write(2 * 9 + 3, 0x77, 0);
    ch1.Validate(0);
    // The size is that of one channel, whereas the sent access reports the whole frame, 9 * 36 for
    // STM-4.
    EXPECT_EQ(soh.getSize(), 81u);
    EXPECT_EQ(soh.Read(2, 3, 1), 0x77) << "byte 21 of channel 1";
    EXPECT_EQ(soh.Read(2, 3, 0), 0);
    EXPECT_TRUE(soh.isValid(1));
    EXPECT_FALSE(soh.isValid(0));
    soh.Write(2, 3, 1, 0x11);
    EXPECT_EQ(soh.Read(2, 3, 1), 0x77) << "received bytes are not written";
    EXPECT_FALSE(soh.IsThru(2, 3, 1));

    CUint8ArrayResult poh(nullptr, "P", 4, false);
    CRxUint8ArrayAccess lp(&poh, nullptr);
    EXPECT_EQ(lp.getSize(), 4u);
    EXPECT_FALSE(lp.isValid(0));
    poh.Validate(0);
    EXPECT_TRUE(lp.isValid(5)) << "the channel is ignored";
}

TEST_F(OverheadAccess, TheTraceOfTheTraceLength)
{
    CEnumParameter len(&m_manager, 2, "TEST:LEN", nullptr, nullptr, 0);
    CUint8Parameter one(&m_manager, "TEST:J0", nullptr, 0x41, 255, 0);
    CUint8ArrayParameter text(&m_manager, "TEST:TRACE", nullptr, 15);
    CTxUint8TraceAccess shortTrace(&one);
    CTxStringTraceAccess longTrace(&text, 15);
    CTxUint8ArrayAccess access(&m_poh, &len, nullptr);
    // The selector's value is the slot number, so getTrace answers null until the slot it points
    // at is filled.
    EXPECT_EQ(access.getTrace(), nullptr) << "no slot filled";
    access.setTrace(&shortTrace, 0);
    access.setTrace(&longTrace, 1);
    EXPECT_EQ(access.getTrace(), &shortTrace);
    EXPECT_EQ(shortTrace.getLength(), 1u);
    EXPECT_EQ(shortTrace.Read(9), 0x41) << "any index";
    // The selector changes through a complete transaction, since Read gives the new value once
    // Execute has run. The access looks the slot up at each getTrace, so it needs no notice of the
    // change.
    m_manager.StartWrite(0);
    len.Write(1, 0);
    ASSERT_TRUE(m_manager.Vote(0));
    m_manager.Execute(0);
    EXPECT_EQ(access.getTrace(), &longTrace);
    EXPECT_EQ(longTrace.getLength(), 15u);

    CTxUint8ArrayAccess noSelector(&m_poh, nullptr, nullptr);
    noSelector.setTrace(&longTrace, 0);
    EXPECT_EQ(noSelector.getTrace(), &longTrace) << "slot 0 without a selector";
}

TEST_F(OverheadAccess, BytesOutsideTheShapeReadZeroAndAreNeitherWrittenNorSwitched)
{
    CTxUint8MultiArrayAccess stm4(&m_soh, nullptr, &m_payloadThru, &m_thru, 4);
    // With payload through on, a false IsThru below can come from the range check alone and not
    // from the flag.
    SetPayloadThru(true);
    stm4.Write(8, 8, 3, 0x21);  // frame column 35, the last
    stm4.SetThru(8, 8, 3, true);
    ASSERT_EQ(m_sohRule.votes, 1);
    // Each entry is just past a limit or far beyond it. In (2, 8, 4) the frame column is 4 * 8 + 4
    // = 36, one past the last, and a flat index would run on into row 3.
    const struct {
        unsigned row, column, channel;
    } outside[] = {{9, 0, 0}, {2, 8, 4}, {0, 9, 0}, {100, 3, 1}, {0, 0, 36}};
    for (const auto& o : outside) {
        SCOPED_TRACE(std::to_string(o.row) + "," + std::to_string(o.column) + "," + std::to_string(o.channel));
        EXPECT_EQ(stm4.Read(o.row, o.column, o.channel), 0);
        stm4.Write(o.row, o.column, o.channel, 0x33);
        EXPECT_EQ(m_sohRule.votes, 1) << "no transaction";
        EXPECT_FALSE(stm4.IsThru(o.row, o.column, o.channel));
        stm4.SetThru(o.row, o.column, o.channel, true);
    }
    EXPECT_EQ(stm4.Read(8, 8, 3), 0x21);
    EXPECT_TRUE(stm4.isValid(7)) << "a sent overhead is always valid";
    // Both grids are searched in full, because a stray write could land on any element, not just
    // near the coordinates asked for.
    for (unsigned r = 0; r < 9; ++r)
        for (unsigned c = 0; c < 36; ++c) {
            EXPECT_EQ(m_soh.Read(r, c, 0), r == 8 && c == 35 ? 0x21 : 0) << r << "," << c;
            EXPECT_EQ(m_thru.Read(r, c, 0), r == 8 && c == 35) << r << "," << c;
        }

    CTxUint8ArrayAccess hp(&m_poh, nullptr, &m_payloadThru);
    EXPECT_EQ(hp.Read(9, 0, 0), 0);
    EXPECT_TRUE(hp.isValid(3));
    hp.Write(9, 0, 0, 0x44);
    EXPECT_EQ(m_pohRule.votes, 0) << "a POH row at its size";

    CUint8ArrayResult ch0(nullptr, "R0", 81, false), ch1(nullptr, "R1", 81, false);
    // All bytes are filled with non-zero values that differ by channel, so a zero read below
    // proves that the index was rejected and not that the byte was empty.
    for (uint32_t i = 0; i < 81; ++i) {
        ch0.Write(i, 0x10, 0);
        ch1.Write(i, 0x11, 0);
    }
    ch0.Validate(0);
    ch1.Validate(0);
    CUint8ArrayResult* table[2] = {&ch0, &ch1};
    CRxUint8MultiArrayAccess rx(table, nullptr, 9, 2);
    EXPECT_EQ(rx.Read(8, 8, 1), 0x11);
    EXPECT_EQ(rx.Read(8, 8, 2), 0) << "a channel beyond the table";
    EXPECT_FALSE(rx.isValid(2));
    EXPECT_EQ(rx.Read(9, 0, 0), 0);
    // Row 0, column 9 gives the flat index 9, well inside the 81 bytes, so the column needs a
    // check of its own. Row 9 gives 81 and would fail on the size alone.
    EXPECT_EQ(rx.Read(0, 9, 0), 0) << "not row 1's first byte";

    CUint8ArrayResult lpResult(nullptr, "LP", 4, false);
    lpResult.Write(3, 0x55, 0);
    lpResult.Validate(0);
    CRxUint8ArrayAccess lp(&lpResult, nullptr);
    EXPECT_EQ(lp.Read(3, 0, 0), 0x55);
    EXPECT_EQ(lp.Read(4, 0, 0), 0);
}

TEST_F(OverheadAccess, TheTraceOfEachSelectorValue)
{
    CEnumParameter len(&m_manager, 4, "TEST:LEN4", nullptr, nullptr, 0);
    CUint8ArrayResult j0(nullptr, "J0", 16, false);
    // Both traces read the same 16-byte result and differ just in the length they report.
    CRxUint8ArrayTraceAccess one(&j0, 1), sixteen(&j0, 16);
    CUint8ArrayResult r(nullptr, "SOH", 81, false);
    CUint8ArrayResult* table[1] = {&r};
    CRxUint8MultiArrayAccess soh(table, &len, 9);
    soh.setTrace(&one, 0);
    soh.setTrace(&sixteen, 1);
    soh.setTrace(&one, 3);  // outside the table: not kept
    // Values 2 and 3 both give null, the first because nothing was put in that slot, the second
    // because its setTrace was dropped.
    const struct {
        int value;
        CTraceAccess* trace;
        unsigned length;
    } cases[] = {{0, &one, 1}, {1, &sixteen, 16}, {2, nullptr, 0}, {3, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        m_manager.StartWrite(0);
        len.Write(c.value, 0);
        ASSERT_TRUE(m_manager.Vote(0));
        m_manager.Execute(0);
        EXPECT_EQ(soh.getTrace(), c.trace);
        if (c.trace) {
            EXPECT_EQ(soh.getTrace()->getLength(), c.length);
        }
    }
}

TEST(OverheadTexts, HexTexts)
{
    // Two digits and the terminator fill the three bytes exactly; the letters put in first show
    // that both digits are written.
    char out[3] = "zz";
    toHex(0x0A, out, sizeof out);
    EXPECT_STREQ(out, "0A");
    toHex(0xF1, out, sizeof out);
    EXPECT_STREQ(out, "F1");
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(toHexNibble(static_cast<uint8_t>(n)), "0123456789ABCDEF"[n]);

    // At most eight digits are used, so "00000001F" gives 1 and the F is dropped. One bad
    // character voids the whole text: "1g" gives 0, not 1.
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"1a2B", 0x1A2B}, {"00000001F", 1}, {"1g", 0}, {"", 0}, {"FFFFFFFF", 0xFFFFFFFFu}, {"ff", 0xFF}, {"-1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str2Hex(c.text), c.value);
    }
    EXPECT_EQ(str2Hex(nullptr), 0u);
}

TEST(OverheadTexts, ContainsRect)
{
    // A shared edge still counts as inside. The four false cases each move a single edge out by
    // one pixel, so each comparison is tested alone.
    const RECT outer{10, 20, 110, 220};
    const struct {
        RECT inner;
        bool inside;
    } cases[] = {
        {{10, 20, 110, 220}, true},  {{11, 21, 109, 219}, true},  {{9, 20, 110, 220}, false},
        {{10, 19, 110, 220}, false}, {{10, 20, 111, 220}, false}, {{10, 20, 110, 221}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inner.left * 1000 + c.inner.top);
        EXPECT_EQ(containsRect(outer, c.inner), c.inside);
    }
}

TEST(OverheadTexts, ByteNamesAndTheirBoxes)
{
    // M1 moves with the rate: row 8, column 3 at STM-0, column 5 at STM-1, and column 3 of channel
    // 2 at STM-4, which is frame column 4 * 3 + 2 = 14.
    const struct {
        int channels;
        bool stm0;
        int channel, row, column;
        const char* name;
    } cases[] = {
        {1, true, 0, 0, 6, "J0"},   {1, true, 0, 7, 3, "D11"},  {1, true, 0, 8, 3, "M1"},  {1, false, 0, 8, 5, "M1"},
        {1, false, 0, 0, 2, "A1"},  {1, false, 0, 4, 3, "K1"},  {4, false, 0, 8, 5, "Z2"}, {4, false, 0, 8, 6, "E2"},
        {4, false, 2, 8, 3, "M1"},  {4, false, 1, 8, 3, "Z2"},  {4, false, 3, 0, 6, "Z0"}, {16, false, 15, 4, 3, "--"},
        {16, false, 2, 4, 2, "B2"}, {16, false, 5, 3, 8, "H3"}, {4, false, 1, 5, 0, "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + "/" + std::to_string(c.channel) + " " + std::to_string(c.row) + "," +
                     std::to_string(c.column));
        EXPECT_STREQ(overhead::sohTitles(c.channels, c.stm0, c.channel)[9 * c.row + c.column], c.name);
    }
    // One index runs over both path columns: 0 to 8 are the nine high-order bytes, 9 to 12 the
    // four low-order ones. The two naming sets differ at 6, 7, 8, 11 and 12.
    const char* sdh[13] = {"J1", "B3", "C2", "G1", "F2", "H4", "F3", "K3", "N1", "V5", "J2", "N2", "K4"};
    const char* sonet[13] = {"J1", "B3", "C2", "G1", "F2", "H4", "Z3", "Z4", "Z5", "V5", "J2", "Z6", "Z7"};
    for (int i = 0; i < 13; ++i) {
        EXPECT_STREQ(overhead::pohTitle(false, i), sdh[i]) << i;
        EXPECT_STREQ(overhead::pohTitle(true, i), sonet[i]) << i;
    }
    EXPECT_STREQ(overhead::pohTitle(false, 13), "--");
    EXPECT_STREQ(overhead::pohTitle(true, -1), "--");

    // The page is chosen by name, so both names of one byte must lead to the same page, as N1 and
    // Z5 do. Names without a page of their own, K4 and "--" among them, get 41901.
    const struct {
        const char* name;
        int page;
    } boxes[] = {{"J0", 41910}, {"J2", 41910}, {"Z6", 41908}, {"N1", 41907}, {"Z5", 41907},
                 {"G1", 41909}, {"S1", 41906}, {"K2", 41905}, {"K1", 41904}, {"V5", 41903},
                 {"C2", 41902}, {"--", 41901}, {"E1", 41901}, {"K4", 41901}};
    for (const auto& b : boxes)
        EXPECT_EQ(overhead::boxPage(b.name), b.page) << b.name;
}

}  // namespace
