// Skin and information dialogs: the bottom buttons' layout and strip, the
// caption's text colour, the button sets, ending by a press or by the
// time-out, and the information dialog shown non-modally and modally.
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>

using namespace fwtest;

namespace {

// The instrument's scheme: strip M 40, buttons W 120 x H 40, caption 40.
const int M = 40, W = 120, H = 40;

// Each test gets an owner window to receive the notices. The notices of the owner's own creation
// are cleared, so a test that compares calls() sees just those of its dialogs.
class InfoDialogs : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_EQ(1, m_owner.createWindow(0, 0, 50, 50, 1, nullptr, 0, 0));
        calls().clear();
    }
    // The full client rectangle, bottom strip included.
    static RECT fullClient(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        GetClientRect(w->getHwnd(), &rc);
        return rc;
    }
    // The rectangle is relative to the parent's client area, so a tap has to go through
    // ClientToScreen first. A missing child leaves it all zero, which a comparison with real
    // coordinates then shows up.
    static RECT childRect(CWnd* parent, int id)
    {
        RECT rc{0, 0, 0, 0};
        if (CWnd* c = parent->getChild(id))
            c->getWindowRect(&rc);
        return rc;
    }
    COwner m_owner;
};

// A skin dialog with n buttons of ids 11, 12, ... in a client of w x 200.
CSkinDialog* showButtons(int n, int w, DWORD flags = 0)
{
    // Room for four records, so n must not exceed 4; the callers pass 0 to 3. Positions and sizes
    // stay 0 because the dialog works out the button layout itself.
    _QUOR_CTRLDATA rows[4] = {};
    for (int i = 0; i < n; ++i)
        rows[i] =
            _QUOR_CTRLDATA{"pushbutton", WS_VISIBLE | 0x0220, 0, 0, 0, 0, 11 + i, "b", nullptr, nullptr, 0, nullptr};
    auto* d = new CSkinDialog("skin", n, rows, 0, nullptr, nullptr);
    // EXPECT, because an ASSERT cannot stand in a function that returns a value. After a failed
    // show the caller still gets the dialog and deletes it.
    EXPECT_EQ(1, d->show(5, flags, w, 200));
    return d;
}

TEST_F(InfoDialogs, BottomButtonsAreSpacedEvenlyInTheStrip)
{
    const struct {
        const char* what;
        int n, width;
        std::vector<int> xs;
    } cases[] = {
        // Strip from x 40 to 439: gap (399 - 240) / 3 = 53.
        {"two in 480", 2, 480, {93, 266}},
        // 3 x 120 do not fit into 300 - 1 - 80: gap 0, packed from the left.
        {"three too wide", 3, 300, {40, 160, 280}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Traced for 480: 40 + 53 = 93 for the first button, then 93 + 120 + 53 = 266 for the
        // second. In the 300 wide case the third button runs from 280 to 400, past the client's
        // right edge, and is expected there all the same.
        CSkinDialog* d = showButtons(k.n, k.width);
        const RECT client = fullClient(d);
        ASSERT_EQ(k.width, client.right);
        for (int i = 0; i < k.n; ++i) {
            SCOPED_TRACE(i);
            // The client is 200 + 40 = 240 high, so the buttons reach from 199 to 239: they start
            // one pixel above the strip's upper edge at 200 and end one pixel above the client's
            // lower edge.
            const RECT want{k.xs[i], client.bottom - 41, k.xs[i] + W, client.bottom - 41 + H};
            EXPECT_EQ(want, childRect(d, 11 + i));
            EXPECT_EQ(k.xs[i], d->getButtons()[i].x) << "written into the record";
        }
        // CWnd's getClientRect leaves the strip out, while the GetClientRect call in fullClient
        // includes it: here 200 against 240.
        RECT above{0, 0, 0, 0};
        d->getClientRect(&above);
        EXPECT_EQ(client.bottom - M, above.bottom) << "children stay above the strip";
        delete d;
    }
}

TEST_F(InfoDialogs, TheBottomStripNeedsButtonsOrACaption)
{
    // A border of 2 is there in each row and the caption adds 40 to the top. The strip goes away
    // only in the row that has neither buttons nor a caption; either one alone keeps it.
    const struct {
        const char* what;
        int buttons;
        DWORD flags;
        int strip, top;
    } cases[] = {
        {"caption, no buttons", 0, 0, M, 2 + 40},
        {"no caption, no buttons", 0, CDialog::SHOW_NOCAPTION, 0, 2},
        {"buttons, no caption", 1, CDialog::SHOW_NOCAPTION, M, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        CSkinDialog* d = showButtons(k.buttons, 300, k.flags);
        // Starting at -1 shows up an output that was never written, since 0 is a valid strip
        // height. The border values not wanted are passed as null.
        int strip = -1, top = -1, left = -1;
        d->getAddBottomHeight(&strip);
        d->getBorderWidth(&left, &top, nullptr, nullptr, nullptr);
        EXPECT_EQ(k.strip, strip);
        EXPECT_EQ(k.top, top);
        EXPECT_EQ(2, left);
        EXPECT_EQ(200 + k.strip, fullClient(d).bottom) << "the strip is added below the client size";
        delete d;
    }
}

TEST_F(InfoDialogs, CaptionTextIsBlackOnRedAndYellowElseWhite)
{
    // The text colour goes with bit 0x200 of the show flags: it is set in the two black rows and
    // clear in the two white ones, whatever bit 0x100 is.
    const struct {
        DWORD flags;
        gal_pixel text;
    } cases[] = {{0x300, PIXEL_black}, {0x200, PIXEL_black}, {0x000, PIXEL_lightwhite}, {0x100, PIXEL_lightwhite}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.flags);
        CSkinDialog* d = showButtons(0, 300, k.flags);
        // The memory DC is dark gray from the start. A pixel that is neither gray nor the expected
        // text colour counts as other, so a filled background, a smoothed edge or the wrong text
        // colour each fail the test.
        HDC dc = guitest::makeMemDc(200, 40, PIXEL_darkgray);
        const RECT box{0, 0, 200, 40};
        d->onCaptionDraw(dc, &box);
        int text = 0, other = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) {
                const gal_pixel p = GetPixel(dc, x, y);
                text += p == k.text ? 1 : 0;
                other += p != k.text && p != PIXEL_darkgray ? 1 : 0;
            }
        EXPECT_GT(text, 10) << "the caption \"skin\" drawn";
        EXPECT_EQ(0, other);
        DeleteMemDC(dc);
        delete d;
    }
}

TEST_F(InfoDialogs, ButtonSetsInOrderWithTheFramesTexts)
{
    // The values 6 and -1 belong to no set: the count is 0 and the table null, yet the dialog
    // still opens and has its text child.
    const struct {
        int set;
        std::vector<int> ids;
        std::vector<const char*> captions;
    } sets[] = {
        {MB_OK, {IDOK}, {CMainFrame::m_strBtnOK}},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, {CMainFrame::m_strBtnOK, CMainFrame::m_strBtnCancel}},
        {MB_YESNO, {IDYES, IDNO}, {CMainFrame::m_strBtnYES, CMainFrame::m_strBtnNO}},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, {CMainFrame::m_strBtnRetry, CMainFrame::m_strBtnCancel}},
        {MB_ABORTRETRYIGNORE,
         {3, 4, 5},
         {CMainFrame::m_strBtnAbort, CMainFrame::m_strBtnRetry, CMainFrame::m_strBtnIgnore}},
        {MB_YESNOCANCEL,
         {IDYES, IDNO, IDCANCEL},
         {CMainFrame::m_strBtnYES, CMainFrame::m_strBtnNO, CMainFrame::m_strBtnCancel}},
        {6, {}, {}},
        {-1, {}, {}},
    };
    for (const auto& k : sets) {
        SCOPED_TRACE(k.set);
        // This has to stop the test on a mismatch, because the loop below indexes the set's table
        // by the number of expected ids and would read past the end of a shorter one.
        ASSERT_EQ(static_cast<int>(k.ids.size()), CInfoDialog::getBtmBtnNum(k.set));
        auto* d = new CInfoDialog("title", "text", k.set, 0, &m_owner);
        ASSERT_EQ(1, d->show(7, 0x20, 0, 0));
        int lastX = -1;
        for (size_t i = 0; i < k.ids.size(); ++i) {
            SCOPED_TRACE(i);
            const _QUOR_CTRLDATA& rec = CInfoDialog::getBtmBtnPtr(k.set)[i];
            EXPECT_EQ(k.ids[i], rec.id);
            EXPECT_STREQ(k.captions[i], rec.szCaption);
            CWnd* button = d->getChild(k.ids[i]);
            ASSERT_NE(nullptr, button);
            EXPECT_EQ(1, button->isPushButton());
            const RECT rc = childRect(d, k.ids[i]);
            // Strictly growing left edges prove the order on the screen, not just the order in the
            // table. The start value -1 lets a first button at x 0 pass.
            EXPECT_GT(rc.left, lastX) << "left to right";
            lastX = rc.left;
        }
        if (k.ids.empty()) {
            EXPECT_EQ(nullptr, CInfoDialog::getBtmBtnPtr(k.set));
        }
        CWnd* text = d->getChild(CInfoDialog::IDC_INFOTEXT);
        ASSERT_NE(nullptr, text);
        EXPECT_EQ(1, text->isStatic());
        delete d;
    }
}

TEST_F(InfoDialogs, TheTextFillsTheClientAboveTheStripAndCanChange)
{
    auto* d = new CInfoDialog("title", "first", MB_OK, 0, &m_owner);
    ASSERT_EQ(1, d->show(8, 0x20, 0, 0));
    RECT above{0, 0, 0, 0};
    d->getClientRect(&above);
    // The text child covers exactly the client area that getClientRect reports, so it ends where
    // the button strip begins.
    EXPECT_EQ(above, childRect(d, CInfoDialog::IDC_INFOTEXT));
    EXPECT_EQ(0, d->setInfoText("second"));
    char caption[16] = "";
    d->getChild(CInfoDialog::IDC_INFOTEXT)->getCaption(caption, sizeof caption);
    EXPECT_STREQ("second", caption);
    delete d;
    auto* bare = new CInfoDialog("title", nullptr, MB_OK, 0, &m_owner);
    // This dialog was never shown and so has no text child to change. The call still answers 0,
    // the same as a real change, so the return value does not tell whether any text was replaced.
    EXPECT_EQ(0, bare->setInfoText("no window, no child"));
    delete bare;
}

TEST_F(InfoDialogs, APressEndsTheDialogWithTheButtonsId)
{
    int steps = 0;
    // modalInfoDialog does not return until the dialog ends, so the tap has to come from inside
    // its loop; the frame's ipc hook is called on each round. The tap is sent in the first round
    // only. If it is lost, the dialog is ended with 99 after 200 rounds, and the test fails
    // instead of hanging.
    m_frame->ipc = [&](int) {
        CDialog* d = CWnd::getModalDialog();
        if (++steps == 1 && d) {
            // A tap on No (the second of Yes, No).
            RECT rc = childRect(d, IDNO);
            int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
            ClientToScreen(d->getHwnd(), &x, &y);
            kit_test_inject_mouse(x, y, 1);
            kit_test_inject_mouse(x, y, 0);
        }
        if (steps > 200 && d)
            d->endDialog(99, 0);
    };
    EXPECT_EQ(IDNO, m_owner.modalInfoDialog(31, "Question", "Close?", MB_YESNO, 0, &m_owner, 0x20, 0));
    EXPECT_LT(steps, 200);
    EXPECT_EQ(nullptr, CWnd::getModalDialog());
}

TEST_F(InfoDialogs, TheTimeOutEndsTheDialogWithZero)
{
    int steps = 0;
    // At 100 ms a round, the 3 s time-out is due after 30 rounds; 29 to 32 leaves room for where
    // the counting starts. Without a time-out the hook ends the dialog with 99 after 100 rounds,
    // which cannot be mistaken for the expected 0.
    m_frame->ipc = [&](int) {
        ++steps;
        kit_test_advance_ticks(10);  // 100 ms a step
        if (steps > 100)
            if (CDialog* d = CWnd::getModalDialog())
                d->endDialog(99, 0);
    };
    EXPECT_EQ(0, m_owner.modalInfoDialog(32, "Note", "Wait", MB_OK, 3, &m_owner, 0x20, 0));
    EXPECT_GE(steps, 29) << "about 3 s";
    EXPECT_LE(steps, 32);
}

TEST_F(InfoDialogs, NonModalOneTellsItsOwnerAndAFailedShowGivesMinusOne)
{
    ASSERT_EQ(0, m_owner.popInfoDialog(33, "Notice", "Done", MB_OK, -1, &m_owner, 0x20, 0));
    EXPECT_EQ((std::vector<std::string>{"owner:opening 33", "owner:opened 33"}), calls());
    CDialog* d = m_frame->getPopupDialog(33);
    ASSERT_NE(nullptr, d);
    // The command is handed to the dialog directly in place of a tap. The frame deletes the dialog
    // during the pump that follows, so d must not be used after it; the closed notice carries the
    // id 33 and the result 1.
    EXPECT_EQ(0, d->onCommand(IDOK, 0, nullptr));
    pump();
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(33)) << "deleted by the frame";
    EXPECT_EQ("owner:closed 33 1", calls().back());

    // The frame's stack holds 8 dialogs: the ninth cannot be shown.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(0, m_owner.popInfoDialog(40 + i, "n", "n", MB_OK, -1, &m_owner, 0x20, 0));
    // Ids 40 to 47 fill the stack, which the closed dialog 33 has left empty. Their notices are
    // dropped here, so a notice found below could come only from dialog 48.
    calls().clear();
    EXPECT_EQ(-1, m_owner.popInfoDialog(48, "n", "n", MB_OK, -1, &m_owner, 0x20, 0));
    EXPECT_TRUE(calls().empty()) << "no notice for a dialog that never opened";
}

TEST_F(InfoDialogs, ClockFlagPutsAStillClockIntoTheUpperMiddle)
{
    // The last argument is the clock flag and the clock is the child with id 0. The dialog without
    // the flag comes first, to show that id 0 is not taken by some other child.
    ASSERT_EQ(0, m_owner.popInfoDialog(34, "Busy", "Saving", MB_OK, -1, &m_owner, 0x20, 0));
    CDialog* plain = m_frame->getPopupDialog(34);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(nullptr, plain->getChild(0)) << "no clock without the flag";

    ASSERT_EQ(0, m_owner.popInfoDialog(35, "Busy", "Saving", MB_OK, -1, &m_owner, 0x20, 1));
    CDialog* d = m_frame->getPopupDialog(35);
    ASSERT_NE(nullptr, d);
    CWnd* clock = d->getChild(0);
    ASSERT_NE(nullptr, clock);
    EXPECT_EQ(1, clock->isProgressClock());
    RECT client, at;
    ASSERT_EQ(1, d->getClientRect(&client));
    ASSERT_EQ(1, clock->getWindowRect(&at));
    // In the dialog's client area: centred, a quarter down, 30 square.
    EXPECT_EQ((client.right - client.left - 30) / 2, at.left);
    EXPECT_EQ((client.bottom - client.top) / 4, at.top);
    EXPECT_EQ(30, at.right - at.left);
    EXPECT_EQ(30, at.bottom - at.top);
    EXPECT_EQ(0, static_cast<CProgressClock*>(clock)->setProgressState(0, 0)) << "it has its frames";
}

}  // namespace
