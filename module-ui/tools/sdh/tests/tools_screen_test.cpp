// The pointer generator grid, a label grid and the K1/K2 list on the
// frame-buffer program: Start tapped on the screen shows Stop on the same
// spot once the engine has set the generator flag, and Start again after
// Stop; a label chosen on the widget repaints its row and the row comes back
// as it was with the old value; captured K1/K2 pairs fill their rows and a
// tap on one opens its details over the list, by screenshot regions.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsRxResults.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/aux-pages/CProfileSheet.h"
#include "module-ui/engine/InternalParams.h"
#include "module-ui/tools/sdh/CApsDetailsBox.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/CLabelGrids.h"
#include "module-ui/tools/sdh/CPointerSettingGrids.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The program's report library writes a saved profile's HTML copy; here a
// page of the test's own stands for it.
int screenSetupReport(int port, FILE* stream)
{
    // A positive byte count from fprintf becomes 0, the success value, and a failed or empty write
    // becomes -1.
    return std::fprintf(stream, "<html><body>setup of port %d</body></html>\n", port) > 0 ? 0 : -1;
}
// The comma expression makes the call part of a static initialiser, so the report writer is
// registered before a test body saves a profile. The bool has no other use.
const bool g_screenProfileReport = (CGuiProfile::setSetupReport(screenSetupReport), true);

using guitest::CShot;
using namespace blocktest::values;

// Counts the pixels that differ between two shots inside rc, with right and bottom exclusive. An
// empty or inverted rectangle gives 0, so a test that expects no change proves something only when
// its rectangle has an area.
int Changed(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

// Holds a screen, a block engine, a frame and a page window, in the order in which they depend on
// each other. Tests put their grid or sheet into m_page, tap through m_screen, let the engine work
// with RunEvents and compare shots of a region.
class ToolsScreen : public ::testing::Test {
protected:
    // The engine comes first because the parameters written below belong to it, then the frame,
    // then the page as the frame's child. A fatal assertion leaves SetUp at once, so later members
    // may still be null when TearDown runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        // The frame is created with new and kept as a plain pointer. It is given back through
        // closeFrame in TearDown, not deleted here.
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
        // Both directions are set to SDH, AU-4 and VC-12 in one transaction, so the engine judges
        // the structure as a whole and not a half-changed mix of receive and transmit. A test that
        // needs another structure opens its own transaction.
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC12, 0);
        ppParamTxSdhVcType[0]->Write(VC12, 0);
        ASSERT_TRUE(transaction.Commit()) << m_engine->Refusal();
    }
    // Undoes SetUp in reverse: page, frame, engine. GoogleTest calls this even after a fatal
    // failure in SetUp, hence the null checks on the page and the frame.
    void TearDown() override
    {
        // The profile tests have already destroyed this window themselves, so for them this is a
        // second call on the same object.
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        m_engine.reset();
    }
    // Pumps the messages before the dump, so that pending paints have reached the frame buffer. A
    // shot taken without the pump could still show the state before the last change. The dump is
    // checked with EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // A child's rectangle on the screen.
    static RECT OnScreen(CWnd* w)
    {
        // The two corners are converted one by one, since ClientToScreen maps a single point. The
        // result is in the coordinates that both the shots and the tap commands use.
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    // SetUp checks ok() before anything is drawn.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_page;
};

TEST_F(ToolsScreen, StopReplacesStartOnTheSameSpotOnceTheGeneratorRuns)
{
    // Passed by pointer to the window calls but owned by the test body, so the window is destroyed
    // explicitly before the grid goes out of scope.
    CPointerGeneratorGrid grid(0, true);
    ASSERT_EQ(1, grid.createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
    CWnd* start = grid.getChild(CPointerSettingGrid::ID_START);
    CWnd* stop = grid.getChild(CPointerSettingGrid::ID_STOP);
    ASSERT_TRUE(start && stop);
    // Start and Stop share their top left corner, as checked below, so this one rectangle serves
    // as the tap target for both buttons and as the region to compare.
    const RECT spot = OnScreen(start);
    const RECT stopSpot = OnScreen(stop);
    EXPECT_EQ(spot.left, stopSpot.left);
    EXPECT_EQ(spot.top, stopSpot.top);
    const CShot idle = Shot();

    const int x = (spot.left + spot.right) / 2, y = (spot.top + spot.bottom) / 2;
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    const CShot pressed = Shot();
    // The pump in Shot has run, but the engine's events have not. The button therefore follows the
    // engine's flag and not the tap itself, and a swap made directly in the tap handler would fail
    // here.
    EXPECT_EQ(Changed(idle, pressed, spot), 0) << "Start stays until the engine sets the flag";
    // Lets the engine act on the request made by the tap. The flag is read back next, and the pump
    // of the following shot paints the swapped button.
    m_engine->RunEvents();
    ASSERT_TRUE(ppParamTxSdhAuPtrGen[0]->Read(0));
    const CShot running = Shot();
    EXPECT_GT(Changed(idle, running, spot), 0) << "Stop on Start's spot";

    // The same coordinates as the first tap, which now hit Stop because it lies where Start was.
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    m_engine->RunEvents();
    ASSERT_FALSE(ppParamTxSdhAuPtrGen[0]->Read(0));
    const CShot stopped = Shot();
    // Compared with the idle shot and not with the running one: zero differing pixels means that
    // Start is back with no trace of Stop or of a pressed state.
    EXPECT_EQ(Changed(idle, stopped, spot), 0) << "Start again, as before";
    grid.destroyWindow(0);
}

TEST_F(ToolsScreen, ALabelChosenRepaintsItsRowAndTheOldValueLooksAsBefore)
{
    CHpLabelGrid grid(0, false);
    ASSERT_EQ(1, grid.createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
    // The cast gives null when row 1 is missing or is no label widget, and the assertion stops the
    // test before the row is used.
    auto* c2 = dynamic_cast<CGuiLabelParameter*>(grid.getRow(1));
    ASSERT_NE(c2, nullptr);
    const int old = c2->getValue();
    const RECT row = OnScreen(c2);
    const CShot before = Shot();
    // Chosen in the list as a tap on an entry chooses it.
    const int other = old == 0x13 ? 0x1B : 0x13;
    // The new value differs from the old one by construction: an old 0x13 gives 0x1B, while an old
    // 0x02, say, gives 0x13. With an equal value the repaint check below could not succeed.
    c2->onCommand(CGuiLabelParameter::CONTROL_ID, static_cast<unsigned int>(other), nullptr);
    ASSERT_EQ(c2->getValue(), other);
    const CShot chosen = Shot();
    EXPECT_GT(Changed(before, chosen, row), 0);
    c2->onCommand(CGuiLabelParameter::CONTROL_ID, static_cast<unsigned int>(old), nullptr);
    ASSERT_EQ(c2->getValue(), old);
    const CShot back = Shot();
    // Zero differences show that the look of the row depends on its value alone and that the
    // change in between left nothing behind.
    EXPECT_EQ(Changed(before, back, row), 0);
    grid.destroyWindow(0);
}

TEST_F(ToolsScreen, CapturedPairsFillTheirRowsAndATapOpensTheirDetails)
{
    // The trigger and the log are declared before the store that points to them, and the store
    // before the sheet that reads it. Destruction runs the other way round, so no object outlives
    // what it points to.
    widgetstest::CManualTrigger trigger;
    CEventLog log;
    CEventStore store(256, &trigger, &log);
    CApsEventSheet sheet(0, &store);
    ASSERT_EQ(1, sheet.createWindow(0, 0, 800, 380, 3001, m_page.get(), WS_VISIBLE, 0));
    const RECT list = OnScreen(&sheet);
    // Rows r of the list on the screen, across the three columns.
    const auto rows = [&](int first, int last) {
        // A heading of 20 pixels is followed by rows of 20 pixels each, and one pixel is left off
        // at the top and the bottom to keep the border lines out. Rows 0 to 1 span list.top + 21
        // to list.top + 59, and rows 2 to 9 span list.top + 61 to list.top + 219.
        return RECT{list.left + 1, list.top + 20 + 20 * first + 1, list.left + 233,
                    list.top + 20 + 20 * (last + 1) - 1};
    };
    const CShot empty = Shot();

    // The start event takes row 0 and the pair added after it takes row 1, which is the row tapped
    // further down.
    log.Add(new CEventStartStop(0, 0, true));
    log.Add(new CValueEventExt(209, 25, 0x0A61, 123));
    // The order matters: the store first takes the new events over from the log, then the sheet
    // draws from the store. Called the other way round, the sheet would refresh from a store that
    // is still empty.
    store.updateData();
    sheet.updateResult();
    const CShot filled = Shot();
    EXPECT_GT(Changed(empty, filled, rows(0, 1)), 0) << "the start and the pair are written";
    EXPECT_EQ(Changed(empty, filled, rows(2, 9)), 0) << "the other rows stay empty";

    // The tap goes to list.left + 116, the middle of the three columns, and list.top + 50, the
    // middle of row 1, which reaches from list.top + 40 to list.top + 60.
    const int x = (list.left + list.left + 233) / 2, y = list.top + 20 + 20 + 10;
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    const CShot open = Shot();
    // The box is created by the tap and not by the test, so it is looked up on the frame by its
    // identifier. Null means that no details box opened.
    auto* box = dynamic_cast<CApsDetailsBox*>(m_frame->getPopupDialog(CApsEventSheet::DETAILS_ID));
    ASSERT_NE(box, nullptr);
    const RECT details = OnScreen(box);
    EXPECT_GT(Changed(filled, open, details), 0) << "the details over the list";
    // OK is sent as a command and not as a tap, and the pump lets the closing finish. The pointer
    // is not used after that; the frame is asked instead whether a popup is left.
    box->onCommand(CApsDetailsBox::ID_OK, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
    // Forces a full repaint of the sheet, so the comparison below judges a freshly drawn list and
    // not pixels that were restored when the box went.
    sheet.invalidateRect(nullptr, 1, 0);
    const CShot closed = Shot();
    EXPECT_EQ(Changed(filled, closed, rows(0, 9)), 0) << "the list as it was";
    sheet.destroyWindow(0);
}

TEST_F(ToolsScreen, TheApsTimingSheetSwapsItsButtonAndShowsTheVerdict)
{
    {
        // Replaces the VC-12 that SetUp left with VC-4 in both directions and chooses the sensor.
        // The enclosing block ends the transaction before the sheet is built on the new values.
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxSdhVcType[0]->Write(VC4, 0);
        ppParamTxSdhVcType[0]->Write(VC4, 0);
        ppParamRxApsSensor[0]->Write(0, 0);  // MS-AIS
        ASSERT_TRUE(transaction.Commit()) << m_engine->Refusal();
    }
    CApsTimingSheet sheet(0);
    ASSERT_EQ(1, sheet.createWindow(0, 20, 800, 380, 3001, m_page.get(), WS_VISIBLE, 0));
    CWnd* start = sheet.getChild(CApsTimingSheet::ID_START);
    CWnd* stop = sheet.getChild(CApsTimingSheet::ID_STOP);
    ASSERT_TRUE(start && stop);
    const RECT spot = OnScreen(start);
    // Row 4 of the results grid holds the verdict. Its rectangle is taken once, since the grid
    // does not move during the test.
    const RECT verdict = OnScreen(sheet.getResultsGrid()->getRow(4));
    const CShot idle = Shot();

    const int x = (spot.left + spot.right) / 2, y = (spot.top + spot.bottom) / 2;
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    m_engine->RunEvents();
    // The tap is only a request, and the measurement counts as started once the engine has set
    // this parameter. If it has not, the engine's refusal text is printed.
    ASSERT_TRUE(ppApsParamMeasure[0]->Read(0)) << m_engine->Refusal();
    const CShot running = Shot();
    EXPECT_GT(Changed(idle, running, spot), 0) << "Stop on Start's spot";

    // The verdict row follows the result at the grid's next tick.
    ppResultApsResult[0]->Write(0, 0);
    // The verdict is written straight into the result, 0 for a pass and 1 for a failure, so no
    // switching has to be measured. Calling updateResult by hand stands in for the grid's tick.
    sheet.getResultsGrid()->updateResult();
    const CShot passed = Shot();
    ppResultApsResult[0]->Write(1, 0);
    sheet.getResultsGrid()->updateResult();
    const CShot failed = Shot();
    // The two verdicts are compared with each other and not with the idle shot, so the check
    // cannot be met merely by a text appearing in an empty row.
    EXPECT_GT(Changed(passed, failed, verdict), 0) << "Fail in red instead of Pass in green";

    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    m_engine->RunEvents();
    ASSERT_FALSE(ppApsParamMeasure[0]->Read(0));
    const CShot stopped = Shot();
    EXPECT_EQ(Changed(idle, stopped, spot), 0) << "Start again, as before";
    sheet.destroyWindow(0);
}

TEST_F(ToolsScreen, TheProfilesPageShowsTheCurrentNameInItsListBox)
{
    // Saving also calls the report writer registered at the top. The names are the two entries
    // that the page must find.
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "lab1", 0, 0));
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "lab2", 0, 0));
    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&ProfileFile, "lab1", 0));
    // The fixture's page fills the same 800 by 420 area, so it has to go before the profile page
    // is opened there as a direct child of the frame.
    m_page->destroyWindow(0);
    CProfileSheet page(0, "ostrum-prof");
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CProfileSheet::PAGE_ID, m_frame, WS_VISIBLE, 0));
    CGuiProfile* list = page.getProfile();
    ASSERT_EQ(list->getNameCount(), 2);
    ASSERT_NE(list->getComboBox(), nullptr);
    const RECT box = OnScreen(list->getComboBox());
    // The full width from two pixels below the box down to y = 400. The gap keeps the edge of the
    // box out of the region that must stay the same.
    const RECT rest{0, box.bottom + 2, 800, 400};
    const CShot first = Shot();

    // Another current name, chosen elsewhere, shows at the page's refresh.
    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&ProfileFile, "lab2", 0));
    // Sends the page its refresh command. The current name was changed behind the page's back, and
    // this is what makes the box read it again.
    page.onCommand(0, 0x2001, nullptr);
    const CShot second = Shot();
    EXPECT_GT(Changed(first, second, box), 0) << "the box shows lab2";
    EXPECT_EQ(Changed(first, second, rest), 0) << "nothing else changes";

    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&ProfileFile, "lab1", 0));
    page.onCommand(0, 0x2001, nullptr);
    EXPECT_EQ(Changed(first, Shot(), box), 0) << "lab1 as at first";
    page.destroyWindow(0);
    // ProfileFile is a global that outlives this fixture, so the name is set back for the tests
    // that run after this one in the same process.
    CGuiProfile::SetCurrentFileName(&ProfileFile, "Profile1", 0);
}

TEST_F(ToolsScreen, TheProfilesPageOpensItsListOnATap)
{
    for (const char* name : {"lab1", "lab2", "lab3"})
        ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", name, 0, 0));
    m_page->destroyWindow(0);
    CProfileSheet page(0, "ostrum-prof");
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CProfileSheet::PAGE_ID, m_frame, WS_VISIBLE, 0));
    CComboBox* combo = page.getProfile()->getComboBox();
    ASSERT_NE(combo, nullptr);
    const RECT box = OnScreen(combo);
    const CShot closed = Shot();

    // The list runs its own loop until it closes: its second frame step (the
    // first painted it) takes the screenshot, then closes it.
    CShot open;
    RECT list{0, 0, 0, 0};
    int steps = 0;
    bool shown = false;
    // The hook is called with the time the frame would wait and moves the fake clock on by it. It
    // counts a step only while the list is dropped down: step 1 belongs to the first paint, step 2
    // takes the shot. The flag is set before Shot because Shot pumps messages, and a nested call
    // must not take a second one.
    m_frame->ipc = [&](int wait) {
        fwtest::FakeClock::advance(wait);
        if (!shown && combo->getDroppedState() && ++steps == 2) {
            shown = true;
            // The list is the active window while it is open.
            GetWindowRect(GetActiveWindow(), &list);
            open = Shot();
            // Closing the list ends its loop. Without this the tap below would not return, because
            // the list runs inside the handling of that tap.
            combo->showDropDown(0);
        }
    };
    const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    // The lambda refers to locals of this test, so it is taken off the frame before they go out of
    // scope.
    m_frame->ipc = nullptr;
    ASSERT_TRUE(shown) << "the list never opened";
    // Guards the comparisons below: with an empty rectangle Changed gives 0, and the final check
    // that the page is as before would pass without looking at a pixel.
    EXPECT_GT(list.bottom - list.top, 0);
    EXPECT_GT(Changed(closed, open, list), 0) << "the list drawn over the page";
    EXPECT_EQ(Changed(closed, open, box), 0) << "the box as it was";
    EXPECT_EQ(combo->getDroppedState(), 0);
    EXPECT_EQ(Changed(closed, Shot(), list), 0) << "closed, the page as before";
    page.destroyWindow(0);
}

}  // namespace
