// The button wrappers: read-only taps, the pushed and checked states set by
// the owner, captions, icons, and the skin button's reports to its parent.
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CCheckBox.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CRadioBox.h"
#include "gui/framework/CSkinButton.h"

#include <gtest/gtest.h>

using namespace fwtest;
using Command = CCommandMain::SCommand;

namespace {

// Makes each button as a child of m_main and judges it through its getters, the commands m_main
// records and the messages traced to its window. A test builds its buttons with make, acts on them
// through setters, SendMessage or tap, and deletes them itself. The traces tell a repaint done
// inside a setter from one left in the queue, so the pumps are part of what is tested.
class ButtonWrappers : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check is
        // what stops the fixture from going on with a half-made screen.
        if (HasFatalFailure())
            return;
        quorspec_mg_opts[QUORSPEC_OPT_ACTONPRESS] = 1;
    }
    // Takes corners and passes on a size: RECT{10, 60, 210, 90} becomes a window 200 wide and 30
    // high. A failure is recorded without ending the test, and the object comes back so that the
    // call can wrap a new expression. The default id 7 is the one the command checks look for.
    template <typename T>
    T* make(T* obj, RECT rc, int id = 7)
    {
        EXPECT_EQ(
            1, obj->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, m_main, WS_VISIBLE, 0));
        return obj;
    }
    // What the block sends to the window, from the trace.
    size_t sent(CWnd* w, int message, const std::function<void()>& block)
    {
        // Emptying the queue first keeps repaints left by earlier steps out of the count. Nothing
        // is pumped after the block, so a queued message counts only if the block pumps for
        // itself.
        kit_test_pump();
        kit_test_trace_start();
        block();
        kit_test_trace_stop();
        return guitest::traced({message}, w->getHwnd()).size();
    }
};

TEST_F(ButtonWrappers, ReadOnlyButtonsSwallowTheirTapsUntilWritableAgain)
{
    auto* push = make(new CPushButton("Push", nullptr), RECT{10, 10, 110, 50});
    auto* check = make(new CCheckBox("Check", nullptr), RECT{10, 60, 210, 90});
    auto* radio = make(new CRadioBox("Radio"), RECT{10, 100, 210, 130});
    shot();  // the boxes place their mark and caption
    const struct {
        CWnd* button;
        int x, y;
    } rows[] = {{push, 60, 30}, {check, 25, 75}, {radio, 25, 115}};
    // Each tap falls inside its button at mid height: the push button in its centre, the two boxes
    // 15 pixels from their left edge.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button->getName());
        // The -1 does not mean that the call had no effect: the tap that follows produces no
        // command. The skin button answers 0 to the same call.
        EXPECT_EQ(-1, r.button->setReadOnly(1, 0));
        // m_main gathers commands across rows, so the click of the row before has to go first.
        m_main->commands.clear();
        ASSERT_TRUE(tap(r.x, r.y));
        EXPECT_TRUE(m_main->commands.empty());
        r.button->setReadOnly(0, 0);
        ASSERT_TRUE(tap(r.x, r.y));
        EXPECT_EQ((std::vector<Command>{{7, BN_CLICKED, r.button}}), m_main->commands);
    }
    EXPECT_EQ(0, check->getChecked()) << "a tap does not check";
    EXPECT_EQ(1, push->isPushButton());
    EXPECT_EQ(1, push->isButtonBase());
    delete push;
    delete check;
    delete radio;
}

TEST_F(ButtonWrappers, TheOwnerSetsThePushedState)
{
    auto* push = make(new CPushButton("Push", nullptr), RECT{10, 10, 110, 50});
    int pushed = -1;
    ASSERT_EQ(0, push->setPushState(1));
    EXPECT_EQ(0, push->getPushState(&pushed));
    EXPECT_EQ(1, pushed);
    // Any non-zero state counts as pushed, so going from 1 to 2 is no change and no message
    // reaches the kit window.
    EXPECT_EQ(0u, sent(push, VBTNM_SETPUSHED, [&] { EXPECT_EQ(0, push->setPushState(2)); })) << "2 is pushed too";
    EXPECT_EQ(0u, sent(push, MSG_PAINT, [&] { EXPECT_EQ(0, push->setPushState(0)); })) << "not at once";
    EXPECT_EQ(0, push->getPushState(&pushed));
    EXPECT_EQ(0, pushed);
    // The pump at the start of sent delivers the repaint still owed for state 0, so the one
    // counted here belongs to state 1.
    EXPECT_EQ(1u, sent(push, MSG_PAINT,
                       [&] {
                           push->setPushState(1);
                           kit_test_pump();
                       }))
        << "through the queue";
    delete push;
    CPushButton unmade("Push", nullptr);
    EXPECT_EQ(-1, unmade.getPushState(&pushed));
    // pushed still holds the 0 read before the button was pushed again; a failed query must not
    // turn it into a press.
    EXPECT_EQ(0, pushed);
    EXPECT_EQ(-1, unmade.setPushState(1));
}

TEST_F(ButtonWrappers, CaptionsChangeOnlyWhenDifferent)
{
    auto* push = make(new CPushButton("Same", nullptr), RECT{10, 10, 110, 50});
    auto* check = make(new CCheckBox("Same", nullptr), RECT{10, 60, 210, 90});
    auto* radio = make(new CRadioBox("Same"), RECT{10, 100, 210, 130});
    for (CWnd* b : std::initializer_list<CWnd*>{push, check, radio}) {
        SCOPED_TRACE(b->getName());
        // An equal caption is a success without work, while a null one is refused with -1. Only a
        // real change costs a MSG_SETTEXT.
        EXPECT_EQ(0u, sent(b, MSG_SETTEXT, [&] { EXPECT_EQ(0, b->setCaption("Same")); }));
        EXPECT_EQ(-1, b->setCaption(nullptr));
        EXPECT_EQ(1u, sent(b, MSG_SETTEXT, [&] { EXPECT_EQ(0, b->setCaption("New")); }));
        char text[8] = "";
        b->getCaption(text, sizeof text);
        EXPECT_STREQ("New", text);
    }
    delete push;
    delete check;
    delete radio;
}

TEST_F(ButtonWrappers, ImagesOfTheButtons)
{
    // The counter is shared by all bitmaps of the process, so the test compares with this starting
    // value and not with zero.
    const int before = CBitMap::g_cbmpUsed;
    auto* plain = make(new CPushButton("Plain", nullptr), RECT{10, 10, 110, 50});
    // A file that cannot be loaded does not stop the window from being made; the button is merely
    // left without an image.
    auto* missing = make(new CPushButton("Missing", "NO_SUCH_IMAGE.png"), RECT{120, 10, 220, 50});
    auto* face = make(new CPushButton("Face", "RCTB_BUTTONGREEN_3states.png"), RECT{230, 10, 350, 50});
    for (CPushButton* b : {plain, missing, face}) {
        // The message writes its answer through the address in WPARAM. Starting from 1 means that
        // a null seen afterwards was really written by the button.
        BITMAP* image = reinterpret_cast<BITMAP*>(1);
        SendMessage(b->getHwnd(), VBTNM_GETIMAGE, reinterpret_cast<WPARAM>(&image), 0);
        EXPECT_EQ(b == face, image != nullptr) << b->getName();
    }
    EXPECT_EQ(before + 1, CBitMap::g_cbmpUsed) << "only the loaded image is kept";
    delete plain;
    delete missing;
    delete face;
    EXPECT_EQ(before, CBitMap::g_cbmpUsed);
}

TEST_F(ButtonWrappers, CheckedStatesAreTheOwnersAndRepaintAtOnceOrQueued)
{
    auto* check = make(new CCheckBox("Check", nullptr), RECT{10, 60, 210, 90});
    auto* first = make(new CRadioBox("First"), RECT{10, 100, 210, 130}, 8);
    auto* second = make(new CRadioBox("Second"), RECT{10, 140, 210, 170}, 9);
    // No pump runs inside the block, so a paint counted here happened within setChecked itself.
    // The radio box below uses the same block and shows none.
    EXPECT_EQ(1u, sent(check, MSG_PAINT, [&] { EXPECT_EQ(0, check->setChecked(1)); })) << "at once";
    EXPECT_EQ(1, check->getChecked());
    EXPECT_EQ(0u, sent(check, VBTNM_SETCHECKED, [&] { EXPECT_EQ(0, check->setChecked(2)); }));
    EXPECT_EQ(0u, sent(first, MSG_PAINT, [&] { EXPECT_EQ(0, first->setChecked(1)); })) << "queued";
    EXPECT_EQ(0, second->setChecked(1));
    EXPECT_EQ(1, first->getChecked()) << "no group: both are checked";
    EXPECT_EQ(1, second->getChecked());
    delete check;
    delete first;
    delete second;
    CCheckBox unmade("Check", nullptr);
    // Without a window the getter answers plain 0, the same as for an unchecked box; only the
    // setter reports the failure.
    EXPECT_EQ(0, unmade.getChecked());
    EXPECT_EQ(-1, unmade.setChecked(1));
    CRadioBox unmadeRadio("Radio");
    EXPECT_EQ(-1, unmadeRadio.setChecked(1));
}

TEST_F(ButtonWrappers, ATapTogglesTheCheckBoxThroughItsOwner)
{
    struct COwner : CCommandMain {
        CCheckBox* box = nullptr;
        int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
        {
            // The tap reaches the owner as a command, and the owner flips the state, since the box
            // does not do so itself. box stays null until the control exists, so earlier commands
            // go straight to the base class.
            if (box && sender == box)
                box->setChecked(!box->getChecked());
            return CCommandMain::onCommand(id, code, sender);
        }
    };
    auto* owner = new COwner;
    ASSERT_EQ(1, owner->createWindow(0, 0, 400, 240, 2, nullptr, WS_VISIBLE, 0));
    owner->box = new CCheckBox("Toggle", nullptr);
    ASSERT_EQ(1, owner->box->createWindow(10, 10, 200, 30, 7, owner, WS_VISIBLE, 0));
    shot();
    ASSERT_TRUE(tap(25, 25));
    EXPECT_EQ(1, owner->box->getChecked());
    ASSERT_TRUE(tap(25, 25));
    EXPECT_EQ(0, owner->box->getChecked());
    // The box needs no delete of its own: child objects go with their parent's window.
    delete owner;
}

TEST_F(ButtonWrappers, AReadOnlySkinButtonStillReports)
{
    auto* skin = make(new CSkinButton("Skin", nullptr, 0xF800), RECT{10, 10, 310, 90});
    EXPECT_EQ(0, skin->isReadOnly());
    // Unlike the other buttons, this one answers 0, keeps the state as a window style bit and
    // still sends its click when tapped.
    EXPECT_EQ(0, skin->setReadOnly(1, 0));
    EXPECT_EQ(1, skin->isReadOnly());
    EXPECT_TRUE(skin->getWindowStyle() & VSKBS_READONLY);
    ASSERT_TRUE(tap(100, 50));
    EXPECT_EQ((std::vector<Command>{{7, BN_CLICKED, skin}}), m_main->commands);
    EXPECT_EQ(0, skin->setReadOnly(0, 0));
    EXPECT_EQ(0, skin->isReadOnly());
    delete skin;
}

TEST_F(ButtonWrappers, ASkinButtonTellsItsParentOfEachFontSwitch)
{
    PLOGFONT big = CreateLogFontByName("qpf-quor-rrncnn-9-29-UTF-8");
    PLOGFONT small = CreateLogFontByName("qpf-quor-rrncnn-4-12-UTF-8");
    // The small font is the only entry on offer. The caption does not fit in the big one, so
    // painting switches to the small font and tells the parent.
    quorspec_fonts[0] = small;
    quorspec_fonts_number = 1;
    auto* skin =
        make(new CSkinButton("A caption far too long for the window font", nullptr, 0xF800), RECT{10, 10, 310, 90});
    SetWindowFont(skin->getHwnd(), big);
    shot();
    // A second paint finds the font already switched and must not report it again; the list below
    // holds exactly one entry.
    shot();
    EXPECT_EQ((std::vector<std::pair<int, LPARAM>>{{MSG_SKINBTN_FONTCHANGED, reinterpret_cast<LPARAM>(small)}}),
              m_main->misc);
    // The button goes before the fonts because its window still uses one of them, and the count
    // returns to 0 so that the table offers no destroyed font.
    delete skin;
    quorspec_fonts_number = 0;
    DestroyLogFont(big);
    DestroyLogFont(small);
}

TEST_F(ButtonWrappers, ASkinButtonWithoutParentSendsNothing)
{
    CSkinButton lonely("Lonely", nullptr, 0xF800);
    EXPECT_EQ(0, lonely.createWindow(0, 0, 300, 80, 7, nullptr, WS_VISIBLE, 0));
    // With no parent to tell, the font report still answers 0, while onCommand and setReadOnly
    // answer -1.
    EXPECT_EQ(0, lonely.onSkinbtnFontChange(GetSystemFont(SYSLOGFONT_DEFAULT)));
    EXPECT_EQ(-1, lonely.onCommand(7, 0, &lonely));
    EXPECT_EQ(-1, lonely.setReadOnly(1, 0));
    EXPECT_EQ(0, lonely.isReadOnly());
    // With a parent but no sender nothing is sent either.
    auto* skin = make(new CSkinButton("Skin", nullptr, 0xF800), RECT{10, 10, 310, 90});
    EXPECT_EQ(-1, skin->onCommand(7, 0, nullptr));
    EXPECT_TRUE(m_main->commands.empty());
    EXPECT_EQ(0, skin->onSkinbtnFontChange(nullptr));
    delete skin;
}

}  // namespace
