// The Ping tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Ping.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_ResultPing.h"
#include "platform-ui/iptools/KestaIpTools_SetupPing.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kCommand = 10114, kReport = 20112;
constexpr int kSetupSize = 96;

// Filled when a tab is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stPingTabs[2];

const _QUORCTRL_TABCONTROLITEM* pingTabs()
{
    g_stPingTabs[0] = {CKestaIpTools_Ping::IDC_SETUP, g_pSetupStr, -1};
    g_stPingTabs[1] = {CKestaIpTools_Ping::IDC_RESULT, g_pResultStr, -1};
    return g_stPingTabs;
}

}  // namespace

CKestaIpTools_Ping::CKestaIpTools_Ping(const char* name, int port) : CKestaIpTools_Base(name, port, 2, pingTabs())
{
    m_pClient = m_pNetClient ? dynamic_cast<CKestaNetTestClient_ping*>(m_pNetClient->getClient_ping()) : nullptr;
    if (m_pClient) {
        m_pSetup = static_cast<stIPC_PING_setup*>(m_pClient->getMeasSetupPtr());
        m_pResult = static_cast<stIPC_PING_result*>(m_pClient->getMeasResultPtr());
    }
}

int CKestaIpTools_Ping::startTest()
{
    quorlog(2, "start ...");
    int step = m_pSetup && m_pClient ? 0 : 11;
    if (step == 0)
        step = kestaIpTestReachStep(this, m_pSetup->host().c_str());
    if (step == 0 && !isAbleStartTest())
        step = 21;
    if (step == 0) {
        m_pClient->cleanNetTestResult();
        m_pSetup->set_switchon(1);
        m_pSetup->set_ipv6(isIPV6Connected() ? 1 : 0);
        sendTestCommand(kCommand, m_iPortID, m_pSetup, kSetupSize, this);
        m_bRunning = 1;
    }
    quorlog(2, "done!(ret=%d)", step);
    return step == 0 ? 0 : -1;
}

int CKestaIpTools_Ping::stopTest()
{
    if (m_pSetup) {
        m_pSetup->set_switchon(0);
        sendTestCommand(kCommand, m_iPortID, m_pSetup, kSetupSize, this);
    }
    m_bRunning = 0;
    return 0;
}

int CKestaIpTools_Ping::isAbleClose(int force)
{
    return force || !m_bRunning ? 1 : 0;
}

const char* CKestaIpTools_Ping::getCloseTitle()
{
    return "Exit IP Ping test?";
}

const char* CKestaIpTools_Ping::getCloseInfo()
{
    return "IP Ping test is still running. Are you sure you want to exit?";
}

int CKestaIpTools_Ping::onClose()
{
    if (m_bRunning)
        stopTest();
    return CKestaIpTools_Base::onClose();
}

int CKestaIpTools_Ping::onTestReport(int type, int port, void* data, int size)
{
    quorlog(2, "start...");
    int taken = 0;
    if (!(size > 0 && !data) && type == kReport && port == m_iPortID && m_pClient) {
        m_pClient->addDataReport(port, type, data, size);
        const int status = m_pResult ? m_pResult->state() : 0;
        m_bRunning = status == 3 || status == 4 ? 1 : 0;
        updateResults();
        taken = 1;
    }
    quorlog(2, "done!");
    return taken;
}

int CKestaIpTools_Ping::updateResults()
{
    resetToolBox(-1);
    for (int id : {IDC_SETUP, IDC_RESULT})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIpTools_Ping::switchToResultTab()
{
    deleteSetupUI();
    createResultUI();
    setCurTabById(IDC_RESULT);
    return 0;
}

CStoreOBJ_base* CKestaIpTools_Ping::getSavingOBJ(char* name, size_t size)
{
    if (name)
        std::snprintf(name, size, "%s", "Ping Result");
    return m_pClient ? m_pClient->getResultOBJ() : nullptr;
}

int CKestaIpTools_Ping::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    CKestaIpTools_Base::saveResultBegin(result, name);
    if (auto* ping = dynamic_cast<CKestaResult_IpPing*>(result))
        if (m_pSetup)
            ping->setResult_meassetup(m_pSetup);
    return 0;
}

CWnd* CKestaIpTools_Ping::allocSetupWnd()
{
    return new CKestaIpTools_SetupPing("Setup", m_iPortID, m_pClient);
}

CWnd* CKestaIpTools_Ping::allocResultWnd()
{
    return new CKestaIpTools_ResultPing("Result", m_iPortID, m_pClient);
}

int CKestaIpTools_Ping::createSetupUI()
{
    return kestaIpTestCreateSub(this, allocSetupWnd(), IDC_SETUP, UIWORD_SUBTAB);
}

int CKestaIpTools_Ping::deleteSetupUI()
{
    return deleteChildWindow(IDC_SETUP);
}

int CKestaIpTools_Ping::createResultUI()
{
    return kestaIpTestCreateSub(this, allocResultWnd(), IDC_RESULT, UIWORD_SUBTAB);
}

int CKestaIpTools_Ping::deleteResultUI()
{
    return deleteChildWindow(IDC_RESULT);
}

int CKestaIpTools_Ping::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    int32_t shown = 0;
    kestaIpToolsGetUIWord(m_pUISettings, UIWORD_SUBTAB, &shown);
    if (shown == IDC_RESULT)
        createResultUI();
    else
        createSetupUI();
    setCurTabById(shown == IDC_RESULT ? IDC_RESULT : IDC_SETUP);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Ping::onTabChangeNotify(int id, int index)
{
    const int current = getChild(IDC_SETUP) ? IDC_SETUP : getChild(IDC_RESULT) ? IDC_RESULT : 0;
    if (id == current)
        return 0;
    deleteSetupUI();
    deleteResultUI();
    if (id == IDC_SETUP)
        createSetupUI();
    else if (id == IDC_RESULT)
        createResultUI();
    else
        index = -1;
    setCurTabByIndex(index);
    return 0;
}
