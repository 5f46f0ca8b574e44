// The plain byte box on the frame-buffer program: a tap on E1 of the
// generator opens "Byte Generator" with E1's meaning under its dark blue
// band; "3C" tapped on the keyboard's keys writes the byte, and only the two
// value fields repaint.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/CNormalMsgBox.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace blocktest::values;

// Counts the pixels of rc that differ between the two shots. Right and bottom are exclusive, so
// rectangles that share an edge do not count a pixel twice.
int Changed(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

// Counts pixels that have neither colour; zero means the area is painted in these two colours
// alone, without blended edges.
int CountNeither(const CShot& shot, const RECT& rc, guitest::SRgb a, guitest::SRgb b)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(shot.at(x, y) == a) && !(shot.at(x, y) == b))
                ++n;
    return n;
}

// The screen session is declared first, so it is set up before the engine, frame and windows and
// outlives them.
class ByteBoxScreen : public ::testing::Test {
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
            // The record is copied during the call, so the test does not depend on the caller's
            // own record afterwards. Its pointers are copied as they are: the accessor still
            // belongs to the page, which has to stay alive.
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
        // SetUp can stop at an assertion before the frame or the host exists, hence the null
        // checks. The ipc hook is cleared before anything closes, because it refers to locals of
        // the test body that are gone by now.
        if (m_frame) {
            m_frame->ipc = nullptr;
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        // The box borrows the page's accessor, so it is deleted first.
        m_box.reset();
        m_tab.reset();
        if (m_host)
            m_host->destroyWindow(0);
        m_host.reset();
        m_engine.reset();
    }
    bool Stm1()
    {
        // The four settings go into one transaction and are therefore voted on together: receive
        // and transmit change to SDH at STM-1 as a whole or not at all.
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhRate[0]->Write(STM1, 0);
        ppParamTxSdhRate[0]->Write(STM1, 0);
        return transaction.Commit();
    }
    CShot Shot()
    {
        // Pending paints are handled first; otherwise the dump could show the screen as it was
        // before the last change.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        // Both corners are converted, because taps and shots use screen coordinates while the
        // windows report client ones.
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    bool Tap(const RECT& rc)
    {
        // The tap goes to the middle of the rectangle, rounded down: edges 10 and 21 give 15.
        return m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                  std::to_string((rc.top + rc.bottom) / 2),
                              MSG_LBUTTONUP);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_host;
    std::unique_ptr<TOhAlyTab> m_tab;
    std::unique_ptr<CNormalMsgBox> m_box;
    int m_requested = 0;
    ohByteBoxArgs m_record{};
};

TEST_F(ByteBoxScreen, ATapOnE1OpensItsBoxAndTheKeysWriteTheByte)
{
    ASSERT_TRUE(Stm1()) << m_engine->Refusal();
    m_tab = std::make_unique<TOhAlyTab>(0, false, true);
    ASSERT_EQ(1, m_tab->createWindow(0, 0, 800, 420, TOhAlyTab::GENERATOR_PAGE, m_host.get(), WS_VISIBLE, 0));
    kit_test_pump();
    Shot();
    const ohUnitInfo& e1 = m_tab->getSohInfo(0, 1, 3);
    ASSERT_STREQ(e1.title, "E1");
    // The record's rectangle is relative to the page, so copies are converted and the page's own
    // record stays unchanged.
    int l = e1.left, t = e1.top, r = e1.right, b = e1.bottom;
    ClientToScreen(m_tab->getHwnd(), &l, &t);
    ClientToScreen(m_tab->getHwnd(), &r, &b);
    ASSERT_TRUE(Tap(RECT{l, t, r, b}));
    kit_test_pump();
    ASSERT_EQ(m_requested, CNormalMsgBox::PAGE_ID) << "the tap asked for E1's box";
    const ohByteBoxArgs& a = m_record;
    // Built from the recorded request and not from constants, so a wrong row, accessor or title in
    // the tap's record would show up in the checks below.
    m_box =
        std::make_unique<CNormalMsgBox>(0, a.boxTitle, a.byteName, a.access, a.row, a.column, a.channel, a.editable);
    m_tab->showWindow(0, 1);
    ASSERT_EQ(1, m_box->createWindow(140, 60, 660, 420, CNormalMsgBox::PAGE_ID, m_host.get(), WS_VISIBLE, 0));
    kit_test_pump();
    CNormalMsgBox* box = m_box.get();
    EXPECT_STREQ(box->getName(), "Byte Generator");
    EXPECT_STREQ(box->frame().byteText(), "E1 [RS Orderwire]");
    const RECT client = OnScreen(box);
    const CShot opened = Shot();
    const RECT band{client.left, client.top, client.right, client.top + 40};
    // The first 40 by 40 pixels lie left of the caption and must be pure band colour; the full
    // band must hold more than 30 other pixels, which are the caption.
    const RECT bandEdge{client.left, client.top, client.left + 40, client.top + 40};
    EXPECT_EQ(opened.countOther(bandEdge, rgbOf(PIXEL_darkblue)), 0) << "the band's colour";
    EXPECT_GT(opened.countOther(band, rgbOf(PIXEL_darkblue)), 30) << "the caption in the band";
    EXPECT_EQ(CountNeither(opened, band, rgbOf(PIXEL_darkblue), rgbOf(PIXEL_lightwhite)), 0) << "white ink only";
    const int half = client.left + (client.right - client.left) / 2;
    const RECT byteText{half, client.top + 50, client.right, client.top + 80};
    // The background is sampled three pixels inside the corner, so the count needs no fixed
    // colour, but that spot has to stay free of text.
    EXPECT_GT(opened.countOther(byteText, opened.at(byteText.left + 3, byteText.top + 3)), 40)
        << "\"E1 [RS Orderwire]\"";
    CWnd* hex = box->getChild(CNormalMsgBox::ID_HEX);
    CWnd* binary = box->getChild(CNormalMsgBox::ID_BINARY);
    ASSERT_NE(hex, nullptr);
    ASSERT_NE(binary, nullptr);
    const RECT hexRc = OnScreen(hex), binaryRc = OnScreen(binary);

    // The keyboard runs its own loop: its keys are tapped there.
    bool typed = false;
    int turns = 0;
    // The hook is called from within the keyboard's modal loop, where the test body cannot act.
    // Calls made before the keyboard is open find no such dialog and just count a turn.
    m_frame->ipc = [&](int) {
        auto* keyboard = dynamic_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
        if (keyboard && !typed) {
            // Set before the keys are tapped, so that a further call of the hook during the
            // tapping does not type them again.
            typed = true;
            EXPECT_TRUE(guitest::tap(m_screen, keyboard->getKBDControl(), guitest::keysOf("3C!")));
        }
        // A way out: if the keyboard is still open after 2000 turns it is closed from here, so the
        // test fails at a later check instead of hanging.
        if (++turns > 2000 && CWnd::getModalDialog())
            CWnd::getModalDialog()->endDialog(0, 0);
    };
    ASSERT_TRUE(Tap(hexRc));
    kit_test_pump();
    // The hook holds references to typed and turns, so it is taken off as soon as the keyboard is
    // done.
    m_frame->ipc = nullptr;
    ASSERT_TRUE(typed) << "the tap opened the keyboard";
    // Read straight from the engine's parameter, past the accessor: with one channel, column 3 is
    // also frame column 3.
    EXPECT_EQ(ppParamTxStm1Soh[0]->Read(1, 3, 0), 0x3C);
    char text[16] = "";
    box->getChildCaption(CNormalMsgBox::ID_BINARY, text, sizeof text);
    EXPECT_STREQ(text, "00111100");

    // The whole box is repainted before the comparison, so the band and the byte text must come
    // out pixel for pixel the same when drawn again, while both value fields must differ.
    box->invalidateRect(nullptr, TRUE, 0);
    const CShot written = Shot();
    EXPECT_GT(Changed(opened, written, hexRc), 0) << "\"3C\"";
    EXPECT_GT(Changed(opened, written, binaryRc), 0) << "\"00111100\"";
    EXPECT_EQ(Changed(opened, written, band), 0);
    EXPECT_EQ(Changed(opened, written, byteText), 0);
}

}  // namespace
