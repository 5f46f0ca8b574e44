// The OTU-1 receiver of the stand-in: its memories read through their
// address and data registers on the wire, and the control commands that set
// them, the defect bits, the counters and the label.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CServerFixture;

// Control commands set values on one side and ReadAt fetches them over the wire on the other, so a
// test passes only when both sides agree on where a byte lies.
class UsbOtn : public ::testing::Test, public CServerFixture {
protected:
    UsbOtn() : CServerFixture(CServerFixture::Frozen()) {}
    std::string Control(const std::string& line) { return server->Control(line); }
    // Writes the address register(s), then reads the data register, in one batch.
    uint8_t ReadAt(uint16_t addressRegister, uint16_t address, bool wide, uint16_t dataRegister)
    {
        // The register address goes out high byte first, then the data byte: index 26 for register
        // 0x4E01 is sent as 0x93 0x4E 0x01 0x1A.
        Bytes batch = {0x93, static_cast<uint8_t>(addressRegister >> 8), static_cast<uint8_t>(addressRegister),
                       static_cast<uint8_t>(address)};
        // An index above 255 needs its high byte in the next register up: 504 (0x01F8) puts 0xF8
        // in 0x4E03 and 0x01 in 0x4E04.
        if (wide) {
            const uint16_t high = static_cast<uint16_t>(addressRegister + 1);
            batch.insert(batch.end(), {0x93, static_cast<uint8_t>(high >> 8), static_cast<uint8_t>(high),
                                       static_cast<uint8_t>(address >> 8)});
        }
        // The read must come after the address writes, since they choose the byte that the data
        // register answers with. 0x87 ends the batch so that the reply is sent at once.
        batch.insert(batch.end(),
                     {0x91, static_cast<uint8_t>(dataRegister >> 8), static_cast<uint8_t>(dataRegister), 0x87});
        const Bytes reply = Exchange(batch, 1);
        // No test here expects 0xEE, so a missing reply shows as a mismatch and not as a plausible
        // 0.
        return reply.empty() ? 0xEE : reply[0];
    }
};

// The memory holds 14 columns for each of the 4 rows, at index 14 * (row - 1) + column - 1.
// Columns 15 and 16 are not in it and go to registers of their own.
TEST_F(UsbOtn, OverheadFillsTheMemoryAndTheOpuRegisters)
{
    // Row 2 from column 13: memory columns 13 and 14, RES and JC of row 2, then row 3.
    EXPECT_EQ(Control("otn 0 oh 2 13 0xA1 0xA2 0xA3 0xA4 0xA5"), "ok\n");
    EXPECT_EQ(ReadAt(0x4E01, 14 + 12, false, 0x4E02), 0xA1);
    EXPECT_EQ(ReadAt(0x4E01, 14 + 13, false, 0x4E02), 0xA2);
    EXPECT_EQ(Control("peek 0x4183"), "ok 0xA3\n");
    EXPECT_EQ(Control("peek 0x4186"), "ok 0xA4\n");
    // The run went past column 16 and on to row 3, column 1: 14 * 2 + 0 = 28.
    EXPECT_EQ(ReadAt(0x4E01, 28, false, 0x4E02), 0xA5);
    // Row 4, columns 15 and 16: the PSI and the NJO.
    EXPECT_EQ(Control("otn 0 oh 4 15 0xFE 0x55"), "ok\n");
    EXPECT_EQ(Control("otn 0 label"), "ok 0xFE\n");
    EXPECT_EQ(Control("peek 0x4188"), "ok 0x55\n");
    // Beyond the 56-byte memory: 0.
    EXPECT_EQ(ReadAt(0x4E01, 56, false, 0x4E02), 0x00);
    const std::string shown = Control("otn 0 oh");
    EXPECT_EQ(shown.substr(shown.size() - 10), "0xFE 0x55\n");
    // Row 4, column 16 is the last of the 64 bytes, so a second value has no place and the command
    // is refused.
    EXPECT_EQ(Control("otn 0 oh 4 16 1 2"), "fail usage: otn SET oh [ROW COLUMN BYTE...], ROW 1..4, COLUMN 1..16, "
                                            "within the 64 bytes\n");
    EXPECT_EQ(Control("otn 0 oh 0 1 1").rfind("fail", 0), 0u);
}

TEST_F(UsbOtn, TraceBytesLieEightApartByLevel)
{
    // Byte n of level L lies at 8 * n + L, so these four characters land at 15, 23, 31 and 39, the
    // quoted space included.
    EXPECT_EQ(Control("otn 0 tti 7 1 \"AB C\""), "ok\n");
    EXPECT_EQ(Control("otn 1 tti 0 63 0x7A"), "ok\n");
    EXPECT_EQ(ReadAt(0x4E03, 8 * 1 + 7, true, 0x4E05), 'A');
    EXPECT_EQ(ReadAt(0x4E03, 8 * 3 + 7, true, 0x4E05), ' ');
    EXPECT_EQ(ReadAt(0x4E03, 8 * 4 + 7, true, 0x4E05), 'C');
    EXPECT_EQ(ReadAt(0xCE03, 8 * 63, true, 0xCE05), 0x7A) << "the second set's memory";
    EXPECT_EQ(ReadAt(0x4E03, 8 * 63, true, 0x4E05), 0x00);
    EXPECT_EQ(ReadAt(0x4E03, 512, true, 0x4E05), 0x00) << "beyond the memory";
    EXPECT_EQ(Control("otn 0 tti 7").substr(0, 23), "ok 0x00 0x41 0x42 0x20 ");
    // Refused in turn: a level above 7, a byte above 63, three bytes from 62 that would pass 63,
    // an open quote, and no bytes at all.
    for (const char* bad :
         {"otn 0 tti 8 0 1", "otn 0 tti 0 64 1", "otn 0 tti 0 62 1 2 3", "otn 0 tti 0 1 \"open", "otn 0 tti 0 1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Control(bad).rfind("fail", 0), 0u);
    }
}

TEST_F(UsbOtn, FtflDefectsCountersAndLabel)
{
    EXPECT_EQ(Control("otn 0 ftfl 128 0x34 0x35"), "ok\n");
    EXPECT_EQ(ReadAt(0x4E06, 128, false, 0x4E07), 0x34);
    EXPECT_EQ(ReadAt(0x4E06, 129, false, 0x4E07), 0x35);
    EXPECT_EQ(Control("otn 0 ftfl 129"), "ok 0x35\n");
    EXPECT_EQ(Control("otn 0 ftfl 255 1 2").rfind("fail", 0), 0u);

    EXPECT_EQ(Control("otn 0 defect lom 1"), "ok\n");
    EXPECT_EQ(Control("otn 0 defect odu-ais 1"), "ok\n");
    EXPECT_EQ(Control("otn 0 defect pm-bdi 1"), "ok\n");
    EXPECT_EQ(Control("otn 0 defect pm-bdi 0"), "ok\n");
    EXPECT_EQ(Control("otn 0 defect pm-lck 1"), "ok\n");
    // pm-bdi was set and cleared again, so three defects remain, one bit in each of the three
    // bytes.
    EXPECT_EQ(Control("otn 0"), "ok 0x04 0x02 0x20 label=0x00\n");
    EXPECT_EQ(Control("otn 0 defect nothing 1").rfind("fail usage: otn SET defect lof|", 0), 0u);

    EXPECT_EQ(Control("otn 1 counter corr 0x12345678"), "ok\n");
    EXPECT_EQ(Control("peek 0xCE47 4"), "ok 0x78 0x56 0x34 0x12\n");
    EXPECT_EQ(Control("otn 1 counter corr"), "ok 305419896\n");
    // Per tick, as the hardware counts.
    EXPECT_EQ(Control("script add 0x4E17 4 100"), "ok\n");
    server->Step(3);
    EXPECT_EQ(Control("otn 0 counter sm-bip8"), "ok 300\n");

    EXPECT_EQ(Control("otn 0 label 0x03"), "ok\n");
    EXPECT_EQ(Control("peek 0x4181"), "ok 0x03\n");
    EXPECT_EQ(Control("otn 2 label 1"), "fail usage: otn SET ..., SET 0 or 1\n");
    EXPECT_NE(Control("help").find("otn SET tti LEVEL"), std::string::npos);
}

}  // namespace
