// ostrum end to end on the results page: "Results" on the home page opens
// it on "Summary" with its tab strip and the summary's sheet; after
// ":RX:LINE SDH;" over the remote port "Errors/Alarms" shows the skyline
// and the selector's ">" steps to the next page; after ":DEBUG:TEMP TRUE;"
// "Signal" steps on to the temperature sheet, the last page, which has no
// title band. Every step waits until the screen shows what it is for.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

// The home page's "Results" button (first of the second row).
constexpr int kResultsX = ostrumtest::HomeButtonX(1), kResultsY = ostrumtest::HomeButtonY(2);
const RECT kHomeButtons{290, 70, 730, 300};
// The tab strip: two rows, the current tab's row (Summary, Errors/Alarms,
// Signal) next to the sheet.
const RECT kTabs{141, 61, 658, 121};
constexpr int kTabRowY = 106, kAlarmsTabX = 399, kSignalTabX = 571;
// A sheet's title band at the top of the sheet, and the page selector's
// ">" at the right of its 240 x 30 box under the sheet.
const RECT kBand{141, 125, 658, 150};
constexpr int kNextPageX = 500, kNextPageY = 428;

// Mostly black with a text in it: a title band.
bool Band(const guitest::CShot& shot)
{
    int light = 0, dark = 0;
    for (int y = kBand.top; y < kBand.bottom; ++y)
        for (int x = kBand.left; x < kBand.right; ++x) {
            const guitest::SRgb c = shot.at(x, y);
            if (c.r < 40 && c.g < 40 && c.b < 40)
                ++dark;
            else
                ++light;
        }
    return light > 20 && dark > 3 * light;
}

class OstrumResultsUi : public ostrumtest::OstrumSession {
protected:
    void OpenResults()
    {
        ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) {
            const RECT buttons = Ink(shot, kHomeButtons);
            return buttons.right > buttons.left;
        })) << "no home buttons";
        Tap(kResultsX, kResultsY);
        ASSERT_TRUE(ostrum->WaitForError("goto home bert page...", feldantest::Seconds(20))) << ostrum->Error();
    }
    // Taps and waits until the band changed.
    bool TapChangesBand(int x, int y)
    {
        guitest::CShot before;
        if (!Shot(&before))
            return false;
        Tap(x, y);
        return Changes(before, kBand);
    }
};

TEST_F(OstrumResultsUi, TheTabsTheirPlaceholdersAndThePagesTheSignalHolds)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    OpenResults();
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        const RECT ink = Ink(shot, kTabs);
        return ink.right - ink.left > 300 && Band(shot);
    })) << "no tab strip or no summary band";

    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;"), Replies{"OK"});
    ASSERT_TRUE(TapChangesBand(kAlarmsTabX, kTabRowY)) << "Errors/Alarms shows nothing new";
    EXPECT_TRUE(ScreenShows(Band)) << "the skyline's band";
    EXPECT_TRUE(TapChangesBand(kNextPageX, kNextPageY)) << "the selector does not step";
    EXPECT_TRUE(ScreenShows(Band)) << "the next page's band";

    ASSERT_EQ(ostrum->Remote(":DEBUG:TEMP TRUE;"), Replies{"OK"});
    ASSERT_TRUE(TapChangesBand(kSignalTabX, kTabRowY)) << "Signal shows nothing new";
    // Step to the last page: the temperature sheet, a grid without a band.
    bool temperature = false;
    for (int i = 0; i < 4 && !temperature; ++i) {
        Tap(kNextPageX, kNextPageY);
        temperature = ScreenShows([](const guitest::CShot& shot) { return !Band(shot); });
    }
    EXPECT_TRUE(temperature) << "no temperature sheet after the signal's pages";
    EXPECT_EQ(Terminate() != -1, true);
}

}  // namespace
