// Invalid, stale and foreign handles are refused by every call, never a crash.
#include "platform/kit/src/HandleTable.h"
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>

using namespace kittest;

namespace {

// Runs a table of kit window calls against handles that must not work and checks that each gives
// its own refusal value and leaves live windows and the message queue alone. The table from
// calls() is shared by two tests: one feeds it stale, made-up and zero handles, the other runs the
// entries marked anyThread on live windows from a second thread. Further tests cover the desktop
// handle, slots that are taken again after a window is destroyed, the order in which the handle
// table reuses slots, and null or out-of-range arguments next to a valid window.
class KitHandles : public KitFixture {};

// One table row: refused makes the call with the given handle and returns true when the result is
// the refusal. The refusal value differs by call (FALSE, 0, -1, nullptr or HWND_INVALID), so each
// row does its own comparison.
struct Call {
    const char* name;
    std::function<bool(HWND)> refused;
    bool anyThread;  // also refused for a live window of another thread?
};

// Wraps the handle in a message, because DispatchMessage takes its target from the structure and
// not as an argument.
MSG msgFor(HWND h)
{
    return MSG{h, MSG_USER, 0, 0, 0};
}

// Each entry makes the call and tells whether the result is the refusal.
std::vector<Call> calls()
{
    // Static, so the captureless lambdas can use it and its address stays valid after calls()
    // returns. It only serves as a non-null pointer for kit_SetObjField.
    static Script s;
    return {
        {"IsWindow", [](HWND h) { return !IsWindow(h); }, false},
        {"IsMainWindow", [](HWND h) { return !IsMainWindow(h); }, false},
        {"IsControl", [](HWND h) { return !IsControl(h); }, false},
        {"IsDialog", [](HWND h) { return !IsDialog(h); }, false},
        {"kit_WindowKind", [](HWND h) { return kit_WindowKind(h) == KIT_KIND_NONE; }, false},
        {"GetParent", [](HWND h) { return GetParent(h) == 0; }, true},
        {"GetNextChild", [](HWND h) { return GetNextChild(h, 0) == 0; }, true},
        {"GetDlgItem", [](HWND h) { return GetDlgItem(h, 0) == 0; }, true},
        {"GetDlgCtrlID", [](HWND h) { return GetDlgCtrlID(h) == -1; }, true},
        {"GetWindowStyle", [](HWND h) { return GetWindowStyle(h) == 0; }, true},
        {"GetWindowExStyle", [](HWND h) { return GetWindowExStyle(h) == 0; }, true},
        {"IncludeWindowStyle", [](HWND h) { return !IncludeWindowStyle(h, 1); }, true},
        {"ExcludeWindowStyle", [](HWND h) { return !ExcludeWindowStyle(h, 1); }, true},
        {"IncludeWindowExStyle", [](HWND h) { return !IncludeWindowExStyle(h, 1); }, true},
        {"ExcludeWindowExStyle", [](HWND h) { return !ExcludeWindowExStyle(h, 1); }, true},
        {"GetWindowCaption", [](HWND h) { return GetWindowCaption(h) == nullptr; }, true},
        {"SetWindowCaption", [](HWND h) { return !SetWindowCaption(h, "x"); }, true},
        {"GetWindowAdditionalData", [](HWND h) { return GetWindowAdditionalData(h) == 0; }, true},
        {"SetWindowAdditionalData", [](HWND h) { return SetWindowAdditionalData(h, 5) == 0; }, true},
        {"GetWindowAdditionalData2", [](HWND h) { return GetWindowAdditionalData2(h) == 0; }, true},
        {"SetWindowAdditionalData2", [](HWND h) { return SetWindowAdditionalData2(h, 5) == 0; }, true},
        {"GetWindowBkColor", [](HWND h) { return GetWindowBkColor(h) == 0; }, true},
        {"SetWindowBkColor", [](HWND h) { return SetWindowBkColor(h, 5) == 0; }, true},
        {"GetWindowElementColorEx", [](HWND h) { return GetWindowElementColorEx(h, 0) == 0; }, true},
        {"SetWindowElementColorEx", [](HWND h) { return SetWindowElementColorEx(h, 0, 1) == 0; }, true},
        {"GetWindowElementMetricsEx", [](HWND h) { return GetWindowElementMetricsEx(h, 2) == 0; }, true},
        {"SetWindowElementMetricsEx", [](HWND h) { return SetWindowElementMetricsEx(h, 2, 1) == 0; }, true},
        {"GetWindowFont", [](HWND h) { return GetWindowFont(h) == nullptr; }, true},
        {"SetWindowFont", [](HWND h) { return SetWindowFont(h, reinterpret_cast<PLOGFONT>(uintptr_t(8))) == nullptr; },
         true},
        {"IsWindowVisible", [](HWND h) { return !IsWindowVisible(h); }, true},
        {"ShowWindow", [](HWND h) { return !ShowWindow(h, SW_SHOW); }, true},
        {"IsWindowEnabled", [](HWND h) { return !IsWindowEnabled(h); }, true},
        {"EnableWindow", [](HWND h) { return !EnableWindow(h, TRUE); }, true},
        {"GetClientRect",
         [](HWND h) {
             // A real rectangle, so that a refusal can only come from the handle: a null pointer
             // is refused for a live window too.
             RECT r;
             return !GetClientRect(h, &r);
         },
         true},
        {"GetWindowRect",
         [](HWND h) {
             RECT r;
             return !GetWindowRect(h, &r);
         },
         true},
        {"MoveWindow", [](HWND h) { return !MoveWindow(h, 0, 0, 5, 5, TRUE); }, true},
        {"ClientToScreen",
         [](HWND h) {
             int x = 0, y = 0;
             return !ClientToScreen(h, &x, &y);
         },
         true},
        {"ScreenToClient",
         [](HWND h) {
             int x = 0, y = 0;
             return !ScreenToClient(h, &x, &y);
         },
         true},
        {"WindowToScreen",
         [](HWND h) {
             int x = 0, y = 0;
             return !WindowToScreen(h, &x, &y);
         },
         true},
        {"ScreenToWindow",
         [](HWND h) {
             int x = 0, y = 0;
             return !ScreenToWindow(h, &x, &y);
         },
         true},
        {"GetFocusChild", [](HWND h) { return GetFocusChild(h) == 0; }, true},
        {"SetFocusChild", [](HWND h) { return SetFocusChild(h) == 0; }, true},
        {"SetNullFocus", [](HWND h) { return SetNullFocus(h) == 0; }, true},
        {"SetActiveWindow", [](HWND h) { return SetActiveWindow(h) == 0; }, true},
        {"NotifyParentEx", [](HWND h) { return NotifyParentEx(h, 1, 2, 0) == -1; }, true},
        {"InvalidateRect", [](HWND h) { return !InvalidateRect(h, nullptr, TRUE); }, true},
        {"UpdateWindow", [](HWND h) { return !UpdateWindow(h, TRUE); }, true},
        {"BeginPaint", [](HWND h) { return BeginPaint(h) == 0; }, true},
        {"EndPaint", [](HWND h) { return !EndPaint(h, 0); }, true},
        {"kit_AddInvalidRect", [](HWND h) { return !kit_AddInvalidRect(h, nullptr, TRUE); }, true},
        {"SetTimer", [](HWND h) { return !SetTimer(h, 1, 1); }, true},
        {"KillTimer", [](HWND h) { return !KillTimer(h, 1); }, true},
        {"IsTimerInstalled", [](HWND h) { return !IsTimerInstalled(h, 1); }, true},
        {"SendAsyncMessage", [](HWND h) { return SendAsyncMessage(h, MSG_USER, 0, 0) == -1; }, true},
        {"PeekMessageEx",
         [](HWND h) {
             // With a null message the call would fail whatever the handle is. PM_NOREMOVE keeps
             // the probe from taking anything out of the queue.
             MSG m;
             return !PeekMessageEx(&m, h, 0, 0, FALSE, PM_NOREMOVE);
         },
         true},
        {"DispatchMessage",
         [](HWND h) {
             // DispatchMessage also returns -1 for a null pointer, so the bad handle has to arrive
             // inside a real message.
             MSG m = msgFor(h);
             return DispatchMessage(&m) == -1;
         },
         true},
        {"DestroyWindow", [](HWND h) { return !DestroyWindow(h); }, true},
        {"DestroyMainWindow", [](HWND h) { return !DestroyMainWindow(h); }, true},
        {"kit_GetObjField", [](HWND h) { return kit_GetObjField(h) == nullptr; }, true},
        {"kit_SetObjField", [](HWND h) { return kit_SetObjField(h, &s) == nullptr; }, true},
        {"kit_GetSkinField", [](HWND h) { return kit_GetSkinField(h) == nullptr; }, true},
        {"kit_SetSkinField", [](HWND h) { return kit_SetSkinField(h, nullptr) == nullptr; }, true},
        {"kit_GetNoInvChildField", [](HWND h) { return kit_GetNoInvChildField(h) == 0; }, true},
        {"kit_SetNoInvChildField", [](HWND h) { return kit_SetNoInvChildField(h, 1) == 0; }, true},
        {"kit_ClearActiveChildSilent",
         [](HWND h) {
             // The call returns nothing to compare, so this row only shows that it comes back with
             // such a handle.
             kit_ClearActiveChildSilent(h);
             return true;
         },
         true},
        {"kit_SetWindowFontNoMsg",
         [](HWND h) {
             kit_SetWindowFontNoMsg(h, nullptr);
             return true;
         },
         true},
        {"CreateWindowEx",
         [](HWND h) { return CreateWindowEx(kTestClass, "", 0, 0, 1, 0, 0, 5, 5, h, 0) == HWND_INVALID; }, true},
        {"SendMessage", [](HWND h) { return SendMessage(h, MSG_USER, 0, 0) == -1; }, false},
        {"SendNotifyMessage", [](HWND h) { return SendNotifyMessage(h, MSG_USER, 0, 0) == -1; }, false},
        {"PostMessage", [](HWND h) { return PostMessage(h, MSG_USER, 0, 0) == -1; }, false},
        {"PostQuitMessage", [](HWND h) { return PostQuitMessage(h) == -1; }, false},
        {"GetWndProc", [](HWND h) { return GetWndProc(h) == nullptr; }, false},
        {"GetMGWndProc", [](HWND h) { return GetMGWndProc(h) == nullptr; }, false},
        {"MainWindowThreadCleanup",
         [](HWND h) {
             // Nothing to compare here either. The false flag below also keeps this call away from
             // the live windows in the thread test.
             MainWindowThreadCleanup(h);
             return true;
         },
         false},
    };
}

// Both stale handles come from windows that really existed. No window is created after they are
// destroyed, so their slots are still empty here; a slot that has been filled again is tested
// separately.
TEST_F(KitHandles, EveryCallRefusesBadHandles)
{
    Script sm, sa, sb;
    HWND goneMain = makeMain(&sm, 0);
    // Created while goneMain is still alive, so it cannot get that window's slot.
    HWND m = makeMain(&sm, 0);
    HWND gone = makeCtrl(m, &sa, 1);
    ASSERT_TRUE(DestroyWindow(gone));
    ASSERT_TRUE(DestroyMainWindow(goneMain));
    // The name goes into the failure text, as one loop covers all the handles. The value above 31
    // bits, 0x100010001, would become 0x10001 if cut to 32 bits, which looks like an ordinary
    // handle with slot 1, so the lookup has to compare the full width.
    struct Bad {
        const char* name;
        HWND h;
    };
    // 0 names the calling thread's queue for PeekMessageEx, so it is not bad there.
    for (Bad bad :
         {Bad{"HWND_INVALID", HWND_INVALID}, Bad{"stale control", gone}, Bad{"stale main window", goneMain},
          Bad{"never issued", HWND(0x7FFF1234)}, Bad{"above 31 bits", HWND(0x100010001ull)}, Bad{"zero", HWND(0)}}) {
        for (const Call& c : calls()) {
            if (bad.h == 0 && std::string(c.name) == "PeekMessageEx")
                continue;
            // EXPECT and not ASSERT, so one call that accepts a bad handle does not hide the
            // results of the rest.
            EXPECT_TRUE(c.refused(bad.h)) << c.name << " with " << bad.name;
        }
    }
    // The live window still answers after all that.
    EXPECT_TRUE(IsWindow(m));
    // Nothing to handle: the refused post, send and timer calls left no message behind.
    EXPECT_EQ(0, kit_test_pump());
}

// Runs the anyThread rows on a live main window and a live control from a thread that created
// neither. Rows with the flag off are skipped, since they may succeed from there.
TEST_F(KitHandles, OnlyTheOwnerThreadChangesAWindow)
{
    Script sm, sa;
    HWND m = makeMain(&sm, 0);
    HWND a = makeCtrl(m, &sa, 1);
    // Filled by the worker and read only after join(), so it needs no lock. A call that wrongly
    // works on both windows is listed twice.
    std::vector<std::string> notRefused;
    std::thread worker([&] {
        for (HWND h : {m, a})
            for (const Call& c : calls())
                if (c.anyThread && !c.refused(h))
                    notRefused.push_back(c.name);
        // Messages are what other threads may use.
        EXPECT_EQ(0, PostMessage(a, MSG_USER, 0, 0));
        // Asking what kind of window a handle names works from another thread, unlike reading or
        // changing its properties.
        EXPECT_TRUE(IsControl(a));
    });
    worker.join();
    EXPECT_THAT(notRefused, ::testing::IsEmpty());
    // The table includes DestroyWindow and DestroyMainWindow, so both windows still being there
    // shows that those refusals had no effect.
    EXPECT_TRUE(IsWindow(m));
    EXPECT_TRUE(IsWindow(a));
    // The one message is the worker's own PostMessage to the control; the refused calls added
    // none.
    EXPECT_EQ(1, kit_test_pump());
}

// The desktop handle counts as a window but as neither a main window nor a control. Calls that
// would destroy it, hide it, paint on it or give it a timer are refused, while its client
// rectangle can be read.
TEST_F(KitHandles, DesktopIsNotANormalWindow)
{
    EXPECT_TRUE(IsWindow(HWND_DESKTOP));
    EXPECT_FALSE(IsMainWindow(HWND_DESKTOP));
    EXPECT_FALSE(IsControl(HWND_DESKTOP));
    EXPECT_FALSE(DestroyWindow(HWND_DESKTOP));
    EXPECT_FALSE(DestroyMainWindow(HWND_DESKTOP));
    EXPECT_FALSE(SetTimer(HWND_DESKTOP, 1, 1));
    EXPECT_FALSE(ShowWindow(HWND_DESKTOP, SW_HIDE));
    EXPECT_EQ(nullptr, kit_GetObjField(HWND_DESKTOP));
    EXPECT_EQ(0, BeginPaint(HWND_DESKTOP));
    EXPECT_EQ(HWND(0), GetParent(HWND_DESKTOP));
    RECT r;
    // ASSERT, because r is uninitialised and must not be read if the call fails.
    ASSERT_TRUE(GetClientRect(HWND_DESKTOP, &r));
    EXPECT_GT(r.right, 0);
}

// A handle carries its slot in the low 16 bits, so a new window can share the slot of a destroyed
// one. The old handle must stay dead even then, and a message queued for it must not reach the
// newcomer.
TEST_F(KitHandles, ReusedSlotNeverAnswersToTheOldHandle)
{
    Script sm, sa, sb;
    HWND m = makeMain(&sm, 0);
    HWND old = makeCtrl(m, &sa, 1);
    // Left in the queue on purpose: its target is destroyed before the queue is pumped.
    ASSERT_EQ(0, PostMessage(old, MSG_USER, 0, 0));
    ASSERT_TRUE(DestroyWindow(old));
    // Take slots until the old one comes round again.
    HWND reused = 0;
    std::vector<HWND> made;
    // Freed slots are handed out oldest first, so the old one need not return at once. The windows
    // made here stay alive, so each pass takes another slot; the limit of 100 ends the loop if it
    // never returns, and the ASSERT below then fails.
    for (int i = 0; i < 100 && !reused; ++i) {
        HWND h = makeCtrl(m, &sb, 2);
        made.push_back(h);
        if ((h & 0xFFFF) == (old & 0xFFFF))
            reused = h;
    }
    ASSERT_NE(HWND(0), reused);
    // The low 16 bits are equal, so the two handles must differ in the bits above them.
    EXPECT_NE(old, reused);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(nullptr, kit_GetObjField(old));
    // Tracing starts only now, so the trace holds just what the pump delivers, which must not
    // include the message posted to the old handle.
    kit_test_trace_start();
    kit_test_pump();
    EXPECT_THAT(traced({MSG_USER}), ::testing::IsEmpty());
    for (HWND h : made) {
        EXPECT_NE(HWND(0), h);
        // Below 2^31 the top bit of a 32-bit field stays clear, so the value survives a signed
        // field as well.
        EXPECT_LT(h, HWND(1) << 31) << "fits a 32-bit field";
    }
}

// Uses the table directly, without the kit fixture. The list freed mirrors the expected queue of
// free slots, and each add() must return its front.
TEST(KitHandleTable, FreedSlotsComeBackOldestFirstThroughGrowthAndWrap)
{
    kit::CHandleTable<int> table(1);
    int item = 0;
    const auto slot = [](uintptr_t h) { return static_cast<uint32_t>(h & 0xFFFF); };
    // Handles now in use; 0 marks an entry whose handle has been removed and not yet replaced.
    std::vector<uintptr_t> live;
    for (int i = 0; i < 70; ++i)
        live.push_back(table.add(&item));
    // Freed in a shuffled order, in rounds that wrap the free list and make it grow.
    std::vector<uint32_t> freed;
    // Round 7 frees 10 of the 70 and takes 5 back. Round 3 meets 24 entries, 2 of them already
    // empty, so 22 join the 5 left over and 13 of those 27 come back. Round 11 frees 6 more,
    // making 20, and 10 come back.
    for (size_t step : {7u, 3u, 11u}) {
        for (size_t i = 0; i < live.size(); i += step) {
            // Already removed in an earlier round; recording it again would put its slot into the
            // expected order twice.
            if (live[i] == 0)
                continue;
            freed.push_back(slot(live[i]));
            table.remove(live[i]);
            EXPECT_EQ(nullptr, table.get(live[i]));
            live[i] = 0;
        }
        // Half of them come back now, in the order they were freed.
        const size_t back = freed.size() / 2;
        for (size_t k = 0; k < back; ++k) {
            const uintptr_t h = table.add(&item);
            // Slots left from earlier rounds come before those freed in this one, so the order
            // must hold across rounds.
            EXPECT_EQ(freed[k], slot(h)) << "round " << step << ", " << k;
            for (uintptr_t& l : live)
                if (l == 0) {
                    l = h;
                    // One handle fills one gap. Without the break it would land in all the gaps
                    // and later be removed more than once.
                    break;
                }
        }
        // Drops the slots just taken, so the list again holds exactly the free ones, oldest first.
        freed.erase(freed.begin(), freed.begin() + static_cast<std::ptrdiff_t>(back));
    }
    for (uint32_t s : freed)
        EXPECT_EQ(s, slot(table.add(&item)));
    // The ten slots still free were used up by the loop above, so all 70 are taken and the next
    // must be number 71.
    EXPECT_EQ(71u, slot(table.add(&item))) << "a new slot only when none is free";
}

// The window is valid throughout, so what is refused is the other argument: a null pointer, an
// index out of range or a paint context that does not belong.
TEST_F(KitHandles, NullPointersAreRefused)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    EXPECT_FALSE(GetClientRect(m, nullptr));
    EXPECT_FALSE(GetWindowRect(m, nullptr));
    // The exception: both coordinates may be null and the call still succeeds.
    EXPECT_TRUE(ClientToScreen(m, nullptr, nullptr));
    EXPECT_FALSE(PeekMessageEx(nullptr, m, 0, 0, FALSE, PM_REMOVE));
    // Must return at once; waiting for a message with nowhere to store it would hang the test.
    EXPECT_FALSE(GetMessage(nullptr, m));
    EXPECT_EQ(-1, DispatchMessage(nullptr));
    EXPECT_EQ(HWND_INVALID, CreateMainWindow(nullptr));
    MAINWINCREATE noProc{};
    EXPECT_EQ(HWND_INVALID, CreateMainWindow(&noProc));
    MAINWINCREATE badHost{};
    // With a procedure set, the host handle, which was never issued, is the only reason left to
    // refuse.
    badHost.MainWindowProc = scriptedProc;
    badHost.hHosting = HWND(0x7FFF1234);
    EXPECT_EQ(HWND_INVALID, CreateMainWindow(&badHost));
    EXPECT_EQ(HWND_INVALID, CreateWindowEx(nullptr, "", 0, 0, 1, 0, 0, 5, 5, m, 0));
    EXPECT_FALSE(UnregisterWindowClass(nullptr));
    EXPECT_EQ(nullptr, SetWindowFont(m, nullptr));
    EXPECT_FALSE(kit_test_trace_get(0, nullptr));
    // An index below zero and one equal to WE_COLOR_ITEMS are both out of range and give 0.
    EXPECT_EQ(0u, GetWindowElementColorEx(m, -1));
    EXPECT_EQ(0u, GetWindowElementColorEx(m, WE_COLOR_ITEMS));
    EXPECT_EQ(0, SetWindowElementMetricsEx(m, MWM_ITEMS, 3));
    EXPECT_EQ(0u, GetWindowElementColor(-1));
    HDC hdc = BeginPaint(m);
    ASSERT_NE(HDC(0), hdc);
    // The refused call must not release the context, because the EndPaint with the right window
    // still has to succeed after it.
    EXPECT_FALSE(EndPaint(HWND_DESKTOP, hdc)) << "not that window's context";
    EXPECT_TRUE(EndPaint(m, hdc));
    EXPECT_FALSE(EndPaint(m, hdc)) << "already released";
}

}  // namespace
