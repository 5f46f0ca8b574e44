// Dialogs: size and place by the show flags, the frame styles, the owner's
// notifications, ending, the dialog stack's limit and the modal loop.
#include "gui/framework/tests/support/FrameTest.h"

#include <gtest/gtest.h>

using namespace fwtest;

namespace {

class Dialogs : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // A dialog area of 0, 0, 800, 600.
        g_stUIScheme.rcScreen[2] = 800;
        g_stUIScheme.rcScreen[3] = 600;
        g_stUIScheme.topBarHeight = 0;
        g_stUIScheme.bottomBarHeight = 0;
        ASSERT_EQ(1, m_owner.createWindow(0, 0, 50, 50, 1, nullptr, 0, 0));
        calls().clear();
    }
    RECT windowOf(CWnd* w)
    {
        RECT rc{};
        w->getWindowRect(&rc);
        return rc;
    }
    COwner m_owner;
};

TEST_F(Dialogs, SizeClassAndPlacement)
{
    const struct {
        DWORD flags;
        int w, h;
        RECT want;
    } cases[] = {
        {0x20, 0, 0, {173, 173, 627, 427}},                  // 450 x 220 client, border 2, caption 30
        {0x20 | 0x10000 | 0x40000, 0, 0, {0, 0, 454, 254}},  // left and top
        {0x20 | 0x20000 | 0x80000, 0, 0, {346, 346, 800, 600}},
        {0x10, 0, 0, {98, 148, 702, 452}},      // 600 x 270
        {0x30, 0, 0, {238, 203, 562, 397}},     // 320 x 160
        {0x00, 100, 50, {348, 258, 452, 342}},  // the size given
        {0x00, 0, 0, {173, 173, 627, 427}},     // none given: the second size
        {0x00, 1000, 100, {0, 233, 800, 367}},  // wider than the area: its extent
        {0x10000, 1000, 100, {0, 233, 800, 367}},
        {0x20000 | 0x80000, 1000, 700, {0, 0, 800, 600}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.flags << std::dec << " " << k.w << "x" << k.h);
        auto* d = new CTestDialog(&m_owner);
        ASSERT_EQ(1, d->show(1, k.flags, k.w, k.h));
        EXPECT_EQ(k.want, windowOf(d));
        delete d;
    }
}

TEST_F(Dialogs, FrameStylesAndTheirBorders)
{
    // The 450 x 220 client stays in the middle whatever the frame.
    const struct {
        DWORD flags;
        DWORD frameStyle;
        RECT window, client;  // in screen coordinates
    } cases[] = {
        {0x2000, WS_THINFRAME, {175, 175, 625, 425}, {175, 205, 625, 425}},  // no drawn border
        {0x1000, 0, {175, 175, 625, 425}, {175, 205, 625, 425}},
        {0x0000, WS_BORDER, {173, 173, 627, 427}, {175, 205, 625, 425}},
        {0x3000, WS_THICKFRAME, {171, 171, 629, 429}, {175, 205, 625, 425}},
        {0x2002, WS_THINFRAME, {175, 190, 625, 410}, {175, 190, 625, 410}},  // no caption
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.flags);
        auto* d = new CTestDialog(&m_owner);
        ASSERT_EQ(1, d->show(1, k.flags | 0x20, 0, 0));
        const DWORD frames = WS_THINFRAME | WS_THICKFRAME | WS_BORDER;
        EXPECT_EQ(k.frameStyle, d->getWindowStyle() & frames);
        EXPECT_EQ((k.flags & 0x2) == 0, (d->getWindowStyle() & WS_CAPTION) != 0);
        EXPECT_EQ(static_cast<DWORD>(WS_EX_TOOLWINDOW), d->getWindowExStyle());
        EXPECT_EQ(k.window, windowOf(d));
        RECT c{};
        d->getClientRect(&c);
        int x = 0, y = 0;
        ClientToScreen(d->getHwnd(), &x, &y);
        EXPECT_EQ(k.client, (RECT{x, y, x + c.right, y + c.bottom}));
        delete d;
    }
}

TEST_F(Dialogs, AnEndedDialogIsDeletedLaterAndTheOwnerHearsItsResult)
{
    auto* d = new CTestDialog(&m_owner);
    ASSERT_EQ(1, d->show(31, 0x20, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"owner:opening 31", "owner:opened 31"}), calls());
    EXPECT_EQ(d, m_frame->getPopupDialog(31));
    EXPECT_EQ(d, m_frame->getPopupDialog(0));
    calls().clear();
    EXPECT_EQ(1, d->endDialog(5, 0));
    EXPECT_TRUE(CWnd::isValidCWnd(d)) << "deleted in a later step";
    pump();
    EXPECT_FALSE(CWnd::isValidCWnd(d));
    EXPECT_EQ((std::vector<std::string>{"owner:closing 31 5", "owner:closed 31 5"}), calls());
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(0));
}

TEST_F(Dialogs, CloseMessagesEndWithResultZero)
{
    auto* d = new CTestDialog(&m_owner);
    ASSERT_EQ(1, d->show(32, 0x20, 0, 0));
    calls().clear();
    SendMessage(d->getHwnd(), MSG_CLOSE, 0, 0);
    pump();
    EXPECT_FALSE(CWnd::isValidCWnd(d));
    EXPECT_EQ((std::vector<std::string>{"owner:closing 32 0", "owner:closed 32 0"}), calls());
}

TEST_F(Dialogs, ClosePopupMessageEndsTheDialogWithItsIdAtOnce)
{
    auto* d = new CTestDialog(&m_owner);
    ASSERT_EQ(1, d->show(43012, 0x20, 0, 0));
    calls().clear();
    SendMessage(m_frame->getHwnd(), MSG_CLOSEPOPUPDIALOG, 2 * 65536 + 43012, 0);
    EXPECT_FALSE(CWnd::isValidCWnd(d)) << "synchronously";
    EXPECT_EQ((std::vector<std::string>{"owner:closing 43012 2", "owner:closed 43012 2"}), calls());

    calls().clear();
    SendMessage(m_owner.getHwnd(), MSG_CLOSEPOPUPDIALOG, 3 * 65536 + 777, 0);
    EXPECT_EQ((std::vector<std::string>{"owner:closed 777 3"}), calls()) << "no such dialog: the receiver hears it";
    EXPECT_EQ(-1, m_owner.closePopupDialog(777, 3));
}

TEST_F(Dialogs, ANinthNonModalDialogIsRefusedBeforeItsWindow)
{
    std::vector<CTestDialog*> open;
    for (int i = 0; i < 8; ++i) {
        open.push_back(new CTestDialog(&m_owner));
        ASSERT_EQ(1, open.back()->show(100 + i, 0x30, 0, 0));
    }
    EXPECT_EQ(0, m_frame->isAblePopDialog());
    calls().clear();
    auto* ninth = new CTestDialog(&m_owner);
    EXPECT_EQ(0, ninth->show(200, 0x30, 0, 0));
    EXPECT_EQ(HWND_INVALID, ninth->getHwnd());
    EXPECT_TRUE(calls().empty()) << "no opening notification";
    EXPECT_TRUE(CWnd::isValidCWnd(ninth)) << "the caller keeps the object";
    delete ninth;
    EXPECT_EQ(8, m_frame->getPageStack(0)->getDialogNumber());
}

TEST_F(Dialogs, AModalDialogWhoseShowFailsIsGoneAtOnce)
{
    auto* d = new CTestDialog(&m_owner);
    d->refuseCreate = 1;
    EXPECT_EQ(0, d->modal(41, 0x20, 0, 0));
    EXPECT_FALSE(CWnd::isValidCWnd(d));
    EXPECT_EQ(nullptr, CWnd::getModalDialog());
    for (const auto& e : m_frame->events)
        EXPECT_EQ(std::string::npos, e.find("ipc")) << "no step ran";

    auto* popup = new CTestDialog(&m_owner);
    popup->refuseCreate = 1;
    EXPECT_EQ(0, popup->show(42, 0x20, 0, 0));
    delete popup;
}

TEST_F(Dialogs, EscapeEndsAModalDialogWithZeroAndTheObjectGoes)
{
    auto* d = new CTestDialog(&m_owner);
    CDialog* seen = nullptr;
    int steps = 0;
    m_frame->ipc = [&](int) {
        if (++steps == 1) {
            seen = CWnd::getModalDialog();
            kit_test_inject_key(SCANCODE_ESCAPE, TRUE);
            kit_test_inject_key(SCANCODE_ESCAPE, FALSE);
        }
        if (steps > 100)
            seen->endDialog(99, 0);
    };
    EXPECT_EQ(0, d->modal(51, 0x20, 0, 0));
    EXPECT_EQ(d, seen) << "the open modal dialog";
    EXPECT_LT(steps, 100);
    EXPECT_FALSE(CWnd::isValidCWnd(d));
    EXPECT_EQ(nullptr, CWnd::getModalDialog());
    EXPECT_EQ(
        (std::vector<std::string>{"owner:opening 51", "owner:opened 51", "owner:closing 51 0", "owner:closed 51 0"}),
        calls());
}

// A modal dialog that opens another one from its loop.
class CNestingDialog : public CDialog {
public:
    explicit CNestingDialog(std::vector<CDialog*>* heads) : CDialog("outer", 0, nullptr, nullptr), m_heads(heads) {}
    int onModalLoopStep() override
    {
        m_heads->push_back(getModalDialog());
        auto* inner = new CTestDialog(nullptr, "inner");
        int r = inner->modal(62, 0x30, 0, 0);
        m_heads->push_back(getModalDialog());
        endDialog(r + 1, 0);
        return 0;
    }

private:
    std::vector<CDialog*>* m_heads;
};

TEST_F(Dialogs, ModalDialogsNestAsAChain)
{
    std::vector<CDialog*> heads;
    CDialog* inner = nullptr;
    m_frame->ipc = [&](int) {
        inner = CWnd::getModalDialog();
        if (inner)
            inner->endDialog(4, 0);
    };
    auto* outer = new CNestingDialog(&heads);
    EXPECT_EQ(5, outer->modal(61, 0x20, 0, 0));
    ASSERT_EQ(2u, heads.size());
    EXPECT_EQ(outer, heads[0]);
    EXPECT_EQ(outer, heads[1]) << "the outer dialog is the head again";
    EXPECT_NE(outer, inner);
    EXPECT_EQ(nullptr, CWnd::getModalDialog());
}

TEST_F(Dialogs, AModalLoopStopsWhenTheFrameShutsDown)
{
    auto* d = new CTestDialog(&m_owner);
    m_frame->ipc = [&](int) { m_frame->exitExec(0); };
    EXPECT_EQ(0, d->modal(71, 0x20, 0, 0));
    EXPECT_FALSE(CWnd::isValidCWnd(d));
}

TEST_F(Dialogs, AModalLoopEndsWhenTheFrameWindowGoes)
{
    auto* d = new CTestDialog(&m_owner);
    int steps = 0;
    m_frame->ipc = [&](int) {
        if (++steps == 2)
            m_frame->destroyWindow(0);
    };
    EXPECT_EQ(0, d->modal(72, 0x20, 0, 0)) << "no step could end it any more";
    EXPECT_EQ(2, steps);
    EXPECT_FALSE(CWnd::isValidCWnd(d));
}

TEST_F(Dialogs, LooksAndColours)
{
    auto* d = new CTestDialog(&m_owner);
    EXPECT_EQ(PIXEL_green, d->getCaptionColor()) << "before show";
    EXPECT_EQ(PIXEL_darkgray, d->getBorderColor());
    EXPECT_EQ(PIXEL_darkgray, d->getBottomColor());
    const struct {
        DWORD flags;
        gal_pixel caption;
    } cases[] = {{0x220, PIXEL_red}, {0x320, PIXEL_yellow}, {0x120, PIXEL_green}, {0x020, PIXEL_green}};
    for (const auto& k : cases) {
        ASSERT_EQ(1, d->show(81, k.flags, 0, 0));
        EXPECT_EQ(k.caption, d->getCaptionColor());
    }
    HWND h = d->getHwnd();
    EXPECT_EQ(PIXEL_lightwhite, GetWindowBkColor(h));
    EXPECT_EQ(PIXEL_black, GetWindowElementColorEx(h, FGC_CONTROL_NORMAL));
    EXPECT_EQ(PIXEL_blue, GetWindowElementColorEx(h, FGC_HILIGHT_NORMAL));
    EXPECT_EQ(g_stUIScheme.dlgCapBkColor, GetWindowElementColorEx(h, BKC_CAPTION_NORMAL));
    EXPECT_EQ(1, d->isDialog());
    EXPECT_EQ(1, SendMessage(h, MSG_ISDIALOG, 0, 0));
    delete d;
}

}  // namespace
