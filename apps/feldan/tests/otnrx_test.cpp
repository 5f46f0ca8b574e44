// feldan's OTN receiver over its remote port: OTU-1 configured by text and
// seen in the module's registers, a trace put into the stand-in's receive
// trace memory and read back, and the trace-mismatch alarm while it differs
// from the expected one.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/ResultText.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::Eventually;
using feldantest::Listed;
using Replies = std::vector<std::string>;

class FeldanOtnRx : public feldantest::FeldanSession {};

TEST_F(FeldanOtnRx, ReceivedTraceIsReadBackAndMismatchRaisesTim)
{
    Start();

    // OTU-1 with FEC off: descrambler bit 0 of receive 0xE00 set, FEC bit 1 clear.
    EXPECT_EQ(feldan->Remote(":RX:LINE OTN;:RX:OTN:FEC FALSE;:RX:OTU:TIM TRUE;"), (Replies{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:OTN:FEC?;:RX:OTU:TIM?;:RX:OPU:LABEL?;"), (Replies{"FALSE;", "TRUE;", "254;", "OK"}));
    EXPECT_TRUE(Eventually([&] { return feldan->Control("written 0x4E00") == "ok 0x01\n"; }));
    EXPECT_EQ(feldan->Remote(":RX:OTU:TTI:SAPI \"EXPECTED SAPI\";"), (Replies{"OK"}));
    EXPECT_EQ(feldan->Remote(":RX:OTU:TTI:SAPI?;"), (Replies{"\"EXPECTED SAPI" + std::string(2, '\0') + "\";", "OK"}));

    // The module receives another SAPI (TTI bytes 1 to 15 of the OTU level)
    // and the expected DAPI.
    const std::string received = "RECEIVED SAPI X";
    ASSERT_EQ(feldan->Control("otn 0 tti 0 1 \"" + received + "\""), "ok\n");
    ASSERT_EQ(feldan->Control("otn 0 tti 0 17 \"QUOR DAPI TRACE\""), "ok\n");
    EXPECT_EQ(feldan->Remote(":RX:RESULT:ADD \"OTU:TTI:SAPI\";:RX:RESULT:ADD \"OTU:TIM:CUR\";"), (Replies{"OK"}));
    const std::string mismatch = "OTU:TTI:SAPI," + Listed(received) + ",OTU:TIM:CUR,TRUE;";
    Replies reply;
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{mismatch, "OK"};
    })) << reply[0];

    // Expected what is received: the alarm clears.
    const std::string expected = std::string("EXPECTED SAPI") + std::string(2, '\0');
    ASSERT_EQ(feldan->Control("otn 0 tti 0 14 0 0"), "ok\n");
    ASSERT_EQ(feldan->Control("otn 0 tti 0 1 \"EXPECTED SAPI\""), "ok\n");
    const std::string match = "OTU:TTI:SAPI," + Listed(expected) + ",OTU:TIM:CUR,FALSE;";
    EXPECT_TRUE(Eventually([&] {
        reply = feldan->Remote(":RX:RESULT?;");
        return reply == Replies{match, "OK"};
    })) << reply[0];

    feldan->Remote(":quit;");
    const int status = feldan->WaitExit();
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
