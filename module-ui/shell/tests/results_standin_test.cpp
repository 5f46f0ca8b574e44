// The stand-in results page (41113): what it is made of over the blocks
// that exist, its verdict before and after a first measurement, every
// caption within its box, and on the section receiver over the USB server
// stand-in a loss of signal set and cleared in the stand-in's register.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/UiCodes.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/neighbours/BrennResultsStandIn.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "module-ui/widgets/CTickerTapeSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using blocktest::values::OPT;
using blocktest::values::STM1;

namespace {

// Every block but the section receiver, which the section engine adds.
std::vector<SBlock> OtherBlocks()
{
    std::vector<SBlock> blocks = AllBlocks();
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(), [](const SBlock& b) { return b.block == EBlock::SohRx; }),
                 blocks.end());
    return blocks;
}

class ResultsStandIn : public fwtest::FrameworkTest {
protected:
    void TearDown() override
    {
        if (m_frame) {
            m_frame->destroyWindow(0);
            delete m_frame;
        }
        m_engine.reset();
        kit_test_set_manual_clock(FALSE);
        FrameworkTest::TearDown();
    }
    void OpenFrame()
    {
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = new CBrennMainFrame("2g5", nullptr, 0, 1);
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(1);
    }
    // The stand-in's loss-of-signal bit (1) and the engine's passes that read it.
    void Los(bool on)
    {
        char line[32];
        std::snprintf(line, sizeof line, "poke 0x%04X 0x%02X", sohrxtest::kOptical, on ? 0x02 : 0);
        ASSERT_EQ(m_engine->Control(line), "ok");
        // Over a second: the alarm's seconds count.
        m_engine->Pass(12);
    }
    // Half a second of the kit's clock: the summary's refresh.
    void Tick()
    {
        kit_test_advance_ticks(50);
        kit_test_pump();
    }
    static int boxNamed(CBrennResultsStandIn* page, const std::string& title)
    {
        for (int i = 0; i < page->getLedCount(); ++i)
            if (title == page->getLed(i)->getBoxTitle())
                return i;
        return -1;
    }
    static CTickerTapeRow* rowNamed(CBrennResultsStandIn* page, const std::string& title)
    {
        for (int i = 0; i < page->getTickerRowCount(); ++i)
            if (title == page->getTickerRow(i)->getRowTitle())
                return page->getTickerRow(i);
        return nullptr;
    }
    // The page of port 1 on every block over the optical STM-1 signal.
    CBrennResultsStandIn* OpenOnAllBlocks()
    {
        m_engine.reset(new sohrxtest::CSohRxEngine(1, OtherBlocks()));
        if (!m_engine->IsReady() || !m_engine->Receive(STM1, OPT))
            return nullptr;
        OpenFrame();
        kit_test_set_manual_clock(TRUE);
        m_frame->gotoPage(CBrennResultsStandIn::PAGE_ID, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        return dynamic_cast<CBrennResultsStandIn*>(m_frame->getMainPage(0));
    }

    qvfb::test::CTempDir m_dir;
    CBrennMainFrame* m_frame = nullptr;
    std::unique_ptr<sohrxtest::CSohRxEngine> m_engine;
};

TEST_F(ResultsStandIn, WithoutBlocksItIsAnEmptySummaryWhoseBarReadsNotAvailable)
{
    auto* main = new fwtest::CTestMain("main");
    ASSERT_EQ(1, main->createWindow(0, 0, 480, 272, 1, nullptr, WS_VISIBLE, 0));
    {
        CBrennResultsStandIn page("home results", 0, nullptr);
        EXPECT_EQ(0, page.getLedCount());
        EXPECT_EQ(nullptr, page.getTicker());
        EXPECT_EQ(nullptr, page.getHistogram());
        ASSERT_EQ(1, page.createWindow(0, 0, 480, 272, CBrennResultsStandIn::PAGE_ID, main, WS_VISIBLE, 0));
        kit_test_pump();
        EXPECT_STREQ("Port 1: N/A", page.getBar()->getText());
        EXPECT_EQ(CGuiBigOkResult::STATE_NONE, page.getBar()->getState());
        page.destroyWindow(0);
    }
    main->destroyWindow(0);
    delete main;
}

TEST_F(ResultsStandIn, ALossOfSignalTurnsTheLedAndTheBarRedAndClearedYellow)
{
    m_engine.reset(new sohrxtest::CSohRxEngine());
    ASSERT_TRUE(m_engine->IsReady());
    ASSERT_TRUE(m_engine->Receive(STM1, OPT));
    OpenFrame();
    kit_test_set_manual_clock(TRUE);
    m_frame->gotoPage(CBrennResultsStandIn::PAGE_ID, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    auto* page = dynamic_cast<CBrennResultsStandIn*>(m_frame->getMainPage(0));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getTicker(), nullptr) << "the port's event store";
    ASSERT_NE(page->getHistogram(), nullptr) << "B1 of the section block";
    const int los = boxNamed(page, "LOS");
    ASSERT_GE(los, 0);
    EXPECT_GE(boxNamed(page, "LOF"), 0) << "the section's alarms";
    EXPECT_EQ(boxNamed(page, "OTU LOF"), -1) << "no OTN block: no box";

    m_engine->StartMeasurement();
    Los(false);
    Tick();
    EXPECT_EQ(1, page->getLed(los)->getState());

    Los(true);
    ASSERT_TRUE(ppResultLosCur[0]->Read(0));
    Tick();
    EXPECT_EQ(3, page->getLed(los)->getState());
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, page->getBar()->getState());
    kit_test_pump();
    EXPECT_STREQ("Port 1: Errors", page->getBar()->getText());

    Los(false);
    ASSERT_FALSE(ppResultLosCur[0]->Read(0));
    Tick();
    EXPECT_EQ(2, page->getLed(los)->getState()) << "yellow: it occurred in the measurement";
    EXPECT_EQ(CGuiBigOkResult::STATE_HISTORY, page->getBar()->getState());
    kit_test_pump();
    EXPECT_STREQ("Port 1: Errors detected/(HISTORY)", page->getBar()->getText());

    // The ticker tape's LOS row shows the second and more the alarm lasted.
    page->getPages()->onCommand(CBrennResultsStandIn::PAGE_TICKER, UICODE_JUMP, nullptr);
    kit_test_pump();
    Tick();
    CTickerTapeRow* row = nullptr;
    for (int i = 0; i < page->getTickerRowCount(); ++i)
        if (std::string("LOS") == page->getTickerRow(i)->getRowTitle())
            row = page->getTickerRow(i);
    ASSERT_NE(row, nullptr);
    int marked = 0;
    for (int c = 0; c < CTickerTapeRow::CELLS; ++c)
        marked += row->isMarked(c) ? 1 : 0;
    EXPECT_GE(marked, 1);
    EXPECT_LE(marked, 3);
    m_engine->StopMeasurement();
}

// One result of each family of blocks after the section: its alarm gets a
// lamp that follows its current state and a ticker row on its event, its
// error a ticker row.
TEST_F(ResultsStandIn, EveryFamilyOfResultsGetsItsLampAndTickerRow)
{
    struct SCase {
        const char* title;
        CBoolResult* const* current;
        CEvent* (*event)();
        bool alarm;
    };
    const SCase cases[] = {
        {"AU-AIS", ppResultSdhAuAisCur, []() -> CEvent* { return ppEventSdhAuAis[0]; }, true},
        {"B3", ppResultSdhB3ErrCur, []() -> CEvent* { return ppEventSdhB3Err[0]; }, false},
        {"2M AIS", ppResult2MAisCur, []() -> CEvent* { return ppEvent2MAis[0]; }, true},
        {"2M CRC", ppResult2MCrcErrCur, []() -> CEvent* { return ppEvent2MCrcErr[0]; }, false},
        {"DS1 AIS", ppResult1M5AisCur, []() -> CEvent* { return ppEvent1M5Ais[0]; }, true},
        {"DS1 CRC", ppResult1M5CrcErrCur, []() -> CEvent* { return ppEvent1M5CrcErr[0]; }, false},
        {"LSS", ppResultLssCur, []() -> CEvent* { return ppEventLss[0]; }, true},
        {"BIT", ppResultBitCur, []() -> CEvent* { return ppEventBitErr[0]; }, false},
    };
    CBrennResultsStandIn* page = OpenOnAllBlocks();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getTicker(), nullptr);
    EXPECT_EQ(0, boxNamed(page, "LOS")) << "the first lamp stays LOS";
    m_engine->StartMeasurement();
    m_engine->Pass(12);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(c.current[0], nullptr);
        ASSERT_NE(c.event(), nullptr);
        CTickerTapeRow* row = rowNamed(page, c.title);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(c.event()->getEventId(), row->getEventId());
        const int box = boxNamed(page, c.title);
        if (!c.alarm) {
            EXPECT_EQ(-1, box) << "errors have no lamp";
            continue;
        }
        ASSERT_GE(box, 0);
        // Set by hand between two passes: the lamp reads this result.
        c.current[0]->Write(true, 0);
        Tick();
        EXPECT_EQ(3, page->getLed(box)->getState());
        EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, page->getBar()->getState());
        c.current[0]->Write(false, 0);
        Tick();
        EXPECT_NE(3, page->getLed(box)->getState());
    }
    m_engine->StopMeasurement();
}

// On a clean optical STM-1 line the results of layers the signal does not
// carry read invalid or clear: the bar is green and no lamp is lit.
TEST_F(ResultsStandIn, OnACleanLineEveryBlockLeavesTheBarGreen)
{
    CBrennResultsStandIn* page = OpenOnAllBlocks();
    ASSERT_NE(page, nullptr);
    m_engine->StartMeasurement();
    Los(false);
    Tick();
    for (int i = 0; i < page->getLedCount(); ++i)
        EXPECT_LE(page->getLed(i)->getState(), 1) << page->getLed(i)->getBoxTitle();
    EXPECT_EQ(CGuiBigOkResult::STATE_OK, page->getBar()->getState());
    kit_test_pump();
    EXPECT_STREQ("Port 1: No errors - OK", page->getBar()->getText());
    m_engine->StopMeasurement();
}

// The current alarm states are live while stopped; before a first
// measurement the bar still judges nothing, and a start lets it judge.
TEST_F(ResultsStandIn, BeforeAFirstMeasurementTheBarJudgesNothing)
{
    CBrennResultsStandIn* page = OpenOnAllBlocks();
    ASSERT_NE(page, nullptr);
    Los(false);
    Tick();
    ASSERT_TRUE(ppResultLosCur[0]->IsValid(0)) << "a live current state";
    EXPECT_EQ(CGuiBigOkResult::STATE_NONE, page->getBar()->getState());
    kit_test_pump();
    EXPECT_STREQ("Port 1: N/A", page->getBar()->getText());
    m_engine->StartMeasurement();
    Los(false);
    Tick();
    kit_test_pump();
    EXPECT_STREQ("Port 1: No errors - OK", page->getBar()->getText());
    m_engine->StopMeasurement();
    Tick();
    kit_test_pump();
    EXPECT_STREQ("Port 1: No errors - OK", page->getBar()->getText()) << "the verdict stays after the stop";
}

// The width of a text in the font a window draws with.
int TextWidth(CWnd* wnd, const char* text)
{
    HDC dc = GetClientDC(wnd->getHwnd());
    SIZE size{0, 0};
    GetTextExtent(dc, text, -1, &size);
    ReleaseDC(dc);
    return size.cx;
}

// Every caption of the page on every block, in the font its window draws
// with, fits the box it is drawn in with a pixel to spare: each tape row's
// caption column (one width per tape, 60 pixels where all fit) and each
// lamp. The tape still holds its 450 cells within the sheet.
TEST_F(ResultsStandIn, EveryCaptionFitsItsBox)
{
    CBrennResultsStandIn* page = OpenOnAllBlocks();
    ASSERT_NE(page, nullptr);
    // Each wraps at its space or overruns at 60 pixels in the UI font.
    const char* const wide[] = {"140M AIS", "140M LOF", "140M RDI", "140M FAS", "HP-UNEQ"};
    for (int t = 0; t < page->getTickerCount(); ++t) {
        page->getPages()->onCommand(CBrennResultsStandIn::PAGE_TICKER + t, UICODE_JUMP, nullptr);
        kit_test_pump();
        RECT sheet{0, 0, 0, 0};
        ASSERT_EQ(1, page->getTicker(t)->getClientRect(&sheet));
        int column = 0;
        for (int i = 0; i < page->getTickerRowCount(); ++i) {
            CTickerTapeRow* row = page->getTickerRow(i);
            if (row->getHwnd() == HWND_INVALID)
                continue;
            SCOPED_TRACE(row->getRowTitle());
            // The caption's box: one pixel in from each side of the column.
            const int box = row->getLabelWidth() - 2;
            EXPECT_LE(TextWidth(row, row->getRowTitle()) + 2, box);
            EXPECT_GE(row->getLabelWidth(), CTickerTapeRow::LABEL_WIDTH);
            EXPECT_LE(row->getLabelWidth() + CTickerTapeRow::CELLS, sheet.right - sheet.left);
            if (column == 0)
                column = row->getLabelWidth();
            EXPECT_EQ(column, row->getLabelWidth()) << "one column per tape";
            for (const char* w : wide) {
                if (std::string(w) == row->getRowTitle()) {
                    EXPECT_GT(TextWidth(row, w) + 2, CTickerTapeRow::LABEL_WIDTH - 2) << "a caption 60 pixels cut";
                }
            }
        }
    }
    page->getPages()->onCommand(CBrennResultsStandIn::PAGE_SUMMARY, UICODE_JUMP, nullptr);
    kit_test_pump();
    for (int i = 0; i < page->getLedCount(); ++i) {
        CLedBox* led = page->getLed(i);
        SCOPED_TRACE(led->getBoxTitle());
        RECT rc{0, 0, 0, 0};
        ASSERT_EQ(1, led->getClientRect(&rc));
        EXPECT_LE(TextWidth(led, led->getBoxTitle()) + 2, rc.right - rc.left - 2);
    }
}

// With every block a tape per layer (section, both paths, the E-carrier
// rates, 2M, DS3 and DS1, OTN, pattern): each shows all its rows and its
// time axis under them within its sheet, and together they show every row
// once. The section's tape comes first, LOS and LOF its first rows.
TEST_F(ResultsStandIn, EachLayersTapeShowsItsRowsAndAxisWithinItsSheet)
{
    CBrennResultsStandIn* page = OpenOnAllBlocks();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(8, page->getTickerCount());
    EXPECT_EQ(nullptr, page->getTicker(8));
    int shown = 0;
    for (int t = 0; t < page->getTickerCount(); ++t) {
        SCOPED_TRACE(t);
        page->getPages()->onCommand(CBrennResultsStandIn::PAGE_TICKER + t, UICODE_JUMP, nullptr);
        kit_test_pump();
        RECT sheet{0, 0, 0, 0};
        ASSERT_EQ(1, page->getTicker(t)->getClientRect(&sheet));
        std::vector<CTickerTapeRow*> rows;
        for (int i = 0; i < page->getTickerRowCount(); ++i)
            if (page->getTickerRow(i)->getHwnd() != HWND_INVALID)
                rows.push_back(page->getTickerRow(i));
        ASSERT_FALSE(rows.empty());
        if (t == 0) {
            EXPECT_STREQ("LOS", rows[0]->getRowTitle());
            EXPECT_STREQ("LOF", rows[1]->getRowTitle());
        }
        RECT last{0, 0, 0, 0};
        ASSERT_EQ(1, rows.back()->getWindowRect(&last));
        EXPECT_LE(last.bottom + 20, sheet.bottom) << "the axis row under " << rows.back()->getRowTitle();
        shown += static_cast<int>(rows.size());
    }
    EXPECT_EQ(page->getTickerRowCount(), shown);
}

// With every block's lamps the sheet of a page as large as the module
// frame gives it (520 x 400) still holds them all: each inside the LED
// area, none over another.
TEST_F(ResultsStandIn, TheLampsOfEveryBlockFitTheSheetWithoutOverlapping)
{
    m_engine.reset(new sohrxtest::CSohRxEngine(1, OtherBlocks()));
    ASSERT_TRUE(m_engine->IsReady());
    auto* main = new fwtest::CTestMain("main");
    ASSERT_EQ(1, main->createWindow(0, 0, 520, 400, 1, nullptr, WS_VISIBLE, 0));
    {
        CBrennResultsStandIn page("home results", 0, nullptr);
        ASSERT_EQ(1, page.createWindow(0, 0, 520, 400, CBrennResultsStandIn::PAGE_ID, main, WS_VISIBLE, 0));
        kit_test_pump();
        RECT area{0, 0, 0, 0};
        ASSERT_EQ(1, page.getLedArea()->getClientRect(&area));
        EXPECT_GT(page.getLedCount(), 40);
        std::vector<RECT> boxes;
        for (int i = 0; i < page.getLedCount(); ++i) {
            SCOPED_TRACE(page.getLed(i)->getBoxTitle());
            RECT rc{0, 0, 0, 0};
            ASSERT_EQ(1, page.getLed(i)->getWindowRect(&rc));
            EXPECT_GE(rc.left, area.left);
            EXPECT_GE(rc.top, area.top);
            EXPECT_LE(rc.right, area.right);
            EXPECT_LE(rc.bottom, area.bottom);
            for (const RECT& o : boxes)
                EXPECT_TRUE(rc.left >= o.right || rc.right <= o.left || rc.top >= o.bottom || rc.bottom <= o.top);
            boxes.push_back(rc);
        }
        page.destroyWindow(0);
    }
    main->destroyWindow(0);
    delete main;
}

}  // namespace
