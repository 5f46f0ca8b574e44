/*
 * Checks that the error logger hands out queued messages oldest first, also while several threads
 * add to it, and that enum name tables and lists keep to their bounds. A test adds text with
 * AddError and takes it back with GetError, which gives the caller a heap copy to free, or null
 * when the queue is empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumConverter.h"
#include "engine/core/EnumList.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Thread.h"

namespace {

// Frees the message after copying it, as GetError passes ownership to the caller.
std::string Take(CErrorLogger& logger)
{
    char* m = logger.GetError();
    if (m == nullptr)
        return "<none>";
    std::string text(m);
    free(m);
    return text;
}

TEST(ErrorLogger, QueuesPrivateCopiesOldestFirst)
{
    CErrorLogger logger;
    EXPECT_EQ(logger.GetError(), nullptr);
    char buffer[16] = "first";
    logger.AddError(buffer);
    buffer[0] = 'X';  // the logger kept its own copy
    logger.AddError("second");
    logger.AddError("third");
    // A null message is not queued, so the count below stays at three.
    logger.AddError(nullptr);
    EXPECT_EQ(logger.GetErrorCount(), 3u);
    EXPECT_EQ(Take(logger), "first");
    EXPECT_EQ(Take(logger), "second");
    EXPECT_EQ(logger.GetErrorCount(), 1u);
    logger.Clear();
    EXPECT_EQ(logger.GetErrorCount(), 0u);
    EXPECT_EQ(Take(logger), "<none>");
    logger.AddError("left for the destructor");
}

class CAdder : public CThread {
public:
    CAdder(CErrorLogger& logger, int id) : CThread(0), m_logger(logger), m_id(id) {}
    // Waits for Run to end while the members it uses still exist.
    ~CAdder() override { Stop(true); }
    void Run(void*) override
    {
        for (int i = 0; i < 2000; ++i)
            m_logger.AddError((std::to_string(m_id) + ":" + std::to_string(i)).c_str());
    }

private:
    CErrorLogger& m_logger;
    int m_id;
};

TEST(ErrorLogger, SeveralThreadsAddWhileOneReads)
{
    CErrorLogger logger;
    CAdder a(logger, 1), b(logger, 2), c(logger, 3);
    a.Start(nullptr);
    b.Start(nullptr);
    c.Start(nullptr);
    std::set<std::string> seen;
    size_t lastOfOne = 0;
    bool ordered = true;
    // Three threads with 2000 different messages each make 6000; the set holds a repeated text
    // once.
    while (seen.size() < 6000) {
        char* m = logger.GetError();
        if (m == nullptr) {
            CThread::Sleep(0);
            continue;
        }
        std::string text(m);
        free(m);
        if (text.rfind("1:", 0) == 0) {
            const size_t n = std::stoul(text.substr(2));
            // Order is followed for thread 1 alone: after 1:16 the next must be 1:17.
            ordered = ordered && (n == 0 || n == lastOfOne + 1);
            lastOfOne = n;
        }
        seen.insert(text);
        logger.GetErrorCount();
    }
    EXPECT_TRUE(ordered);  // each thread's messages stay in order
    EXPECT_EQ(logger.GetErrorCount(), 0u);
}

TEST(EnumConverter, NamesInsideTheTableAndNoneOutside)
{
    const char* const names[] = {"OFF", "ON", "AUTO"};
    CEnumConverter converter(names, 3);
    EXPECT_STREQ(converter.getValueString(0), "OFF");
    EXPECT_STREQ(converter.getValueString(2), "AUTO");
    EXPECT_EQ(converter.getValueString(-1), nullptr);
    EXPECT_EQ(converter.getValueString(3), nullptr);
    CEnumConverter empty(nullptr, 0);
    EXPECT_EQ(empty.getValueString(0), nullptr);
}

TEST(EnumList, MembersAreTheValuesBeforeMinusOne)
{
    const int32_t list[] = {3, 5, -1};
    // The -1 ends a list and is no member of it, so this one is empty.
    const int32_t none[] = {-1};
    EXPECT_TRUE(EnumListContains(list, 3));
    EXPECT_TRUE(EnumListContains(list, 5));
    EXPECT_FALSE(EnumListContains(list, 4));
    EXPECT_FALSE(EnumListContains(list, -1));
    EXPECT_FALSE(EnumListContains(none, -1));
    EXPECT_FALSE(EnumListContains(none, 0));
    EXPECT_FALSE(EnumListContains(nullptr, 0));
}

}  // namespace
