// The module frame and the edition's DS3 loop page over every engine block:
// "OK" of a finished loop up (popup 43011) closes the loop page and starts
// the measurement whatever the outcome; a finished loop down (43010) only
// closes its box; "OK" while the loop up still runs stops it and starts
// nothing.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "module-ui/shell/tests/support/WexaLoopFrame.h"
#include "module-ui/tools/loop/CDs3LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "module-ui/wexa/CWexaDs3Loop.h"

namespace {

using namespace shelltest;

class WexaDs3LoopStart : public WexaLoopFrame {
protected:
    void SetUp() override
    {
        WexaLoopFrame::SetUp();
        if (HasFatalFailure())
            return;
        m_upStart = Plant(ppDs3LoopUpStatusTrigStart);
        m_upStop = Plant(ppDs3LoopUpStatusTrigStop);
        m_downStop = Plant(ppDs3LoopDownStatusTrigStop);
        ASSERT_TRUE(Write(0, [] {
            ppParamTxPdhHiRate[0]->Write(blocktest::values::HI_45M, 0);
            ppParamTxPdhLoRate[0]->Write(blocktest::values::LO_45M, 0);
            ppParamTx45MFraming[0]->Write(DS3_CBIT, 0);
            ppParamJumpOnStart[0]->Write(false, 0);
        }));
        ASSERT_TRUE(ppParamTxDs3InjLoopValid[0]->Read(0)) << "a C-bit DS3 transmitter";
        Go(CBrennMainFrame::PAGE_HOME, 0);
        Go(CWexaDs3Loop::PAGE_ID);
        ASSERT_NE(nullptr, dynamic_cast<CWexaDs3Loop*>(m_frame->getMainPage(0)));
    }
    // A loop command from the tool box, then a poll on the state given.
    CDialog* Loop(bool up, int state)
    {
        m_frame->getMainPage(0)->onCommand(up ? CDs3LoopToolBox::ID_LOOP_UP : CDs3LoopToolBox::ID_LOOP_DOWN, 0,
                                           nullptr);
        kit_test_pump();
        CDialog* box = Popup(up ? CWexaDs3Loop::LOOP_UP_DIALOG_ID : CWexaDs3Loop::LOOP_DOWN_DIALOG_ID);
        if (dynamic_cast<CWexaDs3LoopDetailsBox*>(box) == nullptr)
            return nullptr;
        ppResultDs3LoopState[0]->Write(state, 0);
        ppResultDs3LoopState[0]->Validate(0);
        kit_test_advance_ticks(50);
        kit_test_pump();
        return box;
    }

    CPlantedEvent<CBoolStatusEvent>* m_upStart = nullptr;
    CPlantedEvent<CBoolStatusEvent>* m_upStop = nullptr;
    CPlantedEvent<CBoolStatusEvent>* m_downStop = nullptr;
};

TEST_F(WexaDs3LoopStart, OkAfterAFinishedLoopUpClosesThePageAndStartsWhateverTheOutcome)
{
    for (int state : {2, 5}) {
        SCOPED_TRACE(state);
        if (state != 2) {
            Go(CWexaDs3Loop::PAGE_ID);
            ASSERT_EQ(CWexaDs3Loop::PAGE_ID, Top());
        }
        CDialog* box = Loop(true, state);
        ASSERT_NE(nullptr, box) << "no DS3 loop-up box on 43011";
        box->onCommand(CWexaDs3LoopDetailsBox::OK_ID, 0, nullptr);
        kit_test_pump();
        EXPECT_EQ(nullptr, Popup(CWexaDs3Loop::LOOP_UP_DIALOG_ID));
        EXPECT_EQ(std::vector<int>{CBrennMainFrame::PAGE_HOME}, Ids(m_frame->getPageStack(0)))
            << "the loop page is closed";
        EXPECT_EQ(state == 2 ? 1 : 2, m_start->fired()) << "no measurement start";
        EXPECT_EQ(0, m_upStop->fired()) << "the finished sequence stopped";
    }
    EXPECT_EQ(2, m_upStart->fired());
}

TEST_F(WexaDs3LoopStart, OkAfterALoopDownOnlyClosesTheBox)
{
    CDialog* box = Loop(false, 2);
    ASSERT_NE(nullptr, box);
    box->onCommand(CWexaDs3LoopDetailsBox::OK_ID, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(CWexaDs3Loop::LOOP_DOWN_DIALOG_ID));
    EXPECT_EQ(CWexaDs3Loop::PAGE_ID, Top());
    EXPECT_EQ(0, m_start->fired());
    EXPECT_EQ(0, m_downStop->fired());
}

TEST_F(WexaDs3LoopStart, OkWhileTheLoopUpRunsStopsItAndStartsNothing)
{
    CDialog* box = Loop(true, 1);
    ASSERT_NE(nullptr, box);
    box->onCommand(CWexaDs3LoopDetailsBox::OK_ID, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(CWexaDs3Loop::LOOP_UP_DIALOG_ID));
    EXPECT_EQ(CWexaDs3Loop::PAGE_ID, Top());
    EXPECT_EQ(1, m_upStop->fired());
    EXPECT_EQ(0, m_start->fired());
}

}  // namespace
