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

// The received J0 lands where each receiver reads it: the mismatch capture
// and the J0 capture of the STM-1 and STM-4 memories, the STM-16 trace
// memory; as one byte, a 16-byte frame with its CRC-7, or 64 bytes.
TEST_F(UsbSection, ReceivedJ0IsWrittenWhereEachReceiverReadsIt)
{
    const auto stm1 = [&](uint8_t page, uint16_t first, size_t count) {
        Bytes request;
        for (size_t k = 0; k < count; ++k)
            request = request + Select(page, 0x01, 0x03, static_cast<uint16_t>(first + k));
        return Synced(request, count);
    };
    const auto stm16 = [&](size_t count) {
        Bytes request;
        for (size_t k = 0; k < count; ++k)
            request = request + Bytes{0x93, 0x42, 0x04, static_cast<uint8_t>(k), 0x90, 0x05};
        return Synced(request, count);
    };
    // "AB" with the frame-start byte: marker bit and the CRC-7 of the frame.
    Bytes ab = {0x80, 'A', 'B'};
    ab.resize(16, 0);
    ASSERT_EQ(Status("j0 0 1 \"AB\""), "ok");
    const Bytes got = stm1(0x44, 448, 16);
    ASSERT_EQ(got.size(), 16u);
    EXPECT_EQ(got[0] & 0x80, 0x80);
    EXPECT_NE(got[0] & 0x7F, 0) << "the CRC-7 of this frame is not 0";
    ab[0] = got[0];
    EXPECT_EQ(got, ab);
    EXPECT_EQ(stm1(0x44, 496, 16), ab);
    // The standard's check value: 15 blanks give the frame-start byte 0xC8.
    ASSERT_EQ(Status("j0 1 1 \"               \""), "ok");
    EXPECT_EQ(stm1(0xC4, 496, 1), (Bytes{0xC8}));
    // Another text, another CRC.
    ASSERT_EQ(Status("j0 0 0 \"AC\" 16"), "ok");
    const uint8_t acStart = stm1(0x44, 448, 1).at(0);
    EXPECT_NE(acStart, ab[0]);

    ASSERT_EQ(Status("j0 1 4 \"Z\" 1"), "ok");
    EXPECT_EQ(stm1(0xC3, 448, 1), (Bytes{'Z'}));
    EXPECT_EQ(stm1(0xC3, 496, 16), Bytes(16, 'Z'));

    const std::string sixtyTwo(62, 'q');
    ASSERT_EQ(Status("j0 0 16 \"" + sixtyTwo + "\" 64"), "ok");
    Bytes sixtyFour(sixtyTwo.begin(), sixtyTwo.end());
    sixtyFour.push_back('\r');
    sixtyFour.push_back('\n');
    EXPECT_EQ(stm16(64), sixtyFour);
    ASSERT_EQ(Status("j0 0 16 \"with blanks\""), "ok");
    const Bytes blanks = stm16(16);
    EXPECT_EQ(Bytes(blanks.begin() + 1, blanks.begin() + 12),
              (Bytes{'w', 'i', 't', 'h', ' ', 'b', 'l', 'a', 'n', 'k', 's'}));

    for (const char* bad : {"j0 0 2 \"AB\"", "j0 0 1 AB", "j0 0 1 \"AB\" 15", "j0 0 1 \"AB\" 1",
                            "j0 0 1 \"0123456789abcdef\"", "j0 2 1 \"AB\"", "j0 0 1", "j0 0 1 \"AB\" x"})
        EXPECT_EQ(Status(bad).rfind("fail ", 0), 0u) << bad;
    // A refused line changed nothing.
    EXPECT_EQ(stm1(0x44, 448, 3), (Bytes{acStart, 'A', 'C'}));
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
