// The summary and the receive diagram on the whole engine (every block, the
// USB server stand-in): a loss of signal from the stand-in's register after
// ":START;" turns "LOS Alarm" red and the bar to errors; cleared, both turn
// yellow while the loss is counted; every shown row's state is the one its
// results give; and ":RX:SDH:RATE STM4;" renames the diagram's rate box.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/CDC.h"
#include "module-ui/results/summary/CGuiSummaryResult.h"
#include "module-ui/results/summary/CMappingSheets.h"
#include "module-ui/results/summary/CSummaryResults.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The stand-in's receiver register: bit 1 is the loss of signal.
const char kLossOfSignal[] = "poke 1 0x02";
const char kSignal[] = "poke 1 0x00";

// The item's state by the steps of the summary's judgement, written out
// again: present in a first pass over the current results (each counted
// only while valid and not suppressed), else history in a second over the
// valid counts, where a count above 0 stands even while a higher alarm
// holds its record, and a held record is never clean.
template <class TRecord>
int Expected(const TRecord* records)
{
    bool any = false;
    for (const TRecord* r = records; r->pCur; ++r)
        if (r->pCur->IsValid(0) && !r->pCur->ReadSuppressed(0)) {
            any = true;
            if (r->pCur->Read(0))
                return SUMMARY_PRESENT;
        }
    for (const TRecord* r = records; r->pCnt; ++r)
        if (r->pCnt->IsValid(0)) {
            if (r->pCnt->Read(0) != 0)
                return SUMMARY_HISTORY;
            any = any || !(r->pCur->ReadSuppressed(0) || r->pCnt->ReadSuppressed(0));
        }
    return any ? SUMMARY_OK : SUMMARY_NONE;
}

class SummaryOnTheEngine : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        FrameFixture::SetUp();
    }
    void TearDown() override
    {
        for (CWnd* w : {static_cast<CWnd*>(m_grid.get()), static_cast<CWnd*>(m_diagram.get())})
            if (w && w->getHwnd() != HWND_INVALID)
                w->destroyWindow(0);
        pump();
        m_grid.reset();
        m_diagram.reset();
        FrameFixture::TearDown();
        if (ppParamMeasure[0] && ppParamMeasure[0]->Read(0)) {
            Line(":STOP;");
            m_engine->RunEvents();
        }
        m_engine.reset();
    }
    static bool Line(const char* line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        std::fflush(stdout);
        testing::internal::GetCapturedStdout();
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    void Grid()
    {
        m_grid.reset(new CSummaryResults(0, nullptr));
        ASSERT_EQ(1, m_grid->createWindow(0, 0, 520, 400, 3001, m_frame, WS_VISIBLE, 0));
        pump();
    }
    // Register, passes, then the grid's refresh as its timer makes it.
    void Signal(const char* reg, int passes)
    {
        ASSERT_EQ("ok\n", m_engine->Server().Control(reg));
        m_engine->Pass(passes);
        m_grid->updateResult();
        pump();
    }
    CGuiSummaryResult* Row(int i) { return static_cast<CGuiSummaryResult*>(m_grid->getRow(i)); }
    void ExpectRowsFollowTheirResults()
    {
        for (int row = 1; row < CSummaryResults::VERDICT_ROW; ++row) {
            if (!m_grid->isCreated(row))
                continue;
            SCOPED_TRACE(row);
            // Rows 1 to 10 show the lists of the same order.
            const int list = row - 1;
            const int expected = m_grid->getAlarmList(list) ? Expected(m_grid->getAlarmList(list))
                                                            : Expected(m_grid->getErrorList(list));
            EXPECT_EQ(expected, Row(row)->getState());
        }
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CSummaryResults> m_grid;
    std::unique_ptr<CSdhMappingSheet> m_diagram;
};

TEST_F(SummaryOnTheEngine, ALossOfSignalIsRedWhilePresentAndYellowOnceCleared)
{
    ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
    ASSERT_TRUE(Line(":START;"));
    m_engine->RunEvents();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    ASSERT_NO_FATAL_FAILURE(Grid());
    ASSERT_TRUE(m_grid->isCreated(5)) << "an SDH line shows its rows";

    ASSERT_NO_FATAL_FAILURE(Signal(kLossOfSignal, 15)) << "a loss of a second and a half";
    ASSERT_TRUE(ppResultLosCur[0]->Read(0));
    EXPECT_EQ(SUMMARY_PRESENT, Row(1)->getState());
    EXPECT_STREQ("Alarm", Row(1)->getText());
    EXPECT_EQ(CGuiBigOkResult::STATE_ERRORS, m_grid->getVerdict()->getState());
    pump();
    EXPECT_STREQ("Port 1: Errors", m_grid->getVerdict()->getText());
    ExpectRowsFollowTheirResults();

    ASSERT_NO_FATAL_FAILURE(Signal(kSignal, 3));
    ASSERT_FALSE(ppResultLosCur[0]->Read(0));
    ASSERT_NE(0u, ppResultLosCnt[0]->Read(0));
    EXPECT_EQ(SUMMARY_HISTORY, Row(1)->getState());
    EXPECT_STREQ("Alarms detected", Row(1)->getText());
    pump();
    EXPECT_STREQ("Port 1: Errors detected/(HISTORY)", m_grid->getVerdict()->getText());
    ExpectRowsFollowTheirResults();
}

TEST_F(SummaryOnTheEngine, TheReceiveDiagramNamesTheRateSetOverTheRemotePort)
{
    ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM4;"));
    m_diagram.reset(new CSdhMappingSheet(0, true));
    ASSERT_EQ(1, m_diagram->createWindow(0, 0, 560, 330, 3001, m_frame, WS_VISIBLE, 0));
    pump();
    // Drawing "STM-4" over the rate box again changes no pixel: it is there.
    RECT rc{20, 25, 500, 45};
    auto region = [&] {
        CDC dc(m_diagram.get(), 0);
        std::vector<gal_pixel> pixels;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                pixels.push_back(GetPixel(dc.getClientDC(), x, y));
        return pixels;
    };
    const std::vector<gal_pixel> before = region();
    EXPECT_NE(before.end(), std::find(before.begin(), before.end(), PIXEL_black)) << "a name is drawn";
    {
        CDC dc(m_diagram.get(), 0);
        dc.setBkMode(BM_TRANSPARENT);
        dc.setTextColor(PIXEL_black);
        dc.drawText("STM-4", -1, &rc, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
    }
    EXPECT_EQ(before, region());
}

}  // namespace
