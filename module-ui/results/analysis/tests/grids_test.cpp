// The analysis tab's grids on the kit's memory screen, results of the
// test's own: which counts are highlighted (ES, SES, BE, BBE and UAS when
// not zero; AS and EFS never), the ratios as percentages and "NA", the
// rates, the pass row, the verdict's names and colours with "?" beyond
// them, a row whose result the engine lacks left out, the label width of
// the single rows, and the text page.
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "module-ui/results/analysis/CNoPerfResults.h"
#include "module-ui/results/analysis/PerformanceGrids.h"
#include "module-ui/results/analysis/tests/support/AnalysisTest.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace analysistest;
using widgetstest::render;

class PerformanceGrids : public AnalysisFrame {
protected:
    // Draws one widget and returns its text, box and ink. A missing widget is reported and gives
    // an empty render, so the caller's comparisons fail without a null pointer being used.
    widgetstest::SRender Show(CPerformanceGrid* grid, int row, int column)
    {
        auto* w = dynamic_cast<CGuiResult*>(grid->getWidget(row, column));
        EXPECT_NE(nullptr, w) << "row " << row << " column " << column;
        return w ? render(w, m_frame) : widgetstest::SRender{};
    }
};

// Rows of the G.826 table: 0 title, 1 ES pair, 2 SES pair, 3 BE, 4 BBE
// pair, 5 UAS, 6 EFS, 7 pass. G.821: 3 AS. M.2100: 5 verdict.
TEST_F(PerformanceGrids, CountsRatiosAndPassShowTheirValuesAndHighlights)
{
    // The slots come before the grids because a grid makes its rows from the results present at
    // its construction. Being declared first, they are also destroyed after the grids that use
    // them.
    CSlot<CUint32Result> es(ppResultG826NEs, "G826:NR:ES", false);
    CSlot<CFloatResult> esr(ppResultG826NEsr, "G826:NR:ESR", false);
    CSlot<CUint32Result> be(ppResultG826NBe, "G826:NR:BE", false);
    CSlot<CUint32Result> bbe(ppResultG826NBbe, "G826:NR:BBE", false);
    CSlot<CFloatResult> bber(ppResultG826NBber, "G826:NR:BBER", false);
    CSlot<CUint32Result> uas(ppResultG826NUas, "G826:NR:UAS", false);
    CSlot<CUint32Result> efs(ppResultG826NEfs, "G826:NR:EFS", false);
    CSlot<CBoolResult> pass(ppResultG826Pass, "G826:PASS", false);
    // AS comes from G.821, as the G.826 table has no such row.
    CSlot<CUint32Result> as(ppResultG821As, "G821:AS", false);
    CG826Results g826(kPort, "G.826 [Near End]", true);
    CG821Results g821(kPort, "G.821");

    const gal_pixel white = PIXEL_lightwhite;
    struct SCase {
        const char* what;
        // Runs in the loop right before its widget is drawn. Building the table writes nothing, so
        // several cases can use the same result in turn.
        std::function<void()> set;
        CPerformanceGrid* grid;
        int row, column;
        const char* text;
        gal_pixel box, ink;
    };
    // Highlighted counts turn the box red and keep black ink, while the pass row keeps a white box
    // and colours its ink. A ratio of 0.25 is drawn as "25.00", a rate of 2.5e-5 as "2.50E-05". A
    // value that is not a number gives "NA", one not measured "*".
    const SCase cases[] = {
        {"ES 3", [&] { es->Write(3, 0); }, &g826, 1, 0, "3", PIXEL_red, PIXEL_black},
        {"ES 0", [&] { es->Write(0, 0); }, &g826, 1, 0, "0", white, PIXEL_black},
        {"ESR 1/4", [&] { esr->Write(0.25f, 0); }, &g826, 1, 1, "25.00", white, PIXEL_black},
        {"ESR not a number",
         [&] {
             esr->Write(0.0f, 0);
             esr->WriteNaN(0);
         },
         &g826, 1, 1, "NA", white, PIXEL_black},
        {"ESR not measured", [&] { esr->Invalidate(0); }, &g826, 1, 1, "*", white, PIXEL_black},
        {"BE 7", [&] { be->Write(7, 0); }, &g826, 3, 0, "7", PIXEL_red, PIXEL_black},
        {"BBE 2", [&] { bbe->Write(2, 0); }, &g826, 4, 0, "2", PIXEL_red, PIXEL_black},
        {"BBER", [&] { bber->Write(2.5e-5f, 0); }, &g826, 4, 1, "2.50E-05", white, PIXEL_black},
        {"UAS 12", [&] { uas->Write(12, 0); }, &g826, 5, 0, "12", PIXEL_red, PIXEL_black},
        {"UAS 0", [&] { uas->Write(0, 0); }, &g826, 5, 0, "0", white, PIXEL_black},
        {"EFS 900 never highlighted", [&] { efs->Write(900, 0); }, &g826, 6, 0, "900", white, PIXEL_black},
        {"EFS 0", [&] { efs->Write(0, 0); }, &g826, 6, 0, "0", white, PIXEL_black},
        {"AS 60 never highlighted", [&] { as->Write(60, 0); }, &g821, 3, 0, "60", white, PIXEL_black},
        {"pass", [&] { pass->Write(true, 0); }, &g826, 7, 0, "Pass", white, PIXEL_green},
        {"fail", [&] { pass->Write(false, 0); }, &g826, 7, 0, "Fail", white, PIXEL_red},
        {"pass not measured", [&] { pass->Invalidate(0); }, &g826, 7, 0, "*", white, PIXEL_black},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        const widgetstest::SRender r = Show(c.grid, c.row, c.column);
        EXPECT_EQ(c.text, r.text);
        EXPECT_EQ(c.box, r.box);
        EXPECT_EQ(c.ink, r.ink);
    }
}

TEST_F(PerformanceGrids, TheVerdictIsPassUncertainOrFailInGreenYellowOrRed)
{
    CSlot<CEnumResult> m2100(ppResultM2100Verdict, "M2100:VERDICT", nullptr, false);
    CSlot<CEnumResult> m2101(ppResultM2101Verdict, "M2101:VERDICT", nullptr, false);
    struct SCase {
        int32_t value;
        bool valid;
        const char* text;
        gal_pixel ink;
    };
    // The names cover 0 to 2; 3 and -1 lie just outside on either side and give "?" in black. The
    // last case holds a value that has a name but is not valid, and the "*" must win over it.
    const SCase cases[] = {
        {0, true, "Pass", PIXEL_green}, {1, true, "Uncertain", PIXEL_yellow}, {2, true, "Fail", PIXEL_red},
        {3, true, "?", PIXEL_black},    {-1, true, "?", PIXEL_black},         {1, false, "*", PIXEL_black},
    };
    // Near and far end show the one verdict of both.
    CM2100Results m2100Near(kPort, "M.2100 [Near End]", true), m2100Far(kPort, "M.2100 [Far End]", false);
    // Near and far grids are bound to the same slot, so one write must show in both.
    CM2101Results m2101Near(kPort, "M.2101 [Near End]", true), m2101Far(kPort, "M.2101 [Far End]", false);
    struct SGrid {
        const char* what;
        CPerformanceGrid* grid;
        int row;
        CEnumResult* result;
    };
    // The verdict is the last row: 5 of M.2100's six rows, 7 of M.2101's eight.
    const SGrid grids[] = {{"M.2100 near", &m2100Near, 5, m2100.get()},
                           {"M.2100 far", &m2100Far, 5, m2100.get()},
                           {"M.2101 near", &m2101Near, 7, m2101.get()},
                           {"M.2101 far", &m2101Far, 7, m2101.get()}};
    for (const SGrid& g : grids)
        for (const SCase& c : cases) {
            SCOPED_TRACE(testing::Message() << g.what << ", verdict " << c.value << (c.valid ? "" : " not measured"));
            // Invalidate has to follow Write. The next grid starts on the result that the last
            // case left invalid and expects "Pass", so a write must make it valid again.
            g.result->Write(c.value, 0);
            if (!c.valid)
                g.result->Invalidate(0);
            const widgetstest::SRender r = Show(g.grid, g.row, 0);
            EXPECT_EQ(c.text, r.text);
            EXPECT_EQ(PIXEL_lightwhite, r.box);
            EXPECT_EQ(c.ink, r.ink);
        }
}

TEST_F(PerformanceGrids, ARowWhoseResultTheEngineLacksIsNotMade)
{
    // Only the far end's UAS and the pass exist.
    CSlot<CUint32Result> uas(ppResultG826FUas, "G826:FAR:UAS", false);
    CSlot<CBoolResult> pass(ppResultG826Pass, "G826:PASS", false);
    CSlot<CFloatResult> esr(ppResultG826FEsr, "G826:FAR:ESR", false);
    CG826Results far(kPort, "G.826 [Far End]", false);
    // Rows that are not made still count, so the others keep their numbers and UAS is row 5 here
    // as in a full grid.
    ASSERT_EQ(8, far.getRowCount());
    // True for the title, the ES pair, UAS and the pass. The pair counts as made although just its
    // ratio exists.
    const bool made[8] = {true, true, false, false, false, true, false, true};
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(made[row], far.getRow(row) != nullptr);
    }
    EXPECT_EQ(nullptr, far.getWidget(1, 0)) << "ES has no count";
    EXPECT_NE(nullptr, far.getWidget(1, 1)) << "but its ratio";
    // The near end's grid has none of them but the shared pass.
    CG826Results near(kPort, "G.826 [Near End]", true);
    // Rows 1 to 6 take the near end's results, for which this test has no slots. Row 7 names one
    // array for both ends.
    for (int row = 1; row < 7; ++row)
        EXPECT_EQ(nullptr, near.getRow(row)) << row;
    EXPECT_NE(nullptr, near.getRow(7));
}

TEST_F(PerformanceGrids, SingleRowsHaveALabelOf86AndTheTitleKeepsItsOwn)
{
    // Two slots are enough: UAS gives a single row to measure, ES the first half of a pair.
    CSlot<CUint32Result> uas(ppResultG826NUas, "G826:NR:UAS", false);
    CSlot<CUint32Result> es(ppResultG826NEs, "G826:NR:ES", false);
    CG826Results g826(kPort, "G.826 [Near End]", true);
    auto* uasRow = dynamic_cast<CGuiResult*>(g826.getRow(5));
    ASSERT_NE(nullptr, uasRow);
    // The fixed width can be read before the row has a window.
    EXPECT_EQ(86, uasRow->getLabelWidth());
    // A pair's widgets and the title take the default: a third and a half of a 300-pixel row.
    auto* esCount = dynamic_cast<CGuiResult*>(g826.getWidget(1, 0));
    ASSERT_NE(nullptr, esCount);
    // The default width is a share of the row's own width, so a window is needed first: 300 / 3 =
    // 100 for the result widget, and 300 / 2 = 150 for the title below.
    ASSERT_EQ(1, esCount->createWindow(0, 0, 300, 27, 77, m_frame));
    EXPECT_EQ(100, esCount->getLabelWidth());
    esCount->destroyWindow(0);
    auto* title = dynamic_cast<CGuiLabel*>(g826.getRow(0));
    ASSERT_NE(nullptr, title);
    EXPECT_STREQ("G.826 [Near End]", title->getTitle());
    ASSERT_EQ(1, title->createWindow(0, 0, 300, 27, 77, m_frame));
    EXPECT_EQ(150, title->getLabelWidth());
    title->destroyWindow(0);
    pump();
}

TEST_F(PerformanceGrids, TheTextPageSaysNoAnalysisIsSelected)
{
    CNoPerfResults page;
    EXPECT_FALSE(page.CanFocus());
    ASSERT_EQ(1, page.createWindow(0, 0, 600, 340, 3002, m_frame, WS_VISIBLE, 0));
    pump();
    // Black text in the middle of a white page, nothing at its edges.
    const gal_pixel background = widgetstest::pixelOf(&page, 2, 2);
    EXPECT_EQ(background, widgetstest::pixelOf(&page, 300, 2));
    EXPECT_EQ(background, widgetstest::pixelOf(&page, 300, 337));
    // The band from 150 to 190 lies around the middle of the 340-pixel page and must hold a second
    // colour, the text. The top 120 lines must hold none, for which commonOther gives back the
    // background.
    EXPECT_NE(background, widgetstest::commonOther(&page, RECT{150, 150, 450, 190}, background));
    EXPECT_EQ(background, widgetstest::commonOther(&page, RECT{0, 0, 600, 120}, background));
    EXPECT_STREQ("No Performance results selected", CNoPerfResults::TEXT);
    // The window goes while the page object still exists, and the pump then handles the messages
    // left over.
    page.destroyWindow(0);
    pump();
}

}  // namespace
