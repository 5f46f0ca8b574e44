// Tab and page controls: the strip follows the entries' validity when the
// control is made, tab changes, the page selector, jumps by 0x2003 (an index
// at or past the count ignored) and the sheet's height on each path, the
// current entry across windows, the sentinels and what an entry owns.
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CTabSheetPageCtrl.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace widgetstest;
using CTabParameter = CTabSheetTabCtrl::CTabParameter;
using CValidTabParameter = CTabSheetTabCtrl::CValidTabParameter;
using CPageParameter = CTabSheetPageCtrl::CPageParameter;
using CValidPageParameter = CTabSheetPageCtrl::CValidPageParameter;

namespace {

// Gives each test a page window and two conditions, m_first starting true and m_second false,
// which decide whether the entries under test are offered. A derived fixture adds its control to
// m_beforePage, so that the control's window is closed before the page it sits on.
class ControlTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 400, 300, 41101, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // Children go first, while their parent window still exists; then the page, and the
        // framework last, the reverse of SetUp.
        for (CWnd* w : m_beforePage)
            w->destroyWindow(0);
        m_page.reset();
        FrameworkTest::TearDown();
    }
    bool Set(CBoolParameter& p, bool value) { return Commit(&p, value); }

    std::unique_ptr<fwtest::CTestMain> m_page;
    std::vector<CWnd*> m_beforePage;
    // Declared before the parameters that register with it, so it is built first and destroyed
    // after them.
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_first{&m_manager, "A", nullptr, true};
    CBoolParameter m_second{&m_manager, "B", nullptr, false};
};

// The strip's tab ids in order.
std::vector<int> tabIds(CTabSheetTabCtrl& c)
{
    std::vector<int> ids;
    _QUORCTRL_TABCONTROLITEM item{};
    // An index whose data cannot be read is skipped, so a failing call shows up as a missing id in
    // the comparison.
    for (int i = 0; i < c.getTabCount(); ++i)
        if (c.getTabDataByIndex(&item, i) == 0)
            ids.push_back(item.id);
    return ids;
}

int currentTab(CTabSheetTabCtrl& c)
{
    // An id of -1 matches no tab, so a strip without a current tab cannot pass for one that has
    // it.
    int id = -1, index = -1;
    c.getCurTab(&id, &index);
    return id;
}

// Three tab entries, of which the middle one depends on m_second and so starts out not offered.
// The entries own their sheets, and each sheet counts its deletion in m_deleted.
class TabCtrlTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The loop variable is a reference to the pointer, so the assignment fills the array
        // itself.
        for (auto*& s : m_sheets)
            s = new CFakeSheet("tab", &m_deleted);
        m_entries[0] = new CTabParameter("Zero", 0, m_sheets[0]);
        m_entries[1] = new CValidTabParameter("One", 1, m_sheets[1], &m_second, nullptr);
        m_entries[2] = new CTabParameter("Two", 2, m_sheets[2]);
        m_tabs.SetTabs(m_entries, 3);
        m_beforePage.push_back(&m_tabs);
    }
    void TearDown() override
    {
        // The control's window must be closed before the entries go, because deleting an entry
        // also deletes the sheet that window may be showing.
        ControlTest::TearDown();
        for (auto* e : m_entries)
            delete e;
    }
    CFakeSheet* m_sheets[3];
    CTabParameter* m_entries[3];
    int m_deleted = 0;
    CTabSheetTabCtrl m_tabs{3000};
};

TEST_F(TabCtrlTest, TheStripShowsTheOfferedEntriesAndFollowsThemWhenMadeAgain)
{
    ASSERT_EQ(1, m_tabs.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    // A tab's id is the control's base id plus the entry's number: 3000 + 0 and 3000 + 2. The
    // middle entry is left out without the last one moving up to 3001.
    EXPECT_EQ((std::vector<int>{3000, 3002}), tabIds(m_tabs));
    EXPECT_EQ(m_entries[0], m_tabs.getCurrent());
    EXPECT_EQ(3000, m_sheets[0]->getID());
    EXPECT_EQ(3000, currentTab(m_tabs));
    RECT client{0, 0, 0, 0};
    m_tabs.getClientRect(&client);
    const RECT place = windowPlace(m_sheets[0]);
    // The sheet starts one pixel below the top of the client area and is one pixel shorter than
    // it, so both end at the same bottom edge.
    EXPECT_EQ(client.top + 1, place.top);
    EXPECT_EQ(client.bottom - client.top - 1, place.bottom - place.top);
    EXPECT_EQ(client.right - client.left, place.right - place.left);

    // Valid now: the refresh leaves the strip; only a new window brings the tab.
    ASSERT_TRUE(Set(m_second, true));
    m_tabs.onCommand(0, 0x2001, nullptr);
    EXPECT_EQ(1, m_sheets[0]->updates);
    // The refresh command reaches the current sheet only; a sheet without a window is left alone.
    EXPECT_EQ(0, m_sheets[1]->updates);
    EXPECT_EQ((std::vector<int>{3000, 3002}), tabIds(m_tabs));
    m_tabs.destroyWindow(0);
    // Without a window the control has neither a current entry nor tabs; both are worked out again
    // from the entries' validity when the next window is made.
    EXPECT_EQ(nullptr, m_tabs.getCurrent());
    EXPECT_FALSE(m_tabs.hasTab(0));
    ASSERT_EQ(1, m_tabs.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    EXPECT_EQ((std::vector<int>{3000, 3001, 3002}), tabIds(m_tabs));
    EXPECT_TRUE(m_tabs.CanFocus());
}

TEST_F(TabCtrlTest, SelectingATabSwapsTheSheetsAndTheSameTabDoesNothing)
{
    ASSERT_EQ(1, m_tabs.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    // Tab 3002 stands at strip position 1, since the middle entry is not offered, yet it must lead
    // to slot 2. Taking the position for a slot would open the wrong sheet.
    m_tabs.onTabChangeNotify(3002, 1);
    EXPECT_EQ(HWND_INVALID, m_sheets[0]->getHwnd());
    EXPECT_EQ(3002, m_sheets[2]->getID());
    EXPECT_EQ(m_entries[2], m_tabs.getCurrent());
    EXPECT_EQ(3002, currentTab(m_tabs));
    // The unchanged handle shows that selecting the current tab does not close and remake its
    // sheet.
    const HWND shown = m_sheets[2]->getHwnd();
    m_tabs.onTabChangeNotify(3002, 1);
    EXPECT_EQ(shown, m_sheets[2]->getHwnd());
    // Switching away closes a sheet's window but must not delete the sheet, which its entry still
    // owns.
    EXPECT_EQ(0, m_deleted);
}

TEST_F(TabCtrlTest, WithNothingOfferedThereIsNoSheet)
{
    CValidTabParameter only("Only", 0, nullptr, &m_second, nullptr);
    // One entry is invalid and the other slot is null, so this covers both ways a slot can offer
    // nothing.
    CTabParameter* entries[] = {&only, nullptr};
    CTabSheetTabCtrl tabs(3000);
    tabs.SetTabs(entries, 2);
    ASSERT_EQ(1, tabs.createWindow(0, 0, 400, 300, 93, m_page.get(), WS_VISIBLE, 0));
    EXPECT_EQ(nullptr, tabs.getCurrent());
    EXPECT_EQ(0, tabs.getTabCount());
    // With no current entry a refresh has no sheet to go to and must simply return.
    tabs.updateData();
}

TEST_F(ControlTest, ConditionsOfTabAndPageEntries)
{
    // An entry is offered when its first condition holds and the second, if given, holds too. In
    // the first row the second parameter is false but not passed, so the entry is offered; in the
    // fourth it is passed, and the same values refuse it.
    struct SCase {
        bool first, second, withSecond, offered;
    } cases[] = {
        {true, false, false, true}, {false, false, false, false}, {true, true, true, true},
        {true, false, true, false}, {false, true, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << c.second << c.withSecond);
        // Either the write goes through or the parameter already holds the wanted value; both give
        // the case its starting state.
        ASSERT_TRUE(Set(m_first, c.first) || m_first.Read(0) == c.first);
        ASSERT_TRUE(Set(m_second, c.second) || m_second.Read(0) == c.second);
        CValidTabParameter tab("t", 0, nullptr, &m_first, c.withSecond ? &m_second : nullptr);
        CValidPageParameter page(nullptr, &m_first, c.withSecond ? &m_second : nullptr);
        EXPECT_EQ(c.offered, tab.isValid());
        EXPECT_EQ(c.offered, page.isValid());
    }
    CTabParameter plain("p", 4, nullptr);
    EXPECT_TRUE(plain.isValid());
    EXPECT_EQ(0, plain.getAlarmState());
    EXPECT_EQ(4, plain.getOrderNumber());
    EXPECT_TRUE(CPageParameter(nullptr).isValid());
    // A condition whose block is not built: never offered, whatever the second.
    EXPECT_FALSE(CValidPageParameter(nullptr, nullptr, nullptr).isValid());
    // The last case left m_second true, so only the null first condition can be what refuses this
    // entry.
    EXPECT_FALSE(CValidPageParameter(nullptr, nullptr, &m_second).isValid());
    EXPECT_FALSE(CValidTabParameter("t", 0, nullptr, nullptr, nullptr).isValid());
}

TEST_F(ControlTest, ATabEntryDeletesItsSheetAPageEntryDoesNot)
{
    int deleted = 0;
    delete new CTabParameter("t", 0, new CFakeSheet("s", &deleted));
    EXPECT_EQ(1, deleted);
    // This sheet lives on the stack, so a page entry that deleted it would destroy it twice. The
    // counter is declared earlier and therefore still exists when the sheet's own destructor
    // raises it at the end of the test.
    CFakeSheet sheet("s", &deleted);
    delete new CPageParameter(&sheet);
    EXPECT_EQ(1, deleted);
}

TEST_F(ControlTest, SlotsLeftAtTheSentinelsAreReported)
{
    // The null slots print nothing, while each slot holding a sentinel prints its own line: one
    // for the tabs and two for the pages, even though both page slots hold the same object.
    CTabParameter* tabs[] = {&CTabSheetTabCtrl::g_EvilTab, nullptr};
    CPageParameter* pages[] = {nullptr, &CTabSheetPageCtrl::g_EvilPage, &CTabSheetPageCtrl::g_EvilPage};
    CTabSheetTabCtrl tabCtrl(3000);
    CTabSheetPageCtrl pageCtrl(3001);
    testing::internal::CaptureStdout();
    tabCtrl.SetTabs(tabs, 2);
    pageCtrl.SetPages(pages, 3);
    EXPECT_EQ("ERROR Evil Tab detected!!!!!!\nERROR Evil Page detected!!!!!!\nERROR Evil Page detected!!!!!!\n",
              testing::internal::GetCapturedStdout());
    EXPECT_STREQ("Evil Tab", CTabSheetTabCtrl::g_EvilTab.getName());
    EXPECT_EQ(nullptr, CTabSheetPageCtrl::g_EvilPage.getTabSheet());
}

// Four page entries: slots 0 and 1 depend on m_second, slots 2 and 3 on m_first, so at the start
// only the last two are valid. Page entries do not own their sheets, hence the separate array of
// sheets here.
class PageCtrlTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            m_sheets[i] = std::make_unique<CFakeSheet>("page");
            m_entries[i] =
                std::make_unique<CValidPageParameter>(m_sheets[i].get(), i < 2 ? &m_second : &m_first, nullptr);
            m_slots[i] = m_entries[i].get();
        }
        m_pages.SetPages(m_slots, 4);
        m_beforePage.push_back(&m_pages);
    }
    void TearDown() override
    {
        ControlTest::TearDown();
        m_pages.destroyWindow(0);
    }
    // Counts among the valid entries, not the slots: with slots 2 and 3 valid, position 0 means
    // slot 2. It needs an open control, since getSelector() is null without a window.
    int Position()
    {
        int index = -1;
        m_pages.getSelector()->getCurIndex(&index);
        return index;
    }
    int Size()
    {
        int size = 0;
        m_pages.getSelector()->getSize(&size);
        return size;
    }
    // The command carries no position, so the selector must already hold the new one when the
    // control handles it.
    void Choose(int position)
    {
        m_pages.getSelector()->setCurIndex(position);  // the proposal, as a tap makes it
        m_pages.onCommand(CTabSheetPageCtrl::SELECTOR_ID, VHSN_SELCHANGED, nullptr);
    }
    // Gives 0 for a sheet that has no window, because its rectangle is then empty.
    int Height(int i) { return windowPlace(m_sheets[i].get()).bottom - windowPlace(m_sheets[i].get()).top; }

    std::unique_ptr<CFakeSheet> m_sheets[4];
    std::unique_ptr<CValidPageParameter> m_entries[4];
    CPageParameter* m_slots[4];
    // Declared last and so destroyed first, while the slots, entries and sheets it refers to still
    // exist.
    CTabSheetPageCtrl m_pages{3001};
};

TEST_F(PageCtrlTest, TheFirstValidEntryIsShownAndTheSelectorStepsThroughTheValidOnes)
{
    ASSERT_EQ(1, m_pages.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    // Slots 0 and 1 are skipped as invalid. The current index names a slot, here 2, while the
    // selector counts the two valid entries and stands at 0.
    EXPECT_EQ(2, m_pages.getCurrentIndex());
    EXPECT_EQ(2, Size());
    EXPECT_EQ(0, Position());
    EXPECT_EQ(3002, m_sheets[2]->getID());
    // The height depends on the path: 245 when the sheet is made with the control, 240 when a
    // change or jump brings it up. The selector starts at 260.
    EXPECT_EQ(300 - 55, Height(2)) << "made with the control";
    EXPECT_EQ(12564, m_pages.getSelector()->getID());
    EXPECT_EQ(80, windowPlace(m_pages.getSelector()).left);
    EXPECT_EQ(260, windowPlace(m_pages.getSelector()).top);

    // Position 1 is the second valid entry, which is slot 3.
    Choose(1);
    EXPECT_EQ(3, m_pages.getCurrentIndex());
    EXPECT_EQ(HWND_INVALID, m_sheets[2]->getHwnd());
    EXPECT_EQ(300 - 60, Height(3)) << "after a selector change";
    EXPECT_EQ(1, Position());
    // Another notification of the selector changes nothing.
    m_pages.onCommand(CTabSheetPageCtrl::SELECTOR_ID, 1, nullptr);
    EXPECT_EQ(3, m_pages.getCurrentIndex());

    m_pages.onCommand(0, 0x2001, nullptr);
    EXPECT_EQ(1, m_sheets[3]->updates);
    EXPECT_EQ(0, m_sheets[2]->updates);
}

// A jump names a slot, not a selector position. With all four entries valid the two agree, so slot
// 2 also puts the selector at 2.
TEST_F(PageCtrlTest, AJumpShowsAValidEntryAboveTheSelectorAndIgnoresTheRest)
{
    ASSERT_TRUE(Set(m_second, true));  // all four valid
    ASSERT_EQ(1, m_pages.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    ASSERT_EQ(0, m_pages.getCurrentIndex());
    m_pages.onCommand(2, UICODE_JUMP, nullptr);
    EXPECT_EQ(2, m_pages.getCurrentIndex());
    EXPECT_EQ(2, Position());
    EXPECT_EQ(300 - 60, Height(2)) << "a jump's sheet never covers the selector";
    EXPECT_EQ(HWND_INVALID, m_sheets[0]->getHwnd());

    const HWND shown = m_sheets[2]->getHwnd();
    // The current index, the count itself and two values past it: none may change the entry or
    // remake the window of the sheet shown.
    for (unsigned int index : {2u, 4u, 5u, 0xFFFFu}) {
        SCOPED_TRACE(index);
        m_pages.onCommand(index, UICODE_JUMP, nullptr);
        EXPECT_EQ(2, m_pages.getCurrentIndex());
        EXPECT_EQ(shown, m_sheets[2]->getHwnd());
    }
    // Entry 1 loses its condition, while the current entry 2 depends on m_first and stays valid.
    // The jump must look at validity as it is now, not as it was when the window was made.
    ASSERT_TRUE(Set(m_second, false));
    m_pages.onCommand(1, UICODE_JUMP, nullptr);  // invalid now
    EXPECT_EQ(2, m_pages.getCurrentIndex());
}

TEST_F(PageCtrlTest, TheCurrentEntrySurvivesANewWindowWhileItStaysValid)
{
    ASSERT_EQ(1, m_pages.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    Choose(1);
    ASSERT_EQ(3, m_pages.getCurrentIndex());
    m_pages.destroyWindow(0);
    EXPECT_EQ(nullptr, m_pages.getSelector());
    EXPECT_EQ(HWND_INVALID, m_sheets[3]->getHwnd());
    // Closing the window drops the selector and the sheet's window but keeps the index, which is
    // what lets the next window open on the same entry.
    EXPECT_EQ(3, m_pages.getCurrentIndex());
    ASSERT_EQ(1, m_pages.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    EXPECT_EQ(3, m_pages.getCurrentIndex());
    EXPECT_EQ(1, Position());

    m_pages.destroyWindow(0);
    ASSERT_TRUE(Set(m_first, false));  // entries 2 and 3 go; 0 and 1 stay invalid
    ASSERT_TRUE(Set(m_second, true));
    ASSERT_EQ(1, m_pages.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    // The remembered slot 3 is no longer valid, so the choice falls back to the first valid slot.
    EXPECT_EQ(0, m_pages.getCurrentIndex());

    testing::internal::CaptureStdout();
    m_pages.onPrint();
    // Two sheets are printed out of four: the valid entries 0 and 1, not just the one shown.
    EXPECT_EQ("[page][page]", testing::internal::GetCapturedStdout());
    EXPECT_TRUE(m_pages.CanFocus());
    // The key comes back unchanged, so the control has not consumed it.
    EXPECT_EQ(0x41, m_pages.preShortCut(0x41));
}

TEST_F(ControlTest, APageControlThatNeverHadAValidEntryShowsNothing)
{
    CFakeSheet sheet;
    CValidPageParameter entry(&sheet, &m_second, nullptr);
    CPageParameter* slots[] = {&entry};
    CTabSheetPageCtrl pages(3001);
    pages.SetPages(slots, 1);
    ASSERT_EQ(1, pages.createWindow(0, 0, 400, 300, 92, m_page.get(), WS_VISIBLE, 0));
    // No entry was ever current, so there is no earlier index to keep and -1 stands for none.
    EXPECT_EQ(-1, pages.getCurrentIndex());
    EXPECT_EQ(HWND_INVALID, sheet.getHwnd());
    pages.updateData();
    EXPECT_EQ(0, sheet.updates);
    // This control is not in m_beforePage, so its window is closed here, before TearDown removes
    // the page under it.
    pages.destroyWindow(0);
}

}  // namespace
