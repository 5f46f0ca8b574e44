// The module frame and the edition's DS1 loop page over every engine block:
// "Loop up" on HDSL long codes opens the loop-up box as popup 43009; after a
// successful loop up its "Start Test" ends the box with result 1, and the
// frame then closes the loop page and starts the measurement, with no stop
// of the sequence. "Exit" (result 2) leaves the page and starts nothing.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/shell/tests/support/WexaLoopFrame.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/wexa/CWexaDs1Loop.h"

namespace {

using namespace shelltest;

class WexaLoopStart : public WexaLoopFrame {
protected:
    void SetUp() override
    {
        WexaLoopFrame::SetUp();
        if (HasFatalFailure())
            return;
        m_upStart = Plant(ppDs1LoopInbandUpStatusTrigStart);
        m_upStop = Plant(ppDs1LoopInbandUpStatusTrigStop);
        ASSERT_TRUE(Write(0, [] {
            ppParamTxPdhHiRate[0]->Write(3, 0);
            ppParamTxPdhLoRate[0]->Write(5, 0);
            ppParamTxDs1InjLoopType[0]->Write(4, 0);
            // The start stays on the page below (no jump to the results).
            ppParamJumpOnStart[0]->Write(false, 0);
        }));
        ASSERT_TRUE(ppParamTxDs1InjLoopHdslLongValid[0]->Read(0)) << "HDSL long codes";
        Go(CBrennMainFrame::PAGE_HOME, 0);
        Go(CWexaDs1Loop::PAGE_ID);
        ASSERT_NE(nullptr, dynamic_cast<CWexaDs1Loop*>(m_frame->getMainPage(0)));
    }
    // "Loop up" from the tool box: the box as popup 43009, then a poll on
    // the state given.
    CDialog* LoopUp(int state)
    {
        m_frame->getMainPage(0)->onCommand(40381, 0, nullptr);
        kit_test_pump();
        CDialog* box = Popup(CWexaDs1Loop::LOOP_UP_DIALOG_ID);
        if (dynamic_cast<CWexaDs1LoopHdslLongLoopDetailsBox*>(box) == nullptr)
            return nullptr;
        ppResultDs1LoopState[0]->Write(state, 0);
        ppResultDs1LoopState[0]->Validate(0);
        kit_test_advance_ticks(50);
        kit_test_pump();
        return box;
    }

    CPlantedEvent<CBoolStatusEvent>* m_upStart = nullptr;
    CPlantedEvent<CBoolStatusEvent>* m_upStop = nullptr;
};

TEST_F(WexaLoopStart, StartTestAfterALoopUpClosesTheLoopPageAndStartsTheMeasurement)
{
    CDialog* box = LoopUp(3);
    ASSERT_NE(nullptr, box) << "no HDSL long loop-up box on 43009";
    EXPECT_EQ(1, m_upStart->fired());
    CWnd* start = box->getChild(CWexaDs1LoopDetailsBox::START_TEST_ID);
    ASSERT_NE(nullptr, start);
    ASSERT_NE(0, start->isWindowVisible(0)) << "no Start Test after the success";
    box->onCommand(CWexaDs1LoopDetailsBox::START_TEST_ID, 0, start);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(CWexaDs1Loop::LOOP_UP_DIALOG_ID));
    EXPECT_EQ(std::vector<int>{CBrennMainFrame::PAGE_HOME}, Ids(m_frame->getPageStack(0))) << "the loop page stays";
    EXPECT_EQ(1, m_start->fired()) << "no measurement start";
    EXPECT_EQ(0, m_upStop->fired()) << "the finished sequence stopped";
}

TEST_F(WexaLoopStart, ExitLeavesTheLoopPageAndStartsNothing)
{
    CDialog* box = LoopUp(3);
    ASSERT_NE(nullptr, box);
    box->onCommand(CWexaDs1LoopDetailsBox::EXIT_ID, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(CWexaDs1Loop::LOOP_UP_DIALOG_ID));
    EXPECT_EQ(CWexaDs1Loop::PAGE_ID, Top());
    EXPECT_EQ(0, m_start->fired());
}

}  // namespace
