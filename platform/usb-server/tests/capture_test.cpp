// The capture hardware: pulse captures, the wander ring, the audio capture
// and the received voice ring, set up through the control interface and
// read over the wire as the engine's samples and drivers do.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;

class UsbCapture : public ::testing::Test, public CServerFixture {
protected:
    // Every exchange here is well formed.
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }
};

TEST_F(UsbCapture, PulsePointsAreReadByTheirIndex)
{
    ASSERT_EQ(Status("pulse 0 1 points 0 0x1234 0xABCD 7"), "ok");
    ASSERT_EQ(Status("pulse 0 1 points 2047 0xBEEF"), "ok");
    // Per point as the sample sends it: the index (low byte first), then the
    // data word (high byte first).
    auto point = [](uint16_t index) {
        return Bytes{0x93, 0x40, 0x42, static_cast<uint8_t>(index), 0x92, 0x43, static_cast<uint8_t>(index >> 8), 0x90,
                     0x41, 0x90, 0x40};
    };
    EXPECT_EQ(Synced(point(1) + point(0) + point(2047) + point(2) + point(2048), 10),
              (Bytes{0xAB, 0xCD, 0x12, 0x34, 0xBE, 0xEF, 0x00, 0x07, 0x00, 0x00}));
    // The other unit and the other set stay plain registers until set up.
    server->Module().SetRead(0x4030, {0x5A});
    server->Module().SetRead(0xC040, {0x5B});
    EXPECT_EQ(Synced({0x91, 0x40, 0x30, 0x91, 0xC0, 0x40}, 2), (Bytes{0x5A, 0x5B}));
}

TEST_F(UsbCapture, StartPulseCountsOnlyWhenTheOneWasHeld)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::string expected;  // starts, too-short pulses
    };
    const Bytes one = {0x93, 0x40, 0x40, 0x01};
    const Bytes zero = {0x93, 0x40, 0x40, 0x00};
    const std::vector<Case> cases = {
        {"same batch", one + zero + Bytes{0x87}, "ok 0 1"},
        {"delay between", one + Bytes{0x99} + zero + Bytes{0x87}, "ok 1 1"},
        {"two batches", one + Bytes{0x87} + zero + Bytes{0x87}, "ok 2 1"},
        {"global lock is no pause", one + Bytes{0x9A} + zero + Bytes{0x87}, "ok 2 2"},
        {"a 1 left standing", one + Bytes{0x87}, "ok 2 2"},
        {"a repeated 1 keeps the pulse", one + Bytes{0x87} + zero + Bytes{0x87}, "ok 3 2"},
    };
    for (const Case& c : cases) {
        Synced(c.bytes, 0);
        EXPECT_EQ(Status("pulse 0 1"), c.expected) << c.what;
    }
    EXPECT_EQ(Status("pulse 0 0"), "ok 0 0");
}

TEST_F(UsbCapture, WanderRingIsReadSlotBySlotFromItsWriteAddress)
{
    ASSERT_EQ(Status("wander 0 address 510"), "ok");
    ASSERT_EQ(Status("wander 0 push 1 2 3 4 5 6 7 8 9"), "ok 511");
    ASSERT_EQ(Status("wander 0 push 11 12 13 14 15 16 17 18 19"), "ok 0");
    ASSERT_EQ(Status("wander 0 push 21 22 23 24 25 26 27 28 29"), "ok 1");
    EXPECT_EQ(Status("wander 0 slot 511"), "ok 0x0B 0x0C 0x0D 0x0E 0x0F 0x10 0x11 0x12 0x13");
    EXPECT_EQ(Status("wander 0"), "ok 1 0");

    // The write address (high byte first), then records: reading the address
    // rewinds to slot 0, the ninth byte moves on to the next slot.
    Bytes record = {0x90, 0x6E};
    for (uint8_t k = 1; k < 9; ++k)
        record = record + Bytes{0x90, static_cast<uint8_t>(0x6E + k)};
    const Bytes address = {0x91, 0x4D, 0x78, 0x90, 0x77};
    Bytes reply =
        Synced(address + record + record + Bytes{0x90, 0x70} + address + Bytes{0x90, 0x6E}, 2 + 18 + 1 + 2 + 1);
    ASSERT_EQ(reply.size(), 24u);
    EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 2), (Bytes{0x00, 0x01}));
    EXPECT_EQ(Bytes(reply.begin() + 2, reply.begin() + 11), (Bytes{21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(Bytes(reply.begin() + 11, reply.begin() + 20), (Bytes(9, 0)));
    EXPECT_EQ(reply[20], 0);   // slot 2, byte 2
    EXPECT_EQ(reply[23], 21);  // slot 0 again after the address

    // The reset bit restarts the ring at slot 0, once per rising edge.
    Synced({0x93, 0x4D, 0x68, 0x01, 0x92, 0x68, 0x01, 0x92, 0x68, 0x00}, 0);
    EXPECT_EQ(Status("wander 0"), "ok 0 1");
}

TEST_F(UsbCapture, AudioCaptureStreamsItsPointsAndKeepsItsCompleteFlag)
{
    ASSERT_EQ(Status("audio 0 points 0 0x0102 -1 -32768 32767"), "ok");
    ASSERT_EQ(Status("audio 0 complete 1"), "ok");
    const Bytes data = {0x90, 0x73, 0x90, 0x72};  // high byte first; the low byte moves on
    const Bytes readReset = {0x93, 0x00, 0x78, 0x02, 0x99, 0x92, 0x78, 0x00};
    EXPECT_EQ(Synced(readReset + Bytes{0x90, 0x74} + data + data + data, 7),
              (Bytes{0x01, 0x01, 0x02, 0xFF, 0xFF, 0x80, 0x00}));
    EXPECT_EQ(Status("audio 0"), "ok 1 3 0");
    EXPECT_EQ(Synced({0x91, 0x00, 0x73, 0x90, 0x72}, 2), (Bytes{0x7F, 0xFF}));
    // Rewinding the read side keeps the capture; a write reset starts a new one.
    EXPECT_EQ(Synced(readReset + data, 2), (Bytes{0x01, 0x02}));
    Synced({0x93, 0x00, 0x78, 0x01, 0x99, 0x92, 0x78, 0x00}, 0);
    EXPECT_EQ(Status("audio 0"), "ok 0 1 1");
    EXPECT_EQ(Synced({0x91, 0x00, 0x74}, 1), (Bytes{0x00}));
}

TEST_F(UsbCapture, WanderFeedWritesItsRecordsOnEveryTick)
{
    EXPECT_EQ(Status("wander 0 feed"), "ok 0 0 0");
    ASSERT_EQ(Status("wander 0 feed 3 -2"), "ok");
    EXPECT_EQ(Status("wander 0 feed"), "ok 3 -2 1");
    server->Step();
    // Counts -2, -1, 0 as 72-bit two's complement, low byte first.
    EXPECT_EQ(Status("wander 0 slot 0"), "ok 0xFE 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF");
    EXPECT_EQ(Status("wander 0 slot 1"), "ok 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF");
    EXPECT_EQ(Status("wander 0 slot 2"), "ok 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00");
    EXPECT_EQ(Status("wander 0"), "ok 3 0");
    EXPECT_EQ(Status("wander 0 feed"), "ok 3 1 1");

    // Counting on across ticks, and round the ring's end: 3 x 171 = 513.
    ASSERT_EQ(Status("wander 0 feed 3 1000 -1000"), "ok");
    server->Step(171);
    EXPECT_EQ(Status("wander 0"), "ok 4 0");
    // The last record of the last tick: 1000 - 512 x 1000 = -511000 (0xFFF833E8).
    EXPECT_EQ(Status("wander 0 slot 3"), "ok 0xE8 0x33 0xF8 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF");
    // The other set does not move; feed 0 stops.
    EXPECT_EQ(Status("wander 1"), "ok 0 0");
    ASSERT_EQ(Status("wander 0 feed 0"), "ok");
    server->Step(5);
    EXPECT_EQ(Status("wander 0"), "ok 4 0");

    for (const char* bad : {"wander 0 feed 513", "wander 0 feed 1 x", "wander 0 feed 1 2 3 4", "wander 0 feed -1",
                            "wander 0 feed 1 2147483648"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
    EXPECT_EQ(Status("wander 0 feed"), "ok 0 0 1");
}

TEST_F(UsbCapture, AudioCaptureCompletesItsReadyTicksAfterAWriteReset)
{
    EXPECT_EQ(Status("audio 0 ready"), "ok 0");
    ASSERT_EQ(Status("audio 0 ready 16"), "ok");
    EXPECT_EQ(Status("audio 0 ready"), "ok 16");
    const Bytes writeReset = {0x93, 0x00, 0x78, 0x01, 0x99, 0x92, 0x78, 0x00};
    Synced(writeReset, 0);
    server->Step(15);
    EXPECT_EQ(Status("audio 0"), "ok 0 0 1");
    server->Step();
    EXPECT_EQ(Status("audio 0"), "ok 1 0 1");
    server->Step(20);
    EXPECT_EQ(Status("audio 0"), "ok 1 0 1");
    // The next capture takes as long again; without ready ticks only a test completes it.
    Synced(writeReset, 0);
    EXPECT_EQ(Status("audio 0"), "ok 0 0 2");
    server->Step(16);
    EXPECT_EQ(Status("audio 0"), "ok 1 0 2");
    Synced(writeReset, 0);
    server->Step(3);
    ASSERT_EQ(Status("audio 0 ready 0"), "ok");
    server->Step(100);
    EXPECT_EQ(Status("audio 0"), "ok 0 0 3");
}

TEST_F(UsbCapture, AudioToneFillsTheCaptureWithASine)
{
    ASSERT_EQ(Status("audio 0 tone 1000 16384"), "ok");
    // Points 0 to 3 of 16384 sin(2 pi 1000 n / 8000), read as the sample does.
    const Bytes data = {0x90, 0x73, 0x90, 0x72};
    const Bytes readReset = {0x93, 0x00, 0x78, 0x02, 0x99, 0x92, 0x78, 0x00};
    const Bytes reply = Synced(readReset + data + data + data + data, 8);
    ASSERT_EQ(reply.size(), 8u);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const int16_t expected =
            static_cast<int16_t>(std::lround(16384.0 * std::sin(2.0 * M_PI * 1000.0 * n / 8000.0)));
        EXPECT_EQ(static_cast<int16_t>((reply[2 * n] << 8) | reply[2 * n + 1]), expected);
    }
    for (const char* bad : {"audio 0 tone 4001 1", "audio 0 tone 1000 32768", "audio 0 tone 1000", "audio 0 ready x",
                            "audio 0 ready 1 2"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
}

TEST_F(UsbCapture, VoiceRingTakesBytesOnlyOnceItsWriteAddressRuns)
{
    // Auto-increment on and the write address held in reset: the line's
    // bytes are lost.
    Synced({0x93, 0x4C, 0x12, 0x03}, 0);
    EXPECT_EQ(Status("voice 0"), "ok 0 0 1 1");
    EXPECT_EQ(Status("voice 0 push 9 9 9"), "ok 0");
    Synced({0x93, 0x4C, 0x12, 0x01}, 0);
    EXPECT_EQ(Status("voice 0 push 0x10 0x11 0x12 0x13"), "ok 4");
    // The write address (high byte first), then data from read address 1.
    Synced({0x93, 0x4C, 0x10, 0x01, 0x92, 0x11, 0x00}, 0);
    EXPECT_EQ(Synced({0x91, 0x4C, 0x11, 0x90, 0x10, 0x90, 0x12, 0x90, 0x12}, 4), (Bytes{0x00, 0x04, 0x11, 0x12}));
    EXPECT_EQ(Status("voice 0"), "ok 4 3 1 0");
    // Without auto-increment the read address stays.
    Synced({0x93, 0x4C, 0x12, 0x00}, 0);
    EXPECT_EQ(Synced({0x91, 0x4C, 0x12, 0x90, 0x12}, 2), (Bytes{0x13, 0x13}));
}

TEST_F(UsbCapture, BadSettingsFailAndChangeNothing)
{
    ASSERT_EQ(Status("pulse 0 0 points 2046 5 6"), "ok");
    ASSERT_EQ(Status("wander 1 slot 3 1 2 3 4 5 6 7 8 9"), "ok");
    ASSERT_EQ(Status("audio 1 points 8190 -2 -3"), "ok");
    const std::vector<std::string> bad = {
        "pulse",
        "pulse 2 0",
        "pulse 0 2",
        "pulse 0 0 points 2046 1 2 3",
        "pulse 0 0 points 2046 1 0x10000",
        "pulse 0 0 dots 0 1",
        "wander 1 push 1 2 3 4 5 6 7 8",
        "wander 1 push 1 2 3 4 5 6 7 8 9 10",
        "wander 1 slot 512",
        "wander 1 slot 3 1 2 3 4 5 6 7 8 0x100",
        "wander 1 address 0x10000",
        "audio 1 points 8190 1 2 3",
        "audio 1 points 8190 -32769",
        "audio 1 complete 2",
        "voice 0 push 1 0x100",
        "voice -1",
        "voice 0 pull",
    };
    for (const std::string& line : bad)
        EXPECT_EQ(Status(line).rfind("fail ", 0), 0u) << line;
    // Set up unit 0: index 2046 and 2047 still hold 5 and 6.
    EXPECT_EQ(Synced({0x93, 0x40, 0x32, 0xFE, 0x92, 0x33, 0x07, 0x90, 0x30, 0x93, 0x40, 0x32, 0xFF, 0x90, 0x30}, 2),
              (Bytes{5, 6}));
    EXPECT_EQ(Status("wander 1 slot 3"), "ok 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09");
    EXPECT_EQ(Status("wander 1"), "ok 0 0");
    EXPECT_EQ(Status("voice 0"), "ok 0 0 0 0");
    EXPECT_EQ(Status("help").rfind("ok", 0), 0u);
}

}  // namespace
