// The skyline of one port: which columns each page holds for the layers
// received, the bars each column shows, their labels in either naming,
// their states and colours, a tap's jump to the layer's grid in the
// alarms/errors tab, and what a refresh repaints.
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/layers/COtnResults.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/results/skyline/CValidSkylinePageParameter.h"
#include "module-ui/results/skyline/tests/support/SkylineTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "gui/framework/UiCodes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace skylinetest;
using widgetstest::pixelOf;
using widgetstest::SCommand;
using widgetstest::windowPlace;
using Titles_ = std::vector<std::string>;

// The candidate columns with all their bars, top down, as the layers name
// them; the page of the alarms/errors tab each bar jumps to.
struct SExpectedColumn {
    // One row per table column, in table order, so tests use the column's index here directly. The
    // label and target vectors run in parallel, indexed by the bar's position.
    const char* sdh;
    const char* sonet;
    std::vector<std::string> labels;
    std::vector<std::string> sonetLabels;
    std::vector<int> targets;
};
// Written out by hand so that the table is checked against something other than itself. Titles are
// not unique: the first two rows are both "Otu", and in SONET naming "P" and "VT" stand for two
// columns each. Labels can repeat as well, as "BIP" does in the SONET wording of the "LP" row.
const SExpectedColumn kColumns[] = {
    {"Otu",
     "Otu",
     {"LOF", "OOF", "LOM", "OOM", "AIS", "IAE", "BDI", "BIAE", "TIM"},
     {"LOF", "OOF", "LOM", "OOM", "AIS", "IAE", "BDI", "BIAE", "TIM"},
     {3, 3, 3, 3, 4, 4, 4, 4, 4}},
    {"Otu",
     "Otu",
     {"FAS", "MFAS", "BIP", "BEI", "cFEC", "uFEC"},
     {"FAS", "MFAS", "BIP", "BEI", "cFEC", "uFEC"},
     {2, 2, 2, 2, 2, 2}},
    {"Odu",
     "Odu",
     {"AIS", "OCI", "LCK", "BDI", "TIM", "PLM", "BIP", "BEI"},
     {"AIS", "OCI", "LCK", "BDI", "TIM", "PLM", "BIP", "BEI"},
     {6, 6, 6, 6, 6, 6, 5, 5}},
    {"RS",
     "S",
     {"LOS", "LOF", "Code", "FAS", "TIM", "OOF", "B1"},
     {"LOS", "LOF", "Code", "FAS", "TIM", "SEF", "BIP"},
     {8, 8, 7, 7, 8, 8, 7}},
    {"MS", "L", {"AIS", "RDI", "B2", "REI"}, {"AIS", "RDI", "BIP", "REI"}, {8, 8, 7, 7}},
    {"AU", "P", {"AIS", "LOP"}, {"AIS", "LOP"}, {9, 9}},
    {"HP",
     "P",
     {"UNQ", "RDI", "TIM", "PLM", "B3", "REI"},
     {"UNQ", "RDI", "TIM", "PLM", "BIP", "REI"},
     {9, 9, 9, 9, 7, 7}},
    {"TU", "VT", {"AIS", "LOP", "LOM"}, {"AIS", "LOP", "LOM"}, {10, 10, 10}},
    {"LP",
     "VT",
     {"UNQ", "RDI", "RFI", "TIM", "PLM", "B3", "BIP", "REI"},
     {"UNQ", "RDI", "RFI", "TIM", "PLM", "BIP", "BIP", "REI"},
     {10, 10, 10, 10, 10, 7, 7, 7}},
    {"E4", "E4", {"LOS", "AIS", "LOF", "FAS", "RDI"}, {"LOS", "AIS", "LOF", "FAS", "RDI"}, {11, 11, 11, 11, 11}},
    {"E3",
     "E3",
     {"LOS", "AIS", "LOF", "Code", "FAS", "RDI"},
     {"LOS", "AIS", "LOF", "Code", "FAS", "RDI"},
     {12, 12, 12, 12, 12, 12}},
    {"E2",
     "E2",
     {"LOS", "AIS", "LOF", "Code", "FAS", "RDI"},
     {"LOS", "AIS", "LOF", "Code", "FAS", "RDI"},
     {13, 13, 13, 13, 13, 13}},
    {"E1",
     "E1",
     {"LOS", "AIS", "LOF", "LOM", "Code", "FAS", "RDI", "CRC", "REI"},
     {"LOS", "AIS", "LOF", "LOM", "Code", "FAS", "RDI", "CRC", "REI"},
     {14, 14, 14, 14, 15, 15, 14, 15, 15}},
    {"Ds3",
     "Ds3",
     {"LOS", "AIS", "LOF", "OOF", "Code", "FAS", "CPa", "Par", "REI"},
     {"LOS", "AIS", "LOF", "OOF", "Code", "FAS", "CPa", "Par", "REI"},
     {16, 16, 16, 16, 17, 17, 17, 17, 17}},
    {"Ds1",
     "Ds1",
     {"LOS", "AIS", "LOF", "Yell", "Code", "FAS", "CRC"},
     {"LOS", "AIS", "LOF", "Yell", "Code", "FAS", "CRC"},
     {18, 18, 18, 18, 19, 19, 19}},
    {"Pat", "Pat", {"LSS", "Bit"}, {"LSS", "Bit"}, {20, 20}},
};

template <class TSheet>
bool Is(CGuiTabSheet* sheet)
{
    // A null sheet gives false, as does one of another type. As a template it has the plain
    // function type that the map of grids stores.
    return dynamic_cast<TSheet*>(sheet) != nullptr;
}

// Works on hand-set results and parameters of port 0, so a test decides what the skyline sees. The
// flags that choose columns have to be set before Make(), which reads them in the constructor;
// results and bar validity may change afterwards.
class SkylineSheet : public widgetstest::FrameFixture {
protected:
    // Without an owner the bars have nobody to send a tap to, which suits tests that only look at
    // the columns.
    std::unique_ptr<CSDHSkyline> Make(unsigned char page, bool alwaysPattern = false, CWnd* owner = nullptr)
    {
        return std::make_unique<CSDHSkyline>(0, owner, page, alwaysPattern);
    }
    // Only these condition flags true; every validity flag true.
    void Only(const std::vector<CBoolParameter**>& flags)
    {
        // Everything is switched on first, then the ten column flags and the SONET flag are
        // switched off, then the wanted ones come back. In this order the bars' own parameters
        // stay true and the labels use SDH wording.
        m_objects.SetAll(true);
        for (CBoolParameter** f : {ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxContains140m,
                                   ppParamRxContains34m, ppParamRxContains8m, ppParamRxContains2m, ppParamRxContains45m,
                                   ppParamRxContains1m5, ppParamRxPrbsEn, ppParamSonetMode})
            ASSERT_TRUE(m_objects.Set(f, false));
        for (CBoolParameter** f : flags)
            ASSERT_TRUE(m_objects.Set(f, true));
    }
    void Full(bool sonet = false)
    {
        // SetAll(true) turns SONET mode on as well, so the flag has to be written after it to get
        // SDH labels by default.
        m_objects.SetAll(true);
        ASSERT_TRUE(m_objects.Set(ppParamSonetMode, sonet));
    }

    CSkyObjects m_objects;
};

TEST_F(SkylineSheet, TheTableKeepsThePageBoundsAndEveryTargetIsItsLayersGrid)
{
    // Every target page against the tab's own table: the grid of the bar's
    // layer, by column.
    const std::map<int, bool (*)(CGuiTabSheet*)> grids = {
        {2, Is<COtuErrorsResults>}, {3, Is<COtuResults>},       {4, Is<COtuSmResults>},  {5, Is<COduErrorsResults>},
        {6, Is<COduResults>},       {7, Is<CSdhErrorsResults>}, {8, Is<CSohResults>},    {9, Is<CHpResults>},
        {10, Is<CLpResults>},       {11, Is<CE4Results>},       {12, Is<CE3Results>},    {13, Is<CE2Results>},
        {14, Is<CE1AlResults>},     {15, Is<CE1ErrResults>},    {16, Is<CDs3AlResults>}, {17, Is<CDs3ErrResults>},
        {18, Is<CDs1AlResults>},    {19, Is<CDs1ErrResults>},   {20, Is<CBertResults>},
    };
    // The layer's grids a column may jump to.
    const std::vector<std::set<int>> layerPages = {{3, 4},  {2},  {5, 6}, {7, 8}, {7, 8},   {9},      {7, 9},   {10},
                                                   {7, 10}, {11}, {12},   {13},   {14, 15}, {16, 17}, {18, 19}, {20}};
    // All layers are on before the tab is made, so that each target page can be looked up in it.
    Full();
    std::unique_ptr<CAlarmsErrorsTab> tab(new CAlarmsErrorsTab(0, true));
    struct SRow {
        int column, position, target;
    };
    std::vector<int> columns;
    std::vector<SRow> rows;
// The table is expanded again here with other macro bodies that take just the numbers. The engine
// arrays named in a row are dropped by the preprocessor, so this check needs no objects for them.
#define SKY_COLUMN(Column, ...) columns.push_back(Column);
#define SKY_BAR(Column, Position, Sdh, Sonet, Kind, Current, Count, Validity, Target) \
    rows.push_back({Column, Position, Target});
#include "module-ui/results/skyline/SkylineColumns.def"
#undef SKY_COLUMN
#undef SKY_BAR
    // An ASSERT, because the loop below indexes kColumns and layerPages, which have 16 entries
    // each, by the same number.
    ASSERT_EQ(16u, columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE(kColumns[c].sdh);
        // Column constants start at 1 while the vector index starts at 0, so index 3 must hold
        // column 4.
        EXPECT_EQ(static_cast<int>(c) + 1, columns[c]) << "in order";
        int bars = 0;
        for (const SRow& r : rows)
            if (r.column == columns[c]) {
                SCOPED_TRACE(r.position);
                // bars is the position expected next: the rows of a column must come as 0, 1, 2
                // and so on. A repeated or skipped position would overwrite a bar or leave a hole
                // in the constructor's array.
                EXPECT_EQ(bars++, r.position) << "top down, without gaps";
                EXPECT_GE(r.target, 0);
                // The tab's pages are 0 to 20. Pages 0 and 1 are the skyline itself, so no column
                // lists them as its grid.
                EXPECT_LT(r.target, 21);
                EXPECT_EQ(1u, layerPages[c].count(r.target)) << "a grid of the column's layer";
                CTabSheetPageCtrl::CPageParameter* slot = tab->getSlot(r.target);
                ASSERT_NE(nullptr, slot);
                // The sheet's real type is checked, not just the number, so a page inserted into
                // the tab's table without moving the targets is noticed.
                EXPECT_TRUE(grids.at(r.target)(slot->getTabSheet()));
            }
        // The constructor drops positions of BARS or more, so a tenth bar in a column would vanish
        // without this check.
        EXPECT_LE(bars, CSDHSkyline::BARS);
        EXPECT_EQ(kColumns[c].labels.size(), static_cast<size_t>(bars));
    }
}

TEST_F(SkylineSheet, ColumnsFallOnPagesInTableOrderTenAPage)
{
    struct SCase {
        // Each case gives the flags that are on and the titles expected on both pages. With OTN
        // added the count is 3 + 4 + 2 + 1 = 10 before the pattern, so "Pat" has n = 10 and opens
        // page 1.
        const char* what;
        std::vector<CBoolParameter**> flags;
        Titles_ page0, page1;
    } cases[] = {
        {"no flag", {}, {}, {}},
        {"SDH with LP, E1 and pattern",
         {ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxContains2m, ppParamRxPrbsEn},
         {"RS", "MS", "AU", "HP", "TU", "LP", "E1", "Pat"},
         {}},
        {"with OTN added",
         {ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxContains2m, ppParamRxPrbsEn},
         {"Otu", "Otu", "Odu", "RS", "MS", "AU", "HP", "TU", "LP", "E1"},
         {"Pat"}},
        {"all 16",
         {ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxContains140m, ppParamRxContains34m,
          ppParamRxContains8m, ppParamRxContains2m, ppParamRxContains45m, ppParamRxContains1m5, ppParamRxPrbsEn},
         {"Otu", "Otu", "Odu", "RS", "MS", "AU", "HP", "TU", "LP", "E4"},
         {"E3", "E2", "E1", "Ds3", "Ds1", "Pat"}},
        {"DS3 alone", {ppParamRxContains45m}, {"Ds3"}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Only(c.flags);
        // Both pages are made from the same flags, since each one counts the columns from the
        // start on its own.
        auto page0 = Make(0), page1 = Make(1);
        EXPECT_EQ(c.page0, Titles(*page0));
        EXPECT_EQ(c.page1, Titles(*page1));
        EXPECT_EQ(static_cast<int>(c.page0.size()), page0->GetCols());
        CValidSkylinePageParameter entry(page1.get());
        // The entry is valid exactly when its page holds a column, so it follows the expected
        // titles of page 1.
        EXPECT_EQ(!c.page1.empty(), entry.isValid()) << "the second page offered";
        EXPECT_EQ(page1.get(), entry.getTabSheet());
        for (const SColumnOnPage& col : Columns(*page0))
            EXPECT_TRUE(col.valid) << col.title;
        // Page 2 would start with the 21st counted column, and the table has 16. The temporary
        // page lives until the end of the statement, so reading its count is fine.
        EXPECT_EQ(0, Make(2)->GetCols()) << "nothing beyond 20 columns";
    }
}

TEST_F(SkylineSheet, ThePatternColumnCountsAlwaysWhenAskedAndThenHasNoValidity)
{
    Only({ppParamRxSdhContains});
    // With the pattern receiver off and no request for its column, only the four section, line and
    // path columns are counted.
    EXPECT_EQ((Titles_{"RS", "MS", "AU", "HP"}), Titles(*Make(0)));
    // The request skips the flag for the pattern column alone; the SDH columns in front of it are
    // still counted by theirs, which puts "Pat" in slot 4.
    auto sky = Make(0, true);
    EXPECT_EQ((Titles_{"RS", "MS", "AU", "HP", "Pat"}), Titles(*sky));
    EXPECT_TRUE(sky->getColumn(4)->isValid()) << "the pattern receiver is off, the column still valid";
    // Turned off after the build: the column stays in its slot but answers that it is not valid.
    // The forced pattern column was given a null parameter, so nothing can turn it off.
    ASSERT_TRUE(m_objects.Set(ppParamRxSdhContains, false));
    EXPECT_FALSE(sky->getColumn(0)->isValid()) << "a layer column reads its parameter again";
    EXPECT_TRUE(sky->getColumn(4)->isValid());
}

TEST_F(SkylineSheet, ALayerThatAppearsLaterShowsOnlyWhenBuiltAgain)
{
    Only({ppParamRxSdhContains});
    auto sky = Make(0);
    // Switched on after the constructor has read the flags. The existing page keeps its four
    // columns, and a page made now gets "E1" as the fifth.
    ASSERT_TRUE(m_objects.Set(ppParamRxContains2m, true));
    EXPECT_EQ((Titles_{"RS", "MS", "AU", "HP"}), Titles(*sky));
    EXPECT_EQ((Titles_{"RS", "MS", "AU", "HP", "E1"}), Titles(*Make(0)));
}

TEST_F(SkylineSheet, WhatTheEngineLacksTakesNoPlace)
{
    Only({ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxContains2m});
    // A bar without its current result, one without its count and one
    // without its validity parameter are not made; the bars below move up.
    m_objects.Empty(ppResultSdhLofCur);
    // Three different ways to fail Makeable(), one per bar, at positions 1, 6 and 2 of the section
    // column. All of them have to be in place before Make(), because the constructor copies the
    // pointers.
    m_objects.Empty(ppResultSdhB1ErrCnt);
    m_objects.Empty(ppParamRxSdhStm0e);
    // A column whose every bar lacks a result is not counted.
    m_objects.Empty(ppResultSdhAuAisCur);
    // The AU column has two bars. One loses its current result here and the other its count, so
    // made is 0 and the column is skipped without using up a number.
    m_objects.Empty(ppResultSdhAuLopCnt);
    // Nor is a column without its condition parameter.
    m_objects.Empty(ppParamRxSdhLp);
    // The emptied condition parameter is a null pointer, which reads as false. Both "TU" and "LP"
    // depend on it, so both are left out.
    auto sky = Make(0);
    EXPECT_EQ((Titles_{"RS", "MS", "HP", "E1"}), Titles(*sky));
    const auto cols = Columns(*sky);
    ASSERT_EQ(4u, cols.size());
    // Seven rows less positions 1, 2 and 6 leave positions 0, 3, 4 and 5, which are these labels
    // in that order.
    EXPECT_EQ((Titles_{"LOS", "FAS", "TIM", "OOF"}), cols[0].labels);
    // Although the bars below move up on the screen, the array keeps table positions: "FAS" is
    // still at 3 and the missing places read null.
    EXPECT_EQ(nullptr, sky->getBar(0, 1));
    EXPECT_EQ(nullptr, sky->getBar(0, 2));
    EXPECT_EQ(nullptr, sky->getBar(0, 6));
    // Four columns fill slots 0 to 3, so slot 4 is outside the range and both getters answer null.
    EXPECT_EQ(nullptr, sky->getColumn(4));
    EXPECT_EQ(nullptr, sky->getBar(4, 0));
}

TEST_F(SkylineSheet, ATapOnEveryBarOfAFullSkylinePostsItsTarget)
{
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        Full(sonet);
        // Drops commands left from before, so that the comparison further down sees only what the
        // taps send.
        taken();
        std::vector<SColumnOnPage> all;
        // Keeps both pages alive while the taps run, because the collected columns point to bars
        // that the pages own.
        std::vector<std::unique_ptr<CSDHSkyline>> pages;
        for (unsigned char page : {0, 1}) {
            pages.push_back(Make(page, false, m_frame));
            for (const SColumnOnPage& c : Columns(*pages.back()))
                all.push_back(c);
        }
        // The flags are all on, so the two pages together follow the table and index c fits
        // kColumns. The ASSERT protects that indexing.
        ASSERT_EQ(16u, all.size());
        EXPECT_EQ(10, pages[0]->GetCols());
        EXPECT_EQ(6, pages[1]->GetCols());
        for (size_t c = 0; c < all.size(); ++c) {
            const SExpectedColumn& e = kColumns[c];
            SCOPED_TRACE(e.sdh);
            // The naming is chosen when the page is built, which is why the whole loop builds new
            // pages after switching the mode.
            EXPECT_EQ(sonet ? e.sonet : e.sdh, all[c].title);
            EXPECT_EQ(sonet ? e.sonetLabels : e.labels, all[c].labels);
            // Stops before the inner loop, which reads targets[b] for each bar found.
            ASSERT_EQ(e.targets.size(), all[c].bars.size());
            for (size_t b = 0; b < all[c].bars.size(); ++b) {
                SCOPED_TRACE(all[c].labels[b]);
                all[c].bars[b]->onLeftButtonDown(0, 3, 3);
                // The tap posts its command, so the queue has to be pumped before the command can
                // be collected.
                pump();
                // Comparing the whole vector also catches a tap that sends two commands. For the
                // "B1" bar the one command carries 7, the page of the SDH errors grid, with the
                // jump code.
                EXPECT_EQ((std::vector<SCommand>{{static_cast<unsigned>(e.targets[b]), UICODE_JUMP}}), taken());
            }
        }
    }
    // Pins the code's number, since the comparisons above use the same name on both sides and
    // would not notice a change.
    EXPECT_EQ(0x2003u, static_cast<unsigned>(UICODE_JUMP));
    // A bar without owner ignores the tap.
    Full();
    // Made without an owner, so the constructor gives its bars null for the window to notify.
    auto quiet = Make(0);
    quiet->getBar(0, 0)->onLeftButtonDown(0, 3, 3);
    pump();
    EXPECT_TRUE(taken().empty());
}

TEST_F(SkylineSheet, EachBarReadsItsOwnResults)
{
    // Column (in table order), position, current, alarm seconds or error count.
    struct SBinding {
        // Indexes from 0 in table order over both pages, not the slot on a page.
        int column, position;
        // These point to the per-port arrays; the test uses entry 0, the port that Make() builds
        // for. One of seconds and count is null in each row, which also tells which kind of box is
        // expected.
        CBoolResult** current;
        CUint32Result** seconds;
        CUint64Result** count;
    } bindings[] = {
        {0, 0, ppResultOtuLofCur, ppResultOtuLofCnt, nullptr},
        {0, 1, ppResultOtuOofCur, ppResultOtuOofCnt, nullptr},
        {0, 2, ppResultOtuLomCur, ppResultOtuLomCnt, nullptr},
        {0, 3, ppResultOtuOomCur, ppResultOtuOomCnt, nullptr},
        {0, 4, ppResultOtuAisCur, ppResultOtuAisCnt, nullptr},
        {0, 5, ppResultOtuIaeCur, ppResultOtuIaeCnt, nullptr},
        {0, 6, ppResultOtuBdiCur, ppResultOtuBdiCnt, nullptr},
        {0, 7, ppResultOtuBiaeCur, ppResultOtuBiaeCnt, nullptr},
        {0, 8, ppResultOtuTimCur, ppResultOtuTimCnt, nullptr},
        {1, 0, ppResultOtuFasErrCur, nullptr, ppResultOtuFasErrCnt},
        {1, 1, ppResultOtuMFasErrCur, nullptr, ppResultOtuMFasErrCnt},
        {1, 2, ppResultOtuBipErrCur, nullptr, ppResultOtuBipErrCnt},
        {1, 3, ppResultOtuBeiErrCur, nullptr, ppResultOtuBeiErrCnt},
        {1, 4, ppResultOtuCorFecErrCur, nullptr, ppResultOtuCorFecErrCnt},
        {1, 5, ppResultOtuUncorFecErrCur, nullptr, ppResultOtuUncorFecErrCnt},
        {2, 0, ppResultOduAisCur, ppResultOduAisCnt, nullptr},
        {2, 1, ppResultOduOciCur, ppResultOduOciCnt, nullptr},
        {2, 2, ppResultOduLckCur, ppResultOduLckCnt, nullptr},
        {2, 3, ppResultOduBdiCur, ppResultOduBdiCnt, nullptr},
        {2, 4, ppResultOduTimCur, ppResultOduTimCnt, nullptr},
        {2, 5, ppResultOpuPlmCur, ppResultOpuPlmCnt, nullptr},
        {2, 6, ppResultOduBipErrCur, nullptr, ppResultOduBipErrCnt},
        {2, 7, ppResultOduBeiErrCur, nullptr, ppResultOduBeiErrCnt},
        {3, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {3, 1, ppResultSdhLofCur, ppResultSdhLofCnt, nullptr},
        {3, 2, ppResultCodeErrCur, nullptr, ppResultCodeErrCnt},
        {3, 3, ppResultSdhFasErrCur, nullptr, ppResultSdhFasErrCnt},
        {3, 4, ppResultSdhRsTimCur, ppResultSdhRsTimCnt, nullptr},
        {3, 5, ppResultSdhOofCur, ppResultSdhOofCnt, nullptr},
        {3, 6, ppResultSdhB1ErrCur, nullptr, ppResultSdhB1ErrCnt},
        {4, 0, ppResultSdhMsAisCur, ppResultSdhMsAisCnt, nullptr},
        {4, 1, ppResultSdhMsRdiCur, ppResultSdhMsRdiCnt, nullptr},
        {4, 2, ppResultSdhB2ErrCur, nullptr, ppResultSdhB2ErrCnt},
        {4, 3, ppResultSdhMsReiErrCur, nullptr, ppResultSdhMsReiErrCnt},
        {5, 0, ppResultSdhAuAisCur, ppResultSdhAuAisCnt, nullptr},
        {5, 1, ppResultSdhAuLopCur, ppResultSdhAuLopCnt, nullptr},
        {6, 0, ppResultSdhHpUneqCur, ppResultSdhHpUneqCnt, nullptr},
        {6, 1, ppResultSdhHpRdiCur, ppResultSdhHpRdiCnt, nullptr},
        {6, 2, ppResultSdhHpTimCur, ppResultSdhHpTimCnt, nullptr},
        {6, 3, ppResultSdhHpPlmCur, ppResultSdhHpPlmCnt, nullptr},
        {6, 4, ppResultSdhB3ErrCur, nullptr, ppResultSdhB3ErrCnt},
        {6, 5, ppResultSdhHpReiErrCur, nullptr, ppResultSdhHpReiErrCnt},
        {7, 0, ppResultSdhTuAisCur, ppResultSdhTuAisCnt, nullptr},
        {7, 1, ppResultSdhTuLopCur, ppResultSdhTuLopCnt, nullptr},
        {7, 2, ppResultSdhTuLomCur, ppResultSdhTuLomCnt, nullptr},
        {8, 0, ppResultSdhLpUneqCur, ppResultSdhLpUneqCnt, nullptr},
        {8, 1, ppResultSdhLpRdiCur, ppResultSdhLpRdiCnt, nullptr},
        {8, 2, ppResultSdhLpRfiCur, ppResultSdhLpRfiCnt, nullptr},
        {8, 3, ppResultSdhLpTimCur, ppResultSdhLpTimCnt, nullptr},
        {8, 4, ppResultSdhLpPlmCur, ppResultSdhLpPlmCnt, nullptr},
        {8, 5, ppResultSdhLpBipErrCur, nullptr, ppResultSdhLpBipErrCnt},
        {8, 6, ppResultSdhLpBipErrCur, nullptr, ppResultSdhLpBipErrCnt},
        {8, 7, ppResultSdhLpReiErrCur, nullptr, ppResultSdhLpReiErrCnt},
        {9, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {9, 1, ppResult140MAisCur, ppResult140MAisCnt, nullptr},
        {9, 2, ppResult140MLofCur, ppResult140MLofCnt, nullptr},
        {9, 3, ppResult140MFasErrCur, nullptr, ppResult140MFasErrCnt},
        {9, 4, ppResult140MRdiCur, ppResult140MRdiCnt, nullptr},
        {10, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {10, 1, ppResult34MAisCur, ppResult34MAisCnt, nullptr},
        {10, 2, ppResult34MLofCur, ppResult34MLofCnt, nullptr},
        {10, 3, ppResultCodeErrCur, nullptr, ppResultCodeErrCnt},
        {10, 4, ppResult34MFasErrCur, nullptr, ppResult34MFasErrCnt},
        {10, 5, ppResult34MRdiCur, ppResult34MRdiCnt, nullptr},
        {11, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {11, 1, ppResult8MAisCur, ppResult8MAisCnt, nullptr},
        {11, 2, ppResult8MLofCur, ppResult8MLofCnt, nullptr},
        {11, 3, ppResultCodeErrCur, nullptr, ppResultCodeErrCnt},
        {11, 4, ppResult8MFasErrCur, nullptr, ppResult8MFasErrCnt},
        {11, 5, ppResult8MRdiCur, ppResult8MRdiCnt, nullptr},
        {12, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {12, 1, ppResult2MAisCur, ppResult2MAisCnt, nullptr},
        {12, 2, ppResult2MLofCur, ppResult2MLofCnt, nullptr},
        {12, 3, ppResult2MLomfCur, ppResult2MLomfCnt, nullptr},
        {12, 4, ppResultCodeErrCur, nullptr, ppResultCodeErrCnt},
        {12, 5, ppResult2MFasErrCur, nullptr, ppResult2MFasErrCnt},
        {12, 6, ppResult2MRdiCur, ppResult2MRdiCnt, nullptr},
        {12, 7, ppResult2MCrcErrCur, nullptr, ppResult2MCrcErrCnt},
        {12, 8, ppResult2MReiErrCur, nullptr, ppResult2MReiErrCnt},
        {13, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {13, 1, ppResult45MAisCur, ppResult45MAisCnt, nullptr},
        {13, 2, ppResult45MLofCur, ppResult45MLofCnt, nullptr},
        {13, 3, ppResult45MOofCur, ppResult45MOofCnt, nullptr},
        {13, 4, ppResultCodeErrCur, nullptr, ppResultCodeErrCnt},
        {13, 5, ppResult45MFasErrCur, nullptr, ppResult45MFasErrCnt},
        {13, 6, ppResult45MCParErrCur, nullptr, ppResult45MCParErrCnt},
        {13, 7, ppResult45MParErrCur, nullptr, ppResult45MParErrCnt},
        {13, 8, ppResult45MReiErrCur, nullptr, ppResult45MReiErrCnt},
        {14, 0, ppResultLosCur, ppResultLosCnt, nullptr},
        {14, 1, ppResult1M5AisCur, ppResult1M5AisCnt, nullptr},
        {14, 2, ppResult1M5LofCur, ppResult1M5LofCnt, nullptr},
        {14, 3, ppResult1M5YellCur, ppResult1M5YellCnt, nullptr},
        {14, 4, ppResultCodeErrCur, nullptr, ppResultCodeErrCnt},
        {14, 5, ppResult1M5FasErrCur, nullptr, ppResult1M5FasErrCnt},
        {14, 6, ppResult1M5CrcErrCur, nullptr, ppResult1M5CrcErrCnt},
        {15, 0, ppResultLssCur, ppResultLssCnt, nullptr},
        {15, 1, ppResultBitCur, nullptr, ppResultBitErr},
    };
    // With all 16 columns counted, a column's table index equals its running number, which the
    // page and slot calculation below depends on.
    Full();
    auto page0 = Make(0), page1 = Make(1);
    for (const SBinding& b : bindings) {
        SCOPED_TRACE(std::string(kColumns[b.column].sdh) + " " + kColumns[b.column].labels[b.position]);
        // Column 12, for example, is not below 10, so it is looked for on the second page in slot
        // 12 % 10 = 2.
        CSkylineBox* bar = (b.column < 10 ? page0 : page1)->getBar(b.column % 10, b.position);
        ASSERT_NE(nullptr, bar);
        // Resets every result, so the one written next is the only thing that can change the bar's
        // state from 1.
        m_objects.Clear();
        // getCurrentState() works from the results at the moment of the call, so no window and no
        // refresh is needed here.
        EXPECT_EQ(1, bar->getCurrentState());
        // A bar bound to a neighbour's result would stay at 1. Results that several columns share,
        // such as loss of signal, do move more than one bar, but just the bar under test is read.
        b.current[0]->Write(true, 0);
        EXPECT_EQ(3, bar->getCurrentState()) << "present now";
        // Needed a second time, because a current result that is still set would give 3 and hide
        // the count.
        m_objects.Clear();
        // One counted second or one counted error is enough for state 2; the loop picks whichever
        // the row names.
        if (b.seconds)
            b.seconds[0]->Write(1, 0);
        else
            b.count[0]->Write(1, 0);
        EXPECT_EQ(2, bar->getCurrentState()) << "seen earlier";
    }
    m_objects.Clear();
}

TEST_F(SkylineSheet, EachBarIsValidWhileItsOwnParameterHolds)
{
    // Column (in table order), position, the bar's parameter (none: always).
    const struct {
        int column, position;
        // Null stands for a bar that the table gives no condition, so there is nothing to switch
        // off for it.
        CBoolParameter** validity;
    } bars[] = {
        {0, 0, nullptr},
        {0, 1, nullptr},
        {0, 2, nullptr},
        {0, 3, nullptr},
        {0, 4, nullptr},
        {0, 5, nullptr},
        {0, 6, nullptr},
        {0, 7, nullptr},
        {0, 8, nullptr},
        {1, 0, nullptr},
        {1, 1, nullptr},
        {1, 2, nullptr},
        {1, 3, nullptr},
        {1, 4, ppParamRxOtnFec},
        {1, 5, ppParamRxOtnFec},
        {2, 0, nullptr},
        {2, 1, nullptr},
        {2, 2, nullptr},
        {2, 3, nullptr},
        {2, 4, nullptr},
        {2, 5, nullptr},
        {2, 6, nullptr},
        {2, 7, nullptr},
        {3, 0, ppParamRxSdhLine},
        {3, 1, nullptr},
        {3, 2, ppParamRxSdhStm0e},
        {3, 3, nullptr},
        {3, 4, nullptr},
        {3, 5, nullptr},
        {3, 6, nullptr},
        {4, 0, nullptr},
        {4, 1, nullptr},
        {4, 2, nullptr},
        {4, 3, nullptr},
        {5, 0, nullptr},
        {5, 1, nullptr},
        {6, 0, nullptr},
        {6, 1, nullptr},
        {6, 2, nullptr},
        {6, 3, nullptr},
        {6, 4, nullptr},
        {6, 5, nullptr},
        {7, 0, nullptr},
        {7, 1, nullptr},
        {7, 2, ppParamRxSdhContainsLom},
        {8, 0, nullptr},
        {8, 1, nullptr},
        {8, 2, ppParamRxSdhContainsLom},
        {8, 3, nullptr},
        {8, 4, nullptr},
        {8, 5, ppParamRxSdhTu3},
        {8, 6, ppParamRxSdhContainsLom},
        {8, 7, nullptr},
        {9, 0, ppParamRx140mLine},
        {9, 1, nullptr},
        {9, 2, ppParamRx140MFramed},
        {9, 3, ppParamRx140MFramed},
        {9, 4, ppParamRx140MFramed},
        {10, 0, ppParamRx34mLine},
        {10, 1, nullptr},
        {10, 2, ppParamRx34MFramed},
        {10, 3, ppParamRx34mLine},
        {10, 4, ppParamRx34MFramed},
        {10, 5, ppParamRx34MFramed},
        {11, 0, ppParamRx8mLine},
        {11, 1, nullptr},
        {11, 2, ppParamRx8MFramed},
        {11, 3, ppParamRx8mLine},
        {11, 4, ppParamRx8MFramed},
        {11, 5, ppParamRx8MFramed},
        {12, 0, ppParamRx2mLine},
        {12, 1, nullptr},
        {12, 2, ppParamRx2MFramed},
        {12, 3, ppParamRx2MCrc},
        {12, 4, ppParamRx2mLine},
        {12, 5, ppParamRx2MFramed},
        {12, 6, ppParamRx2MFramed},
        {12, 7, ppParamRx2MCrc},
        {12, 8, ppParamRx2MCrc},
        {13, 0, ppParamRx45mLine},
        {13, 1, ppParamRx45MFramed},
        {13, 2, ppParamRx45MFramed},
        {13, 3, ppParamRx45MFramed},
        {13, 4, ppParamRx45mLine},
        {13, 5, ppParamRx45MFramed},
        {13, 6, ppParamRx45MCBit},
        {13, 7, ppParamRx45MFramed},
        {13, 8, ppParamRx45MCBit},
        {14, 0, ppParamRx1m5Line},
        {14, 1, nullptr},
        {14, 2, ppParamRx1M5Framed},
        {14, 3, ppParamRx1M5Framed},
        {14, 4, ppParamRx1m5Line},
        {14, 5, ppParamRx1M5Framed},
        {14, 6, ppParamRx1M5Crc},
        {15, 0, nullptr},
        {15, 1, nullptr},
    };
    // Sets all parameters true first, so that switching one off is the only reason for a bar to
    // become invalid.
    Full();
    auto page0 = Make(0), page1 = Make(1);
    for (const auto& b : bars) {
        SCOPED_TRACE(std::string(kColumns[b.column].sdh) + " " + kColumns[b.column].labels[b.position]);
        CSkylineBox* bar = (b.column < 10 ? page0 : page1)->getBar(b.column % 10, b.position);
        ASSERT_NE(nullptr, bar);
        // Checked before anything is switched off for this row; it also fails if the row before
        // left its parameter false.
        EXPECT_TRUE(bar->isValid());
        if (!b.validity)
            continue;
        // The page is not rebuilt: a bar reads its parameter again on each isValid(), unlike the
        // column flags, which are read once.
        ASSERT_TRUE(m_objects.Set(b.validity, false));
        EXPECT_FALSE(bar->isValid());
        // Switched on again because rows share parameters; three of the E1 bars, for instance,
        // hang on ppParamRx2MFramed.
        ASSERT_TRUE(m_objects.Set(b.validity, true));
    }
    // A bar without parameter stays valid whatever the others read.
    m_objects.SetAll(false);
    // The section column's own flag is false by now as well, so a bar's answer does not depend on
    // that of its column.
    EXPECT_TRUE(page0->getBar(3, 1)->isValid()) << "RS LOF";
}

TEST_F(SkylineSheet, EachBarShowsWhileItsOwnParameterHolds)
{
    struct SCase {
        const char* what;
        // Names what to switch off, so a case reads as the full table less these. The "TU-3" cases
        // clear the multiframe flag, which removes "RFI", "LOM" and "BIP" and leaves "B3"; the
        // others clear the TU-3 flag, which removes "B3" alone.
        std::vector<CBoolParameter**> off;  // of a full skyline
        const char* column;
        Titles_ labels;
    } cases[] = {
        {"TU multiframe, no TU-3: LP", {ppParamRxSdhTu3}, "LP", {"UNQ", "RDI", "RFI", "TIM", "PLM", "BIP", "REI"}},
        {"TU multiframe, no TU-3: TU", {ppParamRxSdhTu3}, "TU", {"AIS", "LOP", "LOM"}},
        {"TU-3: LP", {ppParamRxSdhContainsLom}, "LP", {"UNQ", "RDI", "TIM", "PLM", "B3", "REI"}},
        {"TU-3: TU", {ppParamRxSdhContainsLom}, "TU", {"AIS", "LOP"}},
        {"DS3 unframed", {ppParamRx45MFramed, ppParamRx45MCBit}, "Ds3", {"LOS", "Code"}},
        {"FEC off", {ppParamRxOtnFec}, "Otu errors", {"FAS", "MFAS", "BIP", "BEI"}},
        {"E1 without CRC", {ppParamRx2MCrc}, "E1", {"LOS", "AIS", "LOF", "Code", "FAS", "RDI"}},
        {"E4 unframed", {ppParamRx140MFramed}, "E4", {"LOS", "AIS"}},
        {"DS1 unframed", {ppParamRx1M5Framed, ppParamRx1M5Crc}, "Ds1", {"LOS", "AIS", "Code"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the full set again, so that flags cleared by the case before do
        // not carry over.
        Full();
        for (CBoolParameter** f : c.off)
            ASSERT_TRUE(m_objects.Set(f, false));
        // Gathers both pages into one list, so a case does not need to know on which page its
        // column falls.
        std::vector<SColumnOnPage> all;
        auto page0 = Make(0), page1 = Make(1);
        for (auto* p : {page0.get(), page1.get()})
            for (const SColumnOnPage& col : Columns(*p))
                all.push_back(col);
        // The first two columns share the title "Otu". Renaming the second lets a case address the
        // error column; otherwise the search by title would match the alarm column too.
        all[1].title = "Otu errors";
        // Without this a misspelt title would match nothing and the case would pass unchecked.
        bool found = false;
        for (const SColumnOnPage& col : all)
            if (col.title == c.column) {
                EXPECT_EQ(c.labels, col.labels);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(SkylineSheet, TheSharedLineBarsShowOnlyInTheLineLayersColumn)
{
    // One line parameter at a time: its column alone shows "LOS" and "Code"
    // (the section's "LOS" on an SDH line, its "Code" on an electrical
    // STM; the E4 column has no "Code" bar).
    struct SCase {
        // The one line parameter that is true in this case; los and code tell which of the two
        // shared bars the column must then show.
        CBoolParameter** line;
        const char* column;
        bool los, code;
    } cases[] = {
        {ppParamRxSdhLine, "RS", true, false},  {ppParamRxSdhStm0e, "RS", false, true},
        {ppParamRx140mLine, "E4", true, false}, {ppParamRx34mLine, "E3", true, true},
        {ppParamRx8mLine, "E2", true, true},    {ppParamRx2mLine, "E1", true, true},
        {ppParamRx45mLine, "Ds3", true, true},  {ppParamRx1m5Line, "Ds1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        Full();
        // Writes all eight line parameters, true for this case's own and false for the other
        // seven, so exactly one line type is received at a time.
        for (const auto& other : cases)
            ASSERT_TRUE(m_objects.Set(other.line, other.line == c.line));
        // Titles are collected over both pages, so a bar showing up in a second column makes the
        // set larger and the comparison fail.
        std::set<std::string> withLos, withCode;
        auto page0 = Make(0), page1 = Make(1);
        for (auto* p : {page0.get(), page1.get()})
            for (const SColumnOnPage& col : Columns(*p))
                for (const std::string& label : col.labels) {
                    if (label == "LOS")
                        withLos.insert(col.title);
                    if (label == "Code")
                        withCode.insert(col.title);
                }
        const std::set<std::string> alone{c.column}, none;
        // Where the case expects no such bar, the set must be empty, not merely lack this column:
        // on an E4 line no column at all shows "Code".
        EXPECT_EQ(c.code ? alone : none, withCode);
        EXPECT_EQ(c.los ? alone : none, withLos);
    }
}

TEST_F(SkylineSheet, ABarsStateAndColourFollowItsResults)
{
    struct SCase {
        const char* what;
        // The three properties of the current result. The cases overlap them on purpose, to show
        // which wins: not valid comes first, then present, then suppressed, then a past count, and
        // clean is what remains.
        bool valid, current, suppressed;
        uint32_t count;
        int state;
        gal_pixel colour;
    } cases[] = {
        {"not measured, counted", false, false, false, 5, 0, PIXEL_lightwhite},
        {"present and suppressed", true, true, true, 5, 3, PIXEL_red},
        {"present, never counted", true, true, false, 0, 3, PIXEL_red},
        {"suppressed, counted", true, false, true, 5, 4, PIXEL_lightgray},
        {"seen earlier", true, false, false, 1, 2, PIXEL_yellow},
        {"clean", true, false, false, 0, 1, PIXEL_green},
    };
    Only({ppParamRxSdhContains});
    auto sky = Make(0);
    // The window is needed here because colours are read back from pixels.
    ASSERT_EQ(1, sky->createWindow(0, 0, 500, 300, 5, m_frame, WS_VISIBLE, 0));
    pump();
    // The alarm and the error bar are separate classes, so each case is run through one of both.
    CSkylineBox* lof = sky->getBar(0, 1);  // an alarm bar
    CSkylineBox* b1 = sky->getBar(0, 6);   // an error bar
    ASSERT_NE(nullptr, lof);
    ASSERT_NE(nullptr, b1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (CBoolResult* r : {ppResultSdhLofCur[0], ppResultSdhB1ErrCur[0]}) {
            r->Write(c.current, 0);
            r->WriteSuppressed(c.suppressed, 0);
            // Invalidating has to come last, since writing makes the result valid again; the
            // second case relies on that after the first has left the results invalid.
            if (!c.valid)
                r->Invalidate(0);
        }
        // The same number goes to the alarm's 32-bit seconds and the error's 64-bit count, so both
        // bars must reach the same state.
        ppResultSdhLofCnt[0]->Write(c.count, 0);
        ppResultSdhB1ErrCnt[0]->Write(c.count, 0);
        // getState() and the colour change with the refresh, not with the write to the results,
        // hence the update and the pump before they are checked.
        sky->updateResult();
        pump();
        for (CSkylineBox* bar : {lof, b1}) {
            SCOPED_TRACE(bar->getName());
            EXPECT_EQ(c.state, bar->getState());
            // The point lies inside the box, past the outline at x = 0 that is tested next.
            EXPECT_EQ(c.colour, pixelOf(bar, 3, 13));
            EXPECT_EQ(PIXEL_black, pixelOf(bar, 0, 13)) << "the outline";
        }
    }
    // A bar's first state comes from its results when it is made.
    ppResultSdhLofCnt[0]->Write(2, 0);
    // The last case left the count at 0 and the bar green; a count of 2 with nothing present must
    // now give state 2.
    ppResultSdhLofCur[0]->Write(false, 0);
    // The new page has no window and has not been refreshed, so the state can come only from the
    // constructor.
    EXPECT_EQ(2, Make(0)->getBar(0, 1)->getState());
}

// Before a measurement has started a bar is not measured (white) whatever
// its live results say, from the moment it is made; the start's first value
// brings its colour.
TEST_F(SkylineSheet, BeforeAStartEveryBarIsNotMeasured)
{
    Only({ppParamRxSdhContains});
    // An invalid start result means that no measurement has started. It is invalidated before
    // Make(), because a bar takes its first state when it is made.
    ppResultStimCnt[0]->Invalidate(0);
    // One result is present and the other is not, so the bars would differ if they followed their
    // results; before the start both must still be at 0.
    ppResultSdhLofCur[0]->Write(true, 0);
    ppResultSdhB1ErrCur[0]->Write(false, 0);
    auto sky = Make(0);
    ASSERT_EQ(1, sky->createWindow(0, 0, 500, 300, 5, m_frame, WS_VISIBLE, 0));
    pump();
    CSkylineBox* lof = sky->getBar(0, 1);
    CSkylineBox* b1 = sky->getBar(0, 6);
    ASSERT_NE(nullptr, lof);
    ASSERT_NE(nullptr, b1);
    for (CSkylineBox* bar : {lof, b1}) {
        SCOPED_TRACE(bar->getName());
        EXPECT_EQ(0, bar->getState());
        EXPECT_EQ(PIXEL_lightwhite, pixelOf(bar, 3, 13));
    }
    // Writing a value makes the start result valid. The bars' own results are left alone, so the
    // states 3 and 1 that follow come from what was written before the start.
    ppResultStimCnt[0]->Write(1735689600u, 0);
    // A refresh is enough to bring the colours; the page is not rebuilt on a start.
    sky->updateResult();
    pump();
    EXPECT_EQ(3, lof->getState());
    EXPECT_EQ(PIXEL_red, pixelOf(lof, 3, 13));
    EXPECT_EQ(1, b1->getState());
    EXPECT_EQ(PIXEL_green, pixelOf(b1, 3, 13));
}

TEST_F(SkylineSheet, ARefreshRepaintsTheBarThatChangedAndNothingElse)
{
    Only({ppParamRxSdhContains});
    auto sky = Make(0);
    ASSERT_EQ(1, sky->createWindow(0, 0, 500, 300, 5, m_frame, WS_VISIBLE, 0));
    pump();
    std::vector<CSkylineBox*> bars;
    for (const SColumnOnPage& c : Columns(*sky))
        bars.insert(bars.end(), c.bars.begin(), c.bars.end());
    // The four columns have 7 + 4 + 2 + 6 bars; the count makes sure that none was left out as
    // invalid.
    ASSERT_EQ(19u, bars.size());
    // Paints by window while a refresh runs.
    auto paints = [&] {
        // Lets paints that are still pending run before the trace starts, so they are not charged
        // to the refresh.
        pump();
        kit_test_trace_start();
        sky->updateResult();
        pump();
        // Keyed by window, so the number of entries is the number of windows painted, whatever
        // kind of window they are.
        std::map<HWND, int> by;
        KIT_TRACE_ENTRY entry;
        // The index runs until the trace has no further entry, and messages other than paints are
        // passed over.
        for (int i = 0; kit_test_trace_get(i, &entry); ++i)
            if (entry.message == MSG_PAINT)
                ++by[entry.hwnd];
        kit_test_trace_stop();
        return by;
    };
    // The results are the same as at the build, so the refresh must find no bar whose state
    // differs.
    EXPECT_TRUE(paints().empty()) << "nothing changed";
    ppResultSdhMsAisCur[0]->Write(true, 0);
    const auto changed = paints();
    CSkylineBox* ais = sky->getBar(1, 0);
    // One window in the whole trace: the bar was painted without its column, the sheet or its
    // neighbours.
    EXPECT_EQ(1u, changed.size());
    EXPECT_EQ(1, changed.count(ais->getHwnd()));
    EXPECT_EQ(PIXEL_red, pixelOf(ais, 3, 13));
    // The alarm is still present, but the bar already shows state 3, so a refresh must not paint
    // it again.
    EXPECT_TRUE(paints().empty()) << "the same state again";
}

// ---- in the alarms/errors tab ----

class SkylineInTheTab : public SkylineSheet {
protected:
    // Makes the tab and its window. The flags have to be set before the call, since the skyline
    // pages inside fix their columns when they are built.
    std::unique_ptr<CAlarmsErrorsTab> Shown()
    {
        std::unique_ptr<CAlarmsErrorsTab> tab(new CAlarmsErrorsTab(0, true));
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns the tab.
        EXPECT_EQ(1, tab->createWindow(0, 0, 600, 400, 201, m_frame, WS_VISIBLE, 0));
        pump();
        return tab;
    }
    static CSDHSkyline* Sky(CAlarmsErrorsTab* tab, int page)
    {
        // Gives null if the slot holds another kind of sheet; pages 0 and 1 are the ones used.
        return dynamic_cast<CSDHSkyline*>(tab->getSlot(page)->getTabSheet());
    }
};

TEST_F(SkylineInTheTab, ATapShowsTheLayersGridAboveTheSelector)
{
    Only({ppParamRxSdhContains, ppParamRxContains2m});
    auto tab = Shown();
    ASSERT_EQ(0, tab->getCurrentIndex());
    CSDHSkyline* sky = Sky(tab.get(), 0);
    ASSERT_NE(nullptr, sky);
    EXPECT_NE(HWND_INVALID, sky->getHwnd());
    ASSERT_EQ((Titles_{"RS", "MS", "AU", "HP", "E1"}), Titles(*sky));
    struct SCase {
        // A slot on the first page, a position in it and the page to expect. Slot 4 is "E1" here,
        // whose "CRC" bar at 7 goes to the errors page 15 and whose "AIS" bar at 1 to the alarms
        // page 14.
        int column, position, target;
    } cases[] = {{0, 6, 7}, {0, 0, 8}, {0, 1, 8}, {3, 0, 9}, {4, 7, 15}, {4, 1, 14}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.target);
        // The jump command that a bar sends also works for page 0, so it is used to return; each
        // case then starts with the skyline shown.
        tab->onCommand(0, UICODE_JUMP, nullptr);  // back to the skyline
        ASSERT_EQ(0, tab->getCurrentIndex());
        CSkylineBox* bar = sky->getBar(c.column, c.position);
        ASSERT_NE(nullptr, bar);
        // The skyline's window was destroyed by the jump in the case before. The bar object
        // outlives that and must have a window again once the page is back.
        ASSERT_NE(HWND_INVALID, bar->getHwnd());
        bar->onLeftButtonDown(0, 3, 3);
        // The tab changes page when it handles the posted command, so nothing has moved until the
        // queue is pumped.
        pump();
        EXPECT_EQ(c.target, tab->getCurrentIndex());
        CGuiTabSheet* grid = tab->getSlot(c.target)->getTabSheet();
        EXPECT_NE(HWND_INVALID, grid->getHwnd());
        EXPECT_EQ(HWND_INVALID, sky->getHwnd()) << "the skyline's window gone";
        RECT client{0, 0, 0, 0};
        tab->getClientRect(&client);
        // The grid is 60 pixels lower than the tab's client area, which leaves a band for the page
        // selector below it.
        EXPECT_EQ(client.bottom - client.top - 60, windowPlace(grid).bottom - windowPlace(grid).top);
    }
    // Page 1 holds a column from the eleventh on, so its entry stays invalid here.
    EXPECT_FALSE(tab->getSlot(1)->isValid()) << "five columns: no second page";
}

TEST_F(SkylineInTheTab, ATargetNoLongerOfferedLeavesTheSkyline)
{
    Only({ppParamRxSdhContains});
    auto tab = Shown();
    CSDHSkyline* sky = Sky(tab.get(), 0);
    ASSERT_EQ(4, sky->GetCols());
    // Switched off after the build: the section bar is still there to be tapped, but the page it
    // jumps to is no longer valid.
    ASSERT_TRUE(m_objects.Set(ppParamRxSdhContains, false));
    sky->getBar(0, 0)->onLeftButtonDown(0, 3, 3);
    pump();
    // The command for page 8 arrives and is not followed; the tab keeps its index and the skyline
    // keeps its window.
    EXPECT_EQ(0, tab->getCurrentIndex());
    EXPECT_NE(HWND_INVALID, sky->getHwnd());
}

TEST_F(SkylineInTheTab, MoreThanTenColumnsOfferTheSecondPage)
{
    // Three OTN columns, four SDH, two of the low path, "E1" and the pattern make eleven, one more
    // than the first page takes.
    Only({ppParamRxOtnLine, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxContains2m, ppParamRxPrbsEn});
    auto tab = Shown();
    ASSERT_TRUE(tab->getSlot(1)->isValid());
    CSDHSkyline* second = Sky(tab.get(), 1);
    EXPECT_EQ((Titles_{"Pat"}), Titles(*second));
    // The pattern's bars jump to the bit-error grid from the second page too.
    tab->onCommand(1, UICODE_JUMP, nullptr);
    ASSERT_EQ(1, tab->getCurrentIndex());
    // Slot 0 on the second page is the table's last column, and position 1 in it is the "Bit" bar,
    // whose target is page 20.
    second->getBar(0, 1)->onLeftButtonDown(0, 3, 3);
    pump();
    EXPECT_EQ(20, tab->getCurrentIndex());
}

}  // namespace
