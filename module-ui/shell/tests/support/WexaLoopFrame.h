#pragma once
// The module frame on the edition over every engine block, for the loop
// pages: port 0's measurement start, its measuring flag and the loop
// events a test plants are counted in place of the engine's, so that no
// sequence or trigger runs.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/shell/tests/support/ShellFrame.h"

#include <memory>
#include <vector>

namespace shelltest {

class WexaLoopFrame : public ShellFrame {
protected:
    void SetUp() override
    {
        ShellFrame::SetUp();
        BrennSetWexaEdition(true);
        m_blocks.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_blocks->IsReady());
        Open(1, false);
        kit_test_set_manual_clock(TRUE);
        m_start = Plant(ppStatusTrigStart);
        m_measure.reset(new CPlantedBool(ppParamMeasure, 0, false));
    }
    void TearDown() override
    {
        for (int i = 0; i < 5 && Popup(); ++i) {
            m_frame->closePopupDialog(Popup()->getID(), 0);
            kit_test_pump();
        }
        kit_test_set_manual_clock(FALSE);
        CloseFrame();
        m_measure.reset();
        while (!m_planted.empty())
            m_planted.pop_back();
        ShellFrame::TearDown();
        m_blocks.reset();
    }
    // Port 0's event of these slots, counted until the test ends.
    CPlantedEvent<CBoolStatusEvent>* Plant(CBoolStatusEvent** slots)
    {
        m_planted.push_back(std::make_unique<CPlantedEvent<CBoolStatusEvent>>(slots, 0));
        return m_planted.back().get();
    }

    std::unique_ptr<blocktest::CBlockEngine> m_blocks;
    CPlantedEvent<CBoolStatusEvent>* m_start = nullptr;
    std::unique_ptr<CPlantedBool> m_measure;

private:
    // Put back newest first.
    std::vector<std::unique_ptr<CPlantedEvent<CBoolStatusEvent>>> m_planted;
};

}  // namespace shelltest
