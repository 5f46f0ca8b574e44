// Window objects on a running kit: the framework's procedure installed, the
// UI scheme filled with this instrument's values (images from the build's
// generated resources), and test objects whose hooks a test sets.
#pragma once

#include "gui/framework/CBitMap.h"
#include "gui/framework/CControlWnd.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainWindow.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fwtest {

// The scheme's resource folder for the generated images.
constexpr const char* kResFolder = GUI_TEST_RES_DIR "/res";

// Procedure, scheme and globals of the dispatch, set and put back.
void useFramework();
void leaveFramework();

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_kit.ok());
        useFramework();
    }
    void TearDown() override { leaveFramework(); }

    guitest::CKitSession m_kit;
};

// What the test objects record, in order: "<name>:<what>".
std::vector<std::string>& calls();

// A control of a kit class (the stock "static" unless told otherwise).
class CTestCtrl : public CControlWnd {
public:
    explicit CTestCtrl(const char* name = "ctrl", const char* kitClass = "static");
    int isReadOnly() override { return readOnly; }
    int isStorageBox() override { return storage; }
    int isKeyLocked(int) override { return keyLocked; }
    int setReadOnly(int on, int children) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    int onKeyDown(int scancode, unsigned int keyFlags) override;

    int readOnly = 0, storage = 0, keyLocked = 0;
    std::function<void(CWnd*)> makeChildren;  // run by onCreateChild
    std::function<void(CDC*)> paint;          // run by onPaint instead of the kit's
};

// A main window object.
class CTestMain : public CMainWindow {
public:
    explicit CTestMain(const char* name = "main", int count = 0, const _QUOR_CTRLDATA* table = nullptr);
    int isReadOnly() override { return readOnly; }
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int onGetFocusRect(RECT* rc) override;
    int onGetMoveLeftRect(const RECT* current, RECT* result) override;
    int onGetMoveRightRect(const RECT* current, RECT* result) override;
    int onSetFocusRect(RECT* rc) override;

    int readOnly = 0;
    std::function<void(CWnd*)> makeChildren;
    std::function<void(CDC*)> paint;
    std::vector<std::pair<int, int>> answers;  // (message, result) taken instead of the kit
    int focusRectFound = 1, moveFound = 1;
};

// A main window that records the commands and the misc messages it gets.
class CCommandMain : public CTestMain {
public:
    struct SCommand {
        unsigned int id, code;
        CWnd* sender;
        bool operator==(const SCommand& o) const { return id == o.id && code == o.code && sender == o.sender; }
    };
    explicit CCommandMain(const char* name = "main") : CTestMain(name) {}
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;

    std::vector<SCommand> commands;
    std::vector<std::pair<int, LPARAM>> misc;  // messages from 0xF000 up
};

// The framework over the frame-buffer program's screen, with a visible
// recording main window over all of it.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    guitest::CShot shot();
    // Sends an input line and dispatches until `message` was delivered for it.
    bool input(const std::string& line, int message) { return m_screen.input(line, message); }
    bool tap(int x, int y) { return input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP); }

    guitest::CScreenSession m_screen{2, 400, 240};
    CCommandMain* m_main = nullptr;
};

// A new visible child of `parent` (created, or null).
CTestCtrl* addChild(CWnd* parent, const char* name, int id, RECT rc, DWORD style = WS_VISIBLE);

}  // namespace fwtest
