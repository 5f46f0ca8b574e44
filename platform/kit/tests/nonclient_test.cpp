// The default non-client drawing of main windows and what a closing popup
// leaves behind, read back from the screen.
#include "platform/kit/tests/support/DrawHelpers.h"
#include "platform/kit/tests/support/KitFixture.h"

using namespace kittest;

namespace {

// Creates main windows on a yellow screen, lets the queue paint them and reads the result back
// pixel by pixel. Expected positions are written out as screen rectangles, while frame and caption
// colours are asked from the window, so those checks do not depend on particular values. The
// counting helpers turn a rectangle into one number, where zero means a single colour throughout.
// Painting runs through the queue, so a test pumps before it reads, except after UpdateWindow,
// which paints at once.
constexpr gal_pixel kGreen = 0x07E0;
constexpr gal_pixel kYellow = 0xFFE0;

class KitNonClient : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // Comes after the base set-up and covers what that left on the screen, so a spot nobody
        // paints later still reads yellow.
        fill(HDC_SCREEN, kYellow);
    }
    gal_pixel screen(int x, int y) { return GetPixel(HDC_SCREEN, x, y); }
    static void fill(HDC hdc, gal_pixel p)
    {
        SetBrushColor(hdc, p);
        FillBox(hdc, -10, -10, 1000, 1000);
    }
    // Pixels of the screen rectangle that are not `p`.
    int countOther(const RECT& rc, gal_pixel p)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += screen(x, y) == p ? 0 : 1;
        return n;
    }
    // Pixels of the rectangle in neither colour (the caption text).
    int countInk(const RECT& rc, gal_pixel bk)
    {
        // Any colour other than bk counts here, so text in a wrong colour still adds to the ink;
        // the caption test sorts that out with its own stray count.
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += screen(x, y) != bk ? 1 : 0;
        return n;
    }
    Script sm, sp;
};

// Main window (0, 0)-(400, 300), plain border 2, caption 30: the caption bar
// is (2, 2)-(398, 32), the client area (2, 32)-(398, 298).
const RECT kMain{0, 0, 400, 300};
const RECT kCaption{2, 2, 398, 32};

TEST_F(KitNonClient, CaptionBarInTheCaptionColoursWithTheTitleCentred)
{
    HWND m = makeMain(&sm, WS_VISIBLE | WS_CAPTION | WS_BORDER, kMain, "Title");
    kit_test_pump();
    ASSERT_EQ(m, GetActiveWindow());
    const gal_pixel frame = GetWindowElementColorEx(m, WEC_FRAME_NORMAL);
    const gal_pixel activeBk = GetWindowElementColorEx(m, BKC_CAPTION_ACTIVED);
    const gal_pixel activeFg = GetWindowElementColorEx(m, FGC_CAPTION_ACTIVED);
    EXPECT_EQ(0, countOther(RECT{0, 0, 400, 2}, frame));
    EXPECT_EQ(0, countOther(RECT{0, 298, 400, 300}, frame));
    // The title: ink only in the caption's foreground, centred in the bar.
    int ink = countInk(kCaption, activeBk);
    EXPECT_GT(ink, 20);
    // The bar runs from 2 to 398, so x = 200 is its middle. With 80 ink pixels, each half must
    // hold more than 20 to pass as centred.
    int left = 0, right = 0, stray = 0;
    for (int y = kCaption.top; y < kCaption.bottom; ++y)
        for (int x = kCaption.left; x < kCaption.right; ++x)
            if (screen(x, y) != activeBk) {
                stray += screen(x, y) == activeFg ? 0 : 1;
                (x < 200 ? left : right) += 1;
            }
    EXPECT_EQ(0, stray) << "the title is drawn in the caption's foreground";
    EXPECT_GT(left, ink / 4) << "centred";
    EXPECT_GT(right, ink / 4) << "centred";
    EXPECT_EQ(0, countOther(RECT{2, 2, 120, 32}, activeBk)) << "the text stays in the middle";

    // Inactive and disabled captions take their own pairs.
    HWND other = makeMain(&sp, WS_VISIBLE, RECT{500, 300, 600, 400}, "other");
    kit_test_pump();
    ASSERT_EQ(other, GetActiveWindow());
    EXPECT_EQ(0, countOther(RECT{2, 2, 120, 32}, GetWindowElementColorEx(m, BKC_CAPTION_NORMAL)));
    EnableWindow(m, FALSE);
    UpdateWindow(m, TRUE);
    // The window is inactive as well as disabled by now, and the disabled pair wins.
    EXPECT_EQ(0, countOther(RECT{2, 2, 120, 32}, GetWindowElementColorEx(m, BKC_CAPTION_DISABLED)));
    EXPECT_EQ(GetWindowElementColorEx(m, WEC_FRAME_DISABLED), screen(0, 0));
}

TEST_F(KitNonClient, ClosingPopupRepaintsEverythingItCovered)
{
    // The empty title leaves the bar in one colour, so countOther can check it.
    HWND m = makeMain(&sm, WS_VISIBLE | WS_CAPTION | WS_BORDER, kMain, "");
    SetWindowBkColor(m, kBlue);
    // A bordered child at (12, 72)-(62, 112) on the screen.
    Script sc;
    HWND c = makeCtrl(m, &sc, 1, WS_VISIBLE | WS_BORDER, RECT{10, 40, 60, 80});
    SetWindowBkColor(c, kRed);
    kit_test_pump();
    const gal_pixel frame = GetWindowElementColorEx(m, WEC_FRAME_NORMAL);
    const gal_pixel captionBk = GetWindowElementColorEx(m, BKC_CAPTION_ACTIVED);
    // Popups that draw their whole area in green.
    sp.answers[MSG_NCPAINT] = 0;
    sp.answers[MSG_ERASEBKGND] = 0;
    sp.before = [](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_NCPAINT) {
            HDC hdc = GetDC(h);
            fill(hdc, kGreen);
            ReleaseDC(hdc);
        }
    };
    struct Check {
        RECT area;
        gal_pixel colour;
        const char* what;
    };
    // Each area stays within the popup, hence the cut at row 100 although the child goes on to row
    // 112.
    const Check left[] = {
        {RECT{0, 0, 150, 2}, frame, "top frame band"},       {RECT{0, 0, 2, 100}, frame, "left frame band"},
        {RECT{2, 2, 150, 32}, captionBk, "caption bar"},     {RECT{2, 32, 12, 100}, kBlue, "client area"},
        {RECT{12, 72, 62, 74}, frame, "child's frame band"}, {RECT{14, 74, 60, 100}, kRed, "child's client area"}};
    // These five areas together cover the whole popup; only the two frame bands overlap, by 2 x 2
    // pixels in the window's corner. Outside the window the desktop has to come back black, not
    // the yellow it started with.
    const Check corner[] = {{RECT{300, 298, 400, 300}, frame, "bottom frame band"},
                            {RECT{398, 250, 400, 300}, frame, "right frame band"},
                            {RECT{300, 250, 398, 298}, kBlue, "client area"},
                            {RECT{400, 250, 500, 400}, kBlack, "desktop"},
                            {RECT{300, 300, 400, 400}, kBlack, "desktop"}};
    struct Case {
        RECT popup;
        const Check* checks;
        size_t count;
    } cases[] = {{RECT{0, 0, 150, 100}, left, sizeof left / sizeof left[0]},
                 {RECT{300, 250, 500, 400}, corner, sizeof corner / sizeof corner[0]}};
    for (const Case& k : cases) {
        for (bool destroy : {false, true}) {
            SCOPED_TRACE(destroy ? "destroyed" : "hidden");
            SCOPED_TRACE(k.popup.left);
            HWND p = makeMain(&sp, WS_VISIBLE | WS_BORDER, k.popup, "popup");
            kit_test_pump();
            // A pixel inside the popup's frame shows that it really covered the window; without
            // this, a popup that never drew would let the later checks pass.
            ASSERT_EQ(kGreen, screen(k.popup.left + 1, k.popup.top + 1));
            if (destroy)
                ASSERT_TRUE(DestroyMainWindow(p));
            else
                ASSERT_TRUE(ShowWindow(p, SW_HIDE));
            kit_test_pump();
            for (size_t i = 0; i < k.count; ++i)
                EXPECT_EQ(0, countOther(k.checks[i].area, k.checks[i].colour)) << k.checks[i].what;
            // A hidden popup still exists, so it is destroyed before the next round makes another
            // from the same script.
            if (!destroy)
                DestroyMainWindow(p);
        }
    }
}

}  // namespace
