/*
 * Brings up a block engine with every block, a frame and an event store on the engine's own
 * trigger and log, and drives them with remote lines and server control lines. Start and Stop send
 * a line, let the engine run its events and then check the measure flag. Logged events reach the
 * store only through Pull, so a test calls it before a tick if the tabs are to see them.
 */
#include "module-ui/results/analysis/tests/support/AnalysisEngine.h"

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EventLog.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace analysistest {

void AnalysisOnTheEngine::SetUp()
{
    m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
    ASSERT_TRUE(m_engine->IsReady());
    // The engine has to be ready first, as the store takes the trigger and log of port 0 from it.
    m_store.reset(new CEventStore(5000, ppTrigger1[0], ppEventLog[0]));
    FrameworkTest::SetUp();
    m_frame = fwtest::openFrame(m_dir.Path(), new CStoresFrame(m_store.get()));
    ASSERT_NE(nullptr, m_frame);
}

void AnalysisOnTheEngine::TearDown()
{
    fwtest::closeFrame(m_frame);
    m_frame = nullptr;
    // The store points into the engine and therefore goes before it.
    m_store.reset();
    m_engine.reset();
}

void AnalysisOnTheEngine::tick()
{
    kit_test_advance_ticks(50);
    pump();
}

bool AnalysisOnTheEngine::Line(const char* line)
{
    CRcmdCaptureWriter writer;
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    const bool ok = pRemoteProcessor->processLine(line, &writer);
    testing::internal::GetCapturedStdout();
    // A line can be processed and still answer "FAIL", which counts as not taken.
    return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
}

std::string AnalysisOnTheEngine::Control(const std::string& line)
{
    std::string reply = m_engine->Server().Control(line);
    if (!reply.empty() && reply.back() == '\n')
        reply.pop_back();
    return reply;
}

void AnalysisOnTheEngine::Level()
{
    ASSERT_EQ("ok", Control("poke 0x4018 0xE8 0x03"));
    m_engine->Pass(2);
}

void AnalysisOnTheEngine::Start()
{
    ASSERT_TRUE(Line(":START;"));
    m_engine->RunEvents();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
}

void AnalysisOnTheEngine::Stop()
{
    ASSERT_TRUE(Line(":STOP;"));
    m_engine->RunEvents();
    ASSERT_FALSE(ppParamMeasure[0]->Read(0));
}

void AnalysisOnTheEngine::Pull()
{
    m_store->updateData();
}

}  // namespace analysistest
