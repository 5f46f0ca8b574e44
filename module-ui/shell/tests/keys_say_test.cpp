// Keys tapped through the frame buffer on the module frame that say what
// they need or what they did: the customer edition's Multi-BERT "Start"
// with no pattern slot enabled (a box that asks for one, nothing started,
// on the setup and the results page) and with one (the results page), and
// the jitter page's Start and Stop, whose running the top bar's text shows.
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/shell/tests/support/ModuleScreen.h"
#include "module-ui/tools/jitter/CJitterMeasSheet.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/wexa/CDs1MultiBertSetup.h"
#include "module-ui/widgets/ScreenStart.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"
#include "platform-ui/shell/bars/KestaTopBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kMultiPleaseWait = 43012;

bool flagOn(CBoolParameter* const* slots, int index = 0)
{
    return slots[index] != nullptr && slots[index]->Read(0);
}

// The top bar's text as it is drawn.
std::string barText(CBrennMainFrame* frame)
{
    char text[256] = "";
    CWnd* bar = frame->getTopBar();
    if (CWnd* line = bar ? bar->getChild(CKestaTopBar::IDC_TOPTEXT) : nullptr)
        line->getCaption(text, sizeof text);
    return text;
}

class MultiBertStartTaps : public shelltest::ModuleScreen {
protected:
    MultiBertStartTaps() : ModuleScreen(0, true) {}
    // The setup page once its please-wait box put the port in multi-BERT mode.
    bool OpenSetup()
    {
        Go(CDs1MultiBertSetupPage);
        return widgetstest::PumpUntil(
                   [this] { return Popup(kMultiPleaseWait) == nullptr && flagOn(ppParamDs1MultiBert); }) &&
               Top() != nullptr && Top()->getID() == CDs1MultiBertSetupPage;
    }
    bool SlotEnabled(bool enabled) { return m_blocks->Transaction({{ppParamDs1MultiBertEn, enabled}}); }
    // Start tapped with no slot: the box says what it needs, nothing runs.
    void ExpectRefused(int pageId)
    {
        ASSERT_TRUE(TapTool(CDs1MultiBertToolbox::ID_START));
        m_blocks->RunEvents();
        kit_test_pump();
        EXPECT_FALSE(flagOn(ppDs1MultiBertParamMeasure));
        EXPECT_EQ(pageId, Top()->getID());
        ASSERT_NE(nullptr, Popup(kScreenStartRefusedPopup)) << "Start said nothing";
        EXPECT_EQ(CDs1MultiBertToolbox::NO_SLOT_TEXT, PopupText(kScreenStartRefusedPopup));
        Popup(kScreenStartRefusedPopup)->endDialog(0, 0);
        kit_test_pump();
    }

    static constexpr int CDs1MultiBertSetupPage = 41415;
};

TEST_F(MultiBertStartTaps, WithNoSlotEnabledStartSaysSoAndWithOneItRuns)
{
    ASSERT_TRUE(OpenSetup());
    for (int slot = 0; slot < CDs1MultiBertSetup::SLOTS; ++slot)
        ASSERT_FALSE(flagOn(ppParamDs1MultiBertEn, slot)) << "the engine's default";
    ExpectRefused(CDs1MultiBertSetupPage);

    ASSERT_TRUE(SlotEnabled(true)) << m_blocks->Refusal();
    ASSERT_TRUE(TapTool(CDs1MultiBertToolbox::ID_START));
    m_blocks->RunEvents();
    EXPECT_TRUE(flagOn(ppDs1MultiBertParamMeasure));
    EXPECT_TRUE(widgetstest::PumpUntil([this] { return Top()->getID() == CDs1MultiBertSetup::PAGE_RESULTS; }));
    EXPECT_EQ(nullptr, Popup(kScreenStartRefusedPopup));

    // Stopped on the results page, the slot off again: its Start says so too.
    ASSERT_TRUE(TapTool(CDs1MultiBertToolbox::ID_STOP));
    m_blocks->RunEvents();
    ASSERT_FALSE(flagOn(ppDs1MultiBertParamMeasure));
    ASSERT_TRUE(SlotEnabled(false)) << m_blocks->Refusal();
    kit_test_pump();
    ExpectRefused(CDs1MultiBertSetup::PAGE_RESULTS);
}

constexpr int kJitterTestMode = 3;

class JitterTopText : public shelltest::ModuleScreen {
protected:
    JitterTopText() : ModuleScreen(kJitterTestMode) {}

    // The jitter and wander measurements run on triggers of their own, the
    // test stopped: the top bar follows the switch, tapped on the page.
    void StartAndStop(int page, CBoolParameter** measure, bool toolBox, int start, int stop)
    {
        Go(page);
        ASSERT_TRUE(CModeSetupThread::WaitForAll(10000));
        ASSERT_TRUE(widgetstest::PumpUntil([this] { return Popup(kMultiPleaseWait) == nullptr; }));
        ASSERT_EQ(page, Top()->getID());
        ASSERT_FALSE(flagOn(ppParamMeasure)) << "the test itself stays stopped";
        EXPECT_EQ(0u, barText(m_frame).rfind(">Stopped...", 0)) << barText(m_frame);
        // Start and Stop in the frame's tool box, or on the page.
        const auto tap = [&](int id) { return toolBox ? TapTool(id) : Tap(Top()->getChild(id)); };

        ASSERT_TRUE(tap(start));
        m_blocks->RunEvents();
        ASSERT_TRUE(flagOn(measure)) << PopupText();
        EXPECT_TRUE(widgetstest::PumpUntil([this] { return barText(m_frame).rfind(">Running...", 0) == 0; }))
            << barText(m_frame);
        EXPECT_FALSE(flagOn(ppParamMeasure));

        ASSERT_TRUE(tap(stop));
        m_blocks->RunEvents();
        ASSERT_FALSE(flagOn(measure));
        EXPECT_TRUE(widgetstest::PumpUntil([this] { return barText(m_frame).rfind(">Stopped...", 0) == 0; }))
            << barText(m_frame);
    }
};

TEST_F(JitterTopText, TheTopBarSaysRunningWhileTheJitterMeasurementRuns)
{
    StartAndStop(41211, ppJitterMeasParamMeasure, false, CJitterMeasSheet::ID_START, CJitterMeasSheet::ID_STOP);
}

TEST_F(JitterTopText, TheTopBarSaysRunningWhileTheWanderMeasurementRuns)
{
    StartAndStop(41212, ppWanderMeasParamMeasure, true, wander::ID_START, wander::ID_STOP);
}

}  // namespace
