#include "platform-ui/iptools/KestaIpTools_Base.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/KestaResult_NetStat.h"

#include <arpa/inet.h>
#include <cstring>

namespace {

CKestaNetClient* netClientOf(int port)
{
    return g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
}

// The port's network address (own address AND netmask) in host order, from
// the IPv4 status block; false without one. Other modes' blocks hold other
// fields (the dial-up one is shorter than the offsets), so only IPv4 counts.
bool subnetOf(int port, uint32_t* network)
{
    CKestaNetClient* net = netClientOf(port);
    if (!net || !net->isInIPv4Mode())
        return false;
    const auto* status = static_cast<const stIPC_IPV4_result*>(net->getNetResultPtr(nullptr));
    if (!status)
        return false;
    uint32_t own = 0, mask = 0;
    std::memcpy(&own, status->ipaddr(), 4);
    std::memcpy(&mask, status->ipmask(), 4);
    *network = ntohl(own & mask);
    return true;
}

}  // namespace

CKestaIpTools_Base::CKestaIpTools_Base(const char* name, int port, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs)
    : CTabControl(name, tabNumber, tabs), m_iPortID(port), m_pNetClient(netClientOf(port)),
      m_pUISettings(m_pNetClient ? m_pNetClient->getUISettings() : nullptr)
{
}

int CKestaIpTools_Base::onClose()
{
    return 0;
}

int CKestaIpTools_Base::isIPV6Connected()
{
    return m_pNetClient && m_pNetClient->isNetConnected() && m_pNetClient->isInIPv6Mode() ? 1 : 0;
}

int CKestaIpTools_Base::isAbleNetConnect()
{
    return m_pNetClient ? m_pNetClient->isAbleNetConnect() : 0;
}

int CKestaIpTools_Base::isAbleNetDisconnect()
{
    return m_pNetClient ? m_pNetClient->isAbleNetDisconnect() : 0;
}

int CKestaIpTools_Base::isAbleReachDest(const char* destination, int* noGateway, int* noDns)
{
    if (noGateway)
        *noGateway = 0;
    if (noDns)
        *noDns = 0;
    if (!m_pNetClient)
        return 0;
    int gateway = 0, dns = 0;
    const int ret = m_pNetClient->isAbleReachDest(destination, &gateway, &dns);
    if (noGateway)
        *noGateway = gateway;
    if (noDns)
        *noDns = dns;
    return ret;
}

CStoreOBJ_base* CKestaIpTools_Base::getSavingOBJ(char* name, size_t size)
{
    if (name && size)
        name[0] = '\0';
    return nullptr;
}

int CKestaIpTools_Base::saveResultBegin(CStoreOBJ_base* result, const char*)
{
    quorlog(2, "start ...");
    auto* test = dynamic_cast<CKestaResult_IpTools*>(result);
    CKestaResult_NetStat* netstat = test ? test->getNetStatOBJ(1) : nullptr;
    if (netstat && m_pNetClient) {
        netstat->fillSetup(m_pNetClient->getStoreOBJ_NetSetup());
        netstat->fillResult(m_pNetClient->getStoreOBJ_NetStat());
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Base::resetToolBox(int id)
{
    if (CMainFrame* frame = AfxGetMainFrame())
        frame->resetToolBox(id);
    return 0;
}

int CKestaIpTools_Base::changeTestPort(int port)
{
    CWnd* parent = getParent();
    if (parent && parent->isMainPage())
        if (auto* page = dynamic_cast<CKestaIpToolsPage*>(parent))
            page->changeTestPort(port);
    return 0;
}

int CKestaIpTools_Base::Addr2SubIndex(int port, const in_addr* address, int* index)
{
    uint32_t network = 0;
    if (!address || !index || !subnetOf(port, &network))
        return 0;
    *index = static_cast<int32_t>(ntohl(address->s_addr) - network);
    return 1;
}

int CKestaIpTools_Base::SubIndex2Addr(int port, int index, in_addr* address)
{
    uint32_t network = 0;
    if (!address || !subnetOf(port, &network))
        return 0;
    address->s_addr = htonl(network + static_cast<uint32_t>(index));
    return 1;
}
