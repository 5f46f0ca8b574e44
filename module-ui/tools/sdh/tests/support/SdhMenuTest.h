#pragma once
// The SDH/SONET menus' tests: the framework's test frame making both menus
// for their ids on the test's port and recording, instead of opening, the
// pages a menu asks for; and the menu flags as parameters of the test's own
// manager, planted into both ports' slots and set per case.

#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"
#include "module-ui/widgets/tests/support/PageFrame.h"

#include <string>

namespace sdhmenutest {

using pagetest::SGoto;

class CMenuFrame : public pagetest::CRecordingFrame {
public:
    CMainPage* makePage(int pageId) override;
};

// Every flag a menu reads and the trials' switches, in both ports' slots, all
// false; a refusing rule on each trial's switch, off until asked.
class CFlagBoard : public pagetest::CFlagBoard {
public:
    CFlagBoard();
};

// The menu-button size of the platform shell, 240 x 80.
void SetMenuButtonSize();

class MenuFrame : public pagetest::PageFrame {
protected:
    void SetUp() override;
    // The menu through the frame's stack, alone on it.
    CBrennSdhMenu* Open(int menuId, int port = 0);
    // A press as the button sends it; the frame's turn follows.
    void Press(unsigned int id, unsigned int code = 0);
    // The error box's text and title, empty without one.
    std::string BoxText();
    std::string BoxTitle();

    CMenuFrame* m_frame = nullptr;
    CBrennSdhMenu* m_menu = nullptr;
};

}  // namespace sdhmenutest
