// What the module frame shows of a port's alarms, on the frame-buffer
// program over every engine block on the module stand-in with its loop
// cable, the start tapped in the tool box and the pages and tabs tapped as a
// user does, the engine's passes and the frame's once-a-second upkeep
// stepped by hand.
//
// Under AU-AIS, 2M AIS and a pulled cable on an E1 line and on an STM-1
// carrying the E1 in a VC-12: a result that a higher alarm suppresses reads
// on the Summary as not measured ("*", never a green OK) unless it counted
// before, as the skyline greys it; the errors counted before the alarm read
// alike on the Summary and the BERT page; the skyline of an STM-1 shows its
// loss of signal in red; the LEDs show a lost signal first, with no history
// flashing behind it; the top bar's bell rings under the alarms sent and
// while the test runs on a lost signal. A lost module link, at start-up or
// during a test, is told at once in an error box and leaves every LED grey.
// In the dual-port mode each port's verdict follows its own start.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CBitMap.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/CTopBar.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennLed.h"
#include "module-ui/results/BrennResultsPage.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CSummaryTab.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/results/summary/CGuiSummaryResult.h"
#include "module-ui/results/summary/CSummaryResults.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/BrennTopBar.h"
#include "module-ui/shell/KestaMenuEntry_sdh.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "module-ui/widgets/ScreenStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;

// The alarms/errors tab's page of the BERT grid.
constexpr int kBertPage = 20;

// The frame's clock, in tenths of a second stepped by the test.
int64_t s_viewTenths = 0;
int32_t viewClock(qo_timeval* now)
{
    if (now) {
        now->tv_sec = static_cast<long>(s_viewTenths / 10);
        now->tv_usec = static_cast<long>(s_viewTenths % 10) * 100000;
    }
    return static_cast<int32_t>(s_viewTenths / 10);
}

// A window's client area on the screen.
RECT ScreenRect(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    if (w == nullptr || w->getHwnd() == HWND_INVALID)
        return rc;
    w->getClientRect(&rc);
    ClientToScreen(w->getHwnd(), &rc.left, &rc.top);
    ClientToScreen(w->getHwnd(), &rc.right, &rc.bottom);
    return rc;
}

// What a case sends the receiver: an E1 line, or an STM-1 carrying the E1
// in a VC-12; both PCM31C framed with a PRBS15 pattern.
const char kE1Line[] = "LINE PDH;:%1:RATE:HI 2M;:%1:RATE:LO 2M;:%1:PDH:2M:FRAM PCM31C;:%1:PRBS:PATT PRBS15;";
const char kStm1Line[] = "LINE SDH;:%1:PORT:TYPE OPT;:%1:SDH:RATE STM1;:%1:SDH:AU:TYPE AU4;:%1:SDH:VC:TYPE VC12;"
                         ":%1:SDH:BULK FALSE;:%1:RATE:HI 2M;:%1:RATE:LO 2M;:%1:PDH:2M:FRAM PCM31C;"
                         ":%1:PRBS:PATT PRBS15;";

// The line for one direction: every "%1" the direction's word.
std::string Direction(const char* line, const char* direction)
{
    std::string out = std::string(":") + direction + ":" + line;
    for (size_t at = out.find("%1"); at != std::string::npos; at = out.find("%1", at))
        out.replace(at, 2, direction);
    return out;
}

class AlarmViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        fwtest::useFramework();
        CGuiObject::setCurrentPort(0);
        m_savedClock = CMainFrame::s_readClock;
        s_viewTenths = 10000;
        CMainFrame::s_readClock = viewClock;
    }
    void TearDown() override
    {
        if (m_frame != nullptr) {
            for (int i = 0; i < 5 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            m_frame->destroyWindow(0);
            delete m_frame;
            m_frame = nullptr;
        }
        m_engine.reset();
        CMainFrame::s_readClock = m_savedClock;
        CGuiObject::setCurrentPort(0);
        fwtest::leaveFramework();
    }
    // The engine of the instances on the stand-in, its loop cable plugged
    // (each output into its own input), then the frame over it on its home
    // page with its LEDs set up, as the init page leaves it.
    // `beforeFrame` runs on the engine before the frame is made.
    void Open(int instances = 1, int testMode = 0, const std::function<void()>& beforeFrame = nullptr)
    {
        m_engine.reset(new blocktest::CBlockEngine(instances, testMode, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        ASSERT_EQ(m_engine->Server().Control("loop on"), "ok on\n");
        if (beforeFrame) {
            beforeFrame();
            if (HasFatalFailure())
                return;
        }
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = new CBrennMainFrame("2g5", nullptr, 0, instances);
        // The platform's scheme (bars, tool-box buttons), images from the build's.
        m_frame->onInitUIScheme();
        std::snprintf(g_stUIScheme.resFolder, sizeof g_stUIScheme.resFolder, "%s", fwtest::kResFolder);
        g_stUIScheme.rootPrefix[0] = '\0';
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(1);
        ASSERT_NE(m_frame->getLedPanel(), nullptr);
        m_frame->getLedPanel()->Init();
        m_frame->gotoPage(CBrennMainFrame::PAGE_HOME, nullptr, 0, 0, 0, 0);
        kit_test_pump();
    }
    // A line of the remote language, as a remote user sends it.
    static bool Remote(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
    // Port 1 sends and receives the case's line, looped.
    static bool SendAndReceive(const char* line, bool optical)
    {
        return Remote(Direction(line, "TX") + (optical ? ":TX:LASER TRUE;" : "")) && Remote(Direction(line, "RX"));
    }
    // Seconds of the module, a tick of 100 ms at a time: the queued status
    // events of both ports, a pass, then the frame's clock and the kit's
    // timers 100 ms on and a step of the frame's main loop (its LED flash
    // and, at each new second, its upkeep).
    void Seconds(int n)
    {
        for (int t = 0; t < 10 * n; ++t) {
            for (CStatusEventQueueHead* queue : ppStatusEventQueue)
                if (queue != nullptr)
                    queue->processEvents();
            m_engine->Pass();
            LoopStep();
        }
    }
    // The frame's clock and the kit's timers 100 ms on, and a step of the
    // frame's main loop: the LEDs take the states of the last upkeep.
    void LoopStep()
    {
        ++s_viewTenths;
        int quit = 0;
        m_frame->execStep(&quit);
        kit_test_advance_ticks(10);
        kit_test_pump();
    }
    bool Tap(int x, int y)
    {
        const bool delivered = m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    bool TapCentre(CWnd* w)
    {
        const RECT rc = ScreenRect(w);
        return rc.right > rc.left && Tap((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    CShot Shot()
    {
        LoopStep();
        CShot shot;
        EXPECT_TRUE(m_screen.dump(&shot));
        return shot;
    }

    // The state a Summary row shows: the colour of its text in its value
    // box (red present, yellow detected earlier, green OK, black "*").
    static int SummaryShown(const CShot& shot, CGuiSummaryResult* row)
    {
        const RECT rc = ScreenRect(row);
        const RECT box{rc.left + row->getLabelWidth() + 2, rc.top + 2, rc.right - 3, rc.bottom - 3};
        const int area = (box.right - box.left) * (box.bottom - box.top);
        auto has = [&](gal_pixel colour) { return area - shot.countOther(box, rgbOf(colour)) > 0; };
        if (has(PIXEL_red))
            return SUMMARY_PRESENT;
        if (has(PIXEL_yellow))
            return SUMMARY_HISTORY;
        if (has(PIXEL_green))
            return SUMMARY_OK;
        return has(PIXEL_black) ? SUMMARY_NONE : -1;
    }
    // The frame of the strip that the window shows, its frames side by
    // side as high as the strip, drawn centred; -1 for none of them.
    static int FrameShown(const CShot& shot, CWnd* w, const char* strip, int frames)
    {
        CBitMap* image = CBitMap::LoadBitMap(strip, nullptr, -1, -1);
        const BITMAP* bmp = image ? static_cast<BITMAP*>(*image) : nullptr;
        int shown = -1;
        if (bmp && bmp->bmWidth > 0) {
            const RECT rc = ScreenRect(w);
            const int fw = static_cast<int>(bmp->bmWidth) / frames, fh = static_cast<int>(bmp->bmHeight);
            const int x = rc.left + (rc.right - rc.left - fw) / 2, y = rc.top + (rc.bottom - rc.top - fh) / 2;
            for (int f = 0; f < frames && shown < 0; ++f)
                if (guitest::countDiff(shot, x, y, *bmp, f * fw, 0, fw, fh) == 0)
                    shown = f;
        }
        if (image)
            CBitMap::UnloadBitMap(image);
        return shown;
    }
    int LedShown(const CShot& shot, int id)
    {
        CWnd* led = m_frame->getMenuEntry() ? m_frame->getMenuEntry()->getChild(id) : nullptr;
        return led ? FrameShown(shot, led, CVLEDControl::UILIBVLED_DEFICON, 4) : -1;
    }
    // 0 while the bell rings, 1 while it does not.
    int BellShown(const CShot& shot)
    {
        CWnd* bell = m_frame->getTopBar() ? m_frame->getTopBar()->getChild(CBrennTopBar::IDC_ALARM) : nullptr;
        return bell ? FrameShown(shot, bell, "TB_BRENN_ALARM.png", 2) : -1;
    }

    // The results page through the home page's "Results".
    CBrennResultsPage* Results()
    {
        CWnd* home = m_frame->getMainPage(0);
        EXPECT_TRUE(home != nullptr && TapCentre(home->getChild(CBrennMainFrame::PAGE_RESULTS)));
        return dynamic_cast<CBrennResultsPage*>(m_frame->getMainPage(0));
    }
    void TapTab(CBrennResultsPage* page, int tab)
    {
        const auto* data = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd()));
        for (int i = 0; data && i < data->count; ++i)
            if (data->items[i].id == tab) {
                int x = (data->rects[i].left + data->rects[i].right) / 2,
                    y = (data->rects[i].top + data->rects[i].bottom) / 2;
                WindowToScreen(page->getHwnd(), &x, &y);
                ASSERT_TRUE(Tap(x, y));
            }
        int id = -1, index = -1;
        page->getCurTab(&id, &index);
        ASSERT_EQ(tab, id);
    }
    CWnd* ToolButton(int id) { return m_frame->getToolBox() ? m_frame->getToolBox()->getChild(id) : nullptr; }
    // The error box over the page and its text, once it is on the screen.
    std::string ErrorBox()
    {
        CDialog* box = m_frame->getPopupDialog(kScreenStartRefusedPopup);
        CWnd* text = box ? box->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr;
        if (text == nullptr)
            return "(no error box)";
        const RECT rc = ScreenRect(text);
        const CShot shot = Shot();
        if (shot.countOther(rc, shot.at(rc.left + 1, rc.top + 1)) == 0)
            return "(nothing written in the box)";
        char caption[256] = "";
        text->getCaption(caption, sizeof caption);
        return caption;
    }
    // The four LEDs of the port as the screen shows them.
    std::vector<int> Leds(int first = CBrennLed::LED_FIRST_PORT1)
    {
        const CShot shot = Shot();
        std::vector<int> shown;
        for (int led = 0; led < 4; ++led)
            shown.push_back(LedShown(shot, first + led));
        return shown;
    }
    // The verdict bar's fill as the screen shows it: white while not judged.
    guitest::SRgb Verdict(CBrennResultsPage* page)
    {
        auto* summary = dynamic_cast<CSummaryResults*>(page->getSummarySheet()->getSlot(0)->getTabSheet());
        if (summary == nullptr || summary->getVerdict() == nullptr)
            return {0, 0, 0};
        const RECT rc = ScreenRect(summary->getVerdict());
        return Shot().at(rc.left + 2, rc.top + 2);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CBrennMainFrame* m_frame = nullptr;
    int32_t (*m_savedClock)(qo_timeval*) = nullptr;
};

// ---- the alarm cases ----

enum EAlarm { AU_AIS, E1_AIS, LOSS };

// The LED strip's frames: none (grey), clear (green), alarm (red); a
// history flashes the alarm's and the clear's frames in turn.
enum ELedLook { SHOWS_GREY = 0, SHOWS_GREEN = 1, SHOWS_RED = 2 };

struct SAlarmCase {
    const char* name;
    bool stm1;
    EAlarm alarm;
    // The Summary's rows by their state: LOS, SDH alarms (an STM-1 only),
    // PDH alarms, pattern sync and bit errors.
    int los, sdhAlarms, pdhAlarms, patternSync, bitErrors;
    // The LEDs: Signal, Frame, Pattern, ALM/ERR.
    ELedLook leds[4];
    // The skyline's bars red now: "column bar" each; every other shown bar
    // of the listed columns reads suppressed (grey) or not measured (white).
    std::vector<std::string> red;
    std::vector<std::string> heldColumns;
};

void PrintTo(const SAlarmCase& c, std::ostream* os)
{
    *os << c.name;
}

const SAlarmCase kAlarmCases[] = {
    {"E1Ais",
     false,
     E1_AIS,
     SUMMARY_OK,
     -1,
     SUMMARY_PRESENT,
     SUMMARY_NONE,
     SUMMARY_HISTORY,
     {SHOWS_GREEN, SHOWS_GREY, SHOWS_GREY, SHOWS_RED},
     {"E1 AIS"},
     {"Pat"}},
    {"E1Los",
     false,
     LOSS,
     SUMMARY_PRESENT,
     -1,
     SUMMARY_HISTORY,
     SUMMARY_NONE,
     SUMMARY_HISTORY,
     {SHOWS_RED, SHOWS_GREY, SHOWS_GREY, SHOWS_GREY},
     {"E1 LOS"},
     {"E1", "Pat"}},
    {"Stm1AuAis",
     true,
     AU_AIS,
     SUMMARY_OK,
     SUMMARY_PRESENT,
     SUMMARY_NONE,
     SUMMARY_NONE,
     SUMMARY_HISTORY,
     {SHOWS_GREEN, SHOWS_GREEN, SHOWS_GREY, SHOWS_RED},
     {"AU AIS"},
     {"TU", "LP", "E1", "Pat"}},
    {"Stm1E1Ais",
     true,
     E1_AIS,
     SUMMARY_OK,
     SUMMARY_OK,
     SUMMARY_PRESENT,
     SUMMARY_NONE,
     SUMMARY_HISTORY,
     {SHOWS_GREEN, SHOWS_GREEN, SHOWS_GREY, SHOWS_RED},
     {"E1 AIS"},
     {"Pat"}},
    {"Stm1Los",
     true,
     LOSS,
     SUMMARY_PRESENT,
     SUMMARY_HISTORY,
     SUMMARY_NONE,
     SUMMARY_NONE,
     SUMMARY_HISTORY,
     {SHOWS_RED, SHOWS_GREY, SHOWS_GREY, SHOWS_GREY},
     {"RS LOS"},
     {"MS", "AU", "HP", "TU", "LP", "E1", "Pat"}},
};

class AlarmCases : public AlarmViews, public ::testing::WithParamInterface<SAlarmCase> {};

TEST_P(AlarmCases, EachViewShowsWhatTheAlarmLeavesMeasured)
{
    const SAlarmCase& c = GetParam();
    Open();
    ASSERT_TRUE(SendAndReceive(c.stm1 ? kStm1Line : kE1Line, c.stm1));
    CBrennResultsPage* page = Results();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapCentre(ToolButton(40311))) << "Start";
    Seconds(3);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0)) << "the tap started the test";
    ASSERT_FALSE(ppResultLssCur[0]->Read(0)) << "the pattern in step";

    // Bit errors counted before the alarm.
    ASSERT_TRUE(Remote(":TX:ERROR:MODE PATT;:TX:ERROR:FLOW RATE;:TX:ERROR:RATE 1E-3;:TX:ERROR START;"));
    Seconds(2);
    ASSERT_TRUE(Remote(":TX:ERROR STOP;"));
    Seconds(2);
    const uint64_t bitErrors = ppResultBitErr[0]->Read(0);
    ASSERT_GT(bitErrors, 0u);
    EXPECT_EQ(1, BellShown(Shot())) << "no alarm yet: the bell is silent";
    if (c.alarm == LOSS) {
        // A short loss of frame before the cable goes: the transmitter
        // sends another framing (another rate) for a second.
        ASSERT_TRUE(Remote(c.stm1 ? ":TX:SDH:RATE STM4;" : ":TX:PDH:2M:FRAM UNFRAM;"));
        Seconds(1);
        ASSERT_TRUE(Remote(c.stm1 ? ":TX:SDH:RATE STM1;" : ":TX:PDH:2M:FRAM PCM31C;"));
        Seconds(3);
        CHistoryBoolResult* lofSeen = c.stm1 ? ppResultSdhLofHist[0] : ppResult2MLofHist[0];
        ASSERT_TRUE(lofSeen->IsValid(0) && lofSeen->Read(0)) << "the loss of frame in the history";
        ASSERT_EQ(Control("loop off"), "ok off\n");
    } else if (c.alarm == AU_AIS) {
        ASSERT_TRUE(Remote(":TX:ALARM:MODE SDH;:TX:ALARM:SDH:TYPE SDH:AU:AIS;:TX:ALARM:FLOW CONT;:TX:ALARM START;"));
    } else {
        ASSERT_TRUE(Remote(":TX:ALARM:MODE PDH;:TX:ALARM:PDH:TYPE 2M:AIS;:TX:ALARM:FLOW CONT;:TX:ALARM START;"));
    }
    Seconds(3);
    ASSERT_EQ(bitErrors, ppResultBitErr[0]->Read(0)) << "no errors counted under the alarm";

    // The Summary.
    auto* summary = dynamic_cast<CSummaryResults*>(page->getSummarySheet()->getSlot(0)->getTabSheet());
    ASSERT_NE(summary, nullptr);
    const CShot onSummary = Shot();
    const struct {
        const char* what;
        int row, state;
    } rows[] = {{"LOS", 1, c.los},
                {"SDH Alarms", 5, c.sdhAlarms},
                {"PDH Alarms", 7, c.pdhAlarms},
                {"Pattern Sync", 9, c.patternSync},
                {"Bit Errors", 10, c.bitErrors}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.state < 0) {
            EXPECT_FALSE(summary->isCreated(r.row)) << "no such layer";
            continue;
        }
        ASSERT_TRUE(summary->isCreated(r.row));
        EXPECT_EQ(r.state, SummaryShown(onSummary, static_cast<CGuiSummaryResult*>(summary->getRow(r.row))));
    }
    // The LEDs and the bell, the alarm sent or the signal lost while the test runs.
    for (int led = 0; led < 4; ++led) {
        SCOPED_TRACE(led);
        EXPECT_EQ(c.leds[led], LedShown(onSummary, CBrennLed::LED_FIRST_PORT1 + led));
    }
    EXPECT_EQ(0, BellShown(onSummary)) << "the bell rings";
    if (c.alarm == LOSS) {
        // A stopped test rings nothing for a lost signal (the Signal LED
        // shows it). Stopped over the remote line: the frame of this test
        // has no trigger hooks to show the tool box's Stop.
        ASSERT_TRUE(Remote(":STOP;"));
        Seconds(1);
        ASSERT_FALSE(ppParamMeasure[0]->Read(0));
        const CShot stopped = Shot();
        EXPECT_EQ(1, BellShown(stopped)) << "silent once stopped";
        EXPECT_EQ(SHOWS_RED, LedShown(stopped, CBrennLed::LED_FIRST_PORT1)) << "the Signal LED";
    }

    // The skyline.
    TapTab(page, CBrennResultsPage::TAB_ALARMS_ERRORS);
    auto* sky = dynamic_cast<CSDHSkyline*>(page->getAlarmsErrorsSheet()->getSlot(0)->getTabSheet());
    ASSERT_NE(sky, nullptr);
    const CShot onSkyline = Shot();
    std::vector<std::string> red;
    for (int col = 0; col < sky->GetCols(); ++col) {
        const std::string title = sky->getColumn(col)->getName();
        const bool held = std::count(c.heldColumns.begin(), c.heldColumns.end(), title) != 0;
        for (int b = 0; b < CSDHSkyline::BARS; ++b) {
            CSkylineBox* bar = sky->getBar(col, b);
            if (bar == nullptr || !bar->isValid())
                continue;
            const std::string name = title + " " + bar->getName();
            const RECT rc = ScreenRect(bar);
            const guitest::SRgb fill = onSkyline.at(rc.left + 3, rc.top + 13);
            if (fill == rgbOf(LedStateColour(3))) {
                red.push_back(name);
            } else if (held) {
                EXPECT_TRUE(fill == rgbOf(LedStateColour(4)) || fill == rgbOf(LedStateColour(0)))
                    << name << " held by the alarm (grey) or not measured (white)";
            }
        }
    }
    EXPECT_EQ(c.red, red) << "the bars red now";

    // The BERT page, from the skyline's "Bit" bar, counts what the Summary
    // says was detected.
    for (int col = 0; col < sky->GetCols(); ++col) {
        if (std::string(sky->getColumn(col)->getName()) == "Pat") {
            ASSERT_TRUE(TapCentre(sky->getBar(col, 1)));
        }
    }
    CAlarmsErrorsTab* tab = page->getAlarmsErrorsSheet();
    ASSERT_EQ(kBertPage, tab->getCurrentIndex());
    auto* bert = dynamic_cast<CBertResults*>(tab->getSlot(kBertPage)->getTabSheet());
    ASSERT_NE(bert, nullptr);
    auto* bits = dynamic_cast<CGuiDualResult*>(bert->getRow(3));
    ASSERT_NE(bits, nullptr);
    const CShot onBert = Shot();
    const RECT row = ScreenRect(bits);
    const int left = row.left + bits->getLabelWidth();
    const RECT count{left + 2, row.top + 2, left + bits->getSplit() - 2, row.bottom - 3};
    EXPECT_EQ(rgbOf(PIXEL_red), onBert.at(count.left, count.top)) << "the count on red";
    EXPECT_GT(onBert.countOther(count, rgbOf(PIXEL_red)), 0) << "its number";
}

INSTANTIATE_TEST_SUITE_P(Alarms, AlarmCases, ::testing::ValuesIn(kAlarmCases),
                         [](const ::testing::TestParamInfo<SAlarmCase>& info) { return std::string(info.param.name); });

// ---- a lost module link ----

TEST_F(AlarmViews, ALinkLostDuringATestIsToldAtOnceAndLeavesEveryLedGrey)
{
    Open();
    ASSERT_TRUE(SendAndReceive(kE1Line, false));
    CBrennResultsPage* page = Results();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapCentre(ToolButton(40311))) << "Start";
    Seconds(3);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_EQ(Leds(), (std::vector<int>{SHOWS_GREEN, SHOWS_GREEN, SHOWS_GREEN, SHOWS_GREEN})) << "a clean looped E1";
    EXPECT_EQ(ErrorBox(), "(no error box)");

    ASSERT_TRUE(m_engine->LoseLink());
    Seconds(2);
    EXPECT_FALSE(ppParamMeasure[0]->Read(0)) << "the test stopped";
    EXPECT_EQ(ErrorBox(), kModuleLinkLostReason) << "told without a tap";
    EXPECT_EQ(Leds(), (std::vector<int>{SHOWS_GREY, SHOWS_GREY, SHOWS_GREY, SHOWS_GREY}))
        << "the results stand as the link left them";
    // Said once: closed, it does not come back.
    m_frame->closePopupDialog(kScreenStartRefusedPopup, 0);
    Seconds(2);
    EXPECT_EQ(ErrorBox(), "(no error box)");
}

TEST_F(AlarmViews, ALinkLostAtStartUpIsToldOnTheHomePageAndNoLedIsGreen)
{
    // The engine's bring-up measured a clean loop, then the link died
    // before the frame's first upkeep.
    Open(1, 0, [this] {
        m_engine->Pass(20);
        ASSERT_TRUE(ppResultLosCur[0]->IsValid(0));
        ASSERT_FALSE(ppResultLosCur[0]->Read(0));
        ASSERT_TRUE(m_engine->LoseLink());
    });
    Seconds(1);
    EXPECT_EQ(m_frame->getMainPage(0), m_frame->getMainPage(CBrennMainFrame::PAGE_HOME));
    EXPECT_EQ(ErrorBox(), kModuleLinkLostReason);
    EXPECT_EQ(Leds(), (std::vector<int>{SHOWS_GREY, SHOWS_GREY, SHOWS_GREY, SHOWS_GREY}));
}

// ---- two ports ----

TEST_F(AlarmViews, InTheDualModeEachPortsVerdictFollowsItsOwnStart)
{
    constexpr int kDualMode = 2;
    Open(2, kDualMode);
    CWnd* menu = m_frame->getMenuEntry();
    ASSERT_NE(menu, nullptr);
    const guitest::SRgb notJudged = rgbOf(PIXEL_lightwhite);

    // Port 2's results page, its test started there.
    ASSERT_TRUE(TapCentre(menu->getChild(CKestaMenuEntry_sdh::ID_PORT2)));
    ASSERT_EQ(1, CGuiObject::getCurrentPort());
    Seconds(1);
    CBrennResultsPage* second = Results();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(1, second->getPort());
    EXPECT_EQ(Verdict(second), notJudged) << "nothing started";
    ASSERT_TRUE(TapCentre(ToolButton(40311))) << "Start";
    Seconds(3);
    ASSERT_TRUE(ppParamMeasure[1]->Read(0));
    ASSERT_FALSE(ppParamMeasure[0]->Read(0));
    EXPECT_FALSE(Verdict(second) == notJudged) << "port 2 judged from its own start";

    // Port 1's page: not started, not judged.
    ASSERT_TRUE(TapCentre(menu->getChild(CKestaMenuEntry_sdh::ID_PORT1_OFF)));
    ASSERT_EQ(0, CGuiObject::getCurrentPort());
    Seconds(1);
    CBrennResultsPage* first = Results();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(0, first->getPort());
    EXPECT_EQ(Verdict(first), notJudged) << "port 1 has not started";
    ASSERT_TRUE(TapCentre(ToolButton(40311))) << "Start";
    Seconds(3);
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    EXPECT_FALSE(Verdict(first) == notJudged) << "port 1 judged from its start";
}

}  // namespace
