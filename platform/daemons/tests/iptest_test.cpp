// The network daemon's ping and trace-route runs: counts and hops grow
// report by report to status 6, an unlisted name fails at once, a stop
// reports status 2, and the iptest lines bend the reports.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using daemonsim::test::CDaemonsProcess;
using daemonsim::test::CUdpPeer;
using daemonsim::test::kHeader;
using daemonsim::test::le32At;
using daemonsim::test::put;
using daemonsim::test::SDatagram;
using daemonsim::test::unitBytes;

struct SIpTestReport {
    int32_t port = 0;
    size_t size = 0;
    std::vector<uint8_t> payload;
    int32_t word(size_t at) const { return static_cast<int32_t>(le32At(payload, at)); }
};

class IpTestRuns : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario = {"iptest period 20"})
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    static std::vector<uint8_t> ping(int run, const char* host, int number)
    {
        std::vector<uint8_t> s(96, 0);
        put(&s, 0, run);
        std::memcpy(&s[12], host, std::strlen(host));
        put(&s, 80, number);
        put(&s, 84, 1);
        put(&s, 88, 64);
        put(&s, 92, 1000);
        return s;
    }
    static std::vector<uint8_t> trace(int run, const char* host, int hopmax)
    {
        std::vector<uint8_t> s(80, 0);
        put(&s, 0, run);
        std::memcpy(&s[8], host, std::strlen(host));
        put(&s, 72, 5);
        put(&s, 76, hopmax);
        return s;
    }
    void send(int32_t type, const std::vector<uint8_t>& setup)
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(type, 1002, 0x77, setup)));
    }
    // The reports of a type until none comes for 400 ms (at most `most`).
    std::vector<SIpTestReport> reports(int32_t type, size_t most = 1000)
    {
        std::vector<SIpTestReport> got;
        SDatagram d;
        while (got.size() < most && m_peer.Receive(&d, 400)) {
            if (static_cast<int32_t>(le32At(d.bytes, 12)) != type)
                continue;
            SIpTestReport r;
            r.port = static_cast<int32_t>(le32At(d.bytes, 20));
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            r.size = r.payload.size();
            r.payload.resize(1252, 0);
            got.push_back(r);
        }
        return got;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(IpTestRuns, FivePingsReportInProgressThenPassWithFiveSentAndReceived)
{
    start();
    send(10114, ping(1, "127.0.0.1", 5));
    const std::vector<SIpTestReport> got = reports(20112);
    ASSERT_EQ(6u, got.size());
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(4, got[i].word(4));
        EXPECT_EQ(int32_t(i + 1), got[i].word(44));
        EXPECT_EQ(int32_t(i + 1), got[i].word(48));
        EXPECT_EQ(80u, got[i].size);
        EXPECT_EQ(1002, got[i].port);
    }
    EXPECT_EQ(6, got[5].word(4));
    EXPECT_EQ(5, got[5].word(44));
    EXPECT_EQ(5, got[5].word(48));
    EXPECT_EQ(0, got[5].word(60));
    const uint8_t local[4] = {127, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(local, &got[5].payload[24], 4));
    EXPECT_GT(got[5].word(68), 0) << "round trips";
}

TEST_F(IpTestRuns, AnUnlistedNameFailsAtOnceAndAListedOneResolves)
{
    start({"iptest period 20", "iptest resolve lab.example 10.9.8.7"});
    send(10114, ping(1, "nowhere.example", 3));
    std::vector<SIpTestReport> got = reports(20112);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(5, got[0].word(4));
    EXPECT_NE(0, got[0].word(16));
    EXPECT_EQ(0, got[0].word(44));

    send(10114, ping(1, "lab.example", 1));
    got = reports(20112);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(6, got[1].word(4));
    const uint8_t lab[4] = {10, 9, 8, 7};
    EXPECT_EQ(0, std::memcmp(lab, &got[1].payload[24], 4));
}

TEST_F(IpTestRuns, AStopEndsTheRunWithStatus2)
{
    start({"iptest period 100"});
    send(10114, ping(1, "localhost", 50));
    std::vector<SIpTestReport> first = reports(20112, 2);
    ASSERT_EQ(2u, first.size());
    send(10114, ping(0, "localhost", 50));
    const std::vector<SIpTestReport> rest = reports(20112);
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(2, rest.back().word(4));
    for (size_t i = 0; i + 1 < rest.size(); ++i)
        EXPECT_EQ(4, rest[i].word(4)) << "only what was on its way";
    EXPECT_LE(rest.size(), 2u);
    const SIpTestReport& lastRun = rest.size() > 1 ? rest[rest.size() - 2] : first.back();
    EXPECT_EQ(lastRun.word(44), rest.back().word(44)) << "the counts of the last report sent";
    EXPECT_GE(rest.back().word(44), 2);
}

TEST_F(IpTestRuns, ATraceOfThreeHopsEndsFinished)
{
    start();
    send(10115, trace(1, "localhost", 10));
    const std::vector<SIpTestReport> got = reports(20113);
    ASSERT_EQ(4u, got.size());
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(4, got[size_t(k)].word(4));
        EXPECT_EQ(k + 1, got[size_t(k)].word(48));
        EXPECT_EQ(1252u, got[size_t(k)].size);
    }
    const SIpTestReport& done = got[3];
    EXPECT_EQ(6, done.word(4));
    EXPECT_EQ(3, done.word(48));
    const uint8_t first[4] = {192, 168, 0, 1}, last[4] = {127, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(first, &done.payload[52 + 4], 4));
    EXPECT_EQ(0, std::memcmp(last, &done.payload[52 + 40 + 4], 4));
    EXPECT_EQ(0, done.word(52 + 60)) << "no fourth hop";
}

TEST_F(IpTestRuns, ScenarioLinesBendTheTraceReports)
{
    start({"iptest period 10", "iptest hopnum 61", "iptest zerohops", "iptest size 100", "iptest hops 2"});
    send(10115, trace(1, "127.0.0.1", 10));
    const std::vector<SIpTestReport> got = reports(20113);
    ASSERT_EQ(3u, got.size());
    for (const SIpTestReport& r : got) {
        EXPECT_EQ(100u, r.size);
        EXPECT_EQ(61, r.word(48));
        EXPECT_EQ(0, r.word(52 + 4));
    }
    EXPECT_EQ(6, got.back().word(4));
}

TEST_F(IpTestRuns, AFailingRunAndAScenarioAnswerKeepTheirOwnReports)
{
    start({"iptest fail"});
    send(10115, trace(1, "127.0.0.1", 10));
    std::vector<SIpTestReport> got = reports(20113);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(5, got[0].word(4));

    EXPECT_EQ("ok", m_daemons->Control("answer 10114 none").back());
    send(10114, ping(1, "127.0.0.1", 2));
    EXPECT_TRUE(reports(20112).empty());
    EXPECT_EQ("fail usage: iptest resolve NAME ADDRESS | iptest period MS | iptest hops N | iptest hopnum N | "
              "iptest zerohops | iptest fail | iptest size BYTES | iptest stock",
              m_daemons->Control("iptest hops 0").back());
}

}  // namespace
