// CConfigPage: the base of the module's setting pages on the framework's
// main page; it keeps the title, which is also the navigation text.
#pragma once

#include "gui/framework/CMainPage.h"

class CConfigPage : public CMainPage {
public:
    CConfigPage(const char* title, int count, const _QUORCTRL_TABCONTROLITEM* tabs);
    CConfigPage(const char* title, int count, const _QUOR_CTRLDATA* controls);

    // The title; the caller's buffer holds it. 1.
    int getTopNavigationText(char* buffer, size_t size) override;

    // ---- the page's own operations, in slot order ----
    // The title as one line.
    virtual void onPrint();
    virtual void updateData() {}

    const char* getPageTitle() const { return m_pTitle; }

protected:
    // Gives `child` its window (id `id`, visible) over the whole client area.
    int createOverClient(CWnd* child, int id);

    const char* m_pTitle;
};
