// The WiFi network client (scans, selection, the access-point connection)
// and the packet-capture sub-client with its packet index.
#include "client/KestaNetClient.h"
#include "client/KestaNetClient_wifi.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "client/tests/support/ClientTestSupport.h"
#include "store/KestaFeatureRecords.h"
#include "store/KestaIpRecords.h"
#include "store/StoreWire.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using clienttest::ClientFixture;
using clienttest::record;

std::vector<std::pair<int, std::vector<uint8_t>>> g_sent;
int noteCommand(int type, int, void* data, int size, CWnd*)
{
    auto* bytes = static_cast<uint8_t*>(data);
    g_sent.push_back({type, std::vector<uint8_t>(bytes, bytes + size)});
    return 0;
}

class WifiPcap : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        g_sent.clear();
        CClientOBJ_base::setTestCommandHook(noteCommand);
        m_rootClient = startRoot(0);
        ASSERT_EQ(0, m_rootClient->addNetClient(1002, 0));
        ASSERT_EQ(0, m_rootClient->addNetClient(1003, 0));
    }
    void TearDown() override
    {
        m_rootClient->cleanOBJ();
        m_rootClient.reset();
        ClientFixture::TearDown();
    }
    CKestaNetClient_wifi& wifi() { return *dynamic_cast<CKestaNetClient_wifi*>(m_rootClient->getNetClientOBJ(1003)); }
    CKestaNetTestClient_netpcap& pcap()
    {
        return *dynamic_cast<CKestaNetTestClient_netpcap*>(m_rootClient->getNetClientOBJ(1002)->getClient_netpcap());
    }
    CKestaResult_PCap& pcapResult() { return *dynamic_cast<CKestaResult_PCap*>(pcap().getResultOBJ()); }
    static int feed(CKestaClientOBJ_base& client, int type, const std::vector<uint8_t>& payload, int port)
    {
        return client.addDataReport(port, type, payload.data(), static_cast<int>(payload.size()));
    }
    // A scan report: header words, then a record with an essid.
    static std::vector<uint8_t> scan(int32_t count, int32_t index, const char* essid = "ap", int32_t encrypted = 0)
    {
        std::vector<uint8_t> r = record(220, {1, 1, 0, 0, 0, count, index});
        std::memcpy(&r[28 + 8], essid, std::strlen(essid));
        std::memcpy(&r[28 + 40], "Managed", 7);
        qostore_put32(&r[28 + 84], encrypted);
        std::memcpy(&r[28 + 88], "WPA2", 4);
        return r;
    }
    // A capture report with a capture file, new packets and word 42 set.
    std::vector<uint8_t> capture(int32_t state, int32_t total, int32_t count, int32_t position = 4096,
                                 const std::string& file = "")
    {
        std::vector<uint8_t> r(268, 0);
        qostore_put32(&r[0], state);
        const std::string path = file.empty() ? captureFile() : file;
        std::memcpy(&r[4], path.data(), std::min<size_t>(path.size(), 127));
        qostore_put32(&r[4 * 33], 1);
        qostore_put32(&r[4 * 35], position);
        qostore_put32(&r[4 * 37], count);
        qostore_put32(&r[4 * 42], 77);
        qostore_put32(&r[4 * 62], total);
        return r;
    }
    std::string captureFile()
    {
        ::mkdir(at("tmp").c_str(), 0755);
        ::mkdir(at("tmp/pcap").c_str(), 0755);
        const std::string path = at("tmp/pcap/capture.pcap");
        if (access(path.c_str(), F_OK) != 0)
            std::ofstream(path) << "pcap";
        return path;
    }
    // The entry of packet p: its number and position, {-1, -1} without its block.
    std::pair<int32_t, int32_t> entry(int32_t p)
    {
        for (stPCapNodes_node* n = pcapResult().getPCapNodes_head()->newest; n; n = n->next)
            if (n->num == (p - 1) / 100)
                return {n->entries[(p - 1) % 100].pktNum, n->entries[(p - 1) % 100].filePos};
        return {-1, -1};
    }
    std::vector<int32_t> blocks()
    {
        std::vector<int32_t> numbers;
        for (stPCapNodes_node* n = pcapResult().getPCapNodes_head()->newest; n; n = n->next)
            numbers.push_back(n->num);
        return numbers;
    }

    std::unique_ptr<CProbeClient> m_rootClient;
};

TEST_F(WifiPcap, ScanRecordsLandByTheirOneBasedIndex)
{
    struct Case {
        int32_t index;
        int stored;  // the record it lands in, -1 none
    } cases[] = {{0, -1}, {1, 0}, {32, 31}, {33, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const std::string essid = "ap" + std::to_string(c.index);
        feed(wifi(), 20210, scan(32, c.index, essid.c_str()), 1003);
        for (int i = 0; i < 32; ++i) {
            const unsigned char* rec = wifi().getScanRecPtr(i);
            ASSERT_NE(nullptr, rec);
            EXPECT_EQ(i == c.stored, essid == reinterpret_cast<const char*>(rec + 8)) << i;
        }
    }
    EXPECT_EQ(nullptr, wifi().getScanRecPtr(32));
    feed(wifi(), 20210, scan(3, 1), 1002);
    EXPECT_NE(nullptr, wifi().getScanRecPtr(31)) << "another port's report changes nothing";
}

TEST_F(WifiPcap, TheSelectionNamesARecordOrNothing)
{
    for (int32_t i = 1; i <= 5; ++i)
        feed(wifi(), 20210, scan(5, i), 1003);
    EXPECT_EQ(2, wifi().setScanAPSelect(2));
    EXPECT_EQ(2, wifi().setScanAPSelect(7)) << "beyond the five: kept";
    EXPECT_EQ(-1, wifi().setScanAPSelect(-3));
    // A later scan with fewer access points no longer names the old choice.
    wifi().setScanAPSelect(4);
    feed(wifi(), 20210, scan(2, 1), 1003);
    EXPECT_EQ(-1, wifi().getScanAPSelect());
}

TEST_F(WifiPcap, AnOpenAccessPointIsSetUpWithEncryptionOff)
{
    feed(wifi(), 20210, scan(2, 1, "open-net", 0), 1003);
    feed(wifi(), 20210, scan(2, 2, "closed-net", 1), 1003);
    EXPECT_EQ(-1, wifi().applySetup_ScanSel2PortSet()) << "no selection";
    wifi().setScanAPSelect(0);
    ASSERT_EQ(0, wifi().applySetup_ScanSel2PortSet());
    const unsigned char* setup = wifi().getWiFiSetupPtr();
    EXPECT_STREQ("open-net", reinterpret_cast<const char*>(setup + 12));
    EXPECT_STREQ("Managed", reinterpret_cast<const char*>(setup + 44));
    EXPECT_STREQ("Off", reinterpret_cast<const char*>(setup + 56));
    EXPECT_EQ(0, qostore_get32(setup + 52));
    wifi().setScanAPSelect(1);
    wifi().applySetup_ScanSel2PortSet();
    EXPECT_STREQ("WPA2", reinterpret_cast<const char*>(setup + 56));
    EXPECT_EQ(1, qostore_get32(setup + 52));
}

TEST_F(WifiPcap, ConnectingAndLeavingAnAccessPoint)
{
    ASSERT_EQ(0, wifi().connectAP());
    ASSERT_EQ(1u, g_sent.size());
    EXPECT_EQ(10211, g_sent[0].first);
    EXPECT_EQ(192u, g_sent[0].second.size());
    EXPECT_EQ(1, qostore_get32(g_sent[0].second.data()));
    EXPECT_EQ(-1, wifi().disconnectAP()) << "not connected";
    feed(wifi(), 20211, record(132, {1, 1, 0, 1}), 1003);
    EXPECT_TRUE(wifi().isWiFiAPConnected());
    EXPECT_EQ(-1, wifi().connectAP()) << "connecting already";
    ASSERT_EQ(0, wifi().disconnectAP());
    EXPECT_EQ(0, qostore_get32(g_sent.back().second.data()));
}

TEST_F(WifiPcap, TheIpConnectionEndsWhenTheAccessPointDrops)
{
    wifi().getStoreOBJ_NetStat()->getPtr_IPv4()->set_allstep(KESTA_STEP_PASS);
    feed(wifi(), 20211, record(132, {1, 1, 0, 1}), 1003);
    wifi().netMaintain();
    EXPECT_TRUE(g_sent.empty());
    feed(wifi(), 20211, record(132, {1, 0, 0, 0}), 1003);
    wifi().netMaintain();
    ASSERT_EQ(1u, g_sent.size());
    EXPECT_EQ(10105, g_sent[0].first);
}

TEST_F(WifiPcap, PacketsAreIndexedAcrossBlocks)
{
    EXPECT_EQ(0, feed(pcap(), 20121, capture(3, 50, 50), 1002));
    EXPECT_TRUE(pcap().isPCapRunning());
    EXPECT_TRUE(pcap().isCaptureFileOpen());
    EXPECT_EQ(0, feed(pcap(), 20121, capture(4, 250, 200, 8192), 1002));
    EXPECT_EQ((std::vector<int32_t>{2, 1, 0}), blocks());
    EXPECT_EQ(std::make_pair(1, 4096), entry(1));
    EXPECT_EQ(std::make_pair(50, 0), entry(50));
    EXPECT_EQ(std::make_pair(51, 8192), entry(51));
    EXPECT_EQ(std::make_pair(101, 0), entry(101));
    EXPECT_EQ(std::make_pair(250, 0), entry(250));
    EXPECT_EQ(250, pcapResult().getPCapNodes_head()->total);
    EXPECT_EQ(0, qostore_get32(static_cast<uint8_t*>(pcapResult().getStoreBuffPtr()) + 4 * 42))
        << "word 42 stays as the pages left it, whatever the reports carry";
}

TEST_F(WifiPcap, AMultipleOf100AddsItsEmptyBlock)
{
    feed(pcap(), 20121, capture(3, 200, 200), 1002);
    EXPECT_EQ((std::vector<int32_t>{2, 1, 0}), blocks());
    EXPECT_EQ(std::make_pair(200, 0), entry(200));
    EXPECT_EQ(std::make_pair(0, 0), entry(201));
}

TEST_F(WifiPcap, NewPacketsWithinOneBlockTouchOnlyThemselves)
{
    feed(pcap(), 20121, capture(3, 50, 50), 1002);
    feed(pcap(), 20121, capture(3, 250, 10, 999), 1002);
    EXPECT_EQ(std::make_pair(241, 999), entry(241));
    EXPECT_EQ(std::make_pair(250, 0), entry(250));
    EXPECT_EQ(std::make_pair(0, 0), entry(240)) << "before F: untouched";
    EXPECT_EQ(std::make_pair(0, 0), entry(101));
}

TEST_F(WifiPcap, ReportsThatDoNotFitTheIndexLeaveIt)
{
    feed(pcap(), 20121, capture(3, 120, 120), 1002);
    struct Case {
        const char* what;
        int32_t total, count;
    } cases[] = {
        {"N > T", 130, 131},
        {"N < 1", 130, 0},
        {"T = 2^31", INT32_MIN, 10},
        {"T below the index", 100, 5},
        {"too many blocks", 2000000000, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(0, feed(pcap(), 20121, capture(3, c.total, c.count), 1002));
        EXPECT_EQ((std::vector<int32_t>{1, 0}), blocks());
        EXPECT_EQ(120, pcapResult().getPCapNodes_head()->total);
        EXPECT_EQ(c.total, qostore_get32(static_cast<uint8_t*>(pcapResult().getStoreBuffPtr()) + 4 * 62))
            << "the status is kept";
    }
}

TEST_F(WifiPcap, StateTwoStopsWithoutTouchingTheIndex)
{
    feed(pcap(), 20121, capture(3, 50, 50), 1002);
    EXPECT_EQ(0, feed(pcap(), 20121, capture(2, 250, 200), 1002));
    EXPECT_FALSE(pcap().isPCapRunning());
    EXPECT_FALSE(pcap().isCaptureFileOpen());
    EXPECT_EQ(std::vector<int32_t>{0}, blocks());
    EXPECT_TRUE(pcap().isWithPCapResult());
}

TEST_F(WifiPcap, ANewCaptureIndexesFromItsFirstPacket)
{
    feed(pcap(), 20121, capture(3, 250, 250), 1002);
    feed(pcap(), 20121, capture(2, 250, 0), 1002);
    EXPECT_EQ(0, feed(pcap(), 20121, capture(3, 30, 30, 64), 1002));
    EXPECT_EQ(std::vector<int32_t>{0}, blocks());
    EXPECT_EQ(std::make_pair(1, 64), entry(1));
    EXPECT_EQ(30, pcapResult().getPCapNodes_head()->total);
}

TEST_F(WifiPcap, ALinkIsNoCaptureFile)
{
    const std::string link = at("tmp/pcap/link.pcap");
    ASSERT_EQ(0, ::symlink(captureFile().c_str(), link.c_str()));
    EXPECT_EQ(0, feed(pcap(), 20121, capture(3, 50, 50, 0, link), 1002));
    EXPECT_FALSE(pcap().isCaptureFileOpen());
    EXPECT_FALSE(pcap().isPCapRunning());
    EXPECT_EQ(std::make_pair(0, 0), entry(1)) << "nothing indexed";
    ASSERT_EQ(0, ::mkdir(at("tmp/pcap/sub").c_str(), 0755));
    EXPECT_EQ(0, feed(pcap(), 20121, capture(3, 50, 50, 0, at("tmp/pcap/sub")), 1002)) << "a folder";
    EXPECT_FALSE(pcap().isCaptureFileOpen());
}

TEST_F(WifiPcap, OnlyAFileInsideTheCaptureFolderIsOpened)
{
    const std::string inside = captureFile();
    const std::string outside = at("capture.pcap");
    std::ofstream(outside) << "pcap";
    ASSERT_EQ(0, ::symlink(at("").c_str(), at("tmp/pcap/up").c_str()));
    const struct {
        std::string path;
        bool opened;
    } cases[] = {
        {inside, true},
        {outside, false},
        {at("tmp/pcap/../capture.pcap"), false},
        {at("tmp/pcap/up/capture.pcap"), false},
        {"tmp/pcap/capture.pcap", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        pcap().pcapTest_start(nullptr);
        EXPECT_FALSE(pcap().isCaptureFileOpen()) << "a new start holds no file";
        feed(pcap(), 20121, capture(3, 50, 50, 0, c.path), 1002);
        EXPECT_EQ(c.opened, pcap().isCaptureFileOpen());
        EXPECT_EQ(c.opened, pcap().getCaptureFile() >= 0);
    }
}

TEST_F(WifiPcap, TheNamedFileIsOpenedAgainOnlyWhenNoneIsHeld)
{
    feed(pcap(), 20121, capture(3, 50, 50), 1002);
    const int held = pcap().getCaptureFile();
    ASSERT_GE(held, 0);
    EXPECT_EQ(0, pcap().reopenCaptureFile());
    EXPECT_EQ(held, pcap().getCaptureFile()) << "kept";
    feed(pcap(), 20121, capture(6, 50, 0), 1002);
    EXPECT_EQ(-1, pcap().getCaptureFile()) << "closed when the capture ended";
    EXPECT_EQ(0, pcap().reopenCaptureFile());
    EXPECT_GE(pcap().getCaptureFile(), 0) << "the ended capture's file, for the result tabs";
    pcap().closeCaptureFile();
    EXPECT_EQ(-1, pcap().getCaptureFile());
    unlink(captureFile().c_str());
    EXPECT_EQ(-1, pcap().reopenCaptureFile()) << "gone";
    EXPECT_EQ(-1, pcap().getCaptureFile());
}

TEST_F(WifiPcap, ForeignAndShortReportsAreRefused)
{
    EXPECT_EQ(-1, feed(pcap(), 20121, capture(3, 50, 50), 1003));
    std::vector<uint8_t> shortReport = capture(3, 50, 50);
    shortReport.resize(267);
    EXPECT_EQ(-1, feed(pcap(), 20121, shortReport, 1002));
    EXPECT_EQ(-1, feed(pcap(), 20120, capture(3, 50, 50), 1002));
    EXPECT_FALSE(pcap().isWithPCapResult());
    // The network client passes only whole capture reports on.
    m_rootClient->getNetClientOBJ(1002)->addDataReport(1002, 20121, shortReport.data(), 267);
    EXPECT_FALSE(pcap().isWithPCapResult());
    const std::vector<uint8_t> whole = capture(3, 50, 50);
    m_rootClient->getNetClientOBJ(1002)->addDataReport(1002, 20121, whole.data(), 268);
    EXPECT_TRUE(pcap().isWithPCapResult());
}

TEST_F(WifiPcap, StoppingSendsTheProfile)
{
    pcap().pcapTest_start(nullptr);
    EXPECT_TRUE(pcap().isPCapRunning());
    EXPECT_TRUE(g_sent.empty());
    pcap().pcapTest_stop(nullptr);
    ASSERT_EQ(1u, g_sent.size());
    EXPECT_EQ(10123, g_sent[0].first);
    EXPECT_EQ(140u, g_sent[0].second.size());
    EXPECT_FALSE(pcap().isPCapRunning());
}

}  // namespace
