// The own skin button: when a pen or Enter fires it, its layouts lower while
// pressed, and the caption's font chosen to fit.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace guitest;

namespace {

const gal_pixel kSkinParent = 0x0010;
const int kSkinId = 41;

class SkinButtonOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeMainWindow(320, 200, WS_VISIBLE, kSkinParent);
        ASSERT_NE(HWND_INVALID, m_main);
        ASSERT_EQ(0, LoadBitmapFromFile(HDC_SCREEN, &m_icon, GUI_TEST_RES_DIR "/res/bitmaps/MISC_APPBAR_arrow.png"));
    }
    void TearDown() override
    {
        DestroyMainWindow(m_main);
        quorspec_fonts_number = 0;
        for (PLOGFONT f : m_fonts)
            DestroyLogFont(f);
        UnloadBitmap(&m_icon);
    }
    HWND make(const char* caption, DWORD style, int w = 300, int h = 80)
    {
        HWND b = CreateWindowEx("vskinbutton", caption, WS_VISIBLE | style, 0, kSkinId, 10, 10, w, h, m_main,
                                reinterpret_cast<DWORD_PTR>(&m_data));
        EXPECT_NE(HWND_INVALID, b);
        return b;
    }
    PLOGFONT font(int h)
    {
        m_fonts.push_back(CreateLogFontByName(fontName(h).c_str()));
        return m_fonts.back();
    }
    // Taps the button reported as MSG_COMMAND to itself since the last input.
    int commands(HWND b) { return static_cast<int>(traced({MSG_COMMAND}, b).size()); }
    bool pen(const char* what, int x, int y)
    {
        const std::string line = std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
        return m_screen.input(line, what[0] == 'd' ? MSG_LBUTTONDOWN : MSG_LBUTTONUP);
    }
    CShot shot()
    {
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Pixels of the box that differ from the same box of `up` moved down by dy.
    static int movedDiff(const CShot& up, const CShot& down, RECT box, int dy)
    {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                n += up.at(x, y) == down.at(x, y + dy) ? 0 : 1;
        return n;
    }

    CScreenSession m_screen{1, 320, 200};
    HWND m_main = 0;
    BITMAP m_icon{};
    VSKINBUTTON_CREATEDATA m_data{0xF800, &m_icon};
    std::vector<PLOGFONT> m_fonts;
};

TEST_F(SkinButtonOnScreen, APenOrEnterFiresByTheActOnPressWord)
{
    const struct {
        int actOnPress;
        const char* steps;  // d: pen down on it, b: pen down beside, u: pen up on it, o: pen up beside,
                            // f: focus lost, D/U: Enter down/up, x: a pen-up message without a pen-down
        int fired[4];       // commands after each step
    } rows[] = {
        {1, "du", {1, 0}}, {0, "du", {0, 1}}, {1, "do", {1, 0}},     {0, "do", {0, 1}},
        {1, "bu", {0, 0}}, {0, "bu", {0, 0}}, {0, "dfu", {0, 0, 0}}, {1, "dfu", {1, 0, 0}},
        {1, "DU", {1, 0}}, {0, "DU", {0, 1}}, {0, "x", {0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string("act-on-press ") + std::to_string(r.actOnPress) + " " + r.steps);
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = r.actOnPress;
        HWND b = make("Tap", 0);
        SetFocusChild(b);
        shot();
        for (int i = 0; r.steps[i]; ++i) {
            SCOPED_TRACE(i);
            switch (r.steps[i]) {
            case 'd': ASSERT_TRUE(pen("down", 100, 40)); break;
            case 'b': ASSERT_TRUE(pen("down", 315, 150)); break;
            case 'u': ASSERT_TRUE(pen("up", 100, 40)); break;
            case 'o': ASSERT_TRUE(pen("up", 315, 150)); break;
            case 'D': ASSERT_TRUE(m_screen.input("keydown 28", MSG_KEYDOWN)); break;
            case 'U': ASSERT_TRUE(m_screen.input("keyup 28", MSG_KEYUP)); break;
            case 'f':
                kit_test_trace_start();
                SetNullFocus(m_main);
                kit_test_pump();
                break;
            case 'x':
                kit_test_trace_start();
                SendMessage(b, MSG_LBUTTONUP, 0, MAKELONG(90, 30));
                kit_test_pump();
                break;
            }
            EXPECT_EQ(r.fired[i], commands(b));
        }
        DestroyWindow(b);
    }
}

TEST_F(SkinButtonOnScreen, PressedLayoutsAreDrawnLower)
{
    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 0;
    const struct {
        DWORD style;
        int w, h, dy;
        RECT moved;  // the part that moves, in screen coordinates
    } rows[] = {
        {0, 300, 80, 3, RECT{10, 10, 310, 86}},
        {VSKBS_HSAMPLE, 200, 40, 2, RECT{30, 10, 200, 48}},
        {VSKBS_VSAMPLE, 120, 70, 2, RECT{10, 10, 130, 78}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style);
        HWND b = make("Pressed", r.style, r.w, r.h);
        SetFocusChild(b);  // highlighted either way
        CShot up = shot();
        ASSERT_TRUE(pen("down", 10 + r.w / 2, 10 + r.h / 2));
        CShot down = shot();
        EXPECT_EQ(0, movedDiff(up, down, r.moved, r.dy));
        EXPECT_NE(0, movedDiff(up, down, r.moved, 0)) << "something moved";
        ASSERT_TRUE(pen("up", 10 + r.w / 2, 10 + r.h / 2));
        DestroyWindow(b);
    }
}

TEST_F(SkinButtonOnScreen, TheCaptionSwitchesToTheFirstFontThatFitsOnce)
{
    // Caption area of a 300 x 80 button: 205 x 57. The caption needs two lines
    // of the 12 px font and more than two of the 24 px one, which do not fit.
    const char* caption = "Measurement of the received signal with every alarm";
    PLOGFONT big = font(29), first = font(24), second = font(12), third = font(15);
    quorspec_fonts[0] = first;
    quorspec_fonts[1] = second;
    quorspec_fonts[2] = third;
    quorspec_fonts_number = 3;
    HDC dc = makeMemDc(10, 10, 0);
    SIZE small{0, 0}, large{0, 0};
    SelectFont(dc, second);
    GetTextExtent(dc, caption, -1, &small);
    SelectFont(dc, first);
    GetTextExtent(dc, caption, -1, &large);
    DeleteMemDC(dc);
    ASSERT_GT(small.cx, 205);
    ASSERT_LT(small.cx, 2 * 205 - 60);
    ASSERT_GT(large.cx, 2 * 205);

    HWND b = make(caption, 0);
    SetWindowFont(b, big);
    kit_test_trace_start();
    shot();
    kit_test_trace_stop();
    KIT_TRACE_ENTRY e;
    std::vector<LPARAM> notices;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        if (e.hwnd == b && e.message == MSG_SKINBTN_FONTCHANGED)
            notices.push_back(e.lParam);
    EXPECT_EQ(std::vector<LPARAM>{reinterpret_cast<LPARAM>(second)}, notices);
    EXPECT_EQ(second, GetWindowFont(b));
    // The next paint finds the window font fitting.
    InvalidateRect(b, nullptr, TRUE);
    kit_test_trace_start();
    shot();
    kit_test_trace_stop();
    EXPECT_TRUE(traced({MSG_SKINBTN_FONTCHANGED}, b).empty());

    // A short caption keeps the window font.
    HWND shortOne = make("Go", 0);
    SetWindowFont(shortOne, big);
    kit_test_trace_start();
    shot();
    kit_test_trace_stop();
    EXPECT_TRUE(traced({MSG_SKINBTN_FONTCHANGED}, shortOne).empty());
    EXPECT_EQ(big, GetWindowFont(shortOne));
}

TEST_F(SkinButtonOnScreen, TheCurrentFontIsRefused)
{
    HWND b = make("Font", 0);
    PLOGFONT current = GetWindowFont(b);
    EXPECT_EQ(-12, SendMessage(b, MSG_FONTCHANGING, 0, reinterpret_cast<LPARAM>(current)));
    EXPECT_EQ(nullptr, SetWindowFont(b, current));
    PLOGFONT other = font(17);
    EXPECT_EQ(current, SetWindowFont(b, other));
    EXPECT_EQ(other, GetWindowFont(b));
}

}  // namespace
