// The VF page's setup thread against the real engine: its trial changes
// nothing; on clears the receive out-of-service setting in the same
// transaction, off writes the VF switch alone; every run ends its box.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace modesetuptest;

namespace {

// Every test starts with the receiver on a 2M PDH line, set through remote lines once the base
// fixture has the engine running.
class VfSetupThread : public SetupFrame {
protected:
    void SetUp() override
    {
        SetupFrame::SetUp();
        ASSERT_TRUE(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"));
    }
    // Does one complete run: the direction and the tag are handed over before Start, and the tag
    // comes back as the lParam of the end message. A timeout here ends only this helper, not the
    // calling test.
    static void RunOnce(CModeSetupThread* t, bool on, LPARAM tag)
    {
        t->setOn(on);
        t->Request(tag);
        t->Start(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !t->IsRunning(); }));
    }
};

TEST_F(VfSetupThread, TrialsLeaveTheTextAndTheLockAsTheyWere)
{
    // Four cases: a trial in each direction, from VF off and from VF on.
    for (bool on : {true, false})
        for (bool vf : {false, true}) {
            SCOPED_TRACE(std::string(on ? "on" : "off") + (vf ? ", VF on" : ", VF off"));
            ASSERT_TRUE(m_engine->Transaction({{ppParamVf, false}})) << m_engine->Refusal();
            // Out of service is set in every case, so a trial that kept its clearing would show up
            // in the saved text.
            ASSERT_TRUE(m_engine->Transaction({{ppParamRxPrbsOos, true}})) << m_engine->Refusal();
            ASSERT_TRUE(m_engine->Transaction({{ppParamVf, vf}})) << m_engine->Refusal();
            const std::string before = m_engine->Saved();
            EXPECT_TRUE(CVfSetupThread::Test(0, on));
            EXPECT_EQ(m_engine->Saved(), before);
            EXPECT_EQ(ppParamVf[0]->Read(0), vf);
            EXPECT_TRUE(TransactionFree());
        }
    // Ports outside the range are answered with false, below it as well as above it.
    EXPECT_FALSE(CVfSetupThread::Test(-1, true));
    EXPECT_FALSE(CVfSetupThread::Test(2, false));
}

TEST_F(VfSetupThread, TheTrialAnswersByTheEnginesRules)
{
    // With wander on, the engine refuses to switch VF on, which gives the trial a real refusal to
    // report.
    ASSERT_TRUE(m_engine->Transaction({{ppParamVf, false}, {ppParamWander, true}})) << m_engine->Refusal();
    const std::string before = m_engine->Saved();
    EXPECT_FALSE(CVfSetupThread::Test(0, true));
    EXPECT_EQ(m_engine->Saved(), before);
    // A refused trial must close its transaction too, or the next writer would be held up.
    EXPECT_TRUE(TransactionFree());
}

TEST_F(VfSetupThread, OnClearsOutOfServiceInOneTransactionOffWritesTheSwitchAlone)
{
    ASSERT_TRUE(m_engine->Transaction({{ppParamVf, false}, {ppParamRxPrbsOos, true}})) << m_engine->Refusal();
    std::unique_ptr<CModeSetupThread> t(new CVfSetupThread(0));
    // Watching the out-of-service setting dates the commit: true at the first settle time and
    // false at the second puts the write between them.
    RecordSleeps(ppParamRxPrbsOos);
    Trace();
    RunOnce(t.get(), true, 31);
    EXPECT_TRUE(ppParamVf[0]->Read(0));
    EXPECT_FALSE(ppParamRxPrbsOos[0]->Read(0));
    // Two settle times around a single transaction that made both writes.
    ASSERT_EQ(Sleeps().size(), 2u);
    EXPECT_TRUE(Sleeps()[0].value);
    EXPECT_FALSE(Sleeps()[0].inTransaction);
    EXPECT_FALSE(Sleeps()[1].value);
    EXPECT_FALSE(Sleeps()[1].inTransaction);
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, 31}}));

    // Off: the out-of-service setting cleared on entry stays cleared.
    RecordSleeps(ppParamVf);
    // Posted ended the previous record, so the second run needs its own.
    Trace();
    RunOnce(t.get(), false, 32);
    EXPECT_FALSE(ppParamVf[0]->Read(0));
    EXPECT_FALSE(ppParamRxPrbsOos[0]->Read(0));
    ASSERT_EQ(Sleeps().size(), 2u);
    // The watch is now on VF itself: still on at the first settle time, off at the second.
    EXPECT_TRUE(Sleeps()[0].value);
    EXPECT_FALSE(Sleeps()[1].value);
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, 32}}));
    EXPECT_TRUE(TransactionFree());
}

TEST_F(VfSetupThread, ARefusedRunChangesNothingAndStillEndsItsBox)
{
    // The same refusal as in the trial test, now met by a whole run.
    ASSERT_TRUE(m_engine->Transaction({{ppParamVf, false}, {ppParamWander, true}})) << m_engine->Refusal();
    const std::string before = m_engine->Saved();
    std::unique_ptr<CModeSetupThread> t(new CVfSetupThread(0));
    RecordSleeps(ppParamVf);
    Trace();
    RunOnce(t.get(), true, 7);
    EXPECT_EQ(m_engine->Saved(), before);
    EXPECT_FALSE(ppParamVf[0]->Read(0));
    // The refusal does not cut the run short: both settle times still pass.
    EXPECT_EQ(Sleeps().size(), 2u);
    // Exactly one end message, with this run's tag 7, so the frame can match it to the right box
    // even after a refusal.
    EXPECT_EQ(Posted(), (std::vector<SPosted>{{kEndMessage, kEndWord, 7}}));
    EXPECT_TRUE(TransactionFree());
}

}  // namespace
