// The SDH/SONET Tools menu in the module frame: with an SDH/SONET signal each
// tool opens above the menu and closing it returns there; each opens its own
// page: the overhead, pointer, trace, label, APS and TCM pages.
// Without an SDH/SONET layer the same presses open nothing.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/tools/sdh/CTcmSetup.h"
#include "module-ui/tools/sdh/CTraceSetup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shelltest::CPlantedBool;

class SdhToolsMenu : public shelltest::ShellFrame {};

// One menu object serves both passes: the first presses every tool with both planted flags false,
// the second repeats the presses with them true.
TEST_F(SdhToolsMenu, EachToolOpensAboveTheMenuAndClosesBackToIt)
{
    Open(1);
    // These take over slot 0 of each array until the test body ends, when their destructors put
    // the saved pointers back.
    CPlantedBool rx(ppParamRxSdhContains, 0, false);
    CPlantedBool tx(ppParamTxSdhContains, 0, false);
    // Home goes in with keep 0 and the menu with the default 1, giving the stack 31005, 41112 that
    // the checks below start from.
    Go(CBrennMainFrame::PAGE_HOME, 0);
    Go(41112);
    auto* menu = dynamic_cast<CBrennSdhTools*>(m_frame->getMainPage(0));
    ASSERT_NE(menu, nullptr);
    const std::vector<int> tools = {41201, 41202, 41203, 41204, 41205, 41206, 41208};
    for (int id : tools) {
        SCOPED_TRACE(id);
        menu->onCommand(static_cast<unsigned int>(id), 0, nullptr);
        kit_test_pump();
        // Comparing the whole stack, bottom first, also catches a page slipped in under the menu.
        EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112})) << "no SDH/SONET layer";
        EXPECT_EQ(Popup(0), nullptr);
    }
    // The menu is already open here, so the presses below pass only if it follows the flags'
    // current values.
    rx.Set(true);
    tx.Set(true);
    for (int id : tools) {
        SCOPED_TRACE(id);
        menu->onCommand(static_cast<unsigned int>(id), 0, nullptr);
        kit_test_pump();
        EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112, id}));
        CMainPage* top = m_frame->getMainPage(0);
        ASSERT_NE(top, nullptr);
        // The id alone would not prove which class was built, hence the casts; 41204 falls through
        // to the trace page.
        if (id == 41203)
            EXPECT_NE(dynamic_cast<CPointerSetup*>(top), nullptr);
        else if (id == 41205)
            EXPECT_NE(dynamic_cast<CLabelSetup*>(top), nullptr);
        else if (id == 41206)
            EXPECT_NE(dynamic_cast<CSdhApsSetup*>(top), nullptr);
        else if (id == 41208)
            EXPECT_NE(dynamic_cast<CTcmSetup*>(top), nullptr);
        else if (id == 41201 || id == 41202)
            EXPECT_NE(dynamic_cast<TOhAlyTab*>(top), nullptr);
        else
            EXPECT_NE(dynamic_cast<CTraceSetup*>(top), nullptr);
        // Without this close the next tool's stack would still hold this one, and `menu` must stay
        // alive for the next press.
        m_frame->closeMainPage(0, 1, id, 1);
        kit_test_pump();
        EXPECT_EQ(Top(), 41112) << "closing the tool returns to the menu";
    }
}

}  // namespace
