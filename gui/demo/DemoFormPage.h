// The demo's form page: a combo box paging through 20 items with delete and
// save rows (a choice becomes current and is named in the label below it), a
// turning progress clock and a track bar whose position the label beside it
// shows.
#pragma once

#include "gui/framework/CMainPage.h"

class CDemoFormPage : public CMainPage {
public:
    static constexpr int PAGE_ID = 102;

    CDemoFormPage();
    int isWithMenuEntry() override { return 0; }
    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};
