// The tab base's tool-box questions over the Bluetooth client's adapter,
// scan and pair results, without a client, and the dial-up service of a
// paired phone reaching a port's dial-up block.
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "store/StoreWire.h"
#include "store/features/KestaBthHelpers.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <memory>

using namespace bthtest;

namespace {

// The Dialup Networking class as a 128-bit identifier (Bluetooth base UUID).
const std::vector<uint8_t> kDialUp128 = {0x00, 0x00, 0x11, 0x03, 0x00, 0x00, 0x10, 0x00,
                                         0x80, 0x00, 0x00, 0x80, 0x5F, 0x9B, 0x34, 0xFB};

class TabBase : public BthShellTest {
protected:
    std::unique_ptr<CKestaBlueTooth_Base> tab()
    {
        return std::make_unique<CKestaBlueTooth_Base>("t", 1004, 0, nullptr);
    }
    // The answers in the order of the tool box's buttons.
    static std::vector<int> answers(CKestaBlueTooth_Base& t)
    {
        std::vector<int> a;
        for (int i = 0; i < g_iKestaBthToolCount; ++i)
            a.push_back((t.*g_stKestaBthTools[i].ask)());
        return a;
    }
    // A paired phone whose services are the records given, in order.
    void pairWith(const uint8_t* remote, const std::vector<std::vector<uint8_t>>& services)
    {
        const int32_t n = static_cast<int32_t>(services.size());
        for (int32_t i = 0; i < n; ++i)
            feed(20503, pairReport(0, 1, 1, remote, n, i, services[size_t(i)]));
    }
    CKestaProfile_NetSetup* netSetup(int port)
    {
        CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(port);
        if (!net && g_pKestaClient->addNetClient(port, 0) == 0)
            net = g_pKestaClient->getNetClientOBJ(port);
        return net ? net->getStoreOBJ_NetSetup() : nullptr;
    }
};

TEST_F(TabBase, TheToolBoxQuestionsFollowTheAdapterScanAndPair)
{
    const uint8_t phone[6] = {1, 2, 3, 4, 5, 6};
    const auto dialUp = serviceRecord({{0x19, kDialUp, {}}}, 1, 2);
    // Adapter (0 none, 1 plugged, 2 ready), scan (0 none, 1 running, 2
    // done), selection, pair (0 none, 1 in progress and accomplished, 2
    // paired with dial-up, 3 failed request), and the answers of Scan, Stop,
    // Services, Pair BT, Stop Pair, UnPair BT, Dial Up.
    const struct {
        const char* what;
        int adapter, scan, select, pair;
        std::vector<int> want;
    } cases[] = {
        {"no adapter", 0, 0, -1, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"plugged, not ready", 1, 0, -1, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"ready, before any scan", 2, 0, -1, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"scan running", 2, 1, -1, 0, {0, 1, 0, 0, 0, 0, 0}},
        {"scan running, adapter gone", 0, 1, -1, 0, {0, 1, 0, 0, 0, 0, 0}},
        {"scan done, nothing selected", 2, 2, -1, 0, {1, 0, 0, 0, 0, 0, 0}},
        {"scan done, a selection", 2, 2, 0, 0, {1, 0, 1, 1, 0, 0, 0}},
        {"a selection, not ready", 1, 2, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
        {"pairing in progress", 2, 2, 0, 1, {1, 0, 1, 0, 1, 0, 0}},
        {"paired", 2, 2, 0, 2, {1, 0, 1, 0, 0, 1, 1}},
        {"pair failed", 2, 2, 0, 3, {1, 0, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        if (c.adapter)
            feed(20500, deviceStatus(1, c.adapter == 2 ? 1 : 0));
        if (c.scan)
            feed(20502, scanReport(c.scan == 1 ? 1 : 0, 2, 0, 0x11));
        if (c.select >= 0)
            bth()->getScanRetOBJ()->setScanSelIndex(c.select);
        if (c.pair == 1)
            feed(20503, pairReport(1, 1, 0, phone, 0, 0, {}));
        else if (c.pair == 2)
            pairWith(phone, {dialUp});
        else if (c.pair == 3)
            feed(20503, pairReport(0, 1, 0, phone, 0, 0, {}));
        auto t = tab();
        EXPECT_EQ(c.want, answers(*t));
        EXPECT_EQ(1, t->isAbleClose(0));
    }
}

TEST_F(TabBase, APairSetupAddressWithoutASelectionDoesNotOfferPairing)
{
    feed(20500, deviceStatus(1, 1));
    feed(20502, scanReport(0, 1, 0, 0x11));
    std::memcpy(bth()->getSetupPtr_Pair() + 12, _bth_str_to_bdaddr("66-55-44-33-22-11"), 6);
    EXPECT_EQ(0, tab()->isAblePairStart());
}

class TabBaseWithoutClient : public TabBase {
protected:
    void prepare() override
    {
        m_withClient = false;
        TabBase::prepare();
    }
};

TEST_F(TabBaseWithoutClient, EveryAnswerButCloseIsFalse)
{
    ASSERT_EQ(nullptr, bth()) << "the root client's is no Bluetooth client";
    auto t = tab();
    EXPECT_EQ(nullptr, t->getBthClient());
    EXPECT_EQ(std::vector<int>(7, 0), answers(*t));
    EXPECT_EQ(0, t->isDeviceExist());
    EXPECT_EQ(1, t->isAbleClose(1));
    int channel = 5;
    EXPECT_EQ(0, CKestaBlueTooth_Base::isWithDialUpSrv(1004, &channel));
    EXPECT_EQ(-1, channel);
    EXPECT_EQ(-1, CKestaBlueTooth_Base::applyPairToDialUpSetting(1004));
}

TEST_F(TabBase, ADialUpServiceOnChannel2ReachesTheDialUpBlock)
{
    feed(20500, deviceStatus(1, 1));
    // The phone's address as its text names it; byte 0 is the last pair.
    const uint8_t* parsed = _bth_str_to_bdaddr("66-55-44-33-22-11");
    uint8_t phone[6];
    std::memcpy(phone, parsed, 6);
    pairWith(phone, {serviceRecord({{0x19, kSerialPort, {}}}, 1, 1),
                     serviceRecord({{0x19, kSerialPort, {}}, {0x1A, kDialUp, {}}}, 1, 2)});
    int channel = 0;
    EXPECT_EQ(1, CKestaBlueTooth_Base::isWithDialUpSrv(1004, &channel));
    EXPECT_EQ(2, channel);
    EXPECT_EQ(1, CKestaBlueTooth_Base::isWithDialUpSrv(1006)) << "the port does not change the answer";
    EXPECT_EQ(1, tab()->isAbleNetDialUp());

    CKestaProfile_NetSetup* profile = netSetup(1004);
    ASSERT_NE(nullptr, profile);
    stIPC_DialUp_setup* block = profile->getPtr_DialUp();
    block->set_dial_link(7);
    block->set_rfcomm_channel(9);
    profile->forceOBJModified(0);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(0, CKestaBlueTooth_Base::applyPairToDialUpSetting(1004));
        EXPECT_EQ(0, qostore_get32(block->wire + 336));
        EXPECT_EQ(2, qostore_get32(block->wire + 340));
        EXPECT_EQ(0, std::memcmp(block->wire + 344, phone, 6));
        EXPECT_STREQ("66-55-44-33-22-11", _bth_bdaddr_to_str(block->wire + 344));
        EXPECT_TRUE(profile->isOBJModified());
        profile->forceOBJModified(0);
    }
}

TEST_F(TabBase, A128BitDialUpPhoneAndAPortWithoutNetworkChangeNothing)
{
    feed(20500, deviceStatus(1, 1));
    const uint8_t phone[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    pairWith(phone, {serviceRecord({{0x1C, 0, kDialUp128}}, 1, 4)});
    int channel = 0;
    EXPECT_EQ(0, CKestaBlueTooth_Base::isWithDialUpSrv(1004, &channel));
    EXPECT_EQ(-1, channel);
    EXPECT_EQ(0, tab()->isAbleNetDialUp());
    EXPECT_EQ(1, tab()->isAbleUnpair());

    CKestaProfile_NetSetup* profile = netSetup(1004);
    ASSERT_NE(nullptr, profile);
    profile->forceOBJModified(0);
    const stIPC_DialUp_setup before = *profile->getPtr_DialUp();
    EXPECT_EQ(-1, CKestaBlueTooth_Base::applyPairToDialUpSetting(1004));
    EXPECT_EQ(0, std::memcmp(before.wire, profile->getPtr_DialUp()->wire, sizeof before.wire));
    EXPECT_FALSE(profile->isOBJModified());

    // A dial-up phone, but a port without a network client.
    reset();
    feed(20500, deviceStatus(1, 1));
    pairWith(phone, {serviceRecord({{0x19, kDialUp, {}}}, 1, 2)});
    ASSERT_EQ(nullptr, g_pKestaClient->getNetClientOBJ(1099));
    EXPECT_EQ(-1, CKestaBlueTooth_Base::applyPairToDialUpSetting(1099));
    EXPECT_EQ(0, std::memcmp(before.wire, profile->getPtr_DialUp()->wire, sizeof before.wire));
    EXPECT_FALSE(profile->isOBJModified());
}

}  // namespace
