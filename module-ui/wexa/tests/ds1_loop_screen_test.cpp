// The DS1 loop page and its progress boxes on the frame-buffer program, by
// screenshot regions: each box's lines as the kit draws them in the box's
// font, centred in their bands from y 80 every 30 pixels, and nothing below
// them; nothing before the first poll; "Start Test" of the HDSL long loop-up
// box shown after a successful loop up and, tapped, closing the box with
// result 1 and no stop; on the page a tap on a loop type's box moving the
// white frame to its group, the others grey.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/wexa/CWexaDs1Loop.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using guitest::CShot;
using guitest::rgbOf;
using wexatest::OnScreen;

namespace {

// Handed to countDiffText together with the expected line. The zero-difference checks hold just
// while these flags match the way the boxes lay out their text, so a change of alignment there has
// to be repeated here.
constexpr UINT kCentreFormat = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;

// The boxes' start and stop events, held by the test so that no sequence runs.
const wexatest::SEventSlot kDs1ScreenEvents[] = {
    {ppDs1LoopInbandUpStatusTrigStart, "up start"},
    {ppDs1LoopInbandUpStatusTrigStop, "up stop"},
    {ppDs1LoopInbandDownStatusTrigStart, "down start"},
    {ppDs1LoopInbandDownStatusTrigStop, "down stop"},
    {ppDs1LoopAdtranArmStatusTrigStart, "arm start"},
    {ppDs1LoopAdtranArmStatusTrigStop, "arm stop"},
    {ppDs1LoopAdtranQueryParamStatusTrigStart, "query param start"},
    {ppDs1LoopAdtranQueryParamStatusTrigStop, "query param stop"},
};

// One transaction on port 0; whether it passed.
bool Write(const std::function<void()>& writes)
{
    // StartWrite opens the transaction and Vote decides it. A refused vote is followed by Recover
    // and an accepted one by Execute, so both ways out finish what StartWrite began; the caller
    // has to look at the result, since a refusal raises nothing by itself.
    CParamManager* m = ppParameterManager[0];
    m->StartWrite(0);
    writes();
    if (!m->Vote(0)) {
        m->Recover(0);
        return false;
    }
    m->Execute(0);
    return true;
}

// The fixture hands LoopScreen the events to hold and a factory that builds a page for id 41421
// and gives nullptr for other ids. The tests put a state into the engine with Loop, open a box
// with Show, let it read the state with Poll and then compare screenshots of its bands.
class Ds1LoopScreen : public wexatest::LoopScreen {
protected:
    Ds1LoopScreen()
        : LoopScreen({std::begin(kDs1ScreenEvents), std::end(kDs1ScreenEvents)},
                     [](int id) -> CMainPage* { return id == 41421 ? new CWexaDs1Loop("DS1 Loop", 0) : nullptr; })
    {
    }
    // The loop state (-1: not valid), the burst count and the wires.
    static void Loop(int state, uint32_t count, int wires)
    {
        // A negative state just invalidates the result; the number written last stays in it. The
        // burst count and the wires are written in either case, so a row for a state that is not
        // valid still has a valid count.
        CEnumResult* r = ppResultDs1LoopState[0];
        if (state < 0) {
            r->Invalidate(0);
        } else {
            r->Write(state, 0);
            r->Validate(0);
        }
        ppResultDs1LoopQueryCount[0]->Write(count, 0);
        ppResultDs1LoopQueryCount[0]->Validate(0);
        ppParamTxDs1InjLoopWiresHdslLong[0]->Write(wires, 0);
        ppParamTxDs1InjLoopWiresHdslLong[0]->Commit(0);
    }
    // On failure the box is deleted here and nullptr returned, so the caller has nothing to
    // release. On success the test does not delete the box; it goes when the frame closes the
    // popup with this id. The pump lets the new box paint before a screenshot is taken.
    CWexaDs1LoopDetailsBox* Show(CWexaDs1LoopDetailsBox* box, int id)
    {
        if (!box->show(id, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    // The band of line i of the box, on the screen.
    static RECT Band(CWnd* box, int i)
    {
        RECT rc{0, 0, 0, 0};
        box->getClientRect(&rc);
        return OnScreen(box, RECT{20, 80 + 30 * i, rc.right - rc.left - 20, 100 + 30 * i});
    }
    // Counting empties the list, so a call tells what fired since the call before it. Leaving one
    // out adds its events to the next count.
    int Fired()
    {
        const int n = static_cast<int>(m_held.fired.size());
        m_held.fired.clear();
        return n;
    }
};

TEST_F(Ds1LoopScreen, EachBoxDrawsItsLinesCentredFromEightyEveryThirtyPixels)
{
    const struct {
        const char* what;
        std::function<CWexaDs1LoopDetailsBox*()> make;
        int state;
        uint32_t count;
        int wires;
        // The expected text from band 0 downwards. An empty list means that the three bands have
        // to stay blank after the poll too.
        std::vector<const char*> lines;
    } cases[] = {
        {"arm, four-wire",
         [] { return new CWexaDs1LoopHdslLongArmDetailsBox(0, true); },
         0,
         200,
         0,
         {"Loopback Query", "Loopback discovered at H4R2", "[200]"}},
        {"HDSL long down, two-wire",
         [] { return new CWexaDs1LoopHdslLongLoopDetailsBox(0, false); },
         6,
         231,
         1,
         {"H2TU-C loop still up", "[231]"}},
        {"HDSL long down, two-wire, NIU",
         [] { return new CWexaDs1LoopHdslLongLoopDetailsBox(0, false); },
         6,
         200,
         1,
         {"H2TU-R loop still up", "(maybe configured as NIU)", "[200]"}},
        {"query parameters",
         [] { return new CWexaDs1LoopHdslLongQueryParamDetailsBox(0); },
         0,
         111,
         0,
         {"Query Loop Parameters", "Attenuation & Margin OK", "[111]"}},
        {"in-band up", [] { return new CWexaDs1LoopInbandDetailsBox(0, true); }, 3, 0, 0, {"Loop up success"}},
        {"arm, not valid", [] { return new CWexaDs1LoopHdslLongArmDetailsBox(0, true); }, -1, 200, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine state is set before the box exists, so the first poll already finds the row's
        // values.
        Loop(c.state, c.count, c.wires);
        CWexaDs1LoopDetailsBox* box = Show(c.make(), 43008);
        ASSERT_NE(nullptr, box);
        const gal_pixel paper = Background(box);
        const CShot before = Shot();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(0, before.countOther(Band(box, i), rgbOf(paper))) << "drawn before the first poll, line " << i;
        Poll();
        const CShot shot = Shot();
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(c.lines[i]);
            const RECT band = Band(box, static_cast<int>(i));
            // Some ink has to be there before the comparison means much: this check reports a
            // missing line, the next one a wrong text, font, colour or position.
            EXPECT_GT(shot.countOther(band, rgbOf(paper)), 20) << "no ink";
            EXPECT_EQ(0, guitest::countDiffText(shot, band, c.lines[i], GetWindowFont(box->getHwnd()), PIXEL_black,
                                                paper, kCentreFormat));
        }
        // The bands after the last expected line are checked as well. For "Loop up success" these
        // are bands 1 and 2, which must hold nothing but paper.
        for (size_t i = c.lines.size(); i < 3; ++i)
            EXPECT_EQ(0, shot.countOther(Band(box, static_cast<int>(i)), rgbOf(paper))) << "line " << i << " drawn";
        // The rows share the id 43008, so the box has to be gone before the next one is shown.
        // Fired then drops the start event and whatever closing set off.
        m_frame->closePopupDialog(43008, 0);
        kit_test_pump();
        Fired();
    }
}

TEST_F(Ds1LoopScreen, StartTestTappedAfterALoopUpClosesTheBoxWithResultOneAndNoStop)
{
    // State 2 is a running sequence for this box and state 3, set further down, its success. The
    // DS3 box numbers its states differently.
    Loop(2, 0, 0);
    CWexaDs1LoopDetailsBox* box = Show(new CWexaDs1LoopHdslLongLoopDetailsBox(0, true), 43009);
    ASSERT_NE(nullptr, box);
    CWnd* start = box->getChild(CWexaDs1LoopDetailsBox::START_TEST_ID);
    ASSERT_NE(nullptr, start);
    RECT place{0, 0, 0, 0};
    // The button's place is measured while it is still hidden, so that the same pixels can be
    // compared before and after it appears.
    start->getClientRect(&place);
    place = OnScreen(start, place);
    Poll();
    const CShot running = Shot();
    EXPECT_EQ(0, start->isWindowVisible(0)) << "Start Test while running";
    // The rectangle is compared with its own top left pixel: if it has one colour throughout,
    // nothing is drawn there, and the test need not know which colour that is.
    EXPECT_EQ(0, running.countOther(place, running.at(place.left, place.top))) << "Start Test drawn while running";
    // This also empties the list, so the check at the end sees just what the tap causes.
    EXPECT_EQ(1, Fired()) << "the start event";

    Loop(3, 20, 0);
    Poll();
    const CShot success = Shot();
    EXPECT_EQ(0, guitest::countDiffText(success, Band(box, 0), "Loop up success", GetWindowFont(box->getHwnd()),
                                        PIXEL_black, Background(box), kCentreFormat));
    ASSERT_NE(0, start->isWindowVisible(0));
    int drawn = 0;
    // Counts the pixels inside the button's place that differ between the running and the success
    // shot. Visibility alone would not show that the button was painted.
    for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x)
            drawn += success.at(x, y) == running.at(x, y) ? 0 : 1;
    EXPECT_GT(drawn, 100) << "Start Test not drawn";
    // Cleared right before the tap, so that the list compared below can hold no earlier closing.
    m_frame->closed.clear();
    ASSERT_TRUE(Tap(start));
    // The popup need not be gone when Tap returns, so messages are pumped until the frame no
    // longer finds it; only then are the recorded result and the events looked at.
    EXPECT_TRUE(widgetstest::PumpUntil([&] { return m_frame->getPopupDialog(43009) == nullptr; }));
    EXPECT_EQ(m_frame->closed, (std::vector<std::pair<int, int>>{{43009, 1}}));
    EXPECT_EQ(0, Fired()) << "a stop event after a success";
}

TEST_F(Ds1LoopScreen, ATapOnALoopTypeMovesTheWhiteFrameToItsGroup)
{
    // The rates, the framing and loop type 0 are in the engine before the page opens, so the first
    // screenshot must show group 0 as the chosen one.
    ASSERT_TRUE(Write([] {
        ppParamTxPdhHiRate[0]->Write(3, 0);
        ppParamTxPdhLoRate[0]->Write(5, 0);
        ppParamTx1M5Framing[0]->Write(DS1_ESF, 0);
        ppParamTxDs1InjLoopType[0]->Write(0, 0);
    }));
    m_frame->gotoPage(41421, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    // A missing stack and a page of another class both end as nullptr, so the one assertion below
    // covers both.
    auto* page = dynamic_cast<CWexaDs1Loop*>(stack ? stack->getPageByIndex(-1) : nullptr);
    ASSERT_NE(nullptr, page);
    // Each group's bottom line, inside its ends, on the screen.
    const struct {
        // Listed from the top of the page down, which is not the order of the type numbers: type 4
        // has its line at y 335, above type 3 at y 395.
        int type, bottom;
    } groups[] = {{0, 75}, {1, 135}, {2, 235}, {4, 335}, {3, 395}};
    // A strip one pixel high from x 16 to 505. Staying inside the ends keeps the corners of the
    // frame out of the count.
    auto line = [&](int bottom) { return OnScreen(page, RECT{16, bottom, 505, bottom + 1}); };
    // The chosen group's strip must be white throughout and the other four dark grey. A tap that
    // lit the new group but left the old one white would fail on the old one's line.
    auto expectWhite = [&](const CShot& shot, int type) {
        for (const auto& g : groups) {
            SCOPED_TRACE(g.type);
            EXPECT_EQ(0, shot.countOther(line(g.bottom), rgbOf(g.type == type ? PIXEL_lightwhite : PIXEL_darkgray)));
        }
    };
    {
        SCOPED_TRACE("in-band");
        expectWhite(Shot(), 0);
    }
    CWnd* esf = page->getChild(102);
    ASSERT_NE(nullptr, esf);
    ASSERT_TRUE(Tap(esf, 8));
    // Read from the engine, so the tap is shown to have written the type and not merely moved the
    // frame.
    EXPECT_EQ(1, ppParamTxDs1InjLoopType[0]->Read(0));
    {
        SCOPED_TRACE("data link");
        expectWhite(Shot(), 1);
    }
}

}  // namespace
