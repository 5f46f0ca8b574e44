// The analyser page on a frame buffer of its own: after a tap on "Planar" the
// page frame holds one black view with its white frame and dashed grid, the side panel its
// dark grey with the inspector's box, and the tool box only its three view
// buttons, by regions of the screenshot.
#include "platform-ui/wsa/tests/support/WsaPageTest.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CToolBox.h"

using namespace wsatest;

namespace {

class WsaPageScreen : public WsaPageTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_mode = "silent";
        WsaPageTest::SetUp();
    }
    // A rectangle of window w's client area on the screen.
    static RECT onScreen(CWnd* w, const RECT& rc)
    {
        int x = 0, y = 0;
        ClientToScreen(w->getHwnd(), &x, &y);
        return RECT{x + rc.left, y + rc.top, x + rc.right, y + rc.bottom};
    }
    // A child's whole area on the screen.
    static RECT childOnScreen(CWnd* parent, int id)
    {
        CWnd* w = parent->getChild(id);
        RECT rc{};
        if (!w)
            return rc;
        w->getClientRect(&rc);
        return onScreen(w, RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top});
    }
    static int area(const RECT& rc) { return (rc.right - rc.left) * (rc.bottom - rc.top); }
};

TEST_F(WsaPageScreen, PlanarAloneAfterATapOnItsTool)
{
    CKestaWSA* p = openPage();
    ASSERT_NE(nullptr, p);
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    pump();
    const RECT planar = childOnScreen(box, 30507);
    ASSERT_GT(area(planar), 0);
    ASSERT_TRUE(m_screen->input("tap " + std::to_string((planar.left + planar.right) / 2) + " " +
                                    std::to_string((planar.top + planar.bottom) / 2),
                                MSG_LBUTTONUP));
    settle();
    ASSERT_TRUE(p->planar() && !p->topographic());

    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    const guitest::SRgb black = guitest::rgbOf(PIXEL_black), white = guitest::rgbOf(PIXEL_lightwhite),
                        grey = guitest::rgbOf(PIXEL_darkgray);
    EXPECT_GT(shot.countOther(RECT{0, 0, 800, 460}, black), 0) << "something on the screen";
    // The main view 50, 24 to the 2.4 GHz band's 473, 324.
    // Black between the dashed grid lines (every 47 px across, 30 px down).
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{52, 26, 96, 53}), black)) << "the view's inside";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{99, 296, 143, 323}), black)) << "the view's inside";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{52, 24, 472, 25}), white)) << "its top edge";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{50, 30, 51, 320}), white)) << "its left edge";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{52, 130, 96, 140}), black)) << "no second view";
    // The side panel 508, 24 to 656, 324: grey above the hint, the box's black frame.
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{509, 25, 655, 40}), grey)) << "the panel above the hint";
    EXPECT_EQ(0, shot.countOther(onScreen(p, RECT{520, 124, 640, 125}), black)) << "the inspector box's top";

    // The hidden tools show the tool box's own background; the shown ones do not.
    const RECT below = childOnScreen(box, 30504);
    ASSERT_GT(area(below), 0);
    const guitest::SRgb background = shot.at((below.left + below.right) / 2, below.bottom + 20);
    for (int id : {30505, 30502, 30503, 30504})
        EXPECT_EQ(0, shot.countOther(childOnScreen(box, id), background)) << id << " hidden";
    for (int id : {30501, 30507, 30506})
        EXPECT_GT(shot.countOther(childOnScreen(box, id), background), area(childOnScreen(box, id)) / 2)
            << id << " shown";
}

}  // namespace
