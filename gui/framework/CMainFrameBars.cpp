// CMainFrame: the bars around the page area (application bar, top bar, menu
// entry, tool box, bottom bar), each a child with a fixed id, sized by the UI
// scheme; a size of 0 means the bar does not exist.
#include "gui/framework/CMainFrame.h"

#include "gui/framework/CAppBar.h"
#include "gui/framework/CBottomBar.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/CTopBar.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

namespace {

constexpr int32_t kBarLine = 4;  // "dbg1"

int32_t stackLine()
{
    return quorAreaLine(CMainFrame::PAGESTACK_DBGLEVEL, 0);
}

int done(int32_t line, int ret)
{
    quorlog(line, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

// Makes the bar's window; a bar that cannot be made is deleted and left out.
bool place(CWnd* bar, const RECT& rc, int id, CWnd* frame, DWORD style)
{
    if (bar->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, frame, style, 0))
        return true;
    delete bar;
    return false;
}

// The steps of the bars that share their codes: the size (11), the object
// (21), the client rectangle (22) and the window in the area (23).
template <class Alloc, class Area>
int barSteps(CMainFrame* frame, int size, Alloc alloc, Area area, int id, DWORD style)
{
    if (size < 1)
        return 11;
    CWnd* bar = alloc();
    if (!bar)
        return 21;
    RECT rc{0, 0, 0, 0};
    if (!frame->getClientRect(&rc)) {
        delete bar;
        return 22;
    }
    return place(bar, area(rc), id, frame, style) ? 0 : 23;
}

}  // namespace

CAppBar* CMainFrame::allocAppBar()
{
    return nullptr;
}

CTopBar* CMainFrame::allocTopBar()
{
    return nullptr;
}

CMenuEntry* CMainFrame::allocMenuEntry()
{
    return nullptr;
}

CToolBox* CMainFrame::allocToolBox()
{
    return nullptr;
}

CBottomBar* CMainFrame::allocBottomBar()
{
    return nullptr;
}

// ---- making the bars ----

int CMainFrame::createAppBar()
{
    quorlog(kBarLine, "start ...");
    const KESTA_UISCHEME& s = g_stUIScheme;
    return done(
        kBarLine,
        barSteps(
            this, s.appBarWidth, [this] { return allocAppBar(); },
            [](const RECT& rc) {
                return RECT{rc.left, rc.top, rc.left + g_stUIScheme.appBarWidth, rc.top + g_stUIScheme.topBarHeight};
            },
            IDC_UILIB_APPBAR, WS_VISIBLE));
}

int CMainFrame::createTopBar()
{
    quorlog(kBarLine, "start ...");
    const KESTA_UISCHEME& s = g_stUIScheme;
    if (s.topBarHeight < 1)
        return done(kBarLine, 1);
    CTopBar* bar = allocTopBar();
    if (!bar)
        return done(kBarLine, 11);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int left = rc.left + (s.appBarWidth > 0 ? s.appBarWidth : 0);
    if (!place(bar, RECT{left, rc.top, rc.right, rc.top + s.topBarHeight}, IDC_UILIB_TOPBAR, this, WS_VISIBLE))
        return done(kBarLine, 21);
    return done(kBarLine, 0);
}

int CMainFrame::createMenuEntry(int visible)
{
    quorlog(kBarLine, "start ...");
    const KESTA_UISCHEME& s = g_stUIScheme;
    return done(kBarLine, barSteps(
                              this, s.menuEntryWidth, [this] { return allocMenuEntry(); },
                              [](const RECT& rc) {
                                  return RECT{rc.left, rc.top + g_stUIScheme.topBarHeight,
                                              rc.left + g_stUIScheme.menuEntryWidth,
                                              rc.bottom - g_stUIScheme.bottomBarHeight};
                              },
                              IDC_UILIB_MENUENTRY, 0x100000 | (visible ? WS_VISIBLE : 0)));
}

int CMainFrame::createToolBox()
{
    quorlog(stackLine(), "start ...");
    CMainPage* top = getMainPage(0);
    if (!top)
        return done(stackLine(), 1);
    if (!top->isWithToolBox())
        return done(stackLine(), 0);
    quorlog(stackLine(), "alloc toolbox ...");
    CToolBox* box = top->allocToolBox();
    if (!box)
        box = allocToolBox();
    quorlog(stackLine(), "alloc toolbox done!");
    if (!box)
        return done(stackLine(), 11);
    RECT rc{0, 0, 0, 0};
    if (!getClientRect(&rc)) {
        delete box;
        return done(stackLine(), 21);
    }
    const KESTA_UISCHEME& s = g_stUIScheme;
    const RECT area{rc.right - s.toolBoxWidth, rc.top + s.topBarHeight, rc.right, rc.bottom - s.bottomBarHeight};
    quorlog(stackLine(), "create toolbox ...");
    // Hidden: resetToolBox shows it once it is filled.
    place(box, area, IDC_UILIB_TOOLBOX, this, 0x10000e);
    quorlog(stackLine(), "create toolbox done!");
    return done(stackLine(), 0);
}

int CMainFrame::createBottomBar()
{
    quorlog(kBarLine, "start ...");
    const KESTA_UISCHEME& s = g_stUIScheme;
    return done(kBarLine, barSteps(
                              this, s.bottomBarHeight, [this] { return allocBottomBar(); },
                              [](const RECT& rc) {
                                  return RECT{rc.left, rc.bottom - g_stUIScheme.bottomBarHeight, rc.right, rc.bottom};
                              },
                              IDC_UILIB_BOTTOMBAR, WS_VISIBLE));
}

int CMainFrame::recreateMenuEntry(int visible)
{
    delete getChild(IDC_UILIB_MENUENTRY);
    if (g_stUIScheme.menuEntryWidth > 0 && createMenuEntry(visible) == 0) {
        installMenuEntries();
        if (CMenuEntry* menu = getMenuEntry())
            menu->invalidateRect(nullptr, 1, 0);
    }
    return 0;
}

// ---- finding and refreshing them ----

CAppBar* CMainFrame::getAppBar()
{
    return dynamic_cast<CAppBar*>(getChild(IDC_UILIB_APPBAR));
}

CTopBar* CMainFrame::getTopBar()
{
    return dynamic_cast<CTopBar*>(getChild(IDC_UILIB_TOPBAR));
}

CMenuEntry* CMainFrame::getMenuEntry()
{
    return dynamic_cast<CMenuEntry*>(getChild(IDC_UILIB_MENUENTRY));
}

CToolBox* CMainFrame::getToolBox()
{
    return dynamic_cast<CToolBox*>(getChild(IDC_UILIB_TOOLBOX));
}

CBottomBar* CMainFrame::getBottomBar()
{
    return dynamic_cast<CBottomBar*>(getChild(IDC_UILIB_BOTTOMBAR));
}

int CMainFrame::resetAppBar(int id)
{
    if (CAppBar* bar = getAppBar())
        bar->resetContent(id);
    return 0;
}

int CMainFrame::resetTopBar(int id)
{
    if (CTopBar* bar = getTopBar())
        bar->resetContent(id);
    return 0;
}

int CMainFrame::resetBottomBar(int id)
{
    if (CBottomBar* bar = getBottomBar())
        bar->resetContent(id);
    return 0;
}

int CMainFrame::resetToolBox(int id)
{
    CToolBox* box = getToolBox();
    if (!box)
        return -1;
    box->resetContent(id);
    if (CMainPage* top = getMainPage(0))
        box->showWindow(top->isWithToolBox() ? SW_SHOW : SW_HIDE, 0);
    return 0;
}
