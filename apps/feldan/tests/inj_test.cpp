// feldan's injection settings over its remote port: on an STM-1 line with
// a VC-4 the error layer and type are set and read back in SDH names, and
// in SONET names once the unit is in SONET mode; a low-path error on that
// VC-4 is refused with its reason in the error log; starting errors sets
// the switch, and a new error type on the next line clears it.
#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

class FeldanInj : public feldantest::FeldanSession {};

TEST_F(FeldanInj, SdhErrorTypesOnAVc4InSdhAndSonetNames)
{
    Start();
    ASSERT_EQ(feldan->Remote(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:SDH:AU:TYPE AU4;:TX:SDH:VC:TYPE VC4;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:ERROR:MODE SDH;:TX:ERROR:SDH:TYPE SDH:B3;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:ERROR:MODE?;:TX:ERROR:SDH:TYPE?;"), (Replies{"SDH;", "SDH:B3;", "OK"}));

    EXPECT_EQ(feldan->Remote(":SONET TRUE;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:ERROR:MODE?;:TX:ERROR:SONET:TYPE?;"), (Replies{"SONET;", "SONET:PATH:BIP;", "OK"}));

    ASSERT_EQ(feldan->Remote(":ERROR:LOG:COUNT?;"), (Replies{"0;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:LP:BIP;"), Replies{"FAIL"});
    EXPECT_EQ(feldan->Remote(":ERROR:LOG?;"), (Replies{"Error only valid with SDH Low Path;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE?;"), (Replies{"SDH:B3;", "OK"})) << "the refusal changed nothing";

    EXPECT_EQ(feldan->Remote(":TX:ERROR START;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:ERROR?;"), (Replies{"TRUE;", "OK"}));
    EXPECT_EQ(feldan->Remote(":TX:ERROR:SDH:TYPE SDH:B1;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote(":TX:ERROR?;"), (Replies{"FALSE;", "OK"}));
}

// The second port's prefix reaches instance 1's injection objects and
// leaves instance 0's alone.
TEST_F(FeldanInj, ThePortPrefixReachesTheSecondInstance)
{
    Start({"--testmode", "dual-2g5"});
    EXPECT_EQ(feldan->Remote("::2:TX:ERROR:FLOW RATE;:TX:ERROR:RATE 5E-7;"), Replies{"OK"});
    EXPECT_EQ(feldan->Remote("::2:TX:ERROR:RATE?;::1:TX:ERROR:RATE?;"), (Replies{"5E-7;", "1E-3;", "OK"}));
}

}  // namespace
