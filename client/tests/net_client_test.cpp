// The network client of a port against kesta-daemons: open and close, the
// connect commands, the reports it keeps, and reachability.
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/tests/support/ClientTestSupport.h"
#include "client/tools/ProbeFrame.h"
#include "store/KestaIpRecords.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>

namespace {

using clienttest::ClientFixture;
using clienttest::Clock;
using clienttest::msSince;
using clienttest::Outcome;
using clienttest::payloadOf;
using clienttest::runLogged;
using clienttest::SReceivedUnit;
using daemonsim::toHex;
using daemonsim::test::wordsLe;

// A client that counts what the packet-capture hook is offered.
class CCountingClient : public CKestaNetClient {
public:
    using CKestaNetClient::CKestaNetClient;
    int addDataReport_netpcap(int, int type, const void*, int) override
    {
        offered.push_back(type);
        return 0;
    }
    std::vector<int> offered;
};

// A root whose management port has a counting client, and that notes the
// connection changes its network clients pass on.
class CNotingRoot : public CProbeClient {
public:
    CKestaNetClient* allocNetClientOBJ(int port) override
    {
        return port == 1002 ? new CCountingClient(port) : CProbeClient::allocNetClientOBJ(port);
    }
    int onNetConnectChange(int port, int mode) override
    {
        changes.push_back(std::to_string(port) + ":" + std::to_string(mode));
        return CProbeClient::onNetConnectChange(port, mode);
    }
    std::vector<std::string> changes;
};

class NetClient : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        stKestaClient_InitArgs args = {1, 0, nullptr, nullptr, nullptr};
        g_pKestaClient = &m_root;
        m_root.initOBJ(&args);
        // Made after the fixture named the log areas: it reads them.
        ASSERT_EQ(0, m_root.addNetClient(1002, 0));
    }
    void TearDown() override
    {
        m_root.cleanOBJ();
        ClientFixture::TearDown();
    }
    // A report of the port as the daemon would send it.
    void report(int type, const std::vector<uint8_t>& payload, int port = 1002)
    {
        client().addDataReport(port, type, payload.data(), static_cast<int>(payload.size()));
    }
    CNotingRoot m_root;
    CCountingClient& client() { return *static_cast<CCountingClient*>(m_root.getNetClientOBJ(1002)); }
    CProbeFrame m_frame;
};

TEST_F(NetClient, OpensThePortWithTheNetworkDaemon)
{
    const Outcome o = runLogged("netOpen", [&] { return client().netOpen(); });
    ASSERT_EQ(0, o.ret) << o.log;
    EXPECT_TRUE(client().isNetOpened());
    EXPECT_FALSE(client().isNeedNetOpen());
    EXPECT_NE(std::string::npos, o.log.find("try net open(port=1002, dev=eth0, alias=0) ..."));
    const std::vector<SReceivedUnit> open = receivedOf(10102);
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ("network", open[0].daemon);
    std::vector<uint8_t> expected = {'e', 't', 'h', '0'};
    expected.resize(16, 0);
    const std::vector<uint8_t> words = wordsLe({0, 0});
    expected.insert(expected.end(), words.begin(), words.end());
    EXPECT_EQ(expected, payloadOf(*m_daemons, open[0])) << "device, alias, not on a switch";
    SReceivedUnit status;
    ASSERT_TRUE(m_daemons->WaitFor(10104, 5000, &status)) << "the Ethernet status asked for";
    EXPECT_EQ(1002, status.port);
    EXPECT_EQ(32u, status.length);
    ASSERT_TRUE(m_frame.pump(5000, [](const CProbeFrame::SArrival& a) { return a.type == 20103; }));
    EXPECT_EQ(6, client().getPortResultPtr(nullptr)->state());
}

TEST_F(NetClient, MarksAnUnansweredOpenForTheUpkeep)
{
    ASSERT_EQ("ok", m_daemons->Command("drop 10102"));
    const auto start = Clock::now();
    const Outcome o = runLogged("netOpen", [&] { return client().netOpen(); });
    EXPECT_GE(msSince(start), 450);
    EXPECT_LT(msSince(start), 4000);
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(101, o.step);
    EXPECT_NE(std::string::npos, o.log.find("net(port=1002) open failed!"));
    EXPECT_FALSE(client().isNetOpened());
    EXPECT_TRUE(client().isNeedNetOpen());
}

TEST_F(NetClient, OpensNoPortWithoutADevice)
{
    CKestaNetClient wifi(1003);
    wifi.initOBJ(nullptr);
    const Outcome o = runLogged("netOpen", [&] { return wifi.netOpen(); });
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(5, o.step);
    char name[16] = "x";
    int alias = 5;
    EXPECT_EQ(-1, wifi.getNetDevName(name, &alias));
    EXPECT_STREQ("", name);
    EXPECT_EQ(-1, alias);
    EXPECT_TRUE(receivedOf(10102).empty()) << "nothing sent";
    wifi.cleanOBJ();
}

TEST_F(NetClient, ClosesThePortWithinItsTimeOut)
{
    {
        const Outcome o = runLogged("netClose", [&] { return client().netClose(0); });
        EXPECT_EQ(0, o.ret);
        EXPECT_NE(std::string::npos, o.log.find("net(port=1002) is not opened, can not be closed!"));
        EXPECT_TRUE(receivedOf(10103).empty());
    }
    ASSERT_EQ(0, client().netOpen());
    ASSERT_EQ("ok", m_daemons->Command("drop 10103 1"));
    {
        const auto start = Clock::now();
        const Outcome o = runLogged("netClose", [&] { return client().netClose(0); });
        EXPECT_GE(msSince(start), 4900) << "five seconds for a time-out of 0";
        EXPECT_LT(msSince(start), 30000);
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(101, o.step);
        EXPECT_NE(std::string::npos, o.log.find("net(port=1002) close timeout!"));
        EXPECT_TRUE(client().isNetOpened());
    }
    ASSERT_EQ("ok", m_daemons->Command("delay 10103 300"));
    const Outcome o = runLogged("netClose", [&] { return client().netClose(3000000); });
    EXPECT_EQ(0, o.ret) << o.log;
    EXPECT_FALSE(client().isNetOpened());
    EXPECT_NE(std::string::npos, o.log.find("report(port=1002, type=20102) received!"));
    EXPECT_EQ(2u, receivedOf(10103).size());
}

TEST_F(NetClient, TakesEachStatusReportOnlyWhole)
{
    CKestaResult_NetStat* status = client().getStoreOBJ_NetStat();
    ASSERT_NE(nullptr, status);
    client().getStoreOBJ_NetSetup()->getPtr_IPv4()->set_type(2);
    const struct {
        int type, size, mode;  // mode: the connection change passed on, 0 none
        const void* block;
        size_t blockSize;
    } cases[] = {
        {20103, 28, 0, status->getPtr_PortStat(), sizeof(stIPC_ETHPORT_status)},
        {20104, 176, 3, status->getPtr_PPPoE(), sizeof(stIPC_PPPoE_result)},
        {20105, 88, 4, status->getPtr_DialUp(), sizeof(stIPC_DialUp_result)},
        {20106, 180, 1, status->getPtr_IPv4(), sizeof(stIPC_IPV4_result)},
        {20108, 240, 2, status->getPtr_IPv6(), sizeof(stIPC_IPV6_result)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        std::vector<uint8_t> payload(static_cast<size_t>(k.size) - 1);
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<uint8_t>(i + 1);
        m_root.changes.clear();
        const std::vector<uint8_t> before(static_cast<const uint8_t*>(k.block),
                                          static_cast<const uint8_t*>(k.block) + k.blockSize);
        report(k.type, payload);
        EXPECT_EQ(0, std::memcmp(before.data(), k.block, k.blockSize)) << "one byte short: nothing";
        EXPECT_TRUE(m_root.changes.empty());
        payload.push_back(0x7F);
        report(k.type, payload);
        EXPECT_EQ(k.blockSize, payload.size());
        EXPECT_EQ(0, std::memcmp(payload.data(), k.block, k.blockSize)) << "whole, in wire order";
        if (k.mode) {
            EXPECT_EQ(std::vector<std::string>{"1002:" + std::to_string(k.mode)}, m_root.changes);
        }
        EXPECT_EQ(2, status->getSetupCopy().ipv4.type()) << "the setup recorded beside the status";
        std::vector<uint8_t> longer(payload.size() + 8, 0x33);
        report(k.type, longer);
        EXPECT_EQ(0, std::memcmp(longer.data(), k.block, k.blockSize)) << "longer: the block filled, the rest dropped";
    }
    std::vector<uint8_t> conflict(39, 1);
    report(20107, conflict);
    EXPECT_FALSE(client().isWithIPv4Conflict(nullptr));
    conflict.push_back(1);
    report(20107, conflict);
    EXPECT_TRUE(client().isWithIPv4Conflict(nullptr));
}

TEST_F(NetClient, IgnoresAnotherPortsReportsWhole)
{
    std::vector<uint8_t> ipv4(180, 0);
    ipv4[8] = 6;
    report(20106, ipv4, 1003);
    report(20101, {}, 1003);
    EXPECT_TRUE(client().offered.empty()) << "not even offered to the packet capture";
    EXPECT_EQ(0, client().getStoreOBJ_NetStat()->getPtr_IPv4()->allstep());
    EXPECT_FALSE(client().isNetOpened());
    report(20106, ipv4);
    EXPECT_EQ(std::vector<int>{20106}, client().offered);
    EXPECT_EQ(6, client().getStoreOBJ_NetStat()->getPtr_IPv4()->allstep());
}

TEST_F(NetClient, ClearsTheStatusWhenThePortCloses)
{
    report(20101, {});
    EXPECT_TRUE(client().isNetOpened());
    report(20103, wordsLe({6, 1, 3, 2, 0, 0, 0}));
    report(20107, std::vector<uint8_t>(40, 1));
    report(20102, {});
    EXPECT_FALSE(client().isNetOpened());
    EXPECT_EQ(0, client().getPortResultPtr(nullptr)->state());
    EXPECT_FALSE(client().isWithIPv4Conflict(nullptr));
}

TEST_F(NetClient, ConnectsWithTheModesSetupBlock)
{
    CKestaProfile_NetSetup* setup = client().getStoreOBJ_NetSetup();
    ASSERT_NE(nullptr, setup);
    setup->getPtr_IPv4()->set_type(2);
    setup->getPtr_IPv4()->ip_addr()[0] = 10;
    setup->getPtr_IPv4()->set_probe_dns(1);
    ASSERT_EQ(0, client().netConnect(0, nullptr));
    SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10108, 5000, &unit));
    const std::vector<uint8_t> sent = payloadOf(*m_daemons, unit);
    ASSERT_EQ(412u, sent.size());
    EXPECT_EQ(2, sent[0]);
    EXPECT_EQ(10, sent[372]);
    EXPECT_EQ(1, sent[408]);
    ASSERT_TRUE(m_frame.pump(5000, [](const CProbeFrame::SArrival& a) { return a.type == 20106; }));

    const struct {
        int mode, command;
        size_t size;
    } modes[] = {
        {KESTA_NETMODE_IPV6, 10110, 176}, {KESTA_NETMODE_PPPOE, 10106, 348}, {KESTA_NETMODE_DIALUP, 10107, 848}};
    for (const auto& k : modes) {
        SCOPED_TRACE(k.command);
        setup->getPtr_PortSet()->set_mode(k.mode);
        const uint64_t from = m_daemons->NextSeq();
        ASSERT_EQ(0, client().netConnect(0, nullptr));
        ASSERT_TRUE(m_daemons->WaitFor(k.command, 5000, &unit, from));
        EXPECT_EQ(32 + k.size, unit.length);
        EXPECT_EQ(1002, unit.port);
    }
    const uint64_t from = m_daemons->NextSeq();
    EXPECT_EQ(0, client().ipv4Connect(nullptr, nullptr));
    EXPECT_EQ(0, client().pppoeConntct(nullptr, nullptr));
    client().netDisconnect(nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10105, 5000, nullptr, from));
    EXPECT_EQ(1u, m_daemons->Received(from).size()) << "nothing sent without a setup block";
}

TEST_F(NetClient, ConnectsOnlyWhenNoConnectionIsUp)
{
    const struct {
        int32_t iptype, state, able;
    } cases[] = {{2, 6, 0}, {1, 4, 0}, {0, 6, 1}, {2, 5, 1}, {2, 3, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.iptype) + "/" + std::to_string(k.state));
        std::vector<uint8_t> status(180, 0);
        status[8] = static_cast<uint8_t>(k.state);
        status[12] = static_cast<uint8_t>(k.iptype);
        report(20106, status);
        EXPECT_EQ(k.able, client().isAbleNetConnect());
        EXPECT_EQ(!k.able, client().isAbleNetDisconnect());
        const Outcome o = runLogged("netConnect", [&] { return client().netConnect(0, nullptr); });
        EXPECT_EQ(k.able ? 0 : -1, o.ret);
        if (!k.able) {
            EXPECT_EQ(1, o.step);
            EXPECT_NE(std::string::npos, o.log.find("can not connect network!"));
            EXPECT_EQ(0, client().netConnect(1, nullptr)) << "forced";
        }
    }
}

TEST_F(NetClient, SendsTheFixChoiceAndForgetsTheConflict)
{
    report(20107, std::vector<uint8_t>(40, 3));
    ASSERT_TRUE(client().isWithIPv4Conflict(nullptr));
    client().ipv4ConnectFix(nullptr);
    EXPECT_FALSE(client().isWithIPv4Conflict(nullptr));
    stIPC_IPNET_fix choice;
    choice.set_choice(2);
    client().ipv6ConnectFix(&choice);
    SReceivedUnit v4, v6;
    ASSERT_TRUE(m_daemons->WaitFor(10109, 5000, &v4));
    ASSERT_TRUE(m_daemons->WaitFor(10111, 5000, &v6));
    EXPECT_EQ(std::vector<uint8_t>(8, 0), payloadOf(*m_daemons, v4));
    EXPECT_EQ(wordsLe({2, 0}), payloadOf(*m_daemons, v6));
}

TEST_F(NetClient, NamesTheConnectionsBoundAddress)
{
    char text[128] = "x";
    const Outcome down = runLogged("getNetBindName", [&] { return client().getNetBindName(text); });
    EXPECT_EQ(32, down.step);
    EXPECT_STREQ("", text);
    std::vector<uint8_t> status(180, 'A');  // a name filling its whole field
    std::memcpy(&status[8], wordsLe({6, 2}).data(), 8);
    report(20106, status);
    ASSERT_EQ(0, client().getNetBindName(text));
    EXPECT_EQ(84u, std::strlen(text)) << "not beyond its field";
    client().getStoreOBJ_NetSetup()->getPtr_PortSet()->set_mode(KESTA_NETMODE_PPPOE);
    EXPECT_EQ(12, runLogged("getNetBindName", [&] { return client().getNetBindName(text); }).step);
}

// ---- reachability ----

struct SReach {
    const char* destination;
    int reach, noGateway, noDns, step;
};

class Reachability : public NetClient {
protected:
    void check(const std::vector<SReach>& cases)
    {
        for (const SReach& k : cases) {
            SCOPED_TRACE(k.destination ? k.destination : "(null)");
            int noGateway = 7, noDns = 7;
            const Outcome o = runLogged("isAbleReachDest",
                                        [&] { return client().isAbleReachDest(k.destination, &noGateway, &noDns); });
            EXPECT_EQ(k.reach, o.ret);
            EXPECT_EQ(k.noGateway, noGateway);
            EXPECT_EQ(k.noDns, noDns);
            const size_t done = o.log.rfind("done!(bAbleReach=" + std::to_string(k.reach) + ", ret=");
            ASSERT_NE(std::string::npos, done) << o.log;
            EXPECT_EQ(k.step, std::atoi(o.log.c_str() + o.log.find("ret=", done) + 4));
        }
    }
    void ipv4(int32_t withgw, int32_t withdns)
    {
        std::vector<uint8_t> s(180, 0);
        std::memcpy(&s[8], wordsLe({6, 2}).data(), 8);
        const uint8_t own[8] = {10, 0, 0, 2, 255, 255, 255, 0};
        std::memcpy(&s[120], own, sizeof own);
        std::memcpy(&s[132], wordsLe({withgw}).data(), 4);
        std::memcpy(&s[152], wordsLe({withdns}).data(), 4);
        report(20106, s);
    }
    void ipv6(int32_t preflen, int32_t withgw = 0)
    {
        client().getStoreOBJ_NetSetup()->getPtr_PortSet()->set_mode(KESTA_NETMODE_IPV6);
        std::vector<uint8_t> s(240, 0);
        std::memcpy(&s[8], wordsLe({6, 3}).data(), 8);
        inet_pton(AF_INET6, "2001:db8:1:2::10", &s[132]);
        std::memcpy(&s[148], wordsLe({preflen}).data(), 4);
        std::memcpy(&s[156], wordsLe({withgw}).data(), 4);
        report(20108, s);
    }
};

TEST_F(Reachability, OverIPv4ByTheSubnetGatewayAndDns)
{
    check({{"10.0.0.7", 0, 0, 0, 2}, {"", 0, 0, 0, 1}, {nullptr, 0, 0, 0, 1}});
    ipv4(0, 0);
    check({{"10.0.0.7", 1, 0, 0, 0},
           {"10.0.1.7", 0, 1, 0, 34},
           {"printer.lab", 0, 0, 1, 32},
           {"10.0.0", 0, 0, 1, 32},
           {"10.0.0.7 ", 0, 0, 1, 32}});
    ipv4(1, 0);
    check({{"10.0.1.7", 1, 0, 0, 0}, {"printer.lab", 0, 0, 1, 32}});
    ipv4(0, 2);
    check({{"printer.lab", 1, 0, 0, 0}});
}

TEST_F(Reachability, OverIPv6ByThePrefix)
{
    ipv6(64);
    check({{"2001:db8:1:2::99", 1, 0, 0, 0},
           {"2001:db8:1:3::10", 0, 1, 0, 44},  // bit 63 differs
           {"fe80::1", 1, 0, 0, 0},
           {"febf::1", 1, 0, 0, 0},
           {"fec0::1", 0, 1, 0, 44},
           {"10.0.0.7", 0, 0, 1, 42},
           {"printer.lab", 0, 0, 1, 42}});
    ipv6(61);
    check({{"2001:db8:1:7::1", 1, 0, 0, 0}, {"2001:db8:1:8::1", 0, 1, 0, 44}});
    ipv6(0);
    check({{"2a00::1", 1, 0, 0, 0}});
    for (int32_t bad : {129, -1}) {
        ipv6(bad);
        check({{"2001:db8:1:2::10", 0, 1, 0, 44}, {"fe80::1", 1, 0, 0, 0}});
    }
    ipv6(64, 1);
    check({{"2a00::1", 1, 0, 0, 0}});
}

TEST_F(Reachability, OverPPPoEAndDialUpByDns)
{
    client().getStoreOBJ_NetSetup()->getPtr_PortSet()->set_mode(KESTA_NETMODE_PPPOE);
    std::vector<uint8_t> pppoe(176, 0);
    std::memcpy(&pppoe[4], wordsLe({1, 6}).data(), 8);
    report(20104, pppoe);
    check({{"192.0.2.1", 1, 0, 0, 0}, {"printer.lab", 0, 0, 1, 12}});
    client().getStoreOBJ_NetSetup()->getPtr_PortSet()->set_mode(KESTA_NETMODE_DIALUP);
    std::vector<uint8_t> dialup(88, 0);
    std::memcpy(&dialup[4], wordsLe({1, 6}).data(), 8);
    std::memcpy(&dialup[76], wordsLe({1}).data(), 4);
    report(20105, dialup);
    check({{"printer.lab", 1, 0, 0, 0}});
}

// ---- a port the store does not know ----

TEST_F(NetClient, MakesNoStoreObjectsForAPortWithoutAKey)
{
    CKestaNetClient pan(1006);
    pan.initOBJ(nullptr);
    EXPECT_EQ(nullptr, pan.getStoreOBJ_NetSetup());
    EXPECT_EQ(nullptr, pan.getStoreOBJ_NetStat());
    EXPECT_TRUE(pan.isInIPv4Mode());
    EXPECT_EQ(nullptr, pan.getNetSetupPtr(nullptr));
    EXPECT_EQ(nullptr, pan.getPortResultPtr(nullptr));
    const Outcome o = runLogged("netConnect", [&] { return pan.netConnect(0, nullptr); });
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(41, o.step);
    std::vector<uint8_t> status(180, 6);
    pan.addDataReport(1006, 20106, status.data(), 180);
    EXPECT_FALSE(pan.isNetConnected());
    pan.cleanOBJ();
}

}  // namespace
