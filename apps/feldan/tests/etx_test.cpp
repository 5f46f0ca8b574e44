// feldan's 34 and 8 Mbit/s transmitters over its remote port: a 34 Mbit/s
// line carrying 8 Mbit/s set by text sets the 34 Mbit/s multiplexer bit and
// its channel field; the offset clock loads the DDS with the offset's tuning
// word; EXT is refused with the generic transmitter's message. Over the
// loop cable the 34 and 8 Mbit/s receivers frame on what is sent and read
// the offset, an unframed 34 Mbit/s line has no frame, and 140 Mbit/s in
// the VC-4 of an STM-1 frames and counts its rate.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::LastWrite;
using Replies = std::vector<std::string>;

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
constexpr unsigned k34MTxConfig = 0x0DA0;

class FeldanETx : public feldantest::FeldanSession {};

TEST_F(FeldanETx, E3MultiplexerChannelOffsetClockAndExternalRefusal)
{
    Start();

    uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 8M;"), Replies{"OK"});
    int config = -1;
    EXPECT_TRUE(Eventually([&] {
        config = LastWrite(feldan->Log(mark), k34MTxConfig);
        return config >= 0 && (config & 0x20) != 0;
    })) << config;
    EXPECT_EQ(config & 0x10, 0) << "framed";
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CHAN 4;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] {
        config = LastWrite(feldan->Log(mark), k34MTxConfig);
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

// Over the loop cable: 8 Mbit/s in 34 Mbit/s at +10 ppm, then unframed,
// then 140 Mbit/s mapped.
TEST_F(FeldanETx, OverTheLoopTheReceiversFrameOnWhatIsSentAndReadTheOffset)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 34M;:TX:RATE:LO 8M;:TX:PDH:8M:FRAM G751;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:CLK:SRC OFF;:TX:PDH:34M:CLK:OFF 10.0;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 34M;:RX:RATE:LO 8M;:RX:PDH:8M:FRAM G751;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"34M:LOF:CUR\";"
                             ":RX:RESULT:ADD \"8M:LOF:CUR\";:RX:RESULT:ADD \"34M:FREQ:OFF\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    std::string last;
    double offset = 0;
    EXPECT_TRUE(Eventually([&] {
        if (!Shows({"LOS:CUR,FALSE,", "34M:LOF:CUR,FALSE,", "8M:LOF:CUR,FALSE,", "34M:FREQ:OFF,"}, &last))
            return false;
        offset = std::atof(last.c_str() + last.find("34M:FREQ:OFF,") + 13);
        return std::fabs(offset - 10.0) < 0.5;
    })) << last;

    // An unframed 34 Mbit/s line (it carries nothing then) to a framed receiver.
    Stop();
    EXPECT_EQ(feldan->Remote(":TX:RATE:LO 34M;:TX:PDH:34M:FRAM UNFRAM;:RX:RATE:LO 34M;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:34M:FRAM?;"), (Replies{"UNFRAM;", "OK"}));
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "34M:LOF:CUR,TRUE,"}, &last)) << last;

    // 140 Mbit/s, which only an SDH line carries here: in a VC-4 of an STM-1 on both ends.
    Stop();
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;:TX:RATE:HI 140M;:TX:RATE:LO 140M;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;:RX:RATE:HI 140M;:RX:RATE:LO 140M;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:CLEAR;:RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"140M:LOF:CUR\";"
                             ":RX:RESULT:ADD \"140M:FREQ\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "140M:LOF:CUR,FALSE,", "140M:FREQ,139264000;"}, &last)) << last;
}

}  // namespace
