// CConfigTabPage: one tab control (child 92) over the whole page, created
// after the page's own children; the parameter-changed notice (UICODE_CHANGED)
// refreshes the current sheet and then goes on to the main page's handler.
#pragma once

#include "module-ui/widgets/CConfigPage.h"

class CTabSheetTabCtrl;

class CConfigTabPage : public CConfigPage {
public:
    static constexpr int TABS_ID = 92;

    // Does not take the tab control: the subclass that made it deletes it.
    CConfigTabPage(const char* title, CTabSheetTabCtrl* tabs);
    ~CConfigTabPage() override;

    // The tab control's window first: it is the subclass's object.
    int destroyWindow(int erase) override;

    int onCreateChild() override;
    // UICODE_CHANGED refreshes the current sheet; every command then goes on.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    void onPrint() override;

protected:
    CTabSheetTabCtrl* m_pTabs;
};
