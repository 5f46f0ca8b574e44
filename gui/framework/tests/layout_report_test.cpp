// The layout the walks read: every shown window of the main windows with its
// path of ids, class, rectangle on the screen and caption, a tab control's
// tabs and a spin box's arrows; taps at the middles it gives reach those
// windows, tabs and arrows on the frame-buffer program's screen; the file is
// written whole, again only when the layout changed, and nothing without a
// path.
#include "gui/framework/CPushButton.h"
#include "gui/framework/CTabControl.h"
#include "gui/framework/LayoutReport.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace fwtest;

namespace {

const _QUORCTRL_TABCONTROLITEM kLayoutTabs[] = {{10, "One", -1}, {20, "Two", -1}};

// A tab control that claims three sub-pages with the first one current, so there are arrows to
// list and a next page to go to. The change hooks note what arrived and pass it on to the base
// class.
class CLayoutTabs : public CTabControl {
public:
    CLayoutTabs() : CTabControl("tabs", 2, kLayoutTabs) {}
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override
    {
        // The base call comes first, so that its values are then overwritten by the ones the test
        // needs. Either output may be null.
        CTabControl::getSubHBoxInfo(current, count);
        if (current)
            *current = 0;
        if (count)
            *count = 3;
        return 0;
    }
    int onTabChangeNotify(int id, int index) override
    {
        tabs.push_back(id);
        return CTabControl::onTabChangeNotify(id, index);
    }
    int onSubHBoxChange(int current, int selected) override
    {
        pages.push_back(selected);
        return CTabControl::onSubHBoxChange(current, selected);
    }
    std::vector<int> tabs, pages;
};

// One line of the layout.
struct SItem {
    std::string path, kind;
    int x, y, w, h;
    std::string caption;
};

// The first six fields hold no spaces and are read with >>. The caption may hold some, so it is
// the rest of the line, less the one space that separates it; a window without a caption gives an
// empty string.
std::vector<SItem> parse(const std::string& text)
{
    std::vector<SItem> items;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        SItem i;
        fields >> i.path >> i.kind >> i.x >> i.y >> i.w >> i.h;
        std::getline(fields, i.caption);
        if (!i.caption.empty() && i.caption[0] == ' ')
            i.caption.erase(0, 1);
        items.push_back(i);
    }
    return items;
}

// Gives the first match, or null. The result points into the vector and is valid only while that
// vector lives unchanged.
const SItem* find(const std::vector<SItem>& items, const std::string& kind, const std::string& caption)
{
    for (const SItem& i : items)
        if (i.kind == kind && i.caption == caption)
            return &i;
    return nullptr;
}

class LayoutReportOnScreen : public ScreenTest {
protected:
    bool tapMiddle(const SItem& i) { return tap(i.x + i.w / 2, i.y + i.h / 2); }
};

TEST_F(LayoutReportOnScreen, ItListsTheShownWindowsTabsAndArrowsWhereTapsReachThem)
{
    auto* tabs = new CLayoutTabs;
    ASSERT_EQ(1, tabs->createWindow(20, 10, 360, 200, 5, m_main, WS_VISIBLE, 0));
    auto* go = new CPushButton("Go\nnow", nullptr);
    ASSERT_TRUE(go->createWindow(10, 10, 100, 40, 7, tabs, WS_VISIBLE, 0));
    auto* hidden = new CPushButton("Hidden", nullptr);
    ASSERT_TRUE(hidden->createWindow(10, 60, 100, 40, 8, tabs, 0, 0));
    kit_test_pump();

    const std::vector<SItem> items = parse(CLayoutReport::layout());
    // A line break in the caption is written as a backslash and an n, which keeps each window on a
    // single line of the report.
    const SItem* button = find(items, "CPushButton", "Go\\nnow");
    ASSERT_NE(nullptr, button) << CLayoutReport::layout();
    EXPECT_EQ(nullptr, find(items, "CPushButton", "Hidden")) << "hidden windows are not listed";
    int x = 0, y = 0;
    // The button was placed at 10, 10 in the tab control. Adding that to the screen position of
    // the control's client origin gives the coordinates the report must show.
    ClientToScreen(tabs->getHwnd(), &x, &y);
    EXPECT_EQ(x + 10, button->x);
    EXPECT_EQ(y + 10, button->y);
    EXPECT_EQ(100, button->w);
    EXPECT_EQ(40, button->h);
    // The path is compared from its first slash on, so the test does not depend on the main
    // window's own part. Tabs are listed by their id and not their index: "Two" ends in 20.
    EXPECT_EQ("/5/7", button->path.substr(button->path.find('/')));
    const SItem* two = find(items, "tab", "Two");
    ASSERT_NE(nullptr, two);
    EXPECT_EQ("/5/20", two->path.substr(two->path.find('/')));
    const SItem* right = nullptr;
    for (const SItem& i : items)
        if (i.kind == "arrow-right")
            right = &i;
    ASSERT_NE(nullptr, right);

    // The rectangles come from the one report taken before any tap. The tab answers with its id
    // 20, the arrow moves from page 0 to page 1, and the button's command arrives at the main
    // window although its parent is the tab control.
    ASSERT_TRUE(tapMiddle(*two));
    EXPECT_EQ(std::vector<int>{20}, tabs->tabs);
    ASSERT_TRUE(tapMiddle(*right));
    kit_test_pump();
    EXPECT_EQ(std::vector<int>{1}, tabs->pages);
    ASSERT_TRUE(tapMiddle(*button));
    kit_test_pump();
    ASSERT_FALSE(m_main->commands.empty());
    EXPECT_EQ(7u, m_main->commands.back().id);
    delete tabs;
}

TEST_F(LayoutReportOnScreen, TheFileIsWrittenWholeAndAgainOnlyWhenTheLayoutChanged)
{
    qvfb::test::CTempDir dir;
    const std::string path = dir.Path() + "/layout.txt";
    auto* go = new CPushButton("Go", nullptr);
    ASSERT_TRUE(go->createWindow(10, 10, 100, 40, 7, m_main, WS_VISIBLE, 0));
    kit_test_pump();
    CLayoutReport report(path.c_str());
    ASSERT_TRUE(report.active());
    report.update();
    std::stringstream first;
    first << std::ifstream(path).rdbuf();
    EXPECT_EQ(CLayoutReport::layout(), first.str());
    struct stat before {};
    ASSERT_EQ(0, stat(path.c_str(), &before));
    report.update();
    struct stat same {};
    ASSERT_EQ(0, stat(path.c_str(), &same));
    // The same inode shows that no new file has taken the place of the old one. Comparing the
    // contents could not tell, since an unchanged layout would be written with the same text.
    EXPECT_EQ(before.st_ino, same.st_ino) << "not written again";
    // The position and size stay as they were, so a new caption alone must count as a changed
    // layout. The search text includes the space before and the line end after it, so it matches
    // the whole caption.
    go->setCaption("Gone");
    kit_test_pump();
    report.update();
    std::stringstream second;
    second << std::ifstream(path).rdbuf();
    EXPECT_NE(std::string::npos, second.str().find(" Gone\n")) << second.str();
    EXPECT_EQ(CLayoutReport::layout(), second.str());

    // A null path leaves the report inactive, and update() must still be callable.
    CLayoutReport none(nullptr);
    EXPECT_FALSE(none.active());
    none.update();
    delete go;
}

}  // namespace
