/*
 * Connects the window framework to a running kit for a test and supplies windows whose hooks log,
 * answer or replace what the framework asks of them. useFramework installs CWnd::winProc, fills
 * the scheme and empties the log; leaveFramework clears the procedure and two more globals and
 * unloads the bitmaps. Hooks write to the shared log behind calls() or to vectors of their own,
 * and many then pass the call to the base class. ScreenTest installs the framework before it
 * creates its window and deletes that window before the framework is taken away.
 */
#include "gui/framework/tests/support/FrameworkTest.h"

#include "gui/framework/CWnd.h"
#include "gui/scheme/HideUIApp.h"

#include <cstdio>
#include <cstring>

namespace fwtest {

void useFramework()
{
    quorspec_cpluspluswnd_proc_ptr = CWnd::winProc;
    kestaUISchemeDefaults(&g_stUIScheme, g_rcScr);
    // Written after the defaults call, which is handed the whole scheme and could otherwise
    // replace the folder.
    std::snprintf(g_stUIScheme.resFolder, sizeof g_stUIScheme.resFolder, "%s", kResFolder);
    calls().clear();
}

void leaveFramework()
{
    quorspec_cpluspluswnd_proc_ptr = nullptr;
    g_hUIInputHook = nullptr;
    g_bHideUIApp = 0;
    CBitMap::UnloadAllBitMaps(nullptr);
}

std::vector<std::string>& calls()
{
    // One list for the whole process, so entries outlive a test until useFramework clears them.
    static std::vector<std::string> v;
    return v;
}

namespace {

void note(CWnd* w, const std::string& what)
{
    calls().push_back(std::string(w->getName()) + ":" + what);
}

}  // namespace

CTestCtrl::CTestCtrl(const char* name, const char* kitClass) : CControlWnd(name)
{
    setClassName(kitClass);
}

int CTestCtrl::setReadOnly(int on, int children)
{
    // The base is not called: the request is recorded, but isReadOnly() still answers from the
    // readOnly field.
    note(this, "setReadOnly " + std::to_string(on) + " " + std::to_string(children));
    return 0;
}

int CTestCtrl::onCreateChild()
{
    int rc = CControlWnd::onCreateChild();
    if (makeChildren)
        makeChildren(this);
    return rc;
}

int CTestCtrl::onPaint(CDC* dc)
{
    if (!paint)
        return CControlWnd::onPaint(dc);
    paint(dc);
    return 0;
}

int CTestCtrl::onLeftButtonDown(unsigned int keyFlags, int x, int y)
{
    // Noted before the base runs, so this entry comes ahead of those the base's handling may
    // cause.
    note(this, "down " + std::to_string(x) + " " + std::to_string(y));
    return CControlWnd::onLeftButtonDown(keyFlags, x, y);
}

int CTestCtrl::onKeyDown(int scancode, unsigned int keyFlags)
{
    note(this, "key " + std::to_string(scancode));
    return CControlWnd::onKeyDown(scancode, keyFlags);
}

CTestMain::CTestMain(const char* name, int count, const _QUOR_CTRLDATA* table) : CMainWindow(name, count, table) {}

int CTestMain::onCreateChild()
{
    int rc = CMainWindow::onCreateChild();
    if (makeChildren)
        makeChildren(this);
    return rc;
}

int CTestMain::onPaint(CDC* dc)
{
    if (!paint)
        return CMainWindow::onPaint(dc);
    paint(dc);
    return 0;
}

int CTestMain::canHandleMiscMsg(int message)
{
    // The first entry for a message wins. onMiscMsg searches the same list, so a message claimed
    // here gets its result there.
    for (const auto& a : answers)
        if (a.first == message)
            return 1;
    return CMainWindow::canHandleMiscMsg(message);
}

int CTestMain::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    for (const auto& a : answers)
        if (a.first == message)
            return a.second;
    return CMainWindow::onMiscMsg(message, wParam, lParam);
}

int CTestMain::onGetFocusRect(RECT* rc)
{
    // The rectangle is filled in even when focusRectFound is 0; only the return value tells the
    // caller that none was found.
    note(this, "getFocusRect");
    *rc = RECT{1, 2, 3, 4};
    return focusRectFound;
}

int CTestMain::onGetMoveLeftRect(const RECT* current, RECT* result)
{
    note(this, std::string("moveLeft ") + (current ? "from" : "none"));
    *result = RECT{5, 6, 7, 8};
    return moveFound;
}

int CTestMain::onGetMoveRightRect(const RECT* current, RECT* result)
{
    note(this, std::string("moveRight ") + (current ? "from" : "none"));
    *result = RECT{5, 6, 7, 8};
    return moveFound;
}

int CTestMain::onSetFocusRect(RECT* rc)
{
    note(this, "setFocusRect " + std::to_string(rc->left));
    return 1;
}

int CCommandMain::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    commands.push_back(SCommand{id, code, sender});
    return 0;
}

int CCommandMain::canHandleMiscMsg(int message)
{
    // Messages from 0xF000 up are claimed before the answers list is looked at, so an entry there
    // for such a message has no effect.
    return message >= 0xF000 ? 1 : CTestMain::canHandleMiscMsg(message);
}

int CCommandMain::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message < 0xF000)
        return CTestMain::onMiscMsg(message, wParam, lParam);
    misc.push_back({message, lParam});
    return 0;
}

void ScreenTest::SetUp()
{
    ASSERT_TRUE(m_screen.ok()) << m_screen.child().Log();
    useFramework();
    m_main = new CCommandMain;
    ASSERT_EQ(1, m_main->createWindow(0, 0, 400, 240, 1, nullptr, WS_VISIBLE, 0));
}

void ScreenTest::TearDown()
{
    // Still null if SetUp stopped at the screen check; deleting null does nothing.
    delete m_main;
    leaveFramework();
}

guitest::CShot ScreenTest::shot()
{
    guitest::CShot s;
    EXPECT_TRUE(m_screen.dump(&s));
    return s;
}

CTestCtrl* addChild(CWnd* parent, const char* name, int id, RECT rc, DWORD style)
{
    auto* c = new CTestCtrl(name);
    // The edges become a size: RECT{0, 60, 50, 80} gives a child 50 wide and 20 high.
    if (!c->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, parent, style, 0)) {
        delete c;
        return nullptr;
    }
    return c;
}

}  // namespace fwtest
