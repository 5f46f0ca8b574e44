// The PDH and BERT grids on objects of the test's own: their titles in both
// namings and their labels, which rows each layer's flags show, rows that
// come later closing up in table order, the margins, and how a zero and a
// non-zero count look.
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace layertest;
using Flags = std::vector<CBoolParameter**>;

// Holds the parameters and results that the PDH and BERT grids read, while the base fixture brings
// the frame window. Each test first puts the flags into a known state with Set, then builds a
// grid, and then looks at its rows, with or without a window. Order matters: the naming is taken
// when the grid is built, while row flags can also change later and take effect through
// updateData.
class PdhGrids : public widgetstest::FrameFixture {
protected:
    // Leaves the flags of kPdhFlags off except those in the list, so one case cannot leak into the
    // next. It returns void because ASSERT_TRUE contains a plain return.
    void Set(const Flags& on)
    {
        // Clearing comes first; done after the second loop it would wipe what the case asked for.
        for (CBoolParameter** array : kPdhFlags)
            ASSERT_TRUE(m_objects.Set(array, false));
        for (CBoolParameter** array : on)
            ASSERT_TRUE(m_objects.Set(array, true));
    }
    CLayerObjects m_objects;
};

TEST_F(PdhGrids, TitlesFollowTheNamingOfTheBuildingAndLabelsAreFixed)
{
    // labels[0] belongs to the row of index 1, below the title at index 0. The six E1 alarm labels
    // are therefore rows 1 to 6, the numbers used in the later tests.
    struct SCase {
        const char* what;
        std::function<SGrid()> make;
        const char* sdh;
        const char* sonet;
        std::vector<std::string> labels;  // from row 2 on
    } cases[] = {
        {"E1 alarms", Make<CE1AlResults>, "PDH : [2M]", "PDH : [E1]", {"ET", "LOS", "AIS", "LOF", "LOMF", "RDI"}},
        {"E1 errors", Make<CE1ErrResults>, "PDH : [2M]", "PDH : [E1]", {"ET", "CODE", "FAS", "CRC", "REI"}},
        {"E2", Make<CE2Results>, "PDH : [8M]", "PDH : [8M]", {"ET", "LOS", "AIS", "LOF", "RDI", "CODE", "FAS"}},
        {"E3", Make<CE3Results>, "PDH : [34M]", "PDH : [34M]", {"ET", "LOS", "AIS", "LOF", "RDI", "CODE", "FAS"}},
        {"E4", Make<CE4Results>, "PDH : [140M]", "PDH : [140M]", {"ET", "LOS", "AIS", "LOF", "RDI", "FAS"}},
        {"DS1 alarms", Make<CDs1AlResults>, "PDH : [1.5M]", "DSn : [DS1]", {"ET", "LOS", "AIS", "LOF", "Yellow"}},
        {"DS1 errors", Make<CDs1ErrResults>, "PDH : [1.5M]", "DSn : [DS1]", {"ET", "CODE", "FAS", "CRC"}},
        {"DS2 alarms",
         Make<CDs2AlResults>,
         "PDH : [45M]",
         "DSn : [DS2]",
         {"ET", "AIS", "LOF", "OOF", "Idle", "Yellow"}},
        {"DS2 errors", Make<CDs2ErrResults>, "PDH : [45M]", "DSn : [DS2]", {"ET", "FAS", "MFAS"}},
        {"DS3 alarms",
         Make<CDs3AlResults>,
         "PDH : [45M]",
         "DSn : [DS3]",
         {"ET", "LOS", "AIS", "LOF", "OOF", "Idle", "Yellow"}},
        {"DS3 errors",
         Make<CDs3ErrResults>,
         "PDH : [45M]",
         "DSn : [DS3]",
         {"ET", "CODE", "FAS", "MFAS", "C-Parity", "Parity", "REI"}},
        {"BERT", Make<CBertResults>, "BERT", "BERT", {"ET", "LSS", "BIT"}},
    };
    for (const SCase& c : cases) {
        for (bool sonet : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (sonet ? ", SONET" : ", SDH"));
            // The naming has to be set before the grid is made. With the flag on, CDs1AlResults
            // takes "DSn : [DS1]"; with it off, "PDH : [1.5M]". The layer flags stay off in both
            // rounds.
            Set(sonet ? Flags{ppParamSonetMode} : Flags{});
            SGrid g = c.make();
            std::vector<std::string> titles{sonet ? c.sonet : c.sdh};
            titles.insert(titles.end(), c.labels.begin(), c.labels.end());
            // The whole list is compared, so a missing, extra or swapped row fails too. Hidden
            // rows count as well: no layer flag is on, yet their labels are expected.
            EXPECT_EQ(titles, Titles(g));
            // A later change of naming leaves the built grid as it is.
            Set(sonet ? Flags{} : Flags{ppParamSonetMode});
            EXPECT_EQ(titles, Titles(g));
        }
    }
}

TEST_F(PdhGrids, EachLayersFlagsShowItsRows)
{
    // The shown numbers are row indexes with the title as 0 and ET as 1. For "E1 unframed inside
    // E4" the result is {0, 1, 3}: LOS at 2 needs the line flag, AIS at 3 needs the "contains"
    // flag, and LOF, LOMF and RDI at 4 to 6 need framing. CODE follows the line flag like LOS, so
    // "E2 inside E3" lacks both 2 and 6.
    struct SCase {
        const char* what;
        std::function<SGrid()> make;
        Flags flags;
        std::vector<int> shown;
    } cases[] = {
        {"E1 line, framed, CRC-4",
         Make<CE1AlResults>,
         {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed, ppParamRx2MCrc},
         {0, 1, 2, 3, 4, 5, 6}},
        {"E1 framed without CRC-4: LOMF still",
         Make<CE1AlResults>,
         {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed},
         {0, 1, 2, 3, 4, 5, 6}},
        {"E1 unframed inside E4", Make<CE1AlResults>, {ppParamRxContains2m}, {0, 1, 3}},
        {"E1 errors without CRC-4",
         Make<CE1ErrResults>,
         {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed},
         {0, 1, 2, 3}},
        {"E1 errors, CRC-4 inside E4",
         Make<CE1ErrResults>,
         {ppParamRxContains2m, ppParamRx2MFramed, ppParamRx2MCrc},
         {0, 1, 3, 4, 5}},
        {"E2 line framed",
         Make<CE2Results>,
         {ppParamRx8mLine, ppParamRxContains8m, ppParamRx8MFramed},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"E2 inside E3", Make<CE2Results>, {ppParamRxContains8m, ppParamRx8MFramed}, {0, 1, 3, 4, 5, 7}},
        {"E3 line unframed", Make<CE3Results>, {ppParamRx34mLine, ppParamRxContains34m}, {0, 1, 2, 3, 6}},
        {"E4 line framed: no CODE row",
         Make<CE4Results>,
         {ppParamRx140mLine, ppParamRxContains140m, ppParamRx140MFramed},
         {0, 1, 2, 3, 4, 5, 6}},
        {"DS1 line, framed, CRC",
         Make<CDs1AlResults>,
         {ppParamRx1m5Line, ppParamRxContains1m5, ppParamRx1M5Framed, ppParamRx1M5Crc},
         {0, 1, 2, 3, 4, 5}},
        {"DS1 errors without CRC",
         Make<CDs1ErrResults>,
         {ppParamRx1m5Line, ppParamRxContains1m5, ppParamRx1M5Framed},
         {0, 1, 2, 3}},
        {"DS1 errors with CRC inside DS3",
         Make<CDs1ErrResults>,
         {ppParamRxContains1m5, ppParamRx1M5Framed, ppParamRx1M5Crc},
         {0, 1, 3, 4}},
        {"DS2 framed", Make<CDs2AlResults>, {ppParamRxContains6m, ppParamRx6MFramed}, {0, 1, 2, 3, 4, 5, 6}},
        {"DS2 unframed", Make<CDs2AlResults>, {ppParamRxContains6m}, {0, 1, 2}},
        {"DS2 errors framed", Make<CDs2ErrResults>, {ppParamRxContains6m, ppParamRx6MFramed}, {0, 1, 2, 3}},
        {"DS3 line framed",
         Make<CDs3AlResults>,
         {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"DS3 errors, M13: no C-Parity, no REI",
         Make<CDs3ErrResults>,
         {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed},
         {0, 1, 2, 3, 4, 6}},
        {"DS3 errors, C-bit",
         Make<CDs3ErrResults>,
         {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed, ppParamRx45MCBit},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"DS3 errors unframed", Make<CDs3ErrResults>, {ppParamRx45mLine, ppParamRxContains45m}, {0, 1, 2}},
        {"BERT with no flag", Make<CBertResults>, {}, {0, 1, 2, 3}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.flags);
        // The grid is a temporary without a window, so this checks which rows the flags select and
        // not what is drawn.
        EXPECT_EQ(c.shown, Shown(c.make()));
    }
}

// The rows with windows, and whether each starts where the one above ends.
struct SLayout {
    // Indexes of the rows that have a window, in ascending order.
    std::vector<int> created;
    // Stays true with no row or a single one, as there is then no pair to compare.
    bool closed = true;
};

// Walks the rows in table order and compares each top with the bottom of the last row that had a
// window. The row getter is passed in beside the grid, which is used here through its base class.
SLayout Layout(CGuiResultGrid& grid, const std::function<CGuiObject*(int)>& row, int rows)
{
    SLayout out;
    // -1 means that no row has been seen yet, so the first one is not compared with anything.
    int bottom = -1;
    for (int i = 0; i < rows; ++i) {
        // A hidden row leaves bottom as it is. With row 2 hidden, row 3 must start exactly where
        // row 1 ended.
        if (!grid.isCreated(i))
            continue;
        out.created.push_back(i);
        // A client rectangle starts at 0, 0, so it yields the height only; the position comes from
        // converting the row's origin to screen coordinates.
        RECT rc{0, 0, 0, 0};
        row(i)->getClientRect(&rc);
        int left = 0, top = 0;
        ClientToScreen(row(i)->getHwnd(), &left, &top);
        // Once false it stays false, so a single gap or overlap anywhere is reported.
        if (bottom >= 0 && top != bottom)
            out.closed = false;
        bottom = top + (rc.bottom - rc.top);
    }
    return out;
}

TEST_F(PdhGrids, WithEveryFlagOffOnlyTitleAndTimeThenLaterRowsCloseUpInOrder)
{
    // Flags in later are switched on while the window is up, and then lists the rows expected
    // afterwards. The DS3 case turns on the C-bit flag alone and gains C-Parity at 5 and REI at 7,
    // while CODE, FAS, MFAS and Parity stay hidden. The E3 and DS2 cases leave out the "contains"
    // flag, so their AIS row is missing.
    struct SCase {
        const char* what;
        std::function<SGrid()> make;
        Flags later;
        std::vector<int> then;
    } cases[] = {
        {"E1 alarms", Make<CE1AlResults>, {ppParamRxContains2m, ppParamRx2MFramed}, {0, 1, 3, 4, 5, 6}},
        {"E3", Make<CE3Results>, {ppParamRx34mLine, ppParamRx34MFramed}, {0, 1, 2, 4, 5, 6, 7}},
        {"DS3 errors", Make<CDs3ErrResults>, {ppParamRx45MCBit}, {0, 1, 5, 7}},
        {"DS2 alarms", Make<CDs2AlResults>, {ppParamRx6MFramed}, {0, 1, 3, 4, 5, 6}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The grid has to be built and shown with all flags off, or the check for {0, 1} would see
        // rows left from the case before.
        Set({});
        SGrid g = c.make();
        ASSERT_EQ(1, g.grid->createWindow(0, 0, 400, 320, 4321, m_frame, WS_VISIBLE, 0));
        pump();
        SLayout before = Layout(*g.grid, g.row, g.rows);
        EXPECT_EQ((std::vector<int>{0, 1}), before.created);
        EXPECT_TRUE(before.closed);
        // These flags are added to the cleared state directly. Calling Set would give the same
        // flags, but would first clear them again.
        for (CBoolParameter** array : c.later)
            ASSERT_TRUE(m_objects.Set(array, true));
        // The new flags reach the open window through this call; the rows they bring are expected
        // to have windows right after it.
        g.grid->updateData();
        pump();
        SLayout after = Layout(*g.grid, g.row, g.rows);
        EXPECT_EQ(c.then, after.created);
        EXPECT_TRUE(after.closed) << "no gap where a row stays hidden";
        // A row's window id follows its table index and not its place among the visible rows. REI
        // of the DS3 errors is the fourth row shown, yet keeps FIRST_CHILD_ID + 7.
        for (int i : c.then)
            EXPECT_EQ(CGuiObjectGrid::FIRST_CHILD_ID + i, g.row(i)->getID()) << i;
        // The window goes before the next case creates another one with the same id and parent.
        g.grid->destroyWindow(0);
    }
}

TEST_F(PdhGrids, ThePdhGridsSpanTheWholeWidthAndTheBertGridLeavesAPixelEachSide)
{
    // Rows 0 and 1, the ones measured below, appear with no flag on, so the DS3 and BERT grids
    // need nothing more than these E1 flags.
    Set({ppParamRx2mLine, ppParamRxContains2m});
    // The width is that of a row inside a grid 400 wide. The BERT grid's 398 leaves 2 pixels, one
    // on each side.
    struct SCase {
        const char* what;
        std::function<SGrid()> make;
        int width;
    } cases[] = {
        {"E1 alarms", Make<CE1AlResults>, 400},
        {"DS3 errors", Make<CDs3ErrResults>, 400},
        {"BERT", Make<CBertResults>, 398},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SGrid g = c.make();
        ASSERT_EQ(1, g.grid->createWindow(0, 0, 400, 320, 4321, m_frame, WS_VISIBLE, 0));
        pump();
        int gridLeft = 0, gridTop = 0;
        ClientToScreen(g.grid->getHwnd(), &gridLeft, &gridTop);
        for (int i : {0, 1}) {
            SCOPED_TRACE(i);
            RECT rc{0, 0, 0, 0};
            g.row(i)->getClientRect(&rc);
            EXPECT_EQ(c.width, rc.right - rc.left);
            int left = 0, top = 0;
            ClientToScreen(g.row(i)->getHwnd(), &left, &top);
            // The left margin is half of what the row leaves free: (400 - 398) / 2 = 1 for BERT
            // and 0 for the PDH grids. With the width checked above, this fixes the right margin
            // as well.
            EXPECT_EQ((400 - c.width) / 2, left - gridLeft);
            // The title alone can be held against the grid's top edge; row 1 lies below it.
            if (i == 0) {
                EXPECT_EQ(gridTop, top) << "no vertical margin";
            }
        }
        g.grid->destroyWindow(0);
    }
}

TEST_F(PdhGrids, AZeroCountIsPlainAndANonZeroCountRed)
{
    // Row 5 (C-Parity) and row 7 (REI) need the C-bit flag; without it their cases would have no
    // window to read a pixel from.
    Set({ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed, ppParamRx45MCBit});
    CDs3ErrResults errors(0);
    CBertResults bert(0);
    ASSERT_EQ(1, errors.createWindow(0, 0, 400, 260, 4321, m_frame, WS_VISIBLE, 0));
    // The second grid starts at 260, where the first one ends, so neither covers the pixels read
    // from the other.
    ASSERT_EQ(1, bert.createWindow(0, 260, 400, 160, 4322, m_frame, WS_VISIBLE, 0));
    pump();
    // The cases run in order on the same two grids, and a value stays written until another case
    // replaces it. Each row pointer comes from a dynamic_cast, which gives null for a row of
    // another type; the ASSERT_NE in the loop stops the test before such a pointer is used.
    struct SCase {
        const char* what;
        std::function<void()> set;
        CGuiResult* row;
        const char* text;
        bool red;
    } cases[] = {
        {"LSS 0", [] { ppResultLssCnt[0]->Write(0u, 0); }, dynamic_cast<CGuiResult*>(bert.getRow(2)), "0", false},
        {"LSS 2", [] { ppResultLssCnt[0]->Write(2u, 0); }, dynamic_cast<CGuiResult*>(bert.getRow(2)), "2", true},
        {"BIT 0",
         [] {
             // Count and rate are two separate results, and both are written so that the row does
             // not mix a new count with an old rate.
             ppResultBitErr[0]->Write(uint64_t{0}, 0);
             ppResultBitErrRate[0]->Write(0.0f, 0);
         },
         dynamic_cast<CGuiResult*>(bert.getRow(3)), "0", false},
        {"C-Parity 7",
         [] {
             ppResult45MCParErrCnt[0]->Write(uint64_t{7}, 0);
             ppResult45MCParErrRate[0]->Write(1.5e-7f, 0);
         },
         dynamic_cast<CGuiResult*>(errors.getRow(5)), "7", true},
        {"REI not valid", [] { ppResult45MReiErrCnt[0]->Invalidate(0); }, dynamic_cast<CGuiResult*>(errors.getRow(7)),
         "*", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, c.row);
        c.set();
        // Both grids are refreshed in each case, so a case need not say which grid its row belongs
        // to.
        errors.updateResult();
        bert.updateResult();
        // The repaint has to be finished before GetPixel reads the screen, or the colour of the
        // case before could be found.
        pump();
        EXPECT_STREQ(c.text, c.row->getText());
        RECT rc{0, 0, 0, 0};
        c.row->getClientRect(&rc);
        CDC dc(c.row, 0);
        // The point lies 4 pixels past the label column, inside the value's box, and at half the
        // row's height.
        const int x = c.row->getLabelWidth() + 4;
        // One comparison covers both directions: a zero or invalid count must not be red there,
        // and a non-zero one must be.
        EXPECT_EQ(c.red, GetPixel(dc.getClientDC(), x, (rc.top + rc.bottom) / 2) == PIXEL_red);
    }
    // Readable after the loop because no later case writes the C-Parity rate of 1.5e-7 again. The
    // static_cast is unchecked and relies on row 5 being a CGuiDualResult.
    EXPECT_STREQ("1.5E-07", static_cast<CGuiDualResult*>(errors.getRow(5))->getRightText());
    errors.destroyWindow(0);
    bert.destroyWindow(0);
}

}  // namespace
