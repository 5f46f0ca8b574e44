// Invalid regions and the paint messages the queue hands out.
#include "platform/kit/src/Internal.h"
#include "platform/kit/tests/support/KitFixture.h"
#include "platform/kit/tests/support/RectCompare.h"

#include <gmock/gmock.h>

using namespace kittest;

namespace {

// Marks parts of windows invalid, runs the queue and compares the paint messages that come out, in
// order, with what is expected. A typical test invalidates first and then traces a pump or a
// single direct call, with the trace cut down to the four messages listed here. Beside the trace,
// a hook in the window scripts stores the bounds of the region a paint carries, in client
// coordinates. A test that installs its own hook on a script gives up that recording for it.
const std::vector<int> kPaintMsgs = {MSG_NCPAINT, MSG_PAINT, MSG_ERASEBKGND, MSG_ERASEDESKTOP};

// Main window (0, 0)-(400, 300) with controls A (10, 10)-(110, 60) and
// B (10, 70)-(110, 120), all shown and painted once.
class KitPaint : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        for (Script* s : {&sm, &sa, &sb})
            s->before = [this](HWND h, int msg, WPARAM, LPARAM l) {
                // A paint sent with a zero lParam carries no region and is passed over. The bounds
                // are copied, so tests can compare them after the message is done.
                if (msg == MSG_PAINT && l)
                    bounds[h] = reinterpret_cast<const CLIPRGN*>(l)->rcBound;
            };
        m = makeMain(&sm, WS_VISIBLE);
        a = makeCtrl(m, &sa, 1, WS_VISIBLE, RECT{10, 10, 110, 60});
        b = makeCtrl(m, &sb, 2, WS_VISIBLE, RECT{10, 70, 110, 120});
        kit_test_pump();
        // Forgets the first paints, so an entry found later comes from the test. A window not
        // painted since then reads as an all-zero rectangle.
        bounds.clear();
    }
    std::vector<Ev> pumpTraced()
    {
        kit_test_trace_start();
        kit_test_pump();
        kit_test_trace_stop();
        return traced(kPaintMsgs);
    }
    Script sm, sa, sb;
    HWND m = 0, a = 0, b = 0;
    std::map<HWND, RECT> bounds;
};

TEST_F(KitPaint, QueuedPaintIsValidatedEvenWithoutBeginPaint)
{
    // The script answers the paint and nothing in this test calls BeginPaint, so handing out the
    // queued message has to be what validates the region.
    sm.answers[MSG_PAINT] = 0;
    ASSERT_TRUE(InvalidateRect(m, nullptr, TRUE));
    EXPECT_THAT(pumpTraced(), ::testing::Contains(Ev{m, MSG_PAINT}));
    EXPECT_EQ(0, kit_test_pump()) << "no paint loop";
}

TEST_F(KitPaint, APendingRegionIsFoundUntilPaintedAndGoesWithItsWindow)
{
    // Reads the flag without checking the lookup for null, so it is for live windows only.
    const auto pending = [](HWND h) { return kit::findLive(h)->paintPending.load(); };
    const int idle = kit::paintPendingCount();
    for (HWND h : {m, a, b})
        EXPECT_FALSE(pending(h));

    const auto inTree = [](HWND h) { return kit::findLive(h)->pendingInTree.load(); };
    ASSERT_TRUE(InvalidateRect(a, nullptr, FALSE));
    EXPECT_TRUE(pending(a));
    EXPECT_EQ(idle + 1, kit::paintPendingCount());
    EXPECT_EQ(1, inTree(m)) << "counted in the parent's tree";
    EXPECT_EQ(0, inTree(b));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{a, MSG_PAINT}));
    EXPECT_FALSE(pending(a));
    EXPECT_EQ(idle, kit::paintPendingCount());

    // Hidden before its paint: kept, not handed out, painted once shown.
    ASSERT_TRUE(InvalidateRect(b, nullptr, FALSE));
    ShowWindow(b, SW_HIDE);
    EXPECT_THAT(pumpTraced(), ::testing::Not(::testing::Contains(Ev{b, MSG_PAINT})));
    EXPECT_TRUE(pending(b));
    ShowWindow(b, SW_SHOW);
    EXPECT_THAT(pumpTraced(), ::testing::Contains(Ev{b, MSG_PAINT}));
    EXPECT_FALSE(pending(b));

    // A window destroyed with its region pending leaves nothing counted.
    ASSERT_TRUE(InvalidateRect(a, nullptr, FALSE));
    ASSERT_TRUE(InvalidateRect(b, nullptr, FALSE));
    EXPECT_EQ(idle + 2, kit::paintPendingCount());
    // Neither region has been painted, so destruction must take both out of the overall count and
    // out of the parent's.
    DestroyWindow(a);
    DestroyWindow(b);
    kit_test_pump();
    EXPECT_EQ(idle, kit::paintPendingCount());
    EXPECT_EQ(0, inTree(m));
}

TEST_F(KitPaint, BeginPaintErasesOnlyWhenAsked)
{
    RECT rc{20, 150, 60, 180};
    ASSERT_TRUE(InvalidateRect(m, &rc, FALSE));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}));
    EXPECT_TRUE(same(rc, bounds[m]));

    ASSERT_TRUE(InvalidateRect(m, &rc, TRUE));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}, Ev{m, MSG_ERASEBKGND}));
    auto entries = tracedEntries();
    auto erase = std::find_if(entries.begin(), entries.end(),
                              [](const KIT_TRACE_ENTRY& e) { return e.message == MSG_ERASEBKGND; });
    EXPECT_NE(WPARAM(0), erase->wParam) << "the paint context";
    // The rectangle is the kit's; read it while it is handed out.
    RECT seen{};
    sm.before = [&](HWND, int msg, WPARAM, LPARAM l) {
        if (msg == MSG_ERASEBKGND)
            seen = *reinterpret_cast<const RECT*>(l);
    };
    InvalidateRect(m, &rc, TRUE);
    kit_test_pump();
    EXPECT_TRUE(same(rc, seen));
}

TEST_F(KitPaint, InvalidationDuringAPaintWaitsForTheNextOne)
{
    int paints = 0;
    sm.answers[MSG_PAINT] = 0;  // paints itself, as a window that draws does
    sm.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg != MSG_PAINT)
            return;
        // Only the first paint invalidates again; doing so each time would never let the pump
        // finish. The new area, rows 200 to 209, lies outside the one being painted, rows 150 to
        // 159, and EndPaint must leave it pending. A total of one paint would mean it was lost.
        if (++paints == 1) {
            HDC hdc = BeginPaint(h);
            RECT again{0, 200, 10, 210};
            InvalidateRect(h, &again, FALSE);
            EndPaint(h, hdc);
        }
    };
    RECT rc{0, 150, 10, 160};
    InvalidateRect(m, &rc, FALSE);
    kit_test_pump();
    EXPECT_EQ(2, paints);
}

TEST_F(KitPaint, ABeginPaintNestedInAPaintDrawsOverTheSameRegion)
{
    // A window object begins painting, then hands the message to the window's
    // own procedure, which begins painting again inside it. A paint sent
    // inside that one takes a region of its own.
    std::vector<std::vector<RECT>> seen;  // per paint: the bounds of each BeginPaint
    int erases = 0, depth = 0;
    sm.answers[MSG_PAINT] = 0;
    sm.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == MSG_ERASEBKGND)
            ++erases;
        if (msg != MSG_PAINT)
            return;
        // An index and not a reference, because the nested paint appends to seen and may move its
        // elements.
        size_t mine = seen.size();
        seen.emplace_back();
        ++depth;
        auto begin = [&] {
            HDC hdc = BeginPaint(h);
            RECT rc{};
            GetBoundsRect(hdc, &rc);
            seen[mine].push_back(rc);
            return hdc;
        };
        HDC first = begin();
        HDC second = begin();
        // The outer paint alone sends another, which ends the recursion. After that one returns,
        // begin must again give the outer region, (20, 150)-(60, 170), so the outer list gets
        // three entries and the inner one two.
        if (depth == 1) {
            RECT more{100, 100, 120, 130};
            InvalidateRect(h, &more, FALSE);
            SendMessage(h, MSG_PAINT, 0, 0);
            EndPaint(h, begin());
        }
        EndPaint(h, second);
        EndPaint(h, first);
        --depth;
    };
    RECT rc{20, 150, 60, 170};
    InvalidateRect(m, &rc, TRUE);
    kit_test_pump();
    ASSERT_EQ(2u, seen.size());
    ASSERT_EQ(3u, seen[0].size());
    for (const RECT& r : seen[0])
        EXPECT_TRUE(same(rc, r));
    ASSERT_EQ(2u, seen[1].size());
    for (const RECT& r : seen[1])
        EXPECT_TRUE(same(RECT{100, 100, 120, 130}, r));
    // Five BeginPaint calls, one erase: the outer region asked for it once, and the added one,
    // invalidated with FALSE, not at all.
    EXPECT_EQ(1, erases);
}

TEST_F(KitPaint, InvalidationReachesTheVisibleChildrenUnderTheArea)
{
    RECT rc{0, 0, 50, 50};
    ASSERT_TRUE(InvalidateRect(m, &rc, FALSE));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}, Ev{a, MSG_PAINT}));
    EXPECT_TRUE(same(RECT{0, 0, 50, 50}, bounds[m]));
    // Shifted by the child's origin the area is (-10, -10)-(40, 40), then cut at the child's edge.
    // B starts at row 70 and is not reached.
    EXPECT_TRUE(same(RECT{0, 0, 40, 40}, bounds[a])) << "in the child's client coordinates";

    ShowWindow(a, SW_HIDE);
    kit_test_pump();
    InvalidateRect(m, &rc, FALSE);
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}));
    EXPECT_TRUE(InvalidateRect(a, nullptr, TRUE)) << "a hidden window takes nothing";
    EXPECT_EQ(0, kit_test_pump());
}

TEST_F(KitPaint, FramePartMarksOnlyTheNonClientArea)
{
    Script sc;
    HWND c = makeCtrl(m, &sc, 3, WS_VISIBLE | WS_BORDER, RECT{200, 10, 300, 60});
    kit_test_pump();
    // One row high, at the very top of the control, so it meets the border and no part of the
    // client area.
    RECT frameOnly{200, 10, 300, 11};
    InvalidateRect(m, &frameOnly, FALSE);
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}, Ev{c, MSG_NCPAINT}));
}

TEST_F(KitPaint, TransparentControlRepaintsThroughItsParent)
{
    IncludeWindowExStyle(a, WS_EX_TRANSPARENT);
    ASSERT_TRUE(InvalidateRect(a, nullptr, FALSE));
    // The parent comes first so that the control draws over a fresh background, and both erase
    // although FALSE was passed. B lies outside the area and is left alone.
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}, Ev{m, MSG_ERASEBKGND}, Ev{a, MSG_PAINT},
                                                     Ev{a, MSG_ERASEBKGND}));
    EXPECT_TRUE(same(RECT{10, 10, 110, 60}, bounds[m]));
}

TEST_F(KitPaint, UpdateWindowPaintsAtOnceAndLeavesChildrenToTheQueue)
{
    kit_test_trace_start();
    // No pump runs inside this trace, so these messages were sent directly; the children show up
    // only in the pump that follows.
    ASSERT_TRUE(UpdateWindow(m, TRUE));
    kit_test_trace_stop();
    EXPECT_THAT(traced(kPaintMsgs),
                ::testing::ElementsAre(Ev{m, MSG_NCPAINT}, Ev{m, MSG_PAINT}, Ev{m, MSG_ERASEBKGND}));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{a, MSG_PAINT}, Ev{a, MSG_ERASEBKGND}, Ev{b, MSG_PAINT},
                                                     Ev{b, MSG_ERASEBKGND}));
}

// What the control draws at once must not be erased by its parent later.
TEST_F(KitPaint, UpdateWindowOfATransparentControlPaintsItsParentFirst)
{
    IncludeWindowExStyle(a, WS_EX_TRANSPARENT);
    kit_test_trace_start();
    ASSERT_TRUE(UpdateWindow(a, FALSE));
    kit_test_trace_stop();
    EXPECT_THAT(traced(kPaintMsgs), ::testing::ElementsAre(Ev{a, MSG_NCPAINT}, Ev{m, MSG_PAINT}, Ev{m, MSG_ERASEBKGND},
                                                           Ev{a, MSG_PAINT}, Ev{a, MSG_ERASEBKGND}));
    EXPECT_THAT(pumpTraced(), ::testing::IsEmpty()) << "nothing left to erase over the control";
}

TEST_F(KitPaint, BeginPaintOutsideAPaintLeavesTheRegion)
{
    InvalidateRect(m, nullptr, TRUE);
    kit_test_trace_start();
    HDC hdc = BeginPaint(m);
    ASSERT_NE(HDC(0), hdc);
    EXPECT_TRUE(EndPaint(m, hdc));
    EXPECT_EQ(0, kit_test_trace_count()) << "no erase outside a paint";
    MSG msg;
    ASSERT_TRUE(PeekMessageEx(&msg, m, MSG_PAINT, MSG_PAINT, FALSE, PM_NOREMOVE));
    EXPECT_EQ(m, msg.hwnd);
}

TEST_F(KitPaint, ExtensionAddsWithoutCascadeAndNothingOnceDestroying)
{
    // A null rectangle covers the controls too, yet only the window itself is painted;
    // InvalidateRect would have reached them.
    ASSERT_TRUE(kit_AddInvalidRect(m, nullptr, FALSE));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}));
    // Starts as TRUE, so the check also fails if the hook never ran.
    BOOL addedWhileDestroying = TRUE;
    sa.before = [&](HWND h, int msg, WPARAM, LPARAM) {
        if (msg == kDestroying)
            addedWhileDestroying = kit_AddInvalidRect(h, nullptr, TRUE);
    };
    ASSERT_TRUE(DestroyWindow(a));
    EXPECT_FALSE(addedWhileDestroying);
}

TEST_F(KitPaint, HiddenMainWindowUncoversTheOneBelowAndTheDesktop)
{
    Script s2;
    s2.before = sm.before;
    // Lies over the first window but below its controls, which end at row 120, so only the first
    // window has something to repaint.
    HWND top = makeMain(&s2, WS_VISIBLE, RECT{50, 150, 150, 250}, "top");
    kit_test_pump();
    bounds.clear();
    ASSERT_TRUE(ShowWindow(top, SW_HIDE));
    EXPECT_THAT(pumpTraced(), ::testing::ElementsAre(Ev{m, MSG_PAINT}, Ev{m, MSG_ERASEBKGND}));
    EXPECT_TRUE(same(RECT{50, 150, 150, 250}, bounds[m]));

    RECT erased{};
    kit_test_trace_start();
    ASSERT_TRUE(ShowWindow(m, SW_HIDE));
    MSG msg;
    // No other main window is left to uncover, so the desktop takes the erase. The message is
    // fetched by hand because the rectangle behind lParam is read before the dispatch.
    ASSERT_TRUE(PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE));
    EXPECT_EQ(HWND_DESKTOP, msg.hwnd);
    ASSERT_EQ(MSG_ERASEDESKTOP, msg.message);
    erased = *reinterpret_cast<const RECT*>(msg.lParam);
    EXPECT_TRUE(same(RECT{0, 0, 400, 300}, erased));
    EXPECT_EQ(0, DispatchMessage(&msg));
}

TEST_F(KitPaint, NewCaptionAndFontRepaint)
{
    ASSERT_TRUE(SetWindowCaption(a, "new"));
    EXPECT_STREQ("new", GetWindowCaption(a));
    EXPECT_THAT(pumpTraced(), ::testing::Contains(Ev{a, MSG_PAINT}));
    // The value is just a non-null address that the test itself never reads through; setting it is
    // what must mark the control for repaint.
    SetWindowFont(b, reinterpret_cast<PLOGFONT>(uintptr_t(0x40)));
    EXPECT_THAT(pumpTraced(), ::testing::Contains(Ev{b, MSG_PAINT}));
}

}  // namespace
