// The network status record of a port: its blocks in wire form, that it
// has no stored form yet, and the setup it records.
#include "store/KestaIpRecords.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using kestatest::KestaFixture;

std::vector<unsigned char> payload(size_t size)
{
    std::vector<unsigned char> p(size);
    for (size_t i = 0; i < size; ++i)
        p[i] = static_cast<unsigned char>(i * 37 + 11);
    return p;
}

void putWord(std::vector<unsigned char>& p, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Every block written back gives its payload byte for byte, and is its size.
TEST(KestaIpBlocks, ReadAndWriteEveryFieldInItsPlace){
#define KESTA_IP_BLOCK(Block)                                         \
    {                                                                 \
        SCOPED_TRACE(#Block);                                         \
        const std::vector<unsigned char> in = payload(sizeof(Block)); \
        Block b;                                                      \
        kesta_ip_read(in.data(), &b);                                 \
        std::vector<unsigned char> out(sizeof(Block), 0);             \
        kesta_ip_write(b, out.data());                                \
        EXPECT_EQ(in, out);                                           \
    }
#define KESTA_IP_WORD(Block, field)
#define KESTA_IP_WORDS(Block, field, n)
#define KESTA_IP_BYTES(Block, field, n)
#define KESTA_IP_TEXT(Block, field, n)
#define KESTA_IP_END(Block, size)
#include "store/KestaIpBlocks.def"
#undef KESTA_IP_BLOCK
#undef KESTA_IP_WORD
#undef KESTA_IP_WORDS
#undef KESTA_IP_BYTES
#undef KESTA_IP_TEXT
#undef KESTA_IP_END
}

// The words the clients read, at the offsets of the daemon's reports.
TEST(KestaIpBlocks, StatusWordsComeFromTheirReportOffsets)
{
    {
        std::vector<unsigned char> p(180, 0);
        putWord(p, 8, 6);
        putWord(p, 12, 2);
        std::memcpy(&p[16], "eth0", 5);
        const unsigned char address[8] = {10, 0, 0, 2, 255, 255, 255, 0};
        std::memcpy(&p[120], address, sizeof address);
        putWord(p, 132, 1);
        putWord(p, 152, 2);
        stIPC_IPV4_result r;
        kesta_ip_read(p.data(), &r);
        EXPECT_EQ(6, r.allstep);
        EXPECT_EQ(2, r.iptype);
        EXPECT_STREQ("eth0", r.devname);
        EXPECT_EQ(0, std::memcmp(r.ipaddr, address, 4));
        EXPECT_EQ(0, std::memcmp(r.ipmask, address + 4, 4));
        EXPECT_EQ(1, r.withgw);
        EXPECT_EQ(2, r.withdns);
    }
    {
        std::vector<unsigned char> p(240, 0);
        putWord(p, 8, 4);
        putWord(p, 12, 3);
        p[132] = 0x20;
        p[147] = 0x07;
        putWord(p, 148, 64);
        putWord(p, 156, 1);
        putWord(p, 188, 1);
        stIPC_IPV6_result r;
        kesta_ip_read(p.data(), &r);
        EXPECT_EQ(4, r.allstep);
        EXPECT_EQ(3, r.iptype);
        EXPECT_EQ(0x20, r.ipaddr[0]);
        EXPECT_EQ(0x07, r.ipaddr[15]);
        EXPECT_EQ(64, r.ip_preflen);
        EXPECT_EQ(1, r.withgw);
        EXPECT_EQ(1, r.withdns);
    }
    {
        std::vector<unsigned char> p(176, 0);
        putWord(p, 4, 1);
        putWord(p, 8, 6);
        std::memcpy(&p[12], "ppp0", 5);
        putWord(p, 164, 2);
        stIPC_PPPoE_result r;
        kesta_ip_read(p.data(), &r);
        EXPECT_EQ(1, r.switchon);
        EXPECT_EQ(6, r.allstep);
        EXPECT_STREQ("ppp0", r.devname);
        EXPECT_EQ(2, r.withdns);
    }
    {
        std::vector<unsigned char> p(88, 0);
        putWord(p, 4, 1);
        putWord(p, 8, 5);
        putWord(p, 76, 1);
        stIPC_DialUp_result r;
        kesta_ip_read(p.data(), &r);
        EXPECT_EQ(1, r.switchon);
        EXPECT_EQ(5, r.allstep);
        EXPECT_EQ(1, r.withdns);
    }
    {
        std::vector<unsigned char> p(28, 0);
        putWord(p, 0, 6);
        putWord(p, 4, 2);
        putWord(p, 8, 1);
        putWord(p, 12, 1);
        stIPC_ETHPORT_status r;
        kesta_ip_read(p.data(), &r);
        EXPECT_EQ((std::vector<int>{6, 2, 1, 1}), (std::vector<int>{r.state, r.link, r.speed, r.duplex}));
    }
}

using KestaIpRecords = KestaFixture;

TEST_F(KestaIpRecords, StatusHoldsZeroedBlocksAndNoStoredForm)
{
    CKestaResult_NetStat_EthComm status(1002);
    EXPECT_EQ(12100, status.getStoreType());
    const stIPC_IPV4_result zero = {};
    EXPECT_EQ(0, std::memcmp(&zero, status.getPtr_IPv4(), sizeof zero));
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return status.loadStore("net1"); });
    EXPECT_EQ(-1, load.ret);
    EXPECT_EQ(51, load.step);
    status.forceOBJValid(1);  // content to save, as the clients fill it
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return status.saveStore("net1"); });
    EXPECT_EQ(-1, save.ret);
    EXPECT_EQ(51, save.step);
}

TEST_F(KestaIpRecords, StatusRecordsTheSetupAndCleansToZeros)
{
    CKestaProfile_NetSetup_EthComm setup(1002);
    setup.setNetMode(KESTA_NETMODE_IPV6);
    setup.getPtr_IPv6()->set_ip_preflen(64);
    CKestaResult_NetStat_EthComm status(1002);
    status.getPtr_IPv6()->allstep = KESTA_STEP_PASS;
    status.getPtr_PortStat()->state = 6;
    EXPECT_EQ(0, status.fillSetup(nullptr));
    EXPECT_EQ(0, status.getSetupCopy().portset.mode());
    EXPECT_EQ(0, status.fillSetup(&setup));
    EXPECT_EQ(KESTA_NETMODE_IPV6, status.getSetupCopy().portset.mode());
    EXPECT_EQ(64, status.getSetupCopy().ipv6.ip_preflen());
    status.cleanup();
    EXPECT_EQ(0, status.getPtr_IPv6()->allstep);
    EXPECT_EQ(0, status.getPtr_PortStat()->state);
    EXPECT_EQ(0, status.getSetupCopy().portset.mode());
}

// Off the management port the setup has no port block: the copy's is zero.
TEST_F(KestaIpRecords, StatusOfAnotherPortRecordsAZeroPortBlock)
{
    CKestaProfile_NetSetup setup(1003);
    setup.getPtr_IPv4()->set_type(2);
    CKestaResult_NetStat status(1003);
    EXPECT_EQ(0, status.fillSetup(&setup));
    EXPECT_EQ(2, status.getSetupCopy().ipv4.type());
    EXPECT_EQ(0, status.getSetupCopy().portset.mode());
}

}  // namespace
