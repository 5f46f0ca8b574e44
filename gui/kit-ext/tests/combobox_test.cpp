// The own combo box: its item list with the current and the chosen index,
// the growth of its array, the extra rows, the text and arrow boxes, taps
// through the frame-buffer program and the kit's drop-down dialog of a bare
// box.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace guitest;

namespace {

const int kComboBoxId = 23;
const gal_pixel kComboBoxBack = 0x2104, kComboBoxText = 0xFFE0, kScreen = 0x8410;

COMBOBOXITEM item(int id, const char* text)
{
    return COMBOBOXITEM{id, 6, 0, text};
}

HWND makeCombo(HWND parent, const VCOMBOBOX_ADDDATA* data, RECT rc = RECT{10, 10, 210, 40}, DWORD style = 0)
{
    HWND h = CreateWindowEx("vcombobox1", "Pick one", WS_VISIBLE | style, 0, kComboBoxId, rc.left, rc.top,
                            rc.right - rc.left, rc.bottom - rc.top, parent, reinterpret_cast<DWORD_PTR>(data));
    if (h != HWND_INVALID) {
        SetWindowBkColor(h, kComboBoxBack);
        SetWindowElementColorEx(h, FGC_CONTROL_NORMAL, kComboBoxText);
    }
    return h;
}

int add(HWND combo, int index, int id, const char* text)
{
    COMBOBOXITEM it = item(id, text);
    return SendMessage(combo, VCBM_ADDITEM_BYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&it));
}

struct SIndexAndId {
    int result, index, id;
};
SIndexAndId query(HWND combo, int message)
{
    SIndexAndId q{0, 7, 7};
    q.result = SendMessage(combo, message, reinterpret_cast<WPARAM>(&q.index), reinterpret_cast<LPARAM>(&q.id));
    return q;
}

std::string textAt(HWND combo, int index)
{
    COMBOBOXITEM it{};
    if (SendMessage(combo, VCBM_GETITEM_BYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&it)) != 0)
        return "(none)";
    return it.text ? it.text : "(null)";
}

class ComboBoxItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeMainWindow(300, 100);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }

    CKitSession m_kit;
    HWND m_main = 0;
};

TEST_F(ComboBoxItems, CurrentAndChosenFollowInsertsAndDeletes)
{
    const COMBOBOXITEM items[] = {item(1, "A"), item(2, "B"), item(3, "C")};
    VCOMBOBOX_ADDDATA data{nullptr, 3, items, {nullptr, nullptr, nullptr, nullptr}};
    HWND combo = makeCombo(m_main, &data);
    ASSERT_NE(HWND_INVALID, combo);
    ASSERT_EQ(0, SendMessage(combo, VCBM_SETACTIVE_BYINDEX, 1, 0));
    vcombobox_data(combo)->chosen = 2;  // as the drop list chooses

    ASSERT_EQ(0, add(combo, 0, 9, "Z"));
    EXPECT_EQ(2, query(combo, VCBM_GETACTIVE).index);
    EXPECT_EQ(3, query(combo, VCBM_GETSELECT).index);
    EXPECT_EQ(2, query(combo, VCBM_GETACTIVE).id) << "still B";

    ASSERT_EQ(0, SendMessage(combo, VCBM_DELITEM_BYINDEX, 2, 0));  // B
    const SIndexAndId current = query(combo, VCBM_GETACTIVE);
    EXPECT_EQ(-1, current.result);
    EXPECT_EQ(-1, current.index);
    EXPECT_EQ(-1, current.id);
    const SIndexAndId chosen = query(combo, VCBM_GETSELECT);
    EXPECT_EQ(0, chosen.result);
    EXPECT_EQ(2, chosen.index);
    EXPECT_EQ(3, chosen.id) << "C moved down";
    EXPECT_EQ("Z", textAt(combo, 0));
    EXPECT_EQ("C", textAt(combo, 2));
}

TEST_F(ComboBoxItems, InsertionPlacesAndTheArrayDoubles)
{
    HWND combo = makeCombo(m_main, nullptr);
    ASSERT_NE(HWND_INVALID, combo);
    const SIndexAndId empty = query(combo, VCBM_GETACTIVE);
    EXPECT_EQ(-1, empty.result);
    EXPECT_EQ(-1, empty.index);
    EXPECT_EQ(-1, empty.id);
    EXPECT_EQ(-1, add(combo, 1, 1, "x")) << "count + 1 of an empty box";
    EXPECT_EQ(0, vcombobox_data(combo)->capacity) << "a refused insertion makes no room";
    const int capacities[] = {2, 2, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(0, add(combo, i, 100 + i, nullptr)) << "inserting at count appends";
        EXPECT_EQ(capacities[i], vcombobox_data(combo)->capacity);
        EXPECT_EQ(-1, add(combo, i + 2, 1, "x")) << "count + 1 fails";
    }
    int count = 0;
    ASSERT_EQ(0, SendMessage(combo, VCBM_GETCOUNT, 0, reinterpret_cast<LPARAM>(&count)));
    EXPECT_EQ(9, count);
    EXPECT_EQ("", textAt(combo, 0)) << "a null text is kept as an empty one";
    ASSERT_EQ(0, add(combo, -5, 7, "last"));
    EXPECT_EQ("last", textAt(combo, 9)) << "a negative index appends";
    EXPECT_EQ(-1, SendMessage(combo, VCBM_ADDITEM_BYINDEX, 0, 0)) << "no item";
}

TEST_F(ComboBoxItems, LookupsByIdTakeTheFirstAndCopyTheText)
{
    HWND combo = makeCombo(m_main, nullptr);
    char text[] = "first";
    ASSERT_EQ(0, add(combo, -1, 5, text));
    ASSERT_EQ(0, add(combo, -1, 5, "second"));
    text[0] = 'F';
    COMBOBOXITEM got{};
    ASSERT_EQ(0, SendMessage(combo, VCBM_GETITEM_BYID, 5, reinterpret_cast<LPARAM>(&got)));
    EXPECT_STREQ("first", got.text) << "the box keeps its own copy";
    EXPECT_EQ(0, SendMessage(combo, VCBM_GETITEM_BYID, 5, 0)) << "no output is fine";
    COMBOBOXITEM changed = item(6, "changed");
    ASSERT_EQ(0, SendMessage(combo, VCBM_SETITEM_BYID, 5, reinterpret_cast<LPARAM>(&changed)));
    EXPECT_EQ("changed", textAt(combo, 0));
    EXPECT_EQ("second", textAt(combo, 1));
    ASSERT_EQ(0, SendMessage(combo, VCBM_SETACTIVE_BYID, 5, 0));
    EXPECT_EQ(1, query(combo, VCBM_GETACTIVE).index) << "now the only item with id 5";
    EXPECT_EQ(1, query(combo, VCBM_GETSELECT).index);
    for (int message : {VCBM_GETITEM_BYID, VCBM_SETITEM_BYID, VCBM_DELITEM_BYID, VCBM_SETACTIVE_BYID}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(-1, SendMessage(combo, message, 99, reinterpret_cast<LPARAM>(&changed)));
    }
    EXPECT_EQ(-1, SendMessage(combo, VCBM_SETACTIVE_BYINDEX, 2, 0));
    EXPECT_EQ(-1, SendMessage(combo, VCBM_DELITEM_BYINDEX, static_cast<WPARAM>(-1), 0));
    ASSERT_EQ(0, SendMessage(combo, VCBM_DELITEM_BYID, 6, 0));
    EXPECT_EQ("second", textAt(combo, 0));
    EXPECT_EQ(0, query(combo, VCBM_GETACTIVE).index);
    ASSERT_EQ(0, SendMessage(combo, VCBM_RESET, 0, 0));
    EXPECT_EQ(-1, query(combo, VCBM_GETACTIVE).result);
    EXPECT_EQ("(none)", textAt(combo, 0));
}

TEST_F(ComboBoxItems, ExtraRowsNeedTheirTextAndCountInTheListHeight)
{
    const COMBOBOXITEM items[] = {item(1, "A"), item(2, "B")};
    VCOMBOBOX_ADDDATA data{nullptr, 2, items, {nullptr, nullptr, "Save", "Save as ..."}};
    HWND combo = makeCombo(m_main, &data);
    ASSERT_NE(HWND_INVALID, combo);
    const int r = GetWindowFont(combo)->size + 5;
    int v = -7;
    ASSERT_EQ(0, SendMessage(combo, VCBM_GETDROPITEM_HEIGHT, 0, reinterpret_cast<LPARAM>(&v)));
    EXPECT_EQ(r, v);
    auto listHeight = [&](WPARAM withTitle) {
        int h = -7;
        EXPECT_EQ(0, SendMessage(combo, VCBM_GETDROPLIST_HEIGHT, withTitle, reinterpret_cast<LPARAM>(&h)));
        return h;
    };
    EXPECT_EQ(r * 4, listHeight(0)) << "two items, save and reserve rows";
    EXPECT_EQ(r + 2 + r * 4, listHeight(1));

    EXPECT_EQ(-1, SendMessage(combo, VCBM_ENABLEDEL, 0, 1)) << "no delete text";
    EXPECT_EQ(0, SendMessage(combo, VCBM_ENABLEDEL, 0, 0)) << "hiding always works";
    EXPECT_EQ(0, SendMessage(combo, VCBM_ENABLESAVE, 0, 0));
    EXPECT_EQ(r * 3, listHeight(0));
    EXPECT_EQ(0, SendMessage(combo, VCBM_ENABLESAVE, 0, 5));
    EXPECT_EQ(r * 4, listHeight(0));
    int open = -7;
    ASSERT_EQ(0, SendMessage(combo, VCBM_GETDROPDOWN, 0, reinterpret_cast<LPARAM>(&open)));
    EXPECT_EQ(0, open);
    EXPECT_EQ(-1, SendMessage(combo, VCBM_SHOWDROPDOWN, 0, 0)) << "nothing open to close";
}

TEST(ComboBoxGeometry, TheArrowBoxIsAtMostTwentyHighAndCentred)
{
    // h = min(height, 20), w = h * 0.8 + 4; the text box ends a pixel before the arrow box.
    const struct {
        int height;
        RECT arrow;
    } rows[] = {
        {30, RECT{200 - 20, 5, 200, 25}},
        {10, RECT{200 - 12, 0, 200, 10}},
        {20, RECT{200 - 20, 0, 200, 20}},
        {25, RECT{200 - 20, 2, 200, 22}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.height);
        const RECT client{0, 0, 200, r.height};
        RECT text, arrow;
        vpaint_get_ctrlbox(&client, &text, &arrow);
        EXPECT_EQ(r.arrow, arrow);
        EXPECT_EQ((RECT{0, 0, r.arrow.left - 1, r.height}), text);
    }
}

// The kit drop-down runs its own loop; a hook on every delivery runs the
// test's script from inside it, once the dialog has its list.
std::function<void(HWND)> g_script;
HWND g_dialog = 0;
constexpr int kRunScript = MSG_USER + 500;

int scriptHook(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRunScript) {
        if (g_script)
            g_script(hWnd);
        return 0;
    }
    WNDPROC own = GetMGWndProc(hWnd);
    const int result = own ? own(hWnd, message, wParam, lParam) : 0;
    if (message == MSG_INITDIALOG) {
        g_dialog = hWnd;
        PostMessage(hWnd, kRunScript, 0, 0);
    }
    return result;
}

class ComboBoxOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeCommandWindow(640, 400, kScreen, &m_commands);
        ASSERT_NE(HWND_INVALID, m_main);
        quorspec_cpluspluswnd_proc_ptr = scriptHook;
        g_dialog = 0;
    }
    void TearDown() override
    {
        quorspec_cpluspluswnd_proc_ptr = nullptr;
        g_script = nullptr;
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 0;
        DestroyMainWindow(m_main);
    }
    bool pen(const char* what, int x, int y)
    {
        const std::string line = std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
        return m_screen.input(line, what[0] == 'd' ? MSG_LBUTTONDOWN : MSG_LBUTTONUP);
    }
    // A row of the open drop-down, by its id in the list's container.
    static HWND row(HWND dialog, int id)
    {
        HWND list = GetDlgItem(dialog, 101);
        return GetDlgItem(GetDlgItem(list, VCL_ID_CONTAINER), id);
    }
    void tapWindow(HWND h)
    {
        ASSERT_TRUE(IsWindow(h));
        RECT rc{0, 0, 0, 0};
        GetClientRect(h, &rc);
        int x = rc.right / 2, y = rc.bottom / 2;
        ClientToScreen(h, &x, &y);
        EXPECT_TRUE(pen("tap", x, y));
    }
    HWND makeAbc()
    {
        static const COMBOBOXITEM items[] = {item(1, "Alpha"), item(2, "Beta"), item(3, "Gamma")};
        static VCOMBOBOX_ADDDATA data{nullptr, 3, items, {nullptr, "Delete", nullptr, nullptr}};
        HWND combo = makeCombo(m_main, &data);
        EXPECT_EQ(0, SendMessage(combo, VCBM_SETACTIVE_BYINDEX, 1, 0));
        return combo;
    }
    int clicks(HWND combo) { return static_cast<int>(traced({VCBM_TEXTCLICK, VCBM_ARROWCLICK}, combo).size()); }

    CScreenSession m_screen{4, 640, 400};
    std::vector<SCommand> m_commands;
    HWND m_main = 0;
};

TEST_F(ComboBoxOnScreen, TheCurrentTextAndTheArrow)
{
    HWND combo = makeAbc();
    ASSERT_NE(HWND_INVALID, combo);
    InvalidateRect(combo, nullptr, TRUE);
    CShot shot;
    ASSERT_TRUE(m_screen.dump(&shot));
    // Box (10, 10)-(210, 40): the arrow box 20 x 20 at (190, 15), the text box up to x 189.
    const RECT textBox{10, 10, 189, 40};
    EXPECT_EQ(0, countDiffText(shot, textBox, "Beta", GetWindowFont(combo), kComboBoxText, kComboBoxBack,
                               DT_LEFT | DT_SINGLELINE | DT_VCENTER));
    // The triangle from (192, 18) and (208, 18) down to (200, 34).
    const RECT ink = inkBox(shot, RECT{190, 15, 210, 35}, rgbOf(kComboBoxText));
    EXPECT_EQ(18, ink.top);
    EXPECT_EQ(192, ink.left);
    EXPECT_GE(ink.right, 208);
    EXPECT_LE(ink.bottom, 35);
    EXPECT_GE(ink.bottom, 33);
    EXPECT_EQ(0, shot.countOther(RECT{190, 10, 210, 18}, rgbOf(kComboBoxBack))) << "above the triangle";

    // Without a current item only the arrow is drawn.
    ASSERT_EQ(0, SendMessage(combo, VCBM_DELITEM_BYINDEX, 1, 0));
    InvalidateRect(combo, nullptr, TRUE);
    ASSERT_TRUE(m_screen.dump(&shot));
    EXPECT_EQ(0, shot.countOther(textBox, rgbOf(kComboBoxBack)));
    EXPECT_EQ(ink, inkBox(shot, RECT{190, 15, 210, 35}, rgbOf(kComboBoxText)));
}

TEST_F(ComboBoxOnScreen, APressAndReleaseOnDifferentBoxesFiresNothing)
{
    HWND combo = makeAbc();
    ASSERT_TRUE(pen("down", 50, 25));  // the text box
    ASSERT_TRUE(pen("up", 200, 25));   // the arrow box
    kit_test_pump();
    EXPECT_EQ(0, clicks(combo));
    ASSERT_TRUE(pen("down", 200, 25));
    ASSERT_TRUE(pen("up", 50, 25));
    kit_test_pump();
    EXPECT_EQ(0, clicks(combo));
    EXPECT_EQ(0, g_dialog);
    // The edges belong to neither box.
    ASSERT_TRUE(pen("tap", 10, 25));
    kit_test_pump();
    EXPECT_EQ(0, clicks(combo));
    // Disabled: no taps at all.
    EnableWindow(combo, FALSE);
    ASSERT_TRUE(pen("tap", 50, 25));
    kit_test_pump();
    EXPECT_EQ(0, clicks(combo));
}

TEST_F(ComboBoxOnScreen, ATapOpensTheKitDropDownAndAChoiceReachesTheParent)
{
    HWND combo = makeAbc();
    ASSERT_NE(HWND_INVALID, combo);
    int open = -1, border = -1;
    CShot shot;
    g_script = [&](HWND dialog) {
        SendMessage(combo, VCBM_GETDROPDOWN, 0, reinterpret_cast<LPARAM>(&open));
        EXPECT_EQ(-1, SendMessage(combo, VCBM_SHOWDROPDOWN, 0, 1)) << "one is open";
        ASSERT_TRUE(m_screen.dump(&shot));
        border = GetWindowElementMetricsEx(dialog, MWM_BORDER);
        tapWindow(row(dialog, VCL_ID_FIRSTITEM + 2));
    };
    ASSERT_TRUE(pen("tap", 200, 25));
    kit_test_pump();
    ASSERT_NE(0, g_dialog) << "the drop-down ran";
    EXPECT_EQ(1, open);
    EXPECT_FALSE(IsWindow(g_dialog)) << "and has ended";
    EXPECT_EQ(std::vector<SCommand>{(SCommand{kComboBoxId, VCLN_ITEM, combo})}, m_commands);
    EXPECT_EQ(2, query(combo, VCBM_GETSELECT).index);
    EXPECT_EQ(1, query(combo, VCBM_GETACTIVE).index) << "the owner decides";
    SendMessage(combo, VCBM_GETDROPDOWN, 0, reinterpret_cast<LPARAM>(&open));
    EXPECT_EQ(0, open);

    // The dialog of the template: 200 x 250 at (300, 115), black outline,
    // the box's caption in its caption box, the title row below with the
    // current text.
    const int r = GetWindowFont(combo)->size + 5;
    SCOPED_TRACE(border);
    for (const POINT p : {POINT{300, 115}, POINT{499, 364}, POINT{300, 240}, POINT{420, 364}})
        EXPECT_EQ(rgbOf(PIXEL_black), shot.at(p.x, p.y));
    EXPECT_EQ(rgbOf(kScreen), shot.at(299, 115)) << "nothing outside";
    if (border > 1) {
        EXPECT_EQ(rgbOf(PIXEL_lightgray), shot.at(301, 240)) << "the inner outline";
    }
    const int clientTop = 115 + border + GetWindowFont(combo)->size + 2;
    EXPECT_GT(shot.countOther(RECT{300 + border, 115 + border, 500 - border, clientTop},
                              rgbOf(GetWindowElementColor(BKC_CAPTION_NORMAL))),
              0)
        << "the caption text";
    // The title row: white with the current text right-aligned in black.
    EXPECT_EQ(0, countDiffText(shot, RECT{300 + border + 1, clientTop, 500 - border - 1, clientTop + r}, "Beta",
                               GetWindowFont(combo), PIXEL_black, PIXEL_lightwhite,
                               DT_RIGHT | DT_SINGLELINE | DT_VCENTER));
}

TEST_F(ComboBoxOnScreen, EscapeTheFrameAndTheTitleRowCloseSilently)
{
    HWND combo = makeAbc();
    const std::function<void(HWND)> closers[] = {
        [&](HWND) { EXPECT_EQ(0, SendMessage(combo, VCBM_SHOWDROPDOWN, 0, 0)); },
        [&](HWND) { EXPECT_TRUE(m_screen.input("key 1", MSG_KEYDOWN)); },
        [&](HWND) { EXPECT_TRUE(m_screen.input("tap 400 118", MSG_NCLBUTTONUP)); },  // the caption
        [&](HWND dialog) { tapWindow(row(dialog, VCL_ID_TITLE)); },
    };
    int n = 0;
    for (const auto& close : closers) {
        SCOPED_TRACE(n++);
        g_dialog = 0;
        g_script = close;
        ASSERT_EQ(0, SendMessage(combo, VCBM_SHOWDROPDOWN, 0, 1));
        kit_test_pump();
        EXPECT_NE(0, g_dialog);
        EXPECT_FALSE(IsWindow(g_dialog));
        EXPECT_TRUE(m_commands.empty());
        EXPECT_EQ(1, query(combo, VCBM_GETSELECT).index);
    }
}

TEST_F(ComboBoxOnScreen, EnterTapsTheArrowAndActOnPressFiresOnThePress)
{
    HWND combo = makeAbc();
    SetFocusChild(combo);
    g_script = [&](HWND) { SendMessage(combo, VCBM_SHOWDROPDOWN, 0, 0); };
    ASSERT_TRUE(m_screen.input("key 28", MSG_KEYUP));
    kit_test_pump();
    EXPECT_NE(0, g_dialog) << "Enter opened it";
    bool atArrow = false;
    KIT_TRACE_ENTRY e;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        atArrow = atArrow || (e.hwnd == combo && e.message == MSG_LBUTTONDOWN && e.wParam == 28 &&
                              e.lParam == MAKELONG(200 - 10, 15));
    EXPECT_TRUE(atArrow) << "at the centre of the arrow box";

    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 1;
    g_dialog = 0;
    ASSERT_TRUE(pen("down", 50, 25));
    kit_test_pump();
    EXPECT_NE(0, g_dialog) << "the press alone opened it";
}

}  // namespace
