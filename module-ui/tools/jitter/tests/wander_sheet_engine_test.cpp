// The wander page over the whole engine in the jitter test mode on an STM-1
// optical line: entry and close switch the wander mode through the setup
// thread, the setup grid shows the Duration row only in the timed mode and
// only the active rate's save entries, the rate and file name only while
// saving, and the 1.5 Mbit/s reference's termination choices write the
// engine's TERM, MON and HIZ; the page made and deleted on either port of
// the dual engine, measuring or stopped.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiTimeLabels.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace modesetuptest;

namespace {

// Setup entries: the duration row, the SDH rate's save, rate and file name,
// the 1.5 Mbit/s reference's termination.
constexpr int kDuration = 8;
// Shown() scans 9 to 23, that is kFirstSave to kSdhSave + 2, so a save entry of an inactive rate
// turning up is caught as well.
constexpr int kFirstSave = 9;
constexpr int kSdhSave = 21;
constexpr int kTermination1M5 = 5;
// The engine's values: "CONT", "TIMED"; "1M5:DATA" of the reference kinds,
// which takes the balanced port.
constexpr int kManual = 0, kTimed = 1;
constexpr int k1M5Data = 2, kBalanced = 1;

// Each test starts with the page open on port 0 and its entry run finished, and the page is
// deleted before the frame it is a child of.
class WanderSheetEngine : public SetupFrame {
protected:
    WanderSheetEngine() : SetupFrame(1, kJitterTestMode) {}
    void SetUp() override
    {
        SetupFrame::SetUp();
        // The lines are set to STM-1 before the page is made, since the save test expects the
        // entries of an SDH line from its first refresh on.
        ASSERT_TRUE(Line(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"));
        ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
        m_sheet = std::make_unique<CWanderMeasSheet>(0);
        ASSERT_EQ(1, m_sheet->createWindow(0, 0, 800, 380, 41212, m_frame, WS_VISIBLE, 0));
        // Making the window only sets the entry off; the wander mode turns on while messages are
        // pumped. The second wait is needed too, or a test would begin with the wait box still
        // open.
        ASSERT_TRUE(PumpUntil([] { return ppParamWander[0]->Read(0); })) << "the entry run";
        ASSERT_TRUE(PumpUntil([&] { return BoxTags().empty(); }));
    }
    void TearDown() override
    {
        m_sheet.reset();
        SetupFrame::TearDown();
    }
    // Gives the page its change notice: after a transaction the grid keeps its old rows until this
    // command arrives. The pump then lets work the page has posted finish.
    void Refresh()
    {
        m_sheet->onCommand(0, UICODE_CHANGED, nullptr);
        kit_test_pump();
    }
    // The setup entries that have a window.
    std::set<int> Shown(int from, int to)
    {
        std::set<int> shown;
        for (int i = from; i <= to; ++i)
            if (m_sheet->setupGrid().isCreated(i))
                shown.insert(i);
        return shown;
    }

    std::unique_ptr<CWanderMeasSheet> m_sheet;
};

TEST_F(WanderSheetEngine, TheDurationRowShowsInTheTimedModeOnly)
{
    // Timed comes first, so that the return to the manual mode has an existing row to take away.
    ASSERT_TRUE(m_engine->Transaction({{ppWanderMeasTriggerMode[0], kTimed}})) << m_engine->Refusal();
    Refresh();
    EXPECT_TRUE(m_sheet->setupGrid().isCreated(kDuration));
    ASSERT_TRUE(m_engine->Transaction({{ppWanderMeasTriggerMode[0], kManual}})) << m_engine->Refusal();
    EXPECT_TRUE(m_sheet->setupGrid().isCreated(kDuration)) << "until the next refresh";
    Refresh();
    EXPECT_FALSE(m_sheet->setupGrid().isCreated(kDuration));
}

TEST_F(WanderSheetEngine, OnlyTheActiveRatesSaveEntriesShowTheRestWhileSaving)
{
    Refresh();
    // With the save switch off only entry 21 has a window; switching it on adds 22 and 23, and
    // switching it off removes them again, while 9 to 20 stay out throughout.
    EXPECT_EQ(Shown(kFirstSave, kSdhSave + 2), std::set<int>{kSdhSave});
    ASSERT_TRUE(m_engine->Transaction({{ppParamRxSdhWanderSave[0], true}})) << m_engine->Refusal();
    Refresh();
    EXPECT_EQ(Shown(kFirstSave, kSdhSave + 2), (std::set<int>{kSdhSave, kSdhSave + 1, kSdhSave + 2}));
    ASSERT_TRUE(m_engine->Transaction({{ppParamRxSdhWanderSave[0], false}})) << m_engine->Refusal();
    Refresh();
    EXPECT_EQ(Shown(kFirstSave, kSdhSave + 2), std::set<int>{kSdhSave});
}

TEST_F(WanderSheetEngine, TheReferenceTerminationsWriteTermMonAndHiz)
{
    ASSERT_TRUE(
        m_engine->Transaction({{ppParamTxWanderClkExtPort[0], kBalanced}, {ppParamTxWanderClkExt[0], k1M5Data}}))
        << m_engine->Refusal();
    Refresh();
    auto* termination = dynamic_cast<CGuiEnumParameter*>(m_sheet->getSetupEntry(kTermination1M5));
    ASSERT_NE(termination, nullptr);
    EXPECT_TRUE(m_sheet->setupGrid().isCreated(kTermination1M5));
    // The engine's values TERM 0, MON 1, HIZ 2.
    const struct {
        int choice;
        const char* name;
        int engine;
    } cases[] = {{2, "Bridge", 2}, {1, "Monitor", 1}, {0, "Terminated", 0}};
    // The choices run 2, 1, 0, so each differs from the one before: a choice of 0 that was not
    // written would leave the 1 in the engine and fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(wander::terminationName(c.choice), c.name);
        // No refresh or pump comes between setValue and the read, so the entry has to write the
        // engine at once.
        termination->setValue(c.choice);
        EXPECT_EQ(ppParamTxWanderExtClk1M5LineLevel[0]->Read(0), c.engine);
    }
}

TEST_F(WanderSheetEngine, CloseSwitchesTheWanderModeOff)
{
    // onClose only begins the switch-off: the box is up when it returns, and the page has to stay
    // alive until both waits have passed.
    m_sheet->onClose();
    EXPECT_FALSE(BoxTags().empty()) << "behind the please-wait box";
    ASSERT_TRUE(PumpUntil([] { return !ppParamWander[0]->Read(0); }));
    ASSERT_TRUE(PumpUntil([&] { return BoxTags().empty(); }));
}

TEST_F(WanderSheetEngine, TheResultGridIsReadEverySecondWhileStoppedToo)
{
    ASSERT_FALSE(ppWanderMeasParamMeasure[0]->Read(0));
    auto* elapsed = dynamic_cast<CGuiETResult*>(m_sheet->getResultEntry(0));
    ASSERT_NE(elapsed, nullptr);
    CUint32Result* et = ppResultWanderEtimCnt[0];
    // 3 hours, 25 minutes and 7 seconds make 12307 counts, which the page has to show as 03:25:07.
    et->Write(3 * 3600 + 25 * 60 + 7, 0);
    et->Validate(0);
    m_sheet->onTimer(wander::TIMER_ID);
    kit_test_pump();
    EXPECT_NE(std::string(elapsed->getText()).find("03:25:07"), std::string::npos) << elapsed->getText();
}

TEST_F(WanderSheetEngine, TheToolBoxShowsStartWhileStoppedAndStopWhileMeasuring)
{
    CWanderToolBox box(0, "WanderToolbox", m_sheet.get());
    ASSERT_EQ(1, box.createWindow(0, 0, 160, 380, 77, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    // A missing button counts as hidden. Both ids are also expected visible once, so neither
    // button can be missing unnoticed.
    auto visible = [&](int id) {
        CWnd* w = box.getChild(id);
        return w != nullptr && w->isWindowVisible(0) != 0;
    };
    box.resetContent(-1);
    EXPECT_TRUE(visible(wander::ID_START));
    EXPECT_FALSE(visible(wander::ID_STOP));
    ASSERT_TRUE(m_engine->Steps({{{ppWanderMeasParamMeasure, true}}})) << m_engine->Refusal();
    // resetContent is called again after the switch changed, as the box picks its button by the
    // measuring state at that call.
    box.resetContent(-1);
    EXPECT_FALSE(visible(wander::ID_START));
    EXPECT_TRUE(visible(wander::ID_STOP));
    ASSERT_TRUE(m_engine->Steps({{{ppWanderMeasParamMeasure, false}}})) << m_engine->Refusal();
    box.destroyWindow(0);
}

}  // namespace

// Both ports of the dual engine, each page measuring on its own port.
class WanderSheetTwoPorts : public SetupFrame {
protected:
    WanderSheetTwoPorts() : SetupFrame(2, kJitterTestMode) {}
};

TEST_F(WanderSheetTwoPorts, TheSheetGoesWholeForBothPortsMeasuringOrStopped)
{
    for (int port : {0, 1})
        for (bool measuring : {false, true}) {
            SCOPED_TRACE(testing::Message() << "port " << port << (measuring ? " measuring" : " stopped"));
            auto* sheet = new CWanderMeasSheet(port);
            EXPECT_EQ(port, sheet->getPort());
            ASSERT_EQ(1, sheet->createWindow(0, 0, 800, 380, 41212, m_frame, WS_VISIBLE, 0));
            ASSERT_TRUE(PumpUntil([port] { return ppParamWander[port]->Read(0); })) << "the entry run";
            ASSERT_TRUE(PumpUntil([&] { return BoxTags().empty(); }));
            if (measuring) {
                // The event travels through the port's status queue, so the wait itself processes
                // the queue and passes the engine until the measure switch follows.
                ppWanderMeasStatusTrigStart[port]->FireEvent();
                ASSERT_TRUE(PumpUntil([&] {
                    ppStatusEventQueue[port]->processEvents();
                    m_engine->Pass();
                    return ppWanderMeasParamMeasure[port]->Read(0);
                }));
                sheet->onTimer(wander::TIMER_ID);
            }
            // Window first, then the object; the pump afterwards runs whatever is still queued, so
            // that late messages are handled with the page already gone.
            sheet->destroyWindow(0);
            delete sheet;
            kit_test_pump();
            // The measurement outlives its page, so it is stopped here with no page open, before
            // the next round starts.
            if (measuring) {
                ppWanderMeasStatusTrigStop[port]->FireEvent();
                ASSERT_TRUE(PumpUntil([&] {
                    ppStatusEventQueue[port]->processEvents();
                    m_engine->Pass();
                    return !ppWanderMeasParamMeasure[port]->Read(0);
                }));
            }
        }
}
