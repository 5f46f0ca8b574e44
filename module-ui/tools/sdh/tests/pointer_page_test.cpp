// The Pointer Tasks page over the whole engine: tabs by the signal
// structure, direction and mode, SDH or SONET naming, the rows each
// sequence type shows on both setting grids, Start and Stop swapping only
// once the engine's pointer queue has set or cleared the generator flag, the
// received pointer from the stand-in, and grids built and deleted while a
// status thread toggles the flag.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/tools/sdh/CPointerAnalysisGrid.h"
#include "module-ui/tools/sdh/CPointerSettingGrids.h"
#include "module-ui/tools/sdh/CPointerSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;
using Titles = std::vector<std::string>;

namespace {

// The sheet is cast without a type check, so the slot has to be one of the page's outer tabs,
// numbered by the POINTER_ constants. An empty slot gives null, which Grid() accepts, so the two
// calls can be nested.
CPointerXXXTab* Inner(CPointerTab& page, int slot)
{
    CTabSheetTabCtrl::CTabParameter* e = page.getEntry(slot);
    return e ? static_cast<CPointerXXXTab*>(e->getTabSheet()) : nullptr;
}

// The checked cast makes a wrong grid type come back as null, just like a missing tab control or
// an empty slot. A single null test by the caller therefore covers all three.
template <class TGrid>
TGrid* Grid(CPointerXXXTab* tabs, int slot)
{
    CTabSheetTabCtrl::CTabParameter* e = tabs ? tabs->getEntry(slot) : nullptr;
    return e ? dynamic_cast<TGrid*>(e->getTabSheet()) : nullptr;
}

// The titles of the rows a grid shows now, in order.
template <class TGrid>
Titles Shown(const TGrid& grid, int rows)
{
    // Rows that are null or not valid at present are skipped, so a position in the result is not a
    // row index. On a TU grid, where row 1 is null, the title of row 2 follows directly on the
    // heading.
    Titles titles;
    for (int i = 0; i < rows; ++i)
        if (CGuiObject* row = grid.getRow(i))
            if (row->IsValid())
                titles.push_back(row->getTitle());
    return titles;
}

class PointerPage : public SdhTools {
protected:
    // The AU sequencer's reset flag in the stand-in ("ok PC RESET STEPS").
    std::string SequencerReset()
    {
        // The reply is split at white space, and the third word is the flag. When the first word
        // is not "ok" it is returned in brackets, so a refused request can equal neither "0" nor
        // "1" and its answer appears in the failure text.
        m_engine->Mark();
        std::istringstream in(m_engine->Server().Control("seq 0 au"));
        std::string ok, pc, reset;
        in >> ok >> pc >> reset;
        return ok == "ok" ? reset : "(" + ok + ")";
    }
};

// A new page is built for each case after the structure and the mode are written, so this checks
// what a page offers when it is made, not how an open page follows a later change.
TEST_F(PointerPage, TabsAndHeadingsFollowTheStructureTheNamingAndTheMode)
{
    // The outer titles depend on the through mode and the inner ones on the structure: the last
    // row keeps the VC-12 structure of the second and loses only Generator and G.783. The first
    // field of the structure is true for SONET, which changes the inner titles and both headings.
    const struct {
        const char* name;
        SStructure structure;
        int through;
        Titles outer, inner;
        const char* auHeading;
        const char* tuHeading;
    } cases[] = {
        {"SDH VC-4",
         {false, STM1, AU4, VC4},
         THRU_NORM,
         {"Analysis", "Generator", "G.783"},
         {"AU"},
         "AU Pointer",
         "TU Pointer"},
        {"SDH VC-12",
         {false, STM1, AU4, VC12},
         THRU_NORM,
         {"Analysis", "Generator", "G.783"},
         {"AU", "TU"},
         "AU Pointer",
         "TU Pointer"},
        {"SONET VT2",
         {true, STM1, AU3, VC12},
         THRU_NORM,
         {"Analysis", "Generator", "G.783"},
         {"STS", "VT"},
         "P Pointer",
         "VT Pointer"},
        {"through mode", {false, STM1, AU4, VC12}, THRU_PAYL, {"Analysis"}, {"AU", "TU"}, "AU Pointer", "TU Pointer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Structure(0, c.structure)) << m_engine->Refusal();
        // Written in every case, THRU_NORM included, because all the cases share one engine and a
        // mode left from an earlier one would decide the tabs.
        ASSERT_TRUE(Write(0, [&] { ppParamTxThroughMode[0]->Write(c.through, 0); })) << m_engine->Refusal();
        CPointerSetup page(0);
        CPointerTab& tabs = *page.getTabs();
        EXPECT_EQ(OfferedTabs(tabs), c.outer);
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind);
            ASSERT_NE(Inner(tabs, kind), nullptr) << "every tab is made, shown or not";
        }
        EXPECT_EQ(OfferedTabs(*Inner(tabs, POINTER_ANALYSIS)), c.inner);
        // Slot 0 holds the AU grid and slot 1 the TU grid. Both are fetched even for VC-4, where
        // the TU tab is not offered, so its heading has to be right there too.
        auto* au = Grid<CPointerAnalysisGrid>(Inner(tabs, POINTER_ANALYSIS), 0);
        auto* tu = Grid<CPointerAnalysisGrid>(Inner(tabs, POINTER_ANALYSIS), 1);
        ASSERT_TRUE(au && tu);
        EXPECT_EQ(Title(au->getRow(0)), c.auHeading);
        EXPECT_EQ(Title(tu->getRow(0)), c.tuHeading);
        EXPECT_STREQ(page.getPageTitle(), ">Home>SDH/SONET Tools>Pointer Tasks");
    }
}

TEST_F(PointerPage, TheLowOrderGridsHaveNoSsBitsRow)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    // These are the titles of the AU grid in order, without the heading. The TU grid is expected
    // to show the same list from its second entry on.
    const Titles analysis = {"SS Bits", "Pointer Value",       "LOP", "PJE", "NJE", "NDF", "Diff",
                             "Sum",     "Implied Offset [ppm]"};
    for (bool au : {true, false}) {
        SCOPED_TRACE(au ? "AU" : "TU");
        CPointerAnalysisGrid grid(0, au);
        Titles expected(au ? analysis.begin() : analysis.begin() + 1, analysis.end());
        Titles rows = Shown(grid, CPointerAnalysisGrid::ROWS);
        // Stops here on an empty list, because erasing the first element of an empty vector is
        // undefined.
        ASSERT_FALSE(rows.empty());
        rows.erase(rows.begin());  // the heading
        EXPECT_EQ(rows, expected);
        // The TU grid leaves a gap at index 1 and does not move its later rows up. Code that asks
        // for a row by index must therefore expect null there.
        EXPECT_EQ(grid.getRow(1) == nullptr, !au);
        CPointerGeneratorGrid generator(0, au);
        EXPECT_EQ(generator.getRow(1) == nullptr, !au);
        if (au) {
            EXPECT_EQ(Title(generator.getRow(1)), "SS Bits");
        }
    }
}

// The rows of the sequence types, from the table of the G.783 grid, and
// whether the generator grid warns.
struct SSequence {
    // The value written to the sequence type parameter of either direction.
    int type;
    const char* name;
    // The complete list in display order, compared as a whole, so an extra row fails as much as a
    // missing one.
    Titles g783;
};

// Only type 0 ends in a warning on the G.783 grid. The generator grid is the opposite: it warns
// for the eleven others and not for type 0.
const SSequence kSequences[] = {
    {0, "Basic", {"Sequence", "Adjustment", "Warning! Not applicable in Basic Sequence Mode"}},
    {1, "Single Alternating", {"Sequence", "Adjustment", "T1"}},
    {2, "Regular Add", {"Sequence", "Adjustment", "T2", "T3", "T4"}},
    {3, "Regular Cancel", {"Sequence", "Adjustment", "T2", "T4"}},
    {4, "Double Alternating", {"Sequence", "Adjustment", "T1", "T2"}},
    {5, "Burst", {"Sequence", "Adjustment", "N", "T2", "T4"}},
    {6, "Trans. Burst", {"Sequence", "Adjustment", "N", "T2", "T3", "T4"}},
    {7, "87/3", {"Sequence", "Adjustment", "T2"}},
    {8, "87/3 Add", {"Sequence", "Adjustment", "T2", "T3"}},
    {9, "87/3 Cancel", {"Sequence", "Adjustment", "T2"}},
    {10, "Periodic Add", {"Sequence", "Adjustment", "T2", "T3", "T4"}},
    {11, "Periodic Cancel", {"Sequence", "Adjustment", "T2", "T4"}},
};

// Both grids are built once for each direction and live through all twelve types. They have no
// window and no message is pumped, so their rows must follow the parameter without either.
TEST_F(PointerPage, EachSequenceTypeShowsItsRowsOnBothSettingGrids)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    const char* const warning = "Warning! Only applicable in Basic Sequence Mode";
    for (bool au : {true, false}) {
        CPointerGeneratorGrid generator(0, au);
        CPointerG783Grid g783(0, au);
        // Each direction has its own type parameter, so the AU grids are driven by one and the TU
        // grids by the other.
        CEnumParameter* type = au ? ppParamTxSdhAuPtrSeqType[0] : ppParamTxSdhTuPtrSeqType[0];
        for (const SSequence& s : kSequences) {
            SCOPED_TRACE(std::string(au ? "AU " : "TU ") + s.name);
            ASSERT_TRUE(Write(0, [&] { type->Write(s.type, 0); })) << m_engine->Refusal();
            EXPECT_EQ(Shown(g783, CPointerG783Grid::ROWS), s.g783);
            const Titles rows = Shown(generator, CPointerGeneratorGrid::ROWS);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front(), "Sequence");
            // The left side compares the text, not the pointers, as the last row is a std::string.
            // For Basic the warning must be absent, for example with type 0 both sides are false.
            EXPECT_EQ(rows.back() == warning, s.type != 0) << "the warning shows for every type but Basic";
        }
    }
}

// A press goes through three stages that are checked apart: the command leaves the flag alone,
// RunEvents() changes the flag but not the buttons, and Pump() then delivers the command that
// swaps them. Joining the last two calls would hide which stage did the work.
TEST_F(PointerPage, StartAndStopSwapOnlyOnceTheEngineHasSetTheFlag)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    for (bool au : {true, false}) {
        SCOPED_TRACE(au ? "AU" : "TU");
        CBoolParameter* generating = au ? ppParamTxSdhAuPtrGen[0] : ppParamTxSdhTuPtrGen[0];
        for (int kind : {POINTER_GENERATOR, POINTER_G783}) {
            SCOPED_TRACE(kind);
            std::unique_ptr<CPointerSettingGrid> grid;
            if (kind == POINTER_GENERATOR)
                grid.reset(new CPointerGeneratorGrid(0, au));
            else
                grid.reset(new CPointerG783Grid(0, au));
            // The window is needed here, unlike in the tests that only read rows: the buttons are
            // its children and the command that swaps them is posted to it.
            ASSERT_EQ(1, grid->createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_START));
            EXPECT_FALSE(ChildShown(grid.get(), CPointerSettingGrid::ID_STOP));

            grid->onCommand(CPointerSettingGrid::ID_START, 0, nullptr);
            // Pumped before the queue is run, to prove that handling the messages alone does not
            // start the generator.
            Pump();
            EXPECT_FALSE(generating->Read(0)) << "the event waits on the pointer queue";
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_START));
            m_engine->RunEvents();
            EXPECT_TRUE(generating->Read(0));
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_START)) << "until the watch's command arrives";
            Pump();
            EXPECT_FALSE(ChildShown(grid.get(), CPointerSettingGrid::ID_START));
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_STOP));

            grid->onCommand(CPointerSettingGrid::ID_STOP, 0, nullptr);
            // The same proof for Stop: with the messages handled and the queue not yet run, the
            // Stop button has to stay.
            Pump();
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_STOP));
            m_engine->RunEvents();
            Pump();
            EXPECT_FALSE(generating->Read(0));
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_START));
            EXPECT_FALSE(ChildShown(grid.get(), CPointerSettingGrid::ID_STOP));

            // The flag changed elsewhere (a remote line): the buttons follow.
            ASSERT_TRUE(Write(0, [&] { generating->Write(true, 0); }));
            Pump();
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_STOP));
            // Clearing the flag also prepares the next grid, which uses the same parameter and is
            // expected to open with Start shown.
            ASSERT_TRUE(Write(0, [&] { generating->Write(false, 0); }));
            Pump();
            EXPECT_TRUE(ChildShown(grid.get(), CPointerSettingGrid::ID_START));
        }
    }
}

TEST_F(PointerPage, TheStartHandedOnThroughThePageChangesNothingMore)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    CPointerSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CPointerSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
    CPointerTab& tabs = *page.getTabs();
    // The Generator tab is selected before the press, and the check of the window handle below
    // makes sure that its grid really has a window by then.
    tabs.onTabChangeNotify(3000 + POINTER_GENERATOR, 1);
    auto* grid = Grid<CPointerGeneratorGrid>(Inner(tabs, POINTER_GENERATOR), 0);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->getHwnd() != HWND_INVALID);
    // Messages left by opening the page and changing the tab are handled before the state is
    // saved, so that a difference found later can come only from the press.
    Pump();
    Taken();
    const std::string before = m_engine->Saved();
    grid->onCommand(CPointerSettingGrid::ID_START, 0, nullptr);
    Pump();
    // Compared before RunEvents(), because running the queue sets the generator flag.
    EXPECT_EQ(before, m_engine->Saved()) << "the page and the frame act on no Start";
    m_engine->RunEvents();
    EXPECT_TRUE(ppParamTxSdhAuPtrGen[0]->Read(0)) << "one firing, run by the queue";
    page.destroyWindow(0);
}

TEST_F(PointerPage, TheAnalysisShowsTheStandInsPointer)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    CPointerAnalysisGrid grid(0, true);
    ASSERT_EQ(m_engine->Server().Control("path 0 pointer 522 0"), "ok\n");
    m_engine->Pass(3);
    CGuiObject* value = grid.getRow(2);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(Title(value), "Pointer Value");
    testing::internal::CaptureStdout();
    // The row prints its title, a tab and its value to standard output. The comparison is exact,
    // so a line end or a unit added there would fail.
    value->onPrint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pointer Value\t522");

    // A loss of pointer while a measurement runs is counted in its row.
    CGuiObject* lop = grid.getRow(3);
    ASSERT_NE(lop, nullptr);
    EXPECT_EQ(Title(lop), "LOP");
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    // Read after the measurement has started and before the defect is set, so that only counts
    // made during this measurement can make the difference.
    const uint32_t before = ppResultSdhAuLopCnt[0]->Read(0);
    ASSERT_EQ(m_engine->Server().Control("path 0 defect au-lop 1"), "ok\n");
    m_engine->Pass(30);
    // The engine is not run on between this reading and the print below, so the row and the
    // parameter must give the same count. The count itself is not fixed, it only has to have
    // grown.
    const uint32_t after = ppResultSdhAuLopCnt[0]->Read(0);
    EXPECT_GT(after, before);
    testing::internal::CaptureStdout();
    lop->onPrint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "LOP\t" + std::to_string(after));
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
}

TEST_F(PointerPage, StartRunsTheAuSequencerAndStopTakesItsPlace)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    CPointerGeneratorGrid grid(0, true);
    ASSERT_EQ(1, grid.createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
    EXPECT_EQ(SequencerReset(), "1") << "held in reset before";
    grid.onCommand(CPointerSettingGrid::ID_START, 0, nullptr);
    // The press only queues the event. The sequencer leaves reset when the queue is run, so the
    // flag is asked for after this call, while Pump() serves the buttons.
    m_engine->RunEvents();
    Pump();
    EXPECT_EQ(SequencerReset(), "0") << "released: it runs";
    EXPECT_TRUE(ChildShown(&grid, CPointerSettingGrid::ID_STOP));
    EXPECT_FALSE(ChildShown(&grid, CPointerSettingGrid::ID_START));
    grid.onCommand(CPointerSettingGrid::ID_STOP, 0, nullptr);
    m_engine->RunEvents();
    Pump();
    EXPECT_TRUE(ChildShown(&grid, CPointerSettingGrid::ID_START));
    // The grid is a local object, so its window is closed while the object behind it still exists.
    grid.destroyWindow(0);
}

// Nothing is compared in this test: it passes by reaching its end while grids come and go under a
// flag that another thread keeps changing.
TEST_F(PointerPage, GridsBuiltAndDeletedWhileTheFlagTogglesAreNeverCalledAfterwards)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    std::atomic<bool> run{true};
    // The thread uses run by reference, so it has to be joined before this function returns. No
    // ASSERT may stand between here and the join: it would return early and destroy a joinable
    // thread, which ends the program.
    std::thread status([&] {
        bool on = false;
        while (run.load()) {
            on = !on;
            // Both flags change in one write, so grids of either direction are exposed to the
            // toggling.
            Write(0, [&] {
                ppParamTxSdhAuPtrGen[0]->Write(on, 0);
                ppParamTxSdhTuPtrGen[0]->Write(on, 0);
            });
        }
    });
    // Four passes cover every pairing: 0 is the AU generator grid, 1 the TU generator grid, 2 the
    // AU G.783 grid and 3 the TU one. The grid is deleted at the end of its pass while the thread
    // is still writing.
    for (int i = 0; i < 1000; ++i) {
        const bool au = i % 2 == 0;
        std::unique_ptr<CPointerSettingGrid> grid;
        if (i % 4 < 2)
            grid.reset(new CPointerGeneratorGrid(0, au));
        else
            grid.reset(new CPointerG783Grid(0, au));
        // One pass in ten also has a window, to which commands can be posted. These passes are all
        // even and so all AU: 0 and 20 take the generator grid, 10 and 30 the G.783 grid.
        if (i % 10 == 0) {
            grid->createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0);
            Pump();
        }
    }
    // The flag is cleared first, as the join would otherwise wait for ever. After the join no new
    // command can be posted, so the last Pump() sees all that are left.
    run = false;
    status.join();
    Pump();  // commands posted to windows already gone are dropped
    SUCCEED();
}

}  // namespace
