// CMainPage: one full page in the frame's page area, kept on the frame's page
// stack. The frame asks it through these hooks how it wants to be shown and
// whether it may close; the base answers the plain way. (The tab control
// wrapper becomes its base once it exists; until then the page is a control
// of the kit's "static" class.)
#pragma once

#include "gui/framework/CControlWnd.h"

class CMainPage : public CControlWnd {
public:
    CMainPage(const char* name, int count, const _QUOR_CTRLDATA* table);
    ~CMainPage() override;

    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    // With `erase` the frame repaints what the page covered; without, it does not.
    int destroyWindow(int erase) override;
    int isMainPage() override;
    int onClose() override { return 0; }

    // ---- hooks the frame and the page stack ask ----
    // 1: the page may close now; a page that must ask first returns 0 and
    // later continues or abandons the close.
    virtual int isAbleClose(int force);
    // 1: room for the menu entry at the left.
    virtual int isWithMenuEntry() { return 1; }
    // 1: the page selects the menu item of getMenuEntryID.
    virtual int isRelateMenuEntry() { return 0; }
    virtual int getMenuEntryID() { return -1; }
    virtual int isWithToolBox() { return 0; }

    int markDestroyErase(int flag);
    // Posts the close-page message for this page to the frame; 0.
    int closePage(int force);
    int continueClosePage(int force);
    // Abandons the close of this page and of the pages below it; 0.
    int clearClosePage();

private:
    int m_bEraseOnDestroy = 0;
};
