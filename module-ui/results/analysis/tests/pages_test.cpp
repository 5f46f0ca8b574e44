// The analysis tab's container with conditions of the test's own: each
// condition offers its page (M.2100 and M.2101 too), the pages' titles and
// ends, a condition the engine lacks leaves its slot empty, the refresh is
// not passed down; and both containers built, every page shown once and
// deleted, for both ports.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CNoPerfResults.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/analysis/PerformanceGrids.h"
#include "module-ui/results/analysis/tests/support/AnalysisTest.h"
#include "module-ui/widgets/CGuiLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace analysistest;

// A bare comma list, so that it can stand inside the braces of a CFlags with or without a port
// after it. It runs in the order of the page table below, though CFlags finds a flag by its array
// and not by its place.
#define PERF_CONDITIONS                                                                                   \
    ppParamRxG821, ppParamRxPerfNone, ppParamRxG826, ppParamRxG8262MCrc, ppParamRxG828, ppParamRxG828Far, \
        ppParamRxG829, ppParamRxG829B2, ppParamRxM2100, ppParamRxM21002MCrc, ppParamRxM2101, ppParamRxM2101Far
// The naming flag is in the list although it offers no page, because the graph tab reads it too
// when it is built.
#define HISTOGRAM_CONDITIONS                                                                                         \
    ppParamSonetMode, ppParamRxOtnLine, ppParamRxSdhStm0, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRx140mLine,   \
        ppParamRx140MFramed, ppParamRx34mLine, ppParamRx34MFramed, ppParamRx8MFramed, ppParamRx2mLine,               \
        ppParamRx2MFramed, ppParamRx2MCrc, ppParamRx45mLine, ppParamRx45MFramed, ppParamRx45MCBit, ppParamRx1m5Line, \
        ppParamRx1M5Framed, ppParamRx1M5Crc, ppParamRxPrbsEn

class PerformancePages : public AnalysisFrame {
protected:
    // Serves both containers, which share the constructor from a port, createWindow and PAGES.
    // Conditions are to be set for the same port before the call.
    template <class TPages>
    std::unique_ptr<TPages> Shown(int port = kPort)
    {
        std::unique_ptr<TPages> pages(new TPages(port));
        EXPECT_EQ(1, pages->createWindow(0, 0, 600, 400, 203, m_frame, WS_VISIBLE, 0));
        pump();
        return pages;
    }
    template <class TPages>
    static std::vector<int> OfferedBy(TPages* pages)
    {
        return Offered([pages](int i) { return pages->getPage(i); }, TPages::PAGES);
    }
};

TEST_F(PerformancePages, EachConditionOffersItsPageWithItsTitleAndEnd)
{
    CFlags flags{PERF_CONDITIONS};
    struct SPage {
        CBoolParameter** condition;
        const char* title;  // null for the text page
        bool nearEnd;
    };
    // The row number is the page number. The text page's last column is never compared, as the
    // loop leaves that round before it gets there.
    const SPage pages[CPerformanceResults::PAGES] = {
        {ppParamRxG821, "G.821", true},
        {ppParamRxPerfNone, nullptr, true},
        {ppParamRxG826, "G.826 [Near End]", true},
        {ppParamRxG8262MCrc, "G.826 [Far End]", false},
        {ppParamRxG828, "G.828 [Near End]", true},
        {ppParamRxG828Far, "G.828 [Far End]", false},
        {ppParamRxG829, "G.829 [Near End]", true},
        {ppParamRxG829B2, "G.829 [Far End]", false},
        {ppParamRxM2100, "M.2100 [Near End]", true},
        {ppParamRxM21002MCrc, "M.2100 [Far End]", false},
        {ppParamRxM2101, "M.2101 [Near End]", true},
        {ppParamRxM2101Far, "M.2101 [Far End]", false},
    };
    for (int i = 0; i < CPerformanceResults::PAGES; ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i);
        flags.SetAll(false);
        // Just one condition holds in each round, so an extra page in the offered list means a row
        // tied to the wrong condition.
        ASSERT_TRUE(flags.Set(pages[i].condition, true));
        auto shown = Shown<CPerformanceResults>();
        EXPECT_EQ(std::vector<int>{i}, OfferedBy(shown.get()));
        EXPECT_EQ(1, SelectorCount(shown.get()));
        ASSERT_EQ(i, shown->getCurrentIndex());
        CGuiTabSheet* sheet = shown->getPage(i)->getTabSheet();
        // The id is ID_BASE + 1 in every round, whichever table row the single page comes from.
        EXPECT_EQ(CPerformanceResults::ID_BASE + 1, sheet->getID());
        if (!pages[i].title) {
            // The text page is no grid and has neither an end nor a title row, so its type is all
            // there is to check.
            EXPECT_NE(nullptr, dynamic_cast<CNoPerfResults*>(sheet));
            continue;
        }
        auto* grid = dynamic_cast<CPerformanceGrid*>(sheet);
        ASSERT_NE(nullptr, grid);
        EXPECT_EQ(pages[i].nearEnd, grid->isNearEnd());
        // Row 0 of a grid is its title label; the measured values stand in the rows below.
        auto* title = dynamic_cast<CGuiLabel*>(grid->getRow(0));
        ASSERT_NE(nullptr, title);
        EXPECT_STREQ(pages[i].title, title->getTitle());
    }
    // Near end and far end of one standard together, in table order.
    flags.SetAll(false);
    ASSERT_TRUE(flags.Set(ppParamRxG821, true));
    ASSERT_TRUE(flags.Set(ppParamRxM2101, true));
    ASSERT_TRUE(flags.Set(ppParamRxM2101Far, true));
    auto both = Shown<CPerformanceResults>();
    // Rows 0, 10 and 11 are offered in that order, and the lowest becomes the current page.
    EXPECT_EQ((std::vector<int>{0, 10, 11}), OfferedBy(both.get()));
    EXPECT_EQ(0, both->getCurrentIndex());
}

TEST_F(PerformancePages, AConditionTheEngineLacksLeavesItsSlotEmpty)
{
    // Only G.821's and G.826's near-end conditions are there.
    CFlags flags{ppParamRxG821, ppParamRxG826};
    // This reaches the two listed arrays only; nothing in this test puts a parameter in the other
    // ten.
    flags.SetAll(true);
    // The slots are looked at without a window, so whether a page exists is settled in the
    // constructor. A missing parameter gives a null slot, which differs from a condition that is
    // there but false: such a page exists and is not valid.
    CPerformanceResults pages(kPort);
    for (int i = 0; i < CPerformanceResults::PAGES; ++i)
        EXPECT_EQ(i == 0 || i == 2, pages.getPage(i) != nullptr) << i;
    EXPECT_EQ(nullptr, pages.getPage(-1));
    EXPECT_EQ(nullptr, pages.getPage(CPerformanceResults::PAGES));
    EXPECT_TRUE(pages.CanFocus());
}

TEST_F(PerformancePages, BothContainersOfBothPortsShowEveryPageOnceAndGo)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "port " << port);
        // Both sets of flags are declared before the containers and therefore outlive them, also
        // when an ASSERT or an early return ends the round.
        CFlags perf({PERF_CONDITIONS}, port);
        CFlags layers({HISTOGRAM_CONDITIONS}, port);
        perf.SetAll(true);
        layers.SetAll(true);
        auto analysis = Shown<CPerformanceResults>(port);
        auto graph = Shown<CHistogramTab>(port);
        for (int i = 0; i < CPerformanceResults::PAGES; ++i) {
            // The page index travels as the command's id. All conditions hold, so every index from
            // 0 up names an offered page and must become the current one.
            analysis->onCommand(static_cast<unsigned>(i), 0x2003, nullptr);
            pump();
            EXPECT_EQ(i, analysis->getCurrentIndex());
            // Each page gets a tick while it is the shown one, so its periodic work runs at least
            // once with every sheet type.
            tick();
        }
        for (int i = 0; i < CHistogramTab::PAGES; ++i) {
            graph->onCommand(static_cast<unsigned>(i), 0x2003, nullptr);
            pump();
            EXPECT_EQ(i, graph->getCurrentIndex());
            tick();
        }
        analysis->updateData();
        graph->updateData();
        // One with its window, one after it.
        graph->destroyWindow(0);
        pump();
        analysis.reset();
        graph.reset();
        pump();
        // And once more without a window at all.
        delete new CPerformanceResults(port);
        delete new CHistogramTab(port);
    }
}

}  // namespace
