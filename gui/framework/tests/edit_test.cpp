// The edit box wrapper and the soft keyboard: the edit data of each type, the
// road from a tap through the modal keyboard dialog back to the caption and
// the parent's notice, refusals, hardware keys, cancelling by focus loss and
// the dialog on the frame-buffer program's screen.
#include "base/qolog.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CSoftKBDControl.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>

using namespace fwtest;

namespace {

// The edits made here carry this id, and it comes back as the first field of the command recorded
// by the parent, so the expected notices are compared with it.
const int kEditId = 44;

// ---- the edit data ----

class EditData : public FrameworkTest {};

// Each row goes through allocAddData, is compared field by field and is freed again. One and the
// same pair of limits means different things by type: {2, 8} becomes the lengths 2 and 8 for a
// single-line edit, is dropped for an IP edit, and for a numeric edit the pair lands in intMin and
// intMax instead.
TEST_F(EditData, EachTypeGetsItsModeAndItsPairOfLimits)
{
    // Two raw 32-bit words. allocAddData takes their address untyped, and the edit type decides
    // whether they are lengths, integers or floats.
    struct SWords {
        int32_t a, b;
    };
    const float f1 = 0.5f, f2 = 12.25f;
    SWords floats{};
    // The bits of the floats are copied as they are. A plain assignment would convert the values,
    // turning 0.5 into 0 and 12.25 into 12, and the record would read nonsense back as floats.
    std::memcpy(&floats.a, &f1, 4);
    std::memcpy(&floats.b, &f2, 4);
    // The pairs to compare: a binary edit with {2, 8} also gets 255 as its intMax, but with a
    // maximum length of 0 it stays 0. The types 14 and -1 fall back to mode 1 like a single-line
    // edit, yet unlike it they take no lengths from the pair.
    const struct {
        int type;
        int32_t mode;
        SWords limits;
        int32_t minLen, maxLen, intMin, intMax;
        bool floatLimits;
    } rows[] = {
        {EEDIT_SLEDIT, 1, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_MLEDIT, 2, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_IPEDIT, 3, {2, 8}, 0, 0, 0, 0, false},
        {EEDIT_IPV6EDIT, 4, {2, 8}, 0, 0, 0, 0, false},
        {EEDIT_MACEDIT, 5, {2, 8}, 0, 0, 0, 0, false},
        {EEDIT_BINEDIT, 6, {2, 8}, 2, 8, 0, 255, false},
        {EEDIT_BINEDIT, 6, {2, 0}, 2, 0, 0, 0, false},
        {EEDIT_HEXEDIT, 7, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_NUMEDIT, 8, {-5, 99}, 0, 0, -5, 99, false},
        {EEDIT_FLOATEDIT, 9, floats, 0, 0, 0, 0, true},
        {EEDIT_USERNAMEEDIT, 10, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_PASSWORDEDIT, 11, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_ENCTEXTDEDIT, 12, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_URLEDIT, 13, {2, 8}, 2, 8, 0, 0, false},
        {EEDIT_SCIENTIFICEDIT, 16, floats, 0, 0, 0, 0, true},
        {14, 1, {2, 8}, 0, 0, 0, 0, false},
        {-1, 1, {2, 8}, 0, 0, 0, 0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " limits " << r.limits.a << ", " << r.limits.b);
        QUOREDIT_DWADDDATA* d = CEdit::allocAddData(static_cast<eEdit_type>(r.type), "Title", 0, nullptr, &r.limits);
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(r.mode, d->mode);
        EXPECT_STREQ("Title", d->title);
        EXPECT_EQ(r.minLen, d->minLength);
        EXPECT_EQ(r.maxLen, d->maxLength);
        EXPECT_EQ(r.intMin, d->intMin);
        EXPECT_EQ(r.intMax, d->intMax);
        // Exact comparison is right here, because the float bits pass through without arithmetic.
        // The other types must leave both float limits at zero.
        EXPECT_EQ(r.floatLimits ? f1 : 0.0f, d->floatMin);
        EXPECT_EQ(r.floatLimits ? f2 : 0.0f, d->floatMax);
        EXPECT_EQ(0u, d->hexMin);
        EXPECT_EQ(0u, d->hexMax);
        EXPECT_EQ(0, d->clearPassword);
        CEdit::freeAddData(d);
    }
    // The second item has no text. It still counts, so itemCount is 2 and its text stays null
    // instead of ending the list.
    const _QUORCTRL_EDITITEM items[] = {{"first"}, {nullptr}};
    QUOREDIT_DWADDDATA* d = CEdit::allocAddData(EEDIT_SLEDIT, "", 2, items, nullptr);
    EXPECT_EQ(nullptr, d->title) << "an empty title is none";
    ASSERT_EQ(2, d->itemCount);
    EXPECT_STREQ("first", d->items[0].text);
    // The record must hold its own copy of the text, so the pointers differ although the strings
    // are equal.
    EXPECT_NE(items[0].text, d->items[0].text);
    EXPECT_EQ(0x06, d->items[0].mask);
    EXPECT_EQ(nullptr, d->items[1].text);
    CEdit::freeAddData(d);
    // Freeing null has to be harmless, so callers need no check of their own.
    CEdit::freeAddData(nullptr);
}

// The setting is switched between the constructors, and the windows are created only after that.
// If the flag were read when the window is made, the first edit would see 0 and come out masked.
// The user name edit, built under the same setting as the first, shows that only the password type
// takes it over.
TEST_F(EditData, APasswordIsShownInClearByTheSchemeAtConstruction)
{
    // Declared before the edits, so the edits are destroyed first and their parent window last.
    CTestMain main;
    ASSERT_EQ(1, main.createWindow(0, 0, 300, 200, 1, nullptr, WS_VISIBLE, 0));
    g_stUIScheme.showPasswords = 1;
    CEdit clear("pw", nullptr, EEDIT_PASSWORDEDIT, 0, nullptr, nullptr);
    CEdit user("user", nullptr, EEDIT_USERNAMEEDIT, 0, nullptr, nullptr);
    g_stUIScheme.showPasswords = 0;
    CEdit masked("pw", nullptr, EEDIT_PASSWORDEDIT, 0, nullptr, nullptr);
    for (CEdit* e : {&clear, &user, &masked})
        ASSERT_EQ(1, e->createWindow(0, 0, 100, 30, kEditId, &main, WS_VISIBLE, 0));
    // Reads the flag from the edit data attached to the window, so the edit must already have its
    // window when this is called.
    auto flag = [](CEdit& e) {
        return reinterpret_cast<QUOREDIT1DATA*>(GetWindowAdditionalData2(e.getHwnd()))->clearPassword;
    };
    EXPECT_EQ(1u, flag(clear)) << "the setting later does not change it";
    EXPECT_EQ(0u, flag(user));
    EXPECT_EQ(0u, flag(masked));
    EXPECT_EQ(1, clear.isEdit());
    EXPECT_NE(0u, clear.getWindowStyle() & WS_TABSTOP);
}

TEST_F(EditData, AKeyboardWithoutDataGetsAZeroedRecord)
{
    CTestMain main;
    ASSERT_EQ(1, main.createWindow(0, 0, 600, 420, 1, nullptr, WS_VISIBLE, 0));
    char text[256] = "abc";
    // The keyboard works on the caller's buffer and is declared after the main window, so it goes
    // before its parent does.
    std::unique_ptr<CSoftKBDControl> kbd(CSoftKBDControl::allocKBDControl(text, nullptr));
    ASSERT_EQ(1, kbd->createWindow(0, 0, 520, 400, 101, &main, WS_VISIBLE, 0));
    EXPECT_EQ(0, guitest::keyboardState(kbd->getHwnd()).mode);
    const QOKEYBOARD_TEMPLATE* zero = nullptr;
    const QOKEYBOARD_TEMPLATE* raw = nullptr;
    EXPECT_EQ(1, kbd->getKBDTemplate(0, &zero));
    EXPECT_EQ(1, kbd->getKBDTemplate(KBD_MODE_RAWTEXT, &raw));
    // The pointers themselves are compared: both modes must hand out the very same template, not
    // two with equal contents.
    EXPECT_EQ(raw, zero) << "mode 0 has the layout of mode 12";
    EXPECT_EQ("abc", guitest::keyboardText(kbd->getHwnd()));
    EXPECT_EQ(1, kbd->focusApplyBtn());
    // The Ex hooks of the base classes make nothing and return null, while allocFileNameDlg
    // further down still delivers a dialog.
    EXPECT_EQ(nullptr, CSoftKBDControl::allocKBDControlExImpl(text, nullptr));
    EXPECT_EQ(nullptr, CSoftKBDDialog::allocFileNameDlgExImpl("t", text, 1, nullptr));
    std::unique_ptr<CSoftKBDDialog> names(CSoftKBDDialog::allocFileNameDlg("File name", text, 3, nullptr));
    EXPECT_NE(nullptr, names);
}

// ---- the keyboard dialog over a frame ----

// A page-like window holding the edit, recording its commands.
class EditInFrame : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Made after the base has set up the frame and deleted before the base tears it down, so
        // set-up and tear-down mirror each other.
        m_main = new CCommandMain("form");
        ASSERT_EQ(1, m_main->createWindow(0, 0, 800, 460, 2, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        delete m_main;
        FrameTest::TearDown();
    }
    // Makes the edit with its window inside m_main, at a fixed place and with the fixed id. A
    // failed creation is only reported, and the pointer is returned all the same.
    CEdit* edit(eEdit_type type, const char* caption = "old", const void* limits = nullptr)
    {
        auto* e = new CEdit(caption, "Edit title", type, 0, nullptr, limits);
        EXPECT_EQ(1, e->createWindow(20, 20, 200, 30, kEditId, m_main, WS_VISIBLE, 0));
        return e;
    }
    // The open keyboard dialog, or null.
    static CSoftKBDDialog* dialog() { return static_cast<CSoftKBDDialog*>(CWnd::getModalDialog()); }
    // Runs `inside` once the keyboard dialog is up (from the modal loop's
    // steps), after the request posted to the edit; the steps stop after 2000.
    void whileOpen(CEdit* e, const std::function<void(CSoftKBDDialog*)>& inside)
    {
        // The step function refers to these locals, so it must be taken off the frame again before
        // this method returns.
        bool done = false;
        int steps = 0;
        m_frame->ipc = [&](int) {
            CSoftKBDDialog* d = dialog();
            if (!done && d) {
                // Set before the call, because `inside` sends messages and may cause further
                // steps; the body must run only once.
                done = true;
                inside(d);
            }
            // A dialog that nothing closes is ended here from step 2001 on, so a broken test fails
            // instead of hanging.
            if (++steps > 2000 && dialog())
                dialog()->endDialog(0, 0);
        };
        // The step function is removed right after this call, and only it can set `done`. The
        // dialog therefore has to open and close within showSoftKBD; the pump afterwards handles
        // what is still queued, before callers look at the notices.
        EXPECT_EQ(0, e->showSoftKBD(1));
        m_frame->ipc = nullptr;
        pump();
        EXPECT_TRUE(done) << "the dialog was opened";
    }
    // Filters the recorded commands down to the change notices, keeping their order. Counting
    // these shows both a missing and a doubled notice.
    std::vector<CCommandMain::SCommand> changes() const
    {
        std::vector<CCommandMain::SCommand> out;
        for (const auto& c : m_main->commands)
            if (c.code == EDITN_CHANGED)
                out.push_back(c);
        return out;
    }

    CCommandMain* m_main = nullptr;
};

// Follows the whole round: the caption is loaded into the keyboard, typed over and accepted, then
// written back to the edit and reported to the parent once.
TEST_F(EditInFrame, ApplySetsTheCaptionAndTellsTheParent)
{
    CEdit* e = edit(EEDIT_SLEDIT);
    EXPECT_EQ(1, e->getSoftKBDState());
    whileOpen(e, [&](CSoftKBDDialog* d) {
        EXPECT_EQ(CMainFrame::IDD_UILIB_SOFTKEYBOARD, d->getID());
        RECT rc{};
        d->getWindowRect(&rc);
        EXPECT_EQ(520, rc.right - rc.left);
        EXPECT_EQ(400, rc.bottom - rc.top);
        // The state is 1 before and after the dialog and 0 while it is up.
        EXPECT_EQ(0, e->getSoftKBDState());
        // The second request returns 0 just as the first one does, so the return value proves
        // nothing; the unchanged dialog pointer checked next does.
        EXPECT_EQ(0, e->showSoftKBD(1)) << "a second open opens nothing";
        EXPECT_EQ(d, dialog());
        HWND kbd = d->getKBDControl();
        EXPECT_EQ("old", guitest::keyboardText(kbd));
        EXPECT_STREQ("Edit title", guitest::keyboardState(kbd).title);
        guitest::press(kbd, guitest::keysOf("*NEW!"));
    });
    EXPECT_EQ(nullptr, dialog());
    EXPECT_EQ(1, e->getSoftKBDState());
    char caption[32] = "";
    e->getCaption(caption, sizeof caption);
    EXPECT_STREQ("new", caption);
    // The whole list is compared, so a second notice or one with another id fails as well.
    EXPECT_EQ((std::vector<CCommandMain::SCommand>{{kEditId, EDITN_CHANGED, nullptr}}), changes());
}

TEST_F(EditInFrame, TheSameTextAgainSetsNothingButStillTellsTheParent)
{
    CEdit* e = edit(EEDIT_SLEDIT, "same");
    // Tracing starts before the dialog opens, so a text message sent to the edit at any point of
    // the round would show up.
    kit_test_trace_start();
    whileOpen(e, [&](CSoftKBDDialog* d) { guitest::press(d->getKBDControl(), guitest::keysOf("!")); });
    EXPECT_TRUE(guitest::traced({MSG_SETTEXT}, e->getHwnd()).empty());
    // The notice tells the parent that the input was accepted, not that the text differs.
    EXPECT_EQ(1u, changes().size());
}

// Two ways to the keyboard are blocked: the tap, which must not even post its request, and the
// direct call, which returns -1. The state is changed step by step, so each refusal has a single
// cause.
TEST_F(EditInFrame, ReadOnlyAndDisabledEditsRefuseTheKeyboard)
{
    CEdit* e = edit(EEDIT_SLEDIT);
    EXPECT_EQ(0, e->setReadOnly(1, 0));
    EXPECT_EQ(1, e->isReadOnly());
    kit_test_trace_start();
    PostMessage(e->getHwnd(), EDITM_CLICK, 0, 0);
    pump();
    EXPECT_TRUE(guitest::traced({EDITM_SOFTKBD}, e->getHwnd()).empty()) << "a tap posts nothing";
    EXPECT_EQ(-1, e->showSoftKBD(1));
    // Writable again before it is disabled, so the next refusal comes from the disabled state
    // alone.
    e->setReadOnly(0, 0);
    e->enableWindow(0);
    EXPECT_EQ(-1, e->showSoftKBD(1));
    EXPECT_EQ(0, e->showSoftKBD(0)) << "closing none";
    char caption[8] = "";
    e->getCaption(caption, sizeof caption);
    EXPECT_STREQ("old", caption);
    // An edit that never got a window: calls that need one return -1, and the read-only state
    // stays 0.
    CEdit bare("x", nullptr, EEDIT_SLEDIT, 0, nullptr, nullptr);
    EXPECT_EQ(-1, bare.setReadOnly(1, 0));
    EXPECT_EQ(0, bare.isReadOnly());
    EXPECT_EQ(-1, bare.setCaption("y"));
}

TEST_F(EditInFrame, LosingTheFocusCancelsWithTheTextUnchanged)
{
    CEdit* e = edit(EEDIT_SLEDIT);
    whileOpen(e, [&](CSoftKBDDialog* d) {
        // Text is typed but the closing "!" that accepts it in the other tests is left out, so the
        // dialog is still open with changed text when the focus goes.
        guitest::press(d->getKBDControl(), guitest::keysOf("*XYZ"));
        SendMessage(d->getHwnd(), MSG_KILLFOCUS, 0, 0);
    });
    char caption[8] = "";
    e->getCaption(caption, sizeof caption);
    EXPECT_STREQ("old", caption);
    EXPECT_TRUE(changes().empty());
}

// With every log area at its most talkative, neither the old nor the typed
// text of a password edit reaches a log line.
TEST_F(EditInFrame, NoLogLineCarriesAPassword)
{
    // The three levels are globals that outlive the test, so they are saved here and put back once
    // the log has been collected.
    const int savedLevel = __quor_log_level;
    const int savedWnd = CWnd::CWNDOBJ_DBGLEVEL;
    const int savedFrame = CMainFrame::FRAMEEXEC_DBGLEVEL;
    __quor_log_level = 7;
    CWnd::CWNDOBJ_DBGLEVEL = 3;
    CMainFrame::FRAMEEXEC_DBGLEVEL = 3;
    // Capturing begins before the edit is made, since its constructor already receives the old
    // password.
    testing::internal::CaptureStderr();
    CEdit* e = edit(EEDIT_PASSWORDEDIT, "oldsecret");
    whileOpen(e, [&](CSoftKBDDialog* d) {
        EXPECT_EQ("oldsecret", guitest::keyboardText(d->getKBDControl()));
        guitest::press(d->getKBDControl(), guitest::keysOf("*ZEBRA!"));
    });
    const std::string logged = testing::internal::GetCapturedStderr();
    __quor_log_level = savedLevel;
    CWnd::CWNDOBJ_DBGLEVEL = savedWnd;
    CMainFrame::FRAMEEXEC_DBGLEVEL = savedFrame;
    char caption[32] = "";
    e->getCaption(caption, sizeof caption);
    // This must hold before the log is searched: if the new password had never been taken, its
    // absence from the log would prove nothing.
    ASSERT_STREQ("zebra", caption) << "the password was taken";
    EXPECT_NE(std::string::npos, logged.find("start")) << "the areas did log";
    EXPECT_EQ(std::string::npos, logged.find("oldsecret")) << logged;
    EXPECT_EQ(std::string::npos, logged.find("zebra")) << logged;
}

TEST_F(EditInFrame, HardwareKeysTypeAndEnterAcceptsUnchecked)
{
    // In the first row, key 3 with shift gives "@" and without it "2", key 52 with shift gives
    // ">", and key 41 adds nothing, so "old" ends as "old@2>". In the last row the keys 2, 52 and
    // 3 give "1.2".
    const struct {
        const char* what;
        eEdit_type type;
        std::vector<std::pair<int, unsigned>> keys;  // key-ups with their status
        const char* result;
    } rows[] = {
        {"Shift + 2 is @", EEDIT_SLEDIT, {{3, KS_LEFTSHIFT}, {3, 0}, {52, KS_LEFTSHIFT}, {41, 0}}, "old@2>"},
        {"Backspace", EEDIT_SLEDIT, {{14, 0}, {14, 0}}, "o"},
        {"Enter takes 1.2 as an IPv4 text", EEDIT_IPEDIT, {{2, 0}, {52, 0}, {3, 0}}, "1.2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        CEdit* e = edit(r.type, r.type == EEDIT_IPEDIT ? "" : "old");
        whileOpen(e, [&](CSoftKBDDialog* d) {
            // Typed at the end of the text (the dialog selects it all).
            HWND kbd = d->getKBDControl();
            HWND input = GetDlgItem(kbd, KBD_ID_INPUT);
            // With both ends of the selection at the text length, 3 for "old", the caret sits
            // behind the text with nothing selected. Left fully selected, the text would be
            // replaced by the first key.
            const int end = SendMessage(input, MSG_GETTEXTLENGTH, 0, 0);
            SendMessage(input, KBDEM_SETSELSTART, 0, end);
            SendMessage(input, KBDEM_SETSELEND, 0, end);
            for (const auto& k : r.keys)
                SendMessage(d->getHwnd(), MSG_KEYUP, static_cast<WPARAM>(k.first), static_cast<LPARAM>(k.second));
            // The same message that types also accepts: Enter closes the dialog without checking
            // the text, which is how "1.2" passes in an IP edit.
            SendMessage(d->getHwnd(), MSG_KEYUP, SCANCODE_ENTER, 0);
        });
        char caption[16] = "";
        e->getCaption(caption, sizeof caption);
        EXPECT_STREQ(r.result, caption);
        // Each row uses the same id and place, so the old edit goes before the next one is made.
        delete e;
    }
}

// The dialog is run directly on a text buffer instead of through an edit. With no edit data to
// draw on it uses single-line mode with lengths 1 to 63, writes the result back into the buffer
// and notifies the owner.
TEST_F(EditInFrame, WithoutAnEditOwnerTheDefaultRecordAndAChangedNotice)
{
    char text[256] = "start";
    bool checked = false;
    m_frame->ipc = [&](int) {
        CSoftKBDDialog* d = dialog();
        if (!d || checked)
            return;
        // Set first, so steps that run while keys are being pressed do not enter the checks again.
        checked = true;
        const QOKEYBOARDDATA& k = guitest::keyboardState(d->getKBDControl());
        EXPECT_EQ(KBD_MODE_SLTEXT, k.mode);
        EXPECT_STREQ("Name", k.title);
        EXPECT_EQ(1, k.minLength);
        EXPECT_EQ(63, k.maxLength);
        guitest::press(d->getKBDControl(), guitest::keysOf("*OK!"));
    };
    EXPECT_EQ(1, CSoftKBDDialog::modalInput("Name", text, 0, m_main));
    m_frame->ipc = nullptr;
    pump();
    EXPECT_TRUE(checked);
    EXPECT_STREQ("ok", text);
    // All recorded commands are compared, not only the change notices, so nothing else may have
    // been sent to the owner.
    EXPECT_EQ((std::vector<CCommandMain::SCommand>{{0xFFFF, EDITN_CHANGED, nullptr}}), m_main->commands)
        << "an owner id outside 1..65535 is reported as 0xFFFF";
}

// ---- on the screen ----

class EditOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = openFrame(m_dir.Path());
        m_main = new CCommandMain("form");
        ASSERT_EQ(1, m_main->createWindow(0, 0, 800, 460, 2, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        delete m_main;
        closeFrame(m_frame);
    }

    // The first member declared is the last destroyed, so the screen outlives the frame and
    // windows that TearDown removes.
    guitest::CScreenSession m_screen{3, 800, 460};
    qvfb::test::CTempDir m_dir;
    CTestFrame* m_frame = nullptr;
    CCommandMain* m_main = nullptr;
};

// Nothing calls the edit directly: the tap arrives through the screen's control channel, opens the
// dialog, and the keys are tapped on the drawn keyboard too. The pixels are checked while the
// dialog is open.
TEST_F(EditOnScreen, ATapOpensTheKeyboardDialogAndTapsType)
{
    auto* e = new CEdit("", "Address", EEDIT_IPEDIT, 0, nullptr, nullptr);
    ASSERT_EQ(1, e->createWindow(40, 40, 200, 30, kEditId, m_main, WS_VISIBLE, 0));
    bool done = false;
    int steps = 0;
    m_frame->ipc = [&](int) {
        auto* d = static_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
        // Ends a dialog that is still open after 5000 steps, so that the wait below can finish.
        if (++steps > 5000 && d)
            d->endDialog(0, 0);
        if (!d || done)
            return;
        done = true;
        RECT rc{};
        d->getWindowRect(&rc);
        EXPECT_EQ(520, rc.right - rc.left);
        EXPECT_EQ(400, rc.bottom - rc.top);
        guitest::CShot shot;
        // A failed ASSERT leaves only this lambda, not the test. The dialog then stays open until
        // the step limit closes it.
        ASSERT_TRUE(m_screen.dump(&shot));
        // The dark keyboard fills the dialog: black around its keys.
        EXPECT_EQ(guitest::rgbOf(PIXEL_black), shot.at(rc.left + 1, rc.bottom - 2));
        // Two opposite corners are probed, which shows that the keyboard spans the dialog's full
        // width and height.
        EXPECT_EQ(guitest::rgbOf(PIXEL_black), shot.at(rc.right - 2, rc.top + 1));
        EXPECT_FALSE(guitest::rgbOf(PIXEL_black) == shot.at(rc.left - 2, rc.top + 5)) << "nothing outside";
        EXPECT_TRUE(guitest::tap(m_screen, d->getKBDControl(), guitest::keysOf("*10.0.0.1!")));
    };
    // The edit covers x 40 to 240 and y 40 to 70 of a window placed at 0, 0, so the point 100, 55
    // lies inside it.
    ASSERT_TRUE(m_screen.control("tap 100 55"));
    // Both conditions are needed: before the tap has been handled there is no dialog either, and
    // the wait would end at once.
    ASSERT_TRUE(guitest::pumpUntil([&] { return done && !CWnd::getModalDialog(); }));
    m_frame->ipc = nullptr;
    kit_test_pump();
    char caption[32] = "";
    e->getCaption(caption, sizeof caption);
    EXPECT_STREQ("10.0.0.1", caption);
    EXPECT_EQ(1u, m_main->commands.size());
}

}  // namespace
