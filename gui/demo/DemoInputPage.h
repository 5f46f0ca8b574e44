// The demo's page of tabs and keyboards: a keyboard of each family (text,
// IPv4, compact, small) in the dark style, one shown at a time as a tab
// control chooses, tab controls with plain and compact rows of many tabs,
// and a label with the text of the last accepted Apply.
#pragma once

#include "gui/framework/CMainPage.h"

class CDemoInputPage : public CMainPage {
public:
    static constexpr int PAGE_ID = 101;

    CDemoInputPage();
    int isWithMenuEntry() override { return 0; }
    int onCreateChild() override;
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;

private:
    void showChosenKeyboard();

    HWND m_chooser = HWND_INVALID;
    int m_shown = -1;
};
