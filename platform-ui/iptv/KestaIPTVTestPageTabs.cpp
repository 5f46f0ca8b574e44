// The IPTV page's behaviour: its tabs, the tool box's rules and commands,
// the channel-table commands, the reports and the close.
#include "base/qolog.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/framework/UiCodes.h"
#include "platform-ui/iptv/KestaIPTVTestBox.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/iptv/KestaIPTV_Analysis.h"
#include "platform-ui/iptv/KestaIPTV_Setup.h"
#include "platform-ui/iptv/KestaIPTV_TableDlgs.h"
#include "platform-ui/iptv/KestaIPTV_Viewer.h"
#include "platform-ui/iptv/KestaIptvPlaceholders.h"
#include "store/features/KestaIptvRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int kLogInf = 2;
constexpr unsigned kNotifyApplied = 0xEF11;
// Show flags: the small and the medium size class.
constexpr DWORD kSmallDialog = 0x10, kMediumDialog = 0x20;
constexpr int kYes = 6;
constexpr DWORD kBordered = WS_VISIBLE | WS_BORDER;

enum TabAsk { ANY_TAB, PROBE_TAB, EDITOR_TAB };
enum ProbeAsk { PROBE_IDLE, PROBE_RUNS, PROBE_ANY };
enum RunAsk { BOTH_IDLE, ONE_RUNS };

struct SRule {
    TabAsk tab;
    ProbeAsk probe;
    RunAsk runs;
};

// One rule over the page's flags and the current tab's answers.
int holds(const SRule& r, int analysis, int viewer, int probe, CKestaIPTVTest_Base* tab)
{
    if (r.tab == PROBE_TAB && !(tab && tab->isProbePage()))
        return 0;
    if (r.tab == EDITOR_TAB && !(tab && tab->isEditorPage()))
        return 0;
    if (r.probe == PROBE_IDLE && probe != 0)
        return 0;
    if (r.probe == PROBE_RUNS && probe != 1)
        return 0;
    const bool runs = analysis != 0 || viewer != 0;
    return (r.runs == ONE_RUNS) == runs ? 1 : 0;
}

}  // namespace

// ---- the tabs ----

CWnd* CKestaIPTVTestPage::getTestTab()
{
    for (const int id : {IDT_SETUP, IDT_ANALYSIS, IDT_SCAN, IDT_VIEWER})
        if (CWnd* tab = getChild(id))
            return tab;
    return nullptr;
}

CKestaIPTVTest_Base* CKestaIPTVTestPage::testTab()
{
    return dynamic_cast<CKestaIPTVTest_Base*>(getTestTab());
}

int CKestaIPTVTestPage::getTestTabID()
{
    CWnd* tab = getTestTab();
    return tab ? tab->getID() : 0;
}

int CKestaIPTVTestPage::createTab(int id, CKestaIPTVTest_Base* tab, int stepCode)
{
    quorlog(kLogInf, "start ...");
    deleteTab(id);
    int code = 0;
    if (!tab) {
        code = stepCode;
    } else {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        const DWORD style = id == IDT_ANALYSIS ? WS_VISIBLE : kBordered;
        if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, style, 0)) {
            delete tab;
            code = stepCode;
        }
    }
    if (code == 0 && id == IDT_SETUP)
        m_bProbeRunning = 0;
    if (code == 0 && id == IDT_VIEWER && m_bAnalysRunning)
        iptvTestStop();
    quorlog(kLogInf, "done!(ret=%d)", code);
    return code ? -1 : 0;
}

int CKestaIPTVTestPage::deleteTab(int id)
{
    if (getChild(id))
        deleteChildWindow(id);
    if (id == IDT_SETUP && m_bProbeRunning)
        iptvProbeStop();
    if (id == IDT_VIEWER && m_bViewerRunning)
        iptvViewStop();
    return 0;
}

int CKestaIPTVTestPage::createSetupUI()
{
    return createTab(IDT_SETUP, new (std::nothrow) CKestaIPTV_Setup(g_strIPTVTabSetup, m_iPortID), 11);
}

int CKestaIPTVTestPage::createAnalysisUI()
{
    return createTab(IDT_ANALYSIS, new (std::nothrow) CKestaIPTV_Analysis(g_strIPTVTabAnalysis, m_iPortID), 12);
}

int CKestaIPTVTestPage::createScanUI()
{
    return createTab(IDT_SCAN, new (std::nothrow) CKestaIPTV_Scan("Scan", m_iPortID), 13);
}

int CKestaIPTVTestPage::createViewerUI()
{
    return createTab(IDT_VIEWER, new (std::nothrow) CKestaIPTV_Viewer(g_strIPTVTabViewer, m_iPortID), 14);
}

int CKestaIPTVTestPage::deleteSetupUI()
{
    return deleteTab(IDT_SETUP);
}

int CKestaIPTVTestPage::deleteAnalysisUI()
{
    return deleteTab(IDT_ANALYSIS);
}

int CKestaIPTVTestPage::deleteScanUI()
{
    return deleteTab(IDT_SCAN);
}

int CKestaIPTVTestPage::deleteViewerUI()
{
    return deleteTab(IDT_VIEWER);
}

int CKestaIPTVTestPage::onCreateChild()
{
    quorlog(kLogInf, "start ...");
    CMainPage::onCreateChild();
    createSetupUI();
    setCurTabById(IDT_SETUP);
    initialModules();
    addIptvTablesDir();
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(kLogInf, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIPTVTestPage::onTabChangeNotify(int id, int index)
{
    const int current = getTestTabID();
    if (id == current)
        return 0;
    if (current)
        deleteTab(current);
    switch (id) {
    case IDT_SETUP: createSetupUI(); break;
    case IDT_ANALYSIS: createAnalysisUI(); break;
    case IDT_SCAN: createScanUI(); break;
    case IDT_VIEWER: createViewerUI(); break;
    default: break;
    }
    setCurTabByIndex(id >= IDT_SETUP && id <= IDT_VIEWER ? index : -1);
    resetToolBox(-1);
    return 0;
}

int CKestaIPTVTestPage::switchToAnalysisTab()
{
    deleteSetupUI();
    if (getTestTabID() != IDT_ANALYSIS) {
        createAnalysisUI();
        setCurTabById(IDT_ANALYSIS);
        iptvTestStart();
    }
    return 0;
}

// ---- the tool box ----

CToolBox* CKestaIPTVTestPage::allocToolBox()
{
    return new (std::nothrow) CKestaIPTVTestBox(g_strMenuEntry_Tools, this);
}

#define KESTA_IPTV_RULE(rule, tab, probe, runs)                                                    \
    int CKestaIPTVTestPage::rule()                                                                 \
    {                                                                                              \
        return holds(SRule{tab, probe, runs}, m_bAnalysRunning, m_bViewerRunning, m_bProbeRunning, \
                     tab == ANY_TAB ? nullptr : testTab());                                        \
    }
#include "platform-ui/iptv/KestaIptvRules.def"
#undef KESTA_IPTV_RULE

int CKestaIPTVTestPage::runCommand(unsigned int id)
{
    static const struct {
        unsigned id;
        int tab;
        int (CKestaIPTVTestPage::*run)();
    } kCommands[] = {
#define KESTA_IPTV_COMMAND(id, tab, member) {id, tab, &CKestaIPTVTestPage::member},
#include "platform-ui/iptv/KestaIptvCommands.def"
#undef KESTA_IPTV_COMMAND
    };
    bool known = false;
    const int tab = getTestTabID();
    for (const auto& c : kCommands) {
        if (c.id != id)
            continue;
        known = true;
        if (c.tab == tab) {
            (this->*c.run)();
            break;
        }
    }
    return known ? 1 : 0;
}

int CKestaIPTVTestPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == 0 && runCommand(id)) {
    } else if (code == 0 && id == 30353) {
        onSaveTable();
    } else if (id == IDC_TABLE_NAME && code == kNotifyApplied) {
        onTableNameApplied();
    } else if (code == 0 && (id == 30354 || id == 30355)) {
        loadTable();
        CKestaIPTV_TableDlg* dialog = nullptr;
        if (id == 30354)
            dialog = new (std::nothrow) CKestaIPTV_SettingDlg(g_strIPTVTableSetup, m_iPortID, &m_stTableList, this);
        else
            dialog = new (std::nothrow) CKestaIPTV_DeleteDlg(g_strIPTVTableDelete, m_iPortID, &m_stTableList, this);
        if (dialog && !dialog->show(id == 30354 ? IDD_TABLE_SETUP : IDD_TABLE_DELETE, kSmallDialog, 0, 0))
            quorlog(0, "table dialog %u not shown", id);
    }
    resetToolBox(-1);
    return 0;
}

// ---- the channel tables ----

int CKestaIPTVTestPage::showSaveWarning(const char* text)
{
    char info[64];
    std::snprintf(info, sizeof info, "%s\n", text);
    if (auto* box = dynamic_cast<CInfoDialog*>(getPopupDialog(IDD_SAVE_WARNING)))
        return box->setInfoText(info);
    return popInfoDialog(IDD_SAVE_WARNING, g_strWarning, info, 0, 0, this, kMediumDialog, 0);
}

int CKestaIPTVTestPage::onSaveTable()
{
    CStoreOBJ_base* result = m_pIptvClient ? m_pIptvClient->getResultOBJ_probe() : nullptr;
    const auto* probe = result ? static_cast<const stIPC_IPTV_probe*>(result->getStoreBuffPtr()) : nullptr;
    if (!probe)
        return 0;
    if (probe->chan_num() == 0)
        return showSaveWarning(g_strIPTVNoProbeToSave);
    std::snprintf(m_szKeyboard, sizeof m_szKeyboard, "%s", m_szTableName);
    const uint32_t limits[2] = {0, TABLE_NAME_MAX};
    // The applied name comes back as command 201 (onTableNameApplied).
    CSoftKBDDialog::modalInput(g_strIPTVTableKbd, m_szKeyboard, IDC_TABLE_NAME, this, EEDIT_SLEDIT, 0, nullptr, limits);
    return 0;
}

int CKestaIPTVTestPage::onTableNameApplied()
{
    if (!m_pIptvClient)
        return 0;
    // The keyboard applies at most TABLE_NAME_MAX characters.
    const size_t n = strnlen(m_szKeyboard, sizeof m_szTableName - 1);
    std::memcpy(m_szTableName, m_szKeyboard, n);
    m_szTableName[n] = 0;
    const int saved = saveTable();
    if (saved == -1)
        showSaveWarning(g_strIPTVTableNameInvalid);
    else if (saved != 0)
        showSaveWarning(g_strIPTVTableNotSaved);
    return 0;
}

// ---- reports, popups, close ----

int CKestaIPTVTestPage::onTestReport(int type, int port, void* data, int size)
{
    quorlog(kLogInf, "start...");
    int taken = 0;
    if ((data || size <= 0) && port == m_iPortID && (type == 20400 || type == 20401) && m_pIptvClient) {
        m_pIptvClient->addDataReport(port, type, data, size);
        taken = 1;
    }
    if (taken)
        updateResults();
    quorlog(kLogInf, "done!");
    return taken;
}

int CKestaIPTVTestPage::updateResults()
{
    resetToolBox(-1);
    for (const int id : {IDT_SETUP, IDT_ANALYSIS})
        if (CWnd* tab = getChild(id))
            postWndMessage(tab, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIPTVTestPage::isNeedMaintain(int, int type, int* arg)
{
    const bool need = type == 20400 || type == 20401;
    if (arg)
        *arg = need ? 0 : -1;
    return need ? 1 : 0;
}

int CKestaIPTVTestPage::onPopupClosed(int id, int result)
{
    if (id == IDD_TABLE_SETUP)
        updateResults();
    if (id == CMainFrame::IDD_UILIB_CLOSEPAGE && result == kYes)
        continueClosePage(1);
    return 0;
}

int CKestaIPTVTestPage::isAbleClose(int force)
{
    if (force || getTestTabID() == IDT_VIEWER)
        return 1;
    if (!isAbleIPTVTestStop())
        return 1;
    popCloseDialog();
    return 0;
}

const char* CKestaIPTVTestPage::getCloseTitle()
{
    return g_strCloseRunningIPTVTitle;
}

const char* CKestaIPTVTestPage::getCloseInfo()
{
    return g_strCloseRunningIPTVInfo;
}

int CKestaIPTVTestPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, "%s -> %s -> %s", g_strKestaHome, g_strKestaAdvancedTools, g_strIPTVTest);
    return 1;
}

int CKestaIPTVTestPage::onClose()
{
    return onExit();
}

int CKestaIPTVTestPage::onExit()
{
    iptvTestStop();
    iptvViewStop();
    iptvProbeStop();
    // The modules are released once for what the page loaded.
    if (m_bPrepared)
        releaseModules();
    return 0;
}
