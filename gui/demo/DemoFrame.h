// The demo's frame: the program's frame window over the screen with its
// drawing and controls, the page of the own controls over it, and four
// non-modal dialogs (each size class, frame style and caption colour), a
// notice that closes itself and a modal dialog over them, which the page's
// Dialogs button opens; or (showMenu) the side menu with its flashing LED
// menu and a notice with a time-out; or (showFrame) the whole frame: top and
// bottom bars, the side menu, two pages of tabs, the tool box of the one that
// asks for it and a notice with a time-out. Its IPC step
// waits on a descriptor that the signal handler writes to.
#pragma once

#include "gui/framework/CMainFrame.h"

#include <string>

class CDemoFrame : public CMainFrame {
public:
    // `wakeFd`: readable once the program is to end. `shot`: where the screen
    // is saved once the page has run for 1.5 s (with `dialogs`: no page, the
    // dialogs at once, saved once the modal one is up); `once`: end after that.
    // `form`: the form page first.
    CDemoFrame(int appindex, const std::string& rootPrefix, const std::string& shot, bool once, bool dialogs, bool form,
               int wakeFd);
    ~CDemoFrame() override;
    // Before the window: the menu screen instead of the page.
    void showMenu();
    // Before the window: the whole frame instead of the page.
    void showFrame();

    int init(const char* arg) override;
    int onCreateChild() override;
    int onApp_ShowApp() override;
    int onWndSpecExec() override;
    int onReceiveIPC(int wait) override;
    int onPaint(CDC* dc) override;
    CMainPage* allocMainPage(int pageId, void* params) override;
    int onMenuEntry(int id) override;
    int onRunningTimer() override;
    CTopBar* allocTopBar() override;
    CMenuEntry* allocMenuEntry() override;
    CBottomBar* allocBottomBar() override;
    int installMenuEntries() override;
    // The bars' buttons: close the top page, show the notice.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // 0 when the screenshot was written (or not asked for yet), 1 on failure.
    int result() const { return m_result; }

private:
    void saveShot();
    void showNotice();

    int m_appindex;
    std::string m_rootPrefix;
    std::string m_shot;
    bool m_once;
    bool m_dialogs;
    bool m_form;
    bool m_menu = false;
    bool m_whole = false;
    int m_wakeFd;
    int m_ticks = 0;
    BITMAP* m_button = nullptr;
    int m_modalSteps = 0;
    bool m_shotTaken = false;
    int m_result = 0;
};
