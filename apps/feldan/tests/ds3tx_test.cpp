// feldan's DS3 transmitter over its remote port: a C-bit DS3 with a FEAC
// status message set by text is what the stand-in's FEAC sender sends, NONE
// stops it; the line level is answered; a DS1 low rate in the DS3 sets the
// DS2 multiplexer bit and the framing's DS2 justification count. Over the
// loop cable a C-bit receiver frames on the C-bit line sent, reads its FEAC
// message and frequency, loses the frame of an unframed line, and a DS1 in
// an M13 DS3 frames as the DS3 does.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::LastWrite;
using Replies = std::vector<std::string>;

// Transmit area of instance 0: the DS3 configuration (bit 2: DS2 signals
// multiplexed in) and the DS2 justification count, low byte first.
constexpr unsigned kDs3TxConfig = 0x0DB1;
constexpr unsigned kJustification = 0x0D92;

class FeldanDs3Tx : public feldantest::FeldanSession {};

TEST_F(FeldanDs3Tx, FeacStatusMessageLineLevelAndDs2Multiplexing)
{
    Start();

    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;:TX:PDH:45M:FRAM C-BIT;"
                             ":TX:PDH:45M:FEAC DS3:AIS;"),
              Replies{"OK"});
    // DS3:AIS is code 22: 0 010110 0 11111111.
    std::string feac;
    EXPECT_TRUE(Eventually([&] {
        feac = feldan->Control("feac 0");
        return feac.rfind("ok cont 0x2CFF ", 0) == 0;
    })) << feac;
    EXPECT_EQ(feldan->Remote(":TX:PDH:45M:FEAC NONE;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] {
        feac = feldan->Control("feac 0");
        return feac.rfind("ok off ", 0) == 0;
    })) << feac;
    EXPECT_EQ(feldan->Remote(":TX:PDH:45M:LINE:LEVEL?;"), (Replies{"DSX;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:DSN:45M:LINE:LEVEL HI;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:45M:LINE:LEVEL?;"), (Replies{"HI;", "OK"}));

    // A DS1 in the DS3: DS2 signals go into it, at the M13 justification rate.
    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:RATE:LO 1M5;:TX:PDH:45M:FRAM M13;"), Replies{"OK"});
    int config = -1, low = -1, high = -1;
    EXPECT_TRUE(Eventually([&] {
        const std::vector<std::string> log = feldan->Log(mark);
        config = LastWrite(log, kDs3TxConfig);
        low = LastWrite(log, kJustification);
        high = LastWrite(log, kJustification + 1);
        return config >= 0 && (config & 0x04) != 0 && low == 0x2A && high == 0x55;
    })) << config
        << " " << low << " " << high;
    EXPECT_EQ(feldan->Remote(":TX:PDH:45M:FRAM?;:TX:PDH:45M:CHAN?;"), (Replies{"M13;", "1;", "OK"}));
}

// Over the loop cable: C-bit with a FEAC message, then unframed, then a DS1
// in an M13 DS3.
TEST_F(FeldanDs3Tx, OverTheLoopTheReceiverFramesAndReadsTheFeacMessageSent)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;:TX:PDH:45M:FRAM C-BIT;"
                             ":TX:PDH:45M:FEAC DS3:AIS;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 45M;:RX:PDH:45M:FRAM C-BIT;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"45M:LOF:CUR\";"
                             ":RX:RESULT:ADD \"45M:OOF:CUR\";:RX:RESULT:ADD \"45M:FEAC:AIS:CUR\";"
                             ":RX:RESULT:ADD \"45M:FREQ\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    std::string last;
    EXPECT_TRUE(Shows(
        {"LOS:CUR,FALSE,", "45M:LOF:CUR,FALSE,", "45M:OOF:CUR,FALSE,", "45M:FEAC:AIS:CUR,TRUE,", "45M:FREQ,44736000;"},
        &last))
        << last;
    // The message stopped: the condition clears.
    EXPECT_EQ(feldan->Remote(":TX:PDH:45M:FEAC NONE;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"45M:OOF:CUR,FALSE,", "45M:FEAC:AIS:CUR,FALSE,"}, &last)) << last;

    // An unframed line to a framed receiver: out of frame, then loss of frame.
    Stop();
    EXPECT_EQ(feldan->Remote(":TX:PDH:45M:FRAM UNFRAM;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "45M:LOF:CUR,TRUE,"}, &last)) << last;

    // A DS1 in an M13 DS3 on both ends: both frame.
    Stop();
    EXPECT_EQ(feldan->Remote(":TX:RATE:LO 1M5;:TX:PDH:45M:FRAM M13;:TX:PDH:1M5:FRAM SF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RATE:LO 1M5;:RX:PDH:45M:FRAM M13;:RX:PDH:1M5:FRAM SF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:CLEAR;:RX:RESULT:ADD \"45M:LOF:CUR\";:RX:RESULT:ADD \"1M5:LOF:CUR\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"45M:LOF:CUR,FALSE,", "1M5:LOF:CUR,FALSE;"}, &last)) << last;
}

}  // namespace
