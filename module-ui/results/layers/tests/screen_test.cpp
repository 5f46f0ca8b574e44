// The layer sheets on the frame-buffer program's screen: the section grid
// in both namings (the labels that differ between them, and only those,
// drawn differently), the OTU alarm tape with its red bar and its time axis
// in seconds and, two zoom steps out, hours, the E1 error grid's red and
// plain value boxes, and the DS3 alarm tape's bar on its one row.
#include "module-ui/results/layers/COtnTickerTapes.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using guitest::CShot;
using namespace layertest;

// Draws real sheets and compares pixels of the screen's contents. Each test sets flags, opens a
// sheet inside the frame, refreshes it where values or events are shown, and then takes a picture
// with Shot. The helpers turn window areas into screen rectangles, which are the coordinates the
// pictures use.
class LayerScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a working screen there is nothing to open a frame on, so SetUp stops here and
        // m_frame stays null.
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path());
        ASSERT_NE(nullptr, m_frame);
    }
    void TearDown() override
    {
        // gtest calls TearDown even after a fatal failure in SetUp, so the frame may be missing.
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
    }
    // Uses EXPECT and not ASSERT because a function that returns a value cannot contain the
    // latter's plain return.
    CShot Shot()
    {
        // Pending paint messages are handled first; otherwise the picture could show the state
        // before the last change.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Gives the client area of a window in screen coordinates. A width of 0 or more cuts it to
    // that many pixels from the left; the default of -1 keeps it whole.
    static RECT OnScreen(CWnd* w, int width = -1)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        if (width >= 0)
            rc.right = rc.left + width;
        ClientToScreen(w->getHwnd(), &rc.left, &rc.top);
        ClientToScreen(w->getHwnd(), &rc.right, &rc.bottom);
        return rc;
    }
    // Counts the pixels that differ within the rectangle; right and bottom are exclusive, so an
    // empty rectangle gives 0.
    static int Differing(const CShot& a, const CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }

    // Declared first and so destroyed last, after the other members. The sheets below, at most 520
    // by 300 from the corner, fit its 800 by 480 pixels.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    CLayerObjects m_objects;
};

TEST_F(LayerScreen, TheSectionGridDrawsTheLabelsOfEachNaming)
{
    ASSERT_TRUE(m_objects.Set(ppParamRxSdhLine, true));
    ASSERT_TRUE(m_objects.Set(ppParamRxSdhContains, true));
    std::vector<RECT> labels;
    // Indexed by the naming itself: false is 0 for SDH, true is 1 for SONET.
    CShot shots[2];
    for (bool sonet : {false, true}) {
        // Set before the grid is built, as the grid takes its labels at that point.
        ASSERT_TRUE(m_objects.Set(ppParamSonetMode, sonet));
        CSohResults grid(0);
        ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 4321, m_frame, WS_VISIBLE, 0));
        shots[sonet] = Shot();
        // The rectangles of the second round remain. They serve both pictures because both grids
        // are opened at the same place and size.
        labels.clear();
        for (int i = 0; i < CSohResults::ROWS; ++i) {
            CGuiObject* row = grid.getRow(i);
            ASSERT_TRUE(grid.isCreated(i)) << i;
            // A heading is all label; a counter's label is left of its value box.
            labels.push_back(i == 0 || i == 6 ? OnScreen(row) : OnScreen(row, row->getLabelWidth()));
        }
        grid.destroyWindow(0);
    }
    // Rows 1 to 3 ("ET", "LOS", "LOF") read the same in both namings.
    const bool same[] = {false, true, true, true, false, false, false, false, false};
    for (int i = 0; i < CSohResults::ROWS; ++i) {
        SCOPED_TRACE(i);
        const RECT& rc = labels[static_cast<size_t>(i)];
        // The corner pixel stands for the background. More than 10 pixels of another colour show
        // that there is text, so two blank labels cannot pass as equal.
        EXPECT_GT(shots[0].countOther(rc, shots[0].at(rc.right - 1, rc.bottom - 1)), 10) << "a label drawn";
        if (same[i]) {
            EXPECT_EQ(0, Differing(shots[0], shots[1], rc));
        } else {
            EXPECT_GT(Differing(shots[0], shots[1], rc), 10);
        }
    }
}

TEST_F(LayerScreen, TheTapeDrawsItsBarAndItsAxisInSecondsThenHours)
{
    ASSERT_TRUE(m_objects.Set(ppParamRxOtnLine, true));
    CLayerStore events;
    // Starts at 20 tenths and lasts 50, so it covers 2 s to 7 s.
    events.Measure({new CEventAlarm(1300, 20, 50)});
    events.elapsed.Write(60u, 0);
    COtuAlarmTickerTape tape(0, &events.store, &events.start, &events.elapsed);
    ASSERT_EQ(1, tape.createWindow(0, 0, 520, 300, 4321, m_frame, WS_VISIBLE, 0));
    tape.updateResult();
    CShot shot = Shot();

    // The LOF row: red from the caption column's end plus cell 2 to cell 7.
    CTickerTapeRow* lof = tape.getRow(1);
    ASSERT_NE(nullptr, lof);
    const RECT row = OnScreen(lof);
    // Cell 0 begins where the caption column ends, and a cell is one pixel wide: cell 2 is x0 + 2.
    const int x0 = row.left + lof->getLabelWidth();
    const int y = (row.top + row.bottom) / 2;
    const guitest::SRgb red = guitest::rgbOf(PIXEL_red);
    EXPECT_EQ(red, shot.at(x0 + 2, y));
    EXPECT_EQ(red, shot.at(x0 + 7, y));
    // Cell 1 lies just before the alarm and cell 9 clearly after it, so the bar is bounded on both
    // sides.
    EXPECT_FALSE(red == shot.at(x0 + 1, y));
    EXPECT_FALSE(red == shot.at(x0 + 9, y));

    // The unit below the last of the ten rows, in the caption column (clear
    // of the first time mark, centred on the column's end).
    const RECT sheet = OnScreen(&tape);
    // The rows start 40 pixels below the sheet's top and take 20 each, so with ten rows the axis
    // is at 40 + 200 = 240.
    const int axis = sheet.top + 40 + 20 * COtuAlarmTickerTape::ROWS;
    const RECT unit{sheet.left + 1, axis, sheet.left + lof->getLabelWidth() - 10, axis + 20};
    // The background is read from a corner of the unit's area that the short text leaves free, so
    // the comparison does not depend on a fixed colour.
    const guitest::SRgb back = shot.at(unit.right - 1, unit.bottom - 1);
    const gal_pixel bg = RGB2Pixel(HDC_SCREEN, back.r, back.g, back.b);
    const UINT format = DT_LEFT | DT_SINGLELINE | DT_VCENTER;
    PLOGFONT font = GetWindowFont(tape.getHwnd());
    // 0 means that the area matches the text drawn with this font, colour and format pixel for
    // pixel.
    EXPECT_EQ(0, guitest::countDiffText(shot, unit, "sec", font, PIXEL_black, bg, format));
    tape.zoomOut();
    tape.zoomOut();
    // The earlier picture shows the axis in seconds, so a new one is needed after zooming.
    shot = Shot();
    EXPECT_EQ(0, guitest::countDiffText(shot, unit, "hr", font, PIXEL_black, bg, format));
    // The counterpart to the check above: the old unit must no longer match, which also shows that
    // the comparison can tell two texts apart.
    EXPECT_GT(guitest::countDiffText(shot, unit, "sec", font, PIXEL_black, bg, format), 0);
    // A cell now stands for an hour, 3600 s, so 2 s to 7 s falls entirely into cell 0 and cell 1
    // stays clear.
    EXPECT_EQ(red, shot.at(x0, y)) << "the whole alarm in the first hour";
    EXPECT_FALSE(red == shot.at(x0 + 1, y));
    tape.destroyWindow(0);
}

TEST_F(LayerScreen, TheE1ErrorGridFillsTheBoxOfANonZeroCountRedAndNoOther)
{
    for (CBoolParameter** array : {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed, ppParamRx2MCrc})
        ASSERT_TRUE(m_objects.Set(array, true));
    // Each result the grid shows is given a valid value, and FAS is the one error count that is
    // not zero.
    ppResultEtimCnt[0]->Write(30u, 0);
    ppResultCodeErrCnt[0]->Write(uint64_t{0}, 0);
    ppResultCodeErrRate[0]->Write(0.0f, 0);
    ppResult2MFasErrCnt[0]->Write(uint64_t{40}, 0);
    ppResult2MFasErrRate[0]->Write(3.3e-4f, 0);
    ppResult2MCrcErrCnt[0]->Write(uint64_t{0}, 0);
    ppResult2MCrcErrRate[0]->Write(0.0f, 0);
    ppResult2MReiErrCnt[0]->Write(uint64_t{0}, 0);
    ppResult2MReiErrRate[0]->Write(0.0f, 0);
    CE1ErrResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 4321, m_frame, WS_VISIBLE, 0));
    grid.updateResult();
    const CShot shot = Shot();
    const guitest::SRgb red = guitest::rgbOf(PIXEL_red);
    for (int i = 0; i < CE1ErrResults::ROWS; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(grid.isCreated(i));
        CGuiObject* row = grid.getRow(i);
        // Narrowed to a strip 10 pixels wide, 2 past the label, with 3 pixels cut off at top and
        // bottom to stay clear of the box's edges.
        RECT box = OnScreen(row);
        box.left += row->getLabelWidth() + 2;
        box.right = box.left + 10;
        box.top += 3;
        box.bottom -= 3;
        const int area = (box.right - box.left) * (box.bottom - box.top);
        // countOther counts the pixels that are not red, so the rest of the area is red. In a row
        // 20 pixels high the strip has 10 * 14 = 140 pixels, and more than 70 must be red.
        const int reds = area - shot.countOther(box, red);
        // Row 3 is FAS, after the title, ET and CODE. Half is enough there, as digits may cover
        // part of the fill; in the other rows a single red pixel fails.
        if (i == 3) {
            EXPECT_GT(reds, area / 2) << "the FAS box is red";
        } else {
            EXPECT_EQ(0, reds);
        }
    }
    // The title bar holds its text.
    const RECT title = OnScreen(grid.getRow(0));
    EXPECT_GT(shot.countOther(title, shot.at(title.right - 1, title.bottom - 1)), 10);
    grid.destroyWindow(0);
}

TEST_F(LayerScreen, TheDs3AlarmTapeDrawsItsOutOfFrameBarOnItsRowOnly)
{
    for (CBoolParameter** array : {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed})
        ASSERT_TRUE(m_objects.Set(array, true));
    CLayerStore events;
    // Id 902 belongs to OOF, row 3 of this tape.
    events.Measure({new CEventAlarm(902, 20, 50)});
    events.elapsed.Write(60u, 0);
    CDs3AlTickerTape tape(0, &events.store, &events.start, &events.elapsed);
    ASSERT_EQ(1, tape.createWindow(0, 0, 520, 300, 4321, m_frame, WS_VISIBLE, 0));
    tape.updateResult();
    const CShot shot = Shot();
    const guitest::SRgb red = guitest::rgbOf(PIXEL_red);
    for (int i = 0; i < CDs3AlTickerTape::ROWS; ++i) {
        SCOPED_TRACE(i);
        CTickerTapeRow* row = tape.getRow(i);
        ASSERT_NE(nullptr, row);
        const RECT rc = OnScreen(row);
        // All six rows must have a full strip, also those without an event.
        EXPECT_EQ(20, rc.bottom - rc.top);
        const int x0 = rc.left + row->getLabelWidth();
        const int y = (rc.top + rc.bottom) / 2;
        // The OOF row: red from cell 2 to cell 7 (5 s from 2 s on).
        EXPECT_EQ(i == 3, red == shot.at(x0 + 2, y));
        // Each comparison works in both directions: row 3 has to be red at this point and the
        // other rows must not be.
        EXPECT_EQ(i == 3, red == shot.at(x0 + 7, y));
        EXPECT_FALSE(red == shot.at(x0 + 1, y));
        EXPECT_FALSE(red == shot.at(x0 + 9, y));
        // The label's box holds its text.
        const RECT label{rc.left + 1, rc.top + 1, x0 - 1, rc.bottom - 1};
        // The top left pixel inside the label's box serves as its background here.
        EXPECT_GT(shot.countOther(label, shot.at(label.left, label.top)), 5);
    }
    tape.destroyWindow(0);
}

}  // namespace
