// The network daemon's ARP probe of one sub-index from the host table: a
// record in progress, then the finished one with the host's time and MAC,
// or with time 0 after the scaled time-out; a hung address never
// finishes; a stop or a new request drops what the probe has not sent.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <chrono>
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

struct SRecord {
    int32_t port = 0;
    size_t size = 0;
    std::vector<uint8_t> payload;
    long ms = 0;  // after the request
    int32_t word(size_t at) const { return static_cast<int32_t>(le32At(payload, at)); }
};

class ArpProbe : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario)
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    // The request of sub-index 192.168.0.index.
    void probe(int run, int index, int timeout, size_t size = 36)
    {
        std::vector<uint8_t> r(size, 0);
        if (size >= 36) {
            put(&r, 0, run);
            put(&r, 4, index);
            put(&r, 8, timeout);
            const uint8_t target[4] = {192, 168, 0, static_cast<uint8_t>(index)};
            std::memcpy(&r[16], target, 4);
        }
        m_sent = std::chrono::steady_clock::now();
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(10113, 1002, 0x55, r)));
    }
    // The records until none comes for quietMs.
    std::vector<SRecord> records(int quietMs = 400)
    {
        std::vector<SRecord> got;
        SDatagram d;
        while (m_peer.Receive(&d, quietMs)) {
            if (static_cast<int32_t>(le32At(d.bytes, 12)) != 20111)
                continue;
            SRecord r;
            r.port = static_cast<int32_t>(le32At(d.bytes, 20));
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            r.size = r.payload.size();
            r.ms = static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_sent)
                    .count());
            got.push_back(r);
        }
        return got;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
    std::chrono::steady_clock::time_point m_sent;
};

TEST_F(ArpProbe, AHostAnswersInItsTimeWithItsMacAfterARecordInProgress)
{
    start({"arp host 7 200000 00:1A:2B:3C:4D:5E"});
    probe(1, 7, 3);
    const std::vector<SRecord> got = records();
    ASSERT_EQ(2u, got.size());
    for (const SRecord& r : got) {
        EXPECT_EQ(48u, r.size);
        EXPECT_EQ(1002, r.port);
        EXPECT_EQ(7, r.word(8));
        const uint8_t target[4] = {192, 168, 0, 7};
        EXPECT_EQ(0, std::memcmp(target, &r.payload[16], 4));
    }
    EXPECT_EQ(1, got[0].word(0));
    EXPECT_EQ(0, got[0].word(36));
    EXPECT_GE(got[0].ms, 40);
    EXPECT_EQ(0, got[1].word(0));
    EXPECT_EQ(200000, got[1].word(36));
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_EQ(0, std::memcmp(mac, &got[1].payload[40], 6));
    EXPECT_GE(got[1].ms, 190);
}

TEST_F(ArpProbe, NoHostFinishesAfterTheScaledTimeOutWithTimeZero)
{
    start({"arp host 7 1000 00:1A:2B:3C:4D:5E", "arp second 100"});
    probe(1, 8, 3);
    const std::vector<SRecord> got = records(600);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(1, got[0].word(0));
    EXPECT_EQ(0, got[1].word(0));
    EXPECT_EQ(8, got[1].word(8));
    EXPECT_EQ(0, got[1].word(36));
    EXPECT_EQ(std::vector<uint8_t>(6, 0),
              std::vector<uint8_t>(got[1].payload.begin() + 40, got[1].payload.begin() + 46));
    EXPECT_GE(got[1].ms, 290) << "three seconds of 100 ms";
}

TEST_F(ArpProbe, AHungAddressNeverFinishesAndAStopOrANewRequestDropsTheRest)
{
    start({"arp host 3 300000 02:00:00:00:00:03", "arp hang 4", "arp second 50"});
    probe(1, 4, 2);
    std::vector<SRecord> got = records(400);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(1, got[0].word(0));

    // The stop comes before the host's first record: nothing at all.
    probe(1, 3, 2);
    probe(0, 0, 0);
    EXPECT_TRUE(records(500).empty());
    // A new request ends the one before.
    probe(1, 3, 2);
    probe(1, 5, 2);
    got = records(400);
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(5, got[0].word(8));
    EXPECT_EQ(5, got[1].word(8));
    // A request cut short is no probe.
    probe(1, 3, 2, 20);
    EXPECT_TRUE(records(500).empty());
}

TEST_F(ArpProbe, TheArpLinesAndTheScenariosOwnAnswer)
{
    start({});
    struct {
        const char* line;
        bool ok;
    } lines[] = {{"arp host 1 1500 00:1A:2B:3C:4D:5E", true},
                 {"arp host 2 1500 00-1a-2b-3c-4d-5f", true},
                 {"arp host 1 0 00:1A:2B:3C:4D:5E", false},
                 {"arp host 1 10 00:1A:2B:3C:4D", false},
                 {"arp host 1 10 00:1A:2B:3C:4D:5G", false},
                 {"arp host x 10 00:1A:2B:3C:4D:5E", false},
                 {"arp none 2", true},
                 {"arp hang 9", true},
                 {"arp second 60001", false},
                 {"arp second 0", true},
                 {"arp stock", true},
                 {"arp", false}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        const std::string status = m_daemons->Command(l.line);
        EXPECT_EQ(l.ok, status.rfind("ok", 0) == 0) << status;
    }
    // A scenario's answer sends its record instead, as before.
    ASSERT_EQ("ok 48", m_daemons->Command("record 20111 " + std::string(96, '0')));
    ASSERT_EQ("ok", m_daemons->Command("answer 10113 20111"));
    probe(1, 1, 3);
    const std::vector<SRecord> got = records();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0, got[0].word(0));
}

}  // namespace
