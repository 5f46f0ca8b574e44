// feldan's 2 Mbit/s transmitter over its remote port: a PCM30 line set by
// text leaves timeslots 0 and 16 off and the rest on, and sets the
// multiframe bit; Sa4 = 128 writes the NFAS bit memory word by word, each
// byte twice; a 64 kbit/s low rate with idle filling writes the idle code
// and leaves timeslot 1 alone on. Over the loop cable the receiver frames
// on what is sent, reads its Sa bits, loses the CRC-4 multiframe it looks
// for when none is sent, and the frame of an unframed line; the VF
// channel's ABCD bits arrive.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::Eventually;
using Replies = std::vector<std::string>;

// Transmit area of instance 0: the NFAS bit memory, the idle pattern, the
// configuration (bit 0 CRC-4, bit 1 multiframe) and the timeslot switches.
constexpr unsigned kSa = 0x0D61;
constexpr unsigned kIdle = 0x0D63;
constexpr unsigned kE1TxConfig = 0x0D64;
constexpr unsigned kE1TxTs = 0x0D65;

// The bytes the stand-in's log shows written at an address.
std::vector<int> Writes(const std::vector<std::string>& log, unsigned address)
{
    std::vector<int> values;
    for (const std::string& line : log) {
        const size_t at = line.find("write 0x");
        unsigned a = 0, v = 0;
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "write 0x%x <- 0x%x", &a, &v) == 2 &&
            a == address)
            values.push_back(static_cast<int>(v));
    }
    return values;
}

// The answer of "cells" for count cells, on where selected.
std::string Cells(unsigned selected, int count)
{
    std::string answer = "ok";
    for (int k = 0; k < count; ++k)
        answer += (selected >> k) & 1u ? " 1" : " 0";
    return answer + "\n";
}

class FeldanE1Tx : public feldantest::FeldanSession {};

TEST_F(FeldanE1Tx, Pcm30TimeslotsSaBitsAndIdleFilling)
{
    Start();

    uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM30;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:FRAM?;"), (Replies{"PCM30;", "OK"}));
    const unsigned pcm30 = ~(1u << 0 | 1u << 16);
    EXPECT_TRUE(Eventually([&] {
        return feldan->Control("cells " + std::to_string(kE1TxTs) + " 32") == Cells(pcm30, 32);
    })) << feldan->Control("cells " + std::to_string(kE1TxTs) + " 32");
    EXPECT_TRUE(Eventually([&] {
        const std::vector<int> config = Writes(feldan->Log(mark), kE1TxConfig);
        return !config.empty() && (config.back() & 0x03) == 0x02;
    })) << "the multiframe bit alone";

    // Sa4 = 128: word 0 sends 1, words 1 to 7 send 0, word 7 first.
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:SA4 128;"), Replies{"OK"});
    const std::vector<int> sa = {0x7B, 0x7B, 0x6B, 0x6B, 0x5B, 0x5B, 0x4B, 0x4B,
                                 0x3B, 0x3B, 0x2B, 0x2B, 0x1B, 0x1B, 0x8B, 0x8B};
    std::vector<int> written;
    EXPECT_TRUE(Eventually([&] {
        written = Writes(feldan->Log(mark), kSa);
        return written.size() >= sa.size();
    }));
    EXPECT_EQ(written, sa);

    // 64 kbit/s with the idle code: the 0xABAB bits, timeslot 1 alone on.
    mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:RATE:LO 64K;:TX:PDH:2M:64K:IDLE IDLE;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return Writes(feldan->Log(mark), kIdle).size() >= 16; }));
    EXPECT_EQ(feldan->Control("cells " + std::to_string(kIdle) + " 16"), Cells(0xABAB, 16));
    EXPECT_EQ(feldan->Control("cells " + std::to_string(kE1TxTs) + " 32"), Cells(1u << 1, 32));
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:64K:TS?;"), (Replies{"1;", "OK"}));
}

// Over the loop cable: a PCM31C line sent and taken, Sa4 set by text.
TEST_F(FeldanE1Tx, OverTheLoopTheReceiverFramesAndReadsTheSaBitsSent)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM31C;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:SA4 90;:TX:PDH:2M:SA8 3;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31C;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"2M:LOF:CUR\";"
                             ":RX:RESULT:ADD \"2M:LOMF:CUR\";:RX:RESULT:ADD \"2M:SABITS\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    std::string last;
    // The result lists its bytes signed: Sa5 to Sa7 at their default 255.
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "2M:LOF:CUR,FALSE,", "2M:LOMF:CUR,FALSE,", "2M:SABITS,90,-1,-1,-1,3;"}, &last))
        << last;

    // No CRC-4 sent to a receiver that looks for it: the multiframe is lost.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:FRAM PCM31;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"2M:LOF:CUR,FALSE,", "2M:LOMF:CUR,TRUE,"}, &last)) << last;

    // Unframed: timeslot 0 carries the signal, no frame word arrives.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:FRAM UNFRAM;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "2M:LOF:CUR,TRUE,"}, &last)) << last;
}

// Over the loop cable: the VF channel's ABCD bits set by text on timeslot
// 5 of a PCM30 line are what the receiver's VF channel on timeslot 5 reads.
TEST_F(FeldanE1Tx, OverTheLoopTheVfChannelsAbcdBitsArrive)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM30;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM30;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":VF TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:VF:CHAN 5;:TX:PDH:2M:VF:ABCD:TYPE USER;:TX:PDH:2M:VF:ABCD 9;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PDH:2M:VF:CHAN:RX1 5;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"2M:LOF:CUR\";:RX:RESULT:ADD \"2M:VF:ABCD\";"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    std::string last;
    EXPECT_TRUE(Shows({"2M:LOF:CUR,FALSE,", "2M:VF:ABCD,9;"}, &last)) << last;
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:VF:ABCD 6;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"2M:LOF:CUR,FALSE,", "2M:VF:ABCD,6;"}, &last)) << last;
}

}  // namespace
