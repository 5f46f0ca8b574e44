// The OTN overhead byte map of both pages over engine objects of the test's
// own: where every cell and label sits, the colour areas on screen, which
// byte each cell reads, what a tap hands to the box page and where a tap
// hits nothing, and when the trace cells repaint.
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnOverheadBoxes.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/widgets/COverheadRow.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using otntest::kH;
using otntest::kW;
using otntest::SGoto;

// Each case builds an analyser or generator sheet with Make, presses it through Tap or TapByte,
// and compares the page requests in m_frame->gotos with the engine objects held in objects. The
// sheet has eight rows, a label row above each of the four byte rows, on a grid of kW by kH. Only
// one sheet exists at a time, in m_sheet, and Make must run before any Tap. The repaint case
// changes result objects instead of pressing, and reads how many cells the last updateData drew.
class OtnMap : public otntest::OtnFrame {
protected:
    void TearDown() override
    {
        // The sheet's window is a child of m_frame, so the sheet goes before the base class takes
        // the frame down.
        m_sheet.reset();
        OtnFrame::TearDown();
    }

public:
    // Public: the cases take its address, which a protected member does not allow from them.
    template <class TSheet>
    COtnMapSheet* Make(int port = 0)
    {
        // Without this separate reset the next line would construct the new sheet while the old
        // one still exists, since new runs before reset deletes the old object.
        m_sheet.reset();
        m_sheet.reset(new TSheet(port));
        // The size is exactly the map: 16 columns of 41 make 656, and 8 rows of 44 make 352.
        EXPECT_EQ(1, m_sheet->createWindow(0, 0, 656, 352, 3000, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        m_frame->record = true;
        // Whatever creation and the first paint may have asked for is dropped, so a case starts
        // with an empty list.
        m_frame->gotos.clear();
        // The pointer stays owned by m_sheet and is valid only until the next Make or TearDown.
        return m_sheet.get();
    }

protected:
    // The requests of one press at (x, y) of the sheet's client area.
    std::vector<SGoto> Tap(int x, int y)
    {
        m_frame->gotos.clear();
        m_sheet->onLeftButtonDown(0, x, y);
        kit_test_pump();
        return m_frame->gotos;
    }
    // The requests of a press in the middle of a byte (row 1 to 4, column 1 to 16).
    std::vector<SGoto> TapByte(int row, int column)
    {
        // Byte row n is sheet row 2n - 1 counted from 0, because a label row lies above it. Row 3,
        // column 12 becomes x = 41 * 11 + 20 = 471 and y = 44 * 5 + 22 = 242.
        return Tap(kW * (column - 1) + kW / 2, kH * (2 * row - 1) + kH / 2);
    }

    // The cells hold pointers to these objects, so they must outlive the sheet; TearDown drops the
    // sheet while the fixture still holds them.
    otntest::COtnObjects objects;
    std::unique_ptr<COtnMapSheet> m_sheet;
};

// Each list of label widths adds up to 656, and each width is a multiple of 41, so a label covers
// whole byte columns: 246 is the six columns of the first field.
TEST_F(OtnMap, EveryByteCellIs41WideInItsColumnAndLabelsSpanTheirFields)
{
    // Label widths of the four label rows, left to right.
    const std::vector<int> labels[4] = {
        {246, 41, 123, 82, 82, 41, 41},
        {82, 41, 41, 123, 123, 123, 41, 41, 41},
        {123, 123, 123, 123, 82, 41, 41},
        {82, 82, 164, 246, 41, 41},
    };
    // Both instances of Make have the same signature, so their member pointers fit in one list and
    // both sheets go through the same checks.
    for (auto make : {&OtnMap::Make<COtnAnalysisSheet>, &OtnMap::Make<COtnGenerationSheet>}) {
        COtnMapSheet* sheet = (this->*make)(0);
        for (int s = 0; s < 8; ++s) {
            SCOPED_TRACE("sheet row " + std::to_string(s));
            ASSERT_NE(nullptr, sheet->getRow(s));
            // Odd sheet rows hold bytes and even ones labels; s / 2 picks the label list, so rows
            // 4 and 5 both belong to labels[2].
            EXPECT_EQ(s % 2 == 1, sheet->getRow(s)->hasData());
            const std::vector<int>& widths = labels[s / 2];
            const size_t count = s % 2 == 1 ? 16 : widths.size();
            // The running x makes each cell start exactly where the previous one ended, so a gap
            // or an overlap fails at the slot that causes it.
            int x = 0;
            for (size_t i = 0; i < count; ++i) {
                SCOPED_TRACE("slot " + std::to_string(i));
                COverheadBox* cell = sheet->getCell(s, static_cast<int>(i));
                ASSERT_NE(nullptr, cell);
                const int width = s % 2 == 1 ? kW : widths[i];
                const RECT& r = cell->getRect();
                EXPECT_EQ(x, r.left);
                EXPECT_EQ(x + width, r.right);
                EXPECT_EQ(kH * s, r.top);
                EXPECT_EQ(kH * (s + 1), r.bottom);
                x += width;
            }
            // One slot past the last gives null, which also proves that the row has no extra
            // cells.
            EXPECT_EQ(nullptr, sheet->getCell(s, static_cast<int>(count)));
            EXPECT_EQ(656, sheet->getRow(s)->getWidth());
        }
    }
}

// The points reach into label rows and byte rows alike. For example, 13 * kW + 3 = 536 and 7 * kH
// + 40 = 348 lie in column 14 of the last byte row, 4 pixels above the bottom of the sheet.
TEST_F(OtnMap, TheFourColourAreasShowOnScreen)
{
    struct SPoint {
        const char* area;
        int x, y;
        gal_pixel colour;
    };
    // Away from texts and grid lines: near the left edge of a cell, low in it.
    const SPoint points[] = {
        {"frame alignment", 3, 40, PIXEL_yellow}, {"frame alignment", 3 * kW + 3, kH + 40, PIXEL_yellow},
        {"OTU", 7 * kW + 3, 40, PIXEL_green},     {"OTU", 13 * kW + 3, kH + 40, PIXEL_green},
        {"OPU", 14 * kW + 3, 40, PIXEL_blue},     {"OPU", 15 * kW + 3, 7 * kH + 40, PIXEL_blue},
        {"ODU", 3, 2 * kH + 40, PIXEL_cyan},      {"ODU", 13 * kW + 3, 7 * kH + 40, PIXEL_cyan},
    };
    for (auto make : {&OtnMap::Make<COtnAnalysisSheet>, &OtnMap::Make<COtnGenerationSheet>}) {
        COtnMapSheet* sheet = (this->*make)(0);
        // The whole sheet is invalidated and the paint messages are run before any pixel is read,
        // otherwise the samples could show an earlier picture.
        sheet->invalidateRect(nullptr, TRUE, 0);
        kit_test_pump();
        for (const SPoint& p : points)
            EXPECT_EQ(p.colour, widgetstest::pixelOf(sheet, p.x, p.y)) << p.area << " at " << p.x << ", " << p.y;
    }
}

// Every one of the 64 byte cells must open exactly one page. Port 1 is used so that a cell bound
// to port 0's overhead fails the pointer comparison.
TEST_F(OtnMap, AnalyserByteCellsReadEveryIndexButTheTraceAndFtflPositions)
{
    Make<COtnAnalysisSheet>(1);
    // The set gathers the overhead index behind each cell.
    std::set<uint32_t> read;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 16; ++c) {
            SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(c));
            const std::vector<SGoto> g = TapByte(r, c);
            ASSERT_EQ(1u, g.size());
            // The analyser's overhead is one run of 64 bytes, 16 to a frame row: row 2, column 5
            // is 16 + 4 = 20.
            const uint32_t index = static_cast<uint32_t>(16 * (r - 1) + c - 1);
            // Two kinds of record carry an overhead index: the plain byte record of page 44000,
            // and the words of the pages from 44006 up, with the object in word 1 and the index in
            // word 2. The trace and FTFL pages, 44002 and 44004, match neither branch and add
            // nothing.
            if (g[0].pageId == 44000) {
                const auto rec = g[0].as<SOverheadResultByte>();
                EXPECT_EQ(objects.port[1].oh.get(), rec.result);
                EXPECT_EQ(index, rec.index);
                read.insert(rec.index);
            } else if (g[0].pageId >= 44006) {
                const auto rec = g[0].as<SBrennOtnBoxParam>();
                EXPECT_EQ(reinterpret_cast<intptr_t>(objects.port[1].oh.get()), rec.word[1]);
                EXPECT_EQ(static_cast<intptr_t>(index), rec.word[2]);
                read.insert(static_cast<uint32_t>(rec.word[2]));
            }
        }
    std::set<uint32_t> expected;
    for (uint32_t i = 0; i < 64; ++i)
        expected.insert(i);
    // These are the eight trace cells and, at 29, the FTFL cell. Index 7 is row 1, column 8, and
    // 41 is row 3, column 10. The other 55 indexes must all have been read.
    for (uint32_t i : {7u, 20u, 23u, 26u, 29u, 32u, 35u, 38u, 41u})
        expected.erase(i);
    EXPECT_EQ(expected, read);
}

// The byte number counts within a field, not across the row: columns 5 to 8 of row 4 are bytes 1
// to 4 of APS/PCC. The frame alignment cells count 1 to 3 twice, so column 4 is byte 1 again. A
// field of a single byte has -1.
TEST_F(OtnMap, TapRecordsCarryTitlesObjectsAndByteNumbers)
{
    struct SCase {
        bool analyser;
        int row, column, page;
        const char* title;
        int number;  // the byte number of byte cells, -1 for none
    };
    const SCase cases[] = {
        {true, 1, 1, 44000, "OTU FAS", 1},
        {true, 1, 3, 44000, "OTU FAS", 3},
        {true, 1, 4, 44000, "OTU FAS", 1},
        {true, 1, 6, 44000, "OTU FAS", 3},
        {true, 1, 7, 44000, "OTU MFAS", -1},
        {true, 1, 9, 44000, "OTU SM BIP8", 2},
        {true, 1, 10, 44009, "OTU SM BEI/BIAE, BDI & IAE", 3},
        {true, 1, 12, 44000, "OTU GCC0", 2},
        {true, 1, 15, 44000, "OPU RES", -1},
        {true, 1, 16, 44000, "OPU JC", -1},
        {true, 2, 3, 44000, "ODU DMp & DMti", -1},
        {true, 2, 4, 44000, "ODU TCM-ACT", -1},
        {true, 2, 7, 44008, "ODU TCM6  BEIi/BIAEi, BDIi & STATi", 3},
        {true, 3, 3, 44008, "ODU TCM3  BEIi/BIAEi, BDIi & STATi", 3},
        {true, 3, 12, 44010, "ODU PM BEI, BDI & STAT", 3},
        {true, 3, 13, 44000, "ODU EXP", 1},
        {true, 3, 14, 44000, "ODU EXP", 2},
        {true, 4, 5, 44006, "ODU APS/PCC", 1},
        {true, 4, 6, 44000, "ODU APS/PCC", 2},
        {true, 4, 7, 44000, "ODU APS/PCC", 3},
        {true, 4, 8, 44000, "ODU APS/PCC", 4},
        {true, 4, 14, 44000, "ODU RES", 6},
        {true, 4, 15, 44011, "OPU PSI", -1},
        {true, 4, 16, 44000, "OPU NJO", -1},
        {false, 1, 2, 44001, "OTU FAS", 2},
        {false, 2, 1, 44001, "ODU RES", 1},
        {false, 3, 13, 44001, "ODU EXP", 1},
        {false, 3, 14, 44001, "ODU EXP", 2},
        {false, 3, 15, 44001, "OPU RES", -1},
        {false, 4, 5, 44007, "ODU APS/PCC", 1},
        {false, 4, 8, 44001, "ODU APS/PCC", 4},
    };
    // Each case gets a new sheet of its kind on port 0, so no case depends on the one before it.
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " at " + std::to_string(c.row) + ", " + std::to_string(c.column));
        if (c.analyser)
            Make<COtnAnalysisSheet>(0);
        else
            Make<COtnGenerationSheet>(0);
        const std::vector<SGoto> g = TapByte(c.row, c.column);
        ASSERT_EQ(1u, g.size());
        EXPECT_EQ(c.page, g[0].pageId);
        EXPECT_EQ(1, g[0].keep);
        EXPECT_EQ(0, g[0].force);
        EXPECT_EQ(0, g[0].closeCount);
        // The page decides the record's type: 44000 carries a result byte, 44001 a parameter byte,
        // and the others in this table the general box record. The size is asserted before as
        // reads the record as that type.
        const bool otnBox = c.page != 44000 && c.page != 44001;
        if (otnBox) {
            ASSERT_EQ(static_cast<int>(sizeof(SBrennOtnBoxParam)), g[0].size);
            const auto rec = g[0].as<SBrennOtnBoxParam>();
            EXPECT_STREQ(c.title, rec.title);
            // The general box record has no field for the byte number; it travels in word 0.
            EXPECT_EQ(c.number, rec.word[0]);
        } else if (c.analyser) {
            ASSERT_EQ(static_cast<int>(sizeof(SOverheadResultByte)), g[0].size);
            const auto rec = g[0].as<SOverheadResultByte>();
            EXPECT_STREQ(c.title, rec.byteName);
            EXPECT_EQ(c.number, rec.byteNumber);
        } else {
            ASSERT_EQ(static_cast<int>(sizeof(SOverheadParamByte)), g[0].size);
            const auto rec = g[0].as<SOverheadParamByte>();
            EXPECT_STREQ(c.title, rec.byteName);
            EXPECT_EQ(c.number, rec.byteNumber);
            EXPECT_EQ(objects.port[0].txOh.get(), rec.parameter);
            // The generator addresses a byte by row and column, both from 0, where the analyser
            // uses one running index. Row 4, column 8 gives first = 3 and second = 7.
            EXPECT_EQ(static_cast<uint32_t>(c.row - 1), rec.first);
            EXPECT_EQ(static_cast<uint32_t>(c.column - 1), rec.second);
        }
    }
}

// These boxes get the objects themselves, as pointers stored in the record's integer words.
// Running the cases on both ports shows that each sheet takes the objects of its own port.
TEST_F(OtnMap, TracesAndFtflCellsHandTheirObjectsToTheirBoxes)
{
    struct SCase {
        bool analyser;
        int row, column, page;
        const char* title;
        int trace;  // 0 OTU, 1 ODU, 2 + level - 1 a TCM level; -1 the FTFL; -2 the payload type
    };
    const SCase cases[] = {
        {true, 1, 8, 44002, "OTU SM TTI", 0},    {true, 3, 10, 44002, "ODU PM TTI", 1},
        {true, 2, 5, 44002, "ODU TCM6 TTI", 7},  {true, 2, 8, 44002, "ODU TCM5 TTI", 6},
        {true, 2, 11, 44002, "ODU TCM4 TTI", 5}, {true, 3, 1, 44002, "ODU TCM3 TTI", 4},
        {true, 3, 4, 44002, "ODU TCM2 TTI", 3},  {true, 3, 7, 44002, "ODU TCM1 TTI", 2},
        {true, 2, 14, 44004, "ODU FTFL", -1},    {false, 1, 8, 44003, "OTU SM TTI", 0},
        {false, 3, 10, 44003, "ODU PM TTI", 1},  {false, 2, 5, 44003, "ODU TCM6 TTI", 7},
        {false, 3, 7, 44003, "ODU TCM1 TTI", 2}, {false, 2, 14, 44005, "ODU FTFL", -1},
        {false, 4, 15, 44012, "OPU PSI", -2},
    };
    auto w = [](const void* p) { return reinterpret_cast<intptr_t>(p); };
    for (int port : {0, 1})
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.title) + (c.analyser ? " analyser" : " generator") + " port " +
                         std::to_string(port));
            if (c.analyser)
                Make<COtnAnalysisSheet>(port);
            else
                Make<COtnGenerationSheet>(port);
            const std::vector<SGoto> g = TapByte(c.row, c.column);
            ASSERT_EQ(1u, g.size());
            EXPECT_EQ(c.page, g[0].pageId);
            ASSERT_EQ(static_cast<int>(sizeof(SBrennOtnBoxParam)), g[0].size);
            const auto rec = g[0].as<SBrennOtnBoxParam>();
            EXPECT_STREQ(c.title, rec.title);
            const otntest::COtnObjects::SPort& o = objects.port[port];
            // Words without an object must be zero, so the array starts cleared and the branches
            // fill only what the box uses: three objects for a trace, two for the FTFL, one for
            // the payload type.
            intptr_t want[4] = {0, 0, 0, 0};
            if (c.trace >= 0)
                for (int f = 0; f < 3; ++f)
                    want[f] = c.analyser ? w(o.rxTrace[c.trace][f].get()) : w(o.txTrace[c.trace][f].get());
            else if (c.trace == -1) {
                want[0] = c.analyser ? w(o.rxFtfl[0].get()) : w(o.txFtfl[0].get());
                want[1] = c.analyser ? w(o.rxFtfl[1].get()) : w(o.txFtfl[1].get());
            } else
                want[0] = w(o.txLabel.get());
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(want[i], rec.word[i]) << "word " << i;
        }
}

// A cell takes a press strictly inside its rectangle. Here x from 411 to 450 and y from 45 to 87
// hit, while the border lines themselves belong to no cell.
TEST_F(OtnMap, PressesOnEdgesLabelsAndGeneratedCellsOpenNothing)
{
    Make<COtnGenerationSheet>(0);
    // GCC0 byte 1 (row 1, column 11): x 410 to 451, y 44 to 88.
    const int left = 10 * kW, right = 11 * kW, top = kH, bottom = 2 * kH;
    // The two hits in opposite corners come first: they show that the sheet answers at all, so the
    // misses below mean something.
    EXPECT_EQ(1u, Tap(left + 1, top + 1).size());
    EXPECT_EQ(1u, Tap(right - 1, bottom - 1).size());
    struct SCase {
        const char* what;
        int x, y;
    };
    // The right edge, x = 451, is also the left edge of GCC0 byte 2, and neither cell may take it.
    // The cells marked xx are byte cells with nothing to open in the generator. The last point, y
    // = 362, is beyond the sheet's height of 352.
    const SCase misses[] = {
        {"left edge", left, top + 20},
        {"right edge", right, top + 20},
        {"top edge", left + 20, top},
        {"bottom edge", left + 20, bottom},
        {"a label row", left + 20, 20},
        {"the FTFL label", 13 * kW + 20, 2 * kH + 20},
        {"MFAS (xx)", 6 * kW + 20, kH + 20},
        {"SM BIP (xx)", 8 * kW + 20, kH + 20},
        {"TCM6 BEI (xx)", 6 * kW + 20, 3 * kH + 20},
        {"JC (xx)", 15 * kW + 20, 5 * kH + 20},
        {"NJO (xx)", 15 * kW + 20, 7 * kH + 20},
        {"below the map", 20, 8 * kH + 10},
    };
    for (const SCase& m : misses)
        EXPECT_TRUE(Tap(m.x, m.y).empty()) << m.what;
}

// Three cells each lack one thing: the first was never given a parent by create, the second has a
// parent but no trace objects, the third has no label object. A press on any of them must be
// ignored.
TEST_F(OtnMap, ACellWithoutParentOrObjectOpensNothing)
{
    // A real object is passed for all three parts, so the missing parent is the only reason for
    // the first cell to stay silent.
    CUint8ArrayResult sapi(nullptr, nullptr, 15, false);
    COverheadBoxResultTrace unplaced("TTI", "OTU SM TTI", PIXEL_green, PIXEL_lightwhite, &sapi, &sapi, &sapi, kW);
    // This case does not use Make, so it switches the recording on itself.
    m_frame->record = true;
    unplaced.onLeftButtonDown(0, 20, 20);
    COverheadBoxResultTrace missing("TTI", "OTU SM TTI", PIXEL_green, PIXEL_lightwhite, nullptr, nullptr, nullptr, kW);
    // Placed at 0, 0 with a width of 41 and a height of 44, the cell contains the press at 20, 20,
    // so a miss cannot explain the silence.
    missing.create(m_frame, 0, 0, kH);
    missing.onLeftButtonDown(0, 20, 20);
    COverheadBoxParameterPsi noLabel("", "OPU PSI", PIXEL_blue, PIXEL_lightwhite, nullptr, kW);
    noLabel.create(m_frame, 0, 0, kH);
    noLabel.onLeftButtonDown(0, 20, 20);
    kit_test_pump();
    EXPECT_TRUE(m_frame->gotos.empty());
}

// The cell's picture depends on whether the trace is valid, not on its text. New text under an
// unchanged validity therefore costs no repaint, and each change of validity costs exactly one.
TEST_F(OtnMap, ATraceCellRepaintsOnlyWhenItsSapiValidityChanges)
{
    COtnMapSheet* sheet = Make<COtnAnalysisSheet>(0);
    otntest::COtnObjects::SPort& o = objects.port[0];
    // Creation has already painted the cells in their invalid state, so the first update finds
    // nothing to draw and gives the steps a known start.
    sheet->updateData();
    EXPECT_EQ(0, sheet->getLastDrawn()) << "all invalid, as painted";
    CUint8ArrayResult* sapi = o.rxTrace[0][0].get();
    struct SStep {
        const char* what;
        bool valid;
        const char* text;
        int drawn;
    };
    // The steps build on each other and must keep their order: drawn is 1 exactly where valid
    // differs from the step before, and the first step differs from the invalid start.
    const SStep steps[] = {
        {"becomes valid", true, "ABC", 1},  {"text changes", true, "XYZ", 0}, {"text changes again", true, "Q", 0},
        {"becomes invalid", false, "Q", 1}, {"stays invalid", false, "R", 0}, {"valid again", true, "R", 1},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.what);
        // The text is written before the validity is set, so one updateData sees both changes of
        // the step together.
        for (uint32_t i = 0; s.text[i]; ++i)
            sapi->Write(i, static_cast<uint8_t>(s.text[i]), 0);
        if (s.valid)
            sapi->Validate(0);
        else
            sapi->Invalidate(0);
        sheet->updateData();
        EXPECT_EQ(s.drawn, sheet->getLastDrawn());
    }
    // The FTFL cell follows its forward indication's validity the same way.
    o.rxFtfl[1]->Write(3, 0);
    // The second FTFL object becomes valid first and alone, to show that the cell does not watch
    // it; the draw comes only once the first object is valid too.
    o.rxFtfl[1]->Validate(0);
    sheet->updateData();
    EXPECT_EQ(0, sheet->getLastDrawn()) << "the backward indication alone";
    o.rxFtfl[0]->Write(3, 0);
    o.rxFtfl[0]->Validate(0);
    sheet->updateData();
    EXPECT_EQ(1, sheet->getLastDrawn());
    // A second update with no change in between draws nothing, so the cell has remembered the new
    // state.
    sheet->updateData();
    EXPECT_EQ(0, sheet->getLastDrawn());
}

}  // namespace
