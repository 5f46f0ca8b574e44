// Window objects on the frame-buffer program: what they draw through their
// contexts is on the screen, and a tap reaches the object under it.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CWnd.h"

#include <gtest/gtest.h>

using namespace fwtest;
using guitest::CShot;
using guitest::rgbOf;

namespace {

// The static control with a background of its own.
class CColouredCtrl : public CTestCtrl {
public:
    CColouredCtrl(const char* name, gal_pixel bk) : CTestCtrl(name), m_bk(bk) {}
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override
    {
        // The base fills all three colours first, so active and disabled keep its values and only
        // the normal one is replaced.
        CTestCtrl::getWndBkColors(normal, active, disabled);
        *normal = m_bk;
    }

private:
    gal_pixel m_bk;
};

TEST(WindowObjectsOnScreen, WhatTheObjectsDrawIsShownAndATapReachesTheChild)
{
    // The session is opened before the framework is set up, and the ASSERT ends the test early if
    // it failed, so nothing below runs without a screen to dump.
    guitest::CScreenSession screen(1, 160, 120);
    ASSERT_TRUE(screen.ok());
    useFramework();
    {
        // The block ends the life of the main window before leaveFramework() runs, so its
        // destructor still finds the framework in place.
        CTestMain main("main");
        main.paint = [](CDC* dc) {
            dc->setBrushColor(0x001F);
            dc->fillBox(0, 0, 160, 40);
            dc->setPenColor(0xFFE0);
            dc->lineEx(0, 50, 159, 50);
            dc->rectangle(100, 60, 149, 109);
        };
        CColouredCtrl* child = nullptr;
        main.makeChildren = [&](CWnd* self) {
            child = new CColouredCtrl("", 0xF800);
            ASSERT_EQ(1, child->createWindow(20, 60, 40, 30, 5, self, WS_VISIBLE, 0));
        };
        ASSERT_EQ(1, main.createWindow(0, 0, 160, 120, 30001, nullptr, WS_VISIBLE, 0));
        CShot shot;
        ASSERT_TRUE(screen.dump(&shot));
        ASSERT_EQ(160u, shot.width);
        EXPECT_EQ(0, shot.countOther(RECT{0, 0, 160, 40}, rgbOf(0x001F)));
        EXPECT_EQ(0, shot.countOther(RECT{0, 50, 160, 51}, rgbOf(0xFFE0)));
        // Both corners of rectangle(100, 60, 149, 109) are drawn, while a RECT excludes its right
        // and bottom. The top edge is therefore checked up to 150, the right edge is column 149
        // alone, and the inside runs from 101 up to but not including 149.
        EXPECT_EQ(0, shot.countOther(RECT{100, 60, 150, 61}, rgbOf(0xFFE0)));
        EXPECT_EQ(0, shot.countOther(RECT{149, 60, 150, 110}, rgbOf(0xFFE0)));
        EXPECT_EQ(0, shot.countOther(RECT{101, 61, 149, 109}, rgbOf(25328)));  // the window background inside
        EXPECT_EQ(0, shot.countOther(RECT{20, 60, 60, 90}, rgbOf(0xF800)));    // the child's own background

        // Entries left from creating and painting the windows would end the wait below at once,
        // before the tap had arrived.
        calls().clear();
        ASSERT_TRUE(screen.control("tap 30 70"));
        ASSERT_TRUE(guitest::pumpUntil([] { return !calls().empty(); }));
        // The position arrives relative to the child: 30 - 20 and 70 - 60 give 10 10.
        EXPECT_EQ(std::vector<std::string>{":down 10 10"}, calls());
    }
    leaveFramework();
}

}  // namespace
