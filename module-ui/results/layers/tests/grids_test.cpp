// The layer grids on objects of the test's own: their labels in both
// namings, which rows each receive structure shows, their windows, and how a
// counter and a ratio look.
#include "module-ui/results/layers/COtnResults.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace layertest;

// The grids read objects held by m_objects instead of a running engine, so a test sets each flag
// and result directly. Flags() puts the receive structure in place, a grid is built or refreshed
// after it, and its titles, shown rows, windows or pixels are compared with literal values.
class LayerGrids : public widgetstest::FrameFixture {
protected:
    // Clears every flag in kFlags before raising the given ones, so a case inherits nothing from
    // the one before, and an empty list means all false. A failed ASSERT leaves only this helper;
    // the test itself goes on.
    void Flags(const std::vector<CBoolParameter**>& on)
    {
        for (CBoolParameter** array : kFlags)
            ASSERT_TRUE(m_objects.Set(array, false));
        for (CBoolParameter** array : on)
            ASSERT_TRUE(m_objects.Set(array, true));
    }

    // A flag that a case raises has to be listed here, or it would stay true for the cases after
    // it. The entries are the arrays themselves, so the list holds before their elements are set.
    static constexpr CBoolParameter** kFlags[] = {
        ppParamSonetMode, ppParamRxSdhLine,        ppParamRxSdhContains, ppParamRxSdhStm16,
        ppParamRxSdhStm4, ppParamRxSdhStm1,        ppParamRxSdhStm0,     ppParamRxSdhStm0e,
        ppParamRxSdhLp,   ppParamRxSdhContainsLom, ppParamRxOtnLine,     ppParamRxOtnFec,
    };
    CLayerObjects m_objects;
};

TEST_F(LayerGrids, EachGridIsLabelledInTheNamingOfItsBuilding)
{
    // `make` is a factory and not a grid, because the labels are taken at construction: the grid
    // may be built only after Flags() has set the naming.
    struct SCase {
        const char* what;
        std::function<SGrid()> make;
        bool sonet;
        std::vector<std::string> titles;
    } cases[] = {
        {"section, SDH",
         Make<CSohResults>,
         false,
         {"SDH Alarms: [RS/Line]", "ET", "LOS", "LOF", "OOF", "RS-TIM", "SDH Alarms: [MS]", "MS-AIS", "MS-RDI"}},
        {"section, SONET",
         Make<CSohResults>,
         true,
         {"SONET Alarms: [Section/Line]", "ET", "LOS", "LOF", "SEF", "TIM-S", "SONET Alarms: [L]", "AIS-L", "RDI-L"}},
        {"errors, SDH",
         Make<CSdhErrorsResults>,
         false,
         {"SDH Errors: STM-16 [2.5G]", "SDH Errors: STM-4 [622M]", "SDH Errors: STM-1 [155M]",
          "SDH Errors: STM-0 [51M]", "ET", "CODE", "FAS", "B1", "B2", "MS-REI", "B3", "HP-REI", "LP-BIP", "LP-REI"}},
        {"errors, SONET",
         Make<CSdhErrorsResults>,
         true,
         {"SONET Errors: OC-48 [2.5G]", "SONET Errors: OC-12 [622M]", "SONET Errors: OC-3 [155M]",
          "SONET Errors: STS-1 [51M]", "ET", "CODE", "FAS", "S-BIP", "L-BIP", "REI-L", "P-BIP", "REI-P", "V-BIP",
          "REI-V"}},
        {"high path, SDH",
         Make<CHpResults>,
         false,
         {"SDH Alarms: [HP]", "ET", "AU-AIS", "AU-LOP", "HP-UNEQ", "HP-PLM", "HP-TIM", "HP-RDI"}},
        {"high path, SONET",
         Make<CHpResults>,
         true,
         {"SONET Alarms: [P]", "ET", "AIS-P", "LOP-P", "UNEQ-P", "PLM-P", "TIM-P", "RDI-P"}},
        {"low path, SDH",
         Make<CLpResults>,
         false,
         {"SDH Alarms: [LP]", "ET", "TU-LOM", "TU-AIS", "TU-LOP", "LP-UNEQ", "LP-PLM", "LP-TIM", "LP-RDI", "LP-RFI"}},
        {"low path, SONET",
         Make<CLpResults>,
         true,
         {"SONET Alarms: [VT]", "ET", "LOM", "AIS-V", "LOP-V", "UNEQ-V", "PLM-V", "TIM-V", "RDI-V", "RFI-V"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Flags(c.sonet ? std::vector<CBoolParameter**>{ppParamSonetMode} : std::vector<CBoolParameter**>{});
        SGrid g = c.make();
        EXPECT_EQ(c.titles, Titles(g));
        // A later change of naming leaves the built grid as it is.
        Flags(c.sonet ? std::vector<CBoolParameter**>{} : std::vector<CBoolParameter**>{ppParamSonetMode});
        // A grid that read the mode again for each title would fail here.
        EXPECT_EQ(c.titles, Titles(g));
    }
}

TEST_F(LayerGrids, OtnGridsShowOneFormOfTextInBothNamings)
{
    // One expected list serves both namings, since a label with the same text twice comes back
    // from Label() without a look at the mode. The lists stand in the order of `grids` below,
    // which the loop pairs by index.
    const std::vector<std::vector<std::string>> titles = {
        {"OTU Errors", "ET", "FAS", "MFAS", "BIP", "BEI", "Corr Fec", "Unc Fec"},
        {"OTU Alarms", "ET", "LOS", "LOF", "OOF", "LOM", "OOM"},
        {"OTU Alarms", "ET", "AIS", "IAE", "BDI", "BIAE", "TIM"},
        {"ODU Errors", "ET", "BIP", "BEI"},
        {"ODU Alarms", "ET", "AIS", "OCI", "LCK", "BDI", "TIM", "OPU Alarms", "PLM"},
    };
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        Flags(sonet ? std::vector<CBoolParameter**>{ppParamSonetMode} : std::vector<CBoolParameter**>{});
        const std::vector<std::function<SGrid()>> grids = {Make<COtuErrorsResults>, Make<COtuResults>,
                                                           Make<COtuSmResults>, Make<COduErrorsResults>,
                                                           Make<COduResults>};
        for (size_t i = 0; i < grids.size(); ++i) {
            SCOPED_TRACE(i);
            // Built anew under the current naming, as a kept grid would show the labels of its own
            // building.
            EXPECT_EQ(titles[i], Titles(grids[i]()));
        }
    }
}

TEST_F(LayerGrids, EachReceiveStructureShowsItsRows)
{
    // `shown` lists row indexes, in the order of the titles tested above. With all flags off the
    // section grid keeps 0, 1 and 6, its two headings and ET, while the OTU errors grid keeps only
    // 1, ET, as its heading depends on the line.
    struct SCase {
        const char* what;
        std::function<SGrid()> make;
        std::vector<CBoolParameter**> flags;
        std::vector<int> shown;
    } cases[] = {
        {"section on an SDH line",
         Make<CSohResults>,
         {ppParamRxSdhLine, ppParamRxSdhContains, ppParamRxSdhStm16},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"STM-16 inside OTN: no LOS",
         Make<CSohResults>,
         {ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhStm16},
         {0, 1, 3, 4, 5, 6, 7, 8}},
        {"section without SDH", Make<CSohResults>, {}, {0, 1, 6}},
        {"errors of an STM-16",
         Make<CSdhErrorsResults>,
         {ppParamRxSdhContains, ppParamRxSdhStm16},
         {0, 4, 6, 7, 8, 9, 10, 11}},
        {"errors of an STM-4 with a low path",
         Make<CSdhErrorsResults>,
         {ppParamRxSdhContains, ppParamRxSdhStm4, ppParamRxSdhLp},
         {1, 4, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"errors of an optical STM-0: no CODE",
         Make<CSdhErrorsResults>,
         {ppParamRxSdhContains, ppParamRxSdhStm0},
         {3, 4, 6, 7, 8, 9, 10, 11}},
        {"errors of an electrical STM-0",
         Make<CSdhErrorsResults>,
         {ppParamRxSdhContains, ppParamRxSdhStm0, ppParamRxSdhStm0e},
         {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"errors of an STM-1",
         Make<CSdhErrorsResults>,
         {ppParamRxSdhContains, ppParamRxSdhStm1},
         {2, 4, 6, 7, 8, 9, 10, 11}},
        {"high path", Make<CHpResults>, {ppParamRxSdhContains}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"TU-3: no TU-LOM, no LP-RFI",
         Make<CLpResults>,
         {ppParamRxSdhContains, ppParamRxSdhLp},
         {0, 1, 3, 4, 5, 6, 7, 8}},
        {"TU-12: every row",
         Make<CLpResults>,
         {ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxSdhContainsLom},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"OTU errors, FEC off", Make<COtuErrorsResults>, {ppParamRxOtnLine}, {0, 1, 2, 3, 4, 5}},
        {"OTU errors, FEC on", Make<COtuErrorsResults>, {ppParamRxOtnLine, ppParamRxOtnFec}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"OTU errors off the OTN line", Make<COtuErrorsResults>, {}, {1}},
        {"OTU alarms", Make<COtuResults>, {ppParamRxOtnLine}, {0, 1, 2, 3, 4, 5, 6}},
        {"OTU section monitoring", Make<COtuSmResults>, {ppParamRxOtnLine}, {0, 1, 2, 3, 4, 5, 6}},
        {"ODU errors", Make<COduErrorsResults>, {ppParamRxOtnLine}, {0, 1, 2, 3}},
        {"ODU alarms off the OTN line", Make<COduResults>, {}, {0, 1, 7}},
    };
    // In the SDH errors grid the headings 0 to 3 stand for the rates, and a case shows the one of
    // its rate: STM-16 gives 0, STM-4 gives 1, STM-1 gives 2, STM-0 gives 3. Row 5 appears only
    // with the electrical STM-0, rows 12 and 13 only with the low path.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Flags(c.flags);
        SGrid g = c.make();
        EXPECT_EQ(c.shown, Shown(g));
    }
}

TEST_F(LayerGrids, ShownRowsGetWindowIdsFromTheirIndexAndTheRestNone)
{
    // A low path without the multiframe flag: rows 2 (TU-LOM) and 9 (LP-RFI) have widgets but no
    // window yet.
    Flags({ppParamRxSdhContains, ppParamRxSdhLp});
    CLpResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 400, 320, 4321, m_frame, WS_VISIBLE, 0));
    pump();
    for (int i = 0; i < CLpResults::ROWS; ++i) {
        SCOPED_TRACE(i);
        const bool shown = i != 2 && i != 9;
        EXPECT_EQ(shown, grid.isCreated(i));
        if (shown) {
            // The id follows the row's index and not its place among the shown rows: with row 2
            // hidden, row 3 still has the base plus 3.
            EXPECT_EQ(CGuiObjectGrid::FIRST_CHILD_ID + i, grid.getRow(i)->getID());
        }
    }
    // TU-12: the two multiframe rows come on the next refresh.
    ASSERT_TRUE(m_objects.Set(ppParamRxSdhContainsLom, true));
    // The grid looks at its conditions again here, so the two rows get their windows without a new
    // grid.
    grid.updateData();
    pump();
    EXPECT_TRUE(grid.isCreated(2));
    // The literal numbers also fix the base at 4000, a change of which the sum above would not
    // notice.
    EXPECT_EQ(4002, grid.getRow(2)->getID());
    EXPECT_EQ(4009, grid.getRow(9)->getID());
    grid.destroyWindow(0);
}

TEST_F(LayerGrids, ACountIsRedWhileValidAndNonZeroAStarWhileInvalidAndARatioNaNReadsNA)
{
    Flags({ppParamRxOtnLine});
    // Two grids, because the alarms have single counters and the errors a count with a ratio.
    // Their windows stand one above the other, so neither hides the other's pixels.
    COtuErrorsResults errors(0);
    COtuResults alarms(0);
    ASSERT_EQ(1, errors.createWindow(0, 0, 400, 240, 4321, m_frame, WS_VISIBLE, 0));
    ASSERT_EQ(1, alarms.createWindow(0, 240, 400, 220, 4322, m_frame, WS_VISIBLE, 0));
    pump();
    // Cases run in order on shared results: the LOF count is 3, then 0, then invalid, so the
    // second also shows that the red goes away. The rows are looked up once, here, and a failed
    // dynamic_cast leaves a null that the loop catches.
    struct SCase {
        const char* what;
        std::function<void()> set;
        CGuiResult* row;
        const char* text;
        const char* ratio;  // null for a single counter
        bool red;
    } cases[] = {
        {"a valid count above 0", [] { ppResultOtuLofCnt[0]->Write(3u, 0); },
         dynamic_cast<CGuiResult*>(alarms.getRow(3)), "3", nullptr, true},
        {"a valid 0", [] { ppResultOtuLofCnt[0]->Write(0u, 0); }, dynamic_cast<CGuiResult*>(alarms.getRow(3)), "0",
         nullptr, false},
        {"not valid", [] { ppResultOtuLofCnt[0]->Invalidate(0); }, dynamic_cast<CGuiResult*>(alarms.getRow(3)), "*",
         nullptr, false},
        {"an error count with its ratio",
         [] {
             ppResultOtuFasErrCnt[0]->Write(uint64_t{25}, 0);
             ppResultOtuFasErrRate[0]->Write(2.5e-6f, 0);
         },
         dynamic_cast<CGuiResult*>(errors.getRow(2)), "25", "2.5E-06", true},
        {"a ratio that is not a number",
         [] {
             // The ratio holds an ordinary 1.0 before the NaN, so "NA" has to come from the NaN;
             // the count beside it is a valid 0 and still reads "0".
             ppResultOtuBipErrCnt[0]->Write(uint64_t{0}, 0);
             ppResultOtuBipErrRate[0]->Write(1.0f, 0);
             ppResultOtuBipErrRate[0]->WriteNaN(0);
         },
         dynamic_cast<CGuiResult*>(errors.getRow(4)), "0", "NA", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, c.row);
        c.set();
        errors.updateResult();
        alarms.updateResult();
        pump();
        EXPECT_STREQ(c.text, c.row->getText());
        if (c.ratio) {
            // The cast holds because a ratio text is given only for rows of the errors grid that
            // pair a count with a ratio.
            EXPECT_STREQ(c.ratio, static_cast<CGuiDualResult*>(c.row)->getRightText());
        }
        RECT rc{0, 0, 0, 0};
        c.row->getClientRect(&rc);
        CDC dc(c.row, 0);
        // Inside the value box, left of its text and of a ratio column.
        const int x = c.row->getLabelWidth() + 4;
        // Compared with the expected value, not just tested for red, so a 0 or an invalid count
        // that stays red fails too.
        EXPECT_EQ(c.red, GetPixel(dc.getClientDC(), x, (rc.top + rc.bottom) / 2) == PIXEL_red);
    }
    errors.destroyWindow(0);
    alarms.destroyWindow(0);
}

}  // namespace
