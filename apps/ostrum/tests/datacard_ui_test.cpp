// ostrum looks for the data card as the platform frame does: with a USB 308
// card in the root's device tree and its AT port on dcard-modem, the
// detection (on its worker) finds the card and the top bar shows the card's
// icon left of the home key.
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

}  // namespace
