// Modal kit dialogs and message boxes: creation order, the nested loop, how a
// dialog ends, what happens to its owner, and input while it runs.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace kittest;
using ::testing::ElementsAre;

namespace {

// Runs modal dialogs and checks what the call returns and what it leaves behind.
// DialogBoxIndirectParam blocks in a message loop of its own, so a test first installs a hook that
// dlgProc runs ahead of the default procedure; on MSG_INITDIALOG that hook ends the dialog or
// queues what will end it. Once the call is back, the test looks at the result, the owner and the
// message trace. Message boxes use their own procedure, so their tests queue keys beforehand or
// watch message delivery instead.
constexpr int kEnd = MSG_USER + 300;  // the dialog ends with wParam
constexpr int kDestroyOwner = MSG_USER + 301;

// Runs before the default dialog procedure for every dialog message.
std::function<void(HWND, int, WPARAM, LPARAM)>& dlgBefore()
{
    // Returned by reference, so that tests install a hook by assigning to the call's result. There
    // is one hook for all dialogs, and nested ones share it.
    static std::function<void(HWND, int, WPARAM, LPARAM)> f;
    return f;
}

int dlgProc(HWND h, int msg, WPARAM w, LPARAM l)
{
    // Calling an empty std::function throws, and no hook is set unless a test installs one.
    if (dlgBefore())
        dlgBefore()(h, msg, w, l);
    // Comes after the hook, so a hook that sees kEnd still finds the dialog running and its owner
    // disabled.
    if (msg == kEnd)
        EndDialog(h, static_cast<int>(w));
    return DefaultDialogProc(h, msg, w, l);
}

class KitDialog : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        dlgBefore() = nullptr;
        // Covers the whole screen, so any tap outside the dialog lands on the owner.
        owner = makeMain(&so, WS_VISIBLE, RECT{0, 0, 800, 460});
        kit_test_pump();
        tmpl.dwStyle = WS_VISIBLE | WS_CAPTION | WS_BORDER;
        tmpl.x = 100;
        tmpl.y = 50;
        tmpl.w = 300;
        tmpl.h = 200;
        tmpl.caption = "dialog";
        ctrls[0] = CTRLDATA{kTestClass, WS_VISIBLE, 10, 10, 80, 30, 101, "first", 0, 0};
        // Only this control is a tab stop at first; 101 is visible but not one. Tests change these
        // styles before opening the dialog.
        ctrls[1] = CTRLDATA{kTestClass, WS_VISIBLE | WS_TABSTOP, 100, 10, 80, 30, 102, "tab", 0, 0};
        tmpl.controlnr = 2;
        tmpl.controls = ctrls;
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, because hooks refer to locals of a finished
        // test and must not run for messages sent during the clean-up.
        dlgBefore() = nullptr;
        KitFixture::TearDown();
    }
    Script so;
    HWND owner = 0;
    CTRLDATA ctrls[2];
    DLGTEMPLATE tmpl{};
};

TEST_F(KitDialog, RunsModallyOverItsDisabledOwnerAndReturnsTheResult)
{
    HWND dlg = 0;
    LPARAM initL = 0;
    bool hiddenAtInit = false, ownerDisabledInLoop = false, activeInLoop = false;
    dlgBefore() = [&](HWND h, int msg, WPARAM, LPARAM l) {
        if (msg == MSG_INITDIALOG) {
            dlg = h;
            initL = l;
            // Both controls already exist while the dialog is still hidden, although its template
            // asks for WS_VISIBLE.
            hiddenAtInit = !IsWindowVisible(h) && GetDlgItem(h, 101) && GetDlgItem(h, 102);
            // Posted, not sent, so it is handled by the nested loop after the dialog has been
            // shown. The owner's state is therefore seen while the loop runs.
            PostMessage(h, kEnd, 42, 0);
        }
        if (msg == kEnd) {
            ownerDisabledInLoop = !IsWindowEnabled(owner);
            activeInLoop = GetActiveWindow() == h;
        }
    };
    kit_test_trace_start();
    EXPECT_EQ(42, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 777));
    kit_test_trace_stop();
    EXPECT_TRUE(hiddenAtInit);
    EXPECT_EQ(LPARAM(777), initL);
    ASSERT_NE(HWND(0), dlg);
    EXPECT_TRUE(ownerDisabledInLoop);
    EXPECT_TRUE(activeInLoop);
    // After the loop: the dialog is gone, the owner enabled and active again.
    EXPECT_FALSE(IsWindow(dlg));
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(owner, GetActiveWindow());
    std::vector<Ev> order;
    for (const Ev& e : traced({MSG_CREATE, MSG_INITDIALOG, MSG_CSIZECHANGED, MSG_SHOWWINDOW, kEnd, MSG_DESTROY}))
        if (e.hwnd == dlg)
            order.push_back(e);
    // The first size message comes before MSG_CREATE and the second after MSG_INITDIALOG. A
    // handler for it must cope with children that do not exist yet.
    EXPECT_THAT(order,
                ElementsAre(Ev{dlg, MSG_CSIZECHANGED}, Ev{dlg, MSG_CREATE}, Ev{dlg, MSG_INITDIALOG},
                            Ev{dlg, MSG_CSIZECHANGED}, Ev{dlg, MSG_SHOWWINDOW}, Ev{dlg, kEnd}, Ev{dlg, MSG_DESTROY}));
}

TEST_F(KitDialog, InitDialogNamesTheFirstTabStopControl)
{
    struct Case {
        DWORD firstStyle, secondStyle;
        int expectedId;  // 0: none
    };
    // In the second row 101 is a tab stop but not visible and is still named: the choice ignores
    // visibility. Without any tab stop wParam is 0.
    const Case cases[] = {{WS_VISIBLE, WS_VISIBLE | WS_TABSTOP, 102},
                          {WS_TABSTOP, WS_VISIBLE | WS_TABSTOP, 101},
                          {WS_VISIBLE, WS_VISIBLE, 0}};
    for (const Case& t : cases) {
        ctrls[0].dwStyle = t.firstStyle;
        ctrls[1].dwStyle = t.secondStyle;
        // -1 means the hook never ran, which keeps that apart from the 0 for no control.
        int got = -1;
        dlgBefore() = [&](HWND h, int msg, WPARAM w, LPARAM) {
            if (msg == MSG_INITDIALOG) {
                got = w ? GetDlgCtrlID(static_cast<HWND>(w)) : 0;
                EndDialog(h, 1);
            }
        };
        EXPECT_EQ(1, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 0));
        EXPECT_EQ(t.expectedId, got);
    }
}

// The drop-down list's pattern: a new caption height and a child with an empty
// rectangle made in MSG_INITDIALOG, sized on the following MSG_CSIZECHANGED.
TEST_F(KitDialog, ClientAreaIsComputedAgainAfterInitDialog)
{
    struct Case {
        int captionHeight;  // set in MSG_INITDIALOG; 0: unchanged
        RECT client;
    };
    // The dialog is 200 by 250 with a border of 2 on each side, leaving 196 by 246. A caption of
    // 19 leaves 227 rows; the unchanged one takes 30 and leaves 216.
    const Case cases[] = {{19, RECT{0, 0, 196, 227}}, {0, RECT{0, 0, 196, 216}}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.captionHeight);
        DLGTEMPLATE drop{};
        drop.dwStyle = WS_CAPTION | WS_BORDER;
        drop.dwExStyle = WS_EX_TOOLWINDOW;
        drop.x = 300;
        drop.y = 115;
        drop.w = 200;
        drop.h = 250;
        drop.caption = "list";
        Script sl;
        HWND list = 0;
        RECT listRect{-1, -1, -1, -1};
        dlgBefore() = [&](HWND h, int msg, WPARAM, LPARAM) {
            if (msg == MSG_INITDIALOG) {
                if (t.captionHeight)
                    SetWindowElementMetricsEx(h, MWM_CAPTIONY, t.captionHeight);
                list = makeCtrl(h, &sl, 101, WS_VISIBLE, RECT{0, 0, 0, 0});
                // Posted, so the close is handled after the size message that follows
                // MSG_INITDIALOG, and the child has its final size when it is measured.
                PostMessage(h, MSG_CLOSE, 0, 0);
            }
            // The size message that precedes MSG_INITDIALOG arrives while list is still 0 and has
            // to be passed over.
            if (msg == MSG_CSIZECHANGED && list) {
                RECT rc;
                GetClientRect(h, &rc);
                MoveWindow(list, rc.left, rc.top, rc.right, rc.bottom, TRUE);
            }
            if (msg == MSG_CLOSE)
                GetWindowRect(list, &listRect);
        };
        EXPECT_EQ(IDCANCEL, DialogBoxIndirectParam(&drop, HWND_DESKTOP, dlgProc, 0));
        // The child's rectangle is relative to the dialog's client area: its right edge is 196
        // although the dialog stands at x = 300.
        EXPECT_EQ(t.client.right, listRect.right);
        EXPECT_EQ(t.client.bottom, listRect.bottom);
    }
}

TEST_F(KitDialog, DefaultDialogProcEndsOnCloseAndOnOkOrCancelFromAChild)
{
    struct Case {
        const char* what;
        int message;
        WPARAM wParam;
        bool fromChild;
        int result;  // kEnd's 99 when the message did not end the dialog
    };
    // The low word of wParam is the control's id and the high word a notification code. The cancel
    // row carries code 5 to show that the code does not matter.
    const Case cases[] = {
        {"close", MSG_CLOSE, 0, false, IDCANCEL},
        {"OK from a child", MSG_COMMAND, MAKELONG(IDOK, 0), true, IDOK},
        {"cancel from a child", MSG_COMMAND, MAKELONG(IDCANCEL, 5), true, IDCANCEL},
        {"OK without sender", MSG_COMMAND, MAKELONG(IDOK, 0), false, 99},
        {"other id from a child", MSG_COMMAND, MAKELONG(102, 0), true, 99},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        dlgBefore() = [&](HWND h, int msg, WPARAM, LPARAM) {
            if (msg != MSG_INITDIALOG)
                return;
            LPARAM sender = t.fromChild ? static_cast<LPARAM>(GetDlgItem(h, 101)) : static_cast<LPARAM>(HWND_INVALID);
            // Queued ahead of kEnd. The first result counts, so 99 comes back only if this message
            // did not end the dialog.
            PostMessage(h, t.message, t.wParam, sender);
            PostMessage(h, kEnd, 99, 0);
        };
        EXPECT_EQ(t.result, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 0));
    }
}

TEST_F(KitDialog, FirstResultCountsAndEndingInInitDialogNeverShowsIt)
{
    HWND dlg = 0;
    dlgBefore() = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_INITDIALOG) {
            dlg = h;
            EXPECT_TRUE(EndDialog(h, 7));
            // Also returns TRUE, since the dialog still exists, but the result stays 7.
            EXPECT_TRUE(EndDialog(h, 8));
        }
    };
    kit_test_trace_start();
    EXPECT_EQ(7, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 0));
    for (const Ev& e : traced({MSG_SHOWWINDOW, MSG_NCACTIVATE}))
        EXPECT_NE(dlg, e.hwnd);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(EndDialog(dlg, 9)) << "a finished dialog";
}

TEST_F(KitDialog, TapsReachTheDialogsControlsAndNotTheDisabledOwner)
{
    HWND tapped = 0;
    int ownerPresses = 0;
    // Counts presses on the frame as well as in the client area, since the disabled owner may
    // receive neither.
    so.before = [&](HWND, int msg, WPARAM, LPARAM) {
        if (msg == MSG_LBUTTONDOWN || msg == MSG_NCLBUTTONDOWN)
            ++ownerPresses;
    };
    dlgBefore() = [&](HWND h, int msg, WPARAM w, LPARAM l) {
        if (msg == MSG_INITDIALOG) {
            kit_test_inject_mouse(600, 400, 1);  // on the owner, outside the dialog
            kit_test_inject_mouse(600, 400, 0);
            HWND first = GetDlgItem(h, 101);
            int x = 5, y = 5;
            ClientToScreen(first, &x, &y);
            kit_test_inject_mouse(x, y, 1);
            kit_test_inject_mouse(x, y, 0);
            // Queued after both taps, so the dialog ends only when they have been dealt with.
            kit_test_inject_key(SCANCODE_ESCAPE, TRUE);
        }
        // The dialog sees the tap first and hands it on to its control.
        if (msg == MSG_LBUTTONDOWN)
            tapped = h;
        if (msg == MSG_KEYDOWN && w == SCANCODE_ESCAPE && l == 0)
            EndDialog(h, 3);
    };
    kit_test_trace_start();
    EXPECT_EQ(3, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 0));
    // Only the press was injected while the dialog ran; the release follows here so that the key
    // does not stay down.
    kit_test_inject_key(SCANCODE_ESCAPE, FALSE);
    kit_test_pump();
    EXPECT_EQ(0, ownerPresses);
    EXPECT_NE(HWND(0), tapped);
    bool childGotIt = false;
    // Looks for the release at (5, 5) in a window other than the dialog. Those are the coordinates
    // within control 101, so the tap was passed on and converted to the control's own position.
    for (const KIT_TRACE_ENTRY& e : tracedEntries())
        if (e.message == MSG_LBUTTONUP && LOSWORD(e.lParam) == 5 && HISWORD(e.lParam) == 5 && e.hwnd != tapped)
            childGotIt = true;
    EXPECT_TRUE(childGotIt);
}

TEST_F(KitDialog, DestroyingTheOwnerEndsTheDialogWithCancel)
{
    HWND dlg = 0;
    dlgBefore() = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_INITDIALOG) {
            dlg = h;
            // Posted so that the owner is destroyed from inside the nested loop, when it is
            // already disabled and the dialog is shown.
            PostMessage(h, kDestroyOwner, 0, 0);
        }
        if (msg == kDestroyOwner)
            DestroyMainWindow(owner);
    };
    EXPECT_EQ(IDCANCEL, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 0));
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(IsWindow(dlg));
}

TEST_F(KitDialog, QuitEndsTheLoopAndIsLeftForTheOuterLoop)
{
    dlgBefore() = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_INITDIALOG)
            PostQuitMessage(h);
    };
    EXPECT_EQ(IDCANCEL, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 0));
    MSG msg;
    // The dialog's loop must leave the quit message in the queue. ASSERT is needed because msg is
    // uninitialised unless a message was found.
    ASSERT_TRUE(PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(MSG_QUIT, msg.message);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(KitDialog, NestedDialogsEachReturnTheirOwnResult)
{
    int inner = 0;
    DLGTEMPLATE innerTmpl = tmpl;
    innerTmpl.controlnr = 0;
    // One hook serves both dialogs and tells them apart by the parameter passed at creation: 1 for
    // the outer, 2 for the inner.
    dlgBefore() = [&](HWND h, int msg, WPARAM w, LPARAM l) {
        if (msg == MSG_INITDIALOG && l == 1)
            PostMessage(h, kDestroyOwner, 0, 0);
        if (msg == MSG_INITDIALOG && l == 2)
            PostMessage(h, kEnd, 5, 0);
        // Here kDestroyOwner is just a signal and destroys nothing. The call below blocks until
        // the inner dialog returns 5, then the outer one is told to end with 5 + 1 = 6.
        if (msg == kDestroyOwner) {
            // Opens the inner dialog over this one.
            inner = DialogBoxIndirectParam(&innerTmpl, h, dlgProc, 2);
            EXPECT_FALSE(IsWindowEnabled(h) == FALSE) << "enabled again after the inner one";
            PostMessage(h, kEnd, static_cast<WPARAM>(inner + 1), 0);
        }
        (void)w;
    };
    EXPECT_EQ(6, DialogBoxIndirectParam(&tmpl, owner, dlgProc, 1));
    EXPECT_EQ(5, inner);
}

TEST_F(KitDialog, UnusableArgumentsFailWithoutLeavingAWindow)
{
    CTRLDATA bad[1] = {{"no such class", WS_VISIBLE, 0, 0, 10, 10, 1, "", 0, 0}};
    DLGTEMPLATE unknown = tmpl;
    unknown.controlnr = 1;
    unknown.controls = bad;
    DLGTEMPLATE negative = tmpl;
    negative.controlnr = -1;
    // Has a null control array but still a count of 2, which makes it unusable.
    DLGTEMPLATE missing = tmpl;
    missing.controls = nullptr;
    int inits = 0;
    dlgBefore() = [&](HWND, int msg, WPARAM, LPARAM) {
        if (msg == MSG_INITDIALOG)
            ++inits;
    };
    kit_test_trace_start();
    EXPECT_EQ(-1, DialogBoxIndirectParam(nullptr, owner, dlgProc, 0));
    EXPECT_EQ(-1, DialogBoxIndirectParam(&tmpl, owner, nullptr, 0));
    EXPECT_EQ(-1, DialogBoxIndirectParam(&negative, owner, dlgProc, 0));
    EXPECT_EQ(-1, DialogBoxIndirectParam(&missing, owner, dlgProc, 0));
    EXPECT_EQ(-1, DialogBoxIndirectParam(&tmpl, HWND_INVALID, dlgProc, 0));
    EXPECT_EQ(-1, DialogBoxIndirectParam(&unknown, owner, dlgProc, 0));
    // Not even the unknown class gets as far as MSG_INITDIALOG: its controls are made before that
    // message is sent.
    EXPECT_EQ(0, inits);
    // The dialog made for the unknown class is gone again.
    for (const Ev& e : traced({MSG_CREATE})) {
        if (e.hwnd != owner) {
            EXPECT_FALSE(IsWindow(e.hwnd));
        }
    }
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(owner, GetActiveWindow());
    EXPECT_FALSE(EndDialog(owner, 1)) << "not a dialog";
    EXPECT_FALSE(EndDialog(HWND_INVALID, 1));
}

// ---- message boxes ----

class KitMessageBox : public KitDialog {};

TEST_F(KitMessageBox, KeysChooseTheButtonsOfEachType)
{
    struct Case {
        DWORD type;
        std::vector<int> keys;
        int result;
    };
    // Enter takes the first button of each type tried with it. Escape gives the cancel button
    // where there is one and OK where that is the only button.
    const Case cases[] = {
        {MB_OK, {SCANCODE_ENTER}, IDOK},
        {MB_OK, {SCANCODE_ESCAPE}, IDOK},
        {MB_OKCANCEL, {SCANCODE_ENTER}, IDOK},
        {MB_OKCANCEL, {SCANCODE_ESCAPE}, IDCANCEL},
        {MB_YESNO, {SCANCODE_ESCAPE, SCANCODE_ENTER}, IDYES},  // no cancel: Escape does nothing
        {MB_RETRYCANCEL, {SCANCODE_ESCAPE}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {SCANCODE_ENTER}, IDABORT},
        {MB_YESNOCANCEL, {SCANCODE_ESCAPE}, IDCANCEL},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.type);
        for (int k : t.keys) {
            // Queued before the box opens, because MessageBox does not return until a button is
            // chosen; its own loop takes the keys from the queue.
            kit_test_inject_key(k, TRUE);
            kit_test_inject_key(k, FALSE);
        }
        EXPECT_EQ(t.result, MessageBox(owner, "Text\nsecond line", "Caption", t.type));
        // Handles what the finished box may have left queued, such as a key release, before the
        // next one opens.
        kit_test_pump();
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
    EXPECT_EQ(-1, MessageBox(owner, "x", "y", 6)) << "unknown type";
}

TEST_F(KitMessageBox, TapOnAButtonReturnsItsIdAndTheBoxIsCentredOverItsParent)
{
    RECT box{0, 0, 0, 0};
    std::vector<int> buttons;
    // The box's own procedure is not ours: watch it through the delivery hook.
    static std::function<void(HWND, int)> watch;
    watch = [&](HWND h, int msg) {
        if (msg != MSG_INITDIALOG)
            return;
        GetWindowRect(h, &box);
        // Relies on the ids being consecutive from IDOK to IDNO. The buttons are collected in the
        // order of their ids, not their places on the screen.
        for (int id = IDOK; id <= IDNO; ++id)
            if (GetDlgItem(h, id))
                buttons.push_back(id);
        int x = 3, y = 3;
        ClientToScreen(GetDlgItem(h, IDNO), &x, &y);
        kit_test_inject_mouse(x, y, 1);
        kit_test_inject_mouse(x, y, 0);
    };
    // Captures nothing and reaches the test through the static watch instead.
    ext().deliveryProc = [](HWND h, int msg, WPARAM w, LPARAM l) -> int {
        if (watch)
            watch(h, msg);
        // Each message still has to go to the window's own procedure, or the box would neither
        // work nor end.
        return GetMGWndProc(h)(h, msg, w, l);
    };
    EXPECT_EQ(IDNO, MessageBox(owner, "Delete?", "Question", MB_YESNOCANCEL));
    // Both are undone before returning: the watch is static and refers to this test's locals,
    // which are about to go.
    ext().deliveryProc = nullptr;
    watch = nullptr;
    EXPECT_THAT(buttons, ElementsAre(IDCANCEL, IDYES, IDNO));
    // The owner is 800 by 460, so its centre is (400, 230). The tolerance of 1 allows for halving
    // an odd size.
    EXPECT_NEAR(400, (box.left + box.right) / 2, 1);
    EXPECT_NEAR(230, (box.top + box.bottom) / 2, 1);
}

}  // namespace
