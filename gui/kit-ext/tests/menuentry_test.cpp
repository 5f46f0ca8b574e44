// The own menu entry: the item lists and their limits, the 48-pixel layout
// with the active top menu expanded at the top, pen and Enter selection with
// the notice to the parent, the focus, and on the frame-buffer program's
// screen the skin's columns, the focus frame and the divider's two widths.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace guitest;

namespace {

// The build's configuration: thin frame 1, thick frame 4.
const int kThin = 1, kThick = 4;
// Height of one item. In an unexpanded list the item at index n spans client y 48n to 48(n + 1),
// so index 1 covers 48 to 96; most expected rectangles below are built from this.
const int kRow = 48;

// Returns the control's live record, not a copy. Tests keep the reference across messages and see
// the new state, as the layout test does over three VMEM_SETACTIVE calls. The reference ends with
// the window, and it relies on the pointer being kept in additional data 2.
const VMENUENTRYDATA& record(HWND h)
{
    return *reinterpret_cast<const VMENUENTRYDATA*>(GetWindowAdditionalData2(h));
}

// The start value -7 is no id used here, so a failing message that leaves the output untouched is
// told apart from one that stores -1. When rc is 0 the expectation compares id with itself; only a
// nonzero rc really checks something.
int idOf(HWND h, int message)
{
    int id = -7;
    int rc = SendMessage(h, message, reinterpret_cast<WPARAM>(&id), 0);
    EXPECT_EQ(rc == 0 ? id : -1, id) << "-1 stored when nothing is there";
    return rc == 0 ? id : -1;
}

// Items whose texts and icons live as long as the test.
class CItems {
public:
    QUORITEM text(int id, const char* caption, uint32_t mask = QUORITEM_MASK_TEXT | QUORITEM_MASK_FLAG)
    {
        // The item points into the stored string, not at the caption argument, so a QUORITEM from
        // here must not be used after its CItems is gone.
        m_texts.push_back(caption);
        return QUORITEM{id, mask, 0, const_cast<char*>(m_texts.back().c_str()), 0};
    }
    QUORITEM icon(int id, const char* caption)
    {
        // The bitmap stays empty because only its address is compared. The data value depends on
        // the id (id 2 gives 102), so a mix-up between two items shows.
        m_icons.push_back(BITMAP{});
        QUORITEM item = text(id, caption, QUORITEM_MASK_ALL);
        item.value = reinterpret_cast<DWORD_PTR>(&m_icons.back());
        item.data = 100 + static_cast<DWORD_PTR>(id);
        return item;
    }

private:
    // A deque leaves its elements in place when more are pushed at the end. A vector could move
    // them, and the c_str() and BITMAP addresses handed out earlier would dangle.
    std::deque<std::string> m_texts;
    std::deque<BITMAP> m_icons;
};

// An index equal to the current count appends; a smaller one inserts and shifts the later tops.
// The answer is 0 on success and -1 on refusal.
int addTop(HWND h, int index, const QUORITEM& item)
{
    return SendMessage(h, VMEM_ADDTOPMENU, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

// The top index travels in the low word and the sub index in the high word, so a sub index of -1
// arrives as 0xFFFF.
int addSub(HWND h, int top, int sub, const QUORITEM& item)
{
    return SendMessage(h, VMEM_ADDSUBMENU, MAKELONG(top, sub), reinterpret_cast<LPARAM>(&item));
}

// The control 140 x 400 at (0, 0) with a thin frame: client 139 x 398.
class MenuEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeMainWindow(300, 400);
        ASSERT_NE(HWND_INVALID, m_main);
        // Created without WS_VISIBLE: layout, selection and notices are tested on a hidden
        // control, and the one test that needs it shown calls ShowWindow itself.
        m_menu = CreateWindowEx("vmenuentry1", "", WS_THINFRAME | WS_TABSTOP, 0, 12, 0, 0, 140, 400, m_main, 0);
        ASSERT_NE(HWND_INVALID, m_menu);
        // This option is global and the pen test sets it to 1. Resetting it here lets the tests of
        // this fixture start with selection on release, whatever order they run in.
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 0;
    }
    // Runs before the members are destroyed, so the windows go while the kit session and the item
    // storage still exist.
    void TearDown() override { DestroyMainWindow(m_main); }

    // Tops 1, 2, 3; top 2 holds 21 and 22.
    void fill()
    {
        ASSERT_EQ(0, addTop(m_menu, 0, m_items.text(1, "A")));
        ASSERT_EQ(0, addTop(m_menu, 1, m_items.text(2, "B")));
        ASSERT_EQ(0, addTop(m_menu, 2, m_items.text(3, "C")));
        // The list index and the id differ: the top with id 2 sits at index 1, and that index is
        // what addSub needs.
        ASSERT_EQ(0, addSub(m_menu, 1, 0, m_items.text(21, "B1")));
        ASSERT_EQ(0, addSub(m_menu, 1, 1, m_items.text(22, "B2")));
    }
    int notices()
    {
        // Pumping first makes a notice that still waits in the queue count as well. The trace is
        // then restarted, so a call counts only what came since the previous one; a test must
        // start the trace once before its first call.
        kit_test_pump();
        int n = static_cast<int>(traced({VMEM_SELCHANGED}, m_main).size());
        kit_test_trace_start();
        return n;
    }
    // Sent straight to the control, with client coordinates that can be compared directly with the
    // rectangles in its record.
    void pen(int message, int x, int y) { SendMessage(m_menu, message, 0, MAKELONG(x, y)); }
    void tapAt(int x, int y)
    {
        pen(MSG_LBUTTONDOWN, x, y);
        pen(MSG_LBUTTONUP, x, y);
    }

    CKitSession m_kit;
    CItems m_items;
    HWND m_main = 0, m_menu = 0;
};

TEST_F(MenuEntry, ListsRefuseTheNinthEntryBadPlacesAndUsedIds)
{
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(0, addTop(m_menu, i, m_items.text(i + 1, "top")));
    // Id 9 is unused and index 8 equals the count, so the place and the id are both acceptable and
    // the limit of eight is the only reason to refuse. The ninth sub-item below works the same way
    // with id 200.
    EXPECT_EQ(-1, addTop(m_menu, 8, m_items.text(9, "ninth top")));
    for (int s = 0; s < 8; ++s)
        ASSERT_EQ(0, addSub(m_menu, 0, s, m_items.text(100 + s, "sub")));
    EXPECT_EQ(-1, addSub(m_menu, 0, 8, m_items.text(200, "ninth sub")));
    EXPECT_EQ(8, record(m_menu).topCount);
    EXPECT_EQ(8, record(m_menu).subCounts[0]);

    // The rows that test a place use the free id 300, and the rows that test an id use the free
    // place (1, 0). Id 104 belongs to the fifth item under top 0 and is still refused under top 1,
    // so ids are unique over the whole menu, not per list.
    const struct {
        const char* what;
        // For VMEM_ADDTOPMENU a is the index and b is not used; for VMEM_ADDSUBMENU they are the
        // top and the sub index.
        int message, a, b, id;
    } refused[] = {
        {"top index above the count", VMEM_ADDTOPMENU, 9, 0, 300},
        {"sub under a missing top", VMEM_ADDSUBMENU, 8, 0, 300},
        {"negative sub index", VMEM_ADDSUBMENU, 1, -1, 300},
        {"sub index above the count", VMEM_ADDSUBMENU, 1, 1, 300},
        {"a top's id again", VMEM_ADDSUBMENU, 1, 0, 3},
        {"a sub's id again", VMEM_ADDSUBMENU, 1, 0, 104},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        const QUORITEM item = m_items.text(r.id, "x");
        const WPARAM w = r.message == VMEM_ADDTOPMENU ? static_cast<WPARAM>(r.a) : MAKELONG(r.a, r.b);
        EXPECT_EQ(-1, SendMessage(m_menu, r.message, w, reinterpret_cast<LPARAM>(&item)));
    }
    // The place (1, 0) is free, so only the missing record can cause the refusal.
    EXPECT_EQ(-1, SendMessage(m_menu, VMEM_ADDSUBMENU, MAKELONG(1, 0), 0)) << "null record";
    // Checks that no refused call left a half-added entry under top 1.
    EXPECT_EQ(0, record(m_menu).subCounts[1]);
}

TEST_F(MenuEntry, InsertingAtTheFrontMovesTheOthersUnchanged)
{
    // Both items carry an icon, a text and data, so the loop below can compare every field after
    // the shift.
    const QUORITEM a = m_items.icon(1, "A"), b = m_items.icon(2, "B");
    ASSERT_EQ(0, addTop(m_menu, 0, a));
    ASSERT_EQ(0, addTop(m_menu, 1, b));
    ASSERT_EQ(0, addSub(m_menu, 1, 0, m_items.text(21, "B1")));
    // Inserting at index 0 pushes A to 1 and B to 2. B's sub-item list has to move from subs[1] to
    // subs[2] in the same step, or B1 would end up under A.
    ASSERT_EQ(0, addTop(m_menu, 0, m_items.text(5, "new")));
    const VMENUENTRYDATA& d = record(m_menu);
    ASSERT_EQ(3, d.topCount);
    EXPECT_EQ(5, d.tops[0].id);
    EXPECT_EQ(0, d.subCounts[0]);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const QUORITEM& want = i == 1 ? a : b;
        EXPECT_EQ(want.id, d.tops[i].id);
        EXPECT_EQ(want.value, d.tops[i].value) << "the icon pointer is kept";
        EXPECT_STREQ(want.text, d.tops[i].text);
        // This compares addresses, while EXPECT_STREQ before it compares characters: equal text at
        // another address means the control does not depend on the caller's string.
        EXPECT_NE(want.text, d.tops[i].text) << "the control's own copy";
        EXPECT_EQ(want.data, d.tops[i].data);
    }
    EXPECT_EQ(1, d.subCounts[2]);
    EXPECT_EQ(21, d.subs[2][0].id) << "sub-menu items move with their top";

    QUORITEM got{};
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_GETMENUDATA, 21, reinterpret_cast<LPARAM>(&got)));
    // The returned text is the control's own pointer, not a copy, so the caller must not free it
    // or keep it past a change of the item.
    EXPECT_EQ(d.subs[2][0].text, got.text);
    EXPECT_EQ(-1, SendMessage(m_menu, VMEM_GETMENUDATA, 99, reinterpret_cast<LPARAM>(&got)));
    // got still held item 21 from the successful call, so an id of 0 proves that the output is
    // cleared even when the lookup fails.
    EXPECT_EQ(0, got.id) << "cleared first";
    // The record carries id 23 while the message names 21: wParam finds the item and the record
    // replaces its id too. A second call with 21 therefore finds nothing.
    QUORITEM changed = m_items.text(23, "renamed", QUORITEM_MASK_TEXT);
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETMENUDATA, 21, reinterpret_cast<LPARAM>(&changed)));
    EXPECT_EQ(23, d.subs[2][0].id);
    EXPECT_STREQ("renamed", d.subs[2][0].text);
    EXPECT_EQ(-1, SendMessage(m_menu, VMEM_SETMENUDATA, 21, reinterpret_cast<LPARAM>(&changed))) << "id gone";
    EXPECT_EQ(-1, SendMessage(m_menu, VMEM_SETMENUDATA, 23, 0));
}

TEST_F(MenuEntry, ActiveTopExpandsAtTheTopAndTheOthersStackFromTheBottom)
{
    fill();
    const VMENUENTRYDATA& d = record(m_menu);
    // Client width. The divider takes its pixels from the right, so rows end at 139 - 1 = 138 with
    // the thin one and at 139 - 4 = 135 with the thick one.
    const int right = 139;
    // Nothing active: the tops from the top down, no sub-menu items, thin divider.
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ((RECT{0, kRow * t, right - kThin, kRow * (t + 1)}), d.topRects[t]);
    // A sub-item that is not shown has an empty rectangle.
    EXPECT_EQ((RECT{0, 0, 0, 0}), d.subRects[1][0]);

    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 22, 0));
    EXPECT_EQ(22, idOf(m_menu, VMEM_GETACTIVE));
    EXPECT_EQ(22, idOf(m_menu, VMEM_GETSELECT));
    const int r = right - kThick, bottom = 398;
    EXPECT_EQ((RECT{0, 0, r, kRow}), d.topRects[1]);
    EXPECT_EQ((RECT{0, kRow, r, 2 * kRow}), d.subRects[1][0]);
    EXPECT_EQ((RECT{0, 2 * kRow, r, 3 * kRow}), d.subRects[1][1]);
    // The inactive tops are placed upwards from the client bottom but keep their order: C takes
    // 350 to 398 and A takes 302 to 350, above it.
    EXPECT_EQ((RECT{0, bottom - kRow, r, bottom}), d.topRects[2]);
    EXPECT_EQ((RECT{0, bottom - 2 * kRow, r, bottom - kRow}), d.topRects[0]);

    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 2, 0));
    EXPECT_EQ((RECT{0, 0, right - kThin, kRow}), d.topRects[1]) << "a top menu active: thin again";

    // An unknown id is no error: the answer is still 0, and both the active item and the selection
    // are cleared, which brings back the plain list with B at 48 to 96.
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 77, 0));
    EXPECT_EQ(-1, idOf(m_menu, VMEM_GETACTIVE));
    EXPECT_EQ(-1, idOf(m_menu, VMEM_GETSELECT));
    EXPECT_EQ((RECT{0, kRow, right - kThin, 2 * kRow}), d.topRects[1]);
}

TEST_F(MenuEntry, PenSelectsOnReleaseOrPressAndNotifiesOnlyForAChange)
{
    fill();
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 2, 0));   // B at 0, B1 at 48, B2 at 96
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, -5, 0));  // tops at 0, 48, 96
    kit_test_trace_start();

    // Pressed on A (0 to 48) and released on B (48 to 96). Neither is selected, and the release
    // must also forget the pressed item, or a later release could pair with it.
    pen(MSG_LBUTTONDOWN, 20, 20);
    pen(MSG_LBUTTONUP, 20, 70);
    EXPECT_EQ(-1, idOf(m_menu, VMEM_GETSELECT)) << "down on one item, up on another";
    EXPECT_EQ(-1, record(m_menu).pressed.top);

    tapAt(20, 70);
    EXPECT_EQ(2, idOf(m_menu, VMEM_GETSELECT));
    EXPECT_EQ(1, notices());
    tapAt(20, 70);
    EXPECT_EQ(0, notices()) << "the selected item again";

    // B is (0, 48, 138, 96), and these points lie exactly on its sides. The hit test is strict: y
    // 48 is also A's bottom and y 96 also C's top, yet a press there picks neither neighbour.
    const struct {
        const char* what;
        int x, y;
    } edges[] = {{"top edge", 20, 48}, {"left edge", 0, 70}, {"right edge", 138, 70}, {"bottom edge", 20, 96}};
    for (const auto& e : edges) {
        SCOPED_TRACE(e.what);
        pen(MSG_LBUTTONDOWN, e.x, e.y);
        EXPECT_EQ(-1, record(m_menu).pressed.top) << "an edge hits nothing";
    }

    quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 1;
    pen(MSG_LBUTTONDOWN, 20, 20);
    EXPECT_EQ(1, idOf(m_menu, VMEM_GETSELECT)) << "the press selects";
    EXPECT_EQ(1, notices());
    // The release ends the first press, so the next line is a new press on an item that is already
    // selected.
    pen(MSG_LBUTTONUP, 20, 20);
    pen(MSG_LBUTTONDOWN, 20, 20);
    EXPECT_EQ(0, notices()) << "a press on the selected item";

    // Without the flag bit the item can still be selected, but the parent is not told. As the
    // fourth top it spans 144 to 192, so the press at y 160 lands in it.
    const QUORITEM quiet = m_items.text(4, "quiet", QUORITEM_MASK_TEXT);
    ASSERT_EQ(0, addTop(m_menu, 3, quiet));  // at 144
    pen(MSG_LBUTTONDOWN, 20, 160);
    EXPECT_EQ(4, idOf(m_menu, VMEM_GETSELECT));
    EXPECT_EQ(0, notices()) << "no mask 0x04";
}

TEST_F(MenuEntry, EnterConfirmsASelectionThatIsNotActiveAndAsksForIt)
{
    fill();
    ASSERT_EQ(0, addTop(m_menu, 3, m_items.text(4, "quiet", QUORITEM_MASK_TEXT)));
    kit_test_trace_start();
    auto enter = [&] {
        SendMessage(m_menu, MSG_KEYDOWN, SCANCODE_ENTER, 0);
        SendMessage(m_menu, MSG_KEYUP, SCANCODE_ENTER, 0);
    };
    enter();
    EXPECT_EQ(0, notices()) << "nothing selected";
    // VMEM_SETACTIVE selects the item as well, so Enter does have a selection here and stays quiet
    // only because that item is already active.
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 3, 0));
    enter();
    EXPECT_EQ(0, notices()) << "the active item";
    // With C active the tops are no longer at 48 times their index, so A's place is read from the
    // record.
    const RECT& a = record(m_menu).topRects[0];
    RECT focus{a.left + 1, a.top + 1, a.left + 2, a.top + 2};
    ASSERT_EQ(1, SendMessage(m_menu, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&focus)));
    EXPECT_EQ(1, idOf(m_menu, VMEM_GETSELECT));
    EXPECT_EQ(m_menu, GetFocusChild(m_main)) << "the control takes the focus";
    enter();
    EXPECT_EQ(1, notices());
    // A is still selected and still not active, so the key is the only difference from the Enter
    // that gave a notice.
    SendMessage(m_menu, MSG_KEYDOWN, 30, 0);
    SendMessage(m_menu, MSG_KEYUP, 30, 0);
    EXPECT_EQ(0, notices()) << "only Enter";

    const RECT& q = record(m_menu).topRects[3];
    focus = RECT{q.left + 1, q.top + 1, q.left + 2, q.top + 2};
    ASSERT_EQ(1, SendMessage(m_menu, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&focus)));
    enter();
    EXPECT_EQ(0, notices()) << "no mask 0x04";
}

TEST_F(MenuEntry, FocusMovesOverShownItemsAndLosingItDropsTheSelection)
{
    fill();
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 2, 0));
    ShowWindow(m_menu, SW_SHOW);
    const VMENUENTRYDATA& d = record(m_menu);
    RECT got{0, 0, 0, 0};
    ASSERT_EQ(1, SendMessage(m_menu, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(d.topRects[1], got);
    RECT next{0, 0, 0, 0};
    // wParam carries the current rectangle and lParam receives the next one. From B at 0 to 48 the
    // answer is B1 at 48 to 96, since A and C are stacked at the bottom.
    ASSERT_EQ(1,
              SendMessage(m_menu, MSG_GETDOWNINPUT, reinterpret_cast<WPARAM>(&got), reinterpret_cast<LPARAM>(&next)));
    EXPECT_EQ(d.subRects[1][0], next) << "the nearest item below";
    // Filled with ones so that the zeros expected below must have been written by the control.
    RECT above{1, 1, 1, 1};
    ASSERT_EQ(0, SendMessage(m_menu, MSG_GETUPINPUT, reinterpret_cast<WPARAM>(&got), reinterpret_cast<LPARAM>(&above)));
    EXPECT_EQ((RECT{0, 0, 0, 0}), above) << "nothing above the top";
    EXPECT_EQ(1, SendMessage(m_menu, MSG_ISFOCUSPARENT, 0, 0));

    // This rectangle overlaps B but reaches beyond its right edge, so an overlap alone is not
    // enough to select an item. The next call passes B1's exact rectangle, which is accepted.
    const RECT outside{0, 0, 300, 10};
    EXPECT_EQ(0, SendMessage(m_menu, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&outside)));
    ASSERT_EQ(1, SendMessage(m_menu, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&next)));
    EXPECT_EQ(21, idOf(m_menu, VMEM_GETSELECT));
    ASSERT_EQ(m_menu, GetFocusChild(m_main));

    // Taking the focus away clears only the selection. With nothing selected, MSG_GETFOCUSRECT
    // answers 0 afterwards.
    SetNullFocus(m_main);
    EXPECT_EQ(-1, idOf(m_menu, VMEM_GETSELECT)) << "losing the focus";
    EXPECT_EQ(2, idOf(m_menu, VMEM_GETACTIVE)) << "the active item stays";
    EXPECT_EQ(0, SendMessage(m_menu, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&got)));
}

TEST_F(MenuEntry, TheClientAreaLosesTheBorderOnAllButTheRightSide)
{
    RECT client{0, 0, 0, 0};
    GetClientRect(m_menu, &client);
    EXPECT_EQ((RECT{0, 0, 140 - kThin, 400 - 2 * kThin}), client);
    int x = 0, y = 0, wx = 0, wy = 0;
    ClientToScreen(m_menu, &x, &y);
    // Both points start at (0, 0), so their difference is the client area's offset inside the
    // window. One pixel on the left accounts for the whole lost width (140 - 139), which leaves
    // none for the right side.
    WindowToScreen(m_menu, &wx, &wy);
    EXPECT_EQ(kThin, x - wx);
    EXPECT_EQ(kThin, y - wy);
}

TEST(MenuEntryClass, RegisteredWithTheKitAndUnregisteredByItsFunction)
{
    CKitSession kit;
    ASSERT_TRUE(kit.ok());
    HWND main = makeMainWindow(100, 100, 0);
    HWND h = CreateWindowEx("VMenuEntry1", "", 0, 0, 1, 0, 0, 50, 50, main, 0);
    ASSERT_NE(HWND_INVALID, h);
    EXPECT_EQ(PIXEL_lightwhite, GetWindowBkColor(h));
    // The window goes before its class, so that no instance is left when the class is
    // unregistered.
    DestroyWindow(h);
    UnregisterVMenuEntry1();
    EXPECT_EQ(HWND_INVALID, CreateWindowEx("vmenuentry1", "", 0, 0, 1, 0, 0, 50, 50, main, 0));
    EXPECT_TRUE(RegisterVMenuEntry1());
    DestroyMainWindow(main);
}

// On the screen: the control at (0, 0), 140 x 400, thin frame, over a dark
// blue main window; its client area starts at (1, 1).
class MenuEntryScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_skin = GetStockBitmap("menuentry_top", 0, 0);
        ASSERT_NE(nullptr, m_skin);
        m_main = makeMainWindow(300, 400, WS_VISIBLE, PIXEL_darkblue);
        m_menu =
            CreateWindowEx("vmenuentry1", "", WS_VISIBLE | WS_THINFRAME | WS_TABSTOP, 0, 12, 0, 0, 140, 400, m_main, 0);
        ASSERT_NE(HWND_INVALID, m_menu);
        ASSERT_EQ(0, addTop(m_menu, 0, m_items.text(1, "A")));
        ASSERT_EQ(0, addTop(m_menu, 1, m_items.text(2, "B")));
        ASSERT_EQ(0, addTop(m_menu, 2, m_items.text(3, "C")));
        ASSERT_EQ(0, addSub(m_menu, 1, 0, m_items.text(21, "B1")));
        ASSERT_EQ(0, addSub(m_menu, 1, 1, m_items.text(22, "B2")));
        // Marks the whole control for repainting once the lists are filled, so the first shot
        // shows the items.
        InvalidateRect(m_menu, nullptr, TRUE);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    CShot shot()
    {
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The skin's column (inside its colour-keyed ring) left of the text, at
    // the item whose client top is y.
    int skinDiff(const CShot& s, int y, int column)
    {
        // The bitmap holds four state columns of equal width; the tests here compare 0 (normal), 1
        // (active) and 2 (focused).
        const int cell = static_cast<int>(m_skin->bmWidth) / 4;
        // On the screen, client (0, 0) is (1, 1), and one more pixel skips the ring: the row at
        // client y 48 is compared from (2, 50), 46 pixels high. The 58 columns end at x 60, before
        // the focus frame, which starts at 63.
        return countDiff(s, 2, 1 + y + 1, *m_skin, column * cell + 1, 1, 58, kRow - 2);
    }
    // A focused control answers with its highlight colour even for state 0, so the tests compare
    // with fg() before they move the focus in or after SetNullFocus.
    SRgb fg() { return rgbOf(static_cast<uint16_t>(GetVCtrlFgColor(m_menu, 0))); }

    CScreenSession m_screen{1, 300, 400};
    CItems m_items;
    const BITMAP* m_skin = nullptr;
    HWND m_main = 0, m_menu = 0;
};

TEST_F(MenuEntryScreen, RowsSkinColumnsAndTheThinDivider)
{
    // An expected count of 0 below means that no pixel of the rectangle has another colour. The
    // right and bottom sides are exclusive, so 139 to 140 is a single column.
    CShot s = shot();
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(0, skinDiff(s, kRow * t, 0)) << "normal";
    }
    // The divider: client x 138 (screen 139) over the whole client height.
    EXPECT_EQ(0, s.countOther(RECT{139, 1, 140, 399}, fg()));
    EXPECT_EQ(rgbOf(PIXEL_lightwhite), s.at(139 - 1, 300)) << "left of the divider: the background";
    // The border: top, left and bottom lines, none on the right.
    EXPECT_EQ(0, s.countOther(RECT{0, 0, 140, 1}, fg()));
    EXPECT_EQ(0, s.countOther(RECT{0, 0, 1, 400}, fg()));
    EXPECT_EQ(0, s.countOther(RECT{0, 399, 140, 400}, fg()));
    EXPECT_EQ(rgbOf(PIXEL_darkblue), s.at(140, 200)) << "the main window beside it";

    // B focused through the focus movement: column 2 and a dotted frame
    // around its text at client (65, 58) .. (130, 88).
    RECT inB{10, kRow + 10, 20, kRow + 20};
    ASSERT_EQ(1, SendMessage(m_menu, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&inB)));
    s = shot();
    EXPECT_EQ(0, skinDiff(s, kRow, 2)) << "focused";
    EXPECT_EQ(0, skinDiff(s, 0, 0));
    // The text box moved to screen coordinates and widened by three on each side: (63, 56, 134,
    // 92).
    const RECT textBox{1 + 65 - 3, 1 + kRow + 10 - 3, 1 + 130 + 3, 1 + kRow + 40 + 3};
    const RECT ink = inkBox(s, textBox, rgbOf(PIXEL_black));
    EXPECT_GT(ink.right - ink.left, 8) << "frame and text in black";
    EXPECT_EQ(textBox.left, ink.left) << "the frame three left of the text's box";
}

TEST_F(MenuEntryScreen, AnActiveSubItemOpensTheThickDividerTowardsThePage)
{
    ASSERT_EQ(0, SendMessage(m_menu, VMEM_SETACTIVE, 22, 0));
    InvalidateRect(m_menu, nullptr, TRUE);
    // Without the focus, B is drawn in its active column, not the focused one, and fg() yields the
    // normal colour.
    SetNullFocus(m_main);
    CShot s = shot();
    EXPECT_EQ(0, skinDiff(s, 0, 1)) << "B active at the top";
    EXPECT_EQ(0, skinDiff(s, 398 - kRow, 0)) << "C at the bottom";
    EXPECT_EQ(0, skinDiff(s, 398 - 2 * kRow, 0)) << "A above it";
    // B2 at client y 96: its frame F = (2, 101, 139, 141); the divider at
    // client x 135, 138 and (black) 137 is open from F.top to F.bottom.
    const int x = 1 + 139 - kThick, top = 1 + 2 * kRow + 5, bottom = 1 + 2 * kRow + 45;
    // On the screen x is 136, top is 102 and bottom is 142. The divider's left line is therefore
    // solid over y 1 to 101 and 143 to 398, with the gap beside B2.
    EXPECT_EQ(0, s.countOther(RECT{x, 1, x + 1, top}, fg()));
    EXPECT_EQ(0, s.countOther(RECT{x, bottom + 1, x + 1, 399}, fg()));
    // The divider's two right-hand lines are checked from three pixels below the client top, and
    // the black one also stops three pixels short of the bottom.
    EXPECT_EQ(0, s.countOther(RECT{1 + 138, 1 + 3, 1 + 139, top}, fg()));
    EXPECT_EQ(0, s.countOther(RECT{1 + 137, 1 + 3, 1 + 138, top}, rgbOf(PIXEL_black)));
    EXPECT_EQ(0, s.countOther(RECT{1 + 137, bottom + 1, 1 + 138, 399 - 3}, rgbOf(PIXEL_black)));
    // The frame's top lines (fg) run through the divider to the right edge;
    // its left and bottom shadow lines are black.
    EXPECT_EQ(0, s.countOther(RECT{1 + 2 + kThick, top, 1 + 139, top + 2}, fg()));
    EXPECT_EQ(0, s.countOther(RECT{1 + 2, top, 1 + 3, bottom}, rgbOf(PIXEL_black)));
    // The second shadow column is one pixel shorter at both ends than the first: y 103 to 140
    // against 102 to 141.
    EXPECT_EQ(0, s.countOther(RECT{1 + 3, top + 1, 1 + 4, bottom - 1}, rgbOf(PIXEL_black)));
    EXPECT_EQ(0, s.countOther(RECT{1 + 2, bottom - 2, 1 + 139, bottom}, rgbOf(PIXEL_black)));
    EXPECT_EQ(rgbOf(PIXEL_lightwhite), s.at(x, top + 20)) << "open beside the current item";
}

}  // namespace
