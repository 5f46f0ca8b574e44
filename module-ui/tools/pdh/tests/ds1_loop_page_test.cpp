// The DS1 Loop page: the grid's rows by loop type, its six name tables,
// the grid window over the client area, 0x2001 that refreshes it, and the
// tool box's loop-up and loop-down: the error box while measuring,
// otherwise the in-band progress box whatever the type; the box's start
// event, its poll and its stop fired once; the tool box's buttons by the
// loop flags.
#include "module-ui/tools/loop/CDs1LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/tools/pdh/CDs1LoopSetup.h"
#include "module-ui/tools/pdh/tests/support/LoopPagesTest.h"

#include "engine/blocks/sequence/SequenceParams.h"
#include "gui/framework/CToolBox.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

// Opens a new page for port 0 with loop type 0 before each test. The tests send commands straight
// to the page and then look at the popups, the grid rows and the status events that were fired.
class Ds1LoopPage : public LoopPages {
protected:
    void SetUp() override
    {
        LoopPages::SetUp();
        m_loop->Ds1Type(0, 0);
        m_page = std::make_unique<CDs1LoopSetup>(0);
        Open(m_page.get(), CDs1LoopSetup::PAGE_ID);
        // Called for its side effect: taking the fired events also empties the list, so a test
        // sees only the events of its own steps.
        m_loop->Fired();
    }
    void TearDown() override
    {
        // Popups opened from the page are closed while the page still exists; only then is it
        // destroyed, and the base fixture goes last.
        ClosePopups();
        m_page.reset();
        LoopPages::TearDown();
    }
    // Sends the command with code 0, as a button press, and pumps so that a box opened by it is
    // there when the test looks.
    void Press(int id)
    {
        EXPECT_EQ(m_page->onCommand(static_cast<unsigned>(id), 0, nullptr), 0);
        Pump();
    }
    // Null when the popup is of another class as well as when there is none, so a non-null result
    // also proves the type.
    CWexaDs1LoopInbandDetailsBox* Box(int id) { return dynamic_cast<CWexaDs1LoopInbandDetailsBox*>(Popup(id)); }
    std::vector<int> ShownRows()
    {
        std::vector<int> rows;
        for (int i = 0; i < CTxDs1LoopGrid::ROWS; ++i)
            if (m_page->getGrid()->isCreated(i))
                rows.push_back(i + 1);
        // Grid indexes start at 0 and the numbers returned at 1: a grid with indexes 0 and 2
        // created gives {1, 3}.
        return rows;
    }

    std::unique_ptr<CDs1LoopSetup> m_page;
};

// Row 1, the loop type, stays for each type, and the others change with it. HDSL Long is the one
// type with two further rows, wires and mode. Its value is 4 and USER's is 3, so the values do not
// follow the order of this table.
TEST_F(Ds1LoopPage, TheGridShowsTheTypeRowAndTheRowsOfTheTypeChosen)
{
    const struct {
        const char* type;
        int value;
        std::vector<int> rows;
    } cases[] = {
        {"Inband", 0, {1, 2}},       {"ESF FDL", 1, {1, 3}}, {"HDSL Short", 2, {1, 4}},
        {"HDSL Long", 4, {1, 5, 6}}, {"USER", 3, {1, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_loop->Ds1Type(0, c.value);
        // The parameter-changed notice refreshes the grid.
        EXPECT_EQ(m_page->onCommand(0, 0x2001, nullptr), 0);
        Pump();
        EXPECT_EQ(ShownRows(), c.rows);
    }
    // The titles are read for all rows although only rows 1 and 7 are shown after the last case:
    // getRow must return a row that is not created as well.
    const char* const labels[] = {"Loop Type", "Mode", "Mode", "Mode", "Wires", "Mode", "User"};
    for (int i = 0; i < CTxDs1LoopGrid::ROWS; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(m_page->getGrid()->getRow(i), nullptr);
        EXPECT_STREQ(m_page->getGrid()->getRow(i)->getTitle(), labels[i]);
    }
}

// With both flags cleared even the loop type row goes, so the list is empty and not {1}.
TEST_F(Ds1LoopPage, WithoutADs1TransmitLineNoRowShows)
{
    m_loop->Ds1Type(0, 0);
    Set(Loop().tx1m5Line.get(), false);
    Set(Loop().inband.get(), false);
    m_page->onCommand(0, 0x2001, nullptr);
    Pump();
    EXPECT_TRUE(ShownRows().empty());
}

// A name's index is the parameter's value, so the order of a table matters: "HDSL Long" stands
// last, at 4, after "USER" at 3. Sorting or regrouping the names would show the wrong one for a
// value.
TEST_F(Ds1LoopPage, TheNameTablesHoldTheNamesByValue)
{
    const struct {
        const char* table;
        std::vector<std::string> names;
    } cases[] = {
        {"sLoopTypeString", {"Inband", "ESF FDL", "HDSL Short", "USER", "HDSL Long"}},
        {"sLoopModeInbandString", {"CSU", "NIU FAC1", "NIU FAC2"}},
        {"sLoopModeFdlString", {"Line", "Payload"}},
        {"sLoopModeHdslShortString", {"NLOC", "NDU1", "NDU2", "NREM", "CREM", "CDU1", "CDU2", "CLOC"}},
        {"sLoopWiresHdslLongString", {"4-Wire", "2-Wire"}},
        {"sLoopModeHdslLongString", {"HTU-C", "H4R1", "H4R2", "H4R3", "HTU-R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Starts at -1 so that a count the function did not write cannot pass for a real size.
        int count = -1;
        const char* const* names = CTxDs1LoopGrid::names(c.table, &count);
        ASSERT_NE(names, nullptr);
        ASSERT_EQ(count, static_cast<int>(c.names.size()));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(names[i], c.names[i]) << i;
    }
    // An unknown table gives null, and the count pointer may be null too.
    EXPECT_EQ(CTxDs1LoopGrid::names("sNoSuchTable", nullptr), nullptr);
}

TEST_F(Ds1LoopPage, TheGridWindowCoversTheClientArea)
{
    RECT rc{0, 0, 0, 0};
    m_page->getClientRect(&rc);
    CWnd* grid = m_page->getChild(3103);
    ASSERT_EQ(grid, m_page->getGrid());
    RECT place{0, 0, 0, 0};
    grid->getWindowRect(&place);
    EXPECT_EQ(place.left, rc.left);
    EXPECT_EQ(place.top, rc.top);
    EXPECT_EQ(place.right - place.left, rc.right);
    EXPECT_EQ(place.bottom - place.top, rc.bottom - rc.top);
    char nav[32] = {};
    EXPECT_EQ(m_page->getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, "DS1 Loop");
    EXPECT_EQ(m_page->isWithToolBox(), 1);
    // The caller owns the tool box that allocToolBox returns, so it is held in a unique_ptr.
    std::unique_ptr<CToolBox> box(m_page->allocToolBox());
    ASSERT_NE(dynamic_cast<CDs1LoopToolBox*>(box.get()), nullptr);
    EXPECT_STREQ(box->getName(), "Ds1Looptoolbox");
}

// The measurement is refused before anything starts: there must be no box for either direction and
// no start event, only the error text.
TEST_F(Ds1LoopPage, WhileMeasuringTheLoopCommandsShowTheErrorAndOpenNoBox)
{
    Set((*m_board)[0].measure.get(), true);
    for (int id : {40381, 40382}) {
        SCOPED_TRACE(id);
        Press(id);
        EXPECT_EQ(ErrorText(), "A measurement is already in progress, Please stop this measurement first");
        EXPECT_EQ(Box(43009), nullptr);
        EXPECT_EQ(Box(43008), nullptr);
        EXPECT_TRUE(m_loop->Fired().empty());
        // The error box is closed so that the second command cannot pass on the text left by the
        // first.
        ClosePopups();
    }
}

TEST_F(Ds1LoopPage, LoopUpAndDownOpenTheInbandBoxWhateverTheType)
{
    const struct {
        int button, box;
        bool up;
        const char* title;
    } commands[] = {{40381, 43009, true, "Loop Up"}, {40382, 43008, false, "Loop down"}};
    // All five loop types are tried with both commands, because the type must not influence which
    // box opens.
    for (int type = 0; type < 5; ++type)
        for (const auto& c : commands) {
            SCOPED_TRACE(std::to_string(type) + " " + c.title);
            m_loop->Ds1Type(0, type);
            Press(c.button);
            CWexaDs1LoopInbandDetailsBox* box = Box(c.box);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isUp(), c.up);
            char title[32] = {};
            box->getCaption(title, sizeof title);
            EXPECT_STREQ(title, c.title);
            EXPECT_EQ(Popup(43000), nullptr);
            const std::vector<CStatusEvent*> fired = m_loop->Fired();
            ASSERT_EQ(fired.size(), 1u);
            // Events are compared by pointer, so it must be the start event of the right direction
            // and not merely one event.
            EXPECT_EQ(fired[0], c.up ? Loop().ds1UpStart.get() : Loop().ds1DownStart.get());
            ClosePopups();
            // Closing the box may fire an event of its own; it is dropped here so that the next
            // command again finds exactly one.
            m_loop->Fired();
        }
}

// A cleared start or stop event must not keep the box from opening; the open and the close then
// simply fire nothing.
TEST_F(Ds1LoopPage, WithoutTheSequencesEventsTheBoxFiresNothing)
{
    m_loop->Clear(ppDs1LoopInbandUpStatusTrigStart, 0);
    m_loop->Clear(ppDs1LoopInbandUpStatusTrigStop, 0);
    Press(40381);
    EXPECT_NE(Box(43009), nullptr);
    ClosePopups();
    EXPECT_TRUE(m_loop->Fired().empty());
}

// The page accepts these ids, since Press expects 0, but opens no popup and fires no event for
// them.
TEST_F(Ds1LoopPage, OtherToolBoxCommandsDoNothing)
{
    for (int id : {40383, 40384, 40385, 40386, 40387, 40388}) {
        SCOPED_TRACE(id);
        Press(id);
        EXPECT_EQ(Popup(0), nullptr);
        EXPECT_TRUE(m_loop->Fired().empty());
    }
}

// ---- the progress box ----

TEST_F(Ds1LoopPage, TheBoxPollsEveryFiftyTicksAndStopsARunningSequenceOnce)
{
    Press(40381);
    CWexaDs1LoopInbandDetailsBox* box = Box(43009);
    ASSERT_NE(box, nullptr);
    // Drops the start event, so that the only event left to find later is the stop.
    m_loop->Fired();
    // The state is written first and then made valid, so the box's poll finds a valid value of 2.
    Loop().ds1State->Write(2, 0);
    Loop().ds1State->Validate(0);
    // 49 ticks and then one more pin the period to exactly 50; -1 is the state before the first
    // poll.
    Ticks(49);
    EXPECT_EQ(box->getLastState(), -1) << "no poll before 50 ticks";
    Ticks(1);
    EXPECT_EQ(box->getLastState(), 2);
    EXPECT_EQ(box->lines(), std::vector<std::string>{"Loop up in progress"});
    // The exit button closes the box under its own id with code 2 while the sequence is running.
    const std::vector<SClose> closes =
        ClosesDuring([&] { box->onCommand(CWexaDs1LoopDetailsBox::EXIT_ID, 0, nullptr); });
    EXPECT_EQ(closes, (std::vector<SClose>{{43009, 2}})) << "stopped while running";
    std::vector<CStatusEvent*> fired = m_loop->Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], Loop().ds1UpStop.get());
    // The box has already stopped the sequence on exit, so closing what is left must not fire the
    // stop again.
    ClosePopups();
    EXPECT_TRUE(m_loop->Fired().empty()) << "the stop goes once";
}

// Of the states 0 to 6 only 1 and 2 count as running. The box is closed from outside, not by its
// exit button, and must still stop a running sequence.
TEST_F(Ds1LoopPage, ABoxClosedOtherwiseWhileRunningStopsTheSequenceAndAFinishedOneDoesNot)
{
    const struct {
        int state;
        bool stops;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Press(40382);
        ASSERT_NE(Box(43008), nullptr);
        m_loop->Fired();
        Loop().ds1State->Write(c.state, 0);
        Loop().ds1State->Validate(0);
        // One full period lets the box poll the state just written; it would otherwise be closed
        // while still knowing nothing of it.
        Ticks(50);
        ClosePopups();
        const std::vector<CStatusEvent*> fired = m_loop->Fired();
        EXPECT_EQ(fired, c.stops ? std::vector<CStatusEvent*>{Loop().ds1DownStop.get()} : std::vector<CStatusEvent*>{});
    }
}

// ---- the tool box ----

TEST_F(Ds1LoopPage, TheToolBoxShowsItsButtonsByTheLoopFlags)
{
    const struct {
        int type;
        std::vector<int> shown;
    } cases[] = {
        // No loop direction nor arming on this board: only the types' buttons.
        {0, {}},
        {3, {40383}},
        {4, {40384, 40388}},
    };
    // All eight buttons are checked for each type, so one that is shown by mistake fails the test
    // as well as one that is missing.
    const int all[] = {40381, 40382, 40383, 40384, 40385, 40386, 40387, 40388};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_loop->Ds1Type(0, c.type);
        CDs1LoopToolBox box(0, "Ds1Looptoolbox", m_page.get());
        ASSERT_EQ(box.createWindow(0, 0, 200, 420, 777, m_frame, WS_VISIBLE, 0), 1);
        box.resetContent(-1);
        Pump();
        for (int id : all) {
            SCOPED_TRACE(id);
            CWnd* b = box.getChild(id);
            // Each button must exist for each type; the loop type only decides whether it is
            // visible.
            ASSERT_NE(b, nullptr);
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(b->isWindowVisible(0) != 0, expected);
        }
        // The window is destroyed before the local box object goes out of scope at the end of the
        // pass.
        box.destroyWindow(0);
    }
}

}  // namespace
