// The DS1, DS3 and SONET summary sheets on the frame-buffer program, on the
// engine's own results and the grid's own refresh timer: the verdict box's
// colours and text by grade, painted only on the ticks the grade changes;
// the DS3 box's STS-1 warning and the SONET box's DS3 warning; the count
// cells' rows that keep half their width for a lone level; the DS3 sheet
// without a DS1 layer and its blank cell; and the "B8ZS" indicator's images.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/wexa/CDs3GuiBigOkResult.h"
#include "module-ui/wexa/CWexaDs1SummaryResults.h"
#include "module-ui/wexa/CWexaDs3SummaryResults.h"
#include "module-ui/wexa/CWexaSonetSummarySheets.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/SummaryRecords.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiBlankResult.h"
#include "module-ui/widgets/CGuiLedResult.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using guitest::CShot;
using guitest::rgbOf;

namespace {

using wexatest::OnScreen;
using wexatest::Put;

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// A flag as the engine's rules leave it (no transaction here).
void Flag(CBoolParameter** array, bool on)
{
    array[0]->Write(on, 0);
    array[0]->Commit(0);
}

int Width(const RECT& rc)
{
    return rc.right - rc.left;
}

class SummaryScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        kit_test_set_manual_clock(TRUE);
        ppEvaluationManager[0]->setRapidUpdate(false);
        // The LEDs' strip as the module frame names it.
        std::snprintf(CVLEDControl::UILIBVLED_DEFICON, sizeof CVLEDControl::UILIBVLED_DEFICON, "%s",
                      "MISC_LEDL_4states.png");
    }
    void TearDown() override
    {
        CVLEDControl::UILIBVLED_DEFICON[0] = '\0';
        if (m_sheet) {
            wexatest::AllOut(m_sheet->getLists());
            if (m_sheet->getHwnd() != HWND_INVALID)
                m_sheet->destroyWindow(0);
            kit_test_pump();
            m_sheet.reset();
        }
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        kit_test_set_manual_clock(FALSE);
        m_engine.reset();
    }
    void Mode(bool ds3)
    {
        ASSERT_TRUE(Put({{"RX:RATE:HI", ds3 ? 4 : 3},
                         {"TX:RATE:HI", ds3 ? 4 : 3},
                         {"RX:RATE:LO", ds3 ? 6 : 5},
                         {"TX:RATE:LO", ds3 ? 6 : 5}}));
    }
    template <class TSheet>
    void Show(const char* title)
    {
        m_sheet.reset(new TSheet(0, title, false));
        wexatest::AllOut(m_sheet->getLists());
        wexatest::Started();
        ASSERT_EQ(1, m_sheet->createWindow(0, 0, 480, 470, 3001, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        Tick();
    }
    template <class TSheet>
    void ShowSonet(const char* title)
    {
        m_sheet.reset(new TSheet(title, 0));
        wexatest::AllOut(m_sheet->getLists());
        wexatest::Started();
        ASSERT_EQ(1, m_sheet->createWindow(0, 0, 480, 470, 3001, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        Tick();
    }
    // One period of the grid's refresh timer.
    static void Tick()
    {
        kit_test_advance_ticks(CGuiResultGrid::PERIOD);
        kit_test_pump();
    }
    // Paints of the window over one tick.
    static int PaintsOverATick(HWND hwnd)
    {
        kit_test_trace_start();
        Tick();
        KIT_TRACE_ENTRY entry;
        int paints = 0;
        for (int i = 0; kit_test_trace_get(i, &entry); ++i)
            paints += entry.message == MSG_PAINT && entry.hwnd == hwnd;
        kit_test_trace_stop();
        return paints;
    }
    // The sheet's relayout as the page's refresh asks for it.
    void Refresh()
    {
        m_sheet->updateData();
        kit_test_pump();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    CGuiBigOkResult* Box() const { return m_sheet->getVerdict(); }
    PLOGFONT BoxFont() const { return g_stUIScheme.fonts[4] ? g_stUIScheme.fonts[4] : GetWindowFont(Box()->getHwnd()); }
    // The box's pixels that differ from the text in those colours.
    int BoxDiffers(const CShot& shot, const std::string& text, gal_pixel ink, gal_pixel back)
    {
        return guitest::countDiffText(shot, OnScreen(Box()), text.c_str(), BoxFont(), ink, back, kCentred);
    }
    CWnd* Item(const char* caption, int nth = 0)
    {
        CGuiObject* o = m_sheet->findItem(caption, nth);
        return o && o->getHwnd() != HWND_INVALID ? o : nullptr;
    }
    // The sheet's own background, at its left margin beside the row.
    static guitest::SRgb Background(const CShot& shot, const RECT& row)
    {
        return shot.at(row.left - 1, (row.top + row.bottom) / 2);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    wexatest::CWexaFrame* m_frame = nullptr;
    std::unique_ptr<CWexaSummaryResults> m_sheet;
};

// Each grade in its colours after the port's prefix; a tick that leaves the
// grade paints nothing, the tick that changes it paints the box once.
TEST_F(SummaryScreen, VerdictBoxColoursAndRepaints)
{
    Mode(false);
    Show<CWexaDs1SummaryResults>("DS1");
    const wexa::SSummaryLists& l = m_sheet->getLists();
    ASSERT_NE(HWND_INVALID, Box()->getHwnd());
    struct SCase {
        const char* name;
        void (*set)(const wexa::SSummaryLists&);
        const char* verdict;
        gal_pixel back, ink;
    };
    const SCase cases[] = {
        {"clean", [](const wexa::SSummaryLists& s) { s.los[0].pCur->Write(false, 0); }, "No errors - OK", PIXEL_green,
         PIXEL_lightwhite},
        {"loss of signal", [](const wexa::SSummaryLists& s) { s.los[0].pCur->Write(true, 0); }, "Errors", PIXEL_red,
         PIXEL_lightwhite},
        {"cleared with counted seconds",
         [](const wexa::SSummaryLists& s) {
             s.los[0].pCur->Write(false, 0);
             s.los[0].pCnt->Write(3u, 0);
         },
         "Errors detected/(HISTORY)", PIXEL_yellow, PIXEL_black},
        {"every record out", [](const wexa::SSummaryLists& s) { wexatest::AllOut(s); }, "N/A", PIXEL_lightwhite,
         PIXEL_black},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(l);
        EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd())) << "the grade changed";
        const std::string text = std::string("Port 1: DS1: ") + c.verdict;
        EXPECT_EQ(text, Box()->getText());
        const CShot shot = Shot();
        EXPECT_EQ(0, BoxDiffers(shot, text, c.ink, c.back));
        EXPECT_EQ(0, PaintsOverATick(Box()->getHwnd())) << "nothing changed";
    }
}

// The warning shows alone, white on red, whatever the grade; the tick it
// clears on repaints the grade it left, the next one grades again.
TEST_F(SummaryScreen, Sts1WarningOnTheDs3Box)
{
    Mode(true);
    Show<CWexaDs3SummaryResults>("DS3");
    const wexa::SSummaryLists& l = m_sheet->getLists();
    CBoolResult* sts1 = ppResult45MSts1Cur[0];
    sts1->WriteSuppressed(false, 0);
    sts1->Write(false, 0);
    l.los[0].pCur->Write(false, 0);
    Tick();
    ASSERT_EQ(CGuiBigOkResult::STATE_OK, Box()->getState());

    sts1->Write(true, 0);
    l.los[0].pCnt->Write(2u, 0);
    EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd()));
    EXPECT_EQ(CGuiBigOkResult::STATE_OK, Box()->getState()) << "the warning's tick leaves the grade";
    const char warning[] = "Warning: STS-1 Signal";
    EXPECT_EQ(0, BoxDiffers(Shot(), warning, PIXEL_lightwhite, PIXEL_red));
    // The grade changes under the warning: repainted, still the warning alone.
    EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd()));
    EXPECT_EQ(CGuiBigOkResult::STATE_HISTORY, Box()->getState());
    EXPECT_EQ(0, BoxDiffers(Shot(), warning, PIXEL_lightwhite, PIXEL_red));
    EXPECT_EQ(0, PaintsOverATick(Box()->getHwnd())) << "nothing changed";

    // Suppressed by a higher layer: no warning.
    sts1->WriteSuppressed(true, 0);
    l.los[0].pCnt->Write(0u, 0);
    l.los[0].pCur->Write(true, 0);
    EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd()));
    EXPECT_FALSE(static_cast<CDs3GuiBigOkResult*>(Box())->getWarning());
    EXPECT_EQ(0, BoxDiffers(Shot(), "Port 1: DS3: Errors detected/(HISTORY)", PIXEL_black, PIXEL_yellow))
        << "the grade of before the warning, for one tick";
    Tick();
    EXPECT_EQ(0, BoxDiffers(Shot(), "Port 1: DS3: Errors", PIXEL_lightwhite, PIXEL_red));
    sts1->Invalidate(0);
    sts1->WriteSuppressed(false, 0);
}

// The SONET box: a 2 Mbit/s AIS turns it red like an SDH alarm; a DS3
// signal on the STS-1 input shows the warning alone until it clears.
TEST_F(SummaryScreen, SonetBoxPdhAlarmAndDs3Warning)
{
    ShowSonet<CWexaSts1MonitorSummaryResults>("STS-1 Monitor");
    const wexa::SSummaryLists& l = m_sheet->getLists();
    CBoolResult* ds3 = ppResultSdhSts145MCur[0];
    ds3->WriteSuppressed(false, 0);
    ds3->Write(false, 0);
    l.sdhAlarms[0].pCur->Write(false, 0);
    Tick();
    ASSERT_EQ(CGuiBigOkResult::STATE_OK, Box()->getState());
    EXPECT_EQ(0, BoxDiffers(Shot(), "Port 1: STS-1 Monitor: No errors - OK", PIXEL_lightwhite, PIXEL_green));

    CBoolResult* ais = ppResult2MAisCur[0];
    ais->WriteSuppressed(false, 0);
    ais->Write(true, 0);
    EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd()));
    EXPECT_EQ(0, BoxDiffers(Shot(), "Port 1: STS-1 Monitor: Errors", PIXEL_lightwhite, PIXEL_red));
    ais->Write(false, 0);
    Tick();
    ASSERT_EQ(CGuiBigOkResult::STATE_OK, Box()->getState());

    ds3->Write(true, 0);
    EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd()));
    const char warning[] = "Warning: DS3 Signal";
    EXPECT_EQ(0, BoxDiffers(Shot(), warning, PIXEL_lightwhite, PIXEL_red));
    EXPECT_EQ(0, PaintsOverATick(Box()->getHwnd())) << "nothing changed";
    EXPECT_EQ(0, BoxDiffers(Shot(), warning, PIXEL_lightwhite, PIXEL_red));
    ds3->Write(false, 0);
    EXPECT_EQ(1, PaintsOverATick(Box()->getHwnd()));
    EXPECT_EQ(0, BoxDiffers(Shot(), "Port 1: STS-1 Monitor: No errors - OK", PIXEL_lightwhite, PIXEL_green));
    ds3->Invalidate(0);
}

// A row given two columns at least keeps half its width for a lone level;
// the other half stays the sheet's background.
TEST_F(SummaryScreen, ALoneLevelKeepsHalfItsRow)
{
    struct SCase {
        const char* name;
        bool ds3;
        CBoolParameter** flag;
        const char* level;
        const char* count;
        int nthCount;
    };
    const SCase cases[] = {
        {"DS1 without the receive BERT", false, ppParamRxPrbsEn, "Level Vpp", "Bit Errors", 0},
        {"unframed DS3", true, ppParamRx45MFramed, "Level dB", "FBE", 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mode(c.ds3);
        if (c.ds3)
            Show<CWexaDs3SummaryResults>("DS3");
        else
            Show<CWexaDs1SummaryResults>("DS1");
        Flag(c.flag, true);
        Refresh();
        CWnd* level = Item(c.level);
        ASSERT_NE(nullptr, level);
        CWnd* row = level->getParent();
        ASSERT_NE(nullptr, row);
        const RECT rowRect = OnScreen(row);
        ASSERT_NE(nullptr, Item(c.count, c.nthCount)) << "both cells while the flag holds";
        EXPECT_EQ(OnScreen(level).left, rowRect.left);
        EXPECT_EQ(Width(rowRect) / 2, Width(OnScreen(level)));

        Flag(c.flag, false);
        Refresh();
        Tick();
        EXPECT_EQ(nullptr, Item(c.count, c.nthCount)) << "the count goes with the flag";
        level = Item(c.level);
        ASSERT_NE(nullptr, level) << "the level stays";
        EXPECT_EQ(Width(rowRect) / 2, Width(OnScreen(level)));
        const CShot shot = Shot();
        const RECT right{rowRect.left + Width(rowRect) / 2, rowRect.top, rowRect.right, rowRect.bottom};
        EXPECT_EQ(0, shot.countOther(right, Background(shot, rowRect))) << "the count's half is empty";
        EXPECT_GT(shot.countOther(OnScreen(level), Background(shot, rowRect)), 20) << "the level is drawn";
        Flag(c.flag, true);
    }
}

// Without a DS1 layer the four DS1 LEDs go; the DS3 LEDs share their rows
// and the blank cell keeps "Yellow Alarm" in the first column. The blank
// cell never draws.
TEST_F(SummaryScreen, Ds3SheetWithoutADs1Layer)
{
    Mode(true);
    Show<CWexaDs3SummaryResults>("DS3");
    const char* ds1Leds[] = {"DS1 AIS", "DS1 LOF", "DS1 Yell", "DS1 FBE"};
    CGuiBlankResult* blank = nullptr;
    for (int nth = 0; nth < 8 && !blank; ++nth)
        blank = dynamic_cast<CGuiBlankResult*>(m_sheet->findItem("", nth));
    ASSERT_NE(nullptr, blank);
    for (bool layer : {true, false}) {
        SCOPED_TRACE(layer ? "with DS1" : "without DS1");
        Flag(ppParamRxContains1m5, layer);
        Refresh();
        for (const char* name : ds1Leds)
            EXPECT_EQ(layer, Item(name) != nullptr) << name;
        CWnd* yellow = Item("Yellow Alarm");
        CWnd* idle = Item("Idle");
        ASSERT_NE(nullptr, yellow);
        ASSERT_NE(nullptr, idle);
        ASSERT_NE(HWND_INVALID, blank->getHwnd());
        const RECT y = OnScreen(yellow), i = OnScreen(idle), b = OnScreen(blank);
        EXPECT_EQ(i.left, y.left);
        EXPECT_EQ(Width(i), Width(y)) << "columns as the rows above and below";
        EXPECT_EQ(y.right, b.left) << "the blank cell beside it";
        EXPECT_EQ(Width(y), Width(b));
        // Lit LEDs around it, the blank cell's own region stays background.
        ppResult45MYellCur[0]->Write(true, 0);
        ppResultBitCur[0]->Write(true, 0);
        Tick();
        blank->invalidateRect(nullptr, 0, 0);
        const CShot shot = Shot();
        EXPECT_EQ(0, shot.countOther(b, Background(shot, y)));
        EXPECT_GT(shot.countOther(y, Background(shot, y)), 20) << "the LED beside it draws";
        ppResult45MYellCur[0]->Write(false, 0);
        ppResultBitCur[0]->Write(false, 0);
    }
}

// "B8ZS" is an indicator: lit while its result holds, dark otherwise,
// never the alarm image and never blinking.
TEST_F(SummaryScreen, B8zsIndicatorImages)
{
    Mode(false);
    Show<CWexaDs1SummaryResults>("DS1");
    auto* b8zs = dynamic_cast<CGuiLedResult*>(m_sheet->findItem("B8ZS"));
    auto* ais = dynamic_cast<CGuiLedResult*>(m_sheet->findItem("AIS/Blue Alarm"));
    ASSERT_NE(nullptr, b8zs);
    ASSERT_NE(nullptr, ais);
    ASSERT_NE(HWND_INVALID, b8zs->getLed()->getHwnd());
    auto shotOf = [&](CVLEDControl* led) {
        led->invalidateRect(nullptr, 0, 0);
        const CShot shot = Shot();
        const RECT rc = OnScreen(led);
        std::vector<guitest::SRgb> px;
        for (int yy = rc.top; yy < rc.bottom; ++yy)
            for (int xx = rc.left; xx < rc.right; ++xx)
                px.push_back(shot.at(xx, yy));
        return px;
    };
    auto show = [&] {
        m_sheet->updateResult();
        kit_test_pump();
    };
    ppResult1M5AisCur[0]->Write(false, 0);
    ppResult1M5AisHist[0]->Write(false, 0);
    ppResult1M5B8zsCur[0]->Write(false, 0);
    show();
    const auto dark = shotOf(ais->getLed());
    EXPECT_EQ(dark, shotOf(b8zs->getLed())) << "dark as an idle alarm";
    ppResult1M5AisCur[0]->Write(true, 0);
    ppResult1M5B8zsCur[0]->Write(true, 0);
    show();
    const auto alarm = shotOf(ais->getLed());
    const auto lit = shotOf(b8zs->getLed());
    EXPECT_NE(dark, lit);
    EXPECT_NE(alarm, lit) << "never the alarm image";
    for (int phase : {0, 1}) {
        CVLEDControl::g_flagVLEDS_flash = phase;
        EXPECT_EQ(lit, shotOf(b8zs->getLed())) << "steady in flash phase " << phase;
    }
    // Off after being on: dark in both phases, no history.
    ppResult1M5B8zsCur[0]->Write(false, 0);
    show();
    for (int phase : {0, 1}) {
        CVLEDControl::g_flagVLEDS_flash = phase;
        EXPECT_EQ(dark, shotOf(b8zs->getLed())) << "flash phase " << phase;
    }
    CVLEDControl::g_flagVLEDS_flash = 0;
    ppResult1M5AisCur[0]->Write(false, 0);
}

}  // namespace
