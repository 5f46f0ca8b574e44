// CBrennMainFrame: the main frame of ostrum, the platform frame specialised
// for the test module. It owns the engine's notification hooks to the frame
// and the LED panel state, hands each port's coupler to the Signal tab,
// drives the module's part of the page sequence (init page, home page, exit
// page) and the module step of the once-a-second upkeep (event stores, LEDs,
// the top bar's alarm icon, a lost module link, the optical high-power
// warning), owns each port's event stores, keeps the trigger state of each
// port for the top text, and relays refresh requests to the windows.
#pragma once

#include "module-ui/widgets/BrennBusyPopup.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <cstdint>
#include <vector>

class CBaseSaveMsgBox;
class CBrennLed;
class CDialog;
class CEventStore;
class CExecutable;
class CGuiRemoteUpdate;
class CGuiStatusClient;
class CPopwndStack;

// The block handed to the init and exit pages: the flag they set.
struct SBrennSeqPageParam {
    int32_t* flag;
    int32_t zero;
};

class CBrennMainFrame : public CKestaMainFrame, public IBrennEventStores {
public:
    // moduleName "2g5"; the platform engine daemon's address (host order) and port.
    CBrennMainFrame(const char* moduleName, const uint32_t* engineAddr, int enginePort, int instances);
    // Takes the Signal tab's copiers away, deletes the hooks, the LED panel
    // and the engine object (threads stopped, outputs safe), then the
    // platform frame goes.
    ~CBrennMainFrame() override;

    int onTestReport(int type, int port, void* data, int size) override;
    int onMaintain(int flag) override;
    int onKeyDown(int scancode, unsigned int keyFlags) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int init(const char* arg) override;
    int getTopText(char* buf, size_t size) override;
    CMainPage* allocMainPage(int pageId, void* params) override;
    CBottomBar* allocBottomBar() override;
    int isWithModule() override { return 1; }
    int getTestModeName(char* buf, size_t size) override;
    CKestaClient* allocClientOBJ() override;
    int onMaintainModApp() override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;
    int onPopupClosed(int popupId, int result) override;
    int onSaveResult(int type, const char* name) override;
    // A popup whose worker still runs loses its window and is deleted once
    // the worker has ended.
    int onDeletePopDialog(HWND hDialog) override;
    CTopBar* allocTopBar() override;
    CToolBox* allocToolBox() override;

    // ---- page stacks, one per port (stack number port + 1) ----
    int initPopwndStack() override;
    int releasePopwndStack() override;
    // 0 or less the active stack, 1 or 2 a port's; else null.
    CPopwndStack* getPageStack(int stackNo) override;
    // Shows stack 1 or 2; 0, or -1 for another number or a missing stack.
    virtual int switchPopwndStack(int stackNo);
    // Opens a page on a stack that is not shown; 0, or -1.
    int inactiveStackGotoPage(int stackNo, int pageId, int force, int closeCount);

    // ---- the module menu ----
    CMenuEntry* allocMenuEntry() override;
    int isWithTopMenu(int menuId) override;
    virtual int isWithButton(int id);
    int installMenuEntries() override;
    int installMenu_SubEntries(int topMenuId, int topIndex) override;
    // Opens the LED menu.
    void SwitchToLEDs();
    // The platform's step, then the LED menu again when no top menu is open.
    int resetMenuEntry() override;

    // ---- commands ----
    virtual int onFireStart();
    virtual int FireStartAll();

    // "brenn", the prefix of the module's string tables; nothing for null. 0.
    virtual int getStrTablePref(char* buf, size_t size);
    // The refresh after a remote command line: to the current page, and the
    // bottom bar is reset. The post's result, 0 without a page.
    virtual int RemoteUpdate();
    // The module's pages for a port; ids it does not know go to the platform.
    virtual CMainPage* allocMainPage_port(int port, int pageId, void* params);

    // ">Stopped...", ">Waiting..", ">Running..." for the current port's
    // status 0, 1, 2 or 3 (">Running..." while the test is stopped and the
    // port's jitter measurement runs); nothing for other values. 1.
    int getPortStatusText(char* buf, size_t size);
    int maintainLEDs();
    // ClearHistory(0) of the current port's results.
    int clearHistory();

    int getInstances() const { return m_nInstances; }
    bool isDualMode() const { return m_nInstances == 2; }
    int getPortStatus(int port) const { return port == 1 ? m_iPortStatus[1] : m_iPortStatus[0]; }
    CBrennLed* getLedPanel() const { return m_pLed; }
    // The event stores of an instance (null for an instance that is not there).
    CEventStore* getEventStore(int port) const override { return storeOf(m_pEventStore, port); }
    CEventStore* getByteCapStore(int port) const override { return storeOf(m_pByteCapStore, port); }
    CEventStore* getOpticalPowerStore(int port) const override { return storeOf(m_pOpticalPowerStore, port); }
    // The three stores of the port pull their waiting events.
    void updateEventStores(int port) override;
    // The port the commands and new pages are for.
    static int currentPort();

    static constexpr int PAGE_INIT = 41101;
    static constexpr int PAGE_EXIT_MODULE = 41103;
    static constexpr int PAGE_HOME_ADVANCED = 41157;
    static constexpr int IDD_HIGHPOWER = 40002;
    // Command ids of the status clients of port 1 and port 2.
    static constexpr unsigned int ID_STATUS_PORT1 = 41606;
    static constexpr unsigned int ID_STATUS_PORT2 = 41607;
    static constexpr int MSG_FIRE_START = 61375;
    static constexpr int PAGE_RESULTS = 41113;
    static constexpr int PAGE_INJECTION = 41115;

private:
    void makeHooks(int instance);
    // gotoPage keeping the stack, closing count pages (none below 0).
    void jumpTo(int pageId, int closeCount);
    // The jump to the results page after a start on the shown stack.
    void jumpAfterStart(bool startAll);
    void jumpOnOtherStack(int port);
    bool measuring(int port) const;
    bool pageOnStack(int pageId);
    void measurementRunningBox();
    // Fires the start of port's test; on a lost module link shows "Module
    // link lost" instead. Whether the test was started.
    bool startTest(int port);
    void laserWrite(bool on);
    // Step 4.1 of the upkeep's optical high-power check.
    void maintainHighPower();
    // "Module link lost" in an error box, once, when the upkeep finds it.
    void maintainModuleLink();
    // Deletes the kept boxes whose workers have ended.
    void deleteEndedWorkerBoxes();
    // "Saved as html-files/bert/NAME.html", or "Save failed" and why.
    void tellSaved(const CBaseSaveMsgBox& box);
    int postRefresh(CWnd* target);
    static CEventStore* storeOf(CEventStore* const (&stores)[2], int port)
    {
        return port == 0 || port == 1 ? stores[port] : nullptr;
    }

    int m_nInstances;
    int m_iPortStatus[2] = {0, 0};
    bool m_bLinkLostTold = false;
    CEventStore* m_pEventStore[2] = {nullptr, nullptr};
    CEventStore* m_pByteCapStore[2] = {nullptr, nullptr};
    CEventStore* m_pOpticalPowerStore[2] = {nullptr, nullptr};
    CBrennLed* m_pLed = nullptr;
    CGuiRemoteUpdate* m_pRemoteUpdate = nullptr;
    std::vector<CGuiStatusClient*> m_statusClients;
    std::vector<CExecutable*> m_executables;
    CPopwndStack* m_pStacks[2] = {nullptr, nullptr};
    CPopwndStack* m_pActiveStack = nullptr;
    // Boxes not shown, or closed while their workers ran: deleted after them.
    std::vector<CDialog*> m_workerBoxes;
    // Those of them never shown: their end is told in a box of its own.
    std::vector<const CBaseSaveMsgBox*> m_quietSaves;
};
