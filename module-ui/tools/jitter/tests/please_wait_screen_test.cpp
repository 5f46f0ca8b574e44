// The please-wait box of a page's entry on the frame-buffer program's
// screen: while the run waits for the port's transaction the box is there,
// painted as a box shown at leisure; once the run has ended it is gone and
// the page is as before.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "module-ui/tools/jitter/ModeSetupPages.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

class PleaseWaitScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame =
            static_cast<modesetuptest::CSetupFrame*>(fwtest::openFrame(m_dir.Path(), new modesetuptest::CSetupFrame));
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        if (m_page) {
            m_page->destroyWindow(0);
            delete m_page;
        }
        if (m_frame)
            fwtest::closeFrame(m_frame);
        m_engine.reset();
    }
    CDialog* Box() { return m_frame->getPopupDialog(modesetup::POPUP_PLEASE_WAIT); }
    guitest::CShot Shot()
    {
        kit_test_pump();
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
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    modesetuptest::CSetupFrame* m_frame = nullptr;
    fwtest::CTestMain* m_page = nullptr;
};

TEST_F(PleaseWaitScreen, TheBoxIsOverThePageWhileTheRunWaitsAndGoneAfterIt)
{
    m_page = new fwtest::CTestMain("page");
    ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, 41311, m_frame, WS_VISIBLE, 0));
    const guitest::CShot before = Shot();
    // The box as it looks painted at leisure, shown as the pages show it.
    auto* still = new CConfigMsgBox(nullptr, nullptr);
    still->show(modesetup::POPUP_PLEASE_WAIT, 0x10, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Box() != nullptr; }));
    const guitest::CShot painted = Shot();
    CConfigMsgBox::postClose(modesetup::POPUP_PLEASE_WAIT, modesetup::END_RESULT, still->getTag());
    ASSERT_TRUE(PumpUntil([&] { return Box() == nullptr; }));

    CModeSetupThread* t = modesetup::threadOf(modesetup::UNIT_JITTER_SHEET, 0);
    RECT box{0, 0, 0, 0};
    guitest::CShot during;
    {
        // The test holds the port's transaction: the entry run waits in it.
        CWriteTransaction hold(ppParameterManager[0], 0);
        ASSERT_EQ(modesetup::switchMode(modesetup::UNIT_JITTER_SHEET, 0, true), 0);
        ASSERT_TRUE(PumpUntil([&] { return Box() != nullptr; }));
        Box()->getWindowRect(&box);
        ASSERT_GT(box.right - box.left, 40);
        ASSERT_GT(box.bottom - box.top, 20);
        ASSERT_GT(Differing(before, painted, box), (box.right - box.left) * (box.bottom - box.top) / 2)
            << "the reference box covers the page";
        // Past the first settle time: the run waits for the transaction.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        during = Shot();
        EXPECT_TRUE(t->IsRunning());
        EXPECT_FALSE(ppParamJitterNormalMode[0]->Read(0));
        hold.Recover();
    }
    EXPECT_EQ(Differing(painted, during, box), 0) << "the box is not over the page while the run waits";
    ASSERT_TRUE(PumpUntil([&] { return Box() == nullptr && !t->IsRunning(); })) << "the box stays";
    EXPECT_TRUE(ppParamJitterNormalMode[0]->Read(0));
    const guitest::CShot after = Shot();
    EXPECT_EQ(Differing(before, after, box), 0) << "the page is not drawn again where the box was";
}

}  // namespace
