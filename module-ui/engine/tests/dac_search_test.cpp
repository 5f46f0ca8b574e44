// The DAC code search and write-back on the wire, against the USB server
// stand-in: the comparator is a read-plane byte the test sets.

#include "engine/core/Thread.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/PortManager.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "module-ui/engine/DacCalibration.h"
#include "platform/usb-server/UsbServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using usbsim::CLogEntry;
using usbsim::ELogOp;

constexpr uint16_t kComparator = 0x0060;  // DacReadReg, bit 0
constexpr uint16_t kCalReg = 0x0060;      // CalEn is bit 3 of the write side
constexpr uint16_t kDacAddr = 0x0062;
constexpr uint16_t kDacData = 0x0063;    // 16 bits, low byte first
constexpr uint16_t kDacEnable = 0x0065;  // Dac1We is bit 0

class DacSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nTestMode = 0;
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        server.reset(new usbsim::CUsbServer(options));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
        AppPortManagerCtor(1, server->Port());
        ASSERT_TRUE(pUsbArea->IsConnected());
        from = server->Log().NextSeq();
    }
    void TearDown() override
    {
        AppPortManagerDtor();
        server->Stop();
    }

    // Everything sent so far has been carried out.
    void Settle() { pUsbArea->ReadEeprom(0x7F); }

    std::vector<CLogEntry> Ops(ELogOp op, uint16_t address)
    {
        std::vector<CLogEntry> out;
        for (const CLogEntry& e : server->Log().Entries(from))
            if (e.op == op && e.address == address)
                out.push_back(e);
        return out;
    }
    uint8_t Written(uint16_t address)
    {
        std::vector<uint8_t> b;
        server->Module().GetWritten(address, 1, &b);
        return b.at(0);
    }

    std::unique_ptr<usbsim::CUsbServer> server;
    uint64_t from = 0;
};

TEST_F(DacSearch, ComparatorClearAtOnceGivesZerosInOneReadPerAddress)
{
    std::vector<uint16_t> table(kDacAddresses, 0xFFFF);
    ASSERT_TRUE(BrennCalDac(0, table.data(), nullptr));
    Settle();
    EXPECT_EQ(table, std::vector<uint16_t>(kDacAddresses, 0));
    EXPECT_EQ(Ops(ELogOp::Read, kComparator).size(), 256u);
    EXPECT_EQ(Ops(ELogOp::Write, kDacAddr).size(), 257u);  // address 0 at the start, then each address
    EXPECT_EQ(Written(kCalReg) & 0x08, 0);                 // calibration mode left
    EXPECT_EQ(Written(kDacEnable) & 0x01, 0);              // DAC writes closed
}

TEST_F(DacSearch, ComparatorNeverClearingGivesTopCodesAndNoRestart)
{
    server->Module().SetRead(kComparator, {0x01});
    std::vector<uint16_t> table(kDacAddresses, 0);
    ASSERT_TRUE(BrennCalDac(0, table.data(), nullptr));
    Settle();
    EXPECT_EQ(table, std::vector<uint16_t>(kDacAddresses, kDacMaxCode));
    // 2048 reads for address 0; the running code is not reset, so no address after it reads again.
    EXPECT_EQ(Ops(ELogOp::Read, kComparator).size(), 2048u);
    std::vector<uint8_t> data;
    server->Module().GetWritten(kDacData, 2, &data);
    EXPECT_EQ(data, (std::vector<uint8_t>{0xFF, 0x07}));
}

TEST_F(DacSearch, DeadLinkIsNoCalibration)
{
    ASSERT_TRUE(server->Drop());
    std::vector<uint16_t> table(kDacAddresses, 0);
    pUsbArea->ReadEeprom(0);  // notices the closed link
    EXPECT_FALSE(BrennCalDac(0, table.data(), nullptr));
}

class CCalibrating : public CThread {
public:
    CCalibrating() : CThread(1), table(kDacAddresses, 0xFFFF) {}
    ~CCalibrating() override { Stop(true); }
    void Run(void*) override { completed = BrennCalDac(0, table.data(), this); }
    std::vector<uint16_t> table;
    bool completed = true;
};

TEST_F(DacSearch, StopRequestEndsTheSearchUnfinished)
{
    CCalibrating worker;
    worker.Start(nullptr);
    worker.Stop(true);  // well inside the first 100 ms of settling
    EXPECT_FALSE(worker.completed);
    Settle();
    EXPECT_LT(Ops(ELogOp::Read, kComparator).size(), 256u);
    EXPECT_EQ(Written(kCalReg) & 0x08, 0);
    EXPECT_EQ(Written(kDacEnable) & 0x01, 0);
}

TEST_F(DacSearch, WriteBackGoesAddressByAddress)
{
    std::vector<uint16_t> table(kDacAddresses);
    for (int a = 0; a < kDacAddresses; ++a)
        table[a] = static_cast<uint16_t>(0x100 + a);
    BrennReCalDac(0, table.data());
    Settle();

    // After the start (address 0), each address is selected, then its code written.
    std::vector<std::pair<uint16_t, uint32_t>> seen;
    for (const CLogEntry& e : server->Log().Entries(from))
        if (e.op == ELogOp::Write && (e.address == kDacAddr || e.address == kDacData || e.address == kDacData + 1))
            seen.emplace_back(e.address, e.value);
    ASSERT_EQ(seen.size(), 1u + 3u * kDacAddresses);
    EXPECT_EQ(seen[0], std::make_pair(kDacAddr, 0u));
    for (int a = 0; a < kDacAddresses; ++a) {
        const size_t i = 1 + 3 * static_cast<size_t>(a);
        EXPECT_EQ(seen[i], std::make_pair(kDacAddr, static_cast<uint32_t>(a)));
        EXPECT_EQ(seen[i + 1], std::make_pair(kDacData, static_cast<uint32_t>(table[a] & 0xFF)));
        EXPECT_EQ(seen[i + 2],
                  std::make_pair(static_cast<uint16_t>(kDacData + 1), static_cast<uint32_t>(table[a] >> 8)));
    }
    EXPECT_TRUE(Ops(ELogOp::Read, kComparator).empty());
    EXPECT_EQ(Written(kCalReg) & 0x08, 0);
    EXPECT_EQ(Written(kDacEnable) & 0x01, 0);
}

}  // namespace
