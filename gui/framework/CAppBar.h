// CAppBar: the application bar at the top left, shown when other GUI
// programs share the screen: one button per application in equal shares of
// its width, and the current application's index (1 and up; 0 for none).
#pragma once

#include "gui/framework/CToolContainer.h"

class CAppBar : public CToolContainer {
public:
    explicit CAppBar(const char* name);

    int createTools() override;

    // ---- the application bar's own operations, in slot order ----
    // Non-zero refuses the change; the base allows it.
    virtual int onSetCurAppIndex(int index, int old);
    virtual int getAppNumber();
    // The button of application k (1 and up), or null for none; may change
    // the proposed id, styles and rectangle.
    virtual CWnd* allocAppButton(int k, int* id, DWORD* style, DWORD* exStyle, RECT* rc);

    // *index is 0 first; -1 when the current index is not 1 to getAppNumber.
    int getCurAppIndex(int* index);
    // -1 when onSetCurAppIndex refuses; a negative index is stored as 0.
    int setCurAppIndex(int index);

private:
    int m_iCurAppIndex = 0;
};
