// The Web/FTP tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Ftpweb.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaFtpwebForm.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebResults.h"
#include "platform-ui/iptools/KestaIpTools_FtpwebSetup.h"
#include "platform-ui/shell/controls/KestaTabViews.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"
#include "store/KestaStore_Result.h"
#include "store/iptools/IpFtpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdlib>
#include <cstring>

int CKestaIpTools_Ftpweb::FTPGET_DBGLEVEL = -1;
int CKestaIpTools_Ftpweb::FTPPUT_DBGLEVEL = -1;
int CKestaIpTools_Ftpweb::HTTPGET_DBGLEVEL = -1;

namespace {

constexpr int kFtpgetCommand = 10116, kFtpputCommand = 10117, kHttpgetCommand = 10119;
constexpr int kFtpgetReport = 20114, kFtpputReport = 20115, kHttpgetReport = 20116;
constexpr int kFtpgetSetupSize = 348, kFtpputSetupSize = 352, kHttpgetSetupSize = 148;
constexpr int kFtpResultSize = 172, kHttpResultSize = 168;
constexpr int kBrowserPage = 31401;

// Filled when a tab is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stFtpwebTabs[1];
_QUORCTRL_TABCONTROLITEM g_stFtpwebResultTab;

const _QUORCTRL_TABCONTROLITEM* ftpwebPageTabs()
{
    g_stFtpwebTabs[0] = {CKestaIpTools_Ftpweb::IDC_SETUP, g_pSetupStr, -1};
    return g_stFtpwebTabs;
}

int levelOf(const char* variable)
{
    return quorlog_str2level(std::getenv(variable));
}

bool savable(int32_t step)
{
    return step == KESTA_STEP_INPROGRESS || step == KESTA_STEP_FAIL || step == KESTA_STEP_PASS;
}

}  // namespace

CKestaIpTools_Ftpweb::CKestaIpTools_Ftpweb(const char* name, int port)
    : CKestaIpTools_Base(name, port, 1, ftpwebPageTabs())
{
    FTPGET_DBGLEVEL = levelOf("FTPGET_DBGLEVEL");
    FTPPUT_DBGLEVEL = levelOf("FTPPUT_DBGLEVEL");
    HTTPGET_DBGLEVEL = levelOf("HTTPGET_DBGLEVEL");
    if (m_pNetClient) {
        m_pFtpget = dynamic_cast<CKestaNetTestClient_ftpget*>(m_pNetClient->getClient_ftpget());
        m_pFtpput = dynamic_cast<CKestaNetTestClient_ftpput*>(m_pNetClient->getClient_ftpput());
        m_pHttpget = dynamic_cast<CKestaNetTestClient_httpget*>(m_pNetClient->getClient_httpget());
        m_pBrowser = dynamic_cast<CKestaNetTestClient_webbrowser*>(m_pNetClient->getClient_webbrowser());
    }
    const struct {
        int index, high;
    } ranges[] = {{UIWORD_FAMILY, 2}, {UIWORD_FTPDIR, 2}, {UIWORD_WEBKIND, 3}};
    for (const auto& r : ranges) {
        const int32_t v = word(r.index);
        if (v < 1 || v > r.high)
            kestaIpToolsSetUIWord(m_pUISettings, r.index, 1);
    }
    if (m_pFtpget) {
        m_pFtpgetSetup = static_cast<stIPC_FTPGET_setup*>(m_pFtpget->getMeasSetupPtr());
        m_pFtpgetResult = static_cast<stIPC_FTPGET_result*>(m_pFtpget->getMeasResultPtr());
    }
    if (m_pFtpput) {
        m_pFtpputSetup = static_cast<stIPC_FTPPUT_setup*>(m_pFtpput->getMeasSetupPtr());
        m_pFtpputResult = static_cast<stIPC_FTPPUT_result*>(m_pFtpput->getMeasResultPtr());
    }
    if (m_pHttpget) {
        m_pHttpgetSetup = static_cast<stIPC_HTTPGET_setup*>(m_pHttpget->getMeasSetupPtr());
        m_pHttpgetResult = static_cast<stIPC_HTTPGET_result*>(m_pHttpget->getMeasResultPtr());
    }
    if (m_pBrowser)
        m_pBrowserSetup = static_cast<stIPC_BROWSER_setup*>(m_pBrowser->getMeasSetupPtr());
}

int32_t CKestaIpTools_Ftpweb::word(int index) const
{
    int32_t v = 0;
    kestaIpToolsGetUIWord(m_pUISettings, index, &v);
    return v;
}

bool CKestaIpTools_Ftpweb::isInFtpgetMode()
{
    return word(UIWORD_FAMILY) == 1 && word(UIWORD_FTPDIR) == 1;
}

bool CKestaIpTools_Ftpweb::isInFtpputMode()
{
    return word(UIWORD_FAMILY) == 1 && word(UIWORD_FTPDIR) == 2;
}

bool CKestaIpTools_Ftpweb::isInBrowserMode()
{
    return word(UIWORD_FAMILY) == 2 && word(UIWORD_WEBKIND) == 1;
}

bool CKestaIpTools_Ftpweb::isInHttpgetMode()
{
    return word(UIWORD_FAMILY) == 2 && word(UIWORD_WEBKIND) == 2;
}

bool CKestaIpTools_Ftpweb::isInHttpputMode()
{
    return word(UIWORD_FAMILY) == 2 && word(UIWORD_WEBKIND) == 3;
}

int CKestaIpTools_Ftpweb::isAbleStartTest()
{
    if (isInFtpgetMode())
        return m_bFtpgetRunning ? 0 : 1;
    if (isInFtpputMode())
        return m_bFtpputRunning ? 0 : 1;
    if (isInHttpgetMode())
        return m_bHttpgetRunning ? 0 : 1;
    return 0;
}

int CKestaIpTools_Ftpweb::isAbleStopTest()
{
    if (isInFtpgetMode())
        return m_bFtpgetRunning ? 1 : 0;
    if (isInFtpputMode())
        return m_bFtpputRunning ? 1 : 0;
    if (isInHttpgetMode())
        return m_bHttpgetRunning ? 1 : 0;
    return 0;
}

int CKestaIpTools_Ftpweb::isAbleClose(int force)
{
    return force || !isAbleStopTest() ? 1 : 0;
}

const char* CKestaIpTools_Ftpweb::getCloseTitle()
{
    if (isInFtpgetMode())
        return "Exit FTP download test?";
    if (isInFtpputMode())
        return "Exit FTP upload test?";
    if (isInHttpgetMode())
        return "Exit HTTP download test?";
    if (isInHttpputMode())
        return "Exit HTTP upload test?";
    return nullptr;
}

const char* CKestaIpTools_Ftpweb::getCloseInfo()
{
    if (isInFtpgetMode())
        return "FTP download test is still running. Are you sure want to exit?";
    if (isInFtpputMode())
        return "FTP upload test is still running. Are you sure want to exit?";
    if (isInHttpgetMode())
        return "HTTP download test is still running. Are you sure want to exit?";
    if (isInHttpputMode())
        return "HTTP upload test is still running. Are you sure want to exit?";
    return nullptr;
}

int CKestaIpTools_Ftpweb::startTest()
{
    quorlog(2, "start ...");
    if (isInFtpgetMode() && m_pFtpgetSetup) {
        if (kestaIpTestReachStep(this, m_pFtpgetSetup->srvhost().c_str()) != 0)
            return -1;
        if (m_pFtpgetResult)
            std::memset(m_pFtpgetResult->data(), 0, kFtpResultSize);
        m_pFtpgetSetup->set_switchon(1);
        m_pFtpgetSetup->set_ipv6(isIPV6Connected() ? 1 : 0);
        sendTestCommand(kFtpgetCommand, m_iPortID, m_pFtpgetSetup->data(), kFtpgetSetupSize, this);
        m_bFtpgetRunning = 1;
    } else if (isInFtpputMode() && m_pFtpputSetup) {
        if (kestaIpTestReachStep(this, m_pFtpputSetup->srvhost().c_str()) != 0)
            return -1;
        if (m_pFtpputResult)
            std::memset(m_pFtpputResult->data(), 0, kFtpResultSize);
        m_pFtpputSetup->set_switchon(1);
        m_pFtpputSetup->set_ipv6(isIPV6Connected() ? 1 : 0);
        sendTestCommand(kFtpputCommand, m_iPortID, m_pFtpputSetup->data(), kFtpputSetupSize, this);
        m_bFtpputRunning = 1;
    } else if (isInHttpgetMode() && m_pHttpgetSetup) {
        if (kestaIpTestReachStep(this, m_pHttpgetSetup->urlpath().c_str()) != 0)
            return -1;
        quorlog(HTTPGET_DBGLEVEL, "start http get test");
        if (m_pHttpgetResult)
            std::memset(m_pHttpgetResult->data(), 0, kHttpResultSize);
        m_pHttpgetSetup->set_switchon(1);
        m_pHttpgetSetup->set_ipv6(isIPV6Connected() ? 1 : 0);
        sendTestCommand(kHttpgetCommand, m_iPortID, m_pHttpgetSetup->data(), kHttpgetSetupSize, this);
        m_bHttpgetRunning = 1;
    }
    return 0;
}

int CKestaIpTools_Ftpweb::stopTest()
{
    if (isInFtpgetMode() && m_pFtpgetSetup) {
        m_pFtpgetSetup->set_switchon(0);
        sendTestCommand(kFtpgetCommand, m_iPortID, m_pFtpgetSetup->data(), kFtpgetSetupSize, this);
        m_bFtpgetRunning = 0;
    } else if (isInFtpputMode() && m_pFtpputSetup) {
        m_pFtpputSetup->set_switchon(0);
        sendTestCommand(kFtpputCommand, m_iPortID, m_pFtpputSetup->data(), kFtpputSetupSize, this);
        m_bFtpputRunning = 0;
    } else if (isInHttpgetMode() && m_pHttpgetSetup) {
        m_pHttpgetSetup->set_switchon(0);
        sendTestCommand(kHttpgetCommand, m_iPortID, m_pHttpgetSetup->data(), kHttpgetSetupSize, this);
        m_bHttpgetRunning = 0;
    }
    return 0;
}

int CKestaIpTools_Ftpweb::launchBrowser()
{
    if (!isInBrowserMode())
        return -1;
    stBrowserPage_param param;
    kestaFtpwebBrowserParam(m_iPortID, m_pBrowserSetup, &param);
    if (auto* frame = dynamic_cast<CKestaMainFrame*>(AfxGetMainFrame()))
        frame->launchBrowser(kBrowserPage, 1, &param);
    // The page took its own copy; no password stays on the stack.
    std::memset(&param, 0, sizeof param);
    return 0;
}

int CKestaIpTools_Ftpweb::onTestReport(int type, int port, void* data, int size)
{
    quorlog(2, "start ...");
    if ((size > 0 && !data) || port != m_iPortID)
        return 0;
    if (type == kFtpgetReport && m_pFtpget)
        m_pFtpget->addDataReport(port, type, data, size);
    else if (type == kFtpputReport && m_pFtpput)
        m_pFtpput->addDataReport(port, type, data, size);
    else if (type == kHttpgetReport && m_pHttpget)
        m_pHttpget->addDataReport(port, type, data, size);
    else
        return 0;
    if (isInFtpgetMode() && m_pFtpgetResult)
        m_bFtpgetRunning = m_pFtpgetResult->flag_running() != 0 ? 1 : 0;
    else if (isInFtpputMode() && m_pFtpputResult)
        m_bFtpputRunning = m_pFtpputResult->flag_running() != 0 ? 1 : 0;
    else if (isInHttpgetMode() && m_pHttpgetResult)
        m_bHttpgetRunning = m_pHttpgetResult->flag_running() != 0 ? 1 : 0;
    updateResults();
    quorlog(2, "done!(ret=%d)", 1);
    return 1;
}

int CKestaIpTools_Ftpweb::updateResults()
{
    resetToolBox(-1);
    for (int id : {IDC_SETUP, IDC_RESULT})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, 1);
    return 0;
}

void CKestaIpTools_Ftpweb::updateControlTabs()
{
    quorlog_as("iptl_ftpweb", 2, "start...");
    const bool hasResult = getTabDataById(nullptr, IDC_RESULT) == 0;
    const bool testMode = isInFtpgetMode() || isInFtpputMode() || isInHttpgetMode();
    bool changed = false;
    if (testMode && !hasResult) {
        g_stFtpwebResultTab = {IDC_RESULT, g_pResultStr, -1};
        changed = addTab(&g_stFtpwebResultTab, -1) == 0;
    } else if (!testMode && hasResult) {
        changed = delTabById(IDC_RESULT) == 0;
    }
    if (changed)
        updateWindow(1);
    quorlog_as("iptl_ftpweb", 2, "done");
}

int CKestaIpTools_Ftpweb::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    updateControlTabs();
    if (word(UIWORD_SUBTAB) == IDC_RESULT)
        createResultUI();
    else
        createSetupUI();
    setCurTabById(word(UIWORD_SUBTAB));
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Ftpweb::createSetupUI()
{
    deleteSetupUI();
    return kestaIpTestCreateSub(this, new CKestaIpTools_FtpwebSetup("Setup", m_iPortID, m_pUISettings, m_pNetClient),
                                IDC_SETUP, UIWORD_SUBTAB);
}

int CKestaIpTools_Ftpweb::deleteSetupUI()
{
    return deleteChildWindow(IDC_SETUP);
}

int CKestaIpTools_Ftpweb::createResultUI()
{
    deleteResultUI();
    return kestaIpTestCreateSub(this, allocResultTab(), IDC_RESULT, UIWORD_SUBTAB);
}

int CKestaIpTools_Ftpweb::deleteResultUI()
{
    deleteChildWindow(IDC_RESULT);
    return 0;
}

CWnd* CKestaIpTools_Ftpweb::allocResultTab()
{
    if (isInFtpgetMode())
        return new CKestaIpTools_FtpgetResult("Result", m_iPortID, m_pFtpget);
    if (isInFtpputMode())
        return new CKestaIpTools_FtpputResult("Result", m_iPortID, m_pFtpput);
    if (isInHttpgetMode())
        return new CKestaIpTools_HttpgetResult("Result", m_iPortID, m_pHttpget);
    return nullptr;
}

int CKestaIpTools_Ftpweb::onTabChangeNotify(int id, int index)
{
    using Tab = CKestaIpTools_Ftpweb;
    static const SKestaTabView<Tab> kViews[] = {
        {IDC_SETUP, &Tab::createSetupUI, &Tab::deleteSetupUI},
        {IDC_RESULT, &Tab::createResultUI, &Tab::deleteResultUI},
    };
    // The strip may already show the new tab: the sub-tab made is the one shown.
    const int current = kestaShownView(*this, kViews);
    if (id == current)
        return 0;
    setCurTabByIndex(kestaSwapView(*this, current, id, index, kViews));
    return 0;
}

int CKestaIpTools_Ftpweb::switchToResultTab()
{
    if (getChild(IDC_RESULT))
        return 0;
    deleteSetupUI();
    createResultUI();
    setCurTabById(IDC_RESULT);
    return 0;
}

CStoreOBJ_base* CKestaIpTools_Ftpweb::getSavingOBJ(char* doctype, size_t size)
{
    const char* name = nullptr;
    CKestaClientOBJ_base* client = nullptr;
    int32_t step = 0;
    if (isInFtpgetMode() && m_pFtpgetResult) {
        name = g_strDocIPTLFTPGetResult;
        client = m_pFtpget;
        step = m_pFtpgetResult->overall_step();
    } else if (isInFtpputMode() && m_pFtpputResult) {
        name = g_strDocIPTLFTPPutResult;
        client = m_pFtpput;
        step = m_pFtpputResult->overall_step();
    } else if (isInHttpgetMode() && m_pHttpgetResult) {
        name = g_strDocIPTLHTTPResult;
        client = m_pHttpget;
        step = m_pHttpgetResult->overall_step();
    }
    if (!client || !savable(step))
        return nullptr;
    if (doctype)
        std::snprintf(doctype, size, "%s", name);
    return client->getResultOBJ();
}

int CKestaIpTools_Ftpweb::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    CKestaIpTools_Base::saveResultBegin(result, name);
    const void* setup = isInFtpgetMode()    ? static_cast<const void*>(m_pFtpgetSetup)
                        : isInFtpputMode()  ? static_cast<const void*>(m_pFtpputSetup)
                        : isInHttpgetMode() ? static_cast<const void*>(m_pHttpgetSetup)
                                            : nullptr;
    if (auto* r = dynamic_cast<CKestaStore_Result*>(result))
        if (setup)
            r->setResult_meassetup(setup);
    return 0;
}

int CKestaIpTools_Ftpweb::onClose()
{
    if (isAbleStopTest())
        stopTest();
    return CKestaIpTools_Base::onClose();
}
