// CControlWnd: the base of every control object; its window is a child window
// of a kit control class that the wrapper names.
#pragma once

#include "gui/framework/CWnd.h"

class CControlWnd : public CWnd {
public:
    CControlWnd(const char* name, int count = 0, const _QUOR_CTRLDATA* table = nullptr);
    ~CControlWnd() override;

    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int destroyWindow(int flag) override;
    int isControl() override { return 1; }

    const char* getClassName() const { return m_szClassName; }

protected:
    // Wrappers store their kit class (at most 31 characters) in their constructor.
    void setClassName(const char* name);

    char m_szClassName[32] = "";
    DWORD_PTR m_dwAddData = 0;  // the control's additional data at creation
};
