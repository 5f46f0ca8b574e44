// The network daemon's FTP download, FTP upload and HTTP get against the
// loopback servers: reports every period with real sizes and speeds, the
// step that fails for a dropped connection, a refused login or a target
// off the machine, and a stop that aborts.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/LoopbackServers.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using daemonsim::test::CDaemonsProcess;
using daemonsim::test::CLoopbackFtpServer;
using daemonsim::test::CLoopbackHttpServer;
using daemonsim::test::CUdpPeer;
using daemonsim::test::kHeader;
using daemonsim::test::le32At;
using daemonsim::test::put;
using daemonsim::test::SDatagram;
using daemonsim::test::unitBytes;
using Clock = std::chrono::steady_clock;

constexpr uint64_t kMiB = 1048576;

// FTP report words.
constexpr size_t kRunning = 4, kAbort = 8, kOverall = 16, kDns = 28, kCtrlConn = 32, kAuth = 36, kTransfer = 48,
                 kConnDown = 60, kConnError = 64, kSpeedCur = 104, kSpeedMin = 108, kSpeedMax = 112, kSpeedAvg = 116;

void putText(std::vector<uint8_t>* b, size_t at, const std::string& t)
{
    std::memcpy(&(*b)[at], t.data(), t.size());
}

struct STransferReport {
    std::vector<uint8_t> payload;
    Clock::time_point at;
    int32_t word(size_t offset) const { return static_cast<int32_t>(le32At(payload, offset)); }
    uint64_t size64(size_t offset) const
    {
        return le32At(payload, offset) | uint64_t(le32At(payload, offset + 4)) << 32;
    }
};

std::string pattern(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(i * 7 + 3);
    return s;
}

class Transfers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ftp.Start());
        ASSERT_TRUE(m_http.Start());
        std::ofstream(m_files / "file-1M", std::ios::binary) << pattern(kMiB);
    }
    void start(std::vector<std::string> scenario = {})
    {
        scenario.insert(scenario.begin(), "transfer period 100");
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    std::string server() const { return "127.0.0.1:" + std::to_string(m_ftp.Port()); }
    static std::vector<uint8_t> ftpGet(int run, const std::string& host, const std::string& path, int pasv = 1,
                                       int active = 0)
    {
        std::vector<uint8_t> s(348, 0);
        put(&s, 0, run);
        put(&s, 8, pasv);
        put(&s, 12, active);
        putText(&s, 28, host);
        putText(&s, 92, path);
        putText(&s, 220, "tester");
        putText(&s, 284, "secret");
        return s;
    }
    static std::vector<uint8_t> ftpPut(int run, const std::string& host, const std::string& path, int32_t size)
    {
        std::vector<uint8_t> s(352, 0);
        put(&s, 0, run);
        put(&s, 8, 1);
        putText(&s, 28, host);
        putText(&s, 92, path);
        put(&s, 220, size);
        putText(&s, 224, "tester");
        putText(&s, 288, "secret");
        return s;
    }
    static std::vector<uint8_t> httpGet(int run, const std::string& url)
    {
        std::vector<uint8_t> s(148, 0);
        put(&s, 0, run);
        putText(&s, 20, url);
        return s;
    }
    void send(int32_t type, const std::vector<uint8_t>& setup)
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(type, 1002, 0x51, setup)));
    }
    // The reports of a type up to the one with the running flag clear
    // (at most 20 s).
    std::vector<STransferReport> run(int32_t type)
    {
        std::vector<STransferReport> got;
        SDatagram d;
        const auto until = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < until && m_peer.Receive(&d, 1000)) {
            if (static_cast<int32_t>(le32At(d.bytes, 12)) != type)
                continue;
            STransferReport r;
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            r.at = Clock::now();
            got.push_back(r);
            if (r.word(kRunning) == 0)
                break;
        }
        return got;
    }

    qotest::TempDir m_root;
    qotest::TempDir m_files;
    CLoopbackFtpServer m_ftp{m_files.path()};
    CLoopbackHttpServer m_http{m_files.path()};
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(Transfers, ADownloadReportsEachPeriodThenPassesWithTheWholeSize)
{
    const struct {
        const char* name;
        int pasv, active;
    } modes[] = {{"passive", 1, 0}, {"active", 0, 1}, {"either", 1, 1}};
    m_ftp.Faults().rate = 2 * kMiB;  // about half a second
    start();
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        send(10116, ftpGet(1, server(), "/file-1M", m.pasv, m.active));
        const std::vector<STransferReport> reports = run(20114);
        ASSERT_GE(reports.size(), 4u);
        const STransferReport& last = reports.back();
        EXPECT_EQ(0, last.word(kRunning));
        EXPECT_EQ(6, last.word(kOverall));
        EXPECT_EQ(6, last.word(kTransfer));
        EXPECT_EQ(kMiB, last.size64(92));
        EXPECT_GT(last.word(100), 200) << "data time in ms";
        EXPECT_GT(last.word(kSpeedAvg), 0);
        EXPECT_LE(last.word(kSpeedMin), last.word(kSpeedAvg));
        EXPECT_GE(last.word(kSpeedMax), last.word(kSpeedAvg));
        EXPECT_GT(last.word(kSpeedCur), 0);
        EXPECT_EQ(127, last.payload[68]);
        int running = 0;
        uint64_t previous = 0;
        for (size_t i = 0; i + 1 < reports.size(); ++i) {
            EXPECT_EQ(1, reports[i].word(kRunning));
            EXPECT_GE(reports[i].size64(92), previous);
            previous = reports[i].size64(92);
            running += previous > 0 && previous < kMiB;
        }
        EXPECT_GE(running, 2) << "sizes reported on the way";
    }
}

TEST_F(Transfers, AnUploadArrivesWhole)
{
    start();
    send(10117, ftpPut(1, server(), "/up.bin", 5 * 1048576));
    const std::vector<STransferReport> reports = run(20115);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(6, reports.back().word(kOverall));
    EXPECT_EQ(5 * kMiB, reports.back().size64(92));
    std::ifstream in(m_files / "up.bin", std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    ASSERT_EQ(5 * kMiB, got.str().size());
    for (size_t i = 0; i < got.str().size(); i += 99991)
        EXPECT_EQ(static_cast<char>(i & 0xFF), got.str()[i]) << i;
}

TEST_F(Transfers, AnHttpGetCountsHeadAndBodyApart)
{
    start();
    send(10119, httpGet(1, "http://127.0.0.1:" + std::to_string(m_http.Port()) + "/file-1M"));
    const std::vector<STransferReport> reports = run(20116);
    ASSERT_FALSE(reports.empty());
    const STransferReport& last = reports.back();
    EXPECT_EQ(6, last.word(16));
    EXPECT_EQ(6, last.word(40));
    EXPECT_EQ(static_cast<int32_t>(kMiB), last.word(96));
    EXPECT_GT(last.word(92), 30) << "head bytes";
    EXPECT_LT(last.word(92), 200);

    send(10119, httpGet(1, "http://127.0.0.1:" + std::to_string(m_http.Port()) + "/missing"));
    const std::vector<STransferReport> missing = run(20116);
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(5, missing.back().word(16));
    EXPECT_EQ(5, missing.back().word(36)) << "the head step";

    send(10119, httpGet(1, "ftp://127.0.0.1/file-1M"));
    const std::vector<STransferReport> scheme = run(20116);
    ASSERT_FALSE(scheme.empty());
    EXPECT_EQ(5, scheme.back().word(28));
}

TEST_F(Transfers, ADroppedConnectionIsConnectionDown)
{
    m_ftp.Faults().dropAfter = 100 * 1024;
    start();
    send(10116, ftpGet(1, server(), "/file-1M"));
    const std::vector<STransferReport> reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(5, reports.back().word(kOverall));
    EXPECT_EQ(1, reports.back().word(kConnDown));
    EXPECT_EQ(5, reports.back().word(kTransfer));
    EXPECT_EQ(100u * 1024, reports.back().size64(92));
}

TEST_F(Transfers, ARefusedLoginFailsTheLoginStep)
{
    m_ftp.Faults().refuseLogin = true;
    start();
    send(10116, ftpGet(1, server(), "/file-1M"));
    const std::vector<STransferReport> reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(5, reports.back().word(kOverall));
    EXPECT_EQ(5, reports.back().word(kAuth));
    EXPECT_EQ(6, reports.back().word(kCtrlConn));
    EXPECT_GE(reports.back().word(88), 0) << "the server's answer time in ms";
    EXPECT_LT(reports.back().word(88), 2000);
}

TEST_F(Transfers, TargetsOffTheMachineOrWithoutANameFailWithoutWaiting)
{
    start({"iptest resolve ftp.demo 127.0.0.1"});
    const auto before = Clock::now();
    send(10116, ftpGet(1, "192.0.2.1", "/file-1M"));
    std::vector<STransferReport> reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(6, reports.back().word(kDns));
    EXPECT_EQ(5, reports.back().word(kCtrlConn));
    EXPECT_EQ(1, reports.back().word(kConnError));
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(2)) << "no connect was tried";

    send(10116, ftpGet(1, "ftp.nowhere", "/file-1M"));
    reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(5, reports.back().word(kDns));

    send(10116, ftpGet(1, "ftp.demo:" + std::to_string(m_ftp.Port()), "/file-1M"));
    reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(6, reports.back().word(kOverall)) << "a name the scenario maps to loopback";

    ASSERT_EQ("ok", m_daemons->Command("transfer ftp-port " + std::to_string(m_ftp.Port())));
    send(10116, ftpGet(1, "ftp.demo", "/file-1M"));
    reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(6, reports.back().word(kOverall)) << "the default port of the setting";
}

TEST_F(Transfers, AStopDuringATransferAborts)
{
    m_ftp.Faults().rate = 256 * 1024;  // four seconds
    start();
    send(10116, ftpGet(1, server(), "/file-1M"));
    SDatagram d;
    ASSERT_TRUE(m_peer.Receive(&d, 2000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    send(10116, ftpGet(0, server(), "/file-1M"));
    const std::vector<STransferReport> reports = run(20114);
    ASSERT_FALSE(reports.empty());
    const STransferReport& last = reports.back();
    EXPECT_EQ(0, last.word(kRunning));
    EXPECT_EQ(1, last.word(kAbort));
    EXPECT_EQ(5, last.word(kOverall));
    EXPECT_LT(last.size64(92), kMiB);
}

TEST_F(Transfers, ASecondStartWhileOneRunsIsIgnored)
{
    m_ftp.Faults().rate = 4 * kMiB;
    start();
    send(10116, ftpGet(1, server(), "/file-1M"));
    send(10116, ftpGet(1, server(), "/file-1M"));
    const std::vector<STransferReport> reports = run(20114);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(6, reports.back().word(kOverall));
    SDatagram d;
    int more = 0;
    while (m_peer.Receive(&d, 600))
        more += static_cast<int32_t>(le32At(d.bytes, 12)) == 20114;
    EXPECT_EQ(0, more) << "a second run reported";
}

}  // namespace
