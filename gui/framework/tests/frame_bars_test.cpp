// The bars around the frame's page area: the bar classes, where the frame
// puts each bar by the scheme's sizes, the step codes of their creation, the
// tool box and menu entry following the top page, and the bars on the
// frame-buffer program's screen.
#include "base/qolog.h"
#include "gui/framework/CAppBar.h"
#include "gui/framework/CBottomBar.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/CTopBar.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/OwnControls.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <set>
#include <sstream>

using namespace fwtest;
using guitest::CShot;

namespace {

// These ids serve twice: as the ids of the bar windows and as the keys by which `without` and
// `broken` name a bar.
constexpr int kAppBar = CMainFrame::IDC_UILIB_APPBAR;
constexpr int kTopBar = CMainFrame::IDC_UILIB_TOPBAR;
constexpr int kMenu = CMainFrame::IDC_UILIB_MENUENTRY;
constexpr int kToolBox = CMainFrame::IDC_UILIB_TOOLBOX;
constexpr int kBottomBar = CMainFrame::IDC_UILIB_BOTTOMBAR;
constexpr int kTools = 30202;

// A bar that records its resets and its deletion: "<name>:reset <id>",
// "<name>:deleted"; broken, its window cannot be made.
template <class Bar>
class CRecorded : public Bar {
public:
    // The flag is consumed here and the remaining arguments go to the bar's own constructor, which
    // lets one template wrap bars with different parameters.
    template <class... Args>
    explicit CRecorded(bool broken, Args... args) : Bar(args...)
    {
        // An empty class name makes the later window creation fail, while the object itself
        // exists. The `this->` is required because the base class depends on the template
        // parameter.
        if (broken)
            this->setClassName("");
    }
    // The name can still be read here, because the base part of the object is destroyed only after
    // this body.
    ~CRecorded() override { calls().push_back(std::string(this->getName()) + ":deleted"); }
    // Replaces the bar's own reset instead of extending it: the call is recorded and reported as
    // successful.
    int resetContent(int id) override
    {
        calls().push_back(std::string(this->getName()) + ":reset " + std::to_string(id));
        return 0;
    }
};

// The menu entry, recording its deletion.
class CRecordedMenu : public CMenuEntry {
public:
    explicit CRecordedMenu(bool broken) : CMenuEntry("menu entry", 0, nullptr)
    {
        if (broken)
            setClassName("");
    }
    ~CRecordedMenu() override { calls().push_back("menu entry:deleted"); }
};

// A frame that makes the bars its scheme asks for, except those listed in
// `without` (no object) or `broken` (no window); its menu entry holds the
// LED and the Tools menus.
class CBarFrame : public CTestFrame {
public:
    int init(const char* arg) override
    {
        // The base goes first and the test's changes follow, so they override whatever scheme
        // values the base has set.
        CTestFrame::init(arg);
        if (scheme)
            scheme(g_stUIScheme);
        return 0;
    }
    CAppBar* allocAppBar() override { return make<CAppBar>(kAppBar, "app bar"); }
    CTopBar* allocTopBar() override { return make<CTopBar>(kTopBar, "top bar"); }
    // Written out instead of using make, because the menu entry's constructor takes more than a
    // name; the recorded class supplies the rest.
    CMenuEntry* allocMenuEntry() override
    {
        return without.count(kMenu) ? nullptr : new CRecordedMenu(broken.count(kMenu) > 0);
    }
    // The frame's box is tied to no page, hence the null. Its name differs from that of a page's
    // box, so tests can tell which factory was used.
    CToolBox* allocToolBox() override
    {
        return without.count(kToolBox) ? nullptr
                                       : new CRecorded<CToolBox>(broken.count(kToolBox) > 0, "frame box", nullptr);
    }
    CBottomBar* allocBottomBar() override { return make<CBottomBar>(kBottomBar, "bottom bar"); }
    int installMenuEntries() override
    {
        const _QUORCTRL_MENUENTRYITEM leds{IDC_UILIB_MENTRY_LEDS, 0x07, "LEFT_Leds_ntb.png", "LEDs"};
        const _QUORCTRL_MENUENTRYITEM tools{kTools, 0x07, "LEFT_Tools_ntb.png", "Tools"};
        // Counted so that tests can see how often a menu entry was filled, for example twice after
        // it has been recreated once.
        ++installs;
        getMenuEntry()->addTopMenu(0, &leds);
        getMenuEntry()->addTopMenu(1, &tools);
        return 0;
    }

    std::function<void(KESTA_UISCHEME&)> scheme;
    std::set<int> without, broken;
    int installs = 0;

private:
    template <class Bar>
    Bar* make(int id, const char* name)
    {
        // `without` is looked at first, so a bar listed in both sets gets no object at all.
        return without.count(id) ? nullptr : new CRecorded<Bar>(broken.count(id) > 0, name);
    }
};

// A page with its own tool box, or one that selects a menu item.
class CBarPage : public CTestPage {
public:
    explicit CBarPage(const char* name) : CTestPage(name) {}
    // Null means that the page has no box of its own; the frame then asks its own factory if the
    // page still wants one.
    CToolBox* allocToolBox() override { return ownBox ? new CRecorded<CToolBox>(false, "page box", this) : nullptr; }
    int getMenuEntryID() override { return menuId; }
    bool ownBox = false;
    // With -1 the page selects no menu item.
    int menuId = -1;
};

RECT rectOf(CWnd* w)
{
    // A missing bar yields the zero rectangle, so the tables can write "none" for a bar that must
    // not exist.
    RECT rc{0, 0, 0, 0};
    if (w)
        w->getWindowRect(&rc);
    return rc;
}

// The code of the last "done!(ret=N)" line logged after `func` logged its
// start while `op` ran (-1000 when none); `*result` what op returned.
int stepCode(const char* func, const std::function<int()>& op, int* result)
{
    // Both levels are globals. They are raised only while the operation runs, and restored before
    // the log is evaluated.
    const int savedLevel = __quor_log_level, savedStack = CMainFrame::PAGESTACK_DBGLEVEL;
    __quor_log_level = 7;
    CMainFrame::PAGESTACK_DBGLEVEL = 3;
    testing::internal::CaptureStderr();
    *result = op();
    std::istringstream log(testing::internal::GetCapturedStderr());
    __quor_log_level = savedLevel;
    CMainFrame::PAGESTACK_DBGLEVEL = savedStack;
    int code = -1000;
    bool started = false;
    // The space before and the bracket after the name make the match exact, so another function
    // whose name merely contains this one does not count as the start.
    const std::string start = std::string(" ") + func + ") start ...", mark = "done!(ret=";
    for (std::string line; std::getline(log, line);) {
        // Once set it stays set, and every later result line overwrites the code. Results of inner
        // calls are thus replaced by that of the outer function, which finishes last.
        started = started || line.find(start) != std::string::npos;
        const size_t at = line.find(mark);
        // The number parser stops at the bracket: from "done!(ret=21)" it is given "21)" and
        // yields 21.
        if (started && at != std::string::npos)
            code = std::stoi(line.substr(at + mark.size()));
    }
    return code;
}

// ---- the bar classes ----

class Bars : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_EQ(1, m_main.createWindow(0, 0, 400, 200, 1, nullptr, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        // The member object itself lives until after TearDown, so its window is destroyed
        // explicitly while the framework is still up.
        m_main.destroyWindow(0);
        FrameworkTest::TearDown();
    }
    CTestMain m_main{"main"};
};

// An application bar of `count` applications that records what each button
// is proposed; button `none` gets no object.
class CTestAppBar : public CAppBar {
public:
    explicit CTestAppBar(int count) : CAppBar("app bar"), m_count(count) {}
    int getAppNumber() override { return m_count; }
    int onSetCurAppIndex(int index, int old) override
    {
        // Every proposal is recorded, refused ones too, so a test can see that the hook was asked.
        asked.push_back({index, old});
        // 0 accepts the change; another value makes the bar keep its old index.
        return refuse;
    }
    CWnd* allocAppButton(int k, int* id, DWORD* style, DWORD* exStyle, RECT* rc) override
    {
        // Recorded before anything is altered, so the test sees what the bar proposed, not what
        // this factory made of it.
        proposed.push_back({k, *id, *style, *exStyle, *rc});
        if (k == none)
            return nullptr;
        if (k == moved)
            *id = 900;
        return new CTestCtrl("app button");
    }
    struct SProposal {
        int k, id;
        DWORD style, exStyle;
        RECT rc;
    };
    std::vector<SProposal> proposed;
    std::vector<std::pair<int, int>> asked;
    // Applications are numbered from 1, so 0 in `none` and `moved` matches no button.
    int none = 0, moved = 0, refuse = 0;

private:
    int m_count;
};

// Checks both sides of the factory: the values offered for each application, and the windows that
// result when the factory changes an id or returns nothing. With a width of 100 the buttons end at
// 33, 66 and 99, and the odd pixel stays free at the right.
TEST_F(Bars, AppBarSharesItsWidthEquallyAmongTheApplications)
{
    auto* bar = new CTestAppBar(3);
    bar->moved = 2;
    ASSERT_EQ(1, bar->createWindow(0, 0, 100, 40, kAppBar, &m_main, WS_VISIBLE, 0));
    ASSERT_EQ(3u, bar->proposed.size());
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& p = bar->proposed[k - 1];
        // 100 / 3 = 33 pixels each, from the left of the tools rectangle.
        const RECT expected{33 * (k - 1), 0, 33 * k, 40};
        EXPECT_EQ(k, p.k);
        EXPECT_EQ(100 + k, p.id);
        EXPECT_EQ(DWORD(WS_VISIBLE), p.style);
        EXPECT_EQ(0u, p.exStyle);
        EXPECT_EQ(expected, p.rc);
        // The second button took the id its factory gave it.
        CWnd* button = bar->getChild(k == 2 ? 900 : 100 + k);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(expected, rectOf(button));
    }
    // The proposed id 102 was replaced by 900, so nothing may be found under it.
    EXPECT_EQ(nullptr, bar->getChild(102));
    // Removed before the second bar is made with the same id and place.
    delete bar;

    bar = new CTestAppBar(3);
    // Only the last factory call returns null. The bar must still be created, with its other
    // buttons in place.
    bar->none = 3;
    ASSERT_EQ(1, bar->createWindow(0, 0, 100, 40, kAppBar, &m_main, WS_VISIBLE, 0));
    EXPECT_NE(nullptr, bar->getChild(102));
    EXPECT_EQ(nullptr, bar->getChild(103)) << "no object, no button";
    delete bar;
}

TEST_F(Bars, AppBarCurrentIndex)
{
    CTestAppBar bar(3);
    // A value that the bar never stores, so the 0 read next was written by the call, even though
    // it reports -1.
    int index = -7;
    EXPECT_EQ(-1, bar.getCurAppIndex(&index)) << "0 means none";
    EXPECT_EQ(0, index);
    const struct {
        int set, refuse, result, stored, getResult;
    } cases[] = {
        {2, 0, 0, 2, 0},    // in range
        {3, 0, 0, 3, 0},    // the last application
        {1, 5, -1, 3, 0},   // refused: nothing changes
        {4, 0, 0, 0, -1},   // above the count: kept, not reported
        {-5, 0, 0, 0, -1},  // negative: stored as 0
    };
    // The cases build on each other and their order matters: the refused 1 must leave the 3 set by
    // the case before it.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.set);
        bar.refuse = k.refuse;
        bar.asked.clear();
        EXPECT_EQ(k.result, bar.setCurAppIndex(k.set));
        ASSERT_EQ(1u, bar.asked.size());
        EXPECT_EQ(k.set, bar.asked[0].first);
        index = -7;
        EXPECT_EQ(k.getResult, bar.getCurAppIndex(&index));
        // When there is no valid current application the call must write 0; `stored` only counts
        // when the call succeeds.
        EXPECT_EQ(k.getResult == 0 ? k.stored : 0, index);
    }
    // A null target is accepted; the last case left no valid index, so the answer is still -1.
    EXPECT_EQ(-1, bar.getCurAppIndex(nullptr));
}

// Bars with a text area of 30 pixels.
class CTextTopBar : public CTopBar {
public:
    CTextTopBar() : CTopBar("top bar") {}
    int getTextBarWidth() override { return 30; }
};
class CTextBottomBar : public CBottomBar {
public:
    CTextBottomBar() : CBottomBar("bottom bar") {}
    int getTextBarWidth() override { return 30; }
};

TEST_F(Bars, TopAndBottomBarsKeepTheirTextArea)
{
    CTextTopBar top;
    CTextBottomBar bottom;
    ASSERT_EQ(1, top.createWindow(0, 0, 300, 60, kTopBar, &m_main, WS_VISIBLE, 0));
    ASSERT_EQ(1, bottom.createWindow(0, 140, 300, 60, kBottomBar, &m_main, WS_VISIBLE, 0));
    EXPECT_EQ((RECT{30, 0, 300, 60}), top.toolsRect()) << "text before the tools";
    // 300 wide less 30 for the text leaves 270, measured from the left; the top bar takes the 30
    // off at the left instead.
    EXPECT_EQ((RECT{0, 0, 270, 60}), bottom.toolsRect()) << "text after the tools";
    // A null target returns 0 like a successful call, so it is no error.
    EXPECT_EQ(0, top.getToolsRect(nullptr));
    EXPECT_EQ(0, bottom.getToolsRect(nullptr));
}

// The box sits in a plain main window, not in a frame. Although it holds a visible push button,
// the count is 0 even with both options on.
TEST_F(Bars, ToolBoxCountsNoButtonsWithoutAFrame)
{
    CToolBox box("box", nullptr);
    ASSERT_EQ(1, box.createWindow(0, 0, 140, 200, kToolBox, &m_main, WS_VISIBLE, 0));
    auto* button = new CPushButton("one", nullptr);
    ASSERT_EQ(1, button->createWindow(0, 0, 100, 40, 1, &box, WS_VISIBLE, 0));
    EXPECT_EQ(0, box.getButtonNum(1, 1));
}

// ---- the bars of the frame ----

class FrameBars : public FrameworkTest {
protected:
    void TearDown() override
    {
        // A test that closes its frame itself must set m_frame to null, or the frame would be
        // closed a second time here.
        if (m_frame)
            closeFrame(m_frame);
        else
            FrameworkTest::TearDown();
    }
    // The frame over the whole screen with this scheme.
    CBarFrame* open(std::function<void(KESTA_UISCHEME&)> scheme = nullptr, std::set<int> without = {})
    {
        // The scheme and the exclusions have to be in place before openFrame, because the frame's
        // init and its factories read them while it opens.
        auto* f = new CBarFrame;
        f->scheme = std::move(scheme);
        f->without = std::move(without);
        m_frame = static_cast<CBarFrame*>(openFrame(m_dir.Path(), f));
        return m_frame;
    }
    // Opens a page on top of those already there and returns it. The page hook ignores the id it
    // is asked for and gives out this one page, so it is renewed with each call.
    CBarPage* go(int id, std::function<void(CBarPage*)> set = nullptr)
    {
        auto* page = new CBarPage(("page" + std::to_string(id)).c_str());
        // Runs before gotoPage, since the page's wishes for bars must be known when it is opened.
        if (set)
            set(page);
        m_frame->pages = [page](int, void*) { return page; };
        EXPECT_EQ(0, m_frame->gotoPage(id, nullptr, 0, 1, 0, 0));
        // Handles what is still queued, so the bars are in their final state when the caller
        // looks.
        kit_test_pump();
        return page;
    }
    int activeMenu()
    {
        // Only the written id is used, not the return value; -1 is what the tests see when no item
        // is active.
        int id = -7;
        m_frame->getMenuEntry()->getActiveMenu(&id);
        return id;
    }
    bool has(const std::string& call) { return std::find(calls().begin(), calls().end(), call) != calls().end(); }

    qvfb::test::CTempDir m_dir;
    CBarFrame* m_frame = nullptr;
};

// Each case opens a frame with its own bar sizes, compares the bars' rectangles and then opens a
// page to see the space left for it. On a screen of 800 by 460, a top bar of 60 and a bottom bar
// of 40 leave the heights 60 to 420, and a menu of 140 leaves the widths 140 to 800. A size of 0
// means that the bar does not exist and its space goes to the page.
TEST_F(FrameBars, EachBarTakesItsPlaceByTheSchemeSizes)
{
    const RECT none{0, 0, 0, 0};
    const struct {
        const char* name;
        int app, top, menu, bottom;
        RECT appRc, topRc, menuRc, bottomRc, pageRc;
    } cases[] = {
        {"this instrument", 0, 60, 140, 0, none, {0, 0, 800, 60}, {0, 60, 140, 460}, none, {140, 60, 800, 460}},
        {"beside other programs, with a bottom bar",
         140,
         60,
         140,
         40,
         {0, 0, 140, 60},
         {140, 0, 800, 60},
         {0, 60, 140, 420},
         {0, 420, 800, 460},
         {140, 60, 800, 420}},
        {"no top bar: the page area starts at the top",
         0,
         0,
         140,
         0,
         none,
         none,
         {0, 0, 140, 460},
         none,
         {140, 0, 800, 460}},
        {"no menu entry", 0, 60, 0, 0, none, {0, 0, 800, 60}, none, none, {0, 60, 800, 460}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Captures the case by reference, which holds because the frame is closed before the loop
        // moves on.
        open([&](KESTA_UISCHEME& s) {
            s.appBarWidth = k.app;
            s.topBarHeight = k.top;
            s.menuEntryWidth = k.menu;
            s.bottomBarHeight = k.bottom;
        });
        EXPECT_EQ(k.appRc, rectOf(m_frame->getAppBar()));
        EXPECT_EQ(k.topRc, rectOf(m_frame->getTopBar()));
        EXPECT_EQ(k.menuRc, rectOf(m_frame->getMenuEntry()));
        EXPECT_EQ(k.bottomRc, rectOf(m_frame->getBottomBar()));
        EXPECT_EQ(nullptr, m_frame->getToolBox()) << "no page asks for one yet";
        for (CWnd* bar : {static_cast<CWnd*>(m_frame->getAppBar()), static_cast<CWnd*>(m_frame->getTopBar()),
                          static_cast<CWnd*>(m_frame->getBottomBar())})
            if (bar) {
                EXPECT_TRUE(bar->isWindowVisible(1));
            }
        if (CMenuEntry* menu = m_frame->getMenuEntry()) {
            // The lower 16 bits are masked out, so only the general style bits are compared.
            EXPECT_EQ(0x100000u | WS_VISIBLE | WS_TABSTOP, menu->getWindowStyle() & ~DWORD(0xFFFF));
            EXPECT_EQ(1, m_frame->installs) << "filled once its window and children exist";
            // Finding the Tools item shows that the filling reached this very menu entry.
            EXPECT_EQ(0, menu->getMenuData(kTools, nullptr));
        }
        EXPECT_EQ(k.pageRc, rectOf(go(1)));
        // The next case needs a new frame, because the sizes are applied while the frame is being
        // opened.
        closeFrame(m_frame);
        m_frame = nullptr;
    }
}

// The create methods return only 0 or -1, so the step at which they stopped is read from the log.
// Each case upsets one precondition, namely size, object or window, and expects the code of that
// step. The frame is opened with all its bars first, and the methods are then called again on it.
TEST_F(FrameBars, EachCreateStepGivesItsCode)
{
    open([](KESTA_UISCHEME& s) { s.appBarWidth = 140, s.bottomBarHeight = 40; });
    CBarFrame* f = m_frame;
    using Scheme = std::function<void(KESTA_UISCHEME&)>;
    // Leaves the scheme as it is, for cases where something other than a size is missing.
    const Scheme keep = [](KESTA_UISCHEME&) {};
    // For the app bar, 11 means no width, 21 no object, 23 no window and 0 success. The top bar
    // has its own numbers for the same three failures: 1, 11 and 21. The tool box gives 1 because
    // no page has been opened in this test.
    const struct {
        const char* func;
        Scheme scheme;
        std::set<int> without, broken;
        std::function<int()> op;
        int code;
    } cases[] = {
        {"createAppBar", [](KESTA_UISCHEME& s) { s.appBarWidth = 0; }, {}, {}, [f] { return f->createAppBar(); }, 11},
        {"createAppBar", keep, {kAppBar}, {}, [f] { return f->createAppBar(); }, 21},
        {"createAppBar", keep, {}, {kAppBar}, [f] { return f->createAppBar(); }, 23},
        {"createAppBar", keep, {}, {}, [f] { return f->createAppBar(); }, 0},
        {"createTopBar", [](KESTA_UISCHEME& s) { s.topBarHeight = 0; }, {}, {}, [f] { return f->createTopBar(); }, 1},
        {"createTopBar", keep, {kTopBar}, {}, [f] { return f->createTopBar(); }, 11},
        {"createTopBar", keep, {}, {kTopBar}, [f] { return f->createTopBar(); }, 21},
        {"createMenuEntry",
         [](KESTA_UISCHEME& s) { s.menuEntryWidth = 0; },
         {},
         {},
         [f] { return f->createMenuEntry(1); },
         11},
        {"createMenuEntry", keep, {kMenu}, {}, [f] { return f->createMenuEntry(1); }, 21},
        {"createMenuEntry", keep, {}, {kMenu}, [f] { return f->createMenuEntry(1); }, 23},
        {"createToolBox", keep, {}, {}, [f] { return f->createToolBox(); }, 1},
        {"createBottomBar",
         [](KESTA_UISCHEME& s) { s.bottomBarHeight = 0; },
         {},
         {},
         [f] { return f->createBottomBar(); },
         11},
        {"createBottomBar", keep, {kBottomBar}, {}, [f] { return f->createBottomBar(); }, 21},
        {"createBottomBar", keep, {}, {kBottomBar}, [f] { return f->createBottomBar(); }, 23},
    };
    // Each case starts from this copy, so a size set to 0 in one does not carry over into the
    // next.
    const KESTA_UISCHEME saved = g_stUIScheme;
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.func << " " << k.code);
        g_stUIScheme = saved;
        k.scheme(g_stUIScheme);
        f->without = k.without;
        f->broken = k.broken;
        // Emptied for each case, so the count below covers this call alone.
        calls().clear();
        int result = 7;
        EXPECT_EQ(k.code, stepCode(k.func, k.op, &result));
        // Whatever the step, the caller just sees -1; 0 is returned for code 0 only.
        EXPECT_EQ(k.code == 0 ? 0 : -1, result);
        if (!k.broken.empty()) {
            EXPECT_EQ(1u, calls().size()) << "the bar without window is deleted";
        }
    }
    g_stUIScheme = saved;
}

// The frame object is set up by hand and never gets a window, so the bars are allocated but have
// no parent. That reaches the code 22, which lies between "no object" and "window failed" and
// cannot occur in a frame that is open.
TEST_F(FrameBars, StepCodesOfAFrameWithoutWindow)
{
    // What openFrame does, short of the window.
    useFramework();
    CDialog::s_szInfoTop = m_dir.Path().c_str();
    CBarFrame f;
    f.init(nullptr);
    // Set after init, which would otherwise be free to overwrite the values.
    g_stUIScheme.appBarWidth = 140;
    g_stUIScheme.bottomBarHeight = 40;
    int result = 0;
    EXPECT_EQ(22, stepCode(
                      "createAppBar", [&] { return f.createAppBar(); }, &result));
    EXPECT_EQ(22, stepCode(
                      "createMenuEntry", [&] { return f.createMenuEntry(0); }, &result));
    EXPECT_EQ(22, stepCode(
                      "createBottomBar", [&] { return f.createBottomBar(); }, &result));
    EXPECT_EQ(-1, result);
    // A top page that asks for a tool box, in a frame without window.
    f.initPopwndStack();
    // The page has no box of its own, so the frame's factory makes one; without a parent window
    // this stops at 21, and the box has to be deleted again.
    auto* page = new CBarPage("page");
    page->withToolBox = 1;
    ASSERT_EQ(0, f.getPageStack(0)->addPage(page));
    EXPECT_EQ(21, stepCode(
                      "createToolBox", [&] { return f.createToolBox(); }, &result));
    // The same page no longer wants a box. That is a success with code 0, not a failure.
    page->withToolBox = 0;
    EXPECT_EQ(0, stepCode(
                     "createToolBox", [&] { return f.createToolBox(); }, &result))
        << "no tool box wanted";
    // Takes the first page off, so that the next one added becomes the top page the frame asks.
    f.getPageStack(0)->delPage(page, 0);
    // Now the page offers no box and the frame's factory returns null too, which gives 11.
    f.without = {kToolBox};
    page = new CBarPage("page");
    page->withToolBox = 1;
    ASSERT_EQ(0, f.getPageStack(0)->addPage(page));
    EXPECT_EQ(11, stepCode(
                      "createToolBox", [&] { return f.createToolBox(); }, &result))
        << "neither has one";
    // One deletion each is due for the app bar, the menu entry, the bottom bar and the tool box,
    // together 4. The last tool box call adds none, as no object was made there.
    EXPECT_EQ(4u, std::count(calls().begin(), calls().end(), std::string("frame box:deleted")) +
                      std::count(calls().begin(), calls().end(), std::string("menu entry:deleted")) +
                      std::count(calls().begin(), calls().end(), std::string("app bar:deleted")) +
                      std::count(calls().begin(), calls().end(), std::string("bottom bar:deleted")))
        << "every bar made for nothing is deleted";
    // The path is a static that outlives the test, so its default is put back.
    CDialog::s_szInfoTop = QOSPEC_MG_MARKER_TOP;
}

// Walks through a chain of top pages: one with its own box, one without, one that uses the frame's
// box, then back to the one without. Each change of the top page must delete the old box, so no
// box is carried over to the next page.
TEST_F(FrameBars, TheToolBoxLivesFromOneTopPageToTheNext)
{
    open([](KESTA_UISCHEME& s) { s.bottomBarHeight = 40; });
    CBarPage* first = go(1, [](CBarPage* p) {
        p->withToolBox = 1;
        p->ownBox = true;
    });
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("page box", box->getName()) << "the page's own";
    // The box takes the last 140 pixels, 660 to 800, and the page ends where it begins.
    EXPECT_EQ((RECT{660, 60, 800, 420}), rectOf(box)) << "right of the page, between the bars";
    EXPECT_EQ((RECT{140, 60, 660, 420}), rectOf(first));
    EXPECT_TRUE(box->isWindowVisible(1)) << "made hidden, shown once reset";
    EXPECT_TRUE(has("page box:reset -1"));
    EXPECT_TRUE(has("top bar:reset -1"));
    EXPECT_TRUE(has("bottom bar:reset -1"));

    // Emptied before each change of page, so the calls found afterwards belong to that change.
    calls().clear();
    go(2);
    EXPECT_TRUE(has("page box:deleted"));
    EXPECT_EQ(nullptr, m_frame->getToolBox()) << "the new top page has none";
    // Without a box there is nothing to reset, and the call says so with -1.
    EXPECT_EQ(-1, m_frame->resetToolBox(-1));

    calls().clear();
    go(3, [](CBarPage* p) { p->withToolBox = 1; });
    box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("frame box", box->getName()) << "the frame's, for a page without its own";
    EXPECT_TRUE(has("frame box:reset -1"));

    // Closing the top page brings back the one without tool box.
    calls().clear();
    // Page 3 is closed, so page 2 is on top again and the frame's box has to go.
    ASSERT_EQ(0, static_cast<CMainPage*>(m_frame->getMainPage(0))->closePage(0));
    kit_test_pump();
    EXPECT_TRUE(has("frame box:deleted"));
    EXPECT_EQ(nullptr, m_frame->getToolBox());

    // A tool box the top page no longer wants is hidden by its reset.
    go(4, [](CBarPage* p) { p->withToolBox = 1; });
    auto* top = static_cast<CBarPage*>(m_frame->getMainPage(0));
    // The wish is withdrawn while the box exists. The reset then hides the box but keeps the
    // object, in contrast to a change of page, which deletes it.
    top->withToolBox = 0;
    EXPECT_EQ(0, top->resetToolBox(-1));
    EXPECT_FALSE(m_frame->getToolBox()->isWindowVisible(0));
}

// Four pages follow each other on one frame: one that selects an item, one without menu entry, one
// that brings it back, and one that selects nothing while the LED menu is active.
TEST_F(FrameBars, TheMenuEntryFollowsTheTopPage)
{
    open();
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(nullptr, menu);
    go(1, [](CBarPage* p) {
        p->relateMenuEntry = 1;
        p->menuId = kTools;
    });
    EXPECT_EQ(kTools, activeMenu()) << "the page's item";

    CBarPage* wide = go(2, [](CBarPage* p) { p->withMenuEntry = 0; });
    EXPECT_FALSE(menu->isWindowVisible(0)) << "marked hidden under a page without it";
    // With the menu entry hidden, the page also takes over its 140 pixels and starts at 0.
    EXPECT_EQ((RECT{0, 60, 800, 460}), rectOf(wide));
    EXPECT_EQ(-1, activeMenu()) << "a page without item clears it";

    go(3);
    EXPECT_TRUE(menu->isWindowVisible(1)) << "shown again";

    // The LED menu stays active for a page that selects nothing.
    ASSERT_EQ(0, menu->setActiveMenu(CMainFrame::IDC_UILIB_MENTRY_LEDS, 0));
    // Like page 2 this page names no item, but here the active menu is kept, since the LED menu is
    // exempt from clearing.
    go(4);
    EXPECT_EQ(CMainFrame::IDC_UILIB_MENTRY_LEDS, activeMenu());
}

// Recreating replaces the object, so the items must be installed again: once when the frame opened
// and once now makes 2. The pointer is fetched anew, because the old one is gone.
TEST_F(FrameBars, RecreatingTheMenuEntryFillsTheNewOne)
{
    open();
    calls().clear();
    EXPECT_EQ(0, m_frame->recreateMenuEntry(0));
    EXPECT_TRUE(has("menu entry:deleted"));
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(nullptr, menu);
    EXPECT_FALSE(menu->isWindowVisible(0)) << "made hidden as asked";
    EXPECT_EQ(2, m_frame->installs);
    EXPECT_EQ(0, menu->getMenuData(kTools, nullptr));

    // With no width there is no new menu entry. The call still returns 0, the old object is
    // deleted, and the install count stays at 2.
    g_stUIScheme.menuEntryWidth = 0;
    EXPECT_EQ(0, m_frame->recreateMenuEntry(1));
    EXPECT_EQ(nullptr, m_frame->getMenuEntry()) << "the old one goes, no new one comes";
    EXPECT_EQ(2, m_frame->installs);
}

// Three push buttons, the last of them hidden, and a label that must not count. The first option
// adds the hidden button; the second adds one for the way back, but only with more than one page
// open: 2 + 1 = 3, or 3 + 1 = 4 with the hidden one.
TEST_F(FrameBars, ToolBoxCountsItsPushButtonsAndTheWayBack)
{
    open();
    go(1, [](CBarPage* p) { p->withToolBox = 1; });
    CToolBox* box = m_frame->getToolBox();
    ASSERT_NE(nullptr, box);
    for (int i = 0; i < 3; ++i) {
        auto* button = new CPushButton("button", nullptr);
        ASSERT_EQ(1, button->createWindow(0, 50 * i, 100, 40, 10 + i, box, i == 2 ? 0 : WS_VISIBLE, 0));
    }
    ASSERT_NE(nullptr, addChild(box, "label", 20, RECT{0, 200, 100, 240}));
    const struct {
        int all, back, pages, count;
    } cases[] = {
        {0, 0, 1, 2},  // the visible buttons
        {1, 0, 1, 3},  // the hidden one too
        {0, 1, 1, 2},  // one page: no way back
        {0, 1, 2, 3}, {1, 1, 2, 4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.all << k.back << k.pages);
        // True only for the first case that needs two pages; the case after it uses the same page
        // and box.
        if (m_frame->getMainPageNumber() < k.pages) {
            // The tool box goes with the old top page; count on the one of the new.
            go(2, [](CBarPage* p) { p->withToolBox = 1; });
            box = m_frame->getToolBox();
            for (int i = 0; i < 3; ++i) {
                auto* button = new CPushButton("button", nullptr);
                ASSERT_EQ(1, button->createWindow(0, 50 * i, 100, 40, 10 + i, box, i == 2 ? 0 : WS_VISIBLE, 0));
            }
        }
        EXPECT_EQ(k.count, box->getButtonNum(k.all, k.back));
    }
}

// ---- on the screen ----

class FrameBarsOnScreen : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_frame)
            closeFrame(m_frame);
    }
    // Declared first and therefore destroyed last, after TearDown has closed the frame that draws
    // on it.
    guitest::CScreenSession m_screen{4, 800, 460};
    qvfb::test::CTempDir m_dir;
    CBarFrame* m_frame = nullptr;
};

// The bars are compared pixel by pixel with a picture built here: each skin is loaded from its
// file, stretched to the bar's size in a memory context and held against the same area of the
// screen dump.
TEST_F(FrameBarsOnScreen, TheAppBarBesideOtherProgramsAndTheBarsShowTheirSkins)
{
    ASSERT_TRUE(m_screen.ok());
    auto* f = new CBarFrame;
    // Sets sizes as well as skins, since a bar of size 0 would not be made and its skin never
    // drawn.
    f->scheme = [](KESTA_UISCHEME& s) {
        s.appBarWidth = 140;
        s.bottomBarHeight = 40;
        std::snprintf(s.appBarSkin, sizeof s.appBarSkin, "AB_KESTACOMM_1states.png");
        std::snprintf(s.topBarSkin, sizeof s.topBarSkin, "TB_BKGROUND.png");
        std::snprintf(s.bottomBarSkin, sizeof s.bottomBarSkin, "BB_BKGROUND.png");
    };
    m_frame = static_cast<CBarFrame*>(openFrame(m_dir.Path(), f));
    // Waits a millisecond at each step, so the frame's loop does not spin at full speed.
    m_frame->ipc = [](int) { poll(nullptr, 0, 1); };
    CShot s;
    ASSERT_TRUE(m_screen.dump(&s));
    const struct {
        const char* skin;
        RECT rc;
    } bars[] = {
        {"AB_KESTACOMM_1states.png", {0, 0, 140, 60}},
        {"TB_BKGROUND.png", {140, 0, 800, 60}},
        {"BB_BKGROUND.png", {0, 420, 800, 460}},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.skin);
        BITMAP bmp{};
        ASSERT_EQ(0, LoadBitmapFromFile(HDC_SCREEN, &bmp, (std::string(kResFolder) + "/bitmaps/" + b.skin).c_str()));
        const int w = b.rc.right - b.rc.left, h = b.rc.bottom - b.rc.top;
        // The kit stretches the skin over the bar.
        HDC expected = guitest::makeMemDc(w, h, 0);
        FillBoxWithBitmap(expected, 0, 0, w, h, &bmp);
        // No pixel may differ, so the bar must cover its rectangle exactly and nothing else may be
        // drawn over it.
        EXPECT_EQ(0, guitest::countDiff(s, b.rc, expected));
        DeleteMemDC(expected);
        UnloadBitmap(&bmp);
    }
    // The menu entry fills the left between the bars, over no skin.
    const RECT menu{0, 60, 140, 420};
    EXPECT_EQ(menu, rectOf(m_frame->getMenuEntry()));
    // The pixel at 0, 0 belongs to the app bar. Some pixels of the menu area must have another
    // colour, or the area would be one flat surface in that colour.
    EXPECT_NE(0, s.countOther(menu, s.at(0, 0))) << "drawn, not the app bar's skin";
}

}  // namespace
