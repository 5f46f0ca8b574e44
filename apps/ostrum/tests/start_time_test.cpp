// ostrum's start up to its home page is as long as the waits the design
// gives it and little more: a start that also waits out a time-out (the USB
// server looked for and not found in time) fails.

#include "apps/feldan/tests/support/StartWaits.h"
#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

class OstrumStartTime : public ostrumtest::OstrumSession {};

TEST_F(OstrumStartTime, TakesTheDesignsWaitsAndLittleMore)
{
    const auto start = std::chrono::steady_clock::now();
    Start();
    WaitForHome();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_NE(ostrum->Output().find("Socket Connect complete 1\n"), std::string::npos) << ostrum->Output();
    // In ms, beside what ostrum said.
    EXPECT_LT(took.count(), feldantest::StartBound(1, true).count()) << ostrum->Error() << ostrum->Output();
}

}  // namespace
