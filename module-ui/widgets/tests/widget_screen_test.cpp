// Widget base on the frame-buffer program: the colours of the caption bar,
// the boxed text and a widget's title, by screenshot region.
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiText.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

using guitest::CShot;
using guitest::inkBox;
using guitest::rgbOf;

namespace {

class CTitleOnly : public CGuiObject {
public:
    explicit CTitleOnly(const char* title) : CGuiObject(title) {}
    bool IsValid() override { return true; }
    bool CanFocus() override { return false; }
    void updateData() override {}
};

bool empty(const RECT& r)
{
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

class WidgetScreenTest : public fwtest::ScreenTest {};

TEST_F(WidgetScreenTest, TheCaptionBarTheBoxedTextAndTheTitleHaveTheirColours)
{
    CGuiLabel label("Interface", nullptr);
    CGuiText text("A long text that wraps over more than one line", nullptr, false);
    CTitleOnly titled("Rate");
    ASSERT_EQ(1, label.createWindow(10, 10, 200, 27, 1, m_main));
    ASSERT_EQ(1, text.createWindow(10, 50, 200, 60, 2, m_main));
    ASSERT_EQ(1, titled.createWindow(10, 120, 200, 27, 3, m_main));
    const CShot s = shot();

    // Dark blue bar in a black outline, the caption centred in light white.
    EXPECT_EQ(0, s.countOther(RECT{11, 11, 209, 13}, rgbOf(PIXEL_darkblue)));
    EXPECT_EQ(0, s.countOther(RECT{10, 10, 210, 11}, rgbOf(PIXEL_black)));
    EXPECT_EQ(0, s.countOther(RECT{10, 10, 11, 36}, rgbOf(PIXEL_black)));
    const RECT caption = inkBox(s, RECT{11, 11, 209, 35}, rgbOf(PIXEL_lightwhite));
    ASSERT_FALSE(empty(caption));
    EXPECT_NEAR(110, (caption.left + caption.right) / 2, 3);
    EXPECT_NEAR(23, (caption.top + caption.bottom) / 2, 3);

    // Light white box, black text from its top, wrapped onto a second line.
    EXPECT_EQ(0, s.countOther(RECT{11, 100, 209, 108}, rgbOf(PIXEL_lightwhite)));
    const RECT words = inkBox(s, RECT{11, 51, 209, 108}, rgbOf(PIXEL_black));
    ASSERT_FALSE(empty(words));
    EXPECT_LT(words.top, 58);
    EXPECT_GT(words.bottom - words.top, 20);

    // The title left in the label column, nothing of it right of the column.
    const RECT title = inkBox(s, RECT{10, 120, 210, 147}, rgbOf(PIXEL_lightwhite));
    ASSERT_FALSE(empty(title));
    EXPECT_GE(title.left, 12);
    EXPECT_LT(title.left, 16);
    EXPECT_LE(title.right, 108);
}

TEST_F(WidgetScreenTest, AlignmentMovesTheTitleWithinItsColumn)
{
    CTitleOnly right("Rate");
    right.setHAlign(DT_RIGHT);
    right.setLabelWidth(150);
    ASSERT_EQ(1, right.createWindow(10, 10, 200, 27, 1, m_main));
    const RECT title = inkBox(shot(), RECT{10, 10, 210, 37}, rgbOf(PIXEL_lightwhite));
    ASSERT_FALSE(empty(title));
    EXPECT_GT(title.left, 100);
    EXPECT_LE(title.right, 158);
    EXPECT_GE(title.right, 150);
}

}  // namespace
