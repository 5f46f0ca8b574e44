// feldan's low-order path transmitter over its remote port: an STM-1 AU-4
// VC-12 set by text sends V5 0x04 and the default J2 trace, and programs
// the TU-12's position and the VC-3 mode, seen in the stand-in's write log;
// a TU-3 then takes its channel, the VC-3 mode and its C2 label; and over
// the loop cable the receiver reads the overhead and trace sent.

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

// The 16-byte J2 frame of the default trace: the marker with the CRC-7 of
// x^7 + x^3 + 1, then "QUOR LP" and spaces.
const std::string kJ2Frame = "\xD8"
                             "QUOR LP        ";

class FeldanLPathTx : public feldantest::FeldanSession {
protected:
    // What the logged writes leave: the last byte of each register, and the
    // VC-12 J2 trace memory behind its 8-bit address register.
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
            if (address == 0x0A07)
                at = value;
            else if (address == 0x0A08)
                trace[at] = value;
        }
    }

    std::map<unsigned, unsigned> last;
    std::map<unsigned, unsigned> trace;
};

TEST_F(FeldanLPathTx, SendsTheVc12OverheadTraceAndPositionThenATu3)
{
    Start();
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC12;"),
              Replies{"OK"});
    // The TU-12 1/1/1 is number 7 of the transmitter's register.
    ASSERT_TRUE(Eventually([&] {
        ReadLog();
        return last.count(0x0709) && last[0x0709] == 7 && trace.size() == 64;
    })) << last[0x0709];
    EXPECT_EQ(last[0x0A06], 0x04u) << "V5: label 010";
    EXPECT_EQ(last[0x0909] & 7, 5u) << "the VC-3 carries TU-12s";
    for (unsigned k = 0; k < 64; ++k)
        EXPECT_EQ(trace[k], static_cast<unsigned char>(kJ2Frame[k % 16])) << k;

    // A TU-3 in TUG-3 1: channel field 0, an asynchronous VC-3 with C2 0x04.
    ASSERT_EQ(feldan->Control("log clear"), "ok\n");
    last.clear();
    EXPECT_EQ(feldan->Remote(":TX:SDH:VC:TYPE VC3;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] {
        ReadLog();
        return last.count(0x0906) && last.count(0x070D) && last.count(0x0909);
    }));
    EXPECT_EQ(last[0x0906], 0x04u);
    EXPECT_EQ(last[0x070D] & 3, 0u);
    EXPECT_EQ(last[0x0909] & 7, 2u);
}

// Over the loop cable: what the transmitter is set to send, the receiver
// reads, for a VC-12 and then a TU-3.
TEST_F(FeldanLPathTx, OverTheLoopTheReceiverReadsTheOverheadAndTraceSent)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"
                             ":TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC12;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;:RX:SDH:AU:TYPE AU4;"
                             ":RX:SDH:VC:TYPE VC12;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"SDH:LP:POH\";:RX:RESULT:ADD \"SDH:LP:TRACE\";"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    // V5 0x04, N2 and K4 0; the trace's characters.
    std::string reply;
    const auto shows = [&](const std::vector<std::string>& parts) {
        return Eventually([&] {
            const Replies r = feldan->Remote(":RX:RESULT?;");
            reply = r.empty() ? "" : r[0];
            for (const std::string& p : parts) {
                if (reply.find(p) == std::string::npos)
                    return false;
            }
            return true;
        });
    };
    EXPECT_TRUE(shows({"SDH:LP:POH,4,0,0,0,", Listed("QUOR LP")})) << reply;
    // A TU-3 on both sides: its C2 0x04 in the VC-3 overhead.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":TX:SDH:VC:TYPE VC3;:RX:SDH:VC:TYPE VC3;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:CLEAR;:RX:RESULT:ADD \"SDH:LP:POH:VC3\";:RX:RESULT:ADD \"SDH:LP:TRACE\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(shows({"SDH:LP:POH:VC3,0,0,4,0,0,0,0,0,0,", Listed("QUOR LP")})) << reply;
}

}  // namespace
