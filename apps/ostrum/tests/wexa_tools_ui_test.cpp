// ostrum end to end in the customer edition, with the USB server stand-in
// as the module and the far end. "DS1", "DS1 Tools", "CSU/NIU Emulation"
// enters the emulation; with a line on the receiver (its level above the
// LOS threshold) and the CSU loop-up code on it for three seconds the page
// shows the remote line loopback, green with "ACTIVE", its time counting;
// "Loop Down" releases it (white). Back on the tools page, "Round Trip
// Delay" with a 56 kbit/s channel in the transmitter shows the error box and
// opens nothing; without it the page opens.
// Without a level the receiver has LOS, and the emulation rightly takes no
// in-band code: the far end's line is part of the step.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;
using ostrumtest::kOkX;
using ostrumtest::kOkY;
using ostrumtest::kToolX;

// The edition's home page and the DS1 page share the family grid: DS1 at
// column 1, row 1; "DS1 Tools" and, on the tools page, "CSU/NIU Emulation"
// at column 2, row 2; "Round Trip Delay" at column 1, row 3.
constexpr int kDs1X = ostrumtest::HomeButtonX(1), kDs1Y = ostrumtest::HomeButtonY(1);
constexpr int kRightX = ostrumtest::HomeButtonX(2), kRow2Y = ostrumtest::HomeButtonY(2);
constexpr int kRtdX = ostrumtest::HomeButtonX(1), kRtdY = ostrumtest::HomeButtonY(3);
// The round-trip-delay button's accent tab (0x001F, blue) at its top left.
const RECT kRtdTab{152, 268, 226, 274};
// The emulation page below the 60-pixel top bar and its edge line: the
// setup grid (27 high), then the results rows 27 high; row 4 holds the
// loopback status box, row 5 the active time (right-aligned).
constexpr int kResultsTop = 61 + 27, kEmulationRowHeight = 27;
const RECT kStatusBox{380, kResultsTop + 3 * kEmulationRowHeight + 4, 470, kResultsTop + 4 * kEmulationRowHeight - 5};
const RECT kActiveTime{540, kResultsTop + 4 * kEmulationRowHeight + 3, 655, kResultsTop + 5 * kEmulationRowHeight - 3};
// The tool box: "Loop Down" third from the top; the top bar's close button.
constexpr int kLoopDownY = 168;
constexpr int kCloseX = 767, kCloseY = 30;
// The tools page's left column of buttons, which the please-wait box covers in part.
const RECT kLeftColumn{150, 70, 388, 450};
// The error box: its green title band left of its title.
const RECT kBoxTitleLeft{245, 145, 340, 175};
// Instance 0's receive level register: 1000 is well above the LOS threshold.
const char kLine[] = "poke 0x4018 0xE8 0x03";

bool Same(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
{
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                return false;
    return true;
}

bool Filled(const guitest::CShot& shot, const RECT& rc, bool (*colour)(const guitest::SRgb&))
{
    return colour(shot.at(rc.left, rc.top)) && shot.countOther(rc, shot.at(rc.left, rc.top)) == 0;
}
bool Green(const guitest::SRgb& c)
{
    return c.g > 200 && c.r < 60 && c.b < 60;
}
bool White(const guitest::SRgb& c)
{
    return c.r == 255 && c.g == 255 && c.b == 255;
}
bool Blue(const guitest::SRgb& c)
{
    return c.b > 200 && c.r < 60 && c.g < 60;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class OstrumWexaTools : public ostrumtest::OstrumSession {
protected:
    // The loop status and the remote command over the remote port.
    std::string Results()
    {
        const Replies reply = ostrum->Remote(":RX:RESULT?;");
        return reply.empty() ? std::string() : reply.front();
    }
    // Waits for the page-factory line of the tap's page (one more of them).
    bool Opens(int x, int y, const std::string& line)
    {
        const size_t before = Count(ostrum->Error(), line);
        Tap(x, y);
        return Eventually([&] { return Count(ostrum->Error(), line) > before; });
    }
    bool ToolsPageShown()
    {
        return ScreenShows([](const guitest::CShot& s) { return Filled(s, kRtdTab, Blue); });
    }
};

TEST_F(OstrumWexaTools, RemoteLoopUpOnTheEmulationPageAndRoundTripDelayRefusedWith56K)
{
    ostrum->SetEnv("OSTRUM_EDITION", "wexa");
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    ASSERT_EQ(ostrum->Remote(":RX:PDH:1M5:FRAM ESF;:TX:PDH:1M5:FRAM ESF;"), Replies{"OK"});

    ASSERT_TRUE(Opens(kDs1X, kDs1Y, "goto home ds1 page...")) << ostrum->Error();
    ASSERT_TRUE(Eventually([&] { return ostrum->Remote(":RX:RATE:LO?;") == Replies{"1M5;", "OK"}; }));
    ASSERT_TRUE(Opens(kRightX, kRow2Y, "goto home pdh tools page...")) << ostrum->Error();
    ASSERT_TRUE(ToolsPageShown()) << "no tools page";
    guitest::CShot tools;
    ASSERT_TRUE(Shot(&tools));
    ASSERT_TRUE(Opens(kRightX, kRow2Y, "goto home setup page...")) << ostrum->Error();

    // Entered: the emulation runs and no loop is closed (white).
    ASSERT_EQ(ostrum->Remote(":RX:RESULT:ADD \"1M5:LOOP:STAT\";:RX:RESULT:ADD \"1M5:LOOP:REM\";"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return Results() == "1M5:LOOP:STAT,0,1M5:LOOP:REM,0;"; })) << Results();
    ASSERT_TRUE(ScreenShows([](const guitest::CShot& s) { return Filled(s, kStatusBox, White); }))
        << "no white status box";

    // The far end: a line, then the CSU loop-up code on it.
    ASSERT_EQ(ostrum->Control(kLine), "ok\n");
    ASSERT_EQ(ostrum->Control("ds1 0 inband 10000"), "ok\n");
    EXPECT_EQ(Results(), "1M5:LOOP:STAT,0,1M5:LOOP:REM,0;") << "taken before its three seconds";
    // The command shows for the second after it was taken.
    EXPECT_TRUE(Eventually([&] { return Results() == "1M5:LOOP:STAT,4,1M5:LOOP:REM,3;"; })) << Results();
    ASSERT_EQ(ostrum->Control("ds1 0 inband none"), "ok\n");
    guitest::CShot looped;
    ASSERT_TRUE(ScreenShows([&](const guitest::CShot& s) {
        looped = s;
        return Filled(s, kStatusBox, Green);
    })) << "no green status box";
    EXPECT_TRUE(Changes(looped, kActiveTime)) << "the active time stands";
    EXPECT_EQ(Results().rfind("1M5:LOOP:STAT,4,", 0), 0u);

    // "Loop Down" opens the loop.
    Tap(kToolX, kLoopDownY);
    EXPECT_TRUE(Eventually([&] { return Results().rfind("1M5:LOOP:STAT,0,", 0) == 0; })) << Results();
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& s) { return Filled(s, kStatusBox, White); }))
        << "the status box stays green";

    // Back on the tools page, the emulation left; a 56 kbit/s channel in
    // the transmitter only.
    Tap(kCloseX, kCloseY);
    EXPECT_TRUE(Eventually([&] { return Results().rfind("1M5:LOOP:STAT,*,", 0) == 0; })) << Results();
    ASSERT_TRUE(ScreenShows([&](const guitest::CShot& s) { return Same(s, tools, kLeftColumn); }))
        << "no tools page without the please-wait box";
    ASSERT_EQ(ostrum->Remote(":TX:RATE:LO 56K;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":RX:RATE:LO?;"), (Replies{"1M5;", "OK"}));
    const size_t pages = Count(ostrum->Error(), "goto home setup page...");
    Tap(kRtdX, kRtdY);
    ASSERT_TRUE(ScreenShows([](const guitest::CShot& s) { return Filled(s, kBoxTitleLeft, Green); })) << "no error box";
    Tap(kOkX, kOkY);
    ASSERT_TRUE(ToolsPageShown()) << "the error box stays";
    EXPECT_EQ(Count(ostrum->Error(), "goto home setup page..."), pages) << "a page opened";

    ASSERT_EQ(ostrum->Remote(":TX:RATE:LO 1M5;"), Replies{"OK"});
    EXPECT_TRUE(Opens(kRtdX, kRtdY, "goto home setup page...")) << "no round-trip-delay page";
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
