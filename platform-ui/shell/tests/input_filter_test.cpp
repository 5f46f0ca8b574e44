// The frame's input filter under modal dialogs and popups (the rest of a
// press taken before a popup opened still reaching its window), and the menu
// entry: top menus, the selected item's page or call, the LEDs menu staying
// open, visibility per page.
#include "platform-ui/shell/tests/support/ShellBarHooks.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CVLEDControl.h"
#include "gui/kit-ext/CtrlMenuEntry.h"

#include <functional>

using namespace shelltest;

namespace {

// A page without the menu entry holding one button; it records the
// commands that reach it.
class CTapPage : public CMainPage {
public:
    CTapPage(int withMenu, int related)
        : CMainPage("tap page", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_withMenu(withMenu),
          m_related(related)
    {
    }
    int onCreateChild() override
    {
        auto* b = new CPushButton("tap", nullptr);
        if (!b->createWindow(10, 10, 80, 40, kButton, this, WS_VISIBLE, 0))
            delete b;
        return 0;
    }
    int onCommand(unsigned int id, unsigned int, CWnd*) override
    {
        commands.push_back(static_cast<int>(id));
        if (popupOnCommand)
            popInfoDialog(30993, "popup", "opened by the button", 0, 0, this, 0, 0);
        return 0;
    }
    int isWithMenuEntry() override { return m_withMenu; }
    int isRelateMenuEntry() override { return m_related; }
    int getMenuEntryID() override { return 30202; }

    static constexpr int kButton = 101;
    std::vector<int> commands;
    bool popupOnCommand = false;

private:
    int m_withMenu, m_related;
};

// An information dialog that runs `step` at its first modal loop turn and
// then ends.
class CStepDialog : public CInfoDialog {
public:
    CStepDialog(CWnd* owner, std::function<void(CDialog*)> step)
        : CInfoDialog("modal", "text", 0, 0, owner), m_step(std::move(step))
    {
    }
    int onModalLoopStep() override
    {
        if (m_step) {
            auto step = std::move(m_step);
            m_step = nullptr;
            step(this);
            endDialog(1, 0);
        }
        return 0;
    }

private:
    std::function<void(CDialog*)> m_step;
};

class InputFilter : public ShellTest {
protected:
    void SetUp() override
    {
        barHooks() = SBarHooks{};
        ShellTest::SetUp();
    }
    CTapPage* openTapPage(int pageId = 35001, int withMenu = 0, int related = 0)
    {
        m_frame->pages = [=](int id, void*) -> CMainPage* {
            return id == pageId ? new CTapPage(withMenu, related) : nullptr;
        };
        m_frame->gotoPage(pageId, nullptr, 0, 0, 0, 0);
        settle();
        return dynamic_cast<CTapPage*>(m_frame->getMainPage(pageId));
    }
    int filter(CWnd* to, int message) { return uiplus_hook_kestainput(to->getHwnd(), message, 0, 0); }
};

TEST_F(InputFilter, TheFrameInstallsItAndPassesWithoutDialogs)
{
    EXPECT_EQ(reinterpret_cast<void*>(&uiplus_hook_kestainput), reinterpret_cast<void*>(g_hUIInputHook));
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    for (int message : {MSG_LBUTTONDOWN, MSG_RBUTTONDOWN, MSG_MOUSEMOVE, MSG_KEYDOWN}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(0, filter(m_frame, message));
        EXPECT_EQ(0, filter(page, message)) << "a page is no main window";
    }
    EXPECT_EQ(0, uiplus_hook_kestainput(HWND_INVALID, MSG_LBUTTONDOWN, 0, 0)) << "no window object";
}

TEST_F(InputFilter, UnderAModalDialogPressesOnTheFrameDropMovesPass)
{
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    struct SCase {
        int message;
        int dropped;
    };
    const SCase cases[] = {{MSG_LBUTTONDOWN, 1}, {MSG_RBUTTONDOWN, 1}, {MSG_LBUTTONUP, 0},
                           {MSG_MOUSEMOVE, 0},   {MSG_KEYDOWN, 0},     {MSG_CHAR, 0}};
    int ran = 0;
    auto* dialog = new CStepDialog(m_frame, [&](CDialog* d) {
        ++ran;
        ASSERT_EQ(d, CWnd::getModalDialog());
        for (const SCase& c : cases) {
            SCOPED_TRACE(Message2Str(c.message));
            SetActiveWindow(d->getHwnd());
            EXPECT_EQ(c.dropped, filter(m_frame, c.message));
            if (c.dropped) {
                EXPECT_EQ(m_frame->getHwnd(), GetActiveWindow()) << "the frame is active again";
            }
            EXPECT_EQ(0, filter(d, c.message)) << "the modal dialog itself";
        }
        EXPECT_EQ(0, filter(page, MSG_LBUTTONDOWN));
        EXPECT_EQ(0, uiplus_hook_kestainput(m_frame->getHwnd(), 0x0030, 0, 0)) << "not input";
    });
    EXPECT_EQ(1, dialog->modal(30990, 0, 0, 0));
    EXPECT_EQ(1, ran);
}

TEST_F(InputFilter, UnderANonModalPopupTheFramesKeysAndTapsDrop)
{
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(0, m_frame->popInfoDialog(30991, "first", "one", 0, 0, m_frame, 0, 0));
    ASSERT_EQ(0, m_frame->popInfoDialog(30992, "second", "two", 0, 0, m_frame, 0, 0));
    pump();
    CDialog* lower = m_frame->getPopupDialog(30991);
    CDialog* top = m_frame->getPopupDialog(0);
    ASSERT_NE(nullptr, lower);
    ASSERT_EQ(m_frame->getPopupDialog(30992), top);
    for (int message : {MSG_LBUTTONDOWN, MSG_MOUSEMOVE, MSG_LBUTTONUP, MSG_KEYDOWN, MSG_KEYUP}) {
        SCOPED_TRACE(Message2Str(message));
        EXPECT_EQ(1, filter(m_frame, message));
        EXPECT_EQ(1, filter(lower, message)) << "not the top popup";
        EXPECT_EQ(0, filter(top, message));
    }
    EXPECT_EQ(0, filter(page, MSG_KEYDOWN)) << "controls and pages are judged by their main window";
}

// A press a window took while nothing was above it keeps its moves and its
// release once a popup opened over it (as the press itself may open one);
// after the release, the window's input drops again. The frame, and a popup
// under a newer one.
TEST_F(InputFilter, ThePressTakenBeforeAPopupKeepsItsMovesAndItsRelease)
{
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    const auto hook = [](CWnd* to, int message, WPARAM flags) {
        return uiplus_hook_kestainput(to->getHwnd(), message, flags, 0);
    };
    const auto restOfThePress = [&](CWnd* pressed) {
        ASSERT_EQ(0, m_frame->popInfoDialog(30992, "opened", "by the press", 0, 0, m_frame, 0, 0));
        pump();
        ASSERT_NE(pressed, static_cast<CWnd*>(m_frame->getPopupDialog(0)));
        EXPECT_EQ(1, hook(pressed, MSG_RBUTTONDOWN, KS_LEFTBUTTON | KS_RIGHTBUTTON)) << "a further press drops";
        EXPECT_EQ(1, hook(pressed, MSG_KEYDOWN, 0)) << "keys drop";
        EXPECT_EQ(0, hook(pressed, MSG_MOUSEMOVE, KS_LEFTBUTTON | KS_RIGHTBUTTON));
        EXPECT_EQ(0, hook(pressed, MSG_RBUTTONUP, KS_LEFTBUTTON)) << "the left button is still held";
        EXPECT_EQ(0, hook(pressed, MSG_LBUTTONUP, 0)) << "the press's release";
        for (int message : {MSG_MOUSEMOVE, MSG_LBUTTONUP, MSG_LBUTTONDOWN}) {
            SCOPED_TRACE(Message2Str(message));
            EXPECT_EQ(1, hook(pressed, message, 0)) << "after the release";
        }
        if (CDialog* opened = m_frame->getPopupDialog(30992))
            CDialog::closeDialog(opened, 0, 1);
        pump();
    };
    {
        SCOPED_TRACE("the frame");
        ASSERT_EQ(0, hook(m_frame, MSG_LBUTTONDOWN, KS_LEFTBUTTON));
        restOfThePress(m_frame);
    }
    {
        SCOPED_TRACE("a popup under a newer one");
        ASSERT_EQ(0, m_frame->popInfoDialog(30991, "first", "one", 0, 0, m_frame, 0, 0));
        pump();
        CDialog* lower = m_frame->getPopupDialog(30991);
        ASSERT_NE(nullptr, lower);
        ASSERT_EQ(0, hook(lower, MSG_LBUTTONDOWN, KS_LEFTBUTTON));
        restOfThePress(lower);
    }
}

// ---- on the screen ----

class InputOnScreen : public InputFilter {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        InputFilter::SetUp();
    }
    // A tap on the window through the frame buffer's control FIFO.
    bool tapOn(CWnd* w)
    {
        int x = 5, y = 5;
        ClientToScreen(w->getHwnd(), &x, &y);
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
};

TEST_F(InputOnScreen, ATapOutsideAModalDialogNeverReachesThePage)
{
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    CWnd* button = page->getChild(CTapPage::kButton);
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(tapOn(button));
    settle();
    EXPECT_EQ((std::vector<int>{CTapPage::kButton}), page->commands) << "without a dialog the tap counts";
    page->commands.clear();
    auto* dialog = new CStepDialog(m_frame, [&](CDialog* d) {
        RECT dr{};
        d->getWindowRect(&dr);
        int bx = 5, by = 5;
        ClientToScreen(button->getHwnd(), &bx, &by);
        ASSERT_FALSE(bx >= dr.left && bx < dr.right && by >= dr.top && by < dr.bottom) << "outside the dialog";
        EXPECT_TRUE(tapOn(button));
    });
    dialog->modal(30990, 0, 0, 0);
    settle();
    EXPECT_TRUE(page->commands.empty());
}

// The button's press opens a popup before the finger is lifted: the
// release still reaches the button, which is drawn up again, and a later
// tap on it presses it once.
TEST_F(InputOnScreen, AButtonWhosePressOpenedAPopupComesUpOnTheRelease)
{
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    CWnd* button = page->getChild(CTapPage::kButton);
    ASSERT_NE(nullptr, button);
    const RECT face = clientOnScreen(button);
    guitest::CShot up, released;
    ASSERT_TRUE(m_screen->dump(&up));
    page->popupOnCommand = true;
    const std::string at = std::to_string(face.left + 5) + " " + std::to_string(face.top + 5);
    ASSERT_TRUE(m_screen->input("down " + at, MSG_LBUTTONDOWN));
    settle();
    CDialog* popup = m_frame->getPopupDialog(30993);
    ASSERT_NE(nullptr, popup) << "the press opened it";
    RECT pr{};
    popup->getWindowRect(&pr);
    ASSERT_TRUE(pr.left >= face.right || pr.right <= face.left || pr.top >= face.bottom || pr.bottom <= face.top)
        << "the button stays in sight";
    ASSERT_TRUE(m_screen->input("up " + at, MSG_LBUTTONUP));
    settle();
    ASSERT_TRUE(m_screen->dump(&released));
    int diff = 0;
    for (int y = face.top; y < face.bottom; ++y)
        for (int x = face.left; x < face.right; ++x)
            diff += up.at(x, y) == released.at(x, y) ? 0 : 1;
    EXPECT_EQ(0, diff) << "the button is drawn up again";
    page->popupOnCommand = false;
    CDialog::closeDialog(popup, 0, 1);
    settle();
    page->commands.clear();
    ASSERT_TRUE(tapOn(button));
    settle();
    EXPECT_EQ((std::vector<int>{CTapPage::kButton}), page->commands);
}

TEST_F(InputOnScreen, AKeyToTheFrameUnderAPopupIsDroppedWithTheFocusOnAControl)
{
    CTapPage* page = openTapPage();
    ASSERT_NE(nullptr, page);
    CWnd* button = page->getChild(CTapPage::kButton);
    ASSERT_NE(nullptr, button);
    const auto enter = [&] {
        SetActiveWindow(m_frame->getHwnd());
        page->setFocusChild(button);
        EXPECT_TRUE(m_screen->input("key 28", MSG_KEYUP));
        settle();
    };
    enter();
    ASSERT_EQ((std::vector<int>{CTapPage::kButton}), page->commands) << "without a popup Enter presses it";
    page->commands.clear();
    ASSERT_EQ(0, m_frame->popInfoDialog(30991, "popup", "text", 0, 0, m_frame, 0, 0));
    pump();
    guitest::CShot before, after;
    ASSERT_TRUE(m_screen->dump(&before));
    enter();
    ASSERT_TRUE(m_screen->dump(&after));
    EXPECT_TRUE(page->commands.empty()) << "Enter on the focused button did nothing";
    RECT rc{};
    button->getWindowRect(&rc);
    int x = 0, y = 0;
    ClientToScreen(page->getHwnd(), &x, &y);
    int diff = 0;
    for (int yy = rc.top + y; yy < rc.bottom + y; ++yy)
        for (int xx = rc.left + x; xx < rc.right + x; ++xx)
            diff += before.at(xx, yy) == after.at(xx, yy) ? 0 : 1;
    EXPECT_EQ(0, diff) << "the button drew no press";
}

// ---- the menu entry ----

class MenuEntry : public InputFilter {
protected:
    // The frame with every top menu and one sub-entry per dispatched item.
    CMenuEntry* fullMenu()
    {
        m_frame->topMenus = [](int) { return 1; };
        m_frame->subEntries.clear();
        m_frame->recreateMenuEntry(1);
        CMenuEntry* menu = m_frame->getMenuEntry();
        if (!menu)
            return nullptr;
        int sub = 0;
        for (int id : {31101, 31102, 31103, 31104, 31402, 32101, 32103, 33101, 33103, 31999}) {
            _QUORCTRL_MENUENTRYITEM item{id, 7, nullptr, "item"};
            menu->addSubMenu(1 + sub / 8, sub % 8, &item);
            ++sub;
        }
        return menu;
    }
};

TEST_F(MenuEntry, ThePlatformFrameInstallsNoTopMenu)
{
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(nullptr, menu);
    for (int id : {30201, 30202, 30203, 30204}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(0, m_frame->CKestaMainFrame::isWithTopMenu(id));
        _QUORCTRL_MENUENTRYITEM item{};
        EXPECT_EQ(-1, menu->getMenuData(id, &item));
    }
    EXPECT_TRUE(m_frame->subEntries.empty());
    int selected = 0;
    EXPECT_EQ(-1, menu->getSelectMenu(&selected));
    EXPECT_EQ(-1, m_frame->onMenuEntry(0)) << "nothing selected";
}

TEST_F(MenuEntry, PresentTopMenusTakeTheNextIndexesWithTheirCaptions)
{
    m_frame->topMenus = [](int id) { return id == 30202 || id == 30204 ? 1 : 0; };
    m_frame->recreateMenuEntry(1);
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{30202, 0}, {30204, 1}}), m_frame->subEntries);
    _QUORCTRL_MENUENTRYITEM item{};
    ASSERT_EQ(0, menu->getMenuData(30202, &item));
    EXPECT_STREQ("Tools", item.text);
    EXPECT_EQ(7u, item.mask);
    ASSERT_EQ(0, menu->getMenuData(30204, &item));
    EXPECT_STREQ("Files", item.text);
    EXPECT_EQ(-1, menu->getMenuData(30201, &item));
}

TEST_F(MenuEntry, TheSelectedItemOpensItsPageOrTopMenuUnknownIsRefused)
{
    CMenuEntry* menu = fullMenu();
    ASSERT_NE(nullptr, menu);
    std::vector<int> asked;
    m_frame->pages = [&](int id, void*) -> CMainPage* {
        asked.push_back(id);
        return nullptr;
    };
    struct SCase {
        int selected;
        int result;
        int page;  // 0: none asked
    };
    const SCase cases[] = {
        {31101, 0, 31101}, {31102, 0, 31102}, {31103, 0, 31103}, {31104, 0, 31104}, {31402, 0, 31402},
        {32101, 0, 32101}, {32103, 0, 32103}, {33101, 0, 33101}, {33103, 0, 33103}, {31999, -1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.selected);
        asked.clear();
        barHooks().seen.clear();
        ASSERT_EQ(0, menu->setActiveMenu(c.selected, 0));
        EXPECT_EQ(c.result, m_frame->onMenuEntry(30112));
        settle();
        EXPECT_EQ(c.page ? std::vector<int>{c.page} : std::vector<int>{}, asked);
        EXPECT_EQ((std::vector<std::string>{"menu netpcap 30112", "menu fman 30112"}), barHooks().seen);
    }
    for (int top : {30201, 30202, 30203, 30204}) {
        SCOPED_TRACE(top);
        ASSERT_EQ(0, CWnd::sendWndMessage(menu, VMEM_SETACTIVE, 31101, 0));
        ASSERT_EQ(0, CWnd::sendWndMessage(menu, VMEM_SETACTIVE, top, 0));
        EXPECT_EQ(0, m_frame->onMenuEntry(30112));
        int active = 0;
        ASSERT_EQ(0, menu->getActiveMenu(&active));
        EXPECT_EQ(top, active);
    }
}

TEST_F(MenuEntry, TheLEDsMenuStaysOpenUnderAnUnrelatedPageAnotherCloses)
{
    CMenuEntry* menu = fullMenu();
    ASSERT_NE(nullptr, menu);
    struct SCase {
        int open;
        int related;
        int activeAfter;
    };
    const SCase cases[] = {{30201, 0, 30201}, {30203, 0, -1}, {30202, 1, 30202}};
    int page = 35001;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.open);
        CTapPage* p = openTapPage(++page, 1, c.related);
        ASSERT_NE(nullptr, p);
        ASSERT_EQ(0, CWnd::sendWndMessage(menu, VMEM_SETACTIVE, c.open, 0));
        EXPECT_EQ(0, m_frame->resetMenuEntry());
        int active = 0;
        menu->getActiveMenu(&active);
        EXPECT_EQ(c.activeAfter, active);
        EXPECT_EQ(1, menu->isWindowVisible(0));
    }
    CTapPage* bare = openTapPage(++page, 0, 0);
    ASSERT_NE(nullptr, bare);
    EXPECT_EQ(0, m_frame->resetMenuEntry());
    EXPECT_EQ(0, menu->isWindowVisible(0)) << "a page without the menu entry hides it";
}

TEST_F(MenuEntry, LEDsGoToTheLEDPanelAndNothingHappensWithoutAMenu)
{
    CMenuEntry* menu = fullMenu();
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(0, menu->addLED1(7, 0));
    EXPECT_EQ(0, m_frame->updateLED(7, 3));
    auto* led = dynamic_cast<CVLEDControl*>(menu->getChild(7));
    ASSERT_NE(nullptr, led);
    EXPECT_EQ(3, led->getLEDState());
    delete menu;
    EXPECT_EQ(nullptr, m_frame->getMenuEntry());
    EXPECT_EQ(0, m_frame->updateLED(7, 1));
    EXPECT_EQ(-1, m_frame->resetMenuEntry());
    EXPECT_EQ(-1, m_frame->onMenuEntry(30112));
}

}  // namespace
