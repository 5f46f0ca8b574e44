// The Signal tab's copy boxes tapped through the frame buffer on the module
// frame over the whole engine: a heading's tap opens "Copy", a tap on each
// of its choices does what it says to the engine's settings (the decouple
// box's "Independent" too), and the taps after it reach what they hit: the
// Measurements tab, the Signal tab back, a receiver box opening its sheet
// and the tool box's Start starting the test, with no copy box opening
// again.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CToolBox.h"
#include "module-ui/setup/CBrennSetupPage.h"
#include "module-ui/setup/CGuiBox.h"
#include "module-ui/setup/CSignalDialogs.h"
#include "module-ui/setup/CSignalHeadings.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/shell/BrennToolBox.h"
#include "module-ui/shell/tests/support/ModuleScreen.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace blocktest::values;

// Slots of the Signal tab's columns.
enum { TX_HEADING = 0, RX_HEADING = 1, RX_INTERFACE = 7 };
enum { COUPLED_HEADING = 0, COUPLED_INTERFACE = 3 };

bool read(CBoolParameter** slots)
{
    return slots[0] != nullptr && slots[0]->Read(0);
}

int32_t read(CEnumParameter** slots)
{
    return slots[0] != nullptr ? slots[0]->Read(0) : -1;
}

class CopyBoxTaps : public shelltest::ModuleScreen {
protected:
    CBrennSetupPage* SetupPage() { return dynamic_cast<CBrennSetupPage*>(Top()); }
    CSignalSetup* Signal()
    {
        CBrennSetupPage* page = SetupPage();
        return page ? dynamic_cast<CSignalSetup*>(page->getSignalSetup()) : nullptr;
    }
    CDialog* CopyBox()
    {
        for (int id : {CTxRxLabel::DIALOG_ID, CCoupledLabel::DIALOG_ID})
            if (CDialog* box = Popup(id))
                return box;
        return nullptr;
    }
    bool TapTab(int tabId) { return ModuleScreen::TapTab(SetupPage(), tabId); }
    int CurrentTab()
    {
        int id = -1, index = -1;
        if (CBrennSetupPage* page = SetupPage())
            page->getCurTab(&id, &index);
        return id;
    }
    // The copy has run on its heading's worker and its please-wait box is gone.
    bool CopyDone()
    {
        return widgetstest::PumpUntil([this] {
            CSignalSetup* s = Signal();
            return Popup(CTxRxLabel::WAIT_ID) == nullptr && s != nullptr && !s->isBusy();
        });
    }
};

TEST_F(CopyBoxTaps, EachChoiceDoesItsCopyAndTheTapsAfterItReachWhatTheyHit)
{
    // The transmitter on SDH, the receiver on PDH: each copy shows by its direction.
    const struct {
        const char* name;
        bool coupledBefore;
        int heading;  // slot of the column shown
        int choice;
        bool coupled;  // afterwards
        int32_t tx, rx;
    } cases[] = {
        {"Coupled", false, TX_HEADING, CRxTxDialog::ID_COUPLED, true, PDH, PDH},
        {"Tx=Rx", false, RX_HEADING, CRxTxDialog::ID_TX_IS_RX, false, PDH, PDH},
        {"Rx=Tx", false, TX_HEADING, CRxTxDialog::ID_RX_IS_TX, false, SDH, SDH},
        {"Cancel", false, RX_HEADING, CRxTxDialog::ID_CANCEL, false, SDH, PDH},
        {"Independent", true, COUPLED_HEADING, CCoupledDialog::ID_INDEPENDENT, false, SDH, PDH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_blocks->Transaction({{ppParamCoupled, c.coupledBefore}}));
        ASSERT_TRUE(m_blocks->Transaction({{ppParamRxLine, PDH}, {ppParamTxLine, SDH}})) << m_blocks->Refusal();
        ASSERT_EQ(c.coupledBefore, read(ppParamCoupled));
        Go(41111);
        ASSERT_NE(nullptr, Signal());
        ASSERT_EQ(c.coupledBefore, Signal()->isCoupledShown());

        CWnd* heading = c.coupledBefore ? Signal()->getCoupled(c.heading) : Signal()->getSeparate(c.heading);
        ASSERT_TRUE(Tap(heading));
        CDialog* box = CopyBox();
        ASSERT_NE(nullptr, box) << "the heading's tap opens Copy";
        ASSERT_TRUE(Tap(box->getChild(c.choice)));
        ASSERT_TRUE(CopyDone());
        EXPECT_EQ(nullptr, CopyBox()) << "the choice closed it";
        EXPECT_EQ(c.coupled, read(ppParamCoupled));
        EXPECT_EQ(c.tx, read(ppParamTxLine));
        EXPECT_EQ(c.rx, read(ppParamRxLine));

        ASSERT_TRUE(TapTab(CBrennSetupPage::TAB_MEASUREMENT));
        EXPECT_EQ(CBrennSetupPage::TAB_MEASUREMENT, CurrentTab());
        EXPECT_EQ(nullptr, CopyBox()) << "after the Measurements tab";
        ASSERT_TRUE(TapTab(CBrennSetupPage::TAB_SIGNAL));
        ASSERT_EQ(CBrennSetupPage::TAB_SIGNAL, CurrentTab());
        EXPECT_EQ(nullptr, CopyBox()) << "after the Signal tab";

        ASSERT_NE(nullptr, Signal());
        EXPECT_EQ(c.coupled, Signal()->isCoupledShown());
        auto* rxBox = dynamic_cast<CGuiBox*>(c.coupled ? Signal()->getCoupled(COUPLED_INTERFACE)
                                                       : Signal()->getSeparate(RX_INTERFACE));
        ASSERT_NE(nullptr, rxBox);
        ASSERT_TRUE(Tap(rxBox));
        EXPECT_EQ(rxBox->getPageId(), Top()->getID()) << "its sheet over the setup page";
        EXPECT_EQ(nullptr, CopyBox()) << "after the receiver box";

        ASSERT_FALSE(read(ppParamMeasure));
        ASSERT_TRUE(TapTool(CBrennToolBox::ID_START));
        m_blocks->RunEvents();
        EXPECT_TRUE(read(ppParamMeasure)) << "Start started the test";
        EXPECT_EQ(nullptr, CopyBox()) << "after Start";

        // Stopped, and back to the home page for the next choice.
        ppStatusTrigStop[0]->FireEvent();
        m_blocks->RunEvents();
        ASSERT_FALSE(read(ppParamMeasure));
        Go(31005, 0);
    }
}

}  // namespace
