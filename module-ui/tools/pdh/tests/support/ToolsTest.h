#pragma once
// The tools menus' tests: the framework's test frame making the four menus
// for their ids on the test's port and recording, instead of opening, the
// pages a menu asks for; and the menu flags as parameters of the test's own
// manager, planted into both ports' slots and set per case.

#include "module-ui/tools/pdh/BrennToolsMenus.h"
#include "module-ui/widgets/tests/support/PageFrame.h"

#include <string>

namespace toolstest {

using pagetest::SGoto;

class CToolsFrame : public pagetest::CRecordingFrame {
public:
    CMainPage* makePage(int pageId) override;
};

// Every flag a menu reads and the trials' switches, in both ports' slots, all
// false; a refusing rule on each trial's switch, off until asked.
class CFlagBoard : public pagetest::CFlagBoard {
public:
    CFlagBoard();
};

class ToolsFrame : public pagetest::PageFrame {
protected:
    void SetUp() override;
    // The menu through the frame's stack, alone on it.
    CBrennToolsMenu* Open(int menuId, int port = 0);
    // A press as the button sends it; the frame's turn follows.
    void Press(unsigned int id, unsigned int code = 0);
    // The error box's text, empty without one.
    std::string BoxText();

    CToolsFrame* m_frame = nullptr;
    CBrennToolsMenu* m_menu = nullptr;
};

}  // namespace toolstest
