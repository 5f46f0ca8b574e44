// The wander page entered through the frame, over the whole engine in the
// jitter test mode on an STM-1 optical line, with the stand-in's wander ring
// fed ten records a tick and its reference counter in range: the frame's
// tool box follows every switch change, a measurement counts the elapsed
// time and shows the TIE values, saving writes the record file under
// "mtie-results", and a lost reference ends a saving run with its text.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "module-ui/widgets/CGuiTimeLabels.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <utility>

using namespace modesetuptest;

namespace {

// The SDH rate's file name among the setup entries.
constexpr int kSdhFileName = 23;
// The result entries: ET, then Current TIE.
constexpr int kElapsed = 0, kCurrentTie = 1;
// The wander reference's counter moves by 38400 a tick on the default
// 1.5 MHz clock (within 38380 to 38420); standing still it is lost.
const char kReferenceInRange[] = "vcxo 1 38400";
const char kReferenceLost[] = "vcxo 1 0";
const char kLostReferenceText[] = "Loss of External Signal Detected! The Wander test has been stopped.";

class WanderMeasureEngine : public SetupFrame {
protected:
    WanderMeasureEngine() : SetupFrame(1, kJitterTestMode) {}
    void SetUp() override
    {
        SetupFrame::SetUp();
        ASSERT_TRUE(Line(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"));
        ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
        ASSERT_EQ(Control(kReferenceInRange), "ok\n");
        ASSERT_EQ(Control("wander 0 feed 10"), "ok\n");
        m_frame->pages = [](int pageId, void*) -> CMainPage* {
            return pageId == 41212 ? new CWanderMeasSheet(0) : nullptr;
        };
        m_frame->gotoPage(41212, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        m_sheet = dynamic_cast<CWanderMeasSheet*>(stack ? stack->getPageByIndex(-1) : nullptr);
        ASSERT_NE(m_sheet, nullptr);
        ASSERT_TRUE(PumpUntil([] { return ppParamWander[0]->Read(0); })) << "the entry run";
        ASSERT_TRUE(PumpUntil([&] { return BoxTags().empty(); }));
        Passes(10);
        ASSERT_FALSE(ppResultWanderExtClockSyncLossCur[0]->Read(0)) << "the reference is there";
    }
    void TearDown() override
    {
        if (ppWanderMeasParamMeasure[0] && ppWanderMeasParamMeasure[0]->Read(0)) {
            ppWanderMeasStatusTrigStop[0]->FireEvent();
            m_engine->RunEvents();
        }
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        // The frame owns the page.
        m_frame->destroyWindow(0);
        SetupFrame::TearDown();
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            m_engine->Pass();
        kit_test_pump();
    }
    // The frame's tool box button shown: Start (true) or Stop (false);
    // false too when both or neither show.
    bool ToolShown(int id)
    {
        CToolBox* box = m_frame->getToolBox();
        const auto visible = [box](int i) {
            CWnd* w = box ? box->getChild(i) : nullptr;
            return w != nullptr && w->isWindowVisible(0) != 0;
        };
        const int other = id == wander::ID_START ? wander::ID_STOP : wander::ID_START;
        return visible(id) && !visible(other);
    }
    // A tool box button pressed; true once the switch and the box follow.
    bool Press(int id)
    {
        m_sheet->onCommand(id, 0, nullptr);
        m_engine->RunEvents();
        const bool running = id == wander::ID_START;
        return PumpUntil([&] {
            return ppWanderMeasParamMeasure[0]->Read(0) == running &&
                   ToolShown(running ? wander::ID_STOP : wander::ID_START);
        });
    }
    std::string ResultText(int i)
    {
        m_sheet->onTimer(wander::TIMER_ID);
        kit_test_pump();
        CGuiObject* w = m_sheet->getResultEntry(i);
        if (auto* et = dynamic_cast<CGuiETResult*>(w))
            return et->getText();
        auto* r = dynamic_cast<CGuiResult*>(w);
        return r ? r->getText() : "";
    }
    // Saving on for the SDH rate with the file name written from the page.
    void SaveAs(const char* name)
    {
        ASSERT_TRUE(m_engine->Transaction({{ppParamRxSdhWanderSave[0], true}})) << m_engine->Refusal();
        m_sheet->onCommand(0, UICODE_CHANGED, nullptr);
        kit_test_pump();
        auto* file = dynamic_cast<CGuiStringParameter*>(m_sheet->getSetupEntry(kSdhFileName));
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(m_sheet->setupGrid().isCreated(kSdhFileName));
        ASSERT_TRUE(file->setValue(name));
    }
    std::pair<std::string, std::string> Popup(int id)
    {
        CDialog* d = m_frame->getPopupDialog(id);
        if (d == nullptr)
            return {};
        char title[96] = "", text[128] = "";
        d->getCaption(title, sizeof title);
        if (CWnd* t = d->getChild(CInfoDialog::IDC_INFOTEXT))
            t->getCaption(text, sizeof text);
        return {title, text};
    }

    CWanderMeasSheet* m_sheet = nullptr;
};

TEST_F(WanderMeasureEngine, TheToolBoxFollowsEverySwitchChange)
{
    EXPECT_TRUE(ToolShown(wander::ID_START));
    ASSERT_TRUE(Press(wander::ID_START));
    ASSERT_TRUE(Press(wander::ID_STOP));
    // A change the page did not ask for reaches the box too.
    ASSERT_TRUE(m_engine->Steps({{{ppWanderMeasParamMeasure, true}}})) << m_engine->Refusal();
    EXPECT_TRUE(PumpUntil([&] { return ToolShown(wander::ID_STOP); }));
    ASSERT_TRUE(m_engine->Steps({{{ppWanderMeasParamMeasure, false}}})) << m_engine->Refusal();
    EXPECT_TRUE(PumpUntil([&] { return ToolShown(wander::ID_START); }));
}

TEST_F(WanderMeasureEngine, AMeasurementCountsTheElapsedTimeAndShowsTheTie)
{
    ASSERT_TRUE(Press(wander::ID_START));
    Passes(35);
    ASSERT_TRUE(ppResultWanderEtimCnt[0]->IsValid(0));
    const uint32_t seconds = ppResultWanderEtimCnt[0]->Read(0);
    EXPECT_GE(seconds, 3u);
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    EXPECT_NE(ResultText(kElapsed).find(text), std::string::npos) << ResultText(kElapsed);
    ASSERT_TRUE(ppResultWanderMeasCurTie[0]->IsValid(0));
    std::snprintf(text, sizeof text, "%.0f ns", static_cast<double>(ppResultWanderMeasCurTie[0]->Read(0)));
    EXPECT_EQ(ResultText(kCurrentTie), text);
    const std::string before = ResultText(kCurrentTie);
    Passes(20);
    EXPECT_GT(ppResultWanderEtimCnt[0]->Read(0), seconds) << "the time runs on";
    EXPECT_NE(ResultText(kCurrentTie), before) << "the fed counts move the TIE";
    ASSERT_TRUE(Press(wander::ID_STOP));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(0)) << "an operator's stop without saving tells nothing";
}

TEST_F(WanderMeasureEngine, SavingWritesTheRecordFileUnderMtieResults)
{
    SaveAs("Run7");
    ASSERT_TRUE(Press(wander::ID_START));
    Passes(25);
    ASSERT_TRUE(Press(wander::ID_STOP));
    const std::string file = m_engine->ModuleDirectory() + "/mtie-results/Run7/mtie";
    struct stat st {};
    ASSERT_EQ(0, ::stat(file.c_str(), &st)) << file;
    // A 12-byte header, then 9-byte records.
    EXPECT_GT(st.st_size, 12);
    EXPECT_EQ(0, (st.st_size - 12) % 9);
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(wander::POPUP_ERROR)) << "a recorded run ended well";
}

TEST_F(WanderMeasureEngine, ALostReferenceEndsASavingRunWithItsText)
{
    SaveAs("Run8");
    ASSERT_TRUE(Press(wander::ID_START));
    Passes(15);
    ASSERT_EQ(Control(kReferenceLost), "ok\n");
    ASSERT_TRUE(PumpUntil([&] {
        m_engine->Pass();
        m_engine->RunEvents();
        return !ppWanderMeasParamMeasure[0]->Read(0) && m_frame->getPopupDialog(wander::POPUP_ERROR) != nullptr;
    })) << "the engine ends it and the page tells why";
    EXPECT_EQ(Popup(wander::POPUP_ERROR), std::make_pair(std::string("Error"), std::string(kLostReferenceText)));
    EXPECT_TRUE(ToolShown(wander::ID_START));
    m_frame->closePopupDialog(0, 0);
    kit_test_pump();
    // Start is refused while the reference stays lost.
    m_sheet->onCommand(wander::ID_START, 0, nullptr);
    m_engine->RunEvents();
    kit_test_pump();
    EXPECT_FALSE(ppWanderMeasParamMeasure[0]->Read(0));
    EXPECT_EQ(Popup(wander::POPUP_ERROR).second, "Error cannot start test due to RX2 LOS");
    m_frame->closePopupDialog(0, 0);
    kit_test_pump();
}

}  // namespace
