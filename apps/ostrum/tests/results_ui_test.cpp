// ostrum end to end on the results page's stand-in: "Results" on the home
// page opens it, ":START;" over the remote port sets the elapsed time
// counting on screen, a loss of signal set in the USB server stand-in's
// register turns the LOS lamp and the verdict bar red and, once cleared,
// yellow ("Errors detected/(HISTORY)"); after ":STOP;" the screen holds,
// and the ticker tape on the next page shows the loss of signal.
// Before a first measurement the verdict is not green; a clean one of 3 s
// turns it green. Every step waits until the screen or the engine shows
// what it is for.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;

// The home page's "Results" button (second of the first row).
constexpr int kResultsX = 140 + 380 + 100, kResultsY = 60 + 20 + 22;
const RECT kHomeButtons{290, 70, 730, 300};
// The summary sheet on the page (x from 140, y from 60) with its 10-pixel
// margins: the verdict bar 50 high, the information bar below it with the
// elapsed time in its right third, the alarm lamps under it.
constexpr int kBarX = 160, kBarY = 80;
const RECT kElapsed{490, 122, 648, 146};
constexpr int kLosX = 155, kLosY = 163;
// The page control's ">" under the sheets, and the cells of the ticker
// tape's first two rows (LOS, then LOF) right of their titles.
constexpr int kNextPageX = 483, kNextPageY = 428;
const RECT kTickerLosRow{202, 102, 650, 119};
const RECT kTickerLofRow{202, 122, 650, 139};

bool Red(const guitest::SRgb& c)
{
    return c.r > 200 && c.g < 60 && c.b < 60;
}
bool Yellow(const guitest::SRgb& c)
{
    return c.r > 200 && c.g > 200 && c.b < 60;
}
// The verdict's "No errors - OK" green.
bool Green(const guitest::SRgb& c)
{
    return c.r < 60 && c.g > 200 && c.b < 60;
}
bool RedIn(const guitest::CShot& shot, const RECT& rc)
{
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (Red(shot.at(x, y)))
                return true;
    return false;
}

class OstrumResultsUi : public ostrumtest::OstrumSession {
protected:
    void Tap(int x, int y)
    {
        std::ofstream ctl(ControlPath());
        ctl << "tap " << x << " " << y << "\n";
    }
    guitest::SRgb At(int x, int y)
    {
        guitest::CShot shot;
        return Shot(&shot) ? shot.at(x, y) : guitest::SRgb{0, 0, 0};
    }
    bool RegionChanges(const guitest::CShot& before, const RECT& rc)
    {
        return Eventually([&] {
            guitest::CShot now;
            if (!Shot(&now))
                return false;
            for (int y = rc.top; y < rc.bottom; ++y)
                for (int x = rc.left; x < rc.right; ++x)
                    if (!(now.at(x, y) == before.at(x, y)))
                        return true;
            return false;
        });
    }
    // The measurement's elapsed seconds, over the remote port (0 before one).
    unsigned long Elapsed()
    {
        for (const std::string& line : ostrum->Remote(":RX:RESULT?;"))
            if (line.rfind("ETIM:CNT,", 0) == 0)
                return std::strtoul(line.c_str() + 9, nullptr, 10);
        return 0;
    }
    void OpenResults()
    {
        ASSERT_TRUE(Eventually([&] {
            guitest::CShot shot;
            const RECT buttons = Shot(&shot) ? Ink(shot, kHomeButtons) : RECT{0, 0, 0, 0};
            return buttons.right > buttons.left;
        })) << "no home buttons";
        Tap(kResultsX, kResultsY);
        ASSERT_TRUE(ostrum->WaitForError("goto home bert page...", Seconds(20))) << ostrum->Error();
    }
    // The LOS seconds count of the measurement, over the remote port.
    bool LosCounted()
    {
        const Replies r = ostrum->Remote(":RX:RESULT?;");
        if (r.empty() || r.front().rfind("LOS:CNT,", 0) != 0)
            return false;
        return std::strtoul(r.front().c_str() + 8, nullptr, 10) > 0;
    }
};

TEST_F(OstrumResultsUi, TheResultsPageFollowsTheMeasurementAndALossOfSignal)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":RX:RESULT:ADD \"LOS:CNT\";:RX:RESULT:ADD \"ETIM:CNT\";"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] {
        guitest::CShot shot;
        const RECT buttons = Shot(&shot) ? Ink(shot, kHomeButtons) : RECT{0, 0, 0, 0};
        return buttons.right > buttons.left;
    })) << "no home buttons";
    Tap(kResultsX, kResultsY);
    ASSERT_TRUE(ostrum->WaitForError("goto home bert page...", Seconds(20))) << ostrum->Error();
    // The verdict bar is up (white "N/A" or green) before the measurement.
    ASSERT_TRUE(Eventually([&] {
        const guitest::SRgb c = At(kBarX, kBarY);
        return c.r > 200 || c.g > 200;
    })) << "no verdict bar";

    guitest::CShot stopped;
    ASSERT_TRUE(Shot(&stopped));
    ASSERT_EQ(ostrum->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(RegionChanges(stopped, kElapsed)) << "the elapsed time does not count";
    guitest::CShot running;
    ASSERT_TRUE(Shot(&running));
    EXPECT_TRUE(RegionChanges(running, kElapsed)) << "the elapsed time counts on";

    ASSERT_EQ(ostrum->Control("poke 1 0x02"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return Red(At(kBarX, kBarY)); })) << "the bar is not red";
    EXPECT_TRUE(Eventually([&] { return Red(At(kLosX, kLosY)); })) << "the LOS lamp is not red";
    ASSERT_TRUE(Eventually([&] { return LosCounted(); })) << ostrum->Remote(":RX:RESULT?;").front();

    ASSERT_EQ(ostrum->Control("poke 1 0x00"), "ok\n");
    EXPECT_TRUE(Eventually([&] { return Yellow(At(kBarX, kBarY)); })) << "the bar is not yellow";
    EXPECT_TRUE(Eventually([&] { return Yellow(At(kLosX, kLosY)); })) << "the LOS lamp is not yellow";

    ASSERT_EQ(ostrum->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return ostrum->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    // Stopped: the engine's elapsed time holds, and the screen comes to
    // hold still on it (ten screenshots in a row alike). The status reads 0
    // as soon as the stop is taken, while the tick pass that ends the test
    // may still publish the second counted just before it: wait for two
    // reads a pass apart to agree.
    Replies before = ostrum->Remote(":RX:RESULT?;");
    ASSERT_TRUE(Eventually([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const Replies now = ostrum->Remote(":RX:RESULT?;");
        const bool held = now == before;
        before = now;
        return held;
    })) << "the engine's times keep moving";
    int alike = 0;
    guitest::CShot last;
    ASSERT_TRUE(Shot(&last));
    ASSERT_TRUE(Eventually([&] {
        guitest::CShot now;
        if (!Shot(&now))
            return false;
        bool same = true;
        for (int y = kElapsed.top; y < kElapsed.bottom && same; ++y)
            for (int x = kElapsed.left; x < kElapsed.right && same; ++x)
                same = now.at(x, y) == last.at(x, y);
        alike = same ? alike + 1 : 0;
        last = now;
        return alike >= 10;
    })) << "the elapsed time keeps moving";
    EXPECT_EQ(ostrum->Remote(":RX:RESULT?;"), before) << "the engine's times hold";
    EXPECT_TRUE(Yellow(At(kBarX, kBarY))) << "the verdict stays after the stop";

    // The next page is the ticker tape: the loss of signal marks its row,
    // and the row under it, free of alarms, stays unmarked.
    Tap(kNextPageX, kNextPageY);
    EXPECT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        return RedIn(shot, kTickerLosRow) && !RedIn(shot, kTickerLofRow);
    })) << "the ticker tape shows no loss of signal";
    EXPECT_EQ(Terminate() != -1, true);
}

// Before a first measurement nothing is judged: the verdict is not the
// "No errors - OK" green (it reads "N/A" on white). A clean measurement of
// 3 s over the loop of the stand-in turns it green, and it stays so stopped.
TEST_F(OstrumResultsUi, TheVerdictIsGreenOnlyAfterACleanMeasurement)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    ASSERT_EQ(ostrum->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":RX:RESULT:ADD \"ETIM:CNT\";"), Replies{"OK"});
    OpenResults();
    ASSERT_TRUE(Eventually([&] {
        const guitest::SRgb c = At(kBarX, kBarY);
        return c.r > 200 && c.g > 200 && c.b > 200;
    })) << "the bar is not the white of nothing measured";
    guitest::CShot before;
    ASSERT_TRUE(Shot(&before));
    for (int x = kBarX; x < kBarX + 400; x += 20)
        EXPECT_FALSE(Green(before.at(x, kBarY))) << x;

    ASSERT_EQ(ostrum->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return Elapsed() >= 3; })) << "the measurement does not count";
    ASSERT_EQ(ostrum->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return ostrum->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_TRUE(Eventually([&] { return Green(At(kBarX, kBarY)); })) << "the bar is not green";
    guitest::CShot after;
    ASSERT_TRUE(Shot(&after));
    for (int x = kBarX; x < kBarX + 400; x += 20)
        EXPECT_FALSE(after.at(x, kBarY) == before.at(x, kBarY)) << x;
    EXPECT_EQ(Terminate() != -1, true);
}

}  // namespace
