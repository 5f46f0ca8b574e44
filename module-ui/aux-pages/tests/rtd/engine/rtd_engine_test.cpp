// The delay page over the delay block on the stand-in, on an E1 PRBS
// signal: Start runs to "Complete" with the time shown in two decimals, a
// calibration through the box stores the measured time as the constant,
// and LASER On on an optical transmitter switches the laser on.
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/aux-pages/CRtdPage.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/blocks/rtd/tests/support/RtdTestSupport.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/widgets/CGuiTypedResults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class RtdPageEngine : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_engine.IsReady());
        FrameworkTest::SetUp();
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        g_stUIScheme.toolBoxButtonWidth = 120;
        g_stUIScheme.toolBoxButtonHeight = 40;
        InitBrennProfiles();
        kit_test_set_manual_clock(TRUE);
        // From another structure, so that the autos derive the 2 Mbit/s type and constant.
        ASSERT_TRUE(m_engine.ReceivePdh(blocktest::values::HI_34M, blocktest::values::LO_34M));
        ASSERT_TRUE(m_engine.ReceivePdh(blocktest::values::HI_2M, blocktest::values::LO_2M));
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        for (int i = 0; i < 5 && m_frame != nullptr && m_frame->getPopupDialog(0); ++i) {
            m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 1);
            kit_test_pump();
        }
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        FrameworkTest::TearDown();
    }
    void Open()
    {
        m_page = std::make_unique<CRtdPage>(0, kRtdPdhTools);
        ASSERT_EQ(1, m_page->createWindow(0, 0, 600, 420, 41305, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    // The row's text as the page prints it.
    static std::string Printed(CGuiObject* row)
    {
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        row->onPrint();
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }

    // The remote answer to one query line.
    static std::string Query(const char* line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        pRemoteProcessor->processLine(line, &writer);
        std::fflush(stdout);
        testing::internal::GetCapturedStdout();
        return writer.replies.empty() ? std::string() : writer.replies.front();
    }

    // A remote line's replies, then OK or FAIL.
    static std::vector<std::string> Remote(const char* line)
    {
        CRcmdCaptureWriter writer;
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        std::vector<std::string> replies = writer.replies;
        replies.push_back(ok ? "OK" : "FAIL");
        return replies;
    }
    // The stand-in drops the module link and a read finds it gone.
    bool LoseTheLink()
    {
        if (!m_engine.Generic().Server().Drop())
            return false;
        pUsbArea->Lock();
        pUsbArea->PreRead(0);
        pUsbArea->ReadNow();
        pUsbArea->Gather(0);
        pUsbArea->UnLock();
        return ModuleLinkLost();
    }

    rtdtest::CRtdEngine m_engine;
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<CRtdPage> m_page;
};

TEST_F(RtdPageEngine, StartRunsToCompleteAndTheTimeShowsInTwoDecimals)
{
    ASSERT_EQ(m_engine.Counter("first 150359"), "ok");
    Open();
    EXPECT_STREQ(m_page->resultsGrid().getFormat(), "%.02f ms");
    m_page->onCommand(CRtdPage::ID_START, 0, nullptr);
    m_engine.Generic().RunEvents();
    EXPECT_TRUE(m_engine.Running());
    ASSERT_GE(m_engine.PassUntil([] { return rtdtest::State() == 3; }, 200), 0);
    m_engine.RunEvents();
    const float time = rtdtest::Time();
    ASSERT_FALSE(std::isnan(time));
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.02f ms", static_cast<double>(time));
    const std::string shown = Printed(m_page->resultsGrid().getRow(1));
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
    EXPECT_NE(Printed(m_page->resultsGrid().getRow(5)).find("Complete"), std::string::npos);
}

// On a lost module link the page's Start is refused as the remote start
// is, with "Module link lost" as the page's message: no delay test runs and
// no delay is shown, and the remote start after it is refused the same way.
TEST_F(RtdPageEngine, StartOnALostModuleLinkIsRefusedWithTheReasonAndNoDelayIsMeasured)
{
    ASSERT_EQ(m_engine.Counter("first 150359"), "ok");
    Open();
    ASSERT_TRUE(LoseTheLink());
    m_page->onCommand(CRtdPage::ID_START, 0, nullptr);
    m_engine.Generic().RunEvents();
    kit_test_pump();
    EXPECT_FALSE(m_engine.Running()) << "no delay test on a dead link";
    auto* box = dynamic_cast<CDialog*>(m_frame->getPopupDialog(0));
    ASSERT_NE(box, nullptr) << "the refusal is shown";
    char text[256] = "";
    if (CWnd* child = box->getChild(CInfoDialog::IDC_INFOTEXT))
        child->getCaption(text, sizeof text);
    EXPECT_STREQ(text, kModuleLinkLostReason);

    EXPECT_EQ(Remote(":RX:RTD:START;"), (std::vector<std::string>{kModuleLinkLostReason, "FAIL"}));
    m_engine.Generic().RunEvents();
    EXPECT_FALSE(m_engine.Running());
    m_engine.PassUntil([] { return false; }, 20);
    m_engine.RunEvents();
    EXPECT_EQ(rtdtest::State(), -1) << "no run, no state";
    EXPECT_TRUE(std::isnan(rtdtest::Time())) << "no delay";
    EXPECT_EQ(Printed(m_page->resultsGrid().getRow(5)).find("Complete"), std::string::npos);
}

TEST_F(RtdPageEngine, ACalibrationThroughTheBoxStoresTheCalibrationTime)
{
    ASSERT_EQ(m_engine.Counter("first 2"), "ok");
    Open();
    m_page->onCommand(CRtdPage::ID_CALIBRATE, 0, nullptr);
    kit_test_pump();
    auto* box = dynamic_cast<CRtdCalConfigBox*>(m_frame->getPopupDialog(CRtdCalConfigBox::DIALOG_ID));
    ASSERT_NE(box, nullptr);
    box->onCommand(CRtdCalConfigBox::OK_ID, 0, nullptr);
    m_engine.Generic().RunEvents();
    EXPECT_TRUE(m_engine.Running(true));
    ASSERT_GE(m_engine.PassUntil([] { return rtdtest::CalState() == 3; }, 400), 0);
    m_engine.RunEvents();
    kit_test_advance_ticks(70);
    kit_test_pump();
    ASSERT_EQ(box->getState(), kRtdCalComplete);
    const int64_t measured = rtdtest::CalTime();
    ASSERT_GE(measured, 0);
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    box->onCommand(CRtdCalConfigBox::OK_ID, 0, nullptr);
    std::fflush(stdout);
    testing::internal::GetCapturedStdout();
    kit_test_pump();
    EXPECT_EQ(static_cast<int64_t>(ppParamRtdCalConst[0]->Read(0)), measured);
    EXPECT_EQ(m_frame->getPopupDialog(CRtdCalConfigBox::DIALOG_ID), nullptr);
}

TEST_F(RtdPageEngine, LaserOnSwitchesAnOpticalTransmittersLaser)
{
    ASSERT_TRUE(m_engine.Write([] {
        ppParamTxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamTxPortType[0]->Write(blocktest::values::OPT, 0);
        ppParamTxSdhRate[0]->Write(blocktest::values::STM1, 0);
    }));
    ASSERT_TRUE(ppParamTxOptical[0]->Read(0));
    Open();
    m_page->onCommand(CRtdPage::ID_LASER_ON, 0, nullptr);
    EXPECT_EQ(Query(":TX:LASER?;"), "TRUE;");
    m_page->onCommand(CRtdPage::ID_LASER_OFF, 0, nullptr);
    EXPECT_EQ(Query(":TX:LASER?;"), "FALSE;");
}

}  // namespace
