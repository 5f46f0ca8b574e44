// Generic drivers on real ports, over the USB link to the server stand-in:
// what reaches the module, and where the batches end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Thread.h"
#include "engine/core/TypedExecutables.h"
#include "engine/hw/BitPorts.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using Ops = std::vector<std::string>;
using usbsim::CLogEntry;
using usbsim::ELogOp;

constexpr uint32_t kBase = 0x1000;
constexpr uint32_t kSync = 0xF0;  // offset read to wait for the server
constexpr std::chrono::seconds kWait{10};

std::string HexValue(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%0*X", digits, value);
    return text;
}

// Write "W 0x1010=0x01", read "R 0x1010", end of batch "|".
std::string Op(uint32_t offset, uint8_t value)
{
    return "W " + HexValue(kBase + offset, 4) + "=" + HexValue(value, 2);
}

class Drivers : public ::testing::Test {
protected:
    void SetUp() override
    {
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        server = std::make_unique<usbsim::CUsbServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        usb = std::make_unique<CUsbArea>("", server->Port());
        ASSERT_TRUE(usb->IsConnected());
        area = std::make_unique<CPelkeDirectArea>(usb.get(), kBase, 0x100, "DRV", "drv");
        syncPort = std::make_unique<CRWPort8>(area.get(), kSync);
    }

    void TearDown() override
    {
        syncPort.reset();
        area.reset();
        usb.reset();
        if (server)
            server->Stop();
    }

    // What reached the server since from, up to a read of the sync register
    // made here (which also ends the batch still open).
    Ops Since(uint64_t from)
    {
        syncPort->Read();
        const uint16_t syncAddress = static_cast<uint16_t>(kBase + kSync);
        auto isSync = [&](const CLogEntry& e) { return e.op == ELogOp::Read && e.address == syncAddress; };
        EXPECT_TRUE(server->Log().WaitFor(isSync, from, kWait));
        Ops ops;
        for (const CLogEntry& e : server->Log().Entries(from)) {
            if (isSync(e))
                break;
            if (e.op == ELogOp::Write)
                ops.push_back("W " + HexValue(e.address, 4) + "=" + HexValue(e.value, 2));
            else if (e.op == ELogOp::Read)
                ops.push_back("R " + HexValue(e.address, 4));
            else if (e.op == ELogOp::EndOfBatch)
                ops.push_back("|");
        }
        return ops;
    }

    uint64_t Mark() const { return server->Log().NextSeq(); }

    std::unique_ptr<usbsim::CUsbServer> server;
    std::unique_ptr<CUsbArea> usb;
    std::unique_ptr<CPelkeDirectArea> area;
    std::unique_ptr<CRWPort8> syncPort;
};

struct SDriverCase {
    const char* name;
    std::function<void(CPelkeDirectArea*)> run;  // builds its port and driver on the area
    Ops expected;                                // all in the batch the sync read ends
};

TEST_F(Drivers, EachDriverQueuesTheRegisterValues)
{
    const std::vector<SDriverCase> cases = {
        {"bool driver true",
         [](CPelkeDirectArea* a) {
             CRWPort8 p(a, 0x10);
             CBoolDriver(&p, 0x80, 0).Set(true);
         },
         {Op(0x10, 0x80)}},
        {"bool driver false",
         [](CPelkeDirectArea* a) {
             CRWPort8 p(a, 0x10);
             CBoolDriver(&p, 0x80, 0x02).Set(false);
         },
         {Op(0x10, 0x02)}},
        {"uint8 driver bool true writes 1",
         [](CPelkeDirectArea* a) {
             CRWPort8 p(a, 0x11);
             CUint8Driver(&p).Set(true);
         },
         {Op(0x11, 0x01)}},
        {"uint8 driver bool false writes 0",
         [](CPelkeDirectArea* a) {
             CRWPort8 p(a, 0x11);
             CUint8Driver(&p).Set(false);
         },
         {Op(0x11, 0x00)}},
        {"uint8 driver byte",
         [](CPelkeDirectArea* a) {
             CRWPort8 p(a, 0x11);
             CUint8Driver(&p).Set(static_cast<uint8_t>(0x5A));
         },
         {Op(0x11, 0x5A)}},
        {"uint16 driver, low byte first",
         [](CPelkeDirectArea* a) {
             CRWPort16 p(a, 0x20);
             CUint16Driver(&p).Set(static_cast<uint16_t>(0x1234));
         },
         {Op(0x20, 0x34), Op(0x21, 0x12)}},
        {"uint32 driver",
         [](CPelkeDirectArea* a) {
             CRWPort32 p(a, 0x24);
             CUint32Driver(&p).Set(0x11223344u);
         },
         {Op(0x24, 0x44), Op(0x25, 0x33), Op(0x26, 0x22), Op(0x27, 0x11)}},
        {"array driver one element",
         [](CPelkeDirectArea* a) {
             CRWPort8Array p(a, 0x30, 8);
             CUint8ArrayDriver(&p).Set(2u, 0x77);
         },
         {Op(0x32, 0x77)}},
        {"array driver buffer from a start index",
         [](CPelkeDirectArea* a) {
             const uint8_t buffer[3] = {0xA1, 0xA2, 0xA3};
             CRWPort8Array p(a, 0x30, 8);
             CUint8ArrayDriver(&p).Set(buffer, 3, 5);
         },
         {Op(0x35, 0xA1), Op(0x36, 0xA2), Op(0x37, 0xA3)}},
        {"uint8 alarm driver on and off",
         [](CPelkeDirectArea* a) {
             CRWPort8 p(a, 0x40);
             CUint8AlarmDriver d(&p, 0x04, 0x01);
             d.Set(true);
             d.Set(false);
         },
         {Op(0x40, 0x04), Op(0x40, 0x01)}},
        {"uint16 alarm driver on and off",
         [](CPelkeDirectArea* a) {
             CRWPort16 p(a, 0x42);
             CUint16AlarmDriver d(&p, 0x0100, 0x0002);
             d.Set(true);
             d.Set(false);
         },
         {Op(0x42, 0x00), Op(0x43, 0x01), Op(0x42, 0x02), Op(0x43, 0x00)}},
        {"write-only port: queued like any other",
         [](CPelkeDirectArea* a) {
             CWOPort8 p(a, 0x50, 39);
             CUint8Driver(&p).Set(static_cast<uint8_t>(7));
         },
         {Op(0x50, 0x07)}},
    };
    for (const SDriverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t from = Mark();
        c.run(area.get());
        EXPECT_EQ(Since(from), c.expected);
    }
}

// The buffer form of the abstract array driver goes through the element Set.
class CElementLog : public CAbstractUint8ArrayDriver {
public:
    using CAbstractUint8ArrayDriver::Set;
    void Set(uint32_t index, uint8_t value) override
    {
        calls.push_back(std::to_string(index) + "=" + HexValue(value, 2));
    }
    std::vector<std::string> calls;
};

TEST(AbstractArrayDriver, BufferSetCallsTheElementSetFromTheStartIndex)
{
    const uint8_t buffer[3] = {0x0A, 0x0B, 0x0C};
    CElementLog driver;
    driver.Set(buffer, 3, 5);
    driver.Set(buffer, 0, 9);
    EXPECT_EQ(driver.calls, (std::vector<std::string>{"5=0x0A", "6=0x0B", "7=0x0C"}));
}

// The reset pulse: the 1 reaches the module in a batch of its own before the
// wait, the 0 only queues and leaves with the next end of batch.
struct SPulseCase {
    const char* name;
    int32_t pulseMs;
    bool bitField;  // on a bit field of a write-only register (0x27 before)
    Ops expected;
};

TEST_F(Drivers, ResetPulseSendsTheOneBeforeItWaits)
{
    const std::vector<SPulseCase> cases = {
        {"no pulse time", 0, false, {Op(0x60, 0x01), "|", Op(0x60, 0x00)}},
        {"a pulse time", 20, false, {Op(0x60, 0x01), "|", Op(0x60, 0x00)}},
        {"a negative pulse time holds nothing", -1, false, {Op(0x60, 0x01), "|", Op(0x60, 0x00)}},
        // Bit-field ports pass the flush on to their register.
        {"bit field of a write-only register", 0, true, {Op(0x61, 0x2F), "|", Op(0x61, 0x27)}},
    };
    for (const SPulseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRWPort8 whole(area.get(), 0x60);
        CWOPort8 parent(area.get(), 0x61, 0x27);
        CBitPort8 field(&parent, 3, 1);
        CUint8ResetDriver driver(c.bitField ? static_cast<CPort8*>(&field) : &whole, c.pulseMs);
        const uint64_t from = Mark();
        driver.Reset();
        EXPECT_EQ(Since(from), c.expected);
    }
}

class CResetThread : public CThread {
public:
    explicit CResetThread(CUint8ResetDriver* driver) : CThread(0), m_pDriver(driver) {}
    ~CResetThread() override { Stop(true); }
    void Run(void*) override
    {
        m_pDriver->Reset();
        done = true;
    }
    std::atomic<bool> done{false};

private:
    CUint8ResetDriver* m_pDriver;
};

TEST_F(Drivers, ResetPulseHoldsTheOneOnTheModuleDuringTheWait)
{
    CRWPort8 port(area.get(), 0x62);
    // Far longer than the test: the thread's stop request ends the wait.
    CUint8ResetDriver driver(&port, 600000);
    const uint16_t address = static_cast<uint16_t>(kBase + 0x62);
    const uint64_t from = Mark();
    CResetThread thread(&driver);
    thread.Start(nullptr);

    // The 1 and the end of its batch reach the server while Reset still waits.
    bool oneWritten = false;
    auto oneSent = [&](const CLogEntry& e) {
        if (e.op == ELogOp::Write && e.address == address && e.value == 1)
            oneWritten = true;
        return oneWritten && e.op == ELogOp::EndOfBatch;
    };
    ASSERT_TRUE(server->Log().WaitFor(oneSent, from, kWait));
    EXPECT_FALSE(thread.done);
    std::vector<uint8_t> written;
    ASSERT_TRUE(server->Module().GetWritten(address, 1, &written));
    EXPECT_EQ(written, std::vector<uint8_t>{1});

    thread.Stop(true);
    EXPECT_TRUE(thread.done);
    EXPECT_EQ(Since(from), (Ops{Op(0x62, 0x01), "|", Op(0x62, 0x00)}));
}

TEST_F(Drivers, ReadBackSeesThePendingWrites)
{
    const uint16_t rwAddress = static_cast<uint16_t>(kBase + 0x70);
    ASSERT_TRUE(server->Module().SetReadWrite(rwAddress, 1, true));
    CRWPort8 rw(area.get(), 0x70);
    CWOPort8 wo(area.get(), 0x71, 39);
    CUint8Driver rwDriver(&rw);
    CUint8Driver woDriver(&wo);

    EXPECT_EQ(woDriver.ReadBack(), 39);  // the shadow before any write

    uint64_t from = Mark();
    rwDriver.Set(static_cast<uint8_t>(0x5A));
    EXPECT_EQ(rwDriver.ReadBack(), 0x5A);
    // The queued write travels ahead of the read, in the read's batch.
    EXPECT_EQ(Since(from), (Ops{Op(0x70, 0x5A), "R " + HexValue(rwAddress, 4), "|"}));

    // A write-only register answers from its shadow: nothing is read or sent.
    from = Mark();
    woDriver.Set(static_cast<uint8_t>(0x33));
    EXPECT_EQ(woDriver.ReadBack(), 0x33);
    EXPECT_EQ(Since(from), (Ops{Op(0x71, 0x33)}));
}

// A transaction's typed executables write through real drivers: everything
// leaves in one batch at the end of Execute, a refused one sends nothing.
TEST_F(Drivers, TransactionWritesReachTheServerAsOneBatch)
{
    CParamManager manager(usb.get(), nullptr);
    manager.SetBatchSender(usb.get());
    CBoolParameter enable(&manager, "Enable", nullptr, false);
    CUint8Parameter level(&manager, "Level", nullptr, 0, 100, 0);
    CUint8ArrayParameter bytes(&manager, "Bytes", nullptr, 3, nullptr);
    CRWPort8 enablePort(area.get(), 0x80);
    CRWPort8 levelPort(area.get(), 0x81);
    CRWPort8Array bytesPort(area.get(), 0x90, 3);
    CUint8Driver enableDriver(&enablePort);
    CUint8Driver levelDriver(&levelPort);
    CUint8ArrayDriver bytesDriver(&bytesPort);
    CBoolExecutable enableExe(&enable, &enableDriver, 0x80, 0x00);
    CUint8Executable levelExe(&level, &levelDriver);
    CUint8ArrayExecutable bytesExe(&bytes, &bytesDriver);

    uint64_t from = Mark();
    manager.StartWrite(0);
    enable.Write(true, 0);
    level.Write(42, 0);
    bytes.Write(1, 0xB1, 0);
    ASSERT_TRUE(manager.Vote(0));
    manager.Execute(0);
    Ops ops = Since(from);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back(), "|");
    ops.pop_back();
    std::sort(ops.begin(), ops.end());  // the order among executables is free
    EXPECT_EQ(ops, (Ops{Op(0x80, 0x80), Op(0x81, 42), Op(0x90, 0x00), Op(0x91, 0xB1), Op(0x92, 0x00)}));

    from = Mark();
    manager.StartWrite(0);
    enable.Write(false, 0);
    level.Write(101, 0);  // above the maximum: refused
    EXPECT_FALSE(manager.Vote(0));
    manager.Recover(0);
    EXPECT_EQ(Since(from), Ops{});
}

}  // namespace
