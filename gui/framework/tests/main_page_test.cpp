// Pages: what a plain page answers the frame, its colours from the scheme,
// when the frame repaints under a page that goes, closing through the frame,
// the close question (also answered on the screen) and the result blocks of
// the root client.
#include "client/KestaClient.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "store/KestaStore_Result.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace fwtest;
using guitest::CShot;
using guitest::rgbOf;

namespace {

// The id under which the frame keeps the close question. It is the 30074 in the answers expected
// below.
constexpr int kClose = CMainFrame::IDD_UILIB_CLOSEPAGE;

// A page that asks before it closes: isAbleClose pops the close question
// and refuses until the user said Yes; No abandons the close.
class CAskingPage : public CTestPage {
public:
    CAskingPage(const char* title, const char* info) : CTestPage("asker", 2, kTabs), m_title(title), m_info(info) {}
    const char* getCloseTitle() override { return m_title; }
    const char* getCloseInfo() override { return m_info; }
    int isAbleClose(int force) override
    {
        // Called for the note it leaves in calls(); its answer is not used. The question is not
        // modal, so this has to refuse for now, and the user's answer comes later through
        // onPopupClosed.
        CTestPage::isAbleClose(force);
        if (confirmed)
            return 1;
        asked = popCloseDialog();
        return 0;
    }
    int onPopupClosed(int id, int result) override
    {
        calls().push_back("asker:answer " + std::to_string(id) + " " + std::to_string(result));
        if (id != kClose)
            return 0;
        if (result == IDYES) {
            // This must be set by the time the frame asks isAbleClose again, which
            // continueClosePage brings about; otherwise the question would pop up a second time
            // instead of the page closing.
            confirmed = 1;
            continueClosePage(0);
        } else {
            // Takes the closing mark off the page. Without this the stack would go on reporting a
            // page that is about to close.
            clearClosePage();
        }
        return 0;
    }

    static constexpr _QUORCTRL_TABCONTROLITEM kTabs[] = {{1, "Summary", -1}, {2, "Details", -1}};
    // asked keeps what popCloseDialog returned: 0 for a question shown, -1 for one refused. The 99
    // stands for not asked yet.
    int confirmed = 0, asked = 99;

private:
    // Only the pointers are kept, so the texts must outlive the page; the tests pass literals or
    // null.
    const char* m_title;
    const char* m_info;
};

class MainPages : public FrameTest {
protected:
    // Goes to the page (posted as in the program) and lets the frame handle it.
    template <typename Page>
    Page* show(Page* page, int id = 1)
    {
        // The frame gets the page from this hook while it handles the posted request, so the hook
        // must stay in place until the pump is over. It is taken away afterwards, so that a later
        // request cannot hand out the same page twice.
        m_frame->pages = [page](int, void*) { return page; };
        EXPECT_EQ(0, m_frame->gotoPage(id, nullptr, 0, 1, 0, 0));
        pump();
        m_frame->pages = nullptr;
        return page;
    }
    // Builds the text that the frame notes for an erased area. It has to be called while the page
    // still has its window.
    static std::string eraseOf(CWnd* w)
    {
        RECT rc{};
        w->getWindowRect(&rc);
        return "erase " + std::to_string(rc.left) + " " + std::to_string(rc.top) + " " + std::to_string(rc.right) +
               " " + std::to_string(rc.bottom);
    }
    int dialogs() { return m_frame->getPageStack(0)->getDialogNumber(); }
};

TEST_F(MainPages, APlainPageAnswersTheFrameThePlainWay)
{
    // The cast settles which pointer type is meant, a control table rather than a list of tabs; a
    // bare nullptr would not say.
    auto* page = show(new CMainPage("plain", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)));
    // Right of the menu entry, below the top bar, no room for a tool box.
    RECT rc{};
    ASSERT_EQ(1, page->getWindowRect(&rc));
    EXPECT_EQ((RECT{g_stUIScheme.menuEntryWidth, g_stUIScheme.topBarHeight, g_rcScr.right,
                    g_rcScr.bottom - g_stUIScheme.bottomBarHeight}),
              rc);
    EXPECT_STREQ("vtabcontrol1", page->getClassName());
    EXPECT_EQ(nullptr, m_frame->getChild(CMainFrame::IDC_UILIB_TOOLBOX));
    EXPECT_TRUE(page->isWindowVisible(1));

    // A plain page agrees to close whether forced or not. It also has no close title or text, and
    // so no question to ask.
    EXPECT_EQ(1, page->isAbleClose(0));
    EXPECT_EQ(1, page->isAbleClose(1));
    EXPECT_EQ(nullptr, page->getCloseTitle());
    EXPECT_EQ(nullptr, page->getCloseInfo());
    EXPECT_EQ(1, page->isWithMenuEntry());
    EXPECT_EQ(-1, page->getMenuEntryID());
    EXPECT_EQ(0, page->isWithToolBox());
    EXPECT_EQ(nullptr, page->allocToolBox());

    // Out-arguments: texts emptied, no maintenance asked for and -1 left.
    int arg = 5;
    // The 5 put in beforehand must come back as -1, which proves that the output is written even
    // though no maintenance is needed. A null output is accepted too.
    EXPECT_EQ(0, page->isNeedMaintain(1, 3, &arg));
    EXPECT_EQ(-1, arg);
    EXPECT_EQ(0, page->isNeedMaintain(1, 3, nullptr));
    // The buffer is filled before each call, so a function that left it untouched would be
    // noticed. Each of them must leave an empty string, and getTopText and getSavingOBJ also take
    // a null buffer of size 0.
    char text[16] = "left over";
    EXPECT_EQ(0, page->getTopText(text, sizeof text));
    EXPECT_STREQ("", text);
    std::strcpy(text, "left over");
    EXPECT_EQ(0, page->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ("", text);
    std::strcpy(text, "left over");
    EXPECT_EQ(nullptr, page->getSavingOBJ(text, sizeof text)) << "nothing to save";
    EXPECT_STREQ("", text);
    EXPECT_EQ(0, page->getTopText(nullptr, 0));
    EXPECT_EQ(nullptr, page->getSavingOBJ(nullptr, 0));
    CKestaStore_Result store(1);
    EXPECT_EQ(0, page->saveResultEnd(&store, "r1", 1));
}

TEST_F(MainPages, TheColourHooksReadTheScheme)
{
    // Each entry gets a value of its own, so outputs that are swapped or read from the wrong group
    // show up.
    g_stUIScheme.capFgNormal = 0x0001;
    g_stUIScheme.capFgActive = 0x0002;
    g_stUIScheme.capFgDisabled = 0x0003;
    g_stUIScheme.capBkNormal = 0x0011;
    g_stUIScheme.capBkActive = 0x0012;
    g_stUIScheme.capBkDisabled = 0x0013;
    g_stUIScheme.frameFgColor = 0x0021;
    g_stUIScheme.frameBkColor = 0x0022;
    // This page never gets a window, which shows that the hooks read the scheme directly. All four
    // accept null for the colours a caller does not want.
    CMainPage loose("loose", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr));
    gal_pixel n = 0, a = 0, d = 0;
    loose.getCapFgColors(&n, &a, &d);
    EXPECT_EQ((std::vector<gal_pixel>{0x0001, 0x0002, 0x0003}), (std::vector<gal_pixel>{n, a, d}));
    loose.getCapBkColors(&n, &a, &d);
    EXPECT_EQ((std::vector<gal_pixel>{0x0011, 0x0012, 0x0013}), (std::vector<gal_pixel>{n, a, d}));
    loose.getCapFgColors(nullptr, nullptr, nullptr);
    loose.getCapBkColors(nullptr, nullptr, nullptr);
    loose.getWndFgColors(nullptr, nullptr, nullptr);
    loose.getWndBkColors(nullptr, nullptr, nullptr);

    // On the frame: the page's window takes them when it is bound. Only the
    // normal foreground is the frame's; active and disabled ones stay the
    // defaults, which a window takes from its parent.
    auto* page = show(new CTestPage("coloured", 2, CAskingPage::kTabs));
    const HWND w = page->getHwnd(), frame = m_frame->getHwnd();
    // The one background colour of the frame serves the normal, active and disabled states alike.
    EXPECT_EQ(gal_pixel{0x0022}, GetWindowBkColor(w));
    EXPECT_EQ(gal_pixel{0x0022}, GetWindowElementColorEx(w, BKC_HILIGHT_NORMAL));
    EXPECT_EQ(gal_pixel{0x0022}, GetWindowElementColorEx(w, BKC_CONTROL_DISABLED));
    EXPECT_EQ(gal_pixel{0x0021}, GetWindowElementColorEx(w, FGC_CONTROL_NORMAL));
    EXPECT_EQ(GetWindowElementColorEx(frame, FGC_HILIGHT_NORMAL), GetWindowElementColorEx(w, FGC_HILIGHT_NORMAL));
    EXPECT_EQ(GetWindowElementColorEx(frame, FGC_CONTROL_DISABLED), GetWindowElementColorEx(w, FGC_CONTROL_DISABLED));
}

TEST_F(MainPages, OnlyAnErasingPageMakesTheFrameRepaintWhatItCovered)
{
    // A page made of a control table, destroyed in each way. Without erase
    // (and so every page but the bottom one of the stack) the frame is left
    // alone; with it the frame repaints what the page covered.
    static const _QUOR_CTRLDATA kLabel[] = {
        {"quorstatic", WS_VISIBLE, 10, 10, 200, 30, 11, "label", nullptr, nullptr, 0, nullptr}};
    // destroyWindow takes the erase wish as its argument. A delete takes none, so there the wish
    // has to be marked on the page beforehand.
    enum EHow { kDestroy, kDestroyErasing, kDelete, kDeleteMarked };
    const struct {
        const char* what;
        EHow how;
        bool repaints;
    } cases[] = {
        {"destroyWindow(0)", kDestroy, false},
        {"destroyWindow(1)", kDestroyErasing, true},
        {"deleted", kDelete, false},
        {"deleted, marked to erase", kDeleteMarked, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto* page = new CTestPage("table", 1, kLabel);
        ASSERT_EQ(1, page->createWindow(140, 60, 660, 400, 7, m_frame, WS_VISIBLE | 0x10000e, 0));
        pump();
        const HWND first = page->getHwnd();
        m_frame->events.clear();
        // A second createWindow on the same object replaces its window. The old one must be gone
        // by then, and its area needs no erase because the new window lies on the same spot.
        ASSERT_EQ(1, page->createWindow(140, 60, 660, 400, 7, m_frame, WS_VISIBLE | 0x10000e, 0));
        pump();
        EXPECT_FALSE(IsWindow(first)) << "the old window went first";
        EXPECT_TRUE(m_frame->erases().empty()) << "a new window of its own covers the same area";
        // Taken now because the page has no rectangle left once its window is destroyed.
        const std::string area = eraseOf(page);
        m_frame->events.clear();
        switch (k.how) {
        case kDestroy:
        case kDestroyErasing:
            // The answer is 1 when a window was destroyed and 0 when there was none. The second
            // call asks for an erase but finds no window, so it must not add one.
            EXPECT_EQ(1, page->destroyWindow(k.how == kDestroyErasing));
            EXPECT_EQ(0, page->destroyWindow(1)) << "no window: nothing to do";
            break;
        case kDelete: break;
        // Any value other than 0 sets the mark, as the 7 shows.
        case kDeleteMarked: EXPECT_EQ(0, page->markDestroyErase(7)); break;
        }
        delete page;
        pump();
        // The whole list is compared. In the destroyWindow cases the page is deleted afterwards as
        // well, and that must not bring a second erase.
        EXPECT_EQ(k.repaints ? std::vector<std::string>{area} : std::vector<std::string>{}, m_frame->erases());
    }
}

TEST_F(MainPages, ClosingGoesThroughTheFrameWithTheForceFlag)
{
    auto* page = show(new CTestPage("page"), 3);
    calls().clear();
    // The page refuses to close, so it survives the requests and its flags can be looked at.
    page->ableClose = 0;
    EXPECT_EQ(0, page->closePage(0));
    EXPECT_TRUE(calls().empty()) << "posted: the frame closes it later";
    pump();
    // A continued close is posted like the first one. The 9 arrives as a plain force flag, which
    // is why 1 is expected below.
    EXPECT_EQ(0, page->continueClosePage(9));
    pump();
    EXPECT_EQ((std::vector<std::string>{"page:close?", "page:close? forced"}), calls());
    int close = 0, force = 0;
    // A refusal does not end the close: the page stays marked as closing, with the last force
    // flag, until clearClosePage.
    ASSERT_EQ(0, m_frame->getPageStack(0)->getPageCloseFlag(page, &close, &force));
    EXPECT_EQ(1, close);
    EXPECT_EQ(1, force);
    EXPECT_EQ(0, page->clearClosePage());
    EXPECT_EQ(0, m_frame->getPageStack(0)->isWithClosingPage());

    // A page without window continues nothing.
    calls().clear();
    CTestPage loose("loose");
    // The answer is 0 although nothing is posted, so the return value alone does not show that a
    // close is under way.
    EXPECT_EQ(0, loose.continueClosePage(1));
    pump();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(1, m_frame->getMainPageNumber());

    page->ableClose = 1;
    // Now the page agrees, and the frame deletes it during the pump. The pointer must not be used
    // after that.
    page->closePage(1);
    pump();
    EXPECT_EQ((std::vector<std::string>{"page:close? forced", "page:deleted"}), calls());
    EXPECT_EQ(0, m_frame->getMainPageNumber());
}

TEST_F(MainPages, TheCloseQuestionNeedsATitleAndATextAndIsAskedOnce)
{
    const struct {
        const char *title, *info;
    } missing[] = {{nullptr, "Close the test?"}, {"Close", nullptr}, {nullptr, nullptr}};
    for (const auto& k : missing) {
        // A std::string must not be built from a null pointer, so a dash stands for the missing
        // text.
        SCOPED_TRACE(std::string(k.title ? k.title : "-") + " / " + (k.info ? k.info : "-"));
        CAskingPage page(k.title, k.info);
        EXPECT_EQ(-1, page.popCloseDialog());
        EXPECT_EQ(0, dialogs()) << "nothing shown";
    }

    auto* page = show(new CAskingPage("Close", "Close the test?"));
    calls().clear();
    ASSERT_EQ(0, page->popCloseDialog());
    // The dialog's name is the page's close title and its text child holds the close info. The
    // buttons are Yes and No, with no OK among them.
    CDialog* d = m_frame->getPopupDialog(kClose);
    ASSERT_NE(nullptr, d);
    EXPECT_STREQ("Close", d->getName());
    char text[64] = "";
    ASSERT_NE(nullptr, d->getChild(CInfoDialog::IDC_INFOTEXT));
    d->getChild(CInfoDialog::IDC_INFOTEXT)->getCaption(text, sizeof text);
    EXPECT_STREQ("Close the test?", text);
    EXPECT_NE(nullptr, d->getChild(IDYES));
    EXPECT_NE(nullptr, d->getChild(IDNO));
    EXPECT_EQ(nullptr, d->getChild(IDOK));

    // The refusal must not disturb the question already open: the count stays at 1 and the same
    // dialog is found under the id.
    EXPECT_EQ(-1, page->popCloseDialog()) << "never asked twice";
    EXPECT_EQ(1, dialogs());
    EXPECT_EQ(d, m_frame->getPopupDialog(kClose));
}

TEST_F(MainPages, AQuestionThatCannotBeShownFails)
{
    auto* page = show(new CAskingPage("Close", "Close the test?"));
    // Dialogs 40 to 47 use up the stack. The -1 below therefore comes from the lack of room and
    // not from a question already open.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(0, page->popInfoDialog(40 + i, "n", "n", MB_OK, -1, page, 0x20, 0));
    EXPECT_EQ(-1, page->popCloseDialog()) << "a ninth dialog is refused";
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(kClose));
    EXPECT_EQ(8, dialogs());
}

// ---- the close question on the frame-buffer program's screen ----

class MainPagesOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = openFrame(m_dir.Path());
    }
    // The frame goes before the screen session and the directory, which are members and end only
    // when the fixture itself does.
    void TearDown() override { closeFrame(m_frame); }
    // Taps the button of the open close question through the program's
    // control FIFO.
    void answer(int button)
    {
        // The ASSERTs end only this helper and not the test that called it. If one fails, no tap
        // is sent and the caller then fails while waiting for the answer.
        CDialog* d = m_frame->getPopupDialog(kClose);
        ASSERT_NE(nullptr, d);
        CWnd* b = d->getChild(button);
        ASSERT_NE(nullptr, b);
        RECT rc{};
        b->getWindowRect(&rc);
        int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        // The button's rectangle is relative to the dialog, while the tap needs screen
        // coordinates.
        ClientToScreen(d->getHwnd(), &x, &y);
        // The question is on the screen where it is tapped.
        CShot s;
        ASSERT_TRUE(m_screen.dump(&s));
        RECT w{};
        d->getWindowRect(&w);
        // Some pixel in the top 40 rows of the dialog must differ from the frame's background
        // colour; otherwise the dialog would exist as an object but not be visible where it is
        // tapped.
        EXPECT_GT(s.countOther(RECT{w.left, w.top, w.right, w.top + 40}, rgbOf(g_stUIScheme.frameBkColor)), 0);
        ASSERT_TRUE(m_screen.control("tap " + std::to_string(x) + " " + std::to_string(y)));
    }

    guitest::CScreenSession m_screen{4, 800, 460};
    qvfb::test::CTempDir m_dir;
    CTestFrame* m_frame = nullptr;
};

TEST_F(MainPagesOnScreen, TheCloseQuestionAnsweredNoThenYes)
{
    auto* page = new CAskingPage("Close", "Close the test?");
    m_frame->pages = [page](int, void*) { return page; };
    ASSERT_EQ(0, m_frame->gotoPage(1, nullptr, 0, 1, 0, 0));
    kit_test_pump();
    m_frame->pages = nullptr;
    CPopwndStack* stack = m_frame->getPageStack(0);
    ASSERT_EQ(1, stack->getPageNumber());

    // The page refuses and asks; No abandons the close.
    calls().clear();
    page->closePage(0);
    kit_test_pump();
    // The 0 shows that isAbleClose was reached and the question opened. The page stays marked as
    // closing while the answer is outstanding.
    EXPECT_EQ(0, page->asked);
    EXPECT_EQ(1, stack->isWithClosingPage());
    answer(IDNO);
    // The tap travels through the FIFO and may not have arrived when a single pump runs, so the
    // test pumps until the answer is noted. The 7 is the result for No; Yes gives 6 below.
    ASSERT_TRUE(guitest::pumpUntil([&] { return !calls().empty() && calls().back() == "asker:answer 30074 7"; }));
    kit_test_pump();
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(kClose)) << "the question is gone";
    EXPECT_EQ(0, stack->isWithClosingPage());
    EXPECT_EQ(page, m_frame->getMainPage(0));
    EXPECT_TRUE(page->isWindowVisible(1));

    // Asked again; Yes closes and deletes the page.
    page->asked = 99;
    // asked was set back to 99 just before, so the 0 below can come only from a second question.
    page->closePage(0);
    kit_test_pump();
    EXPECT_EQ(0, page->asked);
    answer(IDYES);
    ASSERT_TRUE(guitest::pumpUntil([&] { return m_frame->getMainPageNumber() == 0; }));
    // After Yes there is a third "close?": the continued close asks the page again, and this time
    // confirmed makes it agree. The page is deleted by now, so only the notes and the frame are
    // looked at.
    EXPECT_EQ((std::vector<std::string>{"asker:close?", "asker:answer 30074 7", "asker:close?", "asker:answer 30074 6",
                                        "asker:close?", "asker:deleted"}),
              calls());
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(kClose));
}

// ---- the result blocks of the root client ----

// A root client that hands out recognisable blocks, or fails, and records
// what it was asked.
class CRecordingClient : public CKestaClient {
public:
    // Both records get contents that are not zero, so that a block left empty or mixed up fails
    // the byte comparison.
    CRecordingClient()
    {
        oem.save_time_valid = 1;
        oem.save_time = 1700000000;
        std::strcpy(oem.serial_number, "SN-0042");
        std::memset(&adv, 'a', sizeof adv);
    }
    int getResult_oeminfo(int port, int type, void** block, int* size) override
    {
        asked.push_back("oem " + std::to_string(port) + " " + std::to_string(type));
        return give(oemAnswer, &oem, sizeof oem, block, size);
    }
    int getResult_advinfo(int port, int type, void** block, int* size) override
    {
        asked.push_back("adv " + std::to_string(port) + " " + std::to_string(type));
        return give(advAnswer, &adv, sizeof adv, block, size);
    }

    stKesta_Result_OEMInfo oem{};
    stKesta_Result_ADVInfo adv{};
    int oemAnswer = 0, advAnswer = 0;
    std::vector<std::string> asked;

private:
    // A failing answer still points the outputs somewhere: the page must
    // not take a block the client did not give.
    int give(int answer, void* record, int bytes, void** block, int* size)
    {
        // Any answer other than 0 counts as a failure here. The block then points at stale and the
        // size is still filled in, so a page that looked only at the pointer or the size would
        // store the wrong record.
        if (block)
            *block = answer == 0 ? record : &stale;
        if (size)
            *size = bytes;
        return answer;
    }
    stKesta_Result_ADVInfo stale{};
};

class SavingPages : public ::testing::Test {
protected:
    // The client is a member of the fixture, so the global pointer must not outlive it. This also
    // lets each test start without a root client.
    void TearDown() override { g_pKestaClient = nullptr; }
    // What the store holds after the page's saveResultBegin.
    struct SHeld {
        void *oem = nullptr, *adv = nullptr;
        // The sizes start at -1, so the 0 expected for a missing block must have been written by
        // the store.
        int oemSize = -1, advSize = -1;
    };
    static SHeld held(CKestaStore_Result& store)
    {
        SHeld h;
        store.getStoreMorePtr(&h.oem, &h.oemSize, &h.adv, &h.advSize);
        return h;
    }
    CMainPage m_page{"saving", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)};
    CRecordingClient m_client;
};

TEST_F(SavingPages, TheRootClientsBlocksGoIntoTheResultStore)
{
    // The two blocks are independent of each other: when one fails, the other is still asked for
    // and stored. The failures -1 and 3 show that the sign of the answer does not matter.
    const struct {
        const char* what;
        int oemAnswer, advAnswer;
    } cases[] = {{"both given", 0, 0}, {"no OEM block", -1, 0}, {"no advanced-save block", 0, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        g_pKestaClient = &m_client;
        m_client.oemAnswer = k.oemAnswer;
        m_client.advAnswer = k.advAnswer;
        m_client.asked.clear();
        CKestaStore_Result store(2);
        EXPECT_EQ(0, m_page.saveResultBegin(&store, "r1"));
        const std::string type = std::to_string(store.getStoreType());
        // Both questions carry the store's port, 2 here, and its type, with the OEM block asked
        // for first.
        EXPECT_EQ((std::vector<std::string>{"oem 2 " + type, "adv 2 " + type}), m_client.asked);
        const SHeld h = held(store);
        if (k.oemAnswer == 0) {
            ASSERT_NE(nullptr, h.oem);
            EXPECT_EQ(int(sizeof m_client.oem), h.oemSize);
            EXPECT_EQ(0, std::memcmp(h.oem, &m_client.oem, sizeof m_client.oem));
            // A different address with the same bytes means that the store holds a copy, so later
            // changes to the client's record do not reach it.
            EXPECT_NE(static_cast<void*>(&m_client.oem), h.oem) << "the store's own copy";
        } else {
            EXPECT_EQ(nullptr, h.oem);
            EXPECT_EQ(0, h.oemSize);
        }
        if (k.advAnswer == 0) {
            ASSERT_NE(nullptr, h.adv);
            EXPECT_EQ(int(sizeof m_client.adv), h.advSize);
            EXPECT_EQ(0, std::memcmp(h.adv, &m_client.adv, sizeof m_client.adv));
        } else {
            EXPECT_EQ(nullptr, h.adv);
            EXPECT_EQ(0, h.advSize);
        }
    }
}

TEST_F(SavingPages, WithoutRootClientOrResultStoreNothingIsFilled)
{
    CKestaStore_Result store(1);
    // No root client is set at this point. Saving still answers 0, and both blocks stay null.
    EXPECT_EQ(0, m_page.saveResultBegin(&store, "r1"));
    const SHeld h = held(store);
    EXPECT_EQ(nullptr, h.oem);
    EXPECT_EQ(nullptr, h.adv);

    g_pKestaClient = &m_client;
    // Now a client is there, but the store is a plain base object. The page has to notice this
    // before it asks, since the list of questions must stay empty; the same goes for a null store.
    CStoreOBJ_base plain(1);
    EXPECT_EQ(0, m_page.saveResultBegin(&plain, "s1")) << "only a result store carries the blocks";
    EXPECT_EQ(0, m_page.saveResultBegin(nullptr, "s1"));
    EXPECT_TRUE(m_client.asked.empty());
}

}  // namespace
