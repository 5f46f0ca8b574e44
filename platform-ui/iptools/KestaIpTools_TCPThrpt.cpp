// The TCP throughput tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_TCPThrpt.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_tcpthrpt.h"
#include "platform-ui/iptools/KestaIpTools_ResultTCPThrpt.h"
#include "platform-ui/iptools/KestaIpTools_SetupTCPThrpt.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kSetupSize = stIPC_TCPTHRPT_setup::kSize;

// Filled when a tab is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stTcpTabs[2];

const _QUORCTRL_TABCONTROLITEM* pageTabs()
{
    g_stTcpTabs[0] = {CKestaIpTools_TCPThrpt::IDC_SETUP, g_pSetupStr, -1};
    g_stTcpTabs[1] = {CKestaIpTools_TCPThrpt::IDC_RESULT, g_pResultStr, -1};
    return g_stTcpTabs;
}

}  // namespace

CKestaIpTools_TCPThrpt::CKestaIpTools_TCPThrpt(const char* name, int port)
    : CKestaIpTools_Base(name, port, 2, pageTabs())
{
    m_pClient =
        m_pNetClient ? dynamic_cast<CKestaNetTestClient_tcpthrpt*>(m_pNetClient->getClient_tcpthrpt()) : nullptr;
}

int CKestaIpTools_TCPThrpt::isAbleStartTest()
{
    return m_pClient && !m_pClient->isTestRunning() ? 1 : 0;
}

int CKestaIpTools_TCPThrpt::isAbleStopTest()
{
    return m_pClient && m_pClient->isTestRunning() ? 1 : 0;
}

int CKestaIpTools_TCPThrpt::startTest()
{
    quorlog(2, "start...");
    auto* setup = m_pClient ? static_cast<stIPC_TCPTHRPT_setup*>(m_pClient->getMeasSetupPtr()) : nullptr;
    int step = setup ? 0 : 11;
    if (step == 0 && !isAbleStartTest())
        step = 12;
    if (step == 0) {
        m_pClient->resetResult();
        setup->set_start(1);
        sendTestCommand(COMMAND, m_iPortID, setup, kSetupSize, this);
    }
    quorlog(2, "done! ret_val=%d", step);
    return step == 0 ? 0 : -1;
}

int CKestaIpTools_TCPThrpt::stopTest()
{
    auto* setup = m_pClient ? static_cast<stIPC_TCPTHRPT_setup*>(m_pClient->getMeasSetupPtr()) : nullptr;
    if (setup) {
        setup->set_start(0);
        sendTestCommand(COMMAND, m_iPortID, setup, kSetupSize, this);
    }
    return 0;
}

int CKestaIpTools_TCPThrpt::isAbleClose(int force)
{
    return force || !isAbleStopTest() ? 1 : 0;
}

const char* CKestaIpTools_TCPThrpt::getCloseTitle()
{
    return "Exit TCP Throughput test?";
}

const char* CKestaIpTools_TCPThrpt::getCloseInfo()
{
    return "TCP Throughput test is still running. Are you sure you want to exit?";
}

int CKestaIpTools_TCPThrpt::onClose()
{
    if (isAbleStopTest())
        stopTest();
    return 0;
}

int CKestaIpTools_TCPThrpt::onTestReport(int type, int port, void* data, int size)
{
    quorlog(2, "start...");
    int handed = 0;
    if ((type == REPORT_RESULT || type == REPORT_SESSION) && data && m_pClient) {
        // Kept or not, the pages show what the sub-client holds now.
        m_pClient->addDataReport(port, type, data, size);
        sendWndMessage(this, MSG_MAINTAIN, 0, 1);
        resetToolBox(-1);
        handed = 1;
    }
    quorlog(2, "done!");
    return handed;
}

int CKestaIpTools_TCPThrpt::onMaintain(int arg)
{
    for (int id : {IDC_SETUP, IDC_RESULT})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, arg);
    resetToolBox(-1);
    return 0;
}

int CKestaIpTools_TCPThrpt::switchToResultTab()
{
    int id = -1;
    getCurTab(&id, nullptr);
    if (id != IDC_RESULT) {
        deleteSetupUI();
        createResultsUI();
        setCurTabById(IDC_RESULT);
    }
    return 0;
}

CWnd* CKestaIpTools_TCPThrpt::allocSetupUI()
{
    return new CKestaIpTools_SetupTCPThrpt("Setup", m_pClient);
}

CWnd* CKestaIpTools_TCPThrpt::allocResultUI()
{
    return new CKestaIpTools_ResultTCPThrpt("Result", m_pClient);
}

namespace {

int createSub(CTabControl* tab, CWnd* sub, int id)
{
    tab->deleteChildWindow(id);
    return tab->placeChild(sub, id);
}

}  // namespace

int CKestaIpTools_TCPThrpt::createSetupUI()
{
    return createSub(this, allocSetupUI(), IDC_SETUP);
}

int CKestaIpTools_TCPThrpt::deleteSetupUI()
{
    return deleteChildWindow(IDC_SETUP);
}

int CKestaIpTools_TCPThrpt::createResultsUI()
{
    return createSub(this, allocResultUI(), IDC_RESULT);
}

int CKestaIpTools_TCPThrpt::deleteResultsUI()
{
    return deleteChildWindow(IDC_RESULT);
}

int CKestaIpTools_TCPThrpt::onCreateChild()
{
    createSetupUI();
    setCurTabByIndex(0);
    return 0;
}

int CKestaIpTools_TCPThrpt::onTabChangeNotify(int id, int)
{
    int current = -1;
    getCurTab(&current, nullptr);
    if (id == current)
        return 0;
    if (current == IDC_SETUP)
        deleteSetupUI();
    else if (current == IDC_RESULT)
        deleteResultsUI();
    if (id == IDC_SETUP)
        createSetupUI();
    else if (id == IDC_RESULT)
        createResultsUI();
    setCurTabById(id);
    return 0;
}
