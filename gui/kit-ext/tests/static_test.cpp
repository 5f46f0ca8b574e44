// The own label on the frame-buffer program's screen: alignment by style,
// wrapped text, underline, background image or colour, and the click of a
// tappable label.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

using namespace guitest;

namespace {

// The three colours differ, so a pixel tells whether it came from the parent, the label's
// background or its text.
const gal_pixel kStaticParent = 0x0010, kStaticBack = 0x4208, kStaticText = 0xFFE0;
const int kStaticId = 21;

// Each test places its labels on a window that records their notifications in m_commands. The
// pixel checks depend on the colours that label() sets.
class StaticOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeCommandWindow(320, 160, kStaticParent, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    // The image pointer travels as creation data, null for none. The colours are set after
    // creation, and the first dump pumps the messages before it takes the picture, so it shows
    // them.
    HWND label(const char* caption, DWORD style, RECT rc = RECT{10, 10, 210, 70}, DWORD ex = 0, BITMAP* image = nullptr)
    {
        HWND h = CreateWindowEx("quorstatic1", caption, WS_VISIBLE | style, ex, kStaticId, rc.left, rc.top,
                                rc.right - rc.left, rc.bottom - rc.top, m_main, reinterpret_cast<DWORD_PTR>(image));
        EXPECT_NE(HWND_INVALID, h);
        SetWindowBkColor(h, kStaticBack);
        SetWindowElementColorEx(h, FGC_CONTROL_NORMAL, kStaticText);
        return h;
    }
    int fontHeight(HWND h) { return GetWindowFont(h)->size; }

    CScreenSession m_screen{1, 320, 160};
    std::vector<SCommand> m_commands;
    HWND m_main = 0;
};

TEST_F(StaticOnScreen, TheStyleAlignsTheText)
{
    // The styles are given as raw bits to cover combinations: 1 is left, 2 centre, 4 right, and
    // 0x10 top, 0x20 middle, 0x40 bottom. When several of a group are set the lowest bit wins, so
    // the last row is centred both ways. No bits at all means left and middle.
    const struct {
        DWORD style;
        UINT format;
    } rows[] = {
        {0, DT_LEFT | DT_VCENTER},
        {0x0003, DT_LEFT | DT_VCENTER},  // left wins over centre
        {0x0002, DT_CENTER | DT_VCENTER},
        {0x0004 | 0x0040, DT_RIGHT | DT_BOTTOM},
        {0x0050, DT_LEFT | DT_TOP},  // top wins over bottom
        {0x0006 | 0x0060, DT_CENTER | DT_VCENTER},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style);
        // Each label is destroyed at the end of its round, because the next one takes the same
        // rectangle.
        HWND h = label("Label", r.style);
        CShot shot;
        ASSERT_TRUE(m_screen.dump(&shot));
        EXPECT_EQ(0, countDiffText(shot, RECT{10, 10, 210, 70}, "Label", GetWindowFont(h), kStaticText, kStaticBack,
                                   r.format | DT_SINGLELINE));
        DestroyWindow(h);
    }
}

TEST_F(StaticOnScreen, WrappedLinesAreCentredUnlessHigherThanTheLabel)
{
    const DWORD wrap = QSS_WORDWRAP | QSS_VCENTER;
    HWND h = label("one\ntwo\nthree", wrap, RECT{10, 10, 210, 130});
    // The block of three lines is centred as a whole in the 120 pixel high label. With a font
    // height of 16 it would start at 10 + (120 - 48) / 2 = 46.
    const int fh = fontHeight(h), top = 10 + (120 - 3 * fh) / 2;
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    // The first line is indented by 4 pixels.
    const PLOGFONT font = GetWindowFont(h);
    const UINT line = DT_LEFT | DT_TOP | DT_SINGLELINE;
    EXPECT_EQ(0, countDiffText(shot, RECT{14, top, 210, top + fh}, "one", font, kStaticText, kStaticBack, line));
    EXPECT_EQ(0,
              countDiffText(shot, RECT{10, top + fh, 210, top + 2 * fh}, "two", font, kStaticText, kStaticBack, line));
    EXPECT_EQ(0, countDiffText(shot, RECT{10, top + 2 * fh, 210, top + 3 * fh}, "three", font, kStaticText, kStaticBack,
                               line));
    // The band above the first line must be pure background, which rules out text drawn from the
    // top edge.
    EXPECT_EQ(0, shot.countOther(RECT{10, 10, 210, top}, rgbOf(kStaticBack)));
    DestroyWindow(h);

    // Two lines high: from the top, the third line cut off.
    h = label("one\ntwo\nthree", wrap, RECT{10, 10, 210, 10 + 2 * fh});
    ASSERT_TRUE(m_screen.dump(&shot));
    // Vertical centring would start one half line above the label here and cut both the first and
    // the last line. The first line is therefore expected at the very top, still indented by 4.
    EXPECT_EQ(0, countDiffText(shot, RECT{14, 10, 210, 10 + fh}, "one", font, kStaticText, kStaticBack, line));
    EXPECT_EQ(0, countDiffText(shot, RECT{10, 10 + fh, 210, 10 + 2 * fh}, "two", font, kStaticText, kStaticBack, line));
}

TEST_F(StaticOnScreen, TheFirstLineIsUnderlinedAtItsBaseline)
{
    HWND h = label("Underlined", QSS_UNDERLINE | QSS_TOP | QSS_CENTER);
    const PLOGFONT font = GetWindowFont(h);
    // This memory context is used only to measure the text, whose width fixes where the centred
    // underline begins and ends.
    HDC dc = makeMemDc(200, 60, 0);
    SelectFont(dc, font);
    SIZE size{0, 0};
    GetTextExtent(dc, "Underlined", -1, &size);
    DeleteMemDC(dc);
    // A text 80 pixels wide would start at 10 + (200 - 80) / 2 = 70. The text sits at the top of
    // the label, so its baseline is the font's ascent below y = 10.
    const int left = 10 + (200 - size.cx) / 2, y = 10 + font->ascent;
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    // Every pixel of this row across the text's width must have the text colour, so the line has
    // no gaps. The next check shows that it does not run on to the left edge.
    EXPECT_EQ(0, shot.countOther(RECT{left, y, left + size.cx, y + 1}, rgbOf(kStaticText)));
    EXPECT_EQ(0, shot.countOther(RECT{10, y, left - 1, y + 1}, rgbOf(kStaticBack)));
}

TEST_F(StaticOnScreen, BackgroundFromTheImageTheColourOrTheParent)
{
    BITMAP image{};
    ASSERT_EQ(0, LoadBitmapFromFile(HDC_SCREEN, &image, GUI_TEST_RES_DIR "/res/bitmaps/MISC_APPBAR_arrow.png"));
    HWND pictured = label("", 0, RECT{10, 10, 10 + 24, 10 + 24}, 0, &image);
    // This label has a background colour set as well, yet the comparison below expects the
    // parent's colour behind the text.
    HWND clear = label("Clear", 0, RECT{50, 10, 250, 70}, WS_EX_TRANSPARENT);
    HWND plain = label("", 0, RECT{10, 80, 210, 150});
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ(0, countDiff(shot, 10, 10, image, 0, 0, 24, 24)) << "the image at its size";
    EXPECT_EQ(0, countDiffText(shot, RECT{50, 10, 250, 70}, "Clear", GetWindowFont(clear), kStaticText, kStaticParent,
                               DT_LEFT | DT_VCENTER | DT_SINGLELINE))
        << "a transparent label paints no background";
    EXPECT_EQ(0, shot.countOther(RECT{10, 80, 210, 150}, rgbOf(kStaticBack)));

    // The image messages; a null pointer gets nothing.
    BITMAP* seen = nullptr;
    EXPECT_EQ(0, SendMessage(pictured, STM_GETIMAGE, 0, 0));
    EXPECT_EQ(0, SendMessage(pictured, STM_GETIMAGE, reinterpret_cast<WPARAM>(&seen), 0));
    // The label hands back the very address it was given, so it keeps the pointer and the bitmap
    // must outlive it.
    EXPECT_EQ(&image, seen);
    EXPECT_EQ(0, SendMessage(plain, STM_SETIMAGE, reinterpret_cast<WPARAM>(&image), 0));
    EXPECT_EQ(0, SendMessage(plain, STM_GETIMAGE, reinterpret_cast<WPARAM>(&seen), 0));
    EXPECT_EQ(&image, seen);
    // Both labels point to the image by now, so they have to go before it is unloaded.
    DestroyWindow(pictured);
    DestroyWindow(plain);
    UnloadBitmap(&image);
}

TEST_F(StaticOnScreen, OnlyAnEnabledTappableLabelReportsItsTap)
{
    // The labels are stacked 50 pixels apart, so the taps at y = 30, 80 and 130 each hit exactly
    // one. The first lacks the notify style, the second has it but is disabled.
    HWND quiet = label("quiet", 0, RECT{10, 10, 110, 50});
    HWND off = label("off", QSS_NOTIFY | WS_DISABLED, RECT{10, 60, 110, 100});
    HWND on = label("on", QSS_NOTIFY, RECT{10, 110, 110, 150});
    ASSERT_TRUE(m_screen.input("tap 50 30", MSG_LBUTTONUP));
    ASSERT_TRUE(m_screen.input("tap 50 80", MSG_LBUTTONUP));
    // Each input waits for the pen's release to be handled, so an empty list means that no notice
    // was sent, not that one is still on its way.
    EXPECT_TRUE(m_commands.empty());
    ASSERT_TRUE(m_screen.input("tap 50 130", MSG_LBUTTONUP));
    EXPECT_EQ(std::vector<SCommand>{(SCommand{kStaticId, STN_CLICKED, on})}, m_commands);
    (void)quiet;
    (void)off;
}

TEST_F(StaticOnScreen, EnterIsATapAtTheCentre)
{
    HWND on = label("on", QSS_NOTIFY, RECT{10, 10, 110, 50});
    SetFocusChild(on);
    ASSERT_TRUE(m_screen.input("key 28", MSG_KEYUP));
    EXPECT_EQ(std::vector<SCommand>{(SCommand{kStaticId, STN_CLICKED, on})}, m_commands);
    // Enter has to arrive as a pen press at the middle of the 100 x 40 label, which is (50, 20) in
    // its own coordinates.
    bool atCentre = false;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        atCentre = atCentre || (e.hwnd == on && e.message == MSG_LBUTTONDOWN && e.lParam == MAKELONG(50, 20));
    EXPECT_TRUE(atCentre);
}

}  // namespace
