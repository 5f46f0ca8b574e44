// ostrum end to end on the results page: "Results" on the home page opens
// it on "Summary" with its tab strip and the summary grid's blue info line;
// after
// ":RX:LINE SDH;" over the remote port "Errors/Alarms" shows the skyline
// and the selector's ">" steps to the next page, the SDH error grid under
// its rate heading; after ":DEBUG:TEMP TRUE;"
// "Signal" steps on to the temperature sheet, the last page, which has no
// title band. On an optical STM-1, "Start" in the tool box and the
// stand-in's loss of signal turn the summary's "LOS Alarm" row and the
// verdict bar red, and clearing it turns both yellow; the selector's next
// page is the receive SDH diagram with the VC-4 path dark yellow, and after
// ":RX:SDH:VC:TYPE VC12;" the page entered again lights TU-12 instead.
// Every step waits until the screen shows what it is for.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;
using ostrumtest::kHomeButtons;
using ostrumtest::kStartY;
using ostrumtest::kToolX;

// The home page's "Results" button (first of the second row).
constexpr int kResultsX = ostrumtest::HomeButtonX(1), kResultsY = ostrumtest::HomeButtonY(2);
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

// The summary grid's info line: a blue band at the top of the sheet.
bool InfoLine(const guitest::CShot& shot)
{
    int blue = 0;
    for (int y = kBand.top; y < kBand.bottom; ++y)
        for (int x = kBand.left; x < kBand.right; ++x) {
            const guitest::SRgb c = shot.at(x, y);
            blue += c.b > 200 && c.r < 40 && c.g < 40;
        }
    return blue > (kBand.right - kBand.left) * (kBand.bottom - kBand.top) / 2;
}

// The sheet's top left on the screen, the summary's rows 27 pixels high
// from there (the info line first, then "LOS Alarm"), and the value boxes
// right of the 118-pixel labels.
constexpr int kSheetX = 141, kSheetY = 124, kSheetRowHeight = 27, kSheetValueX = kSheetX + 120;
const RECT kLosValue{kSheetValueX, kSheetY + kSheetRowHeight + 2, 655, kSheetY + 2 * kSheetRowHeight - 2};
// Below the LOS row down to the selector: where the verdict bar is.
const RECT kBelowLos{kSheetX + 2, kSheetY + 2 * kSheetRowHeight, 655, 410};
// The Summary tab.
constexpr int kSummaryTabX = 227;

int Count(const guitest::CShot& shot, const RECT& rc, bool (*is)(const guitest::SRgb&))
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += is(shot.at(x, y));
    return n;
}
bool Red(const guitest::SRgb& c)
{
    return c.r > 200 && c.g < 60 && c.b < 60;
}
bool Yellow(const guitest::SRgb& c)
{
    return c.r > 200 && c.g > 200 && c.b < 60;
}
bool DarkYellow(const guitest::SRgb& c)
{
    return c.r > 100 && c.r < 160 && c.g > 100 && c.g < 160 && c.b < 40;
}
bool LightGrey(const guitest::SRgb& c)
{
    return c.r > 170 && c.r < 215 && c.g > 170 && c.g < 215 && c.b > 170 && c.b < 215;
}
// A diagram box's fill, by its left inner edge at mid-height.
bool BoxIs(const guitest::CShot& shot, int left, int top, int height, bool (*is)(const guitest::SRgb&))
{
    return is(shot.at(kSheetX + left + 3, kSheetY + top + height / 2));
}

// Mostly dark blue with a text in it: a grid's heading bar in the same place.
bool Heading(const guitest::CShot& shot)
{
    int light = 0, blue = 0;
    for (int y = kBand.top; y < kBand.bottom; ++y)
        for (int x = kBand.left; x < kBand.right; ++x) {
            const guitest::SRgb c = shot.at(x, y);
            if (c.r < 40 && c.g < 40 && c.b > 90)
                ++blue;
            else
                ++light;
        }
    return light > 20 && blue > 3 * light;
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
        return ink.right - ink.left > 300 && InfoLine(shot);
    })) << "no tab strip or no summary info line";

    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;"), Replies{"OK"});
    ASSERT_TRUE(TapChangesBand(kAlarmsTabX, kTabRowY)) << "Errors/Alarms shows nothing new";
    EXPECT_TRUE(ScreenShows(Band)) << "the skyline's band";
    EXPECT_TRUE(TapChangesBand(kNextPageX, kNextPageY)) << "the selector does not step";
    EXPECT_TRUE(ScreenShows(Heading)) << "the SDH error grid's heading";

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

TEST_F(OstrumResultsUi, TheSummaryFollowsALossOfSignalAndTheDiagramThePath)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    OpenResults();
    ASSERT_TRUE(ScreenShows(InfoLine)) << "no summary";

    Tap(kToolX, kStartY);
    ASSERT_TRUE(feldantest::Eventually([&] {
        return ostrum->Remote(":STATUS?;") == Replies{"1;", "OK"};
    })) << "not started";
    ASSERT_EQ(ostrum->Control("poke 1 0x02"), "ok\n");
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        return Count(shot, kLosValue, Red) > 10 && Count(shot, kBelowLos, Red) > 5000;
    })) << "LOS Alarm and the bar not red";
    ASSERT_EQ(ostrum->Control("poke 1 0x00"), "ok\n");
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        return Count(shot, kLosValue, Yellow) > 10 && Count(shot, kBelowLos, Yellow) > 5000 &&
               Count(shot, kBelowLos, Red) < 100;
    })) << "LOS Alarm and the bar not yellow once cleared";

    // The receive SDH diagram: AUG, AU4 and VC4 dark yellow, TU12 light grey.
    Tap(kNextPageX, kNextPageY);
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        return BoxIs(shot, 20, 25 + 40, 40, DarkYellow) && BoxIs(shot, 200, 25 + 100, 20, DarkYellow) &&
               BoxIs(shot, 260, 25 + 180, 40, DarkYellow) && BoxIs(shot, 80, 25 + 180, 40, LightGrey);
    })) << "no receive diagram with the VC-4 path";

    // The engine takes no setting while it measures.
    ASSERT_EQ(ostrum->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(feldantest::Eventually([&] { return ostrum->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    ASSERT_EQ(ostrum->Remote(":RX:SDH:VC:TYPE VC12;"), Replies{"OK"});
    Tap(kAlarmsTabX, kTabRowY);
    ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) { return !InfoLine(shot); })) << "Errors/Alarms";
    Tap(kSummaryTabX, kTabRowY);
    ASSERT_TRUE(ScreenShows(InfoLine)) << "the summary again";
    Tap(kNextPageX, kNextPageY);
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        return BoxIs(shot, 80, 25 + 180, 40, DarkYellow) && BoxIs(shot, 200, 25 + 140, 20, DarkYellow) &&
               BoxIs(shot, 260, 25 + 180, 40, LightGrey);
    })) << "TU-12 not dark yellow after the VC type changed";
    EXPECT_EQ(Terminate() != -1, true);
}

}  // namespace
