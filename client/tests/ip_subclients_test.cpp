// The IP test sub-clients of a network port: the fixed-size copies, the
// TCP throughput sessions and captions, the discovery and the ARP range.
#include "client/KestaDarAdaClient_discover.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "client/KestaNetTestClient_copy.h"
#include "client/KestaNetTestClient_tcpthrpt.h"
#include "client/tests/support/ClientTestSupport.h"
#include "store/KestaIpRecords.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using clienttest::ClientFixture;
using daemonsim::test::wordsLe;

class SubClients : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        m_rootClient = startRoot(0);
        ASSERT_EQ(0, m_rootClient->addNetClient(1002, 0));
    }
    void TearDown() override
    {
        m_rootClient->cleanOBJ();
        m_rootClient.reset();
        ClientFixture::TearDown();
    }
    CKestaNetClient& net() { return *m_rootClient->getNetClientOBJ(1002); }
    template <class T>
    T& sub(CKestaClientOBJ_base* client)
    {
        T* typed = dynamic_cast<T*>(client);
        EXPECT_NE(nullptr, typed);
        return *typed;
    }
    CKestaNetTestClient_tcpthrpt& tcp() { return sub<CKestaNetTestClient_tcpthrpt>(net().getClient_tcpthrpt()); }
    static int feed(CKestaClientOBJ_base& client, int type, const std::vector<uint8_t>& payload, int port = 1002)
    {
        return client.addDataReport(port, type, payload.data(), static_cast<int>(payload.size()));
    }
    // A record of size bytes whose words are given from word 0 on.
    static std::vector<uint8_t> record(size_t size, const std::vector<int32_t>& words)
    {
        std::vector<uint8_t> r = wordsLe(words);
        r.resize(size, 0);
        return r;
    }
    // A server-mode session record announcing count sessions, running ones.
    static std::vector<uint8_t> serverSession(int32_t count, int32_t running = 0, int32_t runningFlag = 0)
    {
        return record(168, {1, runningFlag, 0, 0, 0, 1, 0, 0, count, running});
    }
    static std::vector<uint8_t> srvRecord(int32_t sessions, int32_t index)
    {
        return record(160, {1, 0, 0, 0, 0, sessions, index});
    }

    std::unique_ptr<CProbeClient> m_rootClient;
};

TEST_F(SubClients, APingReportIsCopiedOnlyWholeAndFromItsPort)
{
    auto& ping = sub<CKestaNetTestClient_ping>(net().getClient_ping());
    auto* result = static_cast<uint8_t*>(ping.getMeasResultPtr());
    ASSERT_NE(nullptr, result);
    std::vector<uint8_t> report(100);
    for (size_t i = 0; i < report.size(); ++i)
        report[i] = static_cast<uint8_t>(i + 1);
    const std::vector<uint8_t> short79(report.begin(), report.begin() + 79);
    struct Case {
        const char* what;
        int port;
        const std::vector<uint8_t>* payload;
        bool taken;
    } cases[] = {
        {"79 bytes", 1002, &short79, false},
        {"another port", 1003, &report, false},
        {"no payload", 1002, nullptr, false},
        {"100 bytes", 1002, &report, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(result, 0xEE, 80);
        ping.addDataReport(c.port, 20112, c.payload ? c.payload->data() : nullptr,
                           c.payload ? static_cast<int>(c.payload->size()) : 0);
        EXPECT_EQ(c.taken ? 1 : 0xEE, result[0]);
        EXPECT_EQ(c.taken ? 80 : 0xEE, result[79]);
    }
    ping.cleanNetTestResult();
    EXPECT_EQ(0, result[0]);
}

TEST_F(SubClients, ServerSessionsAreSizedByTheSessionRecord)
{
    auto& t = tcp();
    EXPECT_EQ(0, feed(t, 20118, serverSession(3)));
    EXPECT_TRUE(t.isInServerMode());
    EXPECT_EQ(3, t.getSrvSessionSize());
    EXPECT_EQ(0, t.getSrvSessionNumber()) << "zeroed records";
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(0, feed(t, 20119, srvRecord(3, i))) << i;
    EXPECT_EQ(3, t.getSrvSessionNumber());
    EXPECT_EQ(-1, feed(t, 20119, srvRecord(3, 3))) << "index beyond";
    EXPECT_EQ(-1, feed(t, 20119, srvRecord(2, 0))) << "another session count";
    EXPECT_EQ(-1, feed(t, 20119, srvRecord(3, -1)));

    EXPECT_EQ(0, feed(t, 20118, serverSession(2)));
    EXPECT_EQ(2, t.getSrvSessionSize());
    EXPECT_EQ(0, t.getSrvSessionNumber()) << "the three records went";
}

TEST_F(SubClients, SessionCountsOutsideTheRangeAllocateNothing)
{
    auto& t = tcp();
    feed(t, 20118, serverSession(3));
    for (int32_t count : {-1, INT32_MIN, INT32_MAX, 257}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(0, feed(t, 20118, serverSession(count)));
        EXPECT_EQ(0, t.getSrvSessionSize());
        EXPECT_EQ(-1, feed(t, 20119, srvRecord(count, 0)));
    }
    feed(t, 20118, serverSession(256));
    EXPECT_EQ(256, t.getSrvSessionSize());
}

TEST_F(SubClients, TcpThroughputCaptions)
{
    struct Case {
        const char* expected;
        std::vector<int32_t> words;  // of the session record
    } cases[] = {
        {"", {0, 1}},
        {"In Progress...", {1, 1}},
        {"Running: 4 Running Sessions!", {1, 1, 0, 0, 0, 1, 0, 0, 0, 4}},
        {"Running ...", {1, 1, 0, 0, 0, 1}},
        {"FAILED", {1, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"Error: Can't Resolve Target Address!", {1, 0, 1, 0, 0, 0, 0, 0, 1, 1}},
        {"Error: Can't Connect to Target!", {1, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"FAILED", {1, 0, 1}},
        {"Error: Can't Send to Target any more!", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"Test Abort", {1, 0, 0, 1}},
        {"PASS", {1}},
    };
    auto& t = tcp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        t.resetResult();
        feed(t, 20118, record(168, c.words));
        char text[KESTA_TCPTHRPT_CAPTION_SIZE];
        t.fillOverallStatusCaption(text);
        EXPECT_STREQ(c.expected, text);
    }
    t.resetResult();
    char mode[KESTA_TCPTHRPT_CAPTION_SIZE];
    t.fillModeCaption(mode);
    EXPECT_STREQ("", mode);
    feed(t, 20118, record(168, {1}));
    t.fillModeCaption(mode);
    EXPECT_STREQ("Client", mode);
}

TEST_F(SubClients, ClientModeHasNoServerSessions)
{
    auto& t = tcp();
    feed(t, 20118, serverSession(2));
    feed(t, 20119, srvRecord(2, 0));
    ASSERT_NE(nullptr, t.getSrvSessionData(0));
    // The same test now in client mode: the records stay, nobody reaches them.
    feed(t, 20118, record(168, {1, 1, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_TRUE(t.isInClientMode());
    EXPECT_EQ(nullptr, t.getSrvSessionData(0));
    EXPECT_EQ(0, t.getSrvSessionSize());
    char text[KESTA_TCPTHRPT_CAPTION_SIZE];
    t.fillSrvSessionOverallStatusCaption(0, text);
    EXPECT_STREQ("", text);
}

TEST_F(SubClients, DiscoveryTakesReportsAboveItsMinimum)
{
    auto& d = sub<CKestaDarAdaClient_discover>(net().getClient_nwdiscover());
    EXPECT_FALSE(d.isNwDiscoverRunning());
    feed(d, 20120, record(115, {4}));
    EXPECT_FALSE(d.isNwDiscoverRunning()) << "115 bytes ignored";
    feed(d, 20120, record(116, {4}));
    EXPECT_TRUE(d.isNwDiscoverRunning());
    feed(d, 20103, record(28, {6, 1, 3, 2}));
    auto* result = dynamic_cast<CKestaResult_DarAdaDisc*>(d.getResultOBJ());
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(3, result->getPtr_Result()->linkspeed());
    d.cleanTestResult();
    EXPECT_FALSE(d.isNwDiscoverRunning());
}

TEST_F(SubClients, TheArpRangeComesFromTheProfile)
{
    auto& arp = sub<CKestaNetTestClient_arpwiz>(net().getClient_arpwiz());
    auto* setup = static_cast<uint8_t*>(arp.getMeasSetupPtr());
    ASSERT_NE(nullptr, setup);
    const int32_t first = 10, last = 20;
    std::memcpy(setup + 4, &first, 4);
    std::memcpy(setup + 8, &last, 4);
    EXPECT_EQ(11, arp.getTotalArpNum());
    arp.resetArpRecords();
    // Room for 12 records (the next multiple of 4 above 11); one past it is
    // dropped.
    const std::vector<uint8_t> rec(stIPC_ARPWIZ_record::kSize, 7);
    EXPECT_EQ(0, arp.addArpRecord(10, rec.data()));
    EXPECT_EQ(0, arp.addArpRecord(12, rec.data()));
    EXPECT_EQ(11, arp.getValidArpNum());
    EXPECT_NE(nullptr, arp.getArpRecord(10));
    EXPECT_EQ(nullptr, arp.getArpRecord(11));
}

TEST_F(SubClients, EveryTestHasItsSubClient)
{
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetTestClient_tracert*>(net().getClient_tracert()));
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetTestClient_ftpget*>(net().getClient_ftpget()));
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetTestClient_ftpput*>(net().getClient_ftpput()));
    EXPECT_NE(nullptr, dynamic_cast<CKestaNetTestClient_httpget*>(net().getClient_httpget()));
    auto* browser = dynamic_cast<CKestaNetTestClient_webbrowser*>(net().getClient_webbrowser());
    ASSERT_NE(nullptr, browser);
    EXPECT_NE(nullptr, browser->getProfileOBJ());
    EXPECT_EQ(nullptr, browser->getResultOBJ());
    EXPECT_NE(nullptr, m_rootClient->getBinSampleTestClientOBJ()->getProfileOBJ());
    EXPECT_EQ(10001, m_rootClient->getXmlSampleTestClientOBJ()->getProfileOBJ()->getStoreType());
    EXPECT_EQ(12001, m_rootClient->getXmlSampleTestClientOBJ()->getResultOBJ()->getStoreType());
}

TEST_F(SubClients, ARunningSessionsTranslationIsNeverAFormat)
{
    // As a language switch would: the slot's text replaced in place.
    char* slot = const_cast<char*>(g_strTcpThrptRunningSessions);
    const std::string english = slot;
    std::snprintf(slot, 48, "%s", "%d %n: %s!");
    feed(tcp(), 20118, record(168, {1, 1, 0, 0, 0, 1, 0, 0, 0, 7}));
    char text[KESTA_TCPTHRPT_CAPTION_SIZE];
    tcp().fillOverallStatusCaption(text);
    std::snprintf(slot, 48, "%s", english.c_str());
    EXPECT_STREQ("%d %n: 7!", text);
    EXPECT_EQ(0, tcp().fillOverallStatusCaption(nullptr)) << "nothing for a null text";
}

TEST_F(SubClients, TcpThroughputHasItsOwnProfileAtItsInitialValues)
{
    CStoreOBJ_base* profile = tcp().getProfileOBJ();
    ASSERT_NE(nullptr, profile);
    EXPECT_EQ(10109, profile->getStoreType());
    EXPECT_EQ(nullptr, tcp().getResultOBJ()) << "nothing is saved after the test";
    const auto* setup = static_cast<const stIPC_TCPTHRPT_setup*>(tcp().getMeasSetupPtr());
    ASSERT_EQ(profile->getStoreBuffPtr(), setup);
    EXPECT_EQ(0, setup->use_client());
    EXPECT_EQ(5001, setup->server_locport());
    EXPECT_EQ("192.168.0.1", setup->client_remhost());
    EXPECT_EQ(5001, setup->client_remport());
    EXPECT_EQ(3, setup->client_testtime());
}

}  // namespace
