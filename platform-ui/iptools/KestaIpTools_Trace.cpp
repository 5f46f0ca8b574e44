// The Trace Route tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Trace.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_TraceResult.h"
#include "platform-ui/iptools/KestaIpTools_TraceSetup.h"
#include "store/strtable/QuorStrTable.h"

// The last argument turns the port's network client into the typed sub-client. The dynamic_cast
// gives null when the sub-client is of another class, and startTest then ends with step 11.
CKestaIpTools_Trace::CKestaIpTools_Trace(const char* name, int port)
    : CKestaIpSwitchTestTab(name, port,
                            {IDC_SETUP, IDC_RESULT, g_pSetupStr, g_pResultStr, UIWORD_SUBTAB, "Trace Route Result",
                             "Exit Trace Route test?", "Trace Route test is still running. Are you sure want to exit?"},
                            {10115, 20113, 80}, [](CKestaNetClient* net) {
                                return dynamic_cast<CKestaNetTestClient_tracert*>(net->getClient_tracert());
                            })
{
}

int CKestaIpTools_Trace::startTest()
{
    // The checks run in order and the first failure keeps its number: 11 without a setup block or
    // sub-client, then the reach step, then 1. The number goes only to the log; the caller gets 0
    // or -1.
    int step = m_pSetup && m_pClient ? 0 : 11;
    if (step == 0)
        step = kestaIpTestReachStep(this, m_pSetup->dst_host().c_str());
    if (step == 0 && !isAbleStartTest())
        step = 1;
    if (step == 0) {
        m_pClient->cleanTraceRTResult();
        // Page choice goes back to the result sub-tab, which follows the newest page until one is
        // picked by hand.
        kestaIpToolsSetUIWord(m_pUISettings, UIWORD_MANUAL, 0);
        kestaIpToolsSetUIWord(m_pUISettings, UIWORD_PAGE, 0);
        // Written before send(1), because the block itself is what is sent. Without a network
        // client the flag is 0.
        m_pSetup->set_ipv6(m_pNetClient && m_pNetClient->isInIPv6Mode() ? 1 : 0);
        send(1);
        m_bRunning = 1;
    }
    quorlog(2, "done!(ret=%d)", step);
    return step == 0 ? 0 : -1;
}

CWnd* CKestaIpTools_Trace::allocSetupWnd()
{
    return new CKestaIpTools_TraceSetup("Setup", m_iPortID, m_pClient);
}

CWnd* CKestaIpTools_Trace::allocResultWnd()
{
    return new CKestaIpTools_TraceResult("Result", m_iPortID, m_pClient);
}
