// The jitter scan pages, entered through the frame on an E1 line, on the
// frame-buffer program's screen with the scans' results written by the
// test: the transfer table's status column green or red by row, and both
// graphs with their crosses in the verdict's colour over the white mask,
// the tolerance graph's largest float as the yellow arrowhead at the
// generator's limit.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/core/Parameter.h"
#include "engine/measure/LineList.h"
#include "engine/measure/Result.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "module-ui/tools/jitter/CScanGraphs.h"
#include "module-ui/tools/jitter/CScanPages.h"
#include "module-ui/tools/jitter/CScanResultRows.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/widgets/JitterLines.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;

class ScanScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, modesetuptest::kJitterTestMode, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        using namespace blocktest::values;
        ASSERT_TRUE(m_engine->Transaction({{ppParamRxLine, PDH},
                                           {ppParamRxPortType, EL},
                                           {ppParamRxPdhHiRate, HI_2M},
                                           {ppParamRxPdhLoRate, LO_2M},
                                           {ppParamTxLine, PDH},
                                           {ppParamTxPdhHiRate, HI_2M},
                                           {ppParamTxPdhLoRate, LO_2M},
                                           {ppParamJitterNormalMode, true}}))
            << m_engine->Refusal();
        m_frame =
            static_cast<modesetuptest::CSetupFrame*>(fwtest::openFrame(m_dir.Path(), new modesetuptest::CSetupFrame));
        ASSERT_NE(m_frame, nullptr);
        m_frame->pages = [](int pageId, void*) -> CMainPage* {
            return pageId == 41214   ? static_cast<CMainPage*>(new CJtfPage(0))
                   : pageId == 41213 ? new CMtjPage(0)
                                     : nullptr;
        };
    }
    void TearDown() override
    {
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_engine.reset();
    }
    CScanPage* Open(int pageId)
    {
        m_frame->gotoPage(pageId, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        auto* page = dynamic_cast<CScanPage*>(stack ? stack->getPageByIndex(-1) : nullptr);
        if (page && !PumpUntil([&] { return m_frame->getPopupDialog(modesetup::POPUP_PLEASE_WAIT) == nullptr; }))
            return nullptr;
        return page;
    }
    // The scan's results as the engine would leave them.
    static void Results(CFloatArrayResult* values, CUint32Result* count, const std::vector<float>& v)
    {
        for (uint32_t i = 0; i < v.size(); ++i)
            values->Write(i, v[i], 0);
        values->Validate(0);
        count->Write(uint32_t(v.size()), 0);
        count->Validate(0);
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    // Pixels of a colour in a rectangle of the shot.
    static int Count(const CShot& shot, const RECT& r, gal_pixel colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += shot.at(x, y) == rgbOf(colour);
        return n;
    }
    // The graph shown on the page's Graph tab, drawn.
    CScanGraph* ShowGraph(CScanPage* page)
    {
        page->getTabs()->onTabChangeNotify(CScanTab::SHEET_ID + 1, 1);
        kit_test_pump();
        CScanGraph* graph = page->getTabs()->getGraph();
        EXPECT_NE(graph->getHwnd(), HWND_INVALID);
        graph->invalidateRect(nullptr, 0, 0);
        return graph;
    }
    // The colour at the centre of a point's cross (three pixels wide).
    static bool CrossAt(const CShot& shot, const RECT& g, int x, int y, gal_pixel colour)
    {
        return shot.at(g.left + x, g.top + y) == rgbOf(colour) &&
               shot.at(g.left + x + 3, g.top + y + 3) == rgbOf(colour);
    }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }

    guitest::CScreenSession m_screen{3, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    modesetuptest::CSetupFrame* m_frame = nullptr;
};

TEST_F(ScanScreen, TheTransferTableAndGraphShowEachPointInItsVerdictsColour)
{
    CScanPage* page = Open(41214);
    ASSERT_NE(page, nullptr);
    // Point 4 (36 kHz, mask 0.5 dB) above the mask, the others below.
    const std::vector<float> gains = {-1.0f, -2.0f, -3.0f, -4.0f, 2.0f, -20.0f};
    Results(ppResultJtfValue[0], ppResultJtfResultNumber[0], gains);
    CScanMeasSheet* sheet = page->getTabs()->getSheet();
    std::vector<CGuiScanResult*> rows;
    for (int i = CScanMeasSheet::FIRST_ROW; i < CScanMeasSheet::FIRST_ROW + CScanMeasSheet::ROWS; ++i)
        if (auto* r = dynamic_cast<CGuiScanResult*>(sheet->getEntry(i))) {
            r->invalidateRect(nullptr, 0, 0);
            rows.push_back(r);
        }
    ASSERT_EQ(rows.size(), gains.size());
    CShot shot = Shot();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(rows[i]->statusShown(), i == 4 ? "Fail" : "Pass");
        // The status column, the last of three after the label area.
        const RECT r = OnScreen(rows[i]);
        const int lw = rows[i]->getLabelWidth(), cw = (r.right - r.left - lw) / 3;
        const RECT status{r.left + lw + 2 * cw, r.top, r.right, r.bottom};
        EXPECT_GT(Count(shot, status, i == 4 ? PIXEL_red : PIXEL_green), 10);
        EXPECT_EQ(Count(shot, status, i == 4 ? PIXEL_green : PIXEL_red), 0);
    }

    CScanGraph* graph = ShowGraph(page);
    shot = Shot();
    const RECT g = OnScreen(graph);
    const SJitterLine* line = jitterLine(kJitterLine2M);
    ASSERT_NE(line, nullptr);
    for (size_t i = 0; i < gains.size(); ++i) {
        SCOPED_TRACE(i);
        const int x = graph->getXPos(float(graph->frequency(int(i))));
        EXPECT_TRUE(CrossAt(shot, g, x, graph->getYPos(gains[i]), i == 4 ? PIXEL_red : PIXEL_green));
    }
    // The mask: 0.5 dB at 1 kHz (between the points) in white.
    const int mx = graph->getXPos(3000.0f), my = graph->getYPos(0.5f);
    int white = 0;
    for (int dy = -1; dy <= 1; ++dy)
        white += shot.at(g.left + mx, g.top + my + dy) == rgbOf(PIXEL_lightwhite);
    EXPECT_GT(white, 0);
}

TEST_F(ScanScreen, TheToleranceGraphShowsItsCrossesAndTheArrowheadAtTheGeneratorsLimit)
{
    CScanPage* page = Open(41213);
    ASSERT_NE(page, nullptr);
    // 20 Hz beyond the generator, 200 Hz under the mask (1.5 UI), the rest above it.
    const std::vector<float> values = {FLT_MAX, 1.0f, 1.2f, 0.9f, 0.5f, 0.5f, 0.4f, 0.4f};
    Results(ppResultMtjValue[0], ppResultMtjResultNumber[0], values);
    CScanGraph* graph = ShowGraph(page);
    const CShot shot = Shot();
    const RECT g = OnScreen(graph);
    const SJitterLine* line = jitterLine(kJitterLine2M);
    ASSERT_NE(line, nullptr);
    CLineList* mask = graph->getMask();
    ASSERT_NE(mask, nullptr);
    // The arrowhead's tip row at the limit, its widest row below it.
    const int x0 = graph->getXPos(20.0f), y0 = graph->getYPos(line->maxJitter(20));
    int yellow = 0;
    for (int dy = -2; dy <= 8; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
            yellow += shot.at(g.left + x0 + dx, g.top + y0 + dy) == rgbOf(PIXEL_yellow);
    EXPECT_GT(yellow, 6);
    for (int i = 1; i < int(values.size()); ++i) {
        SCOPED_TRACE(i);
        const float f = float(graph->frequency(i));
        const bool pass = values[size_t(i)] > mask->getY(f);
        EXPECT_TRUE(
            CrossAt(shot, g, graph->getXPos(f), graph->getYPos(values[size_t(i)]), pass ? PIXEL_green : PIXEL_red));
    }
}

}  // namespace
