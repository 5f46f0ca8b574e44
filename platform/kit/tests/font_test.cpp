// Logical fonts, font names, font stubs and the device-font registry.
#include "platform/kit/src/FontRegistry.h"
#include "platform/kit/tests/support/TextCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kittest;

namespace {

const char kSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kMono[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

int extent(HDC dc, const char* text, int len = -1)
{
    // The size starts at -1, so a measuring call that writes nothing shows up as -1 rather than as
    // a believable width of 0.
    SIZE s{-1, -1};
    GetTextExtent(dc, text, len, &s);
    return s.cx;
}

// Advance width of a text in a font, measured on a scratch DC.
int widthIn(PLOGFONT f, const char* text)
{
    // The canvas is needed just for its DC. Text is measured and not drawn, so 8 x 8 pixels do for
    // any length. A font that SelectFont refuses would leave the system font selected and its
    // width would be returned.
    TextCanvas c(8, 8);
    SelectFont(c.dc(), f);
    return extent(c.dc(), text);
}

// ---- Names ----

struct NameCase {
    const char* name;
    int width;
    int height;
};

TEST(KitFontName, WidthAndHeightFields)
{
    // Names are split at hyphens, with the width in the fourth field and the height in the fifth:
    // "qpf-quor-rrncnn-4-12-UTF-8" gives 4 and 12. A field that is absent or not a number
    // throughout, such as "1a", gives -1 and leaves the other field's result intact.
    const NameCase cases[] = {
        {"qpf-quor-rrncnn-4-12-UTF-8", 4, 12},
        {"qpf-quor-rrncnn-9-29-UTF-8", 9, 29},
        {"rbf-fixed-rrncnn-8-16-ISO8859-1", 8, 16},
        {"qpf-quor-rrncnn-x-12-UTF-8", -1, 12},
        {"qpf-quor-rrncnn-4-1a-UTF-8", 4, -1},
        {"qpf-quor-rrncnn-4", 4, -1},
        {"qpf-quor", -1, -1},
        {"", -1, -1},
        {nullptr, -1, -1},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(c.width, fontGetWidthFromName(c.name));
        EXPECT_EQ(c.height, fontGetHeightFromName(c.name));
    }
}

TEST(KitFontName, UnusableNamesGiveNoFont)
{
    // The names fail for different reasons: no fields, too few fields, height zero, height empty,
    // a charset that is not supported, a charset left empty, and a height far too large.
    for (const char* name : {"", "garbage", "qpf-quor-rrncnn-4-0-UTF-8", "qpf-quor-rrncnn-4--UTF-8",
                             "qpf-quor-rrncnn-4-12-GB2312", "qpf-quor-rrncnn-4-12-", "qpf-quor-rrncnn-4-99999-UTF-8"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(nullptr, CreateLogFontByName(name));
    }
    EXPECT_EQ(nullptr, CreateLogFontByName(nullptr));
}

// ---- Logical fonts and their line box ----

class KitFontHeight : public ::testing::TestWithParam<int> {};

// Every UI height: size and metrics add up, and tall and deep glyphs stay
// inside the line box (the baseline is top + ascent, no extra leading).
TEST_P(KitFontHeight, GlyphsStayInTheLineBox)
{
    const int h = GetParam();
    // The width field is a third of the height, rounded down: 29 gives
    // "qpf-quor-rrncnn-9-29-UTF-8".
    const std::string name = "qpf-quor-rrncnn-" + std::to_string(h / 3) + "-" + std::to_string(h) + "-UTF-8";
    PLOGFONT f = CreateLogFontByName(name.c_str());
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(h, f->size);
    EXPECT_EQ(h, f->ascent + f->descent);
    EXPECT_GT(f->ascent, f->descent);
    EXPECT_GT(f->descent, 0);
    EXPECT_STREQ("UTF-8", f->charset);
    FONTMETRICS m{};
    GetFontMetrics(f, &m);
    EXPECT_EQ(h, m.height);
    EXPECT_EQ(f->ascent, m.ascent);
    EXPECT_GT(m.ave_width, 0);
    EXPECT_GE(m.max_width, m.ave_width);

    // The canvas is three line boxes high and the text goes into the middle one. Ink that leaves
    // the box upwards or downwards therefore lands on blank rows and is noticed instead of being
    // clipped away.
    TextCanvas c(400, 3 * h);
    SelectFont(c.dc(), f);
    EXPECT_EQ(h, GetFontHeight(c.dc()));
    TextOut(c.dc(), 2, h, "Hgjpqy|Wbdfkl()[]");
    const RECT ink = c.inkBounds(PIXEL_lightwhite);
    // For h = 12 the box covers rows 12 to 23, as the bottom edge 24 is exclusive.
    EXPECT_TRUE(rectInside(ink, RECT{2, h, 400, 2 * h})) << rectText(ink);
    EXPECT_GE(ink.bottom, h + f->ascent) << "descenders go below the baseline";
    DestroyLogFont(f);
}

// The first five values are the heights that the generated stubs are tested with; 16 is an extra
// one.
INSTANTIATE_TEST_SUITE_P(UiHeights, KitFontHeight, ::testing::Values(12, 15, 17, 24, 29, 16));

TEST(KitFont, SystemFontIsStableAndNotDestroyed)
{
    PLOGFONT sys = GetSystemFont(SYSLOGFONT_DEFAULT);
    ASSERT_NE(nullptr, sys);
    EXPECT_EQ(15, sys->size);
    // An index without a system font gives null, not the default font.
    EXPECT_EQ(nullptr, GetSystemFont(7));
    // Destroying the system font, null or a LOGFONT that the kit did not create must do nothing.
    // The checks below show that the system font keeps its address and can still measure text.
    DestroyLogFont(sys);
    DestroyLogFont(nullptr);
    LOGFONT foreign{};
    DestroyLogFont(&foreign);
    EXPECT_EQ(sys, GetSystemFont(SYSLOGFONT_DEFAULT));
    EXPECT_GT(widthIn(sys, "abc"), 0);
}

TEST(KitFont, BoldStyleIsWider)
{
    PLOGFONT reg = CreateLogFontByName("qpf-quor-rrncnn-5-15-UTF-8");
    // The first letter of the third field sets the weight: r is regular, b is bold. All other
    // fields match, so the width compared below differs through weight alone, and eight letters
    // add up small differences.
    PLOGFONT bold = CreateLogFontByName("qpf-quor-brncnn-5-15-UTF-8");
    ASSERT_NE(nullptr, reg);
    ASSERT_NE(nullptr, bold);
    EXPECT_EQ(FS_WEIGHT_REGULAR, reg->style);
    EXPECT_EQ(FS_WEIGHT_BOLD, bold->style);
    EXPECT_GT(widthIn(bold, "mmmmmmmm"), widthIn(reg, "mmmmmmmm"));
    DestroyLogFont(reg);
    DestroyLogFont(bold);
}

// The fixed 8 x 16 font: every byte one ISO 8859-1 character in an 8-pixel cell.
TEST(KitFont, FixedFontHasEightPixelCells)
{
    PLOGFONT f = CreateLogFontByName("rbf-fixed-rrncnn-8-16-ISO8859-1");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(16, f->size);
    EXPECT_STREQ("ISO8859-1", f->charset);
    TextCanvas c(200, 20);
    SelectFont(c.dc(), f);
    EXPECT_EQ(8, extent(c.dc(), "i"));
    EXPECT_EQ(8, extent(c.dc(), "W"));
    // These bytes are not valid UTF-8. Taken as one character per byte they give 3 x 8 = 24
    // pixels.
    EXPECT_EQ(24, extent(c.dc(), "\xE9\xFC\xDF")) << "three Latin-1 bytes, three cells";
    int fit = 0;
    // A limit of 16 pixels holds 16 / 8 = 2 cells. The first two bytes would be a single character
    // in UTF-8; here they count as two and fill the limit, so x no longer fits.
    EXPECT_EQ(2, GetTextExtentPoint(c.dc(), "\xC3\xA9xyz", -1, 16, &fit, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, fit);
    // Each glyph stays in its cell.
    TextOut(c.dc(), 8, 2, "W");
    const RECT ink = c.inkBounds(PIXEL_lightwhite);
    EXPECT_TRUE(rectInside(ink, RECT{8, 2, 16, 18})) << rectText(ink);
    DestroyLogFont(f);
}

TEST(KitFont, MissingGlyphIsABoxOfTheAverageWidth)
{
    PLOGFONT f = CreateLogFontByName("qpf-quor-rrncnn-8-24-UTF-8");
    ASSERT_NE(nullptr, f);
    FONTMETRICS m{};
    GetFontMetrics(f, &m);
    TextCanvas c(100, 30);
    SelectFont(c.dc(), f);
    const char* priv = "\xEE\x80\x80";  // U+E000, not in the face
    EXPECT_EQ(m.ave_width, extent(c.dc(), priv));
    TextOut(c.dc(), 10, 2, priv);
    const RECT ink = c.inkBounds(PIXEL_lightwhite);
    // The pixel checks below read the corners of this rectangle, so the test stops here if nothing
    // was drawn.
    ASSERT_GT(ink.right, ink.left);
    // Text drawn at y = 2 has its baseline at 2 + ascent, and the box must not reach below it.
    EXPECT_LE(ink.bottom, 2 + f->ascent);
    // An outline: the box's corners are set, its middle is not.
    EXPECT_EQ(PIXEL_black, GetPixel(c.dc(), ink.left, ink.top));
    // The right and bottom edges are exclusive, so the last inked pixel is one less in both
    // directions.
    EXPECT_EQ(PIXEL_black, GetPixel(c.dc(), ink.right - 1, ink.bottom - 1));
    EXPECT_EQ(PIXEL_lightwhite, GetPixel(c.dc(), (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2));
    DestroyLogFont(f);
}

TEST(KitFont, SelectFontRefusesWhatIsNoFont)
{
    TextCanvas c(10, 10);
    PLOGFONT f = CreateLogFontByName("qpf-quor-rrncnn-8-24-UTF-8");
    ASSERT_NE(nullptr, f);
    // SelectFont returns the font it replaces, which on a new DC is the system font.
    EXPECT_EQ(GetSystemFont(SYSLOGFONT_DEFAULT), SelectFont(c.dc(), f));
    LOGFONT foreign{};
    // A zeroed LOGFONT that the kit never created is refused with null, and the DC keeps the font
    // it had.
    EXPECT_EQ(nullptr, SelectFont(c.dc(), &foreign));
    EXPECT_EQ(nullptr, SelectFont(c.dc(), nullptr));
    EXPECT_EQ(nullptr, SelectFont(0, f));
    EXPECT_EQ(24, GetFontHeight(c.dc())) << "refused calls changed nothing";
    EXPECT_EQ(f, SelectFont(c.dc(), GetSystemFont(SYSLOGFONT_DEFAULT)));
    EXPECT_EQ(15, GetFontHeight(c.dc()));
    EXPECT_EQ(0, GetFontHeight(0));
    DestroyLogFont(f);
}

TEST(KitFont, ContextWhoseFontIsGoneUsesTheSystemFont)
{
    TextCanvas c(10, 10);
    PLOGFONT f = CreateLogFontByName("qpf-quor-rrncnn-8-24-UTF-8");
    SelectFont(c.dc(), f);
    DestroyLogFont(f);
    // The DC still has the destroyed font selected. It must fall back to the system font, whose
    // height is 15, and not use the old one.
    EXPECT_EQ(15, GetFontHeight(c.dc()));
}

TEST(KitFont, FontsWorkFromSeveralThreads)
{
    PLOGFONT shared = CreateLogFontByName("qpf-quor-rrncnn-5-17-UTF-8");
    ASSERT_NE(nullptr, shared);
    // The reference width is measured before any thread starts, so the results can be compared
    // with a run free of concurrency.
    const int expected = widthIn(shared, "The quick brown fox, 0123456789 \xC3\xA4\xC3\xB6\xC3\xBC");
    std::vector<std::thread> ts;
    // The vector has its full size before the threads start and each thread writes its own slot,
    // so no lock is needed and the storage does not move.
    std::vector<int> got(6, 0);
    for (int t = 0; t < 6; ++t)
        ts.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // Six threads times 20 rounds give 120 fonts created, measured and destroyed while
                // the shared font is in use. The different size and the non-ASCII text add glyphs
                // that the shared text does not need.
                PLOGFONT own = CreateLogFontByName("qpf-quor-rrncnn-9-29-UTF-8");
                widthIn(own, "\xE2\x82\xAC \xCE\xA9 \xD0\x96 thread");
                DestroyLogFont(own);
            }
            got[t] = widthIn(shared, "The quick brown fox, 0123456789 \xC3\xA4\xC3\xB6\xC3\xBC");
        });
    for (auto& t : ts)
        t.join();
    for (int w : got)
        EXPECT_EQ(expected, w);
    DestroyLogFont(shared);
}

// The [systemfont] settings: height and antialiasing; a face that cannot be
// opened falls back to the default one. The system font keeps its address.
class KitFontSettings : public ::testing::Test {
protected:
    // The settings apply to the whole process, so the defaults are restored here; other tests
    // expect a system font of height 15.
    void TearDown() override { ASSERT_TRUE(kit::fontsStart(kit::CFontSettings{})); }
};

TEST_F(KitFontSettings, SystemFontFollowsTheSettings)
{
    PLOGFONT sys = GetSystemFont(SYSLOGFONT_DEFAULT);
    kit::CFontSettings s;
    // The face cannot be opened, yet the start succeeds and the height of 17 still applies to the
    // fallback face.
    s.face = "/nonexistent/face.ttf";
    s.height = 17;
    ASSERT_TRUE(kit::fontsStart(s));
    EXPECT_EQ(sys, GetSystemFont(SYSLOGFONT_DEFAULT));
    // The size is read through the pointer fetched before the restart, so code that holds on to
    // the system font sees the new settings.
    EXPECT_EQ(17, sys->size);
    TextCanvas c(100, 20);
    EXPECT_EQ(17, GetFontHeight(c.dc()));
    TextOut(c.dc(), 0, 0, "Mono?");
    // The canvas has 100 x 20 = 2000 pixels. If black and white together make up all of them, the
    // sum is 0 and no pixel has an in-between colour.
    EXPECT_EQ(0, c.count(PIXEL_lightwhite) + c.count(PIXEL_black) - 100 * 20) << "monochrome by default";
}

TEST_F(KitFontSettings, AntialiasBlendsCoverage)
{
    kit::CFontSettings s;
    s.antialias = true;
    ASSERT_TRUE(kit::fontsStart(s));
    TextCanvas c(100, 20);
    TextOut(c.dc(), 0, 0, "Grey edges");
    const int black = c.count(PIXEL_black), white = c.count(PIXEL_lightwhite);
    EXPECT_GT(black, 0);
    // What remains of the 2000 pixels after black and white are the blended ones, so there must be
    // at least one.
    EXPECT_GT(100 * 20 - black - white, 0) << "partly covered pixels are blended";
}

TEST_F(KitFontSettings, RegistryIsEmptyAfterStopAndStartsAgain)
{
    kit::fontsStop();
    // No fontsStart call comes in between: creating a font by name has to bring the registry back
    // up by itself.
    PLOGFONT f = CreateLogFontByName("rbf-fixed-rrncnn-8-16-ISO8859-1");
    ASSERT_NE(nullptr, f) << "fonts start again on first use";
    EXPECT_EQ(8, widthIn(f, "i"));
    DestroyLogFont(f);
}

// ---- Charsets ----

TEST(KitCharset, OnlyUtf8AndLatin1)
{
    const CHARSETOPS* u = GetCharsetOps("UTF-8");
    ASSERT_NE(nullptr, u);
    EXPECT_EQ(4, u->bytes_maxlen_char);
    // The lower-case spelling shows that charset names are matched without regard to case.
    const CHARSETOPS* l = GetCharsetOps("iso8859-1");
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(1, l->bytes_maxlen_char);
    EXPECT_EQ(nullptr, GetCharsetOps("GB2312"));
    EXPECT_EQ(nullptr, GetCharsetOps(nullptr));
}

// ---- Font stubs and device fonts ----

class KitFontStub : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/kit_font_test.XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
    }
    void TearDown() override
    {
        // The directory can be removed only once it is empty, so the files go first. For a
        // symbolic link this removes the link and leaves the installed font in place.
        for (const std::string& f : files)
            std::remove(f.c_str());
        rmdir(dir.c_str());
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = dir + "/" + name;
        // The stream is a temporary that closes at the end of this statement, so the content is
        // written out before a caller opens the path.
        std::ofstream(path, std::ios::binary) << text;
        files.push_back(path);
        return path;
    }
    std::string link(const std::string& name, const char* target)
    {
        const std::string path = dir + "/" + name;
        EXPECT_EQ(0, symlink(target, path.c_str()));
        files.push_back(path);
        return path;
    }
    static QPF_INFO* newInfo(const char* name)
    {
        // The zeroed record starts with a null face and bold 0. The caller owns it and releases it
        // with std::free, after UnloadQPFont if a load succeeded.
        auto* info = static_cast<QPF_INFO*>(std::calloc(1, sizeof(QPF_INFO)));
        std::snprintf(info->font_name, sizeof info->font_name, "%s", name);
        return info;
    }
    std::string dir;
    std::vector<std::string> files;
};

TEST_F(KitFontStub, LoadsAbsoluteAndRelativeFaces)
{
    // The stub also covers the syntax: comment lines and blank lines are skipped, and spaces
    // around the key and the value are dropped.
    const std::string abs = write("en_quor_120_50.qpf", std::string("# stub\n\n face = ") + kSans + "  \nbold=0\n");
    // A relative face is looked up in the stub's own directory, not in the working directory, so
    // the link is placed beside the stub.
    link("mono.ttf", kMono);
    const std::string rel = write("de_quor_170_50.qpf", "face=mono.ttf\nbold=1\n");
    QPF_INFO* a = newInfo("qpf-quor-rrncnn-4-12-UTF-8");
    QPF_INFO* b = newInfo("qpf-quor-rrncnn-5-17-UTF-8");
    ASSERT_TRUE(LoadQPFont(abs.c_str(), a));
    // Height, width and charset are taken from font_name, which the caller fills in before
    // loading.
    EXPECT_EQ(12, a->height);
    EXPECT_EQ(4, a->width);
    EXPECT_STREQ("UTF-8", a->charset);
    EXPECT_EQ(0, a->bold);
    EXPECT_NE(nullptr, a->face);
    ASSERT_TRUE(LoadQPFont(rel.c_str(), b));
    EXPECT_EQ(1, b->bold);
    UnloadQPFont(a);
    // Unloading gives up the face and resets the pointer, but the record itself remains the
    // caller's to free.
    EXPECT_EQ(nullptr, a->face);
    UnloadQPFont(a);  // twice is harmless
    UnloadQPFont(b);
    std::free(a);
    std::free(b);
}

struct BadStub {
    const char* what;
    const char* text;  // null: no file at all
};

// The stubs the build generates load for both languages at the five heights,
// the way the platform frame names them.
TEST(KitGeneratedStubs, EveryLanguageAndHeightLoads)
{
#ifndef KIT_TEST_RES_DIR
    GTEST_SKIP() << "KIT_TEST_RES_DIR is not defined for this test program";
#else
    for (const char* lang : {"en", "de"})
        for (int h : {12, 15, 17, 24, 29}) {
            // For "en" and 12 the file is en_quor_120_50.qpf, with the height followed by a 0, and
            // the matching font name is qpf-quor-rrncnn-4-12-UTF-8.
            const std::string file =
                std::string(KIT_TEST_RES_DIR) + "/res/fonts/" + lang + "_quor_" + std::to_string(h) + "0_50.qpf";
            const std::string name = "qpf-quor-rrncnn-" + std::to_string(h / 3) + "-" + std::to_string(h) + "-UTF-8";
            SCOPED_TRACE(file);
            QPF_INFO info{};
            std::snprintf(info.font_name, sizeof info.font_name, "%s", name.c_str());
            ASSERT_TRUE(LoadQPFont(file.c_str(), &info));
            EXPECT_EQ(h, info.height);
            UnloadQPFont(&info);
        }
#endif
}

TEST_F(KitFontStub, BadStubsAreRefusedCleanly)
{
    // The file exists and can be read but holds no font data, which separates this case from the
    // missing face file.
    write("corrupt.ttf", std::string(4096, '\x5A'));
    const BadStub cases[] = {
        {"missing file", nullptr},
        {"no face key", "# nothing here\nbold=1\n"},
        {"empty face", "face=\n"},
        {"face file missing", "face=/nonexistent/DejaVuSans.ttf\n"},
        {"face not a font", "face=corrupt.ttf\n"},
        {"line without =", "face /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n"},
        {"bad bold", "face=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\nbold=yes\n"},
    };
    int i = 0;
    for (const BadStub& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each stub a file name of its own. The case without text points to a
        // path that is never written.
        const std::string path = c.text ? write("bad" + std::to_string(i++) + ".qpf", c.text) : dir + "/absent.qpf";
        QPF_INFO* info = newInfo("qpf-quor-rrncnn-4-12-UTF-8");
        EXPECT_FALSE(LoadQPFont(path.c_str(), info));
        // A failed load must leave the face null, so the record can be freed without an unload.
        EXPECT_EQ(nullptr, info->face);
        std::free(info);
    }
    const std::string good = write("good.qpf", std::string("face=") + kSans + "\n");
    // The stub is valid here, so the refusal can come only from the height field x in the name.
    QPF_INFO* badName = newInfo("qpf-quor-rrncnn-4-x-UTF-8");
    EXPECT_FALSE(LoadQPFont(good.c_str(), badName)) << "height must come from the name";
    std::free(badName);
    EXPECT_FALSE(LoadQPFont(nullptr, nullptr));
}

// A device font replaces the system face for its names; removing it stops new
// matches while fonts made from it keep working after every record is freed.
TEST_F(KitFontStub, DeviceFontsAreMatchedAndOutliveTheirRecords)
{
    // The device font uses the monospaced face on purpose: "iiii" and "mmmm" are equally wide in
    // it but not in the system face, so comparing the two widths tells which face was picked.
    const std::string stub = write("en_quor_120_50.qpf", std::string("face=") + kMono + "\n");
    const char* name = "qpf-quor-rrncnn-4-12-UTF-8";
    QPF_INFO* info = newInfo(name);
    ASSERT_TRUE(LoadQPFont(stub.c_str(), info));
    auto* dev = static_cast<DEVFONT*>(std::calloc(1, sizeof(DEVFONT)));
    std::snprintf(dev->name, sizeof dev->name, "%s", name);
    dev->font_ops = &qpf_font_ops;
    dev->charset_ops = GetCharsetOps("UTF-8");
    dev->data = info;

    // The refused call must leave the record unregistered, since the next line adds the same one
    // successfully.
    EXPECT_FALSE(AddSBDevFont(dev)) << "UTF-8 is a multibyte charset";
    ASSERT_TRUE(AddMBDevFont(dev));
    EXPECT_FALSE(AddMBDevFont(dev)) << "added once";

    PLOGFONT exact = CreateLogFontByName(name);
    // The name asks for 8 x 24 while the device font is 4 x 12. The family matches, so the device
    // face is used at the larger size.
    PLOGFONT scaled = CreateLogFontByName("qpf-quor-rrncnn-8-24-UTF-8");
    PLOGFONT other = CreateLogFontByName("qpf-other-rrncnn-4-12-UTF-8");
    ASSERT_NE(nullptr, exact);
    ASSERT_NE(nullptr, scaled);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(widthIn(exact, "iiii"), widthIn(exact, "mmmm")) << "the monospaced face";
    EXPECT_EQ(widthIn(scaled, "iiii"), widthIn(scaled, "mmmm")) << "same family, scaled";
    EXPECT_LT(widthIn(other, "iiii"), widthIn(other, "mmmm")) << "other family: system face";
    EXPECT_EQ(24, scaled->size);

    const int before = widthIn(exact, "mono text");
    // The device font leaves the registry before its records are unloaded and freed; in the other
    // order the registry would still point to dead memory.
    DelDevFont(dev);
    UnloadQPFont(info);
    std::free(info);
    std::free(dev);
    PLOGFONT after = CreateLogFontByName(name);
    ASSERT_NE(nullptr, after);
    EXPECT_LT(widthIn(after, "iiii"), widthIn(after, "mmmm")) << "no longer matched";
    // The font made earlier must not depend on the freed records: it gives the same width as
    // before and can still be drawn.
    EXPECT_EQ(before, widthIn(exact, "mono text")) << "the old font still renders";
    TextCanvas c(200, 20);
    SelectFont(c.dc(), exact);
    TextOut(c.dc(), 0, 0, "still drawn");
    EXPECT_GT(c.count(PIXEL_black), 0);
    for (PLOGFONT f : {exact, scaled, other, after})
        DestroyLogFont(f);
}

TEST_F(KitFontStub, ForeignDeviceFontsAreRefused)
{
    const std::string stub = write("s.qpf", std::string("face=") + kSans + "\n");
    QPF_INFO* info = newInfo("qpf-quor-rrncnn-4-12-UTF-8");
    ASSERT_TRUE(LoadQPFont(stub.c_str(), info));
    DEVFONT dev{};
    std::snprintf(dev.name, sizeof dev.name, "qpf-quor-rrncnn-4-12-UTF-8");
    static const FONTOPS otherOps = {"other"};
    // The content equals that of the kit's UTF-8 entry, yet it is refused below: the operations
    // are recognised by address, not by name.
    static const CHARSETOPS otherCharset = {"UTF-8", 4};
    // The data is a properly loaded font, and each attempt below spoils one field and restores the
    // one before, so every refusal has a single cause.
    dev.data = info;
    dev.charset_ops = GetCharsetOps("UTF-8");
    dev.font_ops = &otherOps;
    EXPECT_FALSE(AddMBDevFont(&dev));
    dev.font_ops = &qpf_font_ops;
    dev.charset_ops = &otherCharset;
    EXPECT_FALSE(AddMBDevFont(&dev));
    dev.charset_ops = GetCharsetOps("UTF-8");
    dev.data = nullptr;
    EXPECT_FALSE(AddMBDevFont(&dev));
    EXPECT_FALSE(AddMBDevFont(nullptr));
    DelDevFont(&dev);  // never added: nothing happens
    DelDevFont(nullptr);
    UnloadQPFont(info);
    std::free(info);
}

}  // namespace
