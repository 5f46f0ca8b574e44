// The Start keys tapped through the frame buffer on the module frame over
// the whole engine while another test runs: the tool box's Start, the pulse
// mask page's and the APS timing sheet's. The single-test rule refuses each,
// so each says "Only 1 test can run at a time" in its error box and starts
// nothing: the engine's run flag and status bit stay clear and the page
// still offers Start. With nothing else running the same tap starts its test
// and opens no box.
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/shell/BrennToolBox.h"
#include "module-ui/shell/tests/support/ModuleScreen.h"
#include "module-ui/widgets/ScreenStart.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace {

const char kOneTestOnly[] = "Only 1 test can run at a time";

// The first window of the class below `w`.
template <class T>
T* below(CWnd* w)
{
    for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c)) {
        if (auto* t = dynamic_cast<T*>(c))
            return t;
        if (T* t = below<T>(c))
            return t;
    }
    return nullptr;
}

// A Start key: the page it is on (31005: the home page, with the tool box),
// the test it starts (its run flag, start event and status bit on the main
// queue), and the window whose Start child is tapped (null: the tool box).
struct STapStart {
    const char* name;
    int page;
    CBoolParameter** run;
    CBoolStatusEvent** start;
    CBoolStatusEvent** stop;
    uint32_t bit;
    std::function<CWnd*(CWnd* top)> sheet;
    int startId;
    // The other test, running while the key is tapped.
    CBoolStatusEvent** other;
    CBoolParameter** otherRun;
    uint32_t otherBit;
};

void PrintTo(const STapStart& s, std::ostream* os)
{
    *os << s.name;
}

CWnd* topItself(CWnd* top)
{
    return top;
}

class RefusedStartTaps : public shelltest::ModuleScreen, public ::testing::WithParamInterface<STapStart> {
protected:
    void SetUp() override
    {
        ModuleScreen::SetUp();
        const STapStart& s = GetParam();
        if (s.page != 31005)
            Go(s.page);
        ASSERT_NE(nullptr, Top());
        ASSERT_EQ(s.page, Top()->getID());
    }
    bool reads(CBoolParameter** run) { return run[0] != nullptr && run[0]->Read(0); }
    // Every status event queued so far (a stopped test may queue its own),
    // each followed by a pass.
    void RunAllEvents()
    {
        for (int i = 0; i < 10 && !ppStatusEventQueue[0]->IsIdle(); ++i)
            m_blocks->RunEvents();
        m_blocks->Pass();
    }
    uint32_t Word() { return ppStatusEventQueue[0]->getStatus(); }
    bool TapStart()
    {
        const STapStart& s = GetParam();
        if (s.sheet == nullptr)
            return TapTool(CBrennToolBox::ID_START);
        CWnd* sheet = s.sheet(Top());
        return Tap(sheet ? sheet->getChild(s.startId) : nullptr);
    }
    bool StartOffered()
    {
        const STapStart& s = GetParam();
        if (s.sheet == nullptr)
            return true;
        CWnd* sheet = s.sheet(Top());
        CWnd* key = sheet ? sheet->getChild(s.startId) : nullptr;
        return key != nullptr && key->isWindowVisible(1) != 0;
    }
};

TEST_P(RefusedStartTaps, AStartTheRuleRefusesSaysWhyAndStartsNothing)
{
    const STapStart& s = GetParam();
    s.other[0]->FireEvent();
    m_blocks->RunEvents();
    ASSERT_TRUE(reads(s.otherRun));
    ASSERT_EQ(Word(), s.otherBit);
    ASSERT_TRUE(StartOffered());

    ASSERT_TRUE(TapStart());
    EXPECT_EQ(PopupText(kScreenStartRefusedPopup), kOneTestOnly);
    EXPECT_TRUE(reads(s.otherRun)) << "the other test runs on";
    // Whatever the tap queued has run (the other test may end by itself).
    RunAllEvents();
    EXPECT_FALSE(reads(s.run));
    EXPECT_EQ(Word() & s.bit, 0u) << "no bit of the start that did not happen";
    EXPECT_EQ(s.page, Top()->getID()) << "no jump to the results of a test that did not start";
    EXPECT_TRUE(StartOffered());
    if (s.run == ppParamMeasure) {
        EXPECT_EQ(TopText().rfind(">Stopped...", 0), 0u) << TopText();
    }

    // Its box closed, the other test stopped: the same tap starts it.
    Popup(kScreenStartRefusedPopup)->endDialog(0, 0);
    kit_test_pump();
    ASSERT_EQ(nullptr, Popup(kScreenStartRefusedPopup));
    ppStatusTrigStop[0]->FireEvent();
    RunAllEvents();
    ppPulseStatusTrigStop[0]->FireEvent();
    RunAllEvents();
    ppApsStatusTrigStop[0]->FireEvent();
    RunAllEvents();
    ASSERT_EQ(Word(), 0u);
    if (Top()->getID() != s.page)
        Go(s.page);
    ASSERT_TRUE(TapStart());
    RunAllEvents();
    EXPECT_EQ(nullptr, Popup(kScreenStartRefusedPopup));
    EXPECT_TRUE(reads(s.run));
    EXPECT_EQ(Word(), s.bit);
    s.stop[0]->FireEvent();
    RunAllEvents();
}

// The main queue's bits: the test's, the pulse mask's, the APS switch time's.
constexpr uint32_t kTestRunBit = 1u << 0, kPulseRunBit = 1u << 4, kApsRunBit = 1u << 5;

const STapStart kTapStarts[] = {
    {"ToolBoxStartWhilePulseRuns", 31005, ppParamMeasure, ppStatusTrigStart, ppStatusTrigStop, kTestRunBit, nullptr, 0,
     ppPulseStatusTrigStart, ppPulseParamMeasure, kPulseRunBit},
    {"ToolBoxStartWhileApsRuns", 31005, ppParamMeasure, ppStatusTrigStart, ppStatusTrigStop, kTestRunBit, nullptr, 0,
     ppApsStatusTrigStart, ppApsParamMeasure, kApsRunBit},
    {"PulseMaskWhileTheTestRuns", 41301, ppPulseParamMeasure, ppPulseStatusTrigStart, ppPulseStatusTrigStop,
     kPulseRunBit, topItself, CPulseSheet::ID_START, ppStatusTrigStart, ppParamMeasure, kTestRunBit},
    {"ApsTimingWhilePulseRuns", 41302, ppApsParamMeasure, ppApsStatusTrigStart, ppApsStatusTrigStop, kApsRunBit,
     below<CApsTimingSheet>, CApsTimingSheet::ID_START, ppPulseStatusTrigStart, ppPulseParamMeasure, kPulseRunBit},
};

INSTANTIATE_TEST_SUITE_P(Keys, RefusedStartTaps, ::testing::ValuesIn(kTapStarts),
                         [](const ::testing::TestParamInfo<STapStart>& info) { return std::string(info.param.name); });

}  // namespace
