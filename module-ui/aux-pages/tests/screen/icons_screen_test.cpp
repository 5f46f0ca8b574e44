// The top bar's status icons on the frame-buffer program's screen: each
// paints the frame of its strip that its state picks (frames side by side,
// each as wide as the icon is high), an icon without its image paints
// nothing, and the laser icon shows only while one of its states is set.
#include "gui/framework/CBitMap.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "module-ui/aux-pages/BrennTopBarIcons.h"

#include <gtest/gtest.h>

namespace {

using guitest::countDiff;
using guitest::CShot;

// The top bar's icon size: the strips hold two frames of it.
constexpr int kX = 40, kY = 30, kSize = 60;
const RECT kIcon{kX, kY, kX + kSize, kY + kSize};

class IconsScreen : public fwtest::ScreenTest {
protected:
    // The pixels of the icon's place that differ from frame `index` of the
    // strip; -1 without the strip.
    int DiffFromFrame(const CShot& s, const char* image, int index)
    {
        CBitMap* strip = CBitMap::LoadBitMap(image, m_main, -1, -1);
        BITMAP* bmp = strip ? static_cast<BITMAP*>(*strip) : nullptr;
        const int diff = bmp ? countDiff(s, kX, kY, *bmp, index * kSize, 0, kSize, kSize) : -1;
        if (strip)
            CBitMap::UnloadBitMap(strip);
        return diff;
    }
    // The icon's place as the window behind it has it.
    int DiffFromBackground(const CShot& s, const CShot& blank) const
    {
        int diff = 0;
        for (int y = kIcon.top; y < kIcon.bottom; ++y)
            for (int x = kIcon.left; x < kIcon.right; ++x)
                diff += s.at(x, y) == blank.at(x, y) ? 0 : 1;
        return diff;
    }
};

TEST_F(IconsScreen, InjectionIconsPaintTheFrameTheirStatusPicks)
{
    const CShot blank = shot();
    const struct {
        const char* image;
        bool alarm;
    } icons[] = {{"TB_BRENN_ALARM.png", true}, {"TB_BRENN_ERROR.png", false}};
    for (const auto& i : icons) {
        SCOPED_TRACE(i.image);
        std::unique_ptr<CBrennInjectionInfo> icon(i.alarm ? static_cast<CBrennInjectionInfo*>(new CBrennAlarmInfo())
                                                          : new CBrennErrorInfo());
        ASSERT_EQ(1, icon->createWindow(kX, kY, kSize, kSize, 40103, m_main, WS_VISIBLE, 0));
        const CShot off = shot();
        EXPECT_EQ(DiffFromFrame(off, i.image, 1), 0) << "frame 1 while not injecting";
        icon->setStatus(true);
        const CShot on = shot();
        EXPECT_EQ(DiffFromFrame(on, i.image, 0), 0) << "frame 0 while injecting";
        EXPECT_GT(DiffFromBackground(on, off), 0) << "the frames differ";
        icon->destroyWindow(0);
    }
    // An icon whose image is missing paints nothing over its parent.
    CBrennInjectionInfo missing("NO_SUCH_ICON.png");
    ASSERT_EQ(1, missing.createWindow(kX, kY, kSize, kSize, 40102, m_main, WS_VISIBLE, 0));
    missing.setStatus(true);
    EXPECT_EQ(DiffFromBackground(shot(), blank), 0);
    missing.destroyWindow(0);
}

TEST_F(IconsScreen, LaserIconShowsOnlyWhileOneStateIsSet)
{
    const CShot blank = shot();
    CBrennLaserInfo laser;
    ASSERT_EQ(1, laser.createWindow(kX, kY, kSize, kSize, 40101, m_main, 0, 0));
    const struct {
        bool on, off;
        int frame;  // -1: hidden
    } cases[] = {{false, false, -1}, {false, true, 0}, {true, false, 1}, {true, true, 1}, {false, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.off);
        laser.setStatus(c.on, c.off);
        const CShot s = shot();
        if (c.frame < 0)
            EXPECT_EQ(DiffFromBackground(s, blank), 0);
        else
            EXPECT_EQ(DiffFromFrame(s, "TB_LASER_2states.png", c.frame), 0);
    }
    laser.destroyWindow(0);
}

}  // namespace
