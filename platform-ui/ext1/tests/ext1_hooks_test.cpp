// What the extension tools' hooks do, on the shell's test frame against the
// daemons' stand-in: the page factory's step, the icon's click, the
// Advanced Tools entries and commands, the upkeep's re-dial and detection
// on an injected clock, the top bar's icon and refresh rule, and the boot
// and shutdown pages' data card row.
#include "platform-ui/ext1/KestaExt1Shell.h"

#include "client/ClientDueTime.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaNetClient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/datacard/KestaDataGPSInfoIcon.h"
#include "platform-ui/datacard/KestaDataGPSPage.h"
#include "platform-ui/fiberscope/KestaFiberScopePage.h"
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wsa/KestaWSA.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <memory>

using namespace shelltest;
using Entry = CKestaToolsListPage::stToolsEntry;

namespace {

// Seconds and microseconds of the injected clock. It outlives a single test, so each test that
// uses it sets its own start.
qo_timeval g_now = {500, 0};
qo_timeval fakeNow()
{
    return g_now;
}

// Zeroes the whole entry before the name goes in, so the bytes after a short name are defined.
Entry entry(const char* name)
{
    Entry e{};
    std::snprintf(e.name, sizeof e.name, "%s", name);
    return e;
}

// Counts the maintain messages that reach it.
class CCountingIcon : public CKestaDataGPSInfoIcon {
public:
    CCountingIcon() : CKestaDataGPSInfoIcon(nullptr) {}
    // Counts first and then lets the real icon handle the message, so the counter does not change
    // what the icon does.
    int onMaintain(int code) override
    {
        ++maintains;
        return CKestaDataGPSInfoIcon::onMaintain(code);
    }
    int maintains = 0;
};

// The common fixture: prepare decides which client and page factory the frame gets, SetUp brings
// the frame to its home page and then puts recorders in place, and the tests read requests and
// dialogs. The derived fixtures change only a member before they call this prepare, which reads
// it.
class Ext1Hooks : public ShellTest {
protected:
    void prepare() override
    {
        if (m_withClient)
            hooks().gpsClient = [] {
                auto* client = new CKestaClientOBJ_DataGPS;
                client->initOBJ(nullptr);
                return client;
            };
        // Answers for the "ext1" feature only and returns null for the others, so pages of other
        // features do not come from the code under test.
        hooks().page = [](const std::string& feature, int id, void*) -> CMainPage* {
            return feature == "ext1" ? kestaExt1AllocPage(id) : nullptr;
        };
    }
    void SetUp() override
    {
        ShellTest::SetUp();
        // A frame without a page goes home at its first upkeep, which can
        // come in the middle of a test: it starts there.
        m_frame->gotoPage(CKestaMainFrame::PAGE_HOME, nullptr, 0, 0, 0, 0);
        // Lets the move to the home page finish before the recorder below is set, so that request
        // does not appear in requests.
        settle();
        // The scope and the analyser would start their outside programs.
        m_frame->pages = [this](int id, void*) -> CMainPage* {
            // Records each id first, then supplies a plain page for the two tools. For 33106 it
            // returns null, and the frame still ends up with that page on its stack, as the icon
            // test checks.
            requests.push_back(id);
            return id == 31202 || id == 31203 ? new CRecordPage("tool") : nullptr;
        };
        m_frame->onStep = [this] {
            // A modal dialog holds up the call that opened it, so it has to be closed from inside
            // the frame's step. Its id, title and text (child 101) are kept as one string, such as
            // "30073 Error: No Datacard Device Detected!".
            if (CDialog* d = CWnd::getModalDialog()) {
                char text[160] = {}, title[64] = {};
                if (CWnd* info = d->getChild(101))
                    info->getCaption(text, sizeof text);
                d->getCaption(title, sizeof title);
                dialogs.push_back(std::to_string(d->getID()) + " " + title + ": " + text);
                d->endDialog(1, 0);
            }
        };
    }
    void TearDown() override
    {
        // The clock is set through a static function and would otherwise stay in force for the
        // tests that follow.
        CClientDueTime::setClock(nullptr);
        closeFrame();
        ShellTest::TearDown();
    }
    CKestaClientOBJ_DataGPS* gps()
    {
        // Null in the fixture without a client, so helpers that need it check first.
        return dynamic_cast<CKestaClientOBJ_DataGPS*>(g_pKestaClient->getDataGPSClientOBJ());
    }
    // Writes the first two status values directly. The tests use (3, 1) for a card that is present
    // and (0, 0) for none. The assertion leaves only this helper, not the calling test.
    void device(int32_t kind, int32_t card)
    {
        ASSERT_NE(nullptr, gps());
        gps()->getDeviceStatus()[0] = kind;
        gps()->getDeviceStatus()[1] = card;
    }
    // Port 1005's network client in dial-up mode, opened by its report.
    CKestaNetClient* dialUpPort(bool opened)
    {
        // Adds the client only when the port has none, so a repeated call works on the same one.
        if (!g_pKestaClient->getNetClientOBJ(1005))
            g_pKestaClient->addNetClient(1005, 0);
        CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1005);
        if (!net || !net->getStoreOBJ_NetSetup())
            return nullptr;
        net->getStoreOBJ_NetSetup()->forceOBJValid(1);
        net->getStoreOBJ_NetSetup()->setNetMode(4);
        // Report 20101 makes the port count as opened. The re-dial test sends 20102 to close it
        // again.
        if (opened)
            net->addDataReport(1005, 20101, nullptr, 0);
        return net;
    }
    // Counts messages of one type that the daemons got from sequence number from onwards. Take the
    // number before the action, so earlier traffic is left out.
    int received(uint64_t from, int type)
    {
        int n = 0;
        for (const auto& u : m_daemons->Received(from))
            n += u.type == type ? 1 : 0;
        return n;
    }

    bool m_withClient = true;
    std::vector<int> requests;
    std::vector<std::string> dialogs;
};

class Ext1HooksNoClient : public Ext1Hooks {
protected:
    void prepare() override
    {
        // Must come before the base prepare, which reads the member to decide whether to install
        // the client factory.
        m_withClient = false;
        Ext1Hooks::prepare();
    }
};

class Ext1HooksWithBar : public Ext1Hooks {
protected:
    void prepare() override
    {
        // With this value the frame has the recording bar, whose resets list the upkeep tests
        // read.
        m_withBar = 1;
        Ext1Hooks::prepare();
    }
};

class Ext1HooksPlatformBar : public Ext1Hooks {
protected:
    void prepare() override
    {
        // With this value the frame's top bar is a real CKestaTopBar, which the icon test needs
        // for its cast and its child windows.
        m_withBar = 2;
        Ext1Hooks::prepare();
    }
};

// A top bar without the data card icon.
class CNoIconBar : public CKestaTopBar {
public:
    CNoIconBar() : CKestaTopBar("no icon bar") {}
    // Denies 38111 alone and leaves the other ids to the real bar, so a missing icon can only come
    // from this answer.
    int isWithChildCtrl(int id) override { return id == 38111 ? 0 : CKestaTopBar::isWithChildCtrl(id); }
};

TEST_F(Ext1Hooks, TheFactoryMakesTheThreeToolPagesOnly)
{
    const struct {
        int id;
        const char* name;
    } pages[] = {{31202, "Fiber Scope"}, {31203, "WSA"}, {33106, "Data Card/GPS"}};
    // The pages are made directly and never shown in a frame, so the test owns and deletes them.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.id);
        std::unique_ptr<CMainPage> page(kestaExt1AllocPage(p.id));
        ASSERT_NE(nullptr, page);
        EXPECT_STREQ(p.name, page->getName());
    }
    std::unique_ptr<CMainPage> scope(kestaExt1AllocPage(31202));
    EXPECT_NE(nullptr, dynamic_cast<CKestaFiberScopePage*>(scope.get()));
    std::unique_ptr<CMainPage> wsa(kestaExt1AllocPage(31203));
    EXPECT_NE(nullptr, dynamic_cast<CKestaWSA*>(wsa.get()));
    std::unique_ptr<CMainPage> card(kestaExt1AllocPage(33106));
    EXPECT_NE(nullptr, dynamic_cast<CKestaDataGPSPage*>(card.get()));
    // 31222 and 33110 are known to the tools table but have no page here; 33105 is next to a valid
    // id, and 0 is no page at all.
    for (int id : {31222, 33110, 31101, 33105, 0}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(nullptr, kestaExt1AllocPage(id));
    }
}

TEST_F(Ext1Hooks, TheIconsClickOpensTheDataCardPageUnlessItIsOnTheStack)
{
    // One wrong value at a time: the right icon with code 0, then the neighbouring id with the
    // right code. Neither may request a page.
    EXPECT_EQ(0, kestaExt1OnFrameCommand(m_frame, 38111, 0));
    EXPECT_EQ(0, kestaExt1OnFrameCommand(m_frame, 38110, 4));
    settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(0, kestaExt1OnFrameCommand(m_frame, 38111, 4));
    settle();
    EXPECT_EQ(std::vector<int>{33106}, requests);
    ASSERT_NE(nullptr, m_frame->getMainPage(33106));
    // Another page over it: the page is still on the stack.
    m_frame->gotoPage(31101, nullptr, 0, 1, 0, 0);
    settle();
    EXPECT_EQ(0, kestaExt1OnFrameCommand(m_frame, 38111, 4));
    settle();
    // The recorder sees each request for a page, so 31101 is expected here; a second 33106 would
    // show that the stack was not searched.
    EXPECT_EQ((std::vector<int>{33106, 31101}), requests) << "not opened twice";
}

TEST_F(Ext1Hooks, TheToolsListHoldsTheThreeToolsWithPages)
{
    Entry* list = nullptr;
    // Starts at -1 so that a count which was never written cannot pass for a result.
    int count = -1;
    EXPECT_EQ(0, kestaExt1ToolsList(&list, &count));
    ASSERT_EQ(3, count);
    ASSERT_NE(nullptr, list);
    EXPECT_STREQ("Fiber-Scope", list[0].name);
    EXPECT_STREQ("WiFi-SA", list[1].name);
    EXPECT_STREQ("Datacard-GPS", list[2].name);
    // Both outputs are optional, so asking for neither must still succeed.
    EXPECT_EQ(0, kestaExt1ToolsList(nullptr, nullptr));
    // Every listed name has its row.
    for (int i = 0; i < count; ++i) {
        int id = 0;
        char caption[256], icon[64];
        EXPECT_EQ(0, kestaExt1ToolsEntry(&list[i], &id, caption, icon, sizeof caption, sizeof icon)) << list[i].name;
    }
}

TEST_F(Ext1Hooks, TheEntryTableRowByRowAndExactNamesOnly)
{
    // The first five rows are known names, two of which the list does not show. The others differ
    // by case, a blank, a trailing space or by being empty. For them the expected values are the
    // ones set before the call, which proves that a miss writes nothing.
    const struct {
        const char* name;
        int result, page;
        const char* caption;
        const char* icon;
    } cases[] = {
        {"Fiber-Scope", 0, 31202, "Fiber Scope", "MAIN_FSCOPE_ntb.png"},
        {"Datacard-GPS", 0, 33106, "Data Card/GPS", "MAIN_DcardGPS_ntb.png"},
        {"WiFi-SA", 0, 31203, "WiFi SA", "MAIN_WiFISA_ntb.png"},
        {"OPM", 0, 31222, "Optical Power Meter", "MAIN_FSCOPE_ntb.png"},
        {"Media-Player", 0, 33110, "Media Player", "MAIN_IPTV_ntb.png"},
        {"wifi-sa", -1, 7, "unchanged", "unchanged"},
        {"WiFi SA", -1, 7, "unchanged", "unchanged"},
        {"Fiber-Scope ", -1, 7, "unchanged", "unchanged"},
        {"", -1, 7, "unchanged", "unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry e = entry(c.name);
        // 7 and "unchanged" are set anew for each row, so a result cannot leak in from the row
        // before.
        int id = 7;
        char caption[256] = "unchanged", icon[64] = "unchanged";
        EXPECT_EQ(c.result, kestaExt1ToolsEntry(&e, &id, caption, icon, sizeof caption, sizeof icon));
        EXPECT_EQ(c.page, id);
        EXPECT_STREQ(c.caption, caption);
        EXPECT_STREQ(c.icon, icon);
    }
    // The null entry is turned down before the table is searched, so the null outputs are not
    // touched.
    EXPECT_EQ(-1, kestaExt1ToolsEntry(nullptr, nullptr, nullptr, nullptr, 0, 0));
}

TEST_F(Ext1Hooks, TheToolsCommandsOpenTheirPagesAndTheDataCardOnlyWithADevice)
{
    // Code 1 must be ignored even for ids that have a page; the next loop turns this round, with
    // code 0 and ids that have none.
    for (unsigned int id : {31202u, 31203u, 33106u, 31222u, 33110u})
        EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, id, 1)) << "only code 0";
    for (unsigned int id : {31222u, 33110u, 31101u})
        EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, id, 0)) << "no page of theirs";
    settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, 31202, 0));
    settle();
    EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, 31203, 0));
    settle();
    EXPECT_EQ((std::vector<int>{31202, 31203}), requests);
    EXPECT_TRUE(dialogs.empty());

    // Starts the record afresh, so an empty list afterwards means that the data card command
    // opened the dialog and no page.
    requests.clear();
    EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, 33106, 0));
    settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(std::vector<std::string>{"30073 Error: No Datacard Device Detected!"}, dialogs);
    // The same command after a card appears: the page opens, and the dialog count stays at 1,
    // since the answer depends on the device at that moment.
    device(3, 1);
    EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, 33106, 0));
    settle();
    EXPECT_EQ(std::vector<int>{33106}, requests);
    EXPECT_EQ(1u, dialogs.size());
}

TEST_F(Ext1HooksNoClient, WithoutAClientTheDataCardGivesTheDialogAndNoCell)
{
    EXPECT_EQ(0, kestaExt1ToolsCommand(m_frame, 33106, 0));
    settle();
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(std::vector<std::string>{"30073 Error: No Datacard Device Detected!"}, dialogs);
    // The port is open and the settings are loaded, so the data-card client is the only thing the
    // upkeep lacks. No connect request (10107) may go out.
    ASSERT_NE(nullptr, dialUpPort(true));
    *m_frame->loadedFlag() = 1;
    const uint64_t from = m_daemons->NextSeq();
    EXPECT_EQ(0, kestaExt1Maintain(m_frame));
    EXPECT_EQ(0, received(from, 10107));
}

TEST_F(Ext1HooksWithBar, TheUpkeepReDialsOncePerFlag)
{
    device(3, 1);
    CKestaNetClient* net = dialUpPort(true);
    ASSERT_NE(nullptr, net);
    ASSERT_EQ(1, net->isNetOpened());
    gps()->markFlagNetReDial(1, nullptr);
    uint64_t from = m_daemons->NextSeq();
    EXPECT_EQ(0, kestaExt1Maintain(m_frame));
    // Device, flag and port are all ready here; only the loaded flag holds the upkeep back, and
    // the next line sets it.
    EXPECT_EQ(0, received(from, 10107)) << "settings not loaded";
    *m_frame->loadedFlag() = 1;
    EXPECT_EQ(0, kestaExt1Maintain(m_frame));
    settle();
    EXPECT_EQ(1, received(from, 10107));
    EXPECT_EQ(0, gps()->isNeedNetReDial()) << "cleared before the connect";
    // The port is still open and the card still present, so only the cleared flag prevents a
    // second connect; the count remains 1.
    EXPECT_EQ(0, kestaExt1Maintain(m_frame));
    settle();
    EXPECT_EQ(1, received(from, 10107)) << "once per flag";

    // A closed port or no device: the flag waits.
    gps()->markFlagNetReDial(1, nullptr);
    // The first try has a card but a closed port, the second an open port but no card. Each lacks
    // one condition, so no request goes out and the flag is still 1 at the end.
    net->addDataReport(1005, 20102, nullptr, 0);
    from = m_daemons->NextSeq();
    kestaExt1Maintain(m_frame);
    device(0, 0);
    net->addDataReport(1005, 20101, nullptr, 0);
    kestaExt1Maintain(m_frame);
    settle();
    EXPECT_EQ(0, received(from, 10107));
    EXPECT_EQ(1, gps()->isNeedNetReDial());
}

TEST_F(Ext1HooksWithBar, DetectionEveryTwoSecondsWithACardElseFiveResetsTheIconAndRefreshesThePage)
{
    ASSERT_NE(nullptr, dialUpPort(false));
    *m_frame->loadedFlag() = 1;
    CClientDueTime::setClock(fakeNow);
    g_now = {500, 0};
    device(3, 1);
    // Runs a detection at second 500 with a card present, which makes the next one due at 502.
    gps()->detectDeviceStatus();
    auto* page = new CRecordPage("data card");
    // Hands the frame the same object whenever 33106 is asked for. It is requested once here, and
    // the test keeps the pointer to read what the page received.
    m_frame->pages = [page](int id, void*) -> CMainPage* { return id == 33106 ? page : nullptr; };
    m_frame->gotoPage(33106, nullptr, 0, 1, 0, 0);
    settle();
    ASSERT_EQ(page, m_frame->getMainPage(0));
    const struct {
        int second;
        // Two seconds apart with a card: from 500 the next is due at 502, then at 504. 501 and 503
        // lie between and must leave both the bar and the page alone.
        bool detected;
    } steps[] = {{501, false}, {502, true}, {503, false}, {504, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.second);
        g_now = {s.second, 0};
        m_frame->bar->resets.clear();
        page->got.clear();
        EXPECT_EQ(0, kestaExt1Maintain(m_frame));
        EXPECT_EQ(s.detected ? std::vector<int>{38111} : std::vector<int>{}, m_frame->bar->resets);
        EXPECT_EQ(s.detected ? std::vector<std::string>{"maintain 0"} : std::vector<std::string>{}, page->got);
    }
    // Without a card: five seconds; another page in front gets nothing.
    device(0, 0);
    // The detection due at 506 runs without a card, so the following one is five seconds later, at
    // 511.
    g_now = {506, 0};
    kestaExt1Maintain(m_frame);
    auto* other = new CRecordPage("other");
    m_frame->pages = [other](int id, void*) -> CMainPage* { return id == 35001 ? other : nullptr; };
    // Puts another page over the data card page, so the refresh at 511 can be checked for reaching
    // neither of them.
    m_frame->gotoPage(35001, nullptr, 0, 1, 0, 0);
    settle();
    page->got.clear();
    // 507 is soon after the last run and 510 is one second before the next; both come too early.
    // With the two-second rule 510 would already have reset the icon.
    for (int second : {507, 510}) {
        g_now = {second, 0};
        m_frame->bar->resets.clear();
        kestaExt1Maintain(m_frame);
        EXPECT_TRUE(m_frame->bar->resets.empty()) << second;
    }
    g_now = {511, 0};
    kestaExt1Maintain(m_frame);
    EXPECT_EQ(std::vector<int>{38111}, m_frame->bar->resets);
    // The bar was reset but the front page is not the data card's, so no maintain message goes to
    // the covered page or to the one above it.
    EXPECT_TRUE(page->got.empty());
    EXPECT_TRUE(other->got.empty());
}

// Without port 1005's client and with no detector running, nothing is
// scheduled and nothing refreshed, however long the detection is due.
TEST_F(Ext1HooksWithBar, WithoutTheDialUpPortAndNoDetectorTheUpkeepDoesNothing)
{
    ASSERT_EQ(nullptr, g_pKestaClient->getNetClientOBJ(1005));
    *m_frame->loadedFlag() = 1;
    CClientDueTime::setClock(fakeNow);
    g_now = {500, 0};
    device(3, 1);
    gps()->detectDeviceStatus();
    // Twenty seconds after the last detection it is overdue under either interval, so the missing
    // port client is what stops it.
    g_now = {520, 0};
    m_frame->bar->resets.clear();
    EXPECT_EQ(0, kestaExt1Maintain(m_frame));
    EXPECT_TRUE(m_frame->bar->resets.empty());
    // Still due: the upkeep must not use up the detection when it cannot run it.
    EXPECT_EQ(1, gps()->isDetectNeeded());
}

TEST_F(Ext1Hooks, TheTopBarAsksForTheIconOnTheDataCardReportsOnly)
{
    const struct {
        int type, port, asked;
    } cases[] = {{20105, 1005, 1}, {20600, 0, 1},    {20600, 1005, 1}, {20600, 1002, 1},
                 {20105, 1002, 0}, {20105, 1004, 0}, {20106, 1005, 0}, {20000, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.port));
        // 77 is none of the ids in play, so it shows whether the call wrote to id.
        int id = 77;
        EXPECT_EQ(c.asked, kestaExt1TopIcons(c.type, c.port, &id));
        EXPECT_EQ(c.asked ? 38111 : 77, id);
        // The answer has to be the same when the caller wants no id.
        EXPECT_EQ(c.asked, kestaExt1TopIcons(c.type, c.port, nullptr));
    }
}

TEST_F(Ext1Hooks, AResetOfTheIconOrOfEverythingReachesTheIconAtOnce)
{
    auto* icon = new CCountingIcon;
    // The icon sits in the frame itself instead of a bar. That is enough, because
    // kestaExt1ResetIcon takes any window and looks for child 38111.
    ASSERT_TRUE(icon->createWindow(0, 0, 32, 32, 38111, m_frame, 0, 0));
    // Its own id and a negative one reach the icon; another control's id and 0 do not. The count
    // is read straight after the call, without settle, so a message left in a queue would not be
    // counted.
    const struct {
        int id, maintains;
    } cases[] = {{38111, 1}, {-1, 1}, {30135, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        icon->maintains = 0;
        EXPECT_EQ(0, kestaExt1ResetIcon(m_frame, c.id));
        EXPECT_EQ(c.maintains, icon->maintains) << "sent, not posted";
    }
    // The test made the icon, so it removes the window and then deletes the object. The call after
    // that finds no child and must still return 0.
    icon->destroyWindow(0);
    delete icon;
    EXPECT_EQ(0, kestaExt1ResetIcon(m_frame, -1)) << "no icon";
}

TEST_F(Ext1HooksPlatformBar, TheBarWithControl38111GetsTheIconOthersNone)
{
    auto* bar = dynamic_cast<CKestaTopBar*>(m_frame->getTopBar());
    ASSERT_NE(nullptr, bar);
    // The real bar may already hold an icon. It is taken away first, so the one found below must
    // come from the call under test.
    if (CWnd* old = bar->getChild(38111)) {
        old->destroyWindow(0);
        delete old;
    }
    EXPECT_EQ(0, kestaExt1CreateIcon(bar, 600, 40));
    auto* icon = dynamic_cast<CKestaDataGPSInfoIcon*>(bar->getChild(38111));
    ASSERT_NE(nullptr, icon);
    RECT rc{};
    ASSERT_TRUE(icon->getWindowRect(&rc));
    // The icon's right edge is the given x: 600 - 40 = 560, and the window is a square of 40.
    EXPECT_EQ(560, rc.left);
    EXPECT_EQ(0, rc.top);
    EXPECT_EQ(40, rc.right - rc.left);
    EXPECT_EQ(40, rc.bottom - rc.top);
    EXPECT_FALSE(icon->isWindowVisible(0)) << "hidden until a device is found";

    CNoIconBar none;
    ASSERT_TRUE(none.createWindow(0, 0, 800, 40, 30999, m_frame, 0, 0));
    EXPECT_EQ(0, kestaExt1CreateIcon(&none, 600, 40));
    EXPECT_EQ(nullptr, none.getChild(38111));
    // This bar is a local object inside the frame, so its window is taken down before the object
    // goes out of scope.
    none.destroyWindow(0);
}

TEST_F(Ext1Hooks, TheBootAndShutdownPagesShowTheDataCardRow)
{
    int32_t done = 0, aborted = 0;
    // Both kinds go through their common base, so a single loop covers the boot and the shutdown
    // row.
    std::unique_ptr<CKestaStorePage_tmpl> pages[] = {std::make_unique<CKestaInitPage>("init", &done, &aborted),
                                                     std::make_unique<CKestaExitPage>("exit", &done, &aborted)};
    for (auto& page : pages) {
        SCOPED_TRACE(page->getName());
        ASSERT_TRUE(page->createWindow(0, 0, 600, 400, 30998, m_frame, 0, 0));
        // -1 cannot come from adding a row height to 90, so it would betray a y that was never
        // written.
        int next = -1;
        EXPECT_EQ(0, kestaExt1StoreRow(page.get(), 90, &next, 0x8400400, 0x8400100));
        EXPECT_EQ(90 + g_stUIScheme.rowHeight, next);
        CWnd* status = page->getChild(602);
        ASSERT_NE(nullptr, status);
        // Filled beforehand, so the empty caption has to come from the status cell.
        char text[64] = "x";
        status->getCaption(text, sizeof text);
        EXPECT_STREQ("", text);
        RECT rc{};
        ASSERT_TRUE(status->getWindowRect(&rc));
        EXPECT_EQ(90, rc.top);
        // The title part takes titlePercent of the page's width of 600, and the status cell starts
        // where it ends.
        EXPECT_EQ(600 * g_stUIScheme.titlePercent / 100, rc.left);
        // The label's id is the cell's id plus a fixed offset, so a row is found by the cell id
        // alone.
        CWnd* label = page->getChild(602 + CKestaStorePage_tmpl::LABEL_ID_OFFSET);
        ASSERT_NE(nullptr, label);
        label->getCaption(text, sizeof text);
        EXPECT_STREQ("Datacard Dial Up Setting", text);
        EXPECT_EQ(0x8400400u, label->getWindowStyle() & 0x8400400u);
        // A second row without nextY: the y below is optional.
        EXPECT_EQ(0, kestaExt1StoreRow(page.get(), 150, nullptr, 0, 0));
        page->destroyWindow(0);
    }
}

TEST_F(Ext1Hooks, OnlyTheFirstApplicationLoadsTheDataCardSettingsAtBoot)
{
    ASSERT_NE(nullptr, dialUpPort(false));
    for (int app : {0, 1, 2}) {
        SCOPED_TRACE(app);
        // The index is static and shared by the whole test program, so it is put back to 0 after
        // the loop.
        CKestaClient::g_iAppIndex = app;
        int32_t loaded = 0, aborted = 0;
        CKestaInitPage page("init", &loaded, &aborted);
        EXPECT_EQ(0, kestaExt1InitCells(&page));
        // A negative index means the page has no cell for this setup. The lookup uses the setup
        // object that the data-card client gives, the same one kestaExt1InitCells registers.
        const int index = page.findStoreCellIndex(gps()->getProfile_NetSetup());
        if (app == 0) {
            ASSERT_GE(index, 0);
            EXPECT_EQ(602, page.cell(index).cellId);
            // The cell is for loading only: at boot the settings are read and not written back.
            EXPECT_EQ(1, page.cell(index).needLoad);
            EXPECT_EQ(0, page.cell(index).needSave);
        } else {
            EXPECT_LT(index, 0);
        }
    }
    CKestaClient::g_iAppIndex = 0;
}

TEST_F(Ext1HooksNoClient, WithoutAClientTheBootPageRegistersNoCell)
{
    ASSERT_NE(nullptr, dialUpPort(false));
    int32_t loaded = 0, aborted = 0;
    CKestaInitPage page("init", &loaded, &aborted);
    EXPECT_EQ(0, kestaExt1InitCells(&page));
    // With no data-card client to ask, the setup is taken from port 1005's client. The port
    // exists, so the missing cell is due to the missing data-card client.
    EXPECT_LT(page.findStoreCellIndex(g_pKestaClient->getNetClientOBJ(1005)->getStoreOBJ_NetSetup()), 0);
}

}  // namespace
