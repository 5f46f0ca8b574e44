// The DS3 loop page and its box on the frame-buffer program, by screenshot
// regions: the box's line as the kit draws it, left-aligned in its band at
// y 80, and nothing before the first poll; a tap on "OK" after a loop up
// closing the box with result 1 and no stop, and while it runs with 2 and
// the stop; a tap on "LINE" choosing the line loop.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "module-ui/wexa/CWexaDs3Loop.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using guitest::CShot;
using guitest::rgbOf;
using wexatest::OnScreen;

namespace {

// The flags for drawing the expected line in countDiffText. They must agree with the box's own
// layout; the DS1 boxes are compared with centred text instead.
constexpr UINT kLeftFormat = DT_LEFT | DT_WORDBREAK | DT_NOCLIP;

// The box's start and stop events, held by the test so that no sequence runs.
const wexatest::SEventSlot kDs3ScreenEvents[] = {
    {ppDs3LoopUpStatusTrigStart, "up start"},
    {ppDs3LoopUpStatusTrigStop, "up stop"},
    {ppDs3LoopDownStatusTrigStart, "down start"},
    {ppDs3LoopDownStatusTrigStop, "down stop"},
};

// The fixture gives LoopScreen the four events to hold and a factory for page 41422. A test sets
// the engine state, shows the box for one direction, polls it and then looks at the pixels, the
// recorded closings and the held events.
class Ds3LoopScreen : public wexatest::LoopScreen {
protected:
    Ds3LoopScreen()
        : LoopScreen({std::begin(kDs3ScreenEvents), std::end(kDs3ScreenEvents)},
                     [](int id) -> CMainPage* { return id == 41422 ? new CWexaDs3Loop("DS3 Loop", 0) : nullptr; })
    {
    }
    // Writes and validates in one go, so the tests here work with valid states.
    static void State(int state)
    {
        ppResultDs3LoopState[0]->Write(state, 0);
        ppResultDs3LoopState[0]->Validate(0);
    }
    CWexaDs3LoopDetailsBox* Show(bool up)
    {
        auto* box = new CWexaDs3LoopDetailsBox(0, up);
        // The id follows the direction: 43011 for up, 43010 for down. Code that closes or looks up
        // the box has to use the same choice. A box that cannot be shown is deleted here and
        // reported as nullptr.
        if (!box->show(up ? 43011 : 43010, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // The one line's band, y 80 to 100 in the client area with 20 pixels free at either side,
    // moved to screen coordinates.
    static RECT Band(CWnd* box)
    {
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        return OnScreen(box, RECT{20, 80, rc.right - rc.left - 20, 100});
    }
    // Returns the events themselves, in place of a count, so that a test can tell a stop from a
    // start. The swap leaves the held list empty for the next call.
    std::vector<CStatusEvent*> Fired()
    {
        std::vector<CStatusEvent*> out;
        out.swap(m_held.fired);
        return out;
    }
};

TEST_F(Ds3LoopScreen, TheBoxDrawsItsLineLeftAlignedAtEightyAfterThePoll)
{
    const struct {
        bool up;
        int state;
        const char* line;
    } cases[] = {{true, 0, "Checking loop"}, {true, 2, "Loop up success"}, {false, 5, "Loop down failed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Set before the box is opened, so that its first poll reads this row's state.
        State(c.state);
        CWexaDs3LoopDetailsBox* box = Show(c.up);
        ASSERT_NE(nullptr, box);
        const gal_pixel paper = Background(box);
        EXPECT_EQ(0, Shot().countOther(Band(box), rgbOf(paper))) << "drawn before the first poll";
        Poll();
        const CShot shot = Shot();
        EXPECT_GT(shot.countOther(Band(box), rgbOf(paper)), 20) << "no ink";
        EXPECT_EQ(0, guitest::countDiffText(shot, Band(box), c.line, GetWindowFont(box->getHwnd()), PIXEL_black, paper,
                                            kLeftFormat));
        // The strip from y 101 to 130 lies just under the band. Text that wrapped would run into
        // it, as the format breaks words and does not clip.
        RECT below{0, 0, 0, 0};
        box->getClientRect(&below);
        below = OnScreen(box, RECT{20, 101, below.right - below.left - 20, 130});
        EXPECT_EQ(0, shot.countOther(below, rgbOf(paper))) << "drawn below its band";
        // Row "Checking loop" closes its box while the sequence still counts as running, which can
        // fire a stop; Fired drops that along with the start before the next row.
        m_frame->closePopupDialog(c.up ? 43011 : 43010, 0);
        kit_test_pump();
        Fired();
    }
}

TEST_F(Ds3LoopScreen, ATapOnOkEndsWithOneAfterTheLoopUpAndWithTwoAndTheStopWhileItRuns)
{
    // State 2 is the successful loop up, ending with result 1 and no event. State 1 is still in
    // progress, so "OK" gives result 2 and fires the stop.
    const struct {
        int state, result;
        bool stops;
    } cases[] = {{2, 1, false}, {1, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        State(c.state);
        CWexaDs3LoopDetailsBox* box = Show(true);
        ASSERT_NE(nullptr, box);
        Poll();
        // Drops the start event from opening the box, leaving the list to what "OK" causes.
        Fired();
        CWnd* ok = box->getChild(CWexaDs3LoopDetailsBox::OK_ID);
        ASSERT_NE(nullptr, ok);
        m_frame->closed.clear();
        ASSERT_TRUE(Tap(ok));
        EXPECT_TRUE(widgetstest::PumpUntil([&] { return m_frame->getPopupDialog(43011) == nullptr; }));
        EXPECT_EQ(m_frame->closed, (std::vector<std::pair<int, int>>{{43011, c.result}}));
        // Event(1) is the second entry of kDs3ScreenEvents, the up stop. Reordering that table
        // would change what is expected here.
        EXPECT_EQ(Fired(), c.stops ? std::vector<CStatusEvent*>{m_held.Event(1)} : std::vector<CStatusEvent*>{});
    }
}

TEST_F(Ds3LoopScreen, ATapOnLineChoosesTheLineLoop)
{
    CParamManager* m = ppParameterManager[0];
    m->StartWrite(0);
    // The 45M rates with C-bit framing are needed before the page opens: without C-bit framing its
    // check boxes are disabled and the tap could not choose anything.
    ppParamTxPdhHiRate[0]->Write(blocktest::values::HI_45M, 0);
    ppParamTxPdhLoRate[0]->Write(blocktest::values::LO_45M, 0);
    ppParamTx45MFraming[0]->Write(DS3_CBIT, 0);
    ASSERT_TRUE(m->Vote(0));
    m->Execute(0);
    m_frame->gotoPage(41422, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    auto* page = dynamic_cast<CWexaDs3Loop*>(stack ? stack->getPageByIndex(-1) : nullptr);
    ASSERT_NE(nullptr, page);
    CWnd* line = page->getChild(102);
    ASSERT_NE(nullptr, line);
    // The leftmost 16 by 20 pixels of the check box, where its mark is drawn. The caption to the
    // right is kept out of the comparison.
    RECT mark{0, 0, 16, 20};
    mark = OnScreen(line, mark);
    const CShot before = Shot();
    ASSERT_TRUE(Tap(line, 8));
    // "LINE" stands for loop type 1 in the engine, "NIU" for 0.
    EXPECT_EQ(1, ppParamTx45MLoopType[0]->Read(0));
    const CShot after = Shot();
    // Counts the pixels of that corner that the tap changed. More than five are asked for, so a
    // stray pixel does not pass as a check mark.
    int changed = 0;
    for (int y = mark.top; y < mark.bottom; ++y)
        for (int x = mark.left; x < mark.right; ++x)
            changed += before.at(x, y) == after.at(x, y) ? 0 : 1;
    EXPECT_GT(changed, 5) << "the check mark not drawn";
}

}  // namespace
