// The demo's edit page: edit boxes of several kinds (text, IPv4, number,
// password) whose tap opens the soft-keyboard dialog, a label with the last
// text taken, and a tab page whose sub-page spin box pages its content.
#pragma once

#include "gui/framework/CMainPage.h"

class CDemoEditPage : public CMainPage {
public:
    static constexpr int PAGE_ID = 103;

    CDemoEditPage();
    int isWithMenuEntry() override { return 0; }
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};
