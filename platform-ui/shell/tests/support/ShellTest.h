// The platform frame on a running kit for the shell's tests: a root of the
// test's own (pid files, marks, language files, the global-settings key),
// the daemons' stand-in on free loopback ports, and a frame that records the
// reports reaching it. The features' hooks are the tests' own (hooks()).
#pragma once

#include "client/KestaClient.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CTopBar.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/frame/KestaReportBar.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shelltest {

// What the tests' feature hooks answer and what they saw.
struct SHooks {
    // allocMainPage_<feature>: the first feature name that answers wins.
    std::function<CMainPage*(const std::string& feature, int pageId, void* param)> page;
    // The ext1 feature's tools and which names it accepts (id 0: refused).
    std::vector<std::string> ext1Tools;
    std::function<int(const std::string& name)> ext1Accept;
    // The conflict dialogs the neighbour makers return (null: none).
    std::function<CDialog*(int port, const unsigned char* v6, CWnd* owner)> conflict6;
    std::function<CDialog*(int port, CWnd* owner)> conflict4;
    int conflictPort = 0;
    // The port of the last dialog of a kind (null: conflictPort for both).
    std::function<int(int kind)> conflictPortOf;
    std::vector<std::string> seen;  // "command ext1 30131 0", "maintain bluetooth", ...
    // The root client's Bluetooth client, initialised (null: a recording one).
    std::function<CKestaClientOBJ_base*()> bthClient;
    // The root client's data-card client, initialised (null: a recording one).
    std::function<CKestaClientOBJ_base*()> gpsClient;
};
SHooks& hooks();

// A page that records what reaches it (maintain values, reports).
class CRecordPage : public CMainPage {
public:
    explicit CRecordPage(const char* name) : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)) {}
    int onTestReport(int type, int port, void* data, int size) override;
    int onMaintain(int code) override;
    int isNeedMaintain(int port, int type, int* value) override;
    int isBrowserPage() override { return browser; }

    std::vector<std::string> got;
    int browser = 0;
    int needMaintain = 0;
};

// A top or bottom bar that names the controls a report changes.
class CRecordBar : public CTopBar, public CKestaReportBar {
public:
    CRecordBar() : CTopBar("top bar") {}
    int isNeedUpTopText(int type, int) override;
    int isNeedUpTopIcons(int type, int port, int* ids) override;
    int resetContent(int id) override;

    std::vector<int> resets;
    std::vector<int> asked;
};

// A client object that records the reports it is given: "type port size".
class CRecordClient : public CKestaClientOBJ_base {
public:
    CRecordClient() : CKestaClientOBJ_base(0) {}
    int addDataReport(int port, int type, const void*, int size) override;
    std::vector<std::string> got;
};

// The root client with recording Bluetooth and data-card clients.
class CTestRootClient : public CKestaClient {
public:
    int onInitBthOBJs() override;
    int onInitDataGPSOBJs() override;
    CRecordClient* bth() { return static_cast<CRecordClient*>(m_pBthClient); }
    CRecordClient* gps() { return static_cast<CRecordClient*>(m_pDataGPSClient); }
    // A test's own network client of a port, before the features' factories.
    std::function<CKestaNetClient*(int port)> netClients;
    CKestaNetClient* allocNetClientOBJ(int port) override
    {
        if (CKestaNetClient* own = netClients ? netClients(port) : nullptr)
            return own;
        return CKestaClient::allocNetClientOBJ(port);
    }
};

class CTestShellFrame : public CKestaMainFrame {
public:
    using CKestaMainFrame::CKestaMainFrame;
    int isWithModule() override { return withModule; }
    int onTestReport(int type, int port, void* data, int size) override;
    int onTestCommand(int command, UICOMMAND_MSG_LPARAM* record) override;
    CTopBar* allocTopBar() override;
    CMainPage* allocMainPage(int pageId, void* params) override;
    void safeHalt() override { ++halted; }
    CKestaClient* allocClientOBJ() override { return new CTestRootClient; }
    int onReceiveIPC(int wait) override;
    int isWithTopMenu(int menuId) override
    {
        return topMenus ? topMenus(menuId) : CKestaMainFrame::isWithTopMenu(menuId);
    }
    int installMenu_SubEntries(int menuId, int index) override
    {
        subEntries.push_back({menuId, index});
        return CKestaMainFrame::installMenu_SubEntries(menuId, index);
    }
    int isWithEnglishUnitType() override { return englishUnits; }
    int switchLanguage(const char* language) override;
    int onRecreateChild(int deleteAll) override;
    int onKeyDown(int scancode, unsigned int keyFlags) override
    {
        keys.push_back(scancode);
        return CKestaMainFrame::onKeyDown(scancode, keyFlags);
    }
    int saveResultBegin(CStoreOBJ_base* store, const char* name) override
    {
        saveHooks.push_back(std::string("frame begin ") + (name ? name : ""));
        return CKestaMainFrame::saveResultBegin(store, name);
    }
    int saveResultEnd(CStoreOBJ_base* store, const char* name, int ok) override
    {
        saveHooks.push_back(std::string("frame end ") + (name ? name : "") + " " + std::to_string(ok));
        return CKestaMainFrame::saveResultEnd(store, name, ok);
    }
    int result2Memory(int type, int port, const void*, int size) override
    {
        replayed.push_back(std::to_string(type) + " " + std::to_string(port) + " " + std::to_string(size));
        return 0;
    }

    int halted = 0;
    std::vector<int> keys;               // the keys that reached onKeyDown
    std::vector<std::string> saveHooks;  // "frame begin NAME", "frame end NAME OK"
    std::vector<std::string> replayed;   // results handed back from the cache: "type port size"
    // Whether the upkeep may open the boot page. Off, a test's page stays:
    // once the frame's second turns, the boot page would close it.
    bool seqPages = false;
    int isAbleLoadKestaSetting() override { return seqPages ? CKestaMainFrame::isAbleLoadKestaSetting() : 0; }
    int englishUnits = 0;
    std::vector<std::string> languages;  // the codes asked of switchLanguage
    int recreated = 0;
    // Run at each receive step (a modal loop's too) before the frame's own.
    std::function<void()> onStep;

    int withModule = 0;
    // 0 no top bar, 1 the recording bar, 2 the platform's own.
    int withBar = 0;
    CRecordBar* bar = nullptr;
    // The top menus a test gives the frame, and the sub-entry calls made.
    std::function<int(int)> topMenus;
    std::vector<std::pair<int, int>> subEntries;
    std::vector<std::string> reports;  // "type port size"
    // Every test command sent through the frame, byte for byte.
    struct SCommand {
        int command;
        int port;
        CWnd* sender;
        std::vector<uint8_t> bytes;
    };
    std::vector<SCommand> commands;
    // Pages by id made before the frame's own factory is asked.
    std::function<CMainPage*(int pageId, void* params)> pages;
};

// A root folder of the test, made the process's root prefix.
class CShellRoot {
public:
    CShellRoot();
    ~CShellRoot();
    const std::string& path() const { return m_dir.Path(); }
    std::string file(const std::string& rel) const { return m_dir.Path() + rel; }
    // Writes a file below the root (its folders made).
    void put(const std::string& rel, const std::string& text) const;
    std::string read(const std::string& rel) const;

private:
    qvfb::test::CTempDir m_dir;
};

// The frame with its window on the dummy engines, the stand-in running.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Before SetUp's frame: a test's own preparation of the root.
    virtual void prepare() {}
    void openFrame();
    void closeFrame();
    // Receive steps until the frame has `count` reports, at most 5 s.
    bool receive(size_t count);
    // Dispatches the queue.
    void pump() { kit_test_pump(); }
    // Runs the queue until no page request is pending.
    void settle();
    // A unit to the frame's socket from the engine daemon ("send" of the stand-in).
    std::string send(const std::string& line) { return m_daemons->Command(line); }
    uint32_t cookieOf(CWnd* w) const { return w->getReplyToken(); }
    // Bytes from the engine daemon's socket to the frame's.
    void raw(const std::vector<uint8_t>& bytes);
    // A window's client area in screen coordinates (empty for none).
    static RECT clientOnScreen(CWnd* w);

    // On a frame buffer of the test's own instead of the dummy engines.
    bool m_onScreen = false;
    std::unique_ptr<guitest::CKitSession> m_kit;
    std::unique_ptr<guitest::CScreenSession> m_screen;
    CShellRoot m_root;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> m_daemons;
    // The stand-in's scenario lines, set before SetUp.
    std::vector<std::string> m_scenario;
    CTestShellFrame* m_frame = nullptr;
    int m_withBar = 0;
    int m_withModule = 0;
    bool m_seqPages = false;
};

// Little-endian words as payload bytes.
std::vector<uint8_t> words(const std::vector<int32_t>& w);

}  // namespace shelltest
