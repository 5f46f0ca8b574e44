// The report drawing: graphs drawn off screen in a program without a user
// interface and saved as PNG files, the save's steps and the options word it
// borrows, the context's forms and what it does without a device context.
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/report-graphics/CGraphicDC.h"
#include "gui/report-graphics/KestaHtmlGui.h"
#include "store/KestaStoreManager.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using guitest::CShot;
using guitest::readPng;
using guitest::SRgb;

namespace {

// Colours as a saved PNG gives them back. White is the background graph() fills, so in these tests
// any other colour is something drawn.
const SRgb kWhite{255, 255, 255};
// The 16-bit pixel keeps 5, 6 and 5 bits of a colour, and the lost low bits come back set. Pure
// red, 0xF800, therefore reads as red 31 * 8 + 7 = 255, green 0 * 4 + 3 = 3 and blue 0 * 8 + 7 =
// 7.
const SRgb kRed{255, 3, 7};
const SRgb kBlue{7, 3, 255};

// A storage-like program: a platform store manager, a root with the build's
// font stubs in the resource folder, and no kit running.
class ReportDrawingTest : public ::testing::Test {
protected:
    // The root has to be in place before a test makes its first graph, because that call starts
    // the graphics and loads the fonts from below this root.
    void SetUp() override
    {
        std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
        std::filesystem::create_directories(m_root / "usr/local/kesta/share/res");
        if (withFonts())
            std::filesystem::create_directory_symlink(std::string(GUI_TEST_RES_DIR) + "/res/fonts",
                                                      m_root / "usr/local/kesta/share/res/fonts");
    }
    void TearDown() override
    {
        // Stops the graphics while the root still stands, so that the next test finds no kit
        // running. The contexts are locals of the test bodies and are gone by now.
        kestahtml_TerminateGUI();
        kesta_fakeroot[0] = '\0';
    }
    // SetUp asks this after construction, so a derived fixture's override is reached; asked in the
    // constructor, it would give the answer of this class.
    virtual bool withFonts() const { return true; }

    // A new context, which starts the graphics if nobody has, painted white all over. Null when
    // the context cannot be made, so callers check before drawing.
    std::unique_ptr<CGraphicDC> graph(int w = 440, int h = 280)
    {
        std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(w, h));
        if (dc) {
            dc->setBrushColor(CGraphicDC::RGB2Pixel(255, 255, 255, 255));
            dc->fillBox(0, 0, w, h);
        }
        return dc;
    }

    CKestaStoreManager m_manager;
    qotest::TempDir m_root;
};

TEST_F(ReportDrawingTest, AGraphDrawnOffScreenIsSavedWhole)
{
    std::unique_ptr<CGraphicDC> dc = graph();
    ASSERT_NE(nullptr, dc);
    EXPECT_EQ(1, g_bStore_MiniGUIHtml);
    dc->setPenColor(CGraphicDC::RGB2Pixel(255, 0, 0, 255));
    dc->lineEx(10, 200, 430, 200);
    dc->setBrushColor(CGraphicDC::RGB2Pixel(0, 0, 255, 255));
    // Angles count in 64ths of a degree, from 3 o'clock counter-clockwise: 90 * 64 is a quarter
    // turn.
    dc->fillArc(300, 20, 100, 100, 0, 90 * 64);
    dc->setTextColor(CGraphicDC::RGB2Pixel(0, 0, 0, 255));
    // Without this the text would bring its own background box, and the count of pixels that are
    // not white could pass without a single glyph.
    dc->setBkMode(BM_TRANSPARENT);
    EXPECT_GT(dc->textOut(20, 20, "Errors per second", 0), 0);
    const std::string path = m_root / "graph.png";
    // Width and height 0 stand for the whole graph, hence 440 by 280 below.
    ASSERT_EQ(1, dc->saveAsImage(path.c_str(), 0, 0, 0, 0));

    CShot shot;
    ASSERT_TRUE(readPng(path, &shot));
    EXPECT_EQ(440u, shot.width);
    EXPECT_EQ(280u, shot.height);
    EXPECT_EQ(kRed, shot.at(10, 200));
    // Both ends of the line belong to it, and the row below stays white.
    EXPECT_EQ(kRed, shot.at(430, 200));
    EXPECT_EQ(kWhite, shot.at(10, 201));
    // The quarter pie from 3 o'clock to 12 o'clock of the box's circle.
    EXPECT_EQ(kBlue, shot.at(370, 50));
    // The circle's centre is (350, 70) and its radius 50. The blue point lies 20 to the right and
    // 20 above; these two lie in the upper left and lower right quarters, which the pie leaves
    // out.
    EXPECT_EQ(kWhite, shot.at(330, 50));
    EXPECT_EQ(kWhite, shot.at(370, 90));
    // Counting keeps the check independent of the glyphs' shapes. The second box lies between the
    // text and the line at 200, left of the pie, and must be untouched.
    EXPECT_GT(shot.countOther(RECT{20, 20, 200, 40}, kWhite), 40);
    EXPECT_EQ(0, shot.countOther(RECT{20, 60, 280, 180}, kWhite));
}

TEST_F(ReportDrawingTest, TheReportFontIsTheSecondOfTheLanguagesFonts)
{
    std::unique_ptr<CGraphicDC> dc = graph();
    ASSERT_NE(nullptr, dc);
    ASSERT_NE(nullptr, CKestaStoreManager::g_pMiniGUIFont);
    EXPECT_EQ(15, CKestaStoreManager::g_pMiniGUIFont->size);
    EXPECT_EQ(CKestaStoreManager::g_pMiniGUIFont, dc->selectFont(CKestaStoreManager::g_pMiniGUIFont));
    RECT rc{0, 0, 440, 100};
    // drawText answers the height of what it drew, so one line in the 15-pixel font gives 15.
    EXPECT_EQ(15, dc->drawText("one line", 0, &rc, DT_SINGLELINE));
}

TEST_F(ReportDrawingTest, NoContextForAnEmptySize)
{
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{0, 280}, Case{440, 0}, Case{-1, 280}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // AllocGraphicDC answers null here, whereas a constructor given a size of -1 leaves an
        // object with handle 0, as a later test shows.
        EXPECT_EQ(nullptr, AllocGraphicDC(c.w, c.h));
    }
    // The graphics were started all the same.
    EXPECT_EQ(1, g_bStore_MiniGUIHtml);
}

TEST_F(ReportDrawingTest, NothingIsStartedWhenTheFrameRunsTheKit)
{
    CKestaStoreManager::g_bMiniGUIInit = 1;
    std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(40, 30));
    // Cleared before the first ASSERT, which leaves the test when it fails and would otherwise
    // leave the flag set for the tests after it.
    CKestaStoreManager::g_bMiniGUIInit = 0;
    ASSERT_NE(nullptr, dc);
    EXPECT_EQ(0, g_bStore_MiniGUIHtml);
    EXPECT_EQ(nullptr, CKestaStoreManager::g_pMiniGUIFont);
}

// Runs one save with the debug level raised to 1, for the outcome's step as well as its return
// value, and puts the level back to -1 so that other calls stay quiet.
storetest::Outcome save(CGraphicDC& dc, const char* path, int x, int y, int w, int h)
{
    CGraphicDC::CDCOBJ_DBGLEVEL = 1;
    const storetest::Outcome run =
        storetest::runLogged("saveAsImage", [&] { return dc.saveAsImage(path, x, y, w, h); });
    CGraphicDC::CDCOBJ_DBGLEVEL = -1;
    return run;
}

TEST_F(ReportDrawingTest, SaveStepsAndTheOptionsWordItBorrows)
{
    std::unique_ptr<CGraphicDC> dc = graph();
    ASSERT_NE(nullptr, dc);
    const std::string good = m_root / "g.png";
    const std::string unwritable = m_root / "none/g.png";
    const std::string other = m_root / "g.bmp";
    struct Case {
        const char* what;
        const char* path;
        int x, y, w, h;
        int step;
        // The size expected of the saved picture, 0 by 0 where no file may appear.
        uint32_t width, height;
    };
    // The edges are exact: from x 400 a width of 40 ends at 440 and is saved, while 50 would end
    // at 450 and stops at step 14. A height of 281 from row 0 is one too many and stops at step
    // 15. Step 31 means that the arguments were accepted but the file could not be written.
    const Case cases[] = {
        {"whole", good.c_str(), 0, 0, 0, 0, 0, 440, 280},
        {"to the right edge", good.c_str(), 400, 0, 40, 0, 0, 40, 280},
        {"a part", good.c_str(), 10, 20, 30, 40, 0, 30, 40},
        {"no path", nullptr, 0, 0, 0, 0, 11, 0, 0},
        {"empty path", "", 0, 0, 0, 0, 11, 0, 0},
        {"negative x", good.c_str(), -1, 0, 0, 0, 12, 0, 0},
        {"negative y", good.c_str(), 0, -1, 0, 0, 12, 0, 0},
        {"x at the width", good.c_str(), 440, 0, 0, 0, 13, 0, 0},
        {"y at the height", good.c_str(), 0, 280, 0, 0, 13, 0, 0},
        {"too wide", good.c_str(), 400, 0, 50, 0, 14, 0, 0},
        {"too high", good.c_str(), 0, 0, 0, 281, 15, 0, 0},
        {"no folder", unwritable.c_str(), 0, 0, 0, 0, 31, 0, 0},
        {"no encoder", other.c_str(), 0, 0, 0, 0, 31, 0, 0},
    };
    std::vector<int32_t> words(QUORSPEC_MG_OPTS_WORDS, 0);
    struct Block {
        const char* what;
        int32_t* opts;
        int32_t word5;
    };
    // Without a block the save has nothing to borrow and must still work. The 7 is neither 0 nor
    // 1, so only putting back the exact value passes, not merely setting the word again.
    for (const Block& b : {Block{"no block", nullptr, 0}, Block{"word 5 clear", words.data(), 0},
                           Block{"word 5 set", words.data(), 7}}) {
        SCOPED_TRACE(b.what);
        quorspec_mg_opts = b.opts;
        words[QUORSPEC_OPT_FSYNC] = b.word5;
        words[QUORSPEC_OPT_PNGLEVEL] = 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Takes away the previous case's picture; otherwise a failing case would find that
            // file and seem to have saved.
            std::filesystem::remove(good);
            const storetest::Outcome s = save(*dc, c.path, c.x, c.y, c.w, c.h);
            EXPECT_EQ(c.step, s.step);
            EXPECT_EQ(c.step == 0 ? 1 : 0, s.ret);
            // The word must hold its old value after failed saves too, whichever step they stopped
            // at.
            EXPECT_EQ(b.word5, words[QUORSPEC_OPT_FSYNC]);
            CShot shot;
            EXPECT_EQ(c.step == 0, readPng(good, &shot));
            // A picture that could not be read leaves the shot at 0 by 0, which is what the
            // failing cases expect.
            EXPECT_EQ(c.width, shot.width);
            EXPECT_EQ(c.height, shot.height);
        }
    }
    // The block belongs to a local vector, so the global pointer must not outlive this test. The
    // loop has only EXPECT checks, so this line is reached after a failure as well.
    quorspec_mg_opts = nullptr;
    // A save does not create a missing folder.
    EXPECT_FALSE(std::filesystem::exists(m_root / "none"));
}

TEST_F(ReportDrawingTest, AReleasedContextDoesNothing)
{
    std::unique_ptr<CGraphicDC> dc = graph(40, 30);
    ASSERT_NE(nullptr, dc);
    dc->setPenColor(CGraphicDC::RGB2Pixel(255, 0, 0, 255));
    // Shows that the colour was really held, so that the 0 after the release comes from the
    // missing context.
    EXPECT_EQ(CGraphicDC::RGB2Pixel(255, 0, 0, 255), dc->getPenColor());
    // Only the device context goes; the object lives until the unique_ptr deletes it, so its
    // destructor runs after a release.
    dc->releaseDC();
    EXPECT_EQ(0u, dc->getClientDC());
    EXPECT_EQ(0u, dc->getPenColor());
    EXPECT_EQ(0u, dc->setPenColor(5));
    EXPECT_EQ(0, dc->getBkMode());
    EXPECT_EQ(-1, dc->textOut(0, 0, "abc", 0));
    RECT rc{0, 0, 40, 30};
    EXPECT_EQ(-1, dc->drawText("abc", 0, &rc, 0));
    EXPECT_EQ(0, dc->floodFill(1, 1));
    EXPECT_EQ(nullptr, dc->selectFont(CKestaStoreManager::g_pMiniGUIFont));
    dc->lineEx(0, 0, 39, 29);
    dc->fillBox(0, 0, 40, 30);
    // Four different values, so that a write into the rectangle would show: without a context it
    // is left as it was.
    RECT bounds{1, 2, 3, 4};
    dc->getBoundsRect(&bounds);
    EXPECT_EQ(1, bounds.left);
    const std::string path = m_root / "released.png";
    const storetest::Outcome s = save(*dc, path.c_str(), 0, 0, 0, 0);
    EXPECT_EQ(0, s.ret);
    // Step 1, the missing context, comes up although the path and the area are good.
    EXPECT_EQ(1, s.step);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ReportDrawingTest, TextAndItsArguments)
{
    std::unique_ptr<CGraphicDC> dc = graph(200, 40);
    ASSERT_NE(nullptr, dc);
    const int whole = dc->textOut(0, 0, "abc", 3);
    ASSERT_GT(whole, 0);
    // A length of 0 or below means the whole string, so both calls match the explicit 3; a length
    // of 2 draws less and gives a smaller result.
    EXPECT_EQ(whole, dc->textOut(0, 0, "abc", 0));
    EXPECT_EQ(whole, dc->textOut(0, 0, "abc", -4));
    EXPECT_LT(dc->textOut(0, 0, "abc", 2), whole);
    EXPECT_EQ(-1, dc->textOut(0, 0, nullptr, 0));
    EXPECT_EQ(-1, dc->drawText("abc", 0, nullptr, 0));
    RECT rc{0, 0, 200, 40};
    EXPECT_EQ(-1, dc->drawText(nullptr, 0, &rc, 0));
}

TEST_F(ReportDrawingTest, ContextsFromASourceAndFromAHandle)
{
    std::unique_ptr<CGraphicDC> source = graph(20, 10);
    ASSERT_NE(nullptr, source);
    source->setPixel(3, 4, CGraphicDC::RGB2Pixel(0, 0, 255, 255));
    CGraphicDC like(source.get(), 20, 10);
    ASSERT_NE(0u, like.getClientDC());
    // All offsets and sizes are 0 and the pixel at (3, 4) still arrives: a size of 0 copies the
    // whole source.
    like.bitBlt(source.get(), 0, 0, 0, 0, 0, 0, ROP_SET);
    EXPECT_EQ(CGraphicDC::RGB2Pixel(0, 0, 255, 255), GetPixel(like.getClientDC(), 3, 4));
    // A null source is ignored; the call only has to return.
    like.bitBlt(nullptr, 0, 0, 0, 0, 0, 0, ROP_SET);

    struct Case {
        const char* what;
        std::function<CGraphicDC*()> make;
    };
    // The casts choose between the constructors taking a source context and a window, as a bare
    // nullptr fits both. This object is declared outside the loop because a case refers to it.
    CGraphicDC released(static_cast<CGraphicDC*>(nullptr), 5, 5);
    released.releaseDC();
    for (const Case& c :
         {Case{"negative width", [] { return new CGraphicDC(static_cast<CGraphicDC*>(nullptr), -1, 5); }},
          Case{"negative height", [] { return new CGraphicDC(static_cast<CGraphicDC*>(nullptr), 5, -1); }},
          Case{"a source without a context", [&] { return new CGraphicDC(&released, 5, 5); }},
          Case{"no window and no handle", [] { return new CGraphicDC(static_cast<CWnd*>(nullptr), 0); }}}) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CGraphicDC> dc(c.make());
        // A constructor cannot answer null, so failure shows as handle 0, and text calls then give
        // -1.
        EXPECT_EQ(0u, dc->getClientDC());
        EXPECT_EQ(-1, dc->textOut(0, 0, "x", 0));
    }

    // A handle handed in is drawn on and left alone.
    const HDC handle = CreateMemDC(8, 8, 16, 0, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(0u, handle);
    {
        // The inner block destroys the borrowing context before the handle is checked again.
        CGraphicDC borrowed(static_cast<CWnd*>(nullptr), handle);
        EXPECT_EQ(handle, borrowed.getClientDC());
        borrowed.setPixelRGB(1, 1, 255, 0, 0, 255);
        EXPECT_EQ(HWND_INVALID, CGraphicDC::Cwnd2Hwnd(nullptr));
    }
    // The largest x of an 8-pixel-wide context is 7, so the handle still works after its borrower
    // has gone. It stays the test's own to delete.
    EXPECT_EQ(7, GetGDCapability(handle, GDCAP_MAXX));
    EXPECT_EQ(CGraphicDC::RGB2Pixel(255, 0, 0, 255), GetPixel(handle, 1, 1));
    DeleteMemDC(handle);
}

TEST_F(ReportDrawingTest, PixelsAndColours)
{
    // Red keeps its top 5 bits, 255 >> 3 = 31, shifted by 11 to 0xF800; green keeps 6, 255 >> 2 =
    // 63, shifted by 5 to 0x07E0.
    EXPECT_EQ(0xF800u, CGraphicDC::RGB2Pixel(255, 0, 0, 255));
    EXPECT_EQ(0x07E0u, CGraphicDC::RGB2Pixel(0, 255, 0, 255));
    int r = -1, g = -1, b = -1, a = -1;
    CGraphicDC::Pixel2RGB(0xF800, &r, &g, &b, &a);
    EXPECT_EQ(255, r);
    EXPECT_EQ(3, g);
    EXPECT_EQ(7, b);
    // Components the caller does not want may be null.
    CGraphicDC::Pixel2RGB(0x001F, nullptr, nullptr, &b, nullptr);
    EXPECT_EQ(255, b);
}

// The picture a report of the module would carry, left in the build folder
// for a person to look at.
TEST_F(ReportDrawingTest, AReportGraphWithTextAPersonCanLookAt)
{
    std::unique_ptr<CGraphicDC> dc = graph();
    ASSERT_NE(nullptr, dc);
    const gal_pixel grey = CGraphicDC::RGB2Pixel(200, 200, 200, 255);
    const gal_pixel black = CGraphicDC::RGB2Pixel(0, 0, 0, 255);
    dc->setPenColor(grey);
    // Eleven verticals from 40 to 420, one for each value of the curve; the horizontals below make
    // six, 44 apart.
    for (int x = 40; x <= 420; x += 38)
        dc->lineEx(x, 30, x, 250);
    for (int y = 30; y <= 250; y += 44)
        dc->lineEx(40, y, 420, y);
    dc->setPenColor(black);
    dc->rectangle(40, 30, 420, 250);
    dc->setPenColor(CGraphicDC::RGB2Pixel(200, 0, 0, 255));
    // Set after the grid and the frame, so that only the curve is two pixels wide.
    dc->setPenWidth(2);
    const int errors[] = {0, 2, 1, 5, 3, 8, 4, 2, 0, 1, 3};
    // The curve starts at the frame's lower left corner, which is also the point of its first
    // value, 0. The peak, 8, reaches y = 250 - 8 * 25 = 50, inside the frame.
    dc->moveTo(40, 250);
    for (int i = 0; i < 11; ++i)
        dc->lineTo(40 + 38 * i, 250 - errors[i] * 25);
    dc->setTextColor(black);
    dc->setBkMode(BM_TRANSPARENT);
    RECT title{0, 4, 440, 26};
    dc->drawText("BERT errors per second", 0, &title, DT_CENTER | DT_SINGLELINE);
    dc->textOut(4, 22, "8", 0);
    dc->textOut(4, 242, "0", 0);
    dc->textOut(40, 256, "0 s", 0);
    dc->textOut(390, 256, "10 s", 0);
    // Not below m_root, which is a temporary folder: this picture has to outlast the test.
    const std::string path = std::string(REPORT_GRAPHICS_OUT_DIR) + "/report-graph.png";
    ASSERT_EQ(1, dc->saveAsImage(path.c_str(), 0, 0, 0, 0));
    CShot shot;
    ASSERT_TRUE(readPng(path, &shot));
    EXPECT_EQ(440u, shot.width);
    EXPECT_EQ(280u, shot.height);
    EXPECT_GT(shot.countOther(title, kWhite), 50);
    std::printf("report graph: %s\n", path.c_str());
}

// A program whose resource folder has no font files draws with the kit's
// default font.
class NoFontsTest : public ReportDrawingTest {
protected:
    bool withFonts() const override { return false; }
};

TEST_F(NoFontsTest, TextIsDrawnWithTheDefaultFont)
{
    // The capture has to begin before graph(), since the fonts are looked for when the graphics
    // start.
    qotest::StderrCapture err;
    std::unique_ptr<CGraphicDC> dc = graph(200, 40);
    const std::string log = err.take();
    ASSERT_NE(nullptr, dc);
    // The missing fonts are reported, yet the context is made and draws.
    EXPECT_NE(std::string::npos, log.find("GDI: Error in loading QPF fonts!")) << log;
    dc->setTextColor(CGraphicDC::RGB2Pixel(0, 0, 0, 255));
    EXPECT_GT(dc->textOut(2, 2, "Default", 0), 0);
    const std::string path = m_root / "default.png";
    ASSERT_EQ(1, dc->saveAsImage(path.c_str(), 0, 0, 0, 0));
    CShot shot;
    ASSERT_TRUE(readPng(path, &shot));
    EXPECT_GT(shot.countOther(RECT{0, 0, 200, 40}, kWhite), 20);
}

}  // namespace
