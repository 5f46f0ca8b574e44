// The graphics engines ("dummy", "qvfb") and the input engines, the qvfb ones
// against the real frame-buffer program started as a child.
#include "platform/kit/src/EngineDummy.h"
#include "platform/kit/src/EngineQvfb.h"
#include "platform/kit/src/InputEngineQvfb.h"
#include "platform/kit/tests/support/EngineHelpers.h"
#include "platform/qvfb/QvfbLayout.h"
#ifdef KIT_TEST_WITH_QVFB
#include "platform/qvfb/tests/support/QvfbChild.h"
#endif

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/shm.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace kittest;

namespace {

#ifdef KIT_TEST_WITH_QVFB
using qvfb::test::CQvfbChild;
using qvfb::test::SChildConfig;
#define REQUIRE_QVFB() (void)0
#else
#define REQUIRE_QVFB() GTEST_SKIP() << "the frame-buffer program is not part of this build"
#endif

int testDisplay()
{
    // The process id serves as display number, so test processes running side by side get
    // different pipe names and segment keys.
    return static_cast<int>(getpid());
}

std::string stderrOf(const std::function<void()>& f)
{
    ::testing::internal::CaptureStderr();
    // Only one capture of stderr can be active at a time, so `f` must not start its own.
    f();
    return ::testing::internal::GetCapturedStderr();
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// These are looked up as substrings. Those ending in a newline also pin the end of the line; this
// one leaves open what follows.
constexpr const char* kAttachFailed = "QVFB NEWGAL Engine: Unable to attach to virtual FrameBuffer server.";
constexpr const char* kGalFailed = "GDI: Can not initialize graphics engine!\n";
constexpr const char* kIalFailed = "IAL: Can not initialize input engine!\n";
constexpr const char* kNoMousePipe = "QVFB IAL engine: can not open mouse pipe.\n";
constexpr const char* kNoKeyPipe = "QVFB IAL engine: can not open keyboard pipe.\n";

// Common ground for tests that start the kit: SetUp prepares the settings and the run directory,
// the test writes its configuration and calls InitGUI, and TearDown shuts the kit down.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetExt();
        m_root.use();
    }
    // Also runs after a failed start and after tests that called TerminateGUI themselves, so a
    // second call has to be harmless.
    void TearDown() override { TerminateGUI(0); }
    // Must come before InitGUI, which reads the engines and the video mode from this text.
    void config(const std::string& text) { m_root.writeConfig(text); }
    // Asserts nothing itself: it returns InitGUI's result and stores what was printed on stderr,
    // and the caller checks both.
    int startExpectFail(std::string* err)
    {
        int rc = 0;
        *err = stderrOf([&] { rc = InitGUI(0, nullptr); });
        return rc;
    }

    CEngineEnv m_env;
    CRunRoot m_root;
};

// ---- Video mode ----

TEST(VideoMode, Parsing)
{
    // The table pins the limits: sizes run from 1 to 16384, the depth must be 16, the x is lower
    // case and nothing may precede or follow the mode.
    struct {
        const char* text;
        bool ok;
        int w, h;
    } cases[] = {{"800x460-16bpp", true, 800, 460}, {"1x1-16bpp", true, 1, 1},       {"16384x2-16bpp", true, 16384, 2},
                 {"16385x2-16bpp", false, 0, 0},    {"0x460-16bpp", false, 0, 0},    {"800x460-8bpp", false, 0, 0},
                 {"800x460-32bpp", false, 0, 0},    {"800x460", false, 0, 0},        {"800X460-16bpp", false, 0, 0},
                 {"800x460-16bppx", false, 0, 0},   {"-800x460-16bpp", false, 0, 0}, {"", false, 0, 0}};
    for (const auto& c : cases) {
        kit::CVideoMode m;
        EXPECT_EQ(c.ok, kit::parseVideoMode(c.text, m)) << c.text;
        // The sizes are compared only after success; what a refused text leaves in `m` is not laid
        // down here.
        if (c.ok) {
            EXPECT_EQ(c.w, m.width) << c.text;
            EXPECT_EQ(c.h, m.height) << c.text;
        }
    }
}

// ---- Dummy engines and the choice ----

TEST_F(EngineTest, DummyScreenHasTheConfiguredMode)
{
    config(engineConfig("dummy", "dummy", 0, "320x200-16bpp"));
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(0, g_rcScr.left);
    EXPECT_EQ(0, g_rcScr.top);
    // The screen rectangle is exclusive at right and bottom and so holds the size, 320, while
    // GDCAP_MAXX below gives the last column, 319.
    EXPECT_EQ(320, g_rcScr.right);
    EXPECT_EQ(200, g_rcScr.bottom);
    EXPECT_EQ(319, GetGDCapability(HDC_SCREEN, GDCAP_MAXX));
    EXPECT_EQ(199, GetGDCapability(HDC_SCREEN, GDCAP_MAXY));
    RECT d;
    ASSERT_TRUE(GetWindowRect(HWND_DESKTOP, &d));
    EXPECT_EQ(320, d.right);
    EXPECT_EQ(200, d.bottom);
}

TEST_F(EngineTest, WithoutScreenDummyIsForced)
{
    // Neither the configuration nor the environment can bring up a frame buffer.
    config(engineConfig("qvfb", "qvfb", testDisplay(), "100x50-16bpp"));
    setenv("gal_engine", "qvfb", 1);
    setenv("ial_engine", "qvfb", 1);
    // This setting outranks both the configuration and the environment. The video mode still comes
    // from the configuration, as the 100 by 50 screen shows.
    ext().withgui = 0;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(100, g_rcScr.right);
    EXPECT_EQ(50, g_rcScr.bottom);
}

TEST_F(EngineTest, EnvironmentOverridesTheConfiguration)
{
    // Neither name is an engine, so the start can only succeed if the environment variables win.
    config(engineConfig("nosuch", "nosuch", 0));
    setenv("gal_engine", "dummy", 1);
    setenv("ial_engine", "dummy", 1);
    EXPECT_EQ(0, InitGUI(0, nullptr));
}

struct FailCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string config;
    // Texts that must all appear on stderr. Their order is not checked, and further output is
    // allowed.
    std::vector<std::string> messages;
};
// GoogleTest finds this overload through the argument's namespace and then prints the case's name
// instead of its raw bytes.
void PrintTo(const FailCase& c, std::ostream* os)
{
    *os << c.name;
}

class EngineFailure : public EngineTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(EngineFailure, StartFailsWithTheMessages)
{
    config(GetParam().config);
    std::string err;
    EXPECT_NE(0, startExpectFail(&err));
    for (const std::string& m : GetParam().messages)
        EXPECT_TRUE(has(err, m)) << "missing: " << m << "\n" << err;
    // A failed start leaves the end code at -1.
    EXPECT_EQ(-1, termEndCode());
}

// The graphics engine comes up before the input engine, so the input cases name the dummy graphics
// engine to get past the first step. NoFrameBuffer and NoMousePipe use the process id as display,
// a number for which these cases create neither segment nor pipe.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineFailure,
    ::testing::Values(
        FailCase{"UnknownGraphicsEngine",
                 engineConfig("fbcon", "dummy", 0),
                 {"GAL: no graphics engine \"fbcon\"", kGalFailed}},
        FailCase{"UnknownInputEngine",
                 engineConfig("dummy", "console", 0),
                 {"IAL: no input engine \"console\"", kIalFailed}},
        FailCase{"EightBitMode",
                 engineConfig("dummy", "dummy", 0, "800x460-8bpp"),
                 {"GAL: bad video mode \"800x460-8bpp\"", kGalFailed}},
        FailCase{
            "NoFrameBuffer", engineConfig("qvfb", "dummy", static_cast<int>(getpid())), {kAttachFailed, kGalFailed}},
        FailCase{"NoMousePipe", engineConfig("dummy", "qvfb", static_cast<int>(getpid())), {kNoMousePipe, kIalFailed}},
        FailCase{"NoDisplaySetting", "[system]\ngal_engine=dummy\nial_engine=qvfb\n", {kIalFailed}},
        FailCase{
            "BadDisplaySetting", "[system]\ngal_engine=dummy\nial_engine=qvfb\n[qvfb]\ndisplay=-1\n", {kIalFailed}}),
    [](const ::testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

// A regular file planted at a pipe's name is not read as a pipe.
TEST_F(EngineTest, PlantedFileIsNotAPipe)
{
    const int display = testDisplay();
    // Application index 9 is used by no other test here, so the planted file cannot get in the way
    // of the fake frame buffers or the child programs.
    const std::string mouse = qvfb::MousePipePath(display, 9);
    ASSERT_TRUE(writeText(mouse, "not a pipe"));
    // Removes the file from its destructor, so it also goes when an assertion leaves the test
    // early.
    struct Unlink {
        std::string p;
        ~Unlink() { unlink(p.c_str()); }
    } gone{mouse};
    config(engineConfig("dummy", "qvfb", display));
    // Must match the 9 in the planted name. With another index the engine would look elsewhere and
    // print the same message without ever meeting the file.
    ext().appindex = 9;
    std::string err;
    EXPECT_NE(0, startExpectFail(&err));
    EXPECT_TRUE(has(err, kNoMousePipe)) << err;
}

// ---- Frame-buffer headers the engine refuses (a segment of our own) ----

// A FIFO at the mouse pipe's name as the key's anchor, and a segment at the
// key with the given header; both removed at the end.
class CFakeFrameBuffer {
public:
    // The steps depend on each other: the FIFO has to exist before the key is made from it, and
    // the segment before the header can be written. Failures use EXPECT and a plain return because
    // a constructor cannot contain the ASSERT macros.
    CFakeFrameBuffer(int display, int app, const qvfb::SQvfbHeader& h, size_t size, bool withMagic)
    {
        m_anchor = qvfb::MousePipePath(display, app);
        // Clears a leftover from an earlier run, since mkfifo fails if the name exists.
        unlink(m_anchor.c_str());
        EXPECT_EQ(0, mkfifo(m_anchor.c_str(), 0600));
        key_t key = qvfb::SegmentKey(display, app);
        EXPECT_NE(key_t(-1), key);
        // IPC_EXCL makes this fail if the key already has a segment, so an existing one is never
        // taken over and later removed.
        m_id = shmget(key, size, IPC_CREAT | IPC_EXCL | 0600);
        EXPECT_GE(m_id, 0);
        if (m_id < 0)
            return;
        void* p = shmat(m_id, nullptr, 0);
        if (p == reinterpret_cast<void*>(-1))
            return;
        m_base = static_cast<uint8_t*>(p);
        qvfb::WriteHeader(m_base, h);
        // The header is written in full first and only the magic is wiped, so nothing else can be
        // the reason for a refusal.
        if (!withMagic)
            qvfb::StoreU32(m_base + qvfb::kOffMagic, 0);
    }
    // Undoes just the steps that succeeded, as m_id and m_base keep their initial values
    // otherwise. The system frees a removed segment when the last attachment is gone.
    ~CFakeFrameBuffer()
    {
        if (m_base)
            shmdt(m_base);
        if (m_id >= 0)
            shmctl(m_id, IPC_RMID, nullptr);
        unlink(m_anchor.c_str());
    }
    // Counts this object's own attachment too: 1 means that nobody else is attached. Returns -1 if
    // the segment cannot be queried.
    int attachments() const
    {
        struct shmid_ds ds;
        return shmctl(m_id, IPC_STAT, &ds) == 0 ? static_cast<int>(ds.shm_nattch) : -1;
    }

private:
    std::string m_anchor;
    int m_id = -1;
    uint8_t* m_base = nullptr;
};

qvfb::SQvfbHeader header(uint32_t w, uint32_t h)
{
    qvfb::SQvfbHeader hd;
    hd.width = w;
    hd.height = h;
    // Two bytes per pixel without padding, so a width of 16 gives 32. The remaining fields keep
    // their defaults.
    hd.linestep = w * 2;
    return hd;
}

// Offers attach() one sound header and seven with a single defect each, and counts attachments to
// see that a refused segment is let go. The sound one proves that the setup itself works.
TEST(QvfbScreen, HeadersRefused)
{
    struct {
        const char* name;
        qvfb::SQvfbHeader h;
        size_t size;
        bool magic;
    } cases[] = {
        {"good", header(16, 8), qvfb::SegmentSize(16, 8), true},
        {"version",
         [] {
             auto h = header(16, 8);
             h.version = 2;
             return h;
         }(),
         qvfb::SegmentSize(16, 8), true},
        {"depth",
         [] {
             auto h = header(16, 8);
             h.depth = 8;
             return h;
         }(),
         qvfb::SegmentSize(16, 8), true},
        {"linestep",
         [] {
             auto h = header(16, 8);
             // A row of 16 pixels needs 32 bytes, so 30 would make rows overlap.
             h.linestep = 30;
             return h;
         }(),
         qvfb::SegmentSize(16, 8), true},
        {"odd offset",
         [] {
             auto h = header(16, 8);
             // An odd offset would put the 16-bit pixels on odd addresses.
             h.dataOffset = 65;
             return h;
         }(),
         qvfb::SegmentSize(16, 8) + 2, true},
        {"pixels past the end", header(16, 8), qvfb::SegmentSize(16, 8) - 2, true},
        {"zero width", header(0, 8), qvfb::SegmentSize(16, 8), true},
        {"no magic", header(16, 8), qvfb::SegmentSize(16, 8), false},
    };
    const int display = testDisplay();
    for (const auto& c : cases) {
        // Built anew in each round with the same key. The previous one must be destroyed by then,
        // or IPC_EXCL would refuse the segment.
        CFakeFrameBuffer fb(display, 11, c.h, c.size, c.magic);
        bool good = std::string(c.name) == "good";
        {
            // Lives in its own block so that its release can be counted below, while `fb` still
            // exists.
            auto screen = std::make_shared<kit::CQvfbScreen>();
            // True for the bad headers too: this answer does not vouch for the header, only
            // attach() judges it.
            EXPECT_TRUE(kit::qvfbAvailable(display, 11)) << c.name;
            EXPECT_EQ(good, screen->attach(display, 11, 50)) << c.name;
            if (good) {
                EXPECT_EQ(16, screen->width());
                EXPECT_EQ(8, screen->height());
            }
            EXPECT_EQ(good ? 2 : 1, fb.attachments()) << c.name;  // a refused header is detached at once
        }
        // With the screen gone only the test's own attachment may remain, in the good case as
        // well.
        EXPECT_EQ(1, fb.attachments()) << c.name;
    }
    EXPECT_FALSE(kit::qvfbAvailable(display, 11));
}

// ---- Input records ----

TEST(QvfbRecords, SplitAcrossReadsAndWhole)
{
    std::vector<std::vector<uint8_t>> got;
    kit::CRecordReader r(qvfb::kMouseRecordSize);
    uint8_t bytes[3 * qvfb::kMouseRecordSize];
    for (int i = 0; i < 3; ++i)
        qvfb::EncodeMouse(qvfb::SMouseRecord{i, -i, 1u}, bytes + i * qvfb::kMouseRecordSize);
    // Copies the bytes out, so the checks do not depend on the reader's buffer after the call.
    auto keep = [&](const uint8_t* rec) { got.emplace_back(rec, rec + qvfb::kMouseRecordSize); };
    // 5 + 1 + 30 bytes: the first record only completes in the third piece.
    r.feed(bytes, 5, keep);
    EXPECT_TRUE(got.empty());
    r.feed(bytes + 5, 1, keep);
    // The first 6 of these 30 bytes complete record 0 and the other 24 are records 1 and 2, so one
    // feed has to deliver three records.
    r.feed(bytes + 6, sizeof bytes - 6, keep);
    ASSERT_EQ(3u, got.size());
    for (int i = 0; i < 3; ++i) {
        qvfb::SMouseRecord m = qvfb::DecodeMouse(got[i].data());
        EXPECT_EQ(i, m.x);
        // The negative values show that coordinates survive encoding with their sign.
        EXPECT_EQ(-i, m.y);
    }
}

TEST(QvfbRecords, UnknownBitsAndCodesAreIgnored)
{
    uint8_t m[qvfb::kMouseRecordSize];
    // The three lowest button bits are accepted together; the next bit, 0x8, makes the whole
    // record invalid.
    qvfb::EncodeMouse(qvfb::SMouseRecord{1, 2, 0x7}, m);
    EXPECT_TRUE(kit::qvfbMouseRecord(m));
    qvfb::EncodeMouse(qvfb::SMouseRecord{1, 2, 0x8}, m);
    EXPECT_FALSE(kit::qvfbMouseRecord(m));
    struct {
        uint32_t code, state;
        // Valid codes run from 1 to 255 and the state is 0 or 1. Each refused row breaks just one
        // of these rules.
        bool ok;
    } keys[] = {{1, 1, true}, {255, 0, true}, {0, 1, false}, {256, 1, false}, {30, 2, false}};
    for (const auto& k : keys) {
        uint8_t rec[qvfb::kKeyRecordSize];
        qvfb::EncodeKey(qvfb::SKeyRecord{k.code, k.state}, rec);
        EXPECT_EQ(k.ok, kit::qvfbKeyRecord(rec)) << k.code << " " << k.state;
    }
}

#ifdef KIT_TEST_WITH_QVFB

// ---- Against the frame-buffer program ----

class QvfbEngine : public EngineTest {
protected:
    // Starts the program for `app` (size w x h) and configures both engines for it.
    std::unique_ptr<CQvfbChild> startChild(int app, int w, int h)
    {
        SChildConfig c;
        c.app = app;
        c.width = w;
        c.height = h;
        auto child = std::make_unique<CQvfbChild>(c);
        // Waits until the program is up, because InitGUI needs its segment and pipes. As the
        // function returns a value it can only EXPECT, so the test goes on after a failure.
        EXPECT_TRUE(child->WaitUp()) << child->Log();
        return child;
    }
    // Call before InitGUI. Display and application index together select the names the engines
    // open, so both are taken from the child. `extra` is appended as it is and may hold further
    // sections.
    void useChild(const CQvfbChild& child, const std::string& extra = "")
    {
        config(engineConfig("qvfb", "qvfb", child.Config().display) + extra);
        ext().appindex = child.Config().app;
    }
    // The absolute number includes attachments other than the engine's, so tests compare it with a
    // value taken before the start.
    static int attachments(const CQvfbChild& child)
    {
        struct shmid_ds ds;
        return shmctl(child.SegmentId(), IPC_STAT, &ds) == 0 ? static_cast<int>(ds.shm_nattch) : -1;
    }
    // Reads the shared memory directly instead of asking the kit, so it sees what really reached
    // the frame buffer. With a linestep of 128, pixel (10, 5) lies 5 * 128 + 20 = 660 bytes after
    // the data offset.
    static uint16_t pixel(const CQvfbChild& child, int x, int y)
    {
        qvfb::SQvfbHeader h = qvfb::ReadHeader(child.Segment());
        return qvfb::LoadPixel(child.Segment() + h.dataOffset + static_cast<size_t>(y) * h.linestep + x * 2);
    }
    static HWND mainWindow(RECT rc, gal_pixel bk, Script* s)
    {
        HWND m = makeMain(s, WS_VISIBLE, rc);
        SetWindowBkColor(m, bk);
        // The colour is set after creation, so the window has to be invalidated to be repainted
        // with it. The pixels change once the caller pumps messages.
        InvalidateRect(m, nullptr, TRUE);
        return m;
    }
    // Pumps until the trace holds `message` for `hwnd`.
    static bool pumpUntil(HWND hwnd, int message)
    {
        // The trace must have been started before. The whole trace is searched, so a matching
        // message from earlier also ends the wait, and false means the wait ran out.
        return waitUntil([&] {
            kit_test_pump();
            for (const Ev& e : traced({message}))
                if (e.hwnd == hwnd)
                    return true;
            return false;
        });
    }
};

TEST_F(QvfbEngine, ScreenIsTheFrameBuffer)
{
    auto child = startChild(1, 64, 48);
    useChild(*child);
    int before = attachments(*child);
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(before + 1, attachments(*child));
    EXPECT_EQ(64, g_rcScr.right);
    EXPECT_EQ(48, g_rcScr.bottom);
    EXPECT_EQ(63, GetGDCapability(HDC_SCREEN, GDCAP_MAXX));

    // What is drawn lands in the segment, and the header tells what changed.
    uint32_t counter = qvfb::ReadHeader(child->Segment()).updateCounter;
    Script s;
    // Covers columns 10 to 29 and rows 5 to 24. The update rectangle in the header is exclusive in
    // the same way, hence 30 and 25 below.
    HWND m = mainWindow(RECT{10, 5, 30, 25}, 0xF800, &s);
    ASSERT_NE(HWND_INVALID, m);
    kit_test_pump();
    EXPECT_EQ(0xF800, pixel(*child, 10, 5));
    EXPECT_EQ(0xF800, pixel(*child, 29, 24));
    EXPECT_EQ(0x0000, pixel(*child, 30, 25));
    // Read again because the header is returned as a copy, which does not follow later changes.
    qvfb::SQvfbHeader h = qvfb::ReadHeader(child->Segment());
    EXPECT_GT(h.updateCounter, counter);
    EXPECT_EQ(10, h.updateLeft);
    EXPECT_EQ(5, h.updateTop);
    EXPECT_EQ(30, h.updateRight);
    EXPECT_EQ(25, h.updateBottom);

    // Nothing changed: nothing published.
    counter = h.updateCounter;
    // A message that draws nothing must leave the counter alone.
    PostMessage(m, MSG_USER, 0, 0);
    kit_test_pump();
    EXPECT_EQ(counter, qvfb::ReadHeader(child->Segment()).updateCounter);

    DestroyMainWindow(m);
    // Called here rather than left to TearDown, so the detaching can be checked while the child
    // still runs.
    TerminateGUI(0);
    EXPECT_EQ(before, attachments(*child));
}

// Messages that draw nothing skip the screen compare; what is drawn after
// them is still published, each time.
TEST_F(QvfbEngine, DrawingAfterMessagesThatDrewNothingIsPublished)
{
    auto child = startChild(1, 32, 24);
    useChild(*child);
    ASSERT_EQ(0, InitGUI(0, nullptr));
    Script s;
    HWND m = mainWindow(RECT{4, 4, 20, 20}, 0xF800, &s);
    ASSERT_NE(HWND_INVALID, m);
    kit_test_pump();
    ASSERT_EQ(0xF800, pixel(*child, 4, 4));
    // Each colour differs from the one shown before it, starting from 0xF800, so every round
    // really changes pixels and has something to publish.
    const uint16_t colours[] = {0x07E0, 0x001F, 0xF800};
    for (uint16_t colour : colours) {
        SCOPED_TRACE(colour);
        for (int i = 0; i < 3; ++i) {
            PostMessage(m, MSG_USER, 0, 0);
            kit_test_pump();
        }
        // Taken after the idle messages, so only the repaint below can account for a higher value.
        const uint32_t counter = qvfb::ReadHeader(child->Segment()).updateCounter;
        SetWindowBkColor(m, colour);
        InvalidateRect(m, nullptr, TRUE);
        kit_test_pump();
        EXPECT_EQ(colour, pixel(*child, 4, 4));
        EXPECT_EQ(colour, pixel(*child, 19, 19));
        EXPECT_GT(qvfb::ReadHeader(child->Segment()).updateCounter, counter);
    }
    DestroyMainWindow(m);
    TerminateGUI(0);
}

// The dump of the program and the kit's own screenshot show the same picture.
TEST_F(QvfbEngine, ScreenshotsShowWhatWasDrawn)
{
    auto child = startChild(1, 40, 30);
    useChild(*child);
    ASSERT_EQ(0, InitGUI(0, nullptr));
    Script s;
    HWND m = mainWindow(RECT{4, 6, 20, 16}, 0x001F, &s);
    ASSERT_NE(HWND_INVALID, m);
    kit_test_pump();

    const std::string dump = child->TempFile("dump.png");
    const std::string own = child->TempFile("own.png");
    ASSERT_TRUE(child->Control("dump " + dump));
    // The program handles the command in its own process, so the file may appear some time after
    // Control() returns.
    ASSERT_TRUE(waitUntil([&] { return access(dump.c_str(), F_OK) == 0; }));
    ASSERT_TRUE(kit_test_save_screen_png(own.c_str()));
    // No temporary file may be left next to the finished picture.
    EXPECT_NE(0, access((own + ".tmp").c_str(), F_OK));

    for (const std::string& file : {dump, own}) {
        uint32_t w = 0, h = 0;
        int type = 0, depth = 0;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(qvfb::test::ReadPng(file, &w, &h, &type, &depth, &rgb)) << file;
        ASSERT_EQ(40u, w);
        ASSERT_EQ(30u, h);
        EXPECT_EQ(8, depth);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                // Three bytes per pixel, row after row: (4, 6) in a picture 40 wide starts at (6 *
                // 40 + 4) * 3 = 732.
                const uint8_t* p = &rgb[(y * w + x) * 3];
                bool inside = x >= 4 && x < 20 && y >= 6 && y < 16;
                // 5-6-5 expanded with the low bits set: blue (7, 3, 255), black (7, 3, 7).
                ASSERT_EQ(7, p[0]) << file << " " << x << "," << y;
                ASSERT_EQ(3, p[1]) << file << " " << x << "," << y;
                ASSERT_EQ(inside ? 255 : 7, p[2]) << file << " " << x << "," << y;
            }
    }
    // A path that cannot be written and a null path are both reported as false.
    EXPECT_FALSE(kit_test_save_screen_png(child->TempFile("no/such/dir.png").c_str()));
    EXPECT_FALSE(kit_test_save_screen_png(nullptr));
    DestroyMainWindow(m);
}

TEST_F(QvfbEngine, ScreenIsClearedUnlessKept)
{
    auto child = startChild(1, 16, 8);
    useChild(*child);
    qvfb::SQvfbHeader h = qvfb::ReadHeader(child->Segment());
    // Writes white straight into the segment, standing for a picture left there before the start.
    // Pixels are addressed without the linestep, which works while rows are packed, 32 bytes for
    // 16 pixels.
    auto fill = [&] {
        for (uint32_t i = 0; i < 16 * 8; ++i)
            qvfb::StorePixel(child->Segment() + h.dataOffset + i * 2, 0xFFFF);
    };
    fill();
    // With this set, the white must survive the start and the first pump.
    ext().nocleanInitscr = 1;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    kit_test_pump();
    EXPECT_EQ(0xFFFF, pixel(*child, 3, 3));
    TerminateGUI(0);

    // The segment is still white from the first run, so black right after this start, without
    // pumping, shows that InitGUI itself cleared it.
    ext().nocleanInitscr = 0;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(0x0000, pixel(*child, 3, 3));
}

TEST_F(QvfbEngine, MissingKeyboardPipeFailsAndUndoesTheScreen)
{
    auto child = startChild(1, 16, 8);
    useChild(*child);
    // Only the keyboard pipe is taken away. The screen and the mouse pipe still open, so the
    // failure comes late and there is something to undo.
    ASSERT_EQ(0, unlink(child->KeyboardPath().c_str()));
    int before = attachments(*child);
    std::string err;
    EXPECT_NE(0, startExpectFail(&err));
    EXPECT_TRUE(has(err, kNoKeyPipe)) << err;
    EXPECT_TRUE(has(err, kIalFailed)) << err;
    EXPECT_FALSE(has(err, kNoMousePipe)) << err;
    EXPECT_EQ(before, attachments(*child));  // the frame buffer was let go again
    EXPECT_EQ(-1, termEndCode());
}

TEST_F(QvfbEngine, TapAndKeyFromThePipesReachTheWindow)
{
    auto child = startChild(1, 64, 48);
    useChild(*child);
    ASSERT_EQ(0, InitGUI(0, nullptr));
    Script s;
    HWND m = mainWindow(RECT{0, 0, 64, 48}, 0x0000, &s);
    ASSERT_NE(HWND_INVALID, m);
    kit_test_pump();
    // Started after the first pump, so the messages from creating the window are not in the trace.
    kit_test_trace_start();
    ASSERT_TRUE(child->Control("tap 12 34"));
    // Waits for the release because it follows the press: once it is traced, the press must be
    // there too.
    EXPECT_TRUE(pumpUntil(m, MSG_LBUTTONUP));
    bool sawDown = false;
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (e.hwnd == m && e.message == MSG_LBUTTONDOWN) {
            sawDown = true;
            // The window starts at (0, 0), so the tapped screen position arrives unchanged, x in
            // the low word and y in the high word.
            EXPECT_EQ(12, LOSWORD(e.lParam));
            EXPECT_EQ(34, HISWORD(e.lParam));
        }
    EXPECT_TRUE(sawDown);
    ASSERT_TRUE(child->Control("key 30"));
    EXPECT_TRUE(pumpUntil(m, MSG_KEYUP));
    bool sawKey = false;
    // The key code sent through the pipe arrives as wParam.
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (e.hwnd == m && e.message == MSG_KEYDOWN)
            sawKey = sawKey || e.wParam == 30;
    EXPECT_TRUE(sawKey);
    kit_test_trace_stop();
    DestroyMainWindow(m);
}

// Input wakes a thread that waits in GetMessage (the modal loop does).
TEST_F(QvfbEngine, InputWakesAWaitingGetMessage)
{
    auto child = startChild(1, 64, 48);
    useChild(*child);
    ASSERT_EQ(0, InitGUI(0, nullptr));
    constexpr int kPressed = MSG_USER + 99;
    constexpr int kGaveUp = MSG_USER + 98;
    Script s;
    // Runs in the window procedure during dispatch and turns the press into a posted message that
    // the loop below can recognise.
    s.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_LBUTTONDOWN)
            PostMessage(h, kPressed, 0, 0);
    };
    HWND m = mainWindow(RECT{0, 0, 64, 48}, 0x0000, &s);
    ASSERT_NE(HWND_INVALID, m);
    kit_test_pump();
    std::atomic<bool> done{false};
    // Keeps the test from hanging: if the input never wakes GetMessage, the wait here runs out and
    // the posted message ends the loop with kGaveUp.
    std::thread watchdog([&] {
        waitUntil([&] { return done.load(); });
        PostMessage(m, kGaveUp, 0, 0);
    });
    ASSERT_TRUE(child->Control("down 5 5"));
    MSG msg;
    int got = 0;
    while (GetMessage(&msg, m)) {
        if (msg.message == kPressed || msg.message == kGaveUp) {
            got = msg.message;
            break;
        }
        // Needed for the result too, as kPressed is only posted when the button message reaches
        // the window procedure.
        DispatchMessage(&msg);
    }
    // Lets the watchdog finish early. It still posts kGaveUp, but `got` is already set, and
    // joining it before the window is destroyed keeps `m` valid for that call.
    done = true;
    watchdog.join();
    EXPECT_EQ(kPressed, got);
    DestroyMainWindow(m);
}

// Two programs with application indexes 1 and 2 never use each other's
// frame buffer or pipes.
TEST_F(QvfbEngine, ApplicationIndexesDoNotShareNames)
{
    auto one = startChild(1, 64, 48);
    auto two = startChild(2, 80, 40);
    EXPECT_NE(one->MousePath(), two->MousePath());
    EXPECT_NE(one->KeyboardPath(), two->KeyboardPath());
    EXPECT_NE(one->SegmentId(), two->SegmentId());
    EXPECT_NE(qvfb::SegmentKey(one->Config().display, 1), qvfb::SegmentKey(two->Config().display, 2));

    ext().nocleanInitscr = 0;
    // A red desktop makes this run recognisable: 0xFF0000 becomes 0xF800 in 5-6-5, so the last
    // pixel of the first frame buffer tells who drew it.
    useChild(*one, "[desktop]\nbkcolor=0xFF0000\n");
    int twoBefore = attachments(*two);
    ASSERT_EQ(0, InitGUI(0, nullptr));
    kit_test_pump();
    EXPECT_EQ(64, g_rcScr.right);
    EXPECT_EQ(0xF800, pixel(*one, 63, 47));
    EXPECT_EQ(0x0000, pixel(*two, 0, 0));
    // The kit must not even have attached to the second segment.
    EXPECT_EQ(twoBefore, attachments(*two));

    // A tap for application 2 stays in its own pipe.
    Script s;
    HWND m = mainWindow(RECT{0, 0, 64, 48}, 0x0000, &s);
    kit_test_pump();
    kit_test_trace_start();
    ASSERT_TRUE(two->Control("tap 3 3"));
    qvfb::SMouseRecord rec;
    // Reading the record here proves that the tap was delivered before the trace is checked.
    // Otherwise an empty trace might only mean that it was too early.
    ASSERT_TRUE(two->ReadMouse(&rec));  // written to application 2's pipe
    EXPECT_EQ(3, rec.x);
    kit_test_pump();
    EXPECT_TRUE(traced({MSG_LBUTTONDOWN}).empty());
    kit_test_trace_stop();
    DestroyMainWindow(m);
    kit_test_pump();
    TerminateGUI(0);
    // Taken after the shutdown, so the last comparison sees only what the second run might change.
    const uint16_t oneLast = pixel(*one, 63, 47);

    // The same process now starts for application 2. Size and colour must come from the second
    // program, 0x00FF00 being 0x07E0 in 5-6-5, while the first frame buffer keeps its pixel.
    useChild(*two, "[desktop]\nbkcolor=0x00FF00\n");
    ASSERT_EQ(0, InitGUI(0, nullptr));
    kit_test_pump();
    EXPECT_EQ(80, g_rcScr.right);
    EXPECT_EQ(40, g_rcScr.bottom);
    EXPECT_EQ(0x07E0, pixel(*two, 79, 39));
    EXPECT_EQ(oneLast, pixel(*one, 63, 47));
}

#endif  // KIT_TEST_WITH_QVFB

}  // namespace
