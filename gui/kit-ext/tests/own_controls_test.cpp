// What the own controls share: state colours, border, font, skins, the
// parent's repaint switch, synchronous repaint and show, and the background
// erase, on a test class that uses the shared helpers as the own classes do.
#include "gui/kit-ext/tests/support/GuiSession.h"

#include "kit/ext_api.h"

#include <gtest/gtest.h>

using namespace guitest;

namespace {

// Written in lower case on purpose for the duplicate check, which registers the same name in
// capitals.
constexpr const char* kOwnClass = "qotestctrl";

// Only the border and the background erase go to the shared helpers; everything else takes the
// default path. The erase message brings its clip rectangle as a pointer in lParam.
int ownProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MSG_NCPAINT: return quorctrl_ncpaint(hWnd, static_cast<HDC>(wParam));
    case MSG_ERASEBKGND:
        return quorctrl_erasebkgnd(hWnd, static_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    default: return DefaultControlProc(hWnd, message, wParam, lParam);
    }
}

// The filter for the recorded sequences: a message outside this list never appears in an expected
// vector. MSG_KILLFOCUS is included so that the hide test would notice one.
const std::vector<int> kPaint = {MSG_NCPAINT, MSG_ERASEBKGND, MSG_PAINT, MSG_SHOWWINDOW, MSG_KILLFOCUS};

class OwnControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        ASSERT_TRUE(quorctrl_register(kOwnClass, 0x1234, ownProc));
        m_main = makeMainWindow(400, 300);
        ASSERT_NE(HWND_INVALID, m_main);
        // Works off the messages from creating the main window before a test begins.
        kit_test_pump();
    }
    void TearDown() override
    {
        // The trace stops first so that the teardown is not recorded. The windows then go before
        // the class, which must have no instances left when it is unregistered.
        kit_test_trace_stop();
        DestroyMainWindow(m_main);
        UnregisterWindowClass(kOwnClass);
    }
    // rc holds corners in the parent's client area, not a size: {10, 10, 60, 40} makes a control
    // 50 wide and 30 high.
    HWND add(HWND parent, int id, RECT rc, DWORD style = WS_VISIBLE, DWORD ex = 0)
    {
        HWND h = CreateWindowEx(kOwnClass, "", style, ex, id, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                                parent, 0);
        EXPECT_NE(HWND_INVALID, h);
        return h;
    }
    // The paint messages of the block, after the queue was emptied.
    std::vector<Ev> paintsOf(const std::function<void()>& block)
    {
        // Emptying the queue beforehand keeps earlier paints out of the record. There is no pump
        // after the block, so only messages sent during the call are seen, which is what shows
        // that a repaint is synchronous; queued ones stay for queuedMainPaints.
        kit_test_pump();
        kit_test_trace_start();
        block();
        kit_test_trace_stop();
        return traced(kPaint);
    }
    // What the main window repaints through its queue.
    std::vector<Ev> queuedMainPaints()
    {
        kit_test_trace_start();
        kit_test_pump();
        kit_test_trace_stop();
        return traced(kPaint, m_main);
    }

    CKitSession m_kit;
    HWND m_main = 0;
};

TEST_F(OwnControls, ClassRegistrationTakesTheGivenBackgroundAndRefusesADuplicate)
{
    HWND c = add(m_main, 1, RECT{10, 10, 60, 40});
    EXPECT_EQ(0x1234u, GetWindowBkColor(c));
    // The refused registrations pass another background, so they also show that a duplicate is not
    // taken as an update.
    EXPECT_FALSE(quorctrl_register(kOwnClass, 0, ownProc));
    EXPECT_FALSE(quorctrl_register("QOTESTCTRL", 0, ownProc)) << "names compare without case";
}

TEST_F(OwnControls, ColoursFollowDisabledBeforeActive)
{
    // The control sits in a box so that there are two focus levels: the control within the box,
    // and the box within the main window.
    HWND box = add(m_main, 1, RECT{10, 10, 200, 200});
    HWND c = add(box, 2, RECT{10, 10, 60, 40});
    // Six different values, so that a mixed-up colour can be recognised from the failure.
    const gal_pixel fg = 0x0101, fgDisabled = 0x0202, fgActive = 0x0303, bk = 0x0404, bkActive = 0x0505,
                    bkDisabled = 0x0606;
    SetWindowElementColorEx(c, FGC_CONTROL_NORMAL, fg);
    SetWindowElementColorEx(c, FGC_CONTROL_DISABLED, fgDisabled);
    SetWindowElementColorEx(c, FGC_HILIGHT_NORMAL, fgActive);
    SetWindowBkColor(c, bk);
    SetWindowElementColorEx(c, BKC_HILIGHT_NORMAL, bkActive);
    SetWindowElementColorEx(c, BKC_CONTROL_DISABLED, bkDisabled);
    const struct {
        const char* what;
        // focused means that c is the box's focus child; boxFocused means that the box is the main
        // window's. The two expected activity values are for VCtrlIsActive with 0 (own level only)
        // and with 1 (every level up).
        bool focused, boxFocused, disabled;
        int active;
        gal_pixel wantFg, wantBk;
        int isActive, isActiveUp;
    } cases[] = {
        {"plain", false, false, false, 0, fg, bk, 0, 0},
        {"told active", false, false, false, 1, fgActive, bkActive, 0, 0},
        {"focused in an unfocused box", true, false, false, 0, fgActive, bkActive, 1, 0},
        {"focused all the way up", true, true, false, 0, fgActive, bkActive, 1, 1},
        {"disabled and focused", true, true, true, 0, fgDisabled, bkDisabled, 1, 1},
        {"disabled, told active", false, false, true, 1, fgDisabled, bkDisabled, 0, 0},
    };
    HWND other = add(m_main, 3, RECT{300, 10, 350, 40});
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Resets both levels, because the focus left by the previous row would otherwise carry
        // over. Focusing c also focuses the box, so a row with an unfocused box has to give the
        // main window's focus back to the sibling afterwards.
        SetNullFocus(box);
        SetFocusChild(other);
        if (k.focused)
            SetFocusChild(c);
        if (!k.boxFocused)
            SetFocusChild(other);
        // Disabling comes after focusing: the control keeps its focus and still reports active,
        // yet the disabled colours win.
        EnableWindow(c, !k.disabled);
        EXPECT_EQ(k.wantFg, GetVCtrlFgColor(c, k.active));
        EXPECT_EQ(k.wantBk, GetVCtrlBkColor(c, k.active));
        EXPECT_EQ(k.isActive, VCtrlIsActive(c, 0));
        EXPECT_EQ(k.isActiveUp, VCtrlIsActive(c, 1));
    }
    EXPECT_EQ(0u, GetVCtrlFgColor(HWND_DESKTOP, 0));
    EXPECT_EQ(0u, GetVCtrlBkColor(HWND_INVALID, 0));
    EXPECT_EQ(0, VCtrlIsActive(m_main, 1)) << "a main window is no control";
}

TEST_F(OwnControls, BorderWidthTakesTheWidestFrameStyle)
{
    HWND c = add(m_main, 1, RECT{10, 10, 60, 40});
    // The widths are chosen so that the frame style decides, not the larger number: thin frame
    // with border gives 1 although the border metric is 2. A thick frame goes before both.
    SetWindowElementMetricsEx(c, MWM_BORDER, 2);
    SetWindowElementMetricsEx(c, MWM_THICKFRAME, 5);
    SetWindowElementMetricsEx(c, MWM_THINFRAME, 1);
    const struct {
        DWORD style;
        int want;
    } cases[] = {{0, 0},
                 {WS_BORDER, 2},
                 {WS_THINFRAME, 1},
                 {WS_THINFRAME | WS_BORDER, 1},
                 {WS_THICKFRAME | WS_BORDER, 5},
                 {WS_THICKFRAME | WS_THINFRAME | WS_BORDER, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.style);
        // Clears all three styles first; otherwise the styles of earlier rows would add up.
        ExcludeWindowStyle(c, WS_BORDER | WS_THINFRAME | WS_THICKFRAME);
        IncludeWindowStyle(c, k.style);
        EXPECT_EQ(k.want, GetVCtrlBorderWidth(c));
    }
    EXPECT_EQ(0, GetVCtrlBorderWidth(HWND_DESKTOP));
}

TEST_F(OwnControls, FontSkinAndChildSwitchAreFieldsOfTheWindow)
{
    HWND c = add(m_main, 1, RECT{10, 10, 60, 40});
    PLOGFONT font = GetSystemFont(SYSLOGFONT_DEFAULT);
    kit_test_trace_start();
    EXPECT_EQ(1, InitVCtrlFont(c, font));
    // A null font is refused and leaves the stored one in place, as GetWindowFont shows below.
    // Storing a font this way sends no font messages.
    EXPECT_EQ(0, InitVCtrlFont(c, nullptr));
    kit_test_trace_stop();
    EXPECT_EQ(font, GetWindowFont(c));
    EXPECT_TRUE(traced({MSG_FONTCHANGING, MSG_FONTCHANGED}).empty());

    BITMAP a{}, b{};
    // SetWindowSkin returns the previous skin, so the first call gives null and the second gives
    // a.
    EXPECT_EQ(nullptr, SetWindowSkin(c, &a));
    EXPECT_EQ(&a, SetWindowSkin(c, &b));
    EXPECT_EQ(&b, GetWindowSkin(c));
    // Both bitmaps are locals of this test; clearing the skin keeps the window from holding a
    // pointer to them after they are gone.
    SetWindowSkin(c, nullptr);
    EXPECT_EQ(nullptr, SetWindowSkin(HWND_DESKTOP, &a));

    EXPECT_EQ(1, GetInvalidateInvChildRect(c)) << "on at first";
    // Unlike SetWindowSkin, this returns the new state, not the old one: 0 after switching off
    // from 1. A nonzero argument such as 7 is stored as 1.
    EXPECT_EQ(0, SetInvalidateInvChildRect(c, 0));
    EXPECT_EQ(0, GetInvalidateInvChildRect(c));
    EXPECT_EQ(1, SetInvalidateInvChildRect(c, 7));
    EXPECT_EQ(1, GetInvalidateInvChildRect(c));
    EXPECT_EQ(0, GetInvalidateInvChildRect(HWND_INVALID));
}

TEST_F(OwnControls, PreinitTakesTheParentsColours)
{
    HWND c = add(m_main, 1, RECT{10, 10, 60, 40});
    // The parent's colours change after the child was created, so the child can only get them
    // through quorctrl_preinit. Each element has its own value, 0x2000 to 0x2004, which would
    // expose a swap.
    SetWindowBkColor(m_main, 0x1111);
    const int items[] = {BKC_HILIGHT_NORMAL, BKC_CONTROL_DISABLED, FGC_CONTROL_NORMAL, FGC_HILIGHT_NORMAL,
                         FGC_CONTROL_DISABLED};
    for (int i = 0; i < 5; ++i)
        SetWindowElementColorEx(m_main, items[i], 0x2000u + static_cast<unsigned>(i));
    EXPECT_EQ(0, quorctrl_preinit(c));
    EXPECT_EQ(0x1111u, GetWindowBkColor(c));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0x2000u + static_cast<unsigned>(i), GetWindowElementColorEx(c, items[i]));
}

TEST_F(OwnControls, SyncRepaintSendsEverythingInOrderAndErasesTheChildren)
{
    HWND c = add(m_main, 1, RECT{10, 10, 210, 110});
    HWND in = add(c, 2, RECT{10, 10, 60, 40});
    HWND hidden = add(c, 3, RECT{10, 50, 60, 80}, 0);
    HWND away = add(c, 4, RECT{150, 10, 190, 40});
    // Reaches x 100 and y 45, so it covers the child at (10, 10) but neither the one starting at x
    // 150 nor the hidden one at y 50.
    RECT part{0, 0, 100, 45};
    // Without the erase flag the control itself is only painted, but the child it covers still
    // gets its border, erase and paint.
    EXPECT_EQ((std::vector<Ev>{{c, MSG_PAINT}, {in, MSG_NCPAINT}, {in, MSG_ERASEBKGND}, {in, MSG_PAINT}}),
              paintsOf([&] { EXPECT_EQ(1, InvalidateQOCtrlRectSync(c, &part, 0)); }));
    // A null rectangle means the whole control. It paints itself before its children, the children
    // follow in creation order, and the hidden one is left out.
    EXPECT_EQ((std::vector<Ev>{{c, MSG_ERASEBKGND},
                               {c, MSG_PAINT},
                               {in, MSG_NCPAINT},
                               {in, MSG_ERASEBKGND},
                               {in, MSG_PAINT},
                               {away, MSG_NCPAINT},
                               {away, MSG_ERASEBKGND},
                               {away, MSG_PAINT}}),
              paintsOf([&] { EXPECT_EQ(1, InvalidateQOCtrlRectSync(c, nullptr, 1)); }));
    EXPECT_EQ(0, kit_test_pump()) << "nothing is left for the queue";
    (void)hidden;

    // The client area is 200 x 100, so this lies wholly outside. The call still returns 1 and
    // sends the paint, and only the erase is dropped.
    RECT outside{300, 300, 320, 320};
    EXPECT_EQ((std::vector<Ev>{{c, MSG_PAINT}}),
              paintsOf([&] { EXPECT_EQ(1, InvalidateQOCtrlRectSync(c, &outside, 1)); }))
        << "no erase outside the client area";
    EXPECT_TRUE(paintsOf([&] { EXPECT_EQ(0, InvalidateQOCtrlRectSync(m_main, nullptr, 1)); }).empty());
    EXPECT_TRUE(paintsOf([&] { EXPECT_EQ(0, InvalidateQOCtrlRectSync(HWND_INVALID, nullptr, 1)); }).empty());
}

TEST_F(OwnControls, ATransparentControlRepaintsThroughItsParent)
{
    HWND box = add(m_main, 1, RECT{10, 10, 210, 110});
    HWND t = add(box, 2, RECT{20, 20, 70, 50}, WS_VISIBLE, WS_EX_TRANSPARENT);
    // What shows through a transparent control belongs to the parent, so the box is erased and
    // painted first and the control follows, even though the erase flag is 0.
    EXPECT_EQ((std::vector<Ev>{
                  {box, MSG_ERASEBKGND}, {box, MSG_PAINT}, {t, MSG_NCPAINT}, {t, MSG_ERASEBKGND}, {t, MSG_PAINT}}),
              paintsOf([&] { EXPECT_EQ(1, InvalidateQOCtrlRectSync(t, nullptr, 0)); }));
    // The control is 50 wide and this starts at x 60, so nothing of it is touched; unlike an
    // opaque control, it answers 0 and sends nothing.
    RECT outside{60, 0, 100, 10};
    EXPECT_TRUE(paintsOf([&] { EXPECT_EQ(0, InvalidateQOCtrlRectSync(t, &outside, 1)); }).empty());

    // Under a main window the parent repaints in the next step.
    HWND onMain = add(m_main, 3, RECT{250, 20, 300, 50}, WS_VISIBLE, WS_EX_TRANSPARENT);
    EXPECT_TRUE(paintsOf([&] { EXPECT_EQ(1, InvalidateQOCtrlRectSync(onMain, nullptr, 0)); }).empty());
    // Here the call itself sent nothing, and the main window's repaint was still queued. This
    // route records the paint before the erase, the reverse of the synchronous one.
    EXPECT_EQ((std::vector<Ev>{{m_main, MSG_PAINT}, {m_main, MSG_ERASEBKGND}}), queuedMainPaints());
}

TEST_F(OwnControls, SyncShowAndHide)
{
    HWND box = add(m_main, 1, RECT{10, 10, 210, 110});
    HWND c = add(box, 2, RECT{20, 20, 70, 50});
    // Gives c the focus so that hiding has something to take away. The focus is gone after the
    // call, although no MSG_KILLFOCUS is recorded.
    SetFocusChild(c);
    EXPECT_EQ((std::vector<Ev>{{box, MSG_ERASEBKGND}, {box, MSG_PAINT}, {c, MSG_SHOWWINDOW}}),
              paintsOf([&] { EXPECT_EQ(1, ShowQOCtrlSync(c, 0)); }))
        << "no kill-focus message";
    EXPECT_EQ(HWND(0), GetFocusChild(box));
    EXPECT_FALSE(GetWindowStyle(c) & WS_VISIBLE);
    // Hiding a hidden control still succeeds and sends MSG_SHOWWINDOW, but uncovers nothing, so
    // the parent is not repainted.
    EXPECT_EQ((std::vector<Ev>{{c, MSG_SHOWWINDOW}}), paintsOf([&] { EXPECT_EQ(1, ShowQOCtrlSync(c, 0)); }));

    // Showing paints only the control, not the parent, and MSG_SHOWWINDOW comes after the
    // painting.
    EXPECT_EQ((std::vector<Ev>{{c, MSG_NCPAINT}, {c, MSG_ERASEBKGND}, {c, MSG_PAINT}, {c, MSG_SHOWWINDOW}}),
              paintsOf([&] { EXPECT_EQ(1, ShowQOCtrlSync(c, 1)); }));
    EXPECT_TRUE(GetWindowStyle(c) & WS_VISIBLE);

    // The switch belongs to the parent, not to the control being hidden.
    SetInvalidateInvChildRect(box, 0);
    EXPECT_EQ((std::vector<Ev>{{c, MSG_SHOWWINDOW}}), paintsOf([&] { EXPECT_EQ(1, ShowQOCtrlSync(c, 0)); }))
        << "the switch is off: the parent is not repainted";
    EXPECT_EQ(0, ShowQOCtrlSync(m_main, 0)) << "not a control";

    // A control of a main window: the area it leaves is repainted in the next step.
    HWND top = add(m_main, 3, RECT{250, 20, 300, 50});
    // Removes the new control's own first paints, so that what follows comes from hiding it.
    kit_test_pump();
    ShowQOCtrlSync(top, 0);
    EXPECT_EQ((std::vector<Ev>{{m_main, MSG_PAINT}, {m_main, MSG_ERASEBKGND}}), queuedMainPaints());
}

TEST_F(OwnControls, UpdateSyncRecomputesTheSizeWhenErasing)
{
    HWND c = add(m_main, 1, RECT{10, 10, 60, 40});
    kit_test_pump();
    kit_test_trace_start();
    // One trace covers both calls: the first four entries below belong to this one, and the last
    // two to the call without erase, which skips both the size computation and the erase.
    UpdateQOCtrlWindowSync(c, 1);
    UpdateQOCtrlWindowSync(c, 0);
    kit_test_trace_stop();
    EXPECT_EQ((std::vector<Ev>{{c, MSG_CHANGESIZE},
                               {c, MSG_NCPAINT},
                               {c, MSG_ERASEBKGND},
                               {c, MSG_PAINT},
                               {c, MSG_NCPAINT},
                               {c, MSG_PAINT}}),
              traced({MSG_CHANGESIZE, MSG_NCPAINT, MSG_ERASEBKGND, MSG_PAINT}));
}

TEST(OwnControlItems, CopyKeepsOnlyWhatTheMaskSays)
{
    char text[] = "hello";
    // Bit 0x01 keeps the value and 0x02 the text. A mask of 0xFF is stored as 0x07, so unknown
    // bits are dropped; with 0x04 alone, neither value nor text is copied.
    const struct {
        uint32_t mask;
        char* text;
        DWORD_PTR wantValue;
        const char* wantText;
        uint32_t wantMask;
    } cases[] = {
        {0x01, text, 77, nullptr, 0x01}, {0x02, text, 0, "hello", 0x02}, {0x02, nullptr, 0, nullptr, 0x02},
        {0xFF, text, 77, "hello", 0x07}, {0x04, text, 0, nullptr, 0x04},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.mask);
        QUORITEM src{5, k.mask, 77, k.text, 99};
        QUORITEM dst{};
        // The target already owns a heap string, so each row copies over a filled item. The old
        // text has to go even when the mask brings no new one, as with 0x01, where null is
        // expected.
        dst.text = strdup("old");
        _quoritem_copy(&dst, &src);
        EXPECT_EQ(5, dst.id);
        EXPECT_EQ(k.wantMask, dst.mask);
        EXPECT_EQ(k.wantValue, dst.value);
        EXPECT_EQ(99u, dst.data) << "data always";
        if (k.wantText) {
            ASSERT_NE(nullptr, dst.text);
            EXPECT_STREQ(k.wantText, dst.text);
            EXPECT_NE(text, dst.text) << "its own copy";
        } else {
            EXPECT_EQ(nullptr, dst.text);
        }
        _quoritem_clean(&dst);
        EXPECT_EQ(nullptr, dst.text);
        EXPECT_EQ(0, dst.id);
    }
}

TEST(OwnControlItems, DupAndDelete)
{
    char a[] = "a", b[] = "b";
    // The second item has a value but no value bit, so its copy holds 0 instead of 20, while data
    // 7 is kept without any bit.
    QUORITEM items[2] = {{1, 0x03, 10, a, 0}, {2, 0x02, 20, b, 7}};
    EXPECT_EQ(nullptr, _quoritem_dup(nullptr, 2));
    EXPECT_EQ(nullptr, _quoritem_dup(items, 0));
    PQUORITEM copy = _quoritem_dup(items, 2);
    ASSERT_NE(nullptr, copy);
    EXPECT_STREQ("a", copy[0].text);
    EXPECT_EQ(10u, copy[0].value);
    EXPECT_STREQ("b", copy[1].text);
    EXPECT_EQ(0u, copy[1].value);
    EXPECT_EQ(7u, copy[1].data);
    // The count must be the one given to _quoritem_dup, because each element owns its own text.
    // Null is accepted by both the delete and the clean call.
    _quoritem_del(copy, 2);
    _quoritem_del(nullptr, 2);
    _quoritem_clean(nullptr);
}

}  // namespace
