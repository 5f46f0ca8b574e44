// The DS3 loop page, its box and its tool box against the engine: the box's
// line by state and direction, drawn into a memory context; "OK" stopping a
// running sequence (result 2) or ending with 1; the poll renewed while the
// sequence runs; a box closed otherwise stopping it once; the check boxes
// by the loop type; no transaction, tool-box reset or re-creation for the
// type in place; the tool box by the loop flag at its two places; each
// command's box and the error box while measuring.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/tools/loop/CDs3LoopToolBox.h"
#include "module-ui/tools/loop/CWexaDs3LoopDetailsBox.h"
#include "module-ui/wexa/CWexaDs3Loop.h"
#include "module-ui/wexa/tests/support/LoopFrame.h"

#include <gtest/gtest.h>

#include <kit/window_state.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// The names are what Fired() yields in this file, so the tests compare lists of strings; a name
// changed here has to be changed in their expectations too.
const SEventSlot kDs3LoopEvents[] = {
    {ppDs3LoopUpStatusTrigStart, "up start"},
    {ppDs3LoopUpStatusTrigStop, "up stop"},
    {ppDs3LoopDownStatusTrigStart, "down start"},
    {ppDs3LoopDownStatusTrigStop, "down stop"},
};
using Names = std::vector<std::string>;

// The fixture runs the real box, page and tool box on a test frame while it holds the sequence
// events. Tests set the state by hand, let timers run with Ticks, and then read the box's text,
// the posted messages and the names of the fired events.
class Ds3Loop : public LoopFrame {
protected:
    Ds3Loop() : LoopFrame({std::begin(kDs3LoopEvents), std::end(kDs3LoopEvents)}) {}

    void SetUp() override
    {
        LoopFrame::SetUp();
        // The results are global and outlive a test, so the state starts out as not valid here,
        // after the base has set itself up.
        State(-1);
        m_frame->make = [](int id) -> CMainPage* { return id == 41422 ? new CWexaDs3Loop("DS3 Loop", 0) : nullptr; };
        // Most of what follows rests on this transaction: the 45M rates with C-bit framing make
        // the loop valid flag true, which the assertion below confirms before a test begins.
        ASSERT_TRUE(Write([] {
            ppParamTxPdhHiRate[0]->Write(blocktest::values::HI_45M, 0);
            ppParamTxPdhLoRate[0]->Write(blocktest::values::LO_45M, 0);
            ppParamTx45MFraming[0]->Write(DS3_CBIT, 0);
        }));
        ASSERT_TRUE(ppParamTxDs3InjLoopValid[0]->Read(0)) << "a C-bit DS3 transmitter";
    }
    // -1: not valid.
    static void State(int state) { SetState(ppResultDs3LoopState[0], state); }
    // Opens the box under the id for its direction and pumps once. Opening fires the start event,
    // so a test that is interested in later events calls Fired() first.
    CWexaDs3LoopDetailsBox* Open(bool up)
    {
        auto* box = new CWexaDs3LoopDetailsBox(0, up);
        if (!box->show(up ? 43011 : 43010, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    CWexaDs3Loop* OpenPage()
    {
        // The page is built by the factory set in SetUp. The cast gives nullptr if another page,
        // or none, came out on top, and the tests assert on that.
        m_frame->gotoPage(41422, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        return dynamic_cast<CWexaDs3Loop*>(Top());
    }
    static bool Checked(CWnd* page, int id)
    {
        // False also when the child is missing or is no check box. A false answer therefore means
        // "unchecked" just where another check has found the child.
        auto* box = dynamic_cast<CCheckBox*>(page->getChild(id));
        return box && box->getChecked() != 0;
    }
    static bool Enabled(CWnd* page, int id)
    {
        // As with Checked, a missing child counts as false.
        CWnd* w = page->getChild(id);
        return w && IsWindowEnabled(w->getHwnd());
    }
};

TEST_F(Ds3Loop, TheBoxDrawsOneLineByStateAndDirection)
{
    // nullptr means that no text is expected. That holds for -1, where the state is not valid, and
    // for 6, a valid number past the last one the box has a line for.
    const struct {
        int state;
        const char* up;
        const char* down;
    } cases[] = {
        {-1, nullptr, nullptr},
        {0, "Checking loop", "Checking loop"},
        {1, "Loop up in progress", "Loop down in progress"},
        {2, "Loop up success", "Loop down success"},
        {3, "Error", "Error"},
        {4, "Error - Pre-existing loop found", "Error - Pre-existing loop found"},
        {5, "Loop up failed", "Loop down failed"},
        {6, nullptr, nullptr},
    };
    // The eight states run in both directions. States 0, 3 and 4 read the same either way; 1, 2
    // and 5 name the direction.
    for (bool up : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(up ? "up" : "down") + " state " + std::to_string(c.state));
            State(c.state);
            CWexaDs3LoopDetailsBox* box = Open(up);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(Fired(), Names{up ? "up start" : "down start"});
            char title[24] = "";
            box->getCaption(title, sizeof title);
            EXPECT_STREQ(title, up ? "Loop Up" : "Loop down");
            EXPECT_EQ(box->text(), nullptr) << "nothing before the first poll";
            Ticks(50);
            // The poll stores the state it saw, with -1 standing for a result that is not valid.
            EXPECT_EQ(box->getLastState(), c.state);
            const char* expected = up ? c.up : c.down;
            if (expected)
                EXPECT_STREQ(box->text(), expected);
            else
                EXPECT_EQ(box->text(), nullptr);
            // The line in black inside its band, nothing above it.
            RECT rc{0, 0, 0, 0};
            box->getClientRect(&rc);
            const int w = rc.right - rc.left, h = rc.bottom - rc.top;
            // The box is painted into a memory context of its client size, filled with white
            // first, so that black pixels can come just from onPaint and nothing on the screen
            // plays a part.
            HDC hdc = CreateCompatibleDCEx(HDC_SCREEN, w, h);
            ASSERT_NE(hdc, HDC(0));
            SetBrushColor(hdc, PIXEL_lightwhite);
            FillBox(hdc, 0, 0, w, h);
            {
                // The inner block ends the wrapper's life before the context it wraps is deleted
                // below.
                CDC dc(nullptr, hdc);
                EXPECT_EQ(box->onPaint(&dc), 0);
            }
            // Counts the black pixels in a rectangle whose right and bottom edges are left out, so
            // neighbouring areas such as 0 to 20 and 20 to 60 share no pixel.
            auto black = [&](int left, int top, int right, int bottom) {
                int n = 0;
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x)
                        n += GetPixel(hdc, x, y) == PIXEL_black ? 1 : 0;
                return n;
            };
            // Ink within the first 40 pixels from x 20, together with none in the margin before
            // it, shows where the line begins. For -1 and 6 this area has to be empty as well.
            EXPECT_EQ(black(20, 80, 60, 100) > 0, expected != nullptr) << "left-aligned from x = 20";
            EXPECT_EQ(black(0, 0, w, 80), 0);
            EXPECT_EQ(black(0, 80, 20, 100), 0);
            DeleteMemDC(hdc);
            // A finished state is set before closing, so that the box does not go while its
            // sequence counts as running; Fired then empties the list for the next round.
            State(2);
            ClosePopups();
            Fired();
        }
}

TEST_F(Ds3Loop, OkStopsARunningSequenceAndEndsWithTwoElseWithOne)
{
    // A state that is not valid counts as running: -1 stops the sequence just as 0 and 1 do. The
    // error states 3 and 4 and the failure 5 have ended, so "OK" gives 1 for them as for a
    // success.
    const struct {
        int state;
        bool stops;
    } cases[] = {{0, true}, {1, true}, {-1, true}, {2, false}, {3, false}, {4, false}, {5, false}};
    for (bool up : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(up ? "up" : "down") + " state " + std::to_string(c.state));
            State(c.state);
            CWexaDs3LoopDetailsBox* box = Open(up);
            ASSERT_NE(box, nullptr);
            Ticks(50);
            // Removes the start event, so that the list compared after "OK" holds a stop or
            // nothing.
            Fired();
            // Comes before the command, so that the close message it posts is among those Posted
            // looks through.
            Trace();
            box->onCommand(CWexaDs3LoopDetailsBox::OK_ID, 0, nullptr);
            const std::vector<SPosted> posted = Posted({MSG_CLOSEPOPUPDIALOG});
            ASSERT_EQ(posted.size(), 1u);
            const WPARAM result = c.stops ? 2u : 1u;
            // The close message carries the result in the high word and the popup id in the low
            // word. For the up box and result 2 that is 2 * 65536 + 43011 = 174083.
            EXPECT_EQ(posted[0].wParam, (result << 16) | (up ? 43011u : 43010u));
            const char* stop = up ? "up stop" : "down stop";
            EXPECT_EQ(Fired(), c.stops ? Names{stop} : Names{});
            EXPECT_EQ(Popup(up ? 43011 : 43010), nullptr) << "the frame closed it";
            // "OK" has already stopped the sequence; the box must not fire the stop a second time
            // when it is destroyed.
            EXPECT_TRUE(Fired().empty()) << "nothing more when it goes";
        }
}

TEST_F(Ds3Loop, ThePollGoesOnWhileTheSequenceRunsOrTheStateIsNotValid)
{
    // The timer has to be installed again after a poll that saw -1, 0 or 1, and gone after one
    // that saw 2 to 5, which the comparison with 1 below expresses.
    for (int state : {-1, 0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(state);
        State(state);
        CWexaDs3LoopDetailsBox* box = Open(true);
        ASSERT_NE(box, nullptr);
        Ticks(50);
        EXPECT_EQ(box->isTimerInstalled(CWexaDs3LoopDetailsBox::TIMER_ID) != 0, state <= 1);
        // Ends the sequence as far as the box can tell before it is closed, whatever state this
        // round used.
        State(2);
        ClosePopups();
        Fired();
    }
    // A poll that sees the end shows it and stops.
    State(1);
    CWexaDs3LoopDetailsBox* box = Open(true);
    ASSERT_NE(box, nullptr);
    Ticks(50);
    EXPECT_STREQ(box->text(), "Loop up in progress");
    // The state changes under an open box. Nothing tells the box about it; the next poll has to
    // find the change, show the new line and leave the timer off.
    State(2);
    Ticks(50);
    EXPECT_STREQ(box->text(), "Loop up success");
    EXPECT_FALSE(box->isTimerInstalled(CWexaDs3LoopDetailsBox::TIMER_ID));
}

TEST_F(Ds3Loop, ABoxClosedOtherwiseWhileRunningStopsItsSequenceOnce)
{
    // The same split between running and ended as for "OK", here for the down box and for a
    // closing that does not go through its button.
    const struct {
        int state;
        bool stops;
    } cases[] = {{1, true}, {0, true}, {-1, true}, {2, false}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        State(c.state);
        ASSERT_NE(Open(false), nullptr);
        Ticks(50);
        Fired();
        // Closes the box without a command to it, so the stop has to come from the box's own
        // closing.
        ClosePopups();
        EXPECT_EQ(Fired(), c.stops ? Names{"down stop"} : Names{});
        // A further pump gives a late second stop the chance to appear; the list has to stay
        // empty.
        kit_test_pump();
        EXPECT_TRUE(Fired().empty());
    }
}

TEST_F(Ds3Loop, TheCheckBoxesShowTheLoopTypeAndWriteIt)
{
    CWexaDs3Loop* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->isWithToolBox(), 1);
    char nav[32] = "";
    page->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(nav, "DS3 Loop");
    char caption[16] = "";
    page->getChild(101)->getCaption(caption, sizeof caption);
    EXPECT_STREQ(caption, "NIU");
    page->getChild(102)->getCaption(caption, sizeof caption);
    EXPECT_STREQ(caption, "LINE");
    // The test counts on loop type 0 in the engine when the page opens, which checks "NIU".
    // Command 102 then writes 1 and the two marks change places.
    EXPECT_TRUE(Checked(page, 101));
    EXPECT_FALSE(Checked(page, 102));
    EXPECT_TRUE(Enabled(page, 101));
    EXPECT_TRUE(Enabled(page, 102));
    EXPECT_EQ(page->onCommand(102, 0, nullptr), 0);
    kit_test_pump();
    EXPECT_EQ(ppParamTx45MLoopType[0]->Read(0), 1);
    EXPECT_FALSE(Checked(page, 101));
    EXPECT_TRUE(Checked(page, 102));
    // Test() asks whether the value 0 would be accepted. It answers yes, and the read after it
    // shows that the 1 is still in place.
    EXPECT_TRUE(page->Test(ppParamTx45MLoopType[0], 0));
    EXPECT_EQ(ppParamTx45MLoopType[0]->Read(0), 1) << "a trial leaves the engine";
    // Without C-bit framing the type cannot be chosen.
    ASSERT_TRUE(Write([] { ppParamTx45MFraming[0]->Write(DS3_M13, 0); }));
    // The framing was changed in the engine while the page was open. Making the children again
    // lets the page work out from the new framing whether they are enabled.
    page->recreateChild(0);
    kit_test_pump();
    EXPECT_FALSE(Enabled(page, 101));
    EXPECT_FALSE(Enabled(page, 102));
}

TEST_F(Ds3Loop, TheTypeInPlaceMakesNoTransactionNoToolBoxResetAndNoRecreation)
{
    CWexaDs3Loop* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Gives the frame its tool box for this page, with the buttons shown by the loop flag.
    m_frame->resetToolBox(-1);
    kit_test_pump();
    CToolBox* tools = m_frame->getToolBox();
    ASSERT_NE(tools, nullptr);
    CWnd* up = tools->getChild(CDs3LoopToolBox::ID_LOOP_UP);
    ASSERT_NE(up, nullptr);
    // The button has to be visible at first; otherwise finding it hidden later would not prove
    // that no reset took place.
    ASSERT_NE(up->isWindowVisible(0), 0);
    // Marks: hidden by hand, a reset shows it; a caption of our own, a
    // re-creation puts the table's back.
    up->showWindow(SW_HIDE, 0);
    page->getChild(101)->setCaption("marker");
    // The saved parameters as one string. Equal strings before and after the command show that
    // choosing the type in place changed none of them.
    const std::string before = Saved();
    EXPECT_EQ(page->onCommand(101, 0, nullptr), 0);
    kit_test_pump();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(up->isWindowVisible(0), 0) << "the tool box was reset";
    char caption[16] = "";
    page->getChild(101)->getCaption(caption, sizeof caption);
    EXPECT_STREQ(caption, "marker") << "made again";
    // setValue with the type in place also answers 0. The command after it picks the other type,
    // and both marks then have to be gone: the button shows again and the caption is back to
    // "NIU".
    EXPECT_EQ(page->setValue(ppParamTx45MLoopType[0], 0), 0);
    EXPECT_EQ(page->onCommand(102, 0, nullptr), 0);
    kit_test_pump();
    EXPECT_NE(up->isWindowVisible(0), 0) << "no reset after a change";
    page->getChild(101)->getCaption(caption, sizeof caption);
    EXPECT_STREQ(caption, "NIU") << "not made again after a change";
}

TEST_F(Ds3Loop, TheToolBoxShowsItsTwoButtonsAtTheBottomWhileLoopsCanBeSent)
{
    CWexaDs3Loop* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The page hands over a new tool box that the test owns. It is separate from the frame's own,
    // so it can be given a fixed size and be reset at will.
    std::unique_ptr<CToolBox> box(page->allocToolBox());
    ASSERT_NE(dynamic_cast<CDs3LoopToolBox*>(box.get()), nullptr);
    EXPECT_STREQ(box->getName(), "Ds3Looptoolbox");
    ASSERT_EQ(box->createWindow(600, 0, 140, 420, 5000, m_frame, WS_VISIBLE, 0), 1);
    kit_test_pump();
    const RECT& area = box->toolsRect();
    // The buttons fill the two lowest rows, centred in height. With a pitch of 40 and a height of
    // 30, "Loop up" would start 2 * 40 - 5 = 75 pixels above the bottom of the area and "Loop
    // down" 35.
    const int pitch = g_stUIScheme.toolBoxRowPitch, h = g_stUIScheme.toolBoxButtonHeight;
    const struct {
        int id;
        const char* caption;
        int top;
    } buttons[] = {{40451, "Loop up", area.bottom - 2 * pitch + (pitch - h) / 2},
                   {40452, "Loop down", area.bottom - pitch + (pitch - h) / 2}};
    // Going back to true shows that hidden buttons return. It also leaves the forced flag set when
    // the loop ends.
    for (bool valid : {true, false, true}) {
        SCOPED_TRACE(valid);
        Force(ppParamTxDs3InjLoopValid[0], valid);
        // The buttons follow the flag when the content is reset, so the reset has to come after
        // Force.
        box->resetContent(-1);
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.caption);
            CWnd* w = box->getChild(b.id);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->isWindowVisible(0) != 0, valid);
            char text[24] = "";
            w->getCaption(text, sizeof text);
            EXPECT_STREQ(text, b.caption);
            // The place is checked for hidden buttons too: a reset with the flag off must not move
            // them.
            RECT r{0, 0, 0, 0};
            w->getWindowRect(&r);
            EXPECT_EQ(r.top, b.top);
            EXPECT_EQ(r.bottom - r.top, h);
            EXPECT_EQ(r.left, area.left + (area.right - area.left - g_stUIScheme.toolBoxButtonWidth) / 2);
        }
    }
    // The window is destroyed while its object still exists; the unique_ptr deletes the object
    // afterwards.
    box->destroyWindow(0);
}

TEST_F(Ds3Loop, EachCommandOpensItsBoxAndWhileMeasuringTheErrorBox)
{
    CWexaDs3Loop* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // "Loop up" opens 43011 and "Loop down" 43010, so the popup ids run against the order of the
    // command ids.
    const struct {
        int id, popup;
        bool up;
    } cases[] = {{40451, 43011, true}, {40452, 43010, false}};
    for (bool measuring : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + (measuring ? " measuring" : ""));
            // Set ahead of the command, since the page decides by this flag which of the two
            // popups it opens.
            Force(ppParamMeasure[0], measuring);
            EXPECT_EQ(page->onCommand(c.id, 0, nullptr), 0);
            kit_test_pump();
            if (measuring) {
                // While measuring, an info dialog under id 43000 takes the place of the loop box.
                // The checks after it make sure that the loop box was not opened as well and that
                // no sequence was started.
                auto* info = dynamic_cast<CInfoDialog*>(Popup(43000));
                ASSERT_NE(info, nullptr);
                char title[16] = "";
                info->getCaption(title, sizeof title);
                EXPECT_STREQ(title, "Error");
                EXPECT_EQ(Popup(c.popup), nullptr);
                EXPECT_TRUE(Fired().empty());
            } else {
                auto* box = dynamic_cast<CWexaDs3LoopDetailsBox*>(Popup(c.popup));
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->isUp(), c.up);
                EXPECT_EQ(Fired(), Names{c.up ? "up start" : "down start"});
            }
            // Lets the loop box of the first two rounds close as finished, without a stop.
            State(2);
            ClosePopups();
            Fired();
        }
    // The parameter is global, and the last round left it set; it is cleared so that later tests
    // do not run as if measuring.
    Force(ppParamMeasure[0], false);
}

}  // namespace
