// ostrum end to end with the build's drawn images (the set a user runs): the
// top bar's error, alarm and laser icons are pictures, not cells of one
// colour, and each shows the frame of its image that its state names, as
// the kit loads it: frame 1 while an injection is off, 0 while it runs; the
// laser's frame 0 while an optical transmitter's laser is off, 1 when on.
// The LED menu's Signal LED follows the loss of signal: red (the alarm's
// icon) while the USB server stand-in's receiver has no signal, green (the
// clear icon) once the loop cable brings it, red again when pulled. During a
// measurement a loss that has gone leaves the LED flashing its history, and
// the menu's History key clears it: the LED is green at its next paint, the
// engine's LOS:HIST is cleared and a box says so.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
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
// The LED menu's first row (Signal), in the menu's client area (inside its
// 1-pixel border, under the 60-pixel top bar): 50 below its top, a big LED
// of 28 x 28 centred in the row's 48 and in the 40 after a 5-pixel margin.
// The module's LEDs draw the LED control's default strip, 20 x 20 icons,
// centred in the LED.
constexpr int kMenuX = 1, kMenuY = 61, kBigLed = 28, kLed = 20;
constexpr int kSignalLedX = kMenuX + 5 + (40 - kBigLed) / 2 + (kBigLed - kLed) / 2;
constexpr int kSignalLedY = kMenuY + 50 + (48 - kBigLed) / 2 + (kBigLed - kLed) / 2;
// The LED's icons by state: 2 for an alarm now, 1 for clear.
constexpr int kAlarmIcon = 2, kClearIcon = 1;
// The menu's History key below the LED panel, and the middle of the page
// area, where an information box shows.
constexpr int kHistoryKeyX = 60, kHistoryKeyY = 322;
constexpr RECT kHistoryBoxArea{300, 200, 500, 300};

bool Reddish(const guitest::SRgb& c)
{
    return c.r > c.g + 60 && c.r > c.b + 60;
}
bool Greenish(const guitest::SRgb& c)
{
    return c.g > c.r + 60 && c.g > c.b + 40;
}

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
    // Waits until the square of the size at (x, y) shows the image's frame
    // and the shot meets the condition, if any; else says what differs.
    ::testing::AssertionResult ShowsFrame(int x, const BITMAP& image, int frame, int y = 0, int size = kIcon,
                                          const std::function<bool(const guitest::CShot&)>& also = nullptr)
    {
        int differ = -1;
        bool held = false;
        if (Eventually([&] {
                guitest::CShot shot;
                if (!Shot(&shot))
                    return false;
                differ = guitest::countDiff(shot, x, y, image, frame * size, 0, size, size);
                held = !also || also(shot);
                return differ == 0 && held;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differ << " pixels differ from frame " << frame
                                             << (held ? "" : "; the shot's colours are not the state's");
    }
    // Whether a fifth of the Signal LED's pixels are in the tint.
    static bool Tinted(const guitest::CShot& shot, bool (*tint)(const guitest::SRgb&))
    {
        int n = 0;
        for (int y = kSignalLedY; y < kSignalLedY + kLed; ++y)
            for (int x = kSignalLedX; x < kSignalLedX + kLed; ++x)
                n += tint(shot.at(x, y)) ? 1 : 0;
        return n > kLed * kLed / 5;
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

TEST_F(OstrumImagesUi, TheSignalLedIsRedWithoutSignalAndGreenWithTheLoopPlugged)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    const BITMAP& led = Image("MISC_LEDL_4states.png");
    ASSERT_EQ(4u * kLed, led.bmWidth);
    const auto red = [](const guitest::CShot& shot) { return Tinted(shot, Reddish); };
    const auto green = [](const guitest::CShot& shot) { return Tinted(shot, Greenish); };
    // No cable: the stand-in's receiver has lost the signal.
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kAlarmIcon, kSignalLedY, kLed, red));
    ASSERT_EQ(ostrum->Control("loop on"), "ok on\n");
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kClearIcon, kSignalLedY, kLed, green));
    ASSERT_EQ(ostrum->Control("loop off"), "ok off\n");
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kAlarmIcon, kSignalLedY, kLed, red));
    EXPECT_NE(Terminate(), -1);
}

TEST_F(OstrumImagesUi, TheHistoryKeyClearsTheFlashingHistoryAndSaysSo)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    const BITMAP& led = Image("MISC_LEDL_4states.png");
    ASSERT_EQ(Replies{"OK"}, ostrum->Remote(":RX:RESULT:ADD \"LOS:HIST\";:START;"));
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kAlarmIcon, kSignalLedY, kLed)) << "no signal: red";
    // The history holds the loss once a second of the test has seen it: the
    // loop goes on after that, or the loss may never reach the history.
    ASSERT_TRUE(Eventually([&] { return ostrum->Remote(":RX:RESULT?;") == Replies{"LOS:HIST,TRUE;", "OK"}; }));
    ASSERT_EQ(ostrum->Control("loop on"), "ok on\n");
    // The loss has gone, its history holds: the LED flashes red and green.
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kClearIcon, kSignalLedY, kLed));
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kAlarmIcon, kSignalLedY, kLed)) << "the history's flash";

    guitest::CShot before;
    ASSERT_TRUE(Shot(&before));
    Tap(kHistoryKeyX, kHistoryKeyY);
    EXPECT_TRUE(Changes(before, kHistoryBoxArea)) << "the box";
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":RX:RESULT?;") != Replies{"LOS:HIST,TRUE;", "OK"};
    })) << "LOS:HIST cleared";
    // The LEDs paint their state on the frame's LED timer: green at its next
    // tick, and from then on no red frame over two flash periods.
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kClearIcon, kSignalLedY, kLed)) << "green after History";
    const auto started = std::chrono::steady_clock::now();
    int shots = 0, red = 0;
    while (std::chrono::steady_clock::now() - started < std::chrono::seconds(2)) {
        guitest::CShot shot;
        if (!Shot(&shot))
            continue;
        ++shots;
        red += guitest::countDiff(shot, kSignalLedX, kSignalLedY, led, kAlarmIcon * kLed, 0, kLed, kLed) == 0 ? 1 : 0;
    }
    EXPECT_GT(shots, 2);
    EXPECT_EQ(0, red) << "the history flash after History";
    EXPECT_TRUE(ShowsFrame(kSignalLedX, led, kClearIcon, kSignalLedY, kLed));
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
