// The engine daemon's Bluetooth service: a scan reports the listed devices
// in order and ends as told, a stop cuts it short; a pairing reports in
// progress then paired with its service records, or failed; a stop of the
// pairing and an unpair report their outcome; a paired line reaches each
// heartbeat address; a service detection reports each service record of a
// listed device, then how it ended, or carries the fault it is told.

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

struct SBluetoothReport {
    int32_t type = 0;
    uint32_t cookie = 0;
    std::vector<uint8_t> payload;
    int32_t word(size_t at) const { return static_cast<int32_t>(le32At(payload, at)); }
    std::string text(size_t at) const { return std::string(reinterpret_cast<const char*>(&payload[at])); }
    std::vector<uint8_t> bytes(size_t at, size_t n) const
    {
        return std::vector<uint8_t>(payload.begin() + long(at), payload.begin() + long(at + n));
    }
};

const std::vector<uint8_t> kPhone = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};  // 66-55-44-33-22-11

class Bluetooth : public ::testing::Test {
protected:
    void start(std::vector<std::string> scenario)
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    void send(int32_t type, const std::vector<uint8_t>& payload, uint32_t cookie = 0x77)
    {
        ASSERT_TRUE(m_peer.Send(m_daemons->EngineAddress(), unitBytes(type, 0, cookie, payload)));
    }
    // The Bluetooth reports until none comes for quietMs.
    std::vector<SBluetoothReport> reports(int quietMs = 400)
    {
        std::vector<SBluetoothReport> got;
        SDatagram d;
        while (m_peer.Receive(&d, quietMs)) {
            const int32_t type = static_cast<int32_t>(le32At(d.bytes, 12));
            if (type != 20501 && type != 20502 && type != 20503)
                continue;
            SBluetoothReport r;
            r.type = type;
            r.cookie = le32At(d.bytes, 16);
            r.payload.assign(d.bytes.begin() + kHeader, d.bytes.end());
            got.push_back(r);
        }
        return got;
    }
    static std::vector<uint8_t> scanSetup(int32_t run, int32_t maxResults = 10)
    {
        std::vector<uint8_t> s(28, 0);
        s[0] = static_cast<uint8_t>(run);
        s[8] = 5;
        s[12] = static_cast<uint8_t>(maxResults);
        return s;
    }
    static std::vector<uint8_t> pairSetup(const std::vector<uint8_t>& address)
    {
        std::vector<uint8_t> s(64, 0);
        std::memcpy(&s[12], address.data(), 6);
        return s;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

const std::vector<std::string> kTwoPhones = {
    "adapter plug 1 02-00-5E-00-00-B1 stand-in adapter", "bluetooth device 66-55-44-33-22-11 Field phone",
    "bluetooth device 0A-0B-0C-0D-0E-0F Desk phone",     "bluetooth service 0x1103 channel 3 Dial-up Networking",
    "bluetooth service 0x1105 OBEX Object Push",         "bluetooth gap 20"};

TEST_F(Bluetooth, AScanReportsTheDevicesInOrderThenEndsAsTheScenarioSays)
{
    struct SCase {
        const char* end;
        int32_t maxResults;
        size_t devices;
        size_t failedWord, abortedWord;
    } cases[] = {
        {"finished", 10, 2, 0, 0}, {"aborted", 10, 2, 0, 1}, {"failed", 10, 0, 1, 0}, {"finished", 1, 1, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " max " + std::to_string(c.maxResults));
        std::vector<std::string> scenario = kTwoPhones;
        scenario.push_back(std::string("bluetooth scan ") + c.end);
        start(scenario);
        send(10502, scanSetup(1, c.maxResults), 0x4242);
        const std::vector<SBluetoothReport> got = reports();
        ASSERT_EQ(c.devices + 1, got.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(20502, got[i].type);
            EXPECT_EQ(0x4242u, got[i].cookie);
            EXPECT_EQ(296u, got[i].payload.size());
            EXPECT_EQ(i < c.devices ? 1 : 0, got[i].word(0));
            EXPECT_EQ(int32_t(c.devices), got[i].word(20));
        }
        if (c.devices >= 1) {
            EXPECT_EQ(kPhone, got[0].bytes(32, 6));
            EXPECT_EQ("Field phone", got[0].text(40));
            EXPECT_EQ(0, got[0].word(24));
        }
        if (c.devices == 2) {
            EXPECT_EQ("Desk phone", got[1].text(40));
            EXPECT_EQ(1, got[1].word(24));
        }
        // The end carries the last device again, so the result keeps it.
        EXPECT_EQ(int32_t(c.failedWord), got.back().word(4));
        EXPECT_EQ(int32_t(c.abortedWord), got.back().word(8));
        m_daemons->Stop();
    }
}

TEST_F(Bluetooth, TwentyEightZeroBytesStopARunningScanAndNothingOfItFollows)
{
    std::vector<std::string> scenario = kTwoPhones;
    scenario.push_back("bluetooth gap 300");
    start(scenario);
    send(10502, scanSetup(1));
    SDatagram first;
    ASSERT_TRUE(m_peer.Receive(&first, 2000));
    send(10502, std::vector<uint8_t>(28, 0));
    const std::vector<SBluetoothReport> got = reports(800);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0, got[0].word(0));
    EXPECT_EQ(1, got[0].word(8));
    EXPECT_EQ(0, got[0].word(24));
    EXPECT_EQ(kPhone, got[0].bytes(32, 6));
}

TEST_F(Bluetooth, APairingOfAListedDeviceReportsProgressThenEachServiceRecord)
{
    start(kTwoPhones);
    send(10503, pairSetup(kPhone), 0x99);
    const std::vector<SBluetoothReport> got = reports();
    ASSERT_EQ(3u, got.size());
    EXPECT_EQ(1, got[0].word(0));
    EXPECT_EQ(0, got[0].word(20));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(20503, got[i].type);
        EXPECT_EQ(0x99u, got[i].cookie);
        EXPECT_EQ(280u, got[i].payload.size());
        EXPECT_EQ(1, got[i].word(4));
        EXPECT_EQ(kPhone, got[i].bytes(36, 6));
        EXPECT_EQ("Field phone", got[i].text(44));
        EXPECT_EQ((std::vector<uint8_t>{0xB1, 0, 0, 0x5E, 0, 2}), got[i].bytes(28, 6));
    }
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(0, got[i].word(0));
        EXPECT_EQ(1, got[i].word(20));
        EXPECT_EQ(2, got[i].word(108));
        EXPECT_EQ(int32_t(i - 1), got[i].word(112));
    }
    EXPECT_EQ("Dial-up Networking", got[1].text(116));
    EXPECT_EQ(1, got[1].word(116 + 64));
    EXPECT_EQ(1, got[1].word(116 + 72));
    EXPECT_EQ(0x19, got[1].payload[116 + 80]);
    EXPECT_EQ((std::vector<uint8_t>{0x03, 0x11}), got[1].bytes(116 + 84, 2));
    EXPECT_EQ(3, got[1].word(116 + 160));
    EXPECT_EQ("OBEX Object Push", got[2].text(116));
    EXPECT_EQ(0, got[2].word(116 + 72));
}

TEST_F(Bluetooth, APairingFailsForAnUnlistedDeviceOrWhenTold)
{
    for (const bool told : {false, true}) {
        SCOPED_TRACE(told ? "told" : "unlisted");
        std::vector<std::string> scenario = kTwoPhones;
        if (told)
            scenario.push_back("bluetooth pair failed");
        start(scenario);
        send(10503, pairSetup(told ? kPhone : std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
        const std::vector<SBluetoothReport> got = reports();
        ASSERT_EQ(2u, got.size());
        EXPECT_EQ(1, got[0].word(0));
        EXPECT_EQ(0, got[1].word(0));
        EXPECT_EQ(1, got[1].word(12));
        EXPECT_EQ(0, got[1].word(20));
        m_daemons->Stop();
    }
}

TEST_F(Bluetooth, StopPairReportsAbortedAndDropsThePairingStillQueued)
{
    std::vector<std::string> scenario = kTwoPhones;
    scenario.push_back("bluetooth gap 300");
    start(scenario);
    send(10503, pairSetup(kPhone));
    SDatagram first;
    ASSERT_TRUE(m_peer.Receive(&first, 2000));
    send(10504, std::vector<uint8_t>(64, 0));
    const std::vector<SBluetoothReport> got = reports(800);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0, got[0].word(0));
    EXPECT_EQ(1, got[0].word(16));
    EXPECT_EQ(0, got[0].word(20));
}

TEST_F(Bluetooth, UnpairReportsUnpairedOrNothingWhenDropped)
{
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "answered");
        std::vector<std::string> scenario = kTwoPhones;
        if (dropped)
            scenario.push_back("drop 10505 all");
        start(scenario);
        send(10505, pairSetup(kPhone));
        const std::vector<SBluetoothReport> got = reports();
        if (dropped) {
            EXPECT_TRUE(got.empty());
            EXPECT_TRUE(m_daemons->WaitFor(10505, 1000));
        } else {
            ASSERT_EQ(1u, got.size());
            EXPECT_EQ(0, got[0].word(0));
            EXPECT_EQ(0, got[0].word(4));
            EXPECT_EQ(0, got[0].word(20));
            EXPECT_EQ(kPhone, got[0].bytes(36, 6));
        }
        m_daemons->Stop();
    }
}

TEST_F(Bluetooth, APairedLineReachesEachNewHeartbeatAddressUntilAnUnpair)
{
    std::vector<std::string> scenario = kTwoPhones;
    scenario.push_back("bluetooth paired 66-55-44-33-22-11");
    start(scenario);
    send(10000, std::vector<uint8_t>(12, 0));
    std::vector<SBluetoothReport> got = reports();
    ASSERT_EQ(2u, got.size());
    for (const SBluetoothReport& r : got) {
        EXPECT_EQ(20503, r.type);
        EXPECT_EQ(1, r.word(4));
        EXPECT_EQ(1, r.word(20));
        EXPECT_EQ(kPhone, r.bytes(36, 6));
    }
    send(10505, pairSetup(kPhone));
    ASSERT_EQ(1u, reports().size());
    CUdpPeer later;
    ASSERT_TRUE(later.Send(m_daemons->EngineAddress(), unitBytes(10000, 0, 1, std::vector<uint8_t>(12, 0))));
    SDatagram d;
    while (later.Receive(&d, 400))
        EXPECT_NE(20503u, le32At(d.bytes, 12));
}

TEST_F(Bluetooth, BadBluetoothLinesFailAndChangeNothing)
{
    start(kTwoPhones);
    for (const char* line :
         {"bluetooth", "bluetooth device 66-55-44", "bluetooth service 0 x", "bluetooth service 0x1103 channel 99 x",
          "bluetooth scan sometimes", "bluetooth pair maybe", "bluetooth paired nobody", "bluetooth gap -1",
          "bluetooth stock now", "bluetooth detect", "bluetooth detect finished", "bluetooth detect fault",
          "bluetooth detect fault other"})
        EXPECT_EQ(0u, m_daemons->Command(line).rfind("fail", 0)) << line;
    send(10502, scanSetup(1));
    EXPECT_EQ(3u, reports().size());
}

}  // namespace

namespace {

std::vector<uint8_t> detectRequest(const std::vector<uint8_t>& address)
{
    std::vector<uint8_t> s(16, 0);
    s[0] = 1;
    std::memcpy(&s[8], address.data(), 6);
    return s;
}

TEST_F(Bluetooth, ADetectionReportsEachServiceRecordThenItsEnd)
{
    const struct {
        const char* line;
        std::vector<uint8_t> address;
        size_t reports;
        int32_t failed, aborted;
    } cases[] = {
        {"bluetooth detect accomplished", kPhone, 3, 0, 0},
        {"bluetooth detect failed", kPhone, 3, 1, 0},
        {"bluetooth detect aborted", kPhone, 3, 0, 1},
        {"bluetooth detect accomplished", {1, 2, 3, 4, 5, 6}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> scenario = kTwoPhones;
        scenario.push_back(c.line);
        start(scenario);
        send(10501, detectRequest(c.address), 0x51);
        const std::vector<SBluetoothReport> got = reports();
        ASSERT_EQ(c.reports, got.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(20501, got[i].type);
            EXPECT_EQ(0x51u, got[i].cookie);
            EXPECT_EQ(208u, got[i].payload.size());
            EXPECT_EQ(i + 1 < got.size() ? 1 : 0, got[i].word(0)) << i;
        }
        const SBluetoothReport& end = got.back();
        EXPECT_EQ(c.failed, end.word(4));
        EXPECT_EQ(c.aborted, end.word(8));
        if (c.reports == 1) {
            EXPECT_EQ(0, end.word(36)) << "no record for an unlisted device";
            continue;
        }
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(2, got[i].word(36));
            EXPECT_EQ(int32_t(i), got[i].word(40));
        }
        EXPECT_EQ("Dial-up Networking", got[0].text(44));
        EXPECT_EQ(1, got[0].word(44 + 64));
        EXPECT_EQ(1, got[0].word(44 + 72));
        EXPECT_EQ((std::vector<uint8_t>{0x19, 0, 0, 0, 0x03, 0x11}), got[0].bytes(44 + 80, 6));
        EXPECT_EQ(3, got[0].word(44 + 160));
        EXPECT_EQ("OBEX Object Push", got[1].text(44));
        EXPECT_EQ(1, end.word(40)) << "the last record again";
    }
}

TEST_F(Bluetooth, ADetectionCarriesTheFaultItIsTold)
{
    const struct {
        const char* fault;
        size_t reports;
    } cases[] = {{"index", 4}, {"count", 3}, {"classes", 3}, {"name", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<std::string> scenario = kTwoPhones;
        scenario.push_back(std::string("bluetooth detect fault ") + c.fault);
        start(scenario);
        send(10501, detectRequest(kPhone));
        const std::vector<SBluetoothReport> got = reports();
        ASSERT_EQ(c.reports, got.size());
        const std::string fault = c.fault;
        if (fault == "index") {
            EXPECT_EQ(4, got[2].word(40)) << "beyond the count of 2";
        } else if (fault == "count") {
            EXPECT_EQ(3, got[1].word(36));
        } else if (fault == "classes") {
            EXPECT_EQ(9, got[0].word(44 + 64));
        } else {
            EXPECT_EQ(std::vector<uint8_t>(64, 'N'), got[0].bytes(44, 64));
        }
    }
}

}  // namespace
