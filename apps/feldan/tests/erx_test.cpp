// feldan's 34 and 8 Mbit/s receivers over its remote port: a 34 Mbit/s
// line carrying 8 Mbit/s set by text frames the 34 Mbit/s signal and
// programs its tributary; FAS errors that the stand-in counts on every tick
// come back as a running test's count; the 34 Mbit/s LOF reads on and
// suppresses the 8 Mbit/s AIS below it.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::LastWrite;
using Replies = std::vector<std::string>;

struct SReading {
    unsigned long count = 0;
    std::string lof;
    std::string ais;
    bool ok = false;
};

SReading Read(feldantest::CFeldan& feldan)
{
    SReading r;
    const Replies reply = feldan.Remote(":RX:RESULT?;");
    if (reply.size() != 2)
        return r;
    char lof[8] = {}, ais[8] = {};
    r.ok = std::sscanf(reply[0].c_str(), "34M:FAS:CNT,%lu,34M:LOF:CUR,%7[A-Z],8M:AIS:CUR,%7[A-Z];", &r.count, lof,
                       ais) == 3;
    r.lof = lof;
    r.ais = ais;
    return r;
}

// Receive area of instance 0: the 34 Mbit/s configuration (write plane;
// the FAS counter in the read plane), its status and level, the 8 Mbit/s status.
constexpr unsigned k34MConfig = 0x4C60;
constexpr unsigned k34MStatus = 0x4C62;
constexpr unsigned k34MLevel = 0x4028;
constexpr unsigned k8MStatus = 0x4C42;

class FeldanERx : public feldantest::FeldanSession {};

TEST_F(FeldanERx, E3FramingChannelFasCountAndLof)
{
    Start();

    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 8M;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PDH:34M:FRAM?;"), (Replies{"G751;", "OK"}));
    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":RX:PDH:34M:CHAN 3;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PDH:34M:CHAN?;"), (Replies{"3;", "OK"}));
    // Channel 3 is 2 in bits 2-3; bit 0 clear is framed, bit 1 the 8M demultiplexed.
    int config = -1;
    EXPECT_TRUE(Eventually([&] {
        config = LastWrite(feldan->Log(mark), k34MConfig);
        return config >= 0;
    }));
    EXPECT_EQ((config >> 2) & 0x03, 2);
    EXPECT_EQ(config & 0x01, 0);
    EXPECT_EQ(config & 0x02, 0x02);

    // A signal, 10 FAS errors a tick.
    ASSERT_EQ(feldan->Control("poke " + std::to_string(k34MLevel) + " 0xE8 0x03"), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"34M:FAS:CNT\";:RX:RESULT:ADD \"34M:LOF:CUR\";"
                             ":RX:RESULT:ADD \"8M:AIS:CUR\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"1;", "OK"}; }));
    ASSERT_EQ(feldan->Control("script add " + std::to_string(k34MConfig) + " 2 10"), "ok\n");
    SReading r;
    EXPECT_TRUE(Eventually([&] {
        r = Read(*feldan);
        return r.ok && r.count >= 100;
    })) << r.count;
    EXPECT_EQ(r.count % 10, 0u);
    EXPECT_EQ(r.lof, "FALSE");
    EXPECT_EQ(r.ais, "FALSE");

    // The 8M AIS alone shows; under the 34M LOF it is suppressed.
    ASSERT_EQ(feldan->Control("poke " + std::to_string(k8MStatus) + " 0x08"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        r = Read(*feldan);
        return r.ok && r.ais == "TRUE";
    })) << r.ais;
    ASSERT_EQ(feldan->Control("poke " + std::to_string(k34MStatus) + " 0x01"), "ok\n");
    EXPECT_TRUE(Eventually([&] {
        r = Read(*feldan);
        return r.ok && r.lof == "TRUE" && r.ais == "FALSE";
    })) << r.lof
        << " " << r.ais;

    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
}

}  // namespace
