// feldan's start, one port and two, is as long as the waits the design gives
// it and little more: a start that also waits out a time-out (the USB server
// looked for and not found in time) fails.

#include "apps/feldan/tests/support/FeldanSession.h"
#include "apps/feldan/tests/support/StartWaits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SStartTimeCase {
    const char* name;
    std::vector<std::string> options;
    int ports;
};

void PrintTo(const SStartTimeCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeldanStartTime : public feldantest::FeldanSession, public ::testing::WithParamInterface<SStartTimeCase> {};

TEST_P(FeldanStartTime, TakesTheDesignsWaitsAndLittleMore)
{
    const SStartTimeCase& c = GetParam();
    std::vector<std::string> args = {"--serial", "SN1"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(feldan->Start(args));
    ASSERT_TRUE(feldan->WaitForOutput("Setup Complete\n", feldantest::Seconds(60))) << feldan->Output();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_NE(feldan->Output().find("Socket Connect complete 1\n"), std::string::npos) << feldan->Output();
    // In ms, beside what feldan said.
    EXPECT_LT(took.count(), feldantest::StartBound(c.ports, false).count()) << feldan->Output() << feldan->Error();
    ASSERT_TRUE(feldan->ConnectRemote());
}

INSTANTIATE_TEST_SUITE_P(Cases, FeldanStartTime,
                         ::testing::Values(SStartTimeCase{"OnePort", {}, 1},
                                           SStartTimeCase{"TwoPorts", {"--testmode", "dual-2g5"}, 2}),
                         [](const ::testing::TestParamInfo<SStartTimeCase>& info) { return info.param.name; });

}  // namespace
