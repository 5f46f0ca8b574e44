// CKestaFiberScopePage: page 31202, the USB fiber inspection microscope.
// Tabs Setup, Capture and Captured Files (only the tab in front has its
// window); the drivers are loaded on the first entry to Capture in a visit
// and unloaded when the page goes; the tool box's commands go to the tab
// that handles them.
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaFiberScopePage : public CMainPage {
public:
    enum { TAB_SETUP = 2000, TAB_CAPTURE, TAB_FILES };
    enum { IDC_SETUP = 101, IDC_CAPTURE, IDC_FILES };

    explicit CKestaFiberScopePage(const char* name);
    ~CKestaFiberScopePage() override;

    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    int getTopNavigationText(char* text, size_t size) override;
    int getMenuEntryID() override { return 31104; }
    int isRelateMenuEntry() override { return 1; }
    int onMaintain(int) override { return 0; }
    int onCreateChild() override;
    int onTabChangeNotify(int newTab, int index) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onPopupClosed(int id, int code) override;

    // ---- in slot order ----
    virtual int createSetupUI(int id);
    virtual int createCaptureUI(int id);
    virtual int createFilesUI(int id);

    int isDriversLoaded() const { return m_iDriversLoaded; }

private:
    int createTab(CTabControl* tab, int id);
    int m_iDriversLoaded = 0;
};
