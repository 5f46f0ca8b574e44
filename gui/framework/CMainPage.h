// CMainPage: one full page in the frame's page area, kept on the frame's page
// stack; every page of the platform and the module derives from it. The
// frame asks it through these hooks how it wants to be shown, whether it may
// close and what it saves as a result; the base answers the plain way.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaStore_Result;
class CStoreOBJ_base;
class CToolBox;

// Copies the client's OEM and advanced-save blocks of the store's port and
// type into a result about to be saved; the page's and the frame's
// saveResultBegin both answer with it. Returns 0.
int FillResultInfoBlocks(CStoreOBJ_base* store);

class CMainPage : public CTabControl {
public:
    // A page made of tabs.
    CMainPage(const char* name, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs);
    // A page made of controls.
    CMainPage(const char* name, int count, const _QUOR_CTRLDATA* table);
    ~CMainPage() override;

    // ---- operations of CWnd it overrides ----
    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    // With `erase` the frame repaints what the page covered; without, it does not.
    int destroyWindow(int erase) override;
    int isMainPage() override;
    void getCapFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getCapBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    void getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onClose() override { return 0; }

    // ---- the page's hooks, in slot order ----
    virtual int getPortID();
    // 1: the page may close now; a page that must ask first returns 0, shows
    // its question and later continues or abandons the close.
    virtual int isAbleClose(int force);
    // Non-zero: the frame posts the maintain message with *arg after a report.
    virtual int isNeedMaintain(int portId, int reportType, int* arg);
    virtual int isBrowserPage() { return 0; }
    // The close question's title and text; none: no question.
    virtual const char* getCloseTitle() { return nullptr; }
    virtual const char* getCloseInfo() { return nullptr; }
    // Texts of the platform's top bar; the base gives empty ones.
    virtual int getTopText(char* buf, size_t size);
    virtual int getTopNavigationText(char* buf, size_t size);
    // 1: room for the menu entry at the left.
    virtual int isWithMenuEntry() { return 1; }
    // 1: the page selects the menu item of getMenuEntryID.
    virtual int isRelateMenuEntry() { return 0; }
    virtual int getMenuEntryID() { return -1; }
    virtual int isWithToolBox() { return 0; }
    // The page's own tool box; null: the frame's.
    virtual CToolBox* allocToolBox() { return nullptr; }
    // What the result saving stores; the base has nothing (empty name, null).
    virtual CStoreOBJ_base* getSavingOBJ(char* name, size_t size);
    // Before the store writes: fills in the root client's OEM and
    // advanced-save blocks; 0 lets the save go on.
    virtual int saveResultBegin(CStoreOBJ_base* store, const char* name);
    virtual int saveResultEnd(CStoreOBJ_base*, const char*, int) { return 0; }

    int markDestroyErase(int flag);
    // Posts the close-page message for this page to the frame; 0.
    int closePage(int force);
    int continueClosePage(int force);
    // Abandons the close of this page and of the pages below it; 0.
    int clearClosePage();
    // Shows the close question (dialog IDD_UILIB_CLOSEPAGE, Yes/No) to this
    // page; -1 when it is open already, the page gives no title or text, or
    // it cannot be shown.
    int popCloseDialog();

private:
    int m_bEraseOnDestroy = 0;

public:
    // The frame's bar operations of the same names, when there is a frame; 0.
    int resetTopBar(int id);
    int resetToolBox(int id);
    int resetBottomBar(int id);
};
