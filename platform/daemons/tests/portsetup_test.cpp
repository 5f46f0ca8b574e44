// The network daemon's port settings: a 10104 with the port block is kept,
// and that port's 20103 answers report its speed, duplex and MAC; the
// status query and other ports keep the stock status.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using daemonsim::test::CDaemonsProcess;
using daemonsim::test::CUdpPeer;
using daemonsim::test::kHeader;
using daemonsim::test::le32At;
using daemonsim::test::put;
using daemonsim::test::SDatagram;
using daemonsim::test::unitBytes;

const std::vector<uint8_t> kDefaultMac = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
const std::vector<uint8_t> kManualMac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

std::vector<uint8_t> portBlock(int neg, int speed, int duplex, int mactype)
{
    std::vector<uint8_t> b(56, 0);
    put(&b, 0, 1);
    put(&b, 4, 1);
    put(&b, 8, 1);
    put(&b, 12, neg);
    put(&b, 16, speed);
    put(&b, 20, duplex);
    put(&b, 32, 1);
    put(&b, 36, mactype);
    std::copy(kDefaultMac.begin(), kDefaultMac.end(), b.begin() + 40);
    std::copy(kManualMac.begin(), kManualMac.end(), b.begin() + 48);
    return b;
}

class PortSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), {}));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }
    // The payload of the answer 20103 to a 10104 of the port.
    std::vector<uint8_t> ask(int32_t port, const std::vector<uint8_t>& payload)
    {
        EXPECT_TRUE(m_peer.Send(m_daemons->NetworkAddress(), unitBytes(10104, port, 0x55, payload)));
        SDatagram d;
        while (m_peer.Receive(&d, 2000))
            if (le32At(d.bytes, 12) == 20103 && static_cast<int32_t>(le32At(d.bytes, 20)) == port)
                return std::vector<uint8_t>(d.bytes.begin() + kHeader, d.bytes.end());
        ADD_FAILURE() << "no 20103";
        return {};
    }
    static std::vector<uint8_t> mac(const std::vector<uint8_t>& status)
    {
        return std::vector<uint8_t>(status.begin() + 20, status.begin() + 26);
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
    CUdpPeer m_peer;
};

TEST_F(PortSetup, TheBlockSetsSpeedDuplexAndMacOfLaterStatusReports)
{
    const struct {
        const char* what;
        int neg, speed, duplex, mactype;
        uint32_t wantSpeed, wantDuplex;
        std::vector<uint8_t> wantMac;
    } cases[] = {
        {"manual 100 full, default MAC", 2, 2, 2, 1, 2, 2, kDefaultMac},
        {"manual 10 half, manual MAC", 2, 1, 1, 2, 1, 1, kManualMac},
        {"automatic: 1000 full whatever the block says", 1, 1, 1, 2, 3, 2, kManualMac},
        {"manual with words out of range: 1000 full", 2, 7, -1, 1, 3, 2, kDefaultMac},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> answer = ask(1002, portBlock(c.neg, c.speed, c.duplex, c.mactype));
        ASSERT_EQ(28u, answer.size());
        EXPECT_EQ(6u, le32At(answer, 0));
        EXPECT_EQ(1u, le32At(answer, 4));
        EXPECT_EQ(c.wantSpeed, le32At(answer, 8));
        EXPECT_EQ(c.wantDuplex, le32At(answer, 12));
        EXPECT_EQ(c.wantMac, mac(answer));
        // The next status query of the port reports the same.
        const std::vector<uint8_t> query = ask(1002, {});
        EXPECT_EQ(answer, query);
    }
}

TEST_F(PortSetup, WithoutABlockAndOnOtherPortsTheStockStatusStays)
{
    const std::vector<uint8_t> stock = ask(1002, {});
    ASSERT_EQ(28u, stock.size());
    EXPECT_EQ(3u, le32At(stock, 8));
    EXPECT_EQ(2u, le32At(stock, 12));
    // A payload of another size is no port block.
    EXPECT_EQ(stock, ask(1002, std::vector<uint8_t>(40, 1)));
    ask(1002, portBlock(2, 1, 1, 2));
    EXPECT_EQ(stock, ask(1003, {})) << "another port";
    EXPECT_EQ(1u, le32At(ask(1002, {}), 8));
}

}  // namespace
