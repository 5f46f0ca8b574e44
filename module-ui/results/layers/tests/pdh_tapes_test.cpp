// The PDH and BERT ticker tapes on objects and an event store of the test's
// own: titles and labels, which rows each layer's flags give a strip, that
// an event marks only its own row on every tape, and an alarm growing to
// the present until it ends.
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace layertest;
using Flags = std::vector<CBoolParameter**>;

// Builds tapes on one shared event store and asks them for their labels, their valid rows and
// their marked cells, mostly without opening a window. A test sets the flags, puts events and the
// elapsed time in place, and then makes a tape or refreshes one with updateResult. Tapes made
// through All() live in the fixture, the others in the test itself.
class PdhTapes : public widgetstest::FrameFixture {
protected:
    void TearDown() override
    {
        // The kept tapes go first, while the event store they point to and whatever the base
        // fixture tears down are still there.
        m_tapes.clear();
        widgetstest::FrameFixture::TearDown();
    }
    // Ties any tape class to this fixture's event store, so a test names nothing but the class.
    template <class TTape>
    STape Make()
    {
        return MakeTape<TTape>(m_events);
    }
    void Set(const Flags& on)
    {
        // Starting from all flags off makes each list of flags complete in itself.
        for (CBoolParameter** array : kPdhFlags)
            ASSERT_TRUE(m_objects.Set(array, false));
        for (CBoolParameter** array : on)
            ASSERT_TRUE(m_objects.Set(array, true));
    }
    // Every PDH and BERT tape, the two DS2 tapes after the DS3 ones.
    std::vector<STape>& All()
    {
        // Each call drops the earlier tapes and builds new ones, so pointers and references into
        // the previous set no longer hold.
        m_tapes.clear();
        // The order is a contract: the expected titles and the tape numbers in the event table are
        // positions in this vector, from 0 for E4 through 3 for E1 to 9 for BERT.
        m_tapes.push_back(Make<CE4TickerTape>());
        m_tapes.push_back(Make<CE3TickerTape>());
        m_tapes.push_back(Make<CE2TickerTape>());
        m_tapes.push_back(Make<CE1TickerTape>());
        m_tapes.push_back(Make<CDs3AlTickerTape>());
        m_tapes.push_back(Make<CDs3ErrTickerTape>());
        m_tapes.push_back(Make<CDs2AlTickerTape>());
        m_tapes.push_back(Make<CDs2ErrTickerTape>());
        m_tapes.push_back(Make<CDs1TickerTape>());
        m_tapes.push_back(Make<CBertTickerTape>());
        return m_tapes;
    }

    CLayerObjects m_objects;
    CLayerStore m_events;
    // Declared after m_events, so the tapes would also be destroyed before it if they were still
    // here at the end.
    std::vector<STape> m_tapes;
};

TEST_F(PdhTapes, EachTapeHasItsTitleAndShortLabelsInBothNamings)
{
    // Entry i belongs to tape i of All(), and the loop runs over the tapes, so a tape added there
    // needs an entry here at the same place. Tapes have no title or ET row: label 0 is row 0,
    // which makes LOS row 0 here and row 2 in the grids.
    const struct {
        std::string title;
        std::vector<std::string> labels;
    } expected[] = {
        {"E4 Alarms/Errors", {"LOS", "AIS", "LOF", "RDI", "FAS"}},
        {"E3 Alarms/Errors", {"LOS", "AIS", "LOF", "RDI", "CODE", "FAS"}},
        {"E2 Alarms/Errors", {"LOS", "AIS", "LOF", "RDI", "CODE", "FAS"}},
        {"E1 Alarms", {"LOS", "CODE", "AIS", "LOF", "LOMF", "FAS", "CRC", "RDI", "REI"}},
        {"DS3 Alarms", {"LOS", "AIS", "LOF", "OOF", "IDLE", "YELL"}},
        {"DS3 Errors", {"CODE", "FAS", "MFAS", "CPAR", "PAR", "REI"}},
        {"DS2 Alarms", {"AIS", "LOF", "OOF", "IDLE", "YELL"}},
        {"DS2 Errors", {"FAS", "MFAS"}},
        {"DS1 Alarms", {"LOS", "CODE", "AIS", "LOF", "YELL", "FAS", "CRC"}},
        {"BERT Alarms/Errors", {"LSS", "BIT"}},
    };
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        // The same texts are expected with the flag on and off, unlike the grids, whose DS1 to DS3
        // titles change.
        Set(sonet ? Flags{ppParamSonetMode} : Flags{});
        std::vector<STape>& tapes = All();
        for (size_t i = 0; i < tapes.size(); ++i) {
            SCOPED_TRACE(expected[i].title);
            EXPECT_EQ(expected[i].title, tapes[i].tape->getName());
            EXPECT_EQ(expected[i].labels, Labels(tapes[i]));
        }
    }
}

TEST_F(PdhTapes, EachLayersFlagsGiveItsRowsAStrip)
{
    // Row numbers count from the first label. Without CRC-4 the E1 tape loses LOMF at 4, CRC at 6
    // and REI at 8, which leaves {0, 1, 2, 3, 5, 7}. Inside E4 it loses LOS at 0 and CODE at 1
    // instead, since those need the line flag. An empty list, as for unframed DS2 errors, means
    // that no row gets a strip.
    struct SCase {
        const char* what;
        std::function<STape()> make;
        Flags flags;
        std::vector<int> shown;
    } cases[] = {
        {"E1 line with CRC-4",
         [&] { return Make<CE1TickerTape>(); },
         {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed, ppParamRx2MCrc},
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"E1 framed without CRC-4: no LOMF, CRC, REI",
         [&] { return Make<CE1TickerTape>(); },
         {ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed},
         {0, 1, 2, 3, 5, 7}},
        {"E1 inside E4: no LOS, no CODE",
         [&] { return Make<CE1TickerTape>(); },
         {ppParamRx140mLine, ppParamRxContains140m, ppParamRx140MFramed, ppParamRxContains2m, ppParamRx2MFramed,
          ppParamRx2MCrc},
         {2, 3, 4, 5, 6, 7, 8}},
        {"E4 line: LOS and no CODE row",
         [&] { return Make<CE4TickerTape>(); },
         {ppParamRx140mLine, ppParamRxContains140m, ppParamRx140MFramed, ppParamRxContains2m},
         {0, 1, 2, 3, 4}},
        {"E3 inside E4",
         [&] { return Make<CE3TickerTape>(); },
         {ppParamRxContains34m, ppParamRx34MFramed},
         {1, 2, 3, 5}},
        {"E2 line unframed", [&] { return Make<CE2TickerTape>(); }, {ppParamRx8mLine, ppParamRxContains8m}, {0, 1, 4}},
        {"DS1 line without CRC",
         [&] { return Make<CDs1TickerTape>(); },
         {ppParamRx1m5Line, ppParamRxContains1m5, ppParamRx1M5Framed},
         {0, 1, 2, 3, 4, 5}},
        {"DS2 framed",
         [&] { return Make<CDs2AlTickerTape>(); },
         {ppParamRxContains6m, ppParamRx6MFramed},
         {0, 1, 2, 3, 4}},
        {"DS2 unframed errors", [&] { return Make<CDs2ErrTickerTape>(); }, {ppParamRxContains6m}, {}},
        {"DS3 alarms on the line",
         [&] { return Make<CDs3AlTickerTape>(); },
         {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed},
         {0, 1, 2, 3, 4, 5}},
        {"DS3 errors, M13: no CPAR, no REI",
         [&] { return Make<CDs3ErrTickerTape>(); },
         {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed},
         {0, 1, 2, 4}},
        {"DS3 errors, C-bit",
         [&] { return Make<CDs3ErrTickerTape>(); },
         {ppParamRx45mLine, ppParamRxContains45m, ppParamRx45MFramed, ppParamRx45MCBit},
         {0, 1, 2, 3, 4, 5}},
        {"BERT with no flag", [&] { return Make<CBertTickerTape>(); }, {}, {0, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags have to be in place before c.make() runs below.
        Set(c.flags);
        EXPECT_EQ(c.shown, Shown(c.make()));
    }
}

TEST_F(PdhTapes, OnAFramedE1WithoutCrc4TheTapeHidesLomfWhileTheGridShowsIt)
{
    Set({ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed});
    STape t = Make<CE1TickerTape>();
    ASSERT_EQ(1, t.tape->createWindow(0, 0, 520, 300, 4321, m_frame, WS_VISIBLE, 0));
    CE1AlResults grid(0);
    // The grid is placed below the tape, at 300, with an id of its own, so both windows can be up
    // together.
    ASSERT_EQ(1, grid.createWindow(0, 300, 400, 180, 4322, m_frame, WS_VISIBLE, 0));
    pump();
    // The same alarm has different indexes: row 5 in the grid, which counts title and ET, and row
    // 4 on the tape.
    EXPECT_EQ("LOMF", std::string(grid.getRow(5)->getTitle()));
    EXPECT_TRUE(grid.isCreated(5));
    EXPECT_EQ("LOMF", std::string(t.row(4)->getRowTitle()));
    EXPECT_FALSE(t.row(4)->isValid());
    // Strips stack without a gap: FAS, two rows under LOF, sits one strip below it.
    int lofTop = 0, fasTop = 0, x = 0;
    ClientToScreen(t.row(3)->getHwnd(), &x, &lofTop);
    // ClientToScreen adds the window's position to the values passed in, so x is set back to zero;
    // it is not used otherwise.
    x = 0;
    ClientToScreen(t.row(5)->getHwnd(), &x, &fasTop);
    // A strip is 20 pixels high. If the hidden LOMF row kept its place between LOF and FAS, the
    // difference would be 40.
    EXPECT_EQ(20, fasTop - lofTop);
    grid.destroyWindow(0);
    t.tape->destroyWindow(0);
}

TEST_F(PdhTapes, EachEventIdMarksOnlyItsRow)
{
    // Layers, framing, CRC and C-bit are on for all tapes at once, so an event has the chance to
    // mark a wrong tape. The line flags are off, which hides the LOS and CODE rows; no id in the
    // table expects one of them.
    Set({ppParamRxContains2m, ppParamRxContains8m, ppParamRxContains34m, ppParamRxContains140m, ppParamRxContains1m5,
         ppParamRxContains6m, ppParamRxContains45m, ppParamRx2MFramed, ppParamRx8MFramed, ppParamRx34MFramed,
         ppParamRx140MFramed, ppParamRx1M5Framed, ppParamRx6MFramed, ppParamRx45MFramed, ppParamRx2MCrc,
         ppParamRx1M5Crc, ppParamRx45MCBit});
    // The present is 60 s, well past the event at 2 s, so its cells are already in the past.
    m_events.elapsed.Write(60u, 0);
    // (event id, alarm, tape in All()'s order, row); 1002 has no row.
    const struct {
        // For id 700 the entry reads: an alarm, on tape 3 (E1), in row 2 (AIS). A tape of -1 says
        // that nothing may be marked.
        int id;
        bool alarm;
        int tape, row;
    } cases[] = {
        {500, true, 0, 1},   {501, true, 0, 2},   {502, true, 0, 3},    {503, false, 0, 4}, {600, true, 1, 1},
        {601, true, 1, 2},   {602, true, 1, 3},   {603, false, 1, 5},   {700, true, 3, 2},  {701, true, 3, 3},
        {702, true, 3, 4},   {703, true, 3, 7},   {704, false, 3, 5},   {705, false, 3, 6}, {706, false, 3, 8},
        {900, true, 4, 1},   {901, true, 4, 2},   {902, true, 4, 3},    {903, true, 4, 4},  {904, true, 4, 5},
        {905, false, 5, 2},  {906, false, 5, 1},  {907, false, 5, 3},   {908, false, 5, 4}, {909, false, 5, 5},
        {1000, true, 8, 2},  {1001, true, 8, 3},  {1002, true, -1, -1}, {1003, true, 8, 4}, {1004, false, 8, 5},
        {1005, false, 8, 6}, {1100, true, 2, 1},  {1101, true, 2, 2},   {1102, true, 2, 3}, {1103, false, 2, 5},
        {1200, true, 6, 0},  {1201, true, 6, 1},  {1202, true, 6, 2},   {1203, true, 6, 3}, {1204, true, 6, 4},
        {1205, false, 7, 1}, {1206, false, 7, 0}, {800, true, 9, 0},    {801, false, 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Times are in tenths of a second: 20 is 2 s and a length of 30 is 3 s. The casts give
        // both branches of the conditional the common type CEvent*.
        CEvent* e = c.alarm ? static_cast<CEvent*>(new CEventAlarm(c.id, 20, 30))
                            : static_cast<CEvent*>(new CUint32Event(c.id, 20, 4));
        // The store has to hold this event alone, since one left from the round before would
        // appear as a second pair in marked.
        m_events.Measure({e});
        // New tapes for each id, built once the event is stored, keep marks of earlier ids out of
        // the result.
        std::vector<STape>& tapes = All();
        const std::vector<std::pair<int, int>> marked = Marked(tapes);
        if (c.tape < 0) {
            EXPECT_TRUE(marked.empty());
            continue;
        }
        // Comparing the full list checks the right row and, at the same time, that no other row of
        // the ten tapes is marked.
        EXPECT_EQ((std::vector<std::pair<int, int>>{{c.tape, c.row}}), marked);
        // An alarm of 3 s from 2 s on covers cells 2 to 5; an error second marks its cell.
        EXPECT_EQ(c.alarm ? "2-5" : "2-3", Runs(tapes[static_cast<size_t>(c.tape)].row(c.row)));
    }
}

TEST_F(PdhTapes, AnOpenAlarmGrowsToThePresentAndStopsAtItsEnd)
{
    Set({ppParamRx2mLine, ppParamRxContains2m, ppParamRx2MFramed});
    STape t = Make<CE1TickerTape>();
    // Id 701 is LOF, row 3 of the E1 tape. It starts at 30 tenths, which is cell 3, and has no end
    // yet.
    m_events.Measure({new CEventStartStop(701, 30, true)});
    for (uint32_t seconds : {4u, 5u, 6u}) {
        SCOPED_TRACE(seconds);
        // The time is written first, because updateResult draws the open alarm up to the elapsed
        // time it finds: at 4 s the run is 3-4, at 6 s it is 3-6.
        m_events.elapsed.Write(seconds, 0);
        t.tape->updateResult();
        EXPECT_EQ("3-" + std::to_string(seconds), Runs(t.row(3)));
    }
    // Add puts the end into the running measurement beside the start. At 65 tenths it falls into
    // cell 6.
    m_events.Add({new CEventStartStop(701, 65, false)});
    // Two refreshes after the end, one just past it and one after a jump, must both leave the run
    // alone; a still open alarm would read 3-7 and then 3-12.
    for (uint32_t seconds : {7u, 12u}) {
        m_events.elapsed.Write(seconds, 0);
        t.tape->updateResult();
    }
    EXPECT_EQ("3-6", Runs(t.row(3))) << "stopped at the alarm's end";
    EXPECT_EQ("", Runs(t.row(2))) << "AIS untouched";
}

}  // namespace
