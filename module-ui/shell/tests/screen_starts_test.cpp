// Every start of a test on a page, box or tool button of the module, on the
// whole engine: with the module link up it fires its start event once; on a
// lost link it is refused as the remote start is, its event not fired, with
// "Module link lost" in an error box over the page, also when the link left
// a loss of signal standing.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/jitter/CJitterMeasSheet.h"
#include "module-ui/tools/jitter/CScanPages.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/CDs1MultiBertSetup.h"
#include "module-ui/wexa/CWexaAutoConfigFrame.h"
#include "module-ui/wexa/CWexaDs1Emulation.h"
#include "module-ui/widgets/ScreenStart.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using shelltest::CPlantedEvent;

// The first shown window of the class below `w`.
template <class T>
T* find(CWnd* w)
{
    for (CWnd* c = w ? w->getNextChild(nullptr) : nullptr; c; c = w->getNextChild(c)) {
        if (auto* t = dynamic_cast<T*>(c))
            return t;
        if (T* t = find<T>(c))
            return t;
    }
    return nullptr;
}

template <class T>
CWnd* child(CWnd* page)
{
    return find<T>(page);
}

CWnd* itself(CWnd* page)
{
    return page;
}

// A start: where it is (the page that the frame opens, the unit that has it),
// the event it fires, and the window and command that start it.
struct SStart {
    const char* name;
    int page;
    int testMode;
    bool wexa;
    bool sdh;  // the port set to an SDH line first
    CBoolStatusEvent** events;
    std::function<CWnd*(CWnd* page)> target;
    std::function<void(CWnd* target)> press;
};

void command(CWnd* target, unsigned int id)
{
    target->onCommand(id, 0, nullptr);
}

class ScreenStarts : public shelltest::ShellFrame, public ::testing::WithParamInterface<SStart> {
protected:
    void SetUp() override
    {
        ShellFrame::SetUp();
        const SStart& s = GetParam();
        BrennSetWexaEdition(s.wexa);
        m_blocks.reset(new blocktest::CBlockEngine(1, s.testMode, true, AllBlocks()));
        ASSERT_TRUE(m_blocks->IsReady());
        if (s.sdh) {
            ASSERT_TRUE(m_blocks->Transaction(
                {{ppParamRxLine, blocktest::values::SDH}, {ppParamTxLine, blocktest::values::SDH}}))
                << m_blocks->Refusal();
        }
        Open(1, false);
        Go(31005, 0);
        if (s.page != 31005)
            Go(s.page);
        CWexaWorker::WaitForAll();
        ASSERT_TRUE(CModeSetupThread::WaitForAll(10000));
        kit_test_pump();
        for (int i = 0; i < 10 && Popup(); ++i) {
            Popup()->endDialog(0, 0);
            kit_test_pump();
        }
        ASSERT_EQ(s.page, Top());
        // The multi-BERT starts only with a pattern slot to measure.
        if (s.events == ppDs1MultiBertStatusTrigStart) {
            ASSERT_TRUE(m_blocks->Transaction({{ppParamDs1MultiBertEn, true}})) << m_blocks->Refusal();
        }
    }
    void TearDown() override
    {
        CloseFrame();
        m_blocks.reset();
        ShellFrame::TearDown();
    }
    // Presses the start with its event counted in place of the engine's.
    int Press()
    {
        const SStart& s = GetParam();
        CPlantedEvent<CBoolStatusEvent> counted(s.events, 0);
        CWnd* target = s.target(m_frame->getMainPage(0));
        EXPECT_NE(nullptr, target);
        if (target != nullptr)
            s.press(target);
        kit_test_pump();
        return counted.fired();
    }
    std::string ErrorText()
    {
        for (int id : {kScreenStartRefusedPopup, 0})
            if (CDialog* box = Popup(id)) {
                char text[256] = "";
                if (CWnd* c = box->getChild(CInfoDialog::IDC_INFOTEXT))
                    c->getCaption(text, sizeof text);
                if (text[0] != '\0')
                    return text;
            }
        return "(no error box)";
    }

    std::unique_ptr<blocktest::CBlockEngine> m_blocks;
};

TEST_P(ScreenStarts, FireOnceOnALiveLinkAndAreRefusedWithTheReasonOnALostOne)
{
    EXPECT_EQ(1, Press()) << "a live link starts the test";
    ASSERT_TRUE(m_blocks->LoseLink());
    EXPECT_EQ(0, Press()) << "no test on a dead link";
    EXPECT_EQ(ErrorText(), kModuleLinkLostReason);
}

// The link dies while the receiver has no signal (no loop cable): the loss
// stands as the link left it, and the refusal names the link.
TEST_P(ScreenStarts, AreRefusedForTheLinkOverALossOfSignalItLeftStanding)
{
    m_blocks->Pass(20);
    ASSERT_TRUE(ppResultLosCur[0]->IsValid(0) && ppResultLosCur[0]->Read(0));
    ASSERT_TRUE(m_blocks->LoseLink());
    EXPECT_EQ(0, Press()) << "no test on a dead link";
    EXPECT_EQ(ErrorText(), kModuleLinkLostReason);
}

constexpr int kJitterMode = 3;

const SStart kStarts[] = {
    {"Start", 31005, 0, false, false, ppStatusTrigStart, itself, [](CWnd*) { command(AfxGetMainFrame(), 40311); }},
    {"DelayPage", 41305, 0, false, false, ppRtdStatusTrigStart, itself,
     [](CWnd* p) { command(p, CRtdPage::ID_START); }},
    {"DelayCalibration", 41305, 0, false, false, ppRtdCalStatusTrigStart, itself,
     [](CWnd* p) {
         auto* box = new CRtdCalConfigBox(0, p);
         if (!box->show(CRtdCalConfigBox::DIALOG_ID, CRtdCalConfigBox::DIALOG_FLAGS, 0, 0)) {
             delete box;
             return;
         }
         kit_test_pump();
         command(box, CRtdCalConfigBox::OK_ID);
     }},
    {"ApsTiming", 41302, 0, false, false, ppApsStatusTrigStart, child<CApsTimingSheet>,
     [](CWnd* s) { command(s, CApsTimingSheet::ID_START); }},
    {"PulseMask", 41301, 0, false, false, ppPulseStatusTrigStart, itself,
     [](CWnd* p) { command(p, CPulseSheet::ID_START); }},
    {"ApsCapture", 41206, 0, false, true, ppByteCapStatusTrigStart,
     [](CWnd* p) -> CWnd* {
         auto* page = dynamic_cast<CSdhApsSetup*>(p);
         return page && page->getTabs() ? page->getTabs()->getSequenceSheet() : nullptr;
     },
     [](CWnd* s) { command(s, CApsEventSheet::ID_START); }},
    {"Jitter", 41211, kJitterMode, false, false, ppJitterMeasStatusTrigStart, itself,
     [](CWnd* p) { command(p, CJitterMeasSheet::ID_START); }},
    {"Mtj", 41213, kJitterMode, false, false, ppMtjStatusTrigStart, itself,
     [](CWnd* p) { command(p, scanpage::MTJ_START); }},
    {"Jtf", 41214, kJitterMode, false, false, ppJtfStatusTrigStart, itself,
     [](CWnd* p) { command(p, scanpage::JTF_START); }},
    {"Wander", 41212, kJitterMode, false, false, ppWanderMeasStatusTrigStart, itself,
     [](CWnd* p) { command(p, wander::ID_START); }},
    {"MultiBertSetup", 41415, 0, true, false, ppDs1MultiBertStatusTrigStart, itself,
     [](CWnd* p) { command(p, CDs1MultiBertToolbox::ID_START); }},
    {"MultiBertResults", 41416, 0, true, false, ppDs1MultiBertStatusTrigStart, itself,
     [](CWnd* p) { command(p, CDs1MultiBertToolbox::ID_START); }},
    {"AutoMonitorOk", 41166, 0, true, false, ppStatusTrigStart, itself,
     [](CWnd* p) { p->onPopupClosed(wexa::POPUP_AUTO_CONFIG, CWexaAutoConfigFrame::ID_OK); }},
    {"EmulationClearCount", 41164, 0, true, false, ppStatusTrigStart, itself,
     [](CWnd* p) { command(p, CWexaDs1Emulation::ID_CLEAR_COUNT); }},
};

void PrintTo(const SStart& s, std::ostream* os)
{
    *os << s.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, ScreenStarts, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<SStart>& info) { return std::string(info.param.name); });

}  // namespace
