// The automatic pattern box on the frame-buffer program, by screenshot
// regions: its one text row empty before the first tick, then each line as
// the kit draws it in the box's font on the cleared row (the search, the
// finding, the failure), and a tap on "OK" closing the box with rapid
// update off.
#include "engine/blocks/BlockList.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/EvaluationManager.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/wexa/CAutoPrbsBox.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using guitest::CShot;
using guitest::rgbOf;

namespace {

using wexatest::Put;

// The id Open shows the box under, and by which a test checks that it is gone.
constexpr int kPrbsBoxPopup = 43006;
constexpr UINT kTextLeft = 0x110;  // word break, no clipping

// Drives one box by hand: Open shows it, Tick or Run moves the clock, Shot and Differs compare its
// text row with freshly drawn text, and Tap works its buttons. A test sets the fields of the
// model's signal before Open.
class AutoPrbsScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp with m_frame still null, which TearDown allows for.
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        // From here time stands still until a test advances the ticks, so the box's timer cannot
        // fire between two checks.
        kit_test_set_manual_clock(TRUE);
        // Starts off, so finding it on after a search shows that the box's run switched it on.
        ppEvaluationManager[0]->setRapidUpdate(false);
    }
    void TearDown() override
    {
        if (m_frame) {
            // The limit of ten ends the loop even if a popup stays open.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        kit_test_set_manual_clock(FALSE);
        // The engine goes after the frame and its popups, since the box works on the engine's
        // parameters while it is open.
        m_engine.reset();
    }
    CAutoPrbsBox* Open()
    {
        // The signal is in force before the box exists. A box that fails to show is deleted here;
        // a shown one is left to the popup handling, so callers do not delete it.
        model.Apply();
        auto* box = new CAutoPrbsBox(0);
        if (!box->show(kPrbsBoxPopup, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // Ticks on the declared signal until the box stops its timer.
    void Tick()
    {
        model.Apply();
        // One timer step per call, so a test can look at the line after each pattern.
        kit_test_advance_ticks(CWexaAutoConfigFrame::STEP_TICKS);
        kit_test_pump();
    }
    void Run(CWexaAutoConfigFrame* box)
    {
        // The count of 80 keeps a timer that never stops from hanging the test; the state check
        // after the run then decides.
        for (int i = 0; i < 80 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i)
            Tick();
    }
    CShot Shot()
    {
        // Pending paints must reach the frame buffer before it is copied.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w, RECT rc)
    {
        // Both corners move by the window's client origin: with the origin at 100, 50 the row {20,
        // 60, 380, 80} of a box 400 wide becomes {120, 110, 480, 130}.
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    // The box's text row: client x 20 to width - 20, y 60 to 80.
    static RECT Row(CWnd* box)
    {
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        return OnScreen(box, RECT{20, 60, rc.right - rc.left - 20, 80});
    }
    bool Tap(CWnd* box, int id)
    {
        CWnd* w = box->getChild(id);
        if (w == nullptr)
            return false;
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        rc = OnScreen(w, rc);
        // The tap enters as screen input at the button's centre, for example "tap 150 110" for a
        // button from 100, 100 to 200, 120, so the way from the screen to the button is tested
        // too.
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // Pixels of the row that differ from the text drawn there in the box's font.
    static int Differs(const CShot& shot, CWnd* box, const RECT& row, const char* text, gal_pixel bg, UINT format)
    {
        // Zero is an exact match; remains of a longer earlier line would count as differing
        // pixels.
        return guitest::countDiffText(shot, row, text, GetWindowFont(box->getHwnd()), PIXEL_black, bg, format);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    // A plain pointer: TearDown has to destroy the window and close the frame.
    wexatest::CWexaFrame* m_frame = nullptr;
    wexatest::CSignalModel model;
};

TEST_F(AutoPrbsScreen, TheLineFollowsTheSearchAndOkClosesTheBox)
{
    ASSERT_TRUE(Put({{"RX:RATE:HI", 3}, {"TX:RATE:HI", 3}, {"RX:RATE:LO", 5}, {"TX:RATE:LO", 5}}));
    ASSERT_TRUE(Put({{"TX:PDH:1M5:FRAM", 2}, {"RX:PDH:1M5:FRAM", 2}, {"RX:PRBS:PATT", 3}, {"RX:PRBS:OOS", 1}}));
    model.signal.ds1Framing = 2;
    // All 0s, the third pattern tried on a DS1: three ticks name 1010, All 1s and All 0s, and the
    // fourth finds the last one in sync.
    model.signal.pattern = 9;
    CAutoPrbsBox* box = Open();
    ASSERT_NE(nullptr, box);
    const guitest::SRgb paper = rgbOf(PIXEL_lightwhite);
    EXPECT_EQ(0, Shot().countOther(Row(box), paper)) << "nothing before the first tick";
    const struct {
        int state;
        const char* text;
    } lines[] = {{2, "Checking 1010 "}, {2, "Checking All 1s "}, {2, "Checking All 0s "}, {4, "Pattern found All 0s "}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.text);
        Tick();
        ASSERT_EQ(l.state, box->getState());
        const CShot shot = Shot();
        // Asks for real ink first, because the comparison below would also match if the text drew
        // nothing at all.
        EXPECT_GT(shot.countOther(Row(box), paper), 20) << "ink";
        EXPECT_EQ(0, Differs(shot, box, Row(box), l.text, PIXEL_lightwhite, kTextLeft)) << "the row cleared first";
    }
    // Still on after the finding, so the change to off below comes from the tap on OK.
    ASSERT_TRUE(ppEvaluationManager[0]->isRapidUpdate());
    ASSERT_TRUE(Tap(box, CWexaAutoConfigFrame::ID_OK));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(kPrbsBoxPopup));
    EXPECT_FALSE(ppEvaluationManager[0]->isRapidUpdate());
}

TEST_F(AutoPrbsScreen, AFailedSearchSaysSo)
{
    ASSERT_TRUE(Put({{"RX:RATE:HI", 4}, {"TX:RATE:HI", 4}, {"RX:RATE:LO", 6}, {"TX:RATE:LO", 6}}));
    ASSERT_TRUE(Put({{"TX:PDH:45M:FRAM", 1}, {"RX:PDH:45M:FRAM", 1}}));
    model.signal.ds3 = true;
    model.signal.ds3Framing = 1;
    model.signal.ds1Framing = -1;
    // Live traffic on a DS3 without a DS1 layer: no pattern can match, so the search runs through
    // its whole list and ends in state 3.
    model.signal.pattern = -1;
    CAutoPrbsBox* box = Open();
    ASSERT_NE(nullptr, box);
    Run(box);
    ASSERT_EQ(3, box->getState());
    const CShot shot = Shot();
    EXPECT_EQ(0, Differs(shot, box, Row(box), "Failed to determine Pattern", PIXEL_lightwhite, kTextLeft));
    auto* oos = dynamic_cast<CBoolParameter*>(ppParameterManager[0]->Find("RX:PRBS:OOS"));
    // Null for a missing key as well as for a parameter of another type.
    ASSERT_NE(nullptr, oos);
    EXPECT_FALSE(oos->Read(0)) << "in service again";
}

}  // namespace
