// The stock controls pages create directly: "static" and "trackbar", reached
// through injected input as a user would.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

using namespace kittest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr gal_pixel kRed = 0xF800;
constexpr gal_pixel kBlue = 0x001F;

void tap(int x, int y)
{
    kit_test_inject_mouse(x, y, 1);
    kit_test_inject_mouse(x, y, 0);
    kit_test_pump();
}

gal_pixel screen(int x, int y)
{
    return GetPixel(HDC_SCREEN, x, y);
}

// Columns and rows of the screen area where pixels have colour `ink`.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;  // inclusive; -1: none
};
Ink inkIn(RECT area, gal_pixel ink)
{
    Ink r;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (screen(x, y) != ink)
                continue;
            if (r.left < 0 || x < r.left)
                r.left = x;
            if (x > r.right)
                r.right = x;
            if (r.top < 0)
                r.top = y;
            r.bottom = y;
        }
    return r;
}

std::vector<KIT_TRACE_ENTRY> commandsTo(HWND h)
{
    std::vector<KIT_TRACE_ENTRY> out;
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (e.hwnd == h && e.message == MSG_COMMAND)
            out.push_back(e);
    return out;
}

// A main window over the whole screen, without frame: client = screen.
class KitControls : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        m = makeMain(&sm, WS_VISIBLE, RECT{0, 0, 800, 460});
        kit_test_pump();
    }
    HWND ctrl(const char* cls, DWORD style, RECT rc, int id, const char* caption = "", DWORD ex = 0)
    {
        HWND h = CreateWindowEx(cls, caption, WS_VISIBLE | style, ex, id, rc.left, rc.top, rc.right - rc.left,
                                rc.bottom - rc.top, m, 0);
        EXPECT_NE(HWND_INVALID, h);
        kit_test_pump();
        return h;
    }
    Script sm;
    HWND m = 0;
};

TEST_F(KitControls, StockClassesAreRegisteredUnderTheirNames)
{
    for (const char* name : {"static", "Static", "TRACKBAR"}) {
        WNDCLASS c{};
        c.spClassName = name;
        c.WinProc = DefaultControlProc;
        EXPECT_EQ(ERR_CLASS_EXISTS, AddNewControlClass(&c)) << name;
    }
}

// ---- "static" ----

TEST_F(KitControls, StaticDrawsItsCaptionAlignedAndVerticallyCentred)
{
    struct Case {
        DWORD style;
        const char* what;
    };
    const RECT box{10, 10, 210, 50};
    for (const Case& t : {Case{SS_LEFT, "left"}, Case{SS_CENTER, "centre"}, Case{SS_RIGHT, "right"}}) {
        SCOPED_TRACE(t.what);
        HWND s = ctrl("static", t.style, box, 1, "WWW");
        // Background in the class colour, text in element colour 28.
        EXPECT_EQ(GetWindowElementColor(BKC_CONTROL_DEF), screen(box.left + 1, box.top + 1));
        Ink ink = inkIn(box, GetWindowElementColorEx(s, FGC_CONTROL_NORMAL));
        ASSERT_GE(ink.left, 0);
        int leftGap = ink.left - box.left, rightGap = box.right - 1 - ink.right;
        if (t.style == SS_LEFT) {
            EXPECT_LE(leftGap, 2);
        } else if (t.style == SS_RIGHT) {
            EXPECT_LE(rightGap, 2);
        } else {
            EXPECT_NEAR(leftGap, rightGap, 2);
        }
        int topGap = ink.top - box.top, bottomGap = box.bottom - 1 - ink.bottom;
        EXPECT_NEAR(topGap, bottomGap, 4);
        DestroyWindow(s);
        kit_test_pump();
    }
}

TEST_F(KitControls, DisabledStaticUsesTheDisabledTextColour)
{
    const RECT box{10, 10, 210, 50};
    HWND s = ctrl("static", WS_DISABLED, box, 1, "WWW");
    EXPECT_EQ(-1, inkIn(box, GetWindowElementColorEx(s, FGC_CONTROL_NORMAL)).left);
    EXPECT_GE(inkIn(box, GetWindowElementColorEx(s, FGC_CONTROL_DISABLED)).left, 0);
}

TEST_F(KitControls, StaticEraseHonoursSkinAndTransparency)
{
    SetWindowBkColor(m, kRed);
    InvalidateRect(m, nullptr, TRUE);
    kit_test_pump();
    HWND plain = ctrl("static", 0, RECT{10, 10, 60, 40}, 1);
    HWND clear = ctrl("static", 0, RECT{70, 10, 120, 40}, 2, "", WS_EX_TRANSPARENT);
    HWND skinned = ctrl("static", 0, RECT{130, 10, 180, 40}, 3, "", WS_EX_TRANSPARENT);
    uint16_t blue[4] = {kBlue, kBlue, kBlue, kBlue};
    BITMAP skin{};
    skin.bmBitsPerPixel = 16;
    skin.bmBytesPerPixel = 2;
    skin.bmWidth = 2;
    skin.bmHeight = 2;
    skin.bmPitch = 4;
    skin.bmBits = reinterpret_cast<uint8_t*>(blue);
    kit_SetSkinField(skinned, &skin);
    InvalidateRect(m, nullptr, TRUE);
    kit_test_pump();
    EXPECT_EQ(GetWindowElementColor(BKC_CONTROL_DEF), screen(30, 25));
    EXPECT_EQ(kRed, screen(90, 25)) << "the parent shows through";
    EXPECT_EQ(kBlue, screen(150, 25)) << "the skin covers the control";
    kit_SetSkinField(skinned, nullptr);
    (void)plain;
    (void)clear;
}

TEST_F(KitControls, StaticImageReplacesTheTextWithSsBitmap)
{
    uint16_t px[6] = {kBlue, kRed, kBlue, kRed, kBlue, kRed};  // 3 x 2
    BITMAP img{};
    img.bmBitsPerPixel = 16;
    img.bmBytesPerPixel = 2;
    img.bmWidth = 3;
    img.bmHeight = 2;
    img.bmPitch = 6;
    img.bmBits = reinterpret_cast<uint8_t*>(px);
    HWND s = ctrl("static", SS_BITMAP, RECT{10, 10, 60, 40}, 1, "WWW");
    const BITMAP* got = &img;
    EXPECT_EQ(0, SendMessage(s, STM_GETIMAGE, reinterpret_cast<WPARAM>(&got), 0));
    EXPECT_EQ(nullptr, got);
    EXPECT_EQ(0, SendMessage(s, STM_SETIMAGE, reinterpret_cast<WPARAM>(&img), 0));
    EXPECT_EQ(0, SendMessage(s, STM_GETIMAGE, reinterpret_cast<WPARAM>(&got), 0));
    EXPECT_EQ(&img, got);
    EXPECT_EQ(0, SendMessage(s, STM_GETIMAGE, 0, 0)) << "a null out pointer is ignored";
    kit_test_pump();
    EXPECT_EQ(kBlue, screen(10, 10));
    EXPECT_EQ(kRed, screen(11, 10));
    EXPECT_EQ(kRed, screen(10, 11));
    EXPECT_EQ(GetWindowElementColor(BKC_CONTROL_DEF), screen(13, 10));
    EXPECT_EQ(-1, inkIn(RECT{10, 10, 60, 40}, GetWindowElementColorEx(s, FGC_CONTROL_NORMAL)).left) << "no text";
}

TEST_F(KitControls, TapOnANotifyingStaticTellsItsParent)
{
    HWND quiet = ctrl("static", 0, RECT{10, 10, 60, 40}, 7);
    HWND loud = ctrl("static", SS_NOTIFY, RECT{70, 10, 120, 40}, 8);
    kit_test_trace_start();
    tap(30, 20);
    EXPECT_THAT(commandsTo(m), IsEmpty());
    tap(90, 20);
    std::vector<KIT_TRACE_ENTRY> c = commandsTo(m);
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(MAKELONG(8, STN_CLICKED), c[0].wParam);
    EXPECT_EQ(static_cast<LPARAM>(loud), c[0].lParam);
    (void)quiet;
}

// ---- "trackbar" ----

int get(HWND t, int msg)
{
    return SendMessage(t, msg, 0, 0);
}

TEST_F(KitControls, TrackbarRangeAndPositionMessages)
{
    HWND t = ctrl("trackbar", 0, RECT{10, 10, 120, 30}, 5);
    auto word = [](int v) { return static_cast<WPARAM>(static_cast<intptr_t>(v)); };
    struct Step {
        int message, w, l;
        int result, min, max, pos;
    };
    const Step steps[] = {
        {TBM_SETPOS, 40, 0, 0, 0, 100, 40},         {TBM_SETRANGE, 50, 10, 0, 10, 50, 40},  // bounds in either order
        {TBM_SETRANGE, 60, 80, 0, 60, 80, 60},   // position clamped into the range
        {TBM_SETRANGE, 70, 70, -1, 60, 80, 60},  // equal bounds refused, nothing changed
        {TBM_SETPOS, 1000, 0, 0, 60, 80, 80},       {TBM_SETPOS, -5, 0, 0, 60, 80, 60},
        {TBM_SETRANGE, -10, -20, 0, -20, -10, -10},
    };
    EXPECT_EQ(0, get(t, TBM_GETMIN));
    EXPECT_EQ(100, get(t, TBM_GETMAX));
    EXPECT_EQ(0, get(t, TBM_GETPOS));
    kit_test_trace_start();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        EXPECT_EQ(s.result, SendMessage(t, s.message, word(s.w), static_cast<LPARAM>(word(s.l))));
        EXPECT_EQ(s.min, get(t, TBM_GETMIN));
        EXPECT_EQ(s.max, get(t, TBM_GETMAX));
        EXPECT_EQ(s.pos, get(t, TBM_GETPOS));
    }
    EXPECT_THAT(commandsTo(t), IsEmpty()) << "changes by the program are not notified";
}

// Horizontal bar 110 pixels wide: the thumb (10 pixels) travels 100, so with
// the range 0..100 a tap at client x gives position x - 5.
TEST_F(KitControls, TrackbarFollowsTapsAndDragsAndTellsItselfAndItsParent)
{
    HWND t = ctrl("trackbar", 0, RECT{10, 10, 120, 30}, 5);
    kit_test_trace_start();
    tap(10 + 55, 20);
    EXPECT_EQ(50, get(t, TBM_GETPOS));
    std::vector<KIT_TRACE_ENTRY> self = commandsTo(t), parent = commandsTo(m);
    ASSERT_EQ(1u, self.size());
    EXPECT_EQ(MAKELONG(5, 50), self[0].wParam);
    EXPECT_EQ(static_cast<LPARAM>(t), self[0].lParam);
    ASSERT_EQ(1u, parent.size()) << "no bound object: sent on to the parent";
    EXPECT_EQ(MAKELONG(5, 50), parent[0].wParam);
    EXPECT_EQ(static_cast<LPARAM>(t), parent[0].lParam);

    kit_test_trace_start();
    tap(10 + 55, 25);  // same position: nothing to tell
    EXPECT_THAT(commandsTo(t), IsEmpty());

    // A drag keeps the bar wherever the pointer goes, clamped at the ends.
    kit_test_trace_start();
    kit_test_inject_mouse(10 + 5, 20, 1);
    kit_test_inject_mouse(10 + 30, 300, 1);
    kit_test_inject_mouse(700, 400, 1);
    kit_test_inject_mouse(700, 400, 0);
    kit_test_inject_mouse(10 + 30, 20, 0);  // released: no longer dragging
    kit_test_pump();
    std::vector<int> positions;
    for (const KIT_TRACE_ENTRY& e : commandsTo(t))
        positions.push_back(HIWORD(e.wParam));
    EXPECT_THAT(positions, ElementsAre(0, 25, 100));
    EXPECT_EQ(100, get(t, TBM_GETPOS));
}

TEST_F(KitControls, VerticalTrackbarHasItsMinimumAtTheBottom)
{
    HWND t = ctrl("trackbar", TBS_VERTICAL, RECT{10, 10, 30, 120}, 6);
    SendMessage(t, TBM_SETRANGE, 1, 63);
    struct Case {
        int y, pos;
    };
    for (const Case& c : {Case{5, 63}, Case{105, 1}, Case{55, 32}, Case{200, 1}, Case{-50, 63}}) {
        SCOPED_TRACE(c.y);
        kit_test_inject_mouse(20, 60, 1);  // press in the middle, then drag to the row
        kit_test_inject_mouse(20, 10 + c.y, 1);
        kit_test_inject_mouse(20, 10 + c.y, 0);
        kit_test_pump();
        EXPECT_EQ(c.pos, get(t, TBM_GETPOS));
    }
}

TEST_F(KitControls, TrackbarWithABoundObjectLeavesForwardingToIt)
{
    Script obj;
    HWND t = kit_CreateWindowObjEx("trackbar", "", WS_VISIBLE, 0, 5, 10, 10, 110, 20, m, 0, &obj);
    kit_test_pump();
    kit_test_trace_start();
    tap(10 + 55, 20);
    EXPECT_EQ(1u, commandsTo(t).size());
    EXPECT_THAT(commandsTo(m), IsEmpty());
}

TEST_F(KitControls, TrackbarIgnoresKeys)
{
    HWND t = ctrl("trackbar", 0, RECT{10, 10, 120, 30}, 5);
    SendMessage(t, TBM_SETPOS, 50, 0);
    SetFocusChild(t);
    for (int k : {SCANCODE_CURSORBLOCKRIGHT, SCANCODE_CURSORBLOCKLEFT, SCANCODE_HOME}) {
        kit_test_inject_key(k, TRUE);
        kit_test_inject_key(k, FALSE);
    }
    kit_test_pump();
    EXPECT_EQ(50, get(t, TBM_GETPOS));
}

TEST_F(KitControls, TrackbarPaintsChannelAndThumbAtThePosition)
{
    HWND t = ctrl("trackbar", 0, RECT{10, 10, 120, 30}, 5);
    struct Case {
        int pos, thumbLeft;  // client x of the thumb's first column
    };
    for (const Case& c : {Case{0, 0}, Case{50, 50}, Case{100, 100}}) {
        SCOPED_TRACE(c.pos);
        SendMessage(t, TBM_SETPOS, c.pos, 0);
        kit_test_pump();
        int x0 = 10 + c.thumbLeft;
        EXPECT_EQ(PIXEL_black, screen(x0, 10));
        EXPECT_EQ(PIXEL_black, screen(x0 + 9, 29));
        EXPECT_EQ(PIXEL_lightgray, screen(x0 + 5, 15));
        int beside = c.thumbLeft + 10 < 110 ? x0 + 10 : x0 - 1;
        EXPECT_EQ(GetWindowElementColor(BKC_CONTROL_DEF), screen(beside, 10)) << "the thumb is 10 pixels long";
        int channelX = c.pos < 50 ? 10 + 80 : 10 + 20;
        EXPECT_EQ(PIXEL_darkgray, screen(channelX, 20));
    }
}

}  // namespace
