// The PPPoE set-up tab of the network set-up tab on page 31101: the rows by
// the DNS switches, the edit kinds, the sub-pages, what each report stores,
// the user and password cut and kept out of the log, and the block a
// connect then sends.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "gui/framework/CComboBox.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_PPPoESetup.h"
#include "platform-ui/iptools/KestaIpTools_VLANSetup.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace iptoolstest;

namespace {

class PppoeSetup : public IpToolsTest {
protected:
    void start(const std::function<void(stIPC_PPPoE_setup&)>& prepare = {})
    {
        m_net = addClient(1002, 3);
        ASSERT_NE(nullptr, m_net);
        if (m_net->getUISettings())
            *m_net->getUISettings() = stIPC_IPTOOLS_uiprof{};
        m_profile = m_net->getStoreOBJ_NetSetup();
        ASSERT_NE(nullptr, m_profile);
        m_block = m_profile->getPtr_PPPoE();
        *m_block = stIPC_PPPoE_setup{};
        ASSERT_EQ(0, ip_init_pppoe(m_block));
        if (prepare)
            prepare(*m_block);
        m_profile->forceOBJModified(0);
        ASSERT_NE(nullptr, open(1002));
        ASSERT_NE(nullptr, tab());
    }
    CKestaIpTools_PPPoESetup* tab()
    {
        CWnd* setup = m_page ? m_page->getChild(105) : nullptr;
        CWnd* net = setup ? setup->getChild(31) : nullptr;
        return net ? dynamic_cast<CKestaIpTools_PPPoESetup*>(net->getChild(CKestaIpTools_NetSetup::IDC_MODETAB))
                   : nullptr;
    }
    static std::set<int> ids(CWnd* w)
    {
        std::set<int> out;
        for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c))
            if (c->getID() > 0 && c->getID() < 1000)
                out.insert(c->getID());
        return out;
    }
    static std::string caption(CTabControl* t, int id)
    {
        char text[512] = "";
        t->getChildCaption(id, text, sizeof text);
        return text;
    }
    // The edit kind of the keyboard behind a control, 0 for none.
    static uint32_t mode(CTabControl* t, int id)
    {
        CWnd* w = t->getChild(id);
        const auto* d = w ? reinterpret_cast<const QUOREDIT1DATA*>(GetWindowAdditionalData2(w->getHwnd())) : nullptr;
        return d ? d->mode : 0;
    }
    static int current(CTabControl* t, int id)
    {
        int item = -1, index = -1;
        t->getChildCurItem(id, &item, &index);
        return item;
    }
    void choose(int id, int value)
    {
        tab()->onCommand(id, static_cast<unsigned>(value), nullptr);
        settle();
    }
    void enter(int id, const char* text)
    {
        tab()->setChildCaption(id, text);
        tab()->onCommand(id, EDITN_CHANGED, nullptr);
        settle();
    }
    void page(int index)
    {
        tab()->onSubHBoxChange(tab()->getSubPage(), index);
        settle();
    }

    CKestaNetClient* m_net = nullptr;
    CKestaProfile_NetSetup* m_profile = nullptr;
    stIPC_PPPoE_setup* m_block = nullptr;
};

TEST_F(PppoeSetup, TheDnsSwitchesDecideTheRows)
{
    const struct {
        const char* what;
        int manual, num;
        std::set<int> shown;
    } cases[] = {
        {"manual DNS off", 0, 2, {101, 102, 103, 104}},
        {"manual, Off", 1, 0, {101, 102, 103, 104, 105}},
        {"manual, Primary", 1, 1, {101, 102, 103, 104, 105, 106}},
        {"manual, both", 1, 2, {101, 102, 103, 104, 105, 106, 107}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start([&](stIPC_PPPoE_setup& b) {
            b.set_manualdns(c.manual);
            b.set_dns_num(c.num);
        });
        EXPECT_EQ(c.shown, ids(tab()));
        if (c.shown.count(107)) {
            RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
            tab()->getChild(106)->getWindowRect(&a);
            tab()->getChild(107)->getWindowRect(&b);
            EXPECT_LE(a.bottom, b.top) << "the secondary server on a row of its own";
        }
        m_page->closePage(1);
        settle();
    }
}

TEST_F(PppoeSetup, ManualDnsClickedTwiceReturnsAndRebuildsEachTime)
{
    start();
    ASSERT_EQ(0, m_block->manualdns());
    EXPECT_EQ(0, tab()->getChildChecked(104));
    choose(104, 0);
    EXPECT_EQ(1, m_block->manualdns());
    EXPECT_EQ(1, m_profile->isOBJModified());
    EXPECT_NE(nullptr, tab()->getChild(105)) << "rebuilt with the DNS choice";
    EXPECT_EQ(1, tab()->getChildChecked(104));
    choose(104, 0);
    EXPECT_EQ(0, m_block->manualdns());
    EXPECT_EQ(nullptr, tab()->getChild(105)) << "rebuilt without it";
    EXPECT_EQ(0, tab()->getChildChecked(104));
    EXPECT_EQ((std::set<int>{101, 102, 103, 104}), ids(tab()));
}

TEST_F(PppoeSetup, StoredValuesAreShownAndAuthTypeThreeIsEither)
{
    start([](stIPC_PPPoE_setup& b) {
        b.set_authtype(3);
        b.set_username("alice");
        b.set_manualdns(1);
        b.set_dns_num(2);
        inet_pton(AF_INET, "10.0.0.53", b.dns_server1());
        inet_pton(AF_INET, "10.0.0.54", b.dns_server2());
    });
    EXPECT_EQ(3, current(tab(), 101));
    EXPECT_EQ("alice", caption(tab(), 102));
    EXPECT_EQ(2, current(tab(), 105));
    EXPECT_EQ("10.0.0.53", caption(tab(), 106));
    EXPECT_EQ("10.0.0.54", caption(tab(), 107));
}

TEST_F(PppoeSetup, TheEditKindFollowsTheFirstWordAndThePasswordIsMasked)
{
    start([](stIPC_PPPoE_setup& b) { b.set_password("s3cret"); });
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_SLTEXT), mode(tab(), 102));
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_PASSWORD), mode(tab(), 103)) << "a masked password edit";
    EXPECT_EQ("s3cret", caption(tab(), 103));
    m_page->closePage(1);
    settle();
    start([](stIPC_PPPoE_setup& b) {
        b.wire[0] = 1;
        b.set_username("alice");
    });
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_RAWTEXT), mode(tab(), 102)) << "an encoded-text edit";
    EXPECT_EQ(static_cast<uint32_t>(KBD_MODE_RAWTEXT), mode(tab(), 103));
    EXPECT_EQ("alice", caption(tab(), 102));
}

TEST_F(PppoeSetup, SubPageOneShowsOnlyTheVlanRowsAndBackRebuildsFromTheBlock)
{
    start();
    page(1);
    EXPECT_EQ((std::set<int>{CKestaIpTools_PPPoESetup::IDC_VLAN}), ids(tab()));
    ASSERT_NE(nullptr, dynamic_cast<CKestaIpTools_VLANSetup*>(tab()->getChild(61)));
    m_block->set_authtype(1);
    m_block->set_manualdns(1);
    m_block->set_dns_num(1);
    page(0);
    EXPECT_EQ((std::set<int>{101, 102, 103, 104, 105, 106}), ids(tab()));
    EXPECT_EQ(1, current(tab(), 101));
    // Outside the two pages or the same page: nothing.
    page(2);
    page(-1);
    EXPECT_EQ(0, tab()->getSubPage());
}

TEST_F(PppoeSetup, ReportsStoreAndBadOnesChangeNothing)
{
    start();
    choose(101, 1);
    EXPECT_EQ(1, m_block->authtype());
    EXPECT_EQ(1, current(tab(), 101));
    m_profile->forceOBJModified(0);
    choose(101, 4);
    choose(101, -1);
    EXPECT_EQ(1, m_block->authtype());
    EXPECT_EQ(0, m_profile->isOBJModified());

    const std::string seventy(70, 'u');
    enter(102, seventy.c_str());
    EXPECT_EQ(std::string(63, 'u'), m_block->username());
    enter(103, std::string(70, 'p').c_str());
    EXPECT_EQ(std::string(63, 'p'), m_block->password());

    choose(104, 0);
    choose(105, 2);
    enter(106, "10.1.1.1");
    enter(107, "10.1.1.2");
    EXPECT_EQ("10.1.1.1", caption(tab(), 106));
    uint8_t want[4];
    inet_pton(AF_INET, "10.1.1.2", want);
    EXPECT_EQ(0, std::memcmp(want, m_block->dns_server2(), 4));
    enter(106, "10.1.1.999");
    EXPECT_EQ("10.1.1.1", caption(tab(), 106)) << "a bad text: the stored value again";
}

TEST_F(PppoeSetup, TheUserAndPasswordNeverReachTheLog)
{
    start();
    const int32_t level = __quor_log_level;
    __quor_log_level = 7;
    testing::internal::CaptureStderr();
    enter(102, "user-visible-nowhere");
    enter(103, "pw-visible-nowhere");
    page(1);
    page(0);
    const std::string log = testing::internal::GetCapturedStderr();
    __quor_log_level = level;
    EXPECT_EQ("pw-visible-nowhere", m_block->password());
    EXPECT_EQ(std::string::npos, log.find("pw-visible-nowhere"));
    EXPECT_EQ(std::string::npos, log.find("user-visible-nowhere"));
}

TEST_F(PppoeSetup, AConnectWithChapSendsTheBlockAndWalksTheChapStep)
{
    start();
    send("walk step 20");
    choose(101, 2);
    enter(102, "alice");
    enter(103, "s3cret");
    const uint64_t from = m_daemons->NextSeq();
    ASSERT_EQ(0, m_net->netConnect(0, nullptr));
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10106, 5000, &unit, from));
    EXPECT_EQ(32u + 348u, unit.length);
    const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
    ASSERT_EQ(32u + 348u, bytes.size());
    EXPECT_EQ(shelltest::words({2}), std::vector<uint8_t>(bytes.begin() + 32 + 72, bytes.begin() + 32 + 76));
    EXPECT_EQ("alice", std::string(reinterpret_cast<const char*>(bytes.data() + 32 + 76)));

    const stIPC_PPPoE_result* status = m_net->getStoreOBJ_NetStat()->getPtr_PPPoE();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (status->allstep() != KESTA_STEP_PASS && std::chrono::steady_clock::now() < deadline) {
        m_frame->onReceiveIPC(10);
        pump();
    }
    EXPECT_EQ(KESTA_STEP_PASS, status->chap_step());
    EXPECT_EQ(KESTA_STEP_PASS, status->allstep());
}

}  // namespace
