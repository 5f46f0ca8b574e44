// The program's own font set: all or nothing, and fonts made from an earlier
// set keep drawing after a reload.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace guitest;

namespace {

// Checks how the kit takes in, refuses and replaces the program's own font set. Each test runs on
// a fresh kit session with a temporary folder of stub font files. Those stubs are bold and the
// kit's fallback is not, so the weight of a font created by name tells whether the name belongs to
// the loaded set. The tests load sets with LoadQuorQPFonts, compare its result and its stderr
// text, then ask for fonts by name. One test also draws with a font whose set has since been
// replaced.
constexpr const char* kBoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class OwnFonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_kit.ok()); }
    // Runs before the members are destroyed, so the set is unloaded while the kit session still
    // exists.
    void TearDown() override { UnloadQuorQPFonts(); }
    // A font stub naming the bold face, so a font matched from the set is bold
    // and the kit's fallback is not.
    std::string stub(const std::string& name)
    {
        std::string path = m_dir.File(name);
        std::ofstream(path) << "# test stub\nface=" << kBoldFace << "\nbold=1\n";
        return path;
    }
    // Whether the kit gives the name a font of the loaded set.
    static bool fromSet(const char* name)
    {
        // An unknown name may still yield a font, the kit's fallback, so a non-null result alone
        // proves nothing; the weight bit decides.
        PLOGFONT f = CreateLogFontByName(name);
        bool bold = f && (f->style & FS_WEIGHT_BOLD);
        DestroyLogFont(f);
        return bold;
    }

    CKitSession m_kit;
    qvfb::test::CTempDir m_dir;
};

TEST_F(OwnFonts, ASetLoadsWholeOrNotAtAll)
{
    const char* names[] = {"qpf-quor-rrncnn-4-12-UTF-8", "qpf-quor-rrncnn-5-15-UTF-8", "qpf-quor-rrncnn-5-17-UTF-8"};
    std::string a = stub("a.qpf"), c = stub("c.qpf"), missing = m_dir.File("missing.qpf");
    // The missing file sits in the middle: a.qpf comes before it and c.qpf after it, so a loader
    // that kept what it had read so far would leave the first name bold.
    const char* files[] = {a.c_str(), missing.c_str(), c.c_str()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, LoadQuorQPFonts(3, names, files));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("GDI: Error in loading QPF fonts!\n"));
    for (const char* n : names)
        EXPECT_FALSE(fromSet(n)) << n;

    std::string b = stub("b.qpf");
    // The same names and array are used again with just the middle path replaced, so the earlier
    // failure must not have left anything that blocks a new load.
    files[1] = b.c_str();
    ASSERT_EQ(1, LoadQuorQPFonts(3, names, files));
    for (const char* n : names)
        EXPECT_TRUE(fromSet(n)) << n;
    UnloadQuorQPFonts();
    EXPECT_FALSE(fromSet(names[0]));
}

TEST_F(OwnFonts, BadNamesAndCountsFailWithTheirMessages)
{
    std::string a = stub("a.qpf");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"qpf-quor-rrncnn-4-x-UTF-8", "GDI: Invalid font name (height): qpf-quor-rrncnn-4-x-UTF-8.\n"},
        {"qpf-quor-rrncnn-w-12-UTF-8", "GDI: Invalid font name (width): qpf-quor-rrncnn-w-12-UTF-8.\n"},
        {"", ""},
    };
    // Each case captures stderr afresh and compares the whole text, so an extra or missing line
    // fails as well as a wrong one.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const char* names[] = {k.name};
        const char* files[] = {a.c_str()};
        testing::internal::CaptureStderr();
        EXPECT_EQ(0, LoadQuorQPFonts(1, names, files));
        EXPECT_EQ(std::string(k.message) + "GDI: Error in loading QPF fonts!\n",
                  testing::internal::GetCapturedStderr());
    }
    const char* names[] = {"qpf-quor-rrncnn-4-12-UTF-8"};
    const char* noFile[] = {""};
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, LoadQuorQPFonts(1, names, noFile));
    EXPECT_EQ("GDI: Error in loading QPF fonts!\n", testing::internal::GetCapturedStderr());
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, LoadQuorQPFonts(0, names, noFile));
    EXPECT_EQ("", testing::internal::GetCapturedStderr()) << "a count below 1 says nothing";
}

TEST_F(OwnFonts, AFontOfAnEarlierSetStillDrawsAfterAReload)
{
    std::string a = stub("a.qpf");
    const char* first[] = {"qpf-quor-rrncnn-8-24-UTF-8"};
    const char* files[] = {a.c_str()};
    ASSERT_EQ(1, LoadQuorQPFonts(1, first, files));
    // Created while the first set is loaded and held across the reload; it is the font drawn with
    // below.
    PLOGFONT old = CreateLogFontByName(first[0]);
    ASSERT_NE(nullptr, old);
    ASSERT_TRUE(old->style & FS_WEIGHT_BOLD);
    const char* second[] = {"qpf-other-rrncnn-4-12-UTF-8"};
    ASSERT_EQ(1, LoadQuorQPFonts(1, second, files));
    EXPECT_FALSE(fromSet(first[0])) << "the earlier set left the kit";

    // A 16-bit 5-6-5 context: white background and black text make each pixel equal to 0 a piece
    // of a letter.
    HDC mem = CreateMemDC(200, 40, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    ASSERT_NE(HDC(0), mem);
    SetBrushColor(mem, 0xFFFF);
    FillBox(mem, 0, 0, 200, 40);
    SelectFont(mem, old);
    SetTextColor(mem, 0x0000);
    TextOut(mem, 2, 2, "Reload");
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            ink += GetPixel(mem, x, y) == 0x0000 ? 1 : 0;
    // The background adds nothing to the count, so more than 50 of the 8000 pixels must come from
    // the text.
    EXPECT_GT(ink, 50);
    // The context goes first, because the old font is still selected into it.
    DeleteMemDC(mem);
    DestroyLogFont(old);
}

}  // namespace
