// The automatic configuration boxes on the frame-buffer program, by
// screenshot regions: each finding's text on its row as the kit draws it in
// the box's font, the rows erased by a tap on "Rescan", the SONET box's last
// step line kept above its final text, and taps on "OK" and "Exit" closing
// the box with the receiver and rapid update as they should be.
#include "engine/blocks/BlockList.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/EvaluationManager.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using guitest::CShot;
using guitest::rgbOf;

namespace {

using wexatest::Changed;
using wexatest::Put;

constexpr int kPopup = 43007;
constexpr UINT kLeft = 0x110;    // word break, no clipping
constexpr UINT kCentre = 0x111;  // the same, centred

// Tries the enum type first, then the boolean one, which gives 1 or 0. A missing key or another
// type yields -100, so a comparison with a real setting fails in the test instead of crashing on a
// null pointer.
int Read(const char* key)
{
    CParameter* p = ppParameterManager[0]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    return -100;
}

// Drives a box through real taps and judges it by the pixels on the screen. The tests declare a
// signal in `model`, open a box, let its timer run and then compare rows of a screenshot with text
// drawn in the same font.
class AutoConfigScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        // From here time moves only through kit_test_advance_ticks, so no box timer fires between
        // a screenshot and the check made on it.
        kit_test_set_manual_clock(TRUE);
        ppEvaluationManager[0]->setRapidUpdate(false);
    }
    void TearDown() override
    {
        if (m_frame) {
            // The bound of ten keeps a popup that will not close from hanging the teardown.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        kit_test_set_manual_clock(FALSE);
        // The engine goes last, after the frame and its boxes, because a box that closes still
        // writes settings and the rapid-update switch through the engine's managers.
        m_engine.reset();
    }
    template <class Box>
    Box* Open(bool monitor)
    {
        // The signal must be in place before the box is built, since a box may evaluate it as soon
        // as it is shown, as the DS3 one does.
        model.Apply();
        auto* box = new Box(0, monitor, nullptr);
        // A box that could not be shown is still the test's to delete; a shown one is left to the
        // frame and its closing.
        if (!box->show(kPopup, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // Ticks on the declared signal until the box stops its timer.
    void Run(CWexaAutoConfigFrame* box, int first)
    {
        int ticks = first;
        // The signal is applied anew before each tick because the results depend on what the box
        // wrote to the receiver in the previous one. Only the first wait is the caller's; later
        // ones are STEP_TICKS. The limit of 80 ends a search that never finishes.
        for (int i = 0; i < 80 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i) {
            model.Apply();
            kit_test_advance_ticks(ticks);
            kit_test_pump();
            ticks = CWexaAutoConfigFrame::STEP_TICKS;
        }
    }
    CShot Shot()
    {
        // Pending paint messages are handled first, otherwise the dump could show the rows of the
        // previous state.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w, RECT rc)
    {
        // The two corners are converted one by one, as ClientToScreen takes a point. A box whose
        // client origin is at (100, 50) turns the client row 20, 80, 380, 100 into 120, 130, 480,
        // 150.
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    // A text row of the box (client y top to top + 20), inset by `x` at each side.
    static RECT Row(CWnd* box, int top, int x = 20)
    {
        // With a client width of 400 and the default inset, the row runs from x 20 to x 380; an
        // inset of 0 takes the full width.
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        return OnScreen(box, RECT{x, top, rc.right - rc.left - x, top + 20});
    }
    // Taps the middle of the child, so edges 100 and 160 give x 130. False means that there is no
    // such child or that the release of the button was not delivered; callers assert it, so that a
    // lost tap is not mistaken for a box that ignored it.
    bool Tap(CWnd* box, int id)
    {
        CWnd* w = box->getChild(id);
        if (w == nullptr)
            return false;
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        rc = OnScreen(w, rc);
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // Pixels of the row that differ from the text drawn there in the box's font.
    static int Differs(const CShot& shot, CWnd* box, const RECT& row, const char* text, gal_pixel bg, UINT format)
    {
        // 0 means that the row matches the expected text pixel for pixel, so wrong wording, font,
        // alignment or background all count.
        return guitest::countDiffText(shot, row, text, GetWindowFont(box->getHwnd()), PIXEL_black, bg, format);
    }
    static gal_pixel Background(CWnd* box)
    {
        // Samples a point near the corner, left of and above every row checked here (these start
        // at y 40), so no row text can be hit.
        CDC dc(box, 0);
        return GetPixel(dc.getClientDC(), 5, 5);
    }

    // Declared first and therefore destroyed last: the screen outlives the directory, the engine
    // and the signal model.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    wexatest::CWexaFrame* m_frame = nullptr;
    wexatest::CSignalModel model;
};

TEST_F(AutoConfigScreen, Ds1RowsShowTheFindingsAndOkClosesTheBox)
{
    ASSERT_TRUE(Put({{"RX:RATE:HI", 3}, {"TX:RATE:HI", 3}, {"RX:RATE:LO", 5}, {"TX:RATE:LO", 5}}));
    // Framing starts at 1 and the signal carries 2, so the 2 read from the transmitter at the end
    // can only come from the search.
    ASSERT_TRUE(Put({{"TX:PDH:1M5:FRAM", 1}, {"RX:PDH:1M5:FRAM", 1}}));
    model.signal.ds1Framing = 2;
    model.signal.pattern = 7;
    auto* box = Open<CWexaDs1AutoConfigBox>(false);
    ASSERT_NE(nullptr, box);
    const CShot opened = Shot();
    const guitest::SRgb paper = rgbOf(PIXEL_lightwhite);
    // Only the three light-white rows are looked at here; the row at 160 lies on the box's own
    // background.
    for (int top : {40, 80, 120})
        EXPECT_EQ(0, opened.countOther(Row(box, top), paper))
            << "row " << top << " empty while the line code is checked";
    Run(box, CWexaAutoConfigFrame::STEP_TICKS);
    ASSERT_EQ(CWexaDs1AutoConfigBox::DS1_FOUND, box->getState());
    const CShot done = Shot();
    const struct {
        int top;
        const char* text;
    } rows[] = {{40, "Line Code: B8ZS"}, {80, "Framing: ESF"}, {120, "Test Pattern: 1010 "}, {160, "Complete"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const RECT row = Row(box, r.top);
        EXPECT_GT(done.countOther(row, paper), 20) << "ink";
        // "Complete" is drawn on the box's background, the three rows above it on light white,
        // hence the choice of colour by position.
        EXPECT_EQ(0, Differs(done, box, row, r.text, r.top == 160 ? Background(box) : PIXEL_lightwhite, kLeft));
    }
    // OK through the screen: the box goes, the finding stays on the transmitter.
    ASSERT_TRUE(Tap(box, CWexaAutoConfigFrame::ID_OK));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(kPopup));
    EXPECT_FALSE(ppEvaluationManager[0]->isRapidUpdate());
    // Both values are the declared signal's, read after the box has gone: closing with OK keeps
    // the finding.
    EXPECT_EQ(2, Read("TX:PDH:1M5:FRAM"));
    EXPECT_EQ(7, Read("TX:PRBS:PATT"));
}

TEST_F(AutoConfigScreen, Ds1RescanTapErasesTheRowsAndSearchesAgain)
{
    ASSERT_TRUE(Put({{"RX:RATE:HI", 3}, {"TX:RATE:HI", 3}, {"RX:RATE:LO", 5}, {"TX:RATE:LO", 5}}));
    model.signal.ds1Framing = 2;
    model.signal.pattern = 12;
    auto* box = Open<CWexaDs1AutoConfigBox>(true);
    ASSERT_NE(nullptr, box);
    Run(box, CWexaAutoConfigFrame::STEP_TICKS);
    const CShot done = Shot();
    const RECT pattern = Row(box, 120), complete = Row(box, 160);
    EXPECT_EQ(0, Differs(done, box, pattern, "Test Pattern: QRSS ", PIXEL_lightwhite, kLeft));
    EXPECT_EQ(0, Differs(done, box, complete, "Complete", Background(box), kLeft));
    // The background colour and the button's rectangle are both taken before the tap, while the
    // finished box is still shown with its Rescan button.
    const guitest::SRgb back = rgbOf(Background(box));
    CWnd* rescan = box->getChild(CWexaAutoConfigFrame::ID_RESCAN);
    ASSERT_NE(nullptr, rescan);
    RECT button{0, 0, 0, 0};
    rescan->getClientRect(&button);
    button = OnScreen(rescan, button);
    ASSERT_TRUE(Tap(box, CWexaAutoConfigFrame::ID_RESCAN));
    const CShot erased = Shot();
    // The box is erased and Rescan hidden until the search ends again.
    EXPECT_EQ(0, erased.countOther(Row(box, 80), back));
    EXPECT_EQ(0, erased.countOther(pattern, back));
    EXPECT_EQ(0, erased.countOther(complete, back));
    EXPECT_GT(Changed(done, erased, button), 0);
    // No time has passed since the tap, so the box must still wait in its start state with nothing
    // tried yet.
    EXPECT_EQ(CWexaDs1AutoConfigBox::DS1_START, box->getState());
    // Its first tick starts over with 1010 not inverted.
    model.Apply();
    kit_test_advance_ticks(CWexaAutoConfigFrame::STEP_TICKS);
    kit_test_pump();
    // The first search ended on 12, so reading 7 proves that the pattern list was begun again and
    // not continued.
    EXPECT_EQ(7, Read("RX:PRBS:PATT"));
    EXPECT_EQ(0, Read("RX:PRBS:INVERT"));
    EXPECT_TRUE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
}

TEST_F(AutoConfigScreen, Ds3Sts1SignalShownCentredAcrossTheBox)
{
    ASSERT_TRUE(Put({{"RX:RATE:HI", 4}, {"TX:RATE:HI", 4}, {"RX:RATE:LO", 6}, {"TX:RATE:LO", 6}}));
    model.signal.ds3 = true;
    model.signal.sts1 = true;
    auto* box = Open<CWexaDs3AutoConfigBox>(true);
    ASSERT_NE(nullptr, box);
    // No ticks are run: the box recognises an STS-1 signal as it opens, and the text must be there
    // before its timer first fires.
    const CShot shown = Shot();
    // The inset is 0 because the text is centred over the full width; a narrower row could cut it
    // or move its centre.
    const RECT band = Row(box, 80, 0);
    EXPECT_EQ(0, Differs(shown, box, band, "STS-1 Signal detected", PIXEL_lightwhite, kCentre));
}

TEST_F(AutoConfigScreen, SonetLastStepStaysAboveTheFinalTextAndExitRestores)
{
    ASSERT_TRUE(Put({{"SONET", 1}, {"RX:LINE", 1}, {"TX:LINE", 1}}));
    ASSERT_TRUE(Put({{"TX:SDH:RATE", 0}, {"TX:PORT:TYPE", 1}, {"RX:SDH:RATE", 0}, {"RX:PORT:TYPE", 1}}));
    struct SCase {
        const char* name;
        bool monitor;
        wexatest::SSignal signal;
        const char* step;       // y 80, kept from the last running state
        const char* finals[2];  // y 120 and y 160
    };
    wexatest::SSignal neither;
    neither.sonet.present = true;
    neither.sonet.rate = 1;  // STS-12 on the electrical input
    wexatest::SSignal ais;
    ais.sonet.present = true;
    ais.sonet.auAis = true;
    // The first case ends because no rate fits, the second because of an alarm, and each leaves
    // another step line behind at y 80.
    const SCase cases[] = {
        {"neither STS-1 nor STS-3", false, neither, "Checking Rate STS-3", {"Failed to determine configuration", ""}},
        {"AIS-P in monitor mode", true, ais, "Checking Mapping VT1.5", {"High level alarm detected", "AIS-P"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        model.signal = c.signal;
        auto* box = Open<CWexaSonetAutoConfigBox>(c.monitor);
        ASSERT_NE(nullptr, box);
        // This box waits FIRST_TICKS before its first step, unlike the DS1 box, which uses
        // STEP_TICKS from the start.
        Run(box, CWexaAutoConfigFrame::FIRST_TICKS);
        const CShot done = Shot();
        const gal_pixel back = Background(box);
        // The step line was painted on light white while the search ran, whereas the final texts
        // below it lie on the box's background. A full repaint at the end would lose the line and
        // fail here.
        EXPECT_EQ(0, Differs(done, box, Row(box, 80), c.step, PIXEL_lightwhite, kLeft));
        EXPECT_EQ(0, Differs(done, box, Row(box, 120), c.finals[0], back, kLeft));
        if (*c.finals[1]) {
            EXPECT_EQ(0, Differs(done, box, Row(box, 160), c.finals[1], back, kLeft));
        } else {
            EXPECT_EQ(0, done.countOther(Row(box, 160), rgbOf(back)));
        }
        // Exit (OK in configure mode) through the screen: the box goes, the
        // receiver is the transmitter's.
        ASSERT_TRUE(Tap(box, c.monitor ? CWexaAutoConfigFrame::ID_EXIT : CWexaAutoConfigFrame::ID_OK));
        EXPECT_EQ(nullptr, m_frame->getPopupDialog(kPopup));
        EXPECT_FALSE(ppEvaluationManager[0]->isRapidUpdate());
        // 0 and 1 are the values given to the transmitter at the top of the test, so the rates and
        // port types tried on the receiver must have been undone.
        EXPECT_EQ(0, Read("RX:SDH:RATE"));
        EXPECT_EQ(1, Read("RX:PORT:TYPE"));
    }
}

}  // namespace
