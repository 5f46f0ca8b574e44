// The please-wait and confirm boxes over the test frame: a worker's tagged
// close, a worker past the 30 s self-close (the box stays until the worker
// has ended), a late close with an old tag (ignored), both texts after a
// language switch, and the confirm box's Cancel and OK.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Thread.h"
#include "gui/framework/CDialog.h"
#include "kit/testing.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CDisableConfigBox.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

using namespace widgetstest;

namespace {

constexpr int kPopup = 43000;

// Waits until released, then closes its box (or not).
class CWorker : public CThread {
public:
    CWorker() : CThread(1) {}
    // The release comes first: a worker still waiting in Run() would otherwise keep WaitForStop()
    // from returning. It is done here, while the mutex and the condition variable still exist.
    ~CWorker() override
    {
        release();
        Stop(true);
        WaitForStop();
    }
    void Run(void*) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The flag makes a release() that comes before the wait count, and a spurious wake-up
        // harmless.
        m_cv.wait(lock, [this] { return m_bReleased; });
        if (post)
            CConfigMsgBox::postClose(kPopup, 2, tag);
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_cv.notify_all();
    }
    std::atomic<bool> post{true};
    // Written by ShowBox() before the box is shown; the worker starts with the box's children, so
    // it reads the finished value.
    LPARAM tag = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bReleased = false;
};

// The clock is stepped by hand, so the self-close comes when a test advances the ticks and not
// during a slow run.
class BoxesTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kit_test_set_manual_clock(TRUE);
    }
    void TearDown() override
    {
        kit_test_set_manual_clock(FALSE);
        FrameFixture::TearDown();
    }
    CDialog* Popup() { return m_frame->getPopupDialog(kPopup); }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }
    // The order matters: the tag comes from the built box, and show() has to follow because the
    // worker it starts posts with that tag.
    CConfigMsgBox* ShowBox(CWorker* worker)
    {
        auto* box = new CConfigMsgBox(worker, nullptr);
        worker->tag = box->getTag();
        box->show(kPopup, 16, 0, 0);
        pump();
        return box;
    }
    static std::string Text(CDialog* d, int id)
    {
        char text[128] = "";
        if (CWnd* c = d->getChild(id))
            c->getCaption(text, sizeof text);
        return text;
    }
};

TEST_F(BoxesTest, TheWorkerClosesItsBox)
{
    CWorker worker;
    CConfigMsgBox* box = ShowBox(&worker);
    ASSERT_EQ(box, Popup());
    EXPECT_TRUE(worker.IsRunning()) << "started with the box's children";
    EXPECT_EQ(g_strConfiguringPleaseWait, Text(box, CInfoDialog::IDC_INFOTEXT));
    worker.release();
    EXPECT_TRUE(PumpUntil([&] { return Popup() == nullptr; }));
}

TEST_F(BoxesTest, AWorkerPastThirtySecondsKeepsItsBox)
{
    CWorker worker;
    worker.post = false;
    CConfigMsgBox* box = ShowBox(&worker);
    // 100 ticks are one second here, so this is 40 s in one-second steps. Pumping after each step
    // gives the box's timer its chance to fire, past the 30 s mark too.
    for (int i = 0; i < 40; ++i) {
        kit_test_advance_ticks(100);
        pump();
    }
    EXPECT_EQ(box, Popup()) << "40 s with the worker still running";
    worker.release();
    // The thread must have ended before the clock moves on, or the box could still find it
    // running. 31 steps cover one more 30 s period, and the loop stops as soon as the box is gone.
    worker.WaitForStop();
    for (int i = 0; i < 31 && Popup(); ++i) {
        kit_test_advance_ticks(100);
        pump();
    }
    EXPECT_EQ(nullptr, Popup()) << "the self-close once the worker ended without posting";
}

TEST_F(BoxesTest, ALateCloseWithAnOldTagLeavesTheNewerBox)
{
    CWorker first, second;
    ShowBox(&first);
    first.release();
    ASSERT_TRUE(PumpUntil([&] { return Popup() == nullptr; }));
    CConfigMsgBox* box = ShowBox(&second);
    // The second box has the same popup id, so the tag is what tells the two apart.
    CConfigMsgBox::postClose(kPopup, 2, first.tag);
    pump();
    EXPECT_EQ(box, Popup()) << "the close was for the earlier box";
    second.release();
    EXPECT_TRUE(PumpUntil([&] { return Popup() == nullptr; }));
}

TEST_F(BoxesTest, BothTextsFollowTheLanguage)
{
    // The language switch is played by overwriting the shared texts in place, which needs writable
    // buffers with room for the new words. The copies are taken first so that later tests get the
    // old texts back.
    char* title = const_cast<char*>(g_strInformation);
    char* text = const_cast<char*>(g_strConfiguringPleaseWait);
    const std::string oldTitle = title, oldText = text;
    std::strcpy(title, "Hinweis");
    std::strcpy(text, "Bitte warten...");
    {
        CWorker worker;
        CConfigMsgBox* box = ShowBox(&worker);
        EXPECT_STREQ("Hinweis", box->getName());
        EXPECT_EQ("Bitte warten...", Text(box, CInfoDialog::IDC_INFOTEXT));
        worker.release();
        EXPECT_TRUE(PumpUntil([&] { return Popup() == nullptr; }));
    }
    std::strcpy(title, oldTitle.c_str());
    std::strcpy(text, oldText.c_str());
}

// Declaration order is construction order: the manager takes the logger's address and the
// parameter the manager's, and they are destroyed the other way round.
class ConfirmTest : public BoxesTest {
protected:
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CBoolParameter m_jitter{&m_manager, "JITTER", nullptr, true};
};

TEST_F(ConfirmTest, CancelClosesWithoutTheWork)
{
    auto* box = new CBoolDisableConfigBox("Disable?", &m_jitter, false, nullptr);
    box->show(kPopup, 0x3020, 0, 0);
    pump();
    ASSERT_EQ(box, Popup());
    box->onCommand(CDisableConfigBox::ID_CANCEL, 0, nullptr);
    EXPECT_FALSE(box->IsRunning());
    EXPECT_TRUE(PumpUntil([&] { return Popup() == nullptr; }));
    EXPECT_TRUE(m_jitter.Read(0));
}

TEST_F(ConfirmTest, OkHidesTheButtonsAndDoesTheWork)
{
    auto* box = new CBoolDisableConfigBox("Disable?", &m_jitter, false, nullptr);
    box->show(kPopup, 0x3020, 0, 0);
    pump();
    ASSERT_EQ(box, Popup());
    CWnd* ok = box->getChild(CDisableConfigBox::ID_OK);
    ASSERT_NE(nullptr, ok);
    box->onCommand(CDisableConfigBox::ID_OK, 0, nullptr);
    EXPECT_TRUE(box->isConfiguring());
    EXPECT_FALSE(IsWindowVisible(ok->getHwnd()));
    EXPECT_TRUE(PumpUntil([&] { return Popup() == nullptr; }));
    // The parameter is read after the box has gone, since the work may run on beside the test
    // until then.
    EXPECT_FALSE(m_jitter.Read(0));
}

}  // namespace
