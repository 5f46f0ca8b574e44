// CKestaFS_Capture: starts and stops the capture program and saves its
// picture: Capture checks the device first, Stop and Save end the capture,
// and so does the tab going away. Field 3000 tells what a save did.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaFS_Capture : public CTabControl {
public:
    enum { IDC_STATUS = 3000 };

    CKestaFS_Capture(const char* name, CWnd* owner);
    ~CKestaFS_Capture() override;
    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int) override { return 0; }
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // Kills the capture program this process started, if any, and reaps it.
    static void stopCapture();
    // Its process id, or -1.
    static int capturePid();

private:
    void save();
};
