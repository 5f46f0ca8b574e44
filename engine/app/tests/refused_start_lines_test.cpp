// A start line whose status event the vote refuses ("Only 1 test can run at
// a time") answers the rule's message and fails: the status thread votes it
// before the line ends, even with no tick pass coming, and the status word
// keeps no bit of it. A start the rule allows beside the running test is
// taken as ever.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/tests/support/AppLineTest.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/StatusEvent.h"

namespace {

const char kOneTest[] = "Only 1 test can run at a time";

// The status word's bits on the main queue: the test's, the pulse mask's,
// the APS switch time's and the jitter measurement's.
constexpr uint32_t kMain = 1u << 0, kPulse = 1u << 4, kAps = 1u << 5, kJitter = 1u << 8;

std::string Word(uint32_t word)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x;", static_cast<unsigned>(word));
    return text;
}

struct SRefusedStart {
    const char* running;  // started first
    uint32_t runningBit;
    const char* line;
    const char* refusal;  // null: taken
    uint32_t lineBit;
};

const SRefusedStart kRefusedStarts[] = {
    {":RX:APS START;", kAps, ":START;", kOneTest, kMain},
    {":RX:PULSE START;", kPulse, ":RX:APS START;", kOneTest, kAps},
    {":START;", kMain, ":RX:PULSE START;", kOneTest, kPulse},
    {":START;", kMain, ":RX:JIT START;", nullptr, kJitter},
};

// The instance's status thread runs, and tick passes run on a thread of
// their own as the tick thread's would (the engine counts no tick thread,
// so a line's wait ends once its event has been voted).
class RefusedStartLines : public apptest::CAppLineTest {
protected:
    void SetUp() override
    {
        CAppLineTest::SetUp();
        ppStatusEventQueue[0]->Start(nullptr);
        m_ticker = std::thread([this] {
            while (m_ticking.load()) {
                m_engine.Pass();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    void TearDown() override
    {
        m_ticking.store(false);
        m_ticker.join();
        ppStatusEventQueue[0]->Stop(true);
    }
    bool StatusReads(uint32_t word)
    {
        return apptest::Eventually([&] { return Line(":STATUS?;").replies == std::vector<std::string>{Word(word)}; });
    }

    std::atomic<bool> m_ticking{true};
    std::thread m_ticker;
};

TEST_F(RefusedStartLines, AnswerTheRulesMessageAndLeaveTheStatusWord)
{
    for (const SRefusedStart& c : kRefusedStarts) {
        SCOPED_TRACE(c.line);
        ExpectReplies(c.running, {});
        ASSERT_TRUE(StatusReads(c.runningBit));
        ExpectReplies(":ERROR:LOG:COUNT?;", {"0;"});

        const apptest::SLine result = Line(c.line);
        if (c.refusal != nullptr) {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.replies, std::vector<std::string>{c.refusal});
            // Read at once: the line's answer came after the vote's outcome.
            ExpectReplies(":STATUS?;", {Word(c.runningBit)});
            ExpectReplies(":ERROR:LOG?;", {std::string(c.refusal) + ";"});
        } else {
            EXPECT_TRUE(result.ok);
            EXPECT_TRUE(result.replies.empty());
            EXPECT_TRUE(StatusReads(c.runningBit | c.lineBit));
            ExpectReplies(":ERROR:LOG:COUNT?;", {"0;"});
        }
        ExpectReplies(":STOP;:RX:APS STOP;:RX:PULSE STOP;:RX:JIT STOP;", {});
        ASSERT_TRUE(StatusReads(0));
    }
}

// A start after a setting of its line is voted once the line's transaction
// has ended: the refusal fails the line all the same, the setting taken.
TEST_F(RefusedStartLines, AfterASettingOfItsLineFailToo)
{
    ExpectReplies(":RX:APS START;", {});
    ASSERT_TRUE(StatusReads(kAps));
    const apptest::SLine result = Line(":TRIG TIMED,3,SEC;:START;");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.replies, std::vector<std::string>{kOneTest});
    ExpectReplies(":STATUS?;", {Word(kAps)});
    // Timed (this engine has no block that derives the run time).
    const apptest::SLine trig = Line(":TRIG?;");
    ASSERT_EQ(trig.replies.size(), 1u);
    EXPECT_EQ(trig.replies[0].rfind("TIMED,", 0), 0u) << trig.replies[0];
    ExpectReplies(":ERROR:LOG?;", {std::string(kOneTest) + ";"});
    ExpectReplies(":RX:APS STOP;", {});
}

}  // namespace
