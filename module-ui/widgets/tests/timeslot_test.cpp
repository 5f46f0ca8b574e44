// The timeslot widgets on a manager without USB area: Select All and Clear
// All by framing, the DS1 grid, single toggles with their notice, a refused
// toggle that leaves the cell as it was, the second mask written in the same
// transaction, and the cells' places, labels and colours.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "module-ui/widgets/CGuiTimeslotParameter.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace widgetstest;

namespace {

// The numbers are what the widget reads from m_framing, so the order of these names matters and
// has to agree with the widget's own numbering.
enum { UNFRAMED, PCM31, PCM31C, PCM30, PCM30C };

// Refuses a mask with the given bit set.
class CRefuseBit : public CRule {
public:
    // The rule enters itself on the parameter and leaves it in the destructor, so its scope
    // decides how long it applies. The parameter has to outlive it.
    CRefuseBit(CUint32Parameter* p, int bit) : CRule("Timeslot refused"), m_p(p), m_nBit(bit) { p->Register(this); }
    ~CRefuseBit() override { m_p->Unregister(this); }
    // ReadNew() gives the value waiting to be committed, not the current one. For bit 5, a pending
    // 0x28 has that bit set and the vote is false; 0x08 passes.
    bool Vote(uint8_t group) override { return !((m_p->ReadNew(group) >> m_nBit) & 1u); }

private:
    CUint32Parameter* m_p;
    int m_nBit;
};

// The grid is a child of m_page, and taken() hands back the commands that reached the page since
// it was last called. The parameters start with PCM31 framing and empty masks.
class TimeslotTest : public PageFixture {
protected:
    TimeslotTest() : PageFixture("payload", 41532) {}
    void Show(CGuiTimeslotGrid* w)
    {
        ASSERT_EQ(1, w->createWindow(0, 10, 320, w->getHeight(), 4011, m_page));
        pump();
        // Throws away whatever was posted while the grid was created, so a test sees just the
        // notices of its own touches.
        taken();
    }

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CEnumParameter m_framing{&m_manager, 5, "FRAMING", nullptr, nullptr, PCM31};
    CUint32Parameter m_mask{&m_manager, "MASK", nullptr, 0, 0xFFFFFFFFu, 0};
    CUint32Parameter m_txMask{&m_manager, "TXMASK", nullptr, 0, 0xFFFFFFFFu, 0};
    CUint32Parameter m_ds1{&m_manager, "DS1", nullptr, 0, 0x00FFFFFFu, 0};
};

TEST_F(TimeslotTest, SelectAllSkipsTheTimeslotsTheFramingReserves)
{
    // Bit n is timeslot n. 0xFFFEFFFE leaves out bits 0 and 16 for the two PCM30 framings; the
    // other three, UNFRAMED included, leave out bit 0 alone.
    struct SCase {
        int framing;
        uint32_t all;
    } const cases[] = {{PCM30, 0xFFFEFFFEu},
                       {PCM30C, 0xFFFEFFFEu},
                       {PCM31, 0xFFFFFFFEu},
                       {PCM31C, 0xFFFFFFFEu},
                       {UNFRAMED, 0xFFFFFFFEu}};
    CGuiTimeslotParameter w(&m_mask, &m_framing, nullptr);
    Show(&w);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.framing);
        ASSERT_TRUE(Commit(&m_framing, int32_t(c.framing)));
        // The mask is emptied under the new framing first, so bits from the previous case cannot
        // slip into this result.
        ASSERT_TRUE(Commit(&m_mask, uint32_t(0)));
        w.onCommand(CGuiTimeslotGrid::SELECT_ALL_ID, 0, nullptr);
        EXPECT_EQ(c.all, m_mask.Read(0));
        w.onCommand(CGuiTimeslotGrid::CLEAR_ALL_ID, 0, nullptr);
        EXPECT_EQ(0u, m_mask.Read(0));
    }
    // Bits the buttons may not touch stay as they are.
    ASSERT_TRUE(Commit(&m_framing, int32_t(PCM30)));
    // Bits 0 and 16 are the two that PCM30 reserves. Clear All must keep them, so it cannot simply
    // write 0.
    ASSERT_TRUE(Commit(&m_mask, uint32_t(0x00010001u)));
    w.onCommand(CGuiTimeslotGrid::CLEAR_ALL_ID, 0, nullptr);
    EXPECT_EQ(0x00010001u, m_mask.Read(0));
    pump();
    EXPECT_TRUE(taken().empty()) << "the buttons post no notice";
}

TEST_F(TimeslotTest, TheDs1GridHasTwentyFourCellsFromOne)
{
    // Without a framing parameter no cell is reserved, so Select All reaches all 24 bits. Labels
    // count from 01, yet cell 0 is still bit 0: touching it turns 0x00FFFFFF into 0x00FFFFFE.
    CGuiTimeslotParameterDs1 w(&m_ds1, nullptr);
    EXPECT_EQ(81, w.getHeight());
    Show(&w);
    ASSERT_EQ(24, w.getCellCount());
    EXPECT_STREQ("01", w.getCell(0)->getLabel());
    EXPECT_STREQ("24", w.getCell(23)->getLabel());
    w.onCommand(CGuiTimeslotGrid::SELECT_ALL_ID, 0, nullptr);
    EXPECT_EQ(0x00FFFFFFu, m_ds1.Read(0));
    w.getCell(0)->onLeftButtonDown(0, 2, 2);
    EXPECT_EQ(0x00FFFFFEu, m_ds1.Read(0));
    pump();
    // The notice carries the cell's own id, 4534 plus its index, so cell 3 reports 4537 in the
    // next test.
    EXPECT_EQ((std::vector<SCommand>{{4534, 0x2001}}), taken());
}

TEST_F(TimeslotTest, ATouchTogglesOneBitAndARefusedToggleLeavesTheCell)
{
    // The rule is declared before the grid and so outlives it; it applies for the whole test.
    CRefuseBit no5(&m_mask, 5);
    CGuiTimeslotParameter w(&m_mask, &m_framing, nullptr);
    EXPECT_EQ(101, w.getHeight());
    Show(&w);
    EXPECT_STREQ("00", w.getCell(0)->getLabel());
    EXPECT_STREQ("31", w.getCell(31)->getLabel());

    w.getCell(3)->onLeftButtonDown(0, 2, 2);
    EXPECT_EQ(0x8u, m_mask.Read(0));
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4537, 0x2001}}), taken());
    // A set bit is drawn yellow and a clear one light white.
    EXPECT_EQ(PIXEL_yellow, pixelOf(w.getCell(3), 2, 2));
    EXPECT_EQ(PIXEL_lightwhite, pixelOf(w.getCell(4), 2, 2));

    // The toggle would make the mask 0x28, which the rule refuses. Three things must follow: the
    // mask stays 0x8, no notice is posted, and the cell keeps its colour.
    w.getCell(5)->onLeftButtonDown(0, 2, 2);
    EXPECT_EQ(0x8u, m_mask.Read(0)) << "refused and recovered";
    pump();
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(PIXEL_lightwhite, pixelOf(w.getCell(5), 2, 2));

    w.getCell(3)->onLeftButtonDown(0, 2, 2);
    EXPECT_EQ(0u, m_mask.Read(0)) << "a yellow cell clears its bit";
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4537, 0x2001}}), taken());

    // Select All sets what the rules take and leaves the refused cell.
    w.onCommand(CGuiTimeslotGrid::SELECT_ALL_ID, 0, nullptr);
    // PCM31 allows 0xFFFFFFFE; without the refused bit 5 (0x20) that is 0xFFFFFFDE. One refusal
    // must not undo the other bits.
    EXPECT_EQ(0xFFFFFFDEu, m_mask.Read(0));
    EXPECT_FALSE(w.getCell(0)->CanFocus());
    EXPECT_TRUE(w.getCell(16)->CanFocus());
    // Focus follows the framing at once: cell 16 is free under PCM31 and reserved under PCM30C.
    ASSERT_TRUE(Commit(&m_framing, int32_t(PCM30C)));
    EXPECT_FALSE(w.getCell(16)->CanFocus());
}

TEST_F(TimeslotTest, TheSecondMaskIsWrittenInTheSameTransaction)
{
    CGuiTimeslotParameter w(&m_mask, &m_framing, &m_txMask);
    Show(&w);
    w.getCell(1)->onLeftButtonDown(0, 2, 2);
    w.getCell(30)->onLeftButtonDown(0, 2, 2);
    // Bits 1 and 30 together are 0x40000002, and each touch reaches both masks.
    EXPECT_EQ(0x40000002u, m_mask.Read(0));
    EXPECT_EQ(0x40000002u, m_txMask.Read(0));
    {
        // The rule sits on the second mask alone; the first would accept bit 7. That it stays
        // unchanged shows both are written in one transaction. The block ends the rule before
        // Clear All.
        CRefuseBit txNo7(&m_txMask, 7);
        w.getCell(7)->onLeftButtonDown(0, 2, 2);
        EXPECT_EQ(0x40000002u, m_mask.Read(0)) << "the pair is refused: neither changes";
        EXPECT_EQ(0x40000002u, m_txMask.Read(0));
    }
    w.onCommand(CGuiTimeslotGrid::CLEAR_ALL_ID, 0, nullptr);
    EXPECT_EQ(0u, m_mask.Read(0));
    EXPECT_EQ(0u, m_txMask.Read(0));
    // The cells show the first mask.
    ASSERT_TRUE(Commit(&m_txMask, uint32_t(0x4u)));
    EXPECT_FALSE(w.getCell(2)->getValue());
}

TEST_F(TimeslotTest, CellsAndButtonsHaveTheirPlacesAndIds)
{
    CGuiTimeslotParameter w(&m_mask, &m_framing, nullptr);
    Show(&w);
    // 320 wide: a pitch of 40.
    struct SCase {
        // Eight cells make a row and rows are 20 apart: x = 1 + 40 * column, y = 1 + 20 * row.
        // Cell 31 is column 7 in row 3, hence 281,61. The places are relative to the grid, which
        // itself stands at y 10.
        int index, id, x, y;
    } const cases[] = {{0, 4534, 1, 1}, {7, 4541, 281, 1}, {8, 4542, 1, 21}, {31, 4565, 281, 61}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.index);
        const RECT rc = windowPlace(w.getCell(c.index));
        EXPECT_EQ(c.id, w.getCell(c.index)->getID());
        EXPECT_EQ(c.x, rc.left);
        EXPECT_EQ(c.y, rc.top);
        EXPECT_EQ(39, rc.right - rc.left);
        EXPECT_EQ(18, rc.bottom - rc.top);
    }
    std::vector<int> buttons;
    for (CWnd* child = w.getNextChild(nullptr); child; child = w.getNextChild(child)) {
        const RECT rc = windowPlace(child);
        if (child->getID() == CGuiTimeslotGrid::CLEAR_ALL_ID || child->getID() == CGuiTimeslotGrid::SELECT_ALL_ID) {
            buttons.push_back(child->getID());
            // The buttons lie below the four rows of cells: 4 * 20 + 1 = 81.
            EXPECT_EQ(81, rc.top);
            EXPECT_EQ(child->getID() == CGuiTimeslotGrid::CLEAR_ALL_ID ? 33 : 136, rc.left);
        }
    }
    // The checks in the loop run only for children that are found, so the count makes sure that
    // neither button is missing.
    EXPECT_EQ(2u, buttons.size());
    EXPECT_TRUE(w.IsValid());
}

}  // namespace
