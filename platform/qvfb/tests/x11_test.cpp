// The screen window on an X display, under a private Xvfb server.

#include "platform/qvfb/QvfbLayout.h"
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace qvfb {
namespace {

using test::CQvfbChild;
using test::SChildConfig;
using Clock = std::chrono::steady_clock;

// Searches PATH the way a shell does, where an empty entry means the current directory. Returns an
// empty string when no executable is found.
std::string FindXvfb()
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The bound includes size() so that an empty last entry counts: for "/bin:" the second round
    // starts at 5, takes an empty dir and tries "./Xvfb".
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return "";
}

// An Xvfb server on a display number it picks itself (-displayfd).
class CXvfb {
public:
    // Returns once the server has reported its display number, or with an empty Display() if it
    // could not be started or stayed silent for kWait. Callers must check for that.
    CXvfb()
    {
        const std::string program = FindXvfb();
        if (program.empty())
            return;
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        // The pipe is made without close-on-exec, so its write end keeps the same number in the
        // server, which gets that number as an argument.
        const std::string fdText = std::to_string(fds[1]);
        const int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // Covers a parent that died before the death signal was set up.
            if (::getppid() != parent)
                _exit(127);
            ::close(fds[0]);
            ::dup2(devnull, STDOUT_FILENO);
            ::dup2(devnull, STDERR_FILENO);
            ::execl(program.c_str(), "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "320x240x24", "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        ::close(devnull);
        // The parent's write end has to be closed by now: otherwise a server that dies early would
        // never show as end of file, and the loop would run to its deadline.
        std::string number;
        const auto deadline = Clock::now() + test::kWait;
        while (Clock::now() < deadline) {
            pollfd p = {fds[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char c;
            // The number ends with a newline: "7" and a newline make display_ ":7". End of file
            // also stops the loop, and with no digits read the display stays empty.
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~CXvfb()
    {
        // Waits for the server to be gone, so a test that resets this object knows the display is
        // lost when the call returns.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    static bool Installed() { return !FindXvfb().empty(); }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

constexpr int kW = 64, kH = 40;

// Each test gets its own X server, its own connection to it and a child showing a window there.
// The test plays the kit through the shared segment and the user through synthetic X events, then
// checks window pixels and pipe records.
class Window : public ::testing::Test {
protected:
    // A failed ASSERT or a skip here keeps the test body from running, but TearDown still runs, so
    // it has to cope with members that were never set.
    void SetUp() override
    {
        if (!CXvfb::Installed())
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb); the X window path is not tested";
        xvfb_ = std::make_unique<CXvfb>();
        ASSERT_FALSE(xvfb_->Display().empty()) << "Xvfb did not start";
        dpy_ = XOpenDisplay(xvfb_->Display().c_str());
        ASSERT_NE(dpy_, nullptr);
        SChildConfig c;
        c.width = kW;
        c.height = kH;
        c.left = 5;
        c.top = 6;
        c.xDisplay = xvfb_->Display();
        child_ = std::make_unique<CQvfbChild>(c);
        ASSERT_TRUE(child_->WaitUp()) << child_->Log();
        // The segment being ready does not mean the window is. The line ending in the display name
        // is awaited before the window id is looked for.
        ASSERT_TRUE(child_->WaitLog(" on " + xvfb_->Display() + "\n")) << child_->Log();
        const std::string log = child_->Log();
        const size_t at = log.find("qvfb: X window 0x");
        ASSERT_NE(at, std::string::npos) << log;
        // The searched text is 17 characters long, so offset 15 lands on its "0x", a prefix
        // strtoul accepts in base 16.
        win_ = std::strtoul(log.c_str() + at + 15, nullptr, 16);
        ASSERT_NE(win_, 0u);
        ASSERT_TRUE(WaitViewable());
    }

    void TearDown() override
    {
        // The child goes first, while its server still runs; otherwise it would see a lost display
        // instead of a normal stop. The connection is closed before the server for the same
        // reason.
        child_.reset();
        if (dpy_)
            XCloseDisplay(dpy_);
        xvfb_.reset();
    }

    // Polls until the window is mapped with its ancestors, then checks its size once; a wrong size
    // fails at once. The pixel checks rely on this, since XGetImage raises an error on a window
    // that is not viewable.
    bool WaitViewable()
    {
        const auto deadline = Clock::now() + test::kWait;
        while (Clock::now() < deadline) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy_, win_, &a) && a.map_state == IsViewable)
                return a.width == kW && a.height == kH;
            ::usleep(5000);
        }
        return false;
    }

    // Converts a 16-bit pixel to the value XGetPixel returns. The shifts hold for a visual with
    // red in bits 16 to 23, which the mask check confirms; the server is started with 24-bit depth
    // for this.
    unsigned long Expected(uint16_t pixel)
    {
        const SRgb c = PixelToRgb(pixel);
        Visual* v = DefaultVisual(dpy_, DefaultScreen(dpy_));
        EXPECT_EQ(v->red_mask, 0xFF0000u);
        return (static_cast<unsigned long>(c.r) << 16) | (c.g << 8) | c.b;
    }

    // Waits until the window shows pixel at every point of the rectangle.
    bool WaitShows(int x, int y, int w, int h, uint16_t (*pixel)(int, int))
    {
        // The window is redrawn some time after an update, so the image is fetched again until it
        // matches or time runs out. The first differing pixel ends a round.
        const auto deadline = Clock::now() + test::kWait;
        while (Clock::now() < deadline) {
            XImage* img = XGetImage(dpy_, win_, 0, 0, kW, kH, AllPlanes, ZPixmap);
            bool same = img != nullptr;
            for (int j = y; same && j < y + h; ++j)
                for (int i = x; same && i < x + w; ++i)
                    same = XGetPixel(img, i, j) == Expected(pixel(i, j));
            if (img)
                XDestroyImage(img);
            if (same)
                return true;
            ::usleep(10000);
        }
        return false;
    }

    // Takes the event by value and fills in display and window, so callers set only the fields of
    // their event type. The server delivers it to clients that selected an event in mask; with an
    // empty mask it goes to the client that created the window.
    void Send(XEvent e, long mask)
    {
        e.xany.display = dpy_;
        e.xany.window = win_;
        ASSERT_NE(XSendEvent(dpy_, win_, False, mask, &e), 0);
        // Without the flush the request could sit in Xlib's buffer while the test waits on a pipe.
        XFlush(dpy_);
    }

    void Button(int type, unsigned button, int x, int y, unsigned state)
    {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xbutton.type = type;
        e.xbutton.button = button;
        e.xbutton.x = x;
        e.xbutton.y = y;
        // As X defines it, state holds the buttons down just before this event: a first press has
        // 0, and a release still includes its own button.
        e.xbutton.state = state;
        e.xbutton.same_screen = True;
        Send(e, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
    }

    void Motion(int x, int y, unsigned state)
    {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xmotion.type = MotionNotify;
        e.xmotion.x = x;
        e.xmotion.y = y;
        e.xmotion.state = state;
        e.xmotion.same_screen = True;
        // This mask covers motion with any button held. The event is sent even when state says
        // none is, so it is up to the program to drop it.
        Send(e, ButtonMotionMask);
    }

    void Key(int type, unsigned keycode)
    {
        XEvent e;
        std::memset(&e, 0, sizeof e);
        e.xkey.type = type;
        e.xkey.keycode = keycode;
        e.xkey.same_screen = True;
        Send(e, type == KeyPress ? KeyPressMask : KeyReleaseMask);
    }

    void ExpectMouse(int32_t x, int32_t y, uint32_t buttons)
    {
        // Takes the next record in order, so an unwanted extra record shows up as a mismatch in
        // the following expectation.
        SMouseRecord m;
        ASSERT_TRUE(child_->ReadMouse(&m));
        EXPECT_EQ(m.x, x);
        EXPECT_EQ(m.y, y);
        EXPECT_EQ(m.buttons, buttons);
    }

    void ExpectKey(uint32_t code, uint32_t state)
    {
        SKeyRecord k;
        ASSERT_TRUE(child_->ReadKey(&k));
        EXPECT_EQ(k.code, code);
        EXPECT_EQ(k.state, state);
    }

    // Declared so that child_ is destroyed before xvfb_ too, the same order TearDown uses.
    std::unique_ptr<CXvfb> xvfb_;
    Display* dpy_ = nullptr;
    ::Window win_ = 0;
    std::unique_ptr<CQvfbChild> child_;
};

uint16_t Black(int, int)
{
    return 0;
}
uint16_t Gradient(int x, int y)
{
    // Neighbouring pixels differ, so a shifted or stale area does not match. The cast keeps the
    // low 16 bits: (1, 1) gives 0x1844, while (63, 39) gives 292980, which wraps to 30836.
    return static_cast<uint16_t>(x * 0x0841 + y * 0x1003);
}
// After a second batch that changed only the square (10, 10)-(20, 20).
uint16_t Patched(int x, int y)
{
    return (x >= 10 && x < 20 && y >= 10 && y < 20) ? 0xF81F : Gradient(x, y);
}

// Right and bottom are exclusive. Rows are kW pixels of 2 bytes, so (10, 10) lies (10 * 64 + 10) *
// 2 = 1300 bytes after the header; the child must have been started with width kW.
void Fill(uint8_t* seg, int left, int top, int right, int bottom, uint16_t (*pixel)(int, int))
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            StorePixel(seg + kHeaderSize + (y * kW + x) * 2, pixel(x, y));
}

TEST_F(Window, ShowsWhatTheKitDraws)
{
    EXPECT_TRUE(WaitShows(0, 0, kW, kH, Black));  // the cleared screen
    uint8_t* seg = child_->Segment();
    Fill(seg, 0, 0, kW, kH, Gradient);
    // Published only after the pixels are stored, so the program does not copy a half-drawn area
    // for this update.
    PublishUpdate(seg, 0, 0, kW, kH);
    EXPECT_TRUE(WaitShows(0, 0, kW, kH, Gradient));
    Fill(seg, 10, 10, 20, 20, Patched);
    PublishUpdate(seg, 10, 10, 20, 20);
    // The whole window is compared, so the pixels around the square must have survived the small
    // update.
    EXPECT_TRUE(WaitShows(0, 0, kW, kH, Patched));
}

TEST_F(Window, BatchesMissedInBetweenAreAllShown)
{
    EXPECT_TRUE(WaitShows(0, 0, kW, kH, Black));
    // Two batches while the program cannot look: the header names only the
    // last one's rectangle.
    ASSERT_EQ(::kill(child_->Pid(), SIGSTOP), 0);
    uint8_t* seg = child_->Segment();
    Fill(seg, 0, 0, kW, kH, Gradient);
    PublishUpdate(seg, 0, 0, kW, kH);
    Fill(seg, 10, 10, 20, 20, Patched);
    PublishUpdate(seg, 10, 10, 20, 20);
    ASSERT_EQ(::kill(child_->Pid(), SIGCONT), 0);
    // Repainting only the last rectangle would leave black around the square, so this passes only
    // if the missed first batch is shown as well.
    EXPECT_TRUE(WaitShows(0, 0, kW, kH, Patched));
}

TEST_F(Window, ClicksAndKeysBecomePipeRecords)
{
    // All events are sent before any record is read; the pipe keeps the records in order until
    // then.
    Button(ButtonPress, Button1, 10, 20, 0);
    Motion(12, 22, Button1Mask);
    Motion(30, 31, 0);  // no button held: no record
    Button(ButtonPress, Button3, 12, 22, Button1Mask);
    Button(ButtonRelease, Button1, 13, 23, Button1Mask | Button3Mask);
    Button(ButtonRelease, Button3, -4, 50, Button3Mask);  // outside the window while held
    Button(ButtonPress, Button4, 1, 1, 0);                // wheel: no record
    Button(ButtonPress, Button2, 2, 3, 0);
    ExpectMouse(10, 20, kButtonLeft);
    ExpectMouse(12, 22, kButtonLeft);
    ExpectMouse(12, 22, kButtonLeft | kButtonRight);
    // The state sent held both buttons; the record shows what remains after the release, the right
    // one alone.
    ExpectMouse(13, 23, kButtonRight);
    // Coordinates outside the 64 by 40 window arrive unclamped and with their sign.
    ExpectMouse(-4, 50, 0);
    // Coming straight after the release at (-4, 50), this shows that the wheel press left no
    // record.
    ExpectMouse(2, 3, kButtonMiddle);

    // X key codes are the Linux ones plus 8: 38 gives 30, 8 gives 0 and 111 gives 103.
    Key(KeyPress, 38);  // X key code of A: Linux 30
    Key(KeyRelease, 38);
    Key(KeyPress, 8);    // Linux 0: not a key
    Key(KeyPress, 111);  // Linux 103, cursor up
    ExpectKey(30, kKeyPressed);
    ExpectKey(30, kKeyReleased);
    // Reading 103 right after the release of 30 proves that key code 8 was dropped.
    ExpectKey(103, kKeyPressed);

    // The control FIFO works beside the window; nothing else came through.
    ASSERT_TRUE(child_->Control("tap 1 2"));
    // One tap makes two records, press and release at the same point.
    ExpectMouse(1, 2, kButtonLeft);
    ExpectMouse(1, 2, 0);
    EXPECT_TRUE(child_->MouseEmpty());
    EXPECT_TRUE(child_->KeyEmpty());
}

TEST_F(Window, ClosingTheWindowStopsTheProgram)
{
    const int id = child_->SegmentId();
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    // The message a window manager sends when the user closes a window; none runs here, so the
    // test sends it itself.
    e.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
    Send(e, NoEventMask);
    EXPECT_EQ(child_->Wait(), 0) << child_->Log();
    shmid_ds ds;
    // This process is still attached, so a removed segment lives on, marked SHM_DEST, until the
    // last detach. Either that mark or a failed lookup means the program removed it.
    EXPECT_TRUE(::shmctl(id, IPC_STAT, &ds) != 0 || (ds.shm_perm.mode & SHM_DEST));
    struct stat st;
    EXPECT_NE(::lstat(child_->MousePath().c_str(), &st), 0);
}

TEST_F(Window, LosingTheDisplayStopsTheProgramAndCleansUp)
{
    const int id = child_->SegmentId();
    // The test's own connection must go before the server does: Xlib's default handler ends the
    // process when a connection breaks. The null keeps TearDown from closing it twice.
    XCloseDisplay(dpy_);
    dpy_ = nullptr;
    xvfb_.reset();
    // Losing the display is an error exit, unlike the 0 after the window is closed.
    EXPECT_EQ(child_->Wait(), 1);
    EXPECT_NE(child_->Log().find("qvfb: lost the X display"), std::string::npos) << child_->Log();
    shmid_ds ds;
    EXPECT_TRUE(::shmctl(id, IPC_STAT, &ds) != 0 || (ds.shm_perm.mode & SHM_DEST));
    // Checked while child_ still exists, because its destructor would remove leftover FIFOs and
    // hide a failure.
    for (const std::string& p : {child_->MousePath(), child_->KeyboardPath(), child_->ControlFifo()}) {
        struct stat st;
        EXPECT_NE(::lstat(p.c_str(), &st), 0) << p;
    }
}

TEST(HeadlessOption, OpensNoWindowOnAReachableDisplay)
{
    if (!CXvfb::Installed())
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb); the X window path is not tested";
    CXvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    Display* dpy = XOpenDisplay(xvfb.Display().c_str());
    ASSERT_NE(dpy, nullptr);
    SChildConfig c;
    c.xDisplay = xvfb.Display();
    c.extra = {"-headless"};
    CQvfbChild child(c);
    ASSERT_TRUE(child.WaitUp()) << child.Log();
    // A control round trip: the start, window or none, is over by then.
    ASSERT_TRUE(child.Control("key 4"));
    SKeyRecord k;
    ASSERT_TRUE(child.ReadKey(&k));
    EXPECT_EQ(child.Log().find("X window"), std::string::npos) << child.Log();
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ASSERT_NE(XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count), 0);
    if (children != nullptr)
        XFree(children);
    // No window manager runs on this private server and the test creates no window, so a child of
    // the root could only be the program's.
    EXPECT_EQ(count, 0u);
    XCloseDisplay(dpy);
    EXPECT_EQ(child.Signal(SIGTERM), 0);
}

TEST(UnreachableDisplay, RunsHeadless)
{
    // Local displays are numbered from 0 up: one this high has no server.
    int n = 59000 + static_cast<int>(::getpid() % 1000);
    struct stat st;
    // Steps past numbers that have a local socket file, even one left by a dead server. Pid 12345
    // starts the search at 59345.
    while (::lstat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &st) == 0)
        ++n;
    const std::string gone = ":" + std::to_string(n);
    SChildConfig c;
    c.xDisplay = gone;
    CQvfbChild child(c);
    ASSERT_TRUE(child.WaitUp()) << child.Log();
    ASSERT_TRUE(child.WaitLog("cannot open X display \"" + gone + "\", running headless")) << child.Log();
    // Without a window the control FIFO still has to feed the key pipe.
    ASSERT_TRUE(child.Control("key 4"));
    SKeyRecord k;
    ASSERT_TRUE(child.ReadKey(&k));
    EXPECT_EQ(k.code, 4u);
    EXPECT_EQ(child.Signal(SIGTERM), 0);
}

}  // namespace
}  // namespace qvfb
