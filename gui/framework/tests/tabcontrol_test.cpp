// The tab control wrapper: the tab list, current-tab changes and their
// repaint, a page that refuses a change, the sub-page spin box with its
// arrows on the frame-buffer program's screen, the read-only mark and the
// helpers on children.
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/CTabControl.h"
#include "gui/framework/tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace {

// The ids differ from the indexes (id 20 is index 1), so a mix-up of the two shows. The data word
// -1 is there to be told from the 0 that the control hands back.
const _QUORCTRL_TABCONTROLITEM kTabs[] = {{10, "One", -1}, {20, "Two", -1}, {30, "Three", -1}};

// A tab control whose hooks a test sets.
class CTestTabs : public CTabControl {
public:
    CTestTabs(int n = 3, const _QUORCTRL_TABCONTROLITEM* tabs = kTabs) : CTabControl("tabs", n, tabs) {}
    int isWithSubHBox() override { return withBox; }
    int getSubHBoxInfo(int* current, int* count) override
    {
        // The base fills its own values first and the test's values then replace them; either
        // pointer may be null.
        CTabControl::getSubHBoxInfo(current, count);
        if (current)
            *current = page;
        if (count)
            *count = pages;
        return 0;
    }
    int onTabChangeNotify(int id, int index) override
    {
        // Recorded before the decision, so a refused request is seen too. A refusal returns 0
        // without reaching the base, which leaves the current tab as it was.
        requests.push_back(id);
        return refuse ? 0 : CTabControl::onTabChangeNotify(id, index);
    }
    int onSubHBoxChange(int current, int selected) override
    {
        boxChanges.emplace_back(current, selected);
        return CTabControl::onSubHBoxChange(current, selected);
    }
    int onCreateChild() override
    {
        // The test's children are made before the base's step, the reverse of CTestCtrl, so they
        // already exist when the base does its part.
        if (makeChildren)
            makeChildren(this);
        return CTabControl::onCreateChild();
    }

    int withBox = 0, page = 0, pages = 1, refuse = 0;
    std::vector<int> requests;
    std::vector<std::pair<int, int>> boxChanges;
    std::function<void(CWnd*)> makeChildren;
};

class TabControlTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_EQ(1, m_main.createWindow(0, 0, 400, 300, 1, nullptr, WS_VISIBLE, 0));
    }
    // A member, so the parent outlives the tab controls that the test bodies keep on their stacks.
    CTestMain m_main;
};

TEST_F(TabControlTest, TheTabListByIndexAndById)
{
    CTestTabs tabs;
    // The list given to the constructor reaches the kit only with the window; until then the count
    // and the change both answer -1.
    EXPECT_EQ(-1, tabs.getTabCount()) << "no window yet";
    EXPECT_EQ(-1, tabs.setCurTabByIndex(0));
    ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));
    EXPECT_NE(0u, tabs.getWindowStyle() & WS_TABSTOP);
    EXPECT_EQ(1, tabs.isTabControl());
    EXPECT_EQ(3, tabs.getTabCount());
    // Started at 0 so that the -1 values below prove the failing call wrote to both.
    int id = 0, index = 0;
    EXPECT_EQ(-1, tabs.getCurTab(&id, &index)) << "no tab is current until set";
    EXPECT_EQ(-1, id);
    EXPECT_EQ(-1, index);

    _QUORCTRL_TABCONTROLITEM back{};
    ASSERT_EQ(0, tabs.getTabDataById(&back, 20));
    EXPECT_EQ(20, back.id);
    EXPECT_STREQ("Two", back.text);
    // Compares the two addresses, where the line above compares the characters.
    EXPECT_NE(kTabs[1].text, back.text) << "the control's own copy";
    EXPECT_EQ(0, back.data) << "the data word is not stored";
    // With a null target the call only tells whether the id exists: 0 for 30, -1 for 40.
    EXPECT_EQ(0, tabs.getTabDataById(nullptr, 30));
    EXPECT_EQ(-1, tabs.getTabDataById(nullptr, 40));

    const _QUORCTRL_TABCONTROLITEM four{40, "Four", -1};
    EXPECT_EQ(-1, tabs.addTab(nullptr, 0));
    // Inserted before index 1, so the ids now run 10, 40, 20, 30. The second insert at 99 lands at
    // index 4, which is the entry deleted next.
    EXPECT_EQ(0, tabs.addTab(&four, 1));
    EXPECT_EQ(4, tabs.getTabCount());
    ASSERT_EQ(0, tabs.getTabDataByIndex(&back, 1));
    EXPECT_EQ(40, back.id);
    EXPECT_EQ(0, tabs.addTab(&four, 99)) << "appended";
    EXPECT_EQ(0, tabs.delTabByIndex(4));
    const _QUORCTRL_TABCONTROLITEM renamed{41, "Vier", -1};
    // Replaces the id along with the text: the tab found as 40 here has to be deleted as 41 below.
    EXPECT_EQ(0, tabs.setTabDataById(&renamed, 40));
    EXPECT_EQ(0, tabs.getTabDataByIndex(&back, 1));
    EXPECT_STREQ("Vier", back.text);
    EXPECT_EQ(0, tabs.delTabById(41));
    EXPECT_EQ(3, tabs.getTabCount());

    // A zero count with a list, and a count of 3 with a null list, both still create a window,
    // with no tabs in it.
    CTestTabs none(0, kTabs);
    ASSERT_EQ(1, none.createWindow(0, 0, 300, 200, 6, &m_main, WS_VISIBLE, 0));
    EXPECT_EQ(0, none.getTabCount());
    CTestTabs nullList(3, nullptr);
    ASSERT_EQ(1, nullList.createWindow(0, 0, 300, 200, 7, &m_main, WS_VISIBLE, 0));
    EXPECT_EQ(0, nullList.getTabCount());
}

TEST_F(TabControlTest, ACurrentTabChangeRepaintsTheRowsOnlyWhenShown)
{
    // sets counts the messages that make a tab active, and ncpaints the repaints of the non-client
    // area, where the tab rows are drawn. A hidden control still changes its tab but sends no
    // repaint.
    const struct {
        const char* what;
        DWORD style;
        int first, then;
        size_t sets, ncpaints;
    } rows[] = {
        {"same index", WS_VISIBLE, 1, 1, 0, 0},
        {"new index, shown", WS_VISIBLE, 1, 2, 1, 1},
        {"new index, hidden", 0, 1, 2, 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CTestTabs tabs;
        ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, r.style, 0));
        // Done before the trace starts, so only the second change is counted. Without it the "same
        // index" row would be a real change from no tab at all.
        ASSERT_EQ(0, tabs.setCurTabByIndex(r.first));
        kit_test_trace_start();
        EXPECT_EQ(0, tabs.setCurTabByIndex(r.then));
        EXPECT_EQ(r.sets, guitest::traced({VTCM_SETACTIVE_BYINDEX}, tabs.getHwnd()).size());
        EXPECT_EQ(r.ncpaints, guitest::traced({MSG_NCPAINT}, tabs.getHwnd()).size());
        int id = -1, index = -1;
        EXPECT_EQ(0, tabs.getCurTab(&id, &index));
        EXPECT_EQ(r.then, index);
        EXPECT_EQ(kTabs[r.then].id, id);
    }
    CTestTabs tabs;
    ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));
    EXPECT_EQ(0, tabs.setCurTabById(30));
    int index = -1;
    tabs.getCurTab(nullptr, &index);
    EXPECT_EQ(2, index);
    // An index past the end is accepted with 0 yet leaves no tab current, so the return value
    // alone does not show that a tab was chosen.
    EXPECT_EQ(0, tabs.setCurTabByIndex(7));
    EXPECT_EQ(-1, tabs.getCurTab(nullptr, &index)) << "outside the list: no current tab";
}

TEST_F(TabControlTest, TheRequestOfTheKitControlReachesTheHook)
{
    for (int refuse : {0, 1}) {
        SCOPED_TRACE(refuse);
        CTestTabs tabs;
        tabs.refuse = refuse;
        ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));
        tabs.setCurTabByIndex(0);
        // Making tab 0 current does not make it the focus tab, and the request is about the focus
        // tab, so it fails before the hook is called.
        EXPECT_EQ(-1, SendMessage(tabs.getHwnd(), VTCM_TABCHANGE, 0, 0)) << "no focus tab";
        EXPECT_TRUE(tabs.requests.empty());
        // A tap on the second tab makes it the focus tab and asks for it.
        auto* d = reinterpret_cast<VTABCONTROLDATA*>(GetWindowAdditionalData2(tabs.getHwnd()));
        ASSERT_NE(nullptr, d);
        d->focus = 1;
        // The answer is 0 whether the hook agrees or refuses; only the index tells them apart.
        // Focus 1 asks for id 20, and the index then becomes 1, or stays 0 on a refusal.
        EXPECT_EQ(0, SendMessage(tabs.getHwnd(), VTCM_TABCHANGE, 0, 0));
        EXPECT_EQ(std::vector<int>{20}, tabs.requests);
        int index = -1;
        tabs.getCurTab(nullptr, &index);
        EXPECT_EQ(refuse ? 0 : 1, index);
    }
}

TEST_F(TabControlTest, ReadOnlyMarkGoesDownAndToChildrenMadeLater)
{
    CTestTabs tabs;
    // Without a window the mark is refused and not remembered, as the next line checks.
    EXPECT_EQ(-1, tabs.setReadOnly(1, 1));
    EXPECT_EQ(0, tabs.isReadOnly());
    CTestCtrl* plain = nullptr;
    auto* edit = new CEdit("e", nullptr, EEDIT_SLEDIT, 0, nullptr, nullptr);
    tabs.makeChildren = [&](CWnd* self) {
        plain = addChild(self, "plain", 1, RECT{0, 0, 50, 20});
        edit->createWindow(0, 30, 50, 20, 2, self, WS_VISIBLE, 0);
    };
    ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));
    // Drops whatever was recorded while the children were made, so the list compared below starts
    // with the setReadOnly call.
    calls().clear();
    EXPECT_EQ(0, tabs.setReadOnly(1, 1));
    EXPECT_EQ(1, tabs.isReadOnly());
    EXPECT_NE(0u, tabs.getWindowStyle() & VTCS_READONLY);
    EXPECT_EQ(1, edit->isReadOnly());
    // Made after the mark was set, and still told of it: the parent passes its state on when a
    // child is created.
    CTestCtrl* later = addChild(&tabs, "later", 3, RECT{0, 60, 50, 80});
    // The edit is missing from the list because it is a real CEdit that records nothing; its own
    // state was checked above.
    EXPECT_EQ((std::vector<std::string>{"plain:setReadOnly 1 1", "later:setReadOnly 1 1"}), calls());
    (void)plain;
    (void)later;
    // With children 0 only the tab control changes, so the edit keeps the mark it was given
    // earlier.
    EXPECT_EQ(0, tabs.setReadOnly(0, 0));
    EXPECT_EQ(0, tabs.isReadOnly());
    EXPECT_EQ(1, edit->isReadOnly()) << "not passed down";
}

TEST_F(TabControlTest, HelpersOnChildrenById)
{
    // No tabs are needed: these helpers look among the child windows by id, not in the tab list.
    CTestTabs tabs(0, nullptr);
    CCheckBox* check = nullptr;
    tabs.makeChildren = [&](CWnd* self) {
        addChild(self, "label", 1, RECT{0, 0, 50, 20});
        check = new CCheckBox("check", nullptr);
        check->createWindow(0, 30, 80, 20, 2, self, WS_VISIBLE, 0);
    };
    ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));
    // Child 1 is a label. Reading its check state gives a plain 0, so only the setter's -1 tells a
    // wrong kind of child from an unchecked box.
    EXPECT_EQ(0, tabs.getChildChecked(1));
    EXPECT_EQ(-1, tabs.setChildChecked(1, 1));
    EXPECT_EQ(-1, tabs.setChildChecked(9, 1));
    EXPECT_EQ(0, tabs.setChildChecked(2, 1));
    EXPECT_EQ(1, tabs.getChildChecked(2));
    EXPECT_EQ(0, tabs.setChildCaption(1, "new"));
    EXPECT_EQ(-1, tabs.setChildCaption(1, nullptr));
    EXPECT_EQ(-1, tabs.setChildCaption(-1, "x"));
    char buf[8] = "zz";
    EXPECT_EQ(0, tabs.getChildCaption(1, buf, sizeof buf));
    EXPECT_STREQ("new", buf);
    // The buffer still holds "new" from the call above, so the empty string afterwards shows that
    // a failed lookup clears it.
    EXPECT_EQ(-1, tabs.getChildCaption(9, buf, sizeof buf));
    EXPECT_STREQ("", buf) << "emptied first";
    EXPECT_EQ(0u, tabs.getChildStyle(9));
    EXPECT_NE(0u, tabs.getChildStyle(1) & WS_VISIBLE);
    EXPECT_EQ(nullptr, tabs.getChildFont(9));
    EXPECT_EQ(0, tabs.showChildWindow(1, SW_HIDE));
    EXPECT_EQ(0u, tabs.getChildStyle(1) & WS_VISIBLE);
    EXPECT_EQ(0, tabs.deleteChildWindow(1));
    EXPECT_EQ(-1, tabs.deleteChildWindow(1));
    // With the label deleted, the check box is the first child left.
    EXPECT_EQ(check, tabs.getNextChild(nullptr));
}

TEST_F(TabControlTest, ComboAndClockHelpersReachOnlyTheirKindOfChild)
{
    static const _QUORCTRL_COMBOBOXITEM kItems[] = {{7, "seven"}, {8, "eight"}, {9, "nine"}};
    CTestTabs tabs(0, nullptr);
    CProgressClock* clock = nullptr;
    tabs.makeChildren = [&](CWnd* self) {
        addChild(self, "label", 1, RECT{0, 0, 50, 20});
        auto* combo = new CComboBox("combo", nullptr, 3, kItems, nullptr, nullptr, nullptr, nullptr);
        combo->createWindow(0, 30, 200, 30, 2, self, WS_VISIBLE, 0);
        clock = new CProgressClock(nullptr, 5, 0, 0);
        clock->createWindow(0, 70, 30, 30, 3, self, WS_VISIBLE, 0);
    };
    ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));

    int itemId = 0, index = 0;
    // Index 1 is the item with id 8. The change by id below goes the other way, from id 9 to index
    // 2.
    EXPECT_EQ(0, tabs.setChildCurItemByIndex(2, 1));
    EXPECT_EQ(0, tabs.getChildCurItem(2, &itemId, &index));
    EXPECT_EQ(8, itemId);
    EXPECT_EQ(1, index);
    EXPECT_EQ(0, tabs.setChildCurItemById(2, 9));
    EXPECT_EQ(0, tabs.getChildSelItem(2, &itemId, &index));
    EXPECT_EQ(9, itemId);
    EXPECT_EQ(2, index);

    const struct {
        const char* what;
        int id, value;
    } refused[] = {{"a label", 1, 0}, {"no child", 9, 0}, {"the clock", 3, 0}, {"a negative index", 2, -1}};
    // Each row must fail by index and by id alike. The last row names the real combo box with -1,
    // which is neither an index nor the id of an item.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(-1, tabs.setChildCurItemByIndex(r.id, r.value));
        EXPECT_EQ(-1, tabs.setChildCurItemById(r.id, r.value));
        // Skipped for the negative index, because child 2 is a combo box and reading its item
        // would succeed.
        if (r.value >= 0) {
            // Set to 5 so that the -1 values show the refused call wrote to both; done again
            // before the second getter for the same reason.
            itemId = index = 5;
            EXPECT_EQ(-1, tabs.getChildCurItem(r.id, &itemId, &index));
            EXPECT_EQ(-1, itemId);
            EXPECT_EQ(-1, index);
            itemId = index = 5;
            EXPECT_EQ(-1, tabs.getChildSelItem(r.id, &itemId, &index));
            EXPECT_EQ(-1, itemId);
            EXPECT_EQ(-1, index);
        }
    }
    EXPECT_EQ(0, tabs.getChildCurItem(2, &itemId, &index));
    EXPECT_EQ(9, itemId) << "the refusals changed nothing";

    EXPECT_EQ(0, tabs.setChildProgressState(3, 1, 0));
    EXPECT_EQ(0, tabs.setChildProgressStep(3, 2));
    // The step given to the helper is read back from the clock object itself, so the call reached
    // the right child.
    EXPECT_EQ(2, clock->getFrame());
    EXPECT_EQ(-1, tabs.setChildProgressState(2, 1, 1)) << "the combo box is no clock";
    EXPECT_EQ(-1, tabs.setChildProgressStep(1, 1));
    EXPECT_EQ(-1, tabs.setChildProgressStep(9, 1));
}

TEST_F(TabControlTest, ARebuildKeepsTheSubPageBoxAndAStorageBox)
{
    CTestTabs tabs(0, nullptr);
    tabs.withBox = 1;
    tabs.pages = 3;
    CTestCtrl* storage = nullptr;
    tabs.makeChildren = [&](CWnd* self) {
        // This runs again on each rebuild. A storage box that was kept must not be made twice,
        // while "other" is made anew each time.
        if (!storage) {
            storage = addChild(self, "storage", 1, RECT{0, 0, 50, 20});
            // Set after creation, which is soon enough: the mark matters when a later rebuild
            // picks the children to keep.
            storage->storage = 1;
        }
        addChild(self, "other", 2, RECT{0, 30, 50, 50});
    };
    ASSERT_EQ(1, tabs.createWindow(0, 0, 300, 200, 5, &m_main, WS_VISIBLE, 0));
    CWnd* box = tabs.getSubHBox();
    ASSERT_NE(nullptr, box);
    // Handles are saved beside the objects, since a kept child must keep its window too and not
    // just its wrapper.
    const HWND boxWnd = box->getHwnd(), storageWnd = storage->getHwnd();
    const HWND other = tabs.getChild(2)->getHwnd();
    // Changed before the rebuild, so a kept box can show 2 only if the rebuild asks getSubHBoxInfo
    // again.
    tabs.page = 2;
    tabs.recreateChild(0);
    kit_test_pump();
    EXPECT_EQ(box, tabs.getSubHBox());
    EXPECT_EQ(boxWnd, box->getHwnd());
    EXPECT_EQ(storageWnd, storage->getHwnd());
    EXPECT_FALSE(IsWindow(other));
    int current = -1;
    static_cast<CHorizSpinBox*>(box)->getCurIndex(&current);
    EXPECT_EQ(2, current) << "refreshed from getSubHBoxInfo";

    // With 1 the rebuild spares nothing: the sub-page box and the storage box lose their windows
    // as well.
    tabs.recreateChild(1);
    // Cleared before the queue is dispatched, so that a makeChildren call from there makes a new
    // storage box instead of relying on the old pointer.
    storage = nullptr;
    kit_test_pump();
    EXPECT_FALSE(IsWindow(boxWnd));
    EXPECT_FALSE(IsWindow(storageWnd));
    ASSERT_NE(nullptr, tabs.getSubHBox()) << "made again";

    tabs.withBox = 0;
    tabs.recreateChild(0);
    kit_test_pump();
    EXPECT_EQ(nullptr, tabs.getSubHBox()) << "deleted once the tab shows none";
}

// The same wrapper on a real 400 by 240 screen, for what only pixels and taps can show.
class TabControlOnScreen : public ScreenTest {};

// The text ink of a spin box in a shot: its bounding box, whether that lies
// inside the box's rectangle, and the box's pixels.
struct SRgbShot {
    RECT box;
    bool inside;
    // Row by row from the top left of the box's rectangle, true where a pixel has the text colour.
    // Two lists compare sensibly only when taken with the same rectangle.
    std::vector<bool> pixels;
};

SRgbShot inkOf(const guitest::CShot& s, const RECT& rc, CWnd* spin)
{
    const guitest::SRgb fg = guitest::rgbOf(spin->getWindowFgColor());
    // The search covers the full screen width, from 20 pixels above the box down to the bottom,
    // and not just the box. Text drawn outside the box then widens the ink rectangle and makes
    // inside false.
    SRgbShot out{guitest::inkBox(s, RECT{0, rc.top - 20, 400, 240}, fg), false, {}};
    // With no ink the right edge is not beyond the left one, so a box that draws no text does not
    // count as inside.
    out.inside = out.box.right > out.box.left && out.box.left >= rc.left && out.box.right <= rc.right &&
                 out.box.top >= rc.top && out.box.bottom <= rc.bottom;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            out.pixels.push_back(s.at(x, y) == fg);
    return out;
}

TEST_F(TabControlOnScreen, TheSubPageBoxShowsPageTwoOfThreeAndItsArrowsChangePages)
{
    auto* tabs = new CTestTabs(0, nullptr);
    tabs->withBox = 1;
    // Pages count from 0, so 1 is the second of three.
    tabs->page = 1;
    tabs->pages = 3;
    ASSERT_EQ(1, tabs->createWindow(0, 0, 400, 240, 5, m_main, WS_VISIBLE, 0));
    CWnd* box = tabs->getSubHBox();
    ASSERT_NE(nullptr, box);
    RECT client{}, rc{};
    tabs->getClientRect(&client);
    box->getWindowRect(&rc);
    // The box takes 40 percent of the client width, centred, 28 pixels high at the bottom edge. A
    // client 400 wide gives w = 160 and a box from x = 120 to 280.
    const int w = client.right * 40 / 100;
    EXPECT_EQ((RECT{(client.right - w) / 2, client.bottom - 28, (client.right - w) / 2 + w, client.bottom}), rc);
    char text[32] = "";
    box->getCaption(text, sizeof text);
    EXPECT_STREQ(CMainFrame::m_strSubwndHSpinText, text);

    // On the screen: the box's text inside it, nothing of it in the band beside it.
    const SRgbShot before = inkOf(shot(), rc, box);
    EXPECT_TRUE(before.inside) << "the box draws its text";
    // Five pixels in from the right edge and halfway down, which hits the arrow to the next page.
    ASSERT_TRUE(tap(rc.right - 5, (rc.top + rc.bottom) / 2));
    kit_test_pump();
    // One change, from page 1 to page 2. A second entry would mean that the tap was counted twice.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}}), tabs->boxChanges);
    int current = -1;
    static_cast<CHorizSpinBox*>(box)->getCurIndex(&current);
    EXPECT_EQ(2, current);
    const SRgbShot after = inkOf(shot(), rc, box);
    EXPECT_TRUE(after.inside);
    // Both are compared because another digit of the same size can leave the bounding box
    // unchanged while its pixels differ.
    EXPECT_FALSE(before.box == after.box && before.pixels == after.pixels) << "page 3 of 3 is shown";
    // m_main records each command it gets, so an empty list shows that the tab control kept the
    // box's notice to itself.
    EXPECT_TRUE(m_main->commands.empty()) << "the box's notice goes no further";
    // Deleted here, while the parent window still exists; TearDown deletes m_main afterwards.
    delete tabs;
}

}  // namespace
