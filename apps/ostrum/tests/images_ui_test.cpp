// ostrum end to end with the build's drawn images (the set a user runs): the
// top bar's error, alarm and laser icons are pictures, not cells of one
// colour, and each shows the frame of its image that its state names, as
// the kit loads it: frame 1 while an injection is off, 0 while it runs; the
// laser's frame 0 while an optical transmitter's laser is off, 1 when on.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// The module's top-bar icons: 60 x 60 at the bar's top, the laser six icon
// widths left of the bar's right edge, alarm and error one and two further.
constexpr int kIcon = 60;
constexpr int kErrorX = 320, kAlarmX = 380, kLaserX = 440;
// A picture has more colours than a cell of the test pattern (fill, border
// and digit).
constexpr size_t kMinColours = 8;

class OstrumImagesUi : public ostrumtest::OstrumSession {
protected:
    OstrumImagesUi() { imageSet = OSTRUM_DRAWN_RES_DIR; }
    void TearDown() override
    {
        for (BITMAP& b : m_images)
            UnloadBitmap(&b);
        OstrumSession::TearDown();
    }
    // The image of the drawn set as the kit loads it.
    const BITMAP& Image(const char* file)
    {
        m_images.emplace_back();
        BITMAP& b = m_images.back();
        EXPECT_EQ(ERR_BMP_OK, LoadBitmapFromFile(0, &b, (imageSet + "/res/bitmaps/" + file).c_str())) << file;
        return b;
    }
    // Waits until the icon at x shows the image's frame; else says what differs.
    ::testing::AssertionResult ShowsFrame(int x, const BITMAP& image, int frame)
    {
        int differ = -1;
        if (Eventually([&] {
                guitest::CShot shot;
                differ = Shot(&shot) ? guitest::countDiff(shot, x, 0, image, frame * kIcon, 0, kIcon, kIcon) : -1;
                return differ == 0;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differ << " pixels differ from frame " << frame;
    }
    static size_t Colours(const guitest::CShot& shot, int x)
    {
        std::set<uint32_t> seen;
        for (int y = 0; y < kIcon; ++y)
            for (int i = x; i < x + kIcon; ++i) {
                const guitest::SRgb c = shot.at(i, y);
                seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return seen.size();
    }

private:
    std::deque<BITMAP> m_images;  // stays in place as it grows
};

TEST_F(OstrumImagesUi, TopBarIconsShowTheFrameOfTheirState)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    const BITMAP& error = Image("TB_BRENN_ERROR.png");
    const BITMAP& alarm = Image("TB_BRENN_ALARM.png");
    const BITMAP& laser = Image("TB_LASER_2states.png");
    ASSERT_EQ(2u * kIcon, error.bmWidth);
    ASSERT_EQ(2u * kIcon, alarm.bmWidth);
    ASSERT_EQ(2u * kIcon, laser.bmWidth);

    // No injection: both show frame 1, each a picture.
    EXPECT_TRUE(ShowsFrame(kErrorX, error, 1));
    EXPECT_TRUE(ShowsFrame(kAlarmX, alarm, 1));
    guitest::CShot idle;
    ASSERT_TRUE(Shot(&idle));
    EXPECT_GE(Colours(idle, kErrorX), kMinColours);
    EXPECT_GE(Colours(idle, kAlarmX), kMinColours);

    // Each injection lights its own icon only.
    ASSERT_EQ(ostrum->Remote(":TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(ShowsFrame(kErrorX, error, 0));
    EXPECT_TRUE(ShowsFrame(kAlarmX, alarm, 1));
    ASSERT_EQ(ostrum->Remote(":TX:ALARM START;"), Replies{"OK"});
    EXPECT_TRUE(ShowsFrame(kAlarmX, alarm, 0));
    guitest::CShot injecting;
    ASSERT_TRUE(Shot(&injecting));
    EXPECT_GE(Colours(injecting, kErrorX), kMinColours);
    EXPECT_GE(Colours(injecting, kAlarmX), kMinColours);

    // An optical transmitter shows the laser icon: off, then on.
    ASSERT_EQ(ostrum->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"), Replies{"OK"});
    EXPECT_TRUE(ShowsFrame(kLaserX, laser, 0));
    ASSERT_EQ(ostrum->Remote(":TX:LASER TRUE;"), Replies{"OK"});
    EXPECT_TRUE(ShowsFrame(kLaserX, laser, 1));
    guitest::CShot lit;
    ASSERT_TRUE(Shot(&lit));
    EXPECT_GE(Colours(lit, kLaserX), kMinColours);
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
