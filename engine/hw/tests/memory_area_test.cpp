/*
 * Checks how memory areas turn typed reads and writes into the bytes a USB module receives, by
 * running them against a simulated module and comparing its recorded wire bytes and log. Writes
 * gather in a batch on the shared usb object until something ends that batch, so most tests call
 * SendNow, then Barrier, and only then look at the result. The serial tests add threads that flush
 * or load at the same time, to show that a load sequence stays whole. The reset-list and
 * dummy-area tests need no module and look at port shadows and a plain buffer.
 */
#include <atomic>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/hw/DirectArea.h"
#include "engine/hw/DummyArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/SerialArea.h"
#include "engine/hw/UsbArea.h"
#include "engine/hw/tests/support/HwTestSupport.h"

using hwtest::Bytes;
using hwtest::Captured;
using hwtest::Hex;
using usbsim::ELogOp;

namespace {

// All three areas sit on one usb object and so feed the same batch. The serial area starts at
// 0x30, which DTX also reaches as its offset 0x30, so both can address the same module bytes.
class AreaTest : public hwtest::StandInTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first because the areas take usb.get() from it; TearDown goes
        // the other way and drops the areas while the usb object still exists.
        hwtest::StandInTest::SetUp();
        tx = std::make_unique<CPelkeDirectArea>(usb.get(), 0x0, 0x4000, "DTX", "TTTTTT");
        rx = std::make_unique<CPelkeDirectArea>(usb.get(), 0x4000, 0x4000, "DRX", "RRRRRR");
        serial = std::make_unique<CPelkeSerialArea>(usb.get(), 0x30, 6, "SERIAL", "SSSSSS");
    }
    void TearDown() override
    {
        serial.reset();
        rx.reset();
        tx.reset();
        hwtest::StandInTest::TearDown();
    }
    std::unique_ptr<CPelkeDirectArea> tx, rx;
    std::unique_ptr<CPelkeSerialArea> serial;
};

struct ReadCase {
    int width;
    const char* wire;
    uint64_t value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase; without it a failing case would be shown as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << "Read" << c.width;
}

class DirectAreaRead : public AreaTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(DirectAreaRead, HighestByteFirstLittleEndian)
{
    // The area base 0x4000 plus offset 0x10 gives module address 0x4010. The eight bytes all
    // differ, so a swapped or skipped byte changes the result.
    SetRead(0x4010, {0x12, 0xAB, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88});
    uint64_t value = 0;
    switch (GetParam().width) {
    case 8: value = rx->Read8(0x10); break;
    case 16: value = rx->Read16(0x10); break;
    case 32: value = rx->Read32(0x10); break;
    case 64: value = rx->Read64(0x10); break;
    }
    EXPECT_EQ(value, GetParam().value);
    Barrier();
    EXPECT_EQ(Hex(Wire()), GetParam().wire);
}

// In the wire strings 91 carries a full address, 90 only the low address byte while the high one
// stays the same, and 87 ends the batch. For 16 bits, 91 40 11 asks for 0x4011 (0xAB) and 90 10
// for 0x4010 (0x12), which gives 0xAB12.
INSTANTIATE_TEST_SUITE_P(Widths, DirectAreaRead,
                         ::testing::Values(ReadCase{8, "91 40 10 87", 0x12}, ReadCase{16, "91 40 11 90 10 87", 0xAB12},
                                           ReadCase{32, "91 40 13 90 12 90 11 90 10 87", 0x0403AB12},
                                           ReadCase{64, "91 40 17 90 16 90 15 90 14 90 13 90 12 90 11 90 10 87",
                                                    0x88070605'0403AB12ull}));

TEST_F(AreaTest, WritesAreLittleEndianAscendingAndNotFlushed)
{
    // A write is 93 with a full address or 92 with just the low address byte, each followed by the
    // value. Offsets 0x10 to 0x23 share the high byte 00, so one 93 serves them all; 0x130 changes
    // it to 01 and needs a new 93.
    tx->Write8(0x10, 0x01);
    tx->Write16(0x12, 0xBBAA);
    tx->Write32(0x20, 0x11223344);
    tx->Write64(0x130, 0x0807060504030201ull);
    const uint8_t array[3] = {1, 2, 3};
    tx->Write8Array(0x40, array, 3);  // writes nothing
    // Barrier does not flush: the log is still empty after it, and the writes appear once SendNow
    // has ended the batch.
    Barrier();
    EXPECT_TRUE(Ops().empty());
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 00 10 01 92 12 AA 92 13 BB "
                           "92 20 44 92 21 33 92 22 22 92 23 11 "
                           "93 01 30 01 92 31 02 92 32 03 92 33 04 92 34 05 92 35 06 92 36 07 92 37 08 87");
}

TEST_F(AreaTest, HalvesRunInsideTheCallersTransaction)
{
    SetRead(0x4010, {0x34, 0x12});
    SetRead(0x4040, {1, 2, 3, 4, 5});
    SetRead(0x4050, {0xEF, 0xBE, 0xAD, 0xDE});
    uint8_t buffer[5] = {};
    // The PreReads only queue requests, ReadNow sends them together, and the Gathers pick up the
    // answers, so no Gather may come before ReadNow. Read8Array further down needs no caller's
    // lock because it runs a transaction of its own.
    usb->Lock();
    rx->PreRead16(0x10);
    rx->PreRead8Array(0x40, 5);
    rx->PreRead32(0x50);
    usb->ReadNow();
    EXPECT_EQ(rx->Gather16(0x10), 0x1234);
    rx->Gather8Array(0x40, buffer, 5);
    EXPECT_EQ(rx->Gather32(0x50), 0xDEADBEEFu);
    usb->UnLock();
    EXPECT_EQ(Hex(Bytes(buffer, buffer + 5)), "01 02 03 04 05");
    uint8_t again[5] = {};
    EXPECT_EQ(rx->Read8Array(0x40, again, 5), again);
    EXPECT_EQ(Hex(Bytes(again, again + 5)), "01 02 03 04 05");
    Barrier();
    // Two batches: the caller's transaction and the array read.
    std::set<uint32_t> batches;
    for (const auto& e : Ops())
        batches.insert(e.batch);
    EXPECT_EQ(batches.size(), 2u);
}

TEST_F(AreaTest, SerialLoadIsBracketedEvenFromAnEmptyBatch)
{
    // The data bytes go lowest first to 0x30 through 0x33. Then 0x34 gets the strobe 2 << 5 =
    // 0x40, a delay (99) and a 0. The lock 9A and unlock 9B enclose the whole sequence.
    serial->Write32(2, 0x11223344);
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "9A 93 00 30 44 92 31 33 92 32 22 92 33 11 92 34 40 99 92 34 00 9B 87");
    const usbsim::CSerialRegister loaded = server->Module().Serial(0, 2);
    EXPECT_EQ(loaded.value, 0x11223344u);
    EXPECT_EQ(loaded.loads, 1u);
    Mark();
    // This write leaves the batch non-empty with high address byte 00, so the load that follows
    // can use the short 92 form from its first byte. Register 7 gives the strobe 7 << 5 = 0xE0.
    tx->Write8(0x5, 1);
    serial->Write32(7, 0xA5);
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 00 05 01 9A 92 30 A5 92 31 00 92 32 00 92 33 00 92 34 E0 99 92 34 00 9B 87");
    EXPECT_EQ(server->Module().Serial(0, 7).value, 0xA5u);
}

TEST_F(AreaTest, SerialStrobeKeepsItsDelayWhileAnotherThreadFlushes)
{
    // Another thread ends batches all the time; an end of batch between the
    // strobe and its delay would empty the batch, and the delay would be lost.
    // (The gap was a few instructions wide: this run shows the rule holds
    // under load rather than finding that gap reliably.)
    const int loads = 3000;
    std::atomic<bool> loading{true};
    std::thread flusher([&] {
        while (loading.load())
            usb->SendNow();
    });
    // Registers 1 to 4 keep the strobe non-zero (0x20 to 0x80). Register 0 would strobe with 0,
    // which the count below skips as the closing write of a load.
    for (int i = 0; i < loads; ++i)
        serial->Write32(static_cast<uint32_t>(i % 4 + 1), static_cast<uint32_t>(i));
    loading.store(false);
    flusher.join();
    usb->SendNow();
    Barrier();
    int strobes = 0;
    int withoutDelay = 0;
    const std::vector<usbsim::CLogEntry> log = server->Log().Entries(mark);
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].op != ELogOp::Write || log[i].address != 0x34 || log[i].value == 0)
            continue;
        ++strobes;
        // The log places a SerialLoad entry behind the strobe that caused it, so such entries are
        // stepped over to reach the next operation that was really sent.
        size_t next = i + 1;
        while (next < log.size() && log[next].op == ELogOp::SerialLoad)
            ++next;
        // The size check comes first, so a strobe at the very end of the log counts as lacking its
        // delay instead of indexing past the vector.
        withoutDelay += next == log.size() || log[next].op != ELogOp::Delay;
    }
    EXPECT_EQ(strobes, loads);
    EXPECT_EQ(withoutDelay, 0);
}

TEST_F(AreaTest, SerialAreaReadsZeroAndSendsNothing)
{
    // With non-zero bytes in the module, a result of 0 can only come from the serial area itself.
    // The array read returns its buffer pointer but leaves the contents at 7.
    SetRead(0x30, {1, 2, 3, 4, 5});
    uint8_t buffer[2] = {7, 7};
    EXPECT_EQ(serial->Read8(0), 0);
    EXPECT_EQ(serial->Read16(0), 0);
    EXPECT_EQ(serial->Read32(0), 0u);
    EXPECT_EQ(serial->Read64(0), 0u);
    EXPECT_EQ(serial->Read8Array(0, buffer, 2), buffer);
    EXPECT_EQ(buffer[0], 7);
    serial->Write8(0, 1);
    serial->Write16(0, 1);
    serial->Write64(0, 1);
    usb->SendNow();
    Barrier();
    EXPECT_TRUE(Ops().empty()) << Hex(Wire());
}

TEST_F(AreaTest, SerialLoadsOfTwoThreadsNeverInterleave)
{
    // Each load writes one byte value x four times into register x % 7 + 1 (a
    // strobe of 0 latches nothing); a torn sequence latches unequal bytes or
    // the wrong register.
    const int perThread = 3000;
    std::atomic<int> ready{0};
    // Each thread spins until the other has started, so the loads overlap. Thread a uses x from 0
    // to 127 and thread b from 128 to 255, so the two never write the same byte value. For
    // example, x = 200 loads 0xC8C8C8C8 into register 200 % 7 + 1 = 5.
    auto load = [&](int from) {
        ready++;
        while (ready < 2) {
        }
        for (int i = 0; i < perThread; ++i) {
            const int x = from + i % 128;
            serial->Write32(static_cast<uint32_t>(x % 7 + 1), static_cast<uint32_t>(x) * 0x01010101u);
            if (i % 5 == 0)
                usb->SendNow();
        }
    };
    std::thread a(load, 0);
    std::thread b(load, 128);
    a.join();
    b.join();
    usb->SendNow();
    Barrier();
    int loads = 0;
    int torn = 0;
    int depth = 0;
    bool nested = false;
    for (const auto& e : server->Log().Entries(mark)) {
        if (e.op == ELogOp::SerialLoad) {
            ++loads;
            // The low byte names the x this load should belong to; the full value and the register
            // are then recomputed from it, so one foreign byte or a foreign strobe counts as torn.
            const uint32_t x = e.value & 0xFF;
            torn += e.value != x * 0x01010101u || e.reg != x % 7 + 1;
        } else if (e.op == ELogOp::GlobalLock) {
            // A lock that arrives while depth is not 0 means a second load began before the first
            // had unlocked.
            nested |= depth != 0;
            ++depth;
        } else if (e.op == ELogOp::GlobalUnlock) {
            --depth;
        }
    }
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(loads, 2 * perThread);
    EXPECT_EQ(depth, 0);
    EXPECT_FALSE(nested);
}

enum class EWrite { D8, D16, D32, D64, Serial };

struct DebugCase {
    uint8_t mode;
    bool ignored;  // 0x20 on the ignore list
    EWrite write;
    uint32_t offset;
    uint64_t value;
    const char* text;
};

void PrintTo(const DebugCase& c, std::ostream* os)
{
    // Indexed by the EWrite value, so the order here must follow the enum.
    static const char* const kinds[] = {"Write8", "Write16", "Write32", "Write64", "serial Write32"};
    *os << "mode " << int{c.mode} << ' ' << kinds[static_cast<int>(c.write)] << " at " << c.offset
        << (c.ignored ? " ignoring 0x20" : "");
}

class AreaDebug : public AreaTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(AreaDebug, PrintsItsLine)
{
    const DebugCase& c = GetParam();
    // The two branches have different pointer types with no conversion between them; casting one
    // to the base class lets the other convert as well.
    CMemoryArea* area = c.write == EWrite::Serial ? static_cast<CMemoryArea*>(serial.get()) : tx.get();
    area->SetDebug(c.mode);
    if (c.ignored)
        area->AddDebugIgnore(0x20);
    const std::string out = Captured([&] {
        switch (c.write) {
        case EWrite::D8: area->Write8(c.offset, static_cast<uint8_t>(c.value)); break;
        case EWrite::D16: area->Write16(c.offset, static_cast<uint16_t>(c.value)); break;
        case EWrite::D32:
        case EWrite::Serial: area->Write32(c.offset, static_cast<uint32_t>(c.value)); break;
        case EWrite::D64: area->Write64(c.offset, c.value); break;
        }
    });
    EXPECT_EQ(out, c.text);
    usb->SendNow();
    Barrier();
    EXPECT_FALSE(Ops().empty());  // printed or not, the write was queued
}

// Mode 1 prints one line with type, area name, offset and value. Mode 2 prints the area's last
// constructor string and then one line per byte, so 0x1234 at 0x10 gives "o10 34" and "o11 12".
// Modes 0 and 3 print nothing. An ignored offset must match exactly: with 0x20 on the list, a
// write to 0x21 still prints.
INSTANTIATE_TEST_SUITE_P(
    Lines, AreaDebug,
    ::testing::Values(
        DebugCase{0, false, EWrite::D8, 0x10, 5, ""},
        DebugCase{1, false, EWrite::D8, 0x10, 5, ":DEBUG:UINT8:DTX 0x10,0x5;\n"},
        DebugCase{2, false, EWrite::D8, 0x10, 0xAB, "TTTTTT\no10 AB\n"}, DebugCase{3, false, EWrite::D8, 0x10, 5, ""},
        DebugCase{1, false, EWrite::D16, 0x10, 0x1234, ":DEBUG:UINT16:DTX 0x10,0x1234;\n"},
        DebugCase{2, false, EWrite::D16, 0x10, 0x1234, "TTTTTT\no10 34\no11 12\n"},
        DebugCase{1, false, EWrite::D32, 0x20, 0x11223344, ":DEBUG:UINT32:DTX 0x20,0x11223344;\n"},
        DebugCase{2, false, EWrite::D32, 0x20, 0x11223344, "TTTTTT\no20 44\no21 33\no22 22\no23 11\n"},
        DebugCase{3, false, EWrite::D32, 0x20, 0x11223344, ""},
        DebugCase{1, false, EWrite::D64, 0x20, 0x1122334455667788ull, ":DEBUG:UINT64:DTX 0x20,0x55667788;\n"},
        DebugCase{2, false, EWrite::D64, 0x20, 0x1122334455667788ull, ":DEBUG:UINT64:DTX 0x20,0x55667788;\n"},
        DebugCase{1, true, EWrite::D8, 0x20, 5, ""}, DebugCase{2, true, EWrite::D32, 0x20, 5, ""},
        DebugCase{1, true, EWrite::D8, 0x21, 5, ":DEBUG:UINT8:DTX 0x21,0x5;\n"},
        DebugCase{1, true, EWrite::D64, 0x20, 5, ":DEBUG:UINT64:DTX 0x20,0x5;\n"},
        DebugCase{1, false, EWrite::Serial, 2, 0x11223344, ":DEBUG:UINT32:SERIAL 0x2,0x11223344;\n"},
        DebugCase{2, false, EWrite::Serial, 2, 0x11223344, "SSSSSS\no0 44\no1 33\no2 22\no3 40\no3 0\n"}));

TEST(AreaLists, IgnoreListAndResetList)
{
    std::unique_ptr<CUsbArea> usb;
    Captured([&] { usb = std::make_unique<CUsbArea>("", hwtest::UnusedPort()); });
    CPelkeDirectArea area(usb.get(), 0, 0x4000, "DTX", "TTTTTT");
    EXPECT_FALSE(area.IgnoreDebug(0xD32));
    area.AddDebugIgnore(0xD32);
    area.AddDebugIgnore(0xD32);
    EXPECT_TRUE(area.IgnoreDebug(0xD32));
    EXPECT_FALSE(area.IgnoreDebug(0xD33));
    CWOPort8 a(&area, 1, 0x27);
    CWOPort16 b(&area, 2, 0x1234);
    a.Write(0x55);
    b.Write(0x9999);
    // The area reaches the ports built on it: its Reset returns both shadows to the start values
    // from their constructors.
    area.Reset();
    EXPECT_EQ(a.Read(), 0x27);
    EXPECT_EQ(b.Read(), 0x1234);
    Captured([&] { usb.reset(); });
}

// The dummy area leaves the transaction halves to whoever needs them.
class TestDummyArea : public CDummyArea {
public:
    using CDummyArea::CDummyArea;
    // These stubs return 0, so the non-zero reads in the test below also show that Read16, Read32
    // and Read64 take their bytes from the buffer and not through the halves.
    void PreRead8(uint32_t) override {}
    uint8_t Gather8(uint32_t) override { return 0; }
    void PreRead16(uint32_t) override {}
    uint16_t Gather16(uint32_t) override { return 0; }
    void PreRead32(uint32_t) override {}
    uint32_t Gather32(uint32_t) override { return 0; }
    void PreRead64(uint32_t) override {}
    uint64_t Gather64(uint32_t) override { return 0; }
    void PreRead8Array(uint32_t, uint8_t) override {}
    void Gather8Array(uint32_t, uint8_t*, uint8_t) override {}
};

TEST(DummyArea, CopiesLittleEndianAndStaysInsideItsBuffer)
{
    uint8_t memory[20];
    std::memset(memory, 0xEE, sizeof memory);
    uint8_t* buffer = memory + 2;  // 16 bytes, guarded on both sides
    TestDummyArea area(buffer, 16);
    EXPECT_STREQ(area.getName(), "DUMMY");
    // Bytes 6 and 7 are not written before the dump below, so they show 00 there only because
    // Clear has replaced the 0xEE fill.
    area.Clear();
    area.Write32(0, 0x11223344);
    area.Write16(4, 0xBBAA);
    area.Write64(8, 0x0807060504030201ull);
    EXPECT_EQ(Hex(Bytes(buffer, buffer + 16)), "44 33 22 11 AA BB 00 00 01 02 03 04 05 06 07 08");
    EXPECT_EQ(area.Read16(1), 0x2233);
    EXPECT_EQ(area.Read32(8), 0x04030201u);
    EXPECT_EQ(area.Read64(8), 0x0807060504030201ull);
    const uint8_t in[3] = {9, 8, 7};
    area.Write8Array(5, in, 3);
    uint8_t out[3] = {};
    area.Read8Array(5, out, 3);
    EXPECT_EQ(Hex(Bytes(out, out + 3)), "09 08 07");
    // Beyond the end: reads give 0 for the missing bytes, writes stop at the end.
    area.Write32(14, 0xA1A2A3A4);
    // The write at 14 stored A4 and A3 in the last two bytes and dropped A2 and A1; the read fills
    // the two missing bytes with 0.
    EXPECT_EQ(area.Read32(14), 0x0000A3A4u);
    // An offset that wrapped around would land on buffer[-1], which is memory[1], one of the guard
    // bytes checked below.
    area.Write8(0xFFFFFFFF, 1);
    EXPECT_EQ(area.Read8(100), 0);
    EXPECT_EQ(memory[0], 0xEE);
    EXPECT_EQ(memory[1], 0xEE);
    EXPECT_EQ(memory[18], 0xEE);
    EXPECT_EQ(memory[19], 0xEE);
}

}  // namespace
