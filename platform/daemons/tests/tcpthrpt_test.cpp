// The network daemon's TCP throughput runs (10122): a client run reports
// each period for its test time and ends with PASS or a failure variant, a
// server run reports its sessions, and a stop ends either aborted.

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

// A report with the IPC header cut off, so offsets count from the payload's start.
struct SThroughputReport {
    int32_t type = 0;
    std::vector<uint8_t> payload;
    int32_t word(size_t at) const { return static_cast<int32_t>(le32At(payload, at)); }
    // stat is where a statistics block begins; its 64-bit total sits low word first at stat + 12.
    // For the block at 68 these are the words at 80 and 84: 5 and 1 there would give 4294967301.
    uint64_t total(size_t stat) const
    {
        return uint64_t{le32At(payload, stat + 12)} | uint64_t{le32At(payload, stat + 16)} << 32;
    }
};

// The 88-byte request: run 1 starts and 0 stops, client 1 or 0 picks the mode. The host has the 64
// bytes from 16 to 79; the port written at 80 afterwards would overwrite the tail of a longer one.
std::vector<uint8_t> setup(int run, int client, const char* host = "127.0.0.1", int seconds = 3)
{
    std::vector<uint8_t> s(88, 0);
    put(&s, 0, run);
    put(&s, 8, client);
    put(&s, 12, 5001);
    std::memcpy(&s[16], host, std::strlen(host));
    put(&s, 80, 5002);
    put(&s, 84, seconds);
    return s;
}

// Members are destroyed in reverse order, so the daemons end before their root folder goes. The
// peer's socket stays the same when a test starts the daemons again.
class TcpThrptRuns : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario = {"tcpthrpt period 20"})
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    void send(const std::vector<uint8_t>& s)
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(10122, 1002, 0x77, s)));
    }
    // The 20118 and 20119 reports until none comes for 400 ms (at most `most`).
    std::vector<SThroughputReport> reports(size_t most = 1000)
    {
        std::vector<SThroughputReport> got;
        SDatagram d;
        // The 400 ms have to exceed the pause between two reports, or the list ends early.
        // Reaching the given maximum returns at once, without that wait.
        while (got.size() < most && m_peer.Receive(&d, 400)) {
            SThroughputReport r;
            r.type = static_cast<int32_t>(le32At(d.bytes, 12));
            if (r.type != 20118 && r.type != 20119)
                continue;
            EXPECT_EQ(1002u, le32At(d.bytes, 20));
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            EXPECT_EQ(r.type == 20118 ? 168u : 160u, r.payload.size());
            got.push_back(r);
        }
        return got;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(TcpThrptRuns, AThreeSecondClientRunReportsEachSecondThenPass)
{
    start();
    send(setup(1, 1));
    const std::vector<SThroughputReport> got = reports();
    // The reports stand for 0, 1000, 2000 and 3000 in the word at 92, so a run of 3 seconds gives
    // four, and only the last has the word at 4 cleared.
    ASSERT_EQ(4u, got.size());
    uint64_t before = 0;
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const SThroughputReport& r = got[k];
        EXPECT_EQ(20118, r.type);
        EXPECT_EQ(1, r.word(0));
        EXPECT_EQ(k < 3 ? 1 : 0, r.word(4));
        EXPECT_EQ(0, r.word(8));
        EXPECT_EQ(0, r.word(12));
        EXPECT_EQ(0, r.word(20)) << "client mode";
        EXPECT_EQ(5002, r.word(64));
        EXPECT_EQ(k > 0 ? 1 : 0, r.word(68 + 4)) << "the interval";
        EXPECT_EQ(int32_t(1000 * k), r.word(68 + 24));
        if (k > 0) {
            EXPECT_GT(r.total(68), before);
        }
        before = r.total(68);
    }
    const uint8_t local[4] = {127, 0, 0, 1};
    EXPECT_EQ(0, std::memcmp(local, &got[3].payload[44], 4));
    EXPECT_GT(got[3].word(68 + 52), 0) << "a speed";
}

TEST_F(TcpThrptRuns, FailureVariantsSetTheirErrorWord)
{
    // The first case has failures off; its host name alone brings the error word at 32. A send
    // failure ends the run only at the third report, while the others end it with their first.
    const struct {
        const char* line;
        const char* host;
        size_t reports;
        size_t word;
    } cases[] = {
        {"tcpthrpt fail off", "nowhere.example", 1, 32},
        {"tcpthrpt fail resolve", "127.0.0.1", 1, 32},
        {"tcpthrpt fail connect", "127.0.0.1", 1, 36},
        {"tcpthrpt fail send", "127.0.0.1", 3, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        start({"tcpthrpt period 20", c.line});
        send(setup(1, 1, c.host, 4));
        const std::vector<SThroughputReport> got = reports();
        ASSERT_EQ(c.reports, got.size());
        const SThroughputReport& end = got.back();
        EXPECT_EQ(0, end.word(4));
        EXPECT_EQ(1, end.word(8));
        for (size_t w : {32, 36, 40})
            EXPECT_EQ(w == c.word ? 1 : 0, end.word(w)) << w;
        // The old process has to end here: start builds the new object before its reset drops the
        // old one, and both use the same root.
        m_daemons.reset();
    }
}

TEST_F(TcpThrptRuns, AServerRunReportsItsTwoSessionsEachPeriod)
{
    start();
    send(setup(1, 0));
    const std::vector<SThroughputReport> got = reports();
    // Five results, each followed by its two sessions.
    ASSERT_EQ(15u, got.size());
    // Steps by three: a result at i, its sessions at i + 1 and i + 2. Index 3 below is thus the
    // second result, 12 the fifth, and 13 the first session of the fifth.
    for (size_t i = 0; i < got.size(); i += 3) {
        SCOPED_TRACE(i);
        EXPECT_EQ(20118, got[i].type);
        EXPECT_EQ(1, got[i].word(4)) << "the server keeps listening";
        EXPECT_EQ(1, got[i].word(20));
        EXPECT_EQ(2, got[i].word(32));
        EXPECT_EQ(5001, got[i].word(60));
        for (int s = 0; s < 2; ++s) {
            const SThroughputReport& r = got[i + 1 + size_t(s)];
            EXPECT_EQ(20119, r.type);
            EXPECT_EQ(1, r.word(0));
            EXPECT_EQ(2, r.word(20));
            EXPECT_EQ(s, r.word(24));
            EXPECT_EQ(40000 + s, r.word(56));
        }
    }
    EXPECT_EQ(2, got[3].word(36)) << "running sessions";
    EXPECT_EQ(0, got[12].word(36)) << "the sessions finished";
    EXPECT_EQ(0, got[13].word(4));
}

TEST_F(TcpThrptRuns, AStopEndsTheRunAborted)
{
    // The longer period leaves time to stop the 10-second run before it ends by itself.
    start({"tcpthrpt period 150"});
    send(setup(1, 1, "127.0.0.1", 10));
    const std::vector<SThroughputReport> first = reports(2);
    ASSERT_EQ(2u, first.size());
    send(setup(0, 1));
    const std::vector<SThroughputReport> rest = reports();
    ASSERT_FALSE(rest.empty());
    // One periodic report may have been sent before the stop arrived, and the aborted one follows
    // it.
    ASSERT_LE(rest.size(), 2u) << "only what was on its way";
    const SThroughputReport& end = rest.back();
    EXPECT_EQ(0, end.word(4));
    EXPECT_EQ(1, end.word(12));
    EXPECT_EQ(0, end.word(8));
    // With two left, rest[0] is the last periodic report; with one, it is the second of those read
    // before the stop.
    const SThroughputReport& lastSent = rest.size() > 1 ? rest[0] : first.back();
    EXPECT_EQ(lastSent.total(68), end.total(68)) << "the figures of the last report sent";
}

}  // namespace
