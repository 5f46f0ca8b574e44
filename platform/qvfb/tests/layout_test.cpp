// The shared layout: names, header bytes, records, pixel expansion, PNG file.

#include "platform/qvfb/QvfbLayout.h"
#include "platform/qvfb/QvfbPng.h"
#include "platform/qvfb/tests/support/QvfbChild.h"

#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace qvfb {
namespace {

using test::CTempDir;
using test::ReadPng;

TEST(Names, FollowDisplayAndIndex)
{
    struct {
        int display, app;
        const char *mouse, *keyboard, *control;
    } const cases[] = {
        {0, 1, "/tmp/.qtvfb_mouse-0-1", "/tmp/.qtvfb_keyboard-0-1", "/tmp/.qtvfb_ctl-0-1"},
        {0, 2, "/tmp/.qtvfb_mouse-0-2", "/tmp/.qtvfb_keyboard-0-2", "/tmp/.qtvfb_ctl-0-2"},
        {7, 0, "/tmp/.qtvfb_mouse-7-0", "/tmp/.qtvfb_keyboard-7-0", "/tmp/.qtvfb_ctl-7-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MousePipePath(c.display, c.app), c.mouse);
        EXPECT_EQ(KeyboardPipePath(c.display, c.app), c.keyboard);
        EXPECT_EQ(ControlPath(c.display, c.app), c.control);
    }
}

TEST(Names, NoKeyWithoutTheMousePipe)
{
    // No pipe exists at index 99, and the key is derived from the mouse pipe, so there is none to
    // give.
    EXPECT_EQ(SegmentKey(test::UniqueDisplay(), 99), -1);
}

TEST(Header, BytesAtTheirOffsets)
{
    SQvfbHeader h;
    // The values show byte order and sign: 460 is 0x01CC and takes two bytes, the pid has four
    // different bytes, and -5 and -1 must come out as two's complement.
    h.width = 800;
    h.height = 460;
    h.linestep = 1600;
    h.screenLeft = -5;
    h.screenTop = 60;
    h.appIndex = 2;
    h.serverPid = 0x01020304;
    h.updateCounter = 9;
    h.updateLeft = 1;
    h.updateTop = 2;
    h.updateRight = 3;
    h.updateBottom = -1;
    uint8_t b[kHeaderSize] = {};
    WriteHeader(b, h);
    const uint8_t expect[kHeaderSize] = {
        'Q',  'V',  'F',  'B',  1,    0,    0,    0,     // magic, version
        0x20, 0x03, 0,    0,    0xCC, 0x01, 0,    0,     // width 800, height 460
        16,   0,    0,    0,    0x40, 0x06, 0,    0,     // depth, linestep 1600
        64,   0,    0,    0,    0xFB, 0xFF, 0xFF, 0xFF,  // data offset, left -5
        60,   0,    0,    0,    2,    0,    0,    0,     // top, app index
        0x04, 0x03, 0x02, 0x01, 9,    0,    0,    0,     // pid, update counter
        1,    0,    0,    0,    2,    0,    0,    0,     // update left, top
        3,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF,  // update right, bottom
    };
    // Compared byte by byte, so a failure names the offset of the field that moved.
    for (size_t i = 0; i < kHeaderSize; ++i)
        EXPECT_EQ(b[i], expect[i]) << "offset " << i;

    // Reading the same bytes back shows that ReadHeader agrees with WriteHeader, including the
    // signed fields.
    const SQvfbHeader r = ReadHeader(b);
    EXPECT_EQ(r.magic, kMagic);
    EXPECT_EQ(r.width, 800u);
    EXPECT_EQ(r.height, 460u);
    EXPECT_EQ(r.screenLeft, -5);
    EXPECT_EQ(r.serverPid, 0x01020304u);
    EXPECT_EQ(r.updateBottom, -1);
}

TEST(Header, PublishUpdateWritesTheRectangleAndCounts)
{
    uint8_t b[kHeaderSize] = {};
    WriteHeader(b, SQvfbHeader{});
    PublishUpdate(b, 10, 20, 30, 40);
    // The second call replaces the first rectangle and does not merge with it, while the counter
    // goes on to 2. A reader that missed a batch can tell only from the counter.
    PublishUpdate(b, 1, 2, 3, 4);
    const SQvfbHeader r = ReadHeader(b);
    EXPECT_EQ(r.updateCounter, 2u);
    EXPECT_EQ(r.updateLeft, 1);
    EXPECT_EQ(r.updateTop, 2);
    EXPECT_EQ(r.updateRight, 3);
    EXPECT_EQ(r.updateBottom, 4);
    // 800 x 460 pixels of two bytes are 736000 bytes, plus the 64-byte header.
    EXPECT_EQ(SegmentSize(800, 460), 64u + 800u * 460u * 2u);
}

TEST(Records, LittleEndianFields)
{
    uint8_t m[kMouseRecordSize];
    // 70000 is 0x00011170 and is stored as 70 11 01 00; left (1) and middle (4) together give 5.
    EncodeMouse(SMouseRecord{-3, 70000, kButtonLeft | kButtonMiddle}, m);
    const uint8_t mouse[kMouseRecordSize] = {0xFD, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0, 5, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(m, mouse, sizeof m));
    const SMouseRecord back = DecodeMouse(m);
    EXPECT_EQ(back.x, -3);
    EXPECT_EQ(back.y, 70000);
    EXPECT_EQ(back.buttons, 5u);

    uint8_t k[kKeyRecordSize];
    EncodeKey(SKeyRecord{255, kKeyPressed}, k);
    const uint8_t key[kKeyRecordSize] = {255, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(k, key, sizeof k));
    EXPECT_EQ(DecodeKey(k).code, 255u);
    EXPECT_EQ(DecodeKey(k).state, kKeyPressed);
}

// Five-bit channels are shifted up by 3 and filled with 7, the six-bit green by 2 and filled with
// 3. For 0x0199 the channels are 0, 12 and 25, which become 7, 51 and 207.
TEST(Pixels, ExpansionSetsTheLowBits)
{
    struct {
        uint16_t pixel;
        uint8_t r, g, b;
    } const cases[] = {
        {0x0000, 7, 3, 7},     {0xFFFF, 255, 255, 255}, {0x001F, 7, 3, 255}, {0x0199, 7, 51, 207},
        {25328, 103, 95, 135}, {0xF800, 255, 3, 7},     {0x07E0, 7, 255, 7}, {0x8410, 135, 131, 135},
    };
    for (const auto& c : cases) {
        const SRgb got = PixelToRgb(c.pixel);
        EXPECT_EQ(got.r, c.r) << c.pixel;
        EXPECT_EQ(got.g, c.g) << c.pixel;
        EXPECT_EQ(got.b, c.b) << c.pixel;
        // Packing drops the filled-in low bits again, so each pixel survives the round trip.
        EXPECT_EQ(RgbToPixel(got.r, got.g, got.b), c.pixel);
    }
    // Several colours share a pixel: 128 in each channel packs to 0x8410, though that pixel
    // expands to 135, 131, 135.
    EXPECT_EQ(RgbToPixel(128, 128, 128), 0x8410);
    uint8_t p[2];
    StorePixel(p, 0xF81F);
    EXPECT_EQ(p[0], 0x1F);
    EXPECT_EQ(p[1], 0xF8);
    EXPECT_EQ(LoadPixel(p), 0xF81F);
}

// A 5 x 3 screen whose rows are padded, every pixel distinct.
class PngFile : public ::testing::Test {
protected:
    // A row has 10 bytes of pixels and 4 of padding, so a writer that takes the step to be twice
    // the width would read shifted rows.
    static constexpr uint32_t kW = 5, kH = 3, kStep = 14;
    // The filler stays in the padding only, where it must not turn up in the picture.
    PngFile() : pixels_(kStep * kH, 0xEE)
    {
        // Pixels are numbered from 1, row by row, and ExpectScreen rebuilds them by the same rule.
        // The cast keeps 16 bits: the last one, 15 x 0x1234 = 0x1110C, is stored as 0x110C.
        for (uint32_t y = 0; y < kH; ++y)
            for (uint32_t x = 0; x < kW; ++x)
                StorePixel(&pixels_[y * kStep + 2 * x], static_cast<uint16_t>(0x1234 * (y * kW + x + 1)));
    }
    void ExpectScreen(const std::string& path)
    {
        // The start values are ones that no valid picture has, so a field ReadPng left alone would
        // show.
        uint32_t w = 0, h = 0;
        int type = -1, depth = -1;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(ReadPng(path, &w, &h, &type, &depth, &rgb));
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
        EXPECT_EQ(type, PNG_COLOR_TYPE_RGB);
        EXPECT_EQ(depth, 8);
        // Must hold before the loop below indexes the data: 15 pixels of three bytes, 45 in all.
        ASSERT_EQ(rgb.size(), kW * kH * 3);
        for (uint32_t i = 0; i < kW * kH; ++i) {
            const SRgb c = PixelToRgb(static_cast<uint16_t>(0x1234 * (i + 1)));
            EXPECT_EQ(rgb[3 * i], c.r) << i;
            EXPECT_EQ(rgb[3 * i + 1], c.g) << i;
            EXPECT_EQ(rgb[3 * i + 2], c.b) << i;
        }
    }
    static bool Exists(const std::string& path)
    {
        struct stat st;
        // lstat looks at the name itself, so a link counts as present even when its target is
        // gone.
        return ::lstat(path.c_str(), &st) == 0;
    }
    CTempDir dir_;
    std::vector<uint8_t> pixels_;
};

TEST_F(PngFile, WritesTheScreenThroughATemporaryName)
{
    const std::string path = dir_.File("screen.png");
    std::string error;
    ASSERT_EQ(WriteScreenPng(path, pixels_.data(), kW, kH, kStep, &error), 0) << error;
    ExpectScreen(path);
    EXPECT_FALSE(Exists(path + ".tmp"));
    // Written again over the old one.
    ASSERT_EQ(WriteScreenPng(path, pixels_.data(), kW, kH, kStep, &error), 0) << error;
    ExpectScreen(path);
}

TEST_F(PngFile, DoesNotFollowALinkAtTheTemporaryName)
{
    const std::string path = dir_.File("screen.png");
    const std::string victim = dir_.File("victim");
    const int fd = ::open(victim.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "keep", 4), 4);
    ::close(fd);
    // The link sits at the very name the writer uses for its temporary file. Opening through it
    // would overwrite the victim.
    ASSERT_EQ(::symlink(victim.c_str(), (path + ".tmp").c_str()), 0);
    std::string error;
    ASSERT_EQ(WriteScreenPng(path, pixels_.data(), kW, kH, kStep, &error), 0) << error;
    ExpectScreen(path);
    struct stat st;
    ASSERT_EQ(::stat(victim.c_str(), &st), 0);
    // Still the four bytes written above, although the picture itself was made.
    EXPECT_EQ(st.st_size, 4);
}

TEST_F(PngFile, FailureLeavesNoFile)
{
    struct {
        std::string path;
        const char* why;
    } const cases[] = {
        {dir_.File("missing/screen.png"), "No such file"},
        {"", "no file name"},
    };
    // These two fail before any picture data is written: one directory is missing, the other name
    // is empty.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(WriteScreenPng(c.path, pixels_.data(), kW, kH, kStep, &error), -1) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_FALSE(Exists(c.path));
    }
    // A directory in the way: the rename fails and the temporary file goes.
    const std::string dirPath = dir_.File("taken");
    ASSERT_EQ(::mkdir(dirPath.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((dirPath + "/x").c_str(), 0700), 0);
    std::string error;
    // Here the temporary file is written in full and only the last step fails, so this checks the
    // cleanup on a later path than the cases above.
    EXPECT_EQ(WriteScreenPng(dirPath, pixels_.data(), kW, kH, kStep, &error), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Exists(dirPath + ".tmp"));
}

}  // namespace
}  // namespace qvfb
