// The please-wait box on the frame-buffer program's screen while a slow
// executable runs: the worker holds the write transaction in the
// executable, the user-interface thread goes on drawing, and a screenshot
// taken meanwhile shows the box painted, pixel for pixel as a box shown
// at leisure looks. Once the executable returns the box
// goes, the screen is as before it, and the value is written.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CProgressParameters.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

using namespace widgetstest;

namespace {

const char* const kHierarchy[] = {"SDH", "PDH", "OTN"};

// An executable that holds the transaction until the test opens it.
class CSlowExecutable : public CExecutable {
public:
    bool Execute() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++runs;
        m_cv.notify_all();
        // Bounded, so that a write run on the user-interface thread fails
        // the case instead of hanging it.
        m_cv.wait_for(lock, std::chrono::seconds(30), [this] { return m_bOpen; });
        return true;
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bOpen = true;
        m_cv.notify_all();
    }
    std::atomic<int> runs{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bOpen = false;
};

class PleaseWaitScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = static_cast<CRecordingFrame*>(fwtest::openFrame(m_dir.Path(), new CRecordingFrame));
        m_rx.Register(&m_slow);
    }
    void TearDown() override
    {
        m_slow.open();  // a failed case leaves no worker waiting
        if (m_page) {
            m_page->destroyWindow(0);
            delete m_page;
        }
        fwtest::closeFrame(m_frame);
    }
    CDialog* Box() { return m_frame->getPopupDialog(progress::POPUP_ID); }
    guitest::CShot Shot()
    {
        guitest::CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static int Differing(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    static bool PumpUntil(const std::function<bool()>& done) { return widgetstest::PumpUntil(done); }

    guitest::CScreenSession m_screen{3, 800, 480};
    qvfb::test::CTempDir m_dir;
    CRecordingFrame* m_frame = nullptr;
    fwtest::CTestMain* m_page = nullptr;
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CEnumParameter m_rx{&m_manager, 3, "RX:HIER", nullptr, nullptr, 0};
    CSlowExecutable m_slow;
};

TEST_F(PleaseWaitScreen, TheBoxIsPaintedWhileTheExecutableRunsAndGoesAfterIt)
{
    CProgressEnumParameter w(&m_rx, "Hierarchy", kHierarchy, nullptr);
    m_page = new fwtest::CTestMain("page");
    ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, 41101, m_frame, WS_VISIBLE, 0));
    // The row at the bottom, clear of the box in the middle.
    ASSERT_EQ(1, w.createWindow(0, 440, 300, 27, 4002, m_page));
    kit_test_pump();
    const guitest::CShot before = Shot();
    // The box as it looks painted at leisure: one without a worker, shown
    // the way the widget shows its own, then closed.
    auto* still = new CConfigMsgBox(nullptr, nullptr);
    still->show(progress::POPUP_ID, 16, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Box() != nullptr; }));
    const guitest::CShot painted = Shot();
    CConfigMsgBox::postClose(progress::POPUP_ID, progress::CLOSE_RESULT, still->getTag());
    ASSERT_TRUE(PumpUntil([&] { return Box() == nullptr; }));

    EXPECT_TRUE(w.setValue(1));
    ASSERT_TRUE(PumpUntil([&] { return Box() != nullptr && m_slow.runs > 0; }))
        << "no box, or the worker never reached the executable";
    EXPECT_TRUE(w.isBusy());
    RECT box{0, 0, 0, 0};
    Box()->getWindowRect(&box);
    ASSERT_GT(box.right - box.left, 40);
    ASSERT_GT(box.bottom - box.top, 20);
    const int area = (box.right - box.left) * (box.bottom - box.top);
    ASSERT_GT(Differing(before, painted, box), area / 2) << "the reference box covers the page";
    // The screenshot's dump runs on this thread while the worker waits in
    // the executable: every pixel of the box is there, text included.
    const guitest::CShot during = Shot();
    EXPECT_EQ(Differing(painted, during, box), 0) << "the box is not fully painted while the engine works";

    m_slow.open();
    ASSERT_TRUE(PumpUntil([&] { return !w.isBusy() && Box() == nullptr; })) << "the box stays";
    EXPECT_EQ(m_rx.Read(0), 1);
    EXPECT_EQ(m_slow.runs, 1);
    kit_test_pump();
    const guitest::CShot after = Shot();
    EXPECT_EQ(Differing(before, after, box), 0) << "the page is not drawn again where the box was";
}

}  // namespace
