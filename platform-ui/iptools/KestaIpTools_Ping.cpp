// The Ping tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Ping.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpTools_ResultPing.h"
#include "platform-ui/iptools/KestaIpTools_SetupPing.h"
#include "store/strtable/QuorStrTable.h"

// Supplies the ping parts of the shared test tab: sub-tab ids and texts, message numbers and the
// way to the port's ping client. Both sub-tabs are built over that one client, so what Setup edits
// is what startTest sends.
CKestaIpTools_Ping::CKestaIpTools_Ping(const char* name, int port)
    : CKestaIpSwitchTestTab(name, port,
                            {IDC_SETUP, IDC_RESULT, g_pSetupStr, g_pResultStr, UIWORD_SUBTAB, "Ping Result",
                             "Exit IP Ping test?", "IP Ping test is still running. Are you sure you want to exit?"},
                            {10114, 20112, 96}, [](CKestaNetClient* net) {
                                return dynamic_cast<CKestaNetTestClient_ping*>(net->getClient_ping());
                            })
{
}

int CKestaIpTools_Ping::startTest()
{
    quorlog(2, "start ...");
    // Stays 0 while nothing prevents the start; each later check runs only then, so the host is
    // read only from an existing set-up tab. The number of the failed step goes to the log, and
    // the caller sees just -1.
    int step = m_pSetup && m_pClient ? 0 : 11;
    if (step == 0)
        step = kestaIpTestReachStep(this, m_pSetup->host().c_str());
    if (step == 0 && !isAbleStartTest())
        step = 21;
    if (step == 0) {
        // The old result is cleared and the IPv6 flag stored before the send.
        m_pClient->cleanNetTestResult();
        m_pSetup->set_ipv6(isIPV6Connected() ? 1 : 0);
        send(1);
        m_bRunning = 1;
    }
    quorlog(2, "done!(ret=%d)", step);
    return step == 0 ? 0 : -1;
}

CWnd* CKestaIpTools_Ping::allocSetupWnd()
{
    return new CKestaIpTools_SetupPing("Setup", m_iPortID, m_pClient);
}

CWnd* CKestaIpTools_Ping::allocResultWnd()
{
    return new CKestaIpTools_ResultPing("Result", m_iPortID, m_pClient);
}
