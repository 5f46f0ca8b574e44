// The tools list pages: seven tools a page and "More" to the next, refused
// names leaving no gap, the preferred order, the grid's places and colours
// on the screen; the advanced tools page's signature pad without advanced
// saving, the pad itself with it.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"
#include "platform-ui/shell/pages/KestaSignatureTab.h"
#include "store/KestaRecords.h"

#include <algorithm>
#include <cstring>
#include <functional>

using namespace shelltest;

namespace {

// A list of "tool<N>" names; each accepted name shows with id 36000 + N.
class CTestToolsPage : public CKestaToolsListPage {
public:
    CTestToolsPage(int number, std::vector<std::string> full, std::vector<std::string> pref,
                   std::function<bool(const std::string&)> accept)
        : CKestaToolsListPage("tools", number), m_names(std::move(full)), m_pref(std::move(pref)),
          m_accept(std::move(accept))
    {
    }
    int onToolsList_prepfull(stToolsEntry** list, int* count) override { return give(m_names, m_full, list, count); }
    int onToolsList_prepload(stToolsEntry** list, int* count) override { return give(m_pref, m_load, list, count); }
    int onToolsList_entry2ctrl(const stToolsEntry* e, int* id, char* caption, char* icon, size_t captionSize,
                               size_t iconSize) override
    {
        const std::string name = e->name;
        if (name.rfind("tool", 0) != 0 || (m_accept && !m_accept(name)))
            return CKestaToolsListPage::onToolsList_entry2ctrl(e, id, caption, icon, captionSize, iconSize);
        *id = 36000 + std::stoi(name.substr(4));
        std::snprintf(caption, captionSize, "%s", e->name);
        std::snprintf(icon, iconSize, "%s", "MAIN_IP_ntb.png");
        return 0;
    }

private:
    static int give(const std::vector<std::string>& names, std::vector<stToolsEntry>& store, stToolsEntry** list,
                    int* count)
    {
        store.assign(names.size(), stToolsEntry{});
        for (size_t i = 0; i < names.size(); ++i)
            std::snprintf(store[i].name, sizeof store[i].name, "%s", names[i].c_str());
        *list = store.empty() ? nullptr : store.data();
        *count = static_cast<int>(store.size());
        return 0;
    }
    std::vector<std::string> m_names, m_pref;
    std::vector<stToolsEntry> m_full, m_load;
    std::function<bool(const std::string&)> m_accept;
};

std::vector<std::string> tools(int from, int to)
{
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i)
        v.push_back("tool" + std::to_string(i));
    return v;
}

class ToolsList : public ShellTest {
protected:
    // The list pages 35001 on, each a page of the same list.
    CMainPage* open(std::vector<std::string> full, std::vector<std::string> pref = {},
                    std::function<bool(const std::string&)> accept = nullptr)
    {
        m_frame->pages = [=](int id, void*) -> CMainPage* {
            if (id < 35001 || id > 35009)
                return nullptr;
            return new CTestToolsPage(id - 35001, full, pref, accept);
        };
        m_frame->gotoPage(35001, nullptr, 0, 0, 0, 0);
        settle();
        return m_frame->getMainPage(35001);
    }
    // The ids of the page's buttons in grid order (by place).
    static std::vector<int> shown(CWnd* page)
    {
        std::vector<std::pair<int, int>> at;
        for (CWnd* c = page->getNextChild(nullptr); c; c = page->getNextChild(c)) {
            RECT rc{};
            c->getWindowRect(&rc);
            at.push_back({rc.top * 10000 + rc.left, c->getID()});
        }
        std::sort(at.begin(), at.end());
        std::vector<int> ids;
        for (auto& p : at)
            ids.push_back(p.second);
        return ids;
    }
};

TEST_F(ToolsList, EightToolsMakeSevenAndMoreThenOne)
{
    CMainPage* first = open(tools(1, 8));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((std::vector<int>{36001, 36002, 36003, 36004, 36005, 36006, 36007, 31021}), shown(first));
    auto* more = first->getChild(CKestaToolsListPage::IDC_MORE);
    ASSERT_NE(nullptr, more);
    more->onCommand(CKestaToolsListPage::IDC_MORE, 0, more);
    settle();
    CMainPage* second = m_frame->getMainPage(35002);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second, m_frame->getMainPage(0));
    EXPECT_EQ((std::vector<int>{36008}), shown(second));
}

TEST_F(ToolsList, SevenToolsShowNoMore)
{
    CMainPage* page = open(tools(1, 7));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(tools(1, 7).size(), shown(page).size());
    EXPECT_EQ(nullptr, page->getChild(CKestaToolsListPage::IDC_MORE));
}

TEST_F(ToolsList, ARefusedNameLeavesNoGap)
{
    CMainPage* page = open(tools(1, 4), {}, [](const std::string& n) { return n != "tool2"; });
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{36001, 36003, 36004}), shown(page));
    RECT second{}, third{};
    page->getChild(36003)->getWindowRect(&second);
    page->getChild(36004)->getWindowRect(&third);
    EXPECT_GT(second.left, third.left) << "the second place, right column";
    EXPECT_GT(third.top, second.top);
}

TEST_F(ToolsList, PreferredOrderFirstMissingNamesOutDuplicatesOnce)
{
    CMainPage* page = open({"tool1", "tool2", "tool3", "tool2", "", "tool4"}, {"tool3", "tool9", "", "tool1"});
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{36003, 36001, 36002, 36004}), shown(page));
}

TEST_F(ToolsList, NoEntryNoButton)
{
    CMainPage* page = open({});
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(shown(page).empty());
}

// ---- on the screen ----

class ToolsOnScreen : public ToolsList {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        ToolsList::SetUp();
    }
};

TEST_F(ToolsOnScreen, TheGridsPlacesAndColours)
{
    CMainPage* page = open(tools(1, 9));
    ASSERT_NE(nullptr, page);
    RECT client{};
    page->getClientRect(&client);
    const int w = client.right - client.left, h = client.bottom - client.top;
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    for (int i = 0; i < CKestaToolsListPage::kPlaces; ++i) {
        SCOPED_TRACE(i);
        int x = 0, y = 0;
        CKestaToolsListPage::placeOf(i, w, h, 280, 80, &x, &y);
        CWnd* button = i < 7 ? page->getChild(36001 + i) : page->getChild(CKestaToolsListPage::IDC_MORE);
        ASSERT_NE(nullptr, button);
        int bx = 0, by = 0;
        ClientToScreen(button->getHwnd(), &bx, &by);
        RECT rc{};
        button->getWindowRect(&rc);
        EXPECT_EQ(280, rc.right - rc.left);
        EXPECT_EQ(80, rc.bottom - rc.top);
        EXPECT_EQ(x, rc.left - client.left);
        EXPECT_EQ(y, rc.top - client.top);
        const uint16_t colour = i < 7 ? static_cast<uint16_t>(CKestaToolsListPage::kPlaceColors[i]) : 0x07F0;
        EXPECT_EQ(guitest::rgbOf(colour), shot.at(bx + 40, by + 4));
    }
}

// ---- the advanced tools page ----

class AdvancedTools : public ToolsList {};

TEST_F(AdvancedTools, TheSignaturePadWithoutAdvancedSavingWarnsAndStays)
{
    hooks().ext1Tools = {"Signature-PAD", "Plexa-EZ", "Fiber"};
    hooks().ext1Accept = [](const std::string& n) { return n == "Fiber" ? 36100 : 0; };
    if (auto* store = g_pKestaClient->getStore_GlobalSetting())
        store->forceOBJValid(1);
    stKesta_global_setting* s = g_pKestaClient->getGlobalSetting();
    ASSERT_NE(nullptr, s);
    s->advanced_save = 0;
    m_frame->gotoPage(31104, nullptr, 0, 0, 0, 0);
    settle();
    CMainPage* page = m_frame->getMainPage(31104);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{33107, 32104, 36100}), shown(page));
    char nav[256] = {};
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Advanced Tools", nav);
    EXPECT_EQ(31104, page->getMenuEntryID());
    hooks().seen.clear();
    page->onCommand(33107, 0, nullptr);
    settle();
    EXPECT_NE(nullptr, m_frame->getPopupDialog(CKestaAdvancedToolsPage::IDD_SIGPAD_WARNING));
    EXPECT_EQ(page, m_frame->getMainPage(0));
    EXPECT_EQ((std::vector<std::string>{"tools ext1 33107 0", "tools iptv 33107 0"}), hooks().seen);
    s->advanced_save = 1;
    page->onCommand(33107, 0, nullptr);
    settle();
    EXPECT_NE(nullptr, dynamic_cast<CKestaSignaturePadPage*>(m_frame->getMainPage(33107)));
}

}  // namespace
