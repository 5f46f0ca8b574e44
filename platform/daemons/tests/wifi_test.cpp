// The network daemon's WiFi service: a scan reports each listed access point
// then its end; a connect walks the association states (the handshakes for
// WPA) to connected, or ends as the scenario says; a disconnect ends with
// state 8. The global status carries the adapter word the scenario gives.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <cstdio>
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

struct SWiFiReport {
    int32_t type = 0;
    std::vector<uint8_t> payload;
    int32_t word(size_t at) const { return static_cast<int32_t>(le32At(payload, at)); }
    std::string text(size_t at) const { return std::string(reinterpret_cast<const char*>(&payload[at])); }
};

class WiFi : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario)
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    void send(int32_t type, const std::vector<uint8_t>& payload)
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(type, 1003, 0x55, payload)));
    }
    std::vector<SWiFiReport> reports(int quietMs = 600)
    {
        std::vector<SWiFiReport> got;
        SDatagram d;
        while (m_peer.Receive(&d, quietMs)) {
            const int32_t type = static_cast<int32_t>(le32At(d.bytes, 12));
            if (type != 20210 && type != 20211)
                continue;
            got.push_back({type, std::vector<uint8_t>(d.bytes.begin() + kHeader, d.bytes.end())});
        }
        return got;
    }
    static std::vector<uint8_t> connSetup(int32_t connect, const char* type)
    {
        std::vector<uint8_t> s(192, 0);
        s[0] = static_cast<uint8_t>(connect);
        std::memcpy(&s[12], "lab-ap", 6);
        std::memcpy(&s[56], type, std::strlen(type));
        return s;
    }
    std::vector<int32_t> states(const std::vector<SWiFiReport>& got)
    {
        std::vector<int32_t> out;
        for (const SWiFiReport& r : got)
            out.push_back(r.word(12) ? 100 : r.word(20));  // 100: connected
        return out;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(WiFi, AScanReportsEachAccessPointThenItsEnd)
{
    start({"wifi stock", "wifi gap 10", "wifi ap office 6 80 -50 WPA2", "wifi ap guest 11 30 -80 Off"});
    std::vector<uint8_t> setup(40, 0);
    setup[0] = 1;
    send(10210, setup);
    std::vector<SWiFiReport> got = reports();
    // The stock points and the two listed, then the end.
    ASSERT_EQ(5u, got.size());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(220u, got[i].payload.size());
        EXPECT_EQ(static_cast<int32_t>(i + 1), got[i].word(24));
        EXPECT_EQ(4, got[i].word(20));
    }
    EXPECT_EQ("office", got[2].text(28 + 8));
    EXPECT_EQ("WPA2", got[2].text(28 + 88));
    EXPECT_EQ(1, got[4].word(8));
    EXPECT_EQ(0, got[4].word(16));
    // A stop sends nothing.
    setup[0] = 0;
    send(10210, setup);
    EXPECT_TRUE(reports(300).empty());
}

TEST_F(WiFi, AFailedScanReportsOnlyTheFailure)
{
    start({"wifi scan failed", "wifi gap 10"});
    std::vector<uint8_t> setup(40, 0);
    setup[0] = 1;
    send(10210, setup);
    std::vector<SWiFiReport> got = reports();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(1, got[0].word(16));
    EXPECT_EQ(0, got[0].word(8));
}

TEST_F(WiFi, ConnectWalksTheStatesAndDisconnectEnds)
{
    start({"wifi gap 10"});
    send(10211, connSetup(1, "WPA2"));
    std::vector<SWiFiReport> got = reports();
    EXPECT_EQ((std::vector<int32_t>{2, 3, 4, 5, 100}), states(got));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ("lab-ap", got.back().text(32));
    send(10211, connSetup(1, "WEP"));
    EXPECT_EQ((std::vector<int32_t>{2, 3, 100}), states(reports()));
    send(10211, connSetup(0, "WEP"));
    got = reports();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(1, got[0].word(16));
    EXPECT_EQ(8, got[0].word(20));
}

TEST_F(WiFi, TheScenarioGivesAnErrorNoAdapterOrSilence)
{
    start({"wifi gap 10", "wifi connect error"});
    send(10211, connSetup(1, "Off"));
    std::vector<SWiFiReport> got = reports();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(1, got.back().word(16));
    EXPECT_EQ(6, got.back().word(20));
    start({"wifi gap 10", "wifi connect noadapter"});
    send(10211, connSetup(1, "Off"));
    got = reports();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(1, got[0].word(0));
    EXPECT_EQ(0, got[0].word(4));
    EXPECT_EQ(1, got[0].word(20));
    start({"wifi connect silent"});
    send(10211, connSetup(1, "Off"));
    EXPECT_TRUE(reports(300).empty());
}

// The adapter word (byte 112 of the 20000 payload) of the next status.
int32_t nextAdapterWord(CUdpPeer& peer)
{
    SDatagram d;
    while (peer.Receive(&d, 3000))
        if (le32At(d.bytes, 12) == 20000u && d.bytes.size() >= kHeader + 216)
            return static_cast<int32_t>(le32At(d.bytes, kHeader + 112));
    return -100;
}

TEST_F(WiFi, TheStatusAdapterWordFollowsTheScenario)
{
    start({"wifi adapter 1"});
    ASSERT_TRUE(m_peer.Send(m_daemons->EngineAddress(), unitBytes(10000, 0, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(1, nextAdapterWord(m_peer));
    ASSERT_EQ(0u, m_daemons->Command("wifi adapter 0").rfind("ok", 0));
    // One status may have left before the line.
    int32_t word = nextAdapterWord(m_peer);
    if (word == 1)
        word = nextAdapterWord(m_peer);
    EXPECT_EQ(0, word);
    // Without the line the record's word goes out.
    std::vector<uint8_t> record(216, 0);
    record[112] = 7;
    std::string hex;
    for (uint8_t b : record) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    ASSERT_EQ(0u, m_daemons->Command("record 20000 " + hex).rfind("ok", 0));
    ASSERT_EQ(0u, m_daemons->Command("wifi stock").rfind("ok", 0));
    word = nextAdapterWord(m_peer);
    if (word == 0)
        word = nextAdapterWord(m_peer);
    EXPECT_EQ(7, word);
    for (const char* bad : {"wifi adapter 2", "wifi adapter", "wifi adapter yes"})
        EXPECT_EQ(0u, m_daemons->Command(bad).rfind("fail", 0)) << bad;
}

}  // namespace
