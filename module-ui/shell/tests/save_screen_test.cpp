// The save-result box on the frame-buffer program, by screenshot regions:
// "Saving file as <name>" in the box's text while a slow save runs, and the
// shorter "Save failed" there after a save whose folder cannot be made.
#include "engine/blocks/section/tests/support/SohTxTestSupport.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/tests/support/FrameworkTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/save/CBaseSaveMsgBox.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace fs = std::filesystem;

namespace {

using guitest::CShot;

// Shared between the test's thread and the save's worker, so both are atomic: the worker publishes
// its box in s_seen, then waits in the section hook for as long as s_hold is true.
std::atomic<bool> s_hold{false};
std::atomic<CBaseSaveMsgBox*> s_seen{nullptr};

class SaveScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        fwtest::useFramework();
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new sohtxtest::CSohTxEngine(1));
        ASSERT_TRUE(m_engine->IsReady());
        CDialog::s_szInfoTop = m_dir.Path().c_str();
        m_frame = new CBrennMainFrame("2g5", nullptr, 0, 1);
        // onInitUIScheme may write the resource folder too, so the folder in use before the call
        // is kept aside and put back after it. This has to happen before the frame's window is
        // created.
        char res[sizeof g_stUIScheme.resFolder];
        std::memcpy(res, g_stUIScheme.resFolder, sizeof res);
        m_frame->onInitUIScheme();
        std::memcpy(g_stUIScheme.resFolder, res, sizeof res);
        g_stUIScheme.rootPrefix[0] = '\0';
        ASSERT_EQ(1, m_frame->createWindow(0, 0, g_rcScr.right, g_rcScr.bottom, 30001, nullptr, WS_VISIBLE, 0));
        kit_test_pump();
        *m_frame->loadedFlag() = 1;
        m_frame->setModuleLoaded(1);
        m_frame->gotoPage(31005, nullptr, 0, 0, 0, 0);
        kit_test_pump();
    }
    void TearDown() override
    {
        // Let go first: a test that failed early may have left the worker waiting in the hook. The
        // frame goes before the engine it was opened over, and may still be null if SetUp stopped
        // at an assertion.
        s_hold.store(false);
        if (m_frame != nullptr) {
            m_frame->destroyWindow(0);
            delete m_frame;
        }
        CBaseSaveMsgBox::setSectionHook(nullptr);
        m_engine.reset();
        fwtest::leaveFramework();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The box's text on the screen.
    static RECT TextOnScreen(CBaseSaveMsgBox* box)
    {
        CWnd* text = box->getChild(CInfoDialog::IDC_INFOTEXT);
        RECT rc{0, 0, 0, 0};
        if (text == nullptr)
            return rc;
        // The client rectangle's two corners are converted one by one, since the screenshot is
        // indexed in screen pixels. Without a text window the rectangle stays empty.
        text->getClientRect(&rc);
        ClientToScreen(text->getHwnd(), &rc.left, &rc.top);
        ClientToScreen(text->getHwnd(), &rc.right, &rc.bottom);
        return rc;
    }
    // The text's ink: what differs from the text box's corner.
    static RECT Ink(const CShot& shot, const RECT& rc)
    {
        const guitest::SRgb paper = shot.at(rc.left + 1, rc.top + 1);
        // Starts inside out, so an area without ink returns left beyond right: for an area from 10
        // to 110 that is left 110, right 10, which the callers' left < right check rejects.
        RECT ink{rc.right, rc.bottom, rc.left, rc.top};
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (!(shot.at(x, y) == paper)) {
                    ink.left = std::min<int>(ink.left, x);
                    ink.top = std::min<int>(ink.top, y);
                    // Right and bottom are exclusive: a single inked pixel at x = 40 gives 40 to
                    // 41, a width of 1.
                    ink.right = std::max<int>(ink.right, x + 1);
                    ink.bottom = std::max<int>(ink.bottom, y + 1);
                }
        return ink;
    }
    // The open box once its worker has ended and its poll has run.
    CBaseSaveMsgBox* Ended()
    {
        auto* box = dynamic_cast<CBaseSaveMsgBox*>(m_frame->getPopupDialog(43000));
        // Waits about 10 seconds at most, pumping so the box's messages keep running. A null
        // return means no box was open.
        for (int i = 0; box && i < 1000 && box->isWorkerRunning(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kit_test_pump();
        }
        kit_test_advance_ticks(20);
        kit_test_pump();
        return box;
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<sohtxtest::CSohTxEngine> m_engine;
    CBrennMainFrame* m_frame = nullptr;
};

TEST_F(SaveScreen, TheBoxTellsTheSaveAndAFailure)
{
    // Set before the save starts; otherwise the worker could run straight through the hook and the
    // save be over before the screenshot.
    s_hold.store(true);
    CBaseSaveMsgBox::setSectionHook([](CBaseSaveMsgBox* box) {
        s_seen.store(box);
        // The wait is bounded, 10000 sleeps of at least 1 ms, so the worker ends even if nobody
        // clears s_hold.
        for (int i = 0; i < 10000 && s_hold.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    // Once s_seen is set the worker is inside the hook, so the screenshot below shows a save still
    // in progress.
    for (int i = 0; i < 1000 && s_seen.load() == nullptr; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto* box = dynamic_cast<CBaseSaveMsgBox*>(m_frame->getPopupDialog(43000));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box, s_seen.load());
    const RECT area = TextOnScreen(box);
    ASSERT_GT(area.right - area.left, 100);
    const CShot saving = Shot();
    const RECT savingInk = Ink(saving, area);
    ASSERT_LT(savingInk.left, savingInk.right) << "the text is drawn while the save runs";
    s_hold.store(false);
    ASSERT_EQ(Ended(), box);
    EXPECT_EQ(box->outcome(), 1);
    // The first box must be gone before the second save, as Ended() finds its box by the same id,
    // 43000.
    box->onCommand(1, 0, nullptr);
    kit_test_pump();
    ASSERT_EQ(m_frame->getPopupDialog(43000), nullptr);

    const fs::path root = fs::path(GetRemoteModuleDirectory()) / "html-files";
    // A plain file takes the folder's name, so the folder cannot be created and the save fails.
    // The temporary stream closes the file at the end of its statement.
    fs::remove_all(root / "bert");
    std::ofstream(root / "bert") << "a file where the area goes";
    CBaseSaveMsgBox::setSectionHook(nullptr);
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    box = Ended();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->outcome(), -1);
    const CShot failed = Shot();
    const RECT failedInk = Ink(failed, TextOnScreen(box));
    ASSERT_LT(failedInk.left, failedInk.right) << "the failure is drawn";
    // "Save failed" is the shorter line, centred like the first.
    EXPECT_LT(failedInk.right - failedInk.left, (savingInk.right - savingInk.left) / 2);
    EXPECT_GT(failedInk.left, savingInk.left);
    EXPECT_LT(failedInk.right, savingInk.right);
    // Left plus right is twice the centre, so 8 allows the centres to be 4 pixels apart: ink at
    // 100 to 300 and at 160 to 242 gives 400 and 402, a difference of 2.
    EXPECT_LE(std::abs((failedInk.left + failedInk.right) - (savingInk.left + savingInk.right)), 8);
}

}  // namespace
