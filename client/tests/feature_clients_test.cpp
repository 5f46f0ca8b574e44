// The root client's feature hooks, the VoIP and IPTV sub-clients and the
// Bluetooth client, with an injected clock for the due times.
#include "client/ClientDueTime.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaFeatureNetClients.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_iptv.h"
#include "client/KestaNetTestClient_voip.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "client/tests/support/ClientTestSupport.h"
#include "store/KestaFeatureRecords.h"
#include "store/KestaIpRecords.h"
#include "store/StoreWire.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/tests/support/VoipReports.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using clienttest::ClientFixture;
using clienttest::record;

qo_timeval g_featureNow = {1000, 500000};
qo_timeval featureNow()
{
    return g_featureNow;
}

class FeatureClients : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        g_featureNow = {1000, 500000};
        CClientDueTime::setClock(featureNow);
        m_rootClient = startRoot(0);
        ASSERT_EQ(0, m_rootClient->addNetClient(1002, 0));
    }
    void TearDown() override
    {
        m_rootClient->cleanOBJ();
        m_rootClient.reset();
        CClientDueTime::setClock(nullptr);
        ClientFixture::TearDown();
    }
    CKestaNetClient& net(int port = 1002) { return *m_rootClient->getNetClientOBJ(port); }
    CKestaClientOBJ_Bluetooth& bluetooth()
    {
        return *dynamic_cast<CKestaClientOBJ_Bluetooth*>(m_rootClient->getBthClientOBJ());
    }
    static int feed(CKestaClientOBJ_base& client, int type, const std::vector<uint8_t>& payload, int port)
    {
        return client.addDataReport(port, type, payload.data(), static_cast<int>(payload.size()));
    }

    std::unique_ptr<CProbeClient> m_rootClient;
};

TEST_F(FeatureClients, ProfileNameSlotsOfTheFeatures)
{
    CKestaClient& root = *m_rootClient;
    char* block1002 = root.getKestaPortProfNames(1002);
    char* block1003 = root.getKestaPortProfNames(1003);
    char* block1004 = root.getKestaPortProfNames(1004);
    ASSERT_NE(nullptr, block1002);
    struct Case {
        int port, type;
        char* expected;
    } cases[] = {
        {1002, 10303, block1002 + 1472}, {1002, 10300, block1002 + 1280}, {1002, 10401, block1002 + 1600},
        {1003, 10210, block1003 + 192},  {1002, 10210, nullptr},          {1004, 10501, block1004 + 256},
        {1003, 10500, nullptr},          {1002, 10304, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + "/" + std::to_string(c.type));
        EXPECT_EQ(c.expected, root.getPtr_ProfName(c.port, c.type));
    }
    EXPECT_EQ(nullptr, root.getPtr_ProfName_wifi(1002, 10210));
    EXPECT_EQ(block1002 + 1472, root.getPtr_ProfName_voip(1002, 10303));
}

TEST_F(FeatureClients, VoipReportsAreTakenWholeOnly)
{
    auto* voip = dynamic_cast<CKestaNetTestClient_voip*>(net().getClient_voip());
    ASSERT_NE(nullptr, voip);
    std::vector<uint8_t> phone(39976, 0x5A);
    EXPECT_EQ(-1, feed(*voip, 20303, std::vector<uint8_t>(phone.begin(), phone.end() - 1), 1002));
    EXPECT_EQ(0, static_cast<uint8_t*>(voip->getResultOBJ_ipphone()->getStoreBuffPtr())[0]);
    EXPECT_EQ(0, feed(*voip, 20303, phone, 1002));
    EXPECT_EQ(0x5A, static_cast<uint8_t*>(voip->getResultOBJ_ipphone()->getStoreBuffPtr())[39975]);
    EXPECT_EQ(-1, feed(*voip, 20300, std::vector<uint8_t>(1452, 1), 1003)) << "another port";
    EXPECT_EQ(0, feed(*voip, 20302, std::vector<uint8_t>(1452, 2), 1002));
    EXPECT_EQ(2, static_cast<uint8_t*>(voip->getResultOBJ_server()->getStoreBuffPtr())[1451]);
    EXPECT_EQ(12304, voip->getResultOBJ_hadrel()->getStoreType());
    EXPECT_EQ(10303, voip->getProfileOBJ_hadrel()->getStoreType());
}

TEST_F(FeatureClients, IptvReportsOfAnotherPortAreIgnored)
{
    auto* iptv = dynamic_cast<CKestaNetTestClient_iptv*>(net().getClient_iptv());
    ASSERT_NE(nullptr, iptv);
    auto* probe = static_cast<uint8_t*>(iptv->getResultOBJ_probe()->getStoreBuffPtr());
    feed(*iptv, 20400, std::vector<uint8_t>(7684, 9), 1003);
    EXPECT_EQ(0, probe[0]);
    feed(*iptv, 20400, std::vector<uint8_t>(7683, 9), 1002);
    EXPECT_EQ(0, probe[0]);
    feed(*iptv, 20400, std::vector<uint8_t>(7684, 9), 1002);
    EXPECT_EQ(9, probe[7683]);
    feed(*iptv, 20401, std::vector<uint8_t>(10072, 3), 1002);
    EXPECT_EQ(3, static_cast<uint8_t*>(iptv->getResultOBJ_analys()->getStoreBuffPtr())[10071]);
}

TEST_F(FeatureClients, ReDialIsMarkedForAHungUpDialUpOnly)
{
    ASSERT_EQ(0, m_rootClient->addNetClient(1004, 0));
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetClient_bthdial*>(&net(1004)));
    stIPC_DialUp_result* dialup = net(1004).getStoreOBJ_NetStat()->getPtr_DialUp();
    struct Case {
        int port, mode, word0, word11;
        bool marked;
    } cases[] = {
        {1004, 4, 0, 1, true},  {1004, 3, 0, 1, false}, {1004, 4, 1, 1, false},
        {1004, 4, 0, 0, false}, {1002, 4, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " mode " + std::to_string(c.mode));
        bluetooth().markFlagNetReDial(0, nullptr);
        dialup->set_reserved0(c.word0);
        dialup->set_hangup(c.word11);
        m_rootClient->onNetConnectChange(c.port, c.mode);
        g_featureNow.tv_sec += 10;
        EXPECT_EQ(c.marked, bluetooth().isNeedNetReDial() != 0);
        g_featureNow.tv_sec -= 10;
        EXPECT_FALSE(bluetooth().isNeedNetReDial()) << "due in 10 s, not before";
    }
}

TEST_F(FeatureClients, ACheckReportFillsTheCheckResultWhichSavesWithItsNetworkContext)
{
    auto* voip = dynamic_cast<CKestaNetTestClient_voip*>(net().getClient_voip());
    ASSERT_NE(nullptr, voip);
    const stIPC_VOIP_Result report = featuretest::voipCheckReport(3);
    ASSERT_EQ(0, feed(*voip, 20300, std::vector<uint8_t>(report.wire, report.wire + sizeof report.wire), 1002));
    auto* check = dynamic_cast<CKestaResult_IpVoIP_Check*>(voip->getResultOBJ_check());
    ASSERT_NE(nullptr, check);
    auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(net().getStoreOBJ_NetSetup());
    ASSERT_NE(nullptr, setup);
    ASSERT_EQ(0, setup->initDefault());
    check->getNetStatOBJ(1)->fillSetup(setup);
    check->setResult_meassetup(voip->getProfileOBJ_check()->getStoreBuffPtr());
    check->forceOBJValid(1);
    ASSERT_EQ(0, check->saveStore("report"));

    CKestaResult_IpVoIP_Check back(1002);
    ASSERT_EQ(0, back.loadStore("report"));
    const auto& r = *static_cast<stIPC_VOIP_Result*>(back.getStoreBuffPtr());
    EXPECT_EQ("4.10", r.moslq());
    EXPECT_EQ(3, r.event_num());
    ASSERT_NE(nullptr, back.getNetStatOBJ(0));
    EXPECT_EQ(0, std::memcmp(setup->getPtr_IPv4()->data(), back.getNetStatOBJ(0)->getSetupCopy().ipv4.data(),
                             stIPC_IPV4_setup::kSize))
        << "the port's setup as the test ran";
}

TEST_F(FeatureClients, ALeftOverVoipEngineOfOursIsKilled)
{
    const std::string engine = at("voip-engine");
    {
        std::ifstream in("/bin/sleep", std::ios::binary);
        std::ofstream out(engine, std::ios::binary);
        out << in.rdbuf();
    }
    ASSERT_EQ(0, ::chmod(engine.c_str(), 0755));
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(engine.c_str(), "voip-engine", "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    // Until the child runs the program, /proc names the test program.
    for (int i = 0; i < 500 && qo_get_pidof("voip-engine") != child; ++i)
        ::usleep(10000);
    auto* voip = dynamic_cast<CKestaNetTestClient_voip*>(net().getClient_voip());
    EXPECT_EQ(0, voip->isVoipEngineRunning());
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(0, voip->isVoipEngineRunning()) << "none left: 0 all the same";
}

// ---- Bluetooth ----

std::vector<uint8_t> scanRecord(int32_t count, int32_t index, uint8_t address = 0)
{
    std::vector<uint8_t> r = record(296, {0, 0, 0, 0, 0, count, index});
    r[32] = address;
    return r;
}

std::vector<uint8_t> pairRecord(int32_t accomplished, int32_t keyFlag, int32_t paired)
{
    std::vector<uint8_t> r = record(280, {0, accomplished, keyFlag, 0, 0, paired});
    for (int i = 0; i < 16; ++i)
        r[76 + i] = static_cast<uint8_t>(0xA0 + i);
    return r;
}

TEST_F(FeatureClients, ScansFillTheirRecordsAndANewCountEmptiesThem)
{
    CKestaResultOBJ_BTHScan& scan = *bluetooth().getScanRetOBJ();
    for (int32_t i = 0; i < 3; ++i)
        feed(bluetooth(), 20502, scanRecord(3, i, static_cast<uint8_t>(0x10 + i)), 0);
    EXPECT_EQ(3, scan.getScanRetValid());
    EXPECT_EQ(1, scan.setScanSelIndex(1));
    EXPECT_EQ(-1, scan.setScanSelIndex(5));
    EXPECT_EQ(-1, scan.getScanSelIndex());
    scan.setScanSelIndex(2);
    bluetooth().applyScanSelToPairSetting();
    EXPECT_EQ(0x12, bluetooth().getSetupPtr_Pair()[12]);

    feed(bluetooth(), 20502, scanRecord(2, 0), 0);
    EXPECT_EQ(2, scan.getScanRetNumber());
    EXPECT_EQ(1, scan.getScanRetValid());
    EXPECT_EQ(-1, scan.getScanSelIndex());

    feed(bluetooth(), 20502, scanRecord(300, 0), 0);
    EXPECT_EQ(0, scan.getScanRetNumber()) << "a count beyond 256 counts as none";
    EXPECT_EQ(0, scan.getScanRetValid());
    EXPECT_EQ(-1, scan.addDataReport(0, 20502, scanRecord(1, 0).data(), 295));
    char text[KESTA_BTH_CAPTION_SIZE];
    scan.fillOverallStatusCaption(text);
    EXPECT_STREQ("Finished", text);
}

TEST_F(FeatureClients, TheLinkKeyIsKeptOnlyWhenPaired)
{
    CKestaClientOBJ_Bluetooth& b = bluetooth();
    feed(b, 20503, pairRecord(1, 1, 0), 0);
    EXPECT_FALSE(b.isDevicePaired()) << "accomplished without paired";
    EXPECT_EQ(0, b.getSetupPtr_Pair()[32]);
    EXPECT_FALSE(b.getProfile_Pair()->isOBJModified());

    feed(b, 20503, pairRecord(1, 1, 1), 0);
    EXPECT_TRUE(b.isDevicePaired());
    EXPECT_EQ(1, qostore_get32(b.getSetupPtr_Pair() + 4));
    EXPECT_EQ(0, std::memcmp(pairRecord(1, 1, 1).data() + 76, b.getSetupPtr_Pair() + 32, 16));
    EXPECT_TRUE(b.getProfile_Pair()->isOBJModified());
    char text[KESTA_BTH_CAPTION_SIZE];
    b.getPairRetOBJ()->fillOverallStatusCaption(text);
    EXPECT_STREQ("Accomplished", text);
}

// A 548-byte adapter status: interface kind at byte 12, ready word at 8,
// address at 16, name at 36.
std::vector<uint8_t> adapterStatus(int32_t kind, int32_t ready)
{
    std::vector<uint8_t> r(548, 0);
    qostore_put32(r.data() + 8, ready);
    qostore_put32(r.data() + 12, kind);
    r[16] = 0x11;
    std::memcpy(r.data() + 36, "hci0", 4);
    return r;
}

TEST_F(FeatureClients, TheAdapterIsPluggedWhileTheStatusNamesOne)
{
    CKestaClientOBJ_Bluetooth& b = bluetooth();
    EXPECT_FALSE(b.isDevicePlugged()) << "no status yet";
    const struct {
        int32_t kind, ready;
        bool plugged, ready_;
    } steps[] = {{1, 0, true, false}, {1, 1, true, true}, {2, 1, true, true}, {0, 1, false, false}, {1, 1, true, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.kind) + " " + std::to_string(s.ready));
        feed(b, 20500, adapterStatus(s.kind, s.ready), 0);
        EXPECT_EQ(s.plugged, b.isDevicePlugged() != 0);
        EXPECT_EQ(s.ready_, b.isDeviceReady() != 0);
        // The plug change keeps what the same report brought.
        EXPECT_EQ(0x11, b.getDeviceStatus()[16]);
        EXPECT_STREQ("hci0", reinterpret_cast<const char*>(b.getDeviceStatus() + 36));
    }
    const std::vector<uint8_t> cut(547, 0);
    feed(b, 20500, cut, 0);
    EXPECT_TRUE(b.isDevicePlugged()) << "a cut status changes nothing";
}

// A client whose adapter can be plugged, to reach the ready transitions.
class CPluggable : public CKestaClientOBJ_Bluetooth {
public:
    using CKestaClientOBJ_Bluetooth::onDevicePairChange;
    using CKestaClientOBJ_Bluetooth::onDeviceReadyChange;
};

TEST_F(FeatureClients, ReadyAndPairMoveTheDueTimesOnlyLater)
{
    CPluggable b;
    b.initOBJ(nullptr);
    const qo_timeval now = g_featureNow;
    const qo_timeval in10 = CClientDueTime::plus(now, 10, 0);
    b.markFlagDevRePair(1, &in10);
    b.onDeviceReadyChange(1);
    EXPECT_EQ(in10.tv_sec, b.getRePairDue().tv_sec) << "later than now + 2 s: kept";
    b.markFlagDevRePair(1, nullptr);
    b.onDeviceReadyChange(1);
    EXPECT_EQ(now.tv_sec + 2, b.getRePairDue().tv_sec);
    EXPECT_EQ(now.tv_usec, b.getRePairDue().tv_usec);

    b.markFlagNetReDial(1, nullptr);
    b.onDevicePairChange(1);
    EXPECT_EQ(now.tv_sec + 15, b.getReDialDue().tv_sec);
    EXPECT_FALSE(b.isNeedNetReDial());
    g_featureNow = CClientDueTime::plus(now, 15, 0);
    EXPECT_TRUE(b.isNeedNetReDial());
    b.markFlagNetReDial(0, nullptr);
    EXPECT_FALSE(b.isNeedNetReDial());
    b.cleanOBJ();
}

TEST_F(FeatureClients, PairCommandsCarryTheSetupAndNoKeyInTheLog)
{
    CKestaClientOBJ_Bluetooth& b = bluetooth();
    std::vector<std::pair<int, std::vector<uint8_t>>> sent;
    static std::vector<std::pair<int, std::vector<uint8_t>>>* s_sent;
    s_sent = &sent;
    CClientOBJ_base::setTestCommandHook([](int type, int, void* data, int size, CWnd*) {
        auto* bytes = static_cast<uint8_t*>(data);
        s_sent->push_back({type, std::vector<uint8_t>(bytes, bytes + size)});
        return 0;
    });
    feed(b, 20503, pairRecord(1, 1, 1), 0);
    const auto o = clienttest::runLogged("", [&] { return b.pairDevice(nullptr, 1); });
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(10503, sent[0].first);
    EXPECT_EQ(64u, sent[0].second.size());
    EXPECT_EQ(0, qostore_get32(sent[0].second.data() + 4)) << "the key flag cleared";
    EXPECT_EQ(std::string::npos, o.log.find("a0")) << o.log;
    EXPECT_FALSE(b.isDevicePaired()) << "the pair result emptied";
    b.stopPairDevice();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(std::vector<uint8_t>(64, 0), sent[1].second);
}

}  // namespace
