// The Setup tab and its network set-up tab: the sub-tab the port's UI
// settings remember, connect and disconnect passed to the page, the
// read-only state while connected, the mode box, the profile box's load,
// the misc page's rows per port and its port choice with the refusals and
// the question.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "platform-ui/shell/controls/KestaStoreComboBox.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <string>
#include <utility>
#include <vector>

using namespace iptoolstest;

namespace {

// What the test tabs are told to do.
struct SHooks {
    bool general = false;   // the general forms instead of the misc ones
    bool noNetUI = false;   // the Network sub-tab cannot be made
    bool noPortUI = false;  // the Port sub-tab cannot be made
    int allowDialUp = 0;    // the dial-up ports' isAble answer
    // False makes the three alloc overrides below return null, so the network tab gets no mode tab
    // as its child 201.
    bool withModeTab = true;
};

// A mode or port tab stand-in: an empty tab control.
CTabControl* emptyTab()
{
    return new CTabControl("probe", 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr));
}

template <class Base>
class CTestNetSetup : public Base {
public:
    CTestNetSetup(int port, const SHooks& h) : Base("Network", port), m_h(h) {}
    CTabControl* allocIPV4Tab() override { return m_h.withModeTab ? emptyTab() : nullptr; }
    CTabControl* allocIPV6Tab() override { return m_h.withModeTab ? emptyTab() : nullptr; }
    CTabControl* allocPPPoETab() override { return m_h.withModeTab ? emptyTab() : nullptr; }
    const SHooks& m_h;
};

// With allowDialUp at 0 both questions go to the real class, which gives its refusal and the
// reason text. Otherwise they answer 1 and leave the caller's reason buffer as it was.
class CMiscNet : public CTestNetSetup<CKestaMiscIpTools_NetSetup> {
public:
    using CTestNetSetup::CTestNetSetup;
    int isAbleBluetoothDialUp(char* reason, size_t size) override
    {
        return m_h.allowDialUp ? 1 : CKestaMiscIpTools_NetSetup::isAbleBluetoothDialUp(reason, size);
    }
    int isAbleDatacardDialUp(char* reason, size_t size) override
    {
        return m_h.allowDialUp ? 1 : CKestaMiscIpTools_NetSetup::isAbleDatacardDialUp(reason, size);
    }
};

template <class Base, class Net>
class CTestSetup : public Base {
public:
    CTestSetup(int port, const SHooks& h) : Base("Setup", port), m_h(h) {}
    // The this-> is required: m_iPortID comes from a base that depends on the template parameter,
    // and the compiler would not look it up there by its bare name.
    CKestaIpTools_NetSetup* allocNetUI() override { return m_h.noNetUI ? nullptr : new Net(this->m_iPortID, m_h); }
    CTabControl* allocPortUI() override { return m_h.noPortUI ? nullptr : emptyTab(); }
    const SHooks& m_h;
};

// Counts the rebuilds and maintenance rounds and notes the commands before handing them on, so a
// test can tell a rebuilt page from a tab that only renewed its own children.
class CSetupPage : public CProbePage {
public:
    CSetupPage(int port, const SHooks& h) : CProbePage(port), m_h(h) {}
    CKestaIpTools_Base* allocSetupUI(int, int) override
    {
        if (m_h.general)
            return new CTestSetup<CKestaIpTools_Setup, CTestNetSetup<CKestaIpTools_NetSetup>>(m_iPortID, m_h);
        return new CTestSetup<CKestaMiscIpTools_Setup, CMiscNet>(m_iPortID, m_h);
    }
    int onCreateChild() override
    {
        ++rebuilds;
        return CProbePage::onCreateChild();
    }
    int onMaintain(int code) override
    {
        ++maintains;
        return CProbePage::onMaintain(code);
    }
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
    {
        // Noted ahead of the filter below, so connect and disconnect appear in the list although
        // they never get to CProbePage.
        commands.emplace_back(id, code);
        // Connecting for real is the page's own test's business.
        return id == 30302 || id == 30303 ? 0 : CProbePage::onCommand(id, code, sender);
    }
    const SHooks& m_h;
    int rebuilds = 0, maintains = 0;
    std::vector<std::pair<unsigned, unsigned>> commands;
};

class Setup : public IpToolsTest {
protected:
    CSetupPage* openSetup(int port)
    {
        // The factory takes the port from its capture and ignores the parameter block. The hooks
        // are reached through this, so the page reads the fixture's current values and not a copy
        // made at opening.
        m_frame->pages = [port, this](int id, void*) -> CMainPage* {
            return id == 31101 ? new CSetupPage(port, m_hooks) : nullptr;
        };
        const int32_t word = port;
        m_frame->gotoPage(31101, &word, sizeof word, 0, 0, 0);
        settle();
        m_page = dynamic_cast<CProbePage*>(m_frame->getMainPage(31101));
        // The only page this factory makes for 31101 is a CSetupPage, which is what makes the
        // static cast valid. A page that could not be opened stays null through both casts.
        return static_cast<CSetupPage*>(m_page);
    }
    CSetupPage* page() { return static_cast<CSetupPage*>(m_page); }
    CKestaIpTools_Setup* setup()
    {
        // Looked up anew on each call, since a rebuild of the page or a change of port replaces
        // the tab and a kept pointer would be stale.
        return m_page ? dynamic_cast<CKestaIpTools_Setup*>(m_page->getChild(105)) : nullptr;
    }
    CKestaIpTools_NetSetup* net()
    {
        CKestaIpTools_Setup* s = setup();
        // Null also while the Port sub-tab is the one shown, because the Setup tab holds just one
        // of its children 31 and 32 at a time.
        return s ? dynamic_cast<CKestaIpTools_NetSetup*>(s->getChild(31)) : nullptr;
    }
    // A profile with its mode as if loaded, and its UI words cleared.
    CKestaNetClient* client(int port, int mode)
    {
        CKestaNetClient* c = addClient(port, mode);
        if (c && c->getUISettings())
            *c->getUISettings() = stIPC_IPTOOLS_uiprof{};
        // Starts the profile as unmodified, so that an isOBJModified() of 1 later in a test can
        // only come from the action under test.
        if (c && c->getStoreOBJ_NetSetup())
            c->getStoreOBJ_NetSetup()->forceOBJModified(0);
        return c;
    }
    int curSubTab()
    {
        // Index 0 is Network and 1 is Port; -1 remains if the tab control fills in nothing. The
        // Setup tab must exist, as setup() is not checked here.
        int id = -1, index = -1;
        setup()->getCurTab(&id, &index);
        return index;
    }
    // The ids in the order the box lists them, which the tests compare as well. A null window or
    // one that is not a combo box gives an empty list, not a crash.
    std::vector<int> items(CWnd* w)
    {
        std::vector<int> ids;
        auto* box = dynamic_cast<CComboBox*>(w);
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            ids.push_back(item.id);
        }
        return ids;
    }
    std::vector<std::string> itemTexts(CWnd* w)
    {
        std::vector<std::string> texts;
        auto* box = dynamic_cast<CComboBox*>(w);
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            texts.push_back(item.text ? item.text : "");
        }
        return texts;
    }
    int current(int id)
    {
        // Gives the item's id, not its position: with the items 3, 1, 2 and IPv4 chosen the answer
        // is 1. It stays -1 if nothing is filled in.
        int item = -1, index = -1;
        net()->getChildCurItem(id, &item, &index);
        return item;
    }
    // The modal boxes answered, their ids and texts kept.
    void answerModals(int answer)
    {
        // The hook stays in place until the next call replaces it, and it answers each modal
        // dialog found at a step. Id and text are read before endDialog, while the dialog is still
        // up.
        m_frame->onStep = [this, answer]() {
            if (CDialog* d = CWnd::getModalDialog()) {
                char text[256] = "";
                if (CWnd* t = d->getChild(CInfoDialog::IDC_INFOTEXT))
                    t->getCaption(text, sizeof text);
                m_modals.emplace_back(d->getID(), text);
                d->endDialog(answer, 0);
            }
        };
    }
    SHooks m_hooks;
    // Dialog id and information text in the order shown. It grows over the whole test, so a test
    // that counts per case has to clear it itself.
    std::vector<std::pair<int, std::string>> m_modals;
};

// The memory is kept per port in the client's UI words: words[1] holds 31 while Network is the
// remembered sub-tab, words[2] holds 32 while Port is, and the other of the two is 0.
TEST_F(Setup, ItOpensOnTheSubTabShownLastForThePort)
{
    CKestaNetClient* c = client(1002, 1);
    stIPC_IPTOOLS_uiprof* ui = c->getUISettings();
    ASSERT_NE(nullptr, ui);
    ASSERT_NE(nullptr, openSetup(1002));
    ASSERT_NE(nullptr, net());
    EXPECT_EQ(0, curSubTab());
    EXPECT_EQ(31, ui->words[1]);
    EXPECT_EQ(0, ui->words[2]);

    EXPECT_EQ(0, setup()->onTabChangeNotify(32, 1));
    EXPECT_EQ(nullptr, setup()->getChild(31));
    EXPECT_NE(nullptr, setup()->getChild(32));
    EXPECT_EQ(0, ui->words[1]);
    EXPECT_EQ(32, ui->words[2]);
    // The current one again does nothing.
    CWnd* port = setup()->getChild(32);
    // The pointer is compared and not just the presence of child 32: a sub-tab torn down and made
    // again would leave a child 32 too.
    EXPECT_EQ(0, setup()->onTabChangeNotify(32, 1));
    EXPECT_EQ(port, setup()->getChild(32));

    // Back to the page later: the same port opens on Port.
    m_page->changeTestPort(1002);
    settle();
    EXPECT_NE(nullptr, setup()->getChild(32));
    EXPECT_EQ(nullptr, setup()->getChild(31));
    EXPECT_EQ(1, curSubTab());

    // Another port, never seen, opens on Network.
    CKestaNetClient* other = client(1005, 4);
    // The words of 1005 were zeroed by client(), so nothing is remembered there and Network is the
    // default. The words of 1002 must keep their 32 through the change.
    m_page->changeTestPort(1005);
    settle();
    EXPECT_NE(nullptr, net());
    EXPECT_EQ(31, other->getUISettings()->words[1]);
    EXPECT_EQ(32, ui->words[2]);
}

// The old sub-tab is gone before the new one is made, so a failure leaves neither child. The UI
// words change on success alone. As onTabChangeNotify returns 0 either way, the children are what
// shows the outcome.
TEST_F(Setup, ASubTabThatCannotBeMadeLeavesNothing)
{
    CKestaNetClient* c = client(1002, 1);
    m_hooks.noPortUI = true;
    ASSERT_NE(nullptr, openSetup(1002));
    ASSERT_NE(nullptr, net());
    EXPECT_EQ(0, setup()->onTabChangeNotify(32, 1));
    EXPECT_EQ(nullptr, setup()->getChild(32));
    EXPECT_EQ(nullptr, setup()->getChild(31));
    // Still remembered as Network.
    EXPECT_EQ(31, c->getUISettings()->words[1]);
    EXPECT_EQ(0, c->getUISettings()->words[2]);

    m_hooks.noNetUI = true;
    EXPECT_EQ(0, setup()->onTabChangeNotify(31, 0));
    EXPECT_EQ(nullptr, setup()->getChild(31));
    // A sub-tab id the Setup tab does not have: none.
    m_hooks.noNetUI = false;
    // Brings a real Network tab back first. Without it the null checks after id 77 would hold even
    // if that id were simply ignored.
    EXPECT_EQ(0, setup()->onTabChangeNotify(31, 0));
    EXPECT_EQ(0, setup()->onTabChangeNotify(77, 2));
    EXPECT_EQ(nullptr, setup()->getChild(31));
    EXPECT_EQ(nullptr, setup()->getChild(32));
}

TEST_F(Setup, ConnectAndDisconnectFromInsideReachThePage)
{
    client(1002, 1);
    ASSERT_NE(nullptr, openSetup(1002));
    // Drops whatever the opening itself sent to the page, so the list below holds the four
    // commands' results alone: 30302 and 30303 in order, while 30305 and the box id 102 stop at
    // the Setup tab.
    page()->commands.clear();
    for (unsigned id : {30302u, 30303u, 30305u, 102u})
        setup()->onCommand(id, 0, nullptr);
    settle();
    const std::vector<std::pair<unsigned, unsigned>> expected = {{30302, 0}, {30303, 0}};
    EXPECT_EQ(expected, page()->commands);
}

TEST_F(Setup, WhileConnectedOnlyThePortBoxTakesInput)
{
    CKestaNetClient* c = client(1002, 1);
    ASSERT_NE(nullptr, openSetup(1002));
    ASSERT_NE(nullptr, net());
    for (int id : {101, 102, 103, 201})
        ASSERT_NE(nullptr, net()->getChild(id)) << id;
    connect(c, "192.168.0.101");
    // The connection alone changes no control. It is the maintenance round that carries the
    // client's state to the boxes, and so it must run again after the connection fails.
    setup()->onMaintain(1);
    settle();
    for (int id : {102, 103, 201}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(net()->getChild(id)->isReadOnly());
    }
    // The port box is left out so that another port can still be chosen while this one is
    // connected.
    EXPECT_FALSE(net()->getChild(101)->isReadOnly());

    // A failed step on the IPv4 result is enough for the client to count as not connected, which
    // the next line makes sure of before the boxes are checked.
    c->getStoreOBJ_NetStat()->getPtr_IPv4()->set_allstep(KESTA_STEP_FAIL);
    ASSERT_EQ(0, c->isNetConnected());
    setup()->onMaintain(0);
    settle();
    for (int id : {101, 102, 103, 201}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(net()->getChild(id)->isReadOnly());
    }
}

TEST_F(Setup, AnotherModeRebuildsThePageTheSameOnlyTheTab)
{
    CKestaNetClient* c = client(1002, 1);
    CKestaProfile_NetSetup* profile = c->getStoreOBJ_NetSetup();
    ASSERT_NE(nullptr, openSetup(1002));
    ASSERT_NE(nullptr, net());
    EXPECT_EQ(1, current(103));

    // The same mode: the tab's children anew, the profile box kept.
    CWnd* box = net()->getChild(102);
    CKestaIpTools_NetSetup* tab = net();
    const int rebuilds = page()->rebuilds, maintains = page()->maintains;
    // The command's code carries the chosen item's id: 1 is IPv4, 2 is IPv6 and 3 is PPPoE.
    // Choosing 1 again with mode 1 stored must leave the profile unmodified and the page's
    // counters as they were.
    tab->onCommand(103, 1, nullptr);
    settle();
    EXPECT_EQ(tab, net());
    EXPECT_EQ(box, net()->getChild(102));
    EXPECT_EQ(0, profile->isOBJModified());
    EXPECT_EQ(rebuilds, page()->rebuilds);
    EXPECT_EQ(maintains, page()->maintains);

    // Another mode: the page rebuilt for the same port, the profile modified.
    tab->onCommand(103, 2, nullptr);
    settle();
    EXPECT_EQ(2, profile->getPtr_PortSet()->mode());
    EXPECT_EQ(1, profile->isOBJModified());
    // Exactly one more than before: a rebuild and a maintenance round that ran twice for one
    // choice would show here.
    EXPECT_EQ(rebuilds + 1, page()->rebuilds);
    EXPECT_EQ(maintains + 1, page()->maintains);
    EXPECT_EQ(1002, m_page->getPortID());
    EXPECT_EQ(2, current(103));

    // Modes outside 1 to 3 are not taken.
    for (int mode : {0, 4, -1}) {
        SCOPED_TRACE(mode);
        // The page rebuild may have replaced the tab, so net() is asked again instead of using
        // tab. The -1 arrives as 4294967295 in a 32-bit unsigned code and must be refused like 0
        // and 4.
        net()->onCommand(103, static_cast<unsigned>(mode), nullptr);
        settle();
        EXPECT_EQ(2, profile->getPtr_PortSet()->mode());
        EXPECT_EQ(rebuilds + 1, page()->rebuilds);
    }
}

TEST_F(Setup, AStoredIPv6ModeWithoutTheChoiceBecomesIPv4)
{
    class CNoV6 : public CKestaIpTools_NetSetup {
    public:
        using CKestaIpTools_NetSetup::CKestaIpTools_NetSetup;
        // Takes the IPv6 item away, so the stored mode 2 has no entry in the box and the tab has
        // to settle on mode 1 while it is being created.
        int isWithModeSel_IPV6() override { return 0; }
    };
    CKestaNetClient* c = client(1002, 2);
    CKestaProfile_NetSetup* profile = c->getStoreOBJ_NetSetup();
    ASSERT_NE(nullptr, openSetup(1002));
    // A second network tab with id 31 under the same Setup tab. The page's own tab, made before
    // with the full choice, is still the one net() finds, and the last check uses it for contrast.
    auto* tab = new CNoV6("Network", 1002);
    // The change is told at the info level.
    const int32_t level = __quor_log_level;
    __quor_log_level = 2;
    testing::internal::CaptureStderr();
    const bool made = tab->createWindow(0, 0, 400, 300, 31, setup(), WS_VISIBLE, 0) != 0;
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    // The level is put back before the first assertion, as a failing ASSERT leaves the test at
    // once and would keep the raised level for the tests after it.
    __quor_log_level = level;
    ASSERT_TRUE(made);
    EXPECT_NE(std::string::npos, log.find("netmode is changed to IPv4 automatically!")) << log;
    EXPECT_EQ(1, profile->getPtr_PortSet()->mode());
    EXPECT_EQ(1, profile->isOBJModified());
    // The items without IPv6: PPPoE and IPv4 in that order.
    EXPECT_EQ((std::vector<int>{3, 1}), items(tab->getChild(103)));
    EXPECT_EQ((std::vector<std::string>{"PPPoE", "IPv4"}), itemTexts(tab->getChild(103)));
    EXPECT_EQ((std::vector<int>{3, 1, 2}), items(net() ? net()->getChild(103) : nullptr));
}

TEST_F(Setup, ALoadedProfileRebuildsThePage)
{
    client(1002, 1);
    ASSERT_NE(nullptr, openSetup(1002));
    ASSERT_NE(nullptr, dynamic_cast<CKestaStoreComboBox*>(net()->getChild(102)));
    const int rebuilds = page()->rebuilds;
    net()->onCommand(102, 60102, nullptr);  // saved: nothing to rebuild
    settle();
    EXPECT_EQ(rebuilds, page()->rebuilds);
    // The store box reports its outcome through the code: 60101 means a profile was loaded, so its
    // values must reach all the controls and the page is rebuilt on the same port.
    net()->onCommand(102, 60101, nullptr);
    settle();
    EXPECT_EQ(rebuilds + 1, page()->rebuilds);
    EXPECT_EQ(1002, m_page->getPortID());
}

TEST_F(Setup, TheMiscPageRowsPerPort)
{
    const struct {
        int port, mode;
        std::vector<int> shown, absent;
    } cases[] = {
        {1002, 1, {101, 102, 103, 201}, {}},
        {1004, 4, {101, 102, 201}, {103}},  // the Bluetooth dial-up tab
        {1005, 4, {101, 102}, {103, 201}},  // no data-card tab in stock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        client(c.port, c.mode);
        ASSERT_NE(nullptr, openSetup(c.port));
        ASSERT_NE(nullptr, net());
        for (int id : c.shown)
            EXPECT_NE(nullptr, net()->getChild(id)) << id;
        for (int id : c.absent)
            EXPECT_EQ(nullptr, net()->getChild(id)) << id;
        // The list does not depend on which clients exist: in the first case client() has run for
        // 1002 alone, and all three ports are offered already.
        EXPECT_EQ((std::vector<int>{1002, 1004, 1005}), items(net()->getChild(101)));
        EXPECT_EQ(c.port, current(101));
        // Closes the page before the next case, so that openSetup() builds a new one for the next
        // port instead of finding this one still open.
        m_page->closePage(1);
        settle();
    }
}

TEST_F(Setup, AProfileWithoutPortBlockHasNoModeBox)
{
    CKestaNetClient* c = client(1004, 4);
    // The dial-up profile has no port block and therefore no mode to show or store. The mode
    // command sent further down must be ignored rather than reach through this null pointer.
    ASSERT_EQ(nullptr, c->getStoreOBJ_NetSetup()->getPtr_PortSet());
    m_hooks.general = true;
    ASSERT_NE(nullptr, openSetup(1004));
    ASSERT_NE(nullptr, net());
    EXPECT_EQ(nullptr, net()->getChild(101));
    EXPECT_NE(nullptr, net()->getChild(102));
    EXPECT_EQ(nullptr, net()->getChild(103));
    const int rebuilds = page()->rebuilds;
    net()->onCommand(103, 1, nullptr);
    settle();
    EXPECT_EQ(rebuilds, page()->rebuilds);
    EXPECT_EQ(0, c->getStoreOBJ_NetSetup()->isOBJModified());
}

TEST_F(Setup, ARefusedPortIsToldAndTheOldOneKept)
{
    const struct {
        int port;
        const char* reason;
    } cases[] = {{1004, "Bluetooth Not Paired!"}, {1005, "No Datacard Device Detected!"}};
    client(1002, 1);
    ASSERT_NE(nullptr, openSetup(1002));
    answerModals(IDOK);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        m_modals.clear();
        const int rebuilds = page()->rebuilds;
        // Puts the box on the new port first, as a user's choice would. Only then does the check
        // for 1002 below prove that the refusal set the box back.
        net()->setChildCurItemById(101, c.port);
        net()->onCommand(101, static_cast<unsigned>(c.port), nullptr);
        settle();
        // One dialog, the refusal 30073 with its reason. The question 30072 must not come before
        // or after it, as the port cannot be had anyway.
        ASSERT_EQ(1u, m_modals.size());
        EXPECT_EQ(30073, m_modals[0].first);
        EXPECT_EQ(c.reason, m_modals[0].second);
        EXPECT_EQ(1002, current(101));
        EXPECT_EQ(1002, m_page->getPortID());
        EXPECT_EQ(rebuilds, page()->rebuilds);
    }
}

TEST_F(Setup, AnAllowedPortIsAskedFor)
{
    client(1002, 1);
    client(1004, 4);
    m_hooks.allowDialUp = 1;
    ASSERT_NE(nullptr, openSetup(1002));
    // The same port, and ports the box does not offer: no question.
    answerModals(IDYES);
    // Answered with yes on purpose: a question asked by mistake would then also move the page off
    // 1002. 1003 and 1006 are not among the box's items.
    for (int port : {1002, 1003, 1006, 0}) {
        net()->onCommand(101, static_cast<unsigned>(port), nullptr);
        settle();
    }
    EXPECT_TRUE(m_modals.empty());
    EXPECT_EQ(1002, m_page->getPortID());

    answerModals(IDNO);
    // The answer no must leave both the page and its port box on 1002; the box is checked as well
    // because it could differ from the page.
    net()->onCommand(101, 1004, nullptr);
    settle();
    ASSERT_EQ(1u, m_modals.size());
    EXPECT_EQ(30072, m_modals[0].first);
    EXPECT_EQ("Are you sure to change IP Tools testing port?", m_modals[0].second);
    EXPECT_EQ(1002, m_page->getPortID());
    EXPECT_EQ(1002, current(101));

    answerModals(IDYES);
    net()->onCommand(101, 1004, nullptr);
    settle();
    EXPECT_EQ(1004, m_page->getPortID());
    // The change of port builds new tabs, so net() is looked up again. The missing mode box shows
    // that it is the dial-up port's form.
    ASSERT_NE(nullptr, net());
    EXPECT_EQ(1004, current(101));
    EXPECT_EQ(nullptr, net()->getChild(103));
}

}  // namespace
