// Text measuring, wrapping, alignment and output on memory DCs.
#include "platform/kit/tests/support/RectCompare.h"
#include "platform/kit/tests/support/TextCanvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kittest;

namespace {

// gtest builds a new fixture for each test, so colours, clip and tab stop set on the canvas don't
// carry over to the next one.
class KitText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(0u, canvas.dc());
        h = GetFontHeight(dc());
        // Pins the height of the default font. The expectations below are written with h and
        // measured widths rather than fixed pixel numbers.
        ASSERT_EQ(15, h);
    }
    HDC dc() const { return canvas.dc(); }
    int w(const char* text, int len = -1)
    {
        // The -1 values make the height check fail if the call doesn't fill in the size. The check
        // runs for every measured text, the empty one included.
        SIZE s{-1, -1};
        GetTextExtent(dc(), text, len, &s);
        EXPECT_EQ(h, s.cy);
        return s.cx;
    }
    // The lines DrawTextEx2 makes, read back one first-line record at a time.
    std::vector<std::string> lines(const std::string& text, int width, UINT format)
    {
        std::vector<std::string> out;
        size_t at = 0;
        // The cap of 50 ends the loop if the breaking goes wrong and yields endless lines.
        while (at < text.size() && out.size() < 50) {
            // A new rectangle for each round, as DT_CALCRECT writes the measured box into it.
            RECT rc{0, 0, width, 400};
            DTFIRSTLINE first{};
            DrawTextEx2(dc(), text.c_str() + at, static_cast<int>(text.size() - at), &rc, 0, format | DT_CALCRECT,
                        &first);
            // Without progress `at` would stand still, so the loop stops here and the comparison
            // fails on the missing lines.
            if (first.nr_bytes <= 0)
                break;
            // nr_bytes counts all the line consumed, so the newline or the blanks at the break
            // stay at its end.
            out.push_back(text.substr(at, static_cast<size_t>(first.nr_bytes)));
            at += static_cast<size_t>(first.nr_bytes);
        }
        return out;
    }
    // The rectangle comes by value: the caller's stays unchanged and the measured copy is
    // returned.
    RECT calc(const char* text, RECT rc, UINT format, int* result = nullptr)
    {
        const int r = DrawText(dc(), text, -1, &rc, format | DT_CALCRECT);
        if (result)
            *result = r;
        return rc;
    }
    TextCanvas canvas{320, 240};
    int h = 0;
};

// ---- Measuring ----

TEST_F(KitText, ExtentIsTheSumOfAdvancesWithinLen)
{
    EXPECT_EQ(0, w(""));
    EXPECT_EQ(0, w(nullptr));
    EXPECT_GT(w("a"), 0);
    EXPECT_EQ(w("a") + w("V") + w("A"), w("aVA")) << "no kerning";
    // The length counts bytes, not characters; the two-byte letters below show the difference.
    EXPECT_EQ(w("abc"), w("abcdef", 3));
    EXPECT_EQ(w("ab"), w("ab\0cd", 5)) << "stops at the zero";
    EXPECT_EQ(w("\xC3\xA4"), w("\xC3\xA4\xC3\xB6", 2));
}

// `replacements` equal to `chars` means that nothing in the text is valid; only those cases get
// the check of widths and positions.
struct Utf8Case {
    const char* what;
    const char* text;
    int chars;  // characters, each invalid byte counting as one U+FFFD
    int replacements;
};

TEST_F(KitText, InvalidUtf8CountsAsReplacementCharacters)
{
    const int fffd = w("\xEF\xBF\xBD");
    ASSERT_GT(fffd, 0);
    const Utf8Case cases[] = {
        {"valid two-byte", "\xC3\xA9", 1, 0},
        {"valid euro", "\xE2\x82\xAC", 1, 0},
        {"cut by the end", "\xC3", 1, 1},
        {"stray continuation", "\x80\xBF", 2, 2},
        {"invalid lead", "\xFF", 1, 1},
        {"overlong", "\xC0\xAF", 2, 2},
        {"overlong three-byte", "\xE0\x80\xAF", 3, 3},
        {"surrogate", "\xED\xA0\x80", 3, 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 4, 4},
        {"cut three-byte", "\xE2\x82", 2, 2},
        {"cut before ASCII", "\xE2\x82z", 3, 2},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int len = static_cast<int>(std::strlen(c.text));
        // Eight entries are enough, as the longest case gives four characters.
        int fit = -1, pos[8] = {}, dx[8] = {};
        SIZE s{};
        // 10000 pixels never limit these texts, so all bytes must be consumed.
        EXPECT_EQ(len, GetTextExtentPoint(dc(), c.text, -1, 10000, &fit, pos, dx, &s));
        EXPECT_EQ(c.chars, fit);
        // Skipped for the valid texts and for "cut before ASCII", where the z has its own width:
        // three characters, two of them replacements.
        if (c.replacements == c.chars) {
            EXPECT_EQ(c.chars * fffd, s.cx);
            for (int i = 0; i < fit; ++i)
                EXPECT_EQ(i, pos[i]) << "one byte each";
        }
    }
    // A cut sequence at the end of len is never read past.
    const char buf[] = {'a', '\xE2', '\x82', '\xAC'};
    // The byte after these three would complete the euro sign, yet the result is "a" and two
    // replacements. The array has no closing zero, so the length is the only end.
    EXPECT_EQ(w("a") + 2 * fffd, w(buf, 3));
    EXPECT_EQ(w("a") + w("\xE2\x82\xAC"), w(buf, 4));
}

TEST_F(KitText, FitCountsWholeCharacters)
{
    // 12 bytes but 11 characters, as the second letter takes two bytes.
    const char* text = "H\xC3\xA4llo world";  // "Hällo world"
    const int five = w("H\xC3\xA4llo");
    int fit = -1, pos[16] = {}, dx[16] = {};
    SIZE s{};
    // A limit exactly as wide as the text still lets it fit. The return value counts bytes, 6, and
    // `fit` counts characters, 5.
    EXPECT_EQ(6, GetTextExtentPoint(dc(), text, -1, five, &fit, pos, dx, &s)) << "bytes";
    EXPECT_EQ(5, fit);
    EXPECT_EQ(five, s.cx);
    EXPECT_EQ(h, s.cy);
    // Byte offsets of the characters: the two-byte letter starts at 1, so the next one is at 3.
    const int wantPos[] = {0, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(wantPos[i], pos[i]) << i;
    EXPECT_EQ(0, dx[0]);
    // dx holds where a character starts, so entry 2 is the width of the two before it.
    EXPECT_EQ(w("H\xC3\xA4"), dx[2]);

    // One pixel less drops the whole last letter: 5 bytes, 4 characters.
    EXPECT_EQ(5, GetTextExtentPoint(dc(), text, -1, five - 1, &fit, nullptr, nullptr, &s));
    EXPECT_EQ(4, fit);
    EXPECT_EQ(0, GetTextExtentPoint(dc(), text, -1, 0, &fit, nullptr, nullptr, &s));
    EXPECT_EQ(0, fit);
    EXPECT_EQ(0, s.cx);
    // The arrays and the size may be null.
    EXPECT_EQ(12, GetTextExtentPoint(dc(), text, -1, 100000, &fit, nullptr, nullptr, nullptr));
    EXPECT_EQ(11, fit);
    EXPECT_EQ(0, GetTextExtentPoint(dc(), "", -1, 100, &fit, nullptr, nullptr, &s));
    EXPECT_EQ(0, GetTextExtentPoint(0, text, -1, 100, &fit, nullptr, nullptr, &s)) << "bad DC";
    EXPECT_EQ(0, fit);
}

TEST_F(KitText, TabsAdvanceToTheTabStop)
{
    const int space = w(" ");
    EXPECT_EQ(8 * space, w("\t")) << "tab stop 0: eight spaces";
    // The stop is measured from the start of the text, so the "a" before the tab adds nothing.
    EXPECT_EQ(8 * space + w("b"), w("a\tb"));
    SetDCAttr(dc(), DC_ATTR_TAB_STOP, 40);
    EXPECT_EQ(40, w("\t"));
    EXPECT_EQ(40, w("a\t"));
    // A tab that begins exactly on a stop moves on to the next one.
    EXPECT_EQ(80, w("\t\t"));
    const int ten = w("abcdefghij");
    // Integer division finds the stop already passed: a text of 75 pixels gives (75 / 40 + 1) * 40
    // = 80, one of exactly 80 gives 120.
    EXPECT_EQ((ten / 40 + 1) * 40 + w("x"), w("abcdefghij\tx")) << "the next stop after the text";

    // DrawText expands tabs only with DT_EXPANDTABS; otherwise a tab is a blank.
    RECT big{0, 0, 300, 100};
    // The tab stop of 40 set above is still in force here.
    EXPECT_EQ(40 + w("b"), calc("a\tb", big, DT_SINGLELINE | DT_EXPANDTABS).right);
    EXPECT_EQ(w("a b"), calc("a\tb", big, DT_SINGLELINE).right);
}

// ---- Line breaking ----

struct BreakCase {
    const char* what;
    const char* text;
    // Measuring a sample text keeps the cases independent of the font's pixel widths.
    const char* fitting;  // the rectangle is as wide as this text
    UINT format;
    std::vector<std::string> lines;
};

TEST_F(KitText, WordAndCharacterBreaking)
{
    // Blanks at a break belong to the line before it: "aaa bbb ccc" at the width of "aaa bbb"
    // gives "aaa bbb " and "ccc". With both break flags blanks are tried first: "aa aaaaaaaaaa" at
    // four letters gives "aa ", then the ten letters split 4, 4, 2.
    const BreakCase cases[] = {
        {"word break", "aaa bbb ccc", "aaa bbb", DT_WORDBREAK, {"aaa bbb ", "ccc"}},
        {"blank run at the break", "aaa   bb cc", "aaa bb", DT_WORDBREAK, {"aaa   ", "bb cc"}},
        {"long word overflows", "abcdefghij xy", "abcd", DT_WORDBREAK, {"abcdefghij ", "xy"}},
        {"long word, char break too", "aaaaaaaaaa", "aaaa", DT_WORDBREAK | DT_CHARBREAK, {"aaaa", "aaaa", "aa"}},
        {"word break before char break",
         "aa aaaaaaaaaa",
         "aaaa",
         DT_WORDBREAK | DT_CHARBREAK,
         {"aa ", "aaaa", "aaaa", "aa"}},
        {"char break alone", "aaa bbb", "aaa b", DT_CHARBREAK, {"aaa b", "bb"}},
        {"newline breaks", "ab\ncd", "abcdefgh", DT_WORDBREAK, {"ab\n", "cd"}},
        {"newline without wrap", "ab\ncd ef", "a", 0, {"ab\n", "cd ef"}},
        {"empty line kept", "ab\n\ncd", "abcdefgh", 0, {"ab\n", "\n", "cd"}},
        {"single line ignores all", "ab\ncd ef", "a", DT_SINGLELINE | DT_WORDBREAK, {"ab\ncd ef"}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lines, lines(c.text, w(c.fitting), c.format));
    }
}

TEST_F(KitText, WrappedLinesFitAndCount)
{
    const char* text = "The quick brown fox jumps over the lazy dog";
    const int width = w("The quick brown");
    int result = 0;
    RECT r = calc(text, RECT{10, 20, 10 + width, 300}, DT_WORDBREAK, &result);
    // Counts the lines a second way, one record at a time, so the block height and the line
    // records must agree.
    const int n = static_cast<int>(lines(text, width, DT_WORDBREAK).size());
    EXPECT_GE(n, 3);
    EXPECT_EQ(n * h, result);
    EXPECT_EQ(10, r.left);
    EXPECT_EQ(20, r.top);
    // Not equal, because the box is only as wide as the widest line, which may be shorter than the
    // limit.
    EXPECT_LE(r.right, 10 + width);
    EXPECT_EQ(20 + n * h, r.bottom);
    // Narrower than any word: words overflow, character breaking keeps the width.
    r = calc(text, RECT{0, 0, 20, 600}, DT_WORDBREAK);
    // Word breaking alone can't split a word, so the box grows past the 20 pixels.
    EXPECT_GT(r.right, 20);
    r = calc(text, RECT{0, 0, 20, 600}, DT_WORDBREAK | DT_CHARBREAK);
    EXPECT_LE(r.right, 20);
}

TEST_F(KitText, LineBreaksAreNotDrawnInSingleLine)
{
    RECT big{0, 0, 300, 100};
    int result = 0;
    // Both control characters vanish in a single line and leave no blank, so the width is that of
    // "ab".
    EXPECT_EQ(w("ab"), calc("a\r\nb", big, DT_SINGLELINE, &result).right);
    EXPECT_EQ(h, result);
    // This call gets `big` itself and overwrites it, so the calls after it use new rectangles.
    EXPECT_EQ(2 * h, DrawText(dc(), "a\r\nb", -1, &big, DT_CALCRECT)) << "\\r dropped, \\n breaks";
    RECT r = calc("a\n", RECT{0, 0, 300, 100}, 0, &result);
    EXPECT_EQ(h, result) << "a trailing newline adds no line";
    r = calc("\n", RECT{0, 0, 300, 100}, 0, &result);
    // A lone newline still measures one line.
    EXPECT_EQ(h, result);
}

TEST_F(KitText, IndentNarrowsTheFirstLine)
{
    const char* text = "aaa aaa aaa";
    // The width holds two words. The indent of "aa" takes two letters away, so only one word is
    // left on the first line and the other two go to the second.
    RECT rc{5, 0, 5 + w("aaa aaa"), 200};
    DTFIRSTLINE first{};
    const int r = DrawTextEx2(dc(), text, -1, &rc, w("aa"), DT_WORDBREAK | DT_CALCRECT, &first);
    EXPECT_EQ(2 * h, r) << "aaa / aaa aaa";
    // startx is a position on the context: the rectangle's left edge of 5 plus the indent.
    EXPECT_EQ(5 + w("aa"), first.startx);
    EXPECT_EQ(w("aaa"), first.width);
    // Four bytes with the blank at the break, while the width above is that of the three letters
    // only.
    EXPECT_EQ(4, first.nr_bytes);
    EXPECT_EQ(h, first.height);
}

// ---- Alignment and the measured rectangle ----

TEST_F(KitText, SingleLineAlignmentAndCalcRect)
{
    const RECT rc{10, 20, 210, 60};
    const int tw = w("Hello");
    // The rectangle is 200 by 40. With a text height of 15 the 0x25 row expects a top of 20 + (40
    // - 15) / 2 = 32 and a bottom of 47, the 0x29 row a top of 45. In the last row centring wins
    // over right alignment.
    struct {
        UINT format;
        RECT want;
    } cases[] = {
        {DT_SINGLELINE, {10, 20, 10 + tw, 20 + h}},
        {DT_SINGLELINE | DT_CENTER, {10 + (200 - tw) / 2, 20, 10 + (200 - tw) / 2 + tw, 20 + h}},
        {DT_SINGLELINE | DT_RIGHT, {210 - tw, 20, 210, 20 + h}},
        {0x25, {10 + (200 - tw) / 2, 20 + (40 - h) / 2, 10 + (200 - tw) / 2 + tw, 20 + (40 - h) / 2 + h}},
        {0x29, {10 + (200 - tw) / 2, 60 - h, 10 + (200 - tw) / 2 + tw, 60}},
        {DT_SINGLELINE | DT_CENTER | DT_RIGHT, {10 + (200 - tw) / 2, 20, 10 + (200 - tw) / 2 + tw, 20 + h}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        int result = 0;
        const RECT got = calc("Hello", rc, c.format, &result);
        EXPECT_TRUE(same(c.want, got)) << rectText(got);
        EXPECT_EQ(h, result);
        // Drawn the same way, every pixel lies in the measured rectangle.
        canvas.clear();
        // A fresh copy, as DrawText takes a pointer it may write through.
        RECT draw = rc;
        EXPECT_EQ(h, DrawText(dc(), "Hello", -1, &draw, c.format));
        const RECT ink = canvas.inkBounds(PIXEL_lightwhite);
        // Ink may be smaller than the measured box, since advances and line height include empty
        // space.
        EXPECT_TRUE(rectInside(ink, got)) << rectText(ink);
        EXPECT_GT(ink.right, ink.left);
    }
}

TEST_F(KitText, CentredLineWiderThanTheRectangleOverflowsBothSides)
{
    const RECT rc{100, 0, 110, 40};
    const int tw = w("A much wider line");
    const RECT got = calc("A much wider line", rc, DT_SINGLELINE | DT_CENTER);
    // 10 - tw is negative and the division rounds towards zero: a text of 121 pixels would start
    // at 100 - 55 = 45 and end at 166.
    EXPECT_EQ(100 + (10 - tw) / 2, got.left);
    EXPECT_LT(got.left, rc.left);
    EXPECT_GT(got.right, rc.right);
    EXPECT_EQ(tw, got.right - got.left);
}

TEST_F(KitText, VerticalCentreAppliesToBlocksThatFit)
{
    const char* text = "one\ntwo\nthree";
    RECT r = calc(text, RECT{0, 0, 200, 100}, DT_VCENTER);
    // Three lines of 15 are 45 high, so the block starts at (100 - 45) / 2 = 27 and ends at 72.
    EXPECT_EQ((100 - 3 * h) / 2, r.top);
    EXPECT_EQ(r.top + 3 * h, r.bottom);
    r = calc(text, RECT{0, 0, 200, 100}, DT_BOTTOM | DT_CENTER);
    EXPECT_EQ(100, r.bottom);
    EXPECT_EQ((200 - w("three")) / 2, r.left) << "the widest line sets the box";
    // The rectangle is 30 high and the block 45. Plain centring would start it at 3 and bottom
    // alignment at -5; in both cases it must stay at 10, so the first line remains visible.
    r = calc(text, RECT{0, 10, 200, 10 + 2 * h}, DT_VCENTER);
    EXPECT_EQ(10, r.top) << "a taller block starts at the top";
    r = calc(text, RECT{0, 10, 200, 10 + 2 * h}, DT_BOTTOM);
    EXPECT_EQ(10, r.top);
}

TEST_F(KitText, EmptyTextAndEmptyRectangle)
{
    canvas.clear();
    // Opaque mode with red makes even a background box without letters show up in the snapshot
    // comparison.
    SetBkMode(dc(), BM_OPAQUE);
    SetBkColor(dc(), PIXEL_red);
    const auto before = canvas.snapshot();
    RECT rc{10, 20, 110, 60};
    EXPECT_EQ(0, DrawText(dc(), "", -1, &rc, DT_CENTER));
    EXPECT_EQ(0, DrawText(dc(), nullptr, -1, &rc, 0));
    // Left equals right, so the rectangle is empty, and DT_NOCLIP doesn't change that.
    RECT none{50, 20, 50, 60};
    EXPECT_EQ(0, DrawText(dc(), "text", -1, &none, DT_NOCLIP));
    EXPECT_EQ(0, TextOut(dc(), 0, 0, ""));
    EXPECT_EQ(before, canvas.snapshot()) << "nothing drawn";

    int result = 0;
    // Drawing an empty text gives 0, but measuring it gives one line height and a box of no width
    // at the aligned place: x = 10 + 100 / 2 = 60, y = 20 + 12 = 32.
    RECT got = calc("", rc, 0x25, &result);
    EXPECT_EQ(h, result);
    EXPECT_TRUE(same(RECT{60, 20 + (40 - h) / 2, 60, 20 + (40 - h) / 2 + h}, got)) << rectText(got);
    got = calc("", rc, DT_RIGHT);
    EXPECT_TRUE(same(RECT{110, 20, 110, 20 + h}, got)) << rectText(got);
    // The -1 values show that the record is written even when there is no text.
    DTFIRSTLINE first{-1, -1, -1, -1, -1};
    RECT r2 = rc;
    EXPECT_EQ(0, DrawTextEx2(dc(), "", 0, &r2, 0, 0, &first));
    EXPECT_EQ(0, first.nr_bytes);
    EXPECT_EQ(0, first.width);
    EXPECT_EQ(0, DrawText(0, "x", -1, &r2, 0)) << "bad DC";
    EXPECT_EQ(0, DrawText(dc(), "x", -1, nullptr, 0));
}

// ---- Output ----

TEST_F(KitText, OpaqueTextFillsExactlyItsBox)
{
    SetBkMode(dc(), BM_OPAQUE);
    SetBkColor(dc(), PIXEL_yellow);
    // The returned advance must match the measured width, tab included.
    const int adv = TextOut(dc(), 30, 40, "Box\ttext");
    EXPECT_EQ(w("Box\ttext"), adv);
    const RECT box{30, 40, 30 + adv, 40 + h};
    // inkBounds counts whatever isn't white, so the yellow background is part of the box and its
    // edges must match exactly.
    EXPECT_TRUE(same(box, canvas.inkBounds(PIXEL_lightwhite))) << rectText(canvas.inkBounds(PIXEL_lightwhite));
    int black = 0, yellow = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const gal_pixel p = GetPixel(dc(), x, y);
            black += p == PIXEL_black;
            yellow += p == PIXEL_yellow;
        }
    EXPECT_GT(black, 0);
    // A blended edge pixel or a white gap, for example at the tab, would make the sum too small.
    EXPECT_EQ(adv * h, black + yellow) << "only text and background in the box";

    canvas.clear();
    // clear() goes back to black text and transparent mode, so the colour is set after it.
    SetTextColor(dc(), PIXEL_blue);
    TextOut(dc(), 30, 40, "Box");
    EXPECT_EQ(0, canvas.count(PIXEL_yellow)) << "transparent mode keeps the background";
    EXPECT_GT(canvas.count(PIXEL_blue), 0);
}

TEST_F(KitText, DrawTextClipsToItsRectangleUnlessNoClip)
{
    const char* text = "A line much wider than its small rectangle";
    RECT rc{20, 20, 80, 20 + h};
    DrawText(dc(), text, -1, &rc, DT_SINGLELINE);
    // The rectangle is 60 wide and the text much wider, so the ink would leave it without the
    // clipping.
    EXPECT_TRUE(rectInside(canvas.inkBounds(PIXEL_lightwhite), rc));
    canvas.clear();
    rc = RECT{20, 20, 80, 20 + h};
    DrawText(dc(), text, -1, &rc, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(canvas.inkBounds(PIXEL_lightwhite).right, 80);
    // The context's own clip still holds with DT_NOCLIP.
    canvas.clear();
    // Ends at 50, inside the text rectangle that runs from 20 to 80, so ink past 50 shows that the
    // context's clip was ignored.
    const RECT clip{0, 0, 50, 240};
    SelectClipRect(dc(), &clip);
    DrawText(dc(), text, -1, &rc, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_LE(canvas.inkBounds(PIXEL_lightwhite).right, 50);
    SelectClipRect(dc(), nullptr);
}

TEST_F(KitText, LinesAreDrawnOneFontHeightApart)
{
    RECT rc{0, 0, 320, 240};
    EXPECT_EQ(3 * h, DrawText(dc(), "X\nX\nX", -1, &rc, 0));
    // Three separate ink bands, the same shape, h pixels apart.
    std::vector<int> rowsWithInk;
    for (int y = 0; y < 240; ++y) {
        bool ink = false;
        // Twenty columns from the left edge are enough to meet the X; the scan of a row ends at
        // its first ink.
        for (int x = 0; x < 20 && !ink; ++x)
            ink = GetPixel(dc(), x, y) != PIXEL_lightwhite;
        if (ink)
            rowsWithInk.push_back(y);
    }
    ASSERT_FALSE(rowsWithInk.empty());
    ASSERT_EQ(0u, rowsWithInk.size() % 3);
    // Rows per letter. If 33 rows had ink, each X would have 11, and rows i, i + 11 and i + 22
    // must lie 15 pixels apart.
    const size_t per = rowsWithInk.size() / 3;
    for (size_t i = 0; i < per; ++i) {
        EXPECT_EQ(rowsWithInk[i] + h, rowsWithInk[i + per]);
        EXPECT_EQ(rowsWithInk[i] + 2 * h, rowsWithInk[i + 2 * per]);
    }
}

// ---- A picture for people ----

// Next to the test program in the build tree, wherever the test is run from.
std::string samplePath()
{
    char exe[4096];
    // readlink doesn't add a closing zero, so one byte is kept free for it.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = ".";
    // On failure the folder stays ".", the current one.
    if (n > 0) {
        exe[n] = 0;
        dir = exe;
        dir = dir.substr(0, dir.rfind('/'));
    }
    return dir + "/kit_text_sample.png";
}

// Draws a sample sheet of every font and layout rule into a memory DC and
// saves it as "kit_text_sample.png" beside the test program, where a person
// can look at it; the file is read back to check it.
TEST(KitTextPicture, WritesASampleSheetAsPng)
{
    TextCanvas c(640, 480);
    const HDC dc = c.dc();
    const int heights[] = {29, 24, 17, 15, 12};
    std::vector<PLOGFONT> fonts;
    for (int h : heights) {
        // The fifth part of the name is a third of the height, rounded down: 29 gives
        // "qpf-quor-rrncnn-9-29-UTF-8", 17 gives 5.
        const std::string name = "qpf-quor-rrncnn-" + std::to_string(h / 3) + "-" + std::to_string(h) + "-UTF-8";
        fonts.push_back(CreateLogFontByName(name.c_str()));
        ASSERT_NE(nullptr, fonts.back());
    }
    PLOGFONT fixed = CreateLogFontByName("rbf-fixed-rrncnn-8-16-ISO8859-1");
    PLOGFONT bold = CreateLogFontByName("qpf-quor-brncnn-5-17-UTF-8");
    ASSERT_NE(nullptr, fixed);
    ASSERT_NE(nullptr, bold);

    RECT title{0, 4, 640, 40};
    SelectFont(dc, fonts[0]);
    SetTextColor(dc, PIXEL_darkblue);
    DrawText(dc, "Kit text sample \xE2\x80\x94 DejaVu via FreeType", -1, &title, 0x25);

    int y = 44;
    SetTextColor(dc, PIXEL_black);
    for (size_t i = 0; i < fonts.size(); ++i) {
        SelectFont(dc, fonts[i]);
        // The literal is split because a hex escape takes all hex digits that follow, and the "f"
        // after \xBC would be one of them. The "b" after \xFF further down is kept apart for the
        // same reason.
        const std::string line = std::to_string(heights[i]) +
                                 " px: Pr\xC3\xBC"
                                 "fung \xC3\x84\xC3\x96\xC3\x9C \xC3\x9F \xE2\x82\xAC 0123456789 gjpqy";
        TextOut(dc, 8, y, line.c_str());
        // The five heights and their gaps add up to 107, so the next line starts at 44 + 107 =
        // 151.
        y += heights[i] + 2;
    }
    SelectFont(dc, fixed);
    // This font is ISO 8859-1, so \xE9 and \xFC are whole characters here and not broken UTF-8.
    TextOut(dc, 8, y, "rbf-fixed 8x16, ISO 8859-1: caf\xE9 M\xFCnchen |iW|");
    y += 18;
    SelectFont(dc, bold);
    TextOut(dc, 8, y, "Bold 17 px: Alarm LOS / AIS");
    y += 22;

    // Opaque text, tabs and an invalid byte next to a missing glyph.
    SelectFont(dc, fonts[3]);
    SetBkMode(dc, BM_OPAQUE);
    SetBkColor(dc, PIXEL_yellow);
    SetDCAttr(dc, DC_ATTR_TAB_STOP, 96);
    TextOut(dc, 8, y, "Opaque:\tTab\tstops\t96 px");
    // Mode and tab stop go back to their start values, or the texts below would inherit them.
    SetBkMode(dc, BM_TRANSPARENT);
    SetDCAttr(dc, DC_ATTR_TAB_STOP, 0);
    TextOut(dc, 420, y,
            "bad: a\xFF"
            "b  none: \xEE\x80\x80");
    y += 22;

    // Wrapping: word break centred, character break, right-aligned at the bottom.
    struct Box {
        RECT rc;
        UINT format;
        const char* text;
    } boxes[] = {
        {{8, y, 208, y + 120},
         DT_WORDBREAK | DT_CENTER | DT_VCENTER,
         "Word break, centred both ways: the quick brown fox jumps over the lazy dog."},
        {{220, y, 420, y + 120}, DT_CHARBREAK, "Character break: Bitfehlerratenmessung\nnew line after a newline"},
        {{432, y, 632, y + 120}, DT_WORDBREAK | DT_RIGHT | DT_BOTTOM, "Right and bottom aligned, wrapped at blanks."},
    };
    SetPenColor(dc, PIXEL_darkgray);
    for (Box& b : boxes) {
        // Rectangle draws on its right and bottom coordinates too, so the grey frame lies just
        // outside the box and the text can't touch it.
        Rectangle(dc, b.rc.left - 1, b.rc.top - 1, b.rc.right, b.rc.bottom);
        // Measuring overwrites its rectangle, so it works on a copy and the drawing below starts
        // again from the full box.
        RECT m = b.rc;
        DrawText(dc, b.text, -1, &m, b.format | DT_CALCRECT);
        SetPenColor(dc, PIXEL_red);
        // The measured edges are exclusive; the - 1 puts the red line on the last pixel inside.
        Rectangle(dc, m.left, m.top, m.right - 1, m.bottom - 1);  // the measured rectangle
        SetPenColor(dc, PIXEL_darkgray);
        RECT d = b.rc;
        DrawText(dc, b.text, -1, &d, b.format);
    }
    y += 128;

    // Indented first line with its record underlined.
    RECT para{8, y, 632, y + 60};
    DTFIRSTLINE first{};
    SetTextColor(dc, PIXEL_darkgreen);
    DrawTextEx2(dc,
                "Indented 24 px: the first line starts further right and is underlined from its "
                "first-line record; the following lines use the whole width of the rectangle.",
                -1, &para, 24, DT_WORDBREAK, &first);
    SetPenColor(dc, PIXEL_darkgreen);
    // One pixel below the baseline. The ascent is that of fonts[3] because this font has stayed
    // selected since the opaque line.
    MoveTo(dc, first.startx, first.starty + fonts[3]->ascent + 1);
    LineTo(dc, first.startx + first.width - 1, first.starty + fonts[3]->ascent + 1);

    BITMAP bmp{};
    ASSERT_TRUE(GetBitmapFromDC(dc, 0, 0, 640, 480, &bmp));
    const std::string file = samplePath();
    const char* path = file.c_str();
    ASSERT_EQ(0, SaveBitmapToFile(dc, &bmp, path));
    BITMAP back{};
    ASSERT_EQ(ERR_BMP_OK, LoadBitmapFromFile(dc, &back, path));
    // The sizes must match first, as the comparison below reads both bitmaps with the first one's
    // size.
    ASSERT_EQ(bmp.bmWidth, back.bmWidth);
    ASSERT_EQ(bmp.bmHeight, back.bmHeight);
    int differ = 0;
    // Compared row by row because the two pitches may differ. At two bytes per pixel 640 * 2 =
    // 1280 bytes count in each row; padding after them is ignored.
    for (uint32_t row = 0; row < bmp.bmHeight; ++row)
        differ += std::memcmp(bmp.bmBits + row * bmp.bmPitch, back.bmBits + row * back.bmPitch, bmp.bmWidth * 2) != 0;
    EXPECT_EQ(0, differ) << "the PNG holds the drawn pixels";
    UnloadBitmap(&back);
    UnloadBitmap(&bmp);
    for (PLOGFONT f : fonts)
        DestroyLogFont(f);
    DestroyLogFont(fixed);
    DestroyLogFont(bold);
}

}  // namespace
