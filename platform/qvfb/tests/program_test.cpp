// The program as the GUI programs start it, headless: shared memory, pipes,
// the control FIFO, screenshots, stopping, and refused starts.

#include "platform/qvfb/QvfbLayout.h"
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <gtest/gtest.h>

#include <png.h>

#include <csignal>
#include <fcntl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace qvfb {
namespace {

using test::CQvfbChild;
using test::CTempDir;
using test::RunProgram;
using test::SChildConfig;

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a link left at a pipe's name is seen as well.
    return ::lstat(path.c_str(), &st) == 0;
}

// Marked for removal counts as gone: the test itself may still be attached.
bool SegmentAlive(int id)
{
    shmid_ds ds;
    // A negative id means there was no segment; a failing IPC_STAT means it has already been
    // removed.
    return id >= 0 && ::shmctl(id, IPC_STAT, &ds) == 0 && !(ds.shm_perm.mode & SHM_DEST);
}

// Polls every 5 ms until kWait has passed, because the file is made by another process. The PNG
// writer renames a finished temporary file into place, so once the name exists the picture is
// complete.
bool WaitFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + test::kWait;
    while (!Exists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        ::usleep(5000);
    }
    return true;
}

// A pattern with every pixel different from its neighbours, drawn as the
// kit would: pixels, then the update rectangle and the counter.
uint16_t Pattern(int x, int y)
{
    // The sum wraps to 16 bits. For x = 15, y = 7: 0x7BCF + 0x7015 = 0xEBE4, and XOR with 105
    // gives 0xEB8D.
    return static_cast<uint16_t>((x * 0x0841 + y * 0x1003) ^ (x * y));
}

void DrawPattern(uint8_t* segment, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            StorePixel(segment + kHeaderSize + y * w * 2 + x * 2, Pattern(x, y));
    // Right and bottom are exclusive, so w and h cover the whole screen.
    PublishUpdate(segment, 0, 0, w, h);
}

class Program : public ::testing::Test {
protected:
    void Start(SChildConfig config = {})
    {
        child_ = std::make_unique<CQvfbChild>(std::move(config));
        // WaitUp must succeed before a test uses the segment or the pipes; the child's log
        // explains a failure.
        ASSERT_TRUE(child_->WaitUp()) << child_->Log();
    }
    // Held by pointer so that a test can drop one program and start the next, as the stopping test
    // does three times.
    std::unique_ptr<CQvfbChild> child_;
};

TEST_F(Program, HeaderPixelsAndFifosAfterStart)
{
    SChildConfig c;
    c.app = 3;
    c.left = -7;
    c.top = 60;
    c.width = 40;
    c.height = 30;
    Start(c);
    const SQvfbHeader h = ReadHeader(child_->Segment());
    EXPECT_EQ(h.magic, kMagic);
    EXPECT_EQ(h.version, 1u);
    EXPECT_EQ(h.width, 40u);
    EXPECT_EQ(h.height, 30u);
    EXPECT_EQ(h.depth, 16u);
    // 40 pixels of two bytes; rows have no padding, which DrawPattern relies on.
    EXPECT_EQ(h.linestep, 80u);
    EXPECT_EQ(h.dataOffset, 64u);
    EXPECT_EQ(h.screenLeft, -7);
    EXPECT_EQ(h.screenTop, 60);
    EXPECT_EQ(h.appIndex, 3u);
    EXPECT_EQ(h.serverPid, static_cast<uint32_t>(child_->Pid()));
    // Setting up the screen is not counted as an update, so the first drawing makes the counter 1.
    EXPECT_EQ(h.updateCounter, 0u);

    shmid_ds ds;
    ASSERT_EQ(::shmctl(child_->SegmentId(), IPC_STAT, &ds), 0);
    // 64 bytes of header and 2400 of pixels, 2464 in all.
    EXPECT_EQ(ds.shm_segsz, SegmentSize(40, 30));
    // The mode word also carries status flags, so the permission bits are masked out before
    // comparing.
    EXPECT_EQ(ds.shm_perm.mode & 0777, 0600u);
    EXPECT_EQ(ds.shm_cpid, child_->Pid());
    const uint8_t* px = child_->Segment() + kHeaderSize;
    // All 2400 pixel bytes are zero until a program draws.
    EXPECT_EQ(std::vector<uint8_t>(px, px + 40 * 30 * 2), std::vector<uint8_t>(40 * 30 * 2, 0));

    for (const std::string& path : {child_->MousePath(), child_->KeyboardPath(), child_->ControlFifo()}) {
        struct stat st;
        // lstat, so that a link to a FIFO would not pass for a FIFO.
        ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << path;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
    }
}

// The tap and key lines each make two records, press then release; the other lines make one.
TEST_F(Program, ControlLinesBecomePipeRecords)
{
    Start();
    struct SMouse {
        int32_t x, y;
        uint32_t buttons;
    };
    struct SKey {
        uint32_t code, state;
    };
    struct {
        const char* line;
        std::vector<SMouse> mouse;
        std::vector<SKey> keys;
    } const cases[] = {
        {"tap 10 20", {{10, 20, 1}, {10, 20, 0}}, {}},
        {"down 5 6", {{5, 6, 1}}, {}},
        {"move -3 70", {{-3, 70, 1}}, {}},
        {"up 8 9", {{8, 9, 0}}, {}},
        {"buttons 1 2 6", {{1, 2, 6}}, {}},
        {"keydown 30", {}, {{30, 1}}},
        {"keyup 30", {}, {{30, 0}}},
        {"key 103", {}, {{103, 1}, {103, 0}}},
    };
    // All cases talk to the same program, so a surplus record from one line would be read by a
    // later case and fail there.
    for (const auto& c : cases) {
        ASSERT_TRUE(child_->Control(c.line));
        for (const SMouse& want : c.mouse) {
            SMouseRecord got;
            ASSERT_TRUE(child_->ReadMouse(&got)) << c.line;
            EXPECT_EQ(got.x, want.x) << c.line;
            EXPECT_EQ(got.y, want.y) << c.line;
            EXPECT_EQ(got.buttons, want.buttons) << c.line;
        }
        for (const SKey& want : c.keys) {
            SKeyRecord got;
            ASSERT_TRUE(child_->ReadKey(&got)) << c.line;
            EXPECT_EQ(got.code, want.code) << c.line;
            EXPECT_EQ(got.state, want.state) << c.line;
        }
    }
    // A key line and a mouse line later: nothing more came of the lines above.
    ASSERT_TRUE(child_->Control("key 2"));
    ASSERT_TRUE(child_->Control("tap 0 0"));
    SKeyRecord k;
    SMouseRecord m;
    // Pipes keep their order: had an earlier line left a key record behind, it would come out here
    // in place of code 2.
    ASSERT_TRUE(child_->ReadKey(&k));
    EXPECT_EQ(k.code, 2u);
    ASSERT_TRUE(child_->ReadMouse(&m));
    EXPECT_EQ(m.x, 0);
}

TEST_F(Program, BadControlLinesAreLoggedAndNothingElseIsLost)
{
    Start();
    // One write holding good and bad lines, and a line split over two writes.
    ASSERT_TRUE(child_->Control("keydown 0\nfly 1 2\ntap 1\nkey 16\nbuttons 1 1 9"));
    // Waiting for the last bad line makes sure the whole first write has been handled before the
    // split line begins.
    ASSERT_TRUE(child_->WaitLog("\"buttons 1 1 9\" ignored"));
    // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads it, where a
    // plain open would hang the test.
    const int fd = ::open(child_->ControlFifo().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // No newline is sent, so the program has to keep these five bytes until the rest arrives
    // through Control.
    ASSERT_EQ(::write(fd, "tap 4", 5), 5);
    ASSERT_TRUE(child_->Control(" 5"));
    ::close(fd);

    SKeyRecord k;
    // Of the five lines in the first write only key 16 is valid, so its press and release are the
    // only key records.
    ASSERT_TRUE(child_->ReadKey(&k));
    EXPECT_EQ(k.code, 16u);
    ASSERT_TRUE(child_->ReadKey(&k));
    EXPECT_EQ(k.state, kKeyReleased);
    SMouseRecord m;
    ASSERT_TRUE(child_->ReadMouse(&m));
    EXPECT_EQ(m.x, 4);
    EXPECT_EQ(m.y, 5);
    ASSERT_TRUE(child_->ReadMouse(&m));
    EXPECT_EQ(m.buttons, 0u);
    // Checked after the split tap has come through, the last line sent. Records from the bad lines
    // would be waiting in the pipes by now.
    EXPECT_TRUE(child_->KeyEmpty());
    EXPECT_TRUE(child_->MouseEmpty());

    // Each refused line is quoted in the log with the parser's reason.
    const std::string log = child_->Log();
    EXPECT_NE(log.find("\"keydown 0\" ignored: bad key code"), std::string::npos) << log;
    EXPECT_NE(log.find("\"fly 1 2\" ignored: unknown command"), std::string::npos) << log;
    EXPECT_NE(log.find("\"tap 1\" ignored: usage: tap X Y"), std::string::npos) << log;
}

TEST_F(Program, DumpWritesTheScreenAsPng)
{
    SChildConfig c;
    c.width = 48;
    c.height = 20;
    Start(c);
    DrawPattern(child_->Segment(), 48, 20);
    const std::string path = child_->TempFile("screen.png");
    ASSERT_TRUE(child_->Control("dump " + path));
    ASSERT_TRUE(WaitFile(path)) << child_->Log();
    // The temporary name is gone as soon as the final one appears, because the rename moves it.
    EXPECT_FALSE(Exists(path + ".tmp"));

    uint32_t w = 0, h = 0;
    int type = -1, depth = -1;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(test::ReadPng(path, &w, &h, &type, &depth, &rgb));
    ASSERT_EQ(w, 48u);
    ASSERT_EQ(h, 20u);
    EXPECT_EQ(type, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(depth, 8);
    // Mismatches are counted, so a broken picture gives one failure and not up to 960.
    int wrong = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 48; ++x) {
            const SRgb want = PixelToRgb(Pattern(x, y));
            // The decoded picture has three bytes per pixel and no row padding, hence the plain
            // index.
            const uint8_t* got = &rgb[(y * 48 + x) * 3];
            wrong += got[0] != want.r || got[1] != want.g || got[2] != want.b;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Program, FailedDumpIsReportedAndTheProgramGoesOn)
{
    Start();
    const std::string path = child_->TempFile("no-such-dir/screen.png");
    ASSERT_TRUE(child_->Control("dump " + path));
    ASSERT_TRUE(child_->WaitLog("qvfb: dump failed: "));
    EXPECT_FALSE(Exists(path));
    // A key line sent after the failure shows that the control FIFO is still served.
    ASSERT_TRUE(child_->Control("key 5"));
    SKeyRecord k;
    ASSERT_TRUE(child_->ReadKey(&k));
    EXPECT_EQ(k.code, 5u);
}

TEST_F(Program, StopsCleanlyAndRemovesEverything)
{
    struct {
        const char* how;
        int signal;  // 0: the quit line
    } const cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"quit", 0}};
    for (const auto& c : cases) {
        Start();
        const int id = child_->SegmentId();
        int status;
        if (c.signal) {
            // Signal gives back the exit status, so the program has ended by then; after the quit
            // line, Wait does the same.
            status = child_->Signal(c.signal);
        } else {
            ASSERT_TRUE(child_->Control("quit"));
            status = child_->Wait();
        }
        EXPECT_EQ(status, 0) << c.how << "\n" << child_->Log();
        // The test may still be attached here, so this accepts a segment marked for removal; the
        // check after the reset repeats it without the child object.
        EXPECT_FALSE(SegmentAlive(id)) << c.how;
        // Copied out first, because child_ is gone when the names are checked.
        const std::vector<std::string> names = {child_->MousePath(), child_->KeyboardPath(), child_->ControlFifo()};
        child_.reset();
        EXPECT_FALSE(SegmentAlive(id)) << c.how;
        for (const std::string& n : names)
            EXPECT_FALSE(Exists(n)) << c.how << " " << n;
    }
}

TEST_F(Program, DumpOnExit)
{
    // The path goes on the command line, before there is a child whose TempFile could supply it.
    CTempDir dir;
    const std::string path = dir.File("last.png");
    SChildConfig c;
    c.width = 16;
    c.height = 8;
    c.extra = {"-dump-on-exit", path};
    Start(c);
    DrawPattern(child_->Segment(), 16, 8);
    // The file must come from the stop and not from the start.
    EXPECT_FALSE(Exists(path));
    // A dump that fails says why in the program's log (a full disk, say).
    EXPECT_EQ(child_->Signal(SIGTERM), 0) << child_->Log();
    uint32_t w = 0, h = 0;
    int type = -1, depth = -1;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(test::ReadPng(path, &w, &h, &type, &depth, &rgb));
    EXPECT_EQ(w, 16u);
    // The bottom right pixel, 0xEB8D, expands to red 239 and blue 111. It sits in the last three
    // of the 384 bytes, so a picture cut short or shifted would not match.
    const SRgb last = PixelToRgb(Pattern(15, 7));
    EXPECT_EQ(rgb[rgb.size() - 3], last.r);
    EXPECT_EQ(rgb[rgb.size() - 1], last.b);
}

TEST_F(Program, FailedDumpOnExitStillCleansUpButFails)
{
    SChildConfig c;
    c.extra = {"-dump-on-exit", "/nonexistent-qvfb-dir/last.png"};
    // The start succeeds with a path that cannot be written; the failure shows only when the dump
    // is made.
    Start(c);
    const int id = child_->SegmentId();
    // Status 1 reports the lost picture, while the checks below show that the removal went ahead
    // all the same.
    EXPECT_EQ(child_->Signal(SIGTERM), 1);
    EXPECT_NE(child_->Log().find("dump failed"), std::string::npos);
    EXPECT_FALSE(SegmentAlive(id));
    EXPECT_FALSE(Exists(child_->MousePath()));
}

TEST_F(Program, IndexesOneAndTwoShareNothing)
{
    SChildConfig c1, c2;
    c1.app = 1;
    c2.app = 2;
    CQvfbChild one(c1), two(c2);
    ASSERT_TRUE(one.WaitUp()) << one.Log();
    ASSERT_TRUE(two.WaitUp()) << two.Log();
    EXPECT_NE(one.MousePath(), two.MousePath());
    EXPECT_NE(one.KeyboardPath(), two.KeyboardPath());
    EXPECT_NE(one.ControlFifo(), two.ControlFifo());
    // Each key is derived from that program's own mouse pipe, so different pipes lead to different
    // segments.
    EXPECT_NE(SegmentKey(c1.display, 1), SegmentKey(c2.display, 2));
    EXPECT_NE(one.SegmentId(), two.SegmentId());
    EXPECT_EQ(ReadHeader(one.Segment()).appIndex, 1u);
    EXPECT_EQ(ReadHeader(two.Segment()).appIndex, 2u);

    // Drawing into one does not show in the other; input to one reaches only it.
    StorePixel(one.Segment() + kHeaderSize, 0xFFFF);
    EXPECT_EQ(LoadPixel(two.Segment() + kHeaderSize), 0);
    ASSERT_TRUE(one.Control("tap 3 4"));
    ASSERT_TRUE(two.Control("key 9"));
    SMouseRecord m;
    SKeyRecord k;
    // Reading both records of the tap and of the key shows that each program has handled its line;
    // only then do the empty checks on the other pipes mean something.
    ASSERT_TRUE(one.ReadMouse(&m));
    ASSERT_TRUE(one.ReadMouse(&m));
    ASSERT_TRUE(two.ReadKey(&k));
    ASSERT_TRUE(two.ReadKey(&k));
    EXPECT_TRUE(one.KeyEmpty());
    EXPECT_TRUE(two.MouseEmpty());

    // Stopping one leaves the other running.
    EXPECT_EQ(one.Signal(SIGTERM), 0);
    EXPECT_TRUE(SegmentAlive(two.SegmentId()));
    EXPECT_TRUE(Exists(two.MousePath()));
}

TEST(ProgramArguments, BadOnesExitWithAMessageAndMakeNothing)
{
    const std::string d = std::to_string(test::UniqueDisplay());
    // Valid on its own; each case appends its bad option, so the refusal can come from nothing
    // else.
    const std::vector<std::string> base = {"-display", d, "-app", "5"};
    struct {
        std::vector<std::string> args;
        const char* message;
    } const cases[] = {
        {{"-frobnicate"}, "unknown option \"-frobnicate\""},
        {{"-width"}, "-width needs a value"},
        {{"-depth", "24"}, "only depth 16 is supported"},
        {{"-width", "0"}, "bad value \"0\" for -width"},
        {{"-height", "4097"}, "bad value \"4097\" for -height"},
        {{"-width", "80x"}, "bad value \"80x\" for -width"},
        {{"-left", " 5"}, "bad value \" 5\" for -left"},
        {{"-app", "-1"}, "bad value \"-1\" for -app"},
        {{"-top", "99999999999"}, "bad value \"99999999999\" for -top"},
        {{"-ctl", ""}, "-ctl needs a path"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = base;
        // An option repeated here, such as -app -1 after -app 5, is still checked, so a good first
        // value does not hide a bad second one.
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string log;
        // The status main returns when ParseOptions refuses the command line; the message comes
        // first and the usage text after it.
        EXPECT_EQ(RunProgram(args, &log), 1) << c.message;
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_NE(log.find("usage: qvfb -app A"), std::string::npos) << log;
        EXPECT_FALSE(Exists(MousePipePath(test::UniqueDisplay(), 5))) << c.message;
        EXPECT_FALSE(Exists(ControlPath(test::UniqueDisplay(), 5))) << c.message;
    }
}

TEST(ProgramArguments, TheCommandLineOfTheGuiPrograms)
{
    // As the GUI programs pass it, with -no-deco; plus our -display.
    SChildConfig c;
    c.app = 4;
    // Only acceptance is checked: the program starts and stops as it does without the option.
    c.extra = {"-no-deco"};
    CQvfbChild child(c);
    ASSERT_TRUE(child.WaitUp()) << child.Log();
    EXPECT_EQ(ReadHeader(child.Segment()).appIndex, 4u);
    EXPECT_EQ(child.Signal(SIGTERM), 0);
}

// What may already be at the names when the program starts.
class Leftovers : public ::testing::Test {
protected:
    // Clears up after a test that stopped halfway; names that are already gone just make unlink
    // fail. This body runs before dir_ is destroyed, so the target file is removed while its
    // directory still exists.
    ~Leftovers() override
    {
        if (segmentId_ >= 0)
            ::shmctl(segmentId_, IPC_RMID, nullptr);
        for (const std::string& p : {MousePipePath(display_, kApp), KeyboardPipePath(display_, kApp),
                                     ControlPath(display_, kApp), dir_.File("target")})
            ::unlink(p.c_str());
    }
    static constexpr int kApp = 6;
    int display_ = test::UniqueDisplay();
    std::string Mouse() const { return MousePipePath(display_, kApp); }
    std::string Keyboard() const { return KeyboardPipePath(display_, kApp); }
    std::string Control() const { return ControlPath(display_, kApp); }
    // The index is spelled out here and must stay equal to kApp, or the names being checked would
    // belong to another program.
    std::vector<std::string> Args() const { return {"-display", std::to_string(display_), "-app", "6"}; }
    CTempDir dir_;
    // Set only by a test that makes a segment itself; -1 tells the destructor there is none to
    // remove.
    int segmentId_ = -1;
};

TEST_F(Leftovers, OldFifosAreReusedAndRemovedAtStop)
{
    // Only the mouse and control FIFOs exist beforehand, so the program has to reuse two and make
    // the keyboard one.
    ASSERT_EQ(::mkfifo(Mouse().c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Control().c_str(), 0600), 0);
    struct stat before;
    ASSERT_EQ(::stat(Mouse().c_str(), &before), 0);
    SChildConfig c;
    c.display = display_;
    c.app = kApp;
    CQvfbChild child(c);
    ASSERT_TRUE(child.WaitUp()) << child.Log();
    struct stat now;
    ASSERT_EQ(::stat(Mouse().c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, before.st_ino);  // the same FIFO, hence the same key
    ASSERT_TRUE(child.Control("key 7"));
    SKeyRecord k;
    ASSERT_TRUE(child.ReadKey(&k));
    EXPECT_EQ(child.Signal(SIGTERM), 0);
    // A clean stop removes the reused FIFOs as well, unlike a refused start, which leaves what it
    // found.
    EXPECT_FALSE(Exists(Mouse()));
    EXPECT_FALSE(Exists(Control()));
}

TEST_F(Leftovers, AnExistingSegmentRefusesTheStart)
{
    // The pipe has to exist first, since SegmentKey returns -1 without it.
    ASSERT_EQ(::mkfifo(Mouse().c_str(), 0600), 0);
    const key_t key = SegmentKey(display_, kApp);
    ASSERT_NE(key, -1);
    // IPC_EXCL makes sure that the segment is this test's own. Its maker, the test process, is
    // still running, so the program cannot take it for an abandoned one.
    segmentId_ = ::shmget(key, 128, IPC_CREAT | IPC_EXCL | 0600);
    ASSERT_GE(segmentId_, 0);
    std::string log;
    EXPECT_EQ(RunProgram(Args(), &log), 1);
    EXPECT_NE(log.find("already exists"), std::string::npos) << log;
    // Whatever was there stays; what the failed start made is gone.
    EXPECT_TRUE(SegmentAlive(segmentId_));
    // The mouse FIFO was there before the start and stays; the other two names must be free again.
    EXPECT_TRUE(Exists(Mouse()));
    EXPECT_FALSE(Exists(Keyboard()));
    EXPECT_FALSE(Exists(Control()));
}

TEST_F(Leftovers, AnAbandonedSegmentIsRemovedAndTheStartGoesOn)
{
    // Left by a program that was killed: nobody attached, its maker gone.
    ASSERT_EQ(::mkfifo(Mouse().c_str(), 0600), 0);
    const key_t key = SegmentKey(display_, kApp);
    ASSERT_NE(key, -1);
    const pid_t maker = ::fork();
    // The forked child makes the segment and ends at once, so the recorded creator is a dead
    // process. _exit keeps it from running the test program's own exit handlers.
    if (maker == 0)
        ::_exit(::shmget(key, 128, IPC_CREAT | IPC_EXCL | 0600) >= 0 ? 0 : 1);
    int status = 0;
    // Until it is waited for, an ended child remains as a zombie and its pid still counts as
    // existing, so the maker would not look gone.
    ASSERT_EQ(::waitpid(maker, &status, 0), maker);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without IPC_CREAT this only looks up the segment left behind; size 0 accepts any size.
    const int abandoned = ::shmget(key, 0, 0);
    ASSERT_GE(abandoned, 0);
    SChildConfig c;
    c.display = display_;
    c.app = kApp;
    CQvfbChild child(c);
    ASSERT_TRUE(child.WaitUp()) << child.Log();
    // The id is checked and not the key, because the running program now has a new segment under
    // the same key.
    EXPECT_FALSE(SegmentAlive(abandoned));
    EXPECT_EQ(child.Signal(SIGTERM), 0);
}

TEST_F(Leftovers, SomethingElseAtAFifoNameRefusesTheStart)
{
    // An empty regular file that the links point to; its size shows later whether anything was
    // written through them.
    const std::string target = dir_.File("target");
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    struct {
        const char* what;
        std::string path;
        bool link;
    } const cases[] = {
        {"a file at the keyboard name", Keyboard(), false},
        {"a link at the control name", Control(), true},
        {"a link at the mouse name", Mouse(), true},
    };
    // The obstacle sits at a different name each time, so the start is refused at different points
    // and has different things to undo.
    for (const auto& c : cases) {
        if (c.link) {
            ASSERT_EQ(::symlink(target.c_str(), c.path.c_str()), 0);
        } else {
            const int f = ::open(c.path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(f, 0);
            ::close(f);
        }
        std::string log;
        EXPECT_EQ(RunProgram(Args(), &log), 1) << c.what;
        EXPECT_NE(log.find(c.path + ": exists and is not a FIFO"), std::string::npos) << log;
        struct stat st;
        ASSERT_EQ(::lstat(c.path.c_str(), &st), 0) << c.what;  // left in place
        // Still the same kind of thing as before: the refused start neither removed nor replaced
        // it.
        EXPECT_EQ(S_ISLNK(st.st_mode), c.link) << c.what;
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_size, 0);
        for (const std::string& p : {Mouse(), Keyboard(), Control()}) {
            // The other two names were free at the start, so a FIFO found there now would be one
            // the refused start left behind.
            if (p != c.path) {
                EXPECT_FALSE(Exists(p)) << c.what << ": " << p;
            }
        }
        ::unlink(c.path.c_str());
    }
}

}  // namespace
}  // namespace qvfb
