// The jitter and wander pages, entered through the frame, on the
// frame-buffer program's screen while measuring. Jitter: a sweep that has
// wrapped shows the new values from the left with the newest column red and
// the previous sweep beyond it, the bar of the maximum, and the result boxes
// in their pass colours. Wander: the Duration row of the timed mode between
// Mode and Save TIE, the tool box's Stop, and the elapsed time and TIE
// boxes drawn again as the fed records move them.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "module-ui/tools/jitter/CJitterGraph.h"
#include "module-ui/tools/jitter/CJitterMeasSheet.h"
#include "module-ui/tools/jitter/CWanderMeasSheet.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using guitest::CShot;
using guitest::rgbOf;

class SheetScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, modesetuptest::kJitterTestMode, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        ASSERT_TRUE(modesetuptest::RemoteLine(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;"));
        ASSERT_TRUE(modesetuptest::RemoteLine(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
        m_frame =
            static_cast<modesetuptest::CSetupFrame*>(fwtest::openFrame(m_dir.Path(), new modesetuptest::CSetupFrame));
        ASSERT_NE(m_frame, nullptr);
        m_frame->pages = [](int pageId, void*) -> CMainPage* {
            return pageId == 41211   ? static_cast<CMainPage*>(new CJitterMeasSheet(0))
                   : pageId == 41212 ? new CWanderMeasSheet(0)
                                     : nullptr;
        };
    }
    // The page as the frame enters it, once its entry run has ended.
    template <class TSheet>
    TSheet* Open(int pageId)
    {
        m_frame->gotoPage(pageId, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        auto* sheet = dynamic_cast<TSheet*>(stack ? stack->getPageByIndex(-1) : nullptr);
        if (sheet && !PumpUntil([&] { return m_frame->getPopupDialog(modesetup::POPUP_PLEASE_WAIT) == nullptr; }))
            return nullptr;
        return sheet;
    }
    void TearDown() override
    {
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        // The frame owns the page.
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_engine.reset();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The window's client rectangle on the screen.
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }

    guitest::CScreenSession m_screen{3, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    modesetuptest::CSetupFrame* m_frame = nullptr;
};

TEST_F(SheetScreen, TheJitterPageWithAWrappedSweepAndTheNewestColumnRed)
{
    auto* sheet = Open<CJitterMeasSheet>(41211);
    ASSERT_NE(sheet, nullptr);
    sheet->onCommand(CJitterMeasSheet::ID_START, 0, nullptr);
    m_engine->RunEvents();
    ASSERT_TRUE(PumpUntil([&] { return ppJitterMeasParamMeasure[0]->Read(0); }));

    CJitterGraph* graph = sheet->getGraph();
    RECT client{0, 0, 0, 0};
    graph->getClientRect(&client);
    const int W = client.right - client.left - 52, H = client.bottom - client.top - 40;
    ASSERT_EQ(H, 180) << "the page's graph is 220 high";
    ASSERT_GT(W, 10);
    // One sweep of 2 UI, then three values of 8 UI: the fourth column from
    // the left on is the old sweep, the third is the newest.
    const unsigned n = static_cast<unsigned>(W) + 3;
    ppResultJitterMeasList[0]->Invalidate(0);
    for (unsigned i = 0; i < n; ++i)
        ppResultJitterMeasList[0]->Write(i < static_cast<unsigned>(W) ? 2.0f : 8.0f, 0);
    ppResultJitterMeasCur[0]->Write(8.0f, 0);
    ppResultJitterMeasPassCur[0]->Write(false, 0);
    ppResultJitterMeasMax[0]->Write(8.0f, 0);
    ppResultJitterMeasPassMax[0]->Write(true, 0);
    sheet->onTimer(CJitterMeasSheet::TIMER_REFRESH);
    kit_test_pump();
    graph->invalidateRect(nullptr, 0, 0);
    const CShot shot = Shot();

    const RECT g = OnScreen(graph);
    const int y0 = g.top + H + 20;
    const int low = H * 2 / 10, high = H * 8 / 10;  // 36 and 144 pixels
    const auto column = [&](int i, int y) { return shot.at(g.left + 51 + i, y); };
    // The engine's list keeps its last values only: the oldest columns of
    // the previous sweep read 0 and show the one-pixel mark.
    const unsigned capacity = ppResultJitterMeasList[0]->getCapacity();
    const int kept = n > capacity ? static_cast<int>(n - capacity) : 0;
    ASSERT_LT(kept + 3, W);
    struct SColumn {
        const char* what;
        int i;
        gal_pixel colour;
        int height;
    };
    const SColumn columns[] = {
        // Column 0 lies on the frame's left line.
        {"second new value", 1, PIXEL_yellow, high},
        {"newest value", 2, PIXEL_red, high},
        {"oldest value kept", std::max(3, kept), PIXEL_yellow, low},
        {"old sweep's end", W - 1, PIXEL_yellow, low},
    };
    for (const SColumn& c : columns) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rgbOf(c.colour), column(c.i, y0 - 1));
        EXPECT_EQ(rgbOf(c.colour), column(c.i, y0 - c.height + 1));
        EXPECT_EQ(rgbOf(PIXEL_black), column(c.i, y0 - c.height - 2)) << "no higher than its value";
    }
    if (kept > 3) {
        EXPECT_EQ(rgbOf(PIXEL_yellow), column(3, y0 - 1)) << "a value no longer kept";
        EXPECT_EQ(rgbOf(PIXEL_black), column(3, y0 - 2));
    }
    // The bar of the maximum, 10 wide at x 5.
    const RECT bar{g.left + 5, y0 - high + 1, g.left + 15, y0};
    EXPECT_EQ(0, shot.countOther(bar, rgbOf(PIXEL_red)));
    EXPECT_EQ(rgbOf(PIXEL_black), shot.at(g.left + 10, y0 - high - 2));

    // Current beyond the limit, the maximum within.
    const struct {
        int i;
        gal_pixel box;
    } boxes[] = {{0, PIXEL_red}, {1, PIXEL_green}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.i);
        auto* w = static_cast<CGuiResult*>(sheet->getResult(b.i));
        const RECT o = OnScreen(w);
        EXPECT_EQ(rgbOf(b.box), shot.at(o.left + w->getLabelWidth() + 2, o.top + 3));
    }

    sheet->onCommand(CJitterMeasSheet::ID_STOP, 0, nullptr);
    m_engine->RunEvents();
    ASSERT_TRUE(PumpUntil([&] { return !ppJitterMeasParamMeasure[0]->Read(0); }));
}

TEST_F(SheetScreen, TheWanderPageMeasuringInTheTimedMode)
{
    // The reference in range on the default 1.5 MHz clock, ten records a tick.
    ASSERT_EQ(m_engine->Server().Control("vcxo 1 38400"), "ok\n");
    ASSERT_EQ(m_engine->Server().Control("wander 0 feed 10"), "ok\n");
    auto* sheet = Open<CWanderMeasSheet>(41212);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(m_engine->Transaction({{ppWanderMeasTriggerMode[0], 1}})) << m_engine->Refusal();
    sheet->onCommand(0, UICODE_CHANGED, nullptr);
    for (int i = 0; i < 10; ++i)
        m_engine->Pass();
    sheet->onCommand(wander::ID_START, 0, nullptr);
    m_engine->RunEvents();
    ASSERT_TRUE(PumpUntil([&] { return ppWanderMeasParamMeasure[0]->Read(0); }));
    const auto measure = [&](int passes) {
        for (int i = 0; i < passes; ++i)
            m_engine->Pass();
        sheet->onTimer(wander::TIMER_ID);
        return Shot();
    };
    const CShot first = measure(25);

    // Setup entries 7 to 9: Mode, the Duration row, Save TIE of the SDH rate.
    CGuiObject* mode = sheet->getSetupEntry(7);
    CGuiObject* duration = sheet->getSetupEntry(8);
    CGuiObject* save = sheet->getSetupEntry(21);
    for (CGuiObject* w : {mode, duration, save})
        ASSERT_TRUE(w != nullptr && w->getHwnd() != HWND_INVALID && w->isWindowVisible(0));
    const RECT rowMode = OnScreen(mode), rowDuration = OnScreen(duration), rowSave = OnScreen(save);
    EXPECT_LE(rowMode.bottom, rowDuration.top);
    EXPECT_LE(rowDuration.bottom, rowSave.top);
    // The number (80 % of the row, after its 260-pixel label) and the unit
    // each drawn as a white box with its text.
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        auto* member = dynamic_cast<CGuiObject*>(duration->getChild(CGuiObjectRow::FIRST_CHILD_ID + i));
        ASSERT_NE(member, nullptr);
        const RECT m = OnScreen(member);
        if (i == 0) {
            EXPECT_EQ(m.right - m.left, 80 * (rowDuration.right - rowDuration.left) / 100);
        }
        const RECT box{m.left + member->getLabelWidth() + 3, m.top + 3, m.right - 3, m.bottom - 3};
        const int area = (box.right - box.left) * (box.bottom - box.top);
        const int other = first.countOther(box, rgbOf(PIXEL_lightwhite));
        EXPECT_GT(other, 0) << "a text in the box";
        EXPECT_LT(other, area / 2) << "a white box";
    }

    // The tool box shows Stop, not Start.
    CToolBox* tools = m_frame->getToolBox();
    ASSERT_NE(tools, nullptr);
    CWnd* stop = tools->getChild(wander::ID_STOP);
    CWnd* start = tools->getChild(wander::ID_START);
    ASSERT_TRUE(stop && start);
    EXPECT_TRUE(stop->isWindowVisible(0));
    EXPECT_FALSE(start->isWindowVisible(0));

    // ET and Current TIE drawn again as the measurement goes on.
    const CShot later = measure(20);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        const RECT r = OnScreen(sheet->getResultEntry(i));
        int differing = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                differing += first.at(x, y) == later.at(x, y) ? 0 : 1;
        EXPECT_GT(differing, 0) << "the value moved on the screen";
    }
    sheet->onCommand(wander::ID_STOP, 0, nullptr);
    m_engine->RunEvents();
    ASSERT_TRUE(PumpUntil([&] { return !ppWanderMeasParamMeasure[0]->Read(0); }));
}

}  // namespace
