// The CSU/NIU emulation page's loopback status box on the frame-buffer
// program, read back from the screen: for each status the value box (one
// pixel inside the row on the left, two on the right and bottom) is green
// with "ACTIVE" at its left and the loop's name at its right while a loop
// is active, white with "NONE" alone for no loop, and white with "*" while
// the result is not valid; the label column beside it is the grid's own.
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/wexa/CWexaDs1Emulation.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <memory>

using guitest::CShot;

namespace {

using wexatest::OnScreen;

class EmulationScreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 140 + 640 + 1 + 140, kHeight = 60 + 1 + 480 + 1;

    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        InitBrennProfiles();
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        // The status the page shows is the test's own, set per case.
        m_saved = ppResult1M5LoopbackStatus[0];
        ppResult1M5LoopbackStatus[0] = &m_status;
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        m_frame->make = [](int id) -> CMainPage* { return id == 41164 ? new CWexaDs1Emulation(0) : nullptr; };
    }
    void TearDown() override
    {
        CWexaWorker::WaitForAll();
        if (m_frame) {
            // Shutting down: the page leaves the configuration as it is.
            m_frame->shuttingDown = true;
            kit_test_pump();
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        ppResult1M5LoopbackStatus[0] = m_saved;
        m_engine.reset();
    }
    CWexaDs1Emulation* Open()
    {
        m_frame->gotoPage(41164, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        EXPECT_TRUE(widgetstest::PumpUntil([&] {
            CPopwndStack* stack = m_frame->getPageStack(0);
            CMainPage* top = stack ? stack->getPageByIndex(-1) : nullptr;
            return top && top->getID() == 41164 && m_frame->getPopupDialog(wexa::POPUP_PLEASE_WAIT) == nullptr;
        }));
        return dynamic_cast<CWexaDs1Emulation*>(m_frame->getPageStack(0)->getPageByIndex(-1));
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }

    guitest::CScreenSession m_screen{2, kWidth, kHeight};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CResultManager m_results;
    CEnumResult m_status{&m_results, "1M5:LOOP:STAT", nullptr, false};
    CEnumResult* m_saved = nullptr;
    wexatest::CWexaFrame* m_frame = nullptr;
};

TEST_F(EmulationScreen, TheStatusBoxIsGreenWithActiveWhileALoopIsActiveAndWhiteOtherwise)
{
    CWexaDs1Emulation* page = Open();
    ASSERT_NE(nullptr, page);
    CGuiObject* row = page->getResultsGrid()->getWidget(3);
    ASSERT_NE(nullptr, row);
    const RECT rc = OnScreen(row);
    ASSERT_EQ(27, rc.bottom - rc.top);
    const int labels = row->getLabelWidth();
    ASSERT_GT(labels, 0);
    const RECT box{rc.left + labels + 1, rc.top + 1, rc.right - 2, rc.bottom - 2};
    ASSERT_GT(box.right - box.left, 200);

    const struct {
        bool valid;
        int32_t value;
        bool green;
        const char* name;  // right-aligned
    } cases[] = {
        {false, 0, false, "*"},
        {true, 0, false, "NONE"},
        {true, 1, true, "Payload Loopback - Local"},
        {true, 2, true, "Line Loopback - Local"},
        {true, 3, true, "Payload Loopback - Remote"},
        {true, 4, true, "Line Loopback - Remote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_status.Write(c.value, 0);
        if (c.valid)
            m_status.Validate(0);
        else
            m_status.Invalidate(0);
        row->invalidateRect(nullptr, 0, 0);
        const CShot shot = Shot();
        // The fill, seen where no text reaches: the box's top line.
        const guitest::SRgb fill = guitest::rgbOf(static_cast<uint16_t>(c.green ? PIXEL_green : PIXEL_lightwhite));
        if (c.green)
            EXPECT_TRUE(fill.g > 200 && fill.r < 60 && fill.b < 60) << "not green";
        else
            EXPECT_TRUE(fill.r > 240 && fill.g > 240 && fill.b > 240) << "not white";
        EXPECT_EQ(0, shot.countOther(RECT{box.left, box.top, box.right, box.top + 1}, fill));
        // The whole box against the box drawn as it should be.
        HDC expected =
            guitest::makeMemDc(box.right - box.left, box.bottom - box.top, c.green ? PIXEL_green : PIXEL_lightwhite);
        SelectFont(expected, row->getWindowFont());
        SetTextColor(expected, PIXEL_black);
        SetBkMode(expected, BM_TRANSPARENT);
        RECT inside{0, 0, box.right - box.left, box.bottom - box.top};
        const UINT format = DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
        if (c.green)
            DrawText(expected, "ACTIVE", -1, &inside, DT_LEFT | format);
        DrawText(expected, c.name, -1, &inside, DT_RIGHT | format);
        EXPECT_EQ(0, guitest::countDiff(shot, box, expected));
        DeleteMemDC(expected);
        // Black ink at the left only with "ACTIVE".
        const RECT left{box.left, box.top, box.left + (box.right - box.left) / 4, box.bottom};
        EXPECT_EQ(c.green, shot.countOther(left, fill) > 20) << "ink at the left";
        EXPECT_GT(shot.countOther(RECT{box.right - 40, box.top, box.right, box.bottom}, fill), 0) << "no name";
    }
}

}  // namespace
