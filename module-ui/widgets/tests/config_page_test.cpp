// Configuration page bases: the grid (child 90) and the tab control (child
// 92) over the page, the parameter-changed notice on each shape, the
// navigation text and the dump.
#include "module-ui/widgets/CConfigGridPage.h"
#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <memory>

using namespace widgetstest;

namespace {

// A page of two fake rows. The tests expect b, built with false, to get no update and no line in
// the dump, so the counts of a show what the page does.
class CTwoRows : public CConfigGridPage {
public:
    CTwoRows() : CConfigGridPage("Two Rows")
    {
        m_slots[0] = &a;
        m_slots[1] = &b;
        m_grid.SetParameters(m_slots, 2, 1);
    }
    // The window goes first, while the rows and the slot array still exist: members are destroyed
    // before the base class destructor runs, which could then reach widgets that are gone. A page
    // whose window was not created skips it.
    ~CTwoRows() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
    }
    CFakeWidget a{27}, b{27, false};

private:
    CGuiObject* m_slots[2];
};

// One grid level more than CTwoRows: the page's grid holds m_inner, which holds the row, so an
// update of a proves that the call passed through both.
class CPagedRows : public CConfigMultiPageGridPage {
public:
    CPagedRows() : CConfigMultiPageGridPage("Paged")
    {
        m_rows[0] = &a;
        m_inner.SetParameters(m_rows, 1, 1);
        m_grids[0] = &m_inner;
        m_grid.SetParameters(m_grids, 1);
    }
    ~CPagedRows() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
    }
    CFakeWidget a{27};

private:
    CGuiObject* m_rows[1];
    CGuiObjectGrid m_inner;
    CGuiObjectGrid* m_grids[1];
};

class CTabsPage : public CConfigTabPage {
public:
    CTabsPage() : CConfigTabPage("Tabs", new CTabSheetTabCtrl(3000))
    {
        sheet = new CFakeSheet("first");
        m_entries[0] = new CTabSheetTabCtrl::CTabParameter("First", 0, sheet);
        m_pTabs->SetTabs(m_entries, 1);
    }
    // After the window the page deletes the entry and then the tab control, which was given the
    // entry in SetTabs(). The base class is handed the control in its constructor, but deleting it
    // is left to this class.
    ~CTabsPage() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
        delete m_entries[0];
        delete m_pTabs;
    }
    CTabSheetTabCtrl* tabs() { return m_pTabs; }
    CFakeSheet* sheet;

private:
    CTabSheetTabCtrl::CTabParameter* m_entries[1];
};

class ConfigPageTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_main = std::make_unique<fwtest::CTestMain>("main");
        ASSERT_EQ(1, m_main->createWindow(0, 0, 400, 300, 1, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // The parent window goes before the framework it was created in.
        m_main.reset();
        FrameworkTest::TearDown();
    }
    std::unique_ptr<fwtest::CTestMain> m_main;
};

TEST_F(ConfigPageTest, AGridPageRefreshesItsGridAndStopsTheNotice)
{
    CTwoRows page;
    ASSERT_EQ(1, page.createWindow(0, 0, 400, 300, 41111, m_main.get(), WS_VISIBLE, 0));
    CGuiObjectGrid* grid = page.getGrid();
    EXPECT_EQ(90, grid->getID());
    EXPECT_EQ((RECT{0, 0, 400, 300}), windowPlace(grid));
    // The row is the page's 400 pixels less 1 on each side, so 1 to 399, and its own 27 high.
    EXPECT_EQ((RECT{1, 0, 399, 27}), windowPlace(&page.a)) << "margins 1 and 0";
    // Code 0x2001 refreshes the grid; 0x2002 further down leaves the counts as they are.
    EXPECT_EQ(0, page.onCommand(0, 0x2001, nullptr));
    EXPECT_EQ(1, page.a.updates);
    EXPECT_EQ(0, page.b.updates);
    page.updateData();
    EXPECT_EQ(2, page.a.updates);
    page.onCommand(0, 0x2002, nullptr);
    EXPECT_EQ(2, page.a.updates);

    char nav[32] = "";
    EXPECT_EQ(1, page.getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Two Rows", nav);
    testing::internal::CaptureStdout();
    page.onPrint();
    EXPECT_EQ("Two Rows\nw27\n", testing::internal::GetCapturedStdout());
}

TEST_F(ConfigPageTest, APagedGridPageRefreshesItsGrids)
{
    CPagedRows page;
    ASSERT_EQ(1, page.createWindow(0, 0, 400, 300, 41111, m_main.get(), WS_VISIBLE, 0));
    EXPECT_EQ(90, page.getGrid()->getID());
    EXPECT_NE(HWND_INVALID, page.a.getHwnd());
    page.onCommand(0, 0x2001, nullptr);
    EXPECT_EQ(1, page.a.updates);
    page.updateData();
    EXPECT_EQ(2, page.a.updates);
}

TEST_F(ConfigPageTest, ATabPageRefreshesOnlyOnTheNotice)
{
    CTabsPage page;
    ASSERT_EQ(1, page.createWindow(0, 0, 400, 300, 41111, m_main.get(), WS_VISIBLE, 0));
    EXPECT_EQ(92, page.tabs()->getID());
    EXPECT_NE(HWND_INVALID, page.sheet->getHwnd());
    // Unlike the grid pages, a tab page ignores updateData() and refreshes its sheet on the notice
    // alone.
    page.updateData();
    EXPECT_EQ(0, page.sheet->updates) << "a direct call does nothing";
    page.onCommand(0, 0x2001, nullptr);
    EXPECT_EQ(1, page.sheet->updates);
    char nav[32] = "";
    page.getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ("Tabs", nav);
}

TEST_F(ConfigPageTest, PagesGoWithTheirWidgetsLeftToTheirOwners)
{
    // Deleting each shape with its window up leaves the widgets (members
    // here) alone: no double free.
    auto* grid = new CTwoRows;
    auto* tabs = new CTabsPage;
    ASSERT_EQ(1, grid->createWindow(0, 0, 400, 300, 41111, m_main.get(), WS_VISIBLE, 0));
    ASSERT_EQ(1, tabs->createWindow(0, 0, 400, 300, 41112, m_main.get(), WS_VISIBLE, 0));
    // Counted with both pages up; the deletes must bring the number down, which shows that windows
    // went with them.
    const int before = CWnd::g_iWndNumber;
    delete grid;
    delete tabs;
    EXPECT_LT(CWnd::g_iWndNumber, before);
}

}  // namespace
