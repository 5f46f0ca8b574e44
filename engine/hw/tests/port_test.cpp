/*
 * Checks register ports and the bit fields laid over them: what a read returns, which bits a write
 * changes and which bytes go to the simulated USB module. A field works through its parent port.
 * It takes the parent's current value, replaces its own bits and writes the whole register back,
 * and that value comes from a shadow for write-only ports and from the module for read-write ones.
 * Queued writes reach the log only after the batch ends, so the tests flush and pass a Barrier
 * before comparing. The last two tests let two threads change neighbouring fields of one register
 * and look for lost updates.
 */
#include <atomic>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/hw/BitPorts.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "engine/hw/tests/support/HwTestSupport.h"

using hwtest::Bytes;
using hwtest::Captured;
using hwtest::Hex;
using usbsim::ELogOp;

namespace {

// Ports on the receive area at 0x4000 of the stand-in.
class PortTest : public hwtest::StandInTest {
protected:
    void SetUp() override
    {
        // The base SetUp provides usb, which the area needs; TearDown drops the area before the
        // base class takes usb away.
        hwtest::StandInTest::SetUp();
        area = std::make_unique<CPelkeDirectArea>(usb.get(), 0x4000, 0x4000, "DRX", "RRRRRR");
    }
    void TearDown() override
    {
        area.reset();
        hwtest::StandInTest::TearDown();
    }
    std::set<uint32_t> Batches()
    {
        std::set<uint32_t> batches;
        for (const auto& e : Ops())
            batches.insert(e.batch);
        return batches;
    }
    std::unique_ptr<CPelkeDirectArea> area;
};

TEST_F(PortTest, WriteOnlyPortAnswersFromItsShadow)
{
    CWOPort8 port(area.get(), 0x10, 39);
    // The module would answer 0x99 here, so a port that asked it instead of its shadow would give
    // itself away.
    SetRead(0x4010, {0x99});
    EXPECT_EQ(port.Read(), 39);
    port.Write(0x42);
    EXPECT_EQ(port.Read(), 0x42);
    usb->Lock();
    port.PreRead();  // queues nothing
    usb->ReadNow();
    EXPECT_EQ(port.Gather(), 0x42);
    usb->UnLock();
    // Reset touches the shadow alone: the port answers 39 again while the last value sent to the
    // module is still 0x42.
    port.Reset();
    EXPECT_EQ(port.Read(), 39);
    port.SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 40 10 42 87");  // Reset wrote nothing
    CWOPort32 wide(area.get(), 0x20, 0xA1B2C3D4);
    EXPECT_EQ(wide.Read(), 0xA1B2C3D4u);
}

TEST_F(PortTest, ReadOnlyPortRefusesWrites)
{
    CROPort8 port(area.get(), 0x31);
    CROPort32 wide(area.get(), 0x34);
    SetRead(0x4031, {0x5C});
    SetRead(0x4034, {1, 2, 3, 4});
    const std::string out = Captured([&] {
        port.Write(1);
        wide.Write(1);
    });
    // The message gives the offset inside the area in hex, 31 and not 4031. The SendNow further
    // down is there so that a write queued by mistake would show in the log.
    EXPECT_EQ(out, "Write made to Read Only Address 31\nWrite made to Read Only Address 34\n");
    EXPECT_EQ(port.Read(), 0x5C);
    EXPECT_EQ(wide.Read(), 0x04030201u);
    usb->SendNow();
    Barrier();
    for (const auto& e : Ops())
        EXPECT_NE(e.op, ELogOp::Write) << e.Text();
}

TEST_F(PortTest, SixteenBitsAsTwoByteReads)
{
    CROPort16_8 port(area.get(), 0x40);
    SetRead(0x4040, {0x34, 0x12});
    // Read fetches the two bytes in separate transactions, so they may come from different moments
    // if the register changes in between. PreRead and Gather inside the caller's lock put both
    // requests into one batch. Either way the result is 0x12 << 8 | 0x34.
    EXPECT_EQ(port.Read(), 0x1234);
    Barrier();
    EXPECT_EQ(Hex(Wire()), "91 40 41 87 91 40 40 87");  // two transactions, high byte first
    Mark();
    usb->Lock();
    port.PreRead();
    usb->ReadNow();
    EXPECT_EQ(port.Gather(), 0x1234);
    usb->UnLock();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "91 40 41 90 40 87");
}

TEST_F(PortTest, ArrayRangesReadOneTransactionPerByte)
{
    CRWPort8Array array(area.get(), 0x100, 8);
    EXPECT_EQ(array.getCount(), 8u);
    SetRead(0x4102, {0xA, 0xB, 0xC, 0xD});
    uint8_t buffer[4] = {};
    // The arguments are buffer, count and first element: four elements from element 2 on, which is
    // 0x4102. PreRead below takes count and first element, so (2, 3) asks for 0x4103 and 0x4104 in
    // a single batch.
    array.Read(buffer, 4, 2);
    EXPECT_EQ(Hex(Bytes(buffer, buffer + 4)), "0A 0B 0C 0D");
    Barrier();
    EXPECT_EQ(Hex(Wire()), "91 41 02 87 91 41 03 87 91 41 04 87 91 41 05 87");
    Mark();
    usb->Lock();
    array.PreRead(2, 3);
    usb->ReadNow();
    array.Gather(buffer, 2, 3);
    usb->UnLock();
    EXPECT_EQ(buffer[0], 0xB);
    EXPECT_EQ(buffer[1], 0xC);
    const uint8_t values[3] = {7, 8, 9};
    array.Write(values, 3, 1);
    array.Write(10u, 0x55);  // not bounded by the element count
    array.SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "91 41 03 90 04 87 93 41 01 07 92 02 08 92 03 09 92 0A 55 87");
}

struct MaskCase {
    int kind;  // 8: CBitPort8, 816: CBitPort8_16, 16: CBitPort16, 832: CBitPort8_32
    uint8_t first;
    uint8_t width;
    uint32_t mask;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << " first " << int{c.first} << " width " << int{c.width};
}

class BitFieldMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(BitFieldMask, CoversItsBits)
{
    std::unique_ptr<CUsbArea> usb;
    Captured([&] { usb = std::make_unique<CUsbArea>("", hwtest::UnusedPort()); });
    // A mask follows from the field's position alone, so no module is needed, and it does not
    // matter that the three ports share offset 0, since nothing is written.
    CPelkeDirectArea area(usb.get(), 0, 0x4000, "DTX", "TTTTTT");
    CWOPort8 p8(&area, 0, 0);
    CWOPort16 p16(&area, 0, 0);
    CWOPort32 p32(&area, 0, 0);
    const MaskCase& c = GetParam();
    uint32_t mask = 0;
    switch (c.kind) {
    case 8: mask = CBitPort8(&p8, c.first, c.width).getMask(); break;
    case 816: mask = CBitPort8_16(&p16, c.first, c.width).getMask(); break;
    case 16: mask = CBitPort16(&p16, c.first, c.width).getMask(); break;
    case 832: mask = CBitPort8_32(&p32, c.first, c.width).getMask(); break;
    }
    EXPECT_EQ(mask, c.mask);
    Captured([&] { usb.reset(); });
}

// A field is cut off at the top of its register: first 6 and width 3 in a byte keep bits 6 and 7,
// 0xC0, and a field that starts above the register has mask 0. A width of 8 or more in CBitPort8
// covers the whole byte wherever it starts (5, 9 gives 0xFF), while CBitPort8_32 keeps its start,
// so 31, 40 gives just bit 31.
INSTANTIATE_TEST_SUITE_P(Table, BitFieldMask,
                         ::testing::Values(MaskCase{8, 3, 2, 0x18}, MaskCase{8, 0, 1, 0x01}, MaskCase{8, 0, 8, 0xFF},
                                           MaskCase{8, 5, 9, 0xFF}, MaskCase{8, 6, 3, 0xC0}, MaskCase{8, 9, 2, 0x00},
                                           MaskCase{816, 12, 8, 0xF000}, MaskCase{816, 4, 4, 0x00F0},
                                           MaskCase{16, 4, 12, 0xFFF0}, MaskCase{16, 0, 16, 0xFFFF},
                                           MaskCase{16, 15, 4, 0x8000}, MaskCase{832, 28, 8, 0xF0000000},
                                           MaskCase{832, 0, 32, 0xFFFFFFFF}, MaskCase{832, 31, 40, 0x80000000},
                                           MaskCase{832, 200, 3, 0}));

TEST_F(PortTest, FieldOfWriteOnlyRegisterWorksOnTheShadow)
{
    // The bit just above each field is clear, so a value that spilled into
    // it would show.
    CWOPort8 reg(area.get(), 0x50, 0x07);
    CBitPort8 field(&reg, 3, 2);
    EXPECT_EQ(field.Read(), 0);
    // The field has mask 0x18, so 3 << 3 turns 0x07 into 0x1F. The next write, 6, is cut to 2 and
    // gives 0x07 | 0x10 = 0x17.
    field.Write(3);
    EXPECT_EQ(reg.Read(), 0x1F);
    field.Write(0x06);  // bits above the width are dropped
    EXPECT_EQ(reg.Read(), 0x17);
    EXPECT_EQ(field.Read(), 2);
    CBitPort8 whole(&reg, 2, 8);  // covers the byte: (value << 2) & 0xFF
    EXPECT_EQ(whole.Read(), 0x17 >> 2);
    CBitPort8 top(&reg, 6, 3);  // mask 0xC0
    // 7 << 6 is 0x1C0; the mask leaves 0xC0, and 0x17 | 0xC0 is 0xD7.
    top.Write(7);
    EXPECT_EQ(reg.Read(), 0xD7);
    field.SendNow();  // forwarded to the parent: ends the batch
    Barrier();
    // Each field write sends the full register byte, so the module sees 1F, 17 and D7 in turn.
    EXPECT_EQ(Hex(Wire()), "93 40 50 1F 92 50 17 92 50 D7 87");

    CWOPort32 wide(area.get(), 0x60, 0x11223344);
    CBitPort8_32 high(&wide, 24, 8);
    EXPECT_EQ(high.Read(), 0x11);
    high.Write(0xAB);
    EXPECT_EQ(wide.Read(), 0xAB223344u);
    CWOPort16 half(area.get(), 0x70, 0x000F);
    CBitPort16 mid(&half, 4, 8);
    CBitPort8_16 upper(&half, 8, 8);
    // mid covers bits 4 to 11 and upper bits 8 to 15, so they overlap and see each other's changes
    // through the shared shadow. After upper writes 0x12 the register is 0x12FF, and mid reads
    // bits 4 to 11 of it, 0x2F.
    mid.Write(0x1FF);  // the ninth bit is dropped
    EXPECT_EQ(half.Read(), 0x0FFFu);
    EXPECT_EQ(upper.Read(), 0x0F);
    upper.Write(0x12);
    EXPECT_EQ(half.Read(), 0x12FFu);
    EXPECT_EQ(mid.Read(), 0x2F);
}

// Every field kind on a register that reads 0, written with a value one bit
// wider than the field: only the field's own bits may change.
struct SSpillCase {
    int kind;  // 8: CBitPort8, 816: CBitPort8_16, 16: CBitPort16, 832: CBitPort8_32
    uint8_t first;
    uint8_t width;
};

class BitFieldSpill : public PortTest, public ::testing::WithParamInterface<SSpillCase> {};

TEST_P(BitFieldSpill, ValueWiderThanTheFieldStaysInIt)
{
    const SSpillCase& c = GetParam();
    // For first 3 and width 2 the value is 7 and the expected register is 3 << 3 = 0x18; a result
    // of 0x38 would mean the extra bit had spilled.
    const uint32_t value = (1u << (c.width + 1)) - 1;  // the field's bits and the one above
    const uint32_t expected = ((1u << c.width) - 1) << c.first;
    uint32_t got = 0;
    switch (c.kind) {
    case 8: {
        CWOPort8 reg(area.get(), 0xC0, 0);
        CBitPort8(&reg, c.first, c.width).Write(static_cast<uint8_t>(value));
        got = reg.Read();
        break;
    }
    case 816: {
        CWOPort16 reg(area.get(), 0xC0, 0);
        CBitPort8_16(&reg, c.first, c.width).Write(static_cast<uint8_t>(value));
        got = reg.Read();
        break;
    }
    case 16: {
        CWOPort16 reg(area.get(), 0xC0, 0);
        CBitPort16(&reg, c.first, c.width).Write(static_cast<uint16_t>(value));
        got = reg.Read();
        break;
    }
    default: {
        CWOPort32 reg(area.get(), 0xC0, 0);
        CBitPort8_32(&reg, c.first, c.width).Write(static_cast<uint8_t>(value));
        got = reg.Read();
        break;
    }
    }
    EXPECT_EQ(got, expected) << "kind " << c.kind << " first " << int{c.first} << " width " << int{c.width};
}

// The widths stay at 7 or less for fields written with a uint8_t and at 15 or less for uint16_t.
// One more and the cast would strip the extra bit before the field saw it, so the case would prove
// nothing.
INSTANTIATE_TEST_SUITE_P(Table, BitFieldSpill,
                         ::testing::Values(SSpillCase{8, 0, 1}, SSpillCase{8, 3, 2}, SSpillCase{8, 1, 6},
                                           SSpillCase{816, 4, 4}, SSpillCase{816, 0, 7}, SSpillCase{16, 4, 8},
                                           SSpillCase{16, 0, 15}, SSpillCase{832, 8, 4}, SSpillCase{832, 20, 7}));

TEST_F(PortTest, FieldOfReadWriteRegisterReadsTheModuleFirst)
{
    // The register must read back what was written to it, or the last check could not see 0x35.
    server->Module().SetReadWrite(0x4080, 1, true);
    SetRead(0x4080, {0xA5});
    CRWPort8 reg(area.get(), 0x80);
    CBitPort8 field(&reg, 4, 4);
    EXPECT_EQ(field.Read(), 0xA);
    // The write first reads the register again and then sends (0xA5 & 0x0F) | 0x30 = 0x35. That is
    // why the wire shows two reads: one for Read, one for this.
    field.Write(0x3);
    field.SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "91 40 80 87 91 40 80 87 93 40 80 35 87");
    EXPECT_EQ(reg.Read(), 0x35);
}

TEST_F(PortTest, FieldOfReadOnlyRegisterOnlyPrints)
{
    CROPort8 reg(area.get(), 0x90);
    CBitPort8 field(&reg, 0, 1);
    EXPECT_EQ(Captured([&] { field.Write(1); }), "Write made to Read Only Address 90\n");
    usb->SendNow();
    Barrier();
    // Only writes are ruled out; the field may still have read the register on its way to the
    // refused write.
    for (const auto& e : Ops())
        EXPECT_NE(e.op, ELogOp::Write) << e.Text();
}

TEST_F(PortTest, FieldsForwardBatchControlToTheirParent)
{
    CWOPort8 reg(area.get(), 0xA0, 0);
    CBitPort8 field(&reg, 0, 1);
    CBitPort8 inner(&field, 0, 1);  // a field of a field reaches the area too
    field.Write(1);
    // The call passes from inner to field to reg and on to the area. In the expected bytes 99 is
    // the delay, 9A the lock, 9B the unlock, and 87 the batch end that FlushBeforeWait causes even
    // with a wait of 0.
    inner.SendDelay();
    inner.GlobalLock();
    inner.GlobalUnlock();
    inner.FlushBeforeWait(0);
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 40 A0 01 99 9A 9B 87");
}

TEST_F(PortTest, FlushBeforeWaitEndsTheBatchBeforeSleeping)
{
    CWOPort8 reg(area.get(), 0xB0, 0);
    CBitPort8 pulse(&reg, 2, 1);
    pulse.Write(1);
    // The 1 has to leave before the wait starts; if it stayed queued, it would go out together
    // with the 0 and the wait would not stretch the pulse.
    pulse.FlushBeforeWait(5);
    pulse.Write(0);
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 40 B0 04 87");  // the 0 waits for the next batch
    usb->SendNow();
    Barrier();
    // There is no Mark in between, so the wire still begins with the first batch.
    EXPECT_EQ(Hex(Wire()), "93 40 B0 04 87 93 40 B0 00 87");
}

// Two threads own different fields of one register; neither may lose the
// other's change, and the module ends with what the shadow holds.
TEST_F(PortTest, TwoThreadsWritingFieldsLoseNothing)
{
    CWOPort8 reg(area.get(), 0xC0, 0);
    CBitPort8 low(&reg, 0, 4);
    CBitPort8 high(&reg, 4, 4);
    const int rounds = 50000;
    std::atomic<int> ready{0};
    std::atomic<int> lost{0};
    // Both threads wait for each other before the loop so that they really compete. A Write that
    // took the shadow and stored it back in separate steps could restore old bits of the other
    // field, and that thread's next Read would count it in lost.
    auto run = [&](CBitPort8* field, int salt) {
        ready++;
        while (ready < 2) {
        }
        for (int i = 0; i < rounds; ++i) {
            const uint8_t v = static_cast<uint8_t>((i + salt) & 0xF);
            field->Write(v);
            lost += field->Read() != v;  // only this thread changes these bits
            if (i % 64 == 0)
                field->SendNow();
        }
    };
    std::thread a(run, &low, 3);
    std::thread b(run, &high, 9);
    a.join();
    b.join();
    EXPECT_EQ(lost, 0);
    // Both fields hold the value of the last round, i = 49999: (49999 + 9) & 0xF is 8 and (49999 +
    // 3) & 0xF is 2, so the register ends as 0x82.
    const uint8_t expected = static_cast<uint8_t>((((rounds - 1 + 9) & 0xF) << 4) | ((rounds - 1 + 3) & 0xF));
    EXPECT_EQ(reg.Read(), expected);
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Written(0x40C0), expected);
}

TEST_F(PortTest, TwoThreadsWritingFieldsOfAReadWriteRegister)
{
    server->Module().SetReadWrite(0x40D0, 1, true);
    CRWPort8 reg(area.get(), 0xD0);
    CBitPort8 low(&reg, 0, 4);
    CBitPort8 high(&reg, 4, 4);
    const int rounds = 500;
    std::atomic<int> ready{0};
    std::atomic<int> lost{0};
    // Here the old value comes from the module, so the read and the write of one field update must
    // not be split by the other thread's write. Each Write and each Read costs a module read,
    // which makes 1000 of them per thread in 500 rounds.
    auto run = [&](CBitPort8* field, int salt) {
        ready++;
        while (ready < 2) {
        }
        for (int i = 0; i < rounds; ++i) {
            const uint8_t v = static_cast<uint8_t>((i + salt) & 0xF);
            field->Write(v);
            lost += field->Read() != v;
        }
    };
    std::thread a(run, &low, 1);
    std::thread b(run, &high, 5);
    a.join();
    b.join();
    EXPECT_EQ(lost, 0);
    usb->SendNow();
    // This read goes to the module and waits for its answer, so no Barrier is needed. The last
    // round, i = 499, leaves 8 in the high field and 4 in the low one, 0x84.
    EXPECT_EQ(reg.Read(), static_cast<uint8_t>((((rounds - 1 + 5) & 0xF) << 4) | ((rounds - 1 + 1) & 0xF)));
}

}  // namespace
