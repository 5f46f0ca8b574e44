#pragma once
// The SDH/SONET menus' tests: the framework's test frame making both menus
// for their ids on the test's port and recording, instead of opening, the
// pages a menu asks for; and the menu flags as parameters of the test's own
// manager, planted into both ports' slots and set per case.

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"

#include <memory>
#include <string>
#include <vector>

namespace sdhmenutest {

// A page request as the frame received it.
struct SGoto {
    int pageId;
    const void* params;
    int size, keep, force, closeCount;
};

class CMenuFrame : public fwtest::CTestFrame {
public:
    CMainPage* allocMainPage(int pageId, void* params) override;
    int onGotoPage() override;
    int port = 0;
    // While set, a page request is recorded and dropped.
    bool record = false;
    std::vector<SGoto> gotos;
};

// Every flag a menu reads and the trials' switches, in both ports' slots, all
// false; a refusing rule on each trial's switch, off until asked.
class CFlagBoard {
public:
    CFlagBoard();
    ~CFlagBoard();
    CFlagBoard(const CFlagBoard&) = delete;
    CFlagBoard& operator=(const CFlagBoard&) = delete;

    void Set(CBoolParameter** flags, int port, bool value);
    // Every planted flag of the port to the value.
    void SetAll(int port, bool value);
    // The trial on this switch refuses (null: none refuses).
    void Refuse(CBoolParameter** trialSwitch);
    // Takes the flag's planted parameter out of the port's slot: not built.
    void Remove(CBoolParameter** flags, int port);
    // Every planted value, for "nothing was written".
    std::vector<bool> Values() const;
    CParamManager& Manager() { return m_manager; }

private:
    class CRefusal;
    struct SPlanted {
        CBoolParameter** slots;
        int port;
        std::unique_ptr<CBoolParameter> param;
        CBoolParameter* saved;
    };
    CParamManager m_manager{nullptr, nullptr};
    std::vector<SPlanted> m_planted;
    std::vector<std::unique_ptr<CRefusal>> m_refusals;
};

// The menu-button size of the platform shell, 240 x 80.
void SetMenuButtonSize();

class MenuFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The menu through the frame's stack, alone on it.
    CBrennSdhMenu* Open(int menuId, int port = 0);
    // A press as the button sends it; the frame's turn follows.
    void Press(unsigned int id, unsigned int code = 0);
    CDialog* Popup(int id = 0) { return m_frame->getPopupDialog(id); }
    // The error box's text and title, empty without one.
    std::string BoxText();
    std::string BoxTitle();
    void ClosePopups();
    std::vector<int> Stack();

    qvfb::test::CTempDir m_dir;
    CMenuFrame* m_frame = nullptr;
    CBrennSdhMenu* m_menu = nullptr;
    int m_savedTestMode = 0;
};

}  // namespace sdhmenutest
