// The module's LEDs: one LED's state by the first rule that applies, and the
// module's summary in this program's port set of the chassis panel (the
// stand-in's segment), written by each update and put back to 1 when the
// LED object goes.
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/tests/support/ClientTestSupport.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/hw/ModuleGlobals.h"
#include "module-ui/aux-pages/BrennLed.h"
#include "module-ui/aux-pages/tests/support/Planted.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using auxtest::CPlantedSlot;
using auxtest::plant;
using clienttest::ClientFixture;

// The rows together fix a precedence: a set current gives 3, else a set history gives 4, else a
// clean current gives 2, else 1. Suppression on a valid current takes that entry out, its history
// included. On a current that is not valid it has no effect, so the history still gives 4.
TEST(BrennLedRules, OneLedTakesTheFirstRuleThatApplies)
{
    // Declared first because the results below are built with its address, and locals are
    // destroyed in reverse order.
    CResultManager results;
    // Two entries, each an array of both ports.
    CBoolResult a0(&results, "A:CUR", false), a1(&results, "A1:CUR", false);
    CBoolResult b0(&results, "B:CUR", false), b1(&results, "B1:CUR", false);
    CHistoryBoolResult ha0(&results, "A:HIST"), ha1(&results, "A1:HIST");
    CHistoryBoolResult hb0(&results, "B:HIST"), hb1(&results, "B1:HIST");
    CBoolResult* const curA[2] = {&a0, &a1};
    CBoolResult* const curB[2] = {&b0, &b1};
    CHistoryBoolResult* const histA[2] = {&ha0, &ha1};
    CHistoryBoolResult* const histB[2] = {&hb0, &hb1};
    // An entry is an array indexed by port, and a null entry ends the table, so no count is
    // passed.
    const CBrennLed::CCurrentEntry current[] = {curA, curB, nullptr};
    const CBrennLed::CHistoryEntry history[] = {histA, histB, nullptr};
    // -1 not valid, 0 clear, 1 set; the second entry's current may be suppressed.
    const struct {
        const char* what;
        // Read in pairs: current and history of the first entry, then of the second. In "history
        // with a valid clean current", 0, -1, 0, 1 has two clean currents, yet the second history
        // wins with 4.
        int curA, histA, curB, histB;
        bool suppressedB;
        int state;
    } cases[] = {
        {"nothing valid", -1, -1, -1, -1, false, 1},
        {"valid and clean", 0, -1, -1, -1, false, 2},
        {"all clean", 0, 0, 0, 0, false, 2},
        {"valid and set", 0, 0, 1, 0, false, 3},
        {"set now and before", 1, 1, 0, 0, false, 3},
        {"a suppressed result beside a clean one", 0, 0, 0, 0, true, 2},
        {"held by a higher alarm: suppressed alone", -1, -1, 0, -1, true, 1},
        {"a set result that a higher alarm suppresses", -1, -1, 1, -1, true, 1},
        {"history only", -1, -1, -1, 1, false, 4},
        {"history of the first", -1, 1, -1, -1, false, 4},
        {"history with a valid clean current", 0, -1, 0, 1, false, 4},
        {"suppressed but not valid", -1, -1, -1, 1, true, 4},
        {"the history of a result a higher alarm holds", -1, -1, 0, 1, true, 1},
        {"held history beside a clean result", 0, -1, 0, 1, true, 2},
        {"held history beside another's history", -1, 1, 0, 1, true, 4},
        {"a set result that is not valid", -1, -1, -1, -1, false, 1},
    };
    // The table runs once per port, which shows that the port argument picks the array element in
    // both tables.
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "port " << port << ": " << c.what);
            // The four results of the tested port are planted anew for each row, so nothing
            // carries over from the row before.
            plant(curA[port], c.curA);
            plant(histA[port], c.histA);
            plant(curB[port], c.curB, c.suppressedB);
            plant(histB[port], c.histB);
            // The other port's results say the opposite: they are never read.
            plant(curA[1 - port], 1);
            plant(histA[1 - port], 1);
            // Both functions must return the same state for the same tables. The null first
            // argument leaves the returned state as the thing to check.
            EXPECT_EQ(CBrennLed::SetLed(nullptr, 40201, current, history, port), c.state);
            EXPECT_EQ(CBrennLed::SetLedBlocked(nullptr, 40201, current, history, port), c.state);
        }
    // An empty table has nothing valid.
    const CBrennLed::CCurrentEntry noCurrent[] = {nullptr};
    const CBrennLed::CHistoryEntry noHistory[] = {nullptr};
    EXPECT_EQ(CBrennLed::SetLed(nullptr, 40201, noCurrent, noHistory, 0), 1);
}

// kesta-daemons with a panel whose board in slot 2 has this program's port
// set (application 3) first; the root client attached the segment.
class BrennLedPanel : public ClientFixture {
protected:
    std::vector<std::string> daemonArgs() const override { return {"--panel"}; }
    std::vector<std::string> scenario() const override
    {
        // The seeded status 7 is none of the values the summary writes in these tests (1, 2 or 3),
        // so reading "ok 7" later shows that nothing was written.
        return {"board 2 4 SNUJ000000000003", "portset 2 0 3 status 7", "panel-valid 1"};
    }
    void SetUp() override
    {
        ClientFixture::SetUp();
        // Must equal the application number 3 in the scenario's port set. With another number Init
        // finds no port set, as a test below relies on.
        CKestaClient::g_iAppIndex = 3;
        m_root = startRoot(0);
        ASSERT_NE(lumo_panel_client(), nullptr);
        // Both ports start as not valid, so a test sees just the alarms it plants itself.
        for (CBoolResult* r : {&m_los0, &m_los1})
            plant(r, -1);
        for (CBoolResult* r : {&m_hist0, &m_hist1})
            plant(r, -1);
    }
    void TearDown() override
    {
        // The test mode and the application index are globals shared with the other tests of the
        // process, so both are put back here. The root client is cleaned and released before the
        // base fixture ends.
        g_nTestMode = m_savedMode;
        CKestaClient::g_iAppIndex = 0;
        if (m_root)
            m_root->cleanOBJ();
        m_root.reset();
        ClientFixture::TearDown();
    }
    // Asks the daemons for the status of slot 2, port set 0, so the value checked comes from
    // outside the LED object.
    std::string status() { return m_daemons->Command("portstatus 2 0"); }

    std::unique_ptr<CProbeClient> m_root;
    int m_savedMode = g_nTestMode;
    // Member order matters: the results take the manager's address and the planted slots take the
    // results' addresses. Destruction runs in reverse, so the slots go while their results still
    // exist.
    CResultManager m_results;
    CBoolResult m_los0{&m_results, "LOS:CUR", false}, m_los1{&m_results, "LOS1:CUR", false};
    CHistoryBoolResult m_hist0{&m_results, "LOS:HIST"}, m_hist1{&m_results, "LOS1:HIST"};
    // The Signal LED's results of both ports, the test's own.
    CPlantedSlot<CBoolResult> m_cur0{ppResultLosCur, 0, &m_los0}, m_cur1{ppResultLosCur, 1, &m_los1};
    CPlantedSlot<CHistoryBoolResult> m_hst0{ppResultLosHist, 0, &m_hist0}, m_hst1{ppResultLosHist, 1, &m_hist1};
};

TEST_F(BrennLedPanel, EachUpdateWritesTheSummaryAndTheEndPutsBackOne)
{
    EXPECT_EQ(status(), "ok 7");
    // Held by pointer so that the object can be destroyed in the middle of the test and the status
    // read afterwards.
    auto leds = std::make_unique<CBrennLed>();
    leds->Update(nullptr);
    EXPECT_EQ(status(), "ok 7") << "nothing before Init";
    leds->Init();
    ASSERT_NE(leds->getPortSet(), nullptr);
    g_nTestMode = 0;
    // The summary is coarser than a single LED: a history alarm gives 3, not 4, and nothing valid
    // gives 2, not 1. The second port counts in mode 2 and is ignored in mode 0, as the two rows
    // with the same alarm on it show.
    const struct {
        const char* what;
        int los0, hist0, los1, hist1;
        int mode;
        const char* status;
    } cases[] = {
        {"nothing valid", -1, -1, -1, -1, 0, "ok 2"},
        {"clear", 0, 0, -1, -1, 0, "ok 2"},
        {"loss of signal", 1, 1, -1, -1, 0, "ok 3"},
        {"cleared, in its history", 0, 1, -1, -1, 0, "ok 3"},
        {"port 2 outside the dual mode", 0, 0, 1, 1, 0, "ok 2"},
        {"port 2 in the dual mode", 0, 0, 1, 1, 2, "ok 3"},
        {"port 2's history in the dual mode", 0, 0, 0, 1, 2, "ok 3"},
        {"both clear in the dual mode", 0, 0, 0, 0, 2, "ok 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant(&m_los0, c.los0);
        plant(&m_hist0, c.hist0);
        plant(&m_los1, c.los1);
        plant(&m_hist1, c.hist1);
        // Set before Update, because the same planted results give a different summary in another
        // mode.
        g_nTestMode = c.mode;
        leds->Update(nullptr);
        EXPECT_EQ(status(), c.status);
    }
    leds.reset();
    EXPECT_EQ(status(), "ok 1") << "no state once the LEDs go";
}

TEST_F(BrennLedPanel, AnotherProgramsPortSetIsNeverTouched)
{
    // Changed after SetUp started the root client with 3, so the segment is attached but holds no
    // port set for this index.
    CKestaClient::g_iAppIndex = 4;
    {
        CBrennLed leds;
        leds.Init();
        EXPECT_EQ(leds.getPortSet(), nullptr);
        // With a port set of its own, this alarm would make Update write 3.
        plant(&m_los0, 1);
        leds.Update(nullptr);
        EXPECT_TRUE(leds.isInitialised());
    }
    // Read after the LED object has gone, so it covers the destructor too, which would otherwise
    // have left 1.
    EXPECT_EQ(status(), "ok 7");
}

TEST(BrennLedNoPanel, WithoutAPanelClientOnlyTheMenuLedsAreSet)
{
    // Guards the precondition: a panel client left behind by an earlier test in the same process
    // would make the checks below meaningless.
    ASSERT_EQ(lumo_panel_client(), nullptr);
    CBrennLed leds;
    leds.Init();
    EXPECT_EQ(leds.getPortSet(), nullptr);
    EXPECT_EQ(leds.Update(nullptr), 0);
}

}  // namespace
