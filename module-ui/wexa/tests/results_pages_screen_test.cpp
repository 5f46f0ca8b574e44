// The DS1 auto-monitor page on the frame-buffer program: the please-wait
// box over the page, then the automatic configuration box in its place,
// whose "OK" tapped on the screen starts the measurement and leaves the
// page's results; and a tap on the "Errors/Alarms" tab, which replaces the
// summary's sheet under the strip with the error and alarm grids.
#include "engine/blocks/BlockList.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

using guitest::CShot;

namespace {

using wexatest::Changed;
using wexatest::kPleaseWait;
using wexatest::OnScreen;
using wexatest::Put;

// The popup id by which the frame finds the automatic configuration box.
constexpr int kAutoConfig = 43007;

// Runs real pages on a real frame buffer: the engine supplies the values, the frame hosts the page
// and the popups, and the screen session takes pictures and sends taps. Time is under manual
// control, so a box's timer moves only when Run advances it.
class ResultsPagesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        // The engine must stand before the frame opens, because pages and popups read its
        // parameters as soon as they are made.
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        // The frame calls this to build a page from its id. The return type is spelled out because
        // the branches yield different classes; other ids, such as the 1 used for leaving, give no
        // page.
        m_frame->make = [](int id) -> CMainPage* {
            switch (id) {
            case 41163: return new CBrennWexaDs1ResultsPage("DS1", 0, false);
            case 41166: return new CBrennWexaDs1MonitorResultsPage("DS1 Monitor", 0);
            default: return nullptr;
            }
        };
        // From here ticks pass only through kit_test_advance_ticks, which makes the number of
        // timer steps independent of the machine's speed.
        kit_test_set_manual_clock(TRUE);
        ppEvaluationManager[0]->setRapidUpdate(false);
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that failed early, when there may be no frame to take
        // down.
        if (m_frame) {
            // Closing one popup can bring up another, so this repeats with a pump between; the
            // limit of 10 keeps a box that reopens from hanging the test.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            // Leaving the page starts its leave run, so the please-wait box has to go and the
            // workers have to finish before the window they report to is destroyed.
            m_frame->gotoPage(1, nullptr, 0, 0, 1, 0);
            kit_test_pump();
            widgetstest::PumpUntil([&] { return m_frame->getPopupDialog(kPleaseWait) == nullptr; });
            CWexaWorker::WaitForAll();
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        // The manual clock is a setting of the whole program, so it is given back for the tests
        // that follow.
        kit_test_set_manual_clock(FALSE);
        // Goes last, after the pages and worker threads that use its parameters have ended.
        m_engine.reset();
    }
    CShot Shot()
    {
        // Lets pending paint work finish first, so that the picture shows the current state and
        // not the one before.
        kit_test_pump();
        CShot s;
        // EXPECT and not ASSERT, since a fatal assertion can be used only in a function returning
        // void.
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    bool TapAt(const RECT& rc)
    {
        // Taps the middle of a rectangle given in screen coordinates: left 100 and right 180 give
        // x = 140. Both coordinates are whole numbers, so an odd sum rounds down.
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        // A second round of messages, so that whatever the tap set off, such as a closing box, has
        // happened before the caller looks.
        kit_test_pump();
        return delivered;
    }
    // Ticks on the declared signal until the box stops its timer.
    void Run(CWexaAutoConfigFrame* box)
    {
        // The first wait differs in length from the later ones, so the loop begins with
        // FIRST_TICKS and changes to STEP_TICKS after one pass.
        int ticks = CWexaAutoConfigFrame::FIRST_TICKS;
        // Gives up after 80 steps without reporting it; the caller finds an unfinished search by
        // the "OK" button not being visible.
        for (int i = 0; i < 80 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i) {
            // The signal is applied anew ahead of each tick, because the box changes the
            // receiver's settings as it searches and the model has to answer the settings of the
            // moment.
            model.Apply();
            kit_test_advance_ticks(ticks);
            kit_test_pump();
            ticks = CWexaAutoConfigFrame::STEP_TICKS;
        }
    }

    // Declared first and so destroyed last, after the other members.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    wexatest::CWexaFrame* m_frame = nullptr;
    wexatest::CSignalModel model;
};

TEST_F(ResultsPagesScreen, PleaseWaitThenTheBoxWhoseOkStartsTheMeasurement)
{
    // The port as the DS1 mode leaves it.
    ASSERT_TRUE(Put({{"RX:RATE:HI", 3}, {"TX:RATE:HI", 3}, {"RX:RATE:LO", 5}, {"TX:RATE:LO", 5}}));
    // Framing goes in a separate write after the rates.
    ASSERT_TRUE(Put({{"TX:PDH:1M5:FRAM", 1}, {"RX:PDH:1M5:FRAM", 1}}));
    m_frame->gotoPage(41166, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    // A fast worker may have ended the please-wait box within that turn.
    CDialog* wait = m_frame->getPopupDialog(kPleaseWait);
    // The position is taken while the box still exists. Afterwards the pointer serves only as a
    // flag for whether the box was seen and is not followed again.
    const RECT waitRect = wait ? OnScreen(wait) : RECT{};
    const CShot waiting = Shot();
    ASSERT_TRUE(widgetstest::PumpUntil([&] { return m_frame->getPopupDialog(kPleaseWait) == nullptr; }));
    auto* box = dynamic_cast<CWexaDs1AutoConfigBox*>(m_frame->getPopupDialog(kAutoConfig));
    ASSERT_NE(nullptr, box);
    Run(box);
    const RECT boxRect = OnScreen(box);
    const CShot boxed = Shot();
    // Without a sighting of the please-wait box there is no earlier picture to compare, so this
    // check is skipped instead of failing on a fast machine.
    if (wait) {
        EXPECT_GT(Changed(waiting, boxed, waitRect), 100) << "the please-wait box has gone";
    }
    CWnd* ok = box->getChild(CWexaAutoConfigFrame::ID_OK);
    ASSERT_NE(nullptr, ok);
    // The button must be on view before it can be tapped; a search that has not ended would leave
    // it hidden.
    ASSERT_TRUE(IsWindowVisible(ok->getHwnd())) << "the search has completed";
    ASSERT_TRUE(TapAt(OnScreen(ok)));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(kAutoConfig));
    // The tap only raises the start event; the measurement switch is written when the engine's
    // events are run.
    m_engine->RunEvents();
    EXPECT_TRUE(ppParamMeasure[0]->Read(0)) << "OK starts the measurement";
    const CShot after = Shot();
    EXPECT_GT(Changed(boxed, after, boxRect), 100) << "the page's results in the box's place";
}

TEST_F(ResultsPagesScreen, TappingErrorsAlarmsShowsItsSheetUnderTheStrip)
{
    m_frame->gotoPage(41163, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    ASSERT_NE(nullptr, stack);
    auto* page = dynamic_cast<CWexaFamilyResultsPage*>(stack->getPageByIndex(-1));
    ASSERT_NE(nullptr, page);
    CBrennWexaResultsTab* tabs = page->getTabs();
    CGuiTabSheet* summary = tabs->getEntry(0)->getTabSheet();
    // The sheet on show has a window, which sets up the later check that the tab change takes it
    // away.
    ASSERT_NE(HWND_INVALID, summary->getHwnd());
    // Kept now because the sheet's window will be gone after the tap, while its area is still
    // needed for comparing the pictures.
    const RECT sheetRect = OnScreen(summary);
    // The control's own data holds the rectangles it laid out, so the tap lands on the tab where
    // it really is and not at an assumed position.
    const auto* data = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(tabs->getHwnd()));
    ASSERT_NE(nullptr, data);
    // Stays zero if no item carries the wanted id; the tap would then miss the tab and the check
    // on the current entry would fail.
    RECT alarmsTab{0, 0, 0, 0};
    for (int i = 0; i < data->count; ++i)
        if (data->items[i].id == CBrennWexaResultsTab::SHEET_WINDOW_ID + 1) {
            alarmsTab = data->rects[i];
            EXPECT_STREQ("Errors/Alarms", data->items[i].text);
        }
    // The rectangles are relative to the strip's window while TapAt needs screen coordinates, so
    // both corners are converted in place.
    ASSERT_TRUE(WindowToScreen(tabs->getHwnd(), &alarmsTab.left, &alarmsTab.top));
    ASSERT_TRUE(WindowToScreen(tabs->getHwnd(), &alarmsTab.right, &alarmsTab.bottom));
    // The strip's two rows lie above the sheet.
    EXPECT_LE(alarmsTab.bottom, sheetRect.top);
    const CShot before = Shot();
    ASSERT_TRUE(TapAt(alarmsTab));
    EXPECT_EQ(tabs->getEntry(1), tabs->getCurrent());
    EXPECT_NE(nullptr, dynamic_cast<CAlarmsErrorsTab*>(tabs->getCurrent()->getTabSheet()));
    EXPECT_EQ(HWND_INVALID, summary->getHwnd()) << "the summary's window is gone";
    const CShot after = Shot();
    EXPECT_GT(Changed(before, after, sheetRect), 100) << "another sheet under the strip";
}

}  // namespace
