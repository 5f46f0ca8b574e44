/*
 * Checks the USB client at byte level: which server port a location string selects, how reads and
 * writes are packed into batches, and what happens when the link is missing or lost. Most wire
 * tests queue operations, flush them with SendNow() or ReadNow(), call Barrier() and compare the
 * logged bytes with an exact hex string. Reads run between Lock() and UnLock(), with PreRead()
 * queuing, ReadNow() sending and Gather() collecting replies in the same order. The link tests use
 * an unused port or a silent server instead of the normal fixture.
 */
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ParamManager.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/UsbArea.h"
#include "engine/hw/tests/support/HwTestSupport.h"

using hwtest::Bytes;
using hwtest::Captured;
using hwtest::Hex;
using usbsim::ELogOp;

namespace {

struct PortCase {
    const char* resloc;
    unsigned short port;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PortCase; it makes a failing case readable.
void PrintTo(const PortCase& c, std::ostream* os)
{
    *os << "resloc '" << c.resloc << "' port " << c.port;
}

class ResourceLocationPort : public ::testing::TestWithParam<PortCase> {};

TEST_P(ResourceLocationPort, ChoosesServerPort)
{
    char saved[sizeof g_szSDH_resloc];
    std::memcpy(saved, g_szSDH_resloc, sizeof saved);
    std::snprintf(g_szSDH_resloc, sizeof g_szSDH_resloc, "%s", GetParam().resloc);
    // EXPECT lets the function go on to restore the global after a mismatch; an ASSERT would leave
    // the changed location behind for later tests.
    EXPECT_EQ(getUsbServerPort(), GetParam().port) << GetParam().resloc;
    std::memcpy(g_szSDH_resloc, saved, sizeof saved);
}

// A match has five characters in either case. L or R picks the odd or even port and A, B or C the
// pair: R1c11 gives 9041 + 2 * 2 + 1 = 9046. The final 1 or 2 makes no difference in these rows. A
// wrong length, side or letter falls back to 9040.
INSTANTIATE_TEST_SUITE_P(Table, ResourceLocationPort,
                         ::testing::Values(PortCase{"", 9040}, PortCase{"L1A11", 9041}, PortCase{"R1A12", 9042},
                                           PortCase{"L1B11", 9043}, PortCase{"r1b11", 9044}, PortCase{"l1c12", 9045},
                                           PortCase{"R1c11", 9046}, PortCase{"L1A1", 9040}, PortCase{"L1A111", 9040},
                                           PortCase{"X1A11", 9040}, PortCase{"L1D11", 9040}, PortCase{"LA111", 9040}));

class UsbAreaWire : public hwtest::StandInTest {};

TEST_F(UsbAreaWire, PageByteOnlyWhenThePageChanges)
{
    SetRead(0x12, {0xA1});
    SetRead(0x34, {0xB2});
    usb->Lock();
    usb->PreRead(0x12);
    usb->PreRead(0x34);
    // Reads and writes share the current page. The reads left it at 0, so this write carries page
    // 01 (93 01 78 56); a write on the current page uses 92 and no page byte.
    usb->Write(0x178, 0x56);
    usb->Write(0x12345, 0x07);  // bits above 15 dropped: page 0x23, low 0x45
    usb->Write(0x2346, 0x08);   // the same page, so no page byte
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x12), 0xA1);
    EXPECT_EQ(usb->Gather(0x34), 0xB2);
    usb->UnLock();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "91 00 12 90 34 93 01 78 56 93 23 45 07 92 46 08 87");
    EXPECT_EQ(Written(0x2345), 0x07);
    EXPECT_EQ(Written(0x2346), 0x08);
}

TEST_F(UsbAreaWire, EveryBatchStartsWithItsPageByte)
{
    usb->Write(0x110, 1);
    usb->SendNow();
    // The page is forgotten at each end of batch, so 01 is sent again. The read of 0x112 joins
    // this still open batch and needs just 90 12.
    usb->Write(0x111, 2);  // same page as the last, new batch
    usb->Lock();
    usb->PreRead(0x112);
    usb->ReadNow();
    usb->Gather(0x112);
    usb->UnLock();
    usb->Lock();
    usb->PreRead(0x113);
    usb->ReadNow();
    usb->Gather(0x113);
    usb->UnLock();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 01 10 01 87 93 01 11 02 90 12 87 91 01 13 87");
}

TEST_F(UsbAreaWire, SingleOpcodesNeedAStartedBatch)
{
    // With nothing queued, these calls add no bytes. After the Write() below has started a batch,
    // the same calls append 99, 9A and 9B, and SendNow() closes with 87.
    usb->SendNow();
    usb->SendDelay();
    usb->GlobalLock();
    usb->GlobalUnlock();
    usb->SendNow();
    usb->Write(0x10, 1);
    usb->SendDelay();
    usb->GlobalLock();
    usb->GlobalUnlock();
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 00 10 01 99 9A 9B 87");
}

TEST_F(UsbAreaWire, ReadNowWithoutReadsLeavesWritesQueued)
{
    usb->Lock();
    usb->Write(0x20, 5);
    // No PreRead() came before, so there is no reply to wait for and the write stays in the buffer
    // until SendNow().
    usb->ReadNow();
    usb->UnLock();
    Barrier();
    EXPECT_TRUE(Ops().empty()) << Hex(Wire());
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 00 20 05 87");
}

TEST_F(UsbAreaWire, ReadNowAfterAnotherFlushSendsALoneEndOfBatch)
{
    SetRead(0x40, {0x5A});
    usb->Lock();
    usb->PreRead(0x40);
    // The flush comes from a second thread while this one holds the transaction lock. The join
    // returns only if SendNow() does not wait for that lock.
    std::thread other([&] { usb->SendNow(); });
    other.join();
    // The read has already left with its own 87, yet ReadNow() still sends an end of batch, which
    // the server counts as a new, empty one.
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x40), 0x5A);
    usb->UnLock();
    Barrier();
    const auto ops = Ops();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].op, ELogOp::Read);
    EXPECT_EQ(ops[1].op, ELogOp::EndOfBatch);
    EXPECT_EQ(ops[2].op, ELogOp::EndOfBatch);
    EXPECT_NE(ops[2].batch, ops[1].batch);  // a batch of its own
}

// Fills the buffer with writes on page 0 and a delay byte: 4 + 3 * writes + 1.
void fill(CUsbArea& usb, int writes)
{
    // The extra write is the first, which takes 4 bytes because of its page byte. The mask keeps
    // addresses below 0x100; a page change would add bytes and upset the sizes the tests rely on.
    for (int i = 0; i < writes + 1; ++i)
        usb.Write(static_cast<uint32_t>(i & 0xFF), static_cast<uint8_t>(i));
    usb.SendDelay();
}

TEST_F(UsbAreaWire, OverflowSendsTheBufferWithoutEndingTheBatch)
{
    fill(*usb, 1663);  // 4 + 3 * 1663 + 1 = 4994 bytes
    // Same page, so 3 more bytes: 4994 + 3 = 4997, still within the 5000-byte buffer.
    usb->Write(0x00, 0);
    EXPECT_EQ(Wire().size(), 0u);  // nothing left yet
    Barrier();
    ASSERT_EQ(Wire().size(), 0u);
    usb->Write(0x1AB, 0x77);  // 4997 + 4 > 5000: the 4997 bytes leave now
    Barrier();
    Bytes sent = Wire();
    ASSERT_EQ(sent.size(), 4997u);
    EXPECT_EQ(sent.back(), 0x00);  // the last write's value, no 0x87
    EXPECT_EQ(Ops().back().op, ELogOp::Write);
    Mark();
    // An overflow empties the buffer but keeps the batch open, so page 01 still holds from the
    // previous write.
    usb->Write(0x1AC, 0x78);  // same page, in the emptied buffer: no page byte
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 01 AB 77 92 AC 78 87");
    // One batch across both sends.
    const auto all = server->Log().Entries(0);
    // Searches the whole log, since Mark() has hidden the first send from Ops(). Zero stands for
    // "not found" and is ruled out before the comparison.
    uint32_t batch = 0;
    for (const auto& e : all)
        if (e.op == ELogOp::Write && e.address == 0x0000)
            batch = e.batch;
    EXPECT_NE(batch, 0u);
    for (const auto& e : Ops())
        EXPECT_EQ(e.batch, batch) << e.Text();
    EXPECT_EQ(server->Log().Errors(), 0u);
}

TEST_F(UsbAreaWire, FullBufferEndsWithALoneEndOfBatch)
{
    fill(*usb, 1664);     // 4 + 3 * 1664 + 1 = 4997
    usb->Write(0x01, 1);  // 5000 exactly
    Barrier();
    EXPECT_EQ(Wire().size(), 0u);
    // The buffer is exactly full, with no room for the end marker, so 5000 bytes leave first and
    // 87 follows by itself. The next write then opens a new batch with its page byte, 5 bytes in
    // all.
    usb->SendNow();
    usb->Write(0x02, 2);
    usb->SendNow();
    Barrier();
    Bytes sent = Wire();
    ASSERT_EQ(sent.size(), 5000u + 1 + 5);
    EXPECT_EQ(Hex(Bytes(sent.end() - 6, sent.end())), "87 93 00 02 02 87");
    EXPECT_EQ(server->Log().Errors(), 0u);
}

TEST_F(UsbAreaWire, DirectCommandsGoAheadOfTheBatch)
{
    ASSERT_TRUE(server->Module().SetEeprom(5, {0x3C}));
    // Direct commands bypass the batch buffer, so this earlier write appears on the wire after
    // them, once SendNow() is called.
    usb->Write(0x30, 9);  // stays queued
    EXPECT_EQ(usb->ReadEeprom(5), 0x3C);
    EXPECT_EQ(usb->ReadEeprom(128), 0);  // sends nothing
    EXPECT_TRUE(usb->LockCalibration());
    EXPECT_TRUE(server->Module().CalibrationHeld());
    usb->UnlockCalibration();
    usb->DownloadFpga(2);
    EXPECT_EQ(server->Module().FpgaImage(), 2);
    // UnlockCalibration() is known to have been handled only after this round trip, so the held
    // flag is checked again below it.
    Barrier();
    EXPECT_EQ(Hex(Wire()), "9C 05 9D 9E 9F 02");
    EXPECT_FALSE(server->Module().CalibrationHeld());
    usb->SendNow();
    Barrier();
    EXPECT_EQ(Hex(Wire()), "9C 05 9D 9E 9F 02 93 00 30 09 87");
}

TEST_F(UsbAreaWire, UngatheredRepliesAreNotTakenByTheNextTransaction)
{
    SetRead(0x50, {0x11, 0x22, 0x33});
    std::string out = Captured([&] {
        usb->Lock();
        usb->PreRead(0x50);
        usb->PreRead(0x51);
        usb->ReadNow();
        usb->UnLock();  // replies left on the wire
    });
    EXPECT_EQ(out, "Unlock with outstanding reads 2\n");
    // Two replies, 0x11 and 0x22, belong to the abandoned transaction. They must be discarded, or
    // Gather(0x52) would return 0x11 instead of 0x33.
    usb->Lock();
    usb->PreRead(0x52);
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x52), 0x33);
    usb->UnLock();
    // Also for reads that were never sent, and a direct command in between.
    Captured([&] {
        usb->Lock();
        usb->PreRead(0x50);
        usb->UnLock();
    });
    ASSERT_TRUE(server->Module().SetEeprom(1, {0x99}));
    EXPECT_EQ(usb->ReadEeprom(1), 0x99);
    usb->Lock();
    usb->PreRead(0x51);
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x51), 0x22);
    usb->UnLock();
}

TEST_F(UsbAreaWire, MisuseIsReportedAndGoesOn)
{
    SetRead(0x60, {0x42});
    // Each call is made without Lock(): it reports the misuse but still does its work, so the
    // value 0x42 arrives. The expected text is compared exactly, with addresses in hex and a line
    // break after just some of the messages.
    std::string out = Captured([&] {
        usb->PreRead(0x60);
        usb->ReadNow();
        EXPECT_EQ(usb->Gather(0x60), 0x42);
        usb->UnLock();
    });
    EXPECT_EQ(out, "PreRead - Error wasn't locked 60\n"
                   "PreRead - Error wasn't locked"
                   "Gather - Error wasn't locked 60\n"
                   "Error wasn't locked");
    // The stray UnLock released nothing: a transaction still works.
    usb->Lock();
    usb->PreRead(0x60);
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x60), 0x42);
    usb->UnLock();
}

TEST_F(UsbAreaWire, ParameterTransactionSendsTheBatch)
{
    CParamManager manager(usb.get(), nullptr);
    manager.SetBatchSender(usb.get());
    usb->Write(0x70, 3);
    manager.StartWrite(0);
    // No parameter was written, yet Execute() flushes what is queued in the batch sender,
    // including a write made directly on the USB area.
    manager.Execute(0);
    Barrier();
    EXPECT_EQ(Hex(Wire()), "93 00 70 03 87");
}

TEST_F(UsbAreaWire, ConcurrentWritersDoNotDisturbReadTransactions)
{
    Bytes plane(256);
    for (int i = 0; i < 256; ++i)
        plane[static_cast<size_t>(i)] = static_cast<uint8_t>(i ^ 0x5A);
    SetRead(0x4100, plane);
    // A bounded writer: the server decodes every write ahead of the reads.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (uint32_t i = 0; i < 20000; ++i) {
            // Cycles through 0x2000 to 0x21FF, clear of the pages being read. These writes change
            // the current page, and every seventh may flush in the middle of the reader's
            // PreRead() calls.
            usb->Write(0x2000 + (i & 0x1FF), static_cast<uint8_t>(i));
            if (i % 7 == 0)
                usb->SendNow();
        }
        done = true;
    });
    int wrong = 0;
    // At least 20 rounds, and more for as long as the writer is running, so the reads overlap the
    // whole of its work.
    for (int round = 0; round < 20 || !done; ++round) {
        usb->Lock();
        for (int i = 0; i < 256; ++i)
            usb->PreRead(0x4100 + static_cast<uint32_t>(i));
        usb->ReadNow();
        for (int i = 0; i < 256; ++i)
            wrong += usb->Gather(0x4100 + static_cast<uint32_t>(i)) != plane[static_cast<size_t>(i)];
        usb->UnLock();
    }
    writer.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(server->Log().Errors(), 0u);
}

TEST(UsbAreaLink, WithoutServerEverythingYieldsZeroAtOnce)
{
    std::unique_ptr<CUsbArea> usb;
    const std::string out = Captured([&] { usb = std::make_unique<CUsbArea>("", hwtest::UnusedPort()); });
    EXPECT_EQ(out, "Socket Connect complete 0\n");
    EXPECT_FALSE(usb->IsConnected());
    usb->Write(0x10, 1);
    usb->SendNow();
    usb->Lock();
    // 18 full pages need 18 * 3 + 4590 * 2 = 9234 bytes, more than the 5000-byte buffer, so
    // overflow is covered without a connection too.
    for (uint32_t a = 0; a < 4608; ++a)
        usb->PreRead(a);
    usb->ReadNow();
    int nonZero = 0;
    for (uint32_t a = 0; a < 4608; ++a)
        nonZero += usb->Gather(a) != 0;
    usb->UnLock();
    EXPECT_EQ(nonZero, 0);
    EXPECT_EQ(usb->ReadEeprom(3), 0);
    EXPECT_FALSE(usb->LockCalibration());
    usb->DownloadFpga(1);
    EXPECT_EQ(Captured([&] { usb.reset(); }), "");
}

TEST(UsbAreaLink, ServerGoneMidTransactionMarksTheLinkDown)
{
    hwtest::SilentServer silent;
    std::unique_ptr<CUsbArea> usb;
    Captured([&] { usb = std::make_unique<CUsbArea>("", silent.Port()); });
    ASSERT_TRUE(usb->IsConnected());
    std::vector<uint8_t> got;
    // Gather() blocks in this thread so that the main thread is free to close the connection. The
    // results are read after the join and need no lock.
    std::thread reader([&] {
        usb->Lock();
        for (uint32_t a = 0; a < 100; ++a)
            usb->PreRead(0x4000 + a);
        usb->ReadNow();
        for (uint32_t a = 0; a < 100; ++a)
            got.push_back(usb->Gather(0x4000 + a));  // blocks: the server never answers
        usb->UnLock();
    });
    // The whole batch: 3 bytes for the first read with its page, 2 for each of the other 99, and
    // the end marker, 202 in total. Waiting for it means the connection is lost after the request,
    // not during it.
    ASSERT_TRUE(silent.WaitBytes(3 + 99 * 2 + 1));
    silent.Close();
    reader.join();
    EXPECT_EQ(got, std::vector<uint8_t>(100, 0));
    EXPECT_FALSE(usb->IsConnected());
    // Later traffic is dropped and reads yield 0 without a wait.
    usb->Write(0x10, 1);
    usb->SendNow();
    usb->Lock();
    usb->PreRead(0x10);
    usb->ReadNow();
    EXPECT_EQ(usb->Gather(0x10), 0);
    usb->UnLock();
    EXPECT_EQ(usb->ReadEeprom(0), 0);
    Captured([&] { usb.reset(); });
}

TEST_F(UsbAreaWire, DroppedConnectionReadsZero)
{
    SetRead(0x80, {0x12});
    usb->Lock();
    usb->PreRead(0x80);
    usb->ReadNow();
    // A non-zero reply first proves the link worked, so the zeros below can be put down to the
    // drop.
    EXPECT_EQ(usb->Gather(0x80), 0x12);
    usb->UnLock();
    ASSERT_TRUE(server->Drop());
    // Repeated rounds show that reads keep giving 0 after the loss is first noticed, with no stale
    // 0x12 and no hang.
    for (int round = 0; round < 3; ++round) {
        usb->Lock();
        usb->PreRead(0x80);
        usb->ReadNow();
        EXPECT_EQ(usb->Gather(0x80), 0);
        usb->UnLock();
    }
    EXPECT_FALSE(usb->IsConnected());
}

}  // namespace
