// The Bluetooth dial-up port 1004 on the IP tools page with a Bluetooth
// client: the port refused without a pairing or a dial-up service, the
// pairing copied into the port's setting when the page opens, its two
// set-up tabs, and the re-dial request cleared before a connect (whose
// dial-up block reaches the network daemon) and a disconnect.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/bluetooth/KestaDialUp_BTHSetup.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpTools_NetSetup.h"
#include "platform-ui/iptools/KestaIpTools_Setup.h"
#include "store/StoreWire.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace iptoolstest;

namespace {

const uint8_t kPhone[6] = {0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
constexpr uint16_t kSerialPort = 0x1101, kDialUp = 0x1103;

// The first window below w (itself included) of kind T, or null.
template <class T>
T* findBelow(CWnd* w)
{
    if (!w)
        return nullptr;
    if (auto* t = dynamic_cast<T*>(w))
        return t;
    for (CWnd* c = w->getNextChild(nullptr); c; c = w->getNextChild(c))
        if (T* t = findBelow<T>(c))
            return t;
    return nullptr;
}

class BthDialUp : public IpToolsTest {
protected:
    void prepare() override
    {
        shelltest::hooks().bthClient = [] {
            auto* client = new CKestaClientOBJ_Bluetooth;
            client->initOBJ(nullptr);
            return client;
        };
    }
    void TearDown() override
    {
        shelltest::hooks().bthClient = nullptr;
        IpToolsTest::TearDown();
    }
    CKestaClientOBJ_Bluetooth* bth()
    {
        return dynamic_cast<CKestaClientOBJ_Bluetooth*>(g_pKestaClient->getBthClientOBJ());
    }
    // One service of class uuid (16-bit) over RFCOMM on the channel.
    static std::vector<uint8_t> service(uint16_t uuid, int32_t channel)
    {
        std::vector<uint8_t> r(164, 0);
        qostore_put32(r.data() + 64, 1);
        qostore_put32(r.data() + 72, 1);
        r[80] = 0x19;
        r[84] = static_cast<uint8_t>(uuid);
        r[85] = static_cast<uint8_t>(uuid >> 8);
        qostore_put32(r.data() + 160, channel);
        return r;
    }
    // The phone paired with the services given.
    void pairWith(const std::vector<std::vector<uint8_t>>& services)
    {
        const int32_t n = static_cast<int32_t>(services.size());
        for (int32_t i = 0; i < n; ++i) {
            std::vector<uint8_t> r(280, 0);
            qostore_put32(r.data() + 4, 1);
            qostore_put32(r.data() + 20, 1);
            std::memcpy(r.data() + 36, kPhone, 6);
            qostore_put32(r.data() + 108, n);
            qostore_put32(r.data() + 112, i);
            std::memcpy(r.data() + 116, services[size_t(i)].data(), 164);
            ASSERT_EQ(0, bth()->addDataReport(0, 20503, r.data(), static_cast<int>(r.size())));
        }
    }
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
    CKestaMiscIpTools_NetSetup* net() { return findBelow<CKestaMiscIpTools_NetSetup>(m_page); }
    std::vector<std::pair<int, std::string>> m_modals;
};

TEST_F(BthDialUp, ThePortIsRefusedWithoutPairingOrDialUpServiceAndTheOldOneKept)
{
    ASSERT_NE(nullptr, bth());
    addClient(1002, 1);
    addClient(1004, 4);
    ASSERT_NE(nullptr, open(1002));
    ASSERT_NE(nullptr, net());
    answerModals(IDOK);
    const struct {
        const char* what;
        std::vector<std::vector<uint8_t>> services;
        const char* reason;
    } cases[] = {{"not paired", {}, "Bluetooth Not Paired!"},
                 {"no dial-up service",
                  {service(kSerialPort, 1)},
                  "Bluetooth Dialup Service not available on the Paired device!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pairWith(c.services);
        m_modals.clear();
        char reason[KESTA_IPTOOLS_REASON_SIZE] = "";
        EXPECT_EQ(0, KestaMiscIpTools_isAbleBluetoothDialUp(reason, sizeof reason));
        EXPECT_STREQ(c.reason, reason);
        net()->onCommand(101, 1004, nullptr);
        settle();
        ASSERT_EQ(1u, m_modals.size());
        EXPECT_EQ(30073, m_modals[0].first);
        EXPECT_EQ(c.reason, m_modals[0].second);
        EXPECT_EQ(1002, m_page->getPortID());
    }
    // A dial-up phone: the port may be chosen, after the question.
    pairWith({service(kSerialPort, 1), service(kDialUp, 2)});
    EXPECT_EQ(1, KestaMiscIpTools_isAbleBluetoothDialUp(nullptr, 0));
    m_modals.clear();
    answerModals(IDNO);
    net()->onCommand(101, 1004, nullptr);
    settle();
    ASSERT_EQ(1u, m_modals.size());
    EXPECT_EQ(30072, m_modals[0].first);
}

TEST_F(BthDialUp, ThePageOnThePortTakesThePairingShowsItsTabsAndClearsTheReDialRequest)
{
    CKestaNetClient* c = addClient(1004, 4);
    ASSERT_NE(nullptr, c);
    stIPC_DialUp_setup* block = c->getStoreOBJ_NetSetup()->getPtr_DialUp();
    pairWith({service(kSerialPort, 1), service(kDialUp, 7)});
    ASSERT_NE(nullptr, open(1004));
    EXPECT_EQ(7, block->rfcomm_channel());
    EXPECT_EQ(0, std::memcmp(block->bth_addr(), kPhone, 6));

    auto* dialTab = findBelow<CKestaDialUpNet_BTHSetup>(m_page);
    ASSERT_NE(nullptr, dialTab);
    char text[64] = "";
    dialTab->getCaption(text, sizeof text);
    EXPECT_STREQ("Bluetooth dialup setup", text);
    EXPECT_NE(nullptr, dialTab->getChild(CKestaDialUpNet_Setup::IDC_PROVIDER));

    // The connect sends the port's dial-up block with the phone in it.
    const qo_timeval now{0, 0};
    bth()->markFlagNetReDial(1, &now);
    ASSERT_EQ(1, bth()->isNeedNetReDial());
    const uint64_t from = m_daemons->NextSeq();
    m_page->onCommand(30302, 0, nullptr);
    EXPECT_EQ(0, bth()->isNeedNetReDial()) << "cleared before the connect";
    daemonsim::test::SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10107, 5000, &unit, from));
    EXPECT_EQ(1004, unit.port);
    ASSERT_EQ(32u + 848u, unit.length);
    const std::vector<uint8_t> bytes = m_daemons->UnitBytes(unit.seq);
    ASSERT_GE(bytes.size(), 32u + 350u);
    EXPECT_EQ(7, qostore_get32(bytes.data() + 32 + 340));
    EXPECT_EQ(0, std::memcmp(bytes.data() + 32 + 344, kPhone, 6));

    bth()->markFlagNetReDial(1, &now);
    m_page->onCommand(30303, 0, nullptr);
    EXPECT_EQ(0, bth()->isNeedNetReDial()) << "cleared before the disconnect";
}

TEST_F(BthDialUp, TheHooksMakeTheTwoTabsAndClearWithoutAClientToo)
{
    addClient(1004, 4);
    CKestaIpTools_Base* net = KestaMiscIpTools_allocBluetoothDialUpTab(1004);
    CTabControl* port = KestaMiscIpTools_allocBluetoothPortUI(1004);
    EXPECT_NE(nullptr, dynamic_cast<CKestaDialUpNet_BTHSetup*>(net));
    EXPECT_NE(nullptr, dynamic_cast<CKestaDialUpPort_BTHSetup*>(port));
    delete net;
    delete port;
    EXPECT_EQ(0, KestaBTHUI_IPTools_applyPairToDialUpSetting(1004)) << "nothing paired: 0 all the same";
}

TEST_F(IpToolsTest, WithoutABluetoothClientTheReDialHookDoesNothing)
{
    EXPECT_EQ(0, KestaBTHUI_IPTools_clearBthReDialFlag());
    char reason[KESTA_IPTOOLS_REASON_SIZE] = "";
    EXPECT_EQ(0, KestaMiscIpTools_isAbleBluetoothDialUp(reason, sizeof reason));
    EXPECT_STREQ("Bluetooth Not Paired!", reason);
}

}  // namespace
