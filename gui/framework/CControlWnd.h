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

    // ---- what the wrappers of the own controls share ----
    // An image of the resource folder owned by this object; null, with
    // nothing kept for it, when there is no name or it does not load.
    BITMAP* loadImage(const char* name);
    // Sets the caption when the text differs: 1 set, 0 unchanged, -1 for a
    // null text, no window, or a caption that cannot be read or set.
    int replaceCaption(const char* text);
    // replaceCaption, and a repaint when the caption changed: queued with
    // erase, or at once (erasing unless transparent); 0, or -1 as
    // replaceCaption.
    int updateCaption(const char* text, bool queued);
    // Sends the parent object MSG_COMMAND (id, code) with the sender's
    // window (-1 without sender); -1 without parent or window.
    int sendCommandToParent(unsigned int id, unsigned int code, CWnd* sender);
    // An int the control writes through the pointer in lParam (or wParam),
    // stored into *value on success; -1 without window or when the control
    // refuses.
    int queryInt(int message, int* value, bool pointerInWParam = false);

    char m_szClassName[32] = "";
    DWORD_PTR m_dwAddData = 0;  // the control's additional data at creation
};
