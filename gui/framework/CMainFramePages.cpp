// CMainFrame: the page stack of each port and the dialog stack, going to a
// page, closing pages from the top, and placing the top page.
#include "gui/framework/CMainFrame.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/OwnControls.h"
#include "gui/scheme/UIScheme.h"

#include <vector>

namespace {

int32_t stackLine(int offset)
{
    return quorAreaLine(CMainFrame::PAGESTACK_DBGLEVEL, offset);
}

// The end line of an operation: at level "err" for a failure.
int done(int ret)
{
    quorlog(ret == 0 ? stackLine(0) : 0, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

// The live dialog object of a window handle, or null.
CDialog* dialogOf(HWND hDialog)
{
    if (hDialog == 0 || hDialog == HWND_INVALID)
        return nullptr;
    CWnd* obj = CWnd::fromHwnd(hDialog);
    if (!obj || !CWnd::isValidCWnd(obj) || !obj->isDialog())
        return nullptr;
    return static_cast<CDialog*>(obj);
}

}  // namespace

// ---- the stacks ----

int CMainFrame::initPopwndStack()
{
    releasePopwndStack();
    m_pPageStack = new CPopwndStack(0);
    return 0;
}

int CMainFrame::releasePopwndStack()
{
    // Cleared first: the dialogs it deletes ask the frame for its stack.
    CPopwndStack* stack = m_pPageStack;
    m_pPageStack = nullptr;
    delete stack;
    return 0;
}

CPopwndStack* CMainFrame::getPageStack(int port)
{
    if (port <= 0 || (m_pPageStack && m_pPageStack->getPortID() == port))
        return m_pPageStack;
    return nullptr;
}

int CMainFrame::setGotoParam(int pageId, const void* params, int size, int keepPages, int forceClose, int closeCount)
{
    CPopwndStack* stack = getPageStack(0);
    if (!stack || stack->setNewPageParam(pageId, params, size, keepPages, forceClose, closeCount) != 0)
        return -1;
    stack->clearPagesCloseFlag();
    return 0;
}

CMainPage* CMainFrame::getMainPage2(int port, int pageId)
{
    CPopwndStack* stack = getPageStack(port);
    return stack ? stack->getPageByID(pageId) : nullptr;
}

CMainPage* CMainFrame::getMainPage(int pageId)
{
    return getMainPage2(0, pageId);
}

int CMainFrame::getMainPageNumber()
{
    CPopwndStack* stack = getPageStack(0);
    if (!stack) {
        quorlog(0, "err happened(ret=%d)", 11);
        return 0;
    }
    return stack->getPageNumber();
}

int CMainFrame::clearPageClose(int pageId)
{
    CPopwndStack* stack = getPageStack(0);
    CMainPage* page = stack ? stack->getPageByID(pageId) : nullptr;
    if (!page)
        return -1;
    for (int i = stack->findPageIndex(page); i >= 0; --i)
        stack->markPageCloseFlag(stack->getPageByIndex(i), 0, 0);
    return 0;
}

CDialog* CMainFrame::getPopupDialog(int id)
{
    CPopwndStack* stack = getPageStack(0);
    return stack ? stack->getDialogByID(id) : nullptr;
}

int CMainFrame::isAblePopDialog()
{
    CPopwndStack* stack = getPageStack(0);
    return stack ? stack->isAbleAddDialog() : 0;
}

int CMainFrame::getDialogShowRange(int* left, int* top, int* right, int* bottom)
{
    const int32_t* screen = g_stUIScheme.rcScreen;
    if (left)
        *left = screen[0];
    if (top)
        *top = screen[1] + g_stUIScheme.topBarHeight;
    if (right)
        *right = screen[2];
    if (bottom)
        *bottom = screen[3] - g_stUIScheme.bottomBarHeight;
    return 0;
}

// ---- dialog messages ----

int CMainFrame::onDeletePopDialog(HWND hDialog)
{
    CDialog* dialog = dialogOf(hDialog);
    if (!dialog)
        return -1;
    delete dialog;  // its window goes with it
    return 0;
}

int CMainFrame::onAddDialogToStack(HWND hDialog)
{
    CDialog* dialog = dialogOf(hDialog);
    CPopwndStack* stack = getPageStack(0);
    return dialog && stack ? stack->addDialog(dialog) : -1;
}

int CMainFrame::onDelDialogFromStack(HWND hDialog)
{
    CDialog* dialog = dialogOf(hDialog);
    CPopwndStack* stack = getPageStack(0);
    return dialog && stack ? stack->delDialog(dialog) : -1;
}

// ---- pages ----

int CMainFrame::onGotoPage()
{
    quorlog(stackLine(0), "start() ...");
    CPopwndStack* stack = getPageStack(0);
    if (!stack)
        return done(11);
    int pageId = 0, size = 0, keep = 0, asked = 0, count = 0;
    void* params = nullptr;
    if (stack->getNewPageParam(&pageId, &params, &size, &keep, &asked, &count) != 0)
        return done(12);
    const int port = stack->getPortID();
    int force = asked;
    if (!keep && stack->getPageNumber() > 0) {
        if (isShuttingDown())
            force = 1;
        closeTopMainPages(port, force, stack->getPageNumber());
    }
    if (keep && count > 0) {
        closeTopMainPages(port, force, count);
        // A repeated request does not close again.
        stack->clearNewPageClosePageNum();
    }
    if (stack->isWithClosingPage()) {
        // The request waits until the last marked page has closed.
        updateMainPageContext(port, 0);
        return done(0);
    }
    if (!stack->isAbleAddPage())
        return done(22);
    CMainPage* page = allocMainPage(pageId, params);
    if (!page)
        return done(101);
    // The page took what it keeps of the parameters. The request is kept
    // aside for a page whose window cannot be made.
    const char* bytes = static_cast<const char*>(params);
    std::vector<char> kept(bytes, bytes + size);
    stack->clearNewPageParam();
    CMainPage* oldTop = stack->getPageByIndex(-1);
    if (oldTop)
        oldTop->markWindowVisible(0);
    stack->addPage(page);
    if (createMainPage(page, pageId) != 0) {
        stack->delPage(page, 0);
        if (oldTop)
            oldTop->markWindowVisible(1);
        // Pending as for a factory that made no page, unless a new request came meanwhile.
        if (stack->getNewPageParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            stack->setNewPageParam(pageId, kept.empty() ? nullptr : kept.data(), size, keep, asked, 0);
        return done(31);
    }
    updateMainPageContext(port, 0);
    return done(0);
}

int CMainFrame::closeTopMainPages(int port, int force, int count)
{
    quorlog(stackLine(0), "start(iPortID=%d, bForceClose=%d, iCloseNumber=%d) ...", port, force, count);
    if (count < 0)
        count = 0;
    CPopwndStack* stack = getPageStack(port);
    if (!stack)
        return done(11);
    for (int i = stack->getPageNumber() - 1, marked = 0; i >= 0 && marked < count; --i, ++marked)
        stack->markPageCloseFlag(stack->getPageByIndex(i), 1, force);
    closeMainPage(port, force, 0, 0);
    return done(0);
}

int CMainFrame::closeMainPage(int port, int force, int pageId, int updateTop)
{
    quorlog(stackLine(0), "start(iPortID=%d, bForceClose=%d, pageID=%d, bUpdateTop=%d) ...", port, force, pageId,
            updateTop);
    CPopwndStack* stack = getPageStack(port);
    if (!stack)
        return done(11);
    CMainPage* page = stack->getPageByID(pageId);
    if (!page)
        return done(21);
    if (!page->isAbleClose(force)) {
        // The page continues or abandons the close itself later.
        stack->markPageCloseFlag(page, 1, force);
        return done(0);
    }
    const int id = page->getID();
    stack->delPage(page, 1);
    quorlog(stackLine(0), "page(id=%d) delted!", id);
    for (int i = stack->getPageNumber() - 1; i >= 0; --i) {
        CMainPage* next = stack->getPageByIndex(i);
        int close = 0, nextForce = 0;
        stack->getPageCloseFlag(next, &close, &nextForce);
        if (!close)
            continue;
        quorlog(stackLine(0), "close other page(id=%d) ...", next->getID());
        closeMainPage(port, nextForce, next->getID(), 0);
        quorlog(stackLine(0), "close other page done!");
        break;
    }
    if (!updateTop)
        return done(0);
    if (stack->isWithClosingPage()) {
        quorlog(stackLine(0), "pages left to be closed, updating page context ...");
        updateMainPageContext(port, 1);
    } else if (stack->getNewPageParam(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) == 0) {
        quorlog(stackLine(0), "going to new page ...");
        onGotoPage();
        quorlog(stackLine(0), "gone to new page!");
    } else {
        quorlog(stackLine(0), "no new page required, updating page context ...");
        updateMainPageContext(port, 1);
        quorlog(stackLine(0), "update page context done!");
    }
    return done(0);
}

int CMainFrame::onClosePage(int pageId, int force)
{
    CPopwndStack* stack = getPageStack(0);
    if (stack)
        closeMainPage(stack->getPortID(), force, pageId, 1);
    return 0;
}

int CMainFrame::onPageStackSwitched(int maintain)
{
    CPopwndStack* stack = getPageStack(0);
    return stack ? updateMainPageContext(stack->getPortID(), maintain) : 0;
}

int CMainFrame::createMainPage(CMainPage* page, int pageId)
{
    quorlog(stackLine(0), "start(pMainPage=%p, iPageID=%d) ...", static_cast<void*>(page), pageId);
    if (!page)
        return done(1);
    RECT rc{0, 0, 0, 0};
    if (!getClientRect(&rc))
        return done(11);
    rc.top += g_stUIScheme.topBarHeight;
    if (page->isWithMenuEntry())
        rc.left += g_stUIScheme.menuEntryWidth;
    if (page->isWithToolBox())
        rc.right -= g_stUIScheme.toolBoxWidth;
    rc.bottom -= g_stUIScheme.bottomBarHeight;
    // Hidden until it becomes the top page.
    DWORD style = page->fixCreateStyle(page->isRelateMenuEntry() ? 0x20000e : 0x10000e);
    if (!page->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, pageId, this, style, 0))
        return done(21);
    return done(0);
}

int CMainFrame::updateMainPageContext(int port, int maintain)
{
    quorlog(stackLine(0), "start(iPortID=%d, bMaintain=%d) ...", port, maintain);
    CPopwndStack* stack = getPageStack(port);
    CMainPage* top = stack ? stack->getPageByIndex(-1) : nullptr;
    CMenuEntry* menu = getMenuEntry();
    // The bars change under the page: the frame is not repainted for them.
    SetInvalidateInvChildRect(m_hWnd, 0);
    if (CWnd* box = getChild(IDC_UILIB_TOOLBOX)) {
        delete box;
        quorlog(stackLine(0), "toolbox deleted!");
    }
    if (menu && top && !top->isWithMenuEntry())
        menu->markWindowVisible(0);
    if (top && top->isWithToolBox())
        createToolBox();
    SetInvalidateInvChildRect(m_hWnd, 1);
    if (menu && top)
        menu->setActiveMenu(top->isRelateMenuEntry() ? top->getMenuEntryID() : -1, 0);
    if (menu && (!top || top->isWithMenuEntry()) && !menu->isWindowVisible(1)) {
        quorlog(stackLine(0), "show menu entry ...");
        menu->showWindow(SW_SHOW, 0);
        quorlog(stackLine(0), "show menu entry done!");
    }
    if (top) {
        if (maintain)
            PostMessage(top->getHwnd(), MSG_MAINTAIN, 0, 0);
        quorlog(stackLine(0), "show mainpage ...");
        top->showWindow(SW_SHOW, 0);
        m_iPageToDraw = top->getID();
        quorlog(stackLine(0), "show mainpage done!");
    }
    resetTopBar(-1);
    resetToolBox(-1);
    resetBottomBar(-1);
    return done(0);
}
