// Window services: show and hide, visibility marks, captions, enabling,
// result saving, the child lookup, popup notifications, test reports, the
// default colours and the message helpers from another thread.
#include "gui/framework/tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

using namespace fwtest;
using guitest::Ev;
using guitest::traced;

namespace {

const std::vector<int> kRepaint = {MSG_NCPAINT, MSG_PAINT, MSG_ERASEBKGND, MSG_SHOWWINDOW, MSG_KILLFOCUS};

class Services : public FrameTest {
protected:
    void SetUp() override
    {
        // The base opens the frame and sets up the framework, which the main window needs before
        // it can be created.
        FrameTest::SetUp();
        m_main = new CTestMain("main");
        ASSERT_EQ(1, m_main->createWindow(0, 0, 400, 300, 1, nullptr, WS_VISIBLE, 0));
        pump();
        m_frame->events.clear();  // its first paint
    }
    void TearDown() override
    {
        // The main window goes first, because the base's TearDown deletes the frame and then
        // leaves the framework.
        delete m_main;
        FrameTest::TearDown();
    }
    // The deliveries the block makes, after the queue was emptied.
    std::vector<KIT_TRACE_ENTRY> entriesOf(const std::function<void()>& block)
    {
        // Messages still queued from earlier steps are delivered before the trace starts, so they
        // are not counted as the block's. What the block only posts is missing from the result
        // unless the block pumps too.
        pump();
        kit_test_trace_start();
        block();
        kit_test_trace_stop();
        std::vector<KIT_TRACE_ENTRY> out;
        KIT_TRACE_ENTRY e;
        // Entries are read by index until the first one that does not exist, so a block that
        // delivers nothing gives an empty vector.
        for (int i = 0; kit_test_trace_get(i, &e); ++i)
            out.push_back(e);
        return out;
    }
    static int count(const std::vector<KIT_TRACE_ENTRY>& es, int message)
    {
        int n = 0;
        for (const auto& e : es)
            n += e.message == message ? 1 : 0;
        return n;
    }
    CTestMain* m_main = nullptr;
};

// The address of an object, for use after the object has gone.
CWnd* staleOf(CWnd* w)
{
    // Going through a volatile integer keeps the compiler from tying the result to the object and
    // reasoning about its lifetime. Call it before the delete; the result serves as an address to
    // pass on, not to dereference.
    volatile uintptr_t bits = reinterpret_cast<uintptr_t>(w);
    return reinterpret_cast<CWnd*>(bits);
}

TEST_F(Services, ShowCommands)
{
    // Created with style 0 instead of WS_VISIBLE, so the first show is a real change.
    CTestCtrl* c = addChild(m_main, "c", 1, RECT{10, 10, 60, 40}, 0);
    ASSERT_NE(nullptr, c);
    auto es = entriesOf([&] { EXPECT_EQ(1, c->showWindow(256, 0)); });
    ASSERT_EQ(1, count(es, MSG_SHOWWINDOW));
    for (const auto& e : es) {
        if (e.message == MSG_SHOWWINDOW) {
            EXPECT_EQ(WPARAM(SW_SHOW), e.wParam) << "the kit is called with 16";
        }
    }
    EXPECT_EQ(1, c->isWindowVisible(1));

    es = entriesOf([&] { EXPECT_EQ(0, c->showWindow(5, 0)); });
    EXPECT_TRUE(es.empty()) << "an unknown command touches nothing";
    EXPECT_EQ(1, c->isWindowVisible(0));

    ASSERT_EQ(1, c->showWindow(SW_HIDE, 0));
    // The first hide above is a change; this second one still reports 1 but delivers nothing, even
    // with the synchronous flag.
    es = entriesOf([&] { EXPECT_EQ(1, c->showWindow(SW_HIDE, 1)); });
    EXPECT_TRUE(es.empty()) << "already hidden: nothing to do";

    // Synchronous: painted before the call returns, nothing left for the queue.
    es = entriesOf([&] { EXPECT_EQ(1, c->showWindow(SW_SHOW, 1)); });
    EXPECT_EQ(1, count(es, MSG_PAINT));
    // A result of 0 from the pump means it found nothing to deliver, so the one paint counted
    // above was the whole repaint.
    EXPECT_EQ(0, kit_test_pump());
    CWnd none("none");
    EXPECT_EQ(0, none.showWindow(SW_SHOW, 0));
}

TEST_F(Services, MarkingTheFocusedControlHiddenClearsTheFocusAndPaintsNothing)
{
    CTestCtrl* c = addChild(m_main, "c", 1, RECT{10, 10, 60, 40});
    // The control has to hold the focus first, otherwise the null focus child below would prove
    // nothing.
    ASSERT_EQ(1, m_main->setFocusChild(c));
    EXPECT_EQ(c, m_main->getFocusChild());
    auto es = entriesOf([&] { EXPECT_EQ(1, c->markWindowVisible(0)); });
    EXPECT_EQ(nullptr, m_main->getFocusChild());
    // Counts cannot be negative, so a sum of 0 means that none of the three messages came.
    EXPECT_EQ(0, count(es, MSG_PAINT) + count(es, MSG_ERASEBKGND) + count(es, MSG_NCPAINT));
    EXPECT_EQ(0, c->isWindowVisible(0));
    EXPECT_EQ(0, kit_test_pump()) << "nothing queued either";
    // The result tells whether the mark changed: 1 for hiding a visible control, 0 for hiding it
    // again, 1 for showing it.
    EXPECT_EQ(0, c->markWindowVisible(0)) << "already so";
    EXPECT_EQ(1, c->markWindowVisible(1));
    EXPECT_EQ(0, m_main->markWindowVisible(0)) << "only controls";
}

TEST_F(Services, CaptionsFitTheBufferWithTheirZero)
{
    CTestCtrl* c = addChild(m_main, "c", 1, RECT{10, 10, 60, 40});
    char buf[256];
    // The filling makes a missing terminator visible. With a size of 1 there is room for the zero
    // alone, so "hello" comes back as an empty string and the call still succeeds.
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(0, c->setCaption("hello"));
    EXPECT_EQ(0, c->getCaption(buf, 1));
    EXPECT_STREQ("", buf);
    const std::string longest(255, 'a');
    ASSERT_EQ(0, c->setCaption(longest.c_str()));
    EXPECT_EQ(255, c->getCaptionSize());
    EXPECT_EQ(0, c->getCaption(buf, 256));
    EXPECT_EQ(longest, buf) << "255 characters in 256 bytes";
    EXPECT_EQ(-1, c->getCaption(nullptr, 10));
    EXPECT_EQ(-1, c->getCaption(buf, 0));
    // The copy belongs to the caller and is released with free(), not delete.
    char* dup = c->dupCaption();
    ASSERT_NE(nullptr, dup);
    EXPECT_EQ(longest, dup);
    std::free(dup);
    EXPECT_EQ(-1, c->setCaption(nullptr));
    // At this point buf still holds the 255 characters from above, so finding it empty afterwards
    // shows that the failing call cleared it.
    CWnd none("none");
    EXPECT_EQ(-1, none.getCaption(buf, 10));
    EXPECT_STREQ("", buf) << "emptied before the window check";
}

TEST_F(Services, EnablingAnEnabledWindowRepaintsNothing)
{
    CTestCtrl* c = addChild(m_main, "c", 1, RECT{10, 10, 60, 40});
    // Both calls return 1, so the result does not tell whether anything changed; only the trace
    // does.
    auto es = entriesOf([&] { EXPECT_EQ(1, c->enableWindow(1)); });
    EXPECT_TRUE(es.empty());
    es = entriesOf([&] { EXPECT_EQ(1, c->enableWindow(0)); });
    EXPECT_EQ(1, count(es, MSG_PAINT)) << "a change repaints";
    EXPECT_TRUE(c->getWindowStyle() & WS_DISABLED);
}

TEST_F(Services, TwoPendingSavesShareTheOneNameAndALongNameIsRefused)
{
    // Both saves are posted before the queue runs. Each keeps its own type, but the name is read
    // on delivery, so the first save arrives with the second one's name. Pumping between the two
    // calls would keep "first".
    EXPECT_EQ(0, m_main->saveResult(1, "first"));
    EXPECT_EQ(0, m_main->saveResult(2, "second"));
    pump();
    EXPECT_EQ((std::vector<std::string>{"save 1 second", "save 2 second"}), m_frame->events);
    m_frame->events.clear();
    const std::string tooLong(256, 'n');
    // 256 characters are refused and 255 are accepted, the same limit as a 256 byte buffer with
    // its zero. The refused call must also leave no message behind, which the next pump shows by
    // delivering save 4 alone.
    EXPECT_EQ(-1, m_main->saveResult(3, tooLong.c_str()));
    const std::string fits(255, 'f');
    // A null name is accepted and reaches the frame as an empty string.
    EXPECT_EQ(0, m_main->saveResult(4, nullptr));
    pump();
    EXPECT_EQ((std::vector<std::string>{"save 4 "}), m_frame->events) << "nothing posted for the long name";
    m_frame->events.clear();
    EXPECT_EQ(0, m_main->saveResult(5, fits.c_str()));
    pump();
    EXPECT_EQ((std::vector<std::string>{"save 5 " + fits}), m_frame->events);
}

TEST_F(Services, GetChildTakesTheFirstOfSharedIdsAndSkipsWindowsWithoutObject)
{
    // The bare window has the same id and is created before the others. It has no window object,
    // so the lookup has to pass over it and go on to the first child that has one.
    CreateWindowEx("static", "bare", WS_VISIBLE, 0, 7, 0, 0, 10, 10, m_main->getHwnd(), 0);
    CTestCtrl* first = addChild(m_main, "first", 7, RECT{10, 10, 60, 40});
    CTestCtrl* second = addChild(m_main, "second", 7, RECT{70, 10, 120, 40});
    EXPECT_EQ(first, m_main->getChild(7));
    EXPECT_NE(second, m_main->getChild(7));
    EXPECT_EQ(nullptr, m_main->getChild(8));
    CWnd none("none");
    EXPECT_EQ(nullptr, none.getChild(7));
}

TEST_F(Services, NotificationsGoOnlyToALiveOwner)
{
    auto* owner = new COwner("owner");
    ASSERT_EQ(1, owner->createWindow(0, 0, 10, 10, 2, nullptr, 0, 0));
    EXPECT_EQ(0, m_main->notifyPopupClosed(owner, 9, 3));
    // The id is cut to its low 16 bits on the way: 70000 - 65536 = 4464, which is what the owner
    // records.
    EXPECT_EQ(0, m_main->notifyPopupOpening(owner, 70000));  // 16 bits travel
    EXPECT_EQ((std::vector<std::string>{"owner:closed 9 3", "owner:opening 4464"}), calls());
    // The address is taken while the owner lives. After the delete it must be recognised as dead
    // without being read, so the call returns -1 and the trace stays empty.
    CWnd* stale = staleOf(owner);
    delete owner;
    calls().clear();
    auto es = entriesOf([&] { EXPECT_EQ(-1, m_main->notifyPopupClosed(stale, 9, 3)); });
    EXPECT_TRUE(es.empty()) << "nothing sent to a deleted owner";
    CWnd none("none");
    EXPECT_EQ(-1, none.notifyPopupOpened(m_main, 1)) << "needs its own window";
}

// Records the test reports it gets.
class CReportTarget : public CTestMain {
public:
    int onTestReport(int type, int port, void* data, int size) override
    {
        seen.push_back(std::to_string(type) + " " + std::to_string(port) + " " + (data ? "data" : "null") + " " +
                       std::to_string(size));
        // A fixed, unusual result lets the test see that the target's own answer comes back
        // through fwdTestReport().
        return 12;
    }
    std::vector<std::string> seen;
};

TEST_F(Services, TestReportsReachALiveTarget)
{
    auto* target = new CReportTarget;
    char data[3] = {};
    EXPECT_EQ(12, m_main->fwdTestReport(target, 1, 2, nullptr, 0)) << "size 0 without data";
    EXPECT_EQ(12, m_main->fwdTestReport(target, 3, 4, data, 3));
    // A null pointer is accepted only with size 0. This call claims one byte without data and is
    // refused before the target sees it, so seen holds two entries.
    EXPECT_EQ(-1, m_main->fwdTestReport(target, 5, 6, nullptr, 1));
    EXPECT_EQ((std::vector<std::string>{"1 2 null 0", "3 4 data 3"}), target->seen);
    CWnd* stale = staleOf(target);
    delete target;
    EXPECT_EQ(-1, m_main->fwdTestReport(stale, 1, 2, nullptr, 0));
}

TEST_F(Services, AControlWithoutParentTakesTheSchemesWindowColours)
{
    // The scheme is global. CTestFrame::init() fills it with defaults again for the next test's
    // frame, so these values do not stay.
    g_stUIScheme.wndBkColor = 0x1357;
    g_stUIScheme.wndFgColor = 0x2468;
    CTestCtrl lone("lone");
    gal_pixel n = 0, a = 0, d = 0;
    lone.getWndBkColors(&n, &a, &d);
    // Normal, active and disabled all take the one scheme colour, because there is no parent to
    // ask.
    EXPECT_EQ((std::vector<gal_pixel>{0x1357, 0x1357, 0x1357}), (std::vector<gal_pixel>{n, a, d}));
    lone.getWndFgColors(&n, &a, &d);
    EXPECT_EQ((std::vector<gal_pixel>{0x2468, 0x2468, 0x2468}), (std::vector<gal_pixel>{n, a, d}));

    m_main->setWindowBkColor(0x0F0F, 1, 0);
    m_main->setWindowFgColor(0x7777, 0, 1);
    // The child is created after the parent's colours are set and shows them both in its object
    // and in the kit's element colours. The highlighted text colour is not among those it takes
    // over.
    CTestCtrl* child = addChild(m_main, "child", 1, RECT{10, 10, 60, 40});
    EXPECT_EQ(0x0F0Fu, child->getWindowBkColor()) << "the parent's background";
    EXPECT_EQ(0x0F0Fu, GetWindowElementColorEx(child->getHwnd(), BKC_HILIGHT_NORMAL));
    EXPECT_EQ(0x7777u, child->getWindowFgColor());
    EXPECT_EQ(0x7777u, GetWindowElementColorEx(child->getHwnd(), FGC_CONTROL_DISABLED));
    EXPECT_NE(0x7777u, GetWindowElementColorEx(child->getHwnd(), FGC_HILIGHT_NORMAL));
}

// Counts a message another thread posts or sends.
class CCounting : public CTestMain {
public:
    int canHandleMiscMsg(int message) override
    {
        // A message has to be claimed here to reach onMiscMsg(); the others are left to the base
        // in both methods.
        return message == MSG_USER + 5 || CTestMain::canHandleMiscMsg(message);
    }
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != MSG_USER + 5)
            return CTestMain::onMiscMsg(message, wParam, lParam);
        threads.push_back(std::this_thread::get_id());
        // The answer depends on wParam, so the sender can tell that its own call was answered: 21
        // gives 42.
        return static_cast<int>(wParam) * 2;
    }
    std::vector<std::thread::id> threads;
};

TEST_F(Services, PostAndSendFromAWorkerThread)
{
    CCounting target;
    ASSERT_EQ(1, target.createWindow(0, 0, 10, 10, 3, nullptr, 0, 0));
    // The starting values differ from the expected 0 and 42, so a call that never stored its
    // result would be noticed.
    std::atomic<int> posted{1}, sent{-2};
    std::thread worker([&] {
        posted = CWnd::postWndMessage(&target, MSG_USER + 5, 1, 0);
        sent = CWnd::sendWndMessage(&target, MSG_USER + 5, 21, 0);  // waits for the GUI thread
    });
    // Pump first, join second. The worker's send returns only once this thread has handled the
    // message, so joining before pumping would block both threads for good.
    ASSERT_TRUE(guitest::pumpUntil([&] { return target.threads.size() == 2; }));
    worker.join();
    EXPECT_EQ(0, posted.load());
    EXPECT_EQ(42, sent.load());
    EXPECT_EQ(std::this_thread::get_id(), target.threads[0]) << "handled on the GUI thread";
    EXPECT_EQ(std::this_thread::get_id(), target.threads[1]);
    CWnd none("none");
    EXPECT_EQ(-1, CWnd::postWndMessage(&none, MSG_USER + 5, 0, 0));
    EXPECT_EQ(-1, CWnd::sendWndMessage(nullptr, MSG_USER + 5, 0, 0));
}

TEST_F(Services, TreeAndStyles)
{
    auto* page = new CTestPage("page");
    ASSERT_EQ(1, page->createWindow(0, 0, 200, 200, 5, m_frame, WS_VISIBLE, 0));
    CTestCtrl* inner = addChild(page, "inner", 1, RECT{10, 10, 100, 100});
    CTestCtrl* deepest = addChild(inner, "deepest", 2, RECT{10, 10, 50, 50});
    // The search goes up through inner, which is a plain control, to the page. The page itself
    // does not count as its own parent page, and the frame above it is not a page.
    EXPECT_EQ(page, deepest->getParentPage());
    EXPECT_EQ(nullptr, page->getParentPage());
    EXPECT_EQ(1, deepest->includeWindowStyle(WS_TABSTOP));
    EXPECT_TRUE(deepest->getWindowStyle() & WS_TABSTOP);
    EXPECT_EQ(1, deepest->excludeWindowStyle(WS_TABSTOP));
    EXPECT_EQ(1, deepest->includeWindowExStyle(WS_EX_TRANSPARENT));
    EXPECT_EQ(static_cast<DWORD>(WS_EX_TRANSPARENT), deepest->getWindowExStyle());
    EXPECT_EQ(m_main, CWnd::getActiveWindow());
    EXPECT_EQ(1, CWnd::setActiveWindow(m_frame));
    EXPECT_EQ(m_frame, CWnd::getActiveWindow());
    EXPECT_EQ(0, CWnd::setActiveWindow(nullptr));
    // The timer is removed again within the test, and isTimerInstalled() is asked on both sides of
    // the removal.
    EXPECT_EQ(1, deepest->setTimer(9, 5));
    EXPECT_EQ(1, deepest->isTimerInstalled(9));
    EXPECT_EQ(1, deepest->killTimer(9));
    EXPECT_EQ(0, deepest->isTimerInstalled(9));
    CWnd none("none");
    EXPECT_EQ(0u, none.getWindowStyle());
    EXPECT_EQ(0, none.includeWindowStyle(WS_TABSTOP));
    EXPECT_EQ(FALSE, none.setTimer(1, 5)) << "the kit refuses the invalid handle";
    EXPECT_EQ(1, none.invalidateRect(nullptr, 1, 1));
    delete page;
}

TEST_F(Services, GotoPageAndRecreateArePosted)
{
    EXPECT_EQ(0, m_main->gotoPage(3, nullptr, 0, 1, 0, 0));
    // The page change is only posted, so the frame has no page 3 until the queue has run.
    EXPECT_EQ(nullptr, m_frame->getMainPage(3)) << "not yet";
    pump();
    EXPECT_NE(nullptr, m_frame->getMainPage(3));
    EXPECT_EQ(0, m_main->recreateChild(1));
    // Only the window is destroyed here. The frame object lives on, so the call can still be made
    // and fails with -1, and TearDown deletes the object later.
    m_frame->destroyWindow(0);
    EXPECT_EQ(-1, m_main->gotoPage(3, nullptr, 0, 1, 0, 0)) << "a frame without window";
}

}  // namespace
