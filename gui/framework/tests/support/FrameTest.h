// A frame on a running kit for the frame, page and dialog tests: a frame
// subclass whose IPC step waits on an injected clock (as the platform frame
// waits for reports), pages and dialogs that record what happens to them, and
// the dialog-information file in a folder of the test's own.
#pragma once

#include "gui/framework/CDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/tests/support/FrameworkTest.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fwtest {

// The clock the frame reads while a test runs: microseconds since an epoch of
// the test's choosing.
struct FakeClock {
    static int64_t now;  // microseconds
    static void install(int64_t start);
    static void uninstall();
    static void advance(int64_t us) { now += us; }
};

class CTestFrame : public CMainFrame {
public:
    CTestFrame() : CMainFrame("test frame") {}
    // Fills the scheme, as the platform frame does before its window.
    int init(const char* arg) override;
    int onReceiveIPC(int wait) override;
    int onRunningTimer() override;
    int onMaintainApp() override;
    // Counts the frame's page steps (its own maintenance calls) in pageSteps.
    int onMaintain(int code) override;
    int onTestCommand(int command, UICOMMAND_MSG_LPARAM* record) override;
    int onSaveResult(int saveType, const char* name) override;
    int onMenuEntry(int id) override;
    int isNeedSaveSetting() override { return needSave; }
    int isSettingSaved() override { return saved; }
    int execClose() override;
    void safeHalt() override;
    CMainPage* allocMainPage(int pageId, void* params) override;
    // Records "erase l t r b" for each background erase of the frame.
    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;

    // What happened, in order: "tick", "ipc <wait>", "maintain", "command ...", ...
    std::vector<std::string> events;
    // The "erase l t r b" events among them.
    std::vector<std::string> erases() const;
    // Run by each IPC step instead of waiting `wait` microseconds on the clock.
    std::function<void(int wait)> ipc;
    // Makes the page of a goto request; null: a CTestPage named "page<id>".
    std::function<CMainPage*(int pageId, void* params)> pages;
    int needSave = 0, saved = 1;
    int pageSteps = 0;
    UICOMMAND_MSG_LPARAM lastCommand{};
};

// A page that records its close question and its deletion in calls():
// "<name>:close?" and "<name>:deleted".
class CTestPage : public CMainPage {
public:
    explicit CTestPage(const char* name, const char* kitClass = "static")
        : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
    {
        setClassName(kitClass);
    }
    // Real pages, tab controls of the kit: made of tabs, or of a control table.
    CTestPage(const char* name, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs) : CMainPage(name, tabNumber, tabs)
    {
    }
    CTestPage(const char* name, int count, const _QUOR_CTRLDATA* table) : CMainPage(name, count, table) {}
    ~CTestPage() override;
    int isAbleClose(int force) override;
    int isWithMenuEntry() override { return withMenuEntry; }
    int isWithToolBox() override { return withToolBox; }
    int isRelateMenuEntry() override { return relateMenuEntry; }
    int onMaintain(int code) override;

    int ableClose = 1, withMenuEntry = 1, withToolBox = 0, relateMenuEntry = 0;
};

// A window that records the popup notifications it receives in calls():
// "<name>:opening <id>", "opened <id>", "closing <id> <result>", "closed <id> <result>".
class COwner : public CTestMain {
public:
    explicit COwner(const char* name = "owner") : CTestMain(name) {}
    int onPopupOpening(unsigned int id) override;
    int onPopupOpened(int id, CWnd* popup) override;
    int onPopupClosing(int id, int result, CWnd* popup) override;
    int onPopupClosed(int id, int result) override;
};

// A dialog whose creation can be made to fail.
class CTestDialog : public CDialog {
public:
    explicit CTestDialog(CWnd* owner, const char* name = "dialog") : CDialog(name, 0, nullptr, owner) {}
    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int refuseCreate = 0;
};

// The lines of the dialog-information file, or empty when there is none.
std::vector<std::string> readDialogInfo(const std::string& top, int appindex);

// A windowed test frame over the kit's screen, with the framework installed,
// the injected clock and the dialog-information file under `infoTop`; and
// its removal. `frame`: a test frame of the caller's own kind to open.
CTestFrame* openFrame(const std::string& infoTop, CTestFrame* frame = nullptr);
void closeFrame(CTestFrame* frame);

// The kit, the framework and a windowed test frame over the kit's screen.
class FrameTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // One main-loop step with the frame's quit flag.
    int step();
    // Dispatches the queue (the frame's steps do this in the program).
    void pump() { kit_test_pump(); }
    std::vector<std::string> dialogInfo() { return readDialogInfo(m_dir.Path(), 0); }

    qvfb::test::CTempDir m_dir;
    CTestFrame* m_frame = nullptr;
    int m_quit = 0;
};

}  // namespace fwtest
