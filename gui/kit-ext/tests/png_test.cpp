// The PNG writer of the image-type table and the options block: colours by
// the kit's conversion, the level of word 9, failed writes, and word 6's
// routing of a second press.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace guitest;
using qvfb::test::CTempDir;

namespace {

// A 16-bit bitmap whose pixels come from `pixel(x, y)`.
struct C16Bitmap {
    // Fills the buffer row by row without padding, then describes it in `my`. Since my.bits points
    // into this object's own vector, a copy of the struct would still refer to the first one's
    // pixels.
    C16Bitmap(uint32_t w, uint32_t h, uint16_t (*pixel)(uint32_t, uint32_t)) : bits(w * h * 2)
    {
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                uint16_t p = pixel(x, y);
                // Low byte first, the order at() reads back: 0x0199 is stored as 0x99, 0x01.
                bits[(y * w + x) * 2] = static_cast<uint8_t>(p);
                bits[(y * w + x) * 2 + 1] = static_cast<uint8_t>(p >> 8);
            }
        my = MYBITMAP{};
        my.frames = 1;
        my.depth = 16;
        my.w = w;
        my.h = h;
        my.pitch = w * 2;
        my.size = w * h * 2;
        my.bits = bits.data();
    }
    uint16_t at(uint32_t x, uint32_t y) const
    {
        size_t i = (y * my.w + x) * 2;
        return static_cast<uint16_t>(bits[i] | bits[i + 1] << 8);
    }
    std::vector<uint8_t> bits;
    MYBITMAP my;
};

// Gives the same pixel for the same position on each run, so a failure can be repeated. The
// unsigned products wrap by definition, and the values vary enough to make a poor subject for
// compression.
uint16_t noise(uint32_t x, uint32_t y)
{
    uint32_t v = (x * 2654435761u) ^ (y * 40503u + 0x9E37u);
    return static_cast<uint16_t>(v ^ (v >> 16));
}

// The options block of a running kit, without the rest of the kit.
struct COptions {
    // The global pointer refers to this vector, so `words` must not be resized while the object
    // lives, and two objects must not overlap: the first to go clears the pointer for both.
    COptions() : words(QUORSPEC_MG_OPTS_WORDS, 0) { quorspec_mg_opts = words.data(); }
    ~COptions() { quorspec_mg_opts = nullptr; }
    std::vector<int32_t> words;
};

// The first deflate block's type in the file's first IDAT chunk (0 = stored).
int firstBlockType(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts behind the 8-byte PNG signature. Each chunk is a 4-byte length, a 4-byte type, the
    // data and a 4-byte checksum, hence the step of 12 + len.
    for (size_t i = 8; i + 8 <= f.size();) {
        // PNG lengths are big-endian.
        uint32_t len = uint32_t(f[i]) << 24 | uint32_t(f[i + 1]) << 16 | uint32_t(f[i + 2]) << 8 | f[i + 3];
        if (std::string(f.begin() + i + 4, f.begin() + i + 8) == "IDAT" && len >= 3)
            return (f[i + 8 + 2] >> 1) & 3;  // after the two zlib header bytes
        i += 12 + len;
    }
    // No usable IDAT chunk was found. The value matches no block type, so the caller does not take
    // it for a stored block.
    return -1;
}

TEST(PngWriter, PixelsAreWrittenAsTheKitsRgb)
{
    struct Case {
        uint16_t pixel;
        SRgb rgb;
    };
    // The expected colours are the 5-6-5 parts shifted up with the free low bits set. For 0x0199
    // red is 0, green 12 and blue 25, giving 0 * 8 + 7 = 7, 12 * 4 + 3 = 51 and 25 * 8 + 7 = 207.
    // So black comes out as (7, 3, 7), not as zeros.
    CTempDir dir;
    for (const Case& c : {Case{0xFFFF, {255, 255, 255}}, Case{0x0000, {7, 3, 7}}, Case{0x001F, {7, 3, 255}},
                          Case{0x0199, {7, 51, 207}}}) {
        SCOPED_TRACE(c.pixel);
        // Static, because the bitmap takes a plain function pointer: a lambda that captured a
        // local could not be converted to one.
        static uint16_t value;
        value = c.pixel;
        C16Bitmap bmp(1, 1, [](uint32_t, uint32_t) { return value; });
        const std::string path = dir.File("one.png");
        ASSERT_EQ(0, SaveMyBitmapToFile(&bmp.my, nullptr, path.c_str()));
        CShot shot;
        ASSERT_TRUE(readPng(path, &shot));
        EXPECT_EQ(1u, shot.width);
        EXPECT_EQ(1u, shot.height);
        EXPECT_EQ(c.rgb, shot.at(0, 0));
    }
}

TEST(PngWriter, WordNineSetsTheLevelAndLevelZeroStoresTheImage)
{
    CTempDir dir;
    COptions opts;
    C16Bitmap bmp(48, 20, noise);
    struct Case {
        int32_t level;
        bool stored;
    };
    for (const Case& c : {Case{0, true}, Case{3, false}, Case{9, false}}) {
        SCOPED_TRACE(c.level);
        // The writer picks the level up from the options block at each save, so it is set before
        // the call.
        opts.words[QUORSPEC_OPT_PNGLEVEL] = c.level;
        const std::string path = dir.File("level.png");
        ASSERT_EQ(0, SaveMyBitmapToFile(&bmp.my, nullptr, path.c_str()));
        // Levels 3 and 9 must merely not start with a stored block; the pixel comparison below
        // shows that the level never alters the image.
        EXPECT_EQ(c.stored, firstBlockType(path) == 0);
        CShot shot;
        ASSERT_TRUE(readPng(path, &shot));
        for (uint32_t y = 0; y < 20; ++y)
            for (uint32_t x = 0; x < 48; ++x)
                ASSERT_EQ(rgbOf(bmp.at(x, y)), shot.at(static_cast<int>(x), static_cast<int>(y))) << x << "," << y;
    }
}

TEST(PngWriter, AWriteToAFullDeviceFails)
{
    C16Bitmap bmp(256, 256, noise);  // far more than one stdio buffer
    COptions opts;
    opts.words[QUORSPEC_OPT_PNGLEVEL] = 0;
    // /dev/full opens normally and fails each write for lack of space, so the error arises inside
    // the writer and not at the open.
    MG_RWops* area = MGUI_RWFromFile("/dev/full", "wb");
    ASSERT_NE(nullptr, area);
    EXPECT_NE(0, __mg_save_png(area, &bmp.my));
    MGUI_RWclose(area);
}

TEST(PngWriter, ASaveThatRunsOutOfRoomLeavesNoFile)
{
    CTempDir dir;
    const std::string path = dir.File("big.png");
    C16Bitmap bmp(256, 256, noise);
    COptions opts;
    opts.words[QUORSPEC_OPT_PNGLEVEL] = 0;
    // The device is full once the file reaches 4 KiB.
    struct sigaction ignore {
    }, old{};
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit was{};
    getrlimit(RLIMIT_FSIZE, &was);
    rlimit small = was;
    // Lowering the soft limit alone keeps the hard one, which is what allows the old value to be
    // set again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    int rc = SaveMyBitmapToFile(&bmp.my, nullptr, path.c_str());
    // Restored before any check, so that the test's own output is not held to 4 KiB.
    setrlimit(RLIMIT_FSIZE, &was);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_NE(0, rc);
    EXPECT_FALSE(exists(path));
    // Neither the final name nor the one with ".tmp" may be left behind by the failed save.
    EXPECT_FALSE(exists(path + ".tmp"));
}

// ---- word 6: a second press while the first is held ----

std::vector<std::pair<HWND, int>> g_presses;

// Notes which window got a button press, then hands the message to that window's own procedure, so
// the kit still acts on the press as usual.
int pressRecorder(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_LBUTTONDOWN || message == MSG_RBUTTONDOWN)
        g_presses.emplace_back(hWnd, message);
    return GetMGWndProc(hWnd)(hWnd, message, wParam, lParam);
}

// Makes a 200 by 200 main window at the top of the screen. Windows at 0 and 300 do not overlap, so
// x = 50 and x = 350 each lie in one of them.
HWND mainAt(int left)
{
    MAINWINCREATE info{};
    info.dwStyle = WS_VISIBLE;
    info.spCaption = "w";
    info.hHosting = HWND_DESKTOP;
    info.MainWindowProc = DefaultMainWinProc;
    info.lx = left;
    info.ty = 0;
    info.rx = left + 200;
    info.by = 200;
    return CreateMainWindowCplusplus(&info, nullptr);
}

TEST(PressRouting, WithWordSixASecondFingerGoesToTheWindowUnderIt)
{
    struct Case {
        int32_t word6;
        bool toSecondWindow;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.word6);
        // A new session for each case, so no held button or captured window carries over.
        CKitSession kit;
        ASSERT_TRUE(kit.ok());
        quorspec_cpluspluswnd_proc_ptr = pressRecorder;
        // Written after the session has started, because the options block exists only while the
        // kit runs.
        quorspec_mg_opts[QUORSPEC_OPT_PRESSROUTE] = c.word6;
        HWND first = mainAt(0), second = mainAt(300);
        kit_test_pump();
        // Drops whatever the windows' creation caused, so the two entries checked below come from
        // the injected presses.
        g_presses.clear();
        kit_test_inject_mouse(50, 50, 1);   // first finger on the first window, held
        // Button state 3 is left and right together. As left is already down, this arrives as a
        // press of the right button alone.
        kit_test_inject_mouse(350, 50, 3);  // second one on the other window
        kit_test_inject_mouse(350, 50, 0);
        kit_test_pump();
        ASSERT_EQ(2u, g_presses.size());
        EXPECT_EQ(std::make_pair(first, int(MSG_LBUTTONDOWN)), g_presses[0]);
        // The second press is at x = 350, over the second window. With word 6 at 0 it still goes
        // to the first window, which holds the first press; with 1 it goes to the window under it.
        EXPECT_EQ(std::make_pair(c.toSecondWindow ? second : first, int(MSG_RBUTTONDOWN)), g_presses[1]);
        quorspec_cpluspluswnd_proc_ptr = nullptr;
    }
}

}  // namespace
