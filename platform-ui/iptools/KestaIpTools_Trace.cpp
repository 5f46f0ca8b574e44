// The Trace Route tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Trace.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_TraceResult.h"
#include "platform-ui/iptools/KestaIpTools_TraceSetup.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpTraceRT.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kCommand = 10115, kReport = 20113;
constexpr int kSetupSize = 80;

// Filled when a tab is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stTraceTabs[2];

const _QUORCTRL_TABCONTROLITEM* traceTabs()
{
    g_stTraceTabs[0] = {CKestaIpTools_Trace::IDC_SETUP, g_pSetupStr, -1};
    g_stTraceTabs[1] = {CKestaIpTools_Trace::IDC_RESULT, g_pResultStr, -1};
    return g_stTraceTabs;
}

}  // namespace

CKestaIpTools_Trace::CKestaIpTools_Trace(const char* name, int port) : CKestaIpTools_Base(name, port, 2, traceTabs())
{
    m_pClient = m_pNetClient ? dynamic_cast<CKestaNetTestClient_tracert*>(m_pNetClient->getClient_tracert()) : nullptr;
    if (m_pClient) {
        m_pSetup = static_cast<stIPC_TRACERT_setup*>(m_pClient->getMeasSetupPtr());
        m_pResult = static_cast<stIPC_TRACERT_result*>(m_pClient->getMeasResultPtr());
    }
}

int CKestaIpTools_Trace::startTest()
{
    int step = m_pSetup && m_pClient ? 0 : 11;
    if (step == 0)
        step = kestaIpTestReachStep(this, m_pSetup->dst_host().c_str());
    if (step == 0 && !isAbleStartTest())
        step = 1;
    if (step == 0) {
        m_pClient->cleanTraceRTResult();
        kestaIpToolsSetUIWord(m_pUISettings, UIWORD_MANUAL, 0);
        kestaIpToolsSetUIWord(m_pUISettings, UIWORD_PAGE, 0);
        m_pSetup->set_switchon(1);
        m_pSetup->set_ipv6(m_pNetClient && m_pNetClient->isInIPv6Mode() ? 1 : 0);
        sendTestCommand(kCommand, m_iPortID, m_pSetup, kSetupSize, this);
        m_bRunning = 1;
    }
    quorlog(2, "done!(ret=%d)", step);
    return step == 0 ? 0 : -1;
}

int CKestaIpTools_Trace::stopTest()
{
    if (m_pSetup) {
        m_pSetup->set_switchon(0);
        sendTestCommand(kCommand, m_iPortID, m_pSetup, kSetupSize, this);
    }
    m_bRunning = 0;
    return 0;
}

int CKestaIpTools_Trace::isAbleClose(int force)
{
    return force || !m_bRunning ? 1 : 0;
}

const char* CKestaIpTools_Trace::getCloseTitle()
{
    return "Exit Trace Route test?";
}

const char* CKestaIpTools_Trace::getCloseInfo()
{
    return "Trace Route test is still running. Are you sure want to exit?";
}

int CKestaIpTools_Trace::onClose()
{
    if (m_bRunning)
        stopTest();
    return CKestaIpTools_Base::onClose();
}

int CKestaIpTools_Trace::onTestReport(int type, int port, void* data, int size)
{
    quorlog(2, "start ...");
    if (size > 0 && !data) {
        quorlog(2, "done!(ret=%d)", 1);
        return 0;
    }
    int taken = 0;
    if (type == kReport && port == m_iPortID && m_pClient) {
        m_pClient->addDataReport(port, type, data, size);
        const int status = m_pResult ? m_pResult->state() : 0;
        m_bRunning = status == 3 || status == 4 ? 1 : 0;
        updateResults();
        taken = 1;
    }
    quorlog(2, "done!(ret=%d)", 0);
    return taken;
}

int CKestaIpTools_Trace::updateResults()
{
    quorlog(2, "start ...");
    resetToolBox(-1);
    for (int id : {IDC_SETUP, IDC_RESULT})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Trace::switchToResultTab()
{
    deleteSetupUI();
    createResultUI();
    setCurTabById(IDC_RESULT);
    return 0;
}

CStoreOBJ_base* CKestaIpTools_Trace::getSavingOBJ(char* name, size_t size)
{
    if (name)
        std::snprintf(name, size, "%s", "Trace Route Result");
    return m_pClient ? m_pClient->getResultOBJ() : nullptr;
}

int CKestaIpTools_Trace::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    CKestaIpTools_Base::saveResultBegin(result, name);
    if (auto* trace = dynamic_cast<CKestaResult_IpTraceRT*>(result))
        if (m_pSetup)
            trace->setResult_meassetup(m_pSetup);
    return 0;
}

int CKestaIpTools_Trace::createSetupUI()
{
    return kestaIpTestCreateSub(this, new CKestaIpTools_TraceSetup("Setup", m_iPortID, m_pClient), IDC_SETUP,
                                UIWORD_SUBTAB);
}

int CKestaIpTools_Trace::deleteSetupUI()
{
    return deleteChildWindow(IDC_SETUP);
}

int CKestaIpTools_Trace::createResultUI()
{
    return kestaIpTestCreateSub(this, new CKestaIpTools_TraceResult("Result", m_iPortID, m_pClient), IDC_RESULT,
                                UIWORD_SUBTAB);
}

int CKestaIpTools_Trace::deleteResultUI()
{
    return deleteChildWindow(IDC_RESULT);
}

int CKestaIpTools_Trace::onCreateChild()
{
    quorlog(2, "start ...");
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

int CKestaIpTools_Trace::onTabChangeNotify(int id, int index)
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
