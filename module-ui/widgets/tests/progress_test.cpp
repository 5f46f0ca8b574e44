// The progress parameters over the test frame: the value already set shows
// no box; an accepted write closes the box and then refreshes; a refused one
// closes it without a refresh; a dual widget votes once for both; a page
// whose widget's worker runs refuses to close until the worker has ended;
// and a widget deleted while its worker waits joins it before it goes.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDialog.h"
#include "module-ui/widgets/CConfigGridPage.h"
#include "module-ui/widgets/CProgressParameters.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace widgetstest;

namespace {

const char* const kHierarchyNames[] = {"SDH", "PDH", "OTN"};
const char* const kOnOff[] = {"Off", "On"};
// No entry stands at its own index, so a widget that took a list position for a value would end
// with another value than the one asked for.
const int32_t kOrder[] = {2, 0, 1};

// Refuses OTN; holds each vote until opened when told to.
class CGateRule : public CRule {
public:
    // Registers itself with the parameter, so m_rule must be declared after m_rx in the fixture.
    explicit CGateRule(CEnumParameter* p) : CRule("No OTN here"), m_p(p) { p->Register(this); }
    bool Vote(uint8_t group) override
    {
        // Counted before the lock is taken; the counter is atomic because the test reads it
        // without the mutex.
        ++votes;
        std::unique_lock<std::mutex> lock(m_mutex);
        voting = true;
        m_cv.notify_all();
        // Passes straight through unless hold is set. The wait gives up the mutex, so open() can
        // take it from the test's thread, but it has no time limit: a case that sets hold must
        // call open().
        m_cv.wait(lock, [this] { return !hold; });
        return m_p->ReadNew(group) != 2;
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hold = false;
        m_cv.notify_all();
    }
    void waitVoting()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return voting; });
    }
    bool hold = false;
    bool voting = false;
    std::atomic<int> votes{0};

private:
    CEnumParameter* m_p;
    std::mutex m_mutex;
    std::condition_variable m_cv;
};

// A page with a single row, which it owns: a widget handed to it must come from new and must not
// be deleted by the test.
class CPage : public CConfigGridPage {
public:
    explicit CPage(CGuiObject* w) : CConfigGridPage("Hierarchy"), m_pRow(w) { m_grid.SetParameters(&m_pRow, 1, 1); }
    ~CPage() override
    {
        // The window goes first, while the row it shows still exists.
        destroyWindow(0);
        delete m_pRow;
    }

private:
    CGuiObject* m_pRow;
};

class ProgressTest : public FrameFixture {
protected:
    // Null when no box is up, which is how the cases see that it has closed.
    CDialog* Box() { return m_frame->getPopupDialog(progress::POPUP_ID); }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }
    // Puts the widget on a page under the id 4002 and drops the commands of its creation, so that
    // a later taken() holds only what the change caused.
    template <class TWidget>
    void Show(TWidget* w)
    {
        m_page = new fwtest::CTestMain("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 400, 240, 41101, m_frame, WS_VISIBLE, 0));
        ASSERT_EQ(1, w->createWindow(0, 60, 300, 27, 4002, m_page));
        pump();
        taken();
    }
    void TearDown() override
    {
        // Null in the cases that build a CPage themselves and delete it on their own.
        if (m_page) {
            m_page->destroyWindow(0);
            delete m_page;
        }
        FrameFixture::TearDown();
    }

    // Deletes the widget's page while its worker waits for the transaction,
    // which a thread of the test holds until the deletion has asked the
    // worker to stop: the worker writes only once the widget is going.
    template <class TWidget, typename TValue>
    void DeleteWhileTheWorkerWaits(TWidget* w, TValue value)
    {
        auto* page = new CPage(w);
        ASSERT_EQ(1, page->createWindow(0, 0, 400, 240, 41102, m_frame, WS_VISIBLE, 0));
        pump();
        // Stays valid for the holder thread, although the page is deleted meanwhile: the deletion
        // waits for the worker, and the worker waits for the transaction, which is given up only
        // after the last look through this pointer.
        CThread* worker = w;
        std::mutex mutex;
        std::condition_variable cv;
        bool held = false, deleting = false, stopAsked = false;
        std::thread holder([&] {
            CWriteTransaction transaction(&m_manager, 0);
            // Taken after the transaction, so held is not announced before the transaction is
            // really in hand.
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            cv.notify_all();
            cv.wait(lock, [&] { return deleting; });
            lock.unlock();
            // Bounded, so that a deletion which never asks the worker to stop ends in a failed
            // check on stopAsked and not in a hang.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (worker->ShouldRun() && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopAsked = !worker->ShouldRun();
            transaction.Recover();
        });
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Without this wait the worker could get the transaction first and be done before the
            // deletion begins.
            cv.wait(lock, [&] { return held; });
        }
        w->setValue(value);
        pump();
        EXPECT_TRUE(w->isBusy());
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Must come before the delete: this thread then blocks until the worker ends, and the
            // holder would wait for the flag forever.
            deleting = true;
            cv.notify_all();
        }
        delete page;
        // stopAsked is a plain bool written by the holder, so it may be read only after the join.
        holder.join();
        EXPECT_TRUE(stopAsked);
        EXPECT_TRUE(PumpUntil([&] { return Box() == nullptr; }));
        taken();
    }

    fwtest::CTestMain* m_page = nullptr;
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CEnumParameter m_rx{&m_manager, 3, "RX:HIER", nullptr, nullptr, 0};
    CEnumParameter m_tx{&m_manager, 3, "TX:HIER", nullptr, nullptr, 0};
    CBoolParameter m_on{&m_manager, "ON", nullptr, false};
    CGateRule m_rule{&m_rx};
};

TEST_F(ProgressTest, TheValueAlreadySetShowsNoBox)
{
    CProgressEnumParameter w(&m_rx, "Hierarchy", kHierarchyNames, nullptr);
    Show(&w);
    // LEVEL of change is none: the parameter starts at 0, so the call succeeds without starting a
    // worker.
    EXPECT_TRUE(w.setValue(0));
    pump();
    EXPECT_EQ(nullptr, Box());
    EXPECT_FALSE(w.isBusy());
    EXPECT_TRUE(taken().empty());
}

TEST_F(ProgressTest, AnAcceptedChangeClosesTheBoxThenRefreshes)
{
    CProgressEnumParameter w(&m_rx, "Hierarchy", kHierarchyNames, nullptr);
    Show(&w);
    EXPECT_TRUE(w.setValue(1));
    pump();
    // The end of the worker and the closing of the box are separate events, so both are waited
    // for.
    EXPECT_TRUE(PumpUntil([&] { return !w.isBusy() && Box() == nullptr; }));
    EXPECT_EQ(1, m_rx.Read(0));
    pump();
    // Exactly one command, from the widget's own id 4002; a second refresh would fail here.
    EXPECT_EQ((std::vector<SCommand>{{4002, 0x2001}}), taken());
}

TEST_F(ProgressTest, ARefusedChangeClosesTheBoxWithoutARefresh)
{
    CProgressEnumParameter w(&m_rx, "Hierarchy", kHierarchyNames, nullptr);
    Show(&w);
    // 2 is the value CGateRule refuses, so the worker starts and the engine turns the write down.
    w.setValue(2);
    EXPECT_TRUE(PumpUntil([&] { return !w.isBusy() && Box() == nullptr; }));
    EXPECT_EQ(0, m_rx.Read(0));
    pump();
    EXPECT_TRUE(taken().empty());
}

TEST_F(ProgressTest, ADualWidgetVotesOnceForBoth)
{
    CDualProgressEnumParameter w(&m_rx, &m_tx, "Hierarchy", kHierarchyNames, nullptr);
    Show(&w);
    m_rule.votes = 0;  // the list's trials are votes too
    w.setValue(1);
    EXPECT_TRUE(PumpUntil([&] { return !w.isBusy() && Box() == nullptr; }));
    EXPECT_EQ(1, m_rx.Read(0));
    EXPECT_EQ(1, m_tx.Read(0));
    // The write to both parameters is one transaction for the rule; two separate writes could have
    // brought a second vote.
    EXPECT_EQ(1, m_rule.votes.load());
}

TEST_F(ProgressTest, ThePageStaysWhileTheWorkerRuns)
{
    auto* row = new CProgressEnumParameter(&m_rx, "Hierarchy", kHierarchyNames, nullptr);
    auto* page = new CPage(row);
    ASSERT_EQ(1, page->createWindow(0, 0, 400, 240, 41102, m_frame, WS_VISIBLE, 0));
    pump();
    // Set only after the page is up: the list's trial votes run on this thread, which would then
    // wait with nobody left to call open().
    m_rule.hold = true;
    row->setValue(1);
    pump();
    m_rule.waitVoting();
    EXPECT_TRUE(row->isBusy());
    EXPECT_EQ(0, page->isAbleClose(0)) << "not able to close";
    EXPECT_NE(nullptr, Box()) << "the box is up while the engine works";
    m_rule.open();
    EXPECT_TRUE(PumpUntil([&] { return !row->isBusy() && Box() == nullptr; }));
    EXPECT_EQ(1, page->isAbleClose(0));
    delete page;
    EXPECT_EQ(1, m_rx.Read(0));
}

TEST_F(ProgressTest, AWidgetDeletedWhileItsWorkerWaitsJoinsItFirst)
{
    // Every call must ask for a value that differs from the present one, or no worker would start.
    // The hierarchy therefore goes from 0 to 1, to 0, to 1 and back to 0.
    DeleteWhileTheWorkerWaits(new CProgressBoolParameter(&m_on, "Enable", kOnOff, nullptr), true);
    EXPECT_TRUE(m_on.Read(0));
    DeleteWhileTheWorkerWaits(new CProgressEnumParameter(&m_rx, "Hierarchy", kHierarchyNames, nullptr), 1);
    EXPECT_EQ(1, m_rx.Read(0));
    DeleteWhileTheWorkerWaits(new CProgressReorderEnumParameter(&m_rx, "Hierarchy", kHierarchyNames, kOrder, nullptr),
                              0);
    EXPECT_EQ(0, m_rx.Read(0));
    // From here on both parameters are read, since the late write of a dual widget must reach the
    // second one as well.
    DeleteWhileTheWorkerWaits(new CDualProgressEnumParameter(&m_rx, &m_tx, "Hierarchy", kHierarchyNames, nullptr), 1);
    EXPECT_EQ(1, m_rx.Read(0));
    EXPECT_EQ(1, m_tx.Read(0));
    DeleteWhileTheWorkerWaits(
        new CDualProgressReorderEnumParameter(&m_rx, &m_tx, "Hierarchy", kHierarchyNames, kOrder, nullptr), 0);
    EXPECT_EQ(0, m_rx.Read(0));
    EXPECT_EQ(0, m_tx.Read(0));
}

}  // namespace
