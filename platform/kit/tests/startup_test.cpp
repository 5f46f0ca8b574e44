// Start-up and shutdown of the kit: InitGUI, TerminateGUI, the hooks, the
// partial start of programs without a screen, and a program's first window
// under the frame-buffer program.
#include "platform/kit/tests/support/EngineHelpers.h"
#include "platform/qvfb/QvfbLayout.h"
#ifdef KIT_TEST_WITH_QVFB
#include "platform/qvfb/tests/support/QvfbChild.h"
#endif

#include <gtest/gtest.h>

#include <sys/shm.h>

using namespace kittest;

namespace {

// Members are built before SetUp and destroyed after TearDown, so the kit is stopped while the run
// root folder and the path handed to the extension still exist.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // resetExt() sets runroot back to null, so it must come before m_root.use(); the other way
        // round would lose the folder just set.
        resetExt();
        m_root.use();
        m_root.writeConfig(engineConfig("dummy", "dummy", 0, "320x200-16bpp"));
    }
    // Also runs after tests that stopped the kit themselves; a stop of a kit that isn't running
    // does nothing.
    void TearDown() override { TerminateGUI(0); }
    // Any answer other than ETC_NOTLOADED counts as loaded, so the small buffer and the value
    // itself don't matter.
    bool configLoaded()
    {
        char buf[8];
        return GetMgEtcValue("system", "gal_engine", buf, sizeof buf) != ETC_NOTLOADED;
    }

    CEngineEnv m_env;
    CRunRoot m_root;
};

TEST_F(Startup, HooksAroundTheKitsOwnStartAndEnd)
{
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(1, initBeginCalls());
    EXPECT_TRUE(configLoaded());
    EXPECT_EQ(TRUE, IsWindow(HWND_DESKTOP));
    EXPECT_TRUE(InitMiniGUIExt());
    MiniGUIExtCleanUp();
    TerminateGUI(5);
    // The code passed to TerminateGUI arrives through the kitx_term_end hook, which stores it.
    EXPECT_EQ(5, termEndCode());
    EXPECT_FALSE(configLoaded());
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));
    TerminateGUI(6);  // not running: nothing happens
    // Had the hook run again, the stored code would now be 6.
    EXPECT_EQ(5, termEndCode());
}

TEST_F(Startup, RefusedByTheInitHookStartsNothing)
{
    // A non-zero result of kitx_init_begin refuses the start before the configuration is loaded.
    ext().initBeginResult = 3;
    EXPECT_NE(0, InitGUI(0, nullptr));
    EXPECT_FALSE(configLoaded());
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));
    ext().initBeginResult = 0;
    // The refused start must leave nothing behind that blocks this one.
    EXPECT_EQ(0, InitGUI(0, nullptr));
}

TEST_F(Startup, SecondStartIsRefusedAndHarmless)
{
    ASSERT_EQ(0, InitGUI(0, nullptr));
    Script s;
    HWND m = makeMain(&s);
    ASSERT_NE(HWND_INVALID, m);
    EXPECT_NE(0, InitGUI(0, nullptr));
    // Still one call, so the second start is turned away before the hook is asked.
    EXPECT_EQ(1, initBeginCalls());
    EXPECT_EQ(TRUE, IsWindow(m));
    EXPECT_TRUE(configLoaded());
    // The window's object field points at `s` on this stack, so the window has to go before the
    // test body returns; TearDown would otherwise stop the kit with a window bound to a dead
    // script.
    DestroyMainWindow(m);
}

// One failing step. An empty `config` keeps the one SetUp wrote, `classesFail` makes the
// registration hook answer FALSE, and `message` is the text looked for on stderr.
struct StepFailure {
    const char* name;
    std::string config;
    bool classesFail;
    const char* message;
};
// Found by gtest through the argument's namespace; failures then show the step's name instead of
// raw bytes.
void PrintTo(const StepFailure& c, std::ostream* os)
{
    *os << c.name;
}

class StartupFailure : public Startup, public ::testing::WithParamInterface<StepFailure> {};

// Whatever step fails, what was started is undone, the extension's part too,
// and the next start works.
TEST_P(StartupFailure, UndoesWhatWasStarted)
{
    const StepFailure& f = GetParam();
    if (!f.config.empty())
        m_root.writeConfig(f.config);
    // The hook adds its class first and only then answers FALSE, so there is a registered class to
    // undo.
    ext().registerResult = !f.classesFail;
    ::testing::internal::CaptureStderr();
    EXPECT_NE(0, InitGUI(0, nullptr));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find(f.message)) << err;
    // resetExt() left 0 here, so -1 proves that the end hook ran for the failed start too.
    EXPECT_EQ(-1, termEndCode());
    EXPECT_FALSE(configLoaded());
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));

    // No mode is given, so the default 800x460 applies. SetUp's text says 320x200, and a right
    // edge of 800 below shows that the new text was read.
    m_root.writeConfig(engineConfig("dummy", "dummy", 0));
    ext().registerResult = true;
    // The registration hook adds the same class once more and answers FALSE if AddNewControlClass
    // refuses it.
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(800, g_rcScr.right);
}

// The cases follow the order of the start: configuration, graphics, input, control classes. `name`
// becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Steps, StartupFailure,
                         ::testing::Values(StepFailure{"Configuration", "[system]\ngal_engine=dummy\n[bad\n", false,
                                                       "KIT: configuration file"},
                                           StepFailure{"Graphics", engineConfig("nosuch", "dummy", 0), false,
                                                       "GDI: Can not initialize graphics engine!\n"},
                                           StepFailure{"Input", engineConfig("dummy", "nosuch", 0), false,
                                                       "IAL: Can not initialize input engine!\n"},
                                           StepFailure{"ControlClasses", "", true,
                                                       "DESKTOP: Init Control Class failure!\n"}),
                         [](const ::testing::TestParamInfo<StepFailure>& i) { return std::string(i.param.name); });

// A program without a screen starts only the pieces it draws with.
TEST_F(Startup, PartialStartWithoutAScreen)
{
    // With the process id as display number, two test processes running at once use different
    // displays.
    m_root.writeConfig(engineConfig("qvfb", "qvfb", static_cast<int>(getpid()), "120x90-16bpp"));
    ext().withgui = 0;
    ASSERT_TRUE(InitMisc());
    ASSERT_EQ(0, InitGAL());
    ASSERT_TRUE(InitGDI());
    EXPECT_TRUE(InitClipRgnInfo());
    // The configuration is dropped while the engines stay up; the screen size below must already
    // have been taken over from it.
    TerminateMgEtc();
    EXPECT_FALSE(configLoaded());
    EXPECT_EQ(120, g_rcScr.right);
    EXPECT_EQ(90, g_rcScr.bottom);

    HDC mem = CreateMemDC(20, 10, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    ASSERT_NE(HDC(0), mem);
    // 0x07E0 is full green under the masks given to CreateMemDC. Pixel (19, 9) is the last one of
    // the 20x10 area, so the fill has to reach the far corner.
    SetBrushColor(mem, 0x07E0);
    FillBox(mem, 0, 0, 20, 10);
    EXPECT_EQ(0x07E0u, GetPixel(mem, 19, 9));
    PLOGFONT f = CreateLogFontByName("ttf-sans-rrncnn-5-15-UTF-8");
    EXPECT_NE(nullptr, f);
    if (f)
        DestroyLogFont(f);
    DeleteMemDC(mem);

    // The context and the font are released before GDI ends, and the pieces stop in the reverse
    // order of their start.
    TerminateGDI();
    TerminateGAL();
    TerminateMisc();
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));
}

#ifdef KIT_TEST_WITH_QVFB

// As a GUI program of the system starts: the frame buffer first, then the kit,
// then its main window over the whole screen; then the same way down.
TEST_F(Startup, EmptyMainWindowComesUpUnderTheFrameBuffer)
{
    qvfb::test::SChildConfig c;
    c.app = 1;
    c.width = 80;
    c.height = 46;
    qvfb::test::CQvfbChild child(c);
    // The segment belongs to the child process, so it must be up before InitGUI looks for it and
    // before attachments are counted.
    ASSERT_TRUE(child.WaitUp()) << child.Log();
    m_root.writeConfig(engineConfig("qvfb", "qvfb", c.display));
    ext().appindex = 1;
    // resetExt() leaves this at 1; here the test runs with 0.
    ext().nocleanInitscr = 0;
    // shm_nattch counts attachments of all processes, the child's included, so the test compares
    // against `before` and not against zero. A failed query gives -1.
    auto attachments = [&] {
        struct shmid_ds ds;
        return shmctl(child.SegmentId(), IPC_STAT, &ds) == 0 ? static_cast<int>(ds.shm_nattch) : -1;
    };
    const int before = attachments();

    ASSERT_EQ(0, InitGUI(0, nullptr));
    MAINWINCREATE info{};
    info.dwStyle = WS_VISIBLE;
    info.spCaption = "";
    info.hHosting = HWND_DESKTOP;
    info.MainWindowProc = DefaultMainWinProc;
    info.lx = 0;
    info.ty = 0;
    // The screen is the child's 80x46, so the window covers it completely.
    info.rx = g_rcScr.right;
    info.by = g_rcScr.bottom;
    // As 5-6-5 fields this is 16, 32, 16. The picture below expects 135, 131, 135, which is 16 * 8
    // + 7, 32 * 4 + 3 and 16 * 8 + 7.
    info.iBkColor = 0x8410;  // mid grey
    HWND m = CreateMainWindow(&info);
    ASSERT_NE(HWND_INVALID, m);
    // The program's loop: take and dispatch until nothing is left.
    MSG msg;
    while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE))
        DispatchMessage(&msg);

    const std::string png = child.TempFile("screen.png");
    ASSERT_TRUE(child.Control("dump " + png));
    ASSERT_TRUE(waitUntil([&] { return access(png.c_str(), F_OK) == 0; }));
    uint32_t w = 0, h = 0;
    int type = 0, depth = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(qvfb::test::ReadPng(png, &w, &h, &type, &depth, &rgb));
    ASSERT_EQ(80u, w);
    ASSERT_EQ(46u, h);
    size_t grey = 0;
    // Three bytes make a pixel. All 80 * 46 = 3680 must be grey, so a border, a caption or an
    // unpainted strip would fail the test.
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        grey += rgb[i] == 135 && rgb[i + 1] == 131 && rgb[i + 2] == 135;
    EXPECT_EQ(static_cast<size_t>(80 * 46), grey);
    EXPECT_GT(qvfb::ReadHeader(child.Segment()).updateCounter, 0u);

    DestroyMainWindow(m);
    PostMessage(HWND_DESKTOP, MSG_ENDSESSION, 0, 0);
    // The queue is emptied before TerminateGUI, so the desktop has handled the end of the session
    // while it still exists.
    while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE))
        DispatchMessage(&msg);
    TerminateGUI(0);
    EXPECT_EQ(0, termEndCode());
    // The kit must have detached from the segment, otherwise the count stays one higher.
    EXPECT_EQ(before, attachments());
    EXPECT_FALSE(configLoaded());

    // Once more on the same frame buffer: nothing of the first run is in the way.
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(before + 1, attachments());
    TerminateGUI(0);
    EXPECT_EQ(before, attachments());
}

#endif  // KIT_TEST_WITH_QVFB

}  // namespace
