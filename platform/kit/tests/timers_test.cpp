// Timers against the manual test clock.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

#include <thread>

using namespace kittest;

namespace {

struct Fired {
    HWND hwnd;
    WPARAM id;
    LPARAM tick;
    bool operator==(const Fired& o) const { return hwnd == o.hwnd && id == o.id && tick == o.tick; }
};

class KitTimers : public KitFixture {
protected:
    // Advances the clock one tick at a time, pumping after each.
    std::vector<Fired> run(unsigned ticks)
    {
        std::vector<Fired> out;
        for (unsigned i = 0; i < ticks; ++i) {
            kit_test_advance_ticks(1);
            collect(out);
        }
        return out;
    }
    void collect(std::vector<Fired>& out)
    {
        MSG msg;
        while (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
            if (msg.message == MSG_TIMER)
                out.push_back(Fired{msg.hwnd, msg.wParam, msg.lParam});
            DispatchMessage(&msg);
        }
    }
};

TEST_F(KitTimers, TimerFiresAtItsRate)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    unsigned start = GetTickCount();
    ASSERT_TRUE(SetTimer(m, 7, 5));
    EXPECT_TRUE(IsTimerInstalled(m, 7));
    std::vector<Fired> fired = run(20);
    std::vector<Fired> expected;
    for (unsigned k = 1; k <= 4; ++k)
        expected.push_back(Fired{m, 7, LPARAM(start + 5 * k)});
    EXPECT_EQ(expected, fired);
    EXPECT_EQ(start + 20, GetTickCount());
}

TEST_F(KitTimers, MissedExpiriesComeAsOneMessage)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    unsigned start = GetTickCount();
    ASSERT_TRUE(SetTimer(m, 1, 5));
    kit_test_advance_ticks(23);
    std::vector<Fired> fired;
    collect(fired);
    EXPECT_EQ((std::vector<Fired>{Fired{m, 1, LPARAM(start + 20)}}), fired);
    // The rate goes on from the last expiry.
    EXPECT_EQ(std::vector<Fired>{}, run(1));
    EXPECT_EQ((std::vector<Fired>{Fired{m, 1, LPARAM(start + 25)}}), run(1));
}

TEST_F(KitTimers, SettingAgainRestartsWithTheNewSpeed)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    unsigned start = GetTickCount();
    ASSERT_TRUE(SetTimer(m, 1, 10));
    EXPECT_TRUE(run(5).empty());
    ASSERT_TRUE(SetTimer(m, 1, 3));
    EXPECT_EQ((std::vector<Fired>{Fired{m, 1, LPARAM(start + 8)}, Fired{m, 1, LPARAM(start + 11)}}), run(6));
}

TEST_F(KitTimers, KillAndQueriesAndRefusedSpeeds)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    EXPECT_FALSE(SetTimer(m, 1, 0));
    EXPECT_FALSE(SetTimer(m, 1, -3));
    EXPECT_FALSE(IsTimerInstalled(m, 1));
    ASSERT_TRUE(SetTimer(m, 1, 2));
    ASSERT_TRUE(SetTimer(m, 2, 2));
    EXPECT_FALSE(KillTimer(m, 99)) << "unknown id is harmless";
    EXPECT_TRUE(KillTimer(m, 1));
    EXPECT_FALSE(KillTimer(m, 1));
    EXPECT_FALSE(IsTimerInstalled(m, 1));
    EXPECT_TRUE(IsTimerInstalled(m, 2));
    std::vector<Fired> fired = run(2);
    ASSERT_EQ(1u, fired.size());
    EXPECT_EQ(WPARAM(2), fired[0].id);
}

TEST_F(KitTimers, TimersDieWithTheirWindow)
{
    Script sm, sa, sb;
    HWND m = makeMain(&sm, 0);
    HWND a = makeCtrl(m, &sa, 1);
    HWND b = makeCtrl(m, &sb, 2);
    ASSERT_TRUE(SetTimer(a, 1033, 2));
    ASSERT_TRUE(SetTimer(b, 1033, 2));
    ASSERT_TRUE(SetTimer(m, 1, 2));
    kit_test_advance_ticks(2);  // a's expiry is due but not yet taken
    ASSERT_TRUE(DestroyWindow(a));
    EXPECT_FALSE(IsTimerInstalled(a, 1033));
    std::vector<Fired> fired;
    collect(fired);
    EXPECT_THAT(fired,
                ::testing::UnorderedElementsAre(::testing::Field(&Fired::hwnd, b), ::testing::Field(&Fired::hwnd, m)));
    ASSERT_TRUE(DestroyMainWindow(m));
    EXPECT_TRUE(run(10).empty()) << "the main window's and its control's timers went too";
}

TEST_F(KitTimers, HandlerMayKillAndSetTimers)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    sm.before = [](HWND h, int msg, WPARAM id, LPARAM) {
        if (msg != MSG_TIMER || id != 1)
            return;
        KillTimer(h, 1);
        SetTimer(h, 2, 4);
    };
    unsigned start = GetTickCount();
    ASSERT_TRUE(SetTimer(m, 1, 3));
    EXPECT_EQ((std::vector<Fired>{Fired{m, 1, LPARAM(start + 3)}, Fired{m, 2, LPARAM(start + 7)},
                                  Fired{m, 2, LPARAM(start + 11)}}),
              run(12));
    EXPECT_FALSE(IsTimerInstalled(m, 1));
}

TEST_F(KitTimers, WaitingThreadWakesWhenTheClockMoves)
{
    Script sm;
    HWND m = makeMain(&sm, 0);
    ASSERT_TRUE(SetTimer(m, 4, 3));
    std::thread ticker([] {
        for (int i = 0; i < 3; ++i)
            kit_test_advance_ticks(1);
    });
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, m));
    EXPECT_EQ(MSG_TIMER, msg.message);
    EXPECT_EQ(WPARAM(4), msg.wParam);
    ticker.join();
}

}  // namespace
