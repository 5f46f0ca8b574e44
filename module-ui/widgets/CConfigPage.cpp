/*
 * Keeps the title of a setting page and serves it as navigation text and as a printed line. The
 * pointer is stored without a copy, so the text must outlive the page.
 */
#include "module-ui/widgets/CConfigPage.h"

#include <cstdio>
#include <cstring>

CConfigPage::CConfigPage(const char* title, int count, const _QUORCTRL_TABCONTROLITEM* tabs)
    : CMainPage(title, count, tabs), m_pTitle(title)
{
}

CConfigPage::CConfigPage(const char* title, int count, const _QUOR_CTRLDATA* controls)
    : CMainPage(title, count, controls), m_pTitle(title)
{
}

int CConfigPage::getTopNavigationText(char* buffer, size_t size)
{
    // A title longer than the buffer is cut, still with its terminator.
    std::snprintf(buffer, size, "%s", m_pTitle ? m_pTitle : "");
    return 1;
}

int CConfigPage::createOverClient(CWnd* child, int id)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    return child->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, WS_VISIBLE, 0);
}

void CConfigPage::onPrint()
{
    std::puts(m_pTitle ? m_pTitle : "");
}
