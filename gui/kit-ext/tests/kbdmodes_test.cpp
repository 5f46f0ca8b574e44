// The keyboard on the frame-buffer program: each mode's filter, check and
// correction as a table of keys tapped at their centres (text typed, Apply
// presses, the text and the accepted Applies after them), and the layouts
// drawn with their skins in the dark style.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace guitest;

namespace {

// The limits of one row, copied into the keyboard's data by run(). A pair left at 0 and 0 sets no
// limit.
struct SLimits {
    int minLength = 0, maxLength = 0;
    int intMin = 0, intMax = 0;
    uint32_t hexMin = 0, hexMax = 0;
    float floatMin = 0, floatMax = 0;
};

// A row: the text set first (caret at its end), the keys tapped ('!' is
// Apply, '~' "+/-", '^' "E+/-", as keysOf reads them), the text and the
// Applies accepted after them.
struct SRow {
    // The row does not own these characters. Strings passed by c_str() must live until run()
    // returns, which also holds for a temporary built inside the call's argument list.
    const char* start;
    const char* typed;
    std::string text;
    // Counts the Apply notifications that reached the parent. Presses that were refused or that
    // corrected the text are not among them.
    int accepted;
    SLimits limits = {};
    DWORD style = 0;
};

class KeyboardModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        ASSERT_TRUE(m_fonts.ok());
        // The window records the commands it receives in m_commands, so the vector has to outlive
        // it. TearDown destroys the window before the members go.
        m_main = makeCommandWindow(640, 480, PIXEL_darkgray, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }

    // Every row gets its own keyboard, so the state of one row, such as a pending correction,
    // cannot reach the next.
    void run(int mode, const std::vector<SRow>& rows)
    {
        for (const SRow& r : rows) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ": \"" + r.start + "\" then " + r.typed);
            // The data starts afresh for each row, so limits do not carry over either.
            QUOREDIT_DWADDDATA data = editData(mode);
            data.minLength = r.limits.minLength;
            data.maxLength = r.limits.maxLength;
            data.intMin = r.limits.intMin;
            data.intMax = r.limits.intMax;
            data.hexMin = r.limits.hexMin;
            data.hexMax = r.limits.hexMax;
            data.floatMin = r.limits.floatMin;
            data.floatMax = r.limits.floatMax;
            HWND k = makeKeyboard(m_main, &data, KBDS_DARK | r.style, r.start);
            HWND line = GetDlgItem(k, KBD_ID_INPUT);
            const int end = SendMessage(line, MSG_GETTEXTLENGTH, 0, 0);
            // The caret is moved behind the start text so that typed keys are appended and do not
            // replace a selection.
            SendMessage(line, KBDEM_SETSELSTART, 0, end);
            SendMessage(line, KBDEM_SETSELEND, 0, end);
            // Commands sent while the keyboard was being made are dropped, so what remains comes
            // from the taps.
            m_commands.clear();
            ASSERT_TRUE(tap(m_screen, k, keysOf(r.typed)));
            EXPECT_EQ(r.text, keyboardText(k));
            int accepted = 0;
            for (const SCommand& c : m_commands) {
                // The comparison covers the id, the code and the window, so a command of another
                // kind fails the row instead of being counted.
                EXPECT_EQ((SCommand{kKeyboardId, EDITN_APPLY, k}), c);
                ++accepted;
            }
            EXPECT_EQ(r.accepted, accepted);
            // The keyboard is removed before the next one is made, so that taps reach the right
            // window.
            DestroyWindow(k);
        }
    }

    // Members are built in this order and destroyed in reverse, so the screen is there before the
    // fonts and remains until they are gone. Its size matches the main window's.
    CScreenSession m_screen{1, 640, 480};
    COwnFonts m_fonts;
    std::vector<SCommand> m_commands;
    HWND m_main = 0;
};

// Shorthand for rows that limit the number of characters. The numeric bounds stay 0 and so are not
// applied.
SLimits lengths(int min, int max)
{
    SLimits l;
    l.minLength = min;
    l.maxLength = max;
    return l;
}

// Far beyond the range of a 64 bit integer, these digits show how the checks treat a number that
// overflows.
const std::string kFortyDigits = "1234567890123456789012345678901234567890";

TEST_F(KeyboardModes, Ipv4)
{
    const std::string forty = kFortyDigits + ".1.1.1";
    run(KBD_MODE_IPV4, {
                           {"", "192", "192.", 0},
                           {"", "25", "25", 0},
                           {"", "255", "255.", 0},
                           {"", "35", "35.", 0},
                           {"", "26", "26.", 0},
                           {"", "1921681.1!", "192.168.1.1", 1},
                           {"1.2.3.", "456", "1.2.3.456", 0},
                           {"", "!", "", 0},
                           {"", "!!", "0", 0},
                           {"", "!!!", "0.", 0},
                           {"", "!!!!", "0.0", 0},
                           {"", "!!!!!!!!", "0.0.0.0", 0},
                           {"", "!!!!!!!!!", "0.0.0.0", 1},
                           {"300.1.1.1", "!", "300.1.1.1", 0},
                           {"300.1.1.1", "!!", "255.1.1.1", 0},
                           {"300.1.1.1", "!!!", "255.1.1.1", 1},
                           {"300.1.1.1", "!1!", "300.1.1.11", 0},
                           {"1.2.3.4.5", "!!", "1.2.3.4", 0},
                           {"1.2.3.4", "!", "1.2.3.4", 1},
                           {forty.c_str(), "!!", "255.1.1.1", 0},
                           {forty.c_str(), "!!!", "255.1.1.1", 1},
                       });
}

TEST_F(KeyboardModes, Ipv6)
{
    // A colon follows the fourth digit of a group, but not in the eighth group, nor in the group
    // typed after "AB::". Apply takes the text as it stands in this mode, so "AB:" and "xyz" are
    // both accepted at the first press.
    run(KBD_MODE_IPV6, {
                           {"", "ABCD", "ABCD:", 0},
                           {"", "ABCD1234", "ABCD:1234:", 0},
                           {"", "ABC", "ABC", 0},
                           {"AB::", "1234", "AB::1234", 0},
                           {"1:2:3:4:5:6:7:", "ABCD", "1:2:3:4:5:6:7:ABCD", 0},
                           {"", "AB:!", "AB:", 1},
                           {"xyz", "!", "xyz", 1},
                       });
}

TEST_F(KeyboardModes, Mac)
{
    // A hyphen follows the second digit of a pair except in the sixth. Corrections go from the
    // left, one per press: the second press pads 1 to 01, and the third pads 2 to 02. A seventh
    // pair is cut off.
    run(KBD_MODE_MACADDR, {
                              {"", "AB", "AB-", 0},
                              {"", "A", "A", 0},
                              {"", "ABCDEF012345", "AB-CD-EF-01-23-45", 0},
                              {"", "ABCDEF012345!", "AB-CD-EF-01-23-45", 1},
                              {"1-2-3-4-5-6", "!", "1-2-3-4-5-6", 0},
                              {"1-2-3-4-5-6", "!!", "01-2-3-4-5-6", 0},
                              {"1-2-3-4-5-6", "!!!", "01-02-3-4-5-6", 0},
                              {"AB-CD-EF-01-23-45-67", "!!", "AB-CD-EF-01-23-45", 0},
                              {"ABCD", "!!", "AB-CD", 0},
                              {"", "!!", "00", 0},
                          });
}

TEST_F(KeyboardModes, Binary)
{
    // The filter drops a typed 2, but the start text bypasses it, so the check has to find the 2
    // in "1201". Text that is too long is cut to the maximum. One that is too short cannot be
    // corrected, so "1" stays refused after three presses.
    run(KBD_MODE_BINTEXT, {
                              {"", "1021", "101", 0},
                              {"", "101!", "101", 1},
                              {"1201", "!", "1201", 0},
                              {"1201", "!!", "101", 0},
                              {"1201", "!!!", "101", 1},
                              {"10101", "!!", "1010", 0, lengths(2, 4)},
                              {"10101", "!!!", "1010", 1, lengths(2, 4)},
                              {"1", "!!!", "1", 0, lengths(2, 4)},
                          });
}

TEST_F(KeyboardModes, Hex)
{
    SLimits values;
    values.hexMin = 0x10;
    values.hexMax = 0x1FF;
    // The length limits count digits without hyphens: six digits pass a maximum of 7, and a
    // maximum of 5 cuts to the two whole pairs "AB-CD". Value limits compare the number, so FF-FF
    // becomes 01-FF, while 01-00 lies between 0x10 and 0x1FF. KBDS_NOAUTOFIX turns off both the
    // hyphens while typing and the correction, and leaves "ABC" refused.
    run(KBD_MODE_HEXTEXT, {
                              {"", "ABCDEF", "AB-CD-EF", 0, lengths(0, 8)},
                              {"", "ABCDEF!", "AB-CD-EF", 1, lengths(0, 8)},
                              {"", "ABC", "AB-C", 0},
                              {"AB-C", "!!", "AB-0C", 0},
                              {"AB-", "!!", "AB", 0},
                              {"ABCD", "!!", "AB-CD", 0},
                              {"", "!", "", 1},
                              {"AB-CD-EF", "!!", "AB-CD", 0, lengths(0, 5)},
                              {"AB-CD-EF", "!", "AB-CD-EF", 1, lengths(0, 7)},
                              {"02", "!!", "10", 0, values},
                              {"FF-FF", "!", "FF-FF", 0, values},
                              {"FF-FF", "!!", "01-FF", 0, values},
                              {"FF-FF", "!!!", "01-FF", 1, values},
                              {"01-00", "!", "01-00", 1, values},
                              {"", "ABC!!", "ABC", 0, {}, KBDS_NOAUTOFIX},
                          });
}

TEST_F(KeyboardModes, Decimal)
{
    SLimits five;
    five.intMin = -5;
    five.intMax = 5;
    // A value outside the limits goes to the nearer bound, and an empty line to the lower one, or
    // to 0 without limits. The forty digits also clamp to 5 or, with a minus sign, to -5. Without
    // limits they are accepted unchanged.
    run(KBD_MODE_DECNUM, {
                             {"-12", "!", "-12", 0, five},
                             {"-12", "!!", "-5", 0, five},
                             {"-12", "!!!", "-5", 1, five},
                             {"", "!!", "-5", 0, five},
                             {"7", "!!!", "5", 1, five},
                             {"", "3~", "-3", 0, five},
                             {"", "3~~", "3", 0, five},
                             {"", "3~!", "-3", 1, five},
                             {"", "3~4", "-34", 0},
                             {"", "1.2", "12", 0},
                             {kFortyDigits.c_str(), "!!", "5", 0, five},
                             {("-" + kFortyDigits).c_str(), "!!", "-5", 0, five},
                             {kFortyDigits.c_str(), "!", kFortyDigits, 1},
                             {"", "!!", "0", 0},
                         });
}

// Limits with one bound 0 are limits (only 0..0 means none): 0..100 and
// -100..0 clamp at both ends and take their bounds themselves.
TEST_F(KeyboardModes, DecimalWithOneBoundZero)
{
    // Setting one side leaves the other at 0, and that 0 works as a bound here: -5 is raised to 0
    // under 0..100, and 7 is lowered to 0 under -100..0.
    SLimits upTo100;
    upTo100.intMax = 100;
    SLimits downTo100;
    downTo100.intMin = -100;
    run(KBD_MODE_DECNUM, {
                             {"150", "!", "150", 0, upTo100},
                             {"150", "!!", "100", 0, upTo100},
                             {"150", "!!!", "100", 1, upTo100},
                             {"", "5~!!", "0", 0, upTo100},
                             {"", "!!", "0", 0, upTo100},
                             {"0", "!", "0", 1, upTo100},
                             {"100", "!", "100", 1, upTo100},
                             {"", "42!", "42", 1, upTo100},
                             {"7", "!!", "0", 0, downTo100},
                             {"-150", "!!", "-100", 0, downTo100},
                             {"-100", "!", "-100", 1, downTo100},
                             {"", "42~!", "-42", 1, downTo100},
                         });
}

TEST_F(KeyboardModes, Float)
{
    SLimits unit;
    unit.floatMin = 0;
    unit.floatMax = 1;
    SLimits tenth;
    tenth.floatMin = 0.1f;
    tenth.floatMax = 2.5f;
    // A value replaced by a bound is written with six decimals, so 1.5 becomes 1.000000.
    // Correcting the form keeps the digits: "1." becomes "1.0", and "-.5" becomes "0.5", losing
    // its sign and gaining a zero instead of going to the lower bound. A second dot is not typed
    // at all.
    run(KBD_MODE_FLOATNUM, {
                               {"1.5", "!", "1.5", 0, unit},
                               {"1.5", "!!", "1.000000", 0, unit},
                               {"1.5", "!!!", "1.000000", 1, unit},
                               {"-.5", "!!", "0.5", 0, unit},
                               {"-.5", "!!!", "0.5", 1, unit},
                               {"", "1..5", "1.5", 0},
                               {"0.5", "!", "0.5", 1, unit},
                               {"1.", "!!", "1.0", 0},
                               {"", "!!", "0", 0},
                               {"12.25", "!", "12.25", 1},
                               {"0.05", "!!", "0.100000", 0, tenth},
                               {"0.05", "!!!", "0.100000", 1, tenth},
                               {"", "5~", "-5", 0},
                           });
}

TEST_F(KeyboardModes, Scientific)
{
    SLimits hundred;
    hundred.floatMin = 0;
    hundred.floatMax = 100;
    // The corrected form has one digit before the point, at least one behind it, and a signed
    // exponent of at least two digits, so 12 becomes 1.2E+01. "1.50E+03" passes at once, and its
    // spare zero is dropped on acceptance. An exponent of 999 is beyond a double, so the largest
    // finite double is written and accepted. "E+/-" first adds "E+" and then switches its sign.
    run(KBD_MODE_SCIENTIFIC, {
                                 {"12", "!", "12", 0},
                                 {"12", "!!", "1.2E+01", 0},
                                 {"12", "!!!", "1.2E+01", 1},
                                 {"1.5E3", "!!", "1.5E+03", 0},
                                 {"1.5E3", "!!!", "1.5E+03", 1},
                                 {"2E+00", "!!", "2.0E+00", 0},
                                 {"1.50E+03", "!", "1.5E+03", 1},
                                 {"", "1^", "1E+", 0},
                                 {"", "1^^", "1E-", 0},
                                 {"", "1^^^", "1E+", 0},
                                 {"", "1.5^3!", "1.5E+03", 1},
                                 {"", "2~", "-2", 0},
                                 {"5.0E+02", "!", "5.0E+02", 0, hundred},
                                 {"5.0E+02", "!!", "1.0E+02", 0, hundred},
                                 {"", "!!", "0", 0},
                                 {"1.E+2", "!!", "1.0E+02", 0},
                                 {"1.5E+", "!!", "1.5E+00", 0},
                                 {"1.0E+999", "!", "1.797693E+308", 1},
                             });
}

TEST_F(KeyboardModes, TextLengths)
{
    // An empty line below the minimum of 1 cannot be corrected and is refused on each press, while
    // nine characters are cut to eight. Letters come out small, and ']' raises just the one that
    // follows, so "]HI" gives "Hi".
    run(KBD_MODE_SLTEXT, {
                             {"", "!!!", "", 0, lengths(1, 8)},
                             {"abcdefghi", "!", "abcdefghi", 0, lengths(1, 8)},
                             {"abcdefghi", "!!", "abcdefgh", 0, lengths(1, 8)},
                             {"abcdefghi", "!!!", "abcdefgh", 1, lengths(1, 8)},
                             {"", "HI!", "hi", 1},
                             {"", "]HI", "Hi", 0},
                         });
    // Hidden text is cut to the maximum in the same way, with one press to refuse, one to correct
    // and one to accept.
    run(KBD_MODE_PASSWORD, {
                               {"abcdef", "!!", "abc", 0, lengths(1, 3)},
                               {"abcdef", "!!!", "abc", 1, lengths(1, 3)},
                           });
    // The length limits have no effect in this mode: two characters pass although the minimum is
    // 5, and the letters stay capital.
    run(KBD_MODE_RAWTEXT, {
                              {"", "AB!", "AB", 1, lengths(5, 6)},
                          });
}

// ---- the layouts drawn ----

// Pixels of the key's top rows that differ from the skin's normal and
// focused cells (the label is centred below them).
int skinDiff(const CShot& shot, HWND key)
{
    // The key answers through this pointer. If it stays null, the result is -1, which a caller
    // expecting 0 also sees as a failure.
    BITMAP* image = nullptr;
    SendMessage(key, VBTNM_GETIMAGE, reinterpret_cast<WPARAM>(&image), 0);
    if (!image)
        return -1;
    RECT rc{};
    GetClientRect(key, &rc);
    int x = 0, y = 0;
    ClientToScreen(key, &x, &y);
    // The skin holds three cells of equal width side by side, with the normal one first and the
    // focused one last.
    const int w = rc.right, cell = static_cast<int>(image->bmWidth) / 3;
    const int normal = countDiff(shot, x, y, *image, 0, 0, w, 3);
    const int focused = countDiff(shot, x, y, *image, 2 * cell, 0, w, 3);
    // The smaller count is taken because a key may be drawn in either state, so 0 means an exact
    // match with one of them.
    return normal < focused ? normal : focused;
}

TEST_F(KeyboardModes, EveryLayoutIsDrawnWithItsSkinsOnTheDarkBackground)
{
    for (int mode = 1; mode <= 16; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        QUOREDIT_DWADDDATA data = editData(mode);
        HWND k = makeKeyboard(m_main, &data, KBDS_DARK, "");
        // The picture is taken after this mode's keyboard is made, and the checks below read the
        // picture and not the live screen.
        CShot shot;
        ASSERT_TRUE(m_screen.dump(&shot));
        // The pointer is filled by the keyboard for the requested mode. The test just reads
        // through it and does not release it.
        const QOKEYBOARD_TEMPLATE* t = nullptr;
        SendMessage(k, KBDM_GETTEMPLATE, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(&t));
        ASSERT_NE(nullptr, t);
        for (int i = 0; i < t->keyCount; ++i) {
            const QOKEYBOARD_KEY& key = t->keys[i];
            SCOPED_TRACE(key.label);
            HWND b = keyOf(k, key.id);
            ASSERT_NE(HWND_INVALID, b);
            if (key.skin) {
                EXPECT_EQ(0, skinDiff(shot, b)) << key.skin;
            } else {
                int x = 0, y = 0;
                ClientToScreen(b, &x, &y);
                EXPECT_LT(shot.countOther(RECT{x, y, x + key.w, y + key.h}, rgbOf(PIXEL_black)), key.w * key.h)
                    << "a plain key is drawn over the black";
            }
        }
        // Black where no child is: left of the key area's first column, below the last row.
        const SRgb black = rgbOf(PIXEL_black), white = rgbOf(PIXEL_lightwhite);
        EXPECT_EQ(black, shot.at(1, 399));
        // Template coordinates serve directly as screen coordinates here, which holds as long as
        // the keyboard sits at the screen's origin.
        EXPECT_EQ(black, shot.at(519, t->inputY + t->inputH + 1));
        // The title and input lines are white.
        EXPECT_EQ(white, shot.at(t->titleX + 1, t->titleY + 1));
        // One pixel in from the corner lies inside the line's own area and not on its edge.
        EXPECT_EQ(white, shot.at(t->inputX + 1, t->inputY + 1));
        // Without this, the next mode's picture could still show keys of this one.
        DestroyWindow(k);
    }
}

}  // namespace
