// feldan's copy commands over its remote port: the receiver's E1 framing
// and pattern copied to the transmitter in the line that sets them, and a
// copy back that a refused write in its line takes back with it. Over the
// loop cable the receiver frames on and locks to what the transmitter sends
// after either copy, and loses the pattern while the two sides differ.
#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

class FeldanCoupler : public feldantest::FeldanSession {};

TEST_F(FeldanCoupler, CopyRxSetsTheTransmitterAndARefusedLineTakesCopyTxBack)
{
    Start();
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:PDH:2M:FRAM PCM30C;:RX:PRBS:PATT PRBS9;:COPY:RX;"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:LINE?;"), (Replies{"PDH;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:RATE:HI?;"), (Replies{"2M;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:FRAM?;"), (Replies{"PCM30C;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:PRBS:PATT?;"), (Replies{"PRBS9;", "OK"}));

    EXPECT_EQ(feldan->Remote(":TX:PDH:2M:FRAM PCM31;:TX:PRBS:PATT PRBS15;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":COPY:TX;:RX:PRBS:DWORD:BITS 2;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":RX:LINE?;"), (Replies{"PDH;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:RATE:HI?;"), (Replies{"2M;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:PDH:2M:FRAM?;"), (Replies{"PCM30C;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT?;"), (Replies{"PRBS9;", "OK"}));
    EXPECT_EQ(feldan->Remote(":RX:PRBS:DWORD:BITS?;"), (Replies{"3;", "OK"}));
}

TEST_F(FeldanCoupler, OverTheLoopCableEitherCopyMakesTheReceiverTakeTheTransmittersSignal)
{
    feldan->SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
    Start();
    ASSERT_EQ(feldan->Control("loop"), "ok on\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"LOS:CUR\";:RX:RESULT:ADD \"2M:LOF:CUR\";"
                             ":RX:RESULT:ADD \"2M:LOMF:CUR\";:RX:RESULT:ADD \"LSS:CUR\";"),
              Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:PDH:2M:FRAM PCM30C;:RX:PRBS:PATT PRBS9;"), Replies{"OK"});
    // The transmitter sends no E1 frame yet.
    std::string last;
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "2M:LOF:CUR,TRUE,"}, &last)) << last;
    EXPECT_EQ(feldan->Remote(":COPY:RX;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "2M:LOF:CUR,FALSE,", "2M:LOMF:CUR,FALSE,", "LSS:CUR,FALSE;"}, &last)) << last;

    // Another pattern sent: the receiver loses it until the copy back.
    EXPECT_EQ(feldan->Remote(":TX:PRBS:PATT PRBS15;"), Replies{"OK"});
    EXPECT_TRUE(Shows({"2M:LOF:CUR,FALSE,", "LSS:CUR,TRUE;"}, &last)) << last;
    EXPECT_EQ(feldan->Remote(":COPY:TX;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":RX:PRBS:PATT?;"), (Replies{"PRBS15;", "OK"}));
    EXPECT_TRUE(Shows({"LOS:CUR,FALSE,", "2M:LOF:CUR,FALSE,", "2M:LOMF:CUR,FALSE,", "LSS:CUR,FALSE;"}, &last)) << last;
}

}  // namespace
