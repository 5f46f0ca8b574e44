// The IPTV page: the enabling rules over the run flags and the current tab,
// the run commands by tab with the programs' recorded argument vectors, the
// tab switches and what they stop, the reports, the close and the exit, and
// the channel-table commands.
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "platform-ui/iptv/KestaIPTVTestBox.h"
#include "platform-ui/iptv/KestaIPTV_Analysis.h"
#include "platform-ui/iptv/KestaIPTV_TableDlgs.h"
#include "platform-ui/iptv/KestaIPTV_Viewer.h"
#include "platform-ui/iptv/KestaIptvPlaceholders.h"
#include "platform-ui/iptv/tests/support/IptvTest.h"

using namespace iptvtest;
using Page = CKestaIPTVTestPage;

namespace {

// A tab that records the maintain values reaching it.
class CMaintainTab : public CKestaIPTVTest_Base {
public:
    // The list belongs to the test and is not copied, so it has to exist for as long as maintains
    // can reach the tab.
    explicit CMaintainTab(std::vector<std::string>* seen) : CKestaIPTVTest_Base("rec", 1002), m_pSeen(seen) {}
    int onMaintain(int code) override
    {
        // Stores the tab id and the code, for example "101 1", so one list can show which tabs
        // were reached and in what order.
        m_pSeen->push_back(std::to_string(getID()) + " " + std::to_string(code));
        return 0;
    }

private:
    std::vector<std::string>* m_pSeen;
};

class IptvPage : public IptvTest {
protected:
    void TearDown() override { IptvTest::TearDown(); }
    // Gives the tab row's selected item, or -1 when none is selected. This can differ from
    // getTestTabID, as the Scan tab has no item in the row.
    int curTab()
    {
        int id = -1, index = -1;
        m_page->getCurTab(&id, &index);
        return id;
    }
    // To a tab as the tab row does (the Scan tab has no item).
    void toTab(int id)
    {
        // Tabs 101, 102 and 104 are at positions 0, 1 and 2 of the row; any other id goes in with
        // -1.
        const int index = id == 101 ? 0 : id == 102 ? 1 : id == 104 ? 2 : -1;
        m_page->onTabChangeNotify(id, index);
        settle();
    }
    void press(unsigned id)
    {
        m_page->onCommand(id, 0, nullptr);
        settle();
    }
    // Three digits in the order analysis, viewer, probe: "100" means that just the analysis runs.
    std::string flags() const
    {
        return std::to_string(m_page->m_bAnalysRunning) + std::to_string(m_page->m_bViewerRunning) +
               std::to_string(m_page->m_bProbeRunning);
    }
    // The program and run mode of the stand-ins' last recorded start.
    std::string lastStart()
    {
        const std::vector<std::string> l = lines("/apps.log");
        if (l.empty())
            return "";
        const std::string& line = l.back();
        // The eight characters taken from here are " -m " and a four-digit mode, so the result
        // reads "vqmon-iptv-app -m 2001". A line without the option gives the program name alone.
        const size_t m = line.find(" -m ");
        return line.substr(0, line.find(' ')) + (m == std::string::npos ? "" : line.substr(m, 8));
    }
    // Gives an empty string when the box is not open, so a missing warning shows up as a text
    // mismatch.
    std::string infoText(int id)
    {
        CDialog* d = m_frame->getPopupDialog(id);
        char text[256] = "";
        if (CWnd* child = d ? d->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            child->getCaption(text, sizeof text);
        return text;
    }
    // The client's own probe record, not a copy. Setting its channel count is enough to make the
    // page believe that a probe has found channels.
    stIPC_IPTV_probe* probe()
    {
        return static_cast<stIPC_IPTV_probe*>(m_page->m_pIptvClient->getResultOBJ_probe()->getStoreBuffPtr());
    }
    void putTable(const std::string& name, const std::string& rows)
    {
        m_root.put(g_stKestaIPTVSettings.tablesDir + "/" + name + ".csv", rows);
    }
    void SetUp() override
    {
        IptvTest::SetUp();
        m_page = openPage();
        ASSERT_NE(nullptr, m_page);
        // The name returns in the last command of the module release, which takes promiscuous mode
        // off eth0.
        std::snprintf(m_page->m_szDevName, sizeof m_page->m_szDevName, "eth0");
        setChannel(m_page, "239.1.2.3", "5000");
    }
    Page* m_page = nullptr;
};

TEST_F(IptvPage, OpensOnSetupWithTheTabRowAndItsTexts)
{
    EXPECT_EQ(101, curTab());
    EXPECT_EQ(101, m_page->getTestTabID());
    EXPECT_NE(nullptr, dynamic_cast<CKestaIPTV_Setup*>(m_page->getTestTab()));
    std::vector<std::string> tabs;
    for (int i = 0; i < m_page->getTabCount(); ++i) {
        _QUORCTRL_TABCONTROLITEM item{};
        m_page->getTabDataByIndex(&item, i);
        tabs.push_back(std::to_string(item.id) + " " + (item.text ? item.text : ""));
    }
    EXPECT_EQ((std::vector<std::string>{"101 Setup", "102 Analysis", "104 Viewer"}), tabs);
    char nav[128] = "";
    EXPECT_EQ(1, m_page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ("Home -> Advanced Tools -> IPTV", nav);
    // A null buffer of size 0 is allowed, and the page still answers that it has a navigation
    // text.
    EXPECT_EQ(1, m_page->getTopNavigationText(nullptr, 0));
    EXPECT_EQ(31204, m_page->getMenuEntryID());
    EXPECT_EQ(0, m_page->isWithMenuEntry());
    EXPECT_EQ(1, m_page->isWithToolBox());
    EXPECT_STREQ("Exit IPTV test?", m_page->getCloseTitle());
    EXPECT_STREQ("IPTV test is still running. Are you sure you want to exit?", m_page->getCloseInfo());
    // The two report types 20400 and 20401 need a maintain and set the argument to 0; the others
    // get -1.
    const struct {
        int type, ret, arg;
    } maintain[] = {{20400, 1, 0}, {20401, 1, 0}, {20402, 0, -1}, {20103, 0, -1}};
    for (const auto& c : maintain) {
        // Starts at a value that no row expects, so both 0 and -1 must have been written by the
        // call.
        int arg = 5;
        EXPECT_EQ(c.ret, m_page->isNeedMaintain(1003, c.type, &arg)) << c.type;
        EXPECT_EQ(c.arg, arg) << c.type;
    }
    // The page's creation loaded the modules and made the table folder.
    EXPECT_EQ("insmod /lib/modules/v4l2-common.ko", lines("/tools.log").at(0));
    struct stat st {};
    EXPECT_EQ(0, stat(m_root.file(g_stKestaIPTVSettings.tablesDir).c_str(), &st));
    EXPECT_EQ(2001, m_page->m_iRunMode);
}

// Start needs all three flags at 0, and Stop needs the analysis or the viewer running with the
// probe idle. Save belongs to the probe sub-tab and Load to the editor; both go away while an
// analysis or a viewer runs, but not while a probe does. At probe state 2 a probe can be neither
// started nor stopped.
TEST_F(IptvPage, TheEnablingRulesOverTheFlagsAndTheTab)
{
    // T test start, t test stop, P probe start, p probe stop, S save, L load.
    const struct {
        const char* tab;  // "probe", "editor" (Setup's sub-tabs), "viewer"
        int analysis, viewer, probe;
        const char* holds;
    } cases[] = {
        {"probe", 0, 0, 0, "TPS"}, {"probe", 0, 0, 1, "pS"},  {"probe", 0, 0, 2, "S"},  {"probe", 1, 0, 0, "t"},
        {"probe", 1, 0, 1, ""},    {"probe", 1, 0, 2, ""},    {"probe", 0, 1, 0, "t"},  {"probe", 0, 1, 1, ""},
        {"probe", 0, 1, 2, ""},    {"editor", 0, 0, 0, "TL"}, {"editor", 0, 0, 1, "L"}, {"editor", 0, 0, 2, "L"},
        {"editor", 1, 0, 0, "t"},  {"editor", 1, 0, 1, ""},   {"editor", 0, 1, 0, "t"}, {"editor", 0, 1, 2, ""},
        {"viewer", 0, 0, 0, "T"},  {"viewer", 0, 0, 1, ""},   {"viewer", 1, 0, 0, "t"}, {"viewer", 0, 1, 0, "t"},
        {"viewer", 0, 1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " " + std::to_string(c.analysis) + std::to_string(c.viewer) +
                     std::to_string(c.probe));
        // The tab is chosen while the flags are still 0, because a switch with a flag set would
        // try to stop something that was never started.
        toTab(std::string(c.tab) == "viewer" ? 104 : 101);
        if (std::string(c.tab) != "viewer")
            showSub(m_page, std::string(c.tab) == "probe");
        m_page->m_bAnalysRunning = c.analysis;
        m_page->m_bViewerRunning = c.viewer;
        m_page->m_bProbeRunning = c.probe;
        std::string got;
        // The letters are collected in this order, so the expected strings have to keep it: "TPS",
        // not "TSP".
        const std::pair<char, int (Page::*)()> rules[] = {
            {'T', &Page::isAbleIPTVTestStart}, {'t', &Page::isAbleIPTVTestStop},  {'P', &Page::isAbleIPTVProbeStart},
            {'p', &Page::isAbleIPTVProbeStop}, {'S', &Page::isAbleIPTVProbeSave}, {'L', &Page::isAbleIPTVProbeLoad},
        };
        for (const auto& r : rules)
            if ((m_page->*r.second)())
                got += r.first;
        EXPECT_EQ(c.holds, got);
        // Nothing runs behind these flags, so they are cleared before the next switch and before
        // the teardown.
        m_page->m_bAnalysRunning = m_page->m_bViewerRunning = m_page->m_bProbeRunning = 0;
    }
}

// The same command does different things by tab: Start runs the analyser from Setup and Analysis
// but the viewer program on Viewer. Probe commands work on Setup alone, and on the Scan tab, 103,
// neither Start nor Stop has an effect.
TEST_F(IptvPage, TheRunCommandsActByTheCurrentTab)
{
    const struct {
        int tab;
        const char* before;  // "analysis", "viewer", "probe" started first, or ""
        unsigned command;
        int tabAfter;
        std::string flags;  // analysis, viewer, probe
        std::string started;
    } cases[] = {
        {101, "", 30331, 102, "100", "vqmon-iptv-app -m 2001"},
        {102, "", 30331, 102, "100", "vqmon-iptv-app -m 2001"},
        {104, "", 30331, 104, "010", "ffmpeg-iptv-app"},
        {101, "analysis", 30332, 101, "000", ""},
        {102, "analysis", 30332, 102, "000", ""},
        {104, "viewer", 30332, 104, "000", ""},
        {101, "", 30351, 101, "001", "vqmon-iptv-app -m 2002"},
        {101, "probe", 30352, 101, "000", ""},
        {102, "", 30351, 102, "000", ""},
        {104, "", 30351, 104, "000", ""},
        {104, "viewer", 30352, 104, "010", ""},
        {103, "", 30331, 103, "000", ""},
        {103, "analysis", 30332, 103, "100", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.before + " " + std::to_string(c.command));
        // The tab comes first because switching can stop a running program. The program is then
        // started by a direct call, which leaves the page on the row's tab.
        toTab(c.tab);
        const std::string before = c.before;
        // The log grows over all rows, so each row counts from its own starting length.
        const size_t first = lines("/apps.log").size();
        if (before == "analysis")
            m_page->iptvTestStart();
        else if (before == "viewer")
            m_page->iptvViewStart();
        else if (before == "probe")
            m_page->iptvProbeStart();
        // The program started first writes its line when it runs, which can
        // be after the command below: counted only once it is there.
        if (!before.empty()) {
            ASSERT_NE("", waitLine(first + 1)) << before << " started";
        }
        // Taken once the first program has written its line, so any further line comes from the
        // command itself.
        const size_t count = lines("/apps.log").size();
        press(c.command);
        EXPECT_EQ(c.tabAfter, m_page->getTestTabID());
        // The Scan tab has no item in the tab row, so the row's selection is not compared for it.
        if (c.tabAfter != 103) {
            EXPECT_EQ(c.tabAfter, curTab());
        }
        EXPECT_EQ(c.flags, flags());
        if (c.started.empty()) {
            EXPECT_EQ(count, lines("/apps.log").size()) << "nothing started";
        } else {
            // The program writes its line from its own process, so the line may arrive after the
            // command has returned.
            waitLine(count + 1);
            EXPECT_EQ(c.started, lastStart());
        }
        // Stops whatever the row left running, so the next row begins with all flags at 0.
        m_page->onExit();
        settle();
    }
    // Start on Setup put the Analysis tab in its place.
    toTab(101);
    press(30331);
    // The Setup tab is destroyed, not hidden behind Analysis.
    EXPECT_EQ(nullptr, m_page->getChild(101));
    EXPECT_NE(nullptr, dynamic_cast<CKestaIPTV_Analysis*>(m_page->getChild(102)));
}

TEST_F(IptvPage, EveryCommandRefreshesTheWholeToolBox)
{
    auto* box = dynamic_cast<CKestaIPTVTestBox*>(m_frame->getToolBox());
    ASSERT_NE(nullptr, box);
    // The three commands start the analysis, stop it and do nothing at all; 12345 is unknown to
    // the page and is sent with a code of 7.
    for (const unsigned command : {30331u, 30332u, 12345u}) {
        SCOPED_TRACE(command);
        toTab(102);
        // Both buttons are hidden by hand, so the one found visible afterwards was brought back by
        // the command's refresh.
        for (int id : {30331, 30332})
            box->getChild(id)->showWindow(SW_HIDE, 0);
        m_page->onCommand(command, command == 12345u ? 7 : 0, nullptr);
        // Read after the command, so the expected button follows the new state: Stop while
        // running, otherwise Start.
        const bool running = m_page->m_bAnalysRunning != 0;
        EXPECT_EQ(!running, box->getChild(30331)->isWindowVisible(0) != 0);
        EXPECT_EQ(running, box->getChild(30332)->isWindowVisible(0) != 0);
    }
}

TEST_F(IptvPage, TabSwitchesStopWhatTheyShould)
{
    // To the Viewer stops the analyser.
    toTab(102);
    press(30331);
    const pid_t analyser = m_page->analyserPid();
    ASSERT_GT(analyser, 0);
    // The Viewer is the one tab here that ends an analysis; the switch to Setup further down
    // leaves it running.
    toTab(104);
    EXPECT_EQ("000", flags());
    EXPECT_EQ(-1, m_page->analyserPid());
    EXPECT_NE(nullptr, dynamic_cast<CKestaIPTV_Viewer*>(m_page->getChild(104)));

    // Leaving the Viewer stops the viewer.
    press(30331);
    ASSERT_GT(m_page->viewerPid(), 0);
    toTab(101);
    EXPECT_EQ("000", flags());
    EXPECT_EQ(-1, m_page->viewerPid());

    // Leaving Setup stops the probe.
    press(30351);
    EXPECT_EQ("001", flags());
    toTab(102);
    EXPECT_EQ("000", flags());
    // The probe is run by the same program as the analysis and has no process id of its own, so
    // this is where its end shows.
    EXPECT_EQ(-1, m_page->analyserPid());

    // Analysis to Setup keeps the analyser.
    press(30331);
    const pid_t kept = m_page->analyserPid();
    toTab(101);
    EXPECT_EQ("100", flags());
    // The same process id shows that the analyser went on running and was not stopped and started
    // again.
    EXPECT_EQ(kept, m_page->analyserPid());
    EXPECT_EQ(101, curTab());

    // The same tab again changes nothing; an unknown id selects none.
    toTab(101);
    EXPECT_EQ(101, curTab());
    // No tab has this id. The old tab is still left, so the page ends up with no tab and no
    // selected item.
    toTab(120);
    EXPECT_EQ(nullptr, m_page->getTestTab());
    EXPECT_EQ(-1, curTab());
}

TEST_F(IptvPage, ReportsOfThePortGoToTheClientAndRefreshSetupAndAnalysis)
{
    std::vector<std::string> seen;
    // The page's own Setup tab has to go first, so that a recording tab can take id 101.
    m_page->deleteSetupUI();
    for (int id : {101, 102, 104}) {
        auto* tab = new CMaintainTab(&seen);
        ASSERT_TRUE(tab->createWindow(0, 0, 100, 100, id, m_page, WS_VISIBLE, 0));
    }
    settle();
    // Drops whatever the creation of the tabs caused; just the effects of the reports are to be
    // compared.
    seen.clear();
    std::vector<unsigned char> report(stIPC_IPTV_probe::kSize, 0);
    // The channel count is at the start of the record with its low byte first, so this byte alone
    // makes it 3.
    report[0] = 3;
    // Each refused row differs from the good one in one thing: the port, the type or the missing
    // data. They come first because the accepted report leaves the count at 3.
    const struct {
        const char* what;
        int type, port;
        bool data;
        int size;
        int taken;
        uint32_t channels;
    } cases[] = {
        {"another port", 20400, 1003, true, stIPC_IPTV_probe::kSize, 0, 0},
        {"another type", 20402, 1002, true, stIPC_IPTV_probe::kSize, 0, 0},
        {"no data with a length", 20400, 1002, false, stIPC_IPTV_probe::kSize, 0, 0},
        {"probe report", 20400, 1002, true, stIPC_IPTV_probe::kSize, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        EXPECT_EQ(c.taken, m_page->onTestReport(c.type, c.port, c.data ? report.data() : nullptr, c.size));
        settle();
        EXPECT_EQ(c.channels, static_cast<uint32_t>(probe()->chan_num()));
        // A report that is taken refreshes Setup and then Analysis with code 1. The recording tab
        // at 104 must stay silent, as the Viewer shows none of this data.
        const std::vector<std::string> want =
            c.taken ? std::vector<std::string>{"101 1", "102 1"} : std::vector<std::string>{};
        EXPECT_EQ(want, seen);
    }
}

TEST_F(IptvPage, ClosingAsksOnlyWhileAnAnalysisRunsOffTheViewer)
{
    EXPECT_EQ(1, m_page->isAbleClose(0)) << "idle";
    toTab(104);
    press(30331);
    EXPECT_EQ(1, m_page->isAbleClose(0)) << "the viewer tab never asks";
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(30074));
    // Leaving the Viewer stops the viewer program, so the analysis started next runs alone.
    toTab(102);
    press(30331);
    // With the argument 1 the page may close at once, even while the analysis runs, and no
    // question opens.
    EXPECT_EQ(1, m_page->isAbleClose(1)) << "forced";
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(30074));

    // Without force the page does not close here; it opens the question, and the answer decides.
    m_page->closePage(0);
    settle();
    CDialog* ask = m_frame->getPopupDialog(30074);
    ASSERT_NE(nullptr, ask);
    EXPECT_STREQ("Exit IPTV test?", ask->getName());
    // The dialog result 7 is No and 6 is Yes, the platform's usual values.
    CDialog::closeDialog(ask, 7, 0);
    settle();
    ASSERT_EQ(m_page, m_frame->getMainPage(kPage)) << "No keeps the page";
    EXPECT_EQ("100", flags());

    m_page->closePage(0);
    settle();
    ask = m_frame->getPopupDialog(30074);
    ASSERT_NE(nullptr, ask);
    // Taken before the answer, because the page no longer exists once Yes has been handled.
    const pid_t analyser = m_page->analyserPid();
    CDialog::closeDialog(ask, 6, 0);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(kPage)) << "Yes closes";
    // Signal 0 sends nothing and just asks whether the process exists. A process that has ended
    // but was not waited for still exists, so the failure shows that it was collected as well.
    EXPECT_NE(0, kill(analyser, 0)) << "the analyser is gone with the page";
}

TEST_F(IptvPage, ExitStopsAllThreeAndReleasesTheModulesOnce)
{
    // Started by direct calls, since the enabling rules do not offer Start while another program
    // runs. The exit therefore finds two processes at once.
    m_page->iptvTestStart();
    m_page->iptvViewStart();
    const pid_t analyser = m_page->analyserPid(), viewer = m_page->viewerPid();
    ASSERT_GT(analyser, 0);
    ASSERT_GT(viewer, 0);
    // Removes the lines written when the page opened, so the log holds the release commands alone.
    unlink(m_root.file("/tools.log").c_str());
    EXPECT_EQ(0, m_page->onExit());
    EXPECT_EQ("000", flags());
    EXPECT_EQ(-1, m_page->analyserPid());
    EXPECT_EQ(-1, m_page->viewerPid());
    EXPECT_EQ(0, m_page->isReadOnly());
    const std::vector<std::string> released = lines("/tools.log");
    ASSERT_EQ(6u, released.size());
    EXPECT_EQ("rmmod mx27_output", released.front());
    EXPECT_EQ("ifconfig eth0 -promisc", released.back());
    // Closing goes through the exit again. The log must stay at six lines, so a second release
    // would show as extra ones.
    m_page->closePage(1);
    settle();
    EXPECT_EQ(nullptr, m_frame->getMainPage(kPage));
    EXPECT_EQ(6u, lines("/tools.log").size()) << "released modules are not released again";
}

TEST_F(IptvPage, SaveTableWithoutChannelsWarnsInOneBox)
{
    ASSERT_EQ(0, probe()->chan_num());
    press(30353);
    CDialog* box = m_frame->getPopupDialog(202);
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("Warning", box->getName());
    EXPECT_EQ("Table channel not probe, could not save.\n", infoText(202));
    // Changed by hand so that the second press must write the warning again for the check below to
    // hold.
    dynamic_cast<CInfoDialog*>(box)->setInfoText("something else");
    press(30353);
    EXPECT_EQ(box, m_frame->getPopupDialog(202)) << "the same box";
    EXPECT_EQ("Table channel not probe, could not save.\n", infoText(202));
    CDialog::closeDialog(box, 1, 0);
    settle();
    // Looked up again after the close, because a second box with the same id would come to light
    // now.
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(202)) << "no second box was opened";
}

TEST_F(IptvPage, SaveTableAsksForANameOfAtMostTenCharactersThenWritesIt)
{
    // One channel is enough to get past the warning about a missing probe.
    probe()->set_chan_num(1);
    // Filled inside the hook and checked after the dialog has closed.
    struct {
        std::string title;
        int minLength = -1, maxLength = -1;
        bool longRefused = false;
    } seen;
    // The press below does not return until the keyboard dialog closes, so the dialog is worked
    // from this hook, which runs while the dialog is open.
    m_frame->onStep = [&] {
        auto* d = dynamic_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
        // The title doubles as the mark that the hook has done its work, so the keys are entered
        // just once.
        if (!d || !seen.title.empty())
            return;
        HWND kbd = d->getKBDControl();
        const QOKEYBOARDDATA& state = guitest::keyboardState(kbd);
        seen.title = state.title;
        seen.minLength = state.minLength;
        seen.maxLength = state.maxLength;
        guitest::setKeyboardText(kbd, "abcdefghijk");
        guitest::press(kbd, guitest::keysOf("!"));
        // Eleven characters are one too many, so the same dialog must still be open. The seven of
        // "chan-10" are then accepted with the same key.
        seen.longRefused = CWnd::getModalDialog() == d;
        guitest::setKeyboardText(kbd, "chan-10");
        guitest::press(kbd, guitest::keysOf("!"));
    };
    press(30353);
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    m_frame->onStep = nullptr;
    settle();
    EXPECT_EQ("Table", seen.title);
    EXPECT_EQ(0, seen.minLength);
    EXPECT_EQ(10, seen.maxLength);
    EXPECT_TRUE(seen.longRefused) << "eleven characters are not applied";
    EXPECT_STREQ("chan-10", m_page->m_szTableName);
    struct stat st {};
    EXPECT_EQ(0, stat(m_root.file(g_stKestaIPTVSettings.tablesDir + "/chan-10.csv").c_str(), &st));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(202));
}

TEST_F(IptvPage, ARefusedTableNameWarnsAndSavesNothing)
{
    probe()->set_chan_num(1);
    for (const char* name : {"..", "a/b", ".hid"}) {
        SCOPED_TRACE(name);
        // The name is put straight into the keyboard buffer and followed by the code that reports
        // an applied entry, which skips the dialog.
        std::snprintf(m_page->m_szKeyboard, sizeof m_page->m_szKeyboard, "%s", name);
        m_page->onCommand(201, 0xEF11, nullptr);
        settle();
        EXPECT_EQ("Table name not valid.\n", infoText(202));
    }
    // Set to 0 and read again from the folder, so the count shows that none of the names left a
    // table behind.
    m_page->m_stTableList.tableCount = 0;
    m_page->loadTable();
    EXPECT_EQ(0u, m_page->m_stTableList.tableCount);
}

TEST_F(IptvPage, ATableThatCannotBeWrittenWarnsThatItWasNotSaved)
{
    probe()->set_chan_num(1);
    // A folder with the table's file name makes the write fail whatever rights the test runs with;
    // a read-only file would not stop root.
    ASSERT_EQ(0, mkdir(m_root.file(g_stKestaIPTVSettings.tablesDir + "/busy.csv").c_str(), 0755));
    std::snprintf(m_page->m_szKeyboard, sizeof m_page->m_szKeyboard, "%s", "busy");
    m_page->onCommand(201, 0xEF11, nullptr);
    settle();
    EXPECT_EQ("Table not saved.\n", infoText(202));
}

TEST_F(IptvPage, LoadAndDeleteTableReadTheTablesThenShowTheirDialogs)
{
    putTable("news", "239.0.0.1,5000\n");
    putTable("sport", "239.0.0.2,5002\n239.0.0.3,5004\n");
    std::vector<std::string> seen;
    // A recording tab takes the place of Setup, so that refreshes sent to the current tab can be
    // seen.
    m_page->deleteSetupUI();
    auto* tab = new CMaintainTab(&seen);
    ASSERT_TRUE(tab->createWindow(0, 0, 100, 100, 101, m_page, WS_VISIBLE, 0));
    settle();
    seen.clear();

    press(30354);
    // The folder is read before the dialog opens, so both files are already in the page's list.
    EXPECT_EQ(2u, m_page->m_stTableList.tableCount);
    auto* setup = dynamic_cast<CKestaIPTV_SettingDlg*>(m_frame->getPopupDialog(105));
    ASSERT_NE(nullptr, setup);
    EXPECT_STREQ("Table Setup", setup->getName());
    ASSERT_NE(nullptr, setup->tables());
    // The page reads its list again for each command, so the dialog must not depend on that
    // memory.
    EXPECT_NE(&m_page->m_stTableList, setup->tables()) << "the dialog's own copy";
    EXPECT_EQ(2u, setup->tables()->tableCount);
    CDialog::closeDialog(setup, 0, 0);
    settle();
    EXPECT_EQ((std::vector<std::string>{"101 1"}), seen) << "closing the setup dialog refreshes";

    // Cleared so that the 2 below must come from a new read and not from the Load before it.
    m_page->m_stTableList.tableCount = 0;
    press(30355);
    EXPECT_EQ(2u, m_page->m_stTableList.tableCount);
    auto* remove = dynamic_cast<CKestaIPTV_DeleteDlg*>(m_frame->getPopupDialog(106));
    ASSERT_NE(nullptr, remove);
    EXPECT_STREQ("Table Delete", remove->getName());
    seen.clear();
    CDialog::closeDialog(remove, 0, 0);
    settle();
    // Unlike the setup dialog, closing the delete dialog sends no maintain to the tab.
    EXPECT_TRUE(seen.empty());
}

}  // namespace
