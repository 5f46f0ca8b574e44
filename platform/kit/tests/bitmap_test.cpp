// Bitmaps: loading, drawing with scaling and colour keys, capture, saving,
// stock bitmaps and the generated images.
#include "platform/kit/src/BitmapStock.h"
#include "platform/kit/tests/support/DrawHelpers.h"
#include "platform/kit/tests/support/TestExt.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <jpeglib.h>
#include <png.h>
#include <set>
#include <unistd.h>

using namespace kittest;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Exercises the bitmap calls against real files and memory contexts. The helpers write files and
// read them back with libpng or libjpeg directly, so the kit's loader and writer are also checked
// by code that is not their own. Each test gets a fresh directory from the fixture, and many
// compare its listing or the raw 16-bit pixels. Pixels are often indexed by width alone, which
// relies on rows without padding. The last tests use the generated images under the resource
// directory, which must exist before the run.
const std::string kRes = KIT_TEST_RES_DIR;

std::string readFile(const std::string& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, not as an error.
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& data)
{
    // Replaces existing contents; the stream is flushed and closed when it goes out of scope.
    std::ofstream f(path, std::ios::binary);
    f << data;
}

// RGB samples of a PNG file as libpng reads it; empty when it does not read.
std::vector<uint8_t> pngRgb(const std::string& path, uint32_t* w = nullptr, uint32_t* h = nullptr)
{
    png_image img;
    // libpng's simplified interface wants a zeroed record with the version set before the first
    // call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str()))
        return {};
    // The format must be set before PNG_IMAGE_SIZE is taken, as it decides the bytes per pixel:
    // three here, with no alpha.
    img.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr))
        return {};
    // The size is handed out only on success; after a failure the caller's variables keep their
    // values.
    if (w)
        *w = img.width;
    if (h)
        *h = img.height;
    return rgb;
}

// Writes a picture of one colour. The assertion inside leaves only this helper when the file
// cannot be opened; the calling test goes on.
void writeJpeg(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, fp);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be in place before the compressor is created, since creation itself
    // may report through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, fp);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    // The top quality keeps the loss to a step or so per channel. The output is baseline JPEG,
    // whose frame header starts with the FF C0 marker that BadFilesAreRefusedCleanly searches for.
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    // libjpeg advances next_scanline itself. The same row buffer serves for each line because the
    // lines are all alike.
    while (c.next_scanline < c.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(fp);
}

// Wraps the caller's 16-bit pixels without copying, so the array must outlive the record and the
// record must not be unloaded. A later change to the array shows in the bitmap, which
// FailedSavesLeaveNothingBehind uses.
BITMAP borrowed(uint16_t* pixels, uint32_t w, uint32_t h)
{
    BITMAP b{};
    b.bmBitsPerPixel = 16;
    b.bmBytesPerPixel = 2;
    b.bmWidth = w;
    b.bmHeight = h;
    // The pitch is in bytes: a row of 4 pixels takes 8.
    b.bmPitch = w * 2;
    b.bmBits = reinterpret_cast<uint8_t*>(pixels);
    return b;
}

// A little of everything, in colours that use every bit field.
void drawScene(HDC dc, int w, int h)
{
    SetBrushColor(dc, 0x0199);
    FillBox(dc, 0, 0, w, h);
    SetBrushColor(dc, PIXEL_yellow);
    FillBox(dc, 4, 4, w / 3, h / 3);
    SetPenColor(dc, PIXEL_red);
    LineEx(dc, 0, h - 1, w - 1, 0);
    SetPenColor(dc, PIXEL_lightwhite);
    Rectangle(dc, 1, 1, w - 2, h - 2);
    SetBrushColor(dc, PIXEL_green);
    FillCircle(dc, w * 2 / 3, h / 2, h / 4);
    // Neither the diagonal nor the inner frame touches the bottom right corner, so this pixel
    // shows whether a copy reaches the very last column and row.
    SetPixel(dc, w - 1, h - 1, 25328);
}

class KitBitmap : public ::testing::Test {
protected:
    // The extension's state is shared by the tests; resetting it on both sides keeps settings such
    // as `opts` from passing from one test to the next.
    void SetUp() override { resetExt(); }
    void TearDown() override { resetExt(); }
    TempDir dir;
};

// Takes a drawn surface through capture, save, load and drawing, and expects the same pixels at
// both ends.
TEST_F(KitBitmap, PngRoundTripOfADrawnSurface)
{
    MemDc dc(40, 30);
    drawScene(dc, 40, 30);
    BITMAP shot{};
    ASSERT_TRUE(GetBitmapFromDC(dc, 0, 0, 40, 30, &shot));
    std::string path = dir.file("surface.png");
    ASSERT_EQ(0, SaveBitmapToFile(dc, &shot, path.c_str()));
    // The listing must hold the target alone, so a temporary file left by the writer would fail
    // here.
    EXPECT_THAT(dir.list(), ElementsAre("surface.png")) << "no temporary file left";

    BITMAP back{};
    ASSERT_EQ(ERR_BMP_OK, LoadBitmapFromFile(dc, &back, path.c_str()));
    EXPECT_EQ(40u, back.bmWidth);
    EXPECT_EQ(30u, back.bmHeight);
    EXPECT_EQ(16, back.bmBitsPerPixel);
    // Compares 2400 bytes in one go, which works because both bitmaps have rows of exactly 80
    // bytes.
    EXPECT_EQ(0, std::memcmp(shot.bmBits, back.bmBits, 40 * 30 * 2)) << "every pixel comes back";

    // Drawn back into a context, the loaded image is the surface again.
    MemDc again(40, 30);
    // Zero width and height ask for the bitmap's natural size.
    ASSERT_TRUE(FillBoxWithBitmap(again, 0, 0, 0, 0, &back));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(GetPixel(dc, x, y), GetPixel(again, x, y));
    UnloadBitmap(&shot);
    UnloadBitmap(&back);
    // Unloading also clears the record, so a stale pointer or width does not stay behind.
    EXPECT_EQ(nullptr, back.bmBits);
    EXPECT_EQ(0u, back.bmWidth);
}

TEST_F(KitBitmap, WriterConvertsEachDepthAndHonoursTheLevel)
{
    struct Case {
        uint8_t depth;
        std::vector<uint8_t> bytes;  // one pixel, little-endian
        uint8_t r, g, b;
    };
    // The low bits that 16-bit pixels lack come out as ones. For 0x0199 red is 0 and gives 7,
    // green is 12 and gives 12 * 4 + 3 = 51, blue is 25 and gives 25 * 8 + 7 = 207. Shifting those
    // bits off again restores the pixel, so a save and load loses nothing. The 24 and 32-bit
    // pixels are stored blue first, and the fourth byte does not reach the file.
    const Case cases[] = {
        {16, {0xFF, 0xFF}, 255, 255, 255},
        {16, {0x00, 0x00}, 7, 3, 7},
        {16, {0x99, 0x01}, 7, 51, 207},
        {15, {0xFF, 0x7F}, 255, 255, 255},
        {24, {0x56, 0x34, 0x12}, 0x12, 0x34, 0x56},
        {32, {0x03, 0x02, 0x01, 0xFF}, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.depth));
        std::vector<uint8_t> bits = c.bytes;
        MYBITMAP my{};
        my.depth = c.depth;
        my.w = my.h = 1;
        // One pixel makes up the row, so the pitch equals the bytes of the case: 2, 3 or 4.
        my.pitch = static_cast<uint32_t>(bits.size());
        my.bits = bits.data();
        // The name is the same for each case, so later saves also replace an existing file.
        std::string path = dir.file("px.png");
        ASSERT_EQ(0, SaveMyBitmapToFile(&my, nullptr, path.c_str()));
        EXPECT_THAT(pngRgb(path), ElementsAre(c.r, c.g, c.b));
    }

    // Options word 9 is the compression level; 0 still gives a valid file.
    MemDc dc(64, 64);
    drawScene(dc, 64, 64);
    BITMAP shot{};
    ASSERT_TRUE(GetBitmapFromDC(dc, 0, 0, 64, 64, &shot));
    int32_t opts[256] = {};
    // The extension is given a pointer to this local array, so changing opts[9] below takes effect
    // at the next save.
    ext().opts = opts;
    opts[9] = 0;
    ASSERT_EQ(0, SaveBitmapToFile(dc, &shot, dir.file("stored.png").c_str()));
    opts[9] = 9;
    ASSERT_EQ(0, SaveBitmapToFile(dc, &shot, dir.file("packed.png").c_str()));
    // Level 0 stores the data unpacked and must give the larger file, while the pixels of both
    // must agree.
    EXPECT_GT(readFile(dir.file("stored.png")).size(), readFile(dir.file("packed.png")).size());
    EXPECT_EQ(pngRgb(dir.file("stored.png")), pngRgb(dir.file("packed.png")));
    // Guards the comparison above, which two unreadable files would pass as two empty vectors.
    EXPECT_EQ(64u * 64 * 3, pngRgb(dir.file("stored.png")).size());
    UnloadBitmap(&shot);
}

TEST_F(KitBitmap, BadFilesAreRefusedCleanly)
{
    // A valid PNG to cut and to rename.
    uint16_t px[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    BITMAP src = borrowed(px, 2, 2);
    ASSERT_EQ(0, SaveBitmapToFile(0, &src, dir.file("good.png").c_str()));
    std::string png = readFile(dir.file("good.png"));
    writeJpeg(dir.file("good.jpg"), 32, 32, 10, 200, 30);
    std::string jpg = readFile(dir.file("good.jpg"));

    std::string corruptData = png;
    // Keeps the first 41 bytes: the 8 of the signature, the 25 of the header chunk, and the length
    // and type of the chunk after it. The last 12 bytes, the end chunk, stay as well. The file is
    // thus still recognised as a PNG and fails only when its data is decoded.
    for (size_t i = 41; i < corruptData.size() - 12; ++i)
        corruptData[i] = '\x5A';
    // The same picture under a header that claims 8192 x 8192 pixels: its
    // data ends long before the last pixel.
    std::string claimsMore = jpg;
    const size_t sof = claimsMore.find("\xFF\xC0");
    ASSERT_NE(std::string::npos, sof);
    // After the marker come two bytes of segment length and one of precision, so height and width
    // start at offset 5. 0x2000 is 8192. The explicit length of 4 is needed because the text
    // contains zero bytes.
    claimsMore.replace(sof + 5, 4, std::string("\x20\x00\x20\x00", 4));
    struct Case {
        const char* name;
        std::string contents;
        bool create;
        int want;
    };
    // The cases separate the stages of loading. A file that cannot be opened, an extension the kit
    // does not know, and contents that do not match the extension each have their own code;
    // ERR_BMP_LOAD means the type was recognised but the picture could not be decoded in full.
    const Case cases[] = {
        {"missing.png", "", false, ERR_BMP_CANT_READ},
        {"picture.bmp", png, true, ERR_BMP_UNKNOWN_TYPE},
        {"noextension", png, true, ERR_BMP_UNKNOWN_TYPE},
        {"empty.png", "", true, ERR_BMP_IMAGE_TYPE},
        {"text.png", "not an image at all", true, ERR_BMP_IMAGE_TYPE},
        {"png-named.jpg", png, true, ERR_BMP_IMAGE_TYPE},
        {"jpeg-named.png", jpg, true, ERR_BMP_IMAGE_TYPE},
        {"cut.png", png.substr(0, 45), true, ERR_BMP_LOAD},
        {"garbled.png", corruptData, true, ERR_BMP_LOAD},
        {"cut.jpg", jpg.substr(0, jpg.size() / 2), true, ERR_BMP_LOAD},
        {"header-only.jpeg", jpg.substr(0, 20), true, ERR_BMP_LOAD},
        {"claims-more.jpg", claimsMore, true, ERR_BMP_LOAD},
        {"claims-more-cut.jpg", claimsMore.substr(0, claimsMore.size() / 2), true, ERR_BMP_LOAD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.create)
            writeFile(dir.file(c.name), c.contents);
        // The record starts with a stray pointer and width, so the checks below prove that a
        // failed load clears it and does not merely leave it alone.
        uint8_t junk = 0;
        BITMAP b;
        b.bmBits = &junk;
        b.bmWidth = 99;
        EXPECT_EQ(c.want, LoadBitmapFromFile(0, &b, dir.file(c.name).c_str()));
        EXPECT_EQ(nullptr, b.bmBits) << "left empty";
        EXPECT_EQ(0u, b.bmWidth);
        UnloadBitmap(&b);  // harmless on an empty record
    }
    BITMAP b{};
    // A null path and a null record must be refused by a return value, without a crash.
    EXPECT_NE(ERR_BMP_OK, LoadBitmapFromFile(0, &b, nullptr));
    EXPECT_NE(ERR_BMP_OK, LoadBitmapFromFile(0, nullptr, dir.file("good.png").c_str()));
}

TEST_F(KitBitmap, JpegLoadsAndExtensionsIgnoreCase)
{
    writeJpeg(dir.file("Photo.JPG"), 16, 8, 200, 40, 96);
    BITMAP b{};
    ASSERT_EQ(ERR_BMP_OK, LoadBitmapFromFile(0, &b, dir.file("Photo.JPG").c_str()));
    EXPECT_EQ(16u, b.bmWidth);
    EXPECT_EQ(8u, b.bmHeight);
    // In an image 16 pixels wide, index 29 is row 1, column 13; with a single colour any pixel
    // would do.
    uint16_t p = reinterpret_cast<uint16_t*>(b.bmBits)[8 * 3 + 5];
    // JPEG is lossy, so each channel may be off by one step: about 25 for red, 10 for green and 12
    // for blue.
    EXPECT_NEAR(200 >> 3, p >> 11, 1);
    EXPECT_NEAR(40 >> 2, (p >> 5) & 0x3F, 1);
    EXPECT_NEAR(96 >> 3, p & 0x1F, 1);
    UnloadBitmap(&b);
    // Needs a file system that tells upper from lower case, as is usual on Linux.
    EXPECT_EQ(ERR_BMP_CANT_READ, LoadBitmapFromFile(0, &b, dir.file("photo.jpg").c_str()))
        << "the file name itself keeps its case";
    ASSERT_EQ(0, rename(dir.file("Photo.JPG").c_str(), dir.file("Photo.jPeG").c_str()));
    EXPECT_EQ(ERR_BMP_OK, LoadBitmapFromFile(0, &b, dir.file("Photo.jPeG").c_str()));
    UnloadBitmap(&b);
}

TEST_F(KitBitmap, FailedSavesLeaveNothingBehind)
{
    uint16_t px[1] = {0x1234};
    BITMAP bmp = borrowed(px, 1, 1);
    // The type is chosen by the extension, and writing is supported for PNG only among these; a
    // name without an extension is refused the same way.
    EXPECT_EQ(ERR_BMP_NOT_SUPPORTED, SaveBitmapToFile(0, &bmp, dir.file("a.jpg").c_str()));
    EXPECT_EQ(ERR_BMP_NOT_SUPPORTED, SaveBitmapToFile(0, &bmp, dir.file("a.bmp").c_str()));
    EXPECT_EQ(ERR_BMP_NOT_SUPPORTED, SaveBitmapToFile(0, &bmp, dir.file("a").c_str()));
    EXPECT_NE(0, SaveBitmapToFile(0, &bmp, dir.file("no/such/dir/a.png").c_str()));
    EXPECT_NE(0, SaveBitmapToFile(0, nullptr, dir.file("a.png").c_str()));
    // The copy shares the pixels with `bmp` and differs only in the depth it claims.
    BITMAP odd = bmp;
    odd.bmBitsPerPixel = 8;  // the writer has no conversion for it
    EXPECT_NE(0, SaveBitmapToFile(0, &odd, dir.file("a.png").c_str()));
    // Covers all the failures above at once: neither a target nor a temporary file may exist.
    EXPECT_TRUE(dir.list().empty());

    // A failed save over an existing file keeps the old one.
    ASSERT_EQ(0, SaveBitmapToFile(0, &bmp, dir.file("kept.png").c_str()));
    std::string before = readFile(dir.file("kept.png"));
    // The pixel now differs from the saved one, so a failed save that still touched the file would
    // change its contents.
    px[0] = 0xFFFF;
    odd = bmp;
    odd.bmBitsPerPixel = 12;
    EXPECT_NE(0, SaveBitmapToFile(0, &odd, dir.file("kept.png").c_str()));
    EXPECT_EQ(before, readFile(dir.file("kept.png"))) << "a failed save keeps the old file";
    // The same target with a valid depth is replaced, which shows that the earlier refusal came
    // from the depth and not from the existing file.
    ASSERT_EQ(0, SaveBitmapToFile(0, &bmp, dir.file("kept.png").c_str()));
    EXPECT_THAT(pngRgb(dir.file("kept.png")), ElementsAre(255, 255, 255)) << "replaced";
}

TEST_F(KitBitmap, PlantedLinkAtTheTemporaryNameIsNotFollowed)
{
    std::string victim = dir.file("victim");
    writeFile(victim, "keep me");
    // A symbolic link waits at the name the writer uses for its temporary file. Writing through it
    // would overwrite `victim`.
    ASSERT_EQ(0, symlink(victim.c_str(), dir.file("shot.png.tmp").c_str()));
    uint16_t px[1] = {0};
    BITMAP bmp = borrowed(px, 1, 1);
    ASSERT_EQ(0, SaveBitmapToFile(0, &bmp, dir.file("shot.png").c_str()));
    EXPECT_EQ("keep me", readFile(victim));
    EXPECT_THAT(pngRgb(dir.file("shot.png")), ElementsAre(7, 3, 7));
    // The link is gone too, and the finished picture has its own name.
    EXPECT_THAT(dir.list(), UnorderedElementsAre("victim", "shot.png"));
}

TEST_F(KitBitmap, PartBlitScalesAndSkipsTheColourKey)
{
    // Four distinct values, so that each expected row names the source pixel behind every column.
    const uint16_t A = 0x1111, B = 0x2222, K = 0xF81F, C = 0x3333;
    uint16_t px[4] = {A, B, K, C};
    BITMAP bmp = borrowed(px, 4, 1);
    bmp.bmType = BMP_TYPE_COLORKEY;
    bmp.bmColorKey = K;
    MemDc dc(6, 3);
    // Scaled to 8 x 2: A A B B K K C C; the part from x 2 is B B K K C C.
    ASSERT_TRUE(FillBoxWithBitmapPart(dc, 1, 0, 5, 3, 8, 2, &bmp, 2, 0));
    auto row = [&](int y) {
        std::vector<gal_pixel> r;
        for (int x = 0; x < 6; ++x)
            r.push_back(GetPixel(dc, x, y));
        return r;
    };
    // The box starts at column 1 and is 5 wide, so it takes B B K K C and cuts off the last C. The
    // two K columns are skipped and stay white, as does column 0 outside the box.
    EXPECT_THAT(row(0), ElementsAre(kWhite, B, B, kWhite, kWhite, C));
    EXPECT_THAT(row(1), ElementsAre(kWhite, B, B, kWhite, kWhite, C));
    EXPECT_THAT(row(2), ElementsAre(kWhite, kWhite, kWhite, kWhite, kWhite, kWhite)) << "below the scaled image";

    // Natural size with an offset, as the state images are drawn.
    dc.clear(kWhite);
    // Without the colour key type K is an ordinary colour and gets drawn. A scaled size of 0 x 0
    // means the natural 4 x 1, and the offset of 2 leaves K and C.
    bmp.bmType = BMP_TYPE_NORMAL;
    ASSERT_TRUE(FillBoxWithBitmapPart(dc, 0, 0, 2, 1, 0, 0, &bmp, 2, 0));
    EXPECT_THAT(row(0), ElementsAre(K, C, kWhite, kWhite, kWhite, kWhite));

    // Stretched over a box, nearest neighbour.
    uint16_t quad[4] = {A, B, C, K};
    BITMAP q = borrowed(quad, 2, 2);
    MemDc big(4, 4);
    ASSERT_TRUE(FillBoxWithBitmap(big, 0, 0, 4, 4, &q));
    // Each source pixel covers a block of 2 x 2. The points at (1, 1), (2, 1) and (1, 2) lie next
    // to the block edges, where a rounding error would show first.
    EXPECT_EQ(A, GetPixel(big, 1, 1));
    EXPECT_EQ(B, GetPixel(big, 2, 1));
    EXPECT_EQ(C, GetPixel(big, 1, 2));
    EXPECT_EQ(K, GetPixel(big, 3, 3));

    // A missing bitmap, one without pixels and a negative box width are all refused.
    EXPECT_FALSE(FillBoxWithBitmap(dc, 0, 0, 1, 1, nullptr));
    BITMAP empty{};
    EXPECT_FALSE(FillBoxWithBitmap(dc, 0, 0, 1, 1, &empty));
    EXPECT_FALSE(FillBoxWithBitmapPart(dc, 0, 0, -1, 1, 0, 0, &bmp, 0, 0));
}

TEST_F(KitBitmap, CaptureMustStayInsideTheContext)
{
    MemDc dc(10, 8);
    BITMAP b{};
    // Each call breaks one limit: 5 + 6 passes the width of 10, 1 + 8 passes the height of 8, then
    // come a negative origin and an empty width. The capture is refused, not trimmed.
    EXPECT_FALSE(GetBitmapFromDC(dc, 5, 0, 6, 8, &b));
    EXPECT_FALSE(GetBitmapFromDC(dc, 0, 1, 10, 8, &b));
    EXPECT_FALSE(GetBitmapFromDC(dc, -1, 0, 2, 2, &b));
    EXPECT_FALSE(GetBitmapFromDC(dc, 0, 0, 0, 2, &b));
    SetPixel(dc, 9, 7, kRed);
    ASSERT_TRUE(GetBitmapFromDC(dc, 8, 6, 2, 2, &b));
    // The red pixel at (9, 7) is (1, 1) within the 2 x 2 capture, so its index is 1 * 2 + 1 = 3.
    EXPECT_EQ(kRed, reinterpret_cast<uint16_t*>(b.bmBits)[3]);
    EXPECT_EQ(4u, b.bmPitch);
    UnloadBitmap(&b);
}

TEST_F(KitBitmap, LoadsOnSeveralThreadsAtOnce)
{
    uint16_t px[6] = {1, 2, 3, 4, 5, 6};
    BITMAP src = borrowed(px, 3, 2);
    ASSERT_EQ(0, SaveBitmapToFile(0, &src, dir.file("t.png").c_str()));
    // One counter per thread: separate elements may be written at the same time without a lock.
    std::vector<int> ok(4, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            // Failures only leave the count short; the check is made after the threads end.
            for (int k = 0; k < 20; ++k) {
                BITMAP b{};
                if (LoadBitmapFromFile(0, &b, dir.file("t.png").c_str()) == ERR_BMP_OK &&
                    std::memcmp(b.bmBits, px, sizeof px) == 0)
                    ++ok[i];
                UnloadBitmap(&b);
            }
        });
    // The threads use locals of this test by reference, so they must be joined before the counters
    // are read and the locals go.
    for (auto& t : threads)
        t.join();
    EXPECT_THAT(ok, ElementsAre(20, 20, 20, 20));
}

// ---- Stock bitmaps and the generated images ----

bool generatedLookup(const char* section, const char* key, std::string& value)
{
    // Returning false tells the kit that the configuration has no such entry.
    if (std::strcmp(section, "bitmapinfo") != 0)
        return false;
    if (std::strcmp(key, "bitmappath") == 0) {
        value = kRes + "/kit";
        return true;
    }
    // This key has no entry, while any other gets a file name whether or not the file exists. The
    // test below can therefore tell an unconfigured name from a missing file.
    if (std::strcmp(key, "not_configured") == 0)
        return false;
    value = std::string(key) + ".png";
    return true;
}

TEST_F(KitBitmap, StockBitmapsComeFromTheConfigurationOnce)
{
    kit::setStockBitmapLookup(generatedLookup);
    struct Case {
        const char* name;
        uint32_t w, h;
    };
    const Case cases[] = {
        {"checkbox_states", 80, 40},    {"radiobox_states", 80, 40},    {"menuentry_top", 560, 48},
        {"hspinbox_26x20", 104, 40},    {"hspinbox_32x25", 128, 50},    {"hspinbox_39x30", 156, 60},
        {"skinbutton_240x80", 240, 80}, {"skinbutton_280x80", 280, 80},
    };
    for (const Case& c : cases) {
        const BITMAP* b = GetStockBitmap(c.name, -1, -1);
        ASSERT_NE(nullptr, b) << c.name;
        EXPECT_EQ(c.w, b->bmWidth) << c.name;
        EXPECT_EQ(c.h, b->bmHeight) << c.name;
        EXPECT_EQ(BMP_TYPE_NORMAL, b->bmType);
        // The same pointer comes back, so a stock bitmap belongs to the kit and is not unloaded by
        // the caller.
        EXPECT_EQ(b, GetStockBitmap(c.name, -1, -1)) << "loaded once";
    }
    // Asked for with 0, 0 instead of -1, -1, the same name comes back with a colour key set,
    // though the plain request above gave BMP_TYPE_NORMAL.
    const BITMAP* menu = GetStockBitmap("menuentry_top", 0, 0);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(BMP_TYPE_COLORKEY, menu->bmType & BMP_TYPE_COLORKEY);
    EXPECT_EQ(0xF81Fu, menu->bmColorKey) << "the magenta ring";
    EXPECT_EQ(nullptr, GetStockBitmap("not_configured", -1, -1));
    EXPECT_EQ(nullptr, GetStockBitmap("no_such_file", -1, -1));
    EXPECT_EQ(nullptr, GetStockBitmap(nullptr, -1, -1));
    // The loaded bitmaps are dropped along with the lookup, so that later tests do not meet images
    // from this configuration.
    kit::releaseStockBitmaps();
    kit::setStockBitmapLookup(nullptr);
}

TEST_F(KitBitmap, GeneratedImagesHaveTheirGeometryAndDistinctCells)
{
    struct Case {
        const char* file;
        uint32_t w, h;
        int cells;
    };
    const Case cases[] = {
        {"res/bitmaps/RCTB_BUTTONALLGREEN_3states.PNG", 360, 40, 3},
        {"res/bitmaps/MISC_PROGCLK_11states.png", 330, 30, 11},
        {"res/bitmaps/MISC_LEDB_4states.png", 112, 28, 4},
        {"res/bitmaps/MAIN_Setup_ntb.png", 55, 55, 1},
        {"res/bitmaps/TB_LOCK_1State.png", 60, 60, 1},
        {"kit/KEYBOARD/GENKB_SPACE_BTN.png", 1095, 45, 3},
        {"kit/KEYBOARD/NUMKB_DELALL_BTN.png", 231, 40, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        BITMAP b{};
        ASSERT_EQ(ERR_BMP_OK, LoadBitmapFromFile(0, &b, (kRes + "/" + c.file).c_str()));
        EXPECT_EQ(c.w, b.bmWidth);
        EXPECT_EQ(c.h, b.bmHeight);
        const auto* px = reinterpret_cast<const uint16_t*>(b.bmBits);
        // The cells lie side by side: 360 pixels with 3 cells make 120 each.
        uint32_t cw = b.bmWidth / c.cells;
        // Collects one sample per cell, at half height and 4 pixels in from the right edge. Equal
        // samples merge in the set, so its size shows whether the cells differ.
        std::set<uint16_t> middles;
        for (int i = 0; i < c.cells; ++i)
            middles.insert(px[(b.bmHeight / 2) * b.bmWidth + i * cw + cw - 4]);
        EXPECT_EQ(size_t(std::min(c.cells, 12)), middles.size());
        // Compares the corner of the image with the centre of the first cell.
        EXPECT_NE(px[0], px[(b.bmHeight / 2) * b.bmWidth + cw / 2]) << "a darker border";
        UnloadBitmap(&b);
    }
    std::string cfg = readFile(kRes + "/MiniGUI.cfg");
    // The generated configuration must point at the same directory that generatedLookup() uses.
    EXPECT_NE(std::string::npos, cfg.find("bitmappath=" + kRes + "/kit"));
}

// A drawn context saved into the build tree, for a person to look at.
TEST_F(KitBitmap, WritesASampleImageOfTheDrawing)
{
    MemDc dc(320, 200);
    SetBrushColor(dc, PIXEL_lightgray);
    FillBox(dc, 0, 0, 320, 200);
    Draw3DThickFrameEx(dc, 0, 4, 4, 315, 195, DF_3DBOX_PRESSED | DF_3DBOX_FILL, PIXEL_lightwhite);
    SetPenColor(dc, PIXEL_darkblue);
    // The lines start 6 pixels lower and end 6 pixels higher each time, which makes a crossing
    // fan.
    for (int i = 0; i < 8; ++i)
        LineEx(dc, 10, 10 + i * 6, 110, 60 - i * 6);
    SetPenType(dc, PT_ON_OFF_DASH);
    unsigned char dash[] = {4, 2};
    SetPenDashes(dc, 0, dash, 2);
    SetPenColor(dc, PIXEL_red);
    Rectangle(dc, 120, 10, 200, 60);
    // The dashes stay in force until the type is changed, so the circle needs the solid pen back.
    SetPenType(dc, PT_SOLID);
    SetPenWidth(dc, 3);
    SetPenColor(dc, PIXEL_darkgreen);
    Circle(dc, 250, 40, 25);
    SetPenWidth(dc, 1);
    SetBrushColor(dc, PIXEL_yellow);
    // Angles count in 64ths of a degree: 5760 is 90 degrees, and three times that fills three
    // quarters of the circle.
    FillArcEx(dc, 20, 80, 80, 80, 0, 5760 * 3);
    SetBrushColor(dc, PIXEL_blue);
    FillEllipse(dc, 160, 120, 40, 25);
    SetBrushColor(dc, PIXEL_magenta);
    POINT tri[] = {{220, 160}, {300, 160}, {260, 90}};
    FillPolygon(dc, tri, 3);
    SetPenColor(dc, PIXEL_black);
    DrawHVDotLine(dc, 10, 185, 300, TRUE);
    BITMAP shot{};
    ASSERT_TRUE(GetBitmapFromDC(dc, 0, 0, 320, 200, &shot));
    // Goes to the build's output directory and not to the fixture's temporary one, so the picture
    // is still there after the run.
    std::string path = std::string(KIT_TEST_OUT_DIR) + "/draw_sample.png";
    EXPECT_EQ(0, SaveBitmapToFile(dc, &shot, path.c_str()));
    UnloadBitmap(&shot);
    uint32_t w = 0, h = 0;
    // Checks only that the file is readable and has the right width; the drawing itself is left to
    // the eye.
    EXPECT_FALSE(pngRgb(path, &w, &h).empty());
    EXPECT_EQ(320u, w);
}

}  // namespace
