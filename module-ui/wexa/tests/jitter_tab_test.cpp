// The results pages' Jitter tab on the engine's own results and the kit's
// manual clock: its two sheets, the layout of graph and values, each
// sheet's own filter results, the refresh only while a measurement runs
// (at most every 0.5 s), tab changes that keep both sheets, the values'
// format and pass colours, and commands other than the refresh ignored.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/CGuiFloatPassResult.h"
#include "module-ui/tools/jitter/CJitterGraph.h"
#include "module-ui/wexa/CWexaJitterMeasSheet.h"
#include "module-ui/wexa/CWexaJitterTab.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace wexatest;

namespace {

POINT Origin(CWnd* w)
{
    int x = 0, y = 0;
    ClientToScreen(w->getHwnd(), &x, &y);
    return POINT{x, y};
}

class JitterTab : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        kit_test_set_manual_clock(TRUE);
        Results(1, 0.5f, 0.7f);
        Results(2, 0.5f, 0.7f);
        Measure(false);
    }
    void TearDown() override
    {
        m_tab.reset();
        kit_test_pump();
        Measure(false);
        kit_test_set_manual_clock(FALSE);
        WexaFrame::TearDown();
    }
    static void Measure(bool on)
    {
        ppParamMeasure[0]->Write(on, 0);
        ppParamMeasure[0]->Commit(0);
    }
    // One filter's current and maximum jitter, both passing.
    static void Results(int filter, float current, float maximum)
    {
        CFloatResult* cur = filter == 1 ? ppResultJitterMeasCurHp1[0] : ppResultJitterMeasCurHp2[0];
        CFloatResult* max = filter == 1 ? ppResultJitterMeasMaxHp1[0] : ppResultJitterMeasMaxHp2[0];
        CBoolResult* curPass = filter == 1 ? ppResultJitterMeasPassCurHp1[0] : ppResultJitterMeasPassCurHp2[0];
        CBoolResult* maxPass = filter == 1 ? ppResultJitterMeasPassMaxHp1[0] : ppResultJitterMeasPassMaxHp2[0];
        cur->Write(current, 0);
        max->Write(maximum, 0);
        curPass->Write(true, 0);
        maxPass->Write(true, 0);
    }
    void Open()
    {
        m_tab = std::make_unique<CWexaJitterTab>(0);
        ASSERT_EQ(1, m_tab->createWindow(0, 0, 480, 400, 92, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    static CWexaJitterMeasSheet* Sheet(CWexaJitterTab* tab, int i)
    {
        return dynamic_cast<CWexaJitterMeasSheet*>(tab->getEntry(i)->getTabSheet());
    }
    CWexaJitterMeasSheet* Sheet(int i) { return Sheet(m_tab.get(), i); }
    void Select(int i)
    {
        m_tab->onTabChangeNotify(CWexaJitterTab::SHEET_ID + i, i);
        kit_test_pump();
    }
    static std::string Text(CWexaJitterMeasSheet* s, int i)
    {
        auto* r = static_cast<CGuiResult*>(s->getResult(i));
        return r->getText();
    }
    static void Ticks(unsigned n)
    {
        kit_test_advance_ticks(n);
        kit_test_pump();
    }

    std::unique_ptr<CWexaJitterTab> m_tab;
};

TEST_F(JitterTab, TwoSheetsOneAFilter)
{
    Open();
    ASSERT_NE(nullptr, m_tab->getEntry(0));
    ASSERT_NE(nullptr, m_tab->getEntry(1));
    EXPECT_STREQ("HP1+LP", m_tab->getEntry(0)->getName());
    EXPECT_STREQ("HP2+LP", m_tab->getEntry(1)->getName());
    ASSERT_NE(nullptr, Sheet(0));
    ASSERT_NE(nullptr, Sheet(1));
    EXPECT_EQ(ppResultJitterMeasCurHp1[0], Sheet(0)->getCurrentResult());
    EXPECT_EQ(ppResultJitterMeasCurHp2[0], Sheet(1)->getCurrentResult());
    EXPECT_TRUE(m_tab->CanFocus());
    EXPECT_TRUE(Sheet(0)->CanFocus());
}

// The graph over the full width, 240 pixels high at the top; the values'
// grid 55 pixels high right under it.
TEST_F(JitterTab, GraphAboveTheValues)
{
    Open();
    CWexaJitterMeasSheet* s = Sheet(0);
    ASSERT_NE(HWND_INVALID, s->getHwnd());
    RECT sheet{0, 0, 0, 0};
    s->getClientRect(&sheet);
    const POINT top = Origin(s);
    CJitterGraph* graph = s->getGraph();
    ASSERT_NE(HWND_INVALID, graph->getHwnd());
    EXPECT_EQ(2341, graph->getID());
    RECT rc{0, 0, 0, 0};
    graph->getClientRect(&rc);
    EXPECT_EQ(top.x, Origin(graph).x);
    EXPECT_EQ(top.y, Origin(graph).y);
    EXPECT_EQ(sheet.right - sheet.left, rc.right - rc.left);
    EXPECT_EQ(240, rc.bottom - rc.top);
    CGuiObjectGrid& grid = s->getResultGrid();
    ASSERT_NE(HWND_INVALID, grid.getHwnd());
    EXPECT_EQ(90, grid.getID());
    grid.getClientRect(&rc);
    EXPECT_EQ(top.y + 240, Origin(&grid).y);
    EXPECT_EQ(55, rc.bottom - rc.top);
    EXPECT_EQ(sheet.right - sheet.left, rc.right - rc.left);
}

// Stopped, the timer reads nothing; started, the next tick (within 0.5 s)
// shows the new values, each sheet its own filter's, "%.3f UI".
TEST_F(JitterTab, RefreshOnlyWhileMeasuring)
{
    Open();
    CWexaJitterMeasSheet* hp1 = Sheet(0);
    EXPECT_EQ("0.500 UI", Text(hp1, 0));
    EXPECT_EQ("0.700 UI", Text(hp1, 1));
    Results(1, 1.25f, 1.5f);
    Results(2, 0.125f, 0.25f);
    Ticks(200);
    EXPECT_EQ("0.500 UI", Text(hp1, 0)) << "stopped: the values stay";
    EXPECT_EQ("0.700 UI", Text(hp1, 1));
    Measure(true);
    Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
    EXPECT_EQ("1.250 UI", Text(hp1, 0));
    EXPECT_EQ("1.500 UI", Text(hp1, 1));

    Select(1);
    CWexaJitterMeasSheet* hp2 = Sheet(1);
    ASSERT_NE(HWND_INVALID, hp2->getHwnd());
    Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
    EXPECT_EQ("0.125 UI", Text(hp2, 0)) << "the second filter's results only";
    EXPECT_EQ("0.250 UI", Text(hp2, 1));
    Results(2, 0.375f, 0.5f);
    Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
    EXPECT_EQ("0.375 UI", Text(hp2, 0));
}

// A tab change keeps both sheets with their widgets and values.
TEST_F(JitterTab, TabChangesKeepBothSheets)
{
    Open();
    CWexaJitterMeasSheet* hp1 = Sheet(0);
    CWexaJitterMeasSheet* hp2 = Sheet(1);
    CGuiObject* current = hp1->getResult(0);
    CJitterGraph* graph = hp1->getGraph();
    Measure(true);
    Results(1, 2.5f, 3.0f);
    Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
    EXPECT_EQ("2.500 UI", Text(hp1, 0));
    Select(1);
    Select(0);
    EXPECT_EQ(hp1, Sheet(0));
    EXPECT_EQ(hp2, Sheet(1));
    EXPECT_EQ(current, hp1->getResult(0));
    EXPECT_EQ(graph, hp1->getGraph());
    ASSERT_NE(HWND_INVALID, hp1->getHwnd());
    EXPECT_EQ("2.500 UI", Text(hp1, 0));
}

// The value box is green while the value passes, red while it fails.
TEST_F(JitterTab, PassColours)
{
    Open();
    Measure(true);
    CWexaJitterMeasSheet* s = Sheet(0);
    auto* w = static_cast<CGuiResult*>(s->getResult(0));
    for (bool pass : {true, false}) {
        SCOPED_TRACE(pass);
        ppResultJitterMeasPassCurHp1[0]->Write(pass, 0);
        ppResultJitterMeasCurHp1[0]->Write(pass ? 0.25f : 2.0f, 0);
        Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
        w->invalidateRect(nullptr, 0, 0);
        kit_test_pump();
        EXPECT_EQ(pass ? PIXEL_green : PIXEL_red, widgetstest::pixelOf(w, w->getLabelWidth() + 2, 3));
    }
}

// Only the refresh notification is taken; other commands are not passed on.
TEST_F(JitterTab, OnlyTheRefreshCommand)
{
    Open();
    CWexaJitterMeasSheet* s = Sheet(0);
    EXPECT_EQ(0, s->onCommand(40379, 0, nullptr));
    EXPECT_EQ(0, s->onCommand(0, UICODE_CHANGED, nullptr));
    EXPECT_EQ(0, s->onTimer(CWexaJitterMeasSheet::TIMER_REFRESH));
}

// Port 1 has no jitter results on this engine: its sheets leave the values out.
TEST_F(JitterTab, BuildAndDeleteOnEitherPort)
{
    Measure(true);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto tab = std::make_unique<CWexaJitterTab>(port);
        ASSERT_EQ(1, tab->createWindow(0, 0, 480, 400, 92, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
        tab->onTabChangeNotify(CWexaJitterTab::SHEET_ID + 1, 1);
        Ticks(CWexaJitterMeasSheet::REFRESH_TICKS);
        EXPECT_EQ(port == 0, Sheet(tab.get(), 1)->getResult(0) != nullptr);
        tab.reset();
        kit_test_pump();
    }
}

}  // namespace
