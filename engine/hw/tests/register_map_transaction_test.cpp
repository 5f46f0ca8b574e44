// A parameter transaction driving every typed and with-alarms executable
// through drivers on the register map: nothing leaves before Execute, and
// then every register write reaches the USB server stand-in in one batch.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/TypedExecutables.h"
#include "engine/core/WithAlarmsExecutables.h"
#include "engine/hw/Driver.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/Port.h"
#include "engine/hw/PortManager.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/hw/tests/support/HwTestSupport.h"
#include "platform/usb-server/UsbServer.h"

using hwtest::Bytes;
using hwtest::Captured;
using usbsim::ELogOp;

namespace {

// Nine zeros to match the length of 9 given to pPoh; kSfpDefault likewise holds 2 * 3 = 6 bytes
// for pSfp. Change a size in both places.
const uint8_t kPohDefault[9] = {0};
const uint8_t kSfpDefault[6] = {0};

// One instance's settings, each applied by one executable through a driver on
// a port of the map (slot 0).
struct CWorld {
    // Declared first, so it is constructed before the parameters that take its address and
    // destroyed after them. It reads pUsbArea at construction, so that global must be set before a
    // CWorld is made.
    CParamManager manager{pUsbArea, nullptr};

    // Each driver takes its port from slot 0 of a global table during construction, so the ports
    // have to exist by then. SetUp() therefore runs AppPortManagerCtor() before it creates the
    // world.
    CUint8Driver dDacEn{ppPortTxDacEn[0]};
    CUint8Driver dBalEn{ppPortTxBalEn[0]};
    CUint16Driver dSohAddr{ppPortTxStm1SohAddr[0]};
    CUint8Driver dPdhMode{ppPortTxPdhMode[0]};
    CUint8Driver dLineCode{ppPortRxLineCode[0]};
    CUint8Driver dC2{ppPortTxVc4C2Byte[0]};
    CUint8ArrayDriver dPoh{ppPortSdhHpPoh[0]};
    CUint8ArrayDriver dSfp{ppPortSfpData[0]};
    CUint8Driver dMsAis{ppPortTxStm1MsAis[0]};
    CUint8Driver dTrace{ppPortTxVc4J1TraceData[0]};
    CUint8ArrayDriver dPohVc12{ppPortSdhLpPohVc12[0]};
    CUint8ArrayDriver dJ2Vc11{ppPortSdhLpJ2Vc11[0]};

    CBoolParameter pDacEn{&manager, "DacEn", nullptr, false};
    // This qualifier and pLineQual start out true and the tests never write them, so the qualified
    // executables are exercised with the qualifier on.
    CBoolParameter pBalQual{&manager, "BalQual", nullptr, true};
    CBoolParameter pBalEn{&manager, "BalEn", nullptr, false};
    CBoolParameter pSoh{&manager, "Soh", nullptr, false};
    // Sixteen values, 0 to 15. The first test writes 5, the second writes 16, the smallest value
    // that is refused.
    CEnumParameter pPdhMode{&manager, 16, "PdhMode", nullptr, nullptr, 0};
    CBoolParameter pLineQual{&manager, "LineQual", nullptr, true};
    CEnumParameter pLineCode{&manager, 4, "LineCode", nullptr, nullptr, 0};
    CUint8Parameter pC2{&manager, "C2", nullptr, 0, 255, 0};
    CUint8ArrayParameter pPoh{&manager, "Poh", nullptr, 9, kPohDefault};
    CUint8MultiArrayParameter pSfp{&manager, "Sfp", nullptr, 2, 3, kSfpDefault};
    CBoolParameter pMsAis{&manager, "MsAis", nullptr, false};
    CUint8Parameter pTrace{&manager, "Trace", nullptr, 0, 255, 0};
    CUint8ArrayParameter pPohVc12{&manager, "PohVc12", nullptr, 4, nullptr};
    CUint8MultiArrayParameter pJ2Vc11{&manager, "J2Vc11", nullptr, 2, 2, nullptr};

    // Executables come after the parameters and drivers whose addresses they hold, so they are
    // destroyed before them. The two trailing numbers are the register values for true and false:
    // 1 and 0 here, 0x1234 and 0 for eSoh.
    CBoolExecutable eDacEn{&pDacEn, &dDacEn, 1, 0};
    CQualBoolExecutable eBalEn{&pBalQual, &pBalEn, &dBalEn, 1, 0};
    CBool16Executable eSoh{&pSoh, &dSohAddr, 0x1234, 0};
    CEnumExecutable ePdhMode{&pPdhMode, &dPdhMode};
    CQualEnumExecutable eLineCode{&pLineQual, &pLineCode, &dLineCode};
    CUint8Executable eC2{&pC2, &dC2};
    CUint8ArrayExecutable ePoh{&pPoh, &dPoh};
    CUint8MultiArrayExecutable eSfp{&pSfp, &dSfp, nullptr};
    CBoolWithAlarmsExecutable eMsAis{&pMsAis, &dMsAis, 1, 0};
    CUint8WithAlarmsExecutable eTrace{&pTrace, &dTrace, nullptr};
    CUint8ArrayWithAlarmsExecutable ePohVc12{&pPohVc12, &dPohVc12, nullptr};
    CUint8MultiArrayWithAlarmsExecutable eJ2Vc11{&pJ2Vc11, &dJ2Vc11, nullptr};
};

// Runs the global hardware layer against an in-process server and puts a CWorld on top. The
// server's log is the evidence: mark separates set-up traffic from what a test causes, and Since()
// looks only past that mark.
class MapTransaction : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMode = g_nTestMode;
        g_nTestMode = 0;
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        server.reset(new usbsim::CUsbServer(options));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        // The server must already be listening, because the port manager connects to its port
        // here. Captured() keeps the connection messages out of the test output.
        Captured([&] { AppPortManagerCtor(1, server->Port()); });
        ASSERT_TRUE(pUsbArea->IsConnected());
        world.reset(new CWorld);
        world->manager.SetBatchSender(pUsbArea);
        world->manager.Reset(0);
        // Flushes set-up traffic through the server before the mark is taken. Otherwise a late
        // entry could be logged behind the mark and be counted as the test's own.
        Barrier();
        mark = server->Log().NextSeq();
    }
    void TearDown() override
    {
        // Reverse of SetUp(): the world points at ports and at the USB area, so it goes before the
        // port manager does, and the server stops last.
        world.reset();
        Captured([] { AppPortManagerDtor(); });
        if (server)
            server->Stop();
        g_nTestMode = savedMode;
    }

    // What was sent so far has been carried out; sends nothing itself.
    void Barrier() { pUsbArea->ReadEeprom(0x7F); }

    std::vector<usbsim::CLogEntry> Since(ELogOp op)
    {
        std::vector<usbsim::CLogEntry> out;
        for (const usbsim::CLogEntry& e : server->Log().Entries(mark))
            if (e.op == op)
                out.push_back(e);
        return out;
    }

    Bytes Written(uint32_t address, size_t count)
    {
        Bytes b;
        // EXPECT, not ASSERT, because a fatal assertion can only be used in a function returning
        // void.
        EXPECT_TRUE(server->Module().GetWritten(address, count, &b));
        return b;
    }

    int savedMode = 0;
    std::unique_ptr<usbsim::CUsbServer> server;
    std::unique_ptr<CWorld> world;
    uint64_t mark = 0;
};

TEST_F(MapTransaction, WritesLeaveAtExecuteInOneBatch)
{
    CWorld& w = *world;
    w.manager.StartWrite(0);
    w.pDacEn.Write(true, 0);
    w.pBalEn.Write(true, 0);
    w.pSoh.Write(true, 0);
    w.pPdhMode.Write(5, 0);
    w.pLineCode.Write(2, 0);
    w.pC2.Write(0x13, 0);
    // Every element gets a different value, so a swapped or repeated index shows up in the
    // register comparison below.
    for (uint32_t i = 0; i < 9; ++i)
        w.pPoh.Write(i, static_cast<uint8_t>(0xA0 + i), 0);
    for (uint32_t r = 0; r < 2; ++r)
        for (uint32_t c = 0; c < 3; ++c)
            w.pSfp.Write(r, c, static_cast<uint8_t>(0x10 * (r + 1) + c), 0);
    w.pMsAis.Write(true, 0);
    w.pTrace.Write(0x5C, 0);
    for (uint32_t i = 0; i < 4; ++i)
        w.pPohVc12.Write(i, static_cast<uint8_t>(0xC0 + i), 0);
    for (uint32_t r = 0; r < 2; ++r)
        for (uint32_t c = 0; c < 2; ++c)
            w.pJ2Vc11.Write(r, c, static_cast<uint8_t>(0xD0 + 2 * r + c), 0);
    ASSERT_TRUE(w.manager.Vote(0));
    // The server handles the stream in order, so once the read is answered any earlier write is in
    // the log. Without this wait, an empty log could just mean the server had not caught up.
    Barrier();
    EXPECT_TRUE(Since(ELogOp::Write).empty()) << "written before Execute";

    w.manager.Execute(0);
    Barrier();
    const std::vector<usbsim::CLogEntry> writes = Since(ELogOp::Write);
    ASSERT_FALSE(writes.empty());
    // A set keeps one copy of each batch number, so size 1 means the writes share a batch. The
    // check for an empty list above also protects begin() and back() below.
    std::set<uint32_t> batches;
    for (const usbsim::CLogEntry& e : writes)
        batches.insert(e.batch);
    EXPECT_EQ(batches.size(), 1u) << "writes spread over batches";
    const std::vector<usbsim::CLogEntry> ends = Since(ELogOp::EndOfBatch);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].batch, *batches.begin());
    // The end marker must follow the last write, or part of the transaction would lie outside the
    // batch.
    EXPECT_GT(ends[0].seq, writes.back().seq);

    // Both fields of the interface register, merged into its reset value 0x1E.
    EXPECT_EQ(Written(0x0001, 1), Bytes{0xBE});
    // The 16-bit value 0x1234 is stored low byte first: 0x34 at 0x0201, 0x12 at 0x0202.
    EXPECT_EQ(Written(0x0201, 2), (Bytes{0x34, 0x12}));
    // The value 1 for true lands in bit 3 of the register: 1 << 3 = 0x08.
    EXPECT_EQ(Written(0x0204, 1), Bytes{0x08});
    EXPECT_EQ(Written(0x0100, 1), Bytes{0x75});  // reset 0x70 with mode 5
    EXPECT_EQ(Written(0x0702, 1), Bytes{0x13});
    EXPECT_EQ(Written(0x0708, 1), Bytes{0x5C});
    // Rows follow one another without a gap: row 0 gives 0x10 to 0x12, row 1 gives 0x20 to 0x22.
    EXPECT_EQ(Written(0x0E00, 6), (Bytes{0x10, 0x11, 0x12, 0x20, 0x21, 0x22}));
    EXPECT_EQ(Written(0x4010, 1), Bytes{0x02});
    EXPECT_EQ(Written(0x4640, 9), (Bytes{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8}));
    EXPECT_EQ(Written(0x4940, 4), (Bytes{0xC0, 0xC1, 0xC2, 0xC3}));
    EXPECT_EQ(Written(0x4A00, 4), (Bytes{0xD0, 0xD1, 0xD2, 0xD3}));
}

// One bad value refuses the whole transaction: C2 gets a valid 0x13, yet neither it nor an
// end-of-batch marker may reach the server after Vote() fails and Recover() runs.
TEST_F(MapTransaction, RefusedOrRecoveredTransactionSendsNothing)
{
    CWorld& w = *world;
    w.manager.StartWrite(0);
    w.pC2.Write(0x13, 0);
    w.pPdhMode.Write(16, 0);  // outside the enumeration: refused
    EXPECT_FALSE(w.manager.Vote(0));
    w.manager.Recover(0);
    Barrier();
    EXPECT_TRUE(Since(ELogOp::Write).empty());
    EXPECT_TRUE(Since(ELogOp::EndOfBatch).empty());
    EXPECT_EQ(ppPortTxVc4C2Byte[0]->Read(), 0x00);  // the shadow is untouched too
}

}  // namespace
