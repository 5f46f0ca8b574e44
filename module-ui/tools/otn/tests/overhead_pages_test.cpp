// The OTN overhead analyser and generator pages through the test frame's
// page stack, on engine objects of the test's own and the kit's manual
// clock: the analyser's 50 ms refresh and the refresh command, the
// generator's cells, what their taps open, a change made elsewhere showing
// at the next paint only, and both pages built and deleted with a box open.
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/UiCodes.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnOverheadBoxes.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using otntest::kH;
using otntest::kW;
using otntest::SGoto;

// The byte cells of the analyser: every index but 7, 20, 23, 26, 29, 32, 35,
// 38 and 41 (the trace cells and the FTFL cell).
constexpr int kByteCells = 64 - 9;

// Runs each test with the manual clock, so a refresh can come only from Ticks() and a test can
// tell the tick before a refresh from the tick that brings it.
class OtnPages : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        OtnFrame::SetUp();
        // The manual clock is switched on once the frame stands and goes back only after the frame
        // is torn down, so the switch is not left on for tests that follow in this program.
        kit_test_set_manual_clock(TRUE);
    }
    void TearDown() override
    {
        OtnFrame::TearDown();
        kit_test_set_manual_clock(FALSE);
    }
    // Opens a map page and returns the sheet inside its tab. A page of another type gives a failed
    // expectation and null, so callers assert the sheet before they use it.
    COtnMapSheet* OpenMap(int pageId, int port = 0)
    {
        auto* page = dynamic_cast<COtnMapPage*>(Open(pageId, port));
        EXPECT_NE(nullptr, page);
        return page ? page->getTab()->getSheet() : nullptr;
    }
    // Moves the clock by n ticks, then pumps so that the timer messages are handled before the
    // test looks. Five ticks make up the analyser's 50 ms.
    void Ticks(unsigned n)
    {
        kit_test_advance_ticks(n);
        kit_test_pump();
    }
    // Gives the text a byte cell holds, without looking at pixels. A trace cell, or another cell
    // that is no COverheadBoxResultMultiArray, leaves "?", which matches no expected value here.
    static std::string Shown(COtnMapSheet* sheet, int row, int column)
    {
        auto* cell = dynamic_cast<COverheadBoxResultMultiArray*>(sheet->getByteCell(row, column));
        char text[4] = "?";
        if (cell)
            cell->valueText(text);
        return text;
    }
    // The lower half of a byte cell as the screen shows it.
    static std::vector<gal_pixel> Pixels(COtnMapSheet* sheet, int row, int column)
    {
        std::vector<gal_pixel> pixels;
        // Rows and columns count from 1, and each byte row takes a label band and a value band of
        // kH. Row 1, column 11 therefore starts at y = kH + kH/2 and x = 10 * kW. The loops leave
        // out the outermost pixels, where the grid lines run.
        const int top = kH * (2 * row - 1) + kH / 2, left = kW * (column - 1);
        for (int y = top; y < top + kH / 2 - 1; ++y)
            for (int x = left + 1; x < left + kW - 1; ++x)
                pixels.push_back(widgetstest::pixelOf(sheet, x, y));
        return pixels;
    }
    // Presses the middle of a cell's value band and returns the page requests the frame recorded.
    // The record is emptied first, so the answer belongs to this tap alone; an empty vector means
    // the cell opened nothing.
    std::vector<SGoto> TapByte(COtnMapSheet* sheet, int row, int column)
    {
        m_frame->gotos.clear();
        sheet->onLeftButtonDown(0, kW * (column - 1) + kW / 2, kH * (2 * row - 1) + kH / 2);
        kit_test_pump();
        return m_frame->gotos;
    }

    otntest::COtnObjects objects;
};

TEST_F(OtnPages, TheAnalyserShowsStarsUntilTheOverheadIsValidThenItsValuesAtTheNextStep)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE("port " + std::to_string(port));
        objects.InvalidateAll(port);
        COtnMapSheet* sheet = OpenMap(42001, port);
        ASSERT_NE(nullptr, sheet);
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 16; ++c) {
                // The cast picks out the byte cells; the trace cells and the FTFL cell have other
                // types and show no stars.
                if (dynamic_cast<COverheadBoxResultMultiArray*>(sheet->getByteCell(r, c))) {
                    EXPECT_EQ("**", Shown(sheet, r, c)) << r << ", " << c;
                }
            }
        uint8_t bytes[64];
        for (int i = 0; i < 64; ++i)
            bytes[i] = static_cast<uint8_t>(0xA0 + i);
        // The bytes arrive after the page was opened, so the sheet has to pick them up itself.
        // Index i holds 0xA0 + i, which makes each cell's text tell its index: row 4, column 15 is
        // 3 * 16 + 14 = 62, and 0xA0 + 62 = 0xDE.
        objects.SetOh(port, bytes);
        Ticks(4);
        EXPECT_EQ(0, sheet->getLastContexts()) << "no refresh before 50 ms";
        Ticks(1);
        EXPECT_EQ(1, sheet->getLastContexts());
        EXPECT_EQ(kByteCells, sheet->getLastDrawn()) << "every byte cell, no trace cell";
        EXPECT_EQ("A0", Shown(sheet, 1, 1));
        EXPECT_EQ("AA", Shown(sheet, 1, 11));
        EXPECT_EQ("DE", Shown(sheet, 4, 15)) << "PSI reads index 62";
        EXPECT_EQ("DF", Shown(sheet, 4, 16));
        // A second period with the same bytes must draw no cell, as the sheet repaints differences
        // and not the whole map.
        Ticks(5);
        EXPECT_EQ(0, sheet->getLastDrawn()) << "nothing changed";
    }
}

TEST_F(OtnPages, AChangedByteIsRepaintedOnceByTheTickOrTheRefreshCommand)
{
    COtnMapSheet* sheet = OpenMap(42001);
    ASSERT_NE(nullptr, sheet);
    uint8_t bytes[64] = {};
    objects.SetOh(0, bytes);
    // Uses up the first full repaint, so the counts below show single changes. A zero byte also
    // counts as drawn here, because it replaces another display.
    Ticks(5);
    ASSERT_EQ(kByteCells, sheet->getLastDrawn());
    // Index 10 is row 1, column 11, the cell read back below.
    objects.SetOhByte(0, 10, 0x5A);
    Ticks(5);
    EXPECT_EQ(1, sheet->getLastDrawn());
    EXPECT_EQ("5A", Shown(sheet, 1, 11));
    Ticks(5);
    EXPECT_EQ(0, sheet->getLastDrawn());
    // The frame's refresh reaches the sheet through the page and its tab.
    objects.SetOhByte(0, 10, 0x5B);
    // No tick passes between the change and this call, so the repaint is the command's own work.
    // The second command finds the byte already shown and draws nothing.
    m_page->onCommand(0, UICODE_CHANGED, nullptr);
    EXPECT_EQ(1, sheet->getLastDrawn());
    EXPECT_EQ("5B", Shown(sheet, 1, 11));
    m_page->onCommand(0, UICODE_CHANGED, nullptr);
    EXPECT_EQ(0, sheet->getLastDrawn());
}

TEST_F(OtnPages, AnalyserBoxesOpenWithTheirIndexes)
{
    COtnMapSheet* sheet = OpenMap(42001, 1);
    ASSERT_NE(nullptr, sheet);
    struct SCase {
        int row, column, page, index, number;
    };
    // The index is 16 * (row - 1) + column - 1, for example row 2, column 7 gives 22. Port 1 is
    // opened so that a page handing on port 0's object fails the pointer check.
    const SCase cases[] = {
        {4, 15, 44011, 62, -1}, {4, 5, 44006, 52, 1},  {4, 6, 44000, 53, 2},  {4, 7, 44000, 54, 3},
        {4, 8, 44000, 55, 4},   {1, 10, 44009, 9, 3},  {3, 12, 44010, 43, 3}, {2, 7, 44008, 22, 3},
        {2, 10, 44008, 25, 3},  {2, 13, 44008, 28, 3}, {3, 3, 44008, 34, 3},  {3, 6, 44008, 37, 3},
        {3, 9, 44008, 40, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.column));
        const std::vector<SGoto> g = TapByte(sheet, c.row, c.column);
        ASSERT_EQ(1u, g.size());
        EXPECT_EQ(c.page, g[0].pageId);
        // Page 44000 takes an SOverheadResultByte; the other pages take generic words, in which
        // the byte number, the object's address as an integer and the index lie in this order.
        if (c.page == 44000) {
            const auto rec = g[0].as<SOverheadResultByte>();
            EXPECT_EQ(static_cast<uint32_t>(c.index), rec.index);
            EXPECT_EQ(c.number, rec.byteNumber);
        } else {
            const auto rec = g[0].as<SBrennOtnBoxParam>();
            EXPECT_EQ(c.number, rec.word[0]);
            EXPECT_EQ(reinterpret_cast<intptr_t>(objects.port[1].oh.get()), rec.word[1]);
            EXPECT_EQ(c.index, rec.word[2]);
        }
    }
}

TEST_F(OtnPages, TheGeneratorsFasBytesOpenNotEditableAndTheOthersEditable)
{
    COtnMapSheet* sheet = OpenMap(42002, 1);
    ASSERT_NE(nullptr, sheet);
    int editable = 0, fixed = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 16; ++c) {
            const std::vector<SGoto> g = TapByte(sheet, r, c);
            // Cells that open nothing, or a box other than 44001 and 44007, are left out of both
            // counts.
            if (g.size() != 1 || (g[0].pageId != 44001 && g[0].pageId != 44007)) {
                continue;
            }
            bool flag = false;
            if (g[0].pageId == 44001) {
                const auto rec = g[0].as<SOverheadParamByte>();
                EXPECT_EQ(objects.port[1].txOh.get(), rec.parameter);
                flag = rec.editable;
            } else {
                const auto rec = g[0].as<SBrennOtnBoxParam>();
                EXPECT_EQ(reinterpret_cast<intptr_t>(objects.port[1].txOh.get()), rec.word[1]);
                // Words 2 and 3 are the row and column counted from 0, so the APS/PCC byte of row
                // 4, column 5 travels as 3 and 4.
                EXPECT_EQ(3, rec.word[2]);
                EXPECT_EQ(4, rec.word[3]);
                flag = rec.flag;
            }
            const bool fas = r == 1 && c <= 6;
            EXPECT_EQ(!fas, flag) << r << ", " << c;
            // The conditional yields the counter itself, not a copy. The totals of 6 and 27 catch
            // a cell that has stopped opening its box, which the checks inside the loop would
            // skip.
            ++(flag ? editable : fixed);
        }
    EXPECT_EQ(6, fixed);
    // GCC0 2, OTU RES 2, OPU RES 3, ODU RES 2 + 6, DM, TC, EXP 2, GCC1 2, GCC2 2, APS/PCC 4.
    EXPECT_EQ(27, editable);
}

TEST_F(OtnPages, TheGeneratorShowsAChangeMadeElsewhereOnlyAtItsNextPaint)
{
    COtnMapSheet* sheet = OpenMap(42002);
    ASSERT_NE(nullptr, sheet);
    // A forced paint gives a settled picture to compare with. The byte changed next, row 0 and
    // column 10 counted from 0, lies in the cell sampled here.
    sheet->invalidateRect(nullptr, TRUE, 0);
    kit_test_pump();
    const std::vector<gal_pixel> before = Pixels(sheet, 1, 11);
    objects.SetTxByte(0, 0, 10, 0x5A);
    // Fifty ticks are ten of the analyser's refresh periods, so a timer on the generator's sheet
    // would have had time to show the new byte.
    Ticks(50);
    m_page->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    EXPECT_EQ(before, Pixels(sheet, 1, 11)) << "no timer, and the refresh command changes nothing";
    sheet->invalidateRect(nullptr, TRUE, 0);
    kit_test_pump();
    EXPECT_NE(before, Pixels(sheet, 1, 11));
}

TEST_F(OtnPages, BothPagesAreBuiltAndDeletedForBothPortsWithABoxOpenOverThem)
{
    for (int pageId : {42001, 42002})
        for (int port : {0, 1}) {
            SCOPED_TRACE(std::to_string(pageId) + " port " + std::to_string(port));
            COtnMapSheet* sheet = OpenMap(pageId, port);
            ASSERT_NE(nullptr, sheet);
            EXPECT_EQ(port, sheet->getPort());
            // The box opens above the page on the frame's stack.
            m_frame->record = false;
            // The point lies in the value band of row 1, column 11, a byte that opens a box on
            // both maps. With recording off the frame really opens it, so the stack holds two
            // pages.
            sheet->onLeftButtonDown(0, kW * 10 + 20, kH + 20);
            kit_test_pump();
            CPopwndStack* stack = m_frame->getPageStack(0);
            ASSERT_NE(nullptr, stack);
            EXPECT_EQ(2, stack->getPageNumber());
            // Two analyser periods run while the box covers the map, so the refresh also meets a
            // covered sheet.
            Ticks(10);
        }
}

TEST_F(OtnPages, PagesNavigateByTheirMenuPaths)
{
    const struct {
        int page;
        const char* text;
        const char* tab;
    } cases[] = {{42001, ">Home>OTN Tools>Overhead Analyzer", "Analysis"},
                 {42002, ">Home>OTN Tools>Overhead Generator", "Generation"}};
    for (const auto& c : cases) {
        auto* page = dynamic_cast<COtnMapPage*>(Open(c.page));
        ASSERT_NE(nullptr, page);
        char text[64] = "";
        page->getTopNavigationText(text, sizeof text);
        EXPECT_STREQ(c.text, text);
        ASSERT_NE(nullptr, page->getTab()->getCurrent());
        EXPECT_STREQ(c.tab, page->getTab()->getCurrent()->getName());
        // The tab takes the focus and its sheet refuses it.
        EXPECT_TRUE(page->getTab()->CanFocus());
        EXPECT_FALSE(page->getTab()->getSheet()->CanFocus());
    }
}

}  // namespace
