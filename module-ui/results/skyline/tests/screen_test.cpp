// The skyline on the frame-buffer program: both pages of a signal with
// eleven layers drawn column by column (black title bands, green bars with
// their labels), and a tap through the program's control FIFO on the "B1"
// bar that shows the section errors grid above the page selector.
#include "gui/framework/CHorizSpinBox.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/results/skyline/tests/support/SkylineTest.h"
#include "module-ui/results/tests/support/ResultsTest.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace resultstest;

class SkylineScreen : public ResultsScreen {
protected:
    void SetUp() override
    {
        ResultsScreen::SetUp();
        m_objects.SetAll(true);
        for (CBoolParameter** f : {ppParamRxContains140m, ppParamRxContains34m, ppParamRxContains8m,
                                   ppParamRxContains45m, ppParamRxContains1m5, ppParamSonetMode})
            ASSERT_TRUE(m_objects.Set(f, false));
    }
    // The alarms/errors tab's container, opened as the tab strip opens it.
    CAlarmsErrorsTab* Tab()
    {
        if (!Open())
            return nullptr;
        Select(201);
        return dynamic_cast<CAlarmsErrorsTab*>(Container());
    }
    static CSDHSkyline* Sky(CAlarmsErrorsTab* tab, int page)
    {
        return dynamic_cast<CSDHSkyline*>(tab->getSlot(page)->getTabSheet());
    }
    // Each column drawn: its black title band with the title's white ink,
    // each bar green with the label's black ink.
    void CheckDrawn(CSDHSkyline* sky, int columns)
    {
        ASSERT_EQ(columns, sky->GetCols());
        const CShot shot = Shot();
        for (int c = 0; c < sky->GetCols(); ++c) {
            CSkylineCol* col = sky->getColumn(c);
            SCOPED_TRACE(col->getName());
            const RECT rc = OnScreen(col);
            EXPECT_EQ(50, rc.right - rc.left);
            const RECT band{rc.left, rc.top, rc.right, rc.top + 27};
            EXPECT_EQ(rgbOf(PIXEL_black), shot.at(band.left + 1, band.top + 1));
            EXPECT_GT(shot.countOther(band, rgbOf(PIXEL_black)), 5) << "the title";
            for (int b = 0; b < CSDHSkyline::BARS; ++b) {
                CSkylineBox* bar = sky->getBar(c, b);
                if (!bar || !bar->isValid())
                    continue;
                SCOPED_TRACE(bar->getName());
                const RECT box = OnScreen(bar);
                EXPECT_EQ(27, box.bottom - box.top);
                EXPECT_EQ(rgbOf(PIXEL_green), shot.at(box.left + 3, box.top + 13));
                const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
                EXPECT_GT(shot.countOther(inside, rgbOf(PIXEL_green)), 5) << "the label";
            }
        }
    }

    skylinetest::CSkyObjects m_objects;
    // The grids' results beside the skyline's.
    layertest::CLayerObjects m_grids;
};

TEST_F(SkylineScreen, BothPagesDrawTheirColumnsAndBars)
{
    // OTN, SDH with a low path, E1 and the pattern: eleven columns.
    CAlarmsErrorsTab* tab = Tab();
    ASSERT_NE(nullptr, tab);
    ASSERT_EQ(0, tab->getCurrentIndex());
    CheckDrawn(Sky(tab, 0), 10);
    Choose(tab, 1);
    ASSERT_EQ(1, tab->getCurrentIndex());
    CheckDrawn(Sky(tab, 1), 1);
    EXPECT_STREQ("Pat", Sky(tab, 1)->getColumn(0)->getName());
}

TEST_F(SkylineScreen, ATapOnB1ShowsTheSectionErrorsAboveTheSelector)
{
    CAlarmsErrorsTab* tab = Tab();
    ASSERT_NE(nullptr, tab);
    CSDHSkyline* sky = Sky(tab, 0);
    CSkylineBox* b1 = sky->getBar(3, 6);
    ASSERT_NE(nullptr, b1);
    ASSERT_STREQ("B1", b1->getName());
    const RECT box = OnScreen(b1);
    ASSERT_TRUE(
        m_screen.input("tap " + std::to_string(box.left + 10) + " " + std::to_string(box.top + 10), MSG_LBUTTONUP));
    kit_test_pump();
    EXPECT_EQ(7, tab->getCurrentIndex());
    auto* grid = dynamic_cast<CSdhErrorsResults*>(tab->getSlot(7)->getTabSheet());
    ASSERT_NE(nullptr, grid);
    ASSERT_NE(HWND_INVALID, grid->getHwnd());
    const RECT sheet = OnScreen(grid);
    const RECT selector = OnScreen(tab->getSelector());
    EXPECT_LE(sheet.bottom, selector.top) << "the selector keeps its own band";
    const CShot shot = Shot();
    EXPECT_GT(shot.countOther(selector, shot.at(selector.left - 2, selector.top)), 50) << "the selector is drawn";
    EXPECT_GT(shot.countOther(sheet, shot.at(sheet.left + 1, sheet.bottom - 2)), 50) << "the grid is drawn";
}

}  // namespace
