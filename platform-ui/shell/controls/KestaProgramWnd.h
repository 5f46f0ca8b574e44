// CKestaProgramWnd: the base of the controls an outside program draws into
// (the browser, the capture and result managers). The program takes the
// input over the control, so every input message (1 to 31) and the mouse
// moves go on as the window's own instead of to the control.
#pragma once

#include "gui/framework/CStatic.h"

class CKestaProgramWnd : public CStatic {
public:
    using CStatic::CStatic;

    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    virtual int onMouseMove(WPARAM flags, int x, int y);
    virtual int onMiscInput(int message, WPARAM wParam, LPARAM lParam);
};
