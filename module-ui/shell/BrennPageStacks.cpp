// The module frame's page stacks: one per port, so that in the dual test mode
// each port keeps its own trail of pages.
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPopwndStack.h"
#include "module-ui/shell/BrennMainFrame.h"

int CBrennMainFrame::initPopwndStack()
{
    releasePopwndStack();
    m_pStacks[0] = new CPopwndStack(1);
    if (isDualMode())
        m_pStacks[1] = new CPopwndStack(2);
    m_pActiveStack = m_pStacks[1] != nullptr && currentPort() == 1 ? m_pStacks[1] : m_pStacks[0];
    return 0;
}

int CBrennMainFrame::releasePopwndStack()
{
    // Cleared before the deletes: the dialogs they delete ask for the stack.
    CPopwndStack* active = m_pActiveStack;
    m_pActiveStack = nullptr;
    if (active != nullptr && active != m_pStacks[0] && active != m_pStacks[1])
        delete active;
    for (CPopwndStack*& stack : m_pStacks) {
        CPopwndStack* s = stack;
        stack = nullptr;
        delete s;
    }
    return 0;
}

CPopwndStack* CBrennMainFrame::getPageStack(int stackNo)
{
    if (stackNo <= 0)
        return m_pActiveStack;
    if (stackNo <= 2)
        return m_pStacks[stackNo - 1];
    return nullptr;
}

int CBrennMainFrame::switchPopwndStack(int stackNo)
{
    if (stackNo < 1 || stackNo > 2 || m_pStacks[stackNo - 1] == nullptr)
        return -1;
    CPopwndStack* wanted = m_pStacks[stackNo - 1];
    if (wanted == m_pActiveStack)
        return 0;
    if (m_pActiveStack != nullptr)
        if (CMainPage* top = m_pActiveStack->getPageByIndex(-1))
            top->markWindowVisible(0);
    m_pActiveStack = wanted;
    onPageStackSwitched(1);
    return 0;
}

int CBrennMainFrame::inactiveStackGotoPage(int stackNo, int pageId, int force, int closeCount)
{
    CPopwndStack* stack = stackNo >= 1 ? getPageStack(stackNo) : nullptr;
    if (stack == nullptr || stack == m_pActiveStack)
        return -1;
    if (closeCount > 0)
        closeTopMainPages(stack->getPortID(), force, closeCount);
    CMainPage* page = allocMainPage_port(stackNo - 1, pageId, nullptr);
    if (page == nullptr)
        return -1;
    // A full stack takes no page: it is not left behind half made.
    if (stack->addPage(page) != 0) {
        delete page;
        return -1;
    }
    if (createMainPage(page, pageId) != 0) {
        stack->delPage(page, 0);
        return -1;
    }
    return 0;
}
