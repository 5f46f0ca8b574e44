// Dial-up over the data card on port 1005: the provider rows and their
// presets, what the network set-up tab stores and marks, a loaded or stored
// provider name, the port tab, the hooks that refuse the port without a
// card and make the tabs, and the scripts written before every connect.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/datacard/KestaDialUpNet_DCardSetup.h"
#include "platform-ui/datacard/KestaDialUpPort_DCardSetup.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace iptoolstest;

namespace {

constexpr int kPort = 1005;

// The root client's data-card client is a recorder in the shell's tests;
// these put the real one in its place.
struct CDataGPSSlot : CKestaClient {
    static CKestaClientOBJ_base* CKestaClient::*slot() { return &CDataGPSSlot::m_pDataGPSClient; }
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DCardDialUp : public IpToolsTest {
protected:
    void TearDown() override
    {
        if (m_card && g_pKestaClient) {
            auto& slot = g_pKestaClient->*CDataGPSSlot::slot();
            if (slot == m_card) {
                delete m_card;
                slot = nullptr;
            }
        }
        IpToolsTest::TearDown();
    }
    // The data-card client in the root, with a card of the type (0: none).
    CKestaClientOBJ_DataGPS* insertCard(int32_t type)
    {
        auto& slot = g_pKestaClient->*CDataGPSSlot::slot();
        if (slot != m_card) {
            delete slot;
            m_card = new CKestaClientOBJ_DataGPS;
            m_card->initOBJ(nullptr);
            slot = m_card;
        }
        m_card->getDeviceStatus()[0] = type;
        m_card->getDeviceStatus()[1] = type ? 1 : 0;
        return m_card;
    }
    void start(const char* provider = "", const char* apn = "", const char* user = "", const char* password = "")
    {
        m_net = addClient(kPort, KESTA_NETMODE_DIALUP);
        ASSERT_NE(nullptr, m_net);
        m_profile = m_net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_DialUp();
        ASSERT_NE(nullptr, m_block);
        m_block->set_provider(provider);
        m_block->set_apn(apn);
        m_block->set_username(user);
        m_block->set_password(password);
        m_profile->forceOBJModified(0);
        ASSERT_NE(nullptr, open(kPort));
    }
    template <class Tab>
    Tab* make(Tab* tab)
    {
        if (!tab->createWindow(0, 0, 400, 300, 898, m_page, WS_VISIBLE, 0)) {
            delete tab;
            return nullptr;
        }
        settle();
        return tab;
    }
    static std::string caption(CTabControl* t, int id)
    {
        char text[512] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    static int current(CTabControl* t, int id)
    {
        auto* box = dynamic_cast<CComboBox*>(t->getChild(id));
        int item = -1;
        if (box)
            box->getCurItem(&item, nullptr);
        return item;
    }
    void type(CTabControl* t, int id, const std::string& text)
    {
        ASSERT_EQ(0, t->setChildCaption(id, text.c_str()));
        t->onCommand(static_cast<unsigned>(id), EDITN_CHANGED, nullptr);
        settle();
    }
    void choose(CTabControl* t, int item)
    {
        t->setChildCurItemById(102, item);
        t->onCommand(102, static_cast<unsigned>(item), nullptr);
        settle();
    }
    // The modal boxes answered, their ids and texts kept.
    void answerModals(int answer)
    {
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
    CKestaIpTools_NetSetup* netSetup()
    {
        auto* setup = m_page ? dynamic_cast<CKestaIpTools_Setup*>(m_page->getChild(105)) : nullptr;
        return setup ? dynamic_cast<CKestaIpTools_NetSetup*>(setup->getChild(31)) : nullptr;
    }
    std::vector<std::pair<int, std::string>> m_modals;
    std::string peer() const { return std::string(kesta_fakeroot) + "/usr/etc/ppp/peers/dial-1005"; }
    std::string chat() const { return std::string(kesta_fakeroot) + "/usr/etc/ppp/dial-chat-1005"; }

    CKestaClientOBJ_DataGPS* m_card = nullptr;
    CKestaNetClient* m_net = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_DialUp_setup* m_block = nullptr;
};

// ---- the provider rows ----

TEST_F(DCardDialUp, TheRowsAreProfileProviderApnUserAndPassword)
{
    start("Provider 3", "internet", "alice", "pw");
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    EXPECT_NE(nullptr, dynamic_cast<CKestaStoreControl*>(t->getChild(101)));
    auto* box = dynamic_cast<CComboBox*>(t->getChild(102));
    ASSERT_NE(nullptr, box);
    ASSERT_EQ(7, box->getCount());
    const char* names[] = {"Provider 1", "Provider 2", "Provider 3", "Provider 4",
                           "Provider 5", "Provider 6", "Custom"};
    for (int i = 0; i < 7; ++i) {
        _QUORCTRL_COMBOBOXITEM item{};
        ASSERT_EQ(0, box->getItemByIndex(&item, i));
        EXPECT_EQ(i + 1, item.id);
        EXPECT_STREQ(names[i], item.text);
    }
    EXPECT_EQ(3, current(t, 102));
    EXPECT_EQ("internet", caption(t, 103));
    EXPECT_EQ("alice", caption(t, 104));
    EXPECT_EQ("pw", caption(t, 105));
    for (int id : {106, 107, 108})
        EXPECT_EQ(nullptr, t->getChild(id)) << "no DNS rows: " << id;
    for (int id : {102, 103, 104, 105})
        EXPECT_NE(nullptr, t->getChild(id + 1000)) << "the label of " << id;
    EXPECT_EQ("Service Provider", caption(t, 1102));
    EXPECT_EQ("APN", caption(t, 1103));
    EXPECT_EQ("User Name", caption(t, 1104));
    EXPECT_EQ("Password", caption(t, 1105));
}

TEST_F(DCardDialUp, ChoosingAProviderWritesItsPresets)
{
    const struct {
        int item;
        const char* name;
        const char* apn;
        const char* user;
        const char* password;
    } cases[] = {
        {6, "Provider 6", "", "", ""},
        {1, "Provider 1", "internet", "", ""},
        {2, "Provider 2", "", "", ""},
        {7, "Custom", "9rvup", "9rvup", ""},
    };
    start("Provider 1", "old.apn", "old user", "old pw");
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        m_block->set_apn("old.apn");
        m_block->set_username("old user");
        m_block->set_password("old pw");
        m_profile->forceOBJModified(0);
        choose(t, c.item);
        EXPECT_EQ(c.item, t->getProviderIndex());
        EXPECT_EQ(c.name, m_block->provider());
        EXPECT_EQ(c.apn, m_block->apn());
        EXPECT_EQ(c.user, m_block->username());
        EXPECT_EQ(c.password, m_block->password());
        EXPECT_EQ(c.apn, caption(t, 103)) << "shown at once";
        EXPECT_EQ(c.user, caption(t, 104));
        EXPECT_EQ(c.password, caption(t, 105));
        EXPECT_EQ(c.item, current(t, 102));
        EXPECT_EQ(1, m_profile->isOBJModified());
    }
}

TEST_F(DCardDialUp, ACodeThatIsNoProviderChangesNothing)
{
    start("Provider 4", "keep.apn", "keep", "keep-pw");
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    m_profile->forceOBJModified(0);
    for (unsigned code : {0u, 8u, 0xFFFFFFFFu}) {
        t->onCommand(102, code, nullptr);
        settle();
    }
    EXPECT_EQ(4, t->getProviderIndex());
    EXPECT_EQ("keep.apn", m_block->apn());
    EXPECT_EQ(0, m_profile->isOBJModified());
}

// ---- typed texts ----

TEST_F(DCardDialUp, TypedTextsAreStoredCutAt63AndMarkTheProfile)
{
    start("Provider 1", "internet");
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    m_profile->forceOBJModified(0);
    type(t, 103, "my.apn");
    EXPECT_EQ("my.apn", m_block->apn());
    EXPECT_EQ(1, m_profile->isOBJModified());
    EXPECT_EQ(1, t->getProviderIndex()) << "typing keeps the provider";

    const std::string longText(70, 'u');
    const int32_t level = __quor_log_level;
    __quor_log_level = 9;
    testing::internal::CaptureStderr();
    type(t, 104, longText);
    type(t, 105, "s3cr3t-Pw");
    const std::string log = testing::internal::GetCapturedStderr();
    __quor_log_level = level;
    EXPECT_EQ(longText.substr(0, 63), m_block->username());
    EXPECT_EQ("s3cr3t-Pw", m_block->password());
    EXPECT_EQ(std::string::npos, log.find("s3cr3t-Pw")) << "the password is never logged";
    CWnd* pw = t->getChild(105);
    const auto* d = pw ? reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(pw->getHwnd())) : nullptr;
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_PASSWORD), d->mode) << "a masked password edit";

    m_profile->forceOBJModified(0);
    t->onCommand(103, EDITN_CHANGED + 1, nullptr);
    settle();
    EXPECT_EQ(0, m_profile->isOBJModified()) << "only the edit's change report stores";
}

// ---- stored and loaded provider names ----

TEST_F(DCardDialUp, AStoredNameOutsideTheCarriersShowsAsCustom)
{
    const struct {
        const char* stored;
        int index;
        const char* shown;
    } cases[] = {
        {"Provider 5", 5, "Provider 5"}, {"CUSTOM", 7, "Custom"}, {"provider 5", 7, "Custom"},
        {"Provider 5 ", 7, "Custom"},    {"", 7, "Custom"},       {"Custom", 7, "Custom"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        m_block->set_provider(c.stored);
        m_block->set_apn("stored.apn");
        auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(c.index, t->getProviderIndex());
        EXPECT_EQ(c.index, current(t, 102));
        EXPECT_EQ(c.shown, m_block->provider());
        EXPECT_EQ("stored.apn", m_block->apn()) << "showing changes no preset";
        t->destroyWindow(0);
        settle();
    }
}

TEST_F(DCardDialUp, ALoadedProfileKeepsItsProviderAndIsNotMarked)
{
    start("Provider 2", "before");
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    CWnd* apn = t->getChild(103);
    CWnd* profileBox = t->getChild(101);
    // What the profile box's load leaves in the block.
    m_block->set_provider("Provider 4");
    m_block->set_apn("loaded.apn");
    m_profile->forceOBJModified(0);
    t->onCommand(101, KESTA_STORE_LOADED, nullptr);
    settle();
    EXPECT_NE(apn, t->getChild(103)) << "rebuilt";
    EXPECT_EQ(profileBox, t->getChild(101)) << "the profile box stays";
    EXPECT_EQ(4, t->getProviderIndex());
    EXPECT_EQ(4, current(t, 102));
    EXPECT_EQ("Provider 4", m_block->provider());
    EXPECT_EQ("loaded.apn", caption(t, 103));
    EXPECT_EQ(0, m_profile->isOBJModified());

    // Another report of the box is no load.
    apn = t->getChild(103);
    t->onCommand(101, KESTA_STORE_LOADED + 1, nullptr);
    settle();
    EXPECT_EQ(apn, t->getChild(103));
}

TEST_F(DCardDialUp, TheHooksAnswerAsTheTabNeeds)
{
    start();
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    int m = 5, r = 5;
    EXPECT_EQ(0, t->onProfileChange(&m, &r));
    EXPECT_EQ(0, m);
    EXPECT_EQ(1, r);
    EXPECT_EQ(0, t->onProfileChange(nullptr, nullptr));
    m = r = 5;
    EXPECT_EQ(0, t->onProviderChange(3, &m, &r));
    EXPECT_EQ(5, m);
    EXPECT_EQ(5, r);
    EXPECT_EQ(nullptr, t->allocProviderBox());
    CWnd* box = t->allocStoreBox("Profile");
    EXPECT_NE(nullptr, dynamic_cast<CKestaStoreControl*>(box));
    delete box;
}

TEST_F(DCardDialUp, WithoutAProfileThereAreNoRowsAndNothingStored)
{
    ASSERT_NE(nullptr, open(1002));
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", 1099));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(nullptr, t->getDialUp());
    EXPECT_EQ(nullptr, t->getChild(101));
    EXPECT_EQ(nullptr, t->getChild(102));
    EXPECT_EQ(nullptr, t->allocStoreBox("Profile"));
    t->onCommand(102, 3, nullptr);
    t->onCommand(103, EDITN_CHANGED, nullptr);
    t->onCommand(101, KESTA_STORE_LOADED, nullptr);
    settle();
    EXPECT_EQ(7, t->getProviderIndex());
}

// ---- the port tab ----

TEST_F(DCardDialUp, ThePortTabShowsAnEmptyHsoPortAndKeepsNothing)
{
    start("Provider 1", "internet");
    const std::string before(reinterpret_cast<const char*>(m_block->wire), sizeof m_block->wire);
    auto* t = make(new CKestaDialUpPort_DCardSetup("Datacard Port", kPort));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(m_block, t->getDialUp());
    ASSERT_NE(nullptr, t->getChild(101));
    EXPECT_EQ("HSO Port", caption(t, 1101));
    EXPECT_EQ("", caption(t, 101));
    type(t, 101, "3");
    EXPECT_EQ(before, std::string(reinterpret_cast<const char*>(m_block->wire), sizeof m_block->wire));
    EXPECT_EQ(0, m_profile->isOBJModified());
}

// ---- the IP tools page's hooks ----

TEST_F(DCardDialUp, Port1005IsRefusedWithoutACard)
{
    ASSERT_NE(nullptr, open(1002));
    // The recorder of the shell's tests: no data-card client at all.
    char reason[KESTA_IPTOOLS_REASON_SIZE] = "";
    EXPECT_EQ(0, KestaMiscIpTools_isAbleDatacardDialUp(reason, sizeof reason));
    EXPECT_STREQ("No Datacard Device Detected!", reason);

    insertCard(0);
    std::memset(reason, 'x', sizeof reason);
    EXPECT_EQ(0, KestaMiscIpTools_isAbleDatacardDialUp(reason, sizeof reason));
    EXPECT_STREQ("No Datacard Device Detected!", reason);
    EXPECT_EQ(0, KestaMiscIpTools_isAbleDatacardDialUp(nullptr, 0));

    insertCard(2);
    reason[0] = 0;
    EXPECT_EQ(1, KestaMiscIpTools_isAbleDatacardDialUp(reason, sizeof reason));
    EXPECT_STREQ("", reason);
}

TEST_F(DCardDialUp, ThePortBoxRefuses1005WithoutACardAndSwitchesWithOne)
{
    addClient(1002, KESTA_NETMODE_IPV4);
    addClient(kPort, KESTA_NETMODE_DIALUP);
    ASSERT_NE(nullptr, open(1002));
    ASSERT_NE(nullptr, netSetup());
    answerModals(IDYES);
    netSetup()->setChildCurItemById(101, kPort);
    netSetup()->onCommand(101, kPort, nullptr);
    settle();
    ASSERT_EQ(1u, m_modals.size());
    EXPECT_EQ(30073, m_modals[0].first);
    EXPECT_EQ("No Datacard Device Detected!", m_modals[0].second);
    m_page = dynamic_cast<CProbePage*>(m_frame->getMainPage(31101));
    ASSERT_NE(nullptr, m_page);
    EXPECT_EQ(1002, m_page->getPortID()) << "the old port kept";

    insertCard(2);
    m_modals.clear();
    netSetup()->setChildCurItemById(101, kPort);
    netSetup()->onCommand(101, kPort, nullptr);
    settle();
    ASSERT_EQ(1u, m_modals.size());
    EXPECT_NE(30073, m_modals[0].first) << "only the question";
    m_page = dynamic_cast<CProbePage*>(m_frame->getMainPage(31101));
    ASSERT_NE(nullptr, m_page);
    EXPECT_EQ(kPort, m_page->getPortID());
}

TEST_F(DCardDialUp, ThePageOfPort1005ShowsTheDataCardTabs)
{
    insertCard(2);
    start("Provider 3", "internet");
    auto* setup = dynamic_cast<CKestaIpTools_Setup*>(m_page->getChild(105));
    ASSERT_NE(nullptr, setup);
    auto* net = dynamic_cast<CKestaIpTools_NetSetup*>(setup->getChild(31));
    ASSERT_NE(nullptr, net);
    CWnd* dialUp = nullptr;
    for (CWnd* c = net->getNextChild(nullptr); c && !dialUp; c = net->getNextChild(c))
        if (dynamic_cast<CKestaDialUpNet_DCardSetup*>(c))
            dialUp = c;
    ASSERT_NE(nullptr, dialUp);
    EXPECT_STREQ("Datacard dialup setup", static_cast<CTabControl*>(dialUp)->getName());
    // One profile box on the Network tab: the set-up tab's own row, none in
    // the dial-up tab below it, whose first row is the provider's.
    ASSERT_NE(nullptr, dynamic_cast<CKestaStoreControl*>(net->getChild(CKestaIpTools_NetSetup::IDC_PROFILE)));
    EXPECT_EQ(nullptr, dialUp->getChild(CKestaDialUpNet_DCardSetup::IDC_PROFILE));
    CWnd* providerBox = dialUp->getChild(CKestaDialUpNet_DCardSetup::IDC_PROVIDER);
    ASSERT_NE(nullptr, providerBox);
    const int below = clientOnScreen(providerBox).top - clientOnScreen(dialUp).top - g_stUIScheme.firstRowOffset;
    EXPECT_LT(below, g_stUIScheme.rowHeight) << "no empty row above the provider";

    CTabControl* port = KestaMiscIpTools_allocDatacardPortUI(kPort);
    ASSERT_NE(nullptr, dynamic_cast<CKestaDialUpPort_DCardSetup*>(port));
    EXPECT_STREQ("Datacard Port", port->getName());
    delete port;
}

TEST_F(DCardDialUp, EveryConnectRewritesTheScripts)
{
    insertCard(2);
    start("Custom", "first.apn", "dial", "pw");
    ASSERT_EQ(0, m_page->connectNetwork());
    EXPECT_NE(std::string::npos, readFile(chat()).find("first.apn"));
    EXPECT_NE(std::string::npos, readFile(peer()).find("user \"dial\""));

    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    type(t, 103, "second.apn");
    ASSERT_EQ(0, m_page->connectNetwork());
    const std::string second = readFile(chat());
    EXPECT_NE(std::string::npos, second.find("second.apn"));
    EXPECT_EQ(std::string::npos, second.find("first.apn"));
}

TEST_F(DCardDialUp, AnApnWithAQuoteWritesNoScripts)
{
    insertCard(2);
    start("Custom", "good.apn", "dial", "pw");
    ASSERT_EQ(0, m_page->connectNetwork());
    ASSERT_EQ(0, ::access(chat().c_str(), F_OK));
    ::unlink(chat().c_str());
    ::unlink(peer().c_str());
    auto* t = make(new CKestaDialUpNet_DCardSetup("Datacard dialup setup", kPort));
    ASSERT_NE(nullptr, t);
    type(t, 103, "bad\"apn");
    EXPECT_EQ("bad\"apn", m_block->apn()) << "stored as typed";
    ASSERT_EQ(0, m_page->connectNetwork());
    EXPECT_NE(0, ::access(chat().c_str(), F_OK));
    EXPECT_NE(0, ::access(peer().c_str(), F_OK));
}

TEST_F(DCardDialUp, OtherPortsAndAMissingClientWriteNothing)
{
    start("Custom", "internet", "dial", "pw");
    // The recorder in the client's place: no data-card client.
    ASSERT_EQ(0, m_page->connectNetwork());
    EXPECT_NE(0, ::access(peer().c_str(), F_OK));

    insertCard(2);
    addClient(1002, KESTA_NETMODE_IPV4);
    ASSERT_NE(nullptr, open(1002));
    ASSERT_EQ(0, m_page->connectNetPrep_ext1());
    EXPECT_NE(0, ::access(peer().c_str(), F_OK));
    EXPECT_EQ(0, m_page->onCreatePrepare_ext1());
}

}  // namespace
