// The own text view: the caption cut into lines and pages, the page spin
// box below it, and paging by a tap on the spin box's arrow.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace guitest;

namespace {

const gal_pixel kViewBack = 0x4208, kViewText = 0xFFE0;

class TextViewOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeMainWindow(320, 200, WS_VISIBLE, 0);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    // A view at (0, 0) with a margin of 5 and a spin box 30 high.
    HWND view(const char* caption, int w, int h, int spinWidth = 0)
    {
        m_data = QUORTEXTVIEW_CREATEDATA{nullptr, 5, "Page %d of %d", 0, spinWidth, 0};
        HWND v = CreateWindowEx("quortextview", caption, WS_VISIBLE, 0, 3, 0, 0, w, h, m_main,
                                reinterpret_cast<DWORD_PTR>(&m_data));
        EXPECT_NE(HWND_INVALID, v);
        SetWindowBkColor(v, kViewBack);
        SetWindowElementColorEx(v, FGC_CONTROL_NORMAL, kViewText);
        return v;
    }
    HWND spinOf(HWND v) { return GetDlgItem(v, QUORTEXTVIEW_SPINBOX_ID); }
    int spinValue(HWND v, int message)
    {
        int n = -7;
        SendMessage(spinOf(v), message, reinterpret_cast<WPARAM>(&n), 0);
        return n;
    }
    // Whether the view shows these lines from the top of its text area.
    void expectLines(HWND v, int w, const std::vector<std::string>& lines, int bandCount)
    {
        CShot shot;
        ASSERT_TRUE(m_screen.dump(&shot));
        const int fh = GetWindowFont(v)->size;
        for (int k = 0; k < bandCount; ++k) {
            SCOPED_TRACE("line " + std::to_string(k));
            const RECT band{5, 5 + k * fh, w - 5, 5 + (k + 1) * fh};
            const char* text = k < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(k)].c_str() : "";
            EXPECT_EQ(0, countDiffText(shot, band, text, GetWindowFont(v), kViewText, kViewBack,
                                       DT_LEFT | DT_TOP | DT_SINGLELINE));
        }
    }

    CScreenSession m_screen{1, 320, 200};
    HWND m_main = 0;
    QUORTEXTVIEW_CREATEDATA m_data{};
};

TEST_F(TextViewOnScreen, AnEmptyCaptionIsOnePage)
{
    HWND v = view("", 300, 150);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ(1, spinValue(v, VHSM_GETSIZE));
    EXPECT_EQ(0, spinValue(v, VHSM_GETACTIVE));
    EXPECT_EQ(0, shot.countOther(RECT{0, 0, 300, 120}, rgbOf(kViewBack)));
}

TEST_F(TextViewOnScreen, LineEndsOfEitherKindAndNoEmptyLines)
{
    HWND v = view("first\r\n\r\nsecond\n\nthird\r", 300, 150);
    expectLines(v, 300, {"first", "second", "third"}, 4);
    EXPECT_EQ(1, spinValue(v, VHSM_GETSIZE));
}

TEST_F(TextViewOnScreen, AWordWiderThanTheViewIsCutAtTheWidth)
{
    const std::string word(40, 'W');
    HWND v = view(word.c_str(), 120, 200);
    // What fits into the 110 pixels of text width, then the rest.
    HDC dc = makeMemDc(10, 10, 0);
    SelectFont(dc, GetWindowFont(v));
    const int first = GetTextExtentPoint(dc, word.c_str(), -1, 110, nullptr, nullptr, nullptr, nullptr);
    DeleteMemDC(dc);
    ASSERT_GT(first, 1);
    ASSERT_LT(first, 40);
    std::vector<std::string> lines;
    for (size_t at = 0; at < word.size(); at += static_cast<size_t>(first))
        lines.push_back(word.substr(at, static_cast<size_t>(first)));
    expectLines(v, 120, lines, static_cast<int>(lines.size()));
}

TEST_F(TextViewOnScreen, AViewLowerThanALineStillShowsOneLineAPage)
{
    // 40 px high with a 30 px spin box: no room for a line.
    HWND v = view("alpha\nbeta\ngamma", 300, 40);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ(3, spinValue(v, VHSM_GETSIZE));
    EXPECT_EQ(0, countDiffText(shot, RECT{5, 5, 295, 10}, "alpha", GetWindowFont(v), kViewText, kViewBack,
                               DT_LEFT | DT_TOP | DT_SINGLELINE));
}

TEST_F(TextViewOnScreen, TheSpinBoxPagesAndWrapsToTheFirstPage)
{
    // Two lines a page: 5 + 2 lines + 30 px of spin box, plus a little.
    const int fh = GetWindowFont(m_main)->size, h = 5 + 2 * fh + 30 + 2;
    HWND v = view("one\ntwo\nthree\nfour\nfive", 300, h, 200);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    ASSERT_EQ(3, spinValue(v, VHSM_GETSIZE));
    RECT spin{0, 0, 0, 0};
    GetWindowRect(spinOf(v), &spin);
    EXPECT_EQ((RECT{50, h - 30, 250, h}), spin) << "200 wide, centred under the text";
    expectLines(v, 300, {"one", "two"}, 2);

    // The right arrow is at the spin box's right end.
    const std::string tapRight = "tap 245 " + std::to_string(h - 15);
    for (const auto& page : std::vector<std::vector<std::string>>{{"three", "four"}, {"five", ""}, {"one", "two"}}) {
        SCOPED_TRACE(page[0]);
        ASSERT_TRUE(m_screen.input(tapRight, MSG_LBUTTONUP));
        expectLines(v, 300, page, 2);
    }
    EXPECT_EQ(0, spinValue(v, VHSM_GETACTIVE)) << "the last page's right arrow leads to the first";
}

TEST_F(TextViewOnScreen, ANewCaptionMakesNewPagesAndKeepsThePage)
{
    HWND v = view("a\nb\nc\nd\ne\nf", 300, 5 + 2 * GetWindowFont(m_main)->size + 32);
    kit_test_pump();
    SendMessage(spinOf(v), VHSM_SETACTIVE, 2, 0);
    SendMessage(v, MSG_COMMAND, MAKELONG(QUORTEXTVIEW_SPINBOX_ID, VHSN_SELCHANGED), 0);
    expectLines(v, 300, {"e", "f"}, 2);
    SetWindowCaption(v, "x\ny\nz");
    expectLines(v, 300, {"z", ""}, 2);  // the page it was on is gone: the last one
    EXPECT_EQ(2, spinValue(v, VHSM_GETSIZE));
    EXPECT_EQ(1, spinValue(v, VHSM_GETACTIVE));
}

}  // namespace
