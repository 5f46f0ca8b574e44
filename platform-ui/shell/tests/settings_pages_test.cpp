// The settings list and the pages it opens that edit records in place: the
// list's two pages and its buttons, the backlight tabs and the brightness
// sent to the engine daemon, the remote-access rows, passwords and "Apply".
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "platform-ui/shell/pages/KestaBacklightTabs.h"
#include "platform-ui/shell/pages/KestaRemoteAccessPage.h"
#include "platform-ui/shell/pages/KestaSetBacklightPage.h"
#include "platform-ui/shell/pages/KestaSettingPage.h"
#include "store/KestaRecords.h"
#include "store/StoreOBJ_base.h"

#include <algorithm>
#include <cstring>

using namespace shelltest;

namespace {

// Each test starts from the default global settings and holds a pointer to the client's own
// record, so it can plant values before a page opens and read back what the page wrote. Commands
// go straight to onCommand with a control id and a code, and settle() lets page changes finish
// before anything is looked up.
class SettingsPages : public ShellTest {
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
        // The hook captures this fixture and writes to m_modals, so it is dropped before the base
        // class tears down and no later step can call it.
        m_frame->onStep = nullptr;
        ShellTest::TearDown();
    }
    // Returns null when the page did not open, so callers check the result. param and size reach
    // the page unchanged; a page opened without them gets null and 0.
    CMainPage* open(int id, const void* param = nullptr, int size = 0)
    {
        m_frame->gotoPage(id, param, size, 0, 0, 0);
        settle();
        return m_frame->getMainPage(id);
    }
    // The ids of the page's children in grid order.
    static std::vector<int> shown(CWnd* page)
    {
        std::vector<std::pair<int, int>> at;
        for (CWnd* c = page->getNextChild(nullptr); c; c = page->getNextChild(c)) {
            RECT rc{};
            c->getWindowRect(&rc);
            // One number sorts by row first, then by column: top 100 and left 20 give 1000020,
            // which comes before left 300 in the same row (1000300). This holds while left stays
            // between 0 and 9999, and children of one row must share the same top.
            at.push_back({rc.top * 10000 + rc.left, c->getID()});
        }
        std::sort(at.begin(), at.end());
        std::vector<int> ids;
        for (auto& p : at)
            ids.push_back(p.second);
        return ids;
    }
    // A missing child counts as not enabled, so a false result alone does not prove that the
    // control is there.
    static bool enabled(CWnd* tab, int id)
    {
        CWnd* c = tab->getChild(id);
        return c && !(c->getWindowStyle() & WS_DISABLED);
    }
    // Answers every modal dialog with `answer` and records its id.
    void answerModals(int answer)
    {
        // A new call replaces the earlier hook but leaves m_modals as it is, so ids from several
        // calls add up. The id is read before endDialog, while the dialog is still open.
        m_frame->onStep = [this, answer]() {
            if (CDialog* d = CWnd::getModalDialog()) {
                m_modals.push_back(d->getID());
                d->endDialog(answer, 0);
            }
        };
    }
    stKesta_global_setting* m_record = nullptr;
    std::vector<int> m_modals;
};

TEST_F(SettingsPages, TheListShowsSevenAndMoreThenRemoteAccess)
{
    CMainPage* list = open(32101);
    ASSERT_NE(nullptr, dynamic_cast<CKestaSettingPage*>(list));
    EXPECT_EQ((std::vector<int>{32201, 32103, 32203, 32204, 33105, 32206, 32207, CKestaToolsListPage::IDC_MORE}),
              shown(list));
    char text[256] = "";
    EXPECT_EQ(1, list->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ(">Home->Utilities->Settings", text);
    // The More button reports through onSpecialData2, while the entries of the list are driven
    // through onCommand.
    list->onSpecialData2(CKestaToolsListPage::IDC_MORE, nullptr);
    settle();
    CMainPage* second = m_frame->getMainPage(32102);
    ASSERT_NE(nullptr, second) << "More leads to the list's second page";
    EXPECT_EQ((std::vector<int>{32208}), shown(second));
    // The second page names the first as its menu entry, so both count as one entry of the menu.
    EXPECT_EQ(32101, second->getMenuEntryID());
}

TEST_F(SettingsPages, EachPageReturnsToTheListAndOtherCodesDoNothing)
{
    CMainPage* list = open(32101);
    ASSERT_NE(nullptr, list);
    // 32203 is left out because it asks a question first and has its own test. 32208 is shown on
    // the second page, yet the first page's onCommand opens it too.
    for (int id : {32201, 32103, 32204, 32206, 32207, 32208}) {
        SCOPED_TRACE(id);
        list->onCommand(static_cast<unsigned>(id), 1, nullptr);
        settle();
        EXPECT_EQ(list, m_frame->getMainPage(0)) << "code 1 does nothing";
        list->onCommand(static_cast<unsigned>(id), 0, nullptr);
        settle();
        CMainPage* page = m_frame->getMainPage(0);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(id, page->getID());
        page->closePage(0);
        settle();
        // The next round calls onCommand through the same pointer, so the list must outlive the
        // page opened from it and come back as the same object.
        EXPECT_EQ(list, m_frame->getMainPage(0));
    }
}

TEST_F(SettingsPages, NoToTheCalibrationQuestionStaysYesOpensIt)
{
    CMainPage* list = open(32101);
    ASSERT_NE(nullptr, list);
    // The hook goes in before the command, because the question is modal and nothing else here
    // would answer it.
    answerModals(IDNO);
    list->onCommand(32203, 0, nullptr);
    settle();
    EXPECT_EQ((std::vector<int>{CKestaSettingPage::IDD_CALCONFIRM}), m_modals);
    EXPECT_EQ(list, m_frame->getMainPage(0));
    answerModals(IDYES);
    list->onCommand(32203, 0, nullptr);
    settle();
    ASSERT_NE(nullptr, m_frame->getMainPage(0));
    EXPECT_EQ(32203, m_frame->getMainPage(0)->getID());
}

TEST_F(SettingsPages, BacklightBoxesTimesAndNavigation)
{
    stKesta_screen_setting& s = m_record->screen_setting;
    s.bl_off_battery_on = 1;
    s.bl_off_battery_time = 60;
    // The value 1 tells the page it was opened from the settings list. That adds "Settings" to the
    // navigation text and makes 32101 the menu entry; without the parameter, as at the end of this
    // test, the page reports its own id.
    const int32_t fromSettings = 1;
    CMainPage* page = open(32103, &fromSettings, sizeof fromSettings);
    ASSERT_NE(nullptr, page);
    char text[256] = "";
    page->getTopNavigationText(text, sizeof text);
    EXPECT_STREQ(">Home->Utilities->Settings->Backlight", text);
    EXPECT_EQ(32101, page->getMenuEntryID());
    auto* battery = dynamic_cast<CBatterySetTab*>(page->getChild(101));
    ASSERT_NE(nullptr, battery);
    EXPECT_TRUE(enabled(battery, 102));
    int item = -1, index = -1;
    // The items carry the seconds themselves as their value, so a stored time of 60 selects item
    // 60.
    battery->getChildCurItem(102, &item, &index);
    EXPECT_EQ(60, item);
    battery->onCommand(101, 0, nullptr);
    EXPECT_EQ(0, s.bl_off_battery_on);
    EXPECT_FALSE(enabled(battery, 102));
    EXPECT_FALSE(enabled(battery, 103));
    EXPECT_EQ(60, s.bl_off_battery_time) << "the time stays stored";
    s.bl_off_battery_time = 45;
    // The record was written behind the tab's back, so the controls are filled from it again.
    battery->onInitChild();
    // item still holds 60 from the first read, so the -1 must have been written by this call.
    battery->getChildCurItem(102, &item, &index);
    EXPECT_EQ(-1, item) << "45 s is no item of the list";

    // Only the selected tab exists as a child of the page. After the change 101 is gone, and
    // battery must not be used any more.
    page->onTabChangeNotify(102, 1);
    settle();
    auto* ac = dynamic_cast<CAcPowerSetTab*>(page->getChild(102));
    ASSERT_NE(nullptr, ac);
    EXPECT_EQ(nullptr, page->getChild(101));
    // The code of the command is the chosen time, so 600 is stored unchanged.
    ac->onCommand(102, 600, nullptr);
    EXPECT_EQ(600, s.bl_off_AC_time);

    CMainPage* plain = open(32103);
    ASSERT_NE(nullptr, plain);
    plain->getTopNavigationText(text, sizeof text);
    EXPECT_STREQ(">Home->Utilities->Backlight", text);
    EXPECT_EQ(32103, plain->getMenuEntryID());
}

TEST_F(SettingsPages, TheAcBarOnBatteryStoresAndSendsTheBatteryLevel)
{
    stKesta_screen_setting& s = m_record->screen_setting;
    // The two levels differ, so a mix-up of the sources shows in the caption or in the sent unit.
    s.br_level_battery = 30;
    s.br_level_AC = 50;
    g_pKestaClient->getGlobalStatus()->power.set_ac_present(0);
    g_pKestaClient->getGlobalStatus()->power.set_battery_present(1);
    ASSERT_EQ(0, g_pKestaClient->isPower_OnAC());
    CMainPage* page = open(32103);
    ASSERT_NE(nullptr, page);
    page->onTabChangeNotify(103, 2);
    settle();
    auto* bright = dynamic_cast<CBrightSetTab*>(page->getChild(103));
    ASSERT_NE(nullptr, bright);
    char level[16] = "";
    ASSERT_EQ(0, bright->getChildCaption(72, level, sizeof level));
    EXPECT_STREQ("50", level);
    // The level to send is compared with this status value. 20 differs from the battery's 30, so a
    // unit must go out; further down it is set to 30 and none may.
    g_pKestaClient->getGlobalStatus()->lumospec[3] = 20;
    // Taken before the command, so that a brightness unit received earlier cannot satisfy the
    // wait.
    const uint64_t from = m_daemons->NextSeq();
    bright->onCommand(74, 40, nullptr);
    EXPECT_EQ(40, s.br_level_AC);
    bright->getChildCaption(72, level, sizeof level);
    EXPECT_STREQ("40", level);
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10006, 5000, &unit, from));
    const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
    // The payload starts at byte 32 and is 4 bytes long. Its first byte must be 30, the battery
    // level, and not the 40 just stored for AC.
    ASSERT_EQ(36u, bytes.size());
    EXPECT_EQ(30, bytes[32]) << "the level of the present source, the battery";
    // The level already in force: nothing goes.
    g_pKestaClient->getGlobalStatus()->lumospec[3] = 30;
    const uint64_t next = m_daemons->NextSeq();
    // The AC level changes to 45, but the battery level of 30 still applies and equals the status
    // value.
    bright->onCommand(74, 45, nullptr);
    bright->onCommand(73, 0, nullptr);
    EXPECT_EQ(30, s.br_level_battery) << "a position outside 1..63 is refused";
    // A unit that must not come cannot be waited for, so another one is sent as a marker. Once
    // 10003 has arrived, a 10006 sent before it would be among the received units too.
    m_frame->sendTestCommand(10003, 0, nullptr, 0, m_frame);
    ASSERT_TRUE(m_daemons->WaitFor(10003, 5000, nullptr, next));
    for (const auto& u : m_daemons->Received(next))
        EXPECT_NE(10006, u.type);
}

// m_ra points into the store's own buffer, so the tests and the page work on the same bytes.
// Opening the page overwrites them, hence openPage() fills the record only afterwards.
class RemoteAccess : public SettingsPages {
protected:
    void SetUp() override
    {
        SettingsPages::SetUp();
        CStoreOBJ_base* store = g_pKestaClient->getStore_RemoteAccessSetting();
        ASSERT_NE(nullptr, store);
        m_ra = static_cast<stKesta_remoteaccess_setting*>(store->getStoreBuffPtr());
        ASSERT_NE(nullptr, m_ra);
    }
    // The page's profile selector loads the stored copy first; the test's
    // record goes in after that.
    CTabControl* openPage()
    {
        if (!open(32208))
            return nullptr;
        // Everything not set below is zero, which is why the web server row 205 is missing.
        std::memset(m_ra, 0, sizeof *m_ra);
        m_ra->with_cliserver = 1;
        std::snprintf(m_ra->cliadmin_passwd, sizeof m_ra->cliadmin_passwd, "Zq7xk");
        m_ra->with_vncserver = 1;
        m_ra->with_vncsupuser = 1;
        m_ra->with_vncreguser = 1;
        // The rows were built from the record loaded earlier, so they are made again from the new
        // one.
        if (CTabControl* t = tab())
            t->recreateChild(0);
        settle();
        return tab();
    }
    // Looks the tab up afresh on each call, because the rows are rebuilt after a choice and a kept
    // pointer may be stale. Gives null when the page is not open or child 101 has another type.
    CTabControl* tab()
    {
        CMainPage* page = m_frame->getMainPage(32208);
        return page ? dynamic_cast<CKestaRemAccSetTab*>(page->getChild(101)) : nullptr;
    }
    stKesta_remoteaccess_setting* m_ra = nullptr;
};

TEST_F(RemoteAccess, RowsFollowTheServiceChoices)
{
    CTabControl* t = openPage();
    ASSERT_NE(nullptr, t);
    for (int id : {202, 203, 204, 206, 207, 301})
        EXPECT_NE(nullptr, t->getChild(id)) << id;
    EXPECT_EQ(nullptr, t->getChild(205)) << "no web server row";
    // The code is the new value of the choice: 0 clears with_cliserver and takes the password row
    // 203 away, 1 brings both back.
    t->onCommand(202, 0, nullptr);
    settle();
    t = tab();
    EXPECT_EQ(0, m_ra->with_cliserver);
    EXPECT_EQ(nullptr, t->getChild(203));
    t->onCommand(202, 1, nullptr);
    settle();
    t = tab();
    ASSERT_NE(nullptr, t->getChild(203));
    char text[64] = "";
    ASSERT_EQ(0, t->getChildCaption(203, text, sizeof text));
    EXPECT_STREQ("Zq7xk", text) << "back with the stored password";
    t->onCommand(204, 0, nullptr);
    settle();
    t = tab();
    EXPECT_EQ(nullptr, t->getChild(206));
    EXPECT_EQ(nullptr, t->getChild(207));
    EXPECT_EQ(1, g_pKestaClient->getStore_RemoteAccessSetting()->isOBJModified());
    // A stored copy loaded into the record redraws the rows from it.
    m_ra->with_cliserver = 0;
    m_ra->with_vncserver = 1;
    // Before this notice the command line server was on and VNC off. The record now says the
    // opposite, so rows 203 and 206 can only come out right if they are redrawn from it.
    t->onCommand(101, KESTA_STORE_LOADED, nullptr);
    settle();
    t = tab();
    EXPECT_EQ(nullptr, t->getChild(203));
    EXPECT_NE(nullptr, t->getChild(206));
}

TEST_F(RemoteAccess, PasswordsOfOneToEightCharacters)
{
    CTabControl* t = openPage();
    ASSERT_NE(nullptr, t);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"", "Zq7xk"}, {"123456789", "Zq7xk"}, {"a", "a"}, {"abcdefgh", "abcdefgh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        t->setChildCaption(203, c.typed);
        // Setting the caption only changes the text on screen; the edit notice makes the tab take
        // it over or put the stored one back.
        t->onCommand(203, EDITN_CHANGED, nullptr);
        EXPECT_STREQ(c.kept, m_ra->cliadmin_passwd);
        char shown[64] = "";
        t->getChildCaption(203, shown, sizeof shown);
        EXPECT_STREQ(c.kept, shown) << "a refused text gives way to the stored one";
    }
}

TEST_F(RemoteAccess, ApplySendsTheWholeRecordAndLogsNoPassword)
{
    CTabControl* t = openPage();
    ASSERT_NE(nullptr, t);
    t->setChildCaption(206, "Pw8Secr");
    const uint64_t from = m_daemons->NextSeq();
    testing::internal::CaptureStderr();
    t->onCommand(206, EDITN_CHANGED, nullptr);
    t->onCommand(301, 0, nullptr);
    daemonsim::test::SReceivedUnit unit;
    // The result is kept and asserted only after the capture has ended, so a failed wait does not
    // leave stderr redirected.
    const bool arrived = m_daemons->WaitFor(10007, 5000, &unit, from);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(0, unit.port);
    EXPECT_EQ(32u + 348u, unit.length);
    const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
    ASSERT_EQ(380u, bytes.size());
    // The record starts at byte 32. The lengths 6 and 8 include the closing zero, so a longer
    // password in either field would fail the comparison.
    EXPECT_EQ(0, std::memcmp(bytes.data() + 32 + 4, "Zq7xk", 6));
    EXPECT_EQ(0, std::memcmp(bytes.data() + 32 + 92, "Pw8Secr", 8)) << "the VNC super user's field";
    for (const char* secret : {"Zq7xk", "Pw8Secr"}) {
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
        EXPECT_EQ(std::string::npos, m_daemons->Log().find(secret)) << secret;
    }
}

}  // namespace
