#pragma once
// The setup page's tests: the framework's test frame over the generic and
// section blocks of one instance (the real engine's parameters, rules and
// autos), the frame making the setup page for 41111 on the page's port, and
// the lookups the tests share. SetupScreen does the same on the frame-buffer
// program's screen, for taps and screenshots.

#include "engine/blocks/section/tests/support/SohTxTestSupport.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/setup/CBrennSetupPage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGeneralSetup;
class CGuiObject;
class CParameter;

namespace setuptest {

// The names an enumerated drop-down row offers, in list order; none for
// another kind of row or an empty slot.
std::vector<std::string> ChoiceNames(const CGuiObject* row);
// Types a text into an edit row as the keyboard's apply leaves it.
void TypeText(CGuiObject* row, const char* text);
// The line a parameter saves for group 0.
std::string SavedLine(CParameter* p);

// The frame's page for an id: the setup page for 41111 (made by `make` when
// set, for a subclass), a test page otherwise.
class CSetupFrame : public fwtest::CTestFrame {
public:
    CMainPage* allocMainPage(int pageId, void* params) override;
    std::function<CBrennSetupPage*()> make;
};

// What both fixtures share once the frame is open.
class CSetupSession {
public:
    bool Begin(const std::string& infoTop);
    void End();
    // The setup page through the frame's stack, as the home page's button opens it.
    CBrennSetupPage* Open();
    CBrennSetupPage* Page();
    CDialog* Popup(int id) { return m_frame->getPopupDialog(id); }
    // The information box's text, empty without one.
    std::string InfoText(int id = CBrennSetupPage::INFO_DIALOG_ID);
    void ClosePopups();
    int CurrentTab();
    // The rows of the General sheet that have a window, by slot.
    std::vector<int> ShownRows();
    bool Write(const std::function<void()>& writes) { return m_engine->Write(writes); }
    std::vector<std::string> Messages() { return m_engine->Generic().Messages(); }

    std::unique_ptr<sohtxtest::CSohTxEngine> m_engine;
    CSetupFrame* m_frame = nullptr;
};

class SetupFrame : public fwtest::FrameworkTest, public CSetupSession {
protected:
    void SetUp() override;
    void TearDown() override;
    qvfb::test::CTempDir m_dir;
};

class SetupScreen : public ::testing::Test, public CSetupSession {
protected:
    void SetUp() override;
    void TearDown() override;
    guitest::CShot Shot();
    // A tap on the screen, dispatched until its release was delivered.
    bool Tap(int x, int y);
    // The screen centre of the page's tab with this id.
    bool TabCentre(int tabId, int* x, int* y);

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
};

}  // namespace setuptest
