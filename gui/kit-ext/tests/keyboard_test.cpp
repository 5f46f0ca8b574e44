// The on-screen keyboard: its built-in layouts (the key children against
// the tables of the layouts), key characters, Caps and Shift, the Apply
// protocol, the hex length rounding, unknown modes, the dark colours and a
// keyboard without a layout.
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace guitest;

namespace {

// ---- the layouts as the tables give them ----

struct SKey {
    std::string label;
    int id;
    int x, y, w, h;
    std::string skin;  // empty: none
    int font;
};

// A text-like page: rows of character keys at x0 + dx * i and the named keys.
struct SGeometry {
    int keyW, keyH;
    int rowY[4], rowX[4], rowDx[4];
    int capsX, capsW, shiftX, shiftW;
    int fifthY, symbolX, symbolW, delX, delW, atX, dotX, delAllX, delAllW, backX;
    int lastY, spaceX, spaceW, applyX, applyW;
    bool skins;
};

constexpr SGeometry kTextGeometry{45,
                                  45,
                                  {20, 69, 118, 167},
                                  {10, 10, 28, 79},
                                  {49, 49, 51, 51},
                                  18,
                                  55,
                                  436,
                                  55,
                                  216,
                                  75,
                                  66,
                                  147,
                                  45,
                                  198,
                                  249,
                                  300,
                                  75,
                                  381,
                                  265,
                                  20,
                                  365,
                                  391,
                                  90,
                                  true};
constexpr SGeometry kSmall{32,
                           32,
                           {10, 44, 78, 112},
                           {16, 16, 26, 62},
                           {34, 34, 35, 35},
                           14,
                           45,
                           307,
                           48,
                           146,
                           62,
                           56,
                           120,
                           32,
                           154,
                           188,
                           222,
                           68,
                           292,
                           180,
                           19,
                           275,
                           297,
                           55,
                           false};
constexpr SGeometry kCompact{21,
                             21,
                             {3, 26, 49, 72},
                             {3, 3, 15, 38},
                             {23, 23, 23, 23},
                             0,
                             36,
                             199,
                             35,
                             95,
                             10,
                             55,
                             67,
                             28,
                             97,
                             120,
                             143,
                             52,
                             197,
                             118,
                             5,
                             160,
                             170,
                             55,
                             false};

std::vector<SKey> textPage(const SGeometry& g, bool symbols)
{
    const std::vector<std::vector<std::string>> letters = {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
                                                           {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
                                                           {"a", "s", "d", "f", "g", "h", "j", "k", "l"},
                                                           {"z", "x", "c", "v", "b", "n", "m"}};
    const std::vector<std::vector<std::string>> marks = {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
                                                         {"!", "#", "$", "%", "^", "&", "*", "(", ")", "_"},
                                                         {"+", "=", ":", ";", "\"", "'", ",", "~", "-"},
                                                         {"<", ">", "?", "\\", "/", "|", "`"}};
    const std::vector<std::vector<int>> letterIds = {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                                     {16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
                                                     {30, 31, 32, 33, 34, 35, 36, 37, 38},
                                                     {44, 45, 46, 47, 48, 49, 50}};
    const std::vector<std::vector<int>> markIds = {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                                   {301, 302, 303, 304, 305, 306, 307, 308, 309, 310},
                                                   {311, 312, 313, 314, 315, 316, 317, 318, 319},
                                                   {320, 321, 322, 324, 323, 325, 326}};
    auto skin = [&](const char* s) { return g.skins ? std::string(s) : std::string(); };
    const int charFont = g.skins ? 2 : 3;
    std::vector<SKey> keys;
    auto row = [&](int r) {
        const auto& labels = symbols ? marks[r] : letters[r];
        const auto& ids = symbols ? markIds[r] : letterIds[r];
        for (size_t i = 0; i < labels.size(); ++i)
            keys.push_back({labels[i], ids[i], g.rowX[r] + g.rowDx[r] * static_cast<int>(i), g.rowY[r], g.keyW, g.keyH,
                            skin("GENKB_BUTTON.png"), charFont});
    };
    row(0);
    row(1);
    row(2);
    keys.push_back({"Caps", 204, g.capsX, g.rowY[3], g.capsW, g.keyH, skin("GENKB_CAPS_BTN.png"), 3});
    row(3);
    keys.push_back({"Shift", 203, g.shiftX, g.rowY[3], g.shiftW, g.keyH, skin("GENKB_SHIFT_BTN.png"), 3});
    const int y5 = g.fifthY;
    keys.push_back({"Symbol", 205, g.symbolX, y5, g.symbolW, g.keyH, skin("GENKB_SYMBOL_BTN.png"), 3});
    keys.push_back({"Del", 207, g.delX, y5, g.delW, g.keyH, skin("GENKB_BUTTON.png"), 3});
    keys.push_back({"@", 327, g.atX, y5, g.keyW, g.keyH, skin("GENKB_BUTTON.png"), charFont});
    keys.push_back({".", 328, g.dotX, y5, g.keyW, g.keyH, skin("GENKB_BUTTON.png"), charFont});
    keys.push_back({"Del All", 202, g.delAllX, y5, g.delAllW, g.keyH, skin("GENKB_DELALL_BTN.png"), 3});
    keys.push_back({"<-", 208, g.backX, y5, g.keyW, g.keyH, skin("GENKB_BUTTON.png"), 3});
    keys.push_back({"SPACE", 57, g.spaceX, g.lastY, g.spaceW, g.keyH, skin("GENKB_SPACE_BTN.png"), 3});
    keys.push_back({"Apply", 201, g.applyX, g.lastY, g.applyW, g.keyH, skin("GENKB_APPLY_BTN.png"), 3});
    return keys;
}

enum Numeric { NUMBER, SCIENTIFIC, HEX, IPV6, IPV4 };

std::vector<SKey> numericPage(Numeric page)
{
    std::vector<SKey> keys;
    if (page == NUMBER || page == SCIENTIFIC) {
        const char* s = "NUMKB_BUTTON.png";
        for (int i = 0; i < 9; ++i)
            keys.push_back({std::to_string(i + 1), 2 + i, 125 + 90 * (i % 3), 20 + 60 * (i / 3), 80, 50, s, 1});
        keys.push_back({"+/-", 206, 125, 200, 80, 50, s, 3});
        keys.push_back({"0", 11, 215, 200, 80, 50, s, 1});
        if (page == SCIENTIFIC)
            keys.push_back({"E+/-", 209, 305, 200, 80, 50, s, 1});
        keys.push_back({"Del", 207, 85, 260, 50, 40, "NUMKB_DEL_BTN.png", 3});
        keys.push_back({"Del All", 202, 139, 260, 77, 40, "NUMKB_DELALL_BTN.png", 3});
        keys.push_back({".", 328, 220, 260, 50, 40, "NUMKB_DOT_BTN.png", 1});
        keys.push_back({"Apply", 201, 274, 260, 90, 40, "NUMKB_APPLY_BTN.png", 3});
        keys.push_back({"<-", 208, 368, 260, 50, 40, "NUMKB_BACKSPACE_BTN.png", 3});
    } else if (page == HEX || page == IPV6) {
        const char* s = "HEXKB_BUTTON.png";
        const std::vector<std::pair<std::string, int>> letters = {{"A", 30}, {"B", 48}, {"C", 46},
                                                                  {"D", 32}, {"E", 18}, {"F", 33}};
        for (int i = 0; i < 6; ++i)
            keys.push_back({letters[i].first, letters[i].second, 125 + 95 * (i % 3), 20 + 44 * (i / 3), 75, 40, s, 1});
        for (int i = 0; i < 9; ++i)
            keys.push_back({std::to_string(i + 1), 2 + i, 125 + 95 * (i % 3), 108 + 44 * (i / 3), 75, 40, s, 1});
        keys.push_back({"0", 11, 220, 240, 75, 40, s, 1});
        keys.push_back({"Del", 207, 110, 284, 40, 30, "HEXKB_DEL_BTN.png", 2});
        keys.push_back({"Del All", 202, 154, 284, 77, 30, "HEXKB_DELALL_BTN.png", 2});
        keys.push_back(page == HEX ? SKey{"-", 319, 235, 284, 40, 30, "HEXKB_DOT_BTN.png", 1}
                                   : SKey{":", 313, 235, 284, 40, 30, "HEXKB_DOT_BTN.png", 1});
        keys.push_back({"Apply", 201, 279, 284, 90, 30, "HEXKB_APPLY_BTN.png", 2});
        keys.push_back({"<-", 208, 373, 284, 40, 30, "HEXKB_BACKSPACE_BTN.png", 2});
    } else {
        const char* s = "IPV4KB_BUTTON.png";
        for (int i = 0; i < 9; ++i)
            keys.push_back({std::to_string(i + 1), 2 + i, 125 + 92 * (i % 3), 20 + 62 * (i / 3), 80, 50, s, 1});
        keys.push_back({"0", 11, 217, 206, 80, 50, s, 1});
        keys.push_back({"Del", 207, 85, 268, 50, 40, "IPV4KB_DEL_BTN.png", 3});
        keys.push_back({"Del All", 202, 139, 268, 77, 40, "IPV4KB_DELALL_BTN.png", 3});
        keys.push_back({".", 328, 220, 268, 50, 40, "IPV4KB_DOT_BTN.png", 1});
        keys.push_back({"Apply", 201, 274, 268, 90, 40, "IPV4KB_APPLY_BTN.png", 3});
        keys.push_back({"<-", 208, 368, 268, 50, 40, "IPV4KB_BACKSPACE_BTN.png", 3});
    }
    return keys;
}

struct SLayout {
    int mode;
    int titleFont;
    RECT title, input;  // x, y, w, h as left, top, right, bottom
    std::vector<SKey> first, symbols;
};

RECT xywh(int x, int y, int w, int h)
{
    return RECT{x, y, x + w, y + h};
}

std::vector<SLayout> layouts()
{
    const RECT textTitle = xywh(15, 3, 480, 18), textInput = xywh(15, 21, 480, 54);
    const RECT numTitle = xywh(80, 15, 350, 25), numInput = xywh(80, 40, 350, 35);
    std::vector<SLayout> all;
    for (int mode : {1, 2, 10, 11, 13})
        all.push_back({mode, 2, textTitle, textInput, textPage(kTextGeometry, false), textPage(kTextGeometry, true)});
    const std::pair<int, Numeric> numeric[] = {{3, IPV4}, {4, IPV6},   {5, HEX},    {6, NUMBER},
                                               {7, HEX},  {8, NUMBER}, {9, NUMBER}, {16, SCIENTIFIC}};
    for (const auto& n : numeric)
        all.push_back({n.first, 2, numTitle, numInput, numericPage(n.second), {}});
    all.push_back(
        {14, 3, xywh(2, 2, 230, 16), xywh(2, 18, 230, 35), textPage(kCompact, false), textPage(kCompact, true)});
    all.push_back(
        {15, 3, xywh(15, 15, 345, 25), xywh(15, 40, 345, 25), textPage(kSmall, false), textPage(kSmall, true)});
    return all;
}

void expectKeys(const std::vector<SKey>& want, int count, const QOKEYBOARD_KEY* keys)
{
    ASSERT_EQ(static_cast<int>(want.size()), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("key " + std::to_string(i) + " \"" + want[i].label + "\"");
        const QOKEYBOARD_KEY& k = keys[i];
        EXPECT_STREQ(want[i].label.c_str(), k.label);
        EXPECT_EQ(want[i].id, k.id);
        EXPECT_EQ(xywh(want[i].x, want[i].y, want[i].w, want[i].h), xywh(k.x, k.y, k.w, k.h));
        EXPECT_EQ(want[i].skin, k.skin ? std::string(k.skin) : std::string());
        EXPECT_EQ(want[i].font, k.font);
    }
}

RECT rectIn(HWND h)
{
    RECT rc{};
    GetWindowRect(h, &rc);
    return rc;
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        ASSERT_TRUE(m_fonts.ok());
        m_main = makeCommandWindow(700, 500, PIXEL_darkgray, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    HWND make(const QUOREDIT_DWADDDATA& data, DWORD style = 0, const char* text = "")
    {
        m_data = data;
        return makeKeyboard(m_main, &m_data, style, text);
    }
    int applies() const
    {
        int n = 0;
        for (const SCommand& c : m_commands)
            n += c.id == kKeyboardId && c.code == EDITN_APPLY;
        return n;
    }

    CKitSession m_kit;
    COwnFonts m_fonts;
    std::vector<SCommand> m_commands;
    QUOREDIT_DWADDDATA m_data{};
    HWND m_main = 0;
};

TEST_F(Keyboard, EveryBuiltInLayoutAndItsKeyChildren)
{
    for (const SLayout& l : layouts()) {
        SCOPED_TRACE("mode " + std::to_string(l.mode));
        HWND k = make(editData(l.mode));
        const QOKEYBOARD_TEMPLATE* t = nullptr;
        EXPECT_EQ(1, SendMessage(k, KBDM_GETTEMPLATE, static_cast<WPARAM>(l.mode), reinterpret_cast<LPARAM>(&t)));
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(l.titleFont, t->titleFont);
        EXPECT_EQ(l.title, xywh(t->titleX, t->titleY, t->titleW, t->titleH));
        EXPECT_EQ(l.input, xywh(t->inputX, t->inputY, t->inputW, t->inputH));
        {
            SCOPED_TRACE("first page");
            expectKeys(l.first, t->keyCount, t->keys);
        }
        {
            SCOPED_TRACE("symbol page");
            expectKeys(l.symbols, t->symbolCount, t->symbolKeys);
        }
        // The children: title, input line, and the key area from below the input line to the bottom.
        EXPECT_EQ(l.title, rectIn(GetDlgItem(k, KBD_ID_TITLE)));
        EXPECT_EQ(l.input, rectIn(GetDlgItem(k, KBD_ID_INPUT)));
        const RECT client = [&] {
            RECT rc{};
            GetClientRect(k, &rc);
            return rc;
        }();
        EXPECT_EQ((RECT{0, l.input.bottom, client.right, client.bottom}), rectIn(keyArea(k)));
        EXPECT_STREQ("keys container", GetWindowCaption(keyArea(k)));
        EXPECT_TRUE(GetWindowExStyle(keyArea(k)) & WS_EX_TRANSPARENT);
        int children = 0;
        for (HWND c = GetNextChild(keyArea(k), 0); c && c != HWND_INVALID; c = GetNextChild(keyArea(k), c))
            ++children;
        EXPECT_EQ(static_cast<int>(l.first.size()), children);
        for (const SKey& key : l.first) {
            SCOPED_TRACE("child \"" + key.label + "\"");
            HWND b = keyOf(k, key.id);
            ASSERT_NE(HWND_INVALID, b);
            EXPECT_EQ(xywh(key.x, key.y, key.w, key.h), rectIn(b));
            EXPECT_STREQ(key.label.c_str(), GetWindowCaption(b));
            EXPECT_EQ(m_fonts[key.font], GetWindowFont(b));
            const bool latched = key.id == 203 || key.id == 204 || key.id == 205;
            EXPECT_EQ(WS_VISIBLE | WS_TABSTOP | 0x8002u | (latched ? 0x0001u : 0u), GetWindowStyle(b) & 0xFFFFFFFFu);
            BITMAP* image = nullptr;
            SendMessage(b, VBTNM_GETIMAGE, reinterpret_cast<WPARAM>(&image), 0);
            if (key.skin.empty()) {
                EXPECT_EQ(nullptr, image);
            } else {
                ASSERT_NE(nullptr, image) << "the skin " << key.skin << " is loaded";
                EXPECT_EQ(static_cast<uint32_t>(key.h), image->bmHeight);
                EXPECT_GE(image->bmWidth, static_cast<uint32_t>(3 * key.w)) << "three cells";
            }
        }
        DestroyWindow(k);
    }
}

TEST_F(Keyboard, ModeZeroTwelveAndUnknownTypeUpperCaseOnTheSingleLineLayoutAndAcceptAll)
{
    const QOKEYBOARD_TEMPLATE* single = nullptr;
    HWND probe = make(editData(1));
    SendMessage(probe, KBDM_GETTEMPLATE, 1, reinterpret_cast<LPARAM>(&single));
    DestroyWindow(probe);
    for (int mode : {0, 12, 17, -3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        QUOREDIT_DWADDDATA data = editData(mode);
        data.minLength = 5;  // never checked
        data.maxLength = 6;
        HWND k = make(data);
        const QOKEYBOARD_TEMPLATE* t = nullptr;
        SendMessage(k, KBDM_GETTEMPLATE, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(&t));
        EXPECT_EQ(single, t);
        press(k, keysOf("AB"));
        EXPECT_EQ("AB", keyboardText(k));
        m_commands.clear();
        press(k, keysOf("!"));
        EXPECT_EQ(1, applies());
        DestroyWindow(k);
    }
}

TEST_F(Keyboard, KeyCharactersOfEveryId)
{
    HWND k = make(editData(1));
    std::map<int, std::string> want;
    for (int i = 0; i < 10; ++i)
        want[2 + i] = std::string(1, "1234567890"[i]);
    const std::pair<int, const char*> runs[] = {{16, "QWERTYUIOP"},  {30, "ASDFGHJKL"},   {44, "ZXCVBNM"},
                                                {301, "!#$%^&*()_"}, {311, "+=:;\"',~-"}, {320, "<>?/\\|`"},
                                                {327, "@."}};
    for (const auto& r : runs)
        for (int i = 0; r.second[i]; ++i)
            want[r.first + i] = std::string(1, r.second[i]);
    want[57] = " ";
    for (int id = -2; id <= 500; ++id) {
        SCOPED_TRACE("id " + std::to_string(id));
        char buf[16];
        std::memset(buf, 'x', sizeof buf);
        const int has = SendMessage(k, KBDM_GETKEYCHARS, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(buf));
        auto it = want.find(id);
        EXPECT_EQ(it != want.end() ? 1 : 0, has);
        EXPECT_EQ(it != want.end() ? it->second : std::string(), std::string(buf));
        EXPECT_EQ(has, SendMessage(k, KBDM_GETKEYCHARS, static_cast<WPARAM>(id), 0)) << "without a buffer";
    }
}

TEST_F(Keyboard, ExactlyOneOfCapsAndShiftGivesUpperCaseAndShiftIsOneShot)
{
    const struct {
        const char* typed;
        const char* text;
        int caps, shift;
    } rows[] = {
        {"AB", "ab", 0, 0}, {"[AB", "AB", 1, 0}, {"]AB", "Ab", 0, 0}, {"[]AB", "aB", 1, 0}, {"]]A", "a", 0, 0},
        {"[[A", "a", 0, 0}, {"]", "", 0, 1},     {"[]", "", 1, 1},    {"]1A", "1a", 0, 0},  {"$]1", "1", 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        HWND k = make(editData(1));
        press(k, keysOf(r.typed));
        EXPECT_EQ(r.text, keyboardText(k));
        const QOKEYBOARDDATA& s = keyboardState(k);
        EXPECT_EQ(r.caps, s.caps);
        EXPECT_EQ(r.shift, s.shift);
        for (const auto& key : {std::make_pair(204, r.caps), std::make_pair(203, r.shift)}) {
            int pushed = -1;
            SendMessage(keyOf(k, key.first), VBTNM_GETPUSHED, 0, reinterpret_cast<LPARAM>(&pushed));
            EXPECT_EQ(key.second, pushed) << "the pushed state of key " << key.first;
        }
        DestroyWindow(k);
    }
}

TEST_F(Keyboard, LabelsFollowCapsLockWhenTheKeysAreRebuiltOnly)
{
    HWND k = make(editData(1));
    EXPECT_STREQ("q", GetWindowCaption(keyOf(k, 16)));
    press(k, keysOf("]"));
    EXPECT_STREQ("q", GetWindowCaption(keyOf(k, 16))) << "Shift alone does not relabel";
    press(k, keysOf("A["));
    EXPECT_STREQ("Q", GetWindowCaption(keyOf(k, 16)));
    EXPECT_STREQ("Caps", GetWindowCaption(keyOf(k, 204)));
    press(k, keysOf("$"));
    EXPECT_EQ(HWND_INVALID, keyOf(k, 16)) << "the symbol page";
    EXPECT_STREQ("!", GetWindowCaption(keyOf(k, 301)));
    int pushed = 0;
    SendMessage(keyOf(k, 205), VBTNM_GETPUSHED, 0, reinterpret_cast<LPARAM>(&pushed));
    EXPECT_EQ(1, pushed);
    press(k, keysOf("$"));
    EXPECT_STREQ("Q", GetWindowCaption(keyOf(k, 16)));
    DestroyWindow(k);
}

TEST_F(Keyboard, NumericLayoutsIgnoreCapsShiftAndSymbol)
{
    for (int mode : {3, 4, 5, 6, 7, 8, 9, 16}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        HWND k = make(editData(mode));
        HWND area = keyArea(k);
        press(k, {KBD_KEY_CAPS, KBD_KEY_SHIFT, KBD_KEY_SYMBOL});
        const QOKEYBOARDDATA& s = keyboardState(k);
        EXPECT_EQ(0, s.caps);
        EXPECT_EQ(0, s.shift);
        EXPECT_EQ(0, s.symbol);
        EXPECT_EQ(area, keyArea(k)) << "no rebuild";
        press(k, keysOf("1"));
        EXPECT_EQ("1", keyboardText(k));
        DestroyWindow(k);
    }
}

TEST_F(Keyboard, ApplyRefusesThenCorrectsThenAcceptsAndAnotherKeyDisarms)
{
    QUOREDIT_DWADDDATA data = editData(1);
    data.minLength = 1;
    data.maxLength = 3;
    const struct {
        const char* typed;
        DWORD style;
        const char* text;
        int applies;
    } rows[] = {
        {"!", 0, "abcdef", 0},
        {"!!", 0, "abc", 0},
        {"!!!", 0, "abc", 1},
        {"!]!", 0, "abcdef", 0},
        {"!]!!", 0, "abc", 0},
        {"!!]!", 0, "abc", 1},
        {"!!!!", KBDS_NOAUTOFIX, "abcdef", 0},
        {"!", KBDS_NOAUTOCHECK, "abcdef", 1},
        {"!!!", KBDS_NOAUTOCHECK, "abcdef", 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.typed) + " style " + std::to_string(r.style));
        HWND k = make(data, r.style, "abcdef");
        m_commands.clear();
        press(k, keysOf(r.typed));
        EXPECT_EQ(r.text, keyboardText(k));
        EXPECT_EQ(r.applies, applies());
        for (const SCommand& c : m_commands)
            EXPECT_EQ((SCommand{kKeyboardId, EDITN_APPLY, k}), c);
        DestroyWindow(k);
    }
}

TEST_F(Keyboard, HexLengthsAreRoundedToWholePairsUnlessNeverChecked)
{
    const struct {
        int min, max;
        DWORD style;
        int wantMin, wantMax;
    } rows[] = {{4, 7, 0, 5, 8}, {0, 9, 0, 0, 11}, {2, 5, 0, 2, 5}, {-3, 1, 0, 0, 2}, {4, 7, KBDS_NOAUTOCHECK, 4, 7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.min) + ".." + std::to_string(r.max));
        QUOREDIT_DWADDDATA data = editData(KBD_MODE_HEXTEXT);
        data.minLength = r.min;
        data.maxLength = r.max;
        HWND k = make(data, r.style);
        EXPECT_EQ(r.wantMin, keyboardState(k).minLength);
        EXPECT_EQ(r.wantMax, keyboardState(k).maxLength);
        DestroyWindow(k);
    }
    QUOREDIT_DWADDDATA other = editData(KBD_MODE_BINTEXT);
    other.maxLength = 7;
    HWND k = make(other);
    EXPECT_EQ(7, keyboardState(k).maxLength) << "only the hex mode rounds";
    DestroyWindow(k);
}

TEST_F(Keyboard, StateTitleAndTheDefaultRecord)
{
    HWND k = makeKeyboard(m_main, nullptr, 0, "start");
    const QOKEYBOARDDATA& s = keyboardState(k);
    EXPECT_EQ(1, s.mode);
    EXPECT_STREQ("Text Editor", s.title);
    EXPECT_STREQ("Text Editor", GetWindowCaption(GetDlgItem(k, KBD_ID_TITLE)));
    EXPECT_EQ(1, s.clearPassword);
    EXPECT_EQ("start", keyboardText(k)) << "the input line starts with the caption";
    DestroyWindow(k);

    std::string longTitle(300, 't');
    QUOREDIT_DWADDDATA data = editData(1);
    data.title = &longTitle[0];
    k = make(data);
    EXPECT_EQ(std::string(127, 't'), keyboardState(k).title);
    setKeyboardText(k, "new");
    EXPECT_EQ("new", keyboardText(k));
    DestroyWindow(k);
}

TEST_F(Keyboard, PasswordDotsOnlyInThePasswordMode)
{
    for (int mode : {11, 1}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        HWND k = make(editData(mode), KBDS_PASSWORD | KBDES_SELECTALL | KBDS_DARK);
        const DWORD input = GetWindowStyle(GetDlgItem(k, KBD_ID_INPUT));
        EXPECT_EQ(mode == 11, (input & KBDS_PASSWORD) != 0);
        EXPECT_TRUE(input & KBDES_SELECTALL);
        EXPECT_TRUE(input & WS_TABSTOP);
        DestroyWindow(k);
    }
}

TEST_F(Keyboard, DarkColoursAndTheLightLines)
{
    SetWindowElementColorEx(m_main, FGC_CONTROL_NORMAL, PIXEL_red);
    for (DWORD style : {0u, KBDS_DARK}) {
        SCOPED_TRACE(style ? "dark" : "plain");
        HWND k = make(editData(1), style);
        const bool dark = style != 0;
        EXPECT_EQ(dark ? PIXEL_black : PIXEL_darkgray, GetWindowBkColor(k));
        EXPECT_EQ(dark ? PIXEL_black : GetWindowElementColorEx(m_main, BKC_HILIGHT_NORMAL),
                  GetWindowElementColorEx(k, BKC_HILIGHT_NORMAL));
        EXPECT_EQ(dark ? PIXEL_black : GetWindowElementColorEx(m_main, BKC_CONTROL_DISABLED),
                  GetWindowElementColorEx(k, BKC_CONTROL_DISABLED));
        EXPECT_EQ(dark ? PIXEL_lightwhite : PIXEL_red, GetWindowElementColorEx(k, FGC_CONTROL_NORMAL));
        for (int item : {FGC_CONTROL_DISABLED, FGC_HILIGHT_NORMAL})
            EXPECT_EQ(dark ? PIXEL_lightwhite : GetWindowElementColorEx(m_main, item),
                      GetWindowElementColorEx(k, item));
        for (int id : {KBD_ID_TITLE, KBD_ID_INPUT}) {
            HWND line = GetDlgItem(k, id);
            EXPECT_EQ(PIXEL_lightwhite, GetWindowBkColor(line));
            EXPECT_EQ(PIXEL_lightwhite, GetWindowElementColorEx(line, BKC_HILIGHT_NORMAL));
            EXPECT_EQ(PIXEL_black, GetWindowElementColorEx(line, FGC_CONTROL_NORMAL));
            EXPECT_EQ(PIXEL_black, GetWindowElementColorEx(line, FGC_HILIGHT_NORMAL));
        }
        HWND key = keyOf(k, 16);
        EXPECT_EQ(PIXEL_darkgray, GetWindowElementColorEx(key, FGC_CONTROL_DISABLED));
        EXPECT_EQ(PIXEL_black, GetWindowElementColorEx(key, FGC_HILIGHT_NORMAL));
        EXPECT_EQ(PIXEL_lightwhite, GetWindowElementColorEx(key, FGC_CONTROL_NORMAL));
        DestroyWindow(k);
    }
}

// ---- a keyboard whose layout query is answered with none ----

int noLayouts(HWND h, int message, WPARAM wParam, LPARAM lParam)
{
    if (message == KBDM_GETTEMPLATE) {
        if (lParam)
            *reinterpret_cast<const QOKEYBOARD_TEMPLATE**>(lParam) = nullptr;
        return 1;
    }
    WNDPROC own = GetMGWndProc(h);
    return own ? own(h, message, wParam, lParam) : 0;
}

TEST_F(Keyboard, WithoutALayoutTheKeyboardStaysEmptyAndInert)
{
    quorspec_cpluspluswnd_proc_ptr = noLayouts;
    HWND k = make(editData(1), 0, "kept");
    EXPECT_EQ(HWND(0), GetDlgItem(k, KBD_ID_TITLE));
    EXPECT_EQ(HWND(0), GetDlgItem(k, KBD_ID_INPUT));
    EXPECT_EQ(HWND_INVALID, keyArea(k));
    m_commands.clear();
    press(k, keysOf("A!!![$*"));
    EXPECT_EQ("", keyboardText(k)) << "no input line: the text queries answer 0";
    setKeyboardText(k, "x");
    EXPECT_EQ(0, applies());
    EXPECT_EQ(HWND_INVALID, keyArea(k)) << "Caps and Symbol build nothing";
    DestroyWindow(k);
    quorspec_cpluspluswnd_proc_ptr = nullptr;
}

}  // namespace

namespace {

TEST_F(Keyboard, NumberFiltersPlaceTheCaretBehindTheSignAndKeepOneDot)
{
    const struct {
        int mode;
        const char* start;
        int selStart, selEnd;
        const char* typed;
        const char* text;
    } rows[] = {
        {KBD_MODE_DECNUM, "-5", 0, 0, "1", "-15"},    {KBD_MODE_FLOATNUM, "-5", 0, 0, "1", "-15"},
        {KBD_MODE_FLOATNUM, "1.5", 3, 3, ".", "1.5"}, {KBD_MODE_FLOATNUM, "1.5", 1, 3, ".", "1."},
        {KBD_MODE_FLOATNUM, "1.5", 0, 1, ".", "1.5"}, {KBD_MODE_DECNUM, "12", 1, 1, ".", "12"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.start) + " typed " + r.typed);
        HWND k = make(editData(r.mode), 0, r.start);
        HWND line = GetDlgItem(k, KBD_ID_INPUT);
        SendMessage(line, KBDEM_SETSELSTART, 0, r.selStart);
        SendMessage(line, KBDEM_SETSELEND, 0, r.selEnd);
        press(k, keysOf(r.typed));
        EXPECT_EQ(r.text, keyboardText(k));
        DestroyWindow(k);
    }
}

}  // namespace
