#pragma once
// A test that sends lines to the engine of one instance in the single test
// mode and checks what they answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/tests/support/AppEngine.h"

namespace apptest {

class CAppLineTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_engine.IsReady()); }

    SLine Line(const std::string& line) { return m_engine.Line(line); }
    // A line that succeeds and writes exactly these replies.
    void ExpectReplies(const std::string& line, const std::vector<std::string>& replies)
    {
        const SLine result = Line(line);
        EXPECT_TRUE(result.ok) << line;
        EXPECT_EQ(result.replies, replies) << line;
    }
    // A line that fails without a reply text.
    void ExpectSilentFail(const std::string& line)
    {
        const SLine result = Line(line);
        EXPECT_FALSE(result.ok) << line;
        EXPECT_TRUE(result.replies.empty()) << line << ": " << result.replies.front();
    }

    CAppEngine m_engine{1, 0};
};

}  // namespace apptest
