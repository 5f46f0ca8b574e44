// The wire format as the engine's client sends it, from raw bytes.

#include "platform/usb-server/WireParser.h"
#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

using usbsim::CLogEntry;
using usbsim::ELogOp;
using usbsim::test::Bytes;
using usbsim::test::CServerFixture;

class UsbWire : public ::testing::Test, public CServerFixture {
protected:
    usbsim::CModuleModel& Module() { return server->Module(); }

    std::vector<CLogEntry> Ops(ELogOp op)
    {
        std::vector<CLogEntry> out;
        for (const CLogEntry& e : server->Log().Entries())
            if (e.op == op)
                out.push_back(e);
        return out;
    }
};

TEST_F(UsbWire, PageByteCarriesOverWithinABatchAndIsForgottenAtItsEnd)
{
    Module().SetRead(0x0012, {0xA1});
    Module().SetRead(0x0034, {0xA2});
    Module().SetRead(0x2345, {0xA3});
    Module().SetRead(0x2346, {0xA4});
    // Read 0x12 (page 0), read 0x34 on the same page, write 0x56 to 0x178,
    // then a short read that now means page 1.
    Module().SetRead(0x0199, {0xA5});
    EXPECT_EQ(Exchange({0x91, 0x00, 0x12, 0x90, 0x34, 0x93, 0x01, 0x78, 0x56, 0x90, 0x99, 0x87}, 3),
              (Bytes{0xA1, 0xA2, 0xA5}));
    Bytes written;
    Module().GetWritten(0x0178, 1, &written);
    EXPECT_EQ(written, Bytes{0x56});

    // An address beyond 16 bits reaches the server as page 0x23, low byte 0x45.
    EXPECT_EQ(Exchange({0x91, 0x23, 0x45, 0x90, 0x46, 0x87}, 2), (Bytes{0xA3, 0xA4}));

    // After the end of a batch a short read has no page: answered 0, logged.
    EXPECT_EQ(Exchange({0x90, 0x12, 0x91, 0x00, 0x12, 0x87}, 2), (Bytes{0x00, 0xA1}));
    const auto errors = Ops(ELogOp::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("without a page"), std::string::npos) << errors[0].message;

    const auto lines = LogText();
    const std::vector<std::string> expected = {
        "connect",
        "batch 1: read 0x0012 -> 0xA1  (91 00 12)",
        "batch 1: read 0x0034 -> 0xA2  (90 34)",
        "batch 1: write 0x0178 <- 0x56  (93 01 78 56)",
        "batch 1: read 0x0199 -> 0xA5  (90 99)",
        "batch 1: end of batch  (87)",
        "batch 2: read 0x2345 -> 0xA3  (91 23 45)",
        "batch 2: read 0x2346 -> 0xA4  (90 46)",
        "batch 2: end of batch  (87)",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

// The client's 5000-byte buffer: a batch that overflows goes out in
// several sends without 0x87, the page running on between them.
TEST_F(UsbWire, OverflowedBatchKeepsItsPageAcrossSends)
{
    // 4997 bytes: a paged write, 1664 short writes, a delay.
    Bytes first = {0x93, 0x07, 0x00, 0x00};
    for (int i = 1; i <= 1664; ++i)
        first.insert(first.end(), {0x92, static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3)});
    first.push_back(0x99);
    ASSERT_EQ(first.size(), 4997u);
    ASSERT_TRUE(client.Send(first));
    // The next send continues the batch: a short write still on page 7.
    ASSERT_TRUE(client.Send({0x92, 0xFF, 0x5A}));
    // Exactly 5000 bytes, then the lone end of batch in a send of its own.
    ASSERT_TRUE(client.Send({0x87}));
    ASSERT_TRUE(WaitForLog(ELogOp::EndOfBatch));

    Bytes page;
    Module().GetWritten(0x0700, 256, &page);
    EXPECT_EQ(page[0x01], 3);
    EXPECT_EQ(page[0x80], static_cast<uint8_t>(0x80 * 3));
    EXPECT_EQ(page[0xFF], 0x5A);
    const auto writes = Ops(ELogOp::Write);
    ASSERT_EQ(writes.size(), 1666u);
    for (const CLogEntry& e : writes)
        ASSERT_EQ(e.batch, 1u);
    EXPECT_EQ(Ops(ELogOp::EndOfBatch).size(), 1u);
    EXPECT_EQ(server->Log().Errors(), 0u);
}

TEST_F(UsbWire, LoneEndOfBatchIsABatchOfItsOwnAndEndsThePage)
{
    // Reads flushed by another thread's SendNow, then ReadNow's lone 0x87.
    Module().SetRead(0x4010, {0x11, 0x22});
    EXPECT_EQ(Exchange({0x91, 0x40, 0x10, 0x90, 0x11, 0x87}, 2), (Bytes{0x11, 0x22}));
    const uint64_t from = server->Log().NextSeq();
    ASSERT_TRUE(client.Send({0x87}));
    ASSERT_TRUE(WaitForLog(ELogOp::EndOfBatch, from));
    const auto ends = Ops(ELogOp::EndOfBatch);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].batch, 1u);
    EXPECT_EQ(ends[1].batch, 2u);
    EXPECT_EQ(LogText().back(), "batch 2: end of batch  (87)");
    EXPECT_EQ(server->Log().Errors(), 0u);
}

// A tick's wander read: 4608 byte reads in one batch, every reply in
// request order, without the client reading anything before it is done.
TEST_F(UsbWire, ManyReadsAreAnsweredInOrderInOneRoundTrip)
{
    Bytes pattern(0x1200);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    Module().SetRead(0x6000, pattern);
    Bytes batch;
    uint32_t page = 0xFFFFFFFF;
    for (uint32_t i = 0; i < 4608; ++i) {
        const uint32_t a = 0x6000 + i;
        if ((a & 0xFF00) != page) {
            batch.insert(batch.end(), {0x91, static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a)});
            page = a & 0xFF00;
        } else {
            batch.insert(batch.end(), {0x90, static_cast<uint8_t>(a)});
        }
    }
    batch.push_back(0x87);
    EXPECT_EQ(Exchange(batch, 4608), Bytes(pattern.begin(), pattern.begin() + 4608));
    EXPECT_EQ(Ops(ELogOp::Read).size(), 4608u);
}

TEST_F(UsbWire, ReadOnlyAndWriteOnlyRegistersShareAnAddress)
{
    // 0x001: ppPortRxOpticalReg (RO8) and ppPortInterfaceReg (WO8).
    Module().SetRead(0x0001, {0xAA});
    EXPECT_EQ(Exchange({0x93, 0x00, 0x01, 0x55, 0x90, 0x01, 0x87}, 1), Bytes{0xAA});
    Bytes written;
    Module().GetWritten(0x0001, 1, &written);
    EXPECT_EQ(written, Bytes{0x55});

    // The tick at offset 0 is not what ppPortPllClockSetup writes there.
    EXPECT_EQ(Exchange({0x93, 0x00, 0x00, 0x27, 0x90, 0x00, 0x87}, 1), Bytes{0x00});
}

struct CEchoCase {
    uint16_t address;
    bool echoed;
    const char* what;
};

void PrintTo(const CEchoCase& c, std::ostream* os)
{
    char a[8];
    std::snprintf(a, sizeof a, "0x%04X", c.address);
    *os << a << (c.echoed ? "-echoed" : "-not-echoed");
}

class UsbWireEcho : public ::testing::TestWithParam<CEchoCase>, public CServerFixture {};

TEST_P(UsbWireEcho, WritesReachTheReadPlaneOnlyForReadWriteRegisters)
{
    const CEchoCase& c = GetParam();
    server->Module().SetRead(c.address, {0xC3});
    const uint8_t page = static_cast<uint8_t>(c.address >> 8), low = static_cast<uint8_t>(c.address);
    EXPECT_EQ(Exchange({0x93, page, low, 0x3C, 0x90, low, 0x87}, 1),
              Bytes{static_cast<uint8_t>(c.echoed ? 0x3C : 0xC3)})
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    DefaultMap, UsbWireEcho,
    ::testing::Values(CEchoCase{0x0041, true, "ppPortAdcData"}, CEchoCase{0x8041, true, "ppPortAdcData, second port"},
                      CEchoCase{0x0071, true, "ppPortCodecData"}, CEchoCase{0x0E00, true, "ppPortSfpData first byte"},
                      CEchoCase{0x0E46, true, "ppPortSfpData last byte"},
                      CEchoCase{0x0E47, false, "after ppPortSfpData"}, CEchoCase{0x4602, true, "ppPortSdhHpJ1"},
                      CEchoCase{0x4600, false, "ppPortRxMapReg over ppPortSdhHpJ1"},
                      CEchoCase{0xC900, false, "ppPortSdhPlmExpectedVc12, second port"},
                      CEchoCase{0x4C35, true, "ppPortRx2MSaBits last byte"},
                      CEchoCase{0x4C32, false, "ppPortRx2MTsAddr over ppPortRx2MSaBits"},
                      CEchoCase{0x0040, false, "ppPortAdcAddr"}, CEchoCase{0x0030, false, "serial area"}));

TEST_F(UsbWire, ReadWriteSetIsConfigurable)
{
    Module().SetReadWrite(0x1234, 2, true);
    Module().SetReadWrite(0x0041, 1, false);
    Module().SetRead(0x0041, {0x01});
    EXPECT_EQ(Exchange({0x93, 0x12, 0x34, 0x77, 0x92, 0x35, 0x78, 0x90, 0x34, 0x90, 0x35, 0x93, 0x00, 0x41, 0x09, 0x90,
                        0x41, 0x87},
                       3),
              (Bytes{0x77, 0x78, 0x01}));
    Module().ClearReadWrite();
    EXPECT_TRUE(Module().ReadWriteRanges().empty());
    Module().SetDefaultReadWrite();
    EXPECT_TRUE(Module().IsReadWrite(0x0041));
}

// The serial load, byte for byte as a serial area queues it.
TEST_F(UsbWire, SerialLoadsAreLatchedOnTheStrobe)
{
    // Register 2 of "SERIAL" (base 0x30), value 0x11223344, from an empty batch.
    const Bytes load = {0x93, 0x00, 0x30, 0x44, 0x92, 0x31, 0x33, 0x92, 0x32, 0x22, 0x92,
                        0x33, 0x11, 0x92, 0x34, 0x40, 0x99, 0x92, 0x34, 0x00, 0x9B};
    // Register 4 of "SERIAL2" (base 0x8030), bracketed by a global lock.
    const Bytes load2 = {0x9A, 0x93, 0x80, 0x30, 0x0D, 0x92, 0x31, 0x0C, 0x92, 0x32, 0x0B,
                         0x92, 0x33, 0x0A, 0x92, 0x34, 0x80, 0x99, 0x92, 0x34, 0x00, 0x9B};
    Bytes stream = load;
    stream.insert(stream.end(), load2.begin(), load2.end());
    stream.insert(stream.end(), {0x93, 0x00, 0x41, 0x00, 0x90, 0x41, 0x87});  // a read as a barrier
    ASSERT_EQ(Exchange(stream, 1).size(), 1u);

    const auto s = Module().Serial(0, 2);
    EXPECT_EQ(s.value, 0x11223344u);
    EXPECT_EQ(s.loads, 1u);
    EXPECT_EQ(Module().Serial(1, 4).value, 0x0A0B0C0Du);
    EXPECT_EQ(Module().Serial(1, 4).loads, 1u);
    EXPECT_EQ(Module().Serial(1, 2).loads, 0u);
    const auto latched = Ops(ELogOp::SerialLoad);
    ASSERT_EQ(latched.size(), 2u);
    EXPECT_EQ(latched[0].Text(), "batch 1: serial 0x0030 register 2 <- 0x11223344");
    EXPECT_EQ(latched[1].Text(), "batch 1: serial 0x8030 register 4 <- 0x0A0B0C0D");
    const auto lines = LogText();
    EXPECT_EQ(lines[5], "batch 1: write 0x0034 <- 0x40  (92 34 40)");
    EXPECT_EQ(lines[6], "batch 1: serial 0x0030 register 2 <- 0x11223344");
    EXPECT_EQ(lines[7], "batch 1: delay  (99)");
    EXPECT_EQ(lines[9], "batch 1: global unlock  (9B)");
    EXPECT_EQ(lines[10], "batch 1: global lock  (9A)");
}

TEST_F(UsbWire, EepromReadsTheSettableImage)
{
    Bytes image(128);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(0x80 + i);
    EXPECT_EQ(Exchange({0x9C, 0x05}, 1), Bytes{0xFF});  // erased until set
    ASSERT_TRUE(Module().SetEeprom(0, image));
    EXPECT_EQ(Exchange({0x9C, 0x00, 0x9C, 0x7F, 0x9C, 0x05}, 3), (Bytes{0x80, 0xFF, 0x85}));
    EXPECT_FALSE(Module().SetEeprom(100, Bytes(29, 0)));  // beyond the image: nothing changes
    EXPECT_EQ(Module().Eeprom()[100], 0x80 + 100);
    // An address the client never sends is answered 0 and logged; the stream goes on.
    EXPECT_EQ(Exchange({0x9C, 0x80, 0x9C, 0x01}, 2), (Bytes{0x00, 0x81}));
    EXPECT_EQ(server->Log().Errors(), 1u);
    EXPECT_EQ(LogText().back(), "eeprom 0x01 -> 0x81  (9C 01)");
}

TEST_F(UsbWire, CalibrationLockIsGrantedAndReleased)
{
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x01});
    EXPECT_TRUE(Module().CalibrationHeld());
    EXPECT_EQ(Exchange({0x9E, 0x9D}, 1), Bytes{0x01});  // 0x9E has no reply
    const uint64_t from = server->Log().NextSeq();
    ASSERT_TRUE(client.Send({0x9E}));
    ASSERT_TRUE(WaitForLog(ELogOp::CalibrationUnlock, from));
    EXPECT_FALSE(Module().CalibrationHeld());

    // A client that goes away holds nothing.
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x01});
    client.Close();
    ASSERT_TRUE(WaitForLog(ELogOp::Disconnect));
    EXPECT_FALSE(Module().CalibrationHeld());
}

TEST_F(UsbWire, FpgaDownloadIsAcknowledged)
{
    EXPECT_EQ(Module().FpgaImage(), -1);
    EXPECT_EQ(Exchange({0x9F, 0x01}, 1).size(), 1u);
    EXPECT_EQ(Module().FpgaImage(), 1);
    EXPECT_EQ(Exchange({0x9F, 0x02}, 1).size(), 1u);
    EXPECT_EQ(Module().FpgaImage(), 2);
    EXPECT_EQ(Module().FpgaDownloads(), 2u);
    EXPECT_EQ(LogText().back(), "fpga download 2 -> 1  (9F 02)");
    EXPECT_EQ(server->Log().Errors(), 0u);
}

TEST_F(UsbWire, DirectCommandsInsideABatchLeaveItsPageAlone)
{
    Module().SetRead(0x0510, {0x10, 0x11});
    Module().SetEeprom(1, {0xEE});
    EXPECT_EQ(Exchange({0x91, 0x05, 0x10, 0x9C, 0x01, 0x90, 0x11, 0x87}, 3), (Bytes{0x10, 0xEE, 0x11}));
    const auto lines = LogText();
    EXPECT_EQ(lines[2], "eeprom 0x01 -> 0xEE  (9C 01)");
    EXPECT_EQ(lines[3], "batch 1: read 0x0511 -> 0x11  (90 11)");
}

// The parser follows the stream, not the receives: any cut gives the
// same operations, replies and log.
TEST(UsbWireParser, ReceiveBoundariesDoNotMatter)
{
    const Bytes stream = {0x91, 0x00, 0x12, 0x90, 0x34, 0x93, 0x01, 0x78, 0x56, 0x92, 0x79, 0x57, 0x9A,
                          0x99, 0x9B, 0x9C, 0x03, 0x9D, 0x9E, 0x9F, 0x01, 0x90, 0x78, 0x87, 0x87};
    auto run = [&](size_t chunk, Bytes* replies) {
        usbsim::CModuleModel module;
        usbsim::COperationLog log;
        module.SetRead(0x0012, {0x12});
        module.SetRead(0x0034, {0x34});
        module.SetRead(0x0178, {0x78});
        usbsim::CWireParser parser(module, log);
        for (size_t i = 0; i < stream.size(); i += chunk)
            EXPECT_TRUE(parser.Feed(stream.data() + i, std::min(chunk, stream.size() - i), *replies));
        parser.EndOfStream();
        std::vector<std::string> lines;
        for (const CLogEntry& e : log.Entries())
            lines.push_back(e.Text());
        return lines;
    };
    Bytes whole;
    const auto expected = run(stream.size(), &whole);
    EXPECT_EQ(whole, (Bytes{0x12, 0x34, 0xFF, 0x01, 0x01, 0x78}));
    EXPECT_EQ(expected.size(), 14u);
    for (size_t chunk : {1, 2, 3, 5, 7}) {
        Bytes replies;
        EXPECT_EQ(run(chunk, &replies), expected) << "chunk " << chunk;
        EXPECT_EQ(replies, whole) << "chunk " << chunk;
    }
}

}  // namespace
