// Message delivery: queues, other threads, the order a queue serves, the hook.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace kittest;

namespace {

class KitMessages : public KitFixture {};

constexpr int kPing = MSG_USER + 100;

// Pumps the calling thread's queue until done() holds.
template <class F>
void pumpUntil(F done)
{
    MSG msg;
    while (!done()) {
        if (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else {
            std::this_thread::yield();
        }
    }
}

TEST_F(KitMessages, SendFromWorkerThreadsRunsOnTheOwnerAndReturnsItsResult)
{
    Script sm;
    std::thread::id owner = std::this_thread::get_id();
    std::atomic<int> onOtherThread{0};
    sm.before = [&](HWND, int msg, WPARAM, LPARAM) {
        if (msg == kPing && std::this_thread::get_id() != owner)
            ++onOtherThread;
    };
    HWND m = makeMain(&sm);
    // The answer is computed from the arguments by the window procedure.
    ext().deliveryProc = [](HWND h, int msg, WPARAM w, LPARAM l) -> int {
        if (msg == kPing)
            return static_cast<int>(w * 2 + l);
        return GetMGWndProc(h)(h, msg, w, l);
    };
    constexpr int kWorkers = 4, kSends = 50;
    std::vector<std::vector<int>> results(kWorkers);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kWorkers; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kSends; ++i)
                results[t].push_back(SendMessage(m, kPing, t * 1000 + i, 1));
            ++finished;
        });
    }
    pumpUntil([&] { return finished.load() == kWorkers; });
    for (auto& w : workers)
        w.join();
    for (int t = 0; t < kWorkers; ++t)
        for (int i = 0; i < kSends; ++i)
            EXPECT_EQ((t * 1000 + i) * 2 + 1, results[t][i]);
    EXPECT_EQ(0, onOtherThread.load());
}

TEST_F(KitMessages, PostFromWorkerThreadsArrivesCompleteAndInOrderPerThread)
{
    Script sm;
    std::vector<WPARAM> got;
    sm.before = [&](HWND, int msg, WPARAM w, LPARAM) {
        if (msg == kPing)
            got.push_back(w);
    };
    HWND m = makeMain(&sm);
    constexpr int kWorkers = 4, kPosts = 2000;
    std::vector<std::thread> workers;
    std::atomic<int> failures{0};
    for (int t = 0; t < kWorkers; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                if (PostMessage(m, kPing, static_cast<WPARAM>(t) << 16 | static_cast<WPARAM>(i), 0) != 0)
                    ++failures;
        });
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(0, failures.load());
    kit_test_pump();
    ASSERT_EQ(size_t(kWorkers * kPosts), got.size());
    std::vector<int> next(kWorkers, 0);
    for (WPARAM w : got) {
        int t = static_cast<int>(w >> 16), i = static_cast<int>(w & 0xFFFF);
        EXPECT_EQ(next[t], i) << "worker " << t;
        next[t] = i + 1;
    }
}

TEST_F(KitMessages, TwoThreadsSendingToEachOtherDoNotDeadlock)
{
    Script sm;
    HWND m = makeMain(&sm);
    std::atomic<HWND> workerWin{0};
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        Script sw;
        // The worker's window asks the main thread's window before it answers.
        sw.before = [&](HWND, int msg, WPARAM w, LPARAM) {
            if (msg == kPing)
                SendMessage(m, kPing + 1, w, 0);
        };
        sw.answers[kPing] = 7;
        HWND h = makeMain(&sw, 0);
        workerWin = h;
        pumpUntil([&] { return stop.load(); });
        DestroyMainWindow(h);
    });
    while (!workerWin.load())
        std::this_thread::yield();
    int asked = 0;
    sm.before = [&](HWND, int msg, WPARAM, LPARAM) {
        if (msg == kPing + 1)
            ++asked;
    };
    EXPECT_EQ(7, SendMessage(workerWin.load(), kPing, 5, 0));
    EXPECT_EQ(1, asked);
    stop = true;
    worker.join();
}

TEST_F(KitMessages, SenderToAWindowThatGoesGetsMinusOne)
{
    Script sm, sa;
    HWND m = makeMain(&sm);
    HWND a = makeCtrl(m, &sa, 1);
    std::atomic<int> result{0};
    std::thread worker([&] { result = SendMessage(a, kPing, 0, 0); });
    // Whether the send was queued before the window went or not, it fails.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(DestroyWindow(a));
    kit_test_pump();
    worker.join();
    EXPECT_EQ(-1, result.load());
}

TEST_F(KitMessages, WaitingSenderIsReleasedWhenTheKitEnds)
{
    Script sm;
    HWND m = makeMain(&sm);
    std::atomic<int> result{0};
    std::thread worker([&] { result = SendMessage(m, kPing, 0, 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    TerminateGUI(0);
    worker.join();
    EXPECT_EQ(-1, result.load());
    ASSERT_EQ(0, InitGUI(0, nullptr));
}

TEST_F(KitMessages, QueueServesNotifyThenPostedThenQuitThenPaintThenTimers)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    ASSERT_TRUE(SetTimer(m, 3, 1));
    kit_test_advance_ticks(1);
    ASSERT_TRUE(ShowWindow(m, SW_SHOW));
    ASSERT_EQ(0, PostMessage(m, kPing, 1, 0));
    ASSERT_EQ(0, SendNotifyMessage(m, kPing, 2, 0));
    ASSERT_EQ(0, PostQuitMessage(m));
    std::vector<std::pair<int, WPARAM>> order;
    MSG msg;
    while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
        order.emplace_back(msg.message, msg.wParam);
        DispatchMessage(&msg);
    }
    using P = std::pair<int, WPARAM>;
    EXPECT_THAT(order, ::testing::ElementsAre(P{kPing, 2}, P{kPing, 1}, P{MSG_QUIT, 0}, P{MSG_NCPAINT, 0},
                                              P{MSG_PAINT, 0}, P{MSG_TIMER, 3}));
}

TEST_F(KitMessages, ALookAfterAnIdleOneFindsWhatCameMeanwhile)
{
    // An idle look remembers that nothing was there; whatever comes after it,
    // from this thread or another, a timer coming due or a window to paint,
    // is found by the next look.
    Script sm, sc;
    HWND m = makeMain(&sm);
    HWND hidden = makeCtrl(m, &sc, 7);
    // A region that stays pending while its window is hidden.
    ASSERT_TRUE(InvalidateRect(hidden, nullptr, FALSE));
    ShowWindow(hidden, SW_HIDE);
    ASSERT_TRUE(SetTimer(m, 3, 5));
    const struct {
        const char* what;
        std::function<void()> make;
        int message;
    } cases[] = {
        {"a post from another thread", [&] { std::thread([&] { PostMessage(m, kPing, 0, 0); }).join(); }, kPing},
        {"a post of this thread", [&] { PostMessage(m, kPing, 0, 0); }, kPing},
        {"a timer coming due", [] { kit_test_advance_ticks(5); }, MSG_TIMER},
        {"a hidden window shown again", [&] { ShowWindow(hidden, SW_SHOW); }, MSG_PAINT},
        {"a window invalidated", [&] { InvalidateRect(m, nullptr, FALSE); }, MSG_PAINT},
    };
    MSG msg;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE))
            DispatchMessage(&msg);
        ASSERT_FALSE(PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) << "idle";
        c.make();
        bool found = false;
        while (!found && PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
            found = msg.message == c.message;
            DispatchMessage(&msg);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(KitMessages, PeekHonoursTheFilterAndLeavesMessagesWithoutRemove)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    PostMessage(m, kPing, 1, 0);
    PostMessage(m, kPing + 1, 2, 0);
    MSG msg;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PeekMessageEx(&msg, m, kPing + 1, kPing + 1, FALSE, PM_NOREMOVE));
        EXPECT_EQ(WPARAM(2), msg.wParam);
    }
    ASSERT_TRUE(PeekMessageEx(&msg, m, kPing + 1, kPing + 1, FALSE, PM_REMOVE));
    EXPECT_FALSE(PeekMessageEx(&msg, m, kPing + 1, kPing + 1, FALSE, PM_REMOVE));
    ASSERT_TRUE(PeekMessageEx(&msg, m, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(WPARAM(1), msg.wParam);
    EXPECT_EQ(m, msg.hwnd);
    EXPECT_FALSE(PeekMessageEx(&msg, m, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(0, msg.message) << "an empty queue clears the record";
}

TEST_F(KitMessages, MessagesForAWindowThatWentAreDropped)
{
    Script sm, sa, sb;
    HWND m = makeMain(&sm, 0);
    HWND a = makeCtrl(m, &sa, 1);
    ASSERT_EQ(0, PostMessage(a, kPing, 0, 0));
    ASSERT_EQ(0, SendNotifyMessage(a, kPing, 0, 0));
    ASSERT_TRUE(DestroyWindow(a));
    // Whatever reuses the slot never sees them.
    HWND b = makeCtrl(m, &sb, 2);
    kit_test_trace_start();
    kit_test_pump();
    EXPECT_THAT(traced({kPing}), ::testing::IsEmpty());
    EXPECT_NE(a, b);
    MSG stale{a, kPing, 0, 0, 0};
    EXPECT_EQ(-1, DispatchMessage(&stale));
}

TEST_F(KitMessages, PostedListHasALimit)
{
    Script sm;
    int got = 0;
    sm.before = [&](HWND, int msg, WPARAM, LPARAM) { got += msg == kPing; };
    HWND m = makeMain(&sm, 0);
    for (int i = 0; i < KIT_MAX_POSTED; ++i)
        ASSERT_EQ(0, PostMessage(m, kPing, 0, 0));
    EXPECT_EQ(-2, PostMessage(m, kPing, 0, 0));
    EXPECT_EQ(0, SendNotifyMessage(m, kPing, 0, 0)) << "the notify list is apart";
    kit_test_pump();
    EXPECT_EQ(KIT_MAX_POSTED + 1, got);
    EXPECT_EQ(0, PostMessage(m, kPing, 0, 0));
}

TEST_F(KitMessages, GetMessageWaitsForAWorkerAndEndsAtQuit)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        PostMessage(m, kPing, 9, 0);
        PostQuitMessage(m);
    });
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, m));
    EXPECT_EQ(kPing, msg.message);
    EXPECT_EQ(WPARAM(9), msg.wParam);
    EXPECT_FALSE(GetMessage(&msg, m));
    EXPECT_EQ(MSG_QUIT, msg.message);
    EXPECT_EQ(-1, DispatchMessage(&msg));
    EXPECT_FALSE(TranslateMessage(&msg));
    worker.join();
    EXPECT_FALSE(PeekMessageEx(&msg, m, 0, 0, FALSE, PM_REMOVE)) << "the quit flag was taken";
}

TEST_F(KitMessages, EveryMessageOfARealWindowPassesTheDeliveryHook)
{
    static std::vector<Ev>* seen;
    std::vector<Ev> log;
    seen = &log;
    ext().deliveryProc = [](HWND h, int msg, WPARAM w, LPARAM l) -> int {
        seen->push_back(Ev{h, msg});
        return GetMGWndProc(h)(h, msg, w, l);
    };
    Script sm, sa;
    HWND m = makeMain(&sm, 0);
    HWND a = makeCtrl(m, &sa, 1);
    EXPECT_EQ(WNDPROC(ext().deliveryProc), GetWndProc(m));
    EXPECT_EQ(WNDPROC(ext().deliveryProc), GetWndProc(a));
    EXPECT_EQ(WNDPROC(scriptedProc), GetMGWndProc(m));
    EXPECT_NE(WNDPROC(ext().deliveryProc), GetWndProc(HWND_DESKTOP));
    EXPECT_NE(WNDPROC(nullptr), GetWndProc(HWND_DESKTOP));
    kit_test_trace_start();
    PostMessage(a, kPing, 0, 0);
    SendMessage(m, kPing, 0, 0);
    PostMessage(HWND_DESKTOP, kPing, 0, 0);
    kit_test_pump();
    std::vector<Ev> all = traced();
    std::vector<Ev> real;
    for (const Ev& e : all)
        if (e.hwnd != HWND_DESKTOP)
            real.push_back(e);
    std::vector<Ev> hooked(log.end() - static_cast<long>(real.size()), log.end());
    EXPECT_EQ(real, hooked);
    EXPECT_THAT(hooked, ::testing::Contains(Ev{a, kPing}));
    EXPECT_THAT(hooked, ::testing::Not(::testing::Contains(Ev{HWND_DESKTOP, kPing})));
    EXPECT_THAT(all, ::testing::Contains(Ev{HWND_DESKTOP, kPing}));
    // Creation messages went through it too.
    EXPECT_THAT(log, ::testing::Contains(Ev{a, kAttach}));
    ext().deliveryProc = nullptr;
}

TEST_F(KitMessages, DefaultProceduresAnswerTheTextMessages)
{
    Script sm;
    HWND m = makeMain(&sm, 0, RECT{0, 0, 100, 100}, "abc");
    struct Case {
        const char* caption;
        intptr_t size;
        int copied;
        const char* text;
    };
    for (Case c : {Case{"abc", 10, 3, "abc"}, Case{"abc", 3, 2, "ab"}, Case{"abc", 1, 0, ""}, Case{"abc", 0, 0, "#"},
                   Case{"abc", -5, 0, "#"}, Case{"a\xC3\xA9z", 3, 1, "a"}, Case{"a\xC3\xA9z", 4, 3, "a\xC3\xA9"},
                   Case{nullptr, 10, 0, ""}}) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(SetWindowCaption(m, c.caption));
        EXPECT_EQ(c.caption ? static_cast<int>(std::strlen(c.caption)) : 0, SendMessage(m, MSG_GETTEXTLENGTH, 0, 0));
        char buf[16] = "#";
        EXPECT_EQ(c.copied, SendMessage(m, MSG_GETTEXT, static_cast<WPARAM>(c.size), reinterpret_cast<LPARAM>(buf)));
        EXPECT_STREQ(c.text, buf);
    }
    EXPECT_EQ(nullptr, GetWindowCaption(m));
    EXPECT_EQ(0, SendMessage(m, MSG_GETTEXT, 10, 0)) << "null buffer";
}

TEST_F(KitMessages, FontChangeCanBeRefused)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    PLOGFONT f1 = reinterpret_cast<PLOGFONT>(uintptr_t(0x100));
    PLOGFONT f2 = reinterpret_cast<PLOGFONT>(uintptr_t(0x200));
    kit_SetWindowFontNoMsg(m, f1);
    sm.answers[MSG_FONTCHANGING] = -12;
    kit_test_trace_start();
    EXPECT_EQ(nullptr, SetWindowFont(m, f2));
    EXPECT_EQ(f1, GetWindowFont(m));
    EXPECT_THAT(traced(), ::testing::ElementsAre(Ev{m, MSG_FONTCHANGING}));
    sm.answers.erase(MSG_FONTCHANGING);
    kit_test_trace_start();
    EXPECT_EQ(f1, SetWindowFont(m, f2));
    EXPECT_EQ(f2, GetWindowFont(m));
    EXPECT_THAT(traced(), ::testing::ElementsAre(Ev{m, MSG_FONTCHANGING}, Ev{m, MSG_FONTCHANGED}));
    EXPECT_EQ(LPARAM(f2), tracedEntries()[0].lParam);
}

TEST_F(KitMessages, FocusRangeGoesToTheExtension)
{
    Script sm, sa;
    HWND m = makeMain(&sm, 0);
    HWND a = makeCtrl(m, &sa, 1);
    ext().focusAnswer = 5;
    EXPECT_EQ(5, SendMessage(m, MSG_GETFOCUSRECT, 0, 0));
    EXPECT_EQ(5, SendMessage(a, 415, 0, 0));
    EXPECT_EQ(0, SendMessage(a, 416, 0, 0));
    ASSERT_EQ(2u, focusCalls().size());
    EXPECT_EQ(m, focusCalls()[0].hwnd);
    EXPECT_EQ(a, focusCalls()[1].hwnd);
    EXPECT_EQ(415, focusCalls()[1].message);
}

TEST_F(KitMessages, NotifyParentGoesThroughTheNotifyList)
{
    Script sm, sa;
    HWND m = makeMain(&sm, 0);
    HWND a = makeCtrl(m, &sa, 12);
    ASSERT_EQ(0, PostMessage(m, kPing, 0, 0));
    kit_test_trace_start();
    EXPECT_EQ(0, NotifyParentEx(a, 12, 0xEF11, 0));
    EXPECT_EQ(0, kit_test_trace_count()) << "no wait";
    kit_test_pump();
    auto entries = tracedEntries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(MSG_COMMAND, entries[0].message) << "before the posted message";
    EXPECT_EQ(m, entries[0].hwnd);
    EXPECT_EQ(MAKELONG(12, 0xEF11), entries[0].wParam);
    EXPECT_EQ(LPARAM(a), entries[0].lParam);
}

TEST(KitMessageNames, NamesEveryNumber)
{
    struct Case {
        int number;
        const char* name;
    };
    for (Case c : {Case{MSG_PAINT, "MSG_PAINT"}, Case{MSG_COMMAND, "MSG_COMMAND"},
                   Case{MSG_SETFOCUSRECT, "MSG_SETFOCUSRECT"}, Case{MSG_QUIT, "MSG_QUIT"}, Case{MSG_USER, "MSG_USER+0"},
                   Case{2059, "MSG_USER+11"}, Case{0xEFE0, "MSG_USER+59360"}, Case{0x77, "MSG_0x0077"}})
        EXPECT_STREQ(c.name, Message2Str(c.number));
}

TEST(KitWords, MacrosSplitAndBuildWords)
{
    EXPECT_EQ(0x1234, LOWORD(MAKELONG(0x1234, 0xABCD)));
    EXPECT_EQ(0xABCD, HIWORD(MAKELONG(0x1234, 0xABCD)));
    EXPECT_EQ(-2, LOSWORD(MAKELONG(-2, 5)));
    EXPECT_EQ(-300, HISWORD(MAKELONG(7, -300)));
    EXPECT_EQ(sizeof(void*), sizeof(WPARAM));
    EXPECT_EQ(sizeof(void*), sizeof(LPARAM));
    EXPECT_EQ(sizeof(void*), sizeof(DWORD_PTR));
    EXPECT_EQ(HWND(-1), HWND_INVALID);
}

}  // namespace
