// CKestaIPTVTestPage (page 31204, port 1002): the IPTV page. It does no
// transport-stream work itself: an outside analyser (also the channel
// probe) and an outside viewer do, started and stopped here; the analyser
// reports back as units 20400 and 20401 addressed to the page. The page
// keeps the channel tables, prepares the port's device while it is open, and
// hands the frame's result saving to its current tab.
//
// The network and IPTV clients are the root client's and outlive the page.
// User-interface thread only.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "platform-ui/iptv/KestaIptvTables.h"

#include <string>
#include <sys/types.h>

class CKestaIPTVTest_Base;
class CKestaNetClient;
class CKestaNetTestClient_iptv;

class CKestaIPTVTestPage : public CMainPage {
public:
    static constexpr int PAGE_ID = 31204;
    static constexpr int PORT_ID = 1002;
    enum { IDT_SETUP = 101, IDT_ANALYSIS = 102, IDT_SCAN = 103, IDT_VIEWER = 104 };
    enum { IDD_TABLE_SETUP = 105, IDD_TABLE_DELETE = 106, IDC_TABLE_NAME = 201, IDD_SAVE_WARNING = 202 };
    enum { RUN_ANALYSIS = 2001, RUN_PROBE = 2002 };
    // The longest table name the keyboard applies.
    static constexpr int TABLE_NAME_MAX = 10;

    explicit CKestaIPTVTestPage(const char* name, int port = PORT_ID);
    // Stops what the page started and undoes the device preparation.
    ~CKestaIPTVTestPage() override;
    CKestaIPTVTestPage(const CKestaIPTVTestPage&) = delete;
    CKestaIPTVTestPage& operator=(const CKestaIPTVTestPage&) = delete;

    int getPortID() override { return m_iPortID; }

    // ---- channel tables ----
    // 0 when the table folder exists afterwards.
    int addIptvTablesDir();
    int listDir(const char* dir, stTableList* list);
    static char* strrncpy(char* dst, const char* src, size_t n);
    int readTable(const char* name, stIPC_IPTV_probe* table);
    int readLine(const char* line, char* host, int* port, size_t size);
    // The last probe report as the table m_szTableName; -1 (step 11) for a
    // refused name.
    int saveTable();
    int loadTable();

    // ---- the outside programs ----
    int iptvTestStart();
    int iptvTestStop();
    int iptvProbeStart();
    int iptvProbeStop();
    int iptvViewStart();
    int iptvViewStop();
    int iptvScanStart() { return 0; }
    int iptvScanStop() { return 0; }
    int initialModules();
    int releaseModules();
    // The tool steps of creation (release 0) or exit (1) over the
    // device-name field; interface steps are skipped for a device name the
    // tools may not take.
    int runToolSteps(int release);

    // ---- operations of CWnd, CTabControl and CMainPage ----
    // Reports 20400 and 20401 of the page's port to the IPTV client, then
    // updateResults: 1 taken, else 0.
    int onTestReport(int type, int port, void* data, int size) override;
    int onCreateChild() override;
    int onPopupClosed(int id, int result) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int isAbleClose(int force) override;
    int isNeedMaintain(int port, int type, int* arg) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithMenuEntry() override { return 0; }
    int getMenuEntryID() override { return PAGE_ID; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    // ---- result saving, handed to the current tab ----
    CStoreOBJ_base* getSavingOBJ(char* title, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* store, const char* name) override;
    int saveResultEnd(CStoreOBJ_base* store, const char* name, int result) override;

    // ---- the page's own, in slot order ----
    // The first existing child of 101 to 104, or null.
    virtual CWnd* getTestTab();
    // The tool box's rules (KestaIptvRules.def).
    virtual int isAbleIPTVTestStart();
    virtual int isAbleIPTVTestStop();
    virtual int isAbleIPTVProbeStart();
    virtual int isAbleIPTVProbeStop();
    virtual int isAbleIPTVProbeSave();
    virtual int isAbleIPTVProbeLoad();
    // Stops the three programs and releases the modules.
    virtual int onExit();
    // Refreshes the tool box and asks Setup and Analysis to maintain (1).
    virtual int updateResults();
    virtual int switchToAnalysisTab();

    // Tab creation: 0, or -1 when the tab object could not be made.
    int createSetupUI();
    int createAnalysisUI();
    int createScanUI();
    int createViewerUI();
    int deleteSetupUI();
    int deleteAnalysisUI();
    int deleteScanUI();
    int deleteViewerUI();
    // The current tab's id, 0 for none.
    int getTestTabID();
    // "Save Table": the keyboard when channels were probed, else the warning.
    int onSaveTable();
    // The keyboard applied a name: the table saved, or the warning.
    int onTableNameApplied();
    // Shows the Save Table warning, or replaces the text of the open one.
    int showSaveWarning(const char* text);
    // The children started and not yet stopped (-1: none).
    pid_t analyserPid() const { return m_iAnalyserPid; }
    pid_t viewerPid() const { return m_iViewerPid; }
    // Ends the analyser child alone: flags and read-only state stay. 0.
    int killAnalyser();
    // The reply cookie the analyser puts into its reports ("0x" and hex).
    std::string replyCookie() const;

    // Page state (the page's behaviour and its tabs read and set them).
    const int32_t m_iPortID;
    CKestaNetClient* const m_pNetClient;            // borrowed
    CKestaNetTestClient_iptv* const m_pIptvClient;  // borrowed
    int32_t m_bAnalysRunning = 0;
    int32_t m_bViewerRunning = 0;
    int32_t m_bProbeRunning = 0;
    char m_szTableName[64] = "";
    char m_szDevName[16] = "";
    int32_t m_iRunMode = RUN_ANALYSIS;
    stTableList m_stTableList;
    // The table-name keyboard's text: the keyboard writes a whole edit text
    // back, and the applied name is taken from it.
    char m_szKeyboard[QUOREDIT_TEXT_SIZE] = "";

private:
    // The three programs; ANALYSE and PROBE are one program (one pid).
    enum Program { ANALYSE, PROBE, VIEW };
    int startProgram(Program which);
    int stopProgram(Program which);
    CKestaIPTVTest_Base* testTab();
    int createTab(int id, CKestaIPTVTest_Base* tab, int stepCode);
    int deleteTab(int id);
    int runCommand(unsigned int id);

    pid_t m_iAnalyserPid = -1;
    pid_t m_iViewerPid = -1;
    int m_bPrepared = 0;
};
