// The V.54 page and its progress box: the page's checks in order, each
// refusing with its text and firing nothing; the buttons' places; the box's
// start event at creation, its state texts of both kinds after the first
// tick, OK that stops a running sequence and closes with result 2 or closes
// a finished one with result 1, and the stop event of a box closed any other
// way while the sequence may still run, fired once.
#include "module-ui/tools/pdh/CE1LoopPage.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "gui/framework/CDC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

// The up box has the higher id: button 41431 opens 43016 and button 41432 opens 43015.
constexpr int kUpBox = 43016, kDownBox = 43015;

// A test presses a button, writes the loop state with State, lets the box tick and compares its
// text, the close requests and the fired events. Fired() empties its list when read, so each
// comparison covers just what happened since the last call.
class LoopPage : public PdhPages {
protected:
    void SetUp() override
    {
        PdhPages::SetUp();
        m_page = std::make_unique<CE1LoopPage>(0, "V.54");
        Open(m_page.get(), CE1LoopPage::PAGE_ID);
        // Sets the port up so that the page's checks pass; a test that wants a refusal changes the
        // flags itself.
        m_board->AllowLoop(0);
        // Drops the events caused by opening the page.
        m_board->Fired();
    }
    void TearDown() override
    {
        // The boxes go before the page, and the page's window before its object, while the base
        // fixture still stands.
        ClosePopups();
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        PdhPages::TearDown();
    }
    SPortObjects& Port() { return (*m_board)[0]; }
    // A press of the page's button as the kit sends it.
    void Press(int id)
    {
        EXPECT_EQ(m_page->onCommand(static_cast<unsigned>(id), 0, nullptr), 0);
        Pump();
    }
    // Null when no popup has this id or when it is of another type, so the tests use it both to
    // find a box and to prove that there is none.
    CE1LoopDetailsBox* Box(int id) { return dynamic_cast<CE1LoopDetailsBox*>(Popup(id)); }
    void State(int state)
    {
        Port().loopState->Write(state, 0);
        // Validates after the write, so a state set after an earlier Invalidate counts again.
        Port().loopState->Validate(0);
    }
    // A result of 0 means the box looks as it should with exactly this text; a null text stands
    // for a box with no text.
    int TextUnlike(CE1LoopDetailsBox* box, const char* text) { return BoxTextUnlike(box, text); }

    std::unique_ptr<CE1LoopPage> m_page;
};

TEST_F(LoopPage, TheButtonsStandWhereTheSchemeSizeAndTheClientPutThem)
{
    RECT rc{0, 0, 0, 0};
    m_page->getClientRect(&rc);
    const int W = rc.right - rc.left, H = rc.bottom - rc.top;
    // The width left by two buttons of 240 is split into quarters: one to the left, two between,
    // one to the right. With W = 800 a quarter is 80, so x1 = 80 and x2 = 3 * 80 + 240 = 480,
    // which ends at 720 and leaves 80.
    const int x1 = rc.left + (W - 2 * 240) / 4, x2 = rc.left + 3 * ((W - 2 * 240) / 4) + 240;
    // With H = 400 this gives (400 - 320) / 8 = 10 below the top of the client area.
    const int y1 = rc.top + (H - 4 * 80) / 8;
    const struct {
        int id, x;
        const char* caption;
    } buttons[] = {{41431, x1, "Loop Up"}, {41432, x2, "Loop Down"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.id);
        CWnd* w = m_page->getChild(b.id);
        ASSERT_NE(w, nullptr);
        RECT place{0, 0, 0, 0};
        w->getWindowRect(&place);
        EXPECT_EQ(place.left, b.x);
        EXPECT_EQ(place.top, y1);
        EXPECT_EQ(place.right - place.left, 240);
        EXPECT_EQ(place.bottom - place.top, 80);
        char caption[32] = {};
        w->getCaption(caption, sizeof caption);
        EXPECT_STREQ(caption, b.caption);
    }
    char nav[64] = {};
    EXPECT_EQ(m_page->getTopNavigationText(nav, sizeof nav), 1);
    EXPECT_STREQ(nav, ">Home>PDH Tools>V.54");
    EXPECT_STREQ(m_page->getName(), "V.54");
    EXPECT_EQ(m_page->isWithToolBox(), 1);
}

// The order is measurement, lines, 64K. The cases that fail several checks at once prove it:
// "measuring without lines" fails all three and must still show the measurement text.
TEST_F(LoopPage, TheChecksRunInOrderAndEachRefusesWithItsText)
{
    const char* const kMeasuring = "A measurement is already in progress, Please stop this measurement first";
    const char* const kLines = "Only available with 2M RX & TX Line";
    const char* const k64k = "Only available with 64K";
    const struct {
        const char* what;
        bool measure, rxLine, txLine, rx64k, tx64k;
        const char* text;
    } cases[] = {
        {"measuring", true, true, true, true, true, kMeasuring},
        {"measuring without lines", true, false, false, false, false, kMeasuring},
        {"no receive line", false, false, true, true, true, kLines},
        {"no transmit line", false, true, false, true, true, kLines},
        {"no lines, no 64k", false, false, false, false, false, kLines},
        {"no received 64k", false, true, true, false, true, k64k},
        {"no sent 64k", false, true, true, true, false, k64k},
    };
    for (int id : {41431, 41432})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(id));
            // All five flags are set for each case, so none is carried over from the case before.
            Set(Port().measure.get(), c.measure);
            Set(Port().rx2mLine.get(), c.rxLine);
            Set(Port().tx2mLine.get(), c.txLine);
            Set(Port().rx64k.get(), c.rx64k);
            Set(Port().tx64k.get(), c.tx64k);
            Press(id);
            EXPECT_EQ(ErrorText(), c.text);
            ASSERT_NE(Popup(43000), nullptr);
            char title[32] = {};
            Popup(43000)->getCaption(title, sizeof title);
            EXPECT_STREQ(title, "Error");
            EXPECT_EQ(Box(kUpBox), nullptr);
            EXPECT_EQ(Box(kDownBox), nullptr);
            EXPECT_TRUE(m_board->Fired().empty());
            // The error box must be gone before the next press, otherwise its text could be taken
            // for the next answer.
            ClosePopups();
        }
}

TEST_F(LoopPage, TheBoxStartsTheSequenceAndShowsNothingBeforeTheFirstTick)
{
    const struct {
        int button, box;
        bool up;
        const char* title;
    } cases[] = {{41431, kUpBox, true, "Loop Up"}, {41432, kDownBox, false, "Loop down"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The state is already 1 before the box opens, yet getLastState() must stay -1 until the
        // first tick: the box takes the state over on its tick and not at creation.
        State(1);
        Press(c.button);
        CE1LoopDetailsBox* box = Box(c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(m_board->Fired(), std::vector<CStatusEvent*>{c.up ? Port().upStart.get() : Port().downStart.get()});
        EXPECT_STREQ(box->getName(), c.title);
        EXPECT_EQ(box->getLastState(), -1);
        EXPECT_EQ(TextUnlike(box, nullptr), 0) << "no text before the first tick";
        ASSERT_NE(box->getChild(1), nullptr) << "the OK button";
        Ticks(CE1LoopDetailsBox::PERIOD);
        EXPECT_EQ(box->getLastState(), 1);
        EXPECT_EQ(TextUnlike(box, c.up ? "Loop up in progress" : "Loop down in progress"), 0);
        EXPECT_EQ(ClosesDuring([&] { box->onCommand(1, 0, nullptr); }), (std::vector<SClose>{{c.box, 2}}));
        EXPECT_EQ(m_board->Fired(), std::vector<CStatusEvent*>{c.up ? Port().upStop.get() : Port().downStop.get()});
        EXPECT_EQ(Box(c.box), nullptr) << "the frame closed it";
        // OK has already sent the stop event, so the closing by the frame that follows must not
        // send a second one.
        EXPECT_TRUE(m_board->Fired().empty()) << "nothing more when it went";
    }
}

// State 6 is outside the known range and must leave the box without text instead of keeping the
// words of state 5.
TEST_F(LoopPage, EachStateHasItsWordsInBothKinds)
{
    const struct {
        int state;
        const char* up;
        const char* down;
    } cases[] = {
        {0, "Checking loop", "Checking loop"},
        {1, "Loop up in progress", "Loop down in progress"},
        {2, "Loop up success", "Loop down success"},
        {3, "Error", "Error"},
        {4, "Error - Pre-existing loop found", "Error - Pre-existing loop found"},
        {5, "Loop up failed", "Loop down failed"},
        {6, nullptr, nullptr},
    };
    for (bool up : {true, false}) {
        State(0);
        Press(up ? 41431 : 41432);
        // One box goes through all the states, so each tick has to replace the text of the state
        // before.
        CE1LoopDetailsBox* box = Box(up ? kUpBox : kDownBox);
        ASSERT_NE(box, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.state) + (up ? " up" : " down"));
            State(c.state);
            Ticks(CE1LoopDetailsBox::PERIOD);
            EXPECT_EQ(TextUnlike(box, up ? c.up : c.down), 0);
        }
        Port().loopState->Invalidate(0);
        Ticks(CE1LoopDetailsBox::PERIOD);
        EXPECT_EQ(TextUnlike(box, nullptr), 0) << "not valid: no text";
        ClosePopups();
        m_board->Fired();
    }
}

// A sequence counts as running in states 0 and 1 and also while the state is not valid: OK then
// fires the stop event and closes with 2. States 2 to 5 are finished: no event, and result 1.
TEST_F(LoopPage, OkStopsARunningSequenceAndClosesAFinishedOneAlone)
{
    const struct {
        const char* what;
        int state;  // -1: not valid
        bool stops;
    } cases[] = {{"checking", 0, true}, {"in progress", 1, true},        {"not valid", -1, true}, {"success", 2, false},
                 {"error", 3, false},   {"pre-existing loop", 4, false}, {"failed", 5, false}};
    for (bool up : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (up ? " up" : " down"));
            State(0);
            Press(up ? 41431 : 41432);
            const int id = up ? kUpBox : kDownBox;
            CE1LoopDetailsBox* box = Box(id);
            ASSERT_NE(box, nullptr);
            // Takes the start event off the list, so that what follows holds at most the stop.
            m_board->Fired();
            if (c.state < 0)
                Port().loopState->Invalidate(0);
            else
                State(c.state);
            // OK acts on the state the box saw at its last tick, so the new state must be ticked
            // in before the press.
            Ticks(CE1LoopDetailsBox::PERIOD);
            EXPECT_EQ(ClosesDuring([&] { EXPECT_EQ(box->onCommand(1, 0, nullptr), 0); }),
                      (std::vector<SClose>{{id, c.stops ? 2 : 1}}));
            const std::vector<CStatusEvent*> stop{up ? Port().upStop.get() : Port().downStop.get()};
            EXPECT_EQ(m_board->Fired(), c.stops ? stop : std::vector<CStatusEvent*>{});
            EXPECT_EQ(Box(id), nullptr);
        }
}

TEST_F(LoopPage, ABoxClosedAnotherWayStopsARunningSequenceOnce)
{
    // By the frame while the sequence runs: one stop.
    State(1);
    Press(41431);
    ASSERT_NE(Box(kUpBox), nullptr);
    Ticks(CE1LoopDetailsBox::PERIOD);
    m_board->Fired();
    // The frame closes with result 1, the same as for a finished sequence, but the stop event must
    // still come: it depends on the last state seen and not on the result.
    m_frame->closePopupDialog(kUpBox, 1);
    Pump();
    EXPECT_EQ(Box(kUpBox), nullptr);
    EXPECT_EQ(m_board->Fired(), std::vector<CStatusEvent*>{Port().upStop.get()});

    // OK twice before the frame's turn: one stop, two close requests.
    Press(41431);
    ASSERT_NE(Box(kUpBox), nullptr);
    m_board->Fired();
    EXPECT_EQ(ClosesDuring([&] {
                  // The second lookup still finds the box, because a close request waits for the
                  // frame's turn. The second press may repeat the request but not the stop event.
                  Box(kUpBox)->onCommand(1, 0, nullptr);
                  Box(kUpBox)->onCommand(1, 0, nullptr);
              }),
              (std::vector<SClose>{{kUpBox, 2}, {kUpBox, 2}}));
    EXPECT_EQ(m_board->Fired(), std::vector<CStatusEvent*>{Port().upStop.get()});

    // Before the first tick: the sequence may run, so it is stopped.
    Press(41432);
    m_board->Fired();
    m_frame->closePopupDialog(kDownBox, 1);
    Pump();
    EXPECT_EQ(m_board->Fired(), std::vector<CStatusEvent*>{Port().downStop.get()});

    // After the end: nothing.
    Press(41431);
    // The end is written after the box has opened and is then ticked in; without that tick the box
    // would still hold -1 and count as running.
    State(2);
    Ticks(CE1LoopDetailsBox::PERIOD);
    m_board->Fired();
    m_frame->closePopupDialog(kUpBox, 1);
    Pump();
    EXPECT_TRUE(m_board->Fired().empty());

    // A box that cannot be shown, the popup stack full: deleted at once, one stop.
    std::vector<fwtest::CTestDialog*> open;
    // Eight dialogs fill the popup stack, which the check of isAblePopDialog() confirms before the
    // button is pressed.
    for (int i = 0; i < 8; ++i) {
        open.push_back(new fwtest::CTestDialog(nullptr));
        ASSERT_EQ(1, open.back()->show(100 + i, 0x30, 0, 0));
    }
    ASSERT_EQ(0, m_frame->isAblePopDialog());
    m_board->Fired();
    Press(41431);
    EXPECT_EQ(Box(kUpBox), nullptr);
    // The list holds the stop but no start, because the start event belongs to the creation of the
    // window and this box does not get that far.
    EXPECT_EQ(m_board->Fired(), std::vector<CStatusEvent*>{Port().upStop.get()});
    EXPECT_EQ(8, m_frame->getPageStack(0)->getDialogNumber());
}

// A known button with a code other than 0 and an unknown id with code 0 must both return 0, open
// nothing and fire nothing.
TEST_F(LoopPage, OtherCommandsChangeNothing)
{
    EXPECT_EQ(m_page->onCommand(41431, 0x2001, nullptr), 0);
    EXPECT_EQ(m_page->onCommand(41433, 0, nullptr), 0);
    Pump();
    EXPECT_EQ(Popup(0), nullptr);
    EXPECT_TRUE(m_board->Fired().empty());

    // A missing flag does not read true.
    CBoolParameter* saved = ppParamTxContains64k2m[0];
    // With the table entry null the other checks still pass, so the 64K text proves that the null
    // was read as false.
    ppParamTxContains64k2m[0] = nullptr;
    Press(41431);
    EXPECT_EQ(ErrorText(), "Only available with 64K");
    // The entry is restored inside the test because the table is global and later tests use it
    // too.
    ppParamTxContains64k2m[0] = saved;
    EXPECT_TRUE(m_board->Fired().empty());
}

}  // namespace
