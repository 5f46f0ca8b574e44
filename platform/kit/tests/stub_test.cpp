// The kit with the stock extension hooks of kit_ext_stub.
#include "kit/ext_api.h"
#include "kit/kit.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

namespace {

// A procedure of its own, distinct from DefaultMainWinProc, lets the test see below that the
// window kept exactly this one.
int plainProc(HWND h, int msg, WPARAM w, LPARAM l)
{
    return DefaultMainWinProc(h, msg, w, l);
}

TEST(KitStub, StockHooksLeaveTheKitsOwnBehaviour)
{
    ASSERT_EQ(0, InitGUI(0, nullptr));
    MAINWINCREATE info{};
    info.dwStyle = WS_VISIBLE;
    info.MainWindowProc = plainProc;
    info.rx = 100;
    info.by = 100;
    // Tracing starts after InitGUI, so the entries come from the window's creation and not from
    // the start.
    kit_test_trace_start();
    HWND m = CreateMainWindow(&info);
    ASSERT_NE(HWND_INVALID, m);
    KIT_TRACE_ENTRY e;
    // The binding messages of the test extension lie above MSG_USER, from MSG_USER + 11 on.
    for (int i = 0; kit_test_trace_get(i, &e); ++i)
        EXPECT_LT(e.message, MSG_USER) << "no binding message without the extension";
    EXPECT_EQ(WNDPROC(plainProc), GetWndProc(m));
    EXPECT_EQ(0, SendMessage(m, MSG_ISFOCUSPARENT, 0, 0));
    // The same window gets 1 here and 0 below: the answer depends on the procedure asked, not on
    // the window.
    EXPECT_EQ(1, PreDefDialogProc(m, MSG_ISDIALOG, 0, 0));
    EXPECT_EQ(0, PreDefMainWinProc(m, MSG_ISDIALOG, 0, 0));
    // The start posted the first desktop erase.
    MSG msg;
    ASSERT_TRUE(PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(MSG_ERASEDESKTOP, msg.message);
    EXPECT_TRUE(DestroyMainWindow(m));
    kit_test_trace_stop();
    TerminateGUI(0);
}

}  // namespace
