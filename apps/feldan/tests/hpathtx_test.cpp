// feldan's high-order path transmitter over its remote port: an STM-1 AU-4
// VC-4 set by text sends the C2 label 0x12, the SDH SS bits and the default
// J1 trace, seen in the stand-in's write log; an AU-3 with its VC-3 sends
// its own label and channel; and over the loop cable the receiver reads
// the label, the trace and the SS bits the transmitter sends.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Listed;
using Replies = std::vector<std::string>;

// The 16-byte J1 frame of the default trace: the marker with the CRC-7 of
// x^7 + x^3 + 1, then "QUOR HP" and spaces.
const std::string kJ1Frame = "\x8C"
                             "QUOR HP        ";

class FeldanHPathTx : public feldantest::FeldanSession {
protected:
    // What the logged writes leave: the last byte of each register, and the
    // J1 trace memory behind its 8-bit address register.
    void ReadLog()
    {
        const std::string log = feldan->Control("log");
        const std::string tag = "write 0x";
        unsigned at = 0;
        for (size_t pos = log.find(tag); pos != std::string::npos; pos = log.find(tag, pos + 1)) {
            unsigned address = 0, value = 0;
            if (std::sscanf(log.c_str() + pos, "write 0x%x <- 0x%x", &address, &value) != 2)
                continue;
            last[address] = value;
            if (address == traceAddress)
                at = value;
            else if (address == traceData)
                trace[at] = value;
        }
    }

    unsigned traceAddress = 0x0707, traceData = 0x0708;
    std::map<unsigned, unsigned> last;
    std::map<unsigned, unsigned> trace;
};

TEST_F(FeldanHPathTx, SendsTheLabelSsBitsAndJ1Trace)
{
    Start();
    // The trace memory is written once, as the engine comes up.
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] {
        ReadLog();
        return last.count(0x0702) && last[0x0702] == 0x12 && trace.size() == 64;
    })) << last[0x0702];
    EXPECT_EQ((last[0x0500] >> 2) & 3, 2u) << "SS bits 10";
    for (unsigned k = 0; k < 64; ++k)
        EXPECT_EQ(trace[k], static_cast<unsigned char>(kJ1Frame[k % 16])) << k;

    // An AU-3 with its VC-3: the VC-3 label 0x04, the AU-3 bit and channel 1.
    ASSERT_EQ(feldan->Control("log clear"), "ok\n");
    EXPECT_EQ(feldan->Remote(":TX:SDH:AU:TYPE AU3;:TX:SDH:VC:TYPE VC3;"), Replies{"OK"});
    traceAddress = 0x0907;
    traceData = 0x0908;
    last.clear();
    trace.clear();
    ASSERT_TRUE(Eventually([&] {
        ReadLog();
        return last.count(0x0906) && last[0x0906] == 0x04 && trace.size() == 64;
    }));
    EXPECT_EQ(last[0x0100] >> 7, 1u) << "the AU-3 bit";
    EXPECT_EQ((last[0x0500] >> 4) & 3, 0u) << "the first AU-3";
    EXPECT_EQ(trace[16], 0x8Cu);
}

TEST_F(FeldanHPathTx, OverTheLoopTheReceiverReadsWhatIsSent)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC4;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:HP:POH\";:RX:RESULT:ADD \"SDH:HP:TRACE\";"
                             ":RX:RESULT:ADD \"SDH:AUPTR:SS\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    // C2 0x12 in the overhead, the trace's characters, SS bits 10.
    std::string reply;
    EXPECT_TRUE(Shows({"SDH:HP:POH,0,0,18,0,0,0,0,0,0,", Listed("QUOR HP"), "SDH:AUPTR:SS,2;"}, &reply)) << reply;
    // SONET mode sends SS bits 00.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":SONET TRUE;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"SDH:AUPTR:SS,0;"}, &reply)) << reply;
}

}  // namespace
