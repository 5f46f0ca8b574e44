/*
 * Builds a throw-away root for one ostrum process, starts the daemons on it, and drives the
 * process through its log, its signals and the frame buffer's control FIFO. SetUp has to succeed
 * before Start, which passes on the engine port of the running daemons. Taps and screenshot
 * requests are lines written to the FIFO, whose name is made from the display number and the app
 * index. Screen checks poll with fresh screenshots until their condition holds or time runs out.
 * TearDown ends ostrum before the daemons it is connected to.
 */
#include "apps/ostrum/tests/support/OstrumSession.h"

#include "apps/ostrum/tests/support/OstrumKeyboards.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ostrumtest {

namespace {

void copyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
}

// Replaces the whole line for three keys and passes the others through. The prefix must stand at
// the very start of the line, and a key that occurs in several sections is changed in each. With
// display 4711, any "display=" line becomes "display=4711".
std::string configText(const std::string& images, int display)
{
    std::ifstream in(images + "/MiniGUI.cfg");
    std::string text, line;
    while (std::getline(in, line)) {
        if (line.rfind("gal_engine=", 0) == 0)
            line = "gal_engine=qvfb";
        else if (line.rfind("ial_engine=", 0) == 0)
            line = "ial_engine=qvfb";
        else if (line.rfind("display=", 0) == 0)
            line = "display=" + std::to_string(display);
        text += line + "\n";
    }
    return text;
}

}  // namespace

void OstrumSession::SetUp()
{
    ASSERT_FALSE(m_temp.Path().empty());
    m_root = m_temp.Path();
    // The FIFOs lie in the real /tmp, outside the root, so the process id keeps sessions running
    // side by side apart.
    m_display = static_cast<int>(getpid());
    // mkdir makes one level at a time, so each parent must stand before its children.
    for (const char* d : {"/usr",
                          "/usr/local",
                          "/usr/local/etc",
                          "/usr/local/kesta",
                          "/usr/local/kesta/lib",
                          "/usr/local/kesta/share",
                          "/usr/local/kesta/share/res",
                          "/usr/local/kesta/share/res/keys",
                          "/tmp",
                          "/tmp/var",
                          "/tmp/var/run",
                          "/tmp/var/etc",
                          "/home",
                          "/home/kesta",
                          "/home/2g5",
                          "/var",
                          "/var/run",
                          "/usr/local/2g5",
                          "/usr/local/2g5/share",
                          "/usr/local/2g5/share/res"})
        ASSERT_EQ(mkdir((m_root + d).c_str(), 0700), 0) << d;
    std::ofstream(m_root + "/usr/local/etc/MiniGUI.cfg") << configText(imageSet, m_display);
    // ostrum's images and fonts are the module's (its store manager names
    // 2g5); the platform's folder holds the same set.
    for (const char* res : {"/usr/local/kesta/share/res/", "/usr/local/2g5/share/res/"})
        for (const char* d : {"bitmaps", "fonts"})
            ASSERT_EQ(symlink((imageSet + "/res/" + d).c_str(), (m_root + res + d).c_str()), 0) << res << d;
    copyFile(OSTRUM_EN_MODULE, m_root + "/usr/local/kesta/lib/kesta_strtable_en_table.so");
    daemons.reset(new daemonsim::test::CDaemonsProcess(m_root));
    std::string error;
    ASSERT_TRUE(daemons->Start(&error)) << error;

    NewProcess();
}

// Program and environment belong to the process object, so a new one needs them all again. Root
// and display stay the same, which lets a second start find what the first one left.
void OstrumSession::NewProcess()
{
    ostrum.reset(new feldantest::CFeldan(ModuleDirectory()));
    ostrum->SetProgram(OSTRUM_PROGRAM);
    ostrum->SetEnv("KESTA_FAKEROOT", m_root);
    ostrum->SetEnv("OSTRUM_FB", OSTRUM_QVFB_PROGRAM);
    ostrum->SetEnv("OSTRUM_FB_DISPLAY", std::to_string(m_display));
    ostrum->SetEnv("DISPLAY", "");
}

void OstrumSession::TearDown()
{
    // SetUp may have stopped at a failed assertion, so either object can be missing here. A test
    // may also have ended ostrum already.
    if (ostrum && ostrum->Pid() > 0)
        Terminate();
    ostrum.reset();  // kills what is left of its group (the USB server)
    if (daemons) {
        EXPECT_EQ(daemons->Stop(), 0);
    }
}

void OstrumSession::Start(const std::vector<std::string>& options)
{
    std::vector<std::string> args = options;
    args.push_back("--kesta");
    args.push_back("127.0.0.1:" + std::to_string(daemons->EnginePort()));
    args.push_back("--log");
    args.push_back("inf");
    ASSERT_TRUE(ostrum->Start(args));
}

void OstrumSession::WaitForHome()
{
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    ASSERT_TRUE(ostrum->WaitForError("goto home page...\n", Seconds(60))) << ostrum->Error() << ostrum->Output();
}

int OstrumSession::Terminate()
{
    ostrum->Signal(SIGTERM);
    return ostrum->WaitExit(Seconds(60));
}

int OstrumSession::AppIndex() const
{
    // The remote port is 27015 plus the app index, so port 27018 means index 3.
    return ostrum->RemotePort() - 27015;
}

std::string OstrumSession::ControlPath() const
{
    return "/tmp/.qtvfb_ctl-" + std::to_string(m_display) + "-" + std::to_string(AppIndex());
}

std::string OstrumSession::KeyPath() const
{
    return "/tmp/.qtvfb_mouse-" + std::to_string(m_display) + "-" + std::to_string(AppIndex());
}

bool OstrumSession::Shot(guitest::CShot* shot)
{
    // The counter gives each request a new file name, so an earlier picture is never taken for
    // this one.
    const std::string path = m_root + "/shot" + std::to_string(++m_shots) + ".png";
    {
        // The block closes the FIFO and so sends the buffered line. Without it the request would
        // stay in the stream while the loop below waits.
        std::ofstream ctl(ControlPath());
        if (!ctl)
            return false;
        ctl << "dump " << path << "\n";
    }
    // 100 rounds of 20 ms, about two seconds. A picture that exists but cannot be read fails at
    // once; ScreenShows then asks for another.
    for (int i = 0; i < 100; ++i) {
        if (guitest::exists(path))
            return guitest::readPng(path, shot);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

RECT OstrumSession::Ink(const guitest::CShot& shot, const RECT& rc)
{
    // An empty spot of the page area below every page's controls.
    const guitest::SRgb background = shot.at(700, 440);
    // The box starts inside out, so the first differing pixel sets all four sides.
    RECT box{rc.right, rc.bottom, rc.left, rc.top};
    bool any = false;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(shot.at(x, y) == background)) {
                any = true;
                box.left = std::min<int>(box.left, x);
                box.top = std::min<int>(box.top, y);
                // Right and bottom are exclusive: a single pixel at (5, 7) gives {5, 7, 6, 8}.
                box.right = std::max<int>(box.right, x + 1);
                box.bottom = std::max<int>(box.bottom, y + 1);
            }
    return any ? box : RECT{0, 0, 0, 0};
}

void OstrumSession::Tap(int x, int y)
{
    std::ofstream ctl(ControlPath());
    ctl << "tap " << x << " " << y << "\n";
}

bool OstrumSession::ScreenShows(const std::function<bool(const guitest::CShot&)>& condition)
{
    return feldantest::Eventually([&] {
        guitest::CShot now;
        // A failed screenshot counts as "not yet" and is tried again.
        return Shot(&now) && condition(now);
    });
}

bool OstrumSession::Changes(const guitest::CShot& before, const RECT& rc)
{
    return ScreenShows([&](const guitest::CShot& now) {
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (!(now.at(x, y) == before.at(x, y)))
                    return true;
        return false;
    });
}

namespace {

bool keyboardUp(const guitest::CShot& shot)
{
    // The dialog's ground is near black; every page is lighter there.
    const guitest::SRgb c = shot.at(kKeyboardGround.x, kKeyboardGround.y);
    return c.r < 16 && c.g < 16 && c.b < 16;
}

}  // namespace

// Each key is looked up before the first tap, so a text with an unknown key returns false and
// leaves the keyboard untouched. "12" becomes four taps: Del All, 1, 2, Apply.
bool OstrumSession::TypeOn(bool (*key)(const std::string&, SPoint*), const std::string& text)
{
    std::vector<std::string> keys{"Del All"};
    for (char c : text)
        keys.push_back(std::string(1, c));
    keys.push_back("Apply");
    std::vector<SPoint> places;
    for (const std::string& k : keys) {
        SPoint at{0, 0};
        if (!key(k, &at))
            return false;
        places.push_back(at);
    }
    // Taps sent before the keyboard is up would land on the page below it.
    if (!ScreenShows(keyboardUp))
        return false;
    // The FIFO keeps the taps in order, and the keyboard takes them in that order.
    for (const SPoint& at : places)
        Tap(at.x, at.y);
    // False here means that the keyboard stayed up after Apply.
    return ScreenShows([](const guitest::CShot& shot) { return !keyboardUp(shot); });
}

bool OstrumSession::TypeOnPad(const std::string& text)
{
    return TypeOn(&PadKey, text);
}

bool OstrumSession::TypeOnKeyboard(const std::string& text)
{
    return TypeOn(&TextKey, text);
}

}  // namespace ostrumtest
