// A test run driven over the remote port of the engine that AppManagerCtor
// builds: the line server on a free loopback port, the instance's
// status-event thread running, and tick passes run by the test itself on a
// frozen stand-in, so that the test timing is counted pass by pass.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/tests/support/AppEngine.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EventLog.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/TelnetRemoteClient.h"
#include "engine/remote/tests/support/RcmdLoopback.h"

using apptest::CAppEngine;
using apptest::Eventually;

class RemoteRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_engine.IsReady());
        ppStatusEventQueue[0]->Start(nullptr);
        m_port = RcmdFreePort();
        ASSERT_NE(m_port, 0);
        pRemoteClient->SetBindAddress("127.0.0.1");
        pRemoteClient->Start(&m_port);
        ASSERT_TRUE(m_client.Connect(m_port));
        ASSERT_EQ(m_client.Read(25), std::string("Remote Control Enabled\n\r", 25));
    }

    // Sends one line; everything it was answered, up to its "OK" or "FAIL".
    std::string Send(const std::string& line)
    {
        if (!m_client.Send(line + "\r"))
            return "not sent";
        std::string answer;
        for (;;) {
            const std::string reply = m_client.ReadUntil("\n\r");
            answer += reply;
            if (reply.empty() || reply == "OK\n\r" || reply == "FAIL\n\r")
                return answer;
        }
    }

    static bool Measuring() { return ppParamMeasure[0]->Read(0); }
    // The status thread sets the status word's test bit after the start or
    // stop event has run: a status query waits for both.
    static bool Started() { return Measuring() && (ppStatusEventQueue[0]->getStatus() & 1u) != 0; }
    static bool Stopped() { return !Measuring() && (ppStatusEventQueue[0]->getStatus() & 1u) == 0; }

    CAppEngine m_engine{1, 0};
    CRcmdLoopbackClient m_client;
    uint16_t m_port = 0;
};

TEST_F(RemoteRun, ContinuousTestRunsFromStartToStop)
{
    ASSERT_EQ(Send(":TRIG CONT;:START;"), "OK\n\r");
    // The start event runs on the status thread; the trigger acts at the next pass.
    ASSERT_TRUE(Eventually(Started));
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    m_engine.Pass();
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_RUNNING);
    EXPECT_EQ(Send(":STATUS?;"), "1;\n\rOK\n\r");

    m_engine.Passes(20);
    EXPECT_EQ(ppTrigger1[0]->getElapsedTime(), 21u);
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_RUNNING);

    ASSERT_EQ(Send(":STOP;"), "OK\n\r");
    ASSERT_TRUE(Eventually(Stopped));
    m_engine.Pass();
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    EXPECT_EQ(Send(":STATUS?;"), "0;\n\rOK\n\r");
    EXPECT_EQ(ppEventLog[0]->getNumberEvents(), 2u) << "one start and one stop event";
}

TEST_F(RemoteRun, TimedTestEndsByItselfAfterItsRunTime)
{
    ASSERT_EQ(Send(":TRIG TIMED,10,SEC;:START;"), "OK\n\r");
    ASSERT_TRUE(Eventually(Measuring));
    m_engine.Pass();
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_TIMED);

    // Ten seconds are a hundred passes, the start pass included.
    m_engine.Passes(98);
    EXPECT_EQ(ppTrigger1[0]->getElapsedTime(), 99u);
    EXPECT_TRUE(Measuring());
    m_engine.Pass();
    EXPECT_EQ(ppTrigger1[0]->getElapsedTime(), 100u);
    EXPECT_TRUE(Measuring()) << "its last second is counted on the next pass";
    m_engine.Pass();
    EXPECT_EQ(ppTrigger1[0]->getState(), TRIGGER_STOPPED);
    ASSERT_TRUE(Eventually(Stopped)) << "the trigger fires its stop event";
    EXPECT_EQ(Send(":STATUS?;"), "0;\n\rOK\n\r");
}

TEST_F(RemoteRun, RefusedLineAnswersFailAndLeavesItsMessage)
{
    EXPECT_EQ(Send(":TRIG TIMED,100,SEC;"), "FAIL\n\r");
    EXPECT_EQ(Send(":ERROR:LOG?;"), "Number TRIG:STOP:TIME out of range 1<100<60;\n\rOK\n\r");
    EXPECT_EQ(Send(":START START;"), "syntax error, unexpected START, expecting ';'\n\rFAIL\n\r");
}

TEST_F(RemoteRun, QuitEndsTheLineServerAndReleasesTheSemaphore)
{
    EXPECT_EQ(pQuitSemaphore->getValue(), 0);
    EXPECT_EQ(Send(":QUIT;"), "OK\n\r");
    EXPECT_TRUE(Eventually([] { return !pRemoteClient->IsRunning(); }));
    EXPECT_TRUE(pRemoteProcessor->ShouldQuit());
    EXPECT_EQ(pQuitSemaphore->getValue(), 1);
}
