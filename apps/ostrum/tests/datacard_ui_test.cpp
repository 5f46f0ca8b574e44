// ostrum looks for the data card as the platform frame does: with a USB 308
// card in the root's device tree and its AT port on dcard-modem, the
// detection (on its worker) finds the card and the top bar shows the card's
// icon left of the home key. A tap on it opens the data card page, which
// offers no Dial Up (ostrum has no dial-up port) and says so in a row of its
// own; the LED panel stays on the page and on Home after its close key.
#include "apps/ostrum/tests/support/OstrumSession.h"

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using ostrumtest::OstrumSession;

// The top bar's icon cell left of the home key: the bar is 60 high, its
// icons 60 wide from the right edge (close, home, then the card).
constexpr RECT kCardIcon{620, 0, 680, 60};
// The top bar's close key.
constexpr int kCardCloseX = 770, kCardCloseY = 30;
// The menu's LED panel: the LED menu's heading, the four LEDs and their labels.
constexpr RECT kCardLedPanel{1, 61, 139, 300};
// The tool box at the right of the page area.
constexpr RECT kCardToolBox{662, 62, 798, 458};
// The data card page's status rows, 28 high from the tab's top (97): the
// fourth row's caption (left half) and value (right half).
constexpr RECT kFourthCaption{142, 181, 390, 207};
constexpr RECT kFourthValue{400, 181, 652, 207};

class DataCardUi : public OstrumSession {
protected:
    void TearDown() override
    {
        OstrumSession::TearDown();
        if (m_modem > 0) {
            ::kill(m_modem, SIGTERM);
            ::waitpid(m_modem, nullptr, 0);
        }
    }
    void put(const std::string& rel, const std::string& text)
    {
        for (size_t at = 1; (at = rel.find('/', at)) != std::string::npos; ++at)
            ::mkdir((Root() + rel.substr(0, at)).c_str(), 0755);
        std::ofstream(Root() + rel) << text;
    }
    // A USB 308 card: its sysfs texts, the disk node and its AT port.
    void plugCard()
    {
        put("/sys/bus/usb/devices/1-1.2/manufacturer", "Sierra\n");
        put("/sys/bus/usb/devices/1-1.2/product", "USB 308\n");
        put("/dev/sda", "");
        const std::string link = Root() + "/dev/ttyUSB2";
        std::vector<std::string> args = {DCARD_MODEM_PROGRAM,
                                         "--link",
                                         link,
                                         "--log",
                                         Root() + "/modem.log",
                                         "--answer",
                                         "AT+CSQ=\\r\\n+CSQ: 20,99\\r\\n\\r\\nOK\\r\\n"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        ASSERT_EQ(0, posix_spawn(&m_modem, argv[0], nullptr, nullptr, argv.data(), environ));
        struct stat st {};
        for (int i = 0; i < 2000 && ::lstat(link.c_str(), &st) != 0; ++i)
            ::usleep(10 * 1000);
        ASSERT_EQ(0, ::lstat(link.c_str(), &st)) << "the modem's link";
    }
    pid_t m_modem = -1;
};

TEST_F(DataCardUi, TheCardPluggedShowsItsIconOnTheTopBar)
{
    plugCard();
    Start();
    WaitForHome();
    ASSERT_TRUE(ostrum->WaitForOutput("datacard: Sierra USB 308 detected", ostrumtest::Seconds(60)))
        << ostrum->Output();
    guitest::CShot shot;
    ASSERT_TRUE(Shot(&shot));
    // The bar's ground between the module's state icons and the card's.
    const guitest::SRgb bar = shot.at(kCardIcon.left - 20, 5);
    EXPECT_TRUE(ScreenShows([&](const guitest::CShot& s) { return s.countOther(kCardIcon, bar) > 100; }))
        << "the card's icon";
    // The modem was asked for the signal through the card's AT port.
    std::ifstream log(Root() + "/modem.log");
    std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, lines.find("AT+CSQ")) << lines;
}

int CardDiffer(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += a.at(x, y) == b.at(x, y) ? 0 : 1;
    return n;
}

TEST_F(DataCardUi, TheCardPageSaysWhyItCannotDialAndHomeKeepsItsLeds)
{
    plugCard();
    Start();
    WaitForHome();
    ASSERT_TRUE(ostrum->WaitForOutput("datacard: Sierra USB 308 detected", ostrumtest::Seconds(60)))
        << ostrum->Output();
    // Home drawn whole with the card's icon: the same in two shots in a row.
    guitest::CShot home, last;
    ASSERT_TRUE(ScreenShows([&](const guitest::CShot& s) {
        const RECT buttons = Ink(s, ostrumtest::kHomeButtons);
        const bool steady = !last.rgb.empty() && last.rgb == s.rgb;
        last = s;
        home = s;
        return steady && buttons.right > buttons.left && s.countOther(kCardIcon, s.at(kCardIcon.left - 20, 5)) > 100;
    })) << "home with the card's icon";
    ASSERT_GT(home.countOther(kCardLedPanel, home.at(kCardLedPanel.left + 2, kCardLedPanel.bottom - 2)), 100)
        << "the LEDs";

    Tap((kCardIcon.left + kCardIcon.right) / 2, (kCardIcon.top + kCardIcon.bottom) / 2);
    // The page is drawn whole: its fourth row, the tool box and the menu.
    bool row = false, noDialUp = false, leds = false;
    EXPECT_TRUE(ScreenShows([&](const guitest::CShot& s) {
        row = s.countOther(kFourthCaption, s.at(kFourthCaption.left, kFourthCaption.top)) > 20 &&
              s.countOther(kFourthValue, s.at(kFourthValue.left, kFourthValue.top)) > 50;
        noDialUp = s.countOther(kCardToolBox, s.at(kCardToolBox.left, kCardToolBox.top)) == 0;
        leds = CardDiffer(home, s, kCardLedPanel) == 0;
        return row && noDialUp && leds;
    })) << "the row below Connection "
        << row << ", no Dial Up in the tool box " << noDialUp << ", the LED panel on the card's page " << leds;

    Tap(kCardCloseX, kCardCloseY);
    bool buttons = false;
    leds = false;
    EXPECT_TRUE(ScreenShows([&](const guitest::CShot& s) {
        buttons = CardDiffer(home, s, ostrumtest::kHomeButtons) == 0;
        leds = CardDiffer(home, s, kCardLedPanel) == 0;
        return buttons && leds;
    })) << "Home again "
        << buttons << ", with its LED panel " << leds;
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
