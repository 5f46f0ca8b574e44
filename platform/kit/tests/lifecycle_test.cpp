// Creation and destruction of main windows and controls, classes, start and end.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

using namespace kittest;

namespace {

class KitLifecycle : public KitFixture {};

const std::vector<int> kBindingAndDestroy = {MSG_DESTROY, kDestroying, kDetach};

TEST_F(KitLifecycle, MainWindowWithTwoControlsIsCreatedInTheFixedOrder)
{
    Script sm, sa, sb;
    kit_test_trace_start();
    HWND m = makeMain(&sm, WS_VISIBLE);
    HWND a = makeCtrl(m, &sa, 1);
    HWND b = makeCtrl(m, &sb, 2, WS_VISIBLE, RECT{10, 70, 110, 120});
    ASSERT_NE(HWND_INVALID, m);
    ASSERT_NE(HWND_INVALID, a);
    ASSERT_NE(HWND_INVALID, b);

    std::vector<Ev> expected = {
        {m, kAttach},          {m, MSG_NCCREATE},   {m, MSG_SIZECHANGING}, {m, MSG_CHANGESIZE}, {m, MSG_SIZECHANGED},
        {m, MSG_CSIZECHANGED}, {m, MSG_CREATE},     {m, kCreated1},        {m, kCreated2},      {m, kCreated3},
        {m, kCreatedEnd},      {m, MSG_NCACTIVATE}, {m, MSG_SETFOCUS},     {m, MSG_SHOWWINDOW},
    };
    for (HWND c : {a, b}) {
        std::vector<Ev> ctl = {
            {c, kAttach},        {c, MSG_NCCREATE},    {c, MSG_CREATE},       {c, MSG_SIZECHANGING},
            {c, MSG_CHANGESIZE}, {c, MSG_SIZECHANGED}, {c, MSG_CSIZECHANGED}, {c, MSG_NCPAINT},
            {c, kCreated1},      {c, kCreated2},       {c, kCreated3},        {c, kCreatedEnd},
        };
        expected.insert(expected.end(), ctl.begin(), ctl.end());
    }
    EXPECT_THAT(traced(), ::testing::ElementsAreArray(expected));

    // 2059 carries the new handle; MSG_CREATE of a control carries its parent.
    auto entries = tracedEntries();
    EXPECT_EQ(static_cast<WPARAM>(m), entries[0].wParam);
    auto created = std::find_if(entries.begin(), entries.end(),
                                [&](const KIT_TRACE_ENTRY& e) { return e.hwnd == a && e.message == MSG_CREATE; });
    ASSERT_NE(entries.end(), created);
    EXPECT_EQ(static_cast<WPARAM>(m), created->wParam);
    EXPECT_EQ(a, GetNextChild(m, 0));
    EXPECT_EQ(b, GetNextChild(m, a));
    EXPECT_EQ(m, GetActiveWindow());
}

TEST_F(KitLifecycle, ControlUnderHiddenMainWindowIsNotPaintedAtCreation)
{
    Script sm, sa;
    HWND m = makeMain(&sm, 0);
    kit_test_trace_start();
    HWND a = makeCtrl(m, &sa, 1, WS_VISIBLE);
    ASSERT_NE(HWND_INVALID, a);
    EXPECT_THAT(traced({MSG_NCPAINT, MSG_PAINT}), ::testing::IsEmpty());
    EXPECT_EQ(0, kit_test_pump());
}

TEST_F(KitLifecycle, MainWindowWithTwoControlsIsDestroyedInTheFixedOrder)
{
    Script sm, sa, sb;
    HWND m = makeMain(&sm);
    HWND a = makeCtrl(m, &sa, 1);
    HWND b = makeCtrl(m, &sb, 2);
    // During 2089 the children are still there; during 2060 the record still answers.
    HWND firstChildAt2089 = 0, parentAt2060 = 0;
    sm.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == kDestroying)
            firstChildAt2089 = GetNextChild(h, 0);
    };
    sa.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == kDetach)
            parentAt2060 = GetParent(h);
    };
    kit_test_trace_start();
    ASSERT_TRUE(DestroyMainWindow(m));

    EXPECT_THAT(traced(kBindingAndDestroy), ::testing::ElementsAreArray(std::vector<Ev>{{m, MSG_DESTROY},
                                                                                        {m, kDestroying},
                                                                                        {a, MSG_DESTROY},
                                                                                        {a, kDestroying},
                                                                                        {a, kDetach},
                                                                                        {b, MSG_DESTROY},
                                                                                        {b, kDestroying},
                                                                                        {b, kDetach},
                                                                                        {m, kDetach}}));
    auto entries = tracedEntries();
    auto at2089 = std::find_if(entries.begin(), entries.end(),
                               [&](const KIT_TRACE_ENTRY& e) { return e.message == kDestroying; });
    EXPECT_EQ(LPARAM(1), at2089->lParam);
    EXPECT_EQ(a, firstChildAt2089);
    EXPECT_EQ(m, parentAt2060);
    for (HWND h : {m, a, b})
        EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(HWND(0), GetActiveWindow());
}

TEST_F(KitLifecycle, RefusedDestroyKeepsTheWindowAndSendsNoBindingMessage)
{
    struct Case {
        const char* name;
        bool refuseMain;
    };
    for (Case c : {Case{"main window", true}, Case{"control", false}}) {
        SCOPED_TRACE(c.name);
        Script sm, sa;
        HWND m = makeMain(&sm);
        HWND a = makeCtrl(m, &sa, 1);
        (c.refuseMain ? sm : sa).answers[MSG_DESTROY] = 1;
        kit_test_trace_start();
        BOOL done = c.refuseMain ? DestroyMainWindow(m) : DestroyWindow(a);
        EXPECT_FALSE(done);
        EXPECT_THAT(traced({kDestroying, kDetach}), ::testing::IsEmpty());
        EXPECT_TRUE(IsWindow(m));
        EXPECT_TRUE(IsWindow(a));
        EXPECT_EQ(a, GetNextChild(m, 0));
        // It can be destroyed once it agrees.
        (c.refuseMain ? sm : sa).answers.erase(MSG_DESTROY);
        EXPECT_TRUE(DestroyMainWindow(m));
        EXPECT_FALSE(IsWindow(a));
    }
}

TEST_F(KitLifecycle, ControlCannotRefuseWhenItsMainWindowGoes)
{
    Script sm, sa;
    HWND m = makeMain(&sm);
    HWND a = makeCtrl(m, &sa, 1);
    sa.answers[MSG_DESTROY] = 1;
    kit_test_trace_start();
    EXPECT_TRUE(DestroyMainWindow(m));
    EXPECT_THAT(traced({kDestroying, kDetach}), ::testing::ElementsAreArray(std::vector<Ev>{
                                                    {m, kDestroying}, {a, kDestroying}, {a, kDetach}, {m, kDetach}}));
    EXPECT_FALSE(IsWindow(a));
}

TEST_F(KitLifecycle, FailedCreationReturnsInvalidAndSendsNothingMore)
{
    struct Case {
        const char* name;
        bool control;
        int failing;
    };
    for (Case c : {Case{"main NCCREATE", false, MSG_NCCREATE}, Case{"main CREATE", false, MSG_CREATE},
                   Case{"control NCCREATE", true, MSG_NCCREATE}, Case{"control CREATE", true, MSG_CREATE}}) {
        SCOPED_TRACE(c.name);
        Script sm, sx;
        HWND m = makeMain(&sm);
        sx.answers[c.failing] = -1;
        HWND attached = 0;
        sx.before = [&](HWND h, int msg, WPARAM, LPARAM) {
            if (msg == kAttach)
                attached = h;
        };
        kit_test_trace_start();
        HWND h = c.control ? makeCtrl(m, &sx, 5) : makeMain(&sx);
        kit_test_trace_stop();
        EXPECT_EQ(HWND_INVALID, h);
        ASSERT_NE(HWND(0), attached);
        EXPECT_FALSE(IsWindow(attached));
        std::vector<Ev> after = traced();
        auto failedAt = std::find(after.begin(), after.end(), Ev{attached, c.failing});
        ASSERT_NE(after.end(), failedAt);
        EXPECT_EQ(after.end(), failedAt + 1) << "nothing after the failing message";
        EXPECT_EQ(HWND(0), GetNextChild(m, 0));
        EXPECT_EQ(m, GetActiveWindow());
        EXPECT_TRUE(DestroyMainWindow(m));
    }
}

TEST_F(KitLifecycle, ChildrenDeletedDuringDestroyingMessageAreNotDestroyedTwice)
{
    Script sm, sa, sb;
    HWND m = makeMain(&sm);
    HWND a = makeCtrl(m, &sa, 1);
    HWND b = makeCtrl(m, &sb, 2);
    // As the framework does: its 2089 handler deletes the child objects.
    sm.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg != kDestroying)
            return;
        for (HWND c = GetNextChild(h, 0); c; c = GetNextChild(h, 0))
            ASSERT_TRUE(DestroyWindow(c));
    };
    kit_test_trace_start();
    ASSERT_TRUE(DestroyMainWindow(m));
    EXPECT_THAT(traced({kDestroying, kDetach}),
                ::testing::ElementsAreArray(std::vector<Ev>{
                    {m, kDestroying}, {a, kDestroying}, {a, kDetach}, {b, kDestroying}, {b, kDetach}, {m, kDetach}}));
}

TEST_F(KitLifecycle, ControlDestroyedFromItsOwnHandlerStaysUsableUntilItReturns)
{
    Script sm, sa;
    HWND m = makeMain(&sm);
    HWND a = makeCtrl(m, &sa, 1);
    BOOL destroyed = FALSE;
    DWORD_PTR dataAfter = 1;
    sa.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg != MSG_COMMAND)
            return;
        destroyed = DestroyWindow(h);
        dataAfter = GetWindowAdditionalData(h);
    };
    EXPECT_EQ(0, SendMessage(a, MSG_COMMAND, 0, 0));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(DWORD_PTR(0), dataAfter) << "a destroyed window answers no more calls";
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(-1, SendMessage(a, MSG_COMMAND, 0, 0));
}

TEST_F(KitLifecycle, DestroyedControlInvalidatesItsParentOnlyWithTheSwitchOn)
{
    for (int switchValue : {0, 1}) {
        SCOPED_TRACE(switchValue);
        Script sm, sa;
        HWND m = makeMain(&sm);
        HWND a = makeCtrl(m, &sa, 1);
        kit_test_pump();
        kit_SetNoInvChildField(m, switchValue);
        ASSERT_TRUE(DestroyWindow(a));
        MSG msg;
        BOOL paint = PeekMessageEx(&msg, m, MSG_PAINT, MSG_PAINT, FALSE, PM_NOREMOVE);
        EXPECT_EQ(switchValue == 0, paint != FALSE);
        if (paint) {
            EXPECT_EQ(m, msg.hwnd);
        }
        EXPECT_TRUE(DestroyMainWindow(m));
        kit_test_pump();
    }
}

TEST_F(KitLifecycle, RecordKeepsItsFieldsFromTheFirstMessageOn)
{
    Script sm, sa;
    char caption[] = "Label";
    PLOGFONT fakeFont = reinterpret_cast<PLOGFONT>(uintptr_t(0x1000));
    HWND seenParent = 0;
    PLOGFONT seenFont = nullptr;
    sa.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == kAttach) {
            seenParent = GetParent(h);
            seenFont = GetWindowFont(h);
        }
    };
    HWND m = makeMain(&sm);
    kit_SetWindowFontNoMsg(m, fakeFont);
    HWND a = kit_CreateWindowObjEx("testctrl", caption, WS_VISIBLE | 0x12, WS_EX_TRANSPARENT, 77, 0, 0, 10, 10, m,
                                   0xABCD, &sa);
    ASSERT_NE(HWND_INVALID, a);
    caption[0] = 'X';
    EXPECT_STREQ("Label", GetWindowCaption(a));
    EXPECT_EQ(m, seenParent);
    EXPECT_EQ(fakeFont, seenFont);
    EXPECT_EQ(77, GetDlgCtrlID(a));
    EXPECT_EQ(a, GetDlgItem(m, 77));
    EXPECT_EQ(DWORD(WS_VISIBLE | 0x12), GetWindowStyle(a));
    EXPECT_EQ(DWORD(WS_EX_TRANSPARENT), GetWindowExStyle(a));
    EXPECT_EQ(DWORD_PTR(0xABCD), GetWindowAdditionalData(a));
    EXPECT_EQ(kTestClassBk, GetWindowBkColor(a));
    EXPECT_EQ(&sa, kit_GetObjField(a));
    EXPECT_EQ(nullptr, kit_GetSkinField(a));
    EXPECT_EQ(0, kit_GetNoInvChildField(a));
    EXPECT_EQ(HWND_DESKTOP, GetParent(m));
    EXPECT_EQ(KIT_KIND_MAIN, kit_WindowKind(m));
    EXPECT_EQ(KIT_KIND_CONTROL, kit_WindowKind(a));
    EXPECT_EQ(KIT_KIND_DESKTOP, kit_WindowKind(HWND_DESKTOP));
    EXPECT_EQ(HWND_DESKTOP, __mg_hwnd_desktop);

    // Pointer-sized words keep every bit.
    DWORD_PTR big = ~DWORD_PTR(0) - 5;
    EXPECT_EQ(DWORD_PTR(0), SetWindowAdditionalData2(a, big));
    EXPECT_EQ(big, GetWindowAdditionalData2(a));
    EXPECT_EQ(DWORD_PTR(0xABCD), SetWindowAdditionalData(a, big));
    EXPECT_EQ(big, GetWindowAdditionalData(a));
    EXPECT_EQ(&sa, kit_SetObjField(a, &sm));
    EXPECT_EQ(&sm, kit_GetObjField(a));
}

TEST_F(KitLifecycle, ControlClassesAreCheckedAndNamedWithoutCase)
{
    WNDCLASS c{};
    c.WinProc = scriptedProc;
    struct Case {
        const char* name;
        int expected;
    };
    std::string longest(MAX_CLASSNAME_LEN, 'x');
    std::string tooLong(MAX_CLASSNAME_LEN + 1, 'y');
    for (Case k : {Case{"", ERR_INV_CLASSNAME}, Case{nullptr, ERR_INV_CLASSNAME},
                   Case{tooLong.c_str(), ERR_INV_CLASSNAME}, Case{longest.c_str(), ERR_OK},
                   Case{"TESTCTRL", ERR_CLASS_EXISTS}, Case{"Other", ERR_OK}, Case{"oTHER", ERR_CLASS_EXISTS}}) {
        c.spClassName = k.name;
        EXPECT_EQ(k.expected, AddNewControlClass(&c)) << (k.name ? k.name : "(null)");
    }
    c.spClassName = "noproc";
    c.WinProc = nullptr;
    EXPECT_EQ(ERR_INV_CLASSNAME, AddNewControlClass(&c));
    EXPECT_EQ(ERR_INV_CLASSNAME, AddNewControlClass(nullptr));

    Script sm;
    HWND m = makeMain(&sm);
    EXPECT_NE(HWND_INVALID, CreateWindowEx("OTHER", "", 0, 0, 1, 0, 0, 5, 5, m, 0));
    EXPECT_EQ(HWND_INVALID, CreateWindowEx("nosuch", "", 0, 0, 1, 0, 0, 5, 5, m, 0));
    EXPECT_TRUE(UnregisterWindowClass("other"));
    EXPECT_FALSE(UnregisterWindowClass("other"));
    EXPECT_EQ(HWND_INVALID, CreateWindowEx("Other", "", 0, 0, 1, 0, 0, 5, 5, m, 0));
    // A control always lives in a main window.
    EXPECT_EQ(HWND_INVALID, CreateWindowEx(kTestClass, "", 0, 0, 1, 0, 0, 5, 5, HWND_DESKTOP, 0));
}

TEST_F(KitLifecycle, HostedMainWindowGoesWithItsHost)
{
    Script sh, sg;
    HWND host = makeMain(&sh);
    MAINWINCREATE info{};
    info.dwStyle = WS_VISIBLE;
    info.hHosting = host;
    info.MainWindowProc = scriptedProc;
    info.rx = 50;
    info.by = 50;
    HWND guest = kit_CreateMainWindowObj(&info, &sg);
    ASSERT_NE(HWND_INVALID, guest);
    EXPECT_TRUE(DestroyMainWindow(host));
    EXPECT_FALSE(IsWindow(guest));
}

TEST(KitStart, InitAndTerminateCallTheHooksAndReleaseEverything)
{
    resetExt();
    ext().nocleanInitscr = 0;
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_EQ(1, initBeginCalls());
    EXPECT_NE(0, InitGUI(0, nullptr)) << "the kit runs once";
    // The first desktop erase is posted at start.
    MSG msg;
    ASSERT_TRUE(PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(HWND_DESKTOP, msg.hwnd);
    EXPECT_EQ(MSG_ERASEDESKTOP, msg.message);

    Script sm, sa;
    HWND m = makeMain(&sm);
    HWND a = makeCtrl(m, &sa, 1);
    ASSERT_TRUE(SetTimer(a, 1, 1));
    ASSERT_EQ(0, PostMessage(a, MSG_USER, 0, 0));
    kit_test_trace_start();
    TerminateGUI(42);
    EXPECT_EQ(0, kit_test_trace_count()) << "no message at the end";
    kit_test_trace_stop();
    EXPECT_EQ(42, termEndCode());
    EXPECT_FALSE(IsWindow(m));
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));
    EXPECT_EQ(-1, PostMessage(m, MSG_USER, 0, 0));
    EXPECT_FALSE(PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(HWND_INVALID, makeMain(&sm)) << "no windows without a running kit";

    // A new start is clean.
    ASSERT_EQ(0, InitGUI(0, nullptr));
    EXPECT_TRUE(IsWindow(HWND_DESKTOP));
    TerminateGUI(0);
}

TEST(KitStart, FailedStartUndoesItself)
{
    resetExt();
    ext().initBeginResult = 3;
    EXPECT_NE(0, InitGUI(0, nullptr));
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));

    resetExt();
    ext().registerResult = false;
    termEndCode() = 99;
    ::testing::internal::CaptureStderr();
    EXPECT_NE(0, InitGUI(0, nullptr));
    EXPECT_EQ("DESKTOP: Init Control Class failure!\n", ::testing::internal::GetCapturedStderr());
    EXPECT_NE(99, termEndCode()) << "the extension's part is undone";
    EXPECT_FALSE(IsWindow(HWND_DESKTOP));
    WNDCLASS c{};
    c.spClassName = kTestClass;
    c.WinProc = scriptedProc;
    EXPECT_EQ(ERR_OK, AddNewControlClass(&c)) << "the class table was cleared";
    EXPECT_TRUE(UnregisterWindowClass(kTestClass));

    resetExt();
    ASSERT_EQ(0, InitGUI(0, nullptr));
    TerminateGUI(0);
}

}  // namespace
