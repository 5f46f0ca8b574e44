// Own-control erase and fonts on the frame-buffer program's screen.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace guitest;

namespace {

// Checks what a control with its own erase leaves on a real screen, read back as a screenshot. The
// control class passes its erase message to quorctrl_erasebkgnd and leaves the rest to the kit's
// default procedure. The parent, the control and the skin have different colours, so a pixel's
// colour tells who painted it. The tests place controls in a 200 by 120 main window, cause an
// erase and compare rectangles of the dump.
constexpr const char* kScreenClass = "qoscreenctrl";

int screenProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    // The erase message carries the device context in wParam and the rectangle to erase in lParam.
    if (message == MSG_ERASEBKGND)
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    return DefaultControlProc(hWnd, message, wParam, lParam);
}

const gal_pixel kScreenParent = 0x001F, kOwn = 0xF800, kSkin = 0x07E0;

class OwnOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        ASSERT_TRUE(quorctrl_register(kScreenClass, kOwn, screenProc));
        m_main = makeMainWindow(200, 120, WS_VISIBLE, kScreenParent);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override
    {
        // The windows go before their class is unregistered, since the controls in the main window
        // are instances of it.
        DestroyMainWindow(m_main);
        UnregisterWindowClass(kScreenClass);
    }
    HWND add(RECT rc, DWORD ex = 0)
    {
        // The rectangle is given by its corners, the call wants a size: {20, 20, 120, 80} becomes
        // 100 by 60 at (20, 20).
        return CreateWindowEx(kScreenClass, "", WS_VISIBLE, ex, 1, rc.left, rc.top, rc.right - rc.left,
                              rc.bottom - rc.top, m_main, 0);
    }

    CScreenSession m_screen{1, 200, 120};
    HWND m_main = 0;
};

TEST_F(OwnOnScreen, EraseWithARectangleChangesNothingOutsideIt)
{
    HWND c = add(RECT{20, 20, 120, 80});
    ASSERT_NE(HWND_INVALID, c);
    CShot before;
    ASSERT_TRUE(m_screen.dump(&before));
    // The control must be wholly in its own colour first, or the count of changed pixels at the
    // end would mean nothing.
    ASSERT_EQ(0, before.countOther(RECT{20, 20, 120, 80}, rgbOf(kOwn)));

    // A skin, erased over a part only, through a context of the caller's and
    // through one of its own.
    uint16_t px[1] = {static_cast<uint16_t>(kSkin)};
    // One pixel is enough for the skin: the erase has to spread it over the whole rectangle.
    BITMAP skin{};
    skin.bmBitsPerPixel = 16;
    skin.bmBytesPerPixel = 2;
    skin.bmWidth = 1;
    skin.bmHeight = 1;
    skin.bmPitch = 2;
    skin.bmBits = reinterpret_cast<uint8_t*>(px);
    SetWindowSkin(c, &skin);
    // In client coordinates. With the control at (20, 20), {10, 10, 40, 30} is {30, 30, 60, 50} on
    // the screen, and the second rectangle {60, 30, 90, 50} is {80, 50, 110, 70}.
    RECT part{10, 10, 40, 30};
    HDC hdc = GetClientDC(c);
    EXPECT_EQ(0, quorctrl_erasebkgnd(c, hdc, &part));
    ReleaseDC(hdc);
    RECT second{60, 30, 90, 50};
    EXPECT_EQ(0, quorctrl_erasebkgnd(c, 0, &second));
    SetWindowSkin(c, nullptr);
    CShot after;
    ASSERT_TRUE(m_screen.dump(&after));
    EXPECT_EQ(0, after.countOther(RECT{30, 30, 60, 50}, rgbOf(kSkin)));
    EXPECT_EQ(0, after.countOther(RECT{80, 50, 110, 70}, rgbOf(kSkin)));
    int changed = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            changed += before.at(x, y) == after.at(x, y) ? 0 : 1;
    // Two separate areas of 600 pixels make 1200. The two checks above prove the areas are filled,
    // so an exact total leaves no room for a changed pixel elsewhere.
    EXPECT_EQ(30 * 20 + 30 * 20, changed) << "no pixel outside the two rectangles";
}

TEST_F(OwnOnScreen, ATransparentControlShowsItsParentsColour)
{
    HWND opaque = add(RECT{10, 10, 90, 60});
    HWND clear = add(RECT{110, 10, 190, 60}, WS_EX_TRANSPARENT);
    ASSERT_NE(HWND_INVALID, opaque);
    ASSERT_NE(HWND_INVALID, clear);
    // The erase is asked for explicitly and done before the call returns, so the dump that follows
    // shows its result.
    EXPECT_EQ(1, InvalidateQOCtrlRectSync(clear, nullptr, 1));
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ(0, shot.countOther(RECT{10, 10, 90, 60}, rgbOf(kOwn)));
    EXPECT_EQ(0, shot.countOther(RECT{110, 10, 190, 60}, rgbOf(kScreenParent)));
}

}  // namespace
