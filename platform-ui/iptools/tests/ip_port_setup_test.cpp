// The Ethernet port set-up tab (the Setup tab's "Port") on page 31101: the
// MAC text both ways, the rows by series, negotiation and MAC choice, what
// each report stores, "Apply" at the daemons' stand-in and its 20103 back
// in the client, and the read-only state while connected.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/iptools/KestaIpTools_EthPortSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "store/KestaUnitOptions.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

const unsigned char kMac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

// A unit of the model with these EPROM letters.
struct SUnit {
    SUnit(char first, char second)
    {
        std::vector<uint8_t> about(KESTA_ABOUT_SIZE, 0);
        about[KESTA_ABOUT_EPROM + 17] = static_cast<uint8_t>(first);
        about[KESTA_ABOUT_EPROM + 18] = static_cast<uint8_t>(second);
        unit.init(about.data());
        saved = g_pKestaUnitOptions;
        g_pKestaUnitOptions = &unit;
    }
    ~SUnit() { g_pKestaUnitOptions = saved; }
    CKestaUnitOptions unit;
    CKestaUnitOptions* saved = nullptr;
};

class PortSetup : public IpToolsTest {
protected:
    // Page 31101 on the management port, its Setup tab on "Port", the port
    // block prepared.
    void start(const std::function<void(stIPC_ETHPORT_setup&)>& prepare = {})
    {
        m_net = addClient(1002, 1);
        ASSERT_NE(nullptr, m_net);
        if (m_net->getUISettings())
            *m_net->getUISettings() = stIPC_IPTOOLS_uiprof{};
        m_profile = m_net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_PortSet();
        ASSERT_NE(nullptr, m_block);
        *m_block = stIPC_ETHPORT_setup{};
        ASSERT_EQ(0, kestainit_iptools_portset(m_block));
        m_block->set_mode(1);
        std::memcpy(m_block->default_mac(), kMac, 6);
        if (prepare)
            prepare(*m_block);
        m_profile->forceOBJModified(0);
        ASSERT_NE(nullptr, open(1002));
        CKestaIpTools_Setup* setup = dynamic_cast<CKestaIpTools_Setup*>(m_page->getChild(105));
        ASSERT_NE(nullptr, setup);
        setup->onTabChangeNotify(32, 1);
        settle();
        ASSERT_NE(nullptr, tab());
    }
    CKestaIpTools_EthPortSetup* tab()
    {
        CWnd* setup = m_page ? m_page->getChild(105) : nullptr;
        return setup ? dynamic_cast<CKestaIpTools_EthPortSetup*>(setup->getChild(32)) : nullptr;
    }
    static std::set<int> ids(CWnd* w)
    {
        std::set<int> out;
        for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c))
            if (c->getID() > 0 && c->getID() < 1000)
                out.insert(c->getID());
        return out;
    }
    static std::vector<int> items(CWnd* w)
    {
        std::vector<int> out;
        auto* box = dynamic_cast<CComboBox*>(w);
        for (int i = 0; box && i < box->getCount(); ++i) {
            _QUORCTRL_COMBOBOXITEM item{};
            box->getItemByIndex(&item, i);
            out.push_back(item.id);
        }
        return out;
    }
    static int current(CTabControl* t, int id)
    {
        int item = -1, index = -1;
        t->getChildCurItem(id, &item, &index);
        return item;
    }
    static std::string caption(CTabControl* t, int id)
    {
        char text[128] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    int choose(int id, int value)
    {
        const int ret = tab()->onCommand(id, static_cast<unsigned>(value), nullptr);
        settle();
        return ret;
    }
    int enter(int id, const char* text)
    {
        tab()->setChildCaption(id, text);
        const int ret = tab()->onCommand(id, EDITN_CHANGED, nullptr);
        settle();
        return ret;
    }
    bool applyVisible() { return tab()->getChild(501) && tab()->getChild(501)->isWindowVisible(0); }
    // The next 10104 carrying a block from seq from on, with its bytes.
    std::vector<uint8_t> appliedBlock(uint64_t from)
    {
        daemonsim::test::SReceivedUnit unit;
        while (m_daemons->WaitFor(10104, 5000, &unit, from)) {
            if (unit.length > 32) {
                EXPECT_EQ(32u + 56u, unit.length);
                EXPECT_EQ(1002, unit.port);
                const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
                return std::vector<uint8_t>(bytes.begin() + 32, bytes.end());
            }
            from = unit.seq + 1;
        }
        return {};
    }

    SUnit m_unit{'M', '4'};  // the Arvo series: with the PHY rows
    CKestaNetClient* m_net = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_ETHPORT_setup* m_block = nullptr;
};

uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    return b.size() < at + 4 ? 0xFFFFFFFFu
                             : b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// ---- the MAC text ----

TEST(PortSetupMac, TextsBothWays)
{
    char text[32] = "";
    ASSERT_EQ(1, CKestaIpTools_EthPortSetup::macAddrToStr(kMac, text, sizeof text));
    EXPECT_STREQ("00-1A-2B-3C-4D-5E", text);

    const std::vector<unsigned char> mac(kMac, kMac + 6), untouched(6, 0xEE);
    const struct {
        const char* text;
        int ret;
        std::vector<unsigned char> want;
    } cases[] = {
        {"00-1A-2B-3C-4D-5E", 1, mac},
        {"0-1a-2b-3c-4d-5e", 1, mac},
        {" 00- 1A-  2B-\t3C- 4D- 5E", 1, mac},
        {"00-1A-2B-3C-4D-5E and more", 1, mac},
        {"00:1A:2B:3C:4D:5E", 0, untouched},
        {"00-1A-2B-3C-4D", 0, untouched},
        {"000-1A-2B-3C-4D-5E", 0, untouched},
        {"00-1A-2B-3C-4D-", 0, untouched},
        {"00 -1A-2B-3C-4D-5E", 0, untouched},
        {"0x-1A-2B-3C-4D-5E", 0, untouched},
        {"", 0, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<unsigned char> got(6, 0xEE);
        EXPECT_EQ(c.ret, CKestaIpTools_EthPortSetup::macStrToAddr(c.text, got.data()));
        EXPECT_EQ(c.want, got);
    }
    unsigned char out[6] = {};
    EXPECT_EQ(0, CKestaIpTools_EthPortSetup::macStrToAddr(nullptr, out));
    EXPECT_EQ(0, CKestaIpTools_EthPortSetup::macStrToAddr("00-1A-2B-3C-4D-5E", nullptr));
    EXPECT_EQ(0, CKestaIpTools_EthPortSetup::macAddrToStr(nullptr, text, sizeof text));
    EXPECT_EQ(0, CKestaIpTools_EthPortSetup::macAddrToStr(kMac, nullptr, 0));
}

// ---- the rows ----

TEST_F(PortSetup, AutoNegotiationOnHidesSpeedAndDuplexOffRebuildsWithBoth)
{
    start();
    EXPECT_EQ((std::set<int>{101, 102, 106, 108, 501}), ids(tab()));
    EXPECT_EQ(1, current(tab(), 102));
    EXPECT_EQ("00-1A-2B-3C-4D-5E", caption(tab(), 108));
    CWnd* profileBox = tab()->getChild(101);
    choose(102, 2);
    EXPECT_EQ(2, m_block->neg());
    EXPECT_EQ(1, m_profile->isOBJModified());
    EXPECT_EQ((std::set<int>{101, 102, 103, 104, 106, 108, 501}), ids(tab()));
    EXPECT_EQ(profileBox, tab()->getChild(101)) << "the profile box survives the rebuild";
    EXPECT_EQ((std::vector<int>{1, 2}), items(tab()->getChild(103)));
    EXPECT_EQ((std::vector<int>{2, 1}), items(tab()->getChild(104)));
    EXPECT_EQ(2, current(tab(), 103));
    EXPECT_EQ(2, current(tab(), 104));
    choose(102, 1);
    EXPECT_EQ((std::set<int>{101, 102, 106, 108, 501}), ids(tab()));
}

TEST_F(PortSetup, TheSeriesDecideThePhyRowsAndTheWordApplySends)
{
    const struct {
        const char* what;
        char first, second;
        int phy;
    } cases[] = {
        {"Arvo", 'M', '4', 1},
        {"Brenn", 'T', 'C', 1},
        {"Gorm", 'C', 'E', 1},
        {"hand-held", 'L', 'U', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SUnit unit(c.first, c.second);
        const int phy = c.phy;
        start([](stIPC_ETHPORT_setup& b) { b.set_neg(2); });
        EXPECT_EQ(phy, tab()->isWithPhySetting());
        const std::set<int> want =
            phy ? std::set<int>{101, 102, 103, 104, 106, 108, 501} : std::set<int>{101, 106, 108, 501};
        EXPECT_EQ(want, ids(tab()));
        const uint64_t from = m_daemons->NextSeq();
        choose(501, 0);
        const std::vector<uint8_t> sent = appliedBlock(from);
        EXPECT_EQ(static_cast<uint32_t>(phy), le32(sent, 8));
        m_page->closePage(1);
        settle();
    }
}

TEST_F(PortSetup, TheMacChoiceByPortAndAStoredManualChoiceShowsTheEdit)
{
    start([](stIPC_ETHPORT_setup& b) {
        b.set_mactype(2);
        std::memcpy(b.manual_mac(), kMac, 6);
    });
    EXPECT_EQ((std::vector<int>{1, 2}), items(tab()->getChild(106)));
    EXPECT_EQ(2, current(tab(), 106));
    EXPECT_EQ((std::set<int>{101, 102, 106, 107, 501}), ids(tab()));
    EXPECT_EQ("00-1A-2B-3C-4D-5E", caption(tab(), 107));

    // Another port has no MAC choice; a tab without it offers the default
    // only and does not take a manual choice.
    CKestaIpTools_EthPortSetup another("Port", 1003);
    EXPECT_EQ(0, another.isWithMacSetting());
    class CNoMacChoice : public CKestaIpTools_EthPortSetup {
    public:
        using CKestaIpTools_EthPortSetup::CKestaIpTools_EthPortSetup;
        int isWithMacSetting() override { return 0; }
    };
    auto* other = new CNoMacChoice("Port", 1002);
    ASSERT_TRUE(other->createWindow(0, 0, 400, 300, 77, tab()->getParent(), WS_VISIBLE, 0));
    settle();
    EXPECT_EQ(std::vector<int>{1}, items(other->getChild(106)));
    EXPECT_NE(nullptr, other->getChild(107)) << "the stored manual choice still shows the edit";
    m_block->set_mactype(1);
    other->onCommand(106, 2, nullptr);
    settle();
    EXPECT_EQ(1, m_block->mactype());
}

// ---- what the reports store ----

TEST_F(PortSetup, ChoicesAndTheMacEditStore)
{
    start([](stIPC_ETHPORT_setup& b) { b.set_neg(2); });
    choose(103, 1);
    choose(104, 1);
    EXPECT_EQ(1, m_block->speed());
    EXPECT_EQ(1, m_block->duplex());
    // A value the box does not offer changes nothing.
    m_profile->forceOBJModified(0);
    choose(103, 3);
    choose(104, 0);
    EXPECT_EQ(1, m_block->speed());
    EXPECT_EQ(1, m_block->duplex());
    EXPECT_EQ(0, m_profile->isOBJModified());

    choose(106, 2);
    ASSERT_NE(nullptr, tab()->getChild(107));
    EXPECT_EQ(0, enter(107, "0-1a-2b-3c-4d-5e"));
    EXPECT_EQ(0, std::memcmp(kMac, m_block->manual_mac(), 6));
    EXPECT_EQ(1, m_profile->isOBJModified());
    const struct {
        const char* text;
    } refused[] = {{"00:1A:2B:3C:4D:5F"}, {"00-1A-2B-3C-4F"}, {"000-1A-2B-3C-4D-5F"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        m_profile->forceOBJModified(0);
        EXPECT_EQ(12, enter(107, r.text));
        EXPECT_EQ(0, std::memcmp(kMac, m_block->manual_mac(), 6));
        EXPECT_EQ(0, m_profile->isOBJModified());
    }
}

TEST_F(PortSetup, ApplySendsTheBlockAndTheAnswerReachesTheClient)
{
    start();
    choose(102, 2);
    choose(103, 2);
    choose(104, 2);
    m_profile->forceOBJModified(0);
    const uint64_t from = m_daemons->NextSeq();
    choose(501, 0);
    const std::vector<uint8_t> sent = appliedBlock(from);
    ASSERT_EQ(56u, sent.size());
    EXPECT_EQ(1u, le32(sent, 0)) << "mode";
    EXPECT_EQ(1u, le32(sent, 4)) << "setuptype";
    EXPECT_EQ(1u, le32(sent, 8)) << "with PHY";
    EXPECT_EQ(2u, le32(sent, 12));
    EXPECT_EQ(2u, le32(sent, 16));
    EXPECT_EQ(2u, le32(sent, 20));
    EXPECT_EQ(0u, le32(sent, 24)) << "with flow control";
    EXPECT_EQ(1u, le32(sent, 32)) << "with MAC";
    EXPECT_EQ(std::vector<uint8_t>(kMac, kMac + 6), std::vector<uint8_t>(sent.begin() + 40, sent.begin() + 46));
    EXPECT_EQ(0, m_profile->isOBJModified()) << "Apply does not mark the profile";

    // The stand-in's 20103 comes back to the tab, which hands it on.
    const stIPC_ETHPORT_status* status = m_net->getPortResultPtr(nullptr);
    ASSERT_NE(nullptr, status);
    for (int i = 0; i < 500 && status->speed() != 2; ++i) {
        m_frame->onReceiveIPC(10);
        pump();
    }
    EXPECT_EQ(2, status->speed());
    EXPECT_EQ(2, status->duplex());
    EXPECT_EQ(0, std::memcmp(kMac, status->wire + 20, 6));
}

TEST_F(PortSetup, AReportToTheTabGoesToTheNetworkClient)
{
    start();
    const stIPC_ETHPORT_status* status = m_net->getPortResultPtr(nullptr);
    ASSERT_NE(nullptr, status);
    std::vector<uint8_t> report(28, 0);
    report[0] = 6;
    report[4] = 1;
    report[8] = 1;
    report[12] = 1;
    EXPECT_EQ(0, tab()->onTestReport(20103, 1002, report.data(), static_cast<int>(report.size())));
    EXPECT_EQ(1, status->speed());
    EXPECT_EQ(1, status->duplex());
    // Without a client there is nobody to hand it to.
    CKestaIpTools_EthPortSetup orphan("Port", 1009);
    report[8] = 3;
    EXPECT_EQ(0, orphan.onTestReport(20103, 1002, report.data(), static_cast<int>(report.size())));
    EXPECT_EQ(1, status->speed());
}

TEST_F(PortSetup, WhileConnectedReadOnlyAndApplyHiddenUntilTheNextMaintain)
{
    start();
    EXPECT_TRUE(applyVisible());
    EXPECT_FALSE(tab()->getChild(102)->isReadOnly());
    connect(m_net, "192.168.0.101");
    tab()->onMaintain(0);
    settle();
    EXPECT_FALSE(applyVisible());
    EXPECT_TRUE(tab()->getChild(102)->isReadOnly());
    EXPECT_EQ(0, tab()->isAbleChangeSetting());

    m_net->getStoreOBJ_NetStat()->getPtr_IPv4()->set_allstep(KESTA_STEP_FAIL);
    tab()->onMaintain(0);
    settle();
    EXPECT_TRUE(applyVisible());
    EXPECT_FALSE(tab()->getChild(102)->isReadOnly());
}

TEST_F(PortSetup, ALoadedProfileRebuildsEveryRowFromTheBlock)
{
    start();
    EXPECT_EQ((std::set<int>{101, 102, 106, 108, 501}), ids(tab()));
    m_block->set_neg(2);
    m_block->set_speed(1);
    m_block->set_duplex(1);
    m_block->set_mactype(2);
    std::memcpy(m_block->manual_mac(), kMac, 6);
    choose(101, 60101);
    EXPECT_EQ((std::set<int>{101, 102, 103, 104, 106, 107, 501}), ids(tab()));
    EXPECT_EQ(2, current(tab(), 102));
    EXPECT_EQ(1, current(tab(), 103));
    EXPECT_EQ(1, current(tab(), 104));
    EXPECT_EQ(2, current(tab(), 106));
    EXPECT_EQ("00-1A-2B-3C-4D-5E", caption(tab(), 107));
}

}  // namespace
