// Focus inside a main window, key routing along it, and the active main window.
#include "platform/kit/tests/support/KitFixture.h"

#include <gmock/gmock.h>

using namespace kittest;

namespace {

const std::vector<int> kFocusMsgs = {MSG_SETFOCUS, MSG_KILLFOCUS};

// Main window M with two containers: P holding c1 and c2, Q holding d.
class KitFocus : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        // Each window is handed the address of its script, and tests fill in hooks and answers
        // after creation, so the scripts are members that live through the whole test body.
        m = makeMain(&sm);
        p = makeCtrl(m, &sp, 1, WS_VISIBLE, RECT{0, 0, 200, 100});
        c1 = makeCtrl(p, &s1, 11, WS_VISIBLE, RECT{0, 0, 50, 20});
        c2 = makeCtrl(p, &s2, 12, WS_VISIBLE, RECT{60, 0, 110, 20});
        q = makeCtrl(m, &sq, 2, WS_VISIBLE, RECT{0, 100, 200, 200});
        d = makeCtrl(q, &sd, 21, WS_VISIBLE, RECT{0, 0, 50, 20});
        kit_test_pump();
    }
    Script sm, sp, s1, s2, sq, sd;
    HWND m = 0, p = 0, c1 = 0, c2 = 0, q = 0, d = 0;
};

TEST_F(KitFocus, ChainIsSetFromTheDeepestLinkUpwards)
{
    // The hook reads p's link at the moment p receives MSG_SETFOCUS, which shows that the link to
    // c1 is stored before the message to p goes out.
    HWND focusOfPAtItsSetFocus = 0;
    sp.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_SETFOCUS)
            focusOfPAtItsSetFocus = GetFocusChild(h);
    };
    kit_test_trace_start();
    // The return value is the former focus child of the direct parent. p had none, so this is 0;
    // the move to c2 below returns c1.
    EXPECT_EQ(HWND(0), SetFocusChild(c1));
    EXPECT_THAT(traced(kFocusMsgs), ::testing::ElementsAre(Ev{c1, MSG_SETFOCUS}, Ev{p, MSG_SETFOCUS}));
    EXPECT_EQ(c1, focusOfPAtItsSetFocus);
    EXPECT_EQ(c1, GetFocusChild(p));
    EXPECT_EQ(p, GetFocusChild(m));

    // Only the link that changes sends anything.
    kit_test_trace_start();
    EXPECT_EQ(c1, SetFocusChild(c2));
    EXPECT_THAT(traced(kFocusMsgs), ::testing::ElementsAre(Ev{c1, MSG_KILLFOCUS}, Ev{c2, MSG_SETFOCUS}));

    kit_test_trace_start();
    // Two links change: q gains d, then m swaps p for q, and p is told before q. The result is 0
    // because q had no focus child, although m had one. c2 hears nothing.
    EXPECT_EQ(HWND(0), SetFocusChild(d));
    EXPECT_THAT(traced(kFocusMsgs),
                ::testing::ElementsAre(Ev{d, MSG_SETFOCUS}, Ev{p, MSG_KILLFOCUS}, Ev{q, MSG_SETFOCUS}));
    EXPECT_EQ(q, GetFocusChild(m));
    EXPECT_EQ(c2, GetFocusChild(p)) << "the left branch keeps its own link";

    kit_test_trace_start();
    EXPECT_EQ(d, SetFocusChild(d));
    EXPECT_EQ(0, kit_test_trace_count());
}

TEST_F(KitFocus, NullFocusClearsOneLevel)
{
    SetFocusChild(d);
    kit_test_trace_start();
    // The call returns the child that lost the link. The link from q to d lies one level lower and
    // stays, so d gets no message.
    EXPECT_EQ(q, SetNullFocus(m));
    EXPECT_THAT(traced(kFocusMsgs), ::testing::ElementsAre(Ev{q, MSG_KILLFOCUS}));
    EXPECT_EQ(HWND(0), GetFocusChild(m));
    EXPECT_EQ(d, GetFocusChild(q));
    EXPECT_EQ(HWND(0), SetNullFocus(m));
}

TEST_F(KitFocus, HidingTheFocusControlTakesItsFocusAway)
{
    SetFocusChild(c1);
    kit_test_trace_start();
    ASSERT_TRUE(ShowWindow(c1, SW_HIDE));
    EXPECT_THAT(traced({MSG_SETFOCUS, MSG_KILLFOCUS, MSG_SHOWWINDOW}),
                ::testing::ElementsAre(Ev{c1, MSG_KILLFOCUS}, Ev{c1, MSG_SHOWWINDOW}));
    // Hiding c1 clears the link in its direct parent; m still points to p.
    EXPECT_EQ(HWND(0), GetFocusChild(p));
    EXPECT_EQ(p, GetFocusChild(m));
}

TEST_F(KitFocus, SilentClearAndDestructionSendNoKillFocus)
{
    SetFocusChild(c1);
    kit_test_trace_start();
    kit_ClearActiveChildSilent(p);
    EXPECT_EQ(HWND(0), GetFocusChild(p));
    // p needs a focus child again so that the destruction has a link to clear. The trace restarts
    // afterwards because this call sends MSG_SETFOCUS itself.
    SetFocusChild(c2);
    kit_test_trace_start();
    ASSERT_TRUE(DestroyWindow(c2));
    EXPECT_THAT(traced(kFocusMsgs), ::testing::IsEmpty());
    EXPECT_EQ(HWND(0), GetFocusChild(p));
}

TEST_F(KitFocus, KeysFollowTheChainOfVisibleEnabledChildren)
{
    SetFocusChild(d);
    kit_test_trace_start();
    SendMessage(m, MSG_KEYDOWN, 28, 0);
    EXPECT_THAT(traced({MSG_KEYDOWN}),
                ::testing::ElementsAre(Ev{m, MSG_KEYDOWN}, Ev{q, MSG_KEYDOWN}, Ev{d, MSG_KEYDOWN}));
    EXPECT_TRUE(EnableWindow(d, FALSE)) << "it was enabled";
    EXPECT_FALSE(EnableWindow(d, FALSE)) << "now it was not";
    kit_test_trace_start();
    SendMessage(m, MSG_KEYUP, 28, 0);
    EXPECT_THAT(traced({MSG_KEYUP}), ::testing::ElementsAre(Ev{m, MSG_KEYUP}, Ev{q, MSG_KEYUP}));
    // A control that handles the key itself ends the chain.
    EnableWindow(d, TRUE);
    // The answer 3 from q keeps the key from d and comes back through m as the result of
    // SendMessage.
    sq.answers[MSG_KEYDOWN] = 3;
    kit_test_trace_start();
    EXPECT_EQ(3, SendMessage(m, MSG_KEYDOWN, 28, 0));
    EXPECT_THAT(traced({MSG_KEYDOWN}), ::testing::ElementsAre(Ev{m, MSG_KEYDOWN}, Ev{q, MSG_KEYDOWN}));
}

TEST_F(KitFocus, ActivationMovesBetweenMainWindows)
{
    Script s2m;
    EXPECT_EQ(m, GetActiveWindow());
    kit_test_trace_start();
    // Creating a visible main window activates it without a SetActiveWindow call. m gets both of
    // its messages before m2 gets its first.
    HWND m2 = makeMain(&s2m, WS_VISIBLE, RECT{50, 50, 150, 150}, "second");
    EXPECT_EQ(m2, GetActiveWindow());
    EXPECT_THAT(traced({MSG_NCACTIVATE, MSG_SETFOCUS, MSG_KILLFOCUS}),
                ::testing::ElementsAre(Ev{m, MSG_NCACTIVATE}, Ev{m, MSG_KILLFOCUS}, Ev{m2, MSG_NCACTIVATE},
                                       Ev{m2, MSG_SETFOCUS}));
    auto entries = tracedEntries();
    auto first = std::find_if(entries.begin(), entries.end(),
                              [](const KIT_TRACE_ENTRY& e) { return e.message == MSG_NCACTIVATE; });
    // Both windows receive MSG_NCACTIVATE, so wParam tells losing from gaining: the first entry is
    // m's, and 0 means deactivation.
    EXPECT_EQ(WPARAM(0), first->wParam);

    EXPECT_EQ(m2, SetActiveWindow(m));
    EXPECT_EQ(m, GetActiveWindow());
    EXPECT_EQ(m, SetActiveWindow(m)) << "no change, no message";

    // Hiding or destroying the active one activates the topmost visible one left.
    SetActiveWindow(m2);
    ASSERT_TRUE(ShowWindow(m2, SW_HIDE));
    EXPECT_EQ(m, GetActiveWindow());
    // Showing m2 makes it active again, which the next step relies on: the destruction has to hit
    // the active window to test the handover to m.
    ASSERT_TRUE(ShowWindow(m2, SW_SHOW));
    EXPECT_EQ(m2, GetActiveWindow());
    ASSERT_TRUE(DestroyMainWindow(m2));
    EXPECT_EQ(m, GetActiveWindow());
    ASSERT_TRUE(ShowWindow(m, SW_HIDE));
    EXPECT_EQ(HWND(0), GetActiveWindow());
}

}  // namespace
