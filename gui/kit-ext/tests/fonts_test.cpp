// The program's own font set: the build's five stubs load, a set replaces the
// one before it, and a font that fails leaves no font of its set in the kit.
#include "base/tests/support/BaseTestSupport.h"
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace guitest;
using qvfb::test::CTempDir;

namespace {

// The index in a failing case follows this order, so 2 means height 17 and 4 means height 29.
// Height 15 has to stay, because the fixture measures that font.
const int kHeights[] = {12, 15, 17, 24, 29};

// A font stub naming the monospaced face, which the system font is not.
std::string monoStub(const CTempDir& dir, int h)
{
    // The height in the file name keeps the stubs of one set apart in the shared directory. The
    // temporary stream on the next line closes at the end of its statement, so the stub is
    // complete before its path is returned.
    const std::string path = dir.File("mono_" + std::to_string(h) + ".qpf");
    std::ofstream(path) << "face=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf\n";
    return path;
}

// Names and files pair up by index and must be equally long, since load() passes the number of
// names as the count for both. An empty string stands for a null pointer.
struct CFontSet {
    std::vector<std::string> names, files;
    BOOL load() const
    {
        // These arrays borrow the characters of names and files, so the strings must stay
        // unchanged during the call.
        std::vector<const char*> n, f;
        for (const std::string& s : names)
            n.push_back(s.empty() ? nullptr : s.c_str());
        for (const std::string& s : files)
            f.push_back(s.empty() ? nullptr : s.c_str());
        return LoadQuorQPFonts(static_cast<int>(n.size()), n.data(), f.data());
    }
};

CFontSet monoSet(const CTempDir& dir)
{
    CFontSet set;
    for (int h : kHeights) {
        set.names.push_back(fontName(h));
        set.files.push_back(monoStub(dir, h));
    }
    return set;
}

// Width of a narrow text in the kit's font of that name: the monospaced face
// draws "iiii" far wider than the system face does.
int widthOf(const std::string& name)
{
    // A missing font gives -1, which is below any system width, so monoLoaded() reads it as not
    // loaded.
    PLOGFONT font = CreateLogFontByName(name.c_str());
    if (!font)
        return -1;
    HDC dc = CreateMemDC(100, 40, 16, 0, 0xF800, 0x07E0, 0x001F, 0);
    SelectFont(dc, font);
    SIZE size{};
    GetTextExtent(dc, "iiii", 4, &size);
    // The context goes first because the font is still selected into it.
    DeleteMemDC(dc);
    DestroyLogFont(font);
    return size.cx;
}

class OwnFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        // Measured before a test loads its set, this is the baseline that monoLoaded() compares
        // with.
        m_systemWidth = widthOf(fontName(15));
        ASSERT_GT(m_systemWidth, 0);
    }
    void TearDown() override { UnloadQuorQPFonts(); }

    bool monoLoaded() const { return widthOf(fontName(15)) > m_systemWidth; }

    CKitSession m_kit;
    CTempDir m_dir;
    int m_systemWidth = 0;
};

TEST_F(OwnFontsTest, TheBuildsFiveStubsLoadWithoutAMessage)
{
    CFontSet set;
    for (int h : kHeights) {
        set.names.push_back(fontName(h));
        // Height 12, for example, gives en_quor_120_50.qpf.
        set.files.push_back(std::string(GUI_TEST_RES_DIR) + "/res/fonts/en_quor_" + std::to_string(h) + "0_50.qpf");
    }
    qotest::StderrCapture err;
    EXPECT_EQ(TRUE, set.load());
    EXPECT_EQ("", err.take());
}

TEST_F(OwnFontsTest, ALoadedSetServesItsNamesUntilUnloaded)
{
    ASSERT_EQ(TRUE, monoSet(m_dir).load());
    for (int h : kHeights) {
        SCOPED_TRACE(h);
        PLOGFONT font = CreateLogFontByName(fontName(h).c_str());
        ASSERT_NE(nullptr, font);
        EXPECT_EQ(h, font->size);
        DestroyLogFont(font);
    }
    EXPECT_TRUE(monoLoaded());
    UnloadQuorQPFonts();
    EXPECT_FALSE(monoLoaded());
}

TEST_F(OwnFontsTest, AFontThatFailsLeavesNoFontOfItsSetAndNoneBefore)
{
    struct Case {
        const char* what;
        int index;
        std::string name, file;
        const char* message;  // besides the closing line
    };
    const Case cases[] = {
        {"missing file", 2, fontName(17), m_dir.File("none.qpf"), ""},
        {"no file name", 4, fontName(29), "", ""},
        {"no name", 0, "", monoStub(m_dir, 12), ""},
        {"name without a height", 1, "qpf-quor-rrncnn-5", monoStub(m_dir, 15),
         "GDI: Invalid font name (height): qpf-quor-rrncnn-5.\n"},
        {"name without a width", 3, "qpf-quor-rrncnn-x-24-UTF-8", monoStub(m_dir, 24),
         "GDI: Invalid font name (width): qpf-quor-rrncnn-x-24-UTF-8.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading a good set in each round makes the last check meaningful: the failing load must
        // also remove what was there before it.
        ASSERT_EQ(TRUE, monoSet(m_dir).load());  // a set loaded before
        ASSERT_TRUE(monoLoaded());
        // One entry of a good set is spoiled. With index 2 broken, the entry for height 15 is
        // still valid, so a narrow result shows that the valid fonts of the set were dropped too.
        CFontSet set = monoSet(m_dir);
        set.names[c.index] = c.name;
        set.files[c.index] = c.file;
        qotest::StderrCapture err;
        EXPECT_EQ(FALSE, set.load());
        const std::string log = err.take();
        EXPECT_NE(std::string::npos, log.find(std::string(c.message) + "GDI: Error in loading QPF fonts!\n")) << log;
        EXPECT_FALSE(monoLoaded());
    }
}

TEST_F(OwnFontsTest, NoCountLoadsNothingWithoutAMessage)
{
    ASSERT_EQ(TRUE, monoSet(m_dir).load());
    qotest::StderrCapture err;
    // A count of 0 fails quietly, yet still removes the set loaded above.
    EXPECT_EQ(FALSE, LoadQuorQPFonts(0, nullptr, nullptr));
    EXPECT_EQ("", err.take());
    EXPECT_FALSE(monoLoaded());
}

}  // namespace
