// feldan's DS1 transmitter over its remote port: an ESF DS1 with the FDL
// loop type sends the data link's idle word, SF turns the loop type back
// into IN, and a wink on the VF channel's AB bits shows in the stand-in's
// timed log: on-hook at once, off-hook after 100 ms, on-hook again after
// another 100 ms. Over the loop cable an ESF receiver frames on the ESF
// line sent, counts its frequency, and an SF one finds no frame.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::Eventually;
using feldantest::SWrite;
using feldantest::TimedWrites;
using Replies = std::vector<std::string>;

// Transmit area of instance 0: the data-link and signalling memories.
constexpr unsigned kDataLink = 0x0D45;
constexpr unsigned kAbcd = 0x0D4A;

// The answer of "cells" for a 16-bit word in both halves of 32 cells.
std::string WordCells(uint16_t word)
{
    std::string answer = "ok";
    for (int k = 0; k < 32; ++k)
        answer += (word >> (k % 16)) & 1 ? " 1" : " 0";
    return answer;
}

class FeldanDs1Tx : public feldantest::FeldanSession {};

TEST_F(FeldanDs1Tx, DataLinkIdleLoopTypeAndWink)
{
    Start();

    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"
                             ":TX:PDH:1M5:LOOP:TYPE FDL;"),
              Replies{"OK"});
    // The idle flag 0x7E after 0xFF, in both halves of the pattern.
    std::string cells;
    EXPECT_TRUE(Eventually([&] {
        cells = feldan->Control("cells " + std::to_string(kDataLink) + " 32");
        return cells.rfind(WordCells(0x7EFF), 0) == 0;
    })) << cells;
    EXPECT_EQ(feldan->Remote(":TX:PDH:1M5:LOOP:TYPE?;"), (Replies{"FDL;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:PDH:1M5:FRAM SF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:PDH:1M5:LOOP:TYPE?;"), (Replies{"IN;", "OK"}));

    // A wink on channel 1: its A bit is cell 0 of the signalling memory.
    EXPECT_EQ(feldan->Remote(":VF TRUE;"), Replies{"OK"});
    const uint64_t mark = feldan->LogMark();
    EXPECT_EQ(feldan->Remote(":TX:PDH:1M5:VF:AB WINK;"), Replies{"OK"});
    // Only changes of the A bit count: the wink's start may write the idle
    // value once more just before its first edge.
    std::vector<SWrite> a;
    EXPECT_TRUE(Eventually([&] {
        a.clear();
        for (const SWrite& w : TimedWrites(*feldan, mark))
            if (w.address == kAbcd && (w.value & 0x7F) == 0 && (a.empty() || a.back().value != w.value))
                a.push_back(w);
        return a.size() >= 3;
    })) << a.size();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].value, 0x00);
    EXPECT_EQ(a[1].value, 0x80);
    EXPECT_EQ(a[2].value, 0x00);
    EXPECT_GE(a[1].ms - a[0].ms, 90.0);
    EXPECT_GE(a[2].ms - a[1].ms, 90.0);
}

// Over the loop cable: ESF sent, ESF and then SF taken.
TEST_F(FeldanDs1Tx, OverTheLoopTheReceiverFramesOnTheFramingSent)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"1M5:LOF:CUR\";"
                             ":RX:RESULT:ADD \"1M5:FREQ\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    std::string last;
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "1M5:LOF:CUR,FALSE,", "1M5:FREQ,1544000;"}, &last)) << last;

    // SF looked for on an ESF line: no frame.
    EXPECT_EQ(feldan->Remote(":STOP;"), Replies{"OK"});
    ASSERT_TRUE(Eventually([&] { return feldan->Remote(":STATUS?;") == Replies{"0;", "OK"}; }));
    EXPECT_EQ(feldan->Remote(":RX:PDH:1M5:FRAM SF;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":START;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "1M5:LOF:CUR,TRUE,"}, &last)) << last;
}

}  // namespace
