// feldan's 34 and 8 Mbit/s transmitters over its remote port: a 34 Mbit/s
// line carrying 8 Mbit/s set by text sets the 34 Mbit/s multiplexer bit and
// its channel field; the offset clock loads the DDS with the offset's tuning
// word; EXT is refused with the generic transmitter's message.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// The last byte the stand-in's log shows written at an address; -1 for none.
int LastWrite(const std::vector<std::string>& log, unsigned address)
{
    int value = -1;
    for (const std::string& line : log) {
        const size_t at = line.find("write 0x");
        unsigned a = 0, v = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "write 0x%x <- 0x%x", &a, &v) == 2 &&
            a == address)
            value = static_cast<int>(v);
    }
    return value;
}

// The tuning word of the last frequency-register-0 pair of DDS loads (serial
// register 2) the log shows: two 14-bit halves, each with 0x8000; 0 for none.
unsigned LastDdsWord(const std::vector<std::string>& log)
{
    std::vector<unsigned> loads;
    for (const std::string& line : log) {
        const size_t at = line.find("serial 0x0030 register 2 <- 0x");
        unsigned v = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "serial 0x0030 register 2 <- 0x%x", &v) == 1)
            loads.push_back(v);
    }
    unsigned found = 0;
    for (size_t k = 0; k + 1 < loads.size(); ++k) {
        if ((loads[k] & 0xC000) == 0x8000 && (loads[k + 1] & 0xC000) == 0x8000)
            found = (loads[k] & 0x3FFF) | ((loads[k + 1] & 0x3FFF) << 14);
    }
    return found;
}

// Transmit area of instance 0: the 34 Mbit/s configuration (bit 5 the
// 8 Mbit/s multiplexed in, bits 6-7 its channel).
constexpr unsigned k34MConfig = 0x0DA0;

class FeldanETx : public feldantest::FeldanSession {};

TEST_F(FeldanETx, E3MultiplexerChannelOffsetClockAndExternalRefusal)
{
    Start();

    uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 8M;"), Replies{"OK"});
    int config = -1;
    EXPECT_TRUE(Eventually([&] {
        config = LastWrite(feldan->Log(mark), k34MConfig);
        return config >= 0 && (config & 0x20) != 0;
    })) << config;
    EXPECT_EQ(config & 0x10, 0) << "framed";
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CHAN 4;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] {
        config = LastWrite(feldan->Log(mark), k34MConfig);
        return config >= 0;
    }));
    EXPECT_EQ((config >> 6) & 0x03, 3);
    EXPECT_EQ(config & 0x20, 0x20);

    // The offset clock: the tuning word of +10 ppm, in the DDS's
    // single-precision steps.
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CLK:SRC OFF;:TX:PDH:34M:CLK:OFF 10.0;"), Replies{"OK"});
    const float tuning = (10.0f / 1000000.0f + 1.0f) / 8.0f * 268435456.0f;
    const unsigned word = static_cast<unsigned>(std::trunc(tuning));
    unsigned loaded = 0;
    EXPECT_TRUE(Eventually([&] {
        loaded = LastDdsWord(feldan->Log(mark));
        return loaded == word;
    })) << loaded
        << " " << word;
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CLK:OFF?;"), (Replies{"10;", "OK"}));

    // EXT: no external reference input on this module.
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CLK:SRC EXT;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"External clock is not support;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CLK:SRC?;"), (Replies{"OFF;", "OK"}));
}

}  // namespace
