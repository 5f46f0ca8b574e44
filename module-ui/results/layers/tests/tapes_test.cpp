// The layer ticker tapes on objects and an event store of the test's own:
// titles and labels in both namings, which rows each receive structure
// shows, that an event marks only its own row, and an alarm growing to the
// present until it ends.
#include "module-ui/results/layers/COtnTickerTapes.h"
#include "module-ui/results/layers/CSdhTickerTapes.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace layertest;

// Every test gets its own engine objects on port 0 and its own event store. The usual order is to
// set the flags, build the tapes, feed events, update and read the rows.
class LayerTapes : public widgetstest::FrameFixture {
protected:
    void TearDown() override
    {
        // The kept tapes are destroyed before the base fixture takes down its part, so none of
        // them is left over for later member destruction.
        m_tapes.clear();
        widgetstest::FrameFixture::TearDown();
    }
    template <class TTape>
    STape Make()
    {
        // The tape receives pointers into m_events, so it must not outlive the fixture. Inside the
        // class this name hides the namespace's Make for grids.
        return MakeTape<TTape>(m_events);
    }
    void Flags(const std::vector<CBoolParameter**>& on)
    {
        // Clearing first keeps one case's flags from leaking into the next. A flag passed in `on`
        // has to be in this list, or it would stay set for later calls. A failed ASSERT leaves
        // only this function, not the test that called it.
        for (CBoolParameter** array : {ppParamSonetMode, ppParamRxSdhLine, ppParamRxSdhContains, ppParamRxSdhStm0e,
                                       ppParamRxSdhLp, ppParamRxSdhContainsLom, ppParamRxOtnLine, ppParamRxOtnFec})
            ASSERT_TRUE(m_objects.Set(array, false));
        for (CBoolParameter** array : on)
            ASSERT_TRUE(m_objects.Set(array, true));
    }
    // Every SDH and OTN tape of the port, in the ticker tab's order.
    std::vector<STape>& All()
    {
        // The tapes are rebuilt on each call, so references from an earlier call no longer hold.
        // The push order below fixes the indexes the tests use: 0 to 3 are the OTN tapes, 4 and 5
        // the section, 6 AU, 7 high path, 8 TU and 9 low path.
        m_tapes.clear();
        m_tapes.push_back(Make<COtuAlarmTickerTape>());
        m_tapes.push_back(Make<COtuErrorTickerTape>());
        m_tapes.push_back(Make<COduAlarmTickerTape>());
        m_tapes.push_back(Make<COduErrorTickerTape>());
        m_tapes.push_back(Make<CSdhAlarmTickerTape>());
        m_tapes.push_back(Make<CSdhErrorTickerTape>());
        m_tapes.push_back(Make<CAuTickerTape>());
        m_tapes.push_back(Make<CHpTickerTape>());
        m_tapes.push_back(Make<CTuTickerTape>());
        m_tapes.push_back(Make<CLpTickerTape>());
        return m_tapes;
    }

    // Members are destroyed in reverse order, so the tapes come last here: they point into
    // m_events.
    CLayerObjects m_objects;
    CLayerStore m_events;
    std::vector<STape> m_tapes;
};

TEST_F(LayerTapes, EachTapeIsTitledAndLabelledInTheNamingOfItsBuilding)
{
    // The tape is held as a function rather than an object, so it can be built after the case's
    // flags are set. The labels are in row order and their number is checked too, as whole vectors
    // are compared.
    struct SCase {
        const char* what;
        std::function<STape()> make;
        bool sonet;
        std::string title;
        std::vector<std::string> labels;
    } cases[] = {
        {"section alarms, SDH",
         [&] { return Make<CSdhAlarmTickerTape>(); },
         false,
         "SOH Alarms",
         {"LOS", "LOF", "OOF", "RS-TIM", "MS-AIS", "MS-RDI"}},
        {"section alarms, SONET",
         [&] { return Make<CSdhAlarmTickerTape>(); },
         true,
         "SONET Alarms",
         {"LOS", "LOF", "SEF", "TIM-S", "AIS-L", "RDI-L"}},
        {"section errors, SDH",
         [&] { return Make<CSdhErrorTickerTape>(); },
         false,
         "SOH Errors",
         {"CODE", "FAS", "B1", "B2", "MS-REI"}},
        {"section errors, SONET",
         [&] { return Make<CSdhErrorTickerTape>(); },
         true,
         "SONET Errors",
         {"CODE", "FAS", "S-BIP", "L-BIP", "REI-L"}},
        {"AU, SDH", [&] { return Make<CAuTickerTape>(); }, false, "AU Alarms/Errors", {"AU-AIS", "AU-LOP"}},
        {"AU, SONET", [&] { return Make<CAuTickerTape>(); }, true, "P Alarms/Errors", {"AIS-P", "LOP-P"}},
        {"high path, SDH",
         [&] { return Make<CHpTickerTape>(); },
         false,
         "High Path Alarms/Errors",
         {"HP-UNEQ", "HP-PLM", "HP-TIM", "HP-RDI", "B3", "HP-REI"}},
        {"high path, SONET",
         [&] { return Make<CHpTickerTape>(); },
         true,
         "P Alarms/Errors",
         {"UNEQ-P", "PLM-P", "TIM-P", "RDI-P", "P-BIP", "REI-P"}},
        {"TU, SDH", [&] { return Make<CTuTickerTape>(); }, false, "TU Alarms/Errors", {"TU-LOM", "TU-AIS", "TU-LOP"}},
        {"TU, SONET", [&] { return Make<CTuTickerTape>(); }, true, "VT Alarms/Errors", {"LOM", "AIS-V", "LOP-V"}},
        {"low path, SDH",
         [&] { return Make<CLpTickerTape>(); },
         false,
         "Low Path Alarms/Errors",
         {"LP-UNEQ", "LP-PLM", "LP-TIM", "LP-RDI", "LP-RFI", "LP-BIP", "LP-REI"}},
        {"low path, SONET",
         [&] { return Make<CLpTickerTape>(); },
         true,
         "VT Alarms/Errors",
         {"UNEQ-V", "PLM-V", "TIM-V", "RDI-V", "RFI-V", "V-BIP", "REI-V"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The naming is set before the tape is built, so the expectation does not depend on when
        // the tape reads the flag. SDH is simply the state with no flag on.
        Flags(c.sonet ? std::vector<CBoolParameter**>{ppParamSonetMode} : std::vector<CBoolParameter**>{});
        STape t = c.make();
        EXPECT_EQ(c.title, t.tape->getName());
        EXPECT_EQ(c.labels, Labels(t));
    }
}

TEST_F(LayerTapes, OtnTapesShowOneFormOfTextInBothNamings)
{
    // The expected texts stand outside any choice on `sonet`, so a tape that switched to SONET
    // wording would fail on the second pass.
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        Flags(sonet ? std::vector<CBoolParameter**>{ppParamSonetMode} : std::vector<CBoolParameter**>{});
        std::vector<STape>& tapes = All();
        // Converting to std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ("OTU Alarms", std::string(tapes[0].tape->getName()));
        EXPECT_EQ((std::vector<std::string>{"LOS", "LOF", "OOF", "LOM", "OOM", "AIS", "IAE", "BDI", "BIAE", "TIM"}),
                  Labels(tapes[0]));
        EXPECT_EQ("OTU Errors", std::string(tapes[1].tape->getName()));
        EXPECT_EQ((std::vector<std::string>{"FAS", "MFAS", "BIP", "BEI", "COR FEC", "UNC FEC"}), Labels(tapes[1]));
        EXPECT_EQ("ODU Alarms", std::string(tapes[2].tape->getName()));
        EXPECT_EQ((std::vector<std::string>{"AIS", "OCI", "LCK", "BDI", "TIM", "PLM"}), Labels(tapes[2]));
        EXPECT_EQ("ODU Errors", std::string(tapes[3].tape->getName()));
        EXPECT_EQ((std::vector<std::string>{"BIP", "BEI"}), Labels(tapes[3]));
    }
}

TEST_F(LayerTapes, EachReceiveStructureShowsItsRows)
{
    // `shown` holds row indexes in label order. With the low path flag but not the LOM one, the TU
    // tape gives {1, 2}, dropping row 0, TU-LOM, and the low path tape skips row 4, LP-RFI. The
    // FEC flag adds rows 4 and 5, COR FEC and UNC FEC, to the OTU errors.
    struct SCase {
        const char* what;
        std::function<STape()> make;
        std::vector<CBoolParameter**> flags;
        std::vector<int> shown;
    } cases[] = {
        {"section alarms on an SDH line",
         [&] { return Make<CSdhAlarmTickerTape>(); },
         {ppParamRxSdhLine, ppParamRxSdhContains},
         {0, 1, 2, 3, 4, 5}},
        {"SDH inside OTN: no LOS",
         [&] { return Make<CSdhAlarmTickerTape>(); },
         {ppParamRxOtnLine, ppParamRxSdhContains},
         {1, 2, 3, 4, 5}},
        {"section errors, optical", [&] { return Make<CSdhErrorTickerTape>(); }, {ppParamRxSdhContains}, {1, 2, 3, 4}},
        {"section errors, electrical STM-0",
         [&] { return Make<CSdhErrorTickerTape>(); },
         {ppParamRxSdhContains, ppParamRxSdhStm0e},
         {0, 1, 2, 3, 4}},
        {"TU-3: TU-AIS and TU-LOP only",
         [&] { return Make<CTuTickerTape>(); },
         {ppParamRxSdhContains, ppParamRxSdhLp},
         {1, 2}},
        {"TU-3: no LP-RFI",
         [&] { return Make<CLpTickerTape>(); },
         {ppParamRxSdhContains, ppParamRxSdhLp},
         {0, 1, 2, 3, 5, 6}},
        {"TU-12: every TU row",
         [&] { return Make<CTuTickerTape>(); },
         {ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxSdhContainsLom},
         {0, 1, 2}},
        {"OTU errors, FEC off", [&] { return Make<COtuErrorTickerTape>(); }, {ppParamRxOtnLine}, {0, 1, 2, 3}},
        {"OTU errors, FEC on",
         [&] { return Make<COtuErrorTickerTape>(); },
         {ppParamRxOtnLine, ppParamRxOtnFec},
         {0, 1, 2, 3, 4, 5}},
        {"OTU alarms", [&] { return Make<COtuAlarmTickerTape>(); }, {ppParamRxOtnLine}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Flags(c.flags);
        // The temporary tape lives until the end of the full expression, so Shown() reads it while
        // it exists. No events are needed, as only the flags decide here.
        EXPECT_EQ(c.shown, Shown(c.make()));
    }
}

TEST_F(LayerTapes, AnEventMarksOnlyTheRowOfItsIdOnEveryTape)
{
    // Every flag that Flags() resets is on except the SONET one, so the rows that depend on
    // receive structure are present on all ten tapes.
    Flags({ppParamRxSdhLine, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxSdhContainsLom, ppParamRxOtnLine,
           ppParamRxOtnFec, ppParamRxSdhStm0e});
    // The elapsed time is put well past the events, so their full extent lies in the past and the
    // runs do not depend on the present.
    m_events.elapsed.Write(60u, 0);
    struct SCase {
        const char* what;
        CEvent* event;
        // For MS-AIS, {4, 4} is the section alarm tape and its fifth label; for B2, {5, 3} is the
        // section error tape and its fourth.
        std::pair<int, int> marked;  // (tape in the ticker tab's order, row)
    } cases[] = {
        {"MS-AIS", new CEventAlarm(200, 20, 30), {4, 4}},          {"ODU BDI", new CEventAlarm(1318, 20, 30), {2, 3}},
        {"OTU BDI", new CEventAlarm(1307, 20, 30), {0, 7}},        {"OTU BIAE", new CEventAlarm(1306, 20, 30), {0, 8}},
        {"LP-RFI", new CEventAlarm(406, 20, 30), {9, 4}},          {"B2 errors", new CUint32Event(207, 20, 4), {5, 3}},
        {"ODU BEI errors", new CUint32Event(1321, 20, 4), {3, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new measurement and then builds new tapes, so marks of the previous
        // case must not appear.
        m_events.Measure({c.event});
        std::vector<STape>& tapes = All();
        // Comparing the complete list catches a missing mark and also a stray one on any other
        // tape or row.
        EXPECT_EQ((std::vector<std::pair<int, int>>{c.marked}), Marked(tapes));
        // A cell covers ten units of event time. The alarm starts at 20 and lasts 30, so it runs
        // from cell 20/10 = 2 to (20+30)/10 = 5; the error event at 20 marks cells 2 and 3. The
        // event is still read here after the log has received it.
        EXPECT_EQ(c.event->getType() == EVENT_ALARM ? "2-5" : "2-3",
                  Runs(tapes[static_cast<size_t>(c.marked.first)].row(c.marked.second)));
    }
}

TEST_F(LayerTapes, AnAlarmGrowsWithTheElapsedTimeUntilItsEnd)
{
    Flags({ppParamRxOtnLine});
    // One tape is kept through the whole test, because the growth of its run from update to update
    // is what is being checked.
    STape t = Make<COtuAlarmTickerTape>();
    // Only the start is logged, at time 30, so the alarm is open and its run begins in cell 3 of
    // row 1, LOF.
    m_events.Measure({new CEventStartStop(1300, 30, true)});
    for (uint32_t seconds : {4u, 5u, 6u}) {
        SCOPED_TRACE(seconds);
        // The elapsed time must be written before the update, which draws the open alarm up to it:
        // at 4 the run is "3-4", at 6 it is "3-6".
        m_events.elapsed.Write(seconds, 0);
        t.tape->updateResult();
        EXPECT_EQ("3-" + std::to_string(seconds), Runs(t.row(1)));
    }
    // Add() and not Measure(), since the end belongs to the running measurement. Time 65 falls in
    // cell 6, the last one marked.
    m_events.Add({new CEventStartStop(1300, 65, false)});
    // Two more updates beyond the end, the second several cells on, show that the run no longer
    // follows the elapsed time.
    for (uint32_t seconds : {7u, 12u}) {
        m_events.elapsed.Write(seconds, 0);
        t.tape->updateResult();
    }
    EXPECT_EQ("3-6", Runs(t.row(1))) << "stopped at the alarm's end";
    EXPECT_EQ("", Runs(t.row(2)));
}

}  // namespace
