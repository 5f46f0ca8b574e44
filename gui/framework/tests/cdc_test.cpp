// The drawing context: window, memory and borrowed contexts, text lengths,
// copying, and the screen capture with its checks.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CWnd.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace fwtest;
using guitest::exists;
using qvfb::test::CTempDir;

namespace {

// Runs CDC over its kinds of surface: a window's context, a memory surface of a given size, and a
// handle lent by the caller. The constructor arguments pick the kind, and a context that could not
// be had leaves an object whose calls do nothing and return a failure value. Results are read back
// as pixels from the surface or the screen, or from a saved PNG.
class DrawingContextTest : public FrameworkTest {};

TEST_F(DrawingContextTest, AContextOfANullWindowDoesNothing)
{
    // Neither a window nor a handle is given, so there is no context. Text calls then answer -1,
    // and colours, floodFill and saveAsImage answer 0.
    CDC dc(nullptr, 0);
    EXPECT_EQ(0u, dc.getClientDC());
    EXPECT_EQ(-1, dc.textOut(0, 0, "abc", 3));
    RECT rc{0, 0, 10, 10};
    EXPECT_EQ(-1, dc.drawText("abc", 3, &rc, DT_LEFT));
    EXPECT_EQ(0u, dc.setPenColor(5));
    EXPECT_EQ(0u, dc.getPenColor());
    EXPECT_EQ(nullptr, dc.selectFont(GetSystemFont(SYSLOGFONT_DEFAULT)));
    EXPECT_EQ(0, dc.floodFill(1, 1));
    dc.fillBox(0, 0, 5, 5);
    CTempDir dir;
    EXPECT_EQ(0, dc.saveAsImage(dir.File("x.png").c_str(), 0, 0, 0, 0));
    EXPECT_FALSE(exists(dir.File("x.png")));
    EXPECT_EQ(HWND_INVALID, CDC::Cwnd2Hwnd(nullptr));
}

TEST_F(DrawingContextTest, TextLengthsOfZeroOrLessMeanTheWholeText)
{
    CDC dc(nullptr, 40, 20);
    HDC hdc = dc.getClientDC();
    ASSERT_NE(0u, hdc);
    SIZE whole{}, two{};
    GetTextExtent(hdc, "abc", 3, &whole);
    GetTextExtent(hdc, "ab", 2, &two);
    // The table below can only tell a cut text from a whole one if the two widths differ.
    ASSERT_GT(whole.cx, two.cx);
    struct Case {
        int len;
        int width;
    };
    // textOut returns the width it drew, which shows how many characters it took: 0 and -5 give
    // the width of "abc", 2 gives that of "ab".
    for (const Case& c : {Case{0, whole.cx}, Case{-5, whole.cx}, Case{2, two.cx}, Case{3, whole.cx}}) {
        SCOPED_TRACE(c.len);
        EXPECT_EQ(c.width, dc.textOut(0, 0, "abc", c.len));
    }
    EXPECT_EQ(-1, dc.textOut(0, 0, nullptr, 3));
    EXPECT_EQ(-1, dc.drawText("abc", 3, nullptr, DT_LEFT));
    RECT rc{0, 0, 40, 20};
    EXPECT_EQ(dc.drawText("abc", 0, &rc, DT_LEFT | DT_CALCRECT), dc.drawText("abc", 3, &rc, DT_LEFT | DT_CALCRECT));
}

TEST_F(DrawingContextTest, AttributesAreTheKitsWithThePreviousValueReturned)
{
    CDC dc(nullptr, 8, 8);
    // The first call to each setter reveals the value of a fresh context: light white brush,
    // opaque background, pen width 1, solid line.
    EXPECT_EQ(PIXEL_lightwhite, dc.setBrushColor(0x1234));
    EXPECT_EQ(0x1234u, dc.getBrushColor());
    EXPECT_EQ(BM_OPAQUE, dc.setBkMode(BM_TRANSPARENT));
    EXPECT_EQ(BM_TRANSPARENT, dc.getBkMode());
    EXPECT_EQ(1u, dc.setPenWidth(3));
    EXPECT_EQ(3u, dc.getPenWidth());
    EXPECT_EQ(PT_SOLID, dc.setPenType(PT_ON_OFF_DASH));
    EXPECT_EQ(PT_ON_OFF_DASH, dc.getPenType());
    dc.fillBox(0, 0, 8, 8);
    // Pixel 7, 7 is the last one of the 8 by 8 surface, so the fill has to reach the far corner.
    EXPECT_EQ(0x1234u, GetPixel(dc.getClientDC(), 7, 7));
    // Colour conversions need no context; null outputs are skipped.
    EXPECT_EQ(0xF800u, CDC::RGB2Pixel(255 + 256, 0, 0, 255));
    // Starting at -1 shows that both outputs were written, although the two pointers between them
    // are null.
    int r = -1, a = -1;
    CDC::Pixel2RGB(0xFFFF, &r, nullptr, nullptr, &a);
    EXPECT_EQ(255, r);
    EXPECT_EQ(255, a);
}

TEST_F(DrawingContextTest, ReleasingTwiceIsHarmlessAndDrawingBetweenDoesNothing)
{
    CDC dc(nullptr, 8, 8);
    ASSERT_NE(0u, dc.getClientDC());
    dc.releaseDC();
    dc.releaseDC();
    dc.fillBox(0, 0, 8, 8);
    EXPECT_EQ(0u, dc.getClientDC());  // a memory context has no window to begin painting
    // Memory contexts that cannot be made stay without surface.
    for (auto size : {std::make_pair(-1, 4), std::make_pair(4, -1)}) {
        // A negative width or height yields an object without a surface; the constructor has no
        // other way to answer.
        CDC bad(nullptr, size.first, size.second);
        EXPECT_EQ(0u, bad.getClientDC());
    }
    CDC none(nullptr, 0);
    CDC fromNothing(&none, 4, 4);  // compatible with a context that has none
    EXPECT_EQ(0u, fromNothing.getClientDC());
    CDC like(&dc, 4, 4);  // dc has none any more either
    EXPECT_EQ(0u, like.getClientDC());
}

TEST_F(DrawingContextTest, ABorrowedContextOutlivesTheObjectThatBorrowedIt)
{
    // The masks give five bits to red, six to green and five to blue, so 0x07E0 below is pure
    // green.
    HDC mem = CreateMemDC(6, 6, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    ASSERT_NE(0u, mem);
    {
        CDC borrowed(nullptr, mem);
        EXPECT_EQ(mem, borrowed.getClientDC());
        borrowed.setBrushColor(0x07E0);
        borrowed.fillBox(0, 0, 6, 6);
        // Releasing has no effect on a borrowed handle, and neither has the destructor at the end
        // of this block.
        borrowed.releaseDC();
        EXPECT_EQ(mem, borrowed.getClientDC());  // still held
    }
    EXPECT_EQ(0x07E0u, GetPixel(mem, 5, 5));
    // The largest x is the width less one, 5 for a surface 6 wide. An answer at all shows that the
    // handle is still valid, and the test deletes it itself.
    EXPECT_EQ(5, GetGDCapability(mem, GDCAP_MAXX));
    DeleteMemDC(mem);
}

TEST_F(DrawingContextTest, BitBltCopiesOnlyFromASourceWithAContext)
{
    CDC src(nullptr, 4, 4), dst(nullptr, 4, 4);
    src.setBrushColor(0xF800);
    src.fillBox(0, 0, 4, 4);
    dst.setBrushColor(0x001F);
    dst.fillBox(0, 0, 4, 4);
    CDC none(nullptr, 0);
    dst.bitBlt(nullptr, 0, 0, 4, 4, 0, 0, ROP_SET);
    dst.bitBlt(&none, 0, 0, 4, 4, 0, 0, ROP_SET);
    // Both copies above had no source to read from, so the blue fill must be intact.
    EXPECT_EQ(0x001Fu, GetPixel(dst.getClientDC(), 1, 1));
    // Copies a 2 by 2 block from the source's corner to 2, 2. Pixel 1, 1 lies just outside the
    // target and stays blue, while 3, 3 is its last pixel and turns red.
    dst.bitBlt(&src, 0, 0, 2, 2, 2, 2, ROP_SET);
    EXPECT_EQ(0x001Fu, GetPixel(dst.getClientDC(), 1, 1));
    EXPECT_EQ(0xF800u, GetPixel(dst.getClientDC(), 3, 3));
}

TEST_F(DrawingContextTest, SaveAsImageChecksTheRectangleAndPutsWordFiveBack)
{
    const int W = 30, H = 20;
    CDC dc(nullptr, W, H);
    dc.setBrushColor(0x07E0);
    dc.fillBox(0, 0, W, H);
    dc.setBrushColor(0xF800);
    dc.fillBox(10, 5, 4, 3);
    CTempDir dir;
    const std::string path = dir.File("shot.png");
    struct Case {
        const char* what;
        const char* path;
        int x, y, w, h;
    };
    // The limits are exact: x may go up to W - 1, and a width of W from x 1 would end at 31 on a
    // surface of 30.
    const Case refused[] = {
        {"empty path", "", 0, 0, 0, 0},
        {"null path", nullptr, 0, 0, 0, 0},
        {"x below 0", path.c_str(), -1, 0, 0, 0},
        {"y below 0", path.c_str(), 0, -1, 0, 0},
        {"x at W", path.c_str(), W, 0, 0, 0},
        {"y at H", path.c_str(), 0, H, 0, 0},
        {"too wide", path.c_str(), 1, 0, W, 0},
        {"too high", path.c_str(), 0, 1, 0, H},
        {"no writer for the type", nullptr, 0, 0, 0, 0},
    };
    ASSERT_NE(nullptr, quorspec_mg_opts);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // 7 is an arbitrary mark: a refused capture has to leave the option as it found it.
        quorspec_mg_opts[QUORSPEC_OPT_FSYNC] = 7;
        const std::string bmp = dir.File("shot.bmp");
        // The null path in the last row is only a placeholder; that row is really tried with the
        // .bmp name.
        const char* to = std::string(c.what) == "no writer for the type" ? bmp.c_str() : c.path;
        EXPECT_EQ(0, dc.saveAsImage(to, c.x, c.y, c.w, c.h));
        EXPECT_FALSE(exists(path));
        EXPECT_FALSE(exists(bmp));
        EXPECT_EQ(7, quorspec_mg_opts[QUORSPEC_OPT_FSYNC]);
    }
    // (0, 0, 0, 0): the whole surface.
    quorspec_mg_opts[QUORSPEC_OPT_FSYNC] = 0;
    ASSERT_NE(0, dc.saveAsImage(path.c_str(), 0, 0, 0, 0));
    EXPECT_EQ(0, quorspec_mg_opts[QUORSPEC_OPT_FSYNC]);
    guitest::CShot shot;
    ASSERT_TRUE(guitest::readPng(path, &shot));
    EXPECT_EQ(unsigned(W), shot.width);
    EXPECT_EQ(unsigned(H), shot.height);
    EXPECT_EQ(0, shot.countOther(RECT{10, 5, 14, 8}, guitest::rgbOf(0xF800)));
    // The red block covers 4 by 3 pixels, so 600 - 12 = 588 must have another colour.
    EXPECT_EQ(W * H - 12, shot.countOther(RECT{0, 0, W, H}, guitest::rgbOf(0xF800)));
    // A part to the edge.
    const std::string part = dir.File("part.png");
    // A width or height of 0 or less runs to the edge: from 10, 5 this gives a picture of 20 by 15
    // that starts on the red block.
    ASSERT_NE(0, dc.saveAsImage(part.c_str(), 10, 5, 0, -3));
    ASSERT_TRUE(guitest::readPng(part, &shot));
    EXPECT_EQ(unsigned(W - 10), shot.width);
    EXPECT_EQ(unsigned(H - 5), shot.height);
    EXPECT_EQ(guitest::rgbOf(0xF800), shot.at(0, 0));
}

TEST_F(DrawingContextTest, AWindowContextPaintsTheClientAreaOutsideAPaint)
{
    auto* main = new CTestMain("main");
    ASSERT_EQ(1, main->createWindow(20, 10, 100, 80, 1, nullptr, WS_VISIBLE, 0));
    kit_test_pump();
    {
        // This block ends the first context before the screen is read and before a second one is
        // opened on the same window.
        CDC dc(main, 0);
        ASSERT_NE(0u, dc.getClientDC());
        EXPECT_EQ(99, GetGDCapability(dc.getClientDC(), GDCAP_MAXX));
        dc.setBrushColor(0x001F);
        dc.fillBox(0, 0, 5, 5);
    }
    // The window stands at 20, 10, so screen pixel 22, 12 is its client pixel 2, 2, inside the 5
    // by 5 fill.
    EXPECT_EQ(0x001Fu, GetPixel(HDC_SCREEN, 22, 12));
    // The capture of a window goes through its context.
    CTempDir dir;
    ASSERT_NE(0, CDC(main, 0).saveAsImage(dir.File("w.png").c_str(), 0, 0, 0, 0));
    guitest::CShot shot;
    ASSERT_TRUE(guitest::readPng(dir.File("w.png"), &shot));
    EXPECT_EQ(100u, shot.width);
    EXPECT_EQ(guitest::rgbOf(0x001F), shot.at(0, 0));
    // The handle has to be copied while the object still exists.
    HWND gone = main->getHwnd();
    delete main;
    // A window that is gone gives no context.
    EXPECT_EQ(0u, BeginPaint(gone));
}

}  // namespace
