// ostrum end to end with the module's bars: a home button opens its page
// (a placeholder until its class is built), the tool box's Start starts and
// Stop stops (the status query, the button and the top text follow), and on
// an optical transmitter "LASER On" switches the laser. The setup page opens
// on the Signal tab, whose boxes follow the engine and open their sheets
// (the RX hierarchy sheet sets the receiver's line); its General tab writes
// the engine's settings and shows changes made over the remote port.
// The RX structure box opens the diagram, whose boxes set the receiver's
// container; the RX pattern box opens the pattern sheet, which sets the
// receiver's pattern. The injection page sets the error rate, and "Err inj."
// starts the injection. Auto-config shows its band, its hint, "Fast" and "Start"; "Fast"
// takes the pattern test out of service and shows "Stop" until the search
// ends.
// Taps wait until the screen shows what they are for.

#include "apps/ostrum/tests/support/OstrumSession.h"
#include "kit/gdi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;
using ostrumtest::DarkBlue;
using ostrumtest::kHomeButtons;
using ostrumtest::kMeasurementsTabX;
using ostrumtest::kRowHeight;
using ostrumtest::kRowY0;
using ostrumtest::kSetupX;
using ostrumtest::kSetupY;
using ostrumtest::kTabY;
using ostrumtest::kToolX;
using ostrumtest::kValueX;
using ostrumtest::RowTitle;

// Screen places: the page area starts right of the 140-pixel menu and below
// the 60-pixel top bar; the tool box is the 140 pixels at the right.
constexpr int kRow0Y = 60 + 2 + 20, kRow6Y = 60 + 2 + 6 * 44 + 20;
// The rows of the start and stop buttons and of the laser buttons.
const RECT kRow0{670, 62, 790, 102};
const RECT kRow6{670, 326, 790, 366};
// The top bar's error and alarm icons (the right edge less eight and seven
// icon widths) and its laser icon, on the bar's own colour.
const RECT kInjectionIcons{320, 0, 440, 60};
const RECT kLaserIcon{440, 0, 500, 60};
// The top text: the upper half of the bar's text area, left of the icons.
const RECT kTopText{0, 0, 300, 30};
const guitest::SRgb kTopBarColour{183, 199, 239};

class OstrumModuleUi : public ostrumtest::OstrumSession {
protected:
    // Waits until the rectangle's pixels differ from those of `before`.
    bool RegionChanges(const guitest::CShot& before, const RECT& rc) { return Changes(before, rc); }
    std::string DiffBox(const guitest::CShot& before, const RECT& rc)
    {
        guitest::CShot now;
        if (!Shot(&now))
            return "no shot";
        RECT box{rc.right, rc.bottom, rc.left, rc.top};
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (!(now.at(x, y) == before.at(x, y))) {
                    box.left = std::min<int>(box.left, x);
                    box.top = std::min<int>(box.top, y);
                    box.right = std::max<int>(box.right, x + 1);
                    box.bottom = std::max<int>(box.bottom, y + 1);
                }
        return " changed " + std::to_string(box.left) + "," + std::to_string(box.top) + "-" +
               std::to_string(box.right) + "," + std::to_string(box.bottom);
    }
    // Pixels of the rectangle in another colour than the top bar's.
    int OnTheBar(const RECT& rc)
    {
        guitest::CShot shot;
        return Shot(&shot) ? shot.countOther(rc, kTopBarColour) : 0;
    }
    RECT InkNow(const RECT& rc)
    {
        guitest::CShot shot;
        RECT none{0, 0, 0, 0};
        return Shot(&shot) ? Ink(shot, rc) : none;
    }
    // ostrum on the home page with the remote port connected.
    void StartConnected()
    {
        Start({"--serial", "SN1"});
        WaitForHome();
        ASSERT_TRUE(ostrum->ConnectRemote());
    }
    // The home page's buttons are on the screen, so a tap on them lands.
    void WaitForHomeButtons()
    {
        ASSERT_TRUE(Eventually([&] {
            const RECT buttons = InkNow(kHomeButtons);
            return buttons.right > buttons.left;
        })) << "no home buttons";
    }
    void OpenSetup()
    {
        Tap(kSetupX, kSetupY);
        ASSERT_TRUE(ostrum->WaitForError("goto home setup page...", Seconds(20))) << ostrum->Error();
    }
    bool ShowsDarkBlue(const RECT& rc)
    {
        return ScreenShows([&](const guitest::CShot& shot) { return DarkBlue(shot, rc); });
    }
    // Opens the hierarchy sheet of the box at (boxX, boxY), keeps the screen
    // of it in `sheet`, opens the list of the row at rowY and takes its
    // second offered value (the list: its caption, the current value, then
    // each offered value).
    void PickOnSheet(int boxX, int boxY, const std::string& title, int rowY, guitest::CShot* sheet);
};

TEST_F(OstrumModuleUi, HomeButtonStartStopAndLaser)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());

    // The home page's buttons are on the screen before the tap.
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    // The injection icons show their "off" image; the laser icon is hidden
    // while the transmitter is electrical.
    EXPECT_TRUE(Eventually([&] { return OnTheBar(kInjectionIcons) > 0; })) << "no injection icons";
    EXPECT_TRUE(Eventually([&] { return OnTheBar(kTopText) > 0; })) << "no top text";
    EXPECT_EQ(OnTheBar(kLaserIcon), 0);
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    // The placeholder's tool box is up with its Start button before it is tapped.
    RECT row0{0, 0, 0, 0};
    ASSERT_TRUE(Eventually([&] {
        row0 = InkNow(kRow0);
        return row0.right > row0.left;
    })) << "no Start button";

    guitest::CShot withStart;
    ASSERT_TRUE(Shot(&withStart));
    Tap(kToolX, kRow0Y);
    ASSERT_TRUE(ostrum->WaitForError("top text \">Running...", Seconds(20))) << ostrum->Error();
    // Jump on start (on by default): the results page, the Stop in row 0.
    EXPECT_TRUE(ostrum->WaitForError("goto home bert page...", Seconds(20))) << ostrum->Error();
    EXPECT_EQ(ostrum->Remote(":STATUS?;"), (Replies{"1;", "OK"}));
    EXPECT_TRUE(RegionChanges(withStart, kRow0)) << "Stop in place of Start";
    EXPECT_TRUE(Eventually([&] { return OnTheBar(kTopText) > 0; })) << "no top text while running";

    Tap(kToolX, kRow0Y);
    ASSERT_TRUE(ostrum->WaitForError("status 0, top text \">Stopped...", Seconds(20))) << ostrum->Error();
    EXPECT_EQ(ostrum->Remote(":STATUS?;"), (Replies{"0;", "OK"}));

    guitest::CShot electrical;
    ASSERT_TRUE(Shot(&electrical));
    ASSERT_EQ(ostrum->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"), Replies{"OK"});
    // "LASER On" shows for an optical transmitter before it is tapped.
    ASSERT_TRUE(RegionChanges(electrical, kRow6)) << DiffBox(electrical, RECT{0, 0, 800, 480});
    // The laser icon shows its "off" image before the tap.
    EXPECT_TRUE(Eventually([&] { return OnTheBar(kLaserIcon) > 0; })) << "no laser icon";
    guitest::CShot laserOff;
    ASSERT_TRUE(Shot(&laserOff));
    Tap(kToolX, kRow6Y);
    EXPECT_TRUE(Eventually([&] { return ostrum->Remote(":TX:LASER?;") == Replies{"TRUE;", "OK"}; }));
    EXPECT_TRUE(RegionChanges(laserOff, kRow6)) << "\"LASER Off\" in its place";
    EXPECT_TRUE(RegionChanges(laserOff, kLaserIcon)) << "the laser icon lit";
    EXPECT_EQ(Terminate() != -1, true);
}

// The setup page's General tab and the drop-down list's SONET line.
constexpr int kGeneralTabX = 465;
constexpr int kSonetEntryX = 450, kSonetEntryY = 193;
// The Signal tab's TX heading: dark blue left of its caption.
const RECT kSheetBand{160, 106, 240, 130};

RECT RowValue(int row)
{
    return RECT{400, kRowY0 + row * kRowHeight + 3, 630, kRowY0 + (row + 1) * kRowHeight - 3};
}

TEST_F(OstrumModuleUi, SetupGeneralTabWritesAndFollowsTheEngine)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    // The Signal tab's placeholder: its dark blue title band.
    guitest::SRgb band{0, 0, 0};
    ASSERT_TRUE(ScreenShows([&](const guitest::CShot& shot) {
        band = shot.at(kSheetBand.left, kSheetBand.top);
        return DarkBlue(shot, kSheetBand);
    })) << "no Signal heading: "
        << int(band.r) << "," << int(band.g) << "," << int(band.b);

    guitest::CShot signal;
    ASSERT_TRUE(Shot(&signal));
    Tap(kGeneralTabX, kTabY);
    // The General rows in place of the band: "SDH/SONET" is row 2.
    ASSERT_TRUE(RegionChanges(signal, RowValue(2))) << "no General rows";
    ASSERT_TRUE(Eventually([&] {
        guitest::CShot shot;
        return Shot(&shot) && shot.countOther(kSheetBand, band) > 0;
    }));

    guitest::CShot sdh;
    ASSERT_TRUE(Shot(&sdh));
    EXPECT_EQ(ostrum->Remote(":SONET?;"), (Replies{"FALSE;", "OK"}));
    Tap(kValueX, kRowY0 + 2 * kRowHeight + kRowHeight / 2);
    // The drop-down over the rows, then its SONET line.
    ASSERT_TRUE(RegionChanges(sdh, RECT{300, 180, 500, 380})) << "no drop-down";
    Tap(kSonetEntryX, kSonetEntryY);
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":SONET?;") == Replies{"TRUE;", "OK"};
    })) << ostrum->Remote(":SONET?;").front();
    // "STS1 Bulk data columns" takes row 3; "Results on start" moves down.
    EXPECT_TRUE(RegionChanges(sdh, RowTitle(3))) << "no STS1 row";
    EXPECT_TRUE(RegionChanges(sdh, RowTitle(6))) << "the rows below moved down";

    // A change over the remote port shows on the open tab at the next refresh.
    guitest::CShot quiet;
    ASSERT_TRUE(Shot(&quiet));
    ASSERT_EQ(ostrum->Remote(":AUDIBLE:ALARM TRUE;"), Replies{"OK"});
    EXPECT_TRUE(RegionChanges(quiet, RowValue(0))) << "\"ON\" on the Audible Alarm row";
    ASSERT_EQ(ostrum->Remote(":MEAS:CLK INT;"), Replies{"OK"});
    EXPECT_EQ(ostrum->Remote(":MEAS:CLK?;"), (Replies{"INT;", "OK"}));
    EXPECT_EQ(Terminate() != -1, true);
}

TEST_F(OstrumModuleUi, SetupMeasurementsFollowTheTriggerMode)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    ASSERT_TRUE(ShowsDarkBlue(kSheetBand)) << "no Signal heading";

    guitest::CShot signal;
    ASSERT_TRUE(Shot(&signal));
    Tap(kMeasurementsTabX, kTabY);
    // "Mode" alone in the Manual mode.
    ASSERT_TRUE(RegionChanges(signal, RowTitle(0))) << "no Mode row";
    guitest::CShot manual;
    ASSERT_TRUE(Shot(&manual));
    // Timed: the "Duration" label, the number and the units below "Mode".
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,10,SEC;"), Replies{"OK"});
    EXPECT_TRUE(RegionChanges(manual, RowTitle(2))) << "no duration rows";
    guitest::CShot timed;
    ASSERT_TRUE(Shot(&timed));
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,20,SEC;"), Replies{"OK"});
    EXPECT_TRUE(RegionChanges(timed, RowValue(2))) << "the duration shows 20";
    EXPECT_EQ(ostrum->Remote(":TRIG?;"), (Replies{"TIMED,0/0:0:20;", "OK"}));
    EXPECT_EQ(Terminate() != -1, true);
}

// The Signal tab's places: the RX heading's band left of its caption, the
// RX hierarchy box below it with its summary line, and, on a hierarchy
// sheet, its title band right of the caption and the Network Type row.
const RECT kRxHeadingBand{420, 106, 500, 130};
constexpr int kRxBoxX = 530, kRxBoxY = 150;
const RECT kRxHierarchySummary{420, 150, 640, 175};
const RECT kSheetTitleBand{460, 66, 640, 84};
constexpr int kNetworkRowY = 100;

void OstrumModuleUi::PickOnSheet(int boxX, int boxY, const std::string& title, int rowY, guitest::CShot* sheet)
{
    Tap(boxX, boxY);
    ASSERT_TRUE(ShowsDarkBlue(kSheetTitleBand)) << "no " << title << " sheet";
    ASSERT_TRUE(Shot(sheet));
    Tap(kValueX, rowY);
    ASSERT_TRUE(RegionChanges(*sheet, RECT{400, rowY + 14, 630, rowY + 80})) << "no drop-down";
    Tap(kSonetEntryX, kSonetEntryY);
}

TEST_F(OstrumModuleUi, SetupSignalTabOpensTheHierarchyAndFollowsTheEngine)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_EQ(ostrum->Remote(":RX:LINE?;"), (Replies{"PDH;", "OK"}));
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    // Both columns: the TX and RX headings.
    ASSERT_TRUE(Eventually([&] {
        guitest::CShot shot;
        return Shot(&shot) && DarkBlue(shot, kSheetBand) && DarkBlue(shot, kRxHeadingBand);
    })) << "no TX and RX headings";

    // A receive line set over the remote port shows in the RX box.
    guitest::CShot pdh;
    ASSERT_TRUE(Shot(&pdh));
    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;"), Replies{"OK"});
    EXPECT_TRUE(RegionChanges(pdh, kRxHierarchySummary)) << "the RX summary follows the remote line";
    ASSERT_EQ(ostrum->Remote(":RX:LINE PDH;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] {
        guitest::CShot shot;
        return Shot(&shot) && shot.countOther(kRxHierarchySummary, guitest::SRgb{0, 0, 0}) ==
                                  pdh.countOther(kRxHierarchySummary, guitest::SRgb{0, 0, 0});
    })) << "back to the PDH summary";

    // The RX hierarchy box opens "Hierarchy [Rx]"; "Network Type": the
    // drop-down, then its SDH line.
    guitest::CShot sheet;
    ASSERT_NO_FATAL_FAILURE(PickOnSheet(kRxBoxX, kRxBoxY, "Hierarchy [Rx]", kNetworkRowY, &sheet));
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":RX:LINE?;") == Replies{"SDH;", "OK"};
    })) << ostrum->Remote(":RX:LINE?;").front();
    EXPECT_EQ(ostrum->Remote(":RX:SDH:RATE?;"), (Replies{"STM1;", "OK"}));
    // The sheet shows the new line: "SDH" in the row, the SDH rate below.
    EXPECT_TRUE(RegionChanges(sheet, RECT{400, 90, 630, 112})) << "the Network Type row reads SDH";
    EXPECT_EQ(Terminate() != -1, true);
}

// A transmit high rate chosen on "Hierarchy [Tx]" reaches the module as
// the transmitter's pulse code (transmit register 0x061: 3 for 8M, 4 for 34M).
TEST_F(OstrumModuleUi, SetupTransmitHighRateReachesThePulseCode)
{
    constexpr int kTxBoxX = 270, kTxBoxY = 150;
    constexpr int kHighRateRowY = 127;
    constexpr int kPulseMode = 0x061;
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_EQ(ostrum->Remote(":TX:RATE:HI?;"), (Replies{"2M;", "OK"}));
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    ASSERT_TRUE(ShowsDarkBlue(kSheetBand)) << "no TX heading";
    // "High Rate" below "Network Type": the list, then its second offered rate.
    guitest::CShot sheet;
    ASSERT_NO_FATAL_FAILURE(PickOnSheet(kTxBoxX, kTxBoxY, "Hierarchy [Tx]", kHighRateRowY, &sheet));
    Replies rate;
    ASSERT_TRUE(Eventually([&] {
        rate = ostrum->Remote(":TX:RATE:HI?;");
        return rate != Replies{"2M;", "OK"};
    })) << "the high rate stays 2M";
    const std::string code = rate.front() == "8M;" ? "ok 0x03\n" : rate.front() == "34M;" ? "ok 0x04\n" : "";
    ASSERT_FALSE(code.empty()) << rate.front();
    const std::string written = "written " + std::to_string(kPulseMode);
    EXPECT_TRUE(Eventually([&] { return ostrum->Control(written) == code; })) << ostrum->Control(written);
    EXPECT_EQ(Terminate() != -1, true);
}

// The RX structure box opens the diagram of an SDH receiver; touching "VC4"
// (light grey, allowed) makes it the mapping and yellow, and "<Text" in the
// tool box shows the list sheet of the same direction.
TEST_F(OstrumModuleUi, SetupStructureDiagramSetsTheReceiversContainer)
{
    // The RX structure box: the fifth row of the column (heading 27, boxes
    // 52, arrows 13) below the hierarchy box's top at y 131.
    constexpr int kRxStructureY = 131 + 52 + 13 + 52 + 13 + 26;
    // The diagram's VC4 box at (410, 130) of the page, 75 x 30; the page
    // starts at (140, 60).
    const RECT kVc4Box{140 + 410 + 3, 60 + 130 + 3, 140 + 485 - 3, 60 + 160 - 3};
    constexpr int kToolRow5Y = 62 + 5 * 44 + 20;
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":RX:SDH:VC:TYPE?;"), (Replies{"VC12;", "OK"}));
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    ASSERT_TRUE(ShowsDarkBlue(kRxHeadingBand)) << "no RX heading";

    Tap(kRxBoxX, kRxStructureY);
    // The kit's light grey and yellow (palette entries 8 and 14, RGB 565).
    const guitest::SRgb lightGrey = guitest::rgbOf(0xC618), yellow = guitest::rgbOf(0xFFE0);
    ASSERT_TRUE(Eventually([&] {
        guitest::CShot shot;
        return Shot(&shot) && shot.countOther(kVc4Box, lightGrey) < (kVc4Box.right - kVc4Box.left) * 4;
    })) << "no diagram with an allowed VC4 box";
    Tap((kVc4Box.left + kVc4Box.right) / 2, kVc4Box.top + 3);
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":RX:SDH:VC:TYPE?;") == Replies{"VC4;", "OK"};
    })) << ostrum->Remote(":RX:SDH:VC:TYPE?;").front();
    EXPECT_TRUE(Eventually([&] {
        guitest::CShot shot;
        return Shot(&shot) && shot.at(kVc4Box.left + 1, kVc4Box.top + 1) == yellow;
    })) << "VC4 is yellow afterwards";

    // "<Text": the list sheet, its title band, the same value.
    Tap(kToolX, kToolRow5Y);
    EXPECT_TRUE(ShowsDarkBlue(kSheetTitleBand)) << "no Structure [Rx] list";
    EXPECT_EQ(ostrum->Remote(":RX:SDH:VC:TYPE?;"), (Replies{"VC4;", "OK"}));
    EXPECT_EQ(Terminate() != -1, true);
}

// The RX pattern box, the last of the RX column, opens "Pattern [Rx]"; its
// "PRBS Pattern" row lists the patterns after the current 2^15-1, and the
// second one offered, 2^23-1, becomes the receiver's pattern.
TEST_F(OstrumModuleUi, SetupPatternSheetSetsTheReceiversPattern)
{
    constexpr int kRxPatternY = 131 + 4 * (52 + 13) + 26;
    constexpr int kPatternRowY = 127;
    const RECT kPatternValue{400, kPatternRowY - 10, 630, kPatternRowY + 10};
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_EQ(ostrum->Remote(":RX:PRBS:PATT?;"), (Replies{"PRBS15;", "OK"}));
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    ASSERT_TRUE(ShowsDarkBlue(kRxHeadingBand)) << "no RX heading";
    guitest::CShot sheet;
    ASSERT_NO_FATAL_FAILURE(PickOnSheet(kRxBoxX, kRxPatternY, "Pattern [Rx]", kPatternRowY, &sheet));
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":RX:PRBS:PATT?;") == Replies{"PRBS23;", "OK"};
    })) << ostrum->Remote(":RX:PRBS:PATT?;").front();
    EXPECT_TRUE(RegionChanges(sheet, kPatternValue)) << "the row reads 2^23-1";
    EXPECT_EQ(Terminate() != -1, true);
}

// The home page's "Alarm/Error", first in the third row, opens the injection page.
TEST_F(OstrumModuleUi, HomePagesAlarmErrorButtonOpensTheInjectionPage)
{
    constexpr int kAlarmErrorX = ostrumtest::HomeButtonX(1), kAlarmErrorY = ostrumtest::HomeButtonY(3);
    const RECT kErrorCaptionBand{160, 172, 380, 176};
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    Tap(kAlarmErrorX, kAlarmErrorY);
    ASSERT_TRUE(ostrum->WaitForError("goto injection setup page...", Seconds(20))) << ostrum->Error();
    EXPECT_TRUE(ShowsDarkBlue(kErrorCaptionBand)) << "no Error caption";
    EXPECT_EQ(Terminate() != -1, true);
}

// The injection page, opened from the Setup page by the tool box's
// "Alarm/Err". With the rate flow set over the
// remote port its "Error Rate" row lists the rates, and the one chosen is
// the remote query's answer; "Err inj." then starts the injection: the
// stand-in logs its register writes and the top bar's error icon changes.
TEST_F(OstrumModuleUi, InjectionPageSetsTheErrorRateAndErrInjStartsIt)
{
    constexpr int kAlarmErrY = 62 + 3 * 44 + 20, kErrInjY = 62 + 44 + 20;
    // Rows 27 high from y 60: "Error Rate" is the tenth shown.
    constexpr int kErrorRateRowY = 60 + 8 * 27 + 14;
    // The list: its caption, the current rate, then each rate offered; the
    // second offered is 5E-4.
    constexpr int kRateEntryX = 450, kRateEntryY = 193;
    const RECT kErrorCaptionBand{160, 172, 380, 176};
    const RECT kErrorIcon{320, 0, 380, 60};
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_EQ(ostrum->Remote(":TX:ERROR:FLOW RATE;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":TX:ERROR:RATE?;"), (Replies{"1E-3;", "OK"}));
    ASSERT_EQ(ostrum->Remote(":TX:ERROR?;"), (Replies{"FALSE;", "OK"}));
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    ASSERT_TRUE(ShowsDarkBlue(kSheetBand)) << "no Signal heading";
    Tap(kToolX, kAlarmErrY);
    ASSERT_TRUE(ostrum->WaitForError("goto injection setup page...", Seconds(20))) << ostrum->Error();
    ASSERT_TRUE(ShowsDarkBlue(kErrorCaptionBand)) << "no Error caption";

    guitest::CShot page;
    ASSERT_TRUE(Shot(&page));
    Tap(kValueX, kErrorRateRowY);
    ASSERT_TRUE(RegionChanges(page, RECT{300, 130, 500, 390})) << "no drop-down";
    Tap(kRateEntryX, kRateEntryY);
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":TX:ERROR:RATE?;") == Replies{"5E-4;", "OK"};
    })) << ostrum->Remote(":TX:ERROR:RATE?;").front();
    EXPECT_TRUE(Eventually([&] {
        guitest::CShot now;
        return Shot(&now) && now.countOther(RECT{300, 130, 390, 165}, now.at(300, 130)) < 20;
    })) << "the drop-down stays";

    ASSERT_EQ(ostrum->Control("log clear"), "ok\n");
    guitest::CShot idle;
    ASSERT_TRUE(Shot(&idle));
    Tap(kToolX, kErrInjY);
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":TX:ERROR?;") == Replies{"TRUE;", "OK"};
    })) << "the injection did not start";
    // The default error, "2M CODE", is a line code: its rate generator's
    // registers lie from 0x140.
    EXPECT_TRUE(Eventually([&] { return ostrum->Control("log").find("write 0x014") != std::string::npos; }))
        << "no write of the line-code error generator in the stand-in's log";
    EXPECT_TRUE(RegionChanges(idle, kErrorIcon)) << "the error icon stays";
    EXPECT_EQ(Terminate() != -1, true);
}

TEST_F(OstrumModuleUi, AutoConfigShowsItsBandAndButtonsAndFastRuns)
{
    constexpr int kAutoConfigTabX = 595;
    // Its band over the sheet's width from y 96, the first report row under
    // it, and the bottom row: "Fast" and "Start" left and right of the
    // sheet's middle (x 399), "Stop" over the middle while a search runs.
    const RECT bandTop{150, 97, 650, 99};
    const RECT line{150, 126, 650, 156};
    const RECT bottom{150, 439, 650, 459};
    const RECT fast{324, 439, 394, 459}, start{404, 439, 474, 459}, middle{396, 439, 403, 459};
    const RECT fastOnly{324, 439, 362, 459}, startOnly{436, 439, 474, 459};
    const guitest::SRgb white{255, 255, 255};
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    // "Fast" takes the pattern test out of service: clear it first.
    ASSERT_EQ(ostrum->Remote(":RX:PRBS:OOS FALSE;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":RX:PRBS:OOS?;"), (Replies{"FALSE;", "OK"}));
    ASSERT_NO_FATAL_FAILURE(WaitForHomeButtons());
    ASSERT_NO_FATAL_FAILURE(OpenSetup());
    guitest::CShot signal;
    ASSERT_TRUE(Eventually([&] { return Shot(&signal) && DarkBlue(signal, kSheetBand); })) << "no Signal heading";
    Tap(kAutoConfigTabX, kTabY);
    guitest::CShot shot;
    ASSERT_TRUE(Eventually([&] {
        return Shot(&shot) && DarkBlue(shot, bandTop) && shot.countOther(fast, white) > 100 &&
               shot.countOther(start, white) > 100;
    })) << "no band with Fast and Start"
        << DiffBox(signal, RECT{140, 90, 660, 460});
    // The first line under the band: the hint in dark grey, not "not
    // available" nor a report (both black).
    const int pixels = (line.right - line.left) * (line.bottom - line.top);
    EXPECT_GT(pixels - shot.countOther(line, guitest::rgbOf(PIXEL_darkgray)), 30) << "no hint under the band";
    EXPECT_EQ(pixels, shot.countOther(line, guitest::SRgb{0, 0, 0}))
        << "a line under the band: \"not available\" or a report";
    EXPECT_EQ(0, shot.countOther(middle, white)) << "no Stop while idle";

    // "Fast": Stop in place of Fast and Start, the pattern test out of
    // service, then the buttons back when the search ends.
    Tap((fast.left + fast.right) / 2, (fast.top + fast.bottom) / 2);
    EXPECT_TRUE(Eventually([&] {
        guitest::CShot now;
        return Shot(&now) && now.countOther(middle, white) > 0 && now.countOther(fastOnly, white) == 0 &&
               now.countOther(startOnly, white) == 0;
    })) << "no Stop"
        << DiffBox(shot, bottom);
    EXPECT_EQ(ostrum->Remote(":RX:PRBS:OOS?;"), (Replies{"TRUE;", "OK"}));
    EXPECT_TRUE(Eventually([&] {
        guitest::CShot now;
        return Shot(&now) && now.countOther(middle, white) == 0 && now.countOther(fast, white) > 100 &&
               now.countOther(start, white) > 100;
    })) << "Fast and Start not back"
        << DiffBox(shot, bottom);
    EXPECT_EQ(Terminate() != -1, true);
}

}  // namespace
