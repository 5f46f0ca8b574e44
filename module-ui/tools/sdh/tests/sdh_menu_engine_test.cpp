// The SDH/SONET menus on the whole engine (every built block, on the USB
// server stand-in): the flags the engine derives from the remote setup decide
// the presses, and the jitter trial answers by the engine's rules.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/sdh/tests/support/SdhMenuTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

class SdhMenuEngine : public sdhmenutest::MenuFrame {
protected:
    void TearDown() override
    {
        MenuFrame::TearDown();
        m_engine.reset();
    }
    // The engine in the test mode, then the frame.
    void Start(int testMode)
    {
        m_engine.reset(new blocktest::CBlockEngine(1, testMode, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        MenuFrame::SetUp();
        g_nTestMode = testMode;  // the frame's set-up clears it
    }
    void SetUp() override {}
    // A remote line as the remote port takes it; whether it passed.
    static bool Line(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        return ok;
    }
    static constexpr const char* kStm1o =
        ":RX:PORT:TYPE OPT;:RX:LINE SDH;:RX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LINE SDH;:TX:SDH:RATE STM1;";

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(SdhMenuEngine, TributaryScanNeedsALowOrderStructure)
{
    Start(0);
    ASSERT_TRUE(Line(std::string(kStm1o) + ":RX:SDH:AU:TYPE AU4;:RX:SDH:VC:TYPE VC4;"));
    ASSERT_NE(Open(41112), nullptr);
    Press(41207);
    EXPECT_EQ(BoxText(), "Only available with RX SDH VC-12 or VC-11");
    EXPECT_TRUE(m_frame->gotos.empty());
    ClosePopups();

    ASSERT_TRUE(Line(":RX:SDH:VC:TYPE VC12;"));
    Press(41207);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41207);
}

TEST_F(SdhMenuEngine, RoundTripDelayWaitsForTheRunningTestToStop)
{
    Start(0);
    ASSERT_TRUE(Line(kStm1o));
    ASSERT_TRUE(Line(":TRIG CONT;:START;"));
    m_engine->RunEvents();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_NE(Open(41112), nullptr);
    Press(41209);
    EXPECT_EQ(BoxText(), "A measurement is already in progress, Please stop this measurement first");
    EXPECT_TRUE(m_frame->gotos.empty());
    ClosePopups();

    ASSERT_TRUE(Line(":STOP;"));
    m_engine->RunEvents();
    Press(41209);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41209);
}

TEST_F(SdhMenuEngine, JitterOpensOnStm1oUnlessTheTrialRefuses)
{
    Start(3);
    ASSERT_TRUE(Line(kStm1o));
    ASSERT_NE(Open(41112), nullptr);
    Press(41210);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41210);

    ASSERT_NE(Open(41210), nullptr);
    Press(41211);
    EXPECT_EQ(Popup(0), nullptr) << BoxText();
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41211);

    // Wander already on: the jitter setup is refused.
    ASSERT_TRUE(Line(":WAN TRUE;"));
    EXPECT_FALSE(CJitterSetupThread::Test(0, true));
    m_frame->gotos.clear();
    Press(41211);
    EXPECT_EQ(BoxText(), "Not a valid Configuration");
    EXPECT_TRUE(m_frame->gotos.empty());
}

}  // namespace
