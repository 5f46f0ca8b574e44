// The round-trip-delay counters of the stand-in: each burst start of the
// first error generator is a marker, after which a pair set to return it
// shows its count and raises its flag after its ticks; a lost marker never
// raises it; unset pairs and the other set stay plain bytes.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;
using usbsim::test::Read;
using usbsim::test::Write;

// The marker as the injector sends it: the burst start bit cleared, then set.
Bytes Marker(uint16_t generator = 0x0110)
{
    return Write(generator + 9, 0x00) + Write(generator + 9, 0x01);
}

class UsbRtd : public ::testing::Test, public CServerFixture {
protected:
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    // The 32-bit count at address, low byte first; 0xFFFFFFFF for no answer.
    uint32_t Count(uint16_t address)
    {
        Bytes request;
        for (uint16_t k = 0; k < 4; ++k)
            request = request + Read(static_cast<uint16_t>(address + k));
        const Bytes b = Synced(request, 4);
        if (b.size() != 4)
            return 0xFFFFFFFF;
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
    }
    int Flag(uint16_t address)
    {
        const Bytes b = Synced(Read(address), 1);
        return b.size() == 1 ? b[0] : -1;
    }
};

TEST_F(UsbRtd, EachMarkerReturnsTheCountAfterItsTicks)
{
    ASSERT_EQ(Status("rtd 0 first 150359 2"), "ok");
    EXPECT_EQ(Count(0x4C80), 150359u);
    EXPECT_EQ(Flag(0x4C84), 0);
    ASSERT_TRUE(Synced(Marker(), 0).empty());
    ASSERT_EQ(Status("step"), "ok 0x01 0x01");
    EXPECT_EQ(Flag(0x4C84), 0);
    ASSERT_EQ(Status("step"), "ok 0x02 0x02");
    EXPECT_EQ(Flag(0x4C84), 1);
    ASSERT_EQ(Status("step"), "ok 0x03 0x03");
    EXPECT_EQ(Flag(0x4C84), 1);
    // A new count shows at once and leaves the flag as it is.
    ASSERT_EQ(Status("rtd 0 first 1000 2"), "ok");
    EXPECT_EQ(Count(0x4C80), 1000u);
    EXPECT_EQ(Flag(0x4C84), 1);
    // The next marker clears the flag until its own return; clearing the
    // start bit alone is no marker.
    ASSERT_TRUE(Synced(Write(0x0119, 0x00), 0).empty());
    EXPECT_EQ(Flag(0x4C84), 1);
    ASSERT_TRUE(Synced(Write(0x0119, 0x01), 0).empty());
    EXPECT_EQ(Flag(0x4C84), 0);
    ASSERT_EQ(Status("step 2"), "ok 0x05 0x05");
    EXPECT_EQ(Flag(0x4C84), 1);
}

TEST_F(UsbRtd, PairsSetsAndGeneratorsAreTheirOwn)
{
    // Before a test sets a pair its registers are plain bytes.
    ASSERT_EQ(Status("poke 0x4164 0x01"), "ok");
    EXPECT_EQ(Flag(0x4164), 1);
    ASSERT_EQ(Status("rtd 0 second 7 0"), "ok");
    EXPECT_EQ(Flag(0x4164), 0);
    // The second generator's burst is no marker.
    ASSERT_TRUE(Synced(Marker(0x0140), 0).empty());
    EXPECT_EQ(Flag(0x4164), 0);
    // TICKS 0: back at once.
    ASSERT_TRUE(Synced(Marker(), 0).empty());
    EXPECT_EQ(Flag(0x4164), 1);
    EXPECT_EQ(Count(0x4160), 7u);
    // The other set's pairs and generator are untouched.
    EXPECT_EQ(Count(0xCC80), 0u);
    ASSERT_EQ(Status("rtd 1 first 9"), "ok");
    ASSERT_TRUE(Synced(Marker(), 0).empty());
    ASSERT_EQ(Status("step"), "ok 0x01 0x01");
    EXPECT_EQ(Flag(0xCC84), 0);
    ASSERT_TRUE(Synced(Marker(0x8110), 0).empty());
    ASSERT_EQ(Status("step"), "ok 0x02 0x02");
    EXPECT_EQ(Flag(0xCC84), 1);
    EXPECT_EQ(Count(0xCC80), 9u);
}

TEST_F(UsbRtd, ALostMarkerNeverReturns)
{
    ASSERT_EQ(Status("rtd 0 first 500 1"), "ok");
    ASSERT_TRUE(Synced(Marker(), 0).empty());
    ASSERT_EQ(Status("rtd 0 first none"), "ok");
    ASSERT_EQ(Status("step 5"), "ok 0x05 0x05");
    EXPECT_EQ(Flag(0x4C84), 0);
    EXPECT_EQ(Count(0x4C80), 0u);
    ASSERT_TRUE(Synced(Marker(), 0).empty());
    ASSERT_EQ(Status("step 200"), "ok 0xCD 0xCD");
    EXPECT_EQ(Flag(0x4C84), 0);
}

TEST_F(UsbRtd, MalformedLinesFailAndChangeNothing)
{
    ASSERT_EQ(Status("rtd 0 first 42"), "ok");
    const char* const bad[] = {"rtd 0",
                               "rtd 0 third 1",
                               "rtd 0 first",
                               "rtd 0 first -1",
                               "rtd 0 first 1x",
                               "rtd 0 first 4294967296",
                               "rtd 0 first 1 1000001",
                               "rtd 0 first none 1",
                               "rtd 0 first 1 2 3",
                               "rtd 2 first 1"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Status(line).rfind("fail usage: rtd", 0), 0u) << Status(line);
    }
    EXPECT_EQ(Count(0x4C80), 42u);
    EXPECT_NE(server->Control("help").find("rtd SET first|second COUNT [TICKS] | rtd SET first|second none\n"),
              std::string::npos);
}

}  // namespace
