// The edition's results pages against the engine: each page's texts, tabs
// and sheets; an auto-monitor page enters the monitor configuration behind
// the please-wait box, then runs its automatic configuration box, whose
// acceptance starts the measurement and whose cancelling closes the page
// and leaves the configuration; the quick-BERT pages enter and leave theirs
// without a box; no quick-test page closes while measuring; at shutdown the
// leave run is done before the close returns; each port has its own thread.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CResultPlaceholder.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CTickerTab.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/CPerformanceResults.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs1SummaryResults.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs3SummaryResults.h"
#include "module-ui/wexa/CWexaJitterTab.h"
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"
#include "module-ui/wexa/CWexaSonetSummarySheets.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/WexaTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// The three boxes share this popup id, so tests tell them apart by class.
constexpr int kAutoConfigPopup = 43007;
constexpr int kWarning = 40010;
// The tool box's rescan command, sent straight to the page's onCommand.
constexpr int kRescan = 40379;

CParameter* Find(const char* key)
{
    return ppParameterManager[0]->Find(key);
}

// Reads either kind of setting as a number so that one comparison serves both: an enum gives its
// value and a bool gives 0 or 1. Anything else gives -100, a value that no test expects, so a
// wrong key shows up as a failed comparison.
int ReadResultSetting(const char* key)
{
    CParameter* p = Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    return -100;
}

bool Measuring()
{
    // Looks at port 0's switch only. A start raised by a box shows here once RunEvents has been
    // called.
    return ppParamMeasure[0]->Read(0);
}

// The class of a sheet, by the classes the tabs may hold; a placeholder
// gives the class it stands for.
std::string ClassOf(CGuiTabSheet* sheet)
{
    // Checked first, so a sheet that is only stood in for is reported as a placeholder and cannot
    // pass for the real class.
    if (auto* p = dynamic_cast<CResultPlaceholder*>(sheet))
        return std::string("placeholder ") + p->className();
    // A cast also succeeds for a derived class, so a class derived from one in this chain has to
    // be tested ahead of its base.
    if (dynamic_cast<CWexaDs1SummaryResults*>(sheet))
        return "CWexaDs1SummaryResults";
    if (dynamic_cast<CWexaDs3SummaryResults*>(sheet))
        return "CWexaDs3SummaryResults";
    if (dynamic_cast<CWexaSonetSummaryResults*>(sheet))
        return "CWexaSonetSummaryResults";
    if (dynamic_cast<CWexaSts1MonitorSummaryResults*>(sheet))
        return "CWexaSts1MonitorSummaryResults";
    if (dynamic_cast<CWexaSonetQuickBertSummaryResults*>(sheet))
        return "CWexaSonetQuickBertSummaryResults";
    if (dynamic_cast<CWexaJitterTab*>(sheet))
        return "CWexaJitterTab";
    if (dynamic_cast<CAlarmsErrorsTab*>(sheet))
        return "CAlarmsErrorsTab";
    if (dynamic_cast<CSignalResultTab*>(sheet))
        return "CSignalResultTab";
    if (dynamic_cast<CPerformanceResults*>(sheet))
        return "CPerformanceResults";
    if (dynamic_cast<CTickerTab*>(sheet))
        return "CTickerTab";
    if (dynamic_cast<CHistogramTab*>(sheet))
        return "CHistogramTab";
    if (dynamic_cast<CEventSheet*>(sheet))
        return "CEventSheet";
    // A null sheet fails each cast above and ends here as "none", which keeps it apart from a
    // sheet of an unlisted class.
    return sheet ? "another sheet" : "none";
}

// Makes the page for an id on the given port; the caller takes it over. Other ids give null, among
// them the 1 that the tests go to when they want to leave a page.
CMainPage* MakePage(int id, int port)
{
    switch (id) {
    case 41163: return new CBrennWexaDs1ResultsPage("DS1", port, false);
    case 41166: return new CBrennWexaDs1MonitorResultsPage("DS1 Monitor", port);
    case 41167: return new CBrennWexaDs1QuickBertResultsPage("DS1 BERT", port);
    case 41173: return new CBrennWexaDs3ResultsPage("DS3", port, false);
    case 41175: return new CBrennWexaDs3MonitorResultsPage("DS3 Monitor", port);
    case 41176: return new CBrennWexaDs3QuickBertResultsPage("DS3 BERT", port);
    case 41183: return new CBrennWexaSonetResultsPage("SONET", port, eWexaSonetResults);
    case 41185: return new CBrennWexaSts1MonitorResultsPage("STS-1 Monitor", port);
    case 41186: return new CBrennWexaSonetQuickBertResultsPage("SONET BERT", port);
    default: return nullptr;
    }
}

// Drives whole pages through the frame: Open shows one, Configured waits for its setup run, and
// End closes a box with a chosen result. The setup runs happen on threads, so a test must wait
// through Configured before it reads settings that such a run writes.
class ResultsPages : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // Set after the base SetUp, which provides the frame. Pages made through the frame belong
        // to port 0; the test of port 2 calls MakePage itself.
        m_frame->make = [](int id) { return MakePage(id, 0); };
    }
    void TearDown() override
    {
        // The pages leave their configuration before the engine goes.
        if (m_frame) {
            // An open box would stand in the way of leaving, so the popups go first. Leaving then
            // starts the leave run, whose please-wait box must be gone before the base takes the
            // engine down.
            ClosePopups();
            m_frame->gotoPage(1, nullptr, 0, 0, 1, 0);
            kit_test_pump();
            PumpUntil([&] { return Popup(kPleaseWait) == nullptr; });
        }
        WexaFrame::TearDown();
    }
    CWexaFamilyResultsPage* Open(int id)
    {
        // One pump brings the page up but does not wait for its setup run, so the please-wait box
        // may still be open on return. The result is null if a page of another family is on top.
        m_frame->gotoPage(id, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        return dynamic_cast<CWexaFamilyResultsPage*>(Top());
    }
    // Until the please-wait box has gone.
    bool Configured()
    {
        // Also true when no such box was opened, so the manual results pages, which have no setup
        // run, can use the same call.
        return PumpUntil([&] { return Popup(kPleaseWait) == nullptr; });
    }
    // Ends a box as its button would.
    void End(int popup, int result)
    {
        // The result stands for the button: 1 accepts, 2 exits, and 0 is an end without either,
        // such as a time-out.
        m_frame->closePopupDialog(popup, result);
        kit_test_pump();
    }
    // The start event's writes, as the engine's event thread does them.
    void RunEvents() { m_engine->RunEvents(); }
    // The measurement's switch as a run leaves it (no trigger pass here).
    static bool SetMeasuring(bool on)
    {
        // Writes and commits the switch directly, which lets a closing test have a running
        // measurement without a box being accepted. The return value tells whether the switch
        // really took the state.
        ppParamMeasure[0]->Write(on, 0);
        ppParamMeasure[0]->Commit(0);
        return Measuring() == on;
    }
    // The warning's title and text; empty without one.
    std::string Warning()
    {
        CDialog* box = Popup(kWarning);
        // Both buffers start empty, so a warning without a text child gives only its title and the
        // colon instead of stray characters.
        char title[64] = "", text[128] = "";
        if (box == nullptr)
            return "";
        box->getCaption(title, sizeof title);
        if (CWnd* t = box->getChild(CInfoDialog::IDC_INFOTEXT))
            t->getCaption(text, sizeof text);
        return std::string(title) + ": " + text;
    }
};

// ---------------------------------------------------------------- pages

TEST_F(ResultsPages, EachPageHasItsTextsTabsAndSheets)
{
    // The index in this array is the tab's index, so "Jitter" has to stay last, at 7.
    const char* const titles[] = {"Summary",   "Errors/Alarms", "Signal",    "Analysis",
                                  "Histogram", "Graph",         "Event Log", "Jitter"};
    // The seven sheets that follow the summary are the same for all nine pages. With the summary
    // put in front, sheet i is common[i - 1]; the jitter tab at 7 is common[6].
    const std::vector<std::string> common = {"CAlarmsErrorsTab", "CSignalResultTab", "CPerformanceResults",
                                             "CTickerTab",       "CHistogramTab",    "CEventSheet",
                                             "CWexaJitterTab"};
    struct SCase {
        int id;
        const char* name;
        const char* navigation;
        const char* summary;
        // Marks the pages that run a setup on entering; the three manual results pages have none.
        bool quick;
    };
    const SCase cases[] = {
        {41163, "DS1", "Home>DS1>DS1 Manual Results", "CWexaDs1SummaryResults", false},
        {41166, "DS1 Monitor", "Home>DS1>DS1 Auto Monitor", "CWexaDs1SummaryResults", true},
        {41167, "DS1 BERT", "Home>DS1>DS1 BERT", "CWexaDs1SummaryResults", true},
        {41173, "DS3", "Home>DS3>Results", "CWexaDs3SummaryResults", false},
        {41175, "DS3 Monitor", "Home>DS3>DS3 Auto Monitor", "CWexaDs3SummaryResults", true},
        {41176, "DS3 BERT", "Home>DS3>DS3 BERT", "CWexaDs3SummaryResults", true},
        {41183, "SONET", "Home>SONET>Results", "CWexaSonetSummaryResults", false},
        {41185, "STS-1 Monitor", "Home>SONET>STS1 Auto Monitor", "CWexaSts1MonitorSummaryResults", true},
        {41186, "SONET BERT", "Home>SONET>SONET BERT", "CWexaSonetQuickBertSummaryResults", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        CWexaFamilyResultsPage* page = Open(c.id);
        ASSERT_NE(nullptr, page);
        // The setup run has to end before the popups are closed, since an auto-monitor page opens
        // its configuration box only when the please-wait box goes.
        ASSERT_TRUE(Configured());
        ClosePopups();
        EXPECT_STREQ(c.name, page->getName());
        char nav[64] = "";
        EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
        EXPECT_STREQ(c.navigation, nav);
        EXPECT_EQ(1, page->isWithToolBox());
        CBrennWexaResultsTab* tabs = page->getTabs();
        ASSERT_NE(nullptr, tabs);
        EXPECT_TRUE(tabs->CanFocus());
        // Rebuilt for each page, because only the summary differs from case to case.
        std::vector<std::string> sheets{c.summary};
        sheets.insert(sheets.end(), common.begin(), common.end());
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(nullptr, tabs->getEntry(i));
            EXPECT_STREQ(titles[i], tabs->getEntry(i)->getName());
            // The jitter entry exists with its sheet even while the strip does not offer it, so
            // the class is checked for all eight and the offer separately.
            EXPECT_EQ(sheets[i], ClassOf(tabs->getEntry(i)->getTabSheet()));
            // Jitter is off: seven tabs.
            EXPECT_EQ(i < 7, tabs->hasTab(i));
        }
        // The summary is shown as window 201.
        ASSERT_NE(nullptr, tabs->getCurrent());
        EXPECT_EQ(tabs->getEntry(0), tabs->getCurrent());
        EXPECT_EQ(201, tabs->getCurrent()->getTabSheet()->getID());
        // The quick page is a template and each family's instance is a class of its own, so three
        // casts are needed to ask the one question.
        EXPECT_EQ(c.quick, dynamic_cast<CWexaQuickResultsPage<CBrennWexaDs1ResultsPage>*>(page) != nullptr ||
                               dynamic_cast<CWexaQuickResultsPage<CBrennWexaDs3ResultsPage>*>(page) != nullptr ||
                               dynamic_cast<CWexaQuickResultsPage<CBrennWexaSonetResultsPage>*>(page) != nullptr);
        // Leaves before the next case and waits for the leave run, so that the next page starts
        // from the restored configuration and not from this one's.
        m_frame->gotoPage(1, nullptr, 0, 0, 1, 0);
        kit_test_pump();
        ASSERT_TRUE(Configured());
    }
}

TEST_F(ResultsPages, JitterIsOfferedOnlyWhileTheJitterSwitchIsOn)
{
    // The switch goes on before the page opens, so all eight tabs are expected from the start
    // without a call to updateTabs.
    ASSERT_TRUE(Write([] { ppParamJitter[0]->Write(true, 0); })) << m_engine->Refusal();
    CWexaFamilyResultsPage* page = Open(41163);
    ASSERT_NE(nullptr, page);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(page->getTabs()->hasTab(i)) << i;
    ASSERT_TRUE(Write([] { ppParamJitter[0]->Write(false, 0); }));
    // The page is already open when the switch goes off, so the tabs are told to look again; the
    // jitter tab goes and the other seven stay.
    page->getTabs()->updateTabs();
    EXPECT_FALSE(page->getTabs()->hasTab(7));
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(page->getTabs()->hasTab(i)) << i;
}

TEST_F(ResultsPages, ATabChangeShowsTheNewSheetAndTakesTheOldWindowAway)
{
    CWexaFamilyResultsPage* page = Open(41163);
    ASSERT_NE(nullptr, page);
    CBrennWexaResultsTab* tabs = page->getTabs();
    // The sheets are fetched before the change. The objects outlive their windows, so the old
    // sheet can still be asked for its handle afterwards.
    CGuiTabSheet* summary = tabs->getEntry(0)->getTabSheet();
    CGuiTabSheet* alarms = tabs->getEntry(1)->getTabSheet();
    // The strip reports a tab by window id, 201 plus the index, so 202 names entry 1, and the new
    // sheet's window then bears that id.
    tabs->onTabChangeNotify(201 + 1, 1);
    kit_test_pump();
    EXPECT_EQ(tabs->getEntry(1), tabs->getCurrent());
    // An invalid handle shows that the old window was destroyed and not merely hidden.
    EXPECT_EQ(HWND_INVALID, summary->getHwnd());
    EXPECT_NE(HWND_INVALID, alarms->getHwnd());
    EXPECT_EQ(202, alarms->getID());
}

// ---------------------------------------------------------------- auto monitor

TEST_F(ResultsPages, TheDs1AutoMonitorEntersTheMonitorConfigurationThenRunsItsBox)
{
    Trace();
    ASSERT_NE(nullptr, Open(41166));
    EXPECT_NE(nullptr, Popup(kPleaseWait)) << "Configuring, please wait...";
    // The settings below are written on the setup thread, so reading them before this point could
    // find either the old or the new value.
    ASSERT_TRUE(Configured());
    EXPECT_EQ(1, ReadResultSetting("TX:MON"));
    EXPECT_EQ(1, ReadResultSetting("RX:PDH:1M5:LINE:LEVEL")) << "MON";
    EXPECT_TRUE(ppParamWexaQuick[0]->Read(0));
    auto* box = dynamic_cast<CWexaDs1AutoConfigBox*>(Popup(kAutoConfigPopup));
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->isMonitor());
    // Entering the configuration alone must not start anything; that is left to the box being
    // accepted.
    EXPECT_FALSE(Measuring());
    End(kAutoConfigPopup, 1);  // "OK"
    // Accepting the box raises a start event. Nothing runs the engine's event thread in this test,
    // so the event is carried out here, and only then can the switch be read.
    RunEvents();
    EXPECT_TRUE(Measuring());
    EXPECT_EQ(41166, TopId());
    EXPECT_EQ(nullptr, Popup(kAutoConfigPopup));
}

TEST_F(ResultsPages, ExitClosesThePageAndLeavesTheConfiguration)
{
    // Read before the page opens, as the value that the leave run has to bring back.
    const int level = ReadResultSetting("RX:PDH:1M5:LINE:LEVEL");
    ASSERT_NE(nullptr, Open(41166));
    ASSERT_TRUE(Configured());
    ASSERT_NE(nullptr, Popup(kAutoConfigPopup));
    ASSERT_EQ(1, ReadResultSetting("RX:PDH:1M5:LINE:LEVEL")) << "the monitor's termination";
    // Guards the test's own meaning: if the level had been 1 beforehand, the final comparison
    // would hold even if nothing were restored.
    ASSERT_NE(1, level);
    End(kAutoConfigPopup, 2);  // "Exit"
    EXPECT_NE(41166, TopId());
    // Exit closes the page at once, but the settings are put back by the leave run on its thread,
    // so the checks wait for it.
    ASSERT_TRUE(Configured());
    EXPECT_EQ(0, ReadResultSetting("TX:MON"));
    EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
    EXPECT_EQ(level, ReadResultSetting("RX:PDH:1M5:LINE:LEVEL")) << "the termination as before the monitor";
    EXPECT_EQ(nullptr, Popup(kAutoConfigPopup)) << "the leave run's box opens nothing";
    // Runs the events first, so that a start wrongly raised by the exit would show up in the next
    // check and not stay pending.
    RunEvents();
    EXPECT_FALSE(Measuring());
}

TEST_F(ResultsPages, OnlyAcceptingTheBoxStartsTheMeasurement)
{
    ASSERT_NE(nullptr, Open(41166));
    ASSERT_TRUE(Configured());
    // Result 0 is neither acceptance nor exit: the page stays open and the measurement stays off.
    End(kAutoConfigPopup, 0);
    RunEvents();
    EXPECT_FALSE(Measuring());
    EXPECT_EQ(41166, TopId());
    // Rescan (the tool box's command, code 0) opens the box again; another code does not.
    Top()->onCommand(kRescan, 1, nullptr);
    kit_test_pump();
    // Checked after a pump, so a box opened late by the command with code 1 would be noticed.
    EXPECT_EQ(nullptr, Popup(kAutoConfigPopup));
    Top()->onCommand(kRescan, 0, nullptr);
    kit_test_pump();
    ASSERT_NE(nullptr, dynamic_cast<CWexaDs1AutoConfigBox*>(Popup(kAutoConfigPopup)));
    // The box from the rescan works like the first one, and accepting it starts the measurement.
    End(kAutoConfigPopup, 1);
    RunEvents();
    EXPECT_TRUE(Measuring());
}

TEST_F(ResultsPages, APleaseWaitBoxEndedWithoutItsCompletionStillOpensTheBox)
{
    ASSERT_NE(nullptr, Open(41166));
    ASSERT_NE(nullptr, Popup(kPleaseWait));
    // As its 30 s time-out would end it: result 0.
    End(kPleaseWait, 0);
    // The box opens although the setup thread may still be working, so its opening depends on the
    // please-wait box ending and not on how it ended.
    EXPECT_NE(nullptr, dynamic_cast<CWexaDs1AutoConfigBox*>(Popup(kAutoConfigPopup)));
    // With the please-wait box gone, Configured would return at once; the thread itself has to be
    // watched to know when the run is over.
    CSetupThread* thread = wexa::ds1::pMonitorSetupThread[0];
    ASSERT_NE(nullptr, thread);
    ASSERT_TRUE(PumpUntil([&] { return !thread->IsRunning(); }));
    // Closing the box did not cancel the run: the quick flag it sets is on once the thread has
    // stopped.
    EXPECT_TRUE(ppParamWexaQuick[0]->Read(0)) << "the run went on";
    RunEvents();
    EXPECT_FALSE(Measuring());
}

TEST_F(ResultsPages, TheDs3AndSts1MonitorsUseTheirOwnThreadsAndBoxes)
{
    // One row per monitor: the line-level setting it changes, the level it must leave there, and
    // how to recognise its box and its thread.
    struct SCase {
        int id;
        const char* level;
        // Both monitors here set level 2, where the DS1 monitor sets 1 on its own line setting.
        int mon;
        std::function<bool(CDialog*)> isBox;
        // A function and not a pointer, because a thread object is made when its page first needs
        // it; read while the table is built, the pointer could still be null.
        std::function<CSetupThread*()> thread;
    };
    const SCase cases[] = {
        {41175, "RX:PDH:45M:LINE:LEVEL", 2,
         [](CDialog* d) { return dynamic_cast<CWexaDs3AutoConfigBox*>(d) != nullptr; },
         [] { return static_cast<CSetupThread*>(wexa::ds3::pMonitorSetupThread[0]); }},
        {41185, "RX:SDH:STM0:LINE:LEVEL", 2,
         [](CDialog* d) { return dynamic_cast<CWexaSonetAutoConfigBox*>(d) != nullptr; },
         [] { return static_cast<CSetupThread*>(wexa::sonet::pMonitorSetupThread[0]); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        auto* page = Open(c.id);
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(Configured());
        EXPECT_EQ(1, ReadResultSetting("TX:MON"));
        EXPECT_EQ(c.mon, ReadResultSetting(c.level));
        EXPECT_TRUE(ppParamWexaQuick[0]->Read(0));
        EXPECT_TRUE(c.isBox(Popup(kAutoConfigPopup)));
        ASSERT_NE(nullptr, c.thread());
        EXPECT_NE(static_cast<CSetupThread*>(wexa::ds1::pMonitorSetupThread[0]), c.thread());
        // Leaves through the box's exit, so each family's leave run is checked too, and the next
        // case starts without a page or a box.
        End(kAutoConfigPopup, 2);
        ASSERT_TRUE(Configured());
        EXPECT_EQ(0, ReadResultSetting("TX:MON"));
        EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
    }
}

// ---------------------------------------------------------------- quick BERT

TEST_F(ResultsPages, TheQuickBertPagesEnterAndLeaveWithoutTheBox)
{
    struct SCase {
        int id;
        const char* clock;  // the transmitter clock the class sets to internal
        // Expected on for the SONET page alone; the DS1 and DS3 pages must leave that flag off.
        bool sonetFlag;
    };
    const SCase cases[] = {
        {41167, "TX:PDH:1M5:CLK:SRC", false},
        {41176, "TX:PDH:45M:CLK:SRC", false},
        {41186, "TX:SDH:CLK:SRC", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(nullptr, Open(c.id));
        EXPECT_NE(nullptr, Popup(kPleaseWait));
        ASSERT_TRUE(Configured());
        // One more turn after the please-wait box has gone, the moment at which an auto-monitor
        // page would bring up its configuration box.
        kit_test_pump();
        EXPECT_EQ(nullptr, Popup(kAutoConfigPopup)) << "no automatic configuration";
        EXPECT_TRUE(ppParamWexaQuick[0]->Read(0));
        EXPECT_EQ(0, ReadResultSetting("TX:MON"));
        // The quick BERT pages put the receiver out of service and the transmitter on its own
        // clock (source 0), with the monitor switch off.
        EXPECT_EQ(1, ReadResultSetting("RX:PRBS:OOS"));
        EXPECT_EQ(0, ReadResultSetting(c.clock));
        EXPECT_EQ(c.sonetFlag, ppParamWexaSonetQuickBert[0]->Read(0));
        m_frame->gotoPage(1, nullptr, 0, 0, 0, 0);
        kit_test_pump();
        EXPECT_NE(c.id, TopId());
        // Both flags are cleared by the leave run, so they are read only after it has ended.
        ASSERT_TRUE(Configured());
        EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
        EXPECT_FALSE(ppParamWexaSonetQuickBert[0]->Read(0));
        EXPECT_EQ(nullptr, Popup(kAutoConfigPopup));
    }
}

// ---------------------------------------------------------------- closing

TEST_F(ResultsPages, NoQuickTestPageClosesWhileMeasuring)
{
    // The six quick pages: an auto-monitor and a quick-BERT page from each of the three families.
    for (int id : {41166, 41167, 41175, 41176, 41185, 41186}) {
        SCOPED_TRACE(id);
        auto* page = Open(id);
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(Configured());
        // An auto-monitor page has its configuration box open by now, and the warning does not
        // appear while another popup is open, so that box has to go first.
        ClosePopups();
        ASSERT_TRUE(SetMeasuring(true));
        page->closePage(0);
        kit_test_pump();
        // The request to close was turned down, so the page is still on top with the warning over
        // it.
        EXPECT_EQ(id, TopId());
        EXPECT_EQ("Warning: Please stop the measurement first", Warning());
        // A second try while the warning is open adds none.
        EXPECT_EQ(0, page->isAbleClose(0));
        kit_test_pump();
        EXPECT_EQ(kWarning, Popup(0)->getID());
        End(kWarning, 1);
        // One End is enough to leave no popup, which shows that the second try did not stack
        // another warning under the first.
        EXPECT_EQ(nullptr, Popup(0));
        // A forced close is allowed.
        EXPECT_EQ(1, page->isAbleClose(1));
        // A pump before looking, so that a warning posted by the forced request would have had
        // time to appear.
        kit_test_pump();
        EXPECT_EQ(nullptr, Popup(0)) << "a forced close warns not";
        // With the switch off the same unforced request is granted, so it was the measurement
        // alone that held the page open.
        ASSERT_TRUE(SetMeasuring(false));
        EXPECT_EQ(1, page->isAbleClose(0));
        page->closePage(0);
        kit_test_pump();
        EXPECT_NE(id, TopId());
        ASSERT_TRUE(Configured());
        EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
    }
}

TEST_F(ResultsPages, NoWarningWhileAnotherPopupIsOpen)
{
    auto* page = Open(41166);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Configured());
    ASSERT_NE(nullptr, Popup(kAutoConfigPopup));
    ASSERT_TRUE(SetMeasuring(true));
    // The page still refuses to close; only the message is left out, as the box already on screen
    // keeps its place.
    EXPECT_EQ(0, page->isAbleClose(0));
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(kWarning));
    EXPECT_NE(nullptr, Popup(kAutoConfigPopup));
    ClosePopups();
    // Switched off again because the page would not close while measuring, and TearDown is about
    // to leave it.
    ASSERT_TRUE(SetMeasuring(false));
}

TEST_F(ResultsPages, AtShutdownTheLeaveRunEndsBeforeTheCloseReturns)
{
    // One auto-monitor and one quick-BERT page, since they use different threads.
    for (int id : {41166, 41186}) {
        SCOPED_TRACE(id);
        auto* page = Open(id);
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(Configured());
        ClosePopups();
        // The flag must be on beforehand, or finding it off after the close would prove nothing.
        ASSERT_TRUE(ppParamWexaQuick[0]->Read(0));
        m_frame->shuttingDown = true;
        // Called directly and with no pump before the checks that follow, so whatever they see was
        // done inside this call and not by a later message.
        page->onClose();
        // Synchronous: no box, the configuration is left already.
        EXPECT_EQ(nullptr, Popup(kPleaseWait));
        EXPECT_FALSE(ppParamWexaQuick[0]->Read(0));
        EXPECT_EQ(0, ReadResultSetting("TX:MON"));
        // The two table entries have different pointer types, so each is cast to the common base
        // for the conditional to have one type.
        CSetupThread* thread = id == 41166 ? static_cast<CSetupThread*>(wexa::ds1::pMonitorSetupThread[0])
                                           : static_cast<CSetupThread*>(wexa::sonet::pQuickBertSetupThread[0]);
        ASSERT_NE(nullptr, thread);
        EXPECT_FALSE(thread->IsRunning());
        // Lets messages through afterwards, to show that the finished leave run brings up no
        // configuration box late.
        kit_test_pump();
        EXPECT_EQ(nullptr, Popup(kAutoConfigPopup));
        // Back to normal before leaving through the frame, so that the rest of the loop and
        // TearDown do not see a frame that is shutting down.
        m_frame->shuttingDown = false;
        m_frame->gotoPage(1, nullptr, 0, 0, 1, 0);
        kit_test_pump();
        ASSERT_TRUE(Configured());
    }
}

TEST_F(ResultsPages, EachPortKeepsOneThreadObjectPerPage)
{
    ASSERT_NE(nullptr, Open(41166));
    ASSERT_TRUE(Configured());
    // Kept from the first opening; the page is closed and opened again before the pointers are
    // compared.
    CDs1MonitorSetupThread* first = wexa::ds1::pMonitorSetupThread[0];
    ASSERT_NE(nullptr, first);
    ClosePopups();
    m_frame->gotoPage(1, nullptr, 0, 0, 0, 0);
    kit_test_pump();
    ASSERT_TRUE(Configured());
    ASSERT_NE(nullptr, Open(41166));
    ASSERT_TRUE(Configured());
    // The table keeps the thread object when the page goes, so the page borrows it and does not
    // own it.
    EXPECT_EQ(first, wexa::ds1::pMonitorSetupThread[0]) << "the second opening reuses it";
    // Port 2's pages take port 2's objects.
    std::unique_ptr<CMainPage> second(MakePage(41166, 1));
    auto* quick = dynamic_cast<CBrennWexaDs1MonitorResultsPage*>(second.get());
    ASSERT_NE(nullptr, quick);
    // Ports count from 0 here, so port 2 has index 1 both in the page and in the thread tables.
    EXPECT_EQ(1, quick->getPort());
    // The thread is made on first use: take it before reading the table.
    CSetupThread* thread = quick->getThread();
    EXPECT_EQ(static_cast<CSetupThread*>(wexa::ds1::pMonitorSetupThread[1]), thread);
    // A thread object serves one port, so setup runs on two ports do not share one.
    EXPECT_NE(static_cast<CSetupThread*>(first), thread);
    EXPECT_EQ(1, thread->getPort());
    // Neither of these two pages is shown in the frame, so the unique_ptr owns it and no setup run
    // is started; only the lookup of its thread is tested.
    std::unique_ptr<CMainPage> bert(MakePage(41167, 1));
    CSetupThread* bertThread = static_cast<CBrennWexaDs1QuickBertResultsPage*>(bert.get())->getThread();
    // The quick-BERT page has a table of its own, apart from the monitor's, for the same port.
    EXPECT_EQ(static_cast<CSetupThread*>(wexa::ds1::pQuickBertSetupThread[1]), bertThread);
}

}  // namespace
