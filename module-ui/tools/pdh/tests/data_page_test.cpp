// The E1 and DS1 receive-data pages: each cell's place, id and number; an
// octet's bits, most significant first, on light grey or on yellow for the
// framing word; red "********" while the data is not known (for a short
// result, beyond its end); timeslot 16 by the framing at construction; a
// cell repainted only on a change; Pause and Release; the DS1 title band.
#include "module-ui/tools/pdh/CDs1DataPage.h"
#include "module-ui/tools/pdh/CE1DataPage.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include "engine/blocks/ecarrier/E1Framing.h"
#include "gui/framework/CDC.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

// The page keeps its own copy of these flags local to its source file. The two must agree, or the
// expected text is laid out differently from the drawn one.
constexpr unsigned int kCentred = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;

// Builds the expected text without the page's own conversion: 0xA5 gives "10100101", bit 7 first.
std::string BitsOf(uint8_t v)
{
    std::string s;
    for (int bit = 7; bit >= 0; --bit)
        s += (v >> bit) & 1 ? '1' : '0';
    return s;
}

// An E1 cell as drawn: the fill over the whole cell, then a black frame,
// the text black and centred.
void E1Look(CDC* dc, const RECT& rc, gal_pixel fill, const std::string& text)
{
    dc->setBrushColor(fill);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    // drawText takes a pointer to a modifiable rectangle, and rc is const, hence the copy.
    RECT t = rc;
    dc->drawText(text.c_str(), -1, &t, kCentred);
}

// A DS1 cell: the frame first, then an 18-pixel band inside it, the text in
// the cell less one pixel.
void Ds1Look(CDC* dc, const RECT& rc, gal_pixel fill, const std::string& text)
{
    dc->setPenColor(PIXEL_black);
    dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    dc->setBrushColor(fill);
    dc->fillBox(rc.left + 1, rc.top + 1, rc.right - rc.left - 2, 18);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT t{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    dc->drawText(text.c_str(), -1, &t, kCentred);
}

// Compares a cell with the same look drawn by the test itself; 0 means that no difference was
// found. The rectangle is a cell's size, 100 by 20, at the origin, so the cell's place in the page
// does not matter.
template <class TLook>
int Unlike(CWnd* cell, TLook look, gal_pixel fill, const std::string& text)
{
    return DiffersFrom(cell, RECT{0, 0, 100, 20}, [&](CDC* dc, const RECT& rc) { look(dc, rc, fill, text); });
}

// The paints of each window while `step` runs.
std::vector<int> PaintsDuring(const std::vector<CWnd*>& windows, const std::function<void()>& step)
{
    // Paints still pending from earlier steps are delivered before the trace starts, so they are
    // not counted for this step.
    kit_test_pump();
    kit_test_trace_start();
    step();
    // A step may only invalidate a window; the paint itself arrives when the messages are pumped,
    // which must happen while the trace still runs.
    kit_test_pump();
    std::map<HWND, int> paints;
    KIT_TRACE_ENTRY entry;
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.message == MSG_PAINT)
            ++paints[entry.hwnd];
    kit_test_trace_stop();
    std::vector<int> out;
    // The counts come out in the order of `windows`. A window that was not painted has no entry in
    // the map yet, and operator[] then supplies 0, so the result can be compared with a whole
    // expected vector.
    for (CWnd* w : windows)
        out.push_back(paints[w->getHwnd()]);
    return out;
}

// Feeds the results of a port and advances the timer by whole periods. New octets reach the cells
// only at a tick, so a test fills the result first, then calls Period, then looks at the cells.
class DataPages : public PdhPages {
protected:
    // Every timeslot's octet (E1) or channel's (DS1) of the port.
    void E1Bytes(int port, const std::vector<uint8_t>& bytes) { Fill(ppResultOf(port, true), bytes); }
    void Ds1Bytes(int port, const std::vector<uint8_t>& bytes) { Fill(ppResultOf(port, false), bytes); }
    // The pointer is borrowed: the board entry keeps ownership of the result.
    CUint8ArrayResult* ppResultOf(int port, bool e1)
    {
        return e1 ? (*m_board)[port].e1Data.get() : (*m_board)[port].ds1Data.get();
    }
    // One refresh period of the page's timer.
    void Period() { Ticks(rxdata::PERIOD); }

    // Works for either page through its CELLS constant and getCell. The list goes to PaintsDuring,
    // which dereferences each entry, so the page must have made all its cells.
    template <class TPage>
    std::vector<CWnd*> Cells(TPage& page)
    {
        std::vector<CWnd*> cells;
        for (int i = 0; i < TPage::CELLS; ++i)
            cells.push_back(page.getCell(i));
        return cells;
    }
};

// Runs for both ports, since the layout must not depend on the port. The E1 page has 32 cells and
// the DS1 page 25: cell 0 for the framing bit and one for each of 24 channels.
TEST_F(DataPages, CellsStandInThreeColumnsWithTheirIdsAndNumbers)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        CE1DataPage e1(port);
        Open(&e1, CE1DataPage::PAGE_ID);
        CDs1DataPage ds1(port);
        // getCell returns a different cell type on each page and is not virtual, so each row wraps
        // it in a function that yields a plain CWnd pointer.
        const struct {
            CMainPage* page;
            int cells;
            std::function<CWnd*(int)> cell;
        } pages[] = {{&e1, 32, [&](int i) { return e1.getCell(i); }},
                     {&ds1, 25, [&](int i) { return ds1.getCell(i); }}};
        for (const auto& p : pages) {
            // The E1 page was opened before the table was built. It is closed only when its cells
            // have been checked, so the two pages are not open together.
            if (p.page == &ds1) {
                e1.destroyWindow(0);
                Open(&ds1, CDs1DataPage::PAGE_ID);
            }
            for (int i = 0; i < p.cells; ++i) {
                SCOPED_TRACE(i);
                CWnd* cell = p.cell(i);
                ASSERT_NE(cell, nullptr);
                // The expected place is written out here instead of calling cellRect, so a change
                // of the layout shows up. Cell 31 is column 1, row 10: x = 220, y = 325.
                const int x = 160 * (i % 3) + 60, y = 30 * (i / 3) + 25;
                RECT place{0, 0, 0, 0};
                cell->getWindowRect(&place);
                EXPECT_EQ(place.left, x);
                EXPECT_EQ(place.top, y);
                EXPECT_EQ(place.right - place.left, 100);
                EXPECT_EQ(place.bottom - place.top, 20);
                EXPECT_EQ(cell->getID(), 1034 + i);
                EXPECT_EQ(p.page->getChild(1034 + i), cell);
                // The number, black, in the 60 pixels left of the cell.
                CDC dc(p.page, 0);
                // Counting black pixels proves that something was written beside the cell, not
                // which digits; the exact glyphs depend on the font.
                int ink = 0;
                for (int py = y; py < y + 20; ++py)
                    for (int px = x - 60; px < x; ++px)
                        ink += GetPixel(dc.getClientDC(), px, py) == PIXEL_black;
                EXPECT_GT(ink, 0);
            }
        }
        ds1.destroyWindow(0);
    }
}

// Each value is tried on both pages, because each page highlights a different one: 213 (11010101)
// is yellow for E1 only and 254 (11111110) for DS1 only. 0x00 and 0xFF guard against taking the
// extremes for a framing word.
TEST_F(DataPages, AnOctetShowsItsBitsMostSignificantFirstOnItsColour)
{
    const struct {
        uint8_t value;
        bool e1Yellow, ds1Yellow;
    } cases[] = {{0x00, false, false}, {0x01, false, false}, {0x80, false, false}, {0xA5, false, false},
                 {213, true, false},   {254, false, true},   {0xFF, false, false}, {0x2B, false, false}};
    CE1DataPage e1(0);
    Open(&e1, CE1DataPage::PAGE_ID);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        // All 32 octets get the same value, so a middle cell and the last one can be checked
        // against one expected text.
        E1Bytes(0, std::vector<uint8_t>(32, c.value));
        Period();
        EXPECT_EQ(Unlike(e1.getCell(5), E1Look, c.e1Yellow ? PIXEL_yellow : PIXEL_lightgray, BitsOf(c.value)), 0);
        EXPECT_EQ(Unlike(e1.getCell(31), E1Look, c.e1Yellow ? PIXEL_yellow : PIXEL_lightgray, BitsOf(c.value)), 0);
        // Cell 0 shows its label whatever octet the result holds for it.
        EXPECT_EQ(Unlike(e1.getCell(0), E1Look, PIXEL_darkgreen, "FAS"), 0);
    }
    e1.destroyWindow(0);

    CDs1DataPage ds1(1);
    Open(&ds1, CDs1DataPage::PAGE_ID);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        std::vector<uint8_t> bytes(24, 0x00);
        // Cell 0 is taken by "F", so cell n shows element n - 1: cell 7 reads bytes[6].
        bytes[6] = c.value;  // channel 7
        Ds1Bytes(1, bytes);
        Period();
        EXPECT_EQ(Unlike(ds1.getCell(7), Ds1Look, c.ds1Yellow ? PIXEL_yellow : PIXEL_lightgray, BitsOf(c.value)), 0);
        // The other channels stay 0x00. A cell that read the element with its own number would
        // still pass here, but cell 7 above would not.
        EXPECT_EQ(Unlike(ds1.getCell(1), Ds1Look, PIXEL_lightgray, "00000000"), 0) << "channel 1 is element 0";
        EXPECT_EQ(Unlike(ds1.getCell(0), Ds1Look, PIXEL_darkgreen, "F"), 0);
    }
    ds1.destroyWindow(0);
}

// Counts paints as well as comparing looks, because a cell that repaints at every tick would look
// right and still flicker. The sequence is steady, lost, still lost, regained, then one octet
// changed.
TEST_F(DataPages, LostDataTurnsEveryCellRedAndRegainedDataRepaintsEachOnce)
{
    std::vector<uint8_t> bytes;
    // The octets run from 0x30 to 0x4F, all different and none equal to the highlighted 213, so a
    // cell that shows its neighbour's octet is noticed.
    for (int i = 0; i < 32; ++i)
        bytes.push_back(static_cast<uint8_t>(0x30 + i));
    E1Bytes(0, bytes);
    // The framing must be set before the page is constructed, since cell 16 gets its type there.
    // With PCM30 both cell 0 and cell 16 are static.
    Set((*m_board)[0].rxFraming.get(), E1_PCM30);
    CE1DataPage e1(0);
    Open(&e1, CE1DataPage::PAGE_ID);
    // The first tick brings the octets into the cells, so that the counts below start from a
    // settled page.
    Period();
    const std::vector<CWnd*> cells = Cells(e1);

    // Steady data: nothing is repainted.
    EXPECT_EQ(PaintsDuring(cells, [&] { Period(); }), std::vector<int>(32, 0));

    (*m_board)[0].e1Data->Invalidate(0);
    // Losing the data clears each cell's flag and repaints it once; at the next tick the flag is
    // already clear and follow() returns early.
    EXPECT_EQ(PaintsDuring(cells, [&] { Period(); }), std::vector<int>(32, 1));
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Unlike(cells[i], E1Look, PIXEL_red, "********"), 0) << "static cells too";
    }
    EXPECT_EQ(PaintsDuring(cells, [&] { Period(); }), std::vector<int>(32, 0)) << "still lost";

    E1Bytes(0, bytes);
    // The octets equal those shown before the loss, yet each cell must repaint: with the flag
    // cleared, follow() does not take the early return for an unchanged value.
    EXPECT_EQ(PaintsDuring(cells, [&] { Period(); }), std::vector<int>(32, 1)) << "the same data, each cell once";
    EXPECT_EQ(Unlike(cells[16], E1Look, PIXEL_darkgreen, "MFAS"), 0);
    EXPECT_EQ(Unlike(cells[17], E1Look, PIXEL_lightgray, BitsOf(0x30 + 17)), 0);

    // One changed octet repaints its cell alone.
    bytes[9] = 0x99;
    // Only element 9 differs, 0x99 in place of 0x39, so the other 31 cells must stay untouched.
    E1Bytes(0, bytes);
    std::vector<int> one(32, 0);
    one[9] = 1;
    EXPECT_EQ(PaintsDuring(cells, [&] { Period(); }), one);
    e1.destroyWindow(0);

    // For the DS1 page only the look is compared, cell 0 with its label included.
    CDs1DataPage ds1(0);
    Ds1Bytes(0, std::vector<uint8_t>(24, 0x0F));
    Open(&ds1, CDs1DataPage::PAGE_ID);
    Period();
    (*m_board)[0].ds1Data->Invalidate(0);
    Period();
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Unlike(ds1.getCell(i), Ds1Look, PIXEL_red, "********"), 0);
    }
    ds1.destroyWindow(0);
}

// Cell 16 carries a label for the two PCM30 framings and data for the other three. The last part
// shows that this is settled once, when the page is built.
TEST_F(DataPages, TimeslotSixteenFollowsTheFramingAtConstruction)
{
    const struct {
        int32_t framing;
        const char* label;  // null: a data cell
    } cases[] = {
        {E1_UNFRAM, nullptr}, {E1_PCM31, nullptr}, {E1_PCM31C, nullptr}, {E1_PCM30, "MFAS"}, {E1_PCM30C, "MFAS"}};
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " framing " + std::to_string(c.framing));
            Set((*m_board)[port].rxFraming.get(), c.framing);
            // The page is not opened here: its cells exist after construction, and only their
            // types are examined.
            CE1DataPage page(port);
            auto* ts16 = dynamic_cast<CE1StaticDataByte*>(page.getCell(16));
            if (c.label) {
                ASSERT_NE(ts16, nullptr);
                EXPECT_STREQ(ts16->getLabel(), c.label);
            } else {
                EXPECT_EQ(ts16, nullptr);
                // A failed cast alone would also accept a cell that was never made, so its
                // presence is checked separately.
                EXPECT_NE(page.getCell(16), nullptr);
            }
            auto* ts0 = dynamic_cast<CE1StaticDataByte*>(page.getCell(0));
            ASSERT_NE(ts0, nullptr);
            EXPECT_STREQ(ts0->getLabel(), "FAS");
            // Cells other than 0 and 16 are data cells under each of these framings.
            for (int i = 1; i < 32; ++i) {
                if (i != 16) {
                    EXPECT_EQ(dynamic_cast<CE1StaticDataByte*>(page.getCell(i)), nullptr) << i;
                }
            }
        }

    // A framing change while the page is open does not rebuild it.
    Set((*m_board)[0].rxFraming.get(), E1_PCM31);
    // Built under PCM31, so cell 16 is a data cell. After the switch to PCM30 it must be the same
    // object and still show its octet, 01000010 for 0x42.
    CE1DataPage page(0);
    Open(&page, CE1DataPage::PAGE_ID);
    CWnd* before = page.getCell(16);
    Set((*m_board)[0].rxFraming.get(), E1_PCM30);
    E1Bytes(0, std::vector<uint8_t>(32, 0x42));
    Period();
    EXPECT_EQ(page.getCell(16), before);
    EXPECT_EQ(Unlike(page.getCell(16), E1Look, PIXEL_lightgray, BitsOf(0x42)), 0);
    page.destroyWindow(0);
}

// Pausing hides "Pause" and shows "Release" and keeps the last octets; releasing does the reverse,
// but the cells wait for the timer to bring new data.
TEST_F(DataPages, PauseStopsAtOnceAndReleaseResumesAtTheNextTick)
{
    CE1DataPage page(0);
    E1Bytes(0, std::vector<uint8_t>(32, 0x11));
    Open(&page, CE1DataPage::PAGE_ID);
    Period();
    // Both buttons exist from the start at the same place; the page only switches which of them is
    // visible.
    ASSERT_NE(page.getChild(101), nullptr);
    ASSERT_NE(page.getChild(102), nullptr);
    EXPECT_TRUE(page.getChild(101)->isWindowVisible(0));
    EXPECT_FALSE(page.getChild(102)->isWindowVisible(0));
    EXPECT_FALSE(page.isPaused());

    EXPECT_EQ(page.onCommand(101, 0, nullptr), 0);
    Pump();
    EXPECT_TRUE(page.isPaused());
    EXPECT_FALSE(page.getChild(101)->isWindowVisible(0));
    EXPECT_TRUE(page.getChild(102)->isWindowVisible(0));
    // The result changes while the page is paused, so a repaint in this period would mean that the
    // tick still reached the cells.
    E1Bytes(0, std::vector<uint8_t>(32, 0x22));
    EXPECT_EQ(PaintsDuring(Cells(page), [&] { Period(); }), std::vector<int>(32, 0));
    EXPECT_EQ(Unlike(page.getCell(3), E1Look, PIXEL_lightgray, BitsOf(0x11)), 0) << "kept while paused";
    (*m_board)[0].e1Data->Invalidate(0);
    Period();
    // The drawing alone could hide a changed flag that has not been painted yet, so the cell's own
    // state is checked as well.
    EXPECT_TRUE(static_cast<CE1DataByte*>(page.getCell(3))->isShownValid()) << "not read while paused";

    // The result was invalidated above; it has to be valid again before the release, or the next
    // tick would turn the cells red.
    E1Bytes(0, std::vector<uint8_t>(32, 0x22));
    EXPECT_EQ(page.onCommand(102, 0, nullptr), 0);
    Pump();
    EXPECT_FALSE(page.isPaused());
    EXPECT_TRUE(page.getChild(101)->isWindowVisible(0));
    EXPECT_FALSE(page.getChild(102)->isWindowVisible(0));
    // Release clears the pause flag and does not update the cells itself, so the octet from before
    // the pause is still on show.
    EXPECT_EQ(Unlike(page.getCell(3), E1Look, PIXEL_lightgray, BitsOf(0x11)), 0) << "until the next tick";
    Period();
    EXPECT_EQ(Unlike(page.getCell(3), E1Look, PIXEL_lightgray, BitsOf(0x22)), 0);

    // Other ids and notification codes change nothing.
    EXPECT_EQ(page.onCommand(103, 0, nullptr), 0);
    // The id is that of Pause, but the code is not 0, so the page hands the command to its base
    // class and the pause flag stays as it was.
    EXPECT_EQ(page.onCommand(101, 0x2001, nullptr), 0);
    EXPECT_FALSE(page.isPaused());
    page.destroyWindow(0);
}

// The band is sampled at single points: rows 2 and 19 lie in it and row 20 no longer does, which
// makes it 20 pixels high. Column 790 shows that it reaches far to the right.
TEST_F(DataPages, TheDs1PageHasItsTitleBandTheE1PageNone)
{
    CDs1DataPage ds1(0);
    Open(&ds1, CDs1DataPage::PAGE_ID);
    CDC dc(&ds1, 0);
    EXPECT_EQ(GetPixel(dc.getClientDC(), 2, 2), PIXEL_darkblue);
    EXPECT_EQ(GetPixel(dc.getClientDC(), 790, 19), PIXEL_darkblue);
    EXPECT_NE(GetPixel(dc.getClientDC(), 2, 20), PIXEL_darkblue);
    // White pixels in the middle 200 columns stand for the title; its exact glyphs are not
    // compared.
    int white = 0;
    for (int x = 300; x < 500; ++x)
        for (int y = 0; y < 20; ++y)
            white += GetPixel(dc.getClientDC(), x, y) == PIXEL_lightwhite;
    EXPECT_GT(white, 0) << "the title, centred";
    char nav[64] = {};
    EXPECT_EQ(ds1.getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, ">Home>DS1/3 Tools>DS1 Data");
    EXPECT_STREQ(ds1.getName(), "DS1 RX Data");
    EXPECT_EQ(ds1.isWithToolBox(), 1);
    ds1.destroyWindow(0);

    CE1DataPage e1(0);
    Open(&e1, CE1DataPage::PAGE_ID);
    CDC dc1(&e1, 0);
    EXPECT_NE(GetPixel(dc1.getClientDC(), 2, 2), PIXEL_darkblue);
    EXPECT_EQ(e1.getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, ">Home>PDH Tools>E1 Data");
    EXPECT_STREQ(e1.getName(), "E1DataPage");
    EXPECT_EQ(e1.isWithToolBox(), 1);
    e1.destroyWindow(0);
}

// With 20 octets, elements 0 to 19 exist: cells 1 to 19 show data, and cells 20 to 31 have nothing
// to read and must be red while the result itself is valid.
TEST_F(DataPages, AShortResultLeavesTheCellsBeyondItsEndRed)
{
    m_board->ShortE1Data(0, 20);
    std::vector<uint8_t> bytes(20, 0x0C);
    Fill((*m_board)[0].e1Data.get(), bytes);
    CE1DataPage page(0);
    Open(&page, CE1DataPage::PAGE_ID);
    Period();
    // Cell 0 is left out because it shows a label. Cell 16 is expected to show data, so the test
    // depends on the fixture starting with a framing that gives it no "MFAS".
    for (int i = 1; i < 32; ++i) {
        SCOPED_TRACE(i);
        if (i < 20)
            EXPECT_EQ(Unlike(page.getCell(i), E1Look, PIXEL_lightgray, BitsOf(0x0C)), 0);
        else
            EXPECT_EQ(Unlike(page.getCell(i), E1Look, PIXEL_red, "********"), 0);
    }
    page.destroyWindow(0);
}

}  // namespace
