// The demo's pages of tabs: Settings, with a tool box, which asks before it
// closes, and Results. A label below the tabs names the current tab.
#pragma once

#include "gui/framework/CMainPage.h"

class CDemoTabsPage : public CMainPage {
public:
    static constexpr int SETTINGS_ID = 110;
    static constexpr int RESULTS_ID = 111;

    explicit CDemoTabsPage(int pageId);
    int onCreateChild() override;
    int onInitChild() override;
    int onTabChangeNotify(int id, int index) override;
    int getTopText(char* buf, size_t size) override;
    int isWithToolBox() override { return m_settings; }
    CToolBox* allocToolBox() override;
    // Settings closes only after a Yes to its question (or when forced).
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int onPopupClosed(int id, int result) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

private:
    void showTab();

    int m_settings;
    int m_confirmed = 0;
};
