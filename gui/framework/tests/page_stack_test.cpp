// The page and dialog stack: going to pages, closing them from the top, the
// pending request, the limits, and the dialog-information file.
#include "gui/framework/tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace fwtest;

namespace {

class PageStack : public FrameTest {
protected:
    CPopwndStack* stack() { return m_frame->getPageStack(0); }
    // Goes to a page (posted as in the program) and lets the frame handle it.
    void go(int id, int keep, int count = 0, int force = 0)
    {
        ASSERT_EQ(0, m_frame->gotoPage(id, nullptr, 0, keep, force, count));
        pump();
    }
    CTestPage* page(int id) { return static_cast<CTestPage*>(m_frame->getMainPage(id)); }
    bool visibleBit(CWnd* w) { return w && w->isWindowVisible(0); }
};

// The pages the stack cases go to: the frame tests' stand-in (a stock "static"
// window), and real pages, tab controls made of a control table or of tabs.
enum class EPageKind { Static, Table, Tabs };

const _QUOR_CTRLDATA kPageTable[] = {
    {"quorstatic", WS_VISIBLE, 10, 10, 200, 30, 11, "label", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE | 0x0220, 10, 50, 120, 40, 12, "button", nullptr, nullptr, 0, nullptr},
};
const _QUORCTRL_TABCONTROLITEM kPageTabs[] = {{1, "First", -1}, {2, "Second", -1}};

class PageStackPages : public PageStack, public ::testing::WithParamInterface<EPageKind> {
protected:
    void SetUp() override
    {
        PageStack::SetUp();
        m_frame->pages = [this](int id, void*) -> CMainPage* { return newPage("page" + std::to_string(id)); };
    }
    CTestPage* newPage(const std::string& name)
    {
        switch (GetParam()) {
        case EPageKind::Table: return new CTestPage(name.c_str(), 2, kPageTable);
        case EPageKind::Tabs: return new CTestPage(name.c_str(), 2, kPageTabs);
        default: return new CTestPage(name.c_str());
        }
    }
};

std::string kindName(const ::testing::TestParamInfo<EPageKind>& info)
{
    static const char* const names[] = {"Static", "Table", "Tabs"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, PageStackPages, ::testing::Values(EPageKind::Static, EPageKind::Table, EPageKind::Tabs),
                         kindName);

TEST_P(PageStackPages, PagesArePlacedInThePageAreaAndOnlyTheTopOneIsShown)
{
    go(1, 1);
    go(2, 1);
    ASSERT_EQ(2, m_frame->getMainPageNumber());
    RECT rc{};
    ASSERT_EQ(1, page(2)->getWindowRect(&rc));
    EXPECT_EQ((RECT{140, 60, 800, 460}), rc) << "below the top bar, right of the menu entry";
    EXPECT_TRUE(page(2)->isWindowVisible(1));
    EXPECT_FALSE(visibleBit(page(1)));
    EXPECT_EQ(page(2), m_frame->getMainPage(0));
    // The page's fixCreateStyle, a tab control's, adds its tab stop.
    EXPECT_EQ(0x10000eu | WS_TABSTOP, page(1)->getWindowStyle() & ~DWORD(WS_VISIBLE));
    if (GetParam() != EPageKind::Static) {
        EXPECT_STREQ("vtabcontrol1", page(2)->getClassName());
        EXPECT_EQ(GetParam() == EPageKind::Tabs ? 2 : 0, page(2)->getTabCount());
        EXPECT_EQ(GetParam() == EPageKind::Table, page(2)->getChild(12) != nullptr) << "the table's button";
    }

    auto* wide = newPage("wide");
    wide->withMenuEntry = 0;
    wide->withToolBox = 1;
    wide->relateMenuEntry = 1;
    m_frame->pages = [&](int, void*) { return wide; };
    go(3, 1);
    ASSERT_EQ(1, wide->getWindowRect(&rc));
    EXPECT_EQ((RECT{0, 60, 660, 460}), rc) << "no menu entry, room for the tool box";
    EXPECT_EQ(0x20000eu | WS_TABSTOP | WS_VISIBLE, wide->getWindowStyle());
}

TEST_P(PageStackPages, ThreePagesCloseFromTheTopAndOnlyTheBottomOneErases)
{
    go(1, 1);
    go(2, 1);
    go(3, 1);
    calls().clear();
    m_frame->events.clear();
    go(4, 0);
    EXPECT_EQ((std::vector<std::string>{"page3:close?", "page3:deleted", "page2:close?", "page2:deleted",
                                        "page1:close?", "page1:deleted"}),
              calls());
    EXPECT_EQ((std::vector<std::string>{"erase 140 60 800 460"}), m_frame->erases())
        << "the frame repaints once, for page 1";
    ASSERT_EQ(1, m_frame->getMainPageNumber());
    EXPECT_TRUE(page(4)->isWindowVisible(1));
}

TEST_P(PageStackPages, ARefusingPageStopsTheChainUntilItContinues)
{
    go(1, 1);
    go(2, 1);
    go(3, 1);
    page(2)->ableClose = 0;
    calls().clear();
    go(4, 0);
    EXPECT_EQ((std::vector<std::string>{"page3:close?", "page3:deleted", "page2:close?"}), calls());
    EXPECT_EQ(2, m_frame->getMainPageNumber());
    EXPECT_EQ(nullptr, page(4));
    int pending = 0;
    EXPECT_EQ(0, stack()->getNewPageParam(&pending, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(4, pending);
    EXPECT_TRUE(page(2)->isWindowVisible(1)) << "the remaining top page is shown";

    calls().clear();
    page(2)->ableClose = 1;
    page(2)->continueClosePage(0);
    pump();
    EXPECT_EQ((std::vector<std::string>{"page2:close?", "page2:deleted", "page1:close?", "page1:deleted"}), calls());
    ASSERT_EQ(1, m_frame->getMainPageNumber());
    EXPECT_NE(nullptr, page(4));
    EXPECT_NE(0, stack()->getNewPageParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_P(PageStackPages, AnAbandonedCloseClearsTheMarksOfThePageAndThoseBelow)
{
    go(1, 1);
    go(2, 1);
    page(2)->ableClose = 0;
    go(3, 0);
    int close = 0, force = 0;
    ASSERT_EQ(0, stack()->getPageCloseFlag(page(1), &close, &force));
    EXPECT_EQ(1, close);
    page(2)->clearClosePage();
    EXPECT_EQ(0, stack()->isWithClosingPage());
    EXPECT_EQ(-1, m_frame->clearPageClose(77));
}

// A lower page that goes takes only its own marks: the close and force
// marks of the pages above move down with them, and none is left behind in
// the freed top slot.
TEST_P(PageStackPages, RemovingALowerPageKeepsTheMarksOfThePagesAbove)
{
    for (int id = 1; id <= 4; ++id)
        go(id, 1);
    ASSERT_EQ(4, m_frame->getMainPageNumber());
    ASSERT_EQ(0, stack()->markPageCloseFlag(page(2), 1, 0));
    ASSERT_EQ(0, stack()->markPageCloseFlag(page(3), 1, 0));
    ASSERT_EQ(0, stack()->markPageCloseFlag(page(4), 1, 1));
    CTestPage* third = page(3);
    CTestPage* fourth = page(4);
    ASSERT_EQ(0, stack()->delPage(page(2), 0));
    ASSERT_EQ(3, stack()->getPageNumber());
    EXPECT_EQ(third, stack()->getPageByIndex(1));
    EXPECT_EQ(fourth, stack()->getPageByIndex(2));
    const struct {
        const char* what;
        CMainPage* page;
        int close, force;
    } marks[] = {{"page 1", page(1), 0, 0}, {"page 3", third, 1, 0}, {"page 4", fourth, 1, 1}};
    for (const auto& m : marks) {
        SCOPED_TRACE(m.what);
        int close = -1, force = -1;
        ASSERT_EQ(0, stack()->getPageCloseFlag(m.page, &close, &force));
        EXPECT_EQ(m.close, close);
        EXPECT_EQ(m.force, force);
    }
    // A page pushed into the freed slot starts unmarked.
    go(5, 1);
    int close = -1, force = -1;
    ASSERT_EQ(0, stack()->getPageCloseFlag(page(5), &close, &force));
    EXPECT_EQ(0, close);
    EXPECT_EQ(0, force);
}

TEST_P(PageStackPages, KeepPagesWithCloseCountOneReplacesTheTopPage)
{
    go(1, 1);
    go(2, 1);
    calls().clear();
    m_frame->events.clear();
    go(3, 1, 1);
    EXPECT_EQ((std::vector<std::string>{"page2:close?", "page2:deleted"}), calls());
    ASSERT_EQ(2, m_frame->getMainPageNumber());
    EXPECT_EQ(page(3), stack()->getPageByIndex(1));
    EXPECT_EQ(page(1), stack()->getPageByIndex(0));
    EXPECT_TRUE(m_frame->erases().empty()) << "a page that is not the bottom one does not erase";
    // A repeated request closes nothing more.
    SendMessage(m_frame->getHwnd(), MSG_GOTOPAGE, 0, 1);
    EXPECT_EQ(2, m_frame->getMainPageNumber());
}

TEST_P(PageStackPages, ANinthPageIsRefusedAndTheRequestStays)
{
    for (int id = 1; id <= 8; ++id)
        go(id, 1);
    ASSERT_EQ(8, m_frame->getMainPageNumber());
    calls().clear();
    go(9, 1);
    EXPECT_EQ(8, m_frame->getMainPageNumber());
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(page(8), m_frame->getMainPage(0));
    EXPECT_TRUE(page(8)->isWindowVisible(1));
    EXPECT_EQ(0, stack()->getNewPageParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, stack()->isAbleAddPage());
}

TEST_F(PageStack, APageWithoutWindowIsDroppedAndTheRequestStays)
{
    go(1, 1);
    m_frame->pages = [](int, void*) { return new CTestPage("broken", "no-such-class"); };
    calls().clear();
    const char params[] = "abc";
    ASSERT_EQ(0, m_frame->gotoPage(2, params, 4, 1, 0, 0));
    pump();
    EXPECT_EQ((std::vector<std::string>{"broken:deleted"}), calls());
    EXPECT_EQ(1, m_frame->getMainPageNumber());
    EXPECT_TRUE(visibleBit(page(1))) << "the old top page gets its visible bit back";
    int id = 0, size = 0, keep = 0;
    void* copy = nullptr;
    ASSERT_EQ(0, stack()->getNewPageParam(&id, &copy, &size, &keep, nullptr, nullptr));
    EXPECT_EQ(2, id);
    ASSERT_EQ(4, size);
    EXPECT_STREQ("abc", static_cast<const char*>(copy));
    EXPECT_EQ(1, keep);

    m_frame->pages = nullptr;
    SendMessage(m_frame->getHwnd(), MSG_GOTOPAGE, 0, 1);
    EXPECT_EQ(2, m_frame->getMainPageNumber());
    EXPECT_NE(nullptr, page(2));
}

TEST_F(PageStack, AFactoryWithoutPageKeepsTheRequest)
{
    m_frame->pages = [](int, void*) -> CMainPage* { return nullptr; };
    go(5, 1);
    EXPECT_EQ(0, m_frame->getMainPageNumber());
    EXPECT_EQ(0, stack()->getNewPageParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(PageStack, RequestsKeepTheirOwnCopyAndCheckTheirArguments)
{
    char params[4] = {1, 2, 3, 4};
    EXPECT_EQ(-1, stack()->setNewPageParam(0, params, 4, 0, 0, 0)) << "page ids start at 1";
    EXPECT_EQ(-1, stack()->setNewPageParam(1, nullptr, 4, 0, 0, 0));
    EXPECT_EQ(-1, stack()->getNewPageParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(0, stack()->setNewPageParam(3, params, 4, 7, 9, -5));
    params[0] = 99;
    int id = 0, size = 0, keep = 0, force = 0, count = 1;
    void* copy = nullptr;
    ASSERT_EQ(0, stack()->getNewPageParam(&id, &copy, &size, &keep, &force, &count));
    EXPECT_EQ(1, static_cast<char*>(copy)[0]) << "the stack's own copy";
    EXPECT_EQ(1, keep);
    EXPECT_EQ(1, force);
    EXPECT_EQ(0, count) << "negative counts are stored as 0";
    ASSERT_EQ(0, stack()->setNewPageParam(3, params, 0, 0, 0, 2));
    ASSERT_EQ(0, stack()->getNewPageParam(nullptr, &copy, &size, nullptr, nullptr, &count));
    EXPECT_EQ(nullptr, copy);
    EXPECT_EQ(0, size);
    EXPECT_EQ(0, stack()->clearNewPageClosePageNum());
    stack()->clearNewPageParam();
    EXPECT_EQ(-1, stack()->clearNewPageClosePageNum());
}

TEST_P(PageStackPages, LookupsByIdAndIndex)
{
    go(1, 1);
    go(2, 1);
    EXPECT_EQ(nullptr, stack()->getPageByID(70000));
    EXPECT_EQ(nullptr, stack()->getPageByID(-1));
    EXPECT_EQ(page(2), stack()->getPageByID(0));
    EXPECT_EQ(page(1), stack()->getPageByID(1));
    EXPECT_EQ(page(2), stack()->getPageByIndex(-3));
    EXPECT_EQ(nullptr, stack()->getPageByIndex(2));
    EXPECT_EQ(-1, stack()->addPage(page(1))) << "already stacked";
    EXPECT_EQ(-1, stack()->addPage(nullptr));
    EXPECT_EQ(nullptr, stack()->getDialogByID(0));
    EXPECT_EQ(nullptr, m_frame->getPageStack(1)) << "the frame's stack is port 0's";
    EXPECT_EQ(stack(), m_frame->getPageStack(-4));
}

TEST_F(PageStack, DialogsAreShownBelowTheTopBarAndAboveTheBottomBar)
{
    g_stUIScheme.rcScreen[2] = 800;
    g_stUIScheme.rcScreen[3] = 600;
    g_stUIScheme.topBarHeight = 60;
    g_stUIScheme.bottomBarHeight = 20;
    int l = -1, t = -1, r = -1, b = -1;
    EXPECT_EQ(0, m_frame->getDialogShowRange(&l, &t, &r, &b));
    EXPECT_EQ((RECT{0, 60, 800, 580}), (RECT{l, t, r, b}));
    EXPECT_EQ(0, m_frame->getDialogShowRange(nullptr, nullptr, nullptr, nullptr));
}

TEST_P(PageStackPages, PagesGoWithTheFrameWindowWithoutAQuestion)
{
    go(1, 1);
    go(2, 1);
    calls().clear();
    m_frame->destroyWindow(0);
    EXPECT_EQ((std::vector<std::string>{"page2:deleted", "page1:deleted"}), calls());
}

// A modal dialog that reads the file while it runs.
class CReadingDialog : public CDialog {
public:
    CReadingDialog(const std::string& top, std::vector<std::string>* seen)
        : CDialog("reader", 0, nullptr, nullptr), m_top(top), m_seen(seen)
    {
    }
    int onModalLoopStep() override
    {
        *m_seen = readDialogInfo(m_top, 0);
        endDialog(7, 0);
        return 0;
    }

private:
    std::string m_top;
    std::vector<std::string>* m_seen;
};

TEST_F(PageStack, TheDialogInformationFileFollowsEveryChange)
{
    const std::vector<std::string> none{"with_dialog: 0", "with_modal: 0", "with_popup: 0"};
    EXPECT_EQ(none, dialogInfo()) << "written by the frame's construction";
    auto* popup = new CTestDialog(nullptr);
    ASSERT_EQ(1, popup->show(21, 0x20, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"with_dialog: 1", "with_modal: 0", "with_popup: 1"}), dialogInfo());
    std::vector<std::string> seen;
    EXPECT_EQ(7, (new CReadingDialog(m_dir.Path(), &seen))->modal(22, 0x30, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"with_dialog: 1", "with_modal: 1", "with_popup: 1"}), seen);
    EXPECT_EQ((std::vector<std::string>{"with_dialog: 1", "with_modal: 0", "with_popup: 1"}), dialogInfo());
    popup->endDialog(0, 1);
    EXPECT_EQ(none, dialogInfo());

    EXPECT_EQ(7, (new CReadingDialog(m_dir.Path(), &seen))->modal(22, 0x30, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"with_dialog: 1", "with_modal: 1", "with_popup: 0"}), seen);
    EXPECT_EQ(none, dialogInfo()) << "zeros after a modal dialog over an empty stack";

    const std::string dir = m_dir.Path() + "/var/lib/qomg/app0/";
    struct stat st;
    ASSERT_EQ(0, lstat((dir + "dlg-info").c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 07777);
    EXPECT_NE(0, lstat((dir + "dlg-info.tmp").c_str(), &st)) << "no temporary file left";
}

TEST_F(PageStack, ALinkAtTheTemporaryNameIsNotFollowed)
{
    const std::string dir = m_dir.Path() + "/var/lib/qomg/app0/";
    const std::string victim = m_dir.File("victim");
    {
        std::ofstream(victim) << "keep";
    }
    ASSERT_EQ(0, symlink(victim.c_str(), (dir + "dlg-info.tmp").c_str()));
    EXPECT_EQ(0, CDialog::updateDlg_InfoMark(1, 0));
    std::ifstream in(victim);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ("keep", text);
    EXPECT_EQ((std::vector<std::string>{"with_dialog: 1", "with_modal: 1", "with_popup: 0"}), dialogInfo());
}

}  // namespace
