// The multi-BERT results page on the frame-buffer program, by screenshot
// regions: the cells of the slot under test light blue, the other slots'
// white and the total row's light grey, the highlight following the engine's
// slot on the next refresh, and the elapsed time drawn right-aligned.
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/wexa/CDs1MultiBertResults.h"
#include "module-ui/wexa/CGuiMultiBertResult.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <memory>

using guitest::CShot;
using guitest::rgbOf;

namespace {

using wexatest::OnScreen;

// Runs the page on a real frame buffer and compares pixels of screenshots. The engine's results
// are written directly, the manual clock decides when the page refreshes, and Shot() captures what
// was painted.
class MultiBertResultsScreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 140 + 640 + 1 + 140, kHeight = 60 + 1 + 480 + 1;

    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        m_frame->make = [](int id) -> CMainPage* { return id == 41416 ? new CDs1MultiBertResults(0) : nullptr; };
        // With the manual clock, time moves only through kit_test_advance_ticks(), so no refresh
        // can fall between a write and its screenshot.
        kit_test_set_manual_clock(TRUE);
    }
    void TearDown() override
    {
        // The frame can be null if SetUp() stopped early. It is closed before the engine is reset,
        // because its page shows results that belong to the engine.
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        kit_test_set_manual_clock(FALSE);
        m_engine.reset();
    }
    CShot Shot()
    {
        // Pending paint messages are handled first, otherwise the dump could show the state before
        // the last refresh.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The left half of the row's first cell, where its right-aligned text
    // does not reach, on the screen.
    static RECT CellGround(CGuiObject* row)
    {
        RECT rc{0, 0, 0, 0};
        row->getClientRect(&rc);
        const int lw = row->getLabelWidth(), w = rc.right - rc.left;
        // The extra pixel on each side keeps the column lines out of the region. For a row 640
        // wide with a label of 160, the columns are 96 wide, so the cell spans 161 to 255 and its
        // left half ends at 161 + 47 = 208.
        const int left = multibert::columnLeft(w, lw, 0) + 1, right = multibert::columnLeft(w, lw, 1) - 1;
        return OnScreen(row, RECT{left, rc.top + 1, left + (right - left) / 2, rc.bottom - 1});
    }

    guitest::CScreenSession m_screen{2, kWidth, kHeight};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    wexatest::CWexaFrame* m_frame = nullptr;
};

TEST_F(MultiBertResultsScreen, TheSlotUnderTestIsLightBlueOnScreenAndFollowsTheEngine)
{
    // Slots count from 0, so 2 is the third row. Validate() is needed along with Write(), as an
    // invalid result is shown as a placeholder instead of its value.
    ppResultDs1MultiBertResultNumber[0]->Write(2u, 0);
    ppResultDs1MultiBertResultNumber[0]->Validate(0);
    // 3725 seconds are 62 * 60 + 5, shown as 62:05 because the minutes do not wrap into hours.
    ppResultDs1MultiBertETimCnt[2]->Write(3725u, 0);
    ppResultDs1MultiBertETimCnt[2]->Validate(0);
    m_frame->gotoPage(41416, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    auto* page = dynamic_cast<CDs1MultiBertResults*>(stack ? stack->getPageByIndex(-1) : nullptr);
    ASSERT_NE(nullptr, page);
    const auto blue = rgbOf(CDC::RGB2Pixel(195, 217, 241, 255));
    // A negative slot selects the total row; the others count from the first slot row.
    auto row = [&](int slot) {
        const int index =
            slot < 0 ? CDs1MultiBertResultGrid::TOTAL_ROW : CDs1MultiBertResultGrid::FIRST_SLOT_ROW + slot;
        return page->getGrid().getWidget(index);
    };
    // Two different slots are needed: the second pass shows that the light blue leaves slot 2
    // again as well as reaching slot 6.
    for (unsigned under : {2u, 6u}) {
        SCOPED_TRACE(under);
        ppResultDs1MultiBertResultNumber[0]->Write(under, 0);
        // Advancing the clock triggers the periodic refresh in which the page picks up the new
        // slot number.
        kit_test_advance_ticks(50);
        const CShot shot = Shot();
        for (int slot = 0; slot < 8; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_NE(nullptr, row(slot));
            ASSERT_NE(HWND_INVALID, row(slot)->getHwnd());
            const auto ground = static_cast<unsigned>(slot) == under ? blue : rgbOf(PIXEL_lightwhite);
            // No pixel of the region may differ from the expected ground, so a partly repainted
            // cell fails too.
            EXPECT_EQ(0, shot.countOther(CellGround(row(slot)), ground));
        }
        EXPECT_EQ(0, shot.countOther(CellGround(row(-1)), rgbOf(PIXEL_lightgray))) << "the total row";
    }
    // Slot 3's time, in its right-aligned cell.
    CGuiObject* third = row(2);
    RECT rc{0, 0, 0, 0};
    third->getClientRect(&rc);
    const int lw = third->getLabelWidth(), w = rc.right - rc.left;
    const RECT cell{multibert::columnLeft(w, lw, 4) + 1, rc.top + 1, multibert::columnLeft(w, lw, 5) - 1,
                    rc.bottom - 1};
    const CShot shot = Shot();
    // The expected text is drawn with the same font, colours and alignment and compared pixel by
    // pixel. The ground is white because the loop above ended with slot 6 under test, so this row
    // is no longer highlighted.
    EXPECT_EQ(0, guitest::countDiffText(shot, OnScreen(third, cell), "62:05", GetWindowFont(third->getHwnd()),
                                        PIXEL_black, PIXEL_lightwhite, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP));
}

}  // namespace
