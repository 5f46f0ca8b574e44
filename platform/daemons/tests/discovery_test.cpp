// The network daemon's discovery run: phases 1 to 15 in order over the
// listed devices, the end status, a stop dropping the rest, and the
// discovery lines bending the reports.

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
using daemonsim::test::SDatagram;
using daemonsim::test::unitBytes;

struct SDiscoveryReport {
    int32_t type = 0, port = 0;
    uint32_t cookie = 0;
    std::vector<uint8_t> payload;
    int32_t word(size_t at) const
    {
        return payload.size() >= at + 4 ? static_cast<int32_t>(le32At(payload, at)) : INT32_MIN;
    }
    std::string text(size_t at, size_t width) const
    {
        return std::string(reinterpret_cast<const char*>(&payload[at]),
                           strnlen(reinterpret_cast<const char*>(&payload[at]), width));
    }
};

std::vector<uint8_t> request(int run)
{
    std::vector<uint8_t> r(88, 0);
    r[0] = static_cast<uint8_t>(run);
    if (run) {
        std::memcpy(&r[4], "192.168.0.1", 11);
        std::memcpy(&r[20], "192.168.0.254", 13);
        r[84] = 0x0F;
    }
    return r;
}

class DiscoveryRuns : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario = {"discovery period 2"})
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    void send(int32_t type, const std::vector<uint8_t>& payload)
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(type, 1002, 0x77, payload)));
    }
    // Every report until none comes for 400 ms.
    std::vector<SDiscoveryReport> reports()
    {
        std::vector<SDiscoveryReport> got;
        SDatagram d;
        while (got.size() < 2000 && m_peer.Receive(&d, 400)) {
            SDiscoveryReport r;
            r.type = static_cast<int32_t>(le32At(d.bytes, 12));
            r.cookie = le32At(d.bytes, 16);
            r.port = static_cast<int32_t>(le32At(d.bytes, 20));
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            got.push_back(r);
        }
        return got;
    }
    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(DiscoveryRuns, TheStockRunGoesThroughEveryPhaseOverFiveDevicesAndPasses)
{
    start();
    send(10104, {});
    send(10121, request(1));
    const std::vector<SDiscoveryReport> got = reports();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(20103, got[0].type) << "the status query is answered as before";
    std::vector<SDiscoveryReport> disc;
    for (const SDiscoveryReport& r : got)
        if (r.type == 20120)
            disc.push_back(r);
    // 11 phases of one report, 4 of five, the end.
    ASSERT_EQ(11u + 4u * 5u + 1u, disc.size());
    int32_t phase = 0;
    for (size_t i = 0; i + 1 < disc.size(); ++i) {
        SCOPED_TRACE(i);
        const SDiscoveryReport& r = disc[i];
        EXPECT_EQ(116u, r.payload.size());
        EXPECT_EQ(1002, r.port);
        EXPECT_EQ(0x77u, r.cookie);
        EXPECT_EQ(4, r.word(0));
        EXPECT_GE(r.word(4), phase) << "phases in order";
        phase = r.word(4);
        EXPECT_GT(r.word(12), i == 0 ? 0 : disc[i - 1].word(12)) << "frames counted";
    }
    EXPECT_EQ(15, phase);
    const SDiscoveryReport& last = disc.back();
    EXPECT_EQ(6, last.word(0));
    EXPECT_EQ(5, last.word(24));
    EXPECT_EQ(1, last.word(28));
    // Phase 2 carries each whole device by index, 5 the attribute, 11 the names.
    std::vector<const SDiscoveryReport*> p2, p5, p8, p11;
    for (const SDiscoveryReport& r : disc)
        (r.word(4) == 2 ? p2 : r.word(4) == 5 ? p5 : r.word(4) == 8 ? p8 : r.word(4) == 11 ? p11 : p2).push_back(&r);
    ASSERT_EQ(5u + 11u + 1u, p2.size());
    ASSERT_EQ(5u, p5.size());
    ASSERT_EQ(5u, p8.size());
    ASSERT_EQ(5u, p11.size());
    const SDiscoveryReport* second = nullptr;
    for (const SDiscoveryReport* r : p2)
        if (r->word(4) == 2 && r->word(8) == 1)
            second = r;
    ASSERT_NE(nullptr, second);
    const uint8_t ip[4] = {192, 168, 0, 7};
    EXPECT_EQ(0, std::memcmp(ip, &second->payload[36], 4));
    EXPECT_EQ(0x07, second->payload[45]);
    EXPECT_EQ("N/A", second->text(48, 32));
    EXPECT_EQ(2, second->word(24));
    EXPECT_EQ("HP LaserJet 4250", p5[1]->text(48, 32));
    EXPECT_EQ(1, p5[1]->word(8));
    EXPECT_EQ("PRINTER7", p11[1]->text(80, 18));
    EXPECT_EQ("OFFICE", p11[1]->text(98, 18));
    EXPECT_EQ(0, p8[2]->word(32));
    EXPECT_EQ(1, p8[3]->word(32));
}

TEST_F(DiscoveryRuns, AStopDropsTheRestAndReportsNothing)
{
    start({"discovery period 100"});
    send(10121, request(1));
    SDatagram d;
    ASSERT_TRUE(m_peer.Receive(&d, 2000));
    send(10121, request(0));
    const std::vector<SDiscoveryReport> rest = reports();
    EXPECT_LE(rest.size(), 1u) << "at most one already on its way";
}

TEST_F(DiscoveryRuns, ListedDevicesAndTheEndStatusReplaceTheStock)
{
    start({"discovery period 1", "discovery device 10.0.0.5 02:00:5e:00:00:05 1 Web_server WEB5 -", "discovery end 5"});
    send(10121, request(1));
    const std::vector<SDiscoveryReport> got = reports();
    ASSERT_EQ(11u + 4u + 1u, got.size());
    EXPECT_EQ(5, got.back().word(0));
    EXPECT_EQ(1, got.back().word(24));
    for (const SDiscoveryReport& r : got) {
        if (r.word(4) == 5) {
            EXPECT_EQ("Web server", r.text(48, 32));
        } else if (r.word(4) == 11) {
            EXPECT_EQ("N/A", r.text(98, 18));
        }
    }
}

struct SBend {
    const char* line;
    int type, port;
    size_t size;
    int32_t index;
    uint32_t cookie;
};

TEST_F(DiscoveryRuns, TheLinesBendTheReports)
{
    const SBend cases[] = {
        {"discovery size 27", 20120, 1002, 27, 0, 0x77},     {"discovery port 1003", 20120, 1003, 116, 0, 0x77},
        {"discovery type 20112", 20112, 1002, 116, 0, 0x77}, {"discovery index 254", 20120, 1002, 116, 254, 0x77},
        {"discovery index -1", 20120, 1002, 116, -1, 0x77},  {"discovery noreply", 20120, 1002, 116, 0, 0},
    };
    for (const SBend& c : cases) {
        SCOPED_TRACE(c.line);
        start({"discovery period 1", "discovery none", "discovery device 10.0.0.5 02:00:5e:00:00:05 0 - - -", c.line});
        send(10121, request(1));
        const std::vector<SDiscoveryReport> got = reports();
        ASSERT_EQ(16u, got.size());
        const SDiscoveryReport* dev = nullptr;
        for (const SDiscoveryReport& r : got) {
            EXPECT_EQ(c.type, r.type);
            EXPECT_EQ(c.port, r.port);
            EXPECT_EQ(c.size, r.payload.size());
            EXPECT_EQ(c.cookie, r.cookie);
            if (!dev && r.word(4) == 2)
                dev = &r;
        }
        if (c.size >= 12) {
            ASSERT_NE(nullptr, dev);
            EXPECT_EQ(c.index, dev->word(8));
        }
        m_daemons.reset();
    }
}

TEST_F(DiscoveryRuns, WithoutTerminatorTheTextsFillTheirFields)
{
    start({"discovery period 1", "discovery noterm"});
    send(10121, request(1));
    int checked = 0;
    for (const SDiscoveryReport& r : reports()) {
        const int32_t phase = r.word(4);
        const size_t from = phase == 11 ? 80 : 48, to = phase == 5 ? 80 : 116;
        if (phase != 2 && phase != 5 && phase != 11)
            continue;
        ++checked;
        for (size_t at = from; at < to; ++at)
            ASSERT_NE(0, r.payload[at]) << "phase " << phase << " byte " << at;
    }
    EXPECT_EQ(15, checked);
}

TEST_F(DiscoveryRuns, BadLinesAreRefused)
{
    start();
    for (const char* line :
         {"discovery device 10.0.0.300 02:00:5e:00:00:05 0 - - -", "discovery device 10.0.0.3 02:00:5e:00:05 0 - - -",
          "discovery end 4", "discovery period -1", "discovery what"})
        EXPECT_NE(0u, m_daemons->Command(line).rfind("ok", 0)) << line;
    EXPECT_EQ(0u, m_daemons->Command("discovery stock").rfind("ok", 0));
}

}  // namespace
