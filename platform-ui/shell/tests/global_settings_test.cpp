// The global settings page: its tabs edit the shared record in place; the
// lock key choice adds and removes the capture rows; the language table and
// its fallbacks; refused prefixes and maxima leave the field as it was; a
// language change goes to the frame.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/kestacfg.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaSetGlobalPage.h"
#include "platform-ui/shell/pages/KestaSetGlobalTabs.h"
#include "store/KestaRecords.h"

#include <cstring>
#include <sys/stat.h>

using namespace shelltest;

namespace {

class GlobalSettings : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_EQ(0, g_pKestaClient->getStore_GlobalSetting()->initDefault());
        m_record = g_pKestaClient->getGlobalSetting();
        ASSERT_NE(nullptr, m_record);
    }
    void TearDown() override
    {
        std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "en");
        g_stUIScheme.showPasswords = 0;
        g_stUIScheme.softKbdStyle = 0;
        kesta_fakehome[0] = '\0';
        ShellTest::TearDown();
    }
    CKestaSetGlobalPage* open(int firstTab)
    {
        const int32_t word = firstTab;
        m_frame->gotoPage(32204, &word, sizeof word, 0, 0, 0);
        settle();
        return dynamic_cast<CKestaSetGlobalPage*>(m_frame->getMainPage(32204));
    }
    template <class Tab>
    Tab* tab(CKestaSetGlobalPage* page, int id)
    {
        return page ? dynamic_cast<Tab*>(page->getChild(id)) : nullptr;
    }
    static std::vector<int> itemIds(CTabControl* tab, int id)
    {
        auto* box = dynamic_cast<CComboBox*>(tab->getChild(id));
        std::vector<int> ids;
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            ids.push_back(item.id);
        }
        return ids;
    }
    static int currentId(CTabControl* tab, int id)
    {
        int item = -1, index = -1;
        tab->getChildCurItem(id, &item, &index);
        return item;
    }
    stKesta_global_setting* m_record = nullptr;
};

TEST_F(GlobalSettings, TheFirstTabSelectorAndTheTabSwitch)
{
    struct {
        int first, tab;
    } const cases[] = {{0, 101}, {1, 102}, {2, 103}, {7, 101}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CKestaSetGlobalPage* page = open(c.first);
        ASSERT_NE(nullptr, page);
        int id = -1, index = -1;
        page->getCurTab(&id, &index);
        EXPECT_EQ(c.tab, id);
        for (int t : {101, 102, 103})
            EXPECT_EQ(t == c.tab, page->getChild(t) != nullptr) << t;
    }
    CKestaSetGlobalPage* page = open(2);
    page->onTabChangeNotify(101, 0);
    settle();
    EXPECT_NE(nullptr, tab<CKestaSetGlobal_general>(page, 101));
    EXPECT_EQ(nullptr, page->getChild(103)) << "the old tab's window goes";
    char text[256] = "";
    EXPECT_EQ(1, page->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ(">Home->Utilities->Settings->Global", text);
    EXPECT_EQ(32101, page->getMenuEntryID());
}

TEST_F(GlobalSettings, TheLockKeyChoiceAddsAndRemovesTheCaptureRows)
{
    m_record->save_screen_enable = 0;
    m_record->save_screen_maxnum = 40;
    auto* screen = tab<CKestaSetGlobal_savescreen>(open(2), 103);
    ASSERT_NE(nullptr, screen);
    for (int id : {102, 103, 104})
        EXPECT_EQ(nullptr, screen->getChild(id)) << id;
    screen->onCommand(101, 1, nullptr);
    settle();
    EXPECT_EQ(1, m_record->save_screen_enable);
    for (int id : {102, 103, 104})
        EXPECT_NE(nullptr, screen->getChild(id)) << id;
    EXPECT_EQ((std::vector<int>{7, 3, 0}), itemIds(screen, 102));
    char text[32] = "";
    ASSERT_EQ(0, screen->getChildCaption(104, text, sizeof text));
    EXPECT_STREQ("40", text);
    screen->onCommand(101, 0, nullptr);
    settle();
    for (int id : {102, 103, 104})
        EXPECT_EQ(nullptr, screen->getChild(id)) << id;
}

TEST_F(GlobalSettings, RefusedPrefixesAndMaximaKeepTheField)
{
    std::snprintf(m_record->fname_prefix, sizeof m_record->fname_prefix, "lab");
    CKestaSetGlobalPage* page = open(1);
    auto* storage = tab<CKestaSetGlobal_storage>(page, 102);
    ASSERT_NE(nullptr, storage);
    struct {
        const char* typed;
        const char* kept;
    } const prefixes[] = {{"a/b", "lab"}, {"..", "lab"}, {"unit 7", "unit 7"}, {"", ""}};
    for (const auto& c : prefixes) {
        SCOPED_TRACE(c.typed);
        storage->setChildCaption(101, c.typed);
        storage->onCommand(101, EDITN_CHANGED, nullptr);
        EXPECT_STREQ(c.kept, m_record->fname_prefix);
    }
    storage->onCommand(104, 1, nullptr);
    storage->onCommand(107, 0, nullptr);
    EXPECT_EQ(1, m_record->profdel_type);
    EXPECT_EQ(0, m_record->advanced_save);

    m_record->save_screen_enable = 1;
    m_record->save_screen_maxnum = 40;
    page->onTabChangeNotify(103, 2);
    settle();
    auto* screen = tab<CKestaSetGlobal_savescreen>(page, 103);
    ASSERT_NE(nullptr, screen);
    struct {
        const char* typed;
        int kept;
    } const maxima[] = {{"0", 40}, {"1001", 40}, {"-5", 40}, {"x", 40}, {"1000", 1000}, {"1", 1}};
    for (const auto& c : maxima) {
        SCOPED_TRACE(c.typed);
        screen->setChildCaption(104, c.typed);
        screen->onCommand(104, EDITN_CHANGED, nullptr);
        EXPECT_EQ(c.kept, m_record->save_screen_maxnum);
    }
    screen->onCommand(102, 3, nullptr);
    EXPECT_EQ(3, m_record->save_screen_compress);
}

TEST_F(GlobalSettings, TheGeneralTabsChoices)
{
    std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "xx");
    auto* general = tab<CKestaSetGlobal_general>(open(0), 101);
    ASSERT_NE(nullptr, general);
    EXPECT_EQ(0, CKestaSetGlobalPage::m_iLanguageIndex) << "an unknown code selects the first language";
    EXPECT_EQ(0, currentId(general, 101));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), itemIds(general, 101));
    EXPECT_EQ((std::vector<int>{0}), itemIds(general, 102)) << "no English units on this frame";
    EXPECT_EQ((std::vector<int>{1, 0}), itemIds(general, 103));
    EXPECT_EQ((std::vector<int>{1, 0}), itemIds(general, 104));

    general->onCommand(104, 1, nullptr);
    EXPECT_EQ(1, m_record->show_password);
    EXPECT_EQ(1, g_stUIScheme.showPasswords);
    EXPECT_EQ(1, currentId(general, 104));
    general->onCommand(104, 0, nullptr);
    EXPECT_EQ(0, g_stUIScheme.showPasswords);
    general->onCommand(103, 0, nullptr);
    EXPECT_EQ(0, m_record->audible_alarm);

    m_frame->englishUnits = 1;
    auto* withEnglish = tab<CKestaSetGlobal_general>(open(0), 101);
    ASSERT_NE(nullptr, withEnglish);
    EXPECT_EQ((std::vector<int>{0, 1}), itemIds(withEnglish, 102));
    withEnglish->onCommand(102, 1, nullptr);
    EXPECT_EQ(1, m_record->unittype);
}

TEST_F(GlobalSettings, ALanguageChangeGoesToTheFrame)
{
    auto* general = tab<CKestaSetGlobal_general>(open(0), 101);
    ASSERT_NE(nullptr, general);
    m_frame->languages.clear();
    const int before = m_frame->recreated;
    general->onCommand(101, 2, nullptr);
    general->onCommand(101, 2, nullptr);
    general->onCommand(101, 99, nullptr);
    EXPECT_EQ((std::vector<std::string>{"de"}), m_frame->languages) << "the same or no language switches nothing";
    EXPECT_EQ(2, CKestaSetGlobalPage::m_iLanguageIndex);
    settle();
    EXPECT_EQ(before + 1, m_frame->recreated) << "the frame re-creates its windows once";
}

TEST(LanguageTable, CodesAndIndexes)
{
    EXPECT_EQ(7, g_iQuorLangNumber);
    EXPECT_STREQ("en", CKestaSetGlobalPage::langIndex2Abbr(0));
    EXPECT_STREQ("ru", CKestaSetGlobalPage::langIndex2Abbr(6));
    EXPECT_STREQ("en", CKestaSetGlobalPage::langIndex2Abbr(7));
    EXPECT_STREQ("en", CKestaSetGlobalPage::langIndex2Abbr(-1));
    EXPECT_EQ(2, CKestaSetGlobalPage::langAbbr2Index("de"));
    EXPECT_EQ(0, CKestaSetGlobalPage::langAbbr2Index("kr")) << "named but not installed";
    EXPECT_EQ(0, CKestaSetGlobalPage::langAbbr2Index(nullptr));
    _QUORCTRL_COMBOBOXITEM items[16];
    EXPECT_EQ(3, CKestaSetGlobalPage::__InitLanguageComboItems(items, 3));
    EXPECT_EQ(2, items[2].id);
}

TEST_F(GlobalSettings, TheSavedScreenCountTakesRegularFilesOnly)
{
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s", m_root.file("/home/kesta").c_str());
    m_record->save_screen_curnum = 9;
    EXPECT_EQ(-1, CKestaSetGlobalPage::syncSavedScreenNumber()) << "no folder";
    EXPECT_EQ(9, m_record->save_screen_curnum);
    m_root.put("/home/kesta/screen/1.png", "x");
    mkdir(m_root.file("/home/kesta/screen/sub").c_str(), 0700);
    m_root.put("/elsewhere/2.png", "x");
    symlink(m_root.file("/elsewhere/2.png").c_str(), m_root.file("/home/kesta/screen/2.png").c_str());
    EXPECT_EQ(0, CKestaSetGlobalPage::syncSavedScreenNumber());
    EXPECT_EQ(1, m_record->save_screen_curnum);
    // A linked folder is not followed.
    rename(m_root.file("/home/kesta/screen").c_str(), m_root.file("/home/kesta/real").c_str());
    symlink(m_root.file("/home/kesta/real").c_str(), m_root.file("/home/kesta/screen").c_str());
    EXPECT_EQ(-1, CKestaSetGlobalPage::syncSavedScreenNumber());
}

}  // namespace

namespace {

// On the frame buffer: a tap on the third tab opens the save-screen tab, and
// choosing "Save Screen" for the lock key draws the capture rows under it.
class GlobalSettingsOnScreen : public GlobalSettings {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        GlobalSettings::SetUp();
    }
    static POINT origin(CWnd* w)
    {
        POINT p{0, 0};
        ClientToScreen(w->getHwnd(), &p.x, &p.y);
        return p;
    }
};

TEST_F(GlobalSettingsOnScreen, ATappedTabAndTheCaptureRows)
{
    m_record->save_screen_enable = 0;
    CKestaSetGlobalPage* page = open(0);
    ASSERT_NE(nullptr, page);
    RECT rc{};
    ASSERT_EQ(1, page->getWindowRect(&rc));
    const int width = rc.right - rc.left;
    ASSERT_TRUE(m_screen->input("tap " + std::to_string(rc.left + width * 5 / 6) + " " + std::to_string(rc.top + 15),
                                MSG_NCLBUTTONDOWN));
    settle();
    auto* screen = tab<CKestaSetGlobal_savescreen>(page, 103);
    ASSERT_NE(nullptr, screen) << "the tap opened the save-screen tab";
    EXPECT_EQ(nullptr, page->getChild(101));

    const POINT at = origin(screen);
    RECT client{};
    screen->getClientRect(&client);
    const int row = g_stUIScheme.rowHeight;
    const RECT captureRows{at.x, at.y + row + 2, at.x + client.right - 2, at.y + 4 * row - 2};
    guitest::CShot s;
    ASSERT_TRUE(m_screen->dump(&s));
    const auto background = s.at(at.x + client.right - 3, at.y + client.bottom - 3);
    EXPECT_EQ(0, s.countOther(captureRows, background)) << "no capture rows while the key locks";
    EXPECT_GT(s.countOther(RECT{at.x, at.y + 2, at.x + client.right - 2, at.y + row - 2}, background), 500)
        << "the lock key row";

    screen->onCommand(101, 1, nullptr);
    settle();
    ASSERT_TRUE(m_screen->dump(&s));
    EXPECT_GT(s.countOther(captureRows, background), 1500) << "the three capture rows";
}

}  // namespace
