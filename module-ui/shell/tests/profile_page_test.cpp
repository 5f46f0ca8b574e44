// The Profiles page over the engine of the frame's instances: the list as
// the page's one grid row over its client, its title, navigation text and
// tool box, the refresh, the family the unit's operating mode picks, and
// the current name shared by both ports.
#include "engine/blocks/generic/GenRxParams.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/aux-pages/CProfileSheet.h"
#include "module-ui/engine/InternalParams.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/widgets/CGuiProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests make the page through the frame's factory but give it a window themselves, because it
// is on no stack that would do so. The current profile name lives in the global ProfileFile and
// not in a page, so pages for both ports share it, and a page learns of a change made elsewhere
// only through a UICODE_CHANGED command.
class ProfilePage : public shelltest::ShellFrame {
protected:
    void TearDown() override
    {
        // The name outlives a test, so it is set back here; otherwise the next test would start
        // with the one chosen last. This is done before the base class takes the frame down.
        CGuiProfile::SetCurrentFileName(&ProfileFile, "Profile1", 0);
        ShellFrame::TearDown();
    }
    // The factory's page for the port, with its window.
    std::unique_ptr<CProfileSheet> Page(int port = 0)
    {
        std::unique_ptr<CProfileSheet> page(
            dynamic_cast<CProfileSheet*>(m_frame->allocMainPage_port(port, 41117, nullptr)));
        // An ASSERT cannot be used in a function that returns a value, so the failure is only
        // recorded and null is returned; callers have to check for it.
        EXPECT_NE(page, nullptr);
        if (page) {
            EXPECT_EQ(1, page->createWindow(0, 0, 800, 420, CProfileSheet::PAGE_ID, m_frame, WS_VISIBLE, 0));
            kit_test_pump();
        }
        return page;
    }
    static std::vector<std::string> Names(const CGuiProfile& list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.getNameCount(); ++i)
            names.push_back(list.getName(i));
        return names;
    }
    static std::string Current() { return ProfileFile.Read(0); }
    // The id of the entry the list's box shows.
    static int Shown(CComboBox* combo)
    {
        // Stays -1 when there is no box or nothing is written, which cannot be mistaken for an
        // entry, as their ids start at 0.
        int id = -1, index = -1;
        if (combo)
            combo->getCurItem(&id, &index);
        return id;
    }
    static RECT Place(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getWindowRect(&rc);
        return rc;
    }
};

TEST_F(ProfilePage, TheListFillsThePageWithTheCommonToolBox)
{
    Open(1);
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "lab1", 0, 0));
    auto page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->getPageTitle(), "Profile");
    char nav[64] = "";
    EXPECT_EQ(page->getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, ">Home>Profiles");
    EXPECT_EQ(page->isWithToolBox(), 1);

    CGuiObjectGrid* grid = page->getGrid();
    EXPECT_EQ(grid->getID(), CConfigGridPage::GRID_ID);
    RECT client{0, 0, 0, 0};
    page->getClientRect(&client);
    const RECT placed = Place(grid);
    EXPECT_EQ(placed.left, client.left);
    EXPECT_EQ(placed.top, client.top);
    EXPECT_EQ(placed.right, client.right);
    EXPECT_EQ(placed.bottom, client.bottom);
    ASSERT_TRUE(grid->isCreated(0));
    // Margins 0 (vertical) and 1 (horizontal): the row starts at the grid's corner plus them.
    const RECT row = Place(page->getProfile());
    EXPECT_EQ(row.top, 0);
    EXPECT_EQ(row.left, 1);

    // The refresh shows the current name chosen elsewhere.
    CGuiProfile* list = page->getProfile();
    ASSERT_EQ(Names(*list), (std::vector<std::string>{"lab1"}));
    // Changes the name behind the page's back; the command that follows makes the page read it
    // again.
    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&ProfileFile, "lab1", 0));
    page->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    // "lab1" is the only profile saved, so its entry has id 0.
    EXPECT_EQ(Shown(list->getComboBox()), 0);
    EXPECT_EQ(Current(), "lab1");
    page->destroyWindow(0);
}

TEST_F(ProfilePage, TheOperatingModePicksTheFamily)
{
    Open(1);
    // This profile belongs to the family of mode 0 and must not be listed: with mode 2 written
    // below, only the two ds3 names may appear.
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "normal", 0, 0));
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-ds3-prof", "ds3a", 0, 0));
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-ds3-prof", "ds3b", 0, 0));
    ASSERT_TRUE(Write(0, [] {
        ppParamSonetMode[0]->Write(true, 0);
        ppParamWexaOperatingMode[0]->Write(2, 0);
    }));
    auto page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFamily(), "ostrum-ds3-prof");
    std::vector<std::string> names = Names(*page->getProfile());
    // Sorted first because the test makes no claim about the order in which the list gives the
    // names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ds3a", "ds3b"}));
    page->destroyWindow(0);
}

TEST_F(ProfilePage, LoadingOnOnePortChangesTheNameShownOnTheOther)
{
    Open(2);
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "first", 1, 0));
    ASSERT_EQ(1, CGuiProfile::SaveProfile("ostrum-prof", "second", 1, 0));
    ASSERT_TRUE(CGuiProfile::SetCurrentFileName(&ProfileFile, "first", 0));
    auto port0 = Page(0);
    auto port1 = Page(1);
    ASSERT_NE(port0, nullptr);
    ASSERT_NE(port1, nullptr);
    CGuiProfile* list0 = port0->getProfile();
    CGuiProfile* list1 = port1->getProfile();
    // The number is asked from the list, not assumed from the order of saving, and the next line
    // turns it back into the name to confirm it.
    const int second = list1->getProfileNumber("second");
    ASSERT_EQ(std::string(list1->getName(second)), "second");

    // Sends the list the command of a choice, with the entry's number as the code. Only port 1's
    // list gets it, so anything seen on port 0 must come through the shared name.
    list1->onCommand(CGuiProfile::CONTROL_ID, static_cast<unsigned>(second), nullptr);
    kit_test_pump();
    EXPECT_EQ(Current(), "second");
    port0->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    // The number is looked up in port 0's own list, since the test does not rely on both lists
    // numbering their entries alike.
    EXPECT_EQ(Shown(list0->getComboBox()), list0->getProfileNumber("second"));
    port1->destroyWindow(0);
    port0->destroyWindow(0);
}

}  // namespace
