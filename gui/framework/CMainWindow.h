// CMainWindow: the base of top-level windows (the frame and the dialogs), all
// hosted by the desktop.
#pragma once

#include "gui/framework/CWnd.h"

class CMainWindow : public CWnd {
public:
    CMainWindow(const char* name, int count = 0, const _QUOR_CTRLDATA* table = nullptr);
    ~CMainWindow() override;

    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int destroyWindow(int flag) override;
    int getID() override { return m_iWndID; }
    int isMainWindow() override { return 1; }
    // Arrow keys without modifiers move the focus first, then the key goes on.
    int onKeyDown(int scancode, unsigned int keyFlags) override;
    // Closes the window; the object stays for its owner to delete.
    int onClose() override;

protected:
    int m_iWndID = -1;
};
