// The stand-in results page (41113): what it is made of over the blocks
// that exist, and on the section receiver over the USB server stand-in a
// loss of signal set and cleared in the stand-in's register.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/tests/support/BlockEngine.h"
#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/neighbours/BrennResultsStandIn.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CHistogramSheet.h"
#include "module-ui/widgets/CLedBoxes.h"
#include "module-ui/widgets/CTickerTapeSheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using blocktest::values::OPT;
using blocktest::values::STM1;

namespace {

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
    page->getPages()->onCommand(CBrennResultsStandIn::PAGE_TICKER, CTabSheetPageCtrl::CODE_JUMP, nullptr);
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

}  // namespace
