// The tools menus and the setup trials on the whole engine (every built
// block, on the USB server stand-in): the flags the engine derives from the
// setup decide, remote lines change them, and a trial leaves the engine as
// it was.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CPopwndStack.h"
#include "kit/testing.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/pdh/tests/support/ToolsTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace {

// Replaces the planted flags with a running engine on port 0, so a menu's answer here depends on
// real setup lines and transactions.
class ToolsEngine : public toolstest::ToolsFrame {
protected:
    void SetUp() override
    {
        // The engine has to exist before the frame is set up, and TearDown goes the other way
        // round. If the engine is not ready, the assertion leaves SetUp early and googletest skips
        // the test body but still calls TearDown.
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        ToolsFrame::SetUp();
    }
    void TearDown() override
    {
        ToolsFrame::TearDown();
        m_engine.reset();
    }
    // A remote line as the remote port takes it; whether it passed.
    static bool Line(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        // The first flush keeps earlier buffered output out of the capture, and the second pushes
        // the line's own output into it. The captured text is dropped; only the verdict counts.
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        return ok;
    }
    // True when another thread can open and end a transaction of the port.
    static bool TransactionFree()
    {
        // Asks the manager first, then proves it by opening a transaction from a second thread,
        // which is what a leftover lock of the test's thread would hold up. Nothing is written
        // between StartWrite and Recover, so the probe changes no setting.
        CParamManager* m = ppParameterManager[0];
        if (m->InTransaction(0))
            return false;
        auto other = std::async(std::launch::async, [m] {
            m->StartWrite(0);
            m->Recover(0);
        });
        return other.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(ToolsEngine, E1ReceiveDataOpensOnceTheLineIsFramed)
{
    ASSERT_TRUE(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM UNFRAM;"));
    ASSERT_NE(Open(41114), nullptr);
    // With recording off the frame really opens the requested page, which the checks on the page
    // stack need.
    m_frame->record = false;
    Press(41306);
    EXPECT_EQ(BoxText(), "Only available with 2M Framed");
    EXPECT_EQ(Stack(), std::vector<int>{41114});
    // The refusal's box has to be gone before the next press, because the check after it expects
    // no popup at all.
    ClosePopups();

    // The menu stays open while the framing changes, so the second press shows that the flag is
    // read at the press and not kept from when the menu opened.
    ASSERT_TRUE(Line(":RX:PDH:2M:FRAM PCM31;"));
    Press(41306);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    EXPECT_EQ(Stack(), (std::vector<int>{41114, 41306})) << "the page opens above the menu";
    m_frame->closeTopMainPages(0, 1, 1);
    kit_test_pump();
    EXPECT_EQ(Stack(), std::vector<int>{41114}) << "closing it returns to the menu";
}

TEST_F(ToolsEngine, RoundTripDelayWaitsForTheRunningTestToStop)
{
    ASSERT_TRUE(Line(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"));
    ASSERT_TRUE(Line(":START;"));
    // The start is followed by a run of the engine's events before the measure flag is checked;
    // the stop below does the same.
    m_engine->RunEvents();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_NE(Open(41114), nullptr);
    Press(41305);
    EXPECT_EQ(BoxText(), "A measurement is already in progress, Please stop this measurement first");
    EXPECT_TRUE(m_frame->gotos.empty());
    ClosePopups();

    ASSERT_TRUE(Line(":STOP;"));
    m_engine->RunEvents();
    ASSERT_FALSE(ppParamMeasure[0]->Read(0));
    Press(41305);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    // Exactly one request means that the refused press recorded none and the accepted one was not
    // doubled.
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41305);
}

TEST_F(ToolsEngine, VfTrialAnswersByTheEnginesRules)
{
    ASSERT_TRUE(Line(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM31;"));
    ASSERT_TRUE(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31;"));
    // The trial is asked directly first and then through the menu, so a failure tells whether the
    // engine's rules or the menu gave the wrong answer.
    EXPECT_TRUE(CVfSetupThread::Test(0, true));
    ASSERT_NE(Open(41114), nullptr);
    Press(41309);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41309);

    // VF and wander exclude each other.
    ASSERT_TRUE(m_engine->Transaction({{ppParamWander, true}})) << m_engine->Refusal();
    EXPECT_FALSE(CVfSetupThread::Test(0, true));
    // The request recorded by the accepted press has to be cleared, or the final check for an
    // empty list would fail on it.
    m_frame->gotos.clear();
    Press(41309);
    EXPECT_EQ(BoxText(), "Not a valid Configuration");
    EXPECT_TRUE(m_frame->gotos.empty());
}

// Runs 12 combinations: three trials, each switching on and off, each from a switch that is off
// and one that is on.
TEST_F(ToolsEngine, TrialsLeaveTheConfigurationAsItWasAndTheTransactionFree)
{
    ASSERT_TRUE(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM30;"));
    const struct {
        const char* name;
        bool (*test)(int, bool);
    } trials[] = {
        {"jitter", CJitterSetupThread::Test}, {"wander", CWanderSetupThread::Test}, {"VF", CVfSetupThread::Test}};
    for (const auto& t : trials)
        for (bool on : {true, false})
            for (bool switchedOn : {false, true}) {
                SCOPED_TRACE(std::string(t.name) + (on ? " on" : " off") + (switchedOn ? ", switches on" : ""));
                // The other direction's trial starts from the switch set.
                CBoolParameter** theSwitch = t.test == CJitterSetupThread::Test   ? ppParamJitterNormalMode
                                             : t.test == CWanderSetupThread::Test ? ppParamWander
                                                                                  : ppParamVf;
                // All three switches go off before one is set, since a switch left on by the
                // previous round can block the next. The last wander round ends with wander on,
                // for example, and VF could not then be switched on.
                ASSERT_TRUE(m_engine->Transaction(
                    {{ppParamJitterNormalMode, false}, {ppParamWander, false}, {ppParamVf, false}}));
                ASSERT_TRUE(m_engine->Transaction({{theSwitch, switchedOn}})) << m_engine->Refusal();
                const std::string before = m_engine->Saved();
                const bool before0 = theSwitch[0]->Read(0);
                // The trial's verdict is ignored on purpose: accepted or refused, it has to leave
                // the saved setup, the switch and the transaction as they were.
                t.test(0, on);
                EXPECT_EQ(m_engine->Saved(), before);
                EXPECT_EQ(theSwitch[0]->Read(0), before0);
                EXPECT_TRUE(TransactionFree());
            }
}

TEST_F(ToolsEngine, TrialsOfAPortWithoutAnEngineAnswerFalse)
{
    for (auto test : {CJitterSetupThread::Test, CWanderSetupThread::Test, CVfSetupThread::Test})
        for (int port : {1, 2, -1}) {
            SCOPED_TRACE(port);
            EXPECT_FALSE(test(port, true));
            EXPECT_FALSE(test(port, false));
        }
    // The probe looks at port 0, so this shows that trials of other ports did not hold up the one
    // with the engine.
    EXPECT_TRUE(TransactionFree());
}

}  // namespace
