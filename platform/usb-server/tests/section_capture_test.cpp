// The section receiver's capture hardware: the overhead memories behind
// their address and data registers, and the K1/K2 event ring with its
// last-write index, set up through the control interface and read over the
// wire as the engine's samples and evaluations do.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;
using usbsim::test::operator+;

class UsbSection : public ::testing::Test, public CServerFixture {
protected:
    void TearDown() override { EXPECT_EQ(server->Log().Errors(), 0u); }

    // Address (low byte first) to a 16-bit address register, then a read of the
    // data register, on receive page 0x44 (STM-1) or another.
    static Bytes Select(uint8_t page, uint8_t address, uint8_t data, uint16_t index)
    {
        return {0x93,
                page,
                address,
                static_cast<uint8_t>(index),
                0x92,
                static_cast<uint8_t>(address + 1),
                static_cast<uint8_t>(index >> 8),
                0x90,
                data};
    }
};

TEST_F(UsbSection, OverheadMemoriesAnswerTheByteTheirAddressSelects)
{
    // Before a test sets a memory up its data register is a plain byte.
    ASSERT_EQ(Status("poke 0x4403 0x5A"), "ok");
    EXPECT_EQ(Synced(Select(0x44, 0x01, 0x03, 39), 1), (Bytes{0x5A}));

    ASSERT_EQ(Status("soh 0 stm1 39 0x12 0 0 0x34"), "ok");
    ASSERT_EQ(Status("soh 0 stm16 1295 0x77"), "ok");
    ASSERT_EQ(Status("soh 0 trace16 15 0x99"), "ok");
    EXPECT_EQ(Synced(Select(0x44, 0x01, 0x03, 39) + Select(0x44, 0x01, 0x03, 42) + Select(0x44, 0x01, 0x03, 40), 3),
              (Bytes{0x12, 0x34, 0x00}));
    EXPECT_EQ(Synced(Select(0x42, 0x01, 0x03, 1295), 1), (Bytes{0x77}));
    // The STM-16 trace memory has an 8-bit address register.
    EXPECT_EQ(Synced({0x93, 0x42, 0x04, 15, 0x90, 0x05}, 1), (Bytes{0x99}));
    // The other set is its own.
    EXPECT_EQ(Synced(Select(0xC4, 0x01, 0x03, 39), 1), (Bytes{0x00}));

    for (const char* bad : {"soh 0 stm2 0 1", "soh 0 stm16 1296 1", "soh 0 stm1 1023 1 2", "soh 2 stm1 0 1",
                            "soh 0 stm1 0 256", "soh 0 stm1"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
}

TEST_F(UsbSection, ApsRingShowsItsLastWriteAndTheSelectedEntry)
{
    ASSERT_EQ(Status("aps 0 last 2046"), "ok");
    EXPECT_EQ(Status("aps 0 push 0x1234 500"), "ok 2047");
    EXPECT_EQ(Status("aps 0 push 0x5678 501"), "ok 0");
    ASSERT_EQ(Status("aps 0 entry 5 0xABCD 7"), "ok");
    // Last write (high byte first), then the entry the read index selects:
    // value and frame count.
    const Bytes last = {0x91, 0x41, 0x04, 0x90, 0x03};
    const auto entry = [](uint16_t index) {
        return Bytes{0x93,
                     0x41,
                     0x03,
                     static_cast<uint8_t>(index),
                     0x92,
                     0x04,
                     static_cast<uint8_t>(index >> 8),
                     0x90,
                     0x08,
                     0x90,
                     0x07,
                     0x90,
                     0x06,
                     0x90,
                     0x05};
    };
    EXPECT_EQ(Synced(last + entry(2047) + entry(0) + entry(5), 2 + 12),
              (Bytes{0x00, 0x00, 0x12, 0x34, 0x01, 0xF4, 0x56, 0x78, 0x01, 0xF5, 0xAB, 0xCD, 0x00, 0x07}));

    // A feed writes its entries on every tick, across the wrap.
    ASSERT_EQ(Status("aps 0 last 2047"), "ok");
    ASSERT_EQ(Status("aps 0 feed 2 0x100 1"), "ok");
    server->Step(2);
    EXPECT_EQ(Status("aps 0"), "ok 3");
    EXPECT_EQ(Synced(entry(3), 4), (Bytes{0x01, 0x03, 0x01, 0xF9}));  // frame counts run on from 502
    ASSERT_EQ(Status("aps 0 feed 0"), "ok");
    server->Step();
    EXPECT_EQ(Status("aps 0"), "ok 3");

    for (const char* bad :
         {"aps 0 entry 2048 1 1", "aps 0 push 1", "aps 0 last 65536", "aps 0 feed 1 2 3 4", "aps 0 nothing"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
}

}  // namespace
