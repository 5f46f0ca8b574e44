// Both SDH/SONET menus on the frame-buffer program, by screenshot regions:
// each button's skin cell (its coloured tab, the icon panel, the caption on
// the light panel), the hidden Jitter & Wander button, and a tap on a refused
// button showing the error box that a tap on OK closes.
#include "engine/hw/ModuleGlobals.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/sdh/tests/support/SdhMenuTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;

// The menus are drawn by a real frame on an 800 by 480 screen and judged by their pixels. No
// engine is made, and the test mode starts at 0, which hides the Jitter & Wander button.
class SdhMenuScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        // The test mode is a global that outlives the test, so its value is kept here and put back
        // in TearDown().
        m_savedTestMode = g_nTestMode;
        g_nTestMode = 0;
        m_frame = static_cast<sdhmenutest::CMenuFrame*>(fwtest::openFrame(m_dir.Path(), new sdhmenutest::CMenuFrame));
        ASSERT_NE(m_frame, nullptr);
        sdhmenutest::SetMenuButtonSize();
    }
    void TearDown() override
    {
        // TearDown() runs even when an assertion ended SetUp() early, and the frame may then never
        // have been opened.
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        g_nTestMode = m_savedTestMode;
    }
    // Gives the page now at index -1 of the stack, which has to be the menu just opened as the
    // callers look up its buttons by id, or null without a stack.
    CMainPage* Open(int id)
    {
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? stack->getPageByIndex(-1) : nullptr;
    }
    CShot Shot()
    {
        // Waiting paint messages are handled first, otherwise the shot could show the screen from
        // before the last change.
        kit_test_pump();
        CShot s;
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns one.
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // A window's rectangle on the screen.
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        // Both corners are converted separately from client to screen coordinates, as the shot and
        // the tap both use the latter.
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    // Taps the middle of the window: a button from (40, 4) to (280, 84) is tapped at (160, 44).
    // The window must exist, as it is used unchecked. The result tells only whether the tap was
    // delivered; its effects come with the pump.
    bool Tap(CWnd* w)
    {
        const RECT rc = OnScreen(w);
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }

    // Declared first and so destroyed last. The frame is closed in TearDown(), while the screen
    // and the directory it was opened with still exist.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    sdhmenutest::CMenuFrame* m_frame = nullptr;
    int m_savedTestMode = 0;
};

struct SCell {
    int id;
    uint16_t colour;  // of the tab, RGB565
};

TEST_F(SdhMenuScreen, MenusShowEachButtonsSkinCell)
{
    // In RGB565 the top five bits are red, the next six green and the last five blue. Thus 0xFC00
    // is full red with half green, and 0x07F0 is full green with half blue.
    const uint16_t green = 0x07E0, purple = 0x8010, orange = 0xFC00, cyan = 0x07FF, blue = 0x001F, red = 0xF800,
                   yellow = 0xFFE0, teal = 0x07F0;
    const struct {
        int menu;
        std::vector<SCell> cells;
        int hidden;  // 0: none
    } menus[] = {
        {41112,
         {{41201, green},
          {41202, purple},
          {41203, orange},
          {41204, cyan},
          {41205, blue},
          {41206, red},
          {41207, yellow},
          {41208, teal},
          {41209, teal}},
         41210},
        {41210, {{41211, yellow}, {41212, yellow}, {41213, yellow}, {41214, yellow}}, 0},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        CMainPage* page = Open(m.menu);
        ASSERT_NE(page, nullptr);
        // One shot serves all the cells of a menu, so they are judged at the same moment.
        const CShot shot = Shot();
        for (const SCell& c : m.cells) {
            SCOPED_TRACE(c.id);
            CWnd* button = page->getChild(c.id);
            ASSERT_NE(button, nullptr);
            const RECT rc = OnScreen(button);
            // The tab across the top of the icon panel, the panel below it
            // with the icon, the caption's ink on the light panel.
            const RECT tab{rc.left + 2, rc.top + 1, rc.left + 77, rc.top + 7};
            // The area is 75 by 6 pixels, set in from the button's edge, and not one of its 450
            // pixels may differ from the tab colour.
            EXPECT_EQ(shot.countOther(tab, rgbOf(c.colour)), 0);
            const RECT icon{rc.left + 12, rc.top + 14, rc.left + 67, rc.top + 69};
            EXPECT_GT(shot.countOther(icon, rgbOf(PIXEL_black)), 20) << "the icon";
            // On a button of 240 by 80 this leaves 145 by 57 pixels, clear of the icon panel and
            // the edges. More than 20 pixels that are not light grey count as the caption; its
            // wording is not read.
            const RECT caption{rc.left + 85, rc.top + 10, rc.right - 10, rc.bottom - 13};
            EXPECT_GT(shot.countOther(caption, rgbOf(PIXEL_lightgray)), 20) << "the caption";
        }
        if (m.hidden) {
            CWnd* hidden = page->getChild(m.hidden);
            ASSERT_NE(hidden, nullptr);
            const RECT place = OnScreen(hidden);
            // The hidden button still has a rectangle. If all of it has the colour of its own top
            // left pixel, nothing was painted there.
            EXPECT_EQ(shot.countOther(place, shot.at(place.left, place.top)), 0) << "nothing drawn";
        }
    }
}

TEST_F(SdhMenuScreen, TapOnARefusedButtonShowsTheBoxAndOkClosesIt)
{
    CMainPage* page = Open(41112);
    ASSERT_NE(page, nullptr);
    // No engine: no low-order structure, so Tributary Scan is refused.
    ASSERT_TRUE(Tap(page->getChild(41207)));
    CDialog* box = m_frame->getPopupDialog(CBrennSdhMenu::ERROR_DIALOG_ID);
    ASSERT_NE(box, nullptr);
    const CShot shot = Shot();
    const RECT area = OnScreen(box);
    // The pixel just inside the corner stands for the background, and text and button must add
    // more than 100 pixels of another colour.
    EXPECT_GT(shot.countOther(area, shot.at(area.left + 1, area.top + 1)), 100) << "the box is drawn";
    CWnd* ok = box->getChild(IDOK);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(Tap(ok));
    // Asked with 0 and not with the box's id, so that no other popup may remain either.
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
    EXPECT_TRUE(m_frame->gotos.empty());
    CPopwndStack* stack = m_frame->getPageStack(0);
    ASSERT_NE(stack, nullptr);
    // The menu is still the only page: neither the refusal nor closing the box opened or closed
    // one.
    EXPECT_EQ(stack->getPageNumber(), 1);
}

}  // namespace
