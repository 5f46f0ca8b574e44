// feldan's OTN transmitter over its remote port: OTU-1 configured by text and
// a transmit trace set, seen in the stand-in's write log as the framer's
// trace memory holds it, and read back.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

class FeldanOtnTx : public feldantest::FeldanSession {
protected:
    // The trace memory as the logged writes leave it: the 16-bit address
    // register at 0x0F03 (low byte first), the data register at 0x0F05.
    std::map<unsigned, unsigned> TraceMemory()
    {
        std::map<unsigned, unsigned> memory;
        const std::string log = feldan->Control("log");
        unsigned at = 0;
        const std::string tag = "write 0x";
        for (size_t pos = log.find(tag); pos != std::string::npos; pos = log.find(tag, pos + 1)) {
            unsigned address = 0, value = 0;
            if (std::sscanf(log.c_str() + pos, "write 0x%x <- 0x%x", &address, &value) != 2)
                continue;
            if (address == 0x0F03)
                at = (at & 0xFF00) | value;
            else if (address == 0x0F04)
                at = (at & 0x00FF) | (value << 8);
            else if (address == 0x0F05)
                memory[at] = value;
        }
        return memory;
    }
};

// The session of the README.
TEST_F(FeldanOtnTx, ConfiguresOtu1AndSendsTheTransmitTrace)
{
    Start();
    ASSERT_EQ(feldan->Control("log clear"), "ok\n");

    EXPECT_EQ(feldan->Remote(":TX:LINE OTN;:TX:OTN:RATE OTU1;:TX:OTU:TTI:SAPI \"LAB-A\";"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LINE?;:TX:OTU:TTI:SAPI?;"),
              (Replies{"OTN;", std::string("\"LAB-A") + std::string(10, '\0') + "\";", "OK"}));
    // G.709 SAPI: a zero, then the 15 characters; the OTU section's bytes lie
    // at 0, 8, ..., 120 of the framer's interleaved trace memory.
    const std::string sapi = std::string(1, '\0') + "LAB-A" + std::string(10, '\0');
    std::map<unsigned, unsigned> memory;
    ASSERT_TRUE(Eventually([&] {
        memory = TraceMemory();
        return memory.count(120) != 0;
    }));
    for (unsigned j = 0; j < 16; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(memory[8 * j], static_cast<unsigned char>(sapi[j]));
    }
    // A control character would break the reply's framing: refused, nothing changes.
    EXPECT_EQ(feldan->Remote(":TX:OTU:TTI:SAPI \"A\tB\";"),
              (Replies{"Text holds a control character or a double quote", "FAIL"}));
    EXPECT_EQ(feldan->Remote(":TX:OTU:TTI:SAPI?;"),
              (Replies{std::string("\"LAB-A") + std::string(10, '\0') + "\";", "OK"}));
    // No system 1 pps source on this platform.
    EXPECT_EQ(feldan->Remote(":TX:OTN:CLK:SRC SYS:1PPS;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Clock source requires GPS or Atomic Clock;", "OK"}));
}

TEST_F(FeldanOtnTx, TakesTheSystemPpsClockWhereThePlatformHasOne)
{
    feldan->SetEnv("OSTRUM_SYS_1PPS", "1");
    Start();
    EXPECT_EQ(feldan->Remote(":TX:LINE OTN;:TX:OTN:CLK:SRC SYS:1PPS;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:OTN:CLK:SRC?;"), (Replies{"SYS:1PPS;", "OK"}));
}

}  // namespace
