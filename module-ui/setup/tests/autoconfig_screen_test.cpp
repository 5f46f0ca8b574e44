// The Auto-config tab on the frame-buffer program, over a manager of the
// search's keys: its band and its two buttons, "Fast" tapped through the
// control FIFO on a signal whose every level holds (the report rows, then
// the buttons back), and the wait text that the first step clears even
// without a report, by screenshot regions. Then over the whole engine on
// the module stand-in with its loop cable, the kit's and the module's
// clocks stepped by hand together: "Start" tapped for each structure the
// transmitter sends ends at that structure with the report of each level,
// changing no receive setting but what it found, and "Fast" tapped then
// judges it the same; the trial states judge the path labels they expect,
// so a bulk container is found through the labels it fails and a label no
// structure expects is an unknown payload; a search left for another tab
// puts the receiver back and the tab says so; while it searches, the row
// over the buttons names each trial in the signal sheets' words.
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CPopwndStack.h"
#include "kit/testing.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/CInterfaceSetup.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"
#include "module-ui/setup/tests/support/AutoConfigPage.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/ValueLabels.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace autoconfig;
using guitest::CShot;
using guitest::rgbOf;

namespace {

class AutoConfigScreen : public setuptest::SetupScreen {
protected:
    void SetUp() override
    {
        setuptest::SetupScreen::SetUp();
        m_frame->make = [this] { return new acfgtest::CTestSetupPage(&engine); };
        engine.ClearResults();
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        setuptest::SetupScreen::TearDown();
    }
    CAutoConfig* Sheet() { return Page() ? dynamic_cast<CAutoConfig*>(Page()->getAutoConfig()) : nullptr; }
    // A child's rectangle on the screen.
    RECT OnScreen(CWnd* wnd)
    {
        RECT rc{0, 0, 0, 0};
        wnd->getClientRect(&rc);
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(wnd->getHwnd(), &l, &t);
        ClientToScreen(wnd->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    bool TapCentre(CWnd* wnd)
    {
        const RECT rc = OnScreen(wnd);
        return Tap((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }
    // Pixels of the rectangle in another colour than the sheet's white.
    static int Ink(const CShot& s, const RECT& rc) { return s.countOther(rc, rgbOf(PIXEL_lightwhite)); }
    // Pixels of the rectangle in the colour.
    static int Pixels(const CShot& s, const RECT& rc, guitest::SRgb c)
    {
        return (rc.right - rc.left) * (rc.bottom - rc.top) - s.countOther(rc, c);
    }

    acfgtest::CEngine engine;
};

TEST_F(AutoConfigScreen, FastTappedOnAHoldingSignalReportsEachLevel)
{
    ASSERT_NE(Open(), nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(TabCentre(204, &x, &y));
    ASSERT_TRUE(Tap(x, y));
    CAutoConfig* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable());
    const RECT area = OnScreen(sheet);
    CShot idle = Shot();
    const RECT band{area.left, area.top + 1, area.right, area.top + 3};
    EXPECT_EQ(0, idle.countOther(band, rgbOf(PIXEL_darkblue))) << "the title band";
    // Before any search two lines in dark grey say what the buttons do; no
    // report (black) yet.
    for (int row = 0; row < 2; ++row) {
        const RECT line{area.left, area.top + 30 * (row + 1), area.right, area.top + 30 * (row + 2)};
        EXPECT_GT(Pixels(idle, line, rgbOf(PIXEL_darkgray)), 30) << "the idle line " << row;
        EXPECT_EQ(0, Pixels(idle, line, rgbOf(PIXEL_black))) << "the idle line " << row << " is no report";
    }
    const RECT rows{area.left, area.top + 90, area.right, area.top + 150};
    EXPECT_EQ(0, Ink(idle, rows)) << "no report yet";
    CWnd* fast = sheet->getChild(CAutoConfig::ID_FAST);
    CWnd* start = sheet->getChild(CAutoConfig::ID_START);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(start, nullptr);
    const RECT buttons{area.left, area.bottom - 20, area.right, area.bottom};
    EXPECT_GT(Ink(idle, buttons), 100) << "Fast and Start on the bottom row";

    // An STM-1 with VC-12 and E1 PCM30C, everything clear.
    engine.Set({{RxLine, 1}, {RxSdhRate, 0}, {RxPortType, 1}, {RxSdhVcType, 2}, {RxPdhHiRate, 0}, {Rx2MFraming, 4}});
    ASSERT_TRUE(TapCentre(fast));
    ASSERT_TRUE(PumpUntil([&] { return sheet->isRunning(); })) << "the tap started it";
    kit_test_set_manual_clock(TRUE);
    kit_test_advance_ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->getState() == acEnd && !sheet->isRunning(); }));
    CShot done = Shot();
    // Four report rows of 30 pixels: "STM-1 PASS", "VC-12 PASS", "E1 PCM30C PASS", "PRBS PASS".
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const RECT line{area.left, area.top + 30 * (row + 1), area.right, area.top + 30 * (row + 2)};
        EXPECT_GT(Ink(done, line), 30) << "a report line";
    }
    const RECT fifth{area.left, area.top + 150, area.right, area.top + 180};
    EXPECT_EQ(0, Ink(done, fifth)) << "nothing more";
    EXPECT_GT(Ink(done, buttons), 100) << "Fast and Start back";
    EXPECT_TRUE(fast->isWindowVisible(0));
    EXPECT_FALSE(sheet->getChild(CAutoConfig::ID_STOP)->isWindowVisible(0));
}

TEST_F(AutoConfigScreen, TheWaitTextStandsUntilTheFirstStepAndNoReportLeavesOnlyTheBand)
{
    ASSERT_NE(Open(), nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(TabCentre(204, &x, &y));
    ASSERT_TRUE(Tap(x, y));
    CAutoConfig* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const RECT area = OnScreen(sheet);
    const RECT firstRow{area.left, area.top + 30, area.right, area.top + 60};
    const RECT rows{area.left, area.top + 30, area.right, area.top + 150};
    // An optical STM-1 that has lost its frame: the quick check goes on at
    // STM-4 without a report.
    engine.Set({{RxLine, 1}, {RxSdhRate, 0}, {RxPortType, 1}});
    engine.SetResult(engine.objects.Lof, true);
    kit_test_set_manual_clock(TRUE);
    sheet->onCommand(CAutoConfig::ID_FAST, 0, nullptr);
    ASSERT_EQ(acRapidInit, sheet->getState());
    EXPECT_GT(Ink(Shot(), firstRow), 30) << "\"Initializing, please wait..\" under the band";
    kit_test_advance_ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->getState() == acStm4; }));
    EXPECT_TRUE(sheet->getReports().empty());
    EXPECT_EQ(0, Ink(Shot(), rows)) << "only the title band";
    sheet->onCommand(CAutoConfig::ID_STOP, 0, nullptr);
}

// While the search waits on a state with nothing to report, the row over
// the buttons names the state it tries; stopped, the row is blank again.
TEST_F(AutoConfigScreen, WhileItRunsTheRowOverTheButtonsNamesTheStateTried)
{
    ASSERT_NE(Open(), nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(TabCentre(204, &x, &y));
    ASSERT_TRUE(Tap(x, y));
    CAutoConfig* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const RECT area = OnScreen(sheet);
    const RECT trying{area.left, area.bottom - 20 - CAutoConfig::BAND, area.right, area.bottom - 20};
    EXPECT_EQ(0, Ink(Shot(), trying)) << "idle";
    engine.Set({{RxLine, 1}, {RxSdhRate, 0}, {RxPortType, 1}});
    engine.SetResult(engine.objects.Lof, true);
    kit_test_set_manual_clock(TRUE);
    sheet->onCommand(CAutoConfig::ID_FAST, 0, nullptr);
    kit_test_advance_ticks(50);
    ASSERT_TRUE(PumpUntil([&] { return sheet->getState() == acStm4; }));
    const int stm4 = Ink(Shot(), trying);
    EXPECT_GT(stm4, 30) << "\"Trying STM-4 - 622M\"";
    EXPECT_TRUE(sheet->getReports().empty());
    // The next line state is named in its turn.
    kit_test_advance_ticks(500);
    ASSERT_TRUE(PumpUntil([&] { return sheet->getState() != acStm4; }));
    CShot next = Shot();
    EXPECT_GT(Ink(next, trying), 30);
    sheet->onCommand(CAutoConfig::ID_STOP, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(0, Ink(Shot(), trying)) << "stopped";
}

// A port's structure as the remote language sets and queries it: each
// setting's key after ":TX:" and ":RX:", and the value name its query answers.
using RemoteSettings = std::vector<std::pair<std::string, std::string>>;

struct CSent {
    const char* what;
    RemoteSettings sent;
    std::vector<std::string> reports;  // the search's, in order
    // The receive settings the search finds (the levels it passes); none
    // given: every one sent.
    std::optional<RemoteSettings> found;
    RemoteSettings overhead = {};  // sent after the structure, whose own overhead it overrides
};

// The whole engine of one port on the module stand-in, its output looped to
// its input, with the setup page on the frame-buffer program's screen.
class AutoConfigLoopScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        ASSERT_EQ(m_engine->Server().Control("loop on"), "ok on\n");
        m_frame = static_cast<setuptest::CSetupFrame*>(fwtest::openFrame(m_dir.Path(), new setuptest::CSetupFrame));
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_engine.reset();
    }
    // The Auto-config tab of the setup page, tapped.
    CAutoConfig* OpenTab()
    {
        m_frame->gotoPage(41111, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        CBrennSetupPage* page = Page();
        TapTab(CBrennSetupPage::TAB_AUTOCONFIG);
        return page ? dynamic_cast<CAutoConfig*>(page->getAutoConfig()) : nullptr;
    }
    CBrennSetupPage* Page()
    {
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? dynamic_cast<CBrennSetupPage*>(stack->getPageByIndex(-1)) : nullptr;
    }
    // A tap on the setup page's tab.
    void TapTab(int id)
    {
        CBrennSetupPage* page = Page();
        const auto* data =
            page ? reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd())) : nullptr;
        for (int i = 0; data && i < data->count; ++i) {
            if (data->items[i].id != id)
                continue;
            int x = (data->rects[i].left + data->rects[i].right) / 2,
                y = (data->rects[i].top + data->rects[i].bottom) / 2;
            WindowToScreen(page->getHwnd(), &x, &y);
            Tap(x, y);
        }
    }
    bool Tap(int x, int y)
    {
        const bool delivered = m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    bool TapCentre(CWnd* wnd)
    {
        RECT rc{0, 0, 0, 0};
        wnd->getClientRect(&rc);
        int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        ClientToScreen(wnd->getHwnd(), &x, &y);
        return Tap(x, y);
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot shot;
        EXPECT_TRUE(m_screen.dump(&shot));
        return shot;
    }
    std::vector<std::string> Remote(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        std::vector<std::string> replies = writer.replies;
        replies.push_back(ok ? "OK" : "FAIL");
        return replies;
    }
    // The search runs on: each round moves the kit's clock and the module's
    // on by a tick of 100 ms, and waits for the worker that applies Init;
    // then `watch`, when given. At most `rounds` rounds (by default twenty
    // minutes of the search's waits); whether the search has ended.
    bool RunToTheEnd(CAutoConfig* sheet, const std::function<void()>& watch = nullptr, int rounds = 12000)
    {
        for (int round = 0; round < rounds; ++round) {
            if (!sheet->isRunning() && !sheet->isBusy())
                return true;
            kit_test_advance_ticks(10);
            m_engine->Pass(1);
            if (!widgetstest::PumpUntil([&] { return !sheet->isBusy(); }))
                return false;
            if (watch)
                watch();
        }
        return !sheet->isRunning() && !sheet->isBusy();
    }
    // The sheet's rectangle on the screen.
    static RECT OnScreen(CWnd* sheet)
    {
        RECT area{0, 0, 0, 0};
        sheet->getClientRect(&area);
        ClientToScreen(sheet->getHwnd(), &area.left, &area.top);
        ClientToScreen(sheet->getHwnd(), &area.right, &area.bottom);
        return area;
    }
    // Pixels of the row that differ from the text drawn there, centred, in
    // the sheet's font: black on the sheet's white.
    static int Differs(const CShot& shot, CWnd* sheet, const RECT& row, const std::string& text)
    {
        return guitest::countDiffText(shot, row, text.c_str(), GetWindowFont(sheet->getHwnd()), PIXEL_black,
                                      PIXEL_lightwhite, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // The report rows of the sheet with text, counted from the top until the first empty one.
    static int ReportRows(const CShot& shot, const RECT& area)
    {
        int rows = 0;
        for (;; ++rows) {
            const int top = area.top + CAutoConfig::BAND * (rows + 1);
            const RECT row{area.left, top, area.right, top + CAutoConfig::BAND};
            if (row.bottom > area.bottom - 20 || shot.countOther(row, rgbOf(PIXEL_lightwhite)) == 0)
                return rows;
        }
    }
    static std::vector<std::string> Texts(const std::vector<const char*>& reports)
    {
        return std::vector<std::string>(reports.begin(), reports.end());
    }
    static std::string TxLine(const RemoteSettings& settings)
    {
        std::string line;
        for (const auto& s : settings)
            line += ":TX:" + s.first + " " + s.second + ";";
        return line;
    }
    // Every receive setting of the engine by key, its value as a text.
    static std::map<std::string, std::string> Receiver()
    {
        std::map<std::string, std::string> settings;
        for (CParameter* p : ppParameterManager[0]->getParameterList()) {
            const char* name = p->getName();
            if (!name || std::string(name).compare(0, 3, "RX:") != 0)
                continue;
            std::ostringstream value;
            if (auto* e = dynamic_cast<CEnumParameter*>(p))
                value << e->Read(0);
            else if (auto* b = dynamic_cast<CBoolParameter*>(p))
                value << b->Read(0);
            else
                p->Save(value, 0);
            settings[name + std::string(settings.count(name) ? "#2" : "")] = value.str();
        }
        return settings;
    }
    // The settings that differ, one line each: "key: wanted -> got".
    static std::string Differences(const std::map<std::string, std::string>& want,
                                   const std::map<std::string, std::string>& got)
    {
        std::string text;
        for (const auto& s : want)
            if (got.count(s.first) == 0 || got.at(s.first) != s.second)
                text += s.first + ": " + s.second + " -> " + (got.count(s.first) ? got.at(s.first) : "none") + "\n";
        for (const auto& s : got)
            if (want.count(s.first) == 0)
                text += s.first + ": none -> " + s.second + "\n";
        return text;
    }
    // Every receive setting is what a user who wrote the found line on the
    // port's settings `before` (a configuration text) would have: the
    // engine put back to them, the line written, the two compared.
    void ExpectOnlyFound(const std::string& before, const std::string& foundLine)
    {
        const std::map<std::string, std::string> searched = Receiver();
        std::istringstream config(before);
        ASSERT_TRUE(ppParameterManager[0]->Load(config, 0, true));
        if (!foundLine.empty()) {
            ASSERT_EQ(Remote(foundLine), std::vector<std::string>{"OK"}) << foundLine;
        }
        EXPECT_EQ(Differences(Receiver(), searched), "")
            << "receive settings wanted -> after the search; found: " << foundLine;
    }
    // The transmitter sends the row, "Start" is tapped on the sheet and the
    // search ends with the row's reports, on the screen too. It changes only
    // what it finds: every receive setting is then what a user who set the
    // settings found on the receiver as it was before the search would have
    // (the engine deriving the rest from them). Then "Fast" tapped judges
    // what the search found the same.
    void Search(CAutoConfig* sheet, const CSent& row)
    {
        const RECT area = OnScreen(sheet);
        CWnd* start = sheet->getChild(CAutoConfig::ID_START);
        CWnd* fast = sheet->getChild(CAutoConfig::ID_FAST);
        ASSERT_NE(start, nullptr);
        ASSERT_NE(fast, nullptr);
        ASSERT_EQ(Remote(TxLine(row.sent)), std::vector<std::string>{"OK"}) << TxLine(row.sent);
        if (!row.overhead.empty()) {
            ASSERT_EQ(Remote(TxLine(row.overhead)), std::vector<std::string>{"OK"}) << TxLine(row.overhead);
        }
        const std::string before = m_engine->Saved();
        std::string foundLine;
        for (const auto& s : row.found ? *row.found : row.sent)
            if (s.first != "LASER")  // the transmitter's own
                foundLine += ":RX:" + s.first + " " + s.second + ";";
        const bool passed = row.reports.back() == "PRBS PASS";
        if (passed)
            foundLine += ":RX:PRBS:OOS TRUE;";  // a pattern is measured out of service

        ASSERT_TRUE(TapCentre(start));
        ASSERT_TRUE(sheet->isRunning()) << "the tap started it";
        ASSERT_TRUE(RunToTheEnd(sheet)) << "Start stopped at " << stateName(sheet->getState());
        EXPECT_EQ(Texts(sheet->getReports()), row.reports);
        const CShot done = Shot();
        EXPECT_EQ(ReportRows(done, area), static_cast<int>(row.reports.size())) << "report rows on the screen";
        EXPECT_TRUE(start->isWindowVisible(0) && fast->isWindowVisible(0)) << "Start and Fast back";
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyFound(before, foundLine));

        // On what it found, a quick check comes to the same verdict. (After
        // a verdict on a level, the levels below it are the receiver's own
        // again, from which a quick check may judge otherwise.)
        if (!passed)
            return;
        ASSERT_TRUE(TapCentre(fast));
        ASSERT_TRUE(sheet->isRunning()) << "the tap started it";
        ASSERT_TRUE(RunToTheEnd(sheet)) << "Fast stopped at " << stateName(sheet->getState());
        ASSERT_FALSE(sheet->getReports().empty());
        EXPECT_EQ(sheet->getReports().back(), row.reports.back());
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    setuptest::CSetupFrame* m_frame = nullptr;
};

// The structures a transmitter sends and the reports the search gives on
// its way to each, worked out state by state from what a real line shows
// each trial setting. Patterns are sent upright: the search tries PRBS
// 2^31-1, 2^23-1, 2^20-1, 2^15-1, 2^11-1 and, for a PDH payload off the
// 140M line, 2^9-1 and 2^7-1 on.
const RemoteSettings kRemoteOptical{{"LINE", "SDH"}, {"PORT:TYPE", "OPT"}, {"LASER", "TRUE"}};

RemoteSettings Sdh(const std::string& rate, const std::string& au, const std::string& vc, bool bulk,
                   RemoteSettings payload)
{
    RemoteSettings s = kRemoteOptical;
    s.insert(s.end(),
             {{"SDH:RATE", rate}, {"SDH:AU:TYPE", au}, {"SDH:VC:TYPE", vc}, {"SDH:BULK", bulk ? "TRUE" : "FALSE"}});
    s.insert(s.end(), payload.begin(), payload.end());
    return s;
}

RemoteSettings Payload(const std::string& hi, const std::string& lo, const std::string& framingKey,
                       const std::string& framing, const std::string& pattern)
{
    return {{"RATE:HI", hi}, {"RATE:LO", lo}, {framingKey, framing}, {"PRBS:PATT", pattern}, {"PRBS:INVERT", "FALSE"}};
}

// Only some rates take the balanced output: it is set after the rate, the
// unbalanced one before it.
RemoteSettings Pdh(bool balanced, RemoteSettings payload)
{
    RemoteSettings s{{"LINE", "PDH"}};
    if (!balanced)
        s.push_back({"PDH:BAL", "FALSE"});
    s.insert(s.end(), payload.begin(), payload.end());
    if (balanced)
        s.push_back({"PDH:BAL", "TRUE"});
    return s;
}

const std::vector<CSent>& SentStructures()
{
    static const std::string kSfp = "SFP Optical PASS", kNoSfp = "SFP Optical FAIL", kPrbs = "PRBS PASS";
    static const std::vector<CSent> rows = {
        {"STM-1, AU-4, VC-12, E1 PCM31C, PRBS 2^23-1",
         Sdh("STM1", "AU4", "VC12", false, Payload("2M", "2M", "PDH:2M:FRAM", "PCM31C", "PRBS23")),
         {kSfp, "STM-1 PASS", "VC-12 PASS", "E1 PCM31C PASS", kPrbs},
         {}},
        {"STM-1, AU-4, VC-4, E4, PRBS 2^15-1",
         Sdh("STM1", "AU4", "VC4", false, Payload("140M", "140M", "PDH:140M:FRAM", "G751", "PRBS15")),
         {kSfp, "STM-1 PASS", "E4 Framed PASS", kPrbs},
         {}},
        {"STM-1, AU-4, VC-4 bulk, PRBS 2^23-1",
         Sdh("STM1", "AU4", "VC4", true, {{"PRBS:PATT", "PRBS23"}}),
         {kSfp, "STM-1 PASS", "Bulk PASS", kPrbs},
         {}},
        {"STM-1, AU-4, VC-3, E3, PRBS 2^15-1",
         Sdh("STM1", "AU4", "VC3", false, Payload("34M", "34M", "PDH:34M:FRAM", "G751", "PRBS15")),
         {kSfp, "STM-1 PASS", "VC-3 PASS", "E3 Framed PASS", kPrbs},
         {}},
        {"STM-1, AU-4, VC-3, DS3 C-bit, PRBS 2^20-1",
         Sdh("STM1", "AU4", "VC3", false, Payload("45M", "45M", "PDH:45M:FRAM", "C-BIT", "PRBS20")),
         {kSfp, "STM-1 PASS", "VC-3 PASS", "DS3 C-Bit PASS", kPrbs},
         {}},
        {"STM-1, AU-3, VC-3, E3, PRBS 2^11-1",
         Sdh("STM1", "AU3", "VC3", false, Payload("34M", "34M", "PDH:34M:FRAM", "G751", "PRBS11")),
         {kSfp, "STM-1 PASS", "VC-3 PASS", "E3 Framed PASS", kPrbs},
         {}},
        {"STM-1, AU-3, VC-3, DS3 C-bit, PRBS 2^23-1",
         Sdh("STM1", "AU3", "VC3", false, Payload("45M", "45M", "PDH:45M:FRAM", "C-BIT", "PRBS23")),
         {kSfp, "STM-1 PASS", "VC-3 PASS", "DS3 C-Bit PASS", kPrbs},
         {}},
        {"STM-1, AU-3, VC-12, E1 PCM30C, PRBS 2^15-1",
         Sdh("STM1", "AU3", "VC12", false, Payload("2M", "2M", "PDH:2M:FRAM", "PCM30C", "PRBS15")),
         {kSfp, "STM-1 PASS", "VC-12 PASS", "E1 PCM30C PASS", kPrbs},
         {}},
        {"STM-1, AU-3, VC-11, DS1 ESF, PRBS 2^20-1",
         Sdh("STM1", "AU3", "TU11_VC11", false, Payload("1M5", "1M5", "PDH:1M5:FRAM", "ESF", "PRBS20")),
         {kSfp, "STM-1 PASS", "VC-11 PASS", "DS1 ESF PASS", kPrbs},
         {}},
        {"STM-4, AU-4, VC-12, E1 unframed, PRBS 2^9-1",
         Sdh("STM4", "AU4", "VC12", false, Payload("2M", "2M", "PDH:2M:FRAM", "UNFRAM", "PRBS9")),
         {kSfp, "STM-4 PASS", "VC-12 PASS", "E1 Unframed PASS", kPrbs},
         {}},
        {"STM-4, AU-3, VC-11, DS1 SF, PRBS 2^15-1",
         Sdh("STM4", "AU3", "TU11_VC11", false, Payload("1M5", "1M5", "PDH:1M5:FRAM", "SF", "PRBS15")),
         {kSfp, "STM-4 PASS", "VC-11 PASS", "DS1 SF PASS", kPrbs},
         {}},
        {"STM-16, AU-4, VC-4, E4, PRBS 2^23-1",
         Sdh("STM16", "AU4", "VC4", false, Payload("140M", "140M", "PDH:140M:FRAM", "G751", "PRBS23")),
         {kSfp, "STM-16 PASS", "E4 Framed PASS", kPrbs},
         {}},
        {"STM-16, AU-3, VC-12, E1 PCM31, PRBS 2^20-1",
         Sdh("STM16", "AU3", "VC12", false, Payload("2M", "2M", "PDH:2M:FRAM", "PCM31", "PRBS20")),
         {kSfp, "STM-16 PASS", "VC-12 PASS", "E1 PCM31 PASS", kPrbs},
         {}},
        {"E1 unbalanced, PCM30, PRBS 2^15-1",
         Pdh(false, Payload("2M", "2M", "PDH:2M:FRAM", "PCM30", "PRBS15")),
         {kNoSfp, "PDH E1 Unbalanced PASS", "E1 PCM30 PASS", kPrbs},
         {}},
        {"E1 balanced, PCM31, PRBS 2^23-1",
         Pdh(true, Payload("2M", "2M", "PDH:2M:FRAM", "PCM31", "PRBS23")),
         {kNoSfp, "PDH E1 Balanced PASS", "E1 PCM31 PASS", kPrbs},
         {}},
        {"E3, PRBS 2^23-1",
         Pdh(false, Payload("34M", "34M", "PDH:34M:FRAM", "G751", "PRBS23")),
         {kNoSfp, "PDH E3 PASS", "E3 Framed PASS", kPrbs},
         {}},
        {"E3 unframed, PRBS 2^11-1",
         Pdh(false, Payload("34M", "34M", "PDH:34M:FRAM", "UNFRAM", "PRBS11")),
         {kNoSfp, "PDH E3 PASS", "E3 Unframed PASS", kPrbs},
         {}},
        {"DS1 ESF, PRBS 2^20-1",
         Pdh(true, Payload("1M5", "1M5", "PDH:1M5:FRAM", "ESF", "PRBS20")),
         {kNoSfp, "PDH DS1 PASS", "DS1 ESF PASS", kPrbs},
         {}},
        {"DS1 SF, PRBS 2^7-1",
         Pdh(true, Payload("1M5", "1M5", "PDH:1M5:FRAM", "SF", "PRBS7")),
         {kNoSfp, "PDH DS1 PASS", "DS1 SF PASS", kPrbs},
         {}},
        {"DS3 C-bit, PRBS 2^15-1",
         Pdh(false, Payload("45M", "45M", "PDH:45M:FRAM", "C-BIT", "PRBS15")),
         {kNoSfp, "PDH DS3 PASS", "DS3 C-Bit PASS", kPrbs},
         {}},
        {"DS3 M13, PRBS 2^9-1",
         Pdh(false, Payload("45M", "45M", "PDH:45M:FRAM", "M13", "PRBS9")),
         {kNoSfp, "PDH DS3 PASS", "DS3 M13 PASS", kPrbs},
         {}},
        // No state of the search is an OTN line: light that no SDH rate
        // frames. It finds nothing, so the receiver stays as it was.
        {"OTU-1",
         {{"LINE", "OTN"}, {"PORT:TYPE", "OPT"}, {"LASER", "TRUE"}},
         {kSfp, "Unknown Optics"},
         RemoteSettings{}},
    };
    return rows;
}

TEST_F(AutoConfigLoopScreen, StartEndsAtTheStructureThatIsSentAndFastJudgesItTheSame)
{
    CAutoConfig* sheet = OpenTab();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable()) << sheet->getMissing();
    kit_test_set_manual_clock(TRUE);
    for (const CSent& row : SentStructures()) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(Search(sheet, row));
    }
}

// The trial states judge the path labels the receiver expects of each
// structure tried: a bulk container is found through the labels of the
// mapped structures it fails, and a label that no structure expects ends
// the search on the unknown payload. The V5 label is its bits 5 to 7 (the
// value's bits 1 to 3): 011, bit-synchronous, is expected of nothing here;
// nor is the C2 label 0x13 (ATM).
TEST_F(AutoConfigLoopScreen, TheTrialStatesJudgeThePathLabelsTheyExpect)
{
    static const std::string kSfp = "SFP Optical PASS";
    // An unknown payload is a verdict on the mapping: only the line is found.
    const RemoteSettings line{{"LINE", "SDH"}, {"PORT:TYPE", "OPT"}, {"SDH:RATE", "STM1"}};
    const CSent rows[] = {
        {"STM-1, AU-4, VC-12 bulk: the VC-12's LP-PLM, then the bulk label",
         Sdh("STM1", "AU4", "VC12", true, {{"PRBS:PATT", "PRBS23"}}),
         {kSfp, "STM-1 PASS", "Bulk PASS", "PRBS PASS"},
         {}},
        {"STM-1, AU-3, VC-3 bulk: the VC-11's and the mapped VC-3's HP-PLM, then the bulk label",
         Sdh("STM1", "AU3", "VC3", true, {{"PRBS:PATT", "PRBS23"}}),
         {kSfp, "STM-1 PASS", "Bulk PASS", "PRBS PASS"},
         {}},
        {"STM-1, AU-4, VC-12, E1, a V5 label of 011",
         Sdh("STM1", "AU4", "VC12", false, Payload("2M", "2M", "PDH:2M:FRAM", "PCM31C", "PRBS23")),
         {kSfp, "STM-1 PASS", "Unknown Payload"},
         line,
         {{"SDH:LP:POH", "0,6"}}},
        {"STM-1, AU-3, VC-3, E3, a C2 label of 0x13",
         Sdh("STM1", "AU3", "VC3", false, Payload("34M", "34M", "PDH:34M:FRAM", "G751", "PRBS15")),
         {kSfp, "STM-1 PASS", "Unknown Payload"},
         line,
         {{"SDH:HP:POH", "2,19"}}},
    };
    CAutoConfig* sheet = OpenTab();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable()) << sheet->getMissing();
    kit_test_set_manual_clock(TRUE);
    for (const CSent& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(Search(sheet, row));
    }
}

// Left half-way by a tap on another tab, a search puts every receive
// setting back as it was before its start, and the tab, when it is tapped
// again, says so in its first row (black, no hint under it). The signal is
// the technician's: an unframed E1 while the receiver is on SDH; 20 s into
// the search the receiver is on the electrical SDH rates.
TEST_F(AutoConfigLoopScreen, ASearchLeftForAnotherTabPutsTheReceiverBackAndTheTabSaysSo)
{
    CAutoConfig* sheet = OpenTab();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable()) << sheet->getMissing();
    kit_test_set_manual_clock(TRUE);
    const RemoteSettings e1 = Pdh(false, Payload("2M", "2M", "PDH:2M:FRAM", "UNFRAM", "PRBS31"));
    ASSERT_EQ(Remote(TxLine(e1)), std::vector<std::string>{"OK"});
    const std::map<std::string, std::string> before = Receiver();
    ASSERT_TRUE(TapCentre(sheet->getChild(CAutoConfig::ID_START)));
    ASSERT_FALSE(RunToTheEnd(sheet, nullptr, 200)) << "ended at " << stateName(sheet->getState());
    ASSERT_TRUE(sheet->isRunning());
    ASSERT_NE(before, Receiver()) << "20 s in, the receiver is on a trial";

    TapTab(CBrennSetupPage::TAB_SIGNAL);
    ASSERT_EQ(Page()->getAutoConfig(), nullptr) << "the tab was left";
    EXPECT_EQ(Differences(before, Receiver()), "") << "receive settings before the search -> after it was left";

    TapTab(CBrennSetupPage::TAB_AUTOCONFIG);
    sheet = dynamic_cast<CAutoConfig*>(Page()->getAutoConfig());
    ASSERT_NE(sheet, nullptr);
    const RECT area = OnScreen(sheet);
    const CShot back = Shot();
    const RECT first{area.left, area.top + CAutoConfig::BAND, area.right, area.top + 2 * CAutoConfig::BAND};
    const RECT second{first.left, first.bottom, first.right, first.bottom + CAutoConfig::BAND};
    EXPECT_EQ(Differs(back, sheet, first, "Search left: receiver settings restored"), 0);
    EXPECT_EQ(back.countOther(second, rgbOf(PIXEL_lightwhite)), 0) << "no hint under it";
    EXPECT_EQ(Differences(before, Receiver()), "") << "a new tab changes nothing";
}

// While it searches, the row over the buttons names the trial in the words
// the signal sheets show for the settings it tries (SDH naming): the
// electrical STM-0 by its rate and test port, the PDH line by its network
// and tributary rate, an inverted pattern by its name and the pattern
// sheet's "Invert". An unframed E1 with PRBS 2^20-1 takes the search
// through the three. It ends with only what it found changed.
TEST_F(AutoConfigLoopScreen, WhileItSearchesTheRowNamesEachTrialInTheSheetsWords)
{
    using namespace hierarchy;
    const std::map<eAutoConfig, std::string> words = {
        {acStm0e, std::string(kSdhRateSdh[3]) + " " + interfacesetup::kTestPort[0]},
        {acPdhDs3, std::string(kNetworkSdh[LINE_PDH]) + " " + structuresetup::PdhHiRateString[4]},
        {acPrbs23Inv, std::string(valuelabels::patterns().names[1]) + " Invert"},
    };
    CAutoConfig* sheet = OpenTab();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isAvailable()) << sheet->getMissing();
    kit_test_set_manual_clock(TRUE);
    const RemoteSettings e1 = Pdh(false, Payload("2M", "2M", "PDH:2M:FRAM", "UNFRAM", "PRBS20"));
    ASSERT_EQ(Remote(TxLine(e1)), std::vector<std::string>{"OK"});
    const std::string before = m_engine->Saved();
    const RECT area = OnScreen(sheet);
    const RECT trying{area.left, area.bottom - 20 - CAutoConfig::BAND, area.right, area.bottom - 20};
    std::map<eAutoConfig, int> seen;
    const auto watch = [&] {
        const auto w = words.find(sheet->getState());
        if (w != words.end() && seen.count(w->first) == 0)
            seen[w->first] = Differs(Shot(), sheet, trying, "Trying " + w->second);
    };
    ASSERT_TRUE(TapCentre(sheet->getChild(CAutoConfig::ID_START)));
    ASSERT_TRUE(RunToTheEnd(sheet, watch)) << "stopped at " << stateName(sheet->getState());
    for (const auto& w : words) {
        SCOPED_TRACE(w.second);
        ASSERT_EQ(seen.count(w.first), 1u) << stateName(w.first) << " not tried";
        EXPECT_EQ(seen[w.first], 0) << "the row while " << stateName(w.first) << " is tried";
    }
    EXPECT_EQ(Texts(sheet->getReports()), (std::vector<std::string>{"SFP Optical FAIL", "PDH E1 Unbalanced PASS",
                                                                    "E1 Unframed PASS", "PRBS PASS"}));
    EXPECT_EQ(Shot().countOther(trying, rgbOf(PIXEL_lightwhite)), 0) << "ended: no row";
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyFound(before, ":RX:LINE PDH;:RX:PDH:BAL FALSE;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"
                                                    ":RX:PDH:2M:FRAM UNFRAM;:RX:PRBS:PATT PRBS20;:RX:PRBS:OOS TRUE;"));
}

}  // namespace
