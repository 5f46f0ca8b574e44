// Labels, LEDs and text views: the label's looks by style, its caption and
// its taps; the LEDs' flash step; the text view's creation record.
#include "gui/framework/tests/support/FrameTest.h"

#include "gui/framework/CStatic.h"
#include "gui/framework/CTextView.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/scheme/HideUIApp.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace fwtest;
using guitest::CShot;
using guitest::rgbOf;

namespace {

// Four icons of 20 x 20 stand side by side, 80 x 20 in all. Icon n starts at x = 20 * n, so icon 3
// is at 60 and the comparisons with icon 1 start at 20.
constexpr const char* kStrip = "MISC_LEDL_4states.png";

// An LED that records the icons it really draws.
class CRecordingLED : public CVLEDControl {
public:
    CRecordingLED(const char* caption, const char* icon) : CVLEDControl(caption, icon) {}
    // The index is noted and the drawing left to the base class. A flash step that decides not to
    // draw never gets here, so the list also shows which steps were skipped.
    int onPaint_real(CDC* dc, int index) override
    {
        drawn.push_back(index);
        return CVLEDControl::onPaint_real(dc, index);
    }
    std::vector<int> drawn;
};

class LabelsOnScreen : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp ends only that function, not this one. Without the
        // check the lines below would go on with a screen that was not set up.
        if (HasFatalFailure())
            return;
        // The default icon name is a static buffer shared by the LEDs, so TearDown empties it
        // again; a test that needs the default must run under this fixture.
        std::snprintf(CVLEDControl::UILIBVLED_DEFICON, sizeof CVLEDControl::UILIBVLED_DEFICON, "%s", kStrip);
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 1;
        // The tests compare the screen with this separately loaded copy, so the reference does not
        // depend on how the controls load their images.
        ASSERT_EQ(0,
                  LoadBitmapFromFile(HDC_SCREEN, &m_strip, (std::string(kResFolder) + "/bitmaps/" + kStrip).c_str()));
    }
    void TearDown() override
    {
        UnloadBitmap(&m_strip);
        CVLEDControl::UILIBVLED_DEFICON[0] = '\0';
        ScreenTest::TearDown();
    }
    // Controls made here have the id 5, which comes back in the recorded commands. The rectangle
    // is given by its edges, so {10, 10, 40, 40} is a window of 30 x 30. The test keeps the object
    // and deletes it.
    template <typename T>
    T* make(T* obj, RECT rc, DWORD style = WS_VISIBLE, CWnd* parent = nullptr)
    {
        EXPECT_EQ(1, obj->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 5,
                                       parent ? parent : m_main, style, 0));
        return obj;
    }
    // The flash steps of these counters, each after the queue is empty.
    void flash(int from, int to)
    {
        // Both ends are included. Nothing is pumped after the last step, so a test that reads the
        // drawn list straight away relies on onRealTimer having painted within the call.
        for (int c = from; c <= to; ++c) {
            kit_test_pump();
            CVLEDControl::onRealTimer(nullptr, c);
        }
    }

    BITMAP m_strip{};
};

TEST_F(LabelsOnScreen, AFlashingLEDAlternatesItsIconsWithTheCounter)
{
    auto* led = make(new CRecordingLED("LED", nullptr), RECT{10, 10, 40, 40});
    // State 4 shows icon 2 in the flash phase and icon 1 out of it. From 10 to 22 the phase
    // changes at 10, 12, 20 and 22, which gives 2, 1, 2, 1 and leaves icon 1 on the screen, inset
    // by (30 - 20) / 2 = 5.
    ASSERT_EQ(0, led->setLEDState(4));
    flash(9, 9);  // phase off
    led->drawn.clear();
    flash(10, 22);
    // Counters ending in 0 or 1 show icon 2, the others icon 1; a phase
    // that stays draws nothing.
    EXPECT_EQ((std::vector<int>{2, 1, 2, 1}), led->drawn);
    CShot s = shot();
    EXPECT_EQ(0, guitest::countDiff(s, 10 + 5, 10 + 5, m_strip, 20, 0, 20, 20)) << "icon 1, centred";
    delete led;
}

TEST_F(LabelsOnScreen, AQuietLEDDrawsOnlyWhenThePhaseChanges)
{
    auto* led = make(new CRecordingLED("LED", nullptr), RECT{10, 10, 40, 40});
    // The LED stays in state 0, whose icon is 0 in both phases. It still draws at each phase
    // change: the change of phase decides, not a change of icon.
    flash(3, 3);
    led->drawn.clear();
    flash(4, 23);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), led->drawn) << "at 10, 12, 20 and 22";
    // A paint not caused by the flash step always draws.
    led->drawn.clear();
    led->invalidateRect(nullptr, 1, 0);
    kit_test_pump();
    EXPECT_EQ(std::vector<int>{0}, led->drawn);
    delete led;
}

TEST_F(LabelsOnScreen, StatesAndTheirIcons)
{
    auto* led = make(new CRecordingLED("LED", ""), RECT{10, 10, 40, 40});
    EXPECT_STREQ(kStrip, led->getImageName()) << "an empty name takes the default strip";
    // A negative state is stored as 0. A state above 5 is kept as given, like 9, but shows icon 0.
    // States 2 and 3 are steady, 4 alternates between icons 2 and 1, and 5 between icon 2 and icon
    // 0.
    const struct {
        int set, stored, on, off;  // the icons in and out of the flash phase
    } rows[] = {{-3, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {2, 2, 1, 1},
                {3, 3, 2, 2},  {4, 4, 2, 1}, {5, 5, 2, 0}, {9, 9, 0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.set);
        EXPECT_EQ(0, led->setLEDState(r.set));
        EXPECT_EQ(r.stored, led->getLEDState());
        // The phase flag is static and shared by the LEDs. Setting it directly tests the choice of
        // icon without a timer step.
        CVLEDControl::g_flagVLEDS_flash = 1;
        EXPECT_EQ(r.on, led->getPaint_iconindex());
        CVLEDControl::g_flagVLEDS_flash = 0;
        EXPECT_EQ(r.off, led->getPaint_iconindex());
    }
    int x = -1, y = -1, w = -1, h = -1;
    EXPECT_EQ(0, led->getPaint_iconpart(3, &x, &y, &w, &h));
    EXPECT_EQ((std::vector<int>{60, 0, 20, 20}), (std::vector<int>{x, y, w, h}));
    EXPECT_EQ(-1, led->getPaint_iconpart(-1, &x, &y, &w, &h));
    delete led;
}

TEST_F(LabelsOnScreen, AnLEDShowsOnlyItsIcon)
{
    auto* led = make(new CRecordingLED("CAPTION", nullptr), RECT{10, 10, 110, 40});
    // In a window 100 wide the icon starts at (100 - 20) / 2 = 40, so it covers x 50 to 70 on the
    // screen. The areas on both sides must be pure background, which proves that the caption is
    // not painted.
    CShot s = shot();
    // The icon in the middle, nothing else but the background.
    EXPECT_EQ(0, guitest::countDiff(s, 10 + 40, 10 + 5, m_strip, 0, 0, 20, 20));
    const guitest::SRgb back = rgbOf(GetWindowBkColor(led->getHwnd()));
    EXPECT_EQ(0, s.countOther(RECT{10, 10, 50, 40}, back));
    EXPECT_EQ(0, s.countOther(RECT{70, 10, 110, 40}, back));
    delete led;
}

TEST_F(LabelsOnScreen, HiddenLEDsAndAHiddenInterfaceAreNotRepainted)
{
    auto* page = addChild(m_main, "page", 9, RECT{0, 0, 200, 100});
    auto* led = make(new CRecordingLED("LED", nullptr), RECT{10, 10, 40, 40}, WS_VISIBLE, page);
    ASSERT_EQ(0, led->setLEDState(5));
    // With the phase off, counter 10 would switch it on and 12 off again. State 5 has a different
    // icon for each, so a visible LED would have drawn twice.
    flash(9, 9);
    led->drawn.clear();
    page->showWindow(SW_HIDE, 0);
    flash(10, 12);
    EXPECT_TRUE(led->drawn.empty());
    // The LED keeps its own WS_VISIBLE style; it is the hidden parent page that makes it not need
    // a paint.
    EXPECT_EQ(0, led->isNeedTimerPaint());
    page->showWindow(SW_SHOW, 0);
    EXPECT_EQ(1, led->isNeedTimerPaint());
    // This is a global switch, so it is set back to 0 before the test ends; otherwise later tests
    // would find the LEDs unpainted.
    g_bHideUIApp = 1;
    EXPECT_EQ(0, led->isNeedTimerPaint());
    g_bHideUIApp = 0;
    delete led;
}

TEST_F(LabelsOnScreen, TheStepRunsOverLEDsWithAWindow)
{
    EXPECT_EQ(-1, CVLEDControl::onRealTimer(nullptr, 0)) << "no LED has a window";
    // onRealTimer answers 0 when some LED has a window and -1 when none has. An LED joins the list
    // when its window is created, not when the object is constructed, and can join again after
    // destroyWindow.
    auto* led = new CRecordingLED("LED", nullptr);
    EXPECT_EQ(-1, CVLEDControl::onRealTimer(nullptr, 0)) << "not before its window";
    make(led, RECT{10, 10, 40, 40});
    EXPECT_EQ(0, CVLEDControl::onRealTimer(nullptr, 0));
    led->destroyWindow(0);
    EXPECT_EQ(-1, CVLEDControl::onRealTimer(nullptr, 0));
    // A window that goes with its parent, the object staying, leaves the list too.
    struct CKeeper : CTestCtrl {
        int onDeleteChild(int) override { return 0; }
    };
    auto* page = new CKeeper;
    ASSERT_EQ(1, page->createWindow(0, 0, 200, 100, 9, m_main, WS_VISIBLE, 0));
    make(led, RECT{10, 10, 40, 40}, WS_VISIBLE, page);
    EXPECT_EQ(0, CVLEDControl::onRealTimer(nullptr, 0));
    // The raw handle is destroyed here, going round destroyWindow. The LED must notice the loss of
    // its own window and take itself off the list, or the next step would work on a dead handle.
    DestroyWindow(page->getHwnd());
    EXPECT_EQ(HWND_INVALID, led->getHwnd());
    EXPECT_EQ(-1, CVLEDControl::onRealTimer(nullptr, 0));
    delete led;
    delete page;
}

TEST_F(LabelsOnScreen, AReadOnlyClickableLabelTakesTheTapAndTellsNobody)
{
    auto* label = make(new CStatic("tap", nullptr), RECT{10, 10, 110, 40}, WS_VISIBLE | CStatic::STATIC_CLICKABLE);
    EXPECT_TRUE(label->getWindowStyle() & WS_TABSTOP) << "clickable labels take part in focus movement";
    // The return value is -1, yet the setting takes effect: the tap that follows reaches the label
    // but sends no command. Once read-only is taken back, the same tap sends STN_CLICKED with the
    // id 5.
    EXPECT_EQ(-1, label->setReadOnly(1, 0));
    ASSERT_TRUE(tap(50, 20));
    EXPECT_TRUE(m_main->commands.empty());
    label->setReadOnly(0, 0);
    ASSERT_TRUE(tap(50, 20));
    EXPECT_EQ((std::vector<CCommandMain::SCommand>{{5, STN_CLICKED, label}}), m_main->commands);
    delete label;
}

TEST_F(LabelsOnScreen, AnEqualCaptionDoesNotRepaint)
{
    auto* label = make(new CStatic("same", nullptr), RECT{10, 10, 110, 40});
    // The label's first paint is used up before the trace starts; otherwise it would look like a
    // repaint caused by the equal caption.
    kit_test_pump();
    kit_test_trace_start();
    EXPECT_EQ(0, label->setCaption("same"));
    EXPECT_TRUE(guitest::traced({MSG_PAINT, MSG_SETTEXT}, label->getHwnd()).empty());
    EXPECT_EQ(-1, label->setCaption(nullptr));
    EXPECT_EQ(0, label->setCaption("other"));
    // The queue was not pumped since the caption changed, so a paint in the trace must have
    // happened inside setCaption.
    kit_test_trace_stop();
    EXPECT_FALSE(guitest::traced({MSG_PAINT}, label->getHwnd()).empty()) << "at once";
    CShot s = shot();
    EXPECT_EQ(0, guitest::countDiffText(s, RECT{10, 10, 110, 40}, "other", GetWindowFont(label->getHwnd()),
                                        GetWindowElementColorEx(label->getHwnd(), FGC_CONTROL_NORMAL),
                                        GetWindowBkColor(label->getHwnd()), DT_LEFT | DT_VCENTER | DT_SINGLELINE));
    delete label;
    CStatic unmade("x", nullptr);
    EXPECT_EQ(-1, unmade.setCaption("y")) << "no window";
}

TEST_F(LabelsOnScreen, TheLabelsColoursFollowItsStyle)
{
    // The third row is the first with 0x8000 added. Only the active pair differs, 0 on 0x64DF in
    // place of blue on white; the normal and disabled colours stay the same.
    const struct {
        DWORD style;
        gal_pixel fgNormal, fgActive, fgDisabled, bkNormal, bkActive, bkDisabled;
    } rows[] = {
        {0x0100, PIXEL_blue, PIXEL_blue, PIXEL_darkgray, PIXEL_lightwhite, PIXEL_lightwhite, PIXEL_lightwhite},
        {0x0400, PIXEL_black, PIXEL_black, PIXEL_lightwhite, PIXEL_darkgray, PIXEL_darkgray, PIXEL_darkgray},
        {0x8100, PIXEL_blue, 0, PIXEL_darkgray, PIXEL_lightwhite, 0x64DF, PIXEL_lightwhite},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.style);
        auto* label = make(new CStatic("colours", nullptr), RECT{10, 10, 110, 40}, WS_VISIBLE | r.style);
        HWND h = label->getHwnd();
        EXPECT_EQ(r.fgNormal, GetWindowElementColorEx(h, FGC_CONTROL_NORMAL));
        EXPECT_EQ(r.fgActive, GetWindowElementColorEx(h, FGC_HILIGHT_NORMAL));
        EXPECT_EQ(r.fgDisabled, GetWindowElementColorEx(h, FGC_CONTROL_DISABLED));
        EXPECT_EQ(r.bkNormal, GetWindowBkColor(h));
        EXPECT_EQ(r.bkActive, GetWindowElementColorEx(h, BKC_HILIGHT_NORMAL));
        EXPECT_EQ(r.bkDisabled, GetWindowElementColorEx(h, BKC_CONTROL_DISABLED));
        delete label;
    }
}

TEST_F(LabelsOnScreen, TheLabelsImageIsItsOwnAndGoesWithIt)
{
    const int before = CBitMap::g_cbmpUsed;
    // The window is 80 x 20, exactly the size of the strip, so the whole image can be compared
    // without any margin. The usage count goes up by one with the label and must be back once it
    // is deleted.
    auto* label = make(new CStatic("", kStrip), RECT{10, 10, 90, 30});
    EXPECT_EQ(before + 1, CBitMap::g_cbmpUsed);
    BITMAP* image = nullptr;
    SendMessage(label->getHwnd(), STM_GETIMAGE, reinterpret_cast<WPARAM>(&image), 0);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(0, guitest::countDiff(shot(), 10, 10, m_strip, 0, 0, 80, 20)) << "the whole strip as background";
    delete label;
    EXPECT_EQ(before, CBitMap::g_cbmpUsed);
    CStatic missing("", "NO_SUCH_IMAGE.png");
    EXPECT_EQ(before, CBitMap::g_cbmpUsed) << "a failed load keeps nothing";
}

TEST_F(LabelsOnScreen, TheTextViewsRecord)
{
    auto* view = make(new CTextView("one\ntwo", nullptr), RECT{0, 0, 300, 120});
    const QUORTEXTVIEW_CREATEDATA* data = view->getCreateData();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(5, data->margin);
    EXPECT_STREQ("Page %d of %d", data->spinCaption);
    EXPECT_EQ(static_cast<int>(VHSS_INDEXCOUNT), data->spinStyle);
    EXPECT_EQ(200, data->spinWidth);
    shot();
    // The spin box is 200 wide in a view of 300, so centring it gives (300 - 200) / 2 = 50 for its
    // left edge and 250 for its right.
    HWND spin = GetDlgItem(view->getHwnd(), QUORTEXTVIEW_SPINBOX_ID);
    RECT rc{0, 0, 0, 0};
    GetWindowRect(spin, &rc);
    EXPECT_EQ(50, rc.left);
    EXPECT_EQ(250, rc.right);
    EXPECT_EQ(0, view->setCaption("three"));
    delete view;
}

// The frame's running timer runs the flash step.
class LEDsOfTheFrame : public FrameTest {};

TEST_F(LEDsOfTheFrame, TwentyTicksFlashAnLEDFourTimes)
{
    // The strip is named here because this fixture does not set the default icon name.
    auto* led = new CRecordingLED("LED", kStrip);
    ASSERT_EQ(1, led->createWindow(10, 10, 30, 30, 5, m_frame, WS_VISIBLE, 0));
    led->setLEDState(5);
    m_frame->ipc = [](int) { FakeClock::advance(100000); };
    step();
    step();  // the first tick
    led->drawn.clear();
    // Any 20 counters in a row hold two that end in 0 and two that end in 2, the points where the
    // phase changes. The LED therefore draws four times, whatever counter the loop starts from.
    for (int i = 0; i < 20; ++i)
        step();
    EXPECT_EQ(4u, led->drawn.size()) << "on and off, twice a second";
    delete led;
}

}  // namespace
