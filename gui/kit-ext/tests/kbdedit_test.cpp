// The keyboard's input line: its UTF-8 cells, the selection and the edits
// made through its messages, the layout's choice of font and line length,
// touch selection, the focus messages over character positions, and paint.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace guitest;

namespace {

// The reference looks into the window's live data, so it shows the effect of later messages. The
// cast holds just for windows of the kbdedit class.
const KBDEDITDATA& state(HWND h)
{
    return *reinterpret_cast<const KBDEDITDATA*>(GetWindowAdditionalData2(h));
}

// The size is the room in bytes including the closing zero. The 0x7F filling exposes a missing
// zero, because strlen would then run past the count that the message answered.
std::string text(HWND h, int size = 512)
{
    std::string buf(static_cast<size_t>(size), '\x7F');
    const int n = SendMessage(h, MSG_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(&buf[0]));
    EXPECT_EQ(static_cast<size_t>(n), std::strlen(buf.c_str())) << "the answer counts the bytes copied";
    return buf.substr(0, static_cast<size_t>(n));
}

int selStart(HWND h)
{
    // Both variables start with values that the control would not answer, so an untouched one is
    // noticed. The position comes back through the second pointer, while the first receives 0.
    int word = 7, v = -7;
    SendMessage(h, KBDEM_GETSELSTART, reinterpret_cast<WPARAM>(&word), reinterpret_cast<LPARAM>(&v));
    EXPECT_EQ(0, word);
    return v;
}

int selEnd(HWND h)
{
    // The first pointer is null here, so the position has to arrive without it.
    int v = -7;
    SendMessage(h, KBDEM_GETSELEND, 0, reinterpret_cast<LPARAM>(&v));
    return v;
}

// The two positions are set separately, and the start may lie behind the end. A position beyond
// the current length is ignored, so the text must be in place before this is called.
void select(HWND h, int start, int end)
{
    SendMessage(h, KBDEM_SETSELSTART, 0, static_cast<LPARAM>(start));
    SendMessage(h, KBDEM_SETSELEND, 0, static_cast<LPARAM>(end));
}

// The answer counts characters, not bytes: the 11 bytes of the first row in
// CellsSplitByTheLeadByte count as 5.
int length(HWND h)
{
    return SendMessage(h, MSG_GETTEXTLENGTH, 0, 0);
}

// Windows from make() are children of m_main and go away with it, so a test destroys one itself
// just when it wants to be rid of it sooner.
class KbdEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeMainWindow(800, 400);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    HWND make(const char* caption, DWORD style = 0, RECT rc = RECT{10, 10, 410, 64})
    {
        // The rectangle holds edges, while the call takes a size. The default of 10, 10, 410, 64
        // becomes 400 x 54 pixels.
        HWND h = CreateWindowEx("kbdedit", caption, WS_VISIBLE | WS_TABSTOP | style, 0, 60001, rc.left, rc.top,
                                rc.right - rc.left, rc.bottom - rc.top, m_main, 0);
        EXPECT_NE(HWND_INVALID, h);
        return h;
    }
    // Client coordinates of character i's box.
    RECT box(HWND h, int i)
    {
        const KBDEDITDATA& d = state(h);
        // Cell boxes are relative to the text block, so its left and top are added to reach client
        // coordinates. The block moves when the text or layout changes, so boxes must be read
        // again after an edit.
        const RECT& b = d.cells[i].box;
        return RECT{b.left + d.textBlock.left, b.top + d.textBlock.top, b.right + d.textBlock.left,
                    b.bottom + d.textBlock.top};
    }
    POINT centre(HWND h, int i)
    {
        const RECT b = box(h, i);
        return POINT{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    void pen(HWND h, int message, POINT p) { SendMessage(h, message, 0, MAKELONG(p.x, p.y)); }

    CKitSession m_kit;
    HWND m_main = 0;
};

TEST_F(KbdEdit, CellsSplitByTheLeadByte)
{
    const struct {
        const char* what;
        const char* in;
        int length;
        std::string out;
    } rows[] = {
        {"ASCII and two, three and four byte characters", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", 5,
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"},
        {"a lead byte promising three bytes just before the end", "ab\xE2\x82", 2, "ab"},
        {"a lead byte at the very end", "ab\xF0", 2, "ab"},
        {"a stray continuation byte is one character", "a\x80z", 3, "a\x80z"},
        {"seven bytes are the most a character has", "a\xFE\x81\x82\x83\x84\x85\x86z", 3,
         "a\xFE\x81\x82\x83\x84\x85\x86z"},
        {"a character of eight bytes ends the text there", "ab\xFF\x81\x82\x83\x84\x85\x86\x87z", 2, "ab"},
        {"empty", "", 0, ""},
    };
    // One window serves the whole table, so each row also has to replace the text before it. The
    // last row shows that an empty string clears the "ab" left by its predecessor.
    HWND h = make("");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(0, SendMessage(h, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(r.in)));
        EXPECT_EQ(r.length, length(h));
        EXPECT_EQ(r.out, text(h));
    }
}

TEST_F(KbdEdit, GetTextCopiesWholeCharactersThatFitWithTheZero)
{
    // "a" (1), "é" (2), "€" (3), "b" (1): 7 bytes.
    HWND h = make("a\xC3\xA9\xE2\x82\xAC"
                  "b");
    // The literal is split before the b because b is a hex digit and would otherwise be read as
    // part of the escape.
    const std::string whole = "a\xC3\xA9\xE2\x82\xAC"
                              "b";
    // With size 6, five bytes remain beside the zero. "a" and "é" take three, and "€" would need
    // six in all, so three are copied. Size 7 has just enough room for it.
    const struct {
        int size;
        size_t bytes;
    } rows[] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 3}, {6, 3}, {7, 6}, {8, 7}, {100, 7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.size);
        EXPECT_EQ(whole.substr(0, r.bytes), text(h, r.size));
    }
    // The buffer is filled beforehand so that a stray write, even of a lone zero, would show.
    char buf[4] = "xyz";
    EXPECT_EQ(0, SendMessage(h, MSG_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)));
    EXPECT_STREQ("xyz", buf) << "size 0 writes nothing";
    EXPECT_EQ(0, SendMessage(h, MSG_GETTEXT, 8, 0));
}

TEST_F(KbdEdit, TheCaptionIsTheFirstTextAndSettingTextPlacesTheSelection)
{
    HWND fresh = make("abc");
    EXPECT_EQ("abc", text(fresh));
    EXPECT_EQ(0, selStart(fresh)) << "the first text: -1 / -1 become 0 / length";
    EXPECT_EQ(3, selEnd(fresh));
    // The caret at 1 also lies within the four characters of the next text, so replacing the text
    // must not move it.
    select(fresh, 1, 1);
    SendMessage(fresh, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("wxyz"));
    EXPECT_EQ(1, selStart(fresh)) << "a selection inside the new text stays";
    EXPECT_EQ(1, selEnd(fresh));
    SendMessage(fresh, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_EQ(0, selStart(fresh));
    EXPECT_EQ(0, selEnd(fresh));
    select(fresh, 0, 0);
    SendMessage(fresh, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("abc"));
    // Position 3 is valid for "abc" but beyond the single character that follows, so the end is
    // cut to 1.
    select(fresh, 3, 3);
    SendMessage(fresh, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("a"));
    EXPECT_EQ(1, selEnd(fresh)) << "an end beyond the new text goes to its end";

    // The style matters after the first text too: the window starts empty, and the later text is
    // still selected from 0 to 5.
    HWND all = make("", KBDES_SELECTALL);
    SendMessage(all, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("12345"));
    EXPECT_EQ(0, selStart(all));
    EXPECT_EQ(5, selEnd(all));
    SendMessage(all, KBDEM_INSERTTEXT, 0, reinterpret_cast<LPARAM>("9"));
    EXPECT_EQ("9", text(all)) << "typing replaces the whole text";
    EXPECT_EQ(1, selStart(all));
    EXPECT_EQ(1, selEnd(all));
}

TEST_F(KbdEdit, InsertAndDeleteAtTheCaretAndOverTheSelection)
{
    HWND h = make("");
    // An edit over a selection removes the range first. For 3, 1 in "abcd" the range is [1, 3), so
    // "bc" goes, "-" enters at 1, and the caret stands behind it at 2.
    const struct {
        const char* what;
        const char* start;
        int selStart, selEnd;
        int message;
        const char* insert;
        const char* result;
        int caret;
    } rows[] = {
        {"insert at the caret", "abcd", 2, 2, KBDEM_INSERTTEXT, "XY", "abXYcd", 4},
        {"insert over a selection", "abcd", 1, 3, KBDEM_INSERTTEXT, "\xC3\xA9",
         "a\xC3\xA9"
         "d",
         2},
        {"a selection set backwards counts from its end", "abcd", 3, 1, KBDEM_INSERTTEXT, "-", "a-d", 2},
        {"no text deletes the selection", "abcd", 0, 2, KBDEM_INSERTTEXT, nullptr, "cd", 0},
        {"insert at the end", "ab", 2, 2, KBDEM_INSERTTEXT, "c", "abc", 3},
        {"backward at the caret", "abcd", 2, 2, KBDEM_REMOVEBACKWARD, nullptr, "acd", 1},
        {"backward at 0 does nothing", "abcd", 0, 0, KBDEM_REMOVEBACKWARD, nullptr, "abcd", 0},
        {"backward over a selection", "abcd", 1, 3, KBDEM_REMOVEBACKWARD, nullptr, "ad", 1},
        {"forward at the caret", "abcd", 2, 2, KBDEM_REMOVEFORWARD, nullptr, "abd", 2},
        {"forward at the end does nothing", "abcd", 4, 4, KBDEM_REMOVEFORWARD, nullptr, "abcd", 4},
        {"forward over a selection", "abcd", 0, 4, KBDEM_REMOVEFORWARD, nullptr, "", 0},
        {"all",
         "a\xE2\x82\xAC"
         "c",
         1, 1, KBDEM_REMOVEALL, nullptr, "", 0},
        {"a multibyte character is one",
         "a\xE2\x82\xAC"
         "c",
         2, 2, KBDEM_REMOVEBACKWARD, nullptr, "ac", 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The text comes before the selection, because positions are checked against the length of
        // the text then present.
        SendMessage(h, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(r.start));
        select(h, r.selStart, r.selEnd);
        SendMessage(h, r.message, 0, reinterpret_cast<LPARAM>(r.insert));
        EXPECT_EQ(r.result, text(h));
        // Start and end must both equal the caret: an edit leaves no selection behind.
        EXPECT_EQ(r.caret, selStart(h));
        EXPECT_EQ(r.caret, selEnd(h));
    }
    // Positions outside 0 ... length are ignored.
    SendMessage(h, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("abc"));
    select(h, 1, 2);
    // 4 is one past the end of "abc" and -1 lies before its start. Each message is dropped on its
    // own, so the selection stays at 1, 2.
    SendMessage(h, KBDEM_SETSELSTART, 0, 4);
    SendMessage(h, KBDEM_SETSELEND, 0, static_cast<LPARAM>(-1));
    EXPECT_EQ(1, selStart(h));
    EXPECT_EQ(2, selEnd(h));
}

TEST_F(KbdEdit, CellsGrowOnlyAndByTheirRule)
{
    // Room for n characters: (n / 2) * 4 when n > 4, else 4.
    const auto room = [](int n) { return n > 4 ? n / 2 * 4 : 4; };
    HWND h = make("");
    int capacity = 0;
    // Capacity counts characters, which is why one and two byte characters alternate. It goes 4
    // for the first character, 8 at the 5th (5 / 2 * 4), 16 at the 9th, and on by doubling to 256
    // at the 129th, which holds to the end of the loop.
    for (int n = 1; n <= 255; ++n) {
        SendMessage(h, KBDEM_INSERTTEXT, 0, reinterpret_cast<LPARAM>(n % 2 ? "\xC3\xA9" : "x"));
        if (n > capacity)
            capacity = room(n);
        ASSERT_EQ(capacity, state(h).capacity) << n;
    }
    EXPECT_EQ(255, length(h));
    // 300 characters exceed the 256 cells reached by the loop, so the rule applies again and gives
    // 300 / 2 * 4 = 600.
    const std::string many(300, 'y');
    SendMessage(h, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(many.c_str()));
    EXPECT_EQ(room(300), state(h).capacity);
    SendMessage(h, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("z"));
    EXPECT_EQ(room(300), state(h).capacity) << "never shrinks";
    // Cell 1 held a 'y' from the long text, so the shorter text must have cleared what it no
    // longer uses.
    EXPECT_EQ('\0', state(h).cells[1].bytes[0]) << "the cells after the text are empty";
}

TEST_F(KbdEdit, AnEmptyTextPutsTheCaretAtTheBottomRightCorner)
{
    HWND h = make("");
    UpdateWindow(h, TRUE);
    EXPECT_EQ(0, length(h));
    // A 400 x 54 client area: the empty text block at (399, 52, 399, 54).
    EXPECT_EQ((RECT{399, 52, 399, 54}), state(h).textBlock);
    POINT caret{0, 0};
    ASSERT_TRUE(GetCaretPos(h, &caret));
    EXPECT_EQ(399, caret.x);
    EXPECT_EQ(52, caret.y);
    EXPECT_TRUE(IsCaretShown(h));
}

TEST_F(KbdEdit, LayoutTakesTheFirstFontAndLineLengthThatFit)
{
    // The fonts must be in place before the windows are made, since a window takes its candidates
    // from them.
    COwnFonts fonts;
    ASSERT_TRUE(fonts.ok());
    // Candidates: own fonts 1, 2 and 4 (24, 17, 12 pixels). Forty digits of
    // one width: a line of n characters is n * (w + 1) wide, k lines of a
    // size-s font are k * (s + 1) high, the block needs one pixel to its
    // left and two above it.
    const std::string forty(40, '0');
    int w[3] = {0, 0, 0};
    const int size[3] = {24, 17, 12};
    HDC dc = makeMemDc(10, 10, 0);
    for (int f = 0; f < 3; ++f) {
        // The third candidate has index 4 and not 3, so the loop index is mapped to keep w in step
        // with size.
        SelectFont(dc, fonts[f == 2 ? 4 : f + 1]);
        SIZE s{0, 0};
        GetTextExtent(dc, "0", 1, &s);
        w[f] = s.cx;
    }
    DeleteMemDC(dc);
    // These two helpers give the smallest client area that holds a layout. In the 24 pixel font
    // one line needs 25 + 2 = 27 pixels of height, and two lines need 52.
    const auto wide = [&](int f, int n) { return n * (w[f] + 1) + 1; };
    const auto high = [&](int f, int lines) { return lines * (size[f] + 1) + 2; };
    const int thirtyTwo = wide(0, 32) + 2;
    // The widths come from the fonts at run time, so these checks guard the table: with other
    // proportions the rows would no longer force the choices they describe.
    ASSERT_LT(thirtyTwo, wide(0, 40)) << "forty do not fit on one line of the first font";
    ASSERT_GE(thirtyTwo, wide(1, 40)) << "but on one of the second";
    ASSERT_GT(wide(1, 32), wide(2, 40)) << "32 of the second are wider than 40 of the third";
    // cw and ch are the client size, font is an index into the candidates, and lastLine is the
    // line index of the 40th character. The third row is one pixel short of the 52 that two lines
    // need, which pushes the choice to the next font.
    const struct {
        const char* what;
        int cw, ch;
        int font;
        int lastLine;
    } rows[] = {
        {"one line of the first font", wide(0, 40), high(0, 1), 0, 0},
        {"32 and 8 characters in the first font", thirtyTwo, high(0, 2), 0, 1},
        {"two lines too high: the second font on one line", thirtyTwo, high(0, 2) - 1, 1, 0},
        {"neither the first nor the second font fits: the third", wide(2, 40), high(2, 1), 2, 0},
        {"nothing fits: the last font on one line", 20, 10, 2, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        HWND h = make(forty.c_str(), 0, RECT{0, 0, r.cw, r.ch});
        const KBDEDITDATA& d = state(h);
        ASSERT_EQ(3, d.fontCount);
        EXPECT_EQ(r.font, d.font);
        EXPECT_EQ(r.lastLine, d.cells[39].line);
        // Cell 32 is the 33rd character, the first one on the second line when the text breaks
        // after 32.
        EXPECT_EQ(r.lastLine ? 1 : 0, d.cells[32].line);
        EXPECT_EQ(w[r.font], d.cells[0].width);
        // Right- and bottom-aligned.
        EXPECT_EQ(r.cw - 1, d.textBlock.right);
        EXPECT_EQ(r.ch, d.textBlock.bottom);
        // For two lines in 52 pixels the top is 52 - 2 * 25 - 2 = 0. In the last row it is 10 - 13
        // - 2 = -5: text that does not fit runs out at the top, while the bottom stays aligned.
        EXPECT_EQ(r.ch - (r.lastLine + 1) * (size[r.font] + 1) - 2, d.textBlock.top);
        DestroyWindow(h);
    }
    // Too few own fonts: the window's font is the only candidate.
    quorspec_fonts_number = 4;
    // With a count of 4, the candidate at index 4 is out of range, and the fallback is used.
    HWND one = make("abc");
    EXPECT_EQ(1, state(one).fontCount);
    EXPECT_EQ(GetWindowFont(one), state(one).fonts[0]);
    // The count is global, so it is put back for the tests that follow. The checks before it do
    // not end the test when they fail, so this line is reached.
    quorspec_fonts_number = COwnFonts::kCount;
}

TEST_F(KbdEdit, PasswordCellsAreHalfTheFontSizeWide)
{
    HWND h = make("secret", KBDS_PASSWORD);
    // The division drops a remainder, and the width does not depend on the letter typed.
    const int size = GetWindowFont(h)->size;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(size / 2, state(h).cells[i].width);
}

TEST_F(KbdEdit, TouchSelectsWholeCharacters)
{
    HWND h = make("abcdefg");
    // A tap on the 3rd character puts the caret behind it.
    pen(h, MSG_LBUTTONDOWN, centre(h, 2));
    // Press and release on the same character give a caret at 3, not the selection [2, 3).
    pen(h, MSG_LBUTTONUP, centre(h, 2));
    EXPECT_EQ(3, selStart(h));
    EXPECT_EQ(3, selEnd(h));
    // A drag from the 3rd to the 5th selects the 3rd to the 5th.
    pen(h, MSG_LBUTTONDOWN, centre(h, 2));
    // The start stays before the pressed character and the end goes behind the touched one, so
    // index 3 gives the end 4 while the pen is still down.
    pen(h, MSG_MOUSEMOVE, centre(h, 3));
    EXPECT_EQ(2, selStart(h));
    EXPECT_EQ(4, selEnd(h));
    pen(h, MSG_LBUTTONUP, centre(h, 4));
    EXPECT_EQ(2, selStart(h));
    EXPECT_EQ(5, selEnd(h));
    // Without a press, moves and releases count for nothing.
    pen(h, MSG_MOUSEMOVE, centre(h, 0));
    pen(h, MSG_LBUTTONUP, centre(h, 0));
    EXPECT_EQ(2, selStart(h));
    // Left of the first character: 0; right of the last: the length.
    const RECT first = box(h, 0), last = box(h, 6);
    // The height of 3 pixels below the box's top keeps the point within the text line, so that
    // just the horizontal position is tested.
    pen(h, MSG_LBUTTONDOWN, POINT{first.left - 5, first.top + 3});
    EXPECT_EQ(0, selEnd(h));
    pen(h, MSG_LBUTTONUP, POINT{first.left - 5, first.top + 3});
    // One pixel inside the right edge is the last column that counts. The caret goes behind the
    // 7th character.
    pen(h, MSG_LBUTTONDOWN, POINT{last.right - 1, last.top + 3});
    EXPECT_EQ(7, selEnd(h));
    pen(h, MSG_LBUTTONUP, POINT{last.right - 1, last.top + 3});
    // This press is ignored, so the 7 read next is the position left by the press before it.
    pen(h, MSG_LBUTTONDOWN, POINT{last.right, last.top + 3});
    EXPECT_EQ(7, selEnd(h)) << "the block's right edge is not taken";
    // Above the text block: not taken.
    select(h, 1, 1);
    pen(h, MSG_LBUTTONDOWN, POINT{first.left + 2, state(h).textBlock.top - 1});
    EXPECT_EQ(1, selStart(h));
}

TEST_F(KbdEdit, FocusMessagesMoveOverCharacterPositions)
{
    HWND h = make("abcd");
    select(h, 2, 2);
    RECT r{0, 0, 0, 0};
    // Position 2 lies behind "b", whose index is 1, so the rectangle is taken from the box before
    // the position.
    ASSERT_EQ(1, SendMessage(h, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&r)));
    // The caret's rectangle: one pixel at the right edge of "b".
    const RECT b = box(h, 1);
    EXPECT_EQ((RECT{b.right - 1, b.top, b.right, b.bottom}), r);
    // Right moves to the next position, and setting it places the caret there.
    RECT next{0, 0, 0, 0};
    // This message computes the neighbouring rectangle from the one passed in and leaves the caret
    // alone. MSG_SETFOCUSRECT makes the move.
    ASSERT_EQ(1, SendMessage(h, MSG_GETRIGHTINPUT, reinterpret_cast<WPARAM>(&r), reinterpret_cast<LPARAM>(&next)));
    const RECT c = box(h, 2);
    EXPECT_EQ((RECT{c.right - 1, c.top, c.right, c.bottom}), next);
    ASSERT_EQ(1, SendMessage(h, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&next)));
    EXPECT_EQ(3, selStart(h));
    EXPECT_EQ(3, selEnd(h));
    // Setting the rectangle also gives the window the focus within its parent.
    EXPECT_EQ(h, GetFocusChild(m_main));
    // Left twice: positions 2 and 1.
    for (int expected : {2, 1}) {
        // The rectangle is read again in each pass because the step before moved the caret: first
        // from 3 to 2, then from 2 to 1.
        SendMessage(h, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&r));
        ASSERT_EQ(1, SendMessage(h, MSG_GETLEFTINPUT, reinterpret_cast<WPARAM>(&r), reinterpret_cast<LPARAM>(&next)));
        ASSERT_EQ(1, SendMessage(h, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&next)));
        EXPECT_EQ(expected, selEnd(h));
    }
    // Position 0 sits at the first character's left edge.
    select(h, 0, 0);
    // No character precedes position 0, so the one pixel is taken inside the first box and not at
    // a right edge.
    SendMessage(h, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&r));
    const RECT a = box(h, 0);
    EXPECT_EQ((RECT{a.left, a.top, a.left + 1, a.bottom}), r);
    // There is no position left of 0, and the answer 0 says that the focus finds no target here.
    EXPECT_EQ(0, SendMessage(h, MSG_GETLEFTINPUT, reinterpret_cast<WPARAM>(&r), reinterpret_cast<LPARAM>(&next)));
    // A selection's rectangle spans its characters; setting one across
    // positions 1 and 3 selects [1, 3).
    select(h, 1, 3);
    SendMessage(h, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ((RECT{a.right, a.top, c.right - 1, c.bottom}), r);
    // The selection is collapsed first, so that 1 and 3 can just come from the rectangle set next.
    select(h, 0, 0);
    ASSERT_EQ(1, SendMessage(h, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&r)));
    EXPECT_EQ(1, selStart(h));
    EXPECT_EQ(3, selEnd(h));
    // From outside the text block the focus enters at the selection.
    RECT above{0, -40, 400, -20};
    // The rectangle lies above the client area, so moving down enters the text from outside and
    // must yield the selection's rectangle, not the nearest character.
    ASSERT_EQ(1, SendMessage(h, MSG_GETDOWNINPUT, reinterpret_cast<WPARAM>(&above), reinterpret_cast<LPARAM>(&next)));
    EXPECT_EQ(r, next);
    RECT nowhere{900, 900, 901, 901};
    // A rectangle that misses the text is refused with 0.
    EXPECT_EQ(0, SendMessage(h, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&nowhere)));
    EXPECT_EQ(1, SendMessage(h, MSG_ISFOCUSPARENT, 0, 0));
}

TEST_F(KbdEdit, PaintsSelectedCellsBlueAndTheCaretOnlyWithoutSelection)
{
    HWND h = make("abcd");
    select(h, 1, 3);
    UpdateWindow(h, TRUE);
    const auto screenAt = [&](int x, int y) {
        // x and y are the lambda's own copies, so converting them in place does not disturb the
        // caller.
        ClientToScreen(h, &x, &y);
        return GetPixel(HDC_SCREEN, x, y);
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const RECT b = box(h, i);
        // The selection [1, 3) covers cells 1 and 2. The sample is the bottom left pixel of the
        // box, where the background is expected rather than a glyph.
        EXPECT_EQ(i == 1 || i == 2 ? PIXEL_blue : PIXEL_lightwhite, screenAt(b.left, b.bottom - 1));
    }
    EXPECT_FALSE(IsCaretShown(h));
    select(h, 2, 2);
    // The repaint has to come before the caret and the screen are read.
    UpdateWindow(h, TRUE);
    EXPECT_TRUE(IsCaretShown(h));
    POINT caret{0, 0};
    GetCaretPos(h, &caret);
    const RECT b = box(h, 1);
    // A box is one pixel wider than its cell's width, and the caret stands in that last column,
    // the same place that MSG_GETFOCUSRECT reports.
    EXPECT_EQ(b.left + state(h).cells[1].width, caret.x) << "right of the character before the end";
    EXPECT_EQ(b.top, caret.y);
    // Inverting a 16 bit pixel flips all its bits, hence the mask 0xFFFF.
    EXPECT_EQ(PIXEL_lightwhite ^ 0xFFFF, screenAt(caret.x, b.bottom - 2)) << "the caret inverts the cell";
}

}  // namespace
