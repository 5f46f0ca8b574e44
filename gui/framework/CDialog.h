// Dialogs: main windows of their own, shown over the frame. What the window
// objects reach of them so far: ending a popup dialog.
#pragma once

#include "gui/framework/CMainWindow.h"

class CDialog : public CMainWindow {
public:
    // Ends the dialog with the result; 0.
    static int closeDialog(CDialog* dialog, int result, int sync);
};
