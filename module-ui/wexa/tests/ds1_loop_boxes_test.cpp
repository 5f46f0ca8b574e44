// The DS1 loop progress boxes against the engine: the lines each draws by
// state, burst count and wires; the start event on creation; Exit's stop
// only in a stop state or while the state is not valid; "Start Test" only
// after a successful HDSL long loop up; the poll renewed while running;
// a box closed otherwise stopping its sequence once.
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/loop/CWexaDs1LoopBoxes.h"
#include "module-ui/wexa/tests/support/LoopFrame.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// These names are what the tests compare Fired() with, so a changed string must also be changed in
// the expected values below. Seven start/stop pairs serve ten kinds of box: the time-out box fires
// the send pair, and the HDSL long loop boxes fire the same up and down pairs as the in-band ones.
const SEventSlot kEvents[] = {
    {ppDs1LoopInbandSendStatusTrigStart, "send start"},
    {ppDs1LoopInbandSendStatusTrigStop, "send stop"},
    {ppDs1LoopInbandUpStatusTrigStart, "up start"},
    {ppDs1LoopInbandUpStatusTrigStop, "up stop"},
    {ppDs1LoopInbandDownStatusTrigStart, "down start"},
    {ppDs1LoopInbandDownStatusTrigStop, "down stop"},
    {ppDs1LoopAdtranArmStatusTrigStart, "arm start"},
    {ppDs1LoopAdtranArmStatusTrigStop, "arm stop"},
    {ppDs1LoopAdtranDisarmStatusTrigStart, "disarm start"},
    {ppDs1LoopAdtranDisarmStatusTrigStop, "disarm stop"},
    {ppDs1LoopAdtranQueryLoopStatusTrigStart, "query loop start"},
    {ppDs1LoopAdtranQueryLoopStatusTrigStop, "query loop stop"},
    {ppDs1LoopAdtranQueryParamStatusTrigStart, "query param start"},
    {ppDs1LoopAdtranQueryParamStatusTrigStop, "query param stop"},
};

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

// A failing case is traced by the kind's number, so kSend reads as 0 and kLongDown as 9.
enum EKind { kSend, kUp, kDown, kArm, kDisarm, kQueryLoop, kQueryParam, kTimeout, kLongUp, kLongDown };

// The box comes back allocated but not yet shown. Three of the classes serve two kinds each, with
// the bool telling up from down or arm from disarm, so a swapped flag would show as the opposite
// event in the tests.
CWexaDs1LoopDetailsBox* Make(EKind kind)
{
    switch (kind) {
    case kSend: return new CWexaDs1LoopInbandSendDetailsBox(0);
    case kUp: return new CWexaDs1LoopInbandDetailsBox(0, true);
    case kDown: return new CWexaDs1LoopInbandDetailsBox(0, false);
    case kArm: return new CWexaDs1LoopHdslLongArmDetailsBox(0, true);
    case kDisarm: return new CWexaDs1LoopHdslLongArmDetailsBox(0, false);
    case kQueryLoop: return new CWexaDs1LoopHdslLongQueryLoopDetailsBox(0);
    case kQueryParam: return new CWexaDs1LoopHdslLongQueryParamDetailsBox(0);
    case kTimeout: return new CWexaDs1LoopHdslLongTimeoutDetailsBox(0);
    case kLongUp: return new CWexaDs1LoopHdslLongLoopDetailsBox(0, true);
    case kLongDown: return new CWexaDs1LoopHdslLongLoopDetailsBox(0, false);
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here.
    return nullptr;
}

class Ds1LoopBoxes : public LoopFrame {
protected:
    Ds1LoopBoxes() : LoopFrame({std::begin(kEvents), std::end(kEvents)}) {}

    // The three results are put back to a known start for each test, since several tests set only
    // the state and would otherwise see the count or wires of an earlier one. The base comes
    // first.
    void SetUp() override
    {
        LoopFrame::SetUp();
        State(-1);
        Count(0);
        Wires(0);
    }
    // -1: not valid.
    static void State(int state) { SetState(ppResultDs1LoopState[0], state); }
    // The value is written and then validated, so a count of 0 set here is a valid zero rather
    // than a missing result. The boxes still draw no "[0]" line for it, as the zero-count cases
    // show.
    static void Count(uint32_t count)
    {
        ppResultDs1LoopQueryCount[0]->Write(count, 0);
        ppResultDs1LoopQueryCount[0]->Validate(0);
    }
    // The wires choose how a count is named: with 1 a count of 200 reads as H2TU-R, with 0 as
    // H4R2. The value is written and committed directly, and must be in place before the poll that
    // draws the lines.
    static void Wires(int wires)
    {
        CEnumParameter* p = ppParamTxDs1InjLoopWiresHdslLong[0];
        p->Write(wires, 0);
        p->Commit(0);
    }
    // Makes a box, shows it and pumps the messages, so the start event has been fired by the time
    // the caller looks. A shown box is not deleted by the tests but goes by ClosePopups() or by
    // its own buttons; a null return means it was not shown, so callers assert on it first.
    CWexaDs1LoopDetailsBox* Open(EKind kind, int id = 43008)
    {
        CWexaDs1LoopDetailsBox* box = Make(kind);
        // A box that was not shown still belongs to this function, which deletes it so that
        // nothing is leaked.
        if (!box->show(id, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
};

TEST_F(Ds1LoopBoxes, EachBoxFiresItsStartEventWhenCreated)
{
    const struct {
        EKind kind;
        const char* start;
        const char* title;
    } cases[] = {
        {kSend, "send start", "Loop Send"},
        {kUp, "up start", "Loop Up"},
        {kDown, "down start", "Loop down"},
        {kArm, "arm start", "Loop Command Status"},
        {kDisarm, "disarm start", "Loop Command Status"},
        {kQueryLoop, "query loop start", "Loop Command Status"},
        {kQueryParam, "query param start", "Query Parameters"},
        {kTimeout, "send start", "Loop Command Status"},
        {kLongUp, "up start", "Loop Command Status"},
        {kLongDown, "down start", "Loop Command Status"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        State(3);  // finished: closing fires nothing more
        CWexaDs1LoopDetailsBox* box = Open(c.kind);
        ASSERT_NE(box, nullptr);
        // Fired() hands over the events since the last call and forgets them. That is why this
        // comparison also proves that exactly one event came, and why the check after closing can
        // expect an empty list.
        EXPECT_EQ(Fired(), Names{c.start});
        char title[40] = {};
        box->getCaption(title, sizeof title);
        EXPECT_STREQ(title, c.title);
        // The timer must be there before any tick, since the first lines and the first known state
        // come from the poll.
        EXPECT_TRUE(box->isTimerInstalled(CWexaDs1LoopDetailsBox::TIMER_ID));
        ClosePopups();
        EXPECT_TRUE(Fired().empty());
    }
}

TEST_F(Ds1LoopBoxes, TheLinesFollowTheStateTheCountAndTheWires)
{
    const std::string h4tur = "H4TU-R loop still up", niu = "(maybe configured as NIU)";
    // A count other than zero adds its own last line, as with 231 giving "[231]", but only in
    // states that show counts. The same count can be worded differently by kind and wires: for a
    // failed long loop down, 200 with wires 1 is H2TU-R and carries the NIU line, while 200 with
    // wires 0 is H4R2 and does not. Count 5 there gives an empty first line, which is not the same
    // as no lines at all in state 7.
    const struct {
        EKind kind;
        int state;
        uint32_t count;
        int wires;
        Lines lines;
    } cases[] = {
        {kArm, 0, 200, 0, {"Loopback Query", "Loopback discovered at H4R2", "[200]"}},
        {kArm, 0, 0, 0, {"Loopback Query"}},
        {kArm, 0, 10, 0, {"Loopback Query", "Loopback discovered at H4R1", "[10]"}},
        {kArm, 0, 20, 0, {"Loopback Query", "Loopback discovered at H4TU-R", "[20]"}},
        {kArm, 0, 30, 0, {"Loopback Query", "Loopback discovered at H4R3", "[30]"}},
        {kArm, 0, 231, 0, {"Loopback Query", "Loopback discovered at H4TU-C", "[231]"}},
        {kArm, 0, 5, 0, {"Loopback Query", "No loopback found", "[5]"}},
        {kQueryLoop, 0, 200, 1, {"Loopback Query", "Loopback discovered at H2TU-R", "[200]"}},
        {kQueryLoop, 0, 10, 1, {"Loopback Query", "No loopback found", "[10]"}},
        {kArm, 1, 0, 0, {"Checking loop"}},
        {kArm, 2, 0, 0, {"Arm in progress"}},
        {kDisarm, 2, 0, 0, {"Disarm in progress"}},
        {kArm, 3, 0, 0, {"Arm success"}},
        {kDisarm, 3, 0, 0, {"Command sent"}},
        {kArm, 4, 0, 0, {"Error"}},
        {kArm, 5, 0, 0, {"Error - Pre-existing loop found"}},
        {kArm, 6, 0, 0, {"No loopback found"}},
        {kQueryLoop, 3, 0, 0, {"Loopback Query success"}},
        {kQueryLoop, 1, 0, 0, {}},
        {kQueryParam, 0, 111, 0, {"Query Loop Parameters", "Attenuation & Margin OK", "[111]"}},
        {kQueryParam, 0, 11, 0, {"Query Loop Parameters", "Attenuation or Margin Failed", "[11]"}},
        {kQueryParam, 0, 30, 0, {"Query Loop Parameters", "Parameter information not reported", "[30]"}},
        {kQueryParam, 0, 0, 0, {"Query Loop Parameters"}},
        {kQueryParam, 3, 0, 0, {"Querying Loop Parameters"}},
        {kSend, 0, 0, 0, {}},
        {kSend, 2, 0, 0, {"Loop send in progress"}},
        {kSend, 3, 0, 0, {"Loop send finished"}},
        {kTimeout, 2, 0, 0, {"Loopback Timeout Override"}},
        {kTimeout, 3, 0, 0, {"Loop send finished"}},
        {kUp, 0, 0, 0, {}},
        {kUp, 1, 0, 0, {"Checking loop"}},
        {kUp, 2, 0, 0, {"Loop up in progress"}},
        {kDown, 2, 0, 0, {"Loop down in progress"}},
        {kUp, 3, 0, 0, {"Loop up success"}},
        {kDown, 3, 0, 0, {"Loop down success"}},
        {kUp, 6, 0, 0, {"Loop up failed"}},
        {kDown, 6, 0, 0, {"Loop down failed"}},
        {kDown, 5, 0, 0, {"Error - Pre-existing loop found"}},
        {kLongUp, 0, 0, 0, {"Loop up in progress"}},
        {kLongDown, 2, 0, 0, {"Loop down w/o disarming"}},
        {kLongUp, 1, 0, 0, {}},
        {kLongUp, 5, 0, 0, {}},
        {kLongUp, 3, 20, 0, {"Loop up success", "[20]"}},
        {kLongDown, 3, 20, 0, {"Loops are down, link is armed", "[20]"}},
        {kLongUp, 4, 0, 0, {"Error"}},
        {kLongUp, 6, 30, 0, {"Loopback failed", "[30]"}},
        {kLongDown, 6, 231, 1, {"H2TU-C loop still up", "[231]"}},
        {kLongDown, 6, 200, 1, {"H2TU-R loop still up", niu, "[200]"}},
        {kLongDown, 6, 20, 0, {h4tur, niu, "[20]"}},
        {kLongDown, 6, 10, 0, {"H4R1 loop still up", "[10]"}},
        {kLongDown, 6, 200, 0, {"H4R2 loop still up", "[200]"}},
        {kLongDown, 6, 5, 0, {"", "[5]"}},
        {kLongDown, 7, 5, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " state " + std::to_string(c.state) + " count " +
                     std::to_string(c.count) + " wires " + std::to_string(c.wires));
        // All three inputs are set before the box opens, so a single poll is enough to draw the
        // final lines.
        State(c.state);
        Count(c.count);
        Wires(c.wires);
        CWexaDs1LoopDetailsBox* box = Open(c.kind);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->lines(), Lines{}) << "nothing before the first poll";
        Ticks(50);
        // This tells a poll that did not run from wrong wording. For the cases that expect no
        // lines it is the only proof that the box has read the state.
        EXPECT_EQ(box->getLastState(), c.state);
        EXPECT_EQ(box->lines(), c.lines);
        // The state is set to finished before closing, and whatever opening and closing fired is
        // then dropped by the bare Fired(), so the next case starts with an empty list.
        State(3);
        ClosePopups();
        Fired();
    }
}

TEST_F(Ds1LoopBoxes, TheArmBoxPrintsHelpForAStateAboveSix)
{
    State(7);
    CWexaDs1LoopDetailsBox* box = Open(kArm);
    ASSERT_NE(box, nullptr);
    Ticks(50);
    // The capture starts after the poll and covers only the forced repaint, so the text found must
    // come from drawing. The invalidation is needed because a window with nothing to repaint would
    // draw nothing.
    testing::internal::CaptureStdout();
    box->invalidateRect(nullptr, 1, 0);
    box->updateWindow(1);
    kit_test_pump();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Help 7\n"), std::string::npos) << out;
    EXPECT_TRUE(box->lines().empty());
}

TEST_F(Ds1LoopBoxes, ExitStopsOnlyInAStopStateOrWhileNotValid)
{
    // The stop states differ by kind: the in-band loop boxes stop in 1 and 2, the arm box in 0 and
    // 2 but not in 1, the queries in 0, and the long loop boxes in 0 and 2. A state of -1 stops
    // too, because the box cannot tell that the sequence has ended.
    const struct {
        EKind kind;
        int state;
        const char* stop;  // null: none
    } cases[] = {
        {kUp, 1, "up stop"},
        {kUp, 2, "up stop"},
        {kUp, 3, nullptr},
        {kUp, 0, nullptr},
        {kUp, -1, "up stop"},
        {kDown, 2, "down stop"},
        {kArm, 0, "arm stop"},
        {kArm, 1, nullptr},
        {kArm, 2, "arm stop"},
        {kArm, -1, "arm stop"},
        {kDisarm, 2, "disarm stop"},
        {kArm, 6, nullptr},
        {kQueryLoop, 0, "query loop stop"},
        {kQueryLoop, 2, nullptr},
        {kQueryParam, 0, "query param stop"},
        {kQueryParam, 3, nullptr},
        {kSend, 2, "send stop"},
        {kSend, 3, nullptr},
        {kTimeout, 2, "send stop"},
        {kTimeout, 4, nullptr},
        {kLongUp, 0, "up stop"},
        {kLongUp, 2, "up stop"},
        {kLongUp, 3, nullptr},
        {kLongDown, 2, "down stop"},
        {kLongDown, 6, nullptr},
        {kLongDown, -1, "down stop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " state " + std::to_string(c.state));
        State(c.state);
        CWexaDs1LoopDetailsBox* box = Open(c.kind);
        ASSERT_NE(box, nullptr);
        // The poll gives the box its state before Exit. The start event and the messages traced so
        // far are then thrown away, so that what is found afterwards comes from Exit alone.
        Ticks(50);
        Fired();
        Trace();
        box->onCommand(CWexaDs1LoopDetailsBox::EXIT_ID, 0, nullptr);
        const std::vector<SPosted> posted = Posted({MSG_CLOSEPOPUPDIALOG});
        ASSERT_EQ(posted.size(), 1u);
        // The high word carries the button's answer, 2 for Exit, and the low word the popup's id,
        // so the value here is 131072 + 43008 = 174080.
        EXPECT_EQ(posted[0].wParam, (2u << 16) | 43008u);
        EXPECT_EQ(Fired(), c.stop ? Names{c.stop} : Names{});
        EXPECT_EQ(Popup(43008), nullptr) << "the frame closed it";
        // The box is gone by now, so a second stop fired by its closing would show up here.
        EXPECT_TRUE(Fired().empty()) << "nothing more when it goes";
    }
}

TEST_F(Ds1LoopBoxes, StartTestShowsOnlyAfterASuccessfulHdslLongLoopUp)
{
    State(2);
    CWexaDs1LoopDetailsBox* box = Open(kLongUp, 43009);
    ASSERT_NE(box, nullptr);
    // The button exists from the start but is hidden, so the test looks at its visibility and can
    // keep the same pointer across the polls.
    CWnd* start = box->getChild(CWexaDs1LoopDetailsBox::START_TEST_ID);
    ASSERT_NE(start, nullptr);
    Ticks(50);
    EXPECT_EQ(start->isWindowVisible(0), 0);
    State(3);
    Count(231);
    Ticks(50);
    EXPECT_NE(start->isWindowVisible(0), 0);
    Fired();
    Trace();
    box->onCommand(CWexaDs1LoopDetailsBox::START_TEST_ID, 0, nullptr);
    const std::vector<SPosted> posted = Posted({MSG_CLOSEPOPUPDIALOG});
    ASSERT_EQ(posted.size(), 1u);
    // Start Test answers 1 in the high word where Exit answers 2, giving 65536 + 43009 = 108545.
    EXPECT_EQ(posted[0].wParam, (1u << 16) | 43009u);
    EXPECT_TRUE(Fired().empty());

    // The state is still 3 from above, so these boxes have also succeeded. Here the button must
    // not exist at all, which is stricter than being hidden.
    for (EKind kind : {kLongDown, kUp, kArm}) {
        SCOPED_TRACE(kind);
        CWexaDs1LoopDetailsBox* other = Open(kind);
        ASSERT_NE(other, nullptr);
        Ticks(50);
        EXPECT_EQ(other->getChild(CWexaDs1LoopDetailsBox::START_TEST_ID), nullptr);
        ClosePopups();
    }
}

TEST_F(Ds1LoopBoxes, ThePollGoesOnWhileRunningOrNotValid)
{
    // Polling and stopping follow different sets of states. The arm box in state 1 goes on polling
    // although Exit fires no stop there, and the loop query in state 2 polls although its Exit is
    // silent as well.
    const struct {
        EKind kind;
        int state;
        bool polls;
    } cases[] = {
        {kUp, -1, true},        {kUp, 1, true},          {kUp, 2, true},        {kUp, 3, false},
        {kUp, 0, false},        {kArm, 0, true},         {kArm, 1, true},       {kArm, 2, true},
        {kArm, 3, false},       {kQueryLoop, 0, true},   {kQueryLoop, 2, true}, {kQueryLoop, 3, false},
        {kQueryParam, 2, true}, {kQueryParam, 4, false}, {kSend, 2, true},      {kSend, 3, false},
        {kLongUp, 0, true},     {kLongUp, 2, true},      {kLongUp, 1, false},   {kLongDown, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " state " + std::to_string(c.state));
        State(c.state);
        CWexaDs1LoopDetailsBox* box = Open(c.kind);
        ASSERT_NE(box, nullptr);
        Ticks(50);
        // The first tick has used up the timer set on creation, so a timer found now was renewed
        // by that poll.
        EXPECT_EQ(box->isTimerInstalled(CWexaDs1LoopDetailsBox::TIMER_ID) != 0, c.polls);
        State(3);
        ClosePopups();
        Fired();
    }
}

TEST_F(Ds1LoopBoxes, TheQueryAnswerShowsAfterTheEngineConfigured)
{
    // State 2 has no line of its own in this box but keeps the poll alive. Without that renewal
    // the second Ticks(50) would not pick up the answer, here state 0 with count 111.
    State(2);
    CWexaDs1LoopDetailsBox* box = Open(kQueryParam);
    ASSERT_NE(box, nullptr);
    Ticks(50);
    EXPECT_TRUE(box->lines().empty());
    State(0);
    Count(111);
    Ticks(50);
    EXPECT_EQ(box->lines(), (Lines{"Query Loop Parameters", "Attenuation & Margin OK", "[111]"}));
}

TEST_F(Ds1LoopBoxes, ABoxClosedWhileRunningStopsItsSequenceOnce)
{
    State(2);
    CWexaDs1LoopDetailsBox* box = Open(kUp, 43009);
    ASSERT_NE(box, nullptr);
    Ticks(50);
    // The start event is dropped first, so the one name expected below can only come from the
    // closing. Exit is not used here, which leaves the stop to the box itself.
    Fired();
    ClosePopups();
    EXPECT_EQ(Fired(), Names{"up stop"});
    // A further pump gives a late second stop the chance to appear.
    kit_test_pump();
    EXPECT_TRUE(Fired().empty());
}

}  // namespace
