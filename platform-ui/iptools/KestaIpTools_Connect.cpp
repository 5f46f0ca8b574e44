// The Status tab: the connection-status tab of the port's mode.
#include "platform-ui/iptools/KestaIpTools_Connect.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaDialUpNet_Status.h"
#include "platform-ui/iptools/KestaNetConn.h"

CKestaIpTools_Connect::CKestaIpTools_Connect(const char* name, int port) : CKestaIpTools_Base(name, port, 0, nullptr) {}

int CKestaIpTools_Connect::onCreateChild()
{
    if (!m_pNetClient) {
        quorlog(0, "ERROR: m_pNetClient is NULL!");
    } else if (m_pNetClient->isInPPPoEMode()) {
        createPPPoEStatusUI();
    } else if (m_pNetClient->isInDialUpMode()) {
        createDialUpStatusUI();
    } else if (m_pNetClient->isInIPv4Mode()) {
        createINET4StatusUI();
    } else if (m_pNetClient->isInIPv6Mode()) {
        createINET6StatusUI();
    }
    CKestaIpTools_Base::onCreateChild();
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIpTools_Connect::createStatusTab(CKestaIpTools_Base* tab, int id)
{
    if (placeChild(tab, id) == 0)
        m_pStatusTab = tab;
    return 0;
}

int CKestaIpTools_Connect::createPPPoEStatusUI()
{
    return createStatusTab(new CKestaNetConn_PPPoE("PPPoE Status", m_iPortID), 101);
}

int CKestaIpTools_Connect::createINET4StatusUI()
{
    return createStatusTab(new CKestaNetConn_INET4("INET4 Status", m_iPortID), 102);
}

int CKestaIpTools_Connect::createINET6StatusUI()
{
    return createStatusTab(new CKestaNetConn_INET6("INET6 Status", m_iPortID), 103);
}

int CKestaIpTools_Connect::createDialUpStatusUI()
{
    return createStatusTab(new CKestaDialUpNet_Status("DialUp Status", m_iPortID), 104);
}

int CKestaIpTools_Connect::onMaintain(int code)
{
    if (m_pStatusTab)
        sendWndMessage(m_pStatusTab, MSG_MAINTAIN, 0, code);
    return 0;
}

int CKestaIpTools_Connect::onCommand(unsigned int, unsigned int, CWnd*)
{
    return 0;
}
