// The network daemon's packet capture: a start writes a capture file under
// the root and reports it packet by packet, a stop reports state 6; the
// capture lines give a failed start, short reports and another port.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using daemonsim::test::CDaemonsProcess;
using daemonsim::test::CUdpPeer;
using daemonsim::test::kHeader;
using daemonsim::test::le32At;
using daemonsim::test::SDatagram;
using daemonsim::test::unitBytes;

struct SCaptureReport {
    uint32_t cookie = 0;
    int32_t port = 0;
    size_t size = 0;
    std::vector<uint8_t> payload;
    int32_t word(size_t at) const { return static_cast<int32_t>(le32At(payload, at)); }
    std::string file() const { return std::string(reinterpret_cast<const char*>(&payload[4])); }
};

class Capture : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario = {})
    {
        ::unsetenv("KESTA_PCAP_DIR");
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    // 10123 with the run flag; the reports until none comes for 500 ms.
    std::vector<SCaptureReport> command(int32_t run, uint32_t cookie = 0x5150)
    {
        std::vector<uint8_t> setup(140, 0);
        setup[0] = static_cast<uint8_t>(run);
        EXPECT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(10123, 1002, cookie, setup)));
        std::vector<SCaptureReport> got;
        SDatagram d;
        while (m_peer.Receive(&d, 500)) {
            if (le32At(d.bytes, 12) != 20121)
                continue;
            SCaptureReport r;
            r.cookie = le32At(d.bytes, 16);
            r.port = static_cast<int32_t>(le32At(d.bytes, 20));
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            r.size = r.payload.size();
            r.payload.resize(268, 0);
            got.push_back(r);
        }
        return got;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(Capture, TenPacketsGoIntoAValidCaptureFileWhoseRecordsTheReportsName)
{
    start();
    const std::vector<SCaptureReport> reports = command(1);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(3, reports[0].word(0));
    const std::string file = reports[0].file();
    EXPECT_EQ(0u, file.rfind(m_root.path() + "/tmp/pcap/", 0)) << file;
    for (const SCaptureReport& r : reports) {
        EXPECT_EQ(0x5150u, r.cookie);
        EXPECT_EQ(1002, r.port);
        EXPECT_EQ(268u, r.size);
        EXPECT_EQ(file, r.file());
    }

    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(0xA1B2C3D4u, le32At(bytes, 0));
    EXPECT_EQ(2u, le32At(bytes, 4) & 0xFFFF) << "major version";
    EXPECT_EQ(4u, le32At(bytes, 4) >> 16) << "minor version";
    EXPECT_EQ(1u, le32At(bytes, 20)) << "Ethernet";
    // The records one after the other: header of 16 bytes, then the
    // captured length of bytes.
    std::vector<uint32_t> records;
    size_t at = 24;
    while (at + 16 <= bytes.size()) {
        records.push_back(static_cast<uint32_t>(at));
        const uint32_t captured = le32At(bytes, at + 8);
        EXPECT_LE(captured, le32At(bytes, at + 12));
        at += 16 + captured;
    }
    EXPECT_EQ(bytes.size(), at) << "no record cut";
    ASSERT_EQ(10u, records.size());

    // State 4 reports cover the packets in order: each names the offset of
    // its first new packet and their count, the totals grow with them.
    int32_t next = 0;
    for (size_t i = 1; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        const SCaptureReport& r = reports[i];
        EXPECT_EQ(4, r.word(0));
        const int32_t count = r.word(148);
        ASSERT_GE(count, 1);
        ASSERT_LE(next + count, 10);
        EXPECT_EQ(records[size_t(next)], static_cast<uint32_t>(r.word(140)));
        next += count;
        EXPECT_EQ(next, r.word(248)) << "packets so far";
        const uint32_t end =
            size_t(next) < records.size() ? records[size_t(next)] : static_cast<uint32_t>(bytes.size());
        EXPECT_EQ(end, le32At(r.payload, 132)) << "file size so far";
        EXPECT_EQ(0u, le32At(r.payload, 136));
    }
    EXPECT_EQ(10, next);

    const std::vector<SCaptureReport> stop = command(0, 7);
    ASSERT_EQ(1u, stop.size());
    EXPECT_EQ(6, stop[0].word(0));
    EXPECT_EQ(7u, stop[0].cookie);
    EXPECT_EQ(file, stop[0].file());
}

TEST_F(Capture, TheCaptureLinesShapeTheReports)
{
    const struct {
        const char* line;
        int32_t firstState;
        size_t count;
        size_t size;
        int32_t port;
    } cases[] = {
        {"capture fail", 5, 1, 268, 1002},
        {"capture size 267", 3, 4, 267, 1002},
        {"capture port 1003", 3, 4, 268, 1003},
        {"capture packets 0", 3, 1, 268, 1002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        start({c.line, "capture gap 5"});
        const std::vector<SCaptureReport> reports = command(1);
        ASSERT_EQ(c.count, reports.size());
        EXPECT_EQ(c.firstState, reports[0].word(0));
        for (const SCaptureReport& r : reports) {
            EXPECT_EQ(c.size, r.size);
            EXPECT_EQ(c.port, r.port);
        }
        m_daemons->Stop();
    }
}

TEST_F(Capture, AStopEndsTheReportsOfItsCapture)
{
    // The start's state-4 reports a second apart; a stop after the first.
    start({"capture gap 1000"});
    std::vector<uint8_t> setup(140, 0);
    setup[0] = 1;
    ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(10123, 1002, 0x5150, setup)));
    SDatagram d;
    ASSERT_TRUE(m_peer.Receive(&d, 2000));
    ASSERT_EQ(20121u, le32At(d.bytes, 12));
    EXPECT_EQ(3u, le32At(d.bytes, kHeader)) << "the start";
    setup[0] = 0;
    ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(10123, 1002, 0x5150, setup)));
    std::vector<uint32_t> states;
    while (m_peer.Receive(&d, 1500))
        if (le32At(d.bytes, 12) == 20121)
            states.push_back(le32At(d.bytes, kHeader));
    EXPECT_EQ(std::vector<uint32_t>{6}, states) << "nothing of the capture after its stop";
}

TEST_F(Capture, BadCaptureLinesAreRefused)
{
    start();
    for (const char* line : {"capture", "capture packets", "capture packets -1", "capture size x", "capture loud 1"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(0u, m_daemons->Command(line).rfind("fail", 0));
    }
    EXPECT_EQ("ok", m_daemons->Command("capture packets 3"));
}

}  // namespace
