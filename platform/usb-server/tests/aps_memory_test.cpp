// The APS sensor memory: the current address that moves on 100 entries a
// tick, the defects the module writes into the entries it passes, and the
// entry the read address selects, set up through the control interface and
// read over the wire as the engine's sample does.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;

class UsbApsMemory : public ::testing::Test, public CServerFixture {
protected:
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    // The current address of a set (page 0x41 or 0xC1), low byte first.
    uint32_t Current(uint8_t page = 0x41)
    {
        const Bytes b = Synced({0x91, page, 0x00, 0x90, 0x01}, 2);
        return b.size() == 2 ? static_cast<uint32_t>(b[0] | b[1] << 8) : 0xFFFFFFFF;
    }
    // The entries from first on, each an address write and a data read.
    Bytes Entries(uint32_t first, size_t count, uint8_t page = 0x41)
    {
        Bytes request;
        for (size_t k = 0; k < count; ++k) {
            const uint32_t a = (first + k) % 16384;
            request =
                request +
                Bytes{0x93, page, 0x01, static_cast<uint8_t>(a), 0x92, 0x02, static_cast<uint8_t>(a >> 8), 0x90, 0x02};
        }
        return Synced(request, count);
    }
};

TEST_F(UsbApsMemory, TheAddressMovesOnAndTheDefectsLandInTheEntriesItPasses)
{
    // Before a test sets the memory up its registers are plain bytes.
    ASSERT_EQ(Status("poke 0x4100 0x5A 0x01"), "ok");
    EXPECT_EQ(Current(), 0x015Au);

    ASSERT_EQ(Status("apsmem 0 address 16380"), "ok");
    EXPECT_EQ(Status("apsmem 0"), "ok 16380");
    EXPECT_EQ(Current(), 16380u);
    ASSERT_EQ(Status("apsmem 0 defect 5 3"), "ok");
    ASSERT_EQ(Status("apsmem 0 defect 150 10"), "ok");
    EXPECT_EQ(Status("apsmem 0"), "ok 16380 5 3 150 10");

    // One tick: 100 entries from 16381 on, past the wrap; ms 5 to 7 are 2 to 4.
    ASSERT_EQ(Status("step"), "ok 0x01 0x01");
    EXPECT_EQ(Current(), 96u);
    EXPECT_EQ(Status("apsmem 0"), "ok 96 50 10");
    EXPECT_EQ(Entries(16381, 8), (Bytes{0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(Entries(5, 2), (Bytes{0, 0}));
    // The next: ms 150 to 159 at 147 to 156.
    ASSERT_EQ(Status("step"), "ok 0x02 0x02");
    EXPECT_EQ(Current(), 196u);
    EXPECT_EQ(Status("apsmem 0"), "ok 196");
    EXPECT_EQ(Entries(146, 12), (Bytes{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));

    // A defect under way shows what is left of it.
    ASSERT_EQ(Status("apsmem 0 defect 90 30"), "ok");
    ASSERT_EQ(Status("step"), "ok 0x03 0x03");
    EXPECT_EQ(Status("apsmem 0"), "ok 296 0 20");

    // The sensor selection the engine writes at the same offset stays a
    // write-plane byte; the read still answers the address.
    EXPECT_EQ(Synced({0x93, 0x41, 0x00, 17}, 0), Bytes{});
    EXPECT_EQ(Status("written 0x4100"), "ok 0x11");
    EXPECT_EQ(Current(), 296u);

    // The other set is its own: still plain.
    EXPECT_EQ(Current(0xC1), 0u);
    ASSERT_EQ(Status("apsmem 1"), "ok 0");
    ASSERT_EQ(Status("step"), "ok 0x04 0x04");
    EXPECT_EQ(Current(0xC1), 100u);
    EXPECT_EQ(Current(), 396u);
}

TEST_F(UsbApsMemory, BadFormsFailAndChangeNothing)
{
    ASSERT_EQ(Status("apsmem 0 address 7"), "ok");
    ASSERT_EQ(Status("apsmem 0 defect 1 2"), "ok");
    for (const char* bad : {"apsmem 0 address 16384", "apsmem 0 address -1", "apsmem 0 defect 1 0",
                            "apsmem 0 defect x 1", "apsmem 0 defect 1", "apsmem 0 defect 86400001 1",
                            "apsmem 0 defect 1 2 3", "apsmem 2", "apsmem 0 bogus", "apsmem 0 address"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
    EXPECT_EQ(Status("apsmem 0"), "ok 7 1 2");
}

}  // namespace
