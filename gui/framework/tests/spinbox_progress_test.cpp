// The spin box and progress bar wrappers: their results without window and
// when the kit control refuses, and a tap on an arrow reaching the parent.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CProgressBar.h"

#include <gtest/gtest.h>

using namespace fwtest;
using guitest::CShot;
using guitest::rgbOf;

namespace {

class SpinAndProgress : public ScreenTest {
protected:
    // Turns the rectangle's corners into the position and size that createWindow() takes: {10, 10,
    // 210, 40} becomes 200 by 30 at 10, 10. It hands back the same pointer, and the test that made
    // the object deletes it.
    template <typename T>
    T* make(T* obj, RECT rc)
    {
        EXPECT_EQ(1, obj->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 30003, m_main,
                                       WS_VISIBLE, 0));
        return obj;
    }
};

TEST_F(SpinAndProgress, ASpinBoxOfNoPositionsHasOne)
{
    auto* spin = make(new CHorizSpinBox("Page %d of %d", 0), RECT{10, 10, 210, 40});
    int size = -1;
    EXPECT_EQ(0, spin->getSize(&size));
    EXPECT_EQ(1, size);
    EXPECT_EQ(1, spin->isHorizSpinBox());
    EXPECT_TRUE(spin->getWindowStyle() & WS_TABSTOP);
    EXPECT_EQ(-1, spin->setSize(0)) << "refused before the kit";
    EXPECT_EQ(0, spin->setSize(3));
    EXPECT_EQ(0, spin->getSize(&size));
    EXPECT_EQ(3, size);
    delete spin;
}

TEST_F(SpinAndProgress, AnIndexOutOfRangeLeavesTheTextAlone)
{
    auto* spin = make(new CHorizSpinBox("Page %d of %d", 3), RECT{10, 10, 210, 40});
    ASSERT_EQ(0, spin->setCurIndex(1));
    // The arrows take 48 pixels at each end and one more is left out, so columns 59 to 160 are
    // compared and no arrow pixel can count as a difference.
    const RECT text{10 + 49, 10, 210 - 49, 40};  // between the 48 px arrows
    HWND h = spin->getHwnd();
    auto shows = [&](const char* t) {
        return guitest::countDiffText(shot(), text, t, GetWindowFont(h), GetVCtrlFgColor(h, 0), GetVCtrlBkColor(h, 0),
                                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    // Indexes start at 0 and the text at 1, so index 1 reads "Page 2 of 3". The result is the
    // number of differing pixels, and 0 means the text matches exactly.
    EXPECT_EQ(0, shows("Page 2 of 3"));
    // With 3 positions the last index is 2, so 3 is the first one refused.
    EXPECT_EQ(-1, spin->setCurIndex(3));
    EXPECT_EQ(0, shows("Page 2 of 3"));
    int index = 7;
    EXPECT_EQ(0, spin->getCurIndex(&index));
    EXPECT_EQ(1, index);
    delete spin;
}

TEST_F(SpinAndProgress, WithoutWindowEveryCallFails)
{
    CHorizSpinBox spin("Page %d of %d", 4);
    // The 7 shows that the failing getters still write their output: -1 for the two indexes, 0 for
    // the size. It is set again before each call so that an earlier result cannot pass for a new
    // one.
    int value = 7;
    EXPECT_EQ(-1, spin.getCurIndex(&value));
    EXPECT_EQ(-1, value);
    value = 7;
    EXPECT_EQ(-1, spin.getSelIndex(&value));
    EXPECT_EQ(-1, value);
    value = 7;
    EXPECT_EQ(-1, spin.getSize(&value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(-1, spin.setCurIndex(0));
    EXPECT_EQ(-1, spin.setSize(2));
    CProgressBar bar("bar");
    EXPECT_EQ(-1, bar.setRange(0, 10));
    EXPECT_EQ(-1, bar.setStep(1));
    EXPECT_EQ(-1, bar.setPos(1));
}

TEST_F(SpinAndProgress, AnArrowTapReachesTheParentWithTheSpinBox)
{
    auto* spin = make(new CHorizSpinBox("Page %d of %d", 4), RECT{10, 10, 210, 40});
    // The box ends at column 210 and its right arrow is 48 pixels wide, so 205 falls on that
    // arrow.
    ASSERT_TRUE(tap(205, 25));
    EXPECT_EQ((std::vector<CCommandMain::SCommand>{{30003, VHSN_SELCHANGED, spin}}), m_main->commands);
    int selected = -1, current = -1;
    EXPECT_EQ(0, spin->getSelIndex(&selected));
    EXPECT_EQ(0, spin->getCurIndex(&current));
    // The tap moves only the selected index to 1. The current index stays 0 until the program
    // accepts the change with setCurIndex().
    EXPECT_EQ(1, selected);
    EXPECT_EQ(0, current);
    EXPECT_EQ(0, spin->setCurIndex(selected));
    EXPECT_EQ(0, spin->getCurIndex(&current));
    EXPECT_EQ(1, current);
    delete spin;
}

TEST_F(SpinAndProgress, TheBarsRangeAndItsColours)
{
    auto* bar = make(new CProgressBar("bar"), RECT{10, 10, 210, 30});
    EXPECT_EQ(1, bar->isProgressBar());
    // An empty range is refused, but reversed ends are put in order: 100, 0 becomes 0 to 100. A
    // step may be as large as the range, so 100 passes and 101 fails.
    EXPECT_EQ(-1, bar->setRange(5, 5));
    EXPECT_EQ(0, bar->setRange(100, 0));
    EXPECT_EQ(0, bar->setStep(100)) << "the range is 0 to 100";
    EXPECT_EQ(-1, bar->setStep(101));
    // At the end of its range the bar is full, so the sampled area, 3 pixels in from the control's
    // edge, is certain to be covered.
    EXPECT_EQ(0, bar->setPos(100));
    CShot s = shot();
    EXPECT_EQ(0, s.countOther(RECT{13, 13, 20, 27}, rgbOf(PIXEL_blue))) << "a blue bar";
    bar->enableWindow(0);
    s = shot();
    EXPECT_EQ(0, s.countOther(RECT{13, 13, 20, 27}, rgbOf(PIXEL_darkgray))) << "dark grey while disabled";
    delete bar;
}

}  // namespace
