// The start time a results page draws, on the frame-buffer program over the
// whole engine: its page opened by taps as a user opens it, the tool box's
// Start, Stop and (in the customer edition) Restart tapped, and the time
// bar's "ST:" part read off the screen against the engine's start time
// (STIM:CNT) after every start, also after a stop and a start in a later
// second, while the elapsed time stays valid between the runs.

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/shell/BrennToolBox.h"
#include "module-ui/shell/tests/support/ModuleScreen.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CGuiTimeLabels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The tool box's Restart: a stop, then a start.
constexpr int kRestartTool = 40377;

// A page with a time bar: the edition, the home page's buttons tapped to
// reach it, and how its bar writes a start time (strftime).
struct SStartTimePage {
    const char* name;
    bool wexa;
    std::vector<int> buttons;
    const char* format;
};

void PrintTo(const SStartTimePage& p, std::ostream* os)
{
    *os << p.name;
}

// The first window below `w` that is a time bar.
CGuiTimeLabel* timeBarBelow(CWnd* w)
{
    for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c)) {
        if (auto* t = dynamic_cast<CGuiTimeLabel*>(c))
            if (c->getHwnd() != HWND_INVALID)
                return t;
        if (CGuiTimeLabel* t = timeBarBelow(c))
            return t;
    }
    return nullptr;
}

class StartTimes : public shelltest::ModuleScreen, public ::testing::WithParamInterface<SStartTimePage> {
protected:
    StartTimes() : ModuleScreen(0, GetParam().wexa) {}
    void SetUp() override
    {
        ModuleScreen::SetUp();
        if (HasFatalFailure())
            return;
        for (int id : GetParam().buttons) {
            ASSERT_TRUE(Tap(Top() ? Top()->getChild(id) : nullptr)) << "button " << id;
            // A family's button sets the port up first.
            CWexaWorker::WaitForAll();
            ASSERT_TRUE(CModeSetupThread::WaitForAll(10000));
            kit_test_pump();
        }
        ASSERT_NE(nullptr, timeBarBelow(Top())) << "no time bar on " << (Top() ? Top()->getID() : 0);
    }
    void TearDown() override
    {
        if (m_blocks && ppParamMeasure[0]->Read(0)) {
            ppStatusTrigStop[0]->FireEvent();
            m_blocks->RunEvents();
        }
        ModuleScreen::TearDown();
    }
    // A tool's tap and what the engine and the page make of it: the queued
    // events and a pass, then the results' refresh timer.
    void Press(int tool)
    {
        ASSERT_TRUE(TapTool(tool)) << "tool " << tool;
        for (int i = 0; i < 10 && !ppStatusEventQueue[0]->IsIdle(); ++i)
            m_blocks->RunEvents();
        m_blocks->Pass();
        kit_test_pump();
        kit_test_advance_ticks(CGuiResultGrid::PERIOD);
        kit_test_pump();
    }
    // The engine's start time as the page writes it.
    std::string Expected()
    {
        const time_t when = static_cast<time_t>(ppResultStimCnt[0]->Read(0));
        struct tm local {};
        localtime_r(&when, &local);
        char text[40] = "";
        std::strftime(text, sizeof text, GetParam().format, &local);
        return text;
    }
    // Pixels of the bar's start part (its left third, a pixel in) that
    // differ from the expected text drawn there, light on the bar's blue.
    int StartPartOff()
    {
        CGuiTimeLabel* bar = timeBarBelow(Top());
        if (bar == nullptr)
            return -1;
        RECT rc{0, 0, 0, 0};
        bar->getClientRect(&rc);
        const int third = (rc.right - rc.left) / 3;
        RECT part{rc.left + 1, rc.top + 1, rc.left + third - 2, rc.bottom - 2};
        ClientToScreen(bar->getHwnd(), &part.left, &part.top);
        ClientToScreen(bar->getHwnd(), &part.right, &part.bottom);
        guitest::CShot shot;
        if (!m_screen.dump(&shot))
            return -1;
        const std::string text = Expected();
        return guitest::countDiffText(shot, part, text.c_str(), GetWindowFont(bar->getHwnd()), PIXEL_lightwhite,
                                      PIXEL_blue, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    }
    // Until the wall clock, which stamps a start, is past the last start.
    static void NextSecond()
    {
        const uint32_t last = ppResultStimCnt[0]->Read(0);
        while (static_cast<uint32_t>(std::time(nullptr)) <= last)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST_P(StartTimes, TheBarShowsTheEnginesStartAfterEveryStart)
{
    Press(CBrennToolBox::ID_START);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0)) << "the tap started the test";
    ASSERT_TRUE(ppResultStimCnt[0]->IsValid(0));
    EXPECT_EQ(0, StartPartOff()) << "first start, " << Expected();

    Press(CBrennToolBox::ID_STOP);
    ASSERT_FALSE(ppParamMeasure[0]->Read(0));
    ASSERT_TRUE(ppResultEtimCnt[0]->IsValid(0)) << "the stopped run's elapsed time stays";
    EXPECT_EQ(0, StartPartOff()) << "stopped, " << Expected();
    const uint32_t first = ppResultStimCnt[0]->Read(0);

    NextSecond();
    Press(CBrennToolBox::ID_START);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_GT(ppResultStimCnt[0]->Read(0), first) << "a new start time";
    EXPECT_EQ(0, StartPartOff()) << "started again, " << Expected();

    if (!GetParam().wexa)
        return;
    const uint32_t second = ppResultStimCnt[0]->Read(0);
    NextSecond();
    Press(kRestartTool);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_GT(ppResultStimCnt[0]->Read(0), second) << "a new start time";
    EXPECT_EQ(0, StartPartOff()) << "restarted, " << Expected();
}

// The module's results page (its Summary) and the customer edition's
// manual results of each family (their summaries' time bar).
const SStartTimePage kStartTimePages[] = {
    {"ModuleResults", false, {CBrennMainFrame::PAGE_RESULTS}, "ST:%m/%d %H:%M:%S"},
    {"CustomerDs1Results", true, {41151, 41163}, "ST:%Y-%m-%d %H:%M:%S"},
    {"CustomerDs3Results", true, {41153, 41173}, "ST:%Y-%m-%d %H:%M:%S"},
    {"CustomerSonetResults", true, {41155, 41183}, "ST:%Y-%m-%d %H:%M:%S"},
};

INSTANTIATE_TEST_SUITE_P(Pages, StartTimes, ::testing::ValuesIn(kStartTimePages),
                         [](const ::testing::TestParamInfo<SStartTimePage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
