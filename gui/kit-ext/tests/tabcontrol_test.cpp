// The own tab control: row layout (plain, compact, the current row moved next
// to the client area), client rectangle, the list with its shifting focus and
// current tab, tab picking by pen and Enter, the tabs as focus targets, and
// the band and focus frame on the screen of the frame-buffer program.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace guitest;

namespace {

// The build's configuration: caption height (also the least row height) 30,
// border 2, thick frame 4, thin frame 1.
const int kCaptionY = 30;

// Tabs whose natural size is their image's: the images count in the size and
// are never drawn, so a bitmap of that size without pixels will do.
class CTabs {
public:
    // Stores a bitmap header of the size and returns an item whose value is its address, so this
    // object must outlive the use of the items it made.
    QUORITEM image(int id, int w, int h)
    {
        m_images.push_back(BITMAP{});
        m_images.back().bmWidth = static_cast<uint32_t>(w);
        m_images.back().bmHeight = static_cast<uint32_t>(h);
        return QUORITEM{id, QUORITEM_MASK_VALUE, reinterpret_cast<DWORD_PTR>(&m_images.back()), nullptr, 0};
    }

private:
    // A deque, because push_back leaves the addresses of earlier elements valid; a vector could
    // move them and break the items already handed out.
    std::deque<BITMAP> m_images;
};

// The rectangle holds corners in the parent's client area, while the creation call wants a size:
// {10, 10, 410, 300} makes a control of 400 x 290. Null data makes one without tabs.
HWND makeTabs(HWND parent, DWORD style, RECT rc, const VTABCONTROL_ADDDATA* data = nullptr,
              const char* caption = "tabs")
{
    return CreateWindowEx("vtabcontrol1", caption, WS_VISIBLE | WS_TABSTOP | style, 0, 7, rc.left, rc.top,
                          rc.right - rc.left, rc.bottom - rc.top, parent, reinterpret_cast<DWORD_PTR>(data));
}

// Refers to the control's live record, not a copy, so a field read after a message shows what that
// message did.
const VTABCONTROLDATA& tabRecord(HWND h)
{
    return *reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(h));
}

int count(HWND h)
{
    // Starts at -1, so that a call that stores nothing is not taken for an empty list.
    int n = -1;
    EXPECT_EQ(0, SendMessage(h, VTCM_GETCOUNT, reinterpret_cast<WPARAM>(&n), 0));
    return n;
}

// The current (VTCM_GETACTIVE) or focus (VTCM_GETSELECT) tab's index, -1 for none.
int tabOf(HWND h, int message)
{
    // -7 is neither an index nor the -1 for none, so a failing call that still wrote to its
    // outputs would show.
    int index = -7, id = -7;
    if (SendMessage(h, message, reinterpret_cast<WPARAM>(&index), reinterpret_cast<LPARAM>(&id)) != 0) {
        EXPECT_EQ(-7, index) << "nothing stored";
        EXPECT_EQ(-7, id);
        return -1;
    }
    return index;
}

// The client area's offset inside the window and its size.
RECT clientInWindow(HWND h)
{
    // The origins of the client area and of the window are both converted to the screen, and their
    // difference is the offset. With one tab row and no border in a 400 x 200 control the result
    // is {0, 33, 400, 200}.
    int cx = 0, cy = 0, wx = 0, wy = 0;
    ClientToScreen(h, &cx, &cy);
    WindowToScreen(h, &wx, &wy);
    RECT c{0, 0, 0, 0};
    GetClientRect(h, &c);
    return RECT{cx - wx, cy - wy, cx - wx + c.right, cy - wy + c.bottom};
}

// Gives each test a running kit and a 600 x 400 main window. The window is destroyed in TearDown,
// while the kit session, a member, still runs; the bitmaps also live until after that.
class TabLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        m_main = makeMainWindow(600, 400);
        ASSERT_NE(HWND_INVALID, m_main);
    }
    void TearDown() override { DestroyMainWindow(m_main); }

    CKitSession m_kit;
    HWND m_main = 0;
    CTabs m_tabs;
};

// In plain layout the widest tab decides how many fit in a row. For the first case that is 86 + 8
// = 94, so 398 / 94 gives 4 and five tabs need two rows. The first takes 5 / 2 = 2 tabs of 199,
// the second 3 of 398 / 3 = 132, where the last one also gets the remainder and ends at 399.
TEST_F(TabLayout, RowsAndTabRectangles)
{
    // A 400 pixel wide control without borders: rows start at x 1 and are
    // 398 wide; natural sizes are the images plus 4 x 2.
    struct Row {
        const char* what;
        // With the compact style each tab keeps its natural width as a base. Images of 96, 96 and
        // 146 give 104 + 104 + 154 = 362; the next tab of 84 would pass 398 and starts a new row.
        // The 36 pixels left are shared as 12 each, so the tabs end at 117, 233 and 399.
        DWORD style;
        // Heights matter only above the least row height: an image 10 high stays within a row of
        // 30, one 40 high makes its row 42.
        std::vector<SIZE> images;
        // -1 for no current tab. Otherwise the row that holds this tab is placed last, and the
        // rows that were below it move up.
        int current;
        // In window coordinates and in the order of the items, not of the rows, so a moved row
        // shows as larger y values for its tabs.
        std::vector<RECT> tabs;
        // The bottom of the last row plus a band of 3 pixels: two rows of 30 end at 63.
        int tabAreaBottom;
    } rows[] = {
        {"plain: 5 tabs where 4 fit make rows of 2 and 3",
         0,
         {{86, 10}, {86, 10}, {86, 10}, {86, 10}, {86, 10}},
         -1,
         {{1, 0, 200, 30}, {200, 0, 399, 30}, {1, 30, 133, 60}, {133, 30, 265, 60}, {265, 30, 399, 60}},
         63},
        {"plain: a widest tab wider than the control gives every tab a row",
         0,
         {{500, 10}, {20, 10}, {20, 10}},
         -1,
         {{1, 0, 399, 30}, {1, 30, 399, 60}, {1, 60, 399, 90}},
         93},
        {"plain: the tallest tab gives its row's height",
         0,
         {{46, 10}, {46, 40}},
         -1,
         {{1, 0, 200, 42}, {200, 0, 399, 42}},
         45},
        {"plain: the current tab's row of three moves next to the client area",
         0,
         {{186, 10}, {186, 10}, {186, 10}, {186, 10}, {186, 10}, {186, 10}},
         0,
         {{1, 60, 200, 90},
          {200, 60, 399, 90},
          {1, 0, 200, 30},
          {200, 0, 399, 30},
          {1, 30, 200, 60},
          {200, 30, 399, 60}},
         93},
        {"plain: the current tab in the last row moves nothing",
         0,
         {{186, 10}, {186, 10}, {186, 10}, {186, 10}},
         3,
         {{1, 0, 200, 30}, {200, 0, 399, 30}, {1, 30, 200, 60}, {200, 30, 399, 60}},
         63},
        {"compact: rows filled greedily, the room left shared",
         VTCS_COMPACTTAB,
         {{96, 10}, {96, 10}, {146, 10}, {76, 10}},
         -1,
         {{1, 0, 117, 30}, {117, 0, 233, 30}, {233, 0, 399, 30}, {1, 30, 399, 60}},
         63},
        {"compact: tab 0 wider than the control forms the first row and ends at the edge",
         VTCS_COMPACTTAB,
         {{496, 10}, {36, 10}},
         -1,
         {{1, 0, 399, 30}, {1, 30, 399, 60}},
         63},
        {"compact: the current row moves down",
         VTCS_COMPACTTAB,
         {{186, 10}, {186, 10}, {96, 10}},
         2,
         {{1, 0, 200, 30}, {200, 0, 399, 30}, {1, 30, 399, 60}},
         63},
        {"compact: the current first row goes under the second",
         VTCS_COMPACTTAB,
         {{186, 10}, {186, 10}, {96, 10}},
         1,
         {{1, 30, 200, 60}, {200, 30, 399, 60}, {1, 0, 399, 30}},
         63},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<QUORITEM> items;
        for (size_t i = 0; i < r.images.size(); ++i)
            items.push_back(m_tabs.image(static_cast<int>(i), r.images[i].cx, r.images[i].cy));
        VTABCONTROL_ADDDATA data{static_cast<int>(items.size()), items.data()};
        HWND h = makeTabs(m_main, r.style, RECT{10, 10, 410, 300}, &data);
        ASSERT_NE(HWND_INVALID, h);
        // Must come before the rectangles are read, as making a tab current can reorder the rows.
        // The -1 cases also succeed and leave no current tab.
        ASSERT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYINDEX, static_cast<WPARAM>(r.current), 0));
        const VTABCONTROLDATA& d = tabRecord(h);
        // Fatal on a mismatch, since the loop below uses the control's count to index the expected
        // rectangles.
        ASSERT_EQ(static_cast<int>(r.tabs.size()), d.count);
        for (int i = 0; i < d.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r.tabs[i], d.rects[i]);
        }
        // The tab area covers the full 400 pixels, unlike the tabs, which leave one pixel free at
        // either side.
        EXPECT_EQ((RECT{0, 0, 400, r.tabAreaBottom}), d.tabArea);
        // The client area follows once the size is computed again.
        UpdateQOCtrlWindowSync(h, 1);
        // The client area begins where the tab area ends and reaches the window's bottom, 300 - 10
        // = 290.
        EXPECT_EQ((RECT{0, r.tabAreaBottom, 400, 290}), clientInWindow(h));
        DestroyWindow(h);
    }
}

// From the top down the window holds border, caption, tab area and client area, and each part that
// is absent takes no height. With a caption and one tab row the client area starts at 30 + 30 + 3
// = 63.
TEST_F(TabLayout, ClientRectangleWithCaptionAndBorders)
{
    QUORITEM one = m_tabs.image(1, 96, 10);
    VTABCONTROL_ADDDATA data{1, &one};
    // These bits choose the sides that get a border; the frame styles give its width. All three
    // together make 4 + 1 + 2 = 7, so the client area of the 300 x 200 window ends at 293 and 193.
    const DWORD allSides = VTCS_LEFTBORDER | VTCS_TOPBORDER | VTCS_RIGHTBORDER | VTCS_BOTTOMBORDER;
    const struct {
        const char* what;
        DWORD style;
        bool tabs;
        RECT client;  // in the 300 x 200 window
    } rows[] = {
        {"empty: the client area directly under the top", 0, false, {0, 0, 300, 200}},
        {"empty with caption: directly under the caption", WS_CAPTION, false, {0, kCaptionY, 300, 200}},
        {"empty with a border on top only", WS_BORDER | VTCS_TOPBORDER, false, {0, 2, 300, 200}},
        {"one tab row", 0, true, {0, kCaptionY + 3, 300, 200}},
        {"caption and tabs", WS_CAPTION, true, {0, 2 * kCaptionY + 3, 300, 200}},
        {"plain border on every side", WS_BORDER | allSides, true, {2, 2 + kCaptionY + 3, 298, 198}},
        {"thick frame on left and bottom",
         WS_THICKFRAME | VTCS_LEFTBORDER | VTCS_BOTTOMBORDER,
         true,
         {4, kCaptionY + 3, 300, 196}},
        {"thin frame on the right", WS_THINFRAME | VTCS_RIGHTBORDER, true, {0, kCaptionY + 3, 299, 200}},
        {"the frame styles add up",
         WS_THICKFRAME | WS_THINFRAME | WS_BORDER | allSides,
         true,
         {7, 7 + kCaptionY + 3, 293, 193}},
        {"frame styles without side bits draw no border", WS_THICKFRAME, true, {0, kCaptionY + 3, 300, 200}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        HWND h = makeTabs(m_main, r.style, RECT{20, 20, 320, 220}, r.tabs ? &data : nullptr);
        ASSERT_NE(HWND_INVALID, h);
        EXPECT_EQ(r.client, clientInWindow(h));
        const VTABCONTROLDATA& d = tabRecord(h);
        // Works back from the expected client top to the border's height. For the case with all
        // frame styles that is 40 - 33 - 0 = 7, for caption and tabs 63 - 33 - 30 = 0.
        const int borderTop = r.client.top - (r.tabs ? kCaptionY + 3 : 0) - ((r.style & WS_CAPTION) ? kCaptionY : 0);
        // Without WS_CAPTION the caption rectangle is still set: it lies directly under the border
        // with height 0.
        EXPECT_EQ(
            (RECT{r.client.left, borderTop, r.client.right, borderTop + ((r.style & WS_CAPTION) ? kCaptionY : 0)}),
            d.caption);
        if (!r.tabs) {
            EXPECT_EQ(0, d.tabArea.bottom - d.tabArea.top) << "an empty control has no tab area";
            EXPECT_EQ(-1, tabOf(h, VTCM_GETACTIVE));
            EXPECT_EQ(-1, tabOf(h, VTCM_GETSELECT));
        }
        DestroyWindow(h);
    }
}

// Takes one control through adding, replacing and deleting. The order matters, since each step
// counts on the list, the current tab and the focus tab that the steps before it left.
TEST_F(TabLayout, ArraysDoubleAndTheListShiftsFocusAndCurrent)
{
    HWND h = makeTabs(m_main, 0, RECT{0, 0, 500, 300});
    ASSERT_NE(HWND_INVALID, h);
    // A control without tabs has no room reserved; the first item makes room for two.
    EXPECT_EQ(0, tabRecord(h).capacity);
    char a[] = "A", b[] = "B", fresh[] = "new";
    // The 99 in the data field is there to show that it is dropped: reading the item back must
    // give 0.
    QUORITEM itemA{10, QUORITEM_MASK_TEXT, 0, a, 99}, itemB{20, QUORITEM_MASK_TEXT, 0, b, 99};
    EXPECT_EQ(0, SendMessage(h, VTCM_ADDITEM_BYINDEX, 0, reinterpret_cast<LPARAM>(&itemA)));
    EXPECT_EQ(2, tabRecord(h).capacity);
    EXPECT_EQ(0, SendMessage(h, VTCM_ADDITEM_BYINDEX, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&itemB)))
        << "below 0 appends";
    // B current, A the focus tab (through a focus rectangle inside A).
    ASSERT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYID, 20, 0));
    EXPECT_EQ(0, SendMessage(h, MSG_GETFOCUSRECT, 0, 0)) << "nothing focused yet";
    // A rectangle inside A, in client coordinates.
    const RECT tabA = tabRecord(h).rects[0], client = clientInWindow(h);
    // The record keeps tab rectangles in window coordinates and the focus message takes client
    // ones, so the client origin is subtracted. A tab above the client area therefore gets
    // negative y values.
    RECT wantA{tabA.left + 2 - client.left, tabA.top + 2 - client.top, tabA.left + 4 - client.left,
               tabA.top + 4 - client.top};
    // The answer 1 says that a target was found for the rectangle; tab A becomes the focus tab
    // while B stays the current one.
    ASSERT_EQ(1, SendMessage(h, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&wantA)));
    EXPECT_EQ(0, tabOf(h, VTCM_GETSELECT));
    // Inserting at 0: [new, A, B] with B still current and A still focused.
    QUORITEM itemNew{30, QUORITEM_MASK_TEXT, 0, fresh, 0};
    EXPECT_EQ(0, SendMessage(h, VTCM_ADDITEM_BYINDEX, 0, reinterpret_cast<LPARAM>(&itemNew)));
    // Both indexes follow their tabs: the insertion before them moves B from 1 to 2 and A from 0
    // to 1.
    EXPECT_EQ(2, tabOf(h, VTCM_GETACTIVE));
    EXPECT_EQ(1, tabOf(h, VTCM_GETSELECT));
    // The third item no longer fits in two entries, so the room doubles.
    EXPECT_EQ(4, tabRecord(h).capacity);
    // Three items and these six make nine, which passes 4 and then 8 entries.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(0, SendMessage(h, VTCM_ADDITEM_BYINDEX, 99, reinterpret_cast<LPARAM>(&itemNew))) << "beyond: appends";
    EXPECT_EQ(9, count(h));
    EXPECT_EQ(16, tabRecord(h).capacity) << "2, 4, 8, 16";
    for (int i = 9; i < 16; ++i)
        EXPECT_EQ(nullptr, tabRecord(h).items[i].text) << "entries from count on are zero";
    // Read back: the control's own text copy, data never stored.
    QUORITEM got{};
    ASSERT_EQ(0, SendMessage(h, VTCM_GETITEM_BYINDEX, 1, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(10, got.id);
    EXPECT_STREQ("A", got.text);
    // The control holds its own copy of the text, not the caller's buffer.
    EXPECT_NE(a, got.text);
    // What the read hands out is the control's own pointer, so the caller must not free or keep
    // it.
    EXPECT_EQ(tabRecord(h).items[1].text, got.text);
    EXPECT_EQ(0u, got.data);
    // 8 is the last index of nine items, and 9, the count itself, already fails.
    EXPECT_EQ(0, SendMessage(h, VTCM_GETITEM_BYINDEX, 8, 0)) << "a null record only checks the index";
    EXPECT_EQ(-1, SendMessage(h, VTCM_GETITEM_BYINDEX, 9, 0));
    EXPECT_EQ(-1, SendMessage(h, VTCM_GETITEM_BYID, 77, reinterpret_cast<LPARAM>(&got)));
    // Ids need not be unique: by id takes the first ("new" at 0, then 3 to 8).
    ASSERT_EQ(0, SendMessage(h, VTCM_DELITEM_BYINDEX, 0, 0));
    // The list is now [A, B, new x 6]; the deletion in front moved both marks down by one.
    EXPECT_EQ(1, tabOf(h, VTCM_GETACTIVE)) << "B";
    EXPECT_EQ(0, tabOf(h, VTCM_GETSELECT)) << "A";
    ASSERT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYID, 30, 0));
    // The first item with id 30 is at index 2, right after A and B.
    EXPECT_EQ(2, tabOf(h, VTCM_GETACTIVE));
    char other[] = "other";
    // The replacement brings its own id, so the item found as 30 must answer to 31 from then on.
    QUORITEM replaced{31, QUORITEM_MASK_TEXT | QUORITEM_MASK_FLAG, 0, other, 5};
    ASSERT_EQ(0, SendMessage(h, VTCM_SETITEM_BYID, 30, reinterpret_cast<LPARAM>(&replaced)));
    ASSERT_EQ(0, SendMessage(h, VTCM_GETITEM_BYID, 31, reinterpret_cast<LPARAM>(&got)));
    EXPECT_STREQ("other", got.text);
    EXPECT_EQ(QUORITEM_MASK_TEXT | QUORITEM_MASK_FLAG, got.mask);
    ASSERT_EQ(0, SendMessage(h, VTCM_GETITEM_BYINDEX, 3, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(30, got.id) << "only the first of the same id was replaced";
    // Deleting the current tab at 2 makes 1 current.
    ASSERT_EQ(0, SendMessage(h, VTCM_DELITEM_BYID, 31, 0));
    // The tab before the deleted one takes over.
    EXPECT_EQ(1, tabOf(h, VTCM_GETACTIVE));
    EXPECT_EQ(-1, SendMessage(h, VTCM_DELITEM_BYINDEX, static_cast<WPARAM>(count(h)), 0));
    EXPECT_EQ(-1, SendMessage(h, VTCM_DELITEM_BYID, 77, 0));
    EXPECT_EQ(-1, SendMessage(h, VTCM_SETITEM_BYINDEX, 0, 0)) << "null item";
    EXPECT_EQ(-1, SendMessage(h, VTCM_ADDITEM_BYINDEX, 0, 0)) << "null item";
    // The setters: outside the list or an unknown id leaves no current tab.
    for (WPARAM index : {static_cast<WPARAM>(-1), static_cast<WPARAM>(count(h))}) {
        // Made current again in each round, so that the -1 read afterwards comes from the setter
        // under test and not from the round before.
        ASSERT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYINDEX, 1, 0));
        EXPECT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYINDEX, index, 0));
        EXPECT_EQ(-1, tabOf(h, VTCM_GETACTIVE));
    }
    ASSERT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYINDEX, 1, 0));
    EXPECT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYID, 77, 0));
    EXPECT_EQ(-1, tabOf(h, VTCM_GETACTIVE));
    // Down to the last tab: deleting tab 0 while current leaves none.
    while (count(h) > 1)
        ASSERT_EQ(0, SendMessage(h, VTCM_DELITEM_BYINDEX, 1, 0));
    ASSERT_EQ(0, SendMessage(h, VTCM_SETACTIVE_BYINDEX, 0, 0));
    // There is no tab before index 0, so the rule that the preceding tab takes over ends at -1,
    // none.
    ASSERT_EQ(0, SendMessage(h, VTCM_DELITEM_BYINDEX, 0, 0));
    EXPECT_EQ(-1, tabOf(h, VTCM_GETACTIVE));
    EXPECT_EQ(-1, tabOf(h, VTCM_GETSELECT));
    // With the last tab gone the tab area loses its height too, band included.
    EXPECT_EQ(0, tabRecord(h).tabArea.bottom - tabRecord(h).tabArea.top);
    DestroyWindow(h);
}

// Damages the control's record in two ways, by taking it away whole and by taking one array out,
// and expects the same failure from all twelve list messages each time.
TEST_F(TabLayout, OwnMessagesFailWithoutTheirRecord)
{
    QUORITEM one = m_tabs.image(1, 40, 10);
    VTABCONTROL_ADDDATA data{1, &one};
    HWND h = makeTabs(m_main, 0, RECT{0, 0, 300, 200}, &data);
    ASSERT_NE(HWND_INVALID, h);
    // Not const, unlike tabRecord, because the test changes the record and has to put it back.
    auto* d = reinterpret_cast<VTABCONTROLDATA*>(GetWindowAdditionalData2(h));
    int n = -7;
    // A valid item and a valid output record, so that a -1 cannot come from a null argument to the
    // messages that add, replace or read an item.
    QUORITEM item = one, out{};
    // Sends the twelve messages in turn and collects their results, so one comparison covers them
    // all.
    const auto all = [&] {
        std::vector<int> results;
        for (int message : {VTCM_GETCOUNT, VTCM_ADDITEM_BYINDEX, VTCM_DELITEM_BYINDEX, VTCM_DELITEM_BYID,
                            VTCM_SETITEM_BYINDEX, VTCM_SETITEM_BYID, VTCM_GETITEM_BYINDEX, VTCM_GETITEM_BYID,
                            VTCM_GETACTIVE, VTCM_SETACTIVE_BYINDEX, VTCM_SETACTIVE_BYID, VTCM_GETSELECT}) {
            SCOPED_TRACE(message);
            // These three store their answer through a pointer in wParam; the others take an index
            // or an id there.
            const bool counts = message == VTCM_GETCOUNT || message == VTCM_GETACTIVE || message == VTCM_GETSELECT;
            const bool takes =
                message == VTCM_ADDITEM_BYINDEX || message == VTCM_SETITEM_BYINDEX || message == VTCM_SETITEM_BYID;
            // The tab's id is 1 and its index 0, so the deletions name a tab that the control has
            // when it is whole.
            const WPARAM w = counts ? reinterpret_cast<WPARAM>(&n) : (message == VTCM_DELITEM_BYID ? 1 : 0);
            const LPARAM l = takes ? reinterpret_cast<LPARAM>(&item) : reinterpret_cast<LPARAM>(&out);
            results.push_back(SendMessage(h, message, w, message == VTCM_GETACTIVE ? 0 : l));
        }
        return results;
    };
    // Without the record, and with tabs but an array missing.
    SetWindowAdditionalData2(h, 0);
    EXPECT_EQ(std::vector<int>(12, -1), all());
    EXPECT_EQ(0, SendMessage(h, VTCM_TABCHANGE, 0, 0)) << "never fails";
    EXPECT_EQ(0, SendMessage(h, MSG_NCPAINT, 0, 0)) << "paints nothing";
    SetWindowAdditionalData2(h, reinterpret_cast<DWORD_PTR>(d));
    RECT* rects = d->rects;
    d->rects = nullptr;
    EXPECT_EQ(std::vector<int>(12, -1), all());
    // Neither round wrote to the output, although every message was given valid storage where it
    // needs one in wParam.
    EXPECT_EQ(-7, n);
    // The array goes back before the window is destroyed, so the control ends with its record
    // complete; the count shows that it works again.
    d->rects = rects;
    EXPECT_EQ(0, SendMessage(h, VTCM_GETCOUNT, reinterpret_cast<WPARAM>(&n), 0));
    EXPECT_EQ(1, n);
    DestroyWindow(h);
}

// Picking, Enter and the focus rectangles on a control at (20, 30) of the
// main window: two tabs of 199 in one row, a button in the client area.
class TabInput : public TabLayout {
protected:
    // The base runs first, as the control needs the kit and the main window. Both tabs share one
    // row of 398, so they are (1, 0, 200, 30) and (200, 0, 399, 30).
    void SetUp() override
    {
        TabLayout::SetUp();
        m_items[0] = m_tabs.image(1, 46, 10);
        m_items[1] = m_tabs.image(2, 46, 10);
        VTABCONTROL_ADDDATA data{2, m_items};
        m_tab = makeTabs(m_main, 0, RECT{20, 30, 420, 230}, &data);
        ASSERT_NE(HWND_INVALID, m_tab);
        // Moves the client area below the tabs, to y 33, before the button is placed in it.
        UpdateQOCtrlWindowSync(m_tab, 1);
        // The position is in the control's client area: the button covers x 250 to 350 and y 100
        // to 140, which puts it under tab 1.
        m_button = CreateWindowEx("vbasebutton", "b", WS_VISIBLE | WS_TABSTOP, 0, 50, 250, 100, 100, 40, m_tab, 0);
        ASSERT_NE(HWND_INVALID, m_button);
        ASSERT_EQ(0, SendMessage(m_tab, VTCM_SETACTIVE_BYINDEX, 0, 0));
        // Dispatches what creating the windows has queued, so it does not turn up in a test's
        // trace.
        kit_test_pump();
    }
    // A non-client press at the window-coordinate point, as the parent hands it on.
    void nc(int message, int x, int y) { SendMessage(m_tab, message, 0, MAKELONG(20 + x, 30 + y)); }
    // Changes asked of the control since the trace was last started; restarting the trace resets
    // the count.
    std::vector<Ev> tabChanges() { return traced({VTCM_TABCHANGE}, m_tab); }
    QUORITEM m_items[2];
    HWND m_tab = 0, m_button = 0;
};

// A press has to lie inside a tab, off its edges, to pick it. The pick sets the focus tab, and
// VTCM_TABCHANGE follows only when that tab is not already the current one.
TEST_F(TabInput, PenPicksByStrictInsideAndAsksForTheChange)
{
    kit_test_trace_start();
    // x 200 is both the right edge of tab 0 and the left edge of tab 1.
    nc(MSG_NCLBUTTONDOWN, 200, 15);
    EXPECT_EQ(-1, tabOf(m_tab, VTCM_GETSELECT)) << "the line between two tabs picks neither";
    nc(MSG_NCLBUTTONDOWN, 1, 15);
    EXPECT_EQ(-1, tabOf(m_tab, VTCM_GETSELECT)) << "the tab's own edge";
    nc(MSG_NCLBUTTONDOWN, 100, 15);
    EXPECT_EQ(0, tabOf(m_tab, VTCM_GETSELECT)) << "the current tab: focus mark only";
    EXPECT_TRUE(tabChanges().empty());
    // The point lies in tab 1, so a release that picked would move the focus tab from 0 to 1.
    nc(MSG_NCLBUTTONUP, 300, 15);
    EXPECT_EQ(0, tabOf(m_tab, VTCM_GETSELECT)) << "only the press picks";
    nc(MSG_NCLBUTTONDOWN, 300, 15);
    EXPECT_EQ((std::vector<Ev>{{m_tab, VTCM_TABCHANGE}}), tabChanges());
    EXPECT_EQ(1, tabOf(m_tab, VTCM_GETACTIVE)) << "a bare control makes it current";
    // A press in the client area clears the focus tab.
    SendMessage(m_tab, MSG_LBUTTONDOWN, 0, MAKELONG(5, 100));
    // Only the focus mark goes; the current tab does not depend on where the focus is.
    EXPECT_EQ(-1, tabOf(m_tab, VTCM_GETSELECT));
    EXPECT_EQ(1, tabOf(m_tab, VTCM_GETACTIVE));
}

// With a focus tab, Enter is turned into a non-client press at that tab's centre and then takes
// the same way as the pen. Without one the key belongs to the focused child.
TEST_F(TabInput, EnterWorksAsThePenAtTheFocusTabsCentre)
{
    SetFocusChild(m_button);
    kit_test_trace_start();
    SendMessage(m_tab, MSG_KEYDOWN, SCANCODE_ENTER, 0);
    EXPECT_EQ((std::vector<Ev>{{m_button, MSG_KEYDOWN}}), traced({MSG_KEYDOWN}, m_button))
        << "without a focus tab Enter goes on to the focused child";
    // Picks tab 1, which makes it both focus tab and current. Tab 0 is then made current again, so
    // that Enter on the focus tab has a change to cause.
    nc(MSG_NCLBUTTONDOWN, 300, 15);
    EXPECT_EQ(0, GetFocusChild(m_tab)) << "a pick takes the focus from the children";
    ASSERT_EQ(0, SendMessage(m_tab, VTCM_SETACTIVE_BYINDEX, 0, 0));
    // Drops the deliveries of the pen press above; otherwise its press and its tab change would be
    // counted for Enter.
    kit_test_trace_start();
    EXPECT_EQ(0, SendMessage(m_tab, MSG_KEYDOWN, SCANCODE_ENTER, 0));
    KIT_TRACE_ENTRY e;
    // Shows that the press was seen at all, since the check inside the loop would pass unnoticed
    // if no entry matched.
    bool pen = false;
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        if (e.hwnd == m_tab && e.message == MSG_NCLBUTTONDOWN) {
            // Tab 1 is (200, 0, 399, 30): its centre (299, 15) in the parent.
            EXPECT_EQ(static_cast<uint32_t>(MAKELONG(20 + 299, 30 + 15)), static_cast<uint32_t>(e.lParam));
            pen = true;
        }
    EXPECT_TRUE(pen);
    EXPECT_EQ(1u, tabChanges().size());
    EXPECT_EQ(1, tabOf(m_tab, VTCM_GETACTIVE));
}

// Moves between the tabs and the button by direction messages, which take the rectangle to start
// from in wParam and store the one found in lParam. The control must treat its tabs and its
// children as one set of targets.
TEST_F(TabInput, TabsAreFocusTargetsAboveTheClientArea)
{
    // Client coordinates: the tabs lie above the client area (top 33).
    const RECT tab0{1, -33, 200, -3}, tab1{200, -33, 399, -3}, button{250, 100, 350, 140};
    RECT out{0, 0, 0, 0};
    RECT fromButton = button;
    ASSERT_EQ(
        1, SendMessage(m_tab, MSG_GETUPINPUT, reinterpret_cast<WPARAM>(&fromButton), reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ(tab1, out) << "the one above the button";
    // The rectangle that a direction message found is passed on unchanged as the new focus, so
    // both messages must use the same coordinates.
    ASSERT_EQ(1, SendMessage(m_tab, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ(1, tabOf(m_tab, VTCM_GETSELECT));
    // Focusing a tab also makes the control the focused child of its parent.
    EXPECT_EQ(m_tab, GetFocusChild(m_main));
    ASSERT_EQ(1, SendMessage(m_tab, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ(tab1, out);
    RECT fromTab = tab1;
    ASSERT_EQ(1,
              SendMessage(m_tab, MSG_GETLEFTINPUT, reinterpret_cast<WPARAM>(&fromTab), reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ(tab0, out);
    ASSERT_EQ(1,
              SendMessage(m_tab, MSG_GETDOWNINPUT, reinterpret_cast<WPARAM>(&fromTab), reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ(button, out) << "from a tab down to the child";
    EXPECT_EQ(
        0, SendMessage(m_tab, MSG_GETRIGHTINPUT, reinterpret_cast<WPARAM>(&fromTab), reinterpret_cast<LPARAM>(&out)));
    // The output held the button from the step before, so the zeros show that a failed search
    // clears it.
    EXPECT_EQ((RECT{0, 0, 0, 0}), out);
    // A child taking the focus clears the focus tab.
    ASSERT_EQ(1, SendMessage(m_tab, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&fromButton)));
    EXPECT_EQ(m_button, GetFocusChild(m_tab));
    EXPECT_EQ(-1, tabOf(m_tab, VTCM_GETSELECT));
    ASSERT_EQ(1, SendMessage(m_tab, MSG_GETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&out)));
    EXPECT_EQ(button, out);
    RECT nowhere{500, 500, 510, 510};
    // Takes the focus off the button first, so the failing request starts with no child focused.
    SetNullFocus(m_tab);
    EXPECT_EQ(0, SendMessage(m_tab, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&nowhere)));
    EXPECT_EQ(1, SendMessage(m_tab, MSG_ISFOCUSPARENT, 0, 0));
    // Losing the focus clears the focus tab and the children's focus.
    ASSERT_EQ(1, SendMessage(m_tab, MSG_SETFOCUSRECT, 0, reinterpret_cast<LPARAM>(&tab1)));
    SendMessage(m_tab, MSG_KILLFOCUS, 0, 0);
    // The focus tab was set just before, so this -1 comes from MSG_KILLFOCUS.
    EXPECT_EQ(-1, tabOf(m_tab, VTCM_GETSELECT));
}

// A command sent to the control must reach the parent with id, code and sender unchanged:
// MAKELONG(5, 9) carries id 5 in the low word and code 9 in the high one. 77 is no real window,
// just a value to recognise.
TEST_F(TabInput, CommandsOfChildrenGoToTheParent)
{
    std::vector<SCommand> commands;
    HWND sink = makeCommandWindow(500, 300, 0, &commands);
    VTABCONTROL_ADDDATA none{0, nullptr};
    HWND tab = makeTabs(sink, 0, RECT{0, 0, 300, 200}, &none);
    EXPECT_EQ(0, SendMessage(tab, MSG_COMMAND, MAKELONG(5, 9), 77));
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ((SCommand{5, 9, static_cast<HWND>(77)}), commands[0]);
    // Destroyed before the vector goes out of scope, as the window adds to it through a pointer.
    DestroyMainWindow(sink);
}

// The control at (10, 10) of the screen's main window: three tabs of 126 in
// one row (1, 127, 253, 379), 30 high, the band down to 33.
class TabScreen : public ::testing::Test {
protected:
    // The control is 390 - 10 = 380 wide, which leaves 378 for the row. Each tab needs 56 + 8 =
    // 64, so all three fit and get 378 / 3 = 126.
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_main = makeMainWindow(400, 200, WS_VISIBLE, PIXEL_darkblue);
        for (int i = 0; i < 3; ++i)
            m_items[i] = m_tabs.image(i + 1, 56, 10);
        VTABCONTROL_ADDDATA data{3, m_items};
        m_tab = makeTabs(m_main, 0, RECT{10, 10, 390, 190}, &data);
        ASSERT_NE(HWND_INVALID, m_tab);
        ASSERT_EQ(0, SendMessage(m_tab, VTCM_SETACTIVE_BYINDEX, 0, 0));
        UpdateQOCtrlWindowSync(m_tab, 1);
    }
    void TearDown() override { DestroyMainWindow(m_main); }
    // Converts the control's element colour the way the kit turns pixels into RGB, so it can be
    // compared exactly with a screenshot.
    SRgb colour(int item) { return rgbOf(static_cast<uint16_t>(GetWindowElementColorEx(m_tab, item))); }

    // Declared first and so destroyed last: the kit and the frame-buffer program outlive the
    // bitmaps.
    CScreenSession m_screen{1, 400, 200};
    CTabs m_tabs;
    QUORITEM m_items[3];
    HWND m_main = 0, m_tab = 0;
};

// Checks the pixels before and after a tap that moves the current tab from 0 to 2. Each region is
// tested by counting the pixels that are not in the expected colour, so 0 means that it is filled
// evenly.
TEST_F(TabScreen, ATapMakesTheTabCurrentWithItsBandAndFocusFrame)
{
    // The main window is at (0, 0), so adding the control's position turns its window coordinates
    // into those of the screenshot.
    const int x0 = 10, y0 = 10;
    const SRgb open = colour(BKC_CAPTION_ACTIVED), closed = colour(BKC_CAPTION_NORMAL), black = rgbOf(PIXEL_black);
    CShot s;
    ASSERT_TRUE(m_screen.dump(&s));
    // The region goes on through row 30, where a closed tab has its black bottom line; the open
    // tab has none there.
    EXPECT_EQ(0, s.countOther(RECT{x0 + 2, y0 + 1, x0 + 127, y0 + 31}, open)) << "tab 0 open, down into the band";
    EXPECT_EQ(0, s.countOther(RECT{x0 + 254, y0 + 1, x0 + 379, y0 + 30}, closed)) << "tab 2 closed";
    EXPECT_EQ(0, s.countOther(RECT{x0 + 253, y0 + 30, x0 + 380, y0 + 31}, black)) << "its bottom line";

    // The tap through the frame-buffer program: tab 2 becomes current.
    ASSERT_TRUE(m_screen.input("tap " + std::to_string(x0 + 316) + " " + std::to_string(y0 + 15), MSG_NCLBUTTONDOWN));
    // The input call returns once the press has been delivered; this dispatches what is still
    // queued before the state is read. The tapped x 316 is the middle of tab 2, (253 + 379) / 2.
    kit_test_pump();
    EXPECT_EQ(2, tabOf(m_tab, VTCM_GETACTIVE));
    EXPECT_EQ(2, tabOf(m_tab, VTCM_GETSELECT));
    ASSERT_TRUE(m_screen.dump(&s));
    EXPECT_EQ(0, s.countOther(RECT{x0 + 128, y0 + 1, x0 + 253, y0 + 30}, closed)) << "tab 0 closed again";
    EXPECT_EQ(0, s.countOther(RECT{x0 + 1, y0 + 30, x0 + 253, y0 + 31}, black)) << "closed tabs keep their bottom";
    // The band: the open tab's bottom edge and the rows under the tab row.
    EXPECT_EQ(0, s.countOther(RECT{x0 + 253, y0 + 30, x0 + 380, y0 + 31}, open));
    // Rows 31 and 32 lie between the tab row and the client area at 33 and take the open tab's
    // colour over the whole width, under the closed tabs too.
    EXPECT_EQ(0, s.countOther(RECT{x0 + 1, y0 + 31, x0 + 380, y0 + 33}, open));
    EXPECT_EQ(0, s.countOther(RECT{x0 + 253, y0 + 0, x0 + 380, y0 + 1}, black)) << "the open tab's top";
    // The focus frame: dotted, two pixels wide, two inside the tab (253, 0, 379, 30).
    for (int y : {2, 3, 27, 28}) {
        SCOPED_TRACE(y);
        // The frame starts at x 253 + 2 = 255. Columns 255 and 257 are dark in all four rows,
        // while 256, between two dots, is dark only in row 2.
        EXPECT_EQ(black, s.at(x0 + 255, y0 + y));
        EXPECT_EQ(black, s.at(x0 + 257, y0 + y));
        EXPECT_EQ(y == 2 ? black : open, s.at(x0 + 256, y0 + y)) << "only the vertical lines dot x 256, from row 2 on";
    }
    for (int x : {255, 256, 376, 377}) {
        SCOPED_TRACE(x);
        // These are the two columns of the left line and the two of the right. Row 12 is an even
        // ten rows below the frame's first row, 2, so the dotted lines have a dot there.
        EXPECT_EQ(black, s.at(x0 + x, y0 + 12));
    }
    EXPECT_EQ(open, s.at(x0 + 300, y0 + 12)) << "inside the frame";
}

}  // namespace
