// The IP tools page: the tab row by the port's mode, tab switches and what
// refuses them, the close question of a running tab, connect and
// disconnect against the daemons' stand-in, the management port's status
// query, maintenance by report, the top texts, the port a misc page takes,
// the test actions and saving.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "gui/framework/CInfoDialog.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace iptoolstest;

namespace {

// The order counts: the captions are compared as whole vectors, so a tab that is present but in
// another place fails the test as well.
const std::vector<std::string> kIPv4Tabs = {"Setup", "Status", "Ping", "Trace Route", "Web/FTP", "ARPWiz", "VoIP"};
// The row for IPv6 and PPPoE, which is the IPv4 row without Trace Route, ARPWiz and VoIP.
const std::vector<std::string> kOtherTabs = {"Setup", "Status", "Ping", "Web/FTP"};

class Page : public IpToolsTest {
protected:
    // Gives an empty string when the popup is not open or has no text child, so comparing the
    // result with a real message also proves that the dialog is there.
    std::string infoText(int id)
    {
        CDialog* d = popup(id);
        char text[256] = "";
        if (CWnd* child = d ? d->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            child->getCaption(text, sizeof text);
        return text;
    }
    int curTab()
    {
        // Both start at -1, which is no tab's id, so a call that writes nothing cannot pass for a
        // valid tab. Tests check this next to getTestTabID() because a refused switch has to leave
        // both the tab row's selection and the page's test tab where they were.
        int id = -1, index = -1;
        m_page->getCurTab(&id, &index);
        return id;
    }
    std::string topText(size_t size = 512)
    {
        // The buffer is filled with 'x' so that an empty result has to be written by the page and
        // is not just left over from zeroed memory.
        std::vector<char> buf(size, 'x');
        EXPECT_EQ(1, m_page->getTopText(buf.data(), buf.size()));
        return buf.data();
    }
    // What reached the probe tabs.
    static std::vector<std::string> tabSeen()
    {
        std::vector<std::string> tabs;
        for (const std::string& s : seen())
            if (s.rfind("voip", 0) != 0 && s.rfind("button", 0) != 0)
                tabs.push_back(s);
        return tabs;
    }
    // The management port's link as its status report gives it.
    static void link(CKestaNetClient* net, int word)
    {
        // Seven words of four bytes, 28 bytes in all. The first word is what state() returns later
        // (6), the second is the link: 1 for up, 2 for down.
        const std::vector<uint8_t> status = shelltest::words({6, word, 0, 0, 0, 0, 0});
        net->addDataReport(net->getPortID(), 20103, status.data(), static_cast<int>(status.size()));
    }
    void closePage()
    {
        m_page->closePage(1);
        settle();
        // A failed ASSERT here leaves only this helper, not the calling test. Loops open a page
        // per case, so the old one has to be gone before the next open().
        ASSERT_EQ(nullptr, m_frame->getMainPage(31101));
    }
    static std::string portStatus(int port)
    {
        // Zero from getPortStatusStr means the text was written; otherwise the result is empty.
        // Tests build the expected top text from this, so they check how the page joins the parts
        // and not the port's wording.
        char text[KESTA_PORTSTATUS_SIZE] = "";
        return g_pKestaClient->getPortStatusStr(port, text) == 0 ? text : "";
    }
};

TEST_F(Page, TheTabRowFollowsThePortsMode)
{
    const struct {
        const char* what;
        int port, mode;
        std::vector<std::string> tabs;
    } cases[] = {
        {"IPv4", 1002, 1, kIPv4Tabs},
        {"IPv6", 1002, 2, kOtherTabs},
        {"PPPoE", 1002, 3, kOtherTabs},
        {"no client", 1006, 0, {"Setup", "Status", "Ping", "Web/FTP"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Mode 0 marks the row that runs without a client.
        if (c.mode)
            addClient(c.port, c.mode);
        ASSERT_NE(nullptr, open(c.port));
        EXPECT_EQ(c.tabs, tabCaptions(m_page));
        closePage();
    }
}

TEST_F(Page, TheSubTabQuestionWritesEveryCaption)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    // The return value and the caption are separate answers: 112 is not offered and still writes
    // "TCP", while the other ids that are not offered write an empty caption.
    const struct {
        int id;
        int offered;
        const char* caption;
    } cases[] = {{101, 0, ""},        {104, 0, ""},     {105, 1, "Setup"},
                 {106, 1, "Status"},  {107, 1, "Ping"}, {108, 1, "Trace Route"},
                 {109, 1, "Web/FTP"}, {110, 0, ""},     {111, 1, "ARPWiz"},
                 {112, 0, "TCP"},     {113, 1, "VoIP"}, {114, 0, ""},
                 {100, 0, ""},        {120, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting from "stale" shows that the caption is overwritten for every id in the table,
        // also where the answer is an empty string.
        char caption[CKestaIpToolsPage::CAPTION_SIZE] = "stale";
        EXPECT_EQ(c.offered, m_page->isWithSubTab(c.id, caption, sizeof caption));
        EXPECT_STREQ(c.caption, caption);
    }
}

TEST_F(Page, AFreshPageOpensOnSetup)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    EXPECT_EQ(105, m_page->getTestTabID());
    EXPECT_EQ(105, curTab());
    EXPECT_EQ(31101, m_page->getMenuEntryID());
    char nav[128] = "";
    EXPECT_EQ(1, m_page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Tools->IP Tools", nav);
}

TEST_F(Page, ATestTabOnADisconnectedPortAsksForAConnectionFirst)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    // The return value is -1 when the switch does not happen now and 0 when it does.
    EXPECT_EQ(-1, m_page->onTabChangeNotify(107, 2));
    ASSERT_NE(nullptr, popup(30072));
    EXPECT_EQ("Please Connect to the Network First!", infoText(30072));
    EXPECT_EQ(105, m_page->getTestTabID());
    EXPECT_EQ(105, curTab());
    // It closes by itself after 2 s.
    kit_test_advance_ticks(190);
    settle();
    EXPECT_NE(nullptr, popup(30072));
    // A tick is 10 ms: after 190 ticks (1.9 s) the notice is still up, and these 20 bring the
    // total to 2.1 s, just past its limit.
    kit_test_advance_ticks(20);
    settle();
    EXPECT_EQ(nullptr, popup(30072));
    // Setup and Status can always be chosen.
    EXPECT_EQ(0, m_page->onTabChangeNotify(106, 1));
    EXPECT_EQ(106, m_page->getTestTabID());
    EXPECT_EQ(0, m_page->onTabChangeNotify(105, 0));
    EXPECT_EQ(105, m_page->getTestTabID());
}

TEST_F(Page, ARPWizIsNotForPPPoE)
{
    // The port is connected first, since otherwise the request for a connection could be the
    // reason for the refusal. ARPWiz is missing from the PPPoE row, so the notification is called
    // directly.
    connect(addClient(1002, 3), "10.1.1.2");
    ASSERT_NE(nullptr, open(1002));
    EXPECT_EQ(-1, m_page->onTabChangeNotify(111, 4));
    EXPECT_EQ("ARPWiz feature is not available for PPPoE!", infoText(30072));
    EXPECT_EQ(105, m_page->getTestTabID());
}

TEST_F(Page, VoIPIsRefusedSilentlyWhileTheEngineCheckAnswersOne)
{
    connect(addClient(1002, 1), "192.168.0.101");
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.voipRunning = 1; }));
    EXPECT_EQ(-1, m_page->onTabChangeNotify(113, 6));
    EXPECT_EQ(nullptr, popup(30072));
    EXPECT_EQ(105, m_page->getTestTabID());
    // The stock VoIP hooks make no tab, and that creation still counts.
    m_page->voipRunning = 0;
    // The return value is that of a successful switch although the id then reads 0: Setup has been
    // left and no tab object has taken its place.
    EXPECT_EQ(0, m_page->onTabChangeNotify(113, 6));
    EXPECT_EQ(0, m_page->getTestTabID());
}

TEST_F(Page, TheCurrentTabAgainDoesNothing)
{
    addClient(1002, 1);
    // An empty entry still puts a probe in the place of tab 105, just without any extra set-up, so
    // that calls to the tab show up in seen().
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.probes[105] = {}; }));
    CKestaIpTools_Base* before = m_page->getTestTab();
    seen().clear();
    EXPECT_EQ(-1, m_page->onTabChangeNotify(105, 0));
    // The same pointer means the tab was not rebuilt; the empty log below means it was not closed
    // either.
    EXPECT_EQ(before, m_page->getTestTab());
    EXPECT_EQ(std::vector<std::string>{}, tabSeen());
}

TEST_F(Page, ARunningTabAsksBeforeItIsLeft)
{
    connect(addClient(1002, 1), "192.168.0.101");
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) {
                  p.probes[107] = [](CProbeTab& t) {
                      // The probe refuses to close and supplies both a title and a text, which is
                      // what makes the page ask instead of just staying.
                      t.refuseClose = 1;
                      t.title = "Ping";
                      t.info = "Stop the ping?";
                  };
              }));
    ASSERT_EQ(0, m_page->onTabChangeNotify(107, 2));
    ASSERT_EQ(107, m_page->getTestTabID());
    seen().clear();
    // Here -1 means postponed: the wish for tab 106 is kept until popup 30074 is answered.
    EXPECT_EQ(-1, m_page->onTabChangeNotify(106, 1));
    ASSERT_NE(nullptr, popup(30074));
    EXPECT_EQ("Stop the ping?", infoText(30074));
    // No: the ping stays.
    m_page->closePopupDialog(30074, IDNO);
    settle();
    EXPECT_EQ(nullptr, popup(30074));
    EXPECT_EQ(107, m_page->getTestTabID());
    EXPECT_EQ(std::vector<std::string>{}, tabSeen());
    // Yes: the tab is closed and Status opens.
    EXPECT_EQ(-1, m_page->onTabChangeNotify(106, 1));
    m_page->closePopupDialog(30074, IDYES);
    settle();
    EXPECT_EQ(106, m_page->getTestTabID());
    EXPECT_EQ(106, curTab());
    // The log was last cleared before the first attempt, so this single entry covers both rounds:
    // the No closed nothing and the Yes closed the tab exactly once.
    EXPECT_EQ(std::vector<std::string>{"close 107"}, tabSeen());
    // The pending state is idle again: Setup follows at once.
    EXPECT_EQ(0, m_page->onTabChangeNotify(105, 0));
}

TEST_F(Page, ATabThatRefusesWithoutTextsIsKeptSilently)
{
    connect(addClient(1002, 1), "192.168.0.101");
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.probes[107] = [](CProbeTab& t) { t.refuseClose = 1; }; }));
    ASSERT_EQ(0, m_page->onTabChangeNotify(107, 2));
    EXPECT_EQ(-1, m_page->onTabChangeNotify(106, 1));
    EXPECT_EQ(nullptr, popup(30074));
    EXPECT_EQ(107, m_page->getTestTabID());
    // A later Yes to another question finds nothing pending.
    EXPECT_EQ(0, m_page->onPopupClosed(30074, IDYES));
    EXPECT_EQ(107, m_page->getTestTabID());
}

TEST_F(Page, ConnectOpensStatusThenSendsTheModesSetup)
{
    // The size is the payload alone. Each mode has a command of its own, so a unit left from an
    // earlier case cannot be mistaken for the current one.
    const struct {
        const char* what;
        int mode, command, size;
    } cases[] = {
        {"IPv4", 1, 10108, 412}, {"IPv6", 2, 10110, 176}, {"PPPoE", 3, 10106, 348}, {"dial-up", 4, 10107, 848}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        link(addClient(1002, c.mode), 1);
        // -1 stands for "the Status probe was never made", so a final 0 proves two things: the tab
        // was created, and the command had not been sent by then.
        int sentBeforeStatus = -1;
        ASSERT_NE(nullptr, open(1002, [&](CProbePage& p) {
                      p.probes[106] = [&](CProbeTab&) {
                          sentBeforeStatus = 0;
                          // Looks back over the last 64 sequence numbers at most: with the next
                          // number at 100 it starts at 36, with 40 it starts at 1. The comparison
                          // comes first because the unsigned subtraction would wrap below 64.
                          for (int t : commands(m_daemons->NextSeq() > 64 ? m_daemons->NextSeq() - 64 : 1))
                              sentBeforeStatus += t == c.command ? 1 : 0;
                      };
                  }));
        const uint64_t from = m_daemons->NextSeq();
        // Set back after open(), so that only a Status tab made by the click counts.
        sentBeforeStatus = -1;
        m_page->onCommand(30302, 0, nullptr);
        EXPECT_EQ(0, sentBeforeStatus) << "Status is made before the command goes";
        EXPECT_EQ(106, m_page->getTestTabID());
        daemonsim::test::SReceivedUnit unit;
        ASSERT_TRUE(m_daemons->WaitFor(c.command, 5000, &unit, from));
        EXPECT_EQ(1002, unit.port);
        // A unit is a 32-byte header plus the payload: 32 + 412 = 444 bytes for IPv4.
        EXPECT_EQ(32u + c.size, unit.length);
        EXPECT_NE(cookieOf(m_page), unit.cookie) << "no reply window";
        EXPECT_NE(cookieOf(m_page->getTestTab()), unit.cookie) << "no reply window";
        closePage();
    }
}

TEST_F(Page, DisconnectOpensStatusThenSends10105)
{
    connect(addClient(1002, 1), "192.168.0.101");
    ASSERT_NE(nullptr, open(1002));
    // Taken before the click, so that the wait below cannot be met by an older unit.
    const uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30303, 0, nullptr);
    EXPECT_EQ(106, m_page->getTestTabID());
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10105, 5000, &unit, from));
    // The length is that of the header alone: disconnect carries no payload.
    EXPECT_EQ(32u, unit.length);
    // A command code other than a click does nothing.
    const uint64_t later = m_daemons->NextSeq();
    m_page->onCommand(30303, 1, nullptr);
    m_page->onCommand(30302, 61201, nullptr);
    EXPECT_FALSE(m_daemons->WaitFor(10105, 300, nullptr, later));
    // A short wait is enough here, since the line above has already given a stray command its time
    // to arrive.
    EXPECT_FALSE(m_daemons->WaitFor(10108, 10, nullptr, later));
}

TEST_F(Page, WithoutAClientConnectAndDisconnectSendNothing)
{
    ASSERT_NE(nullptr, open(1006));
    const uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30302, 0, nullptr);
    m_page->onCommand(30303, 0, nullptr);
    EXPECT_EQ(105, m_page->getTestTabID()) << "nothing but the log line";
    // This wait also gives any stray command time to arrive before the next line requires the
    // whole list to be empty.
    EXPECT_FALSE(m_daemons->WaitFor(10105, 300, nullptr, from));
    EXPECT_EQ(std::vector<int>{}, commands(from));
}

TEST_F(Page, AHandHeldUnitWithoutLinkWarnsAndDoesNotConnect)
{
    std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
    // These two bytes are what makes isKestaSeries() answer 1 for an otherwise zeroed block; the
    // assertion below confirms it before the test relies on it.
    about[KESTA_ABOUT_EPROM + 17] = 'T';
    about[KESTA_ABOUT_EPROM + 18] = 'C';
    CKestaUnitOptions unit;
    ASSERT_EQ(0, unit.init(about.data()));
    ASSERT_EQ(1, unit.isKestaSeries());
    // The global points to a local object for the length of this test, so the old pointer has to
    // be put back before that object goes out of scope.
    CKestaUnitOptions* before = g_pKestaUnitOptions;
    g_pKestaUnitOptions = &unit;
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    std::string warning;
    // The warning is modal and holds up onCommand() until it is ended, so the test cannot close it
    // after the call. This hook runs meanwhile, notes the text and ends the dialog. It captures
    // locals by reference and is therefore removed at the end.
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog()) {
            if (CWnd* child = d->getChild(CInfoDialog::IDC_INFOTEXT)) {
                char text[256] = "";
                child->getCaption(text, sizeof text);
                warning = text;
            }
            d->endDialog(IDOK, 0);
        }
    };
    const struct {
        const char* what;
        int link;
        bool warned;
    } cases[] = {{"link down", 2, true}, {"link up", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        link(net, c.link);
        // Cleared for each case, or the text from "link down" would count as a warning for "link
        // up".
        warning.clear();
        const uint64_t from = m_daemons->NextSeq();
        m_page->onCommand(30302, 0, nullptr);
        EXPECT_EQ(c.warned, !warning.empty());
        if (c.warned) {
            EXPECT_EQ("Cannot establish network connection! Please check that the cable have connected to Management "
                      "port properly.",
                      warning);
            EXPECT_FALSE(m_daemons->WaitFor(10108, 300, nullptr, from));
        } else {
            EXPECT_TRUE(m_daemons->WaitFor(10108, 5000, nullptr, from));
        }
    }
    m_frame->onStep = nullptr;
    g_pKestaUnitOptions = before;
}

TEST_F(Page, TheManagementPortIsQueriedOncePerSecond)
{
    addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    const uint64_t from = m_daemons->NextSeq();
    // Counts only queries that carry this page's cookie, which is how the answer finds its way
    // back to the page; the connect commands carry neither the page's cookie nor the tab's.
    auto queries = [&] {
        int n = 0;
        for (const auto& u : m_daemons->Received(from))
            n += u.type == 10104 && u.port == 1002 && u.cookie == cookieOf(m_page) ? 1 : 0;
        return n;
    };
    kit_test_advance_ticks(100);
    settle();
    ASSERT_TRUE(m_daemons->WaitFor(10104, 5000, nullptr, from));
    EXPECT_EQ(1, queries());
    // 99 ticks are one short of a second, so the count must stay at 1; the single tick that
    // follows completes the second and brings the next query.
    kit_test_advance_ticks(99);
    settle();
    EXPECT_EQ(1, queries());
    kit_test_advance_ticks(1);
    settle();
    for (int i = 0; i < 50 && queries() < 2; ++i)
        settle();
    EXPECT_EQ(2, queries());
    // The answer goes to the page, which keeps it and refreshes the top text.
    ASSERT_TRUE(receive(0));
    for (int i = 0; i < 20; ++i)
        m_frame->onReceiveIPC(20000), pump();
    EXPECT_EQ(6, g_pKestaClient->getNetClientOBJ(1002)->getPortResultPtr(nullptr)->state());
}

TEST_F(Page, NoStatusQueryWhenSwitchedOffOrOnAnotherPort)
{
    const struct {
        const char* what;
        int port;
        const char* env;
    } cases[] = {{"NO_MANPORT_STATQUERY=1", 1002, "1"}, {"port 1004", 1004, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.env)
            setenv("NO_MANPORT_STATQUERY", c.env, 1);
        // The client is on 1002 in both cases. In the second one the management port could
        // therefore be queried, but the page is open on 1004.
        addClient(1002, 1);
        ASSERT_NE(nullptr, open(c.port));
        const uint64_t from = m_daemons->NextSeq();
        // Three full seconds, in which a querying page would have sent three units.
        for (int i = 0; i < 3; ++i) {
            kit_test_advance_ticks(100);
            settle();
        }
        EXPECT_FALSE(m_daemons->WaitFor(10104, 300, nullptr, from));
        closePage();
        unsetenv("NO_MANPORT_STATQUERY");
        // The switch is also held in a static member that outlives the page, so clearing the
        // environment alone would carry it into the next case.
        CKestaManIpToolsPage::NO_MANPORT_STATQUERY = 0;
    }
}

TEST_F(Page, OnlyTheOwnPortsReportsRefreshTheTab)
{
    addClient(1002, 4);
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.probes[105] = {}; }));
    std::vector<uint8_t> status(88, 0);
    seen().clear();
    // The same bytes go to a foreign port first and then to the page's own, so the port number is
    // the only thing that can make the difference.
    m_frame->onTestReport(20105, 1004, status.data(), 88);
    settle();
    EXPECT_EQ(std::vector<std::string>{}, tabSeen());
    m_frame->onTestReport(20105, 1002, status.data(), 88);
    settle();
    EXPECT_EQ(std::vector<std::string>{"maintain 105"}, tabSeen());
    const struct {
        int port, type, need;
    } cases[] = {{1002, 20102, 0}, {1002, 20103, 1}, {1002, 20106, 1},
                 {1002, 20109, 1}, {1002, 20110, 0}, {1004, 20106, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " " + std::to_string(c.type));
        // 99 is neither of the two results, so this shows that the value is written both ways: 0
        // when maintenance is needed and -1 when it is not.
        int value = 99;
        EXPECT_EQ(c.need, m_page->isNeedMaintain(c.port, c.type, &value));
        EXPECT_EQ(c.need ? 0 : -1, value);
    }
}

TEST_F(Page, AShortOrForeignStatusAnswerChangesNothing)
{
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, open(1002));
    std::vector<uint8_t> status = shelltest::words({6, 1, 0, 0, 0, 0, 0});
    // One byte short of the seven words. The next call has the full length but another port, and
    // the last one uses the same data with both right, which proves that the content was not the
    // reason for the refusals.
    m_page->onTestReport(20103, 1002, status.data(), 27);
    m_page->onTestReport(20103, 1004, status.data(), 28);
    EXPECT_NE(6, net->getPortResultPtr(nullptr)->state());
    m_page->onTestReport(20103, 1002, status.data(), 28);
    EXPECT_EQ(6, net->getPortResultPtr(nullptr)->state());
}

TEST_F(Page, TheTopTextNamesThePortAndItsAddress)
{
    const struct {
        const char* what;
        int port, mode;
        const char* address;  // null: not connected
        const char* shown;
    } cases[] = {
        {"IP down", 1002, 1, nullptr, "IP Down"},         {"IPv4", 1002, 1, "192.168.0.101", "192.168.0.101"},
        {"IPv6", 1002, 2, "2001:db8::5", "2001:db8::5"},  {"PPPoE", 1002, 3, "10.1.1.2", "10.1.1.2"},
        {"dial-up", 1002, 4, "100.64.0.9", "100.64.0.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CKestaNetClient* net = addClient(c.port, c.mode);
        if (c.address)
            connect(net, c.address);
        ASSERT_NE(nullptr, open(c.port));
        EXPECT_EQ(portStatus(c.port) + "-- " + c.shown, topText());
        // Checks the port's part on its own, because the expected text above is built from the
        // same status call and would follow it if the name were wrong.
        EXPECT_EQ(0u, topText().find("Management Port "));
        closePage();
        // Removes the client with its address and mode, so that each case starts from a port
        // without a connection.
        g_pKestaClient->delNetClient(c.port, 0, 0);
    }
    // A port without a status text or client: empty.
    ASSERT_NE(nullptr, open(1006));
    EXPECT_EQ("", topText());
}

TEST_F(Page, TheTopTextWithNameAndLinkAndItsCut)
{
    CKestaNetClient* net = addClient(1002, 1);
    const std::vector<uint8_t> status = shelltest::words({6, 1, 3, 2, 0, 0, 0});
    net->addDataReport(1002, 20103, status.data(), 28);
    connect(net, "192.168.0.101");
    ASSERT_NE(nullptr, open(1002));
    const std::string port = portStatus(1002);
    // Makes sure the status adds something to the bare port name; otherwise the comparisons below
    // would pass without showing any link details.
    ASSERT_GT(port.size(), std::string("Management Port ").size()) << "link state, speed and duplex";
    const std::string full = port + "-- 192.168.0.101";
    EXPECT_EQ(full, topText());
    // A buffer of 10 holds nine characters and the terminator, so the text is cut to "Managemen".
    EXPECT_EQ(full.substr(0, 9), topText(10));
    EXPECT_EQ(full, topText(1000)) << "far below the 255 characters";
}

TEST_F(Page, AMiscPageTakesTheConnectedPort)
{
    // A positive port is taken as asked, even when another one is connected (1004 stays 1004 with
    // 1005 up). Zero or a negative number means "choose": a connected 1004 or 1005 wins, and 1002
    // is the fallback.
    const struct {
        const char* what;
        int asked;
        int connected;  // 0: none
        bool rootClient;
        int port;
    } cases[] = {{"data card connected", 0, 1005, true, 1005}, {"Bluetooth dial-up connected", 0, 1004, true, 1004},
                 {"nothing connected", 0, 0, true, 1002},      {"1004 asked", 1004, 1005, true, 1004},
                 {"negative asked", -5, 0, true, 1002},        {"no root client", 0, 1005, false, 1002}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Connections from the previous case would decide the choice in this one, so both
        // candidates are removed first.
        for (int p : {1004, 1005})
            g_pKestaClient->delNetClient(p, 0, 0);
        if (c.connected) {
            CKestaNetClient* net = addClient(c.connected, 1);
            ASSERT_NE(nullptr, net);
            connect(net, "10.0.0.2");
        }
        CKestaClient* root = g_pKestaClient;
        // Only the global pointer is taken away, while the client on 1005 stays connected. The
        // pointer is put back right after the call, and the check between is an EXPECT, so a
        // failure does not skip that.
        if (!c.rootClient)
            g_pKestaClient = nullptr;
        EXPECT_EQ(c.port, regMiscIpPort(c.asked));
        g_pKestaClient = root;
    }
    // The loop leaves a client in mode 1 on 1005; it is replaced by one in mode 4, which the
    // dial-up check below needs.
    g_pKestaClient->delNetClient(1005, 0, 0);
    CKestaNetClient* card = addClient(1005, 4);
    connect(card, "10.0.0.2");
    ASSERT_NE(nullptr, open(0));
    EXPECT_EQ(1005, m_page->getPortID());
    EXPECT_EQ(1, m_page->isDCardDialUp());
    EXPECT_EQ(0, m_page->isBToothDialUp());
}

TEST_F(Page, StartSwitchesToTheResultTabThenStarts)
{
    connect(addClient(1002, 1), "192.168.0.101");
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.probes[109] = {}; }));
    ASSERT_EQ(0, m_page->onTabChangeNotify(109, 3));
    // Drops what opening and switching logged, so that the list below holds only what the three
    // buttons caused.
    seen().clear();
    m_page->onCommand(30305, 0, nullptr);
    m_page->onCommand(30306, 0, nullptr);
    m_page->onCommand(30307, 0, nullptr);  // the probe cannot pause: -1, nothing seen
    // The Start button accounts for the first two entries: the tab shows its result side before
    // the test begins.
    EXPECT_EQ((std::vector<std::string>{"result 109", "start 109", "stop 109"}), tabSeen());
}

TEST_F(Page, SavingGoesToTheTabAndIsAbandonedWithoutOne)
{
    connect(addClient(1002, 1), "192.168.0.101");
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.probes[105] = {}; }));
    char name[64] = "";
    // A null return is not a failure here, since the suggested file name is still filled in;
    // whether a save can go ahead is told by saveResultBegin().
    EXPECT_EQ(nullptr, m_page->getSavingOBJ(name, sizeof name));
    EXPECT_STREQ("probe-105", name);
    seen().clear();
    EXPECT_EQ(0, m_page->saveResultBegin(nullptr, "n"));
    EXPECT_EQ(std::vector<std::string>{"save 105"}, tabSeen());
    EXPECT_EQ(0, m_page->saveResultEnd(nullptr, "n", 1));
    closePage();

    // With noSetup the page opens without any test tab, which is the case that every call below
    // has to survive.
    ASSERT_NE(nullptr, open(1002, [](CProbePage& p) { p.noSetup = 1; }));
    ASSERT_EQ(nullptr, m_page->getTestTab());
    std::strcpy(name, "stale");
    EXPECT_EQ(nullptr, m_page->getSavingOBJ(name, sizeof name));
    EXPECT_EQ(-1, m_page->saveResultBegin(nullptr, "n"));
    EXPECT_EQ(-1, m_page->saveResultEnd(nullptr, "n", 0));
    EXPECT_EQ(nullptr, m_page->getCloseTitle());
    // With no tab there is nothing to ask about, so the page may close at once.
    EXPECT_EQ(1, m_page->isAbleClose(0));
}

}  // namespace
