// The IPC tunnel and the client-object base, against kesta-daemons.
#include "client/ClientOBJ_base.h"
#include "client/KestaClient.h"
#include "client/tests/support/ClientTestSupport.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using clienttest::ClientFixture;
using clienttest::Clock;
using clienttest::msSince;
using clienttest::Outcome;
using clienttest::runLogged;
using clienttest::SReceivedUnit;
using daemonsim::test::CUdpPeer;
using daemonsim::test::le32At;

std::string addressOf(int socket)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    getsockname(socket, reinterpret_cast<sockaddr*>(&a), &len);
    char host[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &a.sin_addr, host, sizeof host);
    return std::string(host) + ":" + std::to_string(ntohs(a.sin_port));
}

class Tunnel : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        m_sk = CClientOBJ_base::openIPCTunnel();
        ASSERT_GE(m_sk, 0);
    }
    void TearDown() override
    {
        CClientOBJ_base::closeIPCTunnel(m_sk);
        ClientFixture::TearDown();
    }
    Outcome send(int type, const void* data, int size, int port = 0, uint32_t cookie = 0)
    {
        return runLogged("sendIPCTunnel",
                         [&] { return CClientOBJ_base::sendIPCTunnel(m_sk, type, port, cookie, data, size); });
    }
    int m_sk = -1;
};

TEST_F(Tunnel, RoutesByTypeAndRefusesTheRest)
{
    const struct {
        int type;
        const char* daemon;  // null: refused
    } cases[] = {{10150, "network"}, {10100, "network"}, {10299, "network"}, {10050, "engine"}, {10000, "engine"},
                 {19999, "engine"},  {10300, "engine"},  {9999, nullptr},    {20000, nullptr},  {30000, nullptr}};
    const uint64_t from = m_daemons->NextSeq();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        const Outcome o = send(k.type, nullptr, 0, 1002, 77);
        EXPECT_EQ(k.daemon ? 0 : -1, o.ret);
        EXPECT_EQ(k.daemon ? 0 : 2, o.step);
    }
    ASSERT_TRUE(m_daemons->WaitFor(10300, 5000, nullptr, from));
    std::multiset<std::string> expected, got;
    for (const auto& k : cases)
        if (k.daemon)
            expected.insert(std::to_string(k.type) + " " + k.daemon);
    for (const SReceivedUnit& u : m_daemons->Received(from)) {
        got.insert(std::to_string(u.type) + " " + u.daemon);
        EXPECT_EQ(1002, u.port);
        EXPECT_EQ(77u, u.cookie);
        EXPECT_EQ(addressOf(m_sk), u.source) << "sent from the tunnel's own socket";
    }
    EXPECT_EQ(expected, got) << "9999, 20000 and 30000 nowhere";
}

TEST_F(Tunnel, RefusesBadArgumentsWithTheirSteps)
{
    const char data[4] = {1, 2, 3, 4};
    const struct {
        const char* what;
        int socket, port;
        const void* payload;
        int size, step;
    } cases[] = {
        {"no socket", -1, 0, nullptr, 0, 1},          {"negative port", 0, -1, nullptr, 0, 3},
        {"negative size", 0, 0, data, -1, 4},         {"size without payload", 0, 0, nullptr, 4, 4},
        {"above 65,504 bytes", 0, 0, data, 65505, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Outcome o = runLogged("sendIPCTunnel", [&] {
            return CClientOBJ_base::sendIPCTunnel(k.socket < 0 ? -1 : m_sk, 10009, k.port, 0, k.payload, k.size);
        });
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(k.step, o.step);
    }
    CClientOBJ_base::g_pEngineAddr = nullptr;
    EXPECT_EQ(2, send(10009, nullptr, 0).step) << "a null engine address disables the engine daemon";
    EXPECT_EQ(0, send(10150, nullptr, 0).ret);
}

TEST_F(Tunnel, BuildsEachUnitWholeInTheSharedBuffer)
{
    const uint64_t from = m_daemons->NextSeq();
    ASSERT_EQ(0, send(10050, nullptr, 0, 0, 5).ret);
    std::vector<unsigned char> big(60000), small(59000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<unsigned char>(i * 13 + 1);
    for (size_t i = 0; i < small.size(); ++i)
        small[i] = static_cast<unsigned char>(i * 7 + 3);
    const Outcome grown = send(10051, big.data(), static_cast<int>(big.size()), 1002, 0xFFFFFFFF);
    ASSERT_EQ(0, grown.ret);
    EXPECT_NE(std::string::npos, grown.log.find("Tunnel IPC send unit expanded 60000 bytes.")) << grown.log;
    const Outcome reused = send(10052, small.data(), static_cast<int>(small.size()), 1003, 9);
    ASSERT_EQ(0, reused.ret);
    EXPECT_EQ(std::string::npos, reused.log.find("expanded")) << "the larger buffer serves";
    ASSERT_TRUE(m_daemons->WaitFor(10052, 5000, nullptr, from));

    const std::vector<SReceivedUnit> got = m_daemons->Received(from);
    ASSERT_EQ(3u, got.size());
    const std::vector<uint8_t> empty = m_daemons->UnitBytes(got[0].seq);
    ASSERT_EQ(32u, empty.size());
    EXPECT_EQ(32u, le32At(empty, 8));
    const struct {
        size_t index;
        const std::vector<unsigned char>& payload;
        int type, port;
        uint32_t cookie;
    } sent[] = {{1, big, 10051, 1002, 0xFFFFFFFF}, {2, small, 10052, 1003, 9}};
    for (const auto& s : sent) {
        SCOPED_TRACE(s.type);
        const std::vector<uint8_t> unit = m_daemons->UnitBytes(got[s.index].seq);
        ASSERT_EQ(32 + s.payload.size(), unit.size());
        EXPECT_EQ(0, std::memcmp(unit.data(), "QUORIPC", 8));
        EXPECT_EQ(32 + s.payload.size(), le32At(unit, 8));
        EXPECT_EQ(static_cast<uint32_t>(s.type), le32At(unit, 12));
        EXPECT_EQ(s.cookie, le32At(unit, 16));
        EXPECT_EQ(static_cast<uint32_t>(s.port), le32At(unit, 20));
        EXPECT_EQ(0u, le32At(unit, 24));
        EXPECT_EQ(0u, le32At(unit, 28));
        EXPECT_TRUE(std::equal(s.payload.begin(), s.payload.end(), unit.begin() + 32)) << "nothing of the larger one";
    }
}

TEST_F(Tunnel, BindsLoopbackForALoopbackDaemon)
{
    EXPECT_EQ("127.0.0.1", addressOf(m_sk).substr(0, 9));
    sockaddr_in remote = CKestaClient::g_stEngineAddr;
    remote.sin_addr.s_addr = htonl(0x0A000001);  // 10.0.0.1
    const int toRemote = CClientOBJ_base::openIPCTunnel(&remote);
    ASSERT_GE(toRemote, 0);
    EXPECT_EQ("0.0.0.0:", addressOf(toRemote).substr(0, 8));
    CClientOBJ_base::closeIPCTunnel(toRemote);
    CClientOBJ_base::g_pEngineAddr = &remote;
    const int any = CClientOBJ_base::openIPCTunnel();
    EXPECT_EQ("0.0.0.0:", addressOf(any).substr(0, 8)) << "a daemon off loopback";
    CClientOBJ_base::closeIPCTunnel(any);
}

TEST_F(Tunnel, ReceivesAUnitIntoTheCallersBuffer)
{
    ASSERT_EQ(0, send(10009, nullptr, 0, 4, 0xABCD).ret);
    int ready = 0;
    for (int i = 0; i < 50 && !ready; ++i)
        CClientOBJ_base::waitIPCTunnel(m_sk, 100000, &ready);
    ASSERT_TRUE(ready);
    unsigned char buffer[1400];
    int type = -1, port = -1, size = -1;
    uint32_t cookie = 1;
    void* payload = nullptr;
    sockaddr_in from{};
    ASSERT_EQ(
        0, CClientOBJ_base::recvIPCTunnel(m_sk, buffer, sizeof buffer, &type, &port, &cookie, &payload, &size, &from));
    EXPECT_EQ(20009, type);
    EXPECT_EQ(4, port);
    EXPECT_EQ(0xABCDu, cookie);
    EXPECT_EQ(buffer + 32, payload);
    EXPECT_EQ(1024, size);
    EXPECT_EQ(m_daemons->EngineAddress().sin_port, from.sin_port);
    EXPECT_STREQ("Kesta stand-in", reinterpret_cast<const char*>(buffer + 32 + 192));
}

TEST_F(Tunnel, RefusesDatagramsThatAreNoUnits)
{
    const std::string to = " to " + addressOf(m_sk);
    const struct {
        const char* line;
        int buffer, step;
    } cases[] = {
        {"malformed short", 1400, 21},
        {"malformed magic", 1400, 22},
        {"malformed length16", 1400, 23},
        {"malformed long", 1400, 23},
        {"raw 51", 1400, 21},
        {"send 20103 port 1002", 40, 23},  // 60 bytes cut to 40: its length is above what was read
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        ASSERT_EQ("ok 1", m_daemons->Command(std::string(k.line) + to));
        int ready = 0;
        for (int i = 0; i < 50 && !ready; ++i)
            CClientOBJ_base::waitIPCTunnel(m_sk, 100000, &ready);
        ASSERT_TRUE(ready);
        std::vector<unsigned char> buffer(static_cast<size_t>(k.buffer));
        int type = 1, port = 1, size = 1;
        void* payload = &type;
        const Outcome o = runLogged("recvIPCTunnel", [&] {
            return CClientOBJ_base::recvIPCTunnel(m_sk, buffer.data(), k.buffer, &type, &port, nullptr, &payload,
                                                  &size);
        });
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(k.step, o.step);
        EXPECT_EQ(0, type);
        EXPECT_EQ(0, port);
        EXPECT_EQ(nullptr, payload);
        EXPECT_EQ(0, size) << "outputs cleared";
    }
    unsigned char small[31];
    EXPECT_EQ(3, runLogged("recvIPCTunnel", [&] {
                     return CClientOBJ_base::recvIPCTunnel(m_sk, small, sizeof small, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr);
                 }).step);
    EXPECT_EQ(2, runLogged("recvIPCTunnel", [&] {
                     return CClientOBJ_base::recvIPCTunnel(m_sk, nullptr, 100, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr);
                 }).step);
    EXPECT_EQ(1, runLogged("recvIPCTunnel", [&] {
                     return CClientOBJ_base::recvIPCTunnel(-1, small, 100, nullptr, nullptr, nullptr, nullptr, nullptr);
                 }).step);
}

// ---- synchronous exchanges ----

class Exchange : public ClientFixture {
protected:
    Outcome exchange(int type, int timeout, int* reportType = nullptr, std::vector<unsigned char>* payload = nullptr)
    {
        return runLogged("sendrecvIPCTunnel", [&] {
            static unsigned char buffer[1400];
            int t = 0, p = 0, n = 0;
            void* data = nullptr;
            const int ret = CClientOBJ_base::sendrecvIPCTunnel(2, timeout, type, 0, nullptr, 0, buffer, sizeof buffer,
                                                               &t, &p, &data, &n);
            if (reportType)
                *reportType = t;
            if (payload && data)
                payload->assign(static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + n);
            return ret;
        });
    }
};

TEST_F(Exchange, EndsWithTheDaemonsReport)
{
    int type = 0;
    std::vector<unsigned char> payload;
    const Outcome o = exchange(10009, 1000000, &type, &payload);
    ASSERT_EQ(0, o.ret) << o.log;
    EXPECT_EQ(20009, type);
    EXPECT_EQ(1024u, payload.size());
    EXPECT_NE(std::string::npos, o.log.find("send command(port=0, type=10009)"));
    EXPECT_NE(std::string::npos, o.log.find("report(port=0, type=20009) received!"));
}

TEST_F(Exchange, TimesOutAfterItsDeadline)
{
    ASSERT_EQ("ok", m_daemons->Command("drop 10009"));
    const struct {
        int timeout;
        long atLeastMs, belowMs;
    } cases[] = {{-1, 450, 4000}, {1000000, 950, 5000}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.timeout);
        const auto start = Clock::now();
        const Outcome o = exchange(10009, k.timeout);
        const long took = msSince(start);
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(101, o.step);
        EXPECT_NE(std::string::npos, o.log.find("wait report timeout!"));
        EXPECT_GE(took, k.atLeastMs);
        EXPECT_LT(took, k.belowMs);
    }
}

TEST_F(Exchange, RefusesItsBadArguments)
{
    unsigned char buffer[64];
    const char data[2] = {1, 2};
    const struct {
        const char* what;
        int type, port, size;
        const void* payload;
        void* buffer;
        int bufferSize, step;
    } cases[] = {
        {"type 0", 0, 0, 0, nullptr, buffer, 64, 1},
        {"negative port", 10009, -1, 0, nullptr, buffer, 64, 1},
        {"negative size", 10009, 0, -1, data, buffer, 64, 2},
        {"size without data", 10009, 0, 2, nullptr, buffer, 64, 3},
        {"too large", 10009, 0, 65505, data, buffer, 64, 4},
        {"no buffer", 10009, 0, 0, nullptr, nullptr, 64, 5},
        {"small buffer", 10009, 0, 0, nullptr, buffer, 31, 5},
        {"no destination", 20000, 0, 0, nullptr, buffer, 64, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Outcome o = runLogged("sendrecvIPCTunnel", [&] {
            return CClientOBJ_base::sendrecvIPCTunnel(2, 100000, k.type, k.port, k.payload, k.size, k.buffer,
                                                      k.bufferSize, nullptr, nullptr, nullptr, nullptr);
        });
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(k.step, o.step);
    }
}

TEST_F(Exchange, SkipsUnitsThatAreNone)
{
    ASSERT_EQ("ok", m_daemons->Command("malform 10009 short magic length16 long"));
    int type = 0;
    std::vector<unsigned char> payload;
    const Outcome o = exchange(10009, 2000000, &type, &payload);
    ASSERT_EQ(0, o.ret) << o.log;
    EXPECT_EQ(20009, type);
    EXPECT_EQ(1024u, payload.size());
    for (const char* step : {"done!(ret=21)", "done!(ret=22)", "done!(ret=23)"})
        EXPECT_NE(std::string::npos, o.log.find(step)) << step;
}

TEST_F(Exchange, DropsUnitsFromAnotherSender)
{
    // The daemon says nothing; a stranger answers the tunnel's port twice.
    ASSERT_EQ("ok", m_daemons->Command("drop 10009"));
    CUdpPeer stranger;
    std::thread intruder([&] {
        SReceivedUnit query;
        if (!m_daemons->WaitFor(10009, 10000, &query))
            return;
        sockaddr_in tunnel{};
        tunnel.sin_family = AF_INET;
        const size_t colon = query.source.rfind(':');
        inet_pton(AF_INET, query.source.substr(0, colon).c_str(), &tunnel.sin_addr);
        tunnel.sin_port = htons(static_cast<uint16_t>(std::stoi(query.source.substr(colon + 1))));
        const std::vector<uint8_t> forged = daemonsim::test::unitBytes(20009, 0, 0, std::vector<uint8_t>(1024, 'F'));
        stranger.Send(tunnel, forged);
        stranger.Send(tunnel, forged);
    });
    const Outcome o = exchange(10009, 3000000);
    intruder.join();
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(101, o.step) << "the wait went on";
    const std::string line = "unit from " + stranger.AddressText() + " dropped";
    const size_t first = o.log.find(line);
    ASSERT_NE(std::string::npos, first) << o.log;
    EXPECT_EQ(std::string::npos, o.log.find(line, first + 1)) << "one line per source";
    EXPECT_EQ("err(", o.log.substr(o.log.rfind('\n', first) + 1, 4));
}

// ---- the client objects ----

struct CCounted : CClientOBJ_base {
    explicit CCounted(int port, int* cleaned, int* deleted)
        : CClientOBJ_base(port), m_cleaned(cleaned), m_deleted(deleted)
    {
    }
    ~CCounted() override { ++*m_deleted; }
    int onCleanOBJ() override { return ++*m_cleaned, 0; }
    static stClientListLink* link(CCounted* c) { return OBJ2List(c); }
    static CClientOBJ_base* owner(stClientListLink* l, stClientListLink* head) { return List2OBJ(l, head); }
    int* m_cleaned;
    int* m_deleted;
};

TEST(ClientObjects, KeepAPositivePortOnly)
{
    int c = 0, d = 0;
    const struct {
        int given, kept;
    } cases[] = {{1002, 1002}, {1, 1}, {0, 0}, {-5, 0}};
    for (const auto& k : cases)
        EXPECT_EQ(k.kept, CCounted(k.given, &c, &d).getPortID()) << k.given;
}

TEST(ClientObjects, CleanSubObjectsOfFullAndEmptySlots)
{
    int cleaned = 0, deleted = 0;
    CCounted* slot = nullptr;
    EXPECT_EQ(0, CClientOBJ_base::cleanSubOBJ(&slot));
    EXPECT_EQ(0, cleaned + deleted) << "an empty slot: nothing";
    slot = new CCounted(1002, &cleaned, &deleted);
    EXPECT_EQ(0, CClientOBJ_base::cleanSubOBJ(&slot));
    EXPECT_EQ(nullptr, slot);
    EXPECT_EQ(1, cleaned);
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(0, CClientOBJ_base::cleanSubOBJ<CCounted>(nullptr));
}

TEST(ClientObjects, LeaveTheirListWhenDeleted)
{
    int c = 0, d = 0;
    stClientListLink head;
    clientlist_init(&head);
    EXPECT_TRUE(clientlist_empty(&head));
    CCounted* objects[3];
    for (int i = 0; i < 3; ++i) {
        objects[i] = new CCounted(1002 + i, &c, &d);
        clientlist_add_tail(CCounted::link(objects[i]), &head);
    }
    delete objects[1];
    std::vector<int> forward, backward;
    for (stClientListLink* l = head.pNext; l != &head; l = l->pNext)
        forward.push_back(CCounted::owner(l, &head)->getPortID());
    for (stClientListLink* l = head.pPrev; l != &head; l = l->pPrev)
        backward.push_back(CCounted::owner(l, &head)->getPortID());
    EXPECT_EQ((std::vector<int>{1002, 1004}), forward);
    EXPECT_EQ((std::vector<int>{1004, 1002}), backward);
    EXPECT_EQ(nullptr, CCounted::owner(&head, &head));
    EXPECT_EQ(nullptr, CCounted::owner(nullptr, &head));
    EXPECT_EQ(nullptr, CCounted::link(nullptr));
    delete objects[0];
    delete objects[2];
    EXPECT_TRUE(clientlist_empty(&head));
}

struct SCommand {
    int type, port, size;
    std::vector<char> data;
    CWnd* reply;
};
std::vector<SCommand> g_commands;

int recordCommand(int type, int port, void* data, int size, CWnd* reply)
{
    const char* p = static_cast<const char*>(data);
    g_commands.push_back({type, port, size, p ? std::vector<char>(p, p + size) : std::vector<char>{}, reply});
    return 45;
}

TEST(ClientObjects, SendTestCommandsOnlyThroughTheFramesHook)
{
    g_commands.clear();
    CClientOBJ_base::setTestCommandHook(nullptr);
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10104, 1002, nullptr, 0, nullptr)) << "no frame: nothing, 0";
    CClientOBJ_base::setTestCommandHook(recordCommand);
    char local[3] = {'a', 'b', 'c'};
    CWnd* window = reinterpret_cast<CWnd*>(&local);
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10108, 1002, local, 3, window)) << "0 whatever the frame says";
    CClientOBJ_base::setTestCommandHook(nullptr);
    EXPECT_EQ(0, CClientOBJ_base::sendTestCommand(10108, 1002, local, 3, window));
    ASSERT_EQ(1u, g_commands.size());
    EXPECT_EQ(10108, g_commands[0].type);
    EXPECT_EQ(1002, g_commands[0].port);
    EXPECT_EQ((std::vector<char>{'a', 'b', 'c'}), g_commands[0].data);
    EXPECT_EQ(window, g_commands[0].reply);
}

TEST(ClientObjects, TakeDescriptorZeroAsASocket)
{
    // Descriptor 0 is a socket like any other: waited on and closed.
    const int saved = dup(0);
    const int sk = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sk, 0);
    ASSERT_EQ(0, dup2(sk, 0));
    close(sk);
    int ready = 1;
    EXPECT_EQ(0, CClientOBJ_base::waitIPCTunnel(0, 1000, &ready));
    EXPECT_EQ(0, ready);
    EXPECT_EQ(0, CClientOBJ_base::closeIPCTunnel(0));
    EXPECT_EQ(-1, fcntl(0, F_GETFD)) << "closed";
    dup2(saved, 0);
    close(saved);
    EXPECT_EQ(0, CClientOBJ_base::closeIPCTunnel(-1));
}

}  // namespace
