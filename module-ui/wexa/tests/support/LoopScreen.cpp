/*
 * Runs a frame on a test screen for the loop tests. Set-up builds the engine, holds the loop
 * events, opens the frame and only then switches to the manual clock; tear-down closes the frame
 * before it releases the events and drops the engine. In between, a test moves the clock, taps
 * windows and compares screen shots pixel by pixel.
 */
#include "module-ui/wexa/tests/support/LoopScreen.h"

#include "engine/blocks/BlockList.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CPopwndStack.h"
#include "kit/testing.h"
#include "module-ui/widgets/CGuiObject.h"

#include <string>

namespace wexatest {

int CLoopFrame::onPopupClosed(int popupId, int result)
{
    closed.emplace_back(popupId, result);
    return CWexaFrame::onPopupClosed(popupId, result);
}

RECT OnScreen(CWnd* w, RECT rc)
{
    int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    ClientToScreen(w->getHwnd(), &l, &t);
    ClientToScreen(w->getHwnd(), &r, &b);
    return RECT{l, t, r, b};
}

RECT OnScreen(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    ClientToScreen(w->getHwnd(), &l, &t);
    ClientToScreen(w->getHwnd(), &r, &b);
    return RECT{l, t, r, b};
}

int Changed(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
{
    int n = 0;
    // The right and bottom edges are left out: a rectangle from 0,0 to 10,5 compares 50 pixels.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += a.at(x, y) == b.at(x, y) ? 0 : 1;
    return n;
}

LoopScreen::LoopScreen(std::vector<SEventSlot> events, std::function<CMainPage*(int pageId)> make)
    : m_slots(std::move(events)), m_make(std::move(make))
{
}

void LoopScreen::SetUp()
{
    ASSERT_TRUE(m_screen.ok());
    CGuiObject::setCurrentPort(0);
    m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
    ASSERT_TRUE(m_engine->IsReady());
    m_held.Hold(m_slots);
    m_frame = static_cast<CLoopFrame*>(fwtest::openFrame(m_dir.Path(), new CLoopFrame));
    ASSERT_NE(m_frame, nullptr);
    m_frame->make = m_make;
    kit_test_set_manual_clock(TRUE);
}

void LoopScreen::TearDown()
{
    // The frame is null when set-up stopped because it could not be opened.
    if (m_frame) {
        // The limit of 10 rounds keeps tear-down from hanging on a popup that does not close.
        for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
            m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
            kit_test_pump();
        }
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    kit_test_set_manual_clock(FALSE);
    m_held.Release();
    m_engine.reset();
}

void LoopScreen::Poll()
{
    kit_test_advance_ticks(50);
    kit_test_pump();
}

guitest::CShot LoopScreen::Shot()
{
    kit_test_pump();
    guitest::CShot s;
    EXPECT_TRUE(m_screen.dump(&s));
    return s;
}

gal_pixel LoopScreen::Background(CWnd* box)
{
    CDC dc(box, 0);
    return GetPixel(dc.getClientDC(), 5, 5);
}

bool LoopScreen::Tap(CWnd* w, int x)
{
    RECT rc{0, 0, 0, 0};
    w->getClientRect(&rc);
    rc = OnScreen(w, rc);
    // A negative x taps the middle, any other x counts from the left edge. With edges at 100 and
    // 300, -1 taps at 200 and 10 at 110.
    const bool delivered = m_screen.input("tap " + std::to_string(x < 0 ? (rc.left + rc.right) / 2 : rc.left + x) +
                                              " " + std::to_string((rc.top + rc.bottom) / 2),
                                          MSG_LBUTTONUP);
    kit_test_pump();
    return delivered;
}

}  // namespace wexatest
