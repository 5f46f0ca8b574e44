// The Auto-config tab over the setup page: on this build's engine it only
// says that it is not available; over a manager of the search's keys it
// places its buttons, refuses a start while measuring, paces the search by
// the state applied (500, 300 and 50 ticks, one transaction a step),
// applies Init on its worker behind box 43012, stops and starts again, and
// goes cleanly while Init is applied.
#include "engine/core/WriteTransaction.h"
#include "kit/testing.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"
#include "module-ui/setup/tests/support/AutoConfigPage.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace autoconfig;

namespace {

// The ids given to onTabChangeNotify; CurrentTab() reports the same numbers.
enum { GENERAL_TAB = 203, AUTOCONFIG_TAB = 204 };

// A write transaction of the manager held open on a thread of its own,
// from construction until letGo(), so that the worker waits for it.
class CHeldTransaction {
public:
    // Returns only once the transaction is open, so a worker started afterwards is certain to find
    // it held.
    explicit CHeldTransaction(CParamManager* manager)
        : m_thread([this, manager] {
              // The transaction is opened and ended on the helper thread; the test's thread only
              // sets the flag that ends it.
              CWriteTransaction t(manager, 0);
              // Set after the transaction exists, because the constructor takes this flag as proof
              // that it is held.
              m_held = true;
              while (!m_letGo.load())
                  std::this_thread::yield();
              // Nothing was written in it, and it ends by Recover instead of Commit.
              t.Recover();
          })
    {
        while (!m_held.load())
            std::this_thread::yield();
    }
    // The flag must be set before joining, since the thread loops until it sees it. Doing both
    // here also frees the manager when a failed assertion leaves the test early.
    ~CHeldTransaction()
    {
        letGo();
        join();
    }
    void letGo() { m_letGo = true; }
    // May be called more than once: after the first join the thread is no longer joinable, so the
    // destructor's call does nothing.
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_held{false}, m_letGo{false};
    std::thread m_thread;  // after the flags it reads
};

class AutoConfigTab : public setuptest::SetupFrame {
protected:
    void SetUp() override
    {
        setuptest::SetupFrame::SetUp();
        // Time now moves only by Ticks(), which lets the tests check a wait to the exact tick.
        kit_test_set_manual_clock(TRUE);
        // Has to be set before Open(), which creates the page; the page is then given this
        // fixture's engine instead of the real one.
        m_frame->make = [this] { return new acfgtest::CTestSetupPage(&engine); };
        engine.ClearResults();
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        setuptest::SetupFrame::TearDown();
    }
    // Returns null if there is no page or its sheet is not a CAutoConfig, so the result can be
    // asserted by the caller.
    CAutoConfig* OpenTab()
    {
        Open();
        Page()->onTabChangeNotify(AUTOCONFIG_TAB, 3);
        kit_test_pump();
        return Sheet();
    }
    CAutoConfig* Sheet() { return Page() ? dynamic_cast<CAutoConfig*>(Page()->getAutoConfig()) : nullptr; }
    // The ticks pass in one jump and messages are handled once afterwards. Deadlines are therefore
    // tested in two calls, such as Ticks(49) with nothing happening and then Ticks(1).
    void Ticks(unsigned int n)
    {
        kit_test_advance_ticks(n);
        kit_test_pump();
    }
    // The command goes straight to the sheet, whether or not the button is visible. The tab must
    // be open, as Sheet() is used without a check.
    void Press(int id)
    {
        Sheet()->onCommand(id, 0, nullptr);
        kit_test_pump();
    }
    // False for a hidden button as well as for one that does not exist; a test that must tell them
    // apart asks getChild itself.
    bool Shown(int id)
    {
        CWnd* child = Sheet()->getChild(id);
        return child && child->isWindowVisible(0);
    }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }
    // Past Init: the worker applied it and the box has gone.
    void PastInit(CAutoConfig* sheet)
    {
        // Two rounds of 50 ticks are needed: the first opens the box and starts the worker, the
        // second is the poll that notices the worker's end and closes the box. Init's own 500
        // ticks are counted from there, so callers start counting when this returns. A failed
        // assertion leaves this helper but not the calling test.
        Ticks(50);  // PreInit becomes Init: the box starts the worker
        ASSERT_EQ(acInit, sheet->getState());
        ASSERT_TRUE(PumpUntil([&] { return !sheet->isBusy(); }));
        Ticks(50);
        ASSERT_EQ(nullptr, Popup(CAutoConfig::POPUP_WAIT));
    }

    acfgtest::CEngine engine;
};

TEST_F(AutoConfigTab, OnThisBuildItSaysItIsNotAvailableWithoutButtons)
{
    // Removes the factory set by the fixture, so the frame creates its ordinary page and the sheet
    // looks for its objects in this build's engine.
    m_frame->make = nullptr;
    Open();
    Page()->onTabChangeNotify(AUTOCONFIG_TAB, 3);
    kit_test_pump();
    auto* sheet = dynamic_cast<CAutoConfig*>(Page()->getAutoConfig());
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->isAvailable());
    EXPECT_NE(nullptr, sheet->getMissing());
    for (int id : {CAutoConfig::ID_FAST, CAutoConfig::ID_START, CAutoConfig::ID_STOP})
        EXPECT_EQ(nullptr, sheet->getChild(id)) << id;
    // Sent without any button to press, to show that the command itself is ignored when the
    // objects are missing.
    sheet->onCommand(CAutoConfig::ID_START, 0, nullptr);
    EXPECT_FALSE(sheet->isRunning());
}

TEST_F(AutoConfigTab, ItsButtonsSitOnTheBottomRowAndStopIsHidden)
{
    CAutoConfig* sheet = OpenTab();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable()) << sheet->getMissing();
    RECT client{0, 0, 0, 0};
    sheet->getClientRect(&client);
    // Fast and Start are 70 wide with a gap of 10, centred together as 150; Stop is centred alone.
    // With w = 400 they start at 125, 205 and 165, so Stop overlaps both others and must not be
    // shown along with them.
    const int w = client.right - client.left;
    const struct {
        int id;
        int x;
        bool shown;
    } buttons[] = {{CAutoConfig::ID_FAST, (w - 150) / 2, true},
                   {CAutoConfig::ID_START, (w + 10) / 2, true},
                   {CAutoConfig::ID_STOP, (w - 70) / 2, false}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        CWnd* button = sheet->getChild(b.id);
        ASSERT_NE(button, nullptr);
        RECT rc{0, 0, 0, 0};
        button->getWindowRect(&rc);
        EXPECT_EQ(b.x, rc.left);
        EXPECT_EQ(client.bottom - 20, rc.top);
        EXPECT_EQ(70, rc.right - rc.left);
        EXPECT_EQ(20, rc.bottom - rc.top);
        EXPECT_EQ(b.shown, Shown(b.id));
    }
}

TEST_F(AutoConfigTab, AStartDuringAMeasurementOnlyShowsTheRefusal)
{
    CAutoConfig* sheet = OpenTab();
    // Set this way, the running measurement does not count as an executed transaction, so the
    // final check for 0 covers the sheet's own writes.
    engine.Set({{Measure, 1}});
    for (int id : {CAutoConfig::ID_FAST, CAutoConfig::ID_START}) {
        SCOPED_TRACE(id);
        Press(id);
        EXPECT_EQ("A measurement is already in progress, Please stop this measurement first", InfoText());
        EXPECT_FALSE(sheet->isRunning());
        EXPECT_TRUE(Shown(CAutoConfig::ID_FAST));
        EXPECT_TRUE(Shown(CAutoConfig::ID_START));
        EXPECT_FALSE(Shown(CAutoConfig::ID_STOP));
        // Closes the refusal before the second button is tried, so that its text must come from
        // that press.
        ClosePopups();
    }
    EXPECT_EQ(0, engine.Executed()) << "nothing written";
}

TEST_F(AutoConfigTab, AStartWritesTheChecksAndTheClockThenInitRunsOnTheWorker)
{
    CAutoConfig* sheet = OpenTab();
    // Values other than those Start writes, so that the zeros expected below can only come from
    // the press.
    engine.Set({{RxSdhRsTim, 1}, {RxSdhHpTim, 1}, {RxSdhLpTim, 1}, {MeasClock, 2}});
    Press(CAutoConfig::ID_START);
    EXPECT_TRUE(sheet->isRunning());
    EXPECT_FALSE(Shown(CAutoConfig::ID_FAST));
    EXPECT_FALSE(Shown(CAutoConfig::ID_START));
    EXPECT_TRUE(Shown(CAutoConfig::ID_STOP));
    for (auto expected : std::vector<std::pair<EParam, int32_t>>{
             {RxSdhRsTim, 0}, {RxSdhHpTim, 0}, {RxSdhLpTim, 0}, {RxSdhHpPlm, 1}, {RxSdhLpPlm, 1}, {MeasClock, 0}})
        EXPECT_EQ(expected.second, engine.Value(expected.first)) << kParams[expected.first].name;
    EXPECT_EQ(0, engine.Value(RxPrbsOos)) << "only Fast takes the pattern check out of service";
    EXPECT_EQ(acPreInit, sheet->getState());

    // 49 ticks and then one more pin the first step to exactly 50.
    Ticks(49);
    EXPECT_EQ(acPreInit, sheet->getState()) << "the first step comes after 50 ticks";
    Ticks(1);
    EXPECT_EQ(acInit, sheet->getState());
    CDialog* box = Popup(CAutoConfig::POPUP_WAIT);
    ASSERT_NE(box, nullptr) << "the please-wait box stands while Init is applied";
    // The worker runs on its own thread, so its end is awaited by pumping. The manual clock has to
    // stand still meanwhile, because the 49 and 1 ticks that follow are counted from the step that
    // opened the box.
    ASSERT_TRUE(PumpUntil([&] { return !sheet->isBusy(); }));
    EXPECT_EQ(1, engine.Value(RxLine)) << "Init applied by the worker";
    EXPECT_EQ(1, engine.Value(RxPrbsOos));
    Ticks(49);
    EXPECT_NE(nullptr, Popup(CAutoConfig::POPUP_WAIT)) << "closed at the next poll";
    Ticks(1);
    EXPECT_EQ(nullptr, Popup(CAutoConfig::POPUP_WAIT)) << "within 0.5 s of the worker's end";
    EXPECT_EQ(acInit, sheet->getState()) << "Init is judged 5 s later";
}

TEST_F(AutoConfigTab, TheWaitFollowsTheStateAppliedAndEachStepAppliesOneState)
{
    // wait is the time after the row's own state has been applied, so it is used by the following
    // step.
    struct SStep {
        const char* what;
        std::function<void()> results;
        eAutoConfig applied;
        unsigned int wait;
    };
    // LOS: the line states (5 s each), then E1 balanced (3 s), which finds
    // nothing. A second run: an optical STM-0 whose pattern is not in
    // synchronisation goes on pattern by pattern (0.5 s).
    CAutoConfig* sheet = OpenTab();
    engine.SetResult(engine.objects.Los, true);
    Press(CAutoConfig::ID_START);
    PastInit(sheet);
    const SStep losSteps[] = {
        {"Sdh fails", nullptr, acStm1e, 500},
        {"STM-1 electrical", nullptr, acStm0e, 500},
        {"STM-0 electrical", nullptr, acPdhE1Bal, 300},
    };
    // Each row waits as long as the state before it demands: acStm1e is applied 500 ticks after
    // Init, acStm0e at 1000, acPdhE1Bal at 1500, and the search ends 300 later, at 1800.
    unsigned int wait = 500;  // Init's
    for (const SStep& s : losSteps) {
        SCOPED_TRACE(s.what);
        const int executed = engine.Executed();
        // One tick short of the deadline, where the count of transactions must be unchanged; the
        // next tick applies exactly one state.
        Ticks(wait - 1);
        EXPECT_EQ(executed, engine.Executed()) << "nothing before the wait is over";
        Ticks(1);
        EXPECT_EQ(s.applied, sheet->getState());
        EXPECT_EQ(executed + 1, engine.Executed()) << "one state applied in one transaction";
        wait = s.wait;
    }
    // Uses the 300 left by the last row. With loss of signal still set, E1 balanced fails too and
    // there is no further state to try.
    Ticks(wait);
    EXPECT_EQ(acEnd, sheet->getState());
    EXPECT_EQ(std::vector<std::string>({"SFP Optical FAIL", "Unknown Interface"}),
              std::vector<std::string>(sheet->getReports().begin(), sheet->getReports().end()));
    EXPECT_FALSE(sheet->isRunning()) << "the end stops the search by itself";
    EXPECT_TRUE(Shown(CAutoConfig::ID_START));
    EXPECT_TRUE(Shown(CAutoConfig::ID_FAST));
    EXPECT_FALSE(Shown(CAutoConfig::ID_STOP));

    // Loss of signal from the first run has to go, or the second would fail at the line again and
    // never reach the patterns.
    engine.ClearResults();
    engine.SetResult(engine.objects.Lss, true);
    Press(CAutoConfig::ID_START);
    PastInit(sheet);
    Ticks(500);
    // Init already applied pattern 0 without inversion, so the first pattern state applied after
    // it is the inverted one, then pattern 1.
    EXPECT_EQ(acPrbs31Inv, sheet->getState()) << "line, mapping and framing passed in one step";
    const int executed = engine.Executed();
    Ticks(49);
    EXPECT_EQ(acPrbs31Inv, sheet->getState());
    Ticks(1);
    EXPECT_EQ(acPrbs23, sheet->getState());
    EXPECT_EQ(executed + 1, engine.Executed());
    EXPECT_EQ(1, engine.Value(RxPrbsPatt));
}

TEST_F(AutoConfigTab, StopKeepsTheReportsAndTheStateAndTheNextStartClearsThem)
{
    CAutoConfig* sheet = OpenTab();
    engine.SetResult(engine.objects.Los, true);
    Press(CAutoConfig::ID_START);
    PastInit(sheet);
    Ticks(500);
    ASSERT_EQ(acStm1e, sheet->getState());
    ASSERT_EQ(1u, sheet->getReports().size());
    Press(CAutoConfig::ID_STOP);
    EXPECT_FALSE(sheet->isRunning());
    EXPECT_EQ(acStm1e, sheet->getState());
    EXPECT_EQ(1u, sheet->getReports().size());
    EXPECT_TRUE(Shown(CAutoConfig::ID_START));
    const int executed = engine.Executed();
    // Twice the longest wait of the search, so a step still pending after Stop would show.
    Ticks(1000);
    EXPECT_EQ(executed, engine.Executed()) << "no step after Stop";
    Press(CAutoConfig::ID_FAST);
    EXPECT_TRUE(sheet->isRunning());
    EXPECT_TRUE(sheet->getReports().empty());
    // Fast begins in a state of its own, and the pattern check is out of service at once: no ticks
    // have passed since the press.
    EXPECT_EQ(acRapidInit, sheet->getState());
    EXPECT_EQ(1, engine.Value(RxPrbsOos));
}

TEST_F(AutoConfigTab, FastEndsAfterTheFirstStepWhenEverythingHolds)
{
    CAutoConfig* sheet = OpenTab();
    // An SDH line at STM-1 optical, VC-12 with an E1 PCM30C: everything clear.
    engine.Set({{RxLine, 1}, {RxSdhRate, 0}, {RxPortType, 1}, {RxSdhVcType, 2}, {RxPdhHiRate, 0}, {Rx2MFraming, 4}});
    Press(CAutoConfig::ID_FAST);
    Ticks(50);
    EXPECT_EQ(acEnd, sheet->getState());
    // All four reports come from the single step after 50 ticks, since no result is set that would
    // make a stage fail.
    EXPECT_EQ(std::vector<std::string>({"STM-1 PASS", "VC-12 PASS", "E1 PCM30C PASS", "PRBS PASS"}),
              std::vector<std::string>(sheet->getReports().begin(), sheet->getReports().end()));
    EXPECT_FALSE(sheet->isRunning());
    // No box, because Fast does not hand Init to the worker.
    EXPECT_EQ(nullptr, Popup(CAutoConfig::POPUP_WAIT));
}

TEST_F(AutoConfigTab, AStopWhileInitIsAppliedEndsTheSearchOnceTheWorkerIsDone)
{
    CAutoConfig* sheet = OpenTab();
    engine.SetResult(engine.objects.Los, true);
    Press(CAutoConfig::ID_START);
    // Taken after Start has been pressed, because Start writes its checks itself and would have to
    // wait for the manager on this thread. Taken before the ticks that start the worker, so that
    // the worker is sure to be held up.
    CHeldTransaction holder(&engine.Manager());
    Ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->isBusy(); }));
    // Pressed while the worker is still blocked: the search counts as stopped immediately,
    // although the worker goes on to finish Init.
    Press(CAutoConfig::ID_STOP);
    EXPECT_FALSE(sheet->isRunning());
    holder.letGo();
    holder.join();
    ASSERT_TRUE(PumpUntil([&] { return !sheet->isBusy(); }));
    // Stop does not end the polling of the box; one more poll finds the worker done and closes it.
    Ticks(50);
    EXPECT_EQ(nullptr, Popup(CAutoConfig::POPUP_WAIT)) << "the box still closes";
    const int executed = engine.Executed();
    Ticks(1000);
    EXPECT_EQ(executed, engine.Executed()) << "no step after the stop";
    EXPECT_EQ(acInit, sheet->getState());
    // Loss of signal is set, so judging Init would have added a report. An empty list shows that
    // Init was applied but never judged.
    EXPECT_TRUE(sheet->getReports().empty());
}

TEST_F(AutoConfigTab, WhileInitIsAppliedTheTabStaysAndLeavingItEndsTheSearchCleanly)
{
    CAutoConfig* sheet = OpenTab();
    Press(CAutoConfig::ID_START);
    // The worker waits for a transaction another thread holds until the
    // sheet is being deleted.
    CHeldTransaction holder(&engine.Manager());
    Ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->isBusy(); }));
    // The sheet must outlive its worker, so the change of tab is refused and the same sheet object
    // is still there afterwards.
    Page()->onTabChangeNotify(GENERAL_TAB, 2);
    kit_test_pump();
    EXPECT_EQ(AUTOCONFIG_TAB, CurrentTab()) << "the tab stays while its worker runs";
    EXPECT_EQ(sheet, Sheet());
    EXPECT_NE(nullptr, Popup(CAutoConfig::POPUP_WAIT));

    // Taken while sheet and box exist, so that a lower count later shows that their windows were
    // really destroyed.
    const int objects = CWnd::g_iWndNumber;
    // Must come before the deletion. Deleting the sheet joins the worker, the worker waits for
    // this transaction, and without letting go first the test would hang.
    holder.letGo();
    Page()->deleteAutoConfigUI();  // joins the worker and closes its box
    holder.join();
    EXPECT_EQ(nullptr, Page()->getAutoConfig());
    EXPECT_EQ(nullptr, Popup(CAutoConfig::POPUP_WAIT)) << "no box outlives its sheet";
    EXPECT_LT(CWnd::g_iWndNumber, objects);
    // Time passes after the deletion to show that no timer of the sheet is left to fire.
    Ticks(1000);
    EXPECT_EQ(0, engine.Value(RxLine)) << "Init was applied before the sheet went, and put back as it went";
}

}  // namespace
