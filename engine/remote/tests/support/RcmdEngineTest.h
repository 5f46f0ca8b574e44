// A test over an engine stand-in that sends remote lines to its processor,
// with the table-driven checks the blocks' remote tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

template <class Engine>
class CRcmdEngineTest : public ::testing::Test {
protected:
    using Replies = std::vector<std::string>;

    // The line's replies; "FAIL" appended when it failed. What the processor
    // prints is swallowed, which keeps the test log readable.
    Replies Line(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        Replies replies = writer.replies;
        if (!ok)
            replies.push_back("FAIL");
        return replies;
    }

    // Each row's query answers its reply.
    template <class Rows>
    void ExpectQueries(const Rows& rows)
    {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.query);
            EXPECT_EQ(Line(r.query), Replies{r.reply});
        }
    }

    // Each row's command succeeds silently and its query then answers the reply.
    template <class Rows>
    void ExpectCommands(const Rows& rows)
    {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.command);
            EXPECT_EQ(Line(r.command), Replies{});
            EXPECT_EQ(Line(r.query), Replies{r.reply});
        }
    }

    // Each row's command fails and its query still answers the reply.
    template <class Rows>
    void ExpectRefusals(const Rows& rows)
    {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.command);
            ASSERT_NO_FATAL_FAILURE(ExpectFailed(Line(r.command)));
            EXPECT_EQ(Line(r.query), Replies{r.reply});
        }
    }

    // The replies of a line that failed.
    static void ExpectFailed(const Replies& replies)
    {
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.back(), "FAIL");
    }

    Engine engine;
};
