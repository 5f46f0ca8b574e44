// The decoding byte boxes on the frame-buffer program: the analyser's K2
// box with its decoded texts under the dark blue band, and the generator's
// C2 box whose label list, tapped open, covers the rows below it; choosing
// in it writes the byte.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace blocktest::values;

// Counts the pixels that differ between two shots inside rc, whose right and bottom edges are not
// included. rc has to lie within both shots.
int CountChanged(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

// Counts the pixels in rc that have neither colour, so 0 proves that the area is painted in these
// two alone.
int CountNeitherOf(const CShot& shot, const RECT& rc, guitest::SRgb a, guitest::SRgb b)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(shot.at(x, y) == a) && !(shot.at(x, y) == b))
                ++n;
    return n;
}

// Runs the page and a box on a real screen session and judges them by the pixels dumped from it.
// The engine, the frame, the host window, the page and the box are built in that order, each
// resting on the one before.
class DecodingBoxScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        // The request a tap makes, kept; the box is built from it as the
        // module factory's row does.
        m_frame->pages = [this](int id, void* params) -> CMainPage* {
            // Answers a page request with a plain test page and notes what was asked for. The
            // record is copied, so it can still be read after the request has ended.
            m_requested = id;
            if (params)
                m_record = *static_cast<ohByteBoxArgs*>(params);
            return new fwtest::CTestPage("request");
        };
        m_host = std::make_unique<fwtest::CTestMain>("host");
        ASSERT_EQ(1, m_host->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // SetUp may have stopped at an assertion, so the frame and the host can both still be null
        // here.
        if (m_frame) {
            // The hook goes before the window does: a test's hook refers to that test's local
            // variables, which no longer exist at this point.
            m_frame->ipc = nullptr;
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        // The box uses an accessor of the page and the page reads the engine, so they are released
        // in that order, and the engine last.
        m_box.reset();
        m_tab.reset();
        if (m_host)
            m_host->destroyWindow(0);
        m_host.reset();
        m_engine.reset();
    }
    // Sets line and rate for both directions in one transaction, so the four values are judged
    // together and no half-changed state is voted on. False means that the engine refused them.
    bool Stm1()
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhRate[0]->Write(STM1, 0);
        ppParamTxSdhRate[0]->Write(STM1, 0);
        return transaction.Commit();
    }
    CShot Shot()
    {
        // Waiting paint messages are worked off first; otherwise the shot could show the screen
        // from before the last change.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Turns a window's client area into screen coordinates, one corner at a time, because the
    // shots and the taps are both measured on the whole screen.
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    // Taps the middle of rc, given in screen coordinates: a width from 140 to 660 is tapped at x
    // 400.
    bool Tap(const RECT& rc)
    {
        return m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                  std::to_string((rc.top + rc.bottom) / 2),
                              MSG_LBUTTONUP);
    }

    // Declared first and so destroyed last, after the frame, the windows and the engine.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_host;
    std::unique_ptr<TOhAlyTab> m_tab;
    std::unique_ptr<CMainPage> m_box;
    int m_requested = 0;
    ohByteBoxArgs m_record{};
};

TEST_F(DecodingBoxScreen, TheAnalysersK2BoxShowsItsDecodedTexts)
{
    ASSERT_TRUE(Stm1()) << m_engine->Refusal();
    m_tab = std::make_unique<TOhAlyTab>(0, false, true);
    ASSERT_EQ(1, m_tab->createWindow(0, 0, 800, 420, TOhAlyTab::GENERATOR_PAGE, m_host.get(), WS_VISIBLE, 0));
    kit_test_pump();
    {
        // The inner block ends the transaction before the box is built, so the box finds 15
        // already in force.
        CWriteTransaction t(ppParameterManager[0], 0);
        ppParamTxStm1Soh[0]->Write(4, 6, 0x15, 0);
        ASSERT_TRUE(t.Commit());
    }
    m_tab->showWindow(0, 1);
    // A box that does not edit is placed on the generator's accessor, so it decodes the byte just
    // written and no received signal is needed.
    auto box = std::make_unique<CK2MsgBox>(0, "Byte Decoder", "K2", m_tab->getSohAccess(), 4, 6, 0, false);
    ASSERT_EQ(1, box->createWindow(140, 60, 660, 420, CK2MsgBox::PAGE_ID, m_host.get(), WS_VISIBLE, 0));
    CK2MsgBox* k2 = box.get();
    m_box = std::move(box);
    kit_test_pump();
    const RECT client = OnScreen(k2);
    const CShot shot = Shot();
    // The left 40 pixels lie clear of the centred caption, so they must be pure background, while
    // the band over its full width must also contain the caption's ink.
    const RECT bandEdge{client.left, client.top, client.left + 40, client.top + 40};
    const RECT band{client.left, client.top, client.right, client.top + 40};
    EXPECT_EQ(shot.countOther(bandEdge, rgbOf(PIXEL_darkblue)), 0) << "the band's colour";
    EXPECT_GT(shot.countOther(band, rgbOf(PIXEL_darkblue)), 30) << "\"Byte Decoder\" in the band";
    EXPECT_EQ(CountNeitherOf(shot, band, rgbOf(PIXEL_darkblue), rgbOf(PIXEL_lightwhite)), 0) << "white ink only";
    char text[32] = "";
    for (int id : {CK2MsgBox::ID_CHANNEL_TEXT, CK2MsgBox::ID_PATH_TEXT, CK2MsgBox::ID_STATUS_TEXT}) {
        SCOPED_TRACE(id);
        CWnd* w = k2->getChild(id);
        ASSERT_NE(w, nullptr);
        const RECT rc = OnScreen(w);
        // One pixel of play is left for the halving of an odd width.
        EXPECT_GE(rc.left, client.left + (client.right - client.left) / 2 - 1) << "the right half";
        // A point just inside the corner serves as the background colour; more than 10 pixels
        // unlike it mean that a text was really drawn.
        EXPECT_GT(shot.countOther(rc, shot.at(rc.left + 3, rc.top + 3)), 10) << "its text drawn";
    }
    // 15 is 0001 0 101, which gives status 5 and path bit 0.
    k2->getChildCaption(CK2MsgBox::ID_STATUS_TEXT, text, sizeof text);
    EXPECT_STREQ(text, "Bi-direct");
    k2->getChildCaption(CK2MsgBox::ID_PATH_TEXT, text, sizeof text);
    EXPECT_STREQ(text, "1+1");
}

TEST_F(DecodingBoxScreen, TheGeneratorsC2ListOpensOverTheRowsBelowAndWrites)
{
    ASSERT_TRUE(Stm1()) << m_engine->Refusal();
    m_tab = std::make_unique<TOhAlyTab>(0, false, true);
    ASSERT_EQ(1, m_tab->createWindow(0, 0, 800, 420, TOhAlyTab::GENERATOR_PAGE, m_host.get(), WS_VISIBLE, 0));
    kit_test_pump();
    ASSERT_NE(m_tab->getHpAccess(), nullptr);
    m_tab->showWindow(0, 1);
    auto box = std::make_unique<CC2MsgBox>(0, "Byte Generator", "C2", m_tab->getHpAccess(), 2, 0, 0, true);
    ASSERT_EQ(1, box->createWindow(140, 60, 660, 420, CC2MsgBox::PAGE_ID, m_host.get(), WS_VISIBLE, 0));
    CC2MsgBox* c2 = box.get();
    m_box = std::move(box);
    kit_test_pump();
    auto* combo = dynamic_cast<CComboBox*>(c2->getChild(CC2MsgBox::ID_LABEL));
    ASSERT_NE(combo, nullptr);
    const RECT comboRc = OnScreen(combo);
    const RECT client = OnScreen(c2);
    // Begins two pixels under the closed control, so changes of the control itself, such as its
    // pressed look, are not taken for the list.
    const RECT below{client.left, comboRc.bottom + 2, client.right, client.bottom};
    // The comparison shot has to be taken before the tap, while the rows below are still
    // uncovered.
    const CShot closed = Shot();

    bool seen = false;
    int turns = 0;
    CShot open;
    // The list is caught from inside the frame's hook, while the tap is being handled. At the
    // first sight of it the hook takes the shot and closes the list again, and `seen` keeps that
    // to one time.
    m_frame->ipc = [&](int) {
        if (!seen && combo->getDroppedState() > 0) {
            seen = true;
            EXPECT_TRUE(m_screen.dump(&open));
            combo->showDropDown(0);
        }
        // An upper bound on waiting: if the list is open after 2000 turns it is closed, so the
        // test ends instead of hanging.
        if (++turns > 2000 && combo->getDroppedState() > 0)
            combo->showDropDown(0);
    };
    ASSERT_TRUE(Tap(comboRc));
    kit_test_pump();
    // The hook holds references to locals of this test and must not be called beyond this point.
    m_frame->ipc = nullptr;
    ASSERT_TRUE(seen) << "the tap opened the list";
    EXPECT_GT(CountChanged(open, closed, below), 200) << "the list drawn over the rows below";
    EXPECT_EQ(
        closed.countOther(RECT{client.left, client.top, client.left + 40, client.top + 40}, rgbOf(PIXEL_darkblue)), 0)
        << "the band's colour";

    // The tap above closed the list without a choice, so the choice is handed to the box directly,
    // as the list's notification would be.
    c2->onCommand(CC2MsgBox::ID_LABEL, 0x13, nullptr);
    kit_test_pump();
    char text[16] = "";
    c2->getChildCaption(CC2MsgBox::ID_HEX, text, sizeof text);
    EXPECT_STREQ(text, "13");
}

}  // namespace
