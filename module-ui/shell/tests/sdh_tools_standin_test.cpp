// The stand-in SDH/SONET tools menu: a button for each SDH/SONET tool page,
// each pushed above the menu and closed back to it; the pointer, label, APS
// and TCM pages are the built ones, made without the path blocks too (their
// rows and tabs without engine objects are not made).
#include "module-ui/neighbours/BrennSdhToolsStandIn.h"
#include "module-ui/shell/BrennPlaceholderPage.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/CLabelSetup.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/tools/sdh/CTcmSetup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SdhToolsStandIn : public shelltest::ShellFrame {};

TEST_F(SdhToolsStandIn, EachButtonPushesItsPageAboveTheMenu)
{
    Open(1);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    Go(CBrennSdhToolsStandIn::PAGE_ID);
    auto* menu = dynamic_cast<CBrennSdhToolsStandIn*>(m_frame->getMainPage(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->isWithToolBox(), 1);
    std::vector<int> pages;
    for (int i = 0; i < CBrennSdhToolsStandIn::toolCount(); ++i)
        pages.push_back(CBrennSdhToolsStandIn::toolPage(i));
    EXPECT_EQ(pages, (std::vector<int>{41201, 41202, 41203, 41205, 41206, 41208}));
    EXPECT_EQ(CBrennSdhToolsStandIn::toolPage(6), -1);
    for (int id : pages) {
        SCOPED_TRACE(id);
        ASSERT_NE(menu->getChild(id), nullptr) << "a button per page";
        menu->onCommand(static_cast<unsigned int>(id), 0, nullptr);
        kit_test_pump();
        EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112, id}));
        CMainPage* top = m_frame->getMainPage(0);
        ASSERT_NE(top, nullptr);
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
            EXPECT_NE(dynamic_cast<CBrennPlaceholderPage*>(top), nullptr);
        m_frame->closeMainPage(0, 1, id, 1);
        kit_test_pump();
        EXPECT_EQ(Top(), 41112) << "closing the tool returns to the menu";
    }
    // Another notification code, or an id without a button: nothing opens.
    menu->onCommand(41203, 1, nullptr);
    menu->onCommand(41204, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112}));
}

}  // namespace
