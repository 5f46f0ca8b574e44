// The module's tool box and top bar on the frame: which buttons show by page,
// measurement and transmitter, their captions (the BERT pages', the Wexa
// edition's injection names), rows and skins; the laser, alarm and error
// icons, which repaint only on a change.

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CBaseButton.h"
#include "gui/framework/CBottomBar.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/CTopBar.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennBottomBar.h"
#include "module-ui/aux-pages/BrennTopBarIcons.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/shell/BrennToolBox.h"
#include "module-ui/shell/BrennTopBar.h"
#include "module-ui/shell/tests/support/ShellFrame.h"

#include <map>
#include <set>

namespace {

using blocktest::values::EL;
using blocktest::values::OPT;
using blocktest::values::STM1;
using shelltest::CPlantedBool;
using shelltest::CPlantedEnum;

// Set comparisons in the tests cover these ids only: a visible button missing from the list goes
// unnoticed, so an id new to the tool box has to be added here. An id that the box does not have
// fails in Shown().
const int kAllButtons[] = {40311, 40312, 40316, 40317, 40318, 40353, 40354, 40393, 40391, 40392,
                           40380, 40372, 40371, 40376, 40351, 40352, 40379, 40377, 40389, 40390};

// The tests put the engine or a planted parameter in a state, go to a page, reset a bar and read
// its child windows. A bar takes up a new state at its reset, so a check made without one sees the
// previous state.
class Bars : public shelltest::ShellFrame {
protected:
    CToolBox* Box() { return m_frame->getToolBox(); }
    // The buttons shown after a reset.
    std::set<int> Shown()
    {
        // Visibility and captions are settled by this reset, so some tests call Shown() for that
        // effect alone and drop the set it returns.
        m_frame->resetToolBox(-1);
        kit_test_pump();
        std::set<int> shown;
        for (int id : kAllButtons) {
            // With no tool box at all this gives one failure for each id instead of a crash on a
            // null pointer.
            CWnd* b = Box() ? Box()->getChild(id) : nullptr;
            EXPECT_NE(b, nullptr) << id;
            if (b && b->isWindowVisible(0))
                shown.insert(id);
        }
        return shown;
    }
    // Reads the caption as it stands, without a reset, so callers run Shown() first. It needs a
    // frame with a tool box; an unknown id gives an empty string.
    std::string Caption(int id)
    {
        char buf[64] = "";
        if (CWnd* b = Box()->getChild(id))
            b->getCaption(buf, sizeof buf);
        return buf;
    }
    // The measurement state as the trigger would leave it (no engine thread
    // runs the trigger here).
    void Measure(int instance, bool on)
    {
        // Planted at the first call for an instance, later calls only change its value. The flag
        // therefore carries over from one case to the next until TearDown.
        if (!m_measure[instance])
            m_measure[instance].reset(new CPlantedBool(ppParamMeasure, instance, false));
        m_measure[instance]->Set(on);
    }
    void TearDown() override
    {
        // The planted flags have to leave their slots before the base class takes the engine down,
        // since the engine deletes what the slots hold.
        m_measure[0].reset();
        m_measure[1].reset();
        ShellFrame::TearDown();
    }
    std::unique_ptr<CPlantedBool> m_measure[2];
    void Page(int id)
    {
        // Going through home first means that a page is entered the same way whatever page the
        // previous case left showing.
        Go(CBrennMainFrame::PAGE_HOME, 0);
        Go(id);
        // A failed ASSERT returns from this helper only; the calling test goes on, with the
        // failure recorded.
        ASSERT_EQ(Top(), id);
    }
    template <class TIcon>
    TIcon* Icon(int id)
    {
        // Null means either that no child has the id or that the child is of another class, so
        // callers assert on the result before using it.
        return dynamic_cast<TIcon*>(m_frame->getTopBar()->getChild(id));
    }
};

TEST_F(Bars, ButtonsByPageAndMeasurement)
{
    Open(1);
    // Each row gives the exact set, so an extra button fails as well as a missing one. On 41166 a
    // running measurement swaps 40311 for 40312 and also takes away 40379 and 40380, while 40377
    // stays in both states.
    const struct {
        int page;
        bool measuring;
        std::set<int> shown;
    } cases[] = {
        {41113, false, {40311, 40377}},
        {41113, true, {40312, 40377}},
        {41166, false, {40311, 40377, 40379, 40380}},
        {41166, true, {40312, 40377}},
        {41185, false, {40311, 40377, 40379}},
        {41173, false, {40311, 40377, 40376}},
        {41521, false, {40311, 40372}},
        {41546, true, {40312, 40371}},
        {41111, false, {40311}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + (c.measuring ? " measuring" : ""));
        // The flag is set before the page is entered and the reset comes last, inside Shown(), so
        // the set reflects both the case's page and its measurement state.
        Measure(0, c.measuring);
        Page(c.page);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(Bars, BertPagesCaptionStartAndStopUntilLeft)
{
    Open(1);
    Page(41167);
    // Called for its reset: the captions change there. Both are read although the table above
    // shows only one of the two buttons at a time, because a hidden button has its caption too.
    Shown();
    EXPECT_EQ(Caption(40311), "Start BERT");
    EXPECT_EQ(Caption(40312), "Stop BERT");
    // Leaving the BERT page must bring the plain captions back, which shows that the page's
    // captions do not stick to the buttons.
    Page(41113);
    Shown();
    EXPECT_EQ(Caption(40311), "Start");
    EXPECT_EQ(Caption(40312), "Stop");
}

TEST_F(Bars, LaserButtonsFollowTheTransmitter)
{
    // 40351 switches the laser on and 40352 switches it off, so the one on show is the one that
    // would change the laser's state. An electrical signal has no laser to switch and shows
    // neither.
    Open(1);
    Page(41111);
    ASSERT_TRUE(m_engine->Transmit(STM1, EL));
    std::set<int> shown = Shown();
    // A set's count is 0 or 1, so the sum is 0 only when both are absent.
    EXPECT_EQ(shown.count(40351) + shown.count(40352), 0u) << "electrical: neither";
    ASSERT_TRUE(m_engine->Transmit(STM1, OPT));
    shown = Shown();
    EXPECT_EQ(shown.count(40351), 1u);
    EXPECT_EQ(shown.count(40352), 0u);
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhLaser[0]->Write(true, 0); }));
    shown = Shown();
    EXPECT_EQ(shown.count(40351), 0u);
    EXPECT_EQ(shown.count(40352), 1u);
}

TEST_F(Bars, InjectionButtonsByValidTypeAndWexaCaptions)
{
    for (bool wexa : {false, true}) {
        SCOPED_TRACE(wexa);
        BrennSetWexaEdition(wexa);
        Open(1);
        // Only the error type is planted as valid, so 40316, the key for errors, appears and
        // 40317, the key for alarms, does not. 40318 appears with one valid type.
        CPlantedBool errorValid(ppParamTxInjErrorTypeValid, 0, true);
        CPlantedEnum mode(ppParamTxInjErrorMode, 0, 10, 0);
        CPlantedEnum pattern(ppParamTxInjErrorPatternType, 0, 2, 1);
        Page(41111);
        const std::set<int> shown = Shown();
        EXPECT_EQ(shown.count(40316), 1u);
        EXPECT_EQ(shown.count(40318), 1u);
        EXPECT_EQ(shown.count(40317), 0u);
        EXPECT_EQ(Caption(40316), wexa ? "OV BIT" : "Err inj.");
        EXPECT_EQ(Caption(40318), wexa ? "Set Injection" : "Alarm/Err");
        // A choice the tables do not know leaves the caption.
        mode.Set(12);
        // Without this reset the caption would not be worked out again, and the check below would
        // pass without testing the unknown choice.
        Shown();
        EXPECT_EQ(Caption(40316), wexa ? "OV BIT" : "Err inj.");
        // The frame goes while the planted parameters are still in scope, because its pages may
        // read them until they are closed. They leave their slots at the end of the loop body.
        CloseFrame();
    }
}

TEST_F(Bars, WexaAutoConfigButtonsOnTheirSetupPages)
{
    for (bool wexa : {false, true}) {
        SCOPED_TRACE(wexa);
        BrennSetWexaEdition(wexa);
        Open(1);
        // The first element names its type and so gives the whole list its type; the others can
        // then be bare braces.
        for (const auto& c : {std::pair<int, int>{41161, 40391}, {41171, 40392}, {41181, 40393}}) {
            Page(c.first);
            // The setup page opens in both editions; only the button depends on the edition. On
            // 41161, for example, 40391 counts 0 without the Wexa edition and 1 with it.
            EXPECT_EQ(Shown().count(c.second), wexa ? 1u : 0u) << c.first;
        }
        CloseFrame();
    }
}

TEST_F(Bars, StartAllAndStopAllOnlyWhenBothPortsAgree)
{
    Open(2);
    Page(41113);
    // Start All needs both instances stopped and Stop All needs both running. When only one is
    // running neither button shows, so the two middle rows expect false twice.
    const struct {
        bool first, second;
        bool startAll, stopAll;
    } cases[] = {{false, false, true, false},
                 {true, false, false, false},
                 {false, true, false, false},
                 {true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
        // Both flags are written for each case because they persist: the third row has to turn off
        // the first instance, which the second row turned on.
        Measure(0, c.first);
        Measure(1, c.second);
        const std::set<int> shown = Shown();
        EXPECT_EQ(shown.count(40389) == 1, c.startAll);
        EXPECT_EQ(shown.count(40390) == 1, c.stopAll);
    }
}

TEST_F(Bars, SingleModeLeavesRowEightHidden)
{
    Open(1);
    Page(41113);
    // No measurement is planted here. With two instances and both stopped 40389 would show; with
    // one instance it must stay hidden all the same.
    const std::set<int> shown = Shown();
    EXPECT_EQ(shown.count(40389) + shown.count(40390), 0u);
}

TEST_F(Bars, RowsAndSkins)
{
    Open(1);
    Page(41113);
    // Position and skin are checked on hidden buttons too, so nothing here depends on visibility.
    // The pairs 40311 and 40312 in row 0, and 40351 and 40352 in row 6, share one place and swap
    // by state.
    const struct {
        int id, row;
        const char* skin;
    } cases[] = {
        {40311, 0, "RCTB_BUTTONGREEN_3states.png"},  {40312, 0, "RCTB_BUTTONRED_3states.png"},
        {40316, 1, "RCTB_BUTTONRED_3states.png"},    {40318, 3, "RCTB_BUTTONORANGE_3states.png"},
        {40393, 4, "RCTB_BUTTONORANGE_3states.png"}, {40376, 5, g_stUIScheme.pageButtonImage},
        {40351, 6, "RCTB_BUTTONGRAY_3states.png"},   {40352, 6, "RCTB_BUTTONRED_3states.png"},
        {40377, 7, g_stUIScheme.pageButtonImage},    {40389, 8, "RCTB_BUTTONGREEN_3states.png"},
    };
    RECT tools{0, 0, 0, 0};
    auto* box = dynamic_cast<CBrennToolBox*>(Box());
    ASSERT_NE(box, nullptr);
    tools = box->toolsRect();
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* b = dynamic_cast<CBaseButton*>(box->getChild(c.id));
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->getIconName(), c.skin);
        RECT rc{0, 0, 0, 0};
        ASSERT_TRUE(b->getWindowRect(&rc));
        // In the box's coordinates.
        EXPECT_EQ(rc.left, tools.left + (tools.right - tools.left - w) / 2);
        // The button is centred within its row's pitch, then moved down by whole rows. With a
        // pitch of 50 and a height of 40, row 3 would start 5 + 150 = 155 below the top of the
        // tools area.
        EXPECT_EQ(rc.top, tools.top + (pitch - h) / 2 + c.row * pitch);
        EXPECT_EQ(rc.right - rc.left, w);
        EXPECT_EQ(rc.bottom - rc.top, h);
    }
}

// ---- top bar ----

TEST_F(Bars, LaserIconByOpticalOverrideAndLaser)
{
    Open(1);
    // The pointer is fetched once and used across the resets below, so the test also relies on a
    // reset updating the same icon instead of making a new one.
    auto* laser = Icon<CBrennLaserInfo>(CBrennTopBar::IDC_LASER);
    ASSERT_NE(laser, nullptr);
    ASSERT_TRUE(m_engine->Transmit(STM1, EL));
    m_frame->resetTopBar(-1);
    EXPECT_FALSE(laser->isWindowVisible(0)) << "electrical without override";
    ASSERT_TRUE(m_engine->Transmit(STM1, OPT));
    m_frame->resetTopBar(-1);
    EXPECT_TRUE(laser->isWindowVisible(0));
    // Part 0 is the unlit laser and part 1 the lit one. The injection icons are the other way
    // round: 1 while idle, 0 while injecting.
    EXPECT_EQ(laser->getPart(), 0);
    ASSERT_TRUE(Write(0, [] { ppParamTxSdhLaser[0]->Write(true, 0); }));
    m_frame->resetTopBar(-1);
    EXPECT_EQ(laser->getPart(), 1);
    EXPECT_TRUE(laser->isOn());
    EXPECT_FALSE(laser->isOff());
}

TEST_F(Bars, OverrideAloneShowsTheLaserLit)
{
    Open(1);
    ASSERT_TRUE(m_engine->Transmit(STM1, EL));
    auto* laser = Icon<CBrennLaserInfo>(CBrennTopBar::IDC_LASER);
    ASSERT_NE(laser, nullptr);
    // The variable serves the null check alone. The name is legal because override has a special
    // meaning only in a member function's declaration.
    CParameter* override = ppParamTxOpticalOverrideOn[0];
    ASSERT_NE(override, nullptr);
    // Written and committed on the parameter itself, not through the fixture's Write(). The signal
    // stays electrical and the laser itself is not switched on, so the override alone has to light
    // the icon.
    ppParamTxOpticalOverrideOn[0]->Write(true, 0);
    ppParamTxOpticalOverrideOn[0]->Commit(0);
    m_frame->resetTopBar(-1);
    EXPECT_TRUE(laser->isWindowVisible(0));
    EXPECT_TRUE(laser->isOn());
    ppParamTxOpticalOverrideOn[0]->Write(false, 0);
    ppParamTxOpticalOverrideOn[0]->Commit(0);
}

TEST_F(Bars, InjectionIconsRepaintOnlyTheOneThatChanged)
{
    Open(1);
    CPlantedBool error(ppParamTxInjError, 0, false);
    CPlantedBool alarm(ppParamTxInjAlarm, 0, false);
    auto* errorIcon = Icon<CBrennErrorInfo>(CBrennTopBar::IDC_ERROR);
    auto* alarmIcon = Icon<CBrennAlarmInfo>(CBrennTopBar::IDC_ALARM);
    ASSERT_NE(errorIcon, nullptr);
    ASSERT_NE(alarmIcon, nullptr);
    // This first reset settles the icons on the planted values, so that their first painting does
    // not count in the baseline taken below.
    m_frame->resetTopBar(-1);
    EXPECT_EQ(errorIcon->getPart(), 1);
    // The counter is shared by the state icons, not kept for each one, so the test compares
    // differences. An increase of exactly 1 shows that the error icon repainted and no other did.
    const long before = CBrennStateIcon::repaints();
    m_frame->resetTopBar(-1);
    EXPECT_EQ(CBrennStateIcon::repaints(), before) << "nothing changed";
    error.Set(true);
    m_frame->resetTopBar(-1);
    EXPECT_EQ(CBrennStateIcon::repaints(), before + 1);
    EXPECT_EQ(errorIcon->getPart(), 0);
    EXPECT_EQ(alarmIcon->getPart(), 1);
    // A reset of one id leaves the others alone.
    alarm.Set(true);
    // Both flags have now changed but only the alarm icon is reset. The error icon keeps part 0,
    // its injecting look, although its flag is already false.
    error.Set(false);
    m_frame->resetTopBar(CBrennTopBar::IDC_ALARM);
    EXPECT_EQ(alarmIcon->getPart(), 0);
    EXPECT_EQ(errorIcon->getPart(), 0) << "not reset";
}

// ---- bottom bar ----

// The instrument's scheme has no bottom bar (height 0); these frames give it
// the height of its buttons so that the module's bar is made.
class CBottomBarFrame : public CBrennMainFrame {
public:
    using CBrennMainFrame::CBrennMainFrame;
    int onInitUIScheme() override
    {
        // The base class sets up the shared scheme first; a height set before this call could be
        // overwritten by it.
        const int ret = CBrennMainFrame::onInitUIScheme();
        g_stUIScheme.bottomBarHeight = 30;
        return ret;
    }
};

class BottomBar : public Bars {
protected:
    void TearDown() override
    {
        // The frame has to be gone before the height returns to 0. The scheme is global, so
        // without the second step later tests would get a bottom bar as well.
        Bars::TearDown();
        g_stUIScheme.bottomBarHeight = 0;
    }
    CBrennMainFrame* MakeFrame(int instances) override { return new CBottomBarFrame("2g5", nullptr, 0, instances); }
    CWnd* Button(int id) { return m_frame->getBottomBar() ? m_frame->getBottomBar()->getChild(id) : nullptr; }
    std::string BarCaption(int id)
    {
        char buf[64] = "";
        if (CWnd* b = Button(id))
            b->getCaption(buf, sizeof buf);
        return buf;
    }
    int Pushed(int id)
    {
        // Stays -1 when the button is missing or is not a CBaseButton, which neither pushed nor
        // released would match.
        int pushed = -1;
        if (auto* b = dynamic_cast<CBaseButton*>(Button(id)))
            b->getPushState(&pushed);
        return pushed;
    }
};

TEST_F(BottomBar, TxAndRxSitSideBySideInTheToolsRow)
{
    Open(1);
    CBottomBar* bar = m_frame->getBottomBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(dynamic_cast<CBrennBottomBar*>(bar), nullptr);
    // The static cast relies on the dynamic cast asserted just above.
    const RECT tools = static_cast<CBrennBottomBar*>(bar)->toolsRect();
    // Slot 140, button 140 x 20, centred in the row's height.
    const int y = tools.top + (tools.bottom - tools.top - 20) / 2;
    const struct {
        int id;
        int x;
    } cases[] = {{40401, tools.left}, {40402, tools.left + 140}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CWnd* b = Button(c.id);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isWindowVisible(0));
        RECT rc{0, 0, 0, 0};
        ASSERT_TRUE(b->getWindowRect(&rc));
        EXPECT_EQ(rc.left, c.x);
        EXPECT_EQ(rc.top, y);
        EXPECT_EQ(rc.right - rc.left, 140);
        EXPECT_EQ(rc.bottom - rc.top, 20);
    }
}

TEST_F(BottomBar, CaptionsNameTheRatesAtTheNextResetOnly)
{
    Open(1);
    ASSERT_TRUE(m_engine->Transmit(STM1, OPT));
    // The receiver's rate choice drives the second caption in this test: 0 reads as 155M, 1 as
    // 622M and 2 as 2.5G.
    ASSERT_TRUE(Write(0, [] {
        ppParamRxLine[0]->Write(1, 0);
        ppParamRxSdhRate[0]->Write(0, 0);
    }));
    Page(CBrennMainFrame::PAGE_HOME);
    EXPECT_EQ(BarCaption(40401), "TX: 155M");
    EXPECT_EQ(BarCaption(40402), "RX: 155M");
    EXPECT_EQ(Pushed(40401), 1);
    EXPECT_EQ(Pushed(40402), 1);

    ASSERT_TRUE(Write(0, [] { ppParamRxSdhRate[0]->Write(1, 0); }));
    EXPECT_EQ(BarCaption(40402), "RX: 155M") << "until the bar's next reset";
    m_frame->getBottomBar()->onCommand(40401, 0, nullptr);  // a tap on either refreshes both
    EXPECT_EQ(BarCaption(40402), "RX: 622M");

    // Monitor and thru modes name only the transmitter.
    const struct {
        bool monitor, thru;
        const char* tx;
    } cases[] = {{true, false, "TX: "}, {false, true, "TX: Through"}, {false, false, "TX: 155M"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tx);
        // Planted for one case and put back at the end of the loop body. The last row, with both
        // flags off, shows that the rate returns to the transmitter's caption.
        CPlantedBool monitor(ppParamTxMonitor, 0, c.monitor), thru(ppParamTxNotNormalMode, 0, c.thru);
        // The tap is on the receiver's button, yet the transmitter's caption is the one expected
        // to change, so one tap has to refresh both.
        m_frame->getBottomBar()->onCommand(40402, 0, nullptr);
        EXPECT_EQ(BarCaption(40401), c.tx);
        EXPECT_EQ(BarCaption(40402), "RX: 622M");
    }
    // Another command goes to the bar's tools, and changes no caption.
    ASSERT_TRUE(Write(0, [] { ppParamRxSdhRate[0]->Write(2, 0); }));
    // The same id with code 1 is not a tap. The receiver's rate is already 2 here, so a caption
    // still reading 622M proves that no refresh took place.
    m_frame->getBottomBar()->onCommand(40401, 1, nullptr);
    EXPECT_EQ(BarCaption(40402), "RX: 622M");
    m_frame->resetBottomBar(CBrennBottomBar::IDC_TX);
    EXPECT_EQ(BarCaption(40402), "RX: 622M") << "a reset of TX alone";
    m_frame->resetBottomBar(CBrennBottomBar::IDC_RX);
    EXPECT_EQ(BarCaption(40402), "RX: 2.5G");
}

}  // namespace
