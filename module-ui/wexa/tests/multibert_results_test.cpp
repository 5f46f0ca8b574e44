// The DS1 multi-BERT results page against the engine: the slot under test
// light blue and the total row light grey, read back from the rows'
// windows; the counts, "*" and the unwrapped minutes; the rows' names; the
// quarter-width name column and five equal columns with their lines; the
// tool box's commands and the running watcher; no close while running.
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/wexa/CDs1MultiBertResults.h"
#include "module-ui/wexa/CDs1MultiBertSetup.h"
#include "module-ui/wexa/CGuiMultiBertResult.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// Stands in for an engine queue and only notes which events were fired and in which order, so a
// start or stop can be checked without running the multi-BERT. It does not own the events.
class CRecorder : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// A result counts as shown only once it is valid, so the value is written and validated together.
template <class R, class V>
void Result(R* r, V value)
{
    r->Write(value, 0);
    r->Validate(0);
}

class MultiBertResults : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        kit_test_set_manual_clock(TRUE);
        // The start and stop triggers are globals. They are kept here and replaced by events that
        // report to m_recorder, before the page is opened and can use them.
        m_saved[0] = ppDs1MultiBertStatusTrigStart[0];
        m_saved[1] = ppDs1MultiBertStatusTrigStop[0];
        m_start = std::make_unique<CBoolStatusEvent>(&m_recorder, 0, nullptr, true, 0);
        m_stop = std::make_unique<CBoolStatusEvent>(&m_recorder, 0, nullptr, true, 0);
        ppDs1MultiBertStatusTrigStart[0] = m_start.get();
        ppDs1MultiBertStatusTrigStop[0] = m_stop.get();
        m_frame->make = [](int id) -> CMainPage* { return id == 41416 ? new CDs1MultiBertResults(0) : nullptr; };
        m_frame->gotoPage(41416, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        m_page = dynamic_cast<CDs1MultiBertResults*>(Top());
        ASSERT_NE(m_page, nullptr);
    }
    void TearDown() override
    {
        // The page refuses to close while the multi-BERT runs, so the flag is cleared before
        // anything is torn down. The global triggers are then restored while m_start and m_stop
        // still exist, so they never point to destroyed events.
        Force(ppDs1MultiBertParamMeasure[0], false);
        ClosePopups();
        kit_test_pump();
        ppDs1MultiBertStatusTrigStart[0] = m_saved[0];
        ppDs1MultiBertStatusTrigStop[0] = m_saved[1];
        kit_test_set_manual_clock(FALSE);
        WexaFrame::TearDown();
    }
    static void Ticks(unsigned int n)
    {
        // Advancing the clock only makes timers due; the pump is what delivers them to the page.
        kit_test_advance_ticks(n);
        kit_test_pump();
    }
    CGuiMultiBertResult* Row(int slot)
    {
        const int index =
            slot < 0 ? CDs1MultiBertResultGrid::TOTAL_ROW : CDs1MultiBertResultGrid::FIRST_SLOT_ROW + slot;
        // Gives nullptr for a row of another class, which the tests check before using it.
        return dynamic_cast<CGuiMultiBertResult*>(m_page->getGrid().getWidget(index));
    }
    // The colour of the row's first cell, inside its frame.
    static gal_pixel Cell(CGuiObject* row)
    {
        CDC dc(row, 0);
        // Three pixels in from the label's edge and from the top lies inside the lines but away
        // from the right-aligned text, so the pixel read is the ground colour.
        return GetPixel(dc.getClientDC(), row->getLabelWidth() + 3, 3);
    }
    static int Width(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        return rc.right - rc.left;
    }

    CRecorder m_recorder;
    // The triggers found at SetUp(), put back by TearDown(); not owned.
    CBoolStatusEvent* m_saved[2] = {};
    std::unique_ptr<CBoolStatusEvent> m_start, m_stop;
    CDs1MultiBertResults* m_page = nullptr;
};

TEST_F(MultiBertResults, OnlyTheSlotUnderTestIsLightBlueAndTheTotalRowLightGrey)
{
    const gal_pixel blue = CDC::RGB2Pixel(195, 217, 241, 255);
    // On a display with few colours both could map to the same pixel value, and the checks below
    // would then prove nothing.
    ASSERT_NE(blue, PIXEL_lightwhite);
    // The second slot number shows that the highlight moves and that slot 2 turns white again.
    for (unsigned under : {2u, 5u}) {
        SCOPED_TRACE(under);
        Result(ppResultDs1MultiBertResultNumber[0], under);
        Ticks(50);
        for (int slot = 0; slot < CDs1MultiBertSetup::SLOTS; ++slot) {
            SCOPED_TRACE(slot);
            CGuiMultiBertResult* row = Row(slot);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->getHwnd(), HWND_INVALID);
            // The row's own flag and the painted pixel are checked separately: the first shows
            // that the slot number reached the row, the second that the row was repainted for it.
            EXPECT_EQ(row->isUnderTest(), static_cast<unsigned>(slot) == under);
            EXPECT_EQ(Cell(row), static_cast<unsigned>(slot) == under ? blue : PIXEL_lightwhite);
        }
        ASSERT_NE(Row(-1), nullptr);
        EXPECT_TRUE(Row(-1)->isTotal());
        EXPECT_EQ(Cell(Row(-1)), PIXEL_lightgray);
    }
}

TEST_F(MultiBertResults, TheCellsShowTheCountsStarsAndUnwrappedMinutes)
{
    Result(ppResultDs1MultiBertBitCnt[0], uint64_t{12});
    Result(ppResultDs1MultiBertCodeCnt[0], uint64_t{3});
    Result(ppResultDs1MultiBertFasCnt[0], uint64_t{0});
    // Larger than 32 bits can hold, so a count narrowed on its way to the text would show a
    // different number.
    Result(ppResultDs1MultiBertEsCnt[0], uint64_t{5000000000});
    Result(ppResultDs1MultiBertETimCnt[0], 3725u);
    // Slot 1 is made invalid on purpose: its counts must read "*" and its time "--:--", whereas
    // the valid 0 in slot 0 must still appear as "0".
    ppResultDs1MultiBertBitCnt[1]->Invalidate(0);
    ppResultDs1MultiBertCodeCnt[1]->Invalidate(0);
    ppResultDs1MultiBertFasCnt[1]->Invalidate(0);
    ppResultDs1MultiBertEsCnt[1]->Invalidate(0);
    ppResultDs1MultiBertETimCnt[1]->Invalidate(0);
    // The total has results of its own. 99 is not the sum of the slots' counts set here, so the
    // check proves that the row shows the engine's total and does not add up the rows.
    Result(ppResultDs1MultiBertBitCntTotal[0], uint64_t{99});
    Result(ppResultDs1MultiBertETimCntTotal[0], 59u);
    const struct {
        int slot;
        std::vector<std::string> cells;
    } cases[] = {
        {0, {"12", "3", "0", "5000000000", "62:05"}},
        {1, {"*", "*", "*", "*", "--:--"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        CGuiMultiBertResult* row = Row(c.slot);
        ASSERT_NE(row, nullptr);
        // The cells come in the order bit, code, FAS, ES and time, the same order in which the
        // results are set above. cellText() is asked directly, so no refresh is needed first.
        for (int i = 0; i < 5; ++i) {
            char text[CGuiMultiBertResult::CELL_TEXT] = "";
            row->cellText(i, text, sizeof text);
            EXPECT_EQ(text, c.cells[static_cast<size_t>(i)]) << "column " << i;
        }
    }
    char text[CGuiMultiBertResult::CELL_TEXT] = "";
    Row(-1)->cellText(0, text, sizeof text);
    EXPECT_STREQ(text, "99");
    Row(-1)->cellText(4, text, sizeof text);
    // Less than a minute still shows two digits for the minutes.
    EXPECT_STREQ(text, "00:59");
}

TEST_F(MultiBertResults, SlotRowsAreNamedByTheirPatternAndTheLastRowTotal)
{
    Force(ppParamDs1MultiBertPatt[0], 8);
    Force(ppParamDs1MultiBertPatt[3], 12);
    // EXPECT_EQ compares the addresses here, not the characters: the row must hand out the string
    // table's own text and not a copy. The pattern names checked with EXPECT_STREQ are compared by
    // content.
    EXPECT_EQ(Row(0)->name(), g_strWexaAll1s) << "the string table's text";
    EXPECT_STREQ(Row(3)->name(), "QRSS");
    for (int slot = 0; slot < CDs1MultiBertSetup::SLOTS; ++slot)
        EXPECT_STREQ(Row(slot)->name(), wexa::patternName(ppParamDs1MultiBertPatt[slot]->Read(0))) << slot;
    EXPECT_STREQ(Row(-1)->name(), "Total");
}

TEST_F(MultiBertResults, TheNameColumnIsAQuarterAndTheRestFiveEqualColumns)
{
    // The column titles are the row directly above the first slot.
    auto* label = dynamic_cast<CGuiMultiBertResultLabel*>(
        m_page->getGrid().getWidget(CDs1MultiBertResultGrid::FIRST_SLOT_ROW - 1));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getHwnd(), HWND_INVALID);
    CGuiMultiBertResult* row = Row(4);
    for (CGuiObject* w : {static_cast<CGuiObject*>(label), static_cast<CGuiObject*>(row)}) {
        const int width = Width(w);
        // Guards against a window that was never laid out, where a quarter of a zero width would
        // pass for nothing.
        ASSERT_GT(width, 100);
        // The title row and the slot rows must use the same quarter, otherwise the titles would
        // not stand above their columns.
        EXPECT_EQ(w->getLabelWidth(), width / 4);
    }
    // The division truncates, so up to four pixels can remain to the right of the last column.
    // With a width of 640 the label takes 160 and each column 96, which puts the lines at 160,
    // 256, 352, 448, 544 and 640.
    const int width = Width(row), lw = row->getLabelWidth(), column = (width - lw) / 5;
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(multibert::columnLeft(width, lw, i), lw + i * column) << i;
    // The frame's lines between the columns, the dark blue title bar.
    {
        CDC dc(row, 0);
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        // Only the four inner lines are read in the loop; the line between the name and the first
        // cell follows separately.
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(GetPixel(dc.getClientDC(), lw + i * column, rc.bottom / 2), PIXEL_black) << i;
        EXPECT_EQ(GetPixel(dc.getClientDC(), lw, rc.bottom / 2), PIXEL_black);
    }
    {
        CDC dc(label, 0);
        EXPECT_EQ(GetPixel(dc.getClientDC(), 3, 2), PIXEL_darkblue);
    }
    // A fixed label width wins.
    row->setLabelWidth(80);
    EXPECT_EQ(row->getLabelWidth(), 80);
    label->setLabelWidth(70);
    EXPECT_EQ(label->getLabelWidth(), 70);
}

TEST_F(MultiBertResults, TheToolBoxCommandsStartStopAndInject)
{
    // allocToolBox() hands the new box to the caller, so the test holds it in a unique_ptr. It is
    // never created as a window; the visible buttons are checked further down on the frame's own
    // box.
    std::unique_ptr<CToolBox> box(m_page->allocToolBox());
    ASSERT_NE(dynamic_cast<CDs1MultiBertToolbox*>(box.get()), nullptr);
    EXPECT_STREQ(box->getName(), "CDs1MultiBertToolbox");
    char nav[40] = "";
    EXPECT_EQ(m_page->getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, "Multi-BERT Results");

    Force(ppParamDs1MultiBertEn[0], true);  // a slot to measure
    m_page->onCommand(CDs1MultiBertToolbox::ID_START, 0, nullptr);
    // Comparing the whole list also rules out a second event or a stop fired along with the start.
    EXPECT_EQ(m_recorder.fired, std::vector<CStatusEvent*>{m_start.get()});
    m_recorder.fired.clear();
    m_page->onCommand(CDs1MultiBertToolbox::ID_STOP, 0, nullptr);
    EXPECT_EQ(m_recorder.fired, std::vector<CStatusEvent*>{m_stop.get()});
    m_recorder.fired.clear();

    Trace();
    for (unsigned int id : {40316u, 40317u, 40318u})
        m_page->onCommand(id, 0, nullptr);
    // The page's window handle travels with the command, so the receiver can tell which page asked
    // for the injection.
    const LPARAM handle = reinterpret_cast<LPARAM>(m_page->getHwnd());
    EXPECT_EQ((std::vector<SPosted>{
                  {MSG_COMMAND, 40316, handle}, {MSG_COMMAND, 40317, handle}, {MSG_COMMAND, 40318, handle}}),
              Posted({MSG_COMMAND}));
    // The injection commands must only be passed on, without starting or stopping the multi-BERT.
    EXPECT_TRUE(m_recorder.fired.empty());

    // The running watcher resets the frame's tool box: "Stop" while running.
    m_frame->resetToolBox(-1);
    kit_test_pump();
    CToolBox* tools = m_frame->getToolBox();
    ASSERT_NE(tools, nullptr);
    CWnd* start = tools->getChild(CDs1MultiBertToolbox::ID_START);
    CWnd* stop = tools->getChild(CDs1MultiBertToolbox::ID_STOP);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(stop, nullptr);
    EXPECT_NE(start->isWindowVisible(0), 0);
    // The flag is set first because the rebuilt tool box reads it. The command that follows is the
    // one the running watcher sends, and without it the box would keep its old buttons.
    Force(ppDs1MultiBertParamMeasure[0], true);
    m_page->onCommand(CDs1MultiBertResults::ID_RUNNING, 1, nullptr);
    kit_test_pump();
    EXPECT_EQ(start->isWindowVisible(0), 0);
    EXPECT_NE(stop->isWindowVisible(0), 0);
}

TEST_F(MultiBertResults, ItDoesNotCloseWhileTheMultiBertRuns)
{
    EXPECT_EQ(m_page->isAbleClose(0), 1);
    EXPECT_EQ(Popup(43000), nullptr);
    Force(ppDs1MultiBertParamMeasure[0], true);
    // The refusal and the warning are two effects of the same call: 0 comes back at once, and the
    // box is there after the pump.
    EXPECT_EQ(m_page->isAbleClose(0), 0);
    kit_test_pump();
    auto* warning = dynamic_cast<CInfoDialog*>(Popup(43000));
    ASSERT_NE(warning, nullptr);
    char title[16] = "";
    warning->getCaption(title, sizeof title);
    EXPECT_STREQ(title, "Warning");
    // With the box open: refused silently, no second box.
    EXPECT_EQ(m_page->isAbleClose(0), 0);
    kit_test_pump();
    // The same pointer shows that the first box stayed and was not replaced by a new one.
    EXPECT_EQ(Popup(43000), warning);
    // The argument 1 overrides the running check, so a forced close goes through even with the
    // multi-BERT on.
    EXPECT_EQ(m_page->isAbleClose(1), 1) << "a forced close";
    ClosePopups();
    Force(ppDs1MultiBertParamMeasure[0], false);
    // Once the multi-BERT has stopped, an ordinary close is allowed again, so the refusal depends
    // on the current flag and is not remembered.
    EXPECT_EQ(m_page->isAbleClose(0), 1);
}

}  // namespace
