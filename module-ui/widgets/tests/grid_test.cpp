// Widget grids: layouts as a table (places, ids 4000 + i, heights), when a
// grid lays out again, the forgotten-slot line, and the paged grid's pages,
// selector and current page.
#include "gui/framework/CHorizSpinBox.h"
#include "module-ui/widgets/CGuiMultiPageObjectGrid.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace widgetstest;

namespace {

// Rectangles are compared as text, so that a failure prints the four coordinates of both sides.
std::string text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Marks a slot that must have no window. windowPlace has to give the same all-zero rectangle for a
// widget without one, because the two are compared as text.
const RECT kNone{0, 0, 0, 0};

class GridTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_page = std::make_unique<fwtest::CTestMain>("page");
        // Fatal, so the test body does not run without a page: every grid below takes it as
        // parent.
        ASSERT_EQ(1, m_page->createWindow(0, 0, 400, 480, 41101, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // Runs in the reverse order of SetUp: the page and its window go while the framework is
        // still up.
        m_page.reset();
        FrameworkTest::TearDown();
    }
    std::unique_ptr<fwtest::CTestMain> m_page;
};

// One column is 400 - 2 * 10 = 380 wide. Two columns split the 400 in halves, each with its own
// margins: 10 to 190 and 210 to 390. A hidden widget in a single column gives up its row, but
// beside another it leaves its cell empty and the later ones do not move up into it.
TEST_F(GridTest, LayoutsPlaceEachWidgetInItsCell)
{
    struct SCase {
        const char* name;
        std::vector<int> heights;  // 0: a null slot
        std::vector<bool> valid;
        int columns;
        bool hide;
        std::vector<RECT> places;  // kNone: no window
        int height;
    };
    // A 400-wide grid at the page's top, margins 10 and 10.
    const SCase cases[] = {
        {"one column",
         {27, 54, 27},
         {true, true, true},
         1,
         true,
         {{10, 10, 390, 37}, {10, 37, 390, 91}, {10, 91, 390, 118}},
         118},
        {"middle hidden",
         {27, 54, 27},
         {true, false, true},
         1,
         true,
         {{10, 10, 390, 37}, kNone, {10, 37, 390, 64}},
         64},
        {"two columns, one hidden",
         {27, 27, 27, 27},
         {true, false, true, true},
         2,
         true,
         {{10, 10, 190, 37}, kNone, {10, 37, 190, 64}, {210, 37, 390, 64}},
         64},
        {"incomplete last row",
         {27, 27, 27},
         {true, true, true},
         2,
         true,
         {{10, 10, 190, 37}, {210, 10, 390, 37}, {10, 37, 190, 64}},
         64},
        {"null slot", {27, 0, 27}, {true, true, true}, 1, true, {{10, 10, 390, 37}, kNone, {10, 37, 390, 64}}, 64},
        {"hiding off",
         {27, 54, 27},
         {true, false, true},
         1,
         false,
         {{10, 10, 390, 37}, {10, 37, 390, 91}, {10, 91, 390, 118}},
         64},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the widgets for the whole case, as the grid is given plain pointers. Each is
        // allocated on its own, so its address stays the same when the vector grows.
        std::vector<std::unique_ptr<CFakeWidget>> owned;
        std::vector<CGuiObject*> slots;
        for (size_t i = 0; i < c.heights.size(); ++i) {
            if (c.heights[i] == 0) {
                slots.push_back(nullptr);
                continue;
            }
            owned.push_back(std::make_unique<CFakeWidget>(c.heights[i], c.valid[i]));
            slots.push_back(owned.back().get());
        }
        CGuiObjectGrid grid(slots.data(), static_cast<int>(slots.size()), c.columns, c.hide);
        ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 90, m_page.get(), WS_VISIBLE, 0));
        for (size_t i = 0; i < slots.size(); ++i) {
            SCOPED_TRACE(i);
            const bool shown = !(c.places[i] == kNone);
            EXPECT_EQ(shown, grid.isCreated(static_cast<int>(i)));
            // A null slot has no widget to ask for a place; isCreated has already answered for it.
            if (!slots[i])
                continue;
            EXPECT_EQ(text(c.places[i]), text(windowPlace(slots[i])));
            if (shown) {
                // The id follows the slot, not the position among the shown widgets: with the
                // middle one hidden, the third still has 4002.
                EXPECT_EQ(4000 + static_cast<int>(i), slots[i]->getID());
            }
        }
        // The height is the top margin plus the rows of valid widgets, with nothing added below:
        // 10 + 27 + 54 + 27 = 118. With hiding off the windows reach down to 118 too, but the
        // invalid widget is not counted: 10 + 27 + 27 = 64.
        EXPECT_EQ(c.height, grid.getHeight());
        EXPECT_TRUE(grid.CanFocus());
        EXPECT_FALSE(grid.hasChanged());
        // Takes the windows down before the widgets go at the end of the pass and before the next
        // case uses the same id on the same page.
        grid.destroyWindow(0);
    }
}

TEST_F(GridTest, AWidgetThatBecomesValidLaysTheGridOutAgainOtherwiseWidgetsAreRefreshed)
{
    CFakeWidget a(27), b(54, false), c(27);
    CGuiObject* slots[] = {&a, &b, &c};
    CGuiObjectGrid grid(slots, 3, 1, true);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 90, m_page.get(), WS_VISIBLE, 0));
    // The handle serves as the mark of a layout: laying out makes each window again, so an equal
    // handle proves that none took place.
    const HWND first = a.getHwnd();
    grid.updateData();
    EXPECT_EQ(first, a.getHwnd()) << "nothing changed: no new layout";
    EXPECT_EQ(1, a.updates);
    // The invalid widget is passed over by the refresh.
    EXPECT_EQ(0, b.updates);
    grid.updateResult();
    EXPECT_EQ(1, c.results);

    b.valid = true;
    // Validity is compared with what the last layout found, so the answer stays true until the
    // grid lays out again.
    EXPECT_TRUE(grid.hasChanged());
    // The refresh notice reaches updateData; other commands are dropped.
    grid.onCommand(5, 0x2002, nullptr);
    // The widget b is already valid here, so a command that got through would have changed the
    // handle.
    EXPECT_EQ(first, a.getHwnd());
    grid.onCommand(0, 0x2001, nullptr);
    EXPECT_NE(first, a.getHwnd()) << "every window made again";
    EXPECT_EQ(1, a.updates) << "a new layout refreshes no widget";
    // The widget b takes its 54 rows from 37 on and pushes c from 37 down to 91.
    EXPECT_EQ(text(RECT{10, 37, 390, 91}), text(windowPlace(&b)));
    EXPECT_EQ(text(RECT{10, 91, 390, 118}), text(windowPlace(&c)));
    EXPECT_FALSE(grid.hasChanged());
}

// With hiding off, validity no longer decides who gets a window, only who is refreshed. A widget
// that stays invalid must therefore not count as a change, or each refresh would lay out again.
TEST_F(GridTest, WithHidingOffAnInvalidWidgetKeepsItsWindowAndTheGridLaysOutOnce)
{
    CFakeWidget a(27), b(27, false);
    CGuiObject* slots[] = {&a, &b};
    CGuiObjectGrid grid(slots, 2, 1, false);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 90, m_page.get(), WS_VISIBLE, 0));
    const HWND first = b.getHwnd();
    ASSERT_NE(HWND_INVALID, first);
    for (int i = 0; i < 3; ++i)
        grid.updateData();
    EXPECT_EQ(first, b.getHwnd()) << "one layout, not one per refresh";
    EXPECT_EQ(3, a.updates);
    EXPECT_EQ(0, b.updates);
    b.valid = true;  // its window stays as it was
    grid.updateData();
    EXPECT_EQ(first, b.getHwnd());
    EXPECT_EQ(1, b.updates);
}

// The sentinel is one shared static object, placed in a slot by its address. Each slot that holds
// it is reported with its index counted from 0, here 1 and 2.
TEST_F(GridTest, ASlotLeftAtTheSentinelIsReportedAndShowsEvilParam)
{
    CFakeWidget a;
    CGuiObject* slots[] = {&a, &CGuiObjectGrid::g_EvilParam, &CGuiObjectGrid::g_EvilParam};
    CGuiObjectGrid grid;
    testing::internal::CaptureStdout();
    grid.SetParameters(slots, 3, 1);
    EXPECT_EQ("ERROR Evil Parameter detected!!!!!! 1\nERROR Evil Parameter detected!!!!!! 2\n",
              testing::internal::GetCapturedStdout());
    EXPECT_STREQ("Evil Param", CGuiObjectGrid::g_EvilParam.getTitle());
    // Setting the parameters again with a count of 1 leaves the sentinel slots out before any
    // window is made.
    grid.SetParameters(slots, 1, 1);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 300, 90, m_page.get(), WS_VISIBLE, 0));
    testing::internal::CaptureStdout();
    grid.onPrint();
    EXPECT_EQ("w27\n", testing::internal::GetCapturedStdout());
}

// Null slots do not make a grid valid, and one valid widget is enough. The answer is worked out on
// each call: it turns true without a window or a new layout. An empty grid still has its top
// margin of 10 as height.
TEST_F(GridTest, AnEmptyOrAllInvalidGridIsInvalid)
{
    CFakeWidget a(27, false);
    CGuiObject* slots[] = {nullptr, &a};
    CGuiObjectGrid grid(slots, 2, 1, true), empty;
    EXPECT_FALSE(grid.IsValid());
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(10, empty.getHeight());
    a.valid = true;
    EXPECT_TRUE(grid.IsValid());
}

class PagedGridTest : public GridTest {
protected:
    // Grids of one widget each, of the given heights (the grid's own
    // vertical margin is 0, so a grid is as tall as its widget).
    void Make(const std::vector<int>& heights)
    {
        for (int h : heights) {
            m_widgets.push_back(std::make_unique<CFakeWidget>(h));
            m_slots.push_back(m_widgets.back().get());
        }
        // A second loop, because the grids keep addresses inside m_slots: filling it in the same
        // loop could move its storage and leave the earlier grids with dangling pointers. For the
        // same reason Make may run only once per test.
        for (size_t i = 0; i < heights.size(); ++i) {
            m_grids.push_back(std::make_unique<CGuiObjectGrid>(&m_slots[i], 1, 1, true));
            m_grids.back()->setVMargin(0);
            m_gridSlots.push_back(m_grids.back().get());
        }
        m_paged.SetParameters(m_gridSlots.data(), static_cast<int>(m_gridSlots.size()));
    }
    // Needs the window of the paged grid, since there is no selector without it.
    void Choose(int page)
    {
        m_paged.getSelector()->setCurIndex(page);  // the proposed page, as a tap makes it
        m_paged.onCommand(CGuiMultiPageObjectGrid::SELECTOR_ID, VHSN_SELCHANGED, nullptr);
    }
    int SelectorSize()
    {
        int size = 0;
        m_paged.getSelector()->getSize(&size);
        return size;
    }
    int SelectorIndex()
    {
        // Starts at -1, so that a call that writes nothing is not taken for page 0.
        int index = -1;
        m_paged.getSelector()->getCurIndex(&index);
        return index;
    }
    void TearDown() override
    {
        // The paged grid's window is a child of the page, so it goes before the base resets the
        // page.
        m_paged.destroyWindow(0);
        GridTest::TearDown();
    }
    // Members are destroyed from the last to the first: the paged grid goes before the grids it
    // points to, and these before their slots and widgets.
    std::vector<std::unique_ptr<CFakeWidget>> m_widgets;
    std::vector<CGuiObject*> m_slots;
    std::vector<std::unique_ptr<CGuiObjectGrid>> m_grids;
    std::vector<CGuiObjectGrid*> m_gridSlots;
    CGuiMultiPageObjectGrid m_paged;
};

// The selector starts at row 440, so the grids have the rows from 10 down to there. The first ends
// at 310 and the second would end at 610, so it opens page 1, where the third fits below it: 310 +
// 100 = 410.
TEST_F(PagedGridTest, GridsOf300300And100On480SplitOverTwoPages)
{
    Make({300, 300, 100});
    ASSERT_EQ(1, m_paged.createWindow(0, 0, 400, 480, 90, m_page.get(), WS_VISIBLE, 0));
    EXPECT_EQ(2, m_paged.getPageCount());
    EXPECT_EQ(0, m_paged.pageOf(0));
    EXPECT_EQ(1, m_paged.pageOf(1));
    EXPECT_EQ(1, m_paged.pageOf(2));
    EXPECT_EQ(2, SelectorSize());
    EXPECT_EQ(12564, m_paged.getSelector()->getID());
    // Centred in the width of 400, with 10 rows left below it.
    EXPECT_EQ(text(RECT{80, 440, 320, 470}), text(windowPlace(m_paged.getSelector())));
    EXPECT_EQ(text(RECT{10, 10, 390, 310}), text(windowPlace(m_grids[0].get())));
    EXPECT_EQ(4000, m_grids[0]->getID());
    // Only the grids of the current page have windows; the others wait until their page is chosen.
    EXPECT_EQ(HWND_INVALID, m_grids[1]->getHwnd());

    Choose(1);
    EXPECT_EQ(1, m_paged.getCurrentPage());
    EXPECT_EQ(1, SelectorIndex());
    EXPECT_EQ(HWND_INVALID, m_grids[0]->getHwnd());
    EXPECT_EQ(text(RECT{10, 10, 390, 310}), text(windowPlace(m_grids[1].get())));
    EXPECT_EQ(text(RECT{10, 310, 390, 410}), text(windowPlace(m_grids[2].get())));
    // The id comes from the place in the whole list, not on the page: the second grid of page 1 is
    // 4002.
    EXPECT_EQ(4002, m_grids[2]->getID());
    EXPECT_EQ(HWND_INVALID, m_widgets[0]->getHwnd()) << "the widgets went with their grid";
}

// A grid that does not fit opens a new page, but not when the page before it would be empty. The
// 500 rows therefore stay on page 0 and get a window, and the next grid goes to page 1.
TEST_F(PagedGridTest, AFirstGridTallerThanAPageKeepsPageZero)
{
    Make({500, 100});
    ASSERT_EQ(1, m_paged.createWindow(0, 0, 400, 480, 90, m_page.get(), WS_VISIBLE, 0));
    EXPECT_EQ(0, m_paged.pageOf(0)) << "page 0 is never left empty";
    EXPECT_EQ(1, m_paged.pageOf(1));
    EXPECT_EQ(2, m_paged.getPageCount());
    EXPECT_NE(HWND_INVALID, m_grids[0]->getHwnd());
}

// Only one grid of 300 fits above the selector, so three of them make three pages.
TEST_F(PagedGridTest, ACurrentPageBeyondTheLastBecomesTheLast)
{
    Make({300, 300, 300});
    ASSERT_EQ(1, m_paged.createWindow(0, 0, 400, 480, 90, m_page.get(), WS_VISIBLE, 0));
    ASSERT_EQ(3, m_paged.getPageCount());
    Choose(2);
    ASSERT_EQ(2, m_paged.getCurrentPage());
    // Two grids go invalid: one page is left; the refresh lays out again.
    m_widgets[1]->valid = false;
    m_widgets[2]->valid = false;
    m_paged.onCommand(0, 0x2001, nullptr);
    // Page 2 is gone, so the current page is cut to the last one left, and the selector is set to
    // match in size and index.
    EXPECT_EQ(0, m_paged.getCurrentPage());
    EXPECT_EQ(1, SelectorSize());
    EXPECT_EQ(0, SelectorIndex());
    EXPECT_NE(HWND_INVALID, m_grids[0]->getHwnd());
    // A grid left out of the layout is on no page.
    EXPECT_EQ(-1, m_paged.pageOf(1));

    // The page survives a new window; a plain refresh only refreshes.
    m_paged.destroyWindow(0);
    // The selector lives only as long as the window, so a pointer to it must not be kept across
    // destroyWindow.
    EXPECT_EQ(nullptr, m_paged.getSelector());
    ASSERT_EQ(1, m_paged.createWindow(0, 0, 400, 480, 90, m_page.get(), WS_VISIBLE, 0));
    const HWND first = m_grids[0]->getHwnd();
    m_paged.updateData();
    EXPECT_EQ(first, m_grids[0]->getHwnd());
    EXPECT_EQ(1, m_widgets[0]->updates);
    EXPECT_FALSE(m_paged.CanFocus());
}

}  // namespace
