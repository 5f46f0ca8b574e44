// Device contexts: kinds, areas, attributes, colours, clipping and what the
// default procedures draw.
#include "platform/kit/src/DrawDefaults.h"
#include "platform/kit/src/Internal.h"
#include "platform/kit/tests/support/DrawHelpers.h"
#include "platform/kit/tests/support/KitFixture.h"
#include "platform/kit/tests/support/RectCompare.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

using namespace kittest;

namespace {

// Drives the kit's drawing calls and judges them by what can be read back: attributes,
// capabilities, clip bounds and pixels. The memory-context tests need no fixture; the window tests
// share one that whitens the 800x460 screen first, so that whole-screen pixel counts start from a
// known state. A window test makes its windows, pumps so that their pending messages run, then
// opens a context, draws, releases it and looks at the screen. Where a test needs an exact count
// it whitens the screen again after the pump, because the windows have painted themselves by then.
RECT bounds(HDC hdc)
{
    // Preset to -1 so that a call which leaves its output untouched is not mistaken for an empty
    // clip, which reads as four zeros.
    RECT r{-1, -1, -1, -1};
    GetBoundsRect(hdc, &r);
    return r;
}

// ---- Memory contexts, attributes and colours: no GUI needed ----

TEST(KitDcMemory, OnlyThe565FormatIsMade)
{
    struct Case {
        int w, h, depth;
        DWORD flags, r, g, b, a;
    };
    // Each row spoils the accepted call in some way: zero width, negative height, depths 8 and 32,
    // 5-5-5 masks, an alpha mask, non-zero flags. The last asks for 2^20 by 2^20 pixels, 2^41
    // bytes at two per pixel, which 32-bit size arithmetic cannot hold.
    const Case refused[] = {
        {0, 10, 16, 0, 0xF800, 0x7E0, 0x1F, 0},  {10, -1, 16, 0, 0xF800, 0x7E0, 0x1F, 0},
        {10, 10, 8, 0, 0xF800, 0x7E0, 0x1F, 0},  {10, 10, 32, 0, 0xFF0000, 0xFF00, 0xFF, 0},
        {10, 10, 16, 0, 0x7C00, 0x3E0, 0x1F, 0}, {10, 10, 16, 0, 0xF800, 0x7E0, 0x1F, 0x1},
        {10, 10, 16, 1, 0xF800, 0x7E0, 0x1F, 0}, {1 << 20, 1 << 20, 16, 0, 0xF800, 0x7E0, 0x1F, 0},
    };
    for (const Case& c : refused)
        EXPECT_EQ(HDC(0), CreateMemDC(c.w, c.h, c.depth, c.flags, c.r, c.g, c.b, c.a))
            << c.w << "x" << c.h << " depth " << c.depth;

    HDC m = CreateMemDC(30, 20, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    ASSERT_NE(HDC(0), m);
    // MAXX and MAXY are the last valid coordinates, not the size, so 30 by 20 gives 29 and 19. BPP
    // counts bytes: 16 bits are 2.
    EXPECT_EQ(29, GetGDCapability(m, GDCAP_MAXX));
    EXPECT_EQ(19, GetGDCapability(m, GDCAP_MAXY));
    EXPECT_EQ(16, GetGDCapability(m, GDCAP_DEPTH));
    EXPECT_EQ(2, GetGDCapability(m, GDCAP_BPP));
    // An unknown capability answers -1, the same value as a stale handle, so -1 alone does not
    // tell which of the two was wrong.
    EXPECT_EQ(-1, GetGDCapability(m, 99));
    EXPECT_EQ(RECT({0, 0, 30, 20}), bounds(m)) << "the surface";
    HDC c = CreateCompatibleDCEx(m, 5, 6);
    // The new context takes the size asked for, not that of the context it is modelled on: 5 wide
    // gives 4, not 29.
    EXPECT_EQ(4, GetGDCapability(c, GDCAP_MAXX));
    EXPECT_EQ(HDC(0), CreateCompatibleDCEx(0x7FFF0001, 5, 6));
    ReleaseDC(m);  // not a window context: stays
    EXPECT_EQ(29, GetGDCapability(m, GDCAP_MAXX));
    DeleteMemDC(m);
    DeleteMemDC(c);
    EXPECT_EQ(-1, GetGDCapability(m, GDCAP_MAXX)) << "a deleted context's handle is stale";
    DeleteMemDC(m);  // twice: nothing
}

TEST(KitDcMemory, WorksOnAnyThreadWithoutAGui)
{
    // Written by the worker and read only after join(), which orders the two accesses, so no lock
    // is needed.
    gal_pixel seen = 1;
    std::thread worker([&] {
        MemDc dc(8, 8);
        SetBrushColor(dc, kRed);
        // Two pixels from 2 cover 2 and 3 in both directions, so the (3, 3) read next is the last
        // pixel of the box.
        FillBox(dc, 2, 2, 2, 2);
        seen = GetPixel(dc, 3, 3);
    });
    worker.join();
    EXPECT_EQ(kRed, seen);
}

TEST(KitDcMemory, NewContextsStartWithTheDefaultAttributes)
{
    MemDc dc(4, 4);
    struct Attr {
        int attr;
        DWORD value;
    };
    // Colours are 16-bit pixel values: white background and brush, black pen and text. A context
    // that reuses released storage has to start with the same values, which a later test checks.
    const Attr defaults[] = {
        {DC_ATTR_BK_COLOR, 0xFFFF},    {DC_ATTR_BK_MODE, BM_OPAQUE},         {DC_ATTR_PEN_COLOR, 0x0000},
        {DC_ATTR_BRUSH_COLOR, 0xFFFF}, {DC_ATTR_TEXT_COLOR, 0x0000},         {DC_ATTR_TAB_STOP, 0},
        {DC_ATTR_PEN_TYPE, PT_SOLID},  {DC_ATTR_PEN_CAP_STYLE, PT_CAP_BUTT}, {DC_ATTR_PEN_JOIN_STYLE, PT_JOIN_MITER},
        {DC_ATTR_PEN_WIDTH, 1},        {DC_ATTR_BRUSH_TYPE, BT_SOLID},
    };
    for (const Attr& a : defaults)
        EXPECT_EQ(a.value, GetDCAttr(dc, a.attr)) << a.attr;
}

TEST(KitDcMemory, SettersReturnTheOldValueAndRefuseBadValues)
{
    MemDc dc(4, 4);
    // Each setter returns the value it replaced, so the second call also proves the first one took
    // effect: 0xFFFF comes back, then kRed.
    EXPECT_EQ(0xFFFFu, SetBkColor(dc, kRed));
    EXPECT_EQ(kRed, SetBkColor(dc, kBlue));
    EXPECT_EQ(BM_OPAQUE, SetBkMode(dc, BM_TRANSPARENT));
    EXPECT_EQ(0u, SetTextColor(dc, kRed));
    EXPECT_EQ(0u, SetPenColor(dc, kBlue));
    EXPECT_EQ(kBlue, GetPenColor(dc));
    EXPECT_EQ(0xFFFFu, SetBrushColor(dc, kBlack));
    EXPECT_EQ(kBlack, GetBrushColor(dc));
    EXPECT_EQ(PT_SOLID, SetPenType(dc, PT_ON_OFF_DASH));
    EXPECT_EQ(1, SetPenWidth(dc, 4));
    EXPECT_EQ(0u, SetDCAttr(dc, DC_ATTR_TAB_STOP, 40));
    EXPECT_EQ(40u, GetDCAttr(dc, DC_ATTR_TAB_STOP));

    struct Bad {
        int attr;
        DWORD value;
    };
    // DWORD(-1) is 0xFFFFFFFF: negative as a signed number, beyond every limit as an unsigned one.
    // Pen width 0 is refused although 1 is valid, while tab stop 0 is a legal value and only the
    // negative one is refused.
    const Bad refused[] = {
        {DC_ATTR_BK_MODE, 2},          {DC_ATTR_BK_MODE, DWORD(-1)},   {DC_ATTR_PEN_TYPE, 3},
        {DC_ATTR_PEN_TYPE, DWORD(-1)}, {DC_ATTR_PEN_CAP_STYLE, 3},     {DC_ATTR_PEN_JOIN_STYLE, 7},
        {DC_ATTR_PEN_WIDTH, 0},        {DC_ATTR_PEN_WIDTH, DWORD(-3)}, {DC_ATTR_BRUSH_TYPE, 4},
        {DC_ATTR_TAB_STOP, DWORD(-8)},
    };
    for (const Bad& b : refused) {
        // Read from the context instead of assumed, because the calls above moved some attributes
        // off their defaults: the pen width is 4 here and must still be 4 after 0 and -3 are
        // refused.
        DWORD before = GetDCAttr(dc, b.attr);
        // A refused set returns the current value, just as a successful one returns the old value.
        // The result cannot reveal the refusal, so the attribute is read again.
        EXPECT_EQ(before, SetDCAttr(dc, b.attr, b.value));
        EXPECT_EQ(before, GetDCAttr(dc, b.attr)) << "attr " << b.attr << " kept";
    }
    EXPECT_EQ(0u, SetDCAttr(dc, 7, 5)) << "reserved";
    // A bad handle reads as 0 here, not -1 as with GetGDCapability, and 0 is also the pixel value
    // of black.
    EXPECT_EQ(0u, GetDCAttr(0x7FFF0001, DC_ATTR_PEN_COLOR));
}

TEST(KitDcMemory, ColourConversion)
{
    struct ToPixel {
        BYTE r, g, b;
        gal_pixel p;
    };
    // Conversion keeps the top 5, 6 and 5 bits. 128 in all three gives 16, 32 and 16, that is
    // 0x8000 + 0x400 + 0x10 = 0x8410. In 7, 3, 7 only the dropped low bits are set, so the pixel
    // is 0.
    const ToPixel to[] = {{255, 255, 255, 0xFFFF}, {0, 0, 0, 0},          {0, 0, 128, 0x0010}, {128, 128, 128, 0x8410},
                          {192, 192, 192, 0xC618}, {255, 0, 255, 0xF81F}, {7, 3, 7, 0}};
    for (const ToPixel& c : to) {
        EXPECT_EQ(c.p, RGB2Pixel(HDC_SCREEN, c.r, c.g, c.b));
        // Neither the context, 0 here, nor the alpha, 17, may change the pixel.
        EXPECT_EQ(c.p, RGBA2Pixel(0, c.r, c.g, c.b, 17));
    }
    struct FromPixel {
        gal_pixel p;
        BYTE r, g, b;
    };
    // Going back, the dropped low bits are filled with ones. 0x0199 holds 0, 12 and 25, which
    // become 7, 12 * 4 + 3 = 51 and 25 * 8 + 7 = 207. Black therefore returns as 7, 3, 7, the
    // triple that the table above converts to 0 again, so a round trip keeps the pixel.
    const FromPixel from[] = {
        {0x0000, 7, 3, 7}, {0xFFFF, 255, 255, 255}, {0x001F, 7, 3, 255}, {0x0199, 7, 51, 207}, {25328, 103, 95, 135}};
    for (const FromPixel& c : from) {
        // All start at 0, so the 255 expected for alpha must really have been written: the 16-bit
        // pixel holds none.
        BYTE r = 0, g = 0, b = 0, a = 0;
        Pixel2RGBA(HDC_SCREEN, c.p, &r, &g, &b, &a);
        EXPECT_EQ(c.r, r) << c.p;
        EXPECT_EQ(c.g, g) << c.p;
        EXPECT_EQ(c.b, b) << c.p;
        EXPECT_EQ(255, a);
    }
    EXPECT_EQ(33808u, PIXEL_darkgray) << "the scheme's caption background";
    EXPECT_EQ(0x8010u, PIXEL_darkmagenta) << "the skin colour";
    EXPECT_EQ(PIXEL_black, PIXEL_transparent);
    EXPECT_EQ(0xFFFFu, PIXEL_lightwhite);
}

TEST(KitDcMemory, ClipCalls)
{
    MemDc dc(20, 20);
    // Right and bottom are exclusive: this is columns and rows 5 to 9, 25 pixels.
    RECT a{5, 5, 10, 10};
    SelectClipRect(dc, &a);
    EXPECT_EQ(a, bounds(dc));
    RECT b{12, 12, 30, 30};
    // The part beyond 20 is cut by the surface. The bounds are one box around both rectangles and
    // cannot show the gap between them; the pixel count below does.
    IncludeClipRect(dc, &b);
    EXPECT_EQ(RECT({5, 5, 20, 20}), bounds(dc)) << "within the area";
    SetBrushColor(dc, kRed);
    FillBox(dc, 0, 0, 20, 20);
    // 5 * 5 from the first rectangle and 8 * 8 from the second, 12 to 19 each way. Clipping to the
    // bounding box instead would give 15 * 15 = 225.
    EXPECT_EQ(25 + 64, countPixels(dc, kRed));

    RECT c{0, 0, 7, 7};
    // Intersecting applies to the whole two-part clip: the second part drops out and 2 by 2 pixels
    // of the first remain.
    ClipRectIntersect(dc, &c);
    EXPECT_EQ(RECT({5, 5, 7, 7}), bounds(dc));
    SelectClipRect(dc, nullptr);
    EXPECT_EQ(RECT({0, 0, 20, 20}), bounds(dc));
    RECT away{30, 30, 40, 40};
    // A clip wholly outside the surface is an empty clip, not the absence of one: nullptr gives
    // the whole area, this gives nothing.
    SelectClipRect(dc, &away);
    EXPECT_EQ(RECT({0, 0, 0, 0}), bounds(dc));
    dc.clear(kWhite);  // clear() selects the whole area again
    SelectClipRect(dc, &away);
    SetPixel(dc, 1, 1, kRed);
    FillBox(dc, 0, 0, 20, 20);
    EXPECT_EQ(0, countPixels(dc, kRed)) << "an empty clip draws nothing";
}

// ---- Window contexts ----

class KitDc : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // Wipes whatever is on the screen after the base set-up, so the counts in the tests do not
        // pick up old pixels.
        SetBrushColor(HDC_SCREEN, kWhite);
        FillBox(HDC_SCREEN, 0, 0, 800, 460);
    }
    gal_pixel screen(int x, int y) { return GetPixel(HDC_SCREEN, x, y); }
    // Reaches well past every area used here, on all sides, so that only the context's own clip
    // decides what is painted. It leaves p as the context's brush colour.
    void fill(HDC hdc, gal_pixel p)
    {
        SetBrushColor(hdc, p);
        FillBox(hdc, -10, -10, 1000, 1000);
    }
    Script sm, sa, sb, s2;
};

TEST_F(KitDc, ScreenContext)
{
    EXPECT_EQ(799, GetGDCapability(HDC_SCREEN, GDCAP_MAXX));
    EXPECT_EQ(459, GetGDCapability(HDC_SCREEN, GDCAP_MAXY));
    SetPixel(HDC_SCREEN, 799, 459, kRed);
    EXPECT_EQ(kRed, screen(799, 459));
    DeleteMemDC(HDC_SCREEN);
    ReleaseDC(HDC_SCREEN);
    EXPECT_EQ(kRed, screen(799, 459)) << "the screen context is never released";
    // Neither the desktop nor an invalid window yields a window context, and 0 is the failure
    // value. The screen is drawn through HDC_SCREEN instead.
    EXPECT_EQ(HDC(0), GetDC(HWND_DESKTOP));
    EXPECT_EQ(HDC(0), GetClientDC(HWND_DESKTOP));
    EXPECT_EQ(HDC(0), GetDC(HWND_INVALID));
    EXPECT_EQ(HDC(0), BeginPaint(HWND_DESKTOP));
}

// The text watch of the test interface: a line wider than its rectangle
// (clipped or not) or past the window's area is recorded with its window,
// text and box; what fits, and what a memory context draws, is not.
TEST_F(KitDc, TheTextWatchRecordsTheLinesThatLeaveTheirBoxes)
{
    HWND m = makeMain(&sm, WS_VISIBLE, RECT{100, 50, 500, 350});
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 20, 110, 70});
    kit_test_pump();
    HDC c = GetClientDC(a);
    ASSERT_NE(HDC(0), c);
    SIZE wide{0, 0};
    GetTextExtent(c, "a long caption", -1, &wide);
    // The cases below depend on the font: the text must be wider than the 40-pixel rectangle and
    // narrower than the 100-pixel control. Otherwise the calls meant to fit and those meant to
    // overflow would not differ.
    ASSERT_GT(wide.cx, 40);
    ASSERT_LT(wide.cx, 100);
    kit_test_text_watch_start();
    RECT narrow{0, 0, 40, 20};
    DrawText(c, "a long caption", -1, &narrow, DT_SINGLELINE);
    RECT roomy{0, 0, 100, 20};
    DrawText(c, "a long caption", -1, &roomy, DT_SINGLELINE);
    DrawText(c, "a long caption", -1, &narrow, DT_SINGLELINE | DT_NOCLIP);  // spills over its rectangle
    // Starts so that about half the text passes the edge: a width of 80 would run from 60 to 140
    // in an area of 100.
    TextOut(c, 100 - wide.cx / 2, 0, "a long caption");                     // past the right edge
    TextOut(c, 0, 0, "a long caption");                                     // the area holds it
    // The text is wider than this 20-pixel surface too, yet must add no record.
    HDC mem = CreateMemDC(20, 20, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    TextOut(mem, 0, 0, "a long caption");
    DeleteMemDC(mem);
    kit_test_text_watch_stop();
    // Overflows just like the first call, so it would make a fourth record if stopping had no
    // effect.
    DrawText(c, "a long caption", -1, &narrow, DT_SINGLELINE);
    ReleaseDC(c);
    ASSERT_EQ(3, kit_test_text_overflow_count());
    KIT_TEXT_OVERFLOW e{};
    // Records are numbered from 0 in drawing order, so 0, 1 and 2 are the narrow, the unclipped
    // and the right-edge call. An index equal to the count returns false.
    ASSERT_TRUE(kit_test_text_overflow_get(0, &e));
    EXPECT_EQ(a, e.hwnd);
    EXPECT_STREQ("a long caption", e.text);
    EXPECT_EQ(RECT({0, 0, 40, 20}), e.box);
    EXPECT_EQ(wide.cx, e.line.right - e.line.left);
    ASSERT_TRUE(kit_test_text_overflow_get(1, &e));
    EXPECT_EQ(RECT({0, 0, 40, 50}), e.box) << "across its rectangle, down the area";
    ASSERT_TRUE(kit_test_text_overflow_get(2, &e));
    EXPECT_EQ(RECT({0, 0, 100, 50}), e.box) << "the client area";
    EXPECT_GT(e.line.right, 100);
    EXPECT_FALSE(kit_test_text_overflow_get(3, &e));
}

// A rectangle that the parent's edge cuts: the text drawn in it is recorded
// with the rectangle as its line and the part shown as its box, however
// well the text fits; a line in the shown part is not, and one that reaches
// past it is measured against what is shown. A control reaching over the
// screen's edge is cut there the same way.
TEST_F(KitDc, TheTextWatchRecordsTheRectanglesThatTheEdgesAroundCut)
{
    HWND m = makeMain(&sm, WS_VISIBLE, RECT{100, 50, 500, 350});
    RECT client{0, 0, 0, 0};
    GetClientRect(m, &client);
    // Taken from the live client rectangle, so the control sticks out by exactly 15 pixels
    // whatever the window's frame takes away.
    const int bottom = client.bottom;
    // 40 high, its lower 15 below the parent's client area.
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, bottom - 25, 210, bottom + 15});
    HWND b = makeCtrl(m, &sb, 2, WS_VISIBLE, RECT{10, 10, 210, 50});
    kit_test_pump();
    HDC c = GetClientDC(a);
    ASSERT_NE(HDC(0), c);
    kit_test_text_watch_start();
    // Rows 0 to 24 of the control are visible. This rectangle ends at 20, above the cut; the next
    // one runs from 10 to 40 and crosses it.
    RECT shown{0, 0, 200, 20};
    DrawText(c, "row", -1, &shown, DT_SINGLELINE);  // in the part shown
    RECT cut{0, 10, 200, 40};
    DrawText(c, "row", -1, &cut, DT_SINGLELINE);  // its rectangle reaches below the parent
    // The same rectangle in a control that lies wholly inside the parent must leave no record,
    // which shows that the parent's edge is the cause and not the rectangle.
    HDC d = GetClientDC(b);
    DrawText(d, "row", -1, &cut, DT_SINGLELINE);  // a control wholly inside
    kit_test_text_watch_stop();
    ReleaseDC(d);
    ReleaseDC(c);
    ASSERT_EQ(1, kit_test_text_overflow_count());
    KIT_TEXT_OVERFLOW e{};
    ASSERT_TRUE(kit_test_text_overflow_get(0, &e));
    EXPECT_EQ(a, e.hwnd);
    EXPECT_STREQ("row", e.text);
    EXPECT_EQ(RECT({0, 10, 200, 40}), e.line);
    EXPECT_EQ(RECT({0, 10, 200, 25}), e.box) << "down to the parent's edge";

    // Over the screen's lower edge (460): the part below it is not shown.
    HWND low = makeMain(&s2, WS_VISIBLE, RECT{0, 440, 300, 480});
    kit_test_pump();
    HDC l = GetClientDC(low);
    RECT rc{0, 0, 0, 0};
    GetClientRect(low, &rc);
    // ClientToScreen converts the point in place, so top becomes the screen row of the client
    // area's first line and 460 - top the number of client rows shown. With a top of 442, for
    // example, the box would end at 18.
    int top = 0, left = 0;
    ClientToScreen(low, &left, &top);
    // Starting again drops the earlier record: the count below is 1, not 2, and index 0 is the new
    // entry.
    kit_test_text_watch_start();
    RECT whole{0, 0, 100, rc.bottom};
    DrawText(l, "row", -1, &whole, DT_SINGLELINE);
    kit_test_text_watch_stop();
    ReleaseDC(l);
    ASSERT_EQ(1, kit_test_text_overflow_count());
    ASSERT_TRUE(kit_test_text_overflow_get(0, &e));
    EXPECT_EQ(460 - top, e.box.bottom);
}

// A label whose end a child of its own window (an edit box beside it)
// hides: recorded however well it fits its rectangle, its box ending at
// the child's edge; a line the child does not reach, one that only a
// transparent child overlaps, and one under a higher main window (a popup
// over the page) are not.
TEST_F(KitDc, TheTextWatchRecordsTheLinesThatAChildOfTheirWindowHides)
{
    HWND m = makeMain(&sm, WS_VISIBLE, RECT{100, 50, 500, 350});
    HWND row = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 20, 310, 47});
    kit_test_pump();
    HDC c = GetClientDC(row);
    ASSERT_NE(HDC(0), c);
    SIZE label{0, 0};
    // Measured before the children exist, because the edit box is placed from the label's width.
    GetTextExtent(c, "VT1.5 Chan", -1, &label);
    ReleaseDC(c);
    ASSERT_GT(label.cx, 20);
    // The edit box starts 10 pixels before the label's end; the label's
    // rectangle reaches past both.
    const int editLeft = 2 + label.cx - 10;
    makeCtrl(row, &sb, 2, WS_VISIBLE, RECT{editLeft, 1, 290, 26});
    // Covers the start of the label, where an opaque child would hide text as well. Being
    // transparent it must not count, so the recorded box still begins at 2.
    HWND clear = makeCtrl(row, &sb, 3, WS_VISIBLE, RECT{0, 1, editLeft - 1, 26});
    IncludeWindowExStyle(clear, WS_EX_TRANSPARENT);
    kit_test_pump();
    c = GetClientDC(row);
    kit_test_text_watch_start();
    // Leaves 20 pixels after the label, so the rectangle itself can never be the reason for a
    // record.
    RECT rect{2, 0, 2 + label.cx + 20, 27};
    DrawText(c, "VT1.5 Chan", -1, &rect, DT_SINGLELINE | DT_VCENTER);
    DrawText(c, "VT1.5", -1, &rect, DT_SINGLELINE | DT_VCENTER);  // ends before the edit box
    kit_test_text_watch_stop();
    ReleaseDC(c);
    ASSERT_EQ(1, kit_test_text_overflow_count());
    KIT_TEXT_OVERFLOW e{};
    ASSERT_TRUE(kit_test_text_overflow_get(0, &e));
    EXPECT_EQ(row, e.hwnd);
    EXPECT_STREQ("VT1.5 Chan", e.text);
    EXPECT_EQ(editLeft, e.box.right) << "up to the edit box";
    EXPECT_EQ(2, e.box.left);
    EXPECT_GT(e.line.right, e.box.right);

    // A popup over the row hides the label too, but the page under it is whole.
    makeMain(&s2, WS_VISIBLE, RECT{0, 0, 800, 460});
    kit_test_pump();
    c = GetClientDC(row);
    kit_test_text_watch_start();
    DrawText(c, "VT1.5", -1, &rect, DT_SINGLELINE | DT_VCENTER);
    kit_test_text_watch_stop();
    ReleaseDC(c);
    EXPECT_EQ(0, kit_test_text_overflow_count());
}

TEST_F(KitDc, WindowAndClientContextsHaveTheirOriginsAndSizes)
{
    HWND m = makeMain(&sm, WS_VISIBLE, RECT{100, 50, 500, 350});
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE | WS_BORDER, RECT{10, 20, 110, 70});
    kit_test_pump();
    HDC w = GetDC(a), c = GetClientDC(a);
    ASSERT_NE(HDC(0), w);
    ASSERT_NE(HDC(0), c);
    EXPECT_EQ(99, GetGDCapability(w, GDCAP_MAXX));
    EXPECT_EQ(49, GetGDCapability(w, GDCAP_MAXY));
    EXPECT_EQ(95, GetGDCapability(c, GDCAP_MAXX)) << "border 2 on each side";
    SetPixel(w, 0, 0, kRed);
    SetPixel(c, 0, 0, kBlue);
    // The control's corner is 100 + 10 and 50 + 20 on the screen. The client context starts two
    // pixels further in, behind the border, and is 100 - 2 * 2 = 96 wide, hence the 95 above.
    EXPECT_EQ(kRed, screen(110, 70));
    EXPECT_EQ(kBlue, screen(112, 72));
    ReleaseDC(w);
    ReleaseDC(c);
    EXPECT_EQ(-1, GetGDCapability(c, GDCAP_MAXX)) << "released";
}

TEST_F(KitDc, ParentContextsSpareOpaqueChildrenAndHigherMainWindows)
{
    HWND m = makeMain(&sm, WS_VISIBLE, RECT{0, 0, 400, 300});
    makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 10, 110, 60});
    HWND t = makeCtrl(m, &sb, 2, WS_VISIBLE, RECT{200, 10, 300, 60});
    IncludeWindowExStyle(t, WS_EX_TRANSPARENT);
    // Made later, so it lies above the first window, and the two overlap from 300 to 400 and 200
    // to 300.
    makeMain(&s2, WS_VISIBLE, RECT{300, 200, 500, 400});
    kit_test_pump();
    // The windows painted themselves during the pump. Whitening the screen afterwards means that a
    // white pixel below was spared by the context's clip.
    fill(HDC_SCREEN, kWhite);
    HDC c = GetClientDC(m);
    fill(c, kRed);
    ReleaseDC(c);
    EXPECT_EQ(kRed, screen(5, 5));
    EXPECT_EQ(kWhite, screen(50, 30)) << "opaque child";
    EXPECT_EQ(kRed, screen(250, 30)) << "transparent child";
    EXPECT_EQ(kWhite, screen(350, 250)) << "main window above";
    EXPECT_EQ(kWhite, screen(450, 100)) << "outside the window";

    // A control is clipped to its parent's client area.
    HWND wide = makeCtrl(m, &sa, 3, WS_VISIBLE, RECT{350, 100, 600, 150});
    c = GetClientDC(wide);
    // The control is 250 wide although only its first 50 columns lie inside the parent:
    // capabilities describe the area, and the clip limits the drawing.
    EXPECT_EQ(249, GetGDCapability(c, GDCAP_MAXX)) << "the area is the control's";
    fill(c, kBlue);
    ReleaseDC(c);
    EXPECT_EQ(kBlue, screen(390, 120));
    EXPECT_EQ(kWhite, screen(410, 120));

    // A hidden window draws nothing.
    fill(HDC_SCREEN, kWhite);
    ShowWindow(m, SW_HIDE);
    // Whether a hidden window gets a context is left open here; the rule checked is that nothing
    // red reaches the screen.
    c = GetClientDC(m);
    fill(c, kRed);
    ReleaseDC(c);
    EXPECT_EQ(0, countPixels(HDC_SCREEN, kRed));
}

TEST_F(KitDc, PrivateClientContextKeepsItsAttributesAndDiesWithTheWindow)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    IncludeWindowExStyle(m, WS_EX_USEPRIVATECDC);
    HDC a = GetClientDC(m);
    ASSERT_NE(HDC(0), a);
    SetTextColor(a, kRed);
    // Releasing a private context does not end it: the next GetClientDC and BeginPaint return the
    // same handle with the text colour still set. Only destroying the window makes it stale.
    ReleaseDC(a);
    HDC b = GetClientDC(m);
    EXPECT_EQ(a, b);
    EXPECT_EQ(kRed, GetDCAttr(b, DC_ATTR_TEXT_COLOR));
    HDC p = BeginPaint(m);
    EXPECT_EQ(a, p);
    EXPECT_TRUE(EndPaint(m, p));
    EXPECT_EQ(kRed, GetDCAttr(a, DC_ATTR_TEXT_COLOR)) << "still there after EndPaint";
    HDC other = GetDC(m);
    EXPECT_NE(a, other) << "window contexts are not private";
    ReleaseDC(other);
    DestroyMainWindow(m);
    EXPECT_EQ(-1, GetGDCapability(a, GDCAP_MAXX));
}

TEST_F(KitDc, AContextOpenedAfterOthersWereReleasedStartsAfresh)
{
    HWND m = makeMain(&sm, WS_VISIBLE, RECT{0, 0, 400, 300});
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 10, 60, 40});
    HWND b = makeCtrl(m, &sb, 2, WS_VISIBLE, RECT{100, 100, 300, 200});
    kit_test_pump();
    // More released than are kept for reuse, each left with changed state.
    std::vector<HDC> released;
    // All twelve are open together before the first is released, so they are separate contexts and
    // not one reused twelve times.
    for (int i = 0; i < 12; ++i) {
        HDC c = GetClientDC(a);
        ASSERT_NE(HDC(0), c);
        SetTextColor(c, kRed);
        SetBkMode(c, BM_TRANSPARENT);
        SetPenWidth(c, 3);
        RECT corner{0, 0, 2, 2};
        // If this 2 by 2 clip were carried over, the bounds and the final pixel count would both
        // show it.
        SelectClipRect(c, &corner);
        released.push_back(c);
    }
    for (HDC c : released)
        ReleaseDC(c);
    for (int i = 0; i < 12; ++i) {
        // Alternates window and client contexts so that both kinds are tried after the releases.
        // The control has no border, so both areas are 200 by 100.
        HDC c = i % 2 ? GetDC(b) : GetClientDC(b);
        ASSERT_NE(HDC(0), c);
        for (HDC old : released)
            EXPECT_NE(old, c) << "an old handle never names the new context";
        EXPECT_EQ(0x0000u, GetDCAttr(c, DC_ATTR_TEXT_COLOR));
        EXPECT_EQ(DWORD(BM_OPAQUE), GetDCAttr(c, DC_ATTR_BK_MODE));
        EXPECT_EQ(1u, GetDCAttr(c, DC_ATTR_PEN_WIDTH));
        EXPECT_EQ(199, GetGDCapability(c, GDCAP_MAXX)) << "b's area";
        EXPECT_EQ(RECT({0, 0, 200, 100}), bounds(c)) << "the whole area, no clip kept";
        ReleaseDC(c);
    }
    // Checked again after the new contexts have come and gone: reusing storage must not bring an
    // old handle back to life.
    for (HDC old : released)
        EXPECT_EQ(-1, GetGDCapability(old, GDCAP_MAXX));
    fill(HDC_SCREEN, kWhite);
    HDC c = GetClientDC(b);
    fill(c, kBlue);
    ReleaseDC(c);
    EXPECT_EQ(200 * 100, countPixels(HDC_SCREEN, kBlue));
}

TEST_F(KitDc, PaintContextCoversOnlyTheRegionBeingPainted)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    kit_test_pump();
    RECT seen{};
    sm.answers[MSG_PAINT] = 0;
    sm.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg != MSG_PAINT)
            return;
        HDC hdc = BeginPaint(h);
        seen = bounds(hdc);
        fill(hdc, kBlue);
        EndPaint(h, hdc);
    };
    // The first pump has already painted the window, so the screen is whitened before the one
    // rectangle is invalidated.
    fill(HDC_SCREEN, kWhite);
    RECT rc{20, 150, 60, 180};
    InvalidateRect(m, &rc, FALSE);
    kit_test_pump();
    EXPECT_EQ(rc, seen);
    EXPECT_EQ(40 * 30, countPixels(HDC_SCREEN, kBlue));
    EXPECT_EQ(kBlue, screen(20, 150));
    // Right is exclusive, so column 60 is the first one outside the 40 by 30 region.
    EXPECT_EQ(kWhite, screen(60, 150));

    // Outside a paint: the whole client area.
    HDC hdc = BeginPaint(m);
    EXPECT_EQ(RECT({0, 0, 400, 300}), bounds(hdc));
    // A refused EndPaint leaves the context open, which is why the call with the right window
    // still succeeds afterwards.
    EXPECT_FALSE(EndPaint(HWND_DESKTOP, hdc)) << "not this window's";
    EXPECT_TRUE(EndPaint(m, hdc));
}

// Paint regions and clips keep their storage from one paint to the next: a
// smaller paint after a larger one must not draw over what is left of it.
TEST_F(KitDc, APaintAfterALargerOneCoversOnlyItsOwnRegion)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    kit_test_pump();
    RECT seen{};
    sm.answers[MSG_PAINT] = 0;
    sm.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg != MSG_PAINT)
            return;
        HDC hdc = BeginPaint(h);
        seen = bounds(hdc);
        RECT corner{0, 0, 5, 5};
        ClipRectIntersect(hdc, &corner);
        SelectClipRect(hdc, nullptr);  // back to the whole paint region
        fill(hdc, kBlue);
        EndPaint(h, hdc);
    };
    // The order matters: large, small, full, tiny, each following a larger or smaller region. The
    // first case covers 20000 + 40000 + 5000 = 65000 pixels although its bounds enclose 120000, so
    // the count separates the region from its bounding box.
    const struct {
        std::vector<RECT> invalid;
        RECT bound;
        int painted;
    } cases[] = {
        {{RECT{0, 0, 200, 100}, RECT{0, 200, 400, 300}, RECT{300, 0, 400, 50}},
         RECT{0, 0, 400, 300},
         200 * 100 + 400 * 100 + 100 * 50},
        {{RECT{20, 150, 60, 180}}, RECT{20, 150, 60, 180}, 40 * 30},
        {{RECT{0, 0, 400, 300}}, RECT{0, 0, 400, 300}, 400 * 300},
        {{RECT{390, 290, 400, 300}}, RECT{390, 290, 400, 300}, 10 * 10},
    };
    for (const auto& c : cases) {
        fill(HDC_SCREEN, kWhite);
        for (const RECT& r : c.invalid)
            InvalidateRect(m, &r, FALSE);
        kit_test_pump();
        EXPECT_EQ(c.bound, seen);
        EXPECT_EQ(c.painted, countPixels(HDC_SCREEN, kBlue)) << c.invalid.size() << " rectangles";
        HDC whole = BeginPaint(m);
        EXPECT_EQ(RECT({0, 0, 400, 300}), bounds(whole)) << "outside a paint: the whole client area";
        EXPECT_TRUE(EndPaint(m, whole));
    }
}

TEST_F(KitDc, DefaultEraseAndFrameUseTheWindowsColours)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    SetWindowBkColor(m, kRed);
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE | WS_BORDER, RECT{10, 10, 110, 60});
    kit_test_pump();
    fill(HDC_SCREEN, kWhite);
    RECT rc{200, 100, 220, 110};
    // TRUE asks for the background to be erased, and only within the rectangle: 200 red pixels,
    // not the whole client area.
    InvalidateRect(m, &rc, TRUE);
    kit_test_pump();
    EXPECT_EQ(20 * 10, countPixels(HDC_SCREEN, kRed));
    EXPECT_EQ(kRed, screen(200, 100));

    // The white fill wiped the control's border, so it has to be drawn again before its pixels are
    // read.
    UpdateWindow(a, FALSE);
    const gal_pixel frame = GetWindowElementColorEx(a, WEC_FRAME_NORMAL);
    EXPECT_EQ(0x8410u, frame);
    EXPECT_EQ(frame, screen(10, 10));
    EXPECT_EQ(frame, screen(11, 30)) << "two pixels wide";
    EXPECT_EQ(frame, screen(109, 59));
    EXPECT_NE(frame, screen(12, 12)) << "the client area";
}

TEST_F(KitDc, TransparentControlsEraseNothingSoTheParentShowsThrough)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    SetWindowBkColor(m, kBlue);
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 10, 110, 60});
    SetWindowBkColor(a, kRed);
    IncludeWindowExStyle(a, WS_EX_TRANSPARENT);
    kit_test_pump();
    EXPECT_EQ(kBlue, screen(50, 30)) << "the parent's colour";
    EXPECT_EQ(0, countPixels(HDC_SCREEN, kRed));
    fill(HDC_SCREEN, kWhite);
    // The result is 0 whether or not anything was erased, as the opaque case below shows, so only
    // the pixels tell the two apart.
    EXPECT_EQ(0, SendMessage(a, MSG_ERASEBKGND, 0, 0));
    EXPECT_EQ(kWhite, screen(50, 30));
    // The same control opaque erases in its own colour.
    ExcludeWindowExStyle(a, WS_EX_TRANSPARENT);
    EXPECT_EQ(0, SendMessage(a, MSG_ERASEBKGND, 0, 0));
    EXPECT_EQ(100 * 50, countPixels(HDC_SCREEN, kRed));
}

TEST_F(KitDc, SkinErasesTheClientAreaWhenAsked)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 10, 30, 20});
    kit_test_pump();
    // A skin of one red and one blue pixel. Its pitch is in bytes: two pixels of two bytes make 4.
    uint16_t pixels[2] = {static_cast<uint16_t>(kRed), static_cast<uint16_t>(kBlue)};
    BITMAP skin{};
    skin.bmBitsPerPixel = 16;
    skin.bmBytesPerPixel = 2;
    skin.bmWidth = 2;
    skin.bmHeight = 1;
    skin.bmPitch = 4;
    skin.bmBits = reinterpret_cast<uint8_t*>(pixels);
    kit_SetSkinField(a, &skin);
    fill(HDC_SCREEN, kWhite);
    // In client coordinates. Stretched over 20 by 10, the skin is red in columns 0 to 9 and blue
    // in 10 to 19. The limit of 15 ends at screen column 24, so column 25 stays white.
    RECT part{0, 0, 15, 10};
    kit::drawDefaultErase(kit::own(a), 0, &part, true);
    EXPECT_EQ(kRed, screen(10, 10));
    EXPECT_EQ(kBlue, screen(24, 19)) << "stretched over the client area";
    EXPECT_EQ(kWhite, screen(25, 10)) << "limited to the erase rectangle";
    // No rectangle means the whole client area, and false passes over the skin even though it is
    // still attached.
    kit::drawDefaultErase(kit::own(a), 0, nullptr, false);
    EXPECT_EQ(GetWindowBkColor(a), screen(24, 19)) << "without the skin: the background";
    // The bitmap and its pixels are locals, so the control gives up the skin before they go out of
    // scope.
    kit_SetSkinField(a, nullptr);
}

TEST_F(KitDc, DesktopEraseSparesTheMainWindows)
{
    makeMain(&sm, WS_VISIBLE, RECT{100, 100, 200, 200});
    kit_test_pump();
    fill(HDC_SCREEN, kWhite);
    // Sent, not posted, so the erase is finished when the pixels are read.
    SendMessage(HWND_DESKTOP, MSG_ERASEDESKTOP, 0, 0);
    EXPECT_EQ(kBlack, screen(50, 50));
    EXPECT_EQ(kWhite, screen(150, 150));
    EXPECT_EQ(800 * 460 - 100 * 100, countPixels(HDC_SCREEN, kBlack));
}

TEST_F(KitDc, WindowContextsGoAtTerminateButMemoryContextsStay)
{
    HWND m = makeMain(&sm, WS_VISIBLE);
    HDC w = GetClientDC(m);
    HDC mem = CreateMemDC(4, 4, 16, 0, 0xF800, 0x7E0, 0x1F, 0);
    // The window is deliberately still alive, so ending the GUI itself has to make its context
    // stale.
    TerminateGUI(0);
    EXPECT_EQ(-1, GetGDCapability(w, GDCAP_MAXX));
    EXPECT_EQ(3, GetGDCapability(mem, GDCAP_MAXX));
    DeleteMemDC(mem);
    ASSERT_EQ(0, InitGUI(0, nullptr));  // for the fixture's TearDown
}

}  // namespace
