// The network daemon's connection walk: each step of a connect goes
// through init and in progress to pass one step time apart in the mode's
// order, the overall state last; static setups from the block, DHCP from
// the lease; a failing or stopping step, the hang-up word, a disconnect,
// the 64-report bound and a replaced record.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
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
using Clock = std::chrono::steady_clock;

struct SWalkReport {
    int32_t type = 0, port = 0;
    std::vector<uint8_t> payload;
    Clock::time_point at;
    int32_t word(size_t offset) const { return static_cast<int32_t>(le32At(payload, offset)); }
    std::string v4(size_t offset) const
    {
        char t[INET_ADDRSTRLEN] = "";
        return inet_ntop(AF_INET, &payload[offset], t, sizeof t);
    }
    std::string v6(size_t offset) const
    {
        char t[INET6_ADDRSTRLEN] = "";
        return inet_ntop(AF_INET6, &payload[offset], t, sizeof t);
    }
};

void putAddress(std::vector<uint8_t>* b, size_t at, const char* text)
{
    const bool v6 = std::strchr(text, ':') != nullptr;
    ASSERT_EQ(1, inet_pton(v6 ? AF_INET6 : AF_INET, text, &(*b)[at]));
}

class Walk : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario = {"walk step 20"})
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    void send(int32_t type, const std::vector<uint8_t>& setup = {})
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(type, 1002, 0x55, setup)));
    }
    // The reports until none comes for `quiet` ms (at most `most`).
    std::vector<SWalkReport> reports(size_t most = 1000, int quiet = 400)
    {
        std::vector<SWalkReport> got;
        SDatagram d;
        while (got.size() < most && m_peer.Receive(&d, quiet)) {
            SWalkReport r;
            r.type = static_cast<int32_t>(le32At(d.bytes, 12));
            r.port = static_cast<int32_t>(le32At(d.bytes, 20));
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            r.at = Clock::now();
            got.push_back(r);
        }
        return got;
    }
    static std::vector<uint8_t> dhcp4()
    {
        std::vector<uint8_t> s(412, 0);
        put(&s, 0, 1);
        return s;
    }
    // The steps' values, report by report: "dhcp:3 ip:0 ..." in the order given.
    static std::vector<std::string> trail(const std::vector<SWalkReport>& got,
                                          const std::vector<std::pair<const char*, size_t>>& steps)
    {
        std::vector<std::string> lines;
        for (const SWalkReport& r : got) {
            std::string l;
            for (const auto& s : steps)
                l += std::string(l.empty() ? "" : " ") + s.first + ":" + std::to_string(r.word(s.second));
            lines.push_back(l);
        }
        return lines;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

const std::vector<std::pair<const char*, size_t>> kInet4Steps = {
    {"all", 8}, {"dhcp", 100}, {"ip", 116}, {"gw", 128}, {"gwdone", 140}, {"dns", 148}, {"dns1done", 160}};

TEST_F(Walk, AnIpv4DhcpConnectWalksTheStepsInOrderOneStepTimeApart)
{
    start({"walk step 30", "walk lease 10.1.2.50 255.255.0.0 10.1.0.1 10.1.0.2 67 90061 10.1.0.53  # one DNS server"});
    const auto sent = Clock::now();
    send(10108, dhcp4());
    const std::vector<SWalkReport> got = reports();
    const std::vector<std::string> expected = {
        "all:4 dhcp:3 ip:0 gw:0 gwdone:0 dns:0 dns1done:0", "all:4 dhcp:4 ip:0 gw:0 gwdone:0 dns:0 dns1done:0",
        "all:4 dhcp:6 ip:3 gw:0 gwdone:0 dns:0 dns1done:0", "all:4 dhcp:6 ip:4 gw:0 gwdone:0 dns:0 dns1done:0",
        "all:4 dhcp:6 ip:6 gw:3 gwdone:0 dns:0 dns1done:0", "all:4 dhcp:6 ip:6 gw:4 gwdone:0 dns:0 dns1done:0",
        "all:4 dhcp:6 ip:6 gw:6 gwdone:0 dns:0 dns1done:0", "all:4 dhcp:6 ip:6 gw:6 gwdone:1 dns:3 dns1done:0",
        "all:4 dhcp:6 ip:6 gw:6 gwdone:1 dns:4 dns1done:0", "all:4 dhcp:6 ip:6 gw:6 gwdone:1 dns:6 dns1done:0",
        "all:4 dhcp:6 ip:6 gw:6 gwdone:1 dns:6 dns1done:1", "all:6 dhcp:6 ip:6 gw:6 gwdone:1 dns:6 dns1done:1",
    };
    EXPECT_EQ(expected, trail(got, kInet4Steps));
    ASSERT_EQ(expected.size(), got.size());
    for (const SWalkReport& r : got) {
        EXPECT_EQ(20106, r.type);
        EXPECT_EQ(1002, r.port);
        EXPECT_EQ(180u, r.payload.size());
        EXPECT_EQ(1, r.word(12)) << "iptype DHCP";
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(got.back().at - sent).count();
    EXPECT_GE(took, 30 * 11 - 5) << "one step time apart";
    // The lease's values as each step passes.
    EXPECT_EQ("0.0.0.0", got[1].v4(104));
    EXPECT_EQ("10.1.0.2", got[2].v4(104));
    EXPECT_EQ(0x00, got[2].payload[108]);
    EXPECT_EQ(67, got[2].payload[109]) << "the port's low 16 bits in network order";
    EXPECT_EQ(90061, got[2].word(112));
    EXPECT_EQ(1, got[2].word(152)) << "withdns from the lease once DHCP passed";
    EXPECT_EQ("0.0.0.0", got[3].v4(120));
    const SWalkReport& last = got.back();
    EXPECT_EQ("10.1.2.50", last.v4(120));
    EXPECT_EQ("255.255.0.0", last.v4(124));
    EXPECT_EQ("10.1.0.1", last.v4(136));
    EXPECT_EQ(1, last.word(144)) << "the gateway answered";
    EXPECT_EQ("10.1.0.53", last.v4(156));
    EXPECT_EQ(1, last.word(164));
    EXPECT_EQ("0.0.0.0", last.v4(168));
}

TEST_F(Walk, AStaticIpv4SetupTakesItsBlockAndLeavesOutWhatItHasNot)
{
    start();
    const struct {
        const char* what;
        int32_t gwdns, gwSwitch, dnsNum;
        int32_t gwstep, dnsstep, withdns;
        size_t reports;
    } cases[] = {
        {"no gateway, no DNS", 0, 1, 2, 2, 2, 0, 3},
        {"gateway and two DNS", 1, 1, 2, 6, 6, 2, 11},
        {"DNS but the gateway off", 1, 0, 1, 2, 6, 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> s(412, 0);
        put(&s, 0, 2);
        put(&s, 8, c.gwdns);
        putAddress(&s, 372, "192.168.7.9");
        putAddress(&s, 376, "255.255.255.128");
        put(&s, 380, c.gwSwitch);
        putAddress(&s, 384, "192.168.7.1");
        put(&s, 388, c.dnsNum);
        putAddress(&s, 392, "192.168.7.2");
        putAddress(&s, 396, "192.168.7.3");
        send(10108, s);
        const std::vector<SWalkReport> got = reports();
        ASSERT_EQ(c.reports, got.size());
        for (const SWalkReport& r : got) {
            EXPECT_EQ(2, r.word(12)) << "iptype static";
            EXPECT_EQ(0, r.word(100)) << "no DHCP step";
            EXPECT_EQ(c.withdns, r.word(152)) << "withdns from the start";
        }
        const SWalkReport& last = got.back();
        EXPECT_EQ(6, last.word(8));
        EXPECT_EQ("192.168.7.9", last.v4(120));
        EXPECT_EQ("255.255.255.128", last.v4(124));
        EXPECT_EQ(c.gwstep, last.word(128));
        EXPECT_EQ(c.gwstep == 6 ? "192.168.7.1" : "0.0.0.0", last.v4(136));
        EXPECT_EQ(c.dnsstep, last.word(148));
        EXPECT_EQ(c.withdns > 1 ? "192.168.7.3" : "0.0.0.0", last.v4(168));
    }
}

TEST_F(Walk, AFailingStepEndsTheWalkAndAStoppedOneStaysInProgress)
{
    start();
    ASSERT_EQ("ok", m_daemons->Command("walk fail gateway"));
    send(10108, dhcp4());
    std::vector<SWalkReport> got = reports();
    ASSERT_EQ(7u, got.size());
    EXPECT_EQ("all:5 dhcp:6 ip:6 gw:5 gwdone:0 dns:0 dns1done:0", trail(got, kInet4Steps).back());
    EXPECT_EQ("0.0.0.0", got.back().v4(136));

    ASSERT_EQ("ok", m_daemons->Command("walk fail off"));
    ASSERT_EQ("ok", m_daemons->Command("walk stop dhcp"));
    send(10108, dhcp4());
    got = reports();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ("all:4 dhcp:4 ip:0 gw:0 gwdone:0 dns:0 dns1done:0", trail(got, kInet4Steps).back());
}

TEST_F(Walk, PppoeAuthenticatesByItsAuthtypeAndSetsTheHangupWord)
{
    start({"walk step 10", "walk lease 10.0.0.8 255.255.255.255 10.0.0.1 10.0.0.1 0 0 10.0.0.53 10.0.0.54"});
    const std::vector<std::pair<const char*, size_t>> steps = {{"all", 8},    {"disc", 100}, {"lcp", 104},
                                                               {"chap", 108}, {"pap", 112},  {"ncp", 116}};
    const struct {
        int32_t authtype;
        const char* last;
    } cases[] = {{1, "all:6 disc:6 lcp:6 chap:0 pap:6 ncp:6"},
                 {2, "all:6 disc:6 lcp:6 chap:6 pap:0 ncp:6"},
                 {3, "all:6 disc:6 lcp:6 chap:6 pap:0 ncp:6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.authtype);
        std::vector<uint8_t> s(348, 0);
        put(&s, 72, c.authtype);
        send(10106, s);
        const std::vector<SWalkReport> got = reports();
        ASSERT_EQ(9u, got.size());
        EXPECT_EQ("all:4 disc:3 lcp:0 chap:0 pap:0 ncp:0", trail(got, steps).front());
        EXPECT_EQ(c.last, trail(got, steps).back());
        EXPECT_EQ(20104, got.back().type);
        EXPECT_EQ("0.0.0.0", got[7].v4(140)) << "no address before IP control passed";
        EXPECT_EQ("10.0.0.8", got.back().v4(140));
        EXPECT_EQ("10.0.0.1", got.back().v4(144));
        EXPECT_EQ(2, got.back().word(164));
        EXPECT_EQ("10.0.0.54", got.back().v4(172));
        EXPECT_EQ(0, got.back().word(96));
    }
    // Manual DNS servers from the block; the hang-up word after the pass.
    ASSERT_EQ("ok", m_daemons->Command("walk hangup 1"));
    std::vector<uint8_t> s(348, 0);
    put(&s, 72, 2);
    put(&s, 8, 1);
    put(&s, 336, 1);
    putAddress(&s, 340, "9.9.9.9");
    send(10106, s);
    const std::vector<SWalkReport> got = reports();
    ASSERT_EQ(10u, got.size());
    EXPECT_EQ(0, got[8].word(96));
    EXPECT_EQ(1, got[9].word(96));
    EXPECT_EQ(6, got[9].word(8));
    EXPECT_EQ(1, got[9].word(164));
    EXPECT_EQ("9.9.9.9", got[9].v4(168));
}

TEST_F(Walk, ADialUpConnectWalksLinkControlChapAndIpControlOnTheLease)
{
    start({"walk step 10", "walk hangup 3"});
    send(10107, std::vector<uint8_t>(848, 0));
    const std::vector<SWalkReport> got = reports();
    const std::vector<std::pair<const char*, size_t>> steps = {{"all", 8},  {"lcp", 48}, {"chap", 52},
                                                               {"pap", 56}, {"ncp", 60}, {"hangup", 44}};
    const std::vector<std::string> expected = {
        "all:4 lcp:3 chap:0 pap:0 ncp:0 hangup:0", "all:4 lcp:4 chap:0 pap:0 ncp:0 hangup:0",
        "all:4 lcp:6 chap:3 pap:0 ncp:0 hangup:0", "all:4 lcp:6 chap:4 pap:0 ncp:0 hangup:0",
        "all:4 lcp:6 chap:6 pap:0 ncp:3 hangup:0", "all:4 lcp:6 chap:6 pap:0 ncp:4 hangup:0",
        "all:6 lcp:6 chap:6 pap:0 ncp:6 hangup:0", "all:6 lcp:6 chap:6 pap:0 ncp:6 hangup:3",
    };
    EXPECT_EQ(expected, trail(got, steps));
    ASSERT_EQ(expected.size(), got.size());
    EXPECT_EQ(20105, got.back().type);
    EXPECT_EQ(88u, got.back().payload.size());
    EXPECT_EQ("192.168.0.101", got.back().v4(68));
    EXPECT_EQ("192.168.0.1", got.back().v4(72));
    EXPECT_EQ(1, got.back().word(76));
    EXPECT_EQ("192.168.0.1", got.back().v4(80));
}

TEST_F(Walk, Ipv6StaticAndDhcpWalks)
{
    start({"walk step 10", "walk withdns 5"});
    std::vector<uint8_t> s(176, 0);
    put(&s, 0, 3);
    put(&s, 8, 1);
    putAddress(&s, 88, "2001:db8:5::7");
    put(&s, 104, 48);
    put(&s, 108, 1);
    putAddress(&s, 112, "2001:db8:5::1");
    put(&s, 128, 1);
    putAddress(&s, 132, "2001:db8:5::53");
    send(10110, s);
    std::vector<SWalkReport> got = reports();
    ASSERT_EQ(10u, got.size());
    const SWalkReport& last = got.back();
    EXPECT_EQ(20108, last.type);
    EXPECT_EQ(240u, last.payload.size());
    EXPECT_EQ(3, last.word(12));
    EXPECT_EQ(6, last.word(8));
    EXPECT_EQ(0, last.word(100));
    EXPECT_EQ("2001:db8:5::7", last.v6(132));
    EXPECT_EQ(48, last.word(148));
    EXPECT_EQ("2001:db8:5::1", last.v6(160));
    EXPECT_EQ(1, last.word(180));
    EXPECT_EQ(5, last.word(188)) << "the scenario's withdns";
    EXPECT_EQ("2001:db8:5::53", last.v6(192));
    EXPECT_EQ(1, last.word(208));

    ASSERT_EQ("ok", m_daemons->Command("walk withdns off"));
    put(&s, 0, 2);
    send(10110, s);
    got = reports();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(2, got.back().word(12));
    EXPECT_EQ(6, got.back().word(100));
    EXPECT_EQ("2001:db8:1::1", got.back().v6(104)) << "the stock lease";
    EXPECT_EQ(547, got.back().payload[120] * 256 + got.back().payload[121]);
    EXPECT_EQ("2001:db8:1::91", got.back().v6(132));
    EXPECT_EQ(64, got.back().word(148));
    EXPECT_EQ(1, got.back().word(188));
}

TEST_F(Walk, ADisconnectEndsTheWalkAndReportsItsModeDown)
{
    start({"walk step 300"});
    send(10105);
    std::vector<SWalkReport> got = reports(10, 300);
    ASSERT_EQ(1u, got.size()) << "before any walk: IPv4";
    EXPECT_EQ(20106, got[0].type);
    EXPECT_EQ(std::vector<uint8_t>(180, 0), got[0].payload);

    std::vector<uint8_t> s(176, 0);
    put(&s, 0, 1);
    send(10110, s);
    got = reports(2, 1000);
    ASSERT_EQ(2u, got.size());
    send(10105);
    got = reports(100, 800);
    ASSERT_EQ(1u, got.size()) << "nothing of the walk after it";
    EXPECT_EQ(20108, got[0].type);
    EXPECT_EQ(std::vector<uint8_t>(240, 0), got[0].payload) << "every step 0, iptype 0";
}

TEST_F(Walk, AWalkSendsAtMost64Reports)
{
    start({"walk step 0", "repeat 10108 10"});
    send(10108, dhcp4());
    const std::vector<SWalkReport> got = reports();
    EXPECT_EQ(64u, got.size());
}

TEST_F(Walk, ARecordLineAnswersWithTheRecordUntilTheStockWalk)
{
    start({"walk step 10", "record 20106 06000000"});
    send(10108, dhcp4());
    std::vector<SWalkReport> got = reports();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(std::vector<uint8_t>({6, 0, 0, 0}), got[0].payload);
    ASSERT_EQ("ok", m_daemons->Command("walk stock"));
    ASSERT_EQ("ok", m_daemons->Command("walk step 5"));
    send(10108, dhcp4());
    got = reports();
    EXPECT_EQ(12u, got.size());
}

TEST_F(Walk, BadWalkLinesFailAndChangeNothing)
{
    start();
    for (const char* line :
         {"walk", "walk step -1", "walk step 60001", "walk fail nowhere", "walk lease 10.0.0.1 255.0.0.0 10.0.0.1",
          "walk lease 10.0.0.300 255.0.0.0 10.0.0.1 10.0.0.1 67 60",
          "walk lease 10.0.0.1 255.0.0.0 10.0.0.1 10.0.0.1 70000 60",
          "walk lease 2001:db8::1 129 2001:db8::2 2001:db8::2 547 60",
          "walk lease 10.0.0.1 255.0.0.0 10.0.0.1 10.0.0.1 67 60 ::1", "walk hangup x", "walk withdns"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(0u, m_daemons->Command(line).rfind("fail usage: walk", 0)) << m_daemons->Command(line);
    }
    EXPECT_EQ("ok", m_daemons->Command("walk lease 10.0.0.1 255.0.0.0 10.0.0.1 10.0.0.1 67 infinite"));
    send(10108, dhcp4());
    const std::vector<SWalkReport> got = reports();
    ASSERT_EQ(8u, got.size()) << "a lease without DNS: no DNS step";
    EXPECT_EQ(-1, got.back().word(112)) << "infinite";
    EXPECT_EQ(2, got.back().word(148));
}

}  // namespace
