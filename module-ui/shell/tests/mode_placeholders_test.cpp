// The jitter scan pages and the wander sheet switch their port's mode: the
// please-wait box on entry, the mode on after it; the box again on close,
// the mode off after it. Placeholders switch nothing.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/shell/BrennPlaceholderPage.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/jitter/CScanPages.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ModePlaceholders : public shelltest::ShellFrame {
protected:
    // The switch threads are waited for, with a limit of 60000, before the base teardown, so that
    // none still runs while the frame goes. EXPECT instead of ASSERT lets the base teardown run
    // even when the wait fails.
    void TearDown() override
    {
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        ShellFrame::TearDown();
    }
};

TEST_F(ModePlaceholders, EntrySwitchesTheModeOnAndCloseSwitchesItOff)
{
    Open(1);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    // Each page id is paired with the parameter array of the mode it switches; the checks read
    // element 0, for the port the pages are opened on.
    const struct {
        int id;
        CBoolParameter** mode;
    } cases[] = {
        {41212, ppParamWander},           {41312, ppParamWander},           {41412, ppParamWander},
        {41213, ppParamJitterNormalMode}, {41313, ppParamJitterNormalMode}, {41413, ppParamJitterNormalMode},
        {41214, ppParamJitterNormalMode}, {41314, ppParamJitterNormalMode}, {41414, ppParamJitterNormalMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Go(c.id);
        CMainPage* page = m_frame->getMainPage(0);
        // Rows paired with ppParamWander, such as 41212, must open a CWanderMeasSheet; the others,
        // such as 41213, a CScanPage.
        if (c.mode == ppParamWander)
            ASSERT_NE(dynamic_cast<CWanderMeasSheet*>(page), nullptr);
        else
            ASSERT_NE(dynamic_cast<CScanPage*>(page), nullptr);
        EXPECT_NE(Popup(kPleaseWait), nullptr) << "the box shows while the mode is switched";
        // The mode is read only once the box has gone, since until then the switch may still be
        // running.
        ASSERT_TRUE(widgetstest::PumpUntil([&] { return Popup(kPleaseWait) == nullptr; }));
        EXPECT_TRUE(c.mode[0]->Read(0));
        m_frame->closeMainPage(0, 1, c.id, 1);
        kit_test_pump();
        EXPECT_NE(Popup(kPleaseWait), nullptr) << "and again while it is switched back";
        ASSERT_TRUE(widgetstest::PumpUntil([&] { return Popup(kPleaseWait) == nullptr; }));
        // Several rows share one parameter, so a mode left on here would let the next row's entry
        // check pass without any switch.
        EXPECT_FALSE(c.mode[0]->Read(0));
        EXPECT_EQ(Top(), CBrennMainFrame::PAGE_HOME);
    }
}

TEST_F(ModePlaceholders, OtherPlaceholdersSwitchNothing)
{
    Open(1);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    for (int id : {41209, 41305, 41210}) {
        SCOPED_TRACE(id);
        Go(id);
        EXPECT_EQ(Popup(kPleaseWait), nullptr);
        m_frame->closeMainPage(0, 1, id, 1);
        kit_test_pump();
        EXPECT_EQ(Popup(kPleaseWait), nullptr);
    }
}

TEST_F(ModePlaceholders, TheFramesEndWaitsForARunningSwitch)
{
    Open(1);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    Go(41212);
    ASSERT_NE(Popup(kPleaseWait), nullptr);
    // A limit of 0 asks without waiting. This has to come before any pumping until the box closes,
    // or the run could already be over and the frame's end would have nothing to wait for.
    EXPECT_FALSE(CModeSetupThread::WaitForAll(0)) << "the entry run still goes";
    CloseFrame();
    EXPECT_TRUE(CModeSetupThread::WaitForAll(0)) << "the frame's end waited for it";
}

}  // namespace
