// The registers the generic receiver reads every tick, set by name: the
// VCXO counter with its increase per tick, the jitter receivers' peaks and
// the equaliser's input level; and the plugged SFP's identity. Read over
// the wire as the engine reads them.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;

class UsbRegisters : public ::testing::Test, public CServerFixture {
protected:
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    std::string Status(const std::string& line)
    {
        std::string answer = server->Control(line);
        answer.pop_back();
        return answer;
    }

    // The little-endian value of width bytes from address, read over the wire.
    uint32_t Read(uint16_t address, int width)
    {
        Bytes request;
        for (int k = width - 1; k >= 0; --k) {
            const uint16_t a = static_cast<uint16_t>(address + k);
            request.insert(request.end(), {0x91, static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a)});
        }
        request.push_back(0x87);
        const Bytes reply = Exchange(request, static_cast<size_t>(width));
        uint32_t value = 0;
        for (uint8_t b : reply)
            value = (value << 8) | b;
        return value;
    }
};

TEST_F(UsbRegisters, VcxoCounterCountsOnByItsRateAndWraps)
{
    EXPECT_EQ(Status("vcxo 1"), "ok 0 0");
    ASSERT_EQ(Status("vcxo 1 204800"), "ok");
    server->Step(3);
    EXPECT_EQ(Status("vcxo 1"), "ok 614400 204800");
    EXPECT_EQ(Read(0x8002, 4), 614400u);
    EXPECT_EQ(Read(0x0002, 4), 0u) << "set 0 has its own counter";
    // A free-running 32-bit counter.
    ASSERT_EQ(Status("poke 0x8002 0xFF 0xFF 0xFF 0xFF"), "ok");
    server->Step();
    EXPECT_EQ(Read(0x8002, 4), 204799u);
    ASSERT_EQ(Status("vcxo 1 0"), "ok");
    server->Step(2);
    EXPECT_EQ(Status("vcxo 1"), "ok 204799 0");
    for (const char* bad : {"vcxo", "vcxo 2 1", "vcxo 0 0x100000000", "vcxo 0 1 2", "vcxo 0 -1"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
}

TEST_F(UsbRegisters, JitterPeaksStandThreeBytesApart)
{
    ASSERT_EQ(Status("jitter 0 pdh 1 0xFFFFFF 0x123456 4"), "ok");
    EXPECT_EQ(Status("jitter 0 pdh"), "ok 1 16777215 1193046 4");
    // Each peak's 32-bit register holds the next peak's low byte above its 24 bits.
    EXPECT_EQ(Read(0x4D80, 4), 0xFF000001u);
    EXPECT_EQ(Read(0x4D83, 4) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Read(0x4D86, 4) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(Read(0x4D89, 3), 4u);
    ASSERT_EQ(Status("jitter 1 sdh 10 20 30 40"), "ok");
    EXPECT_EQ(Read(0xCD66, 3), 30u);
    EXPECT_EQ(Status("jitter 1 sdh"), "ok 10 20 30 40");
    EXPECT_EQ(Status("jitter 0 sdh"), "ok 0 0 0 0");
    for (const char* bad : {"jitter 0", "jitter 0 v4 1 2 3 4", "jitter 0 pdh 1 2 3", "jitter 0 pdh 1 2 3 0x1000000"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
    EXPECT_EQ(Status("jitter 0 pdh"), "ok 1 16777215 1193046 4");
}

TEST_F(UsbRegisters, EqualiserLevelIsOneSixteenBitRegister)
{
    ASSERT_EQ(Status("eqlevel 0 1300"), "ok");
    EXPECT_EQ(Status("eqlevel 0"), "ok 1300");
    EXPECT_EQ(Read(0x4013, 2), 1300u);
    EXPECT_EQ(Status("eqlevel 1"), "ok 0");
    for (const char* bad : {"eqlevel 0 0x10000", "eqlevel 0 1 2", "eqlevel x"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
    EXPECT_EQ(Status("eqlevel 0"), "ok 1300");
}

// Each set's SFP image (transmit 0xE00) holds the plugged module's identity
// from the start, without a cable: an optical interface never reads 0 nm.
TEST_F(UsbRegisters, EachSetsSfpReportsItsIdentityWithoutACable)
{
    for (uint16_t image : {0x0E00, 0x8E00}) {
        SCOPED_TRACE(image);
        std::string vendor;
        for (uint16_t i = 24; i < 39; ++i)
            vendor += static_cast<char>(Read(static_cast<uint16_t>(image + i), 1));
        EXPECT_EQ("STAND-IN OPTICS", vendor);
        EXPECT_EQ(1310u, Read(image + 60, 1) << 8 | Read(image + 61, 1)) << "wavelength, nm, big-endian";
        EXPECT_EQ(2500u, Read(image + 62, 1) * 100) << "nominal rate, Mbit/s";
    }
}

}  // namespace
