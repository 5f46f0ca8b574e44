#include "client/KestaNetClient.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaDarAdaClient_discover.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "client/KestaNetTestClient_copy.h"
#include "client/KestaNetTestClient_iptv.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "client/KestaNetTestClient_tcpthrpt.h"
#include "client/KestaNetTestClient_voip.h"
#include "store/KestaFeatureRecords.h"
#include "store/KestaIpRecords.h"
#include "store/KestaStoreManager.h"
#include "store/KestaUnitOptions.h"

#include <cstdlib>
#include <cstring>

int32_t CKestaNetClient::NETPORT_DBGLEVEL = -1;
int32_t CKestaNetClient::NETCONN_DBGLEVEL = -1;

namespace {

// A setup block is its wire image: the payload of its connect command.
template <class Block>
void sendSetup(int type, int port, const Block* setup, CWnd* reply)
{
    if (!setup)
        return;
    unsigned char payload[Block::kSize];
    std::memcpy(payload, setup->data(), sizeof payload);
    CClientOBJ_base::sendTestCommand(type, port, payload, sizeof payload, reply);
}

// A sub-client of a port of 1 or more.
template <class Client>
CKestaClientOBJ_base* newSub(int port)
{
    return port < 1 ? nullptr : new Client(port);
}

void sendFix(int type, int port, const stIPC_IPNET_fix* fix)
{
    stIPC_IPNET_fix record = fix ? *fix : stIPC_IPNET_fix{};
    CClientOBJ_base::sendTestCommand(type, port, record.data(), stIPC_IPNET_fix::kSize, nullptr);
}

}  // namespace

CKestaNetClient::CKestaNetClient(int port) : CKestaClientOBJ_base(port), m_pUISettings(new stIPC_IPTOOLS_uiprof())
{
    NETPORT_DBGLEVEL = quorlog_str2level(std::getenv("NETPORT_DBGLEVEL"));
    NETCONN_DBGLEVEL = quorlog_str2level(std::getenv("NETCONN_DBGLEVEL"));
}

CKestaNetClient::~CKestaNetClient()
{
    // What an owner left uncleaned.
#define KESTA_NET_SUBCLIENT(name) cleanSubOBJ(&m_pClient_##name);
#include "client/KestaNetSubClients.def"
#undef KESTA_NET_SUBCLIENT
    cleanStoreOBJ(&m_pNetSetup);
    cleanStoreOBJ(&m_pNetStat);
    delete m_pIPv4Conflict;
    delete m_pUISettings;
}

int CKestaNetClient::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    const int port = getPortID();
    // A port the store does not know has no documents either.
    if (g_pKestaStoreManager && CStoreManager_base::portID2portStr(port)[0]) {
        CStoreOBJ_base* setup = m_pNetSetup ? nullptr : g_pKestaStoreManager->allocStoreOBJ(port, 10101);
        if (setup && !(m_pNetSetup = dynamic_cast<CKestaProfile_NetSetup*>(setup)))
            cleanStoreOBJ(&setup);
        CStoreOBJ_base* status = m_pNetStat ? nullptr : g_pKestaStoreManager->allocStoreOBJ(port, 12100);
        if (status && !(m_pNetStat = dynamic_cast<CKestaResult_NetStat*>(status)))
            cleanStoreOBJ(&status);
    }
    if (!m_pIPv4Conflict)
        m_pIPv4Conflict = new stIPC_IPV4_conflict();
#define KESTA_NET_SUBCLIENT(name)                                           \
    if (!m_pClient_##name && (m_pClient_##name = allocSubOBJ_##name(port))) \
        m_pClient_##name->initOBJ(nullptr);
#include "client/KestaNetSubClients.def"
#undef KESTA_NET_SUBCLIENT
    return 0;
}

int CKestaNetClient::onCleanOBJ()
{
#define KESTA_NET_SUBCLIENT(name) cleanSubOBJ(&m_pClient_##name);
#include "client/KestaNetSubClients.def"
#undef KESTA_NET_SUBCLIENT
    cleanStoreOBJ(&m_pNetSetup);
    cleanStoreOBJ(&m_pNetStat);
    delete m_pIPv4Conflict;
    m_pIPv4Conflict = nullptr;
    return CKestaClientOBJ_base::onCleanOBJ();
}

// ---- the port ----

int CKestaNetClient::isHWAvailable()
{
    return getPortID() == 1002 && !CKestaClient::isWithHW_FPGAManPort() ? 1 : 0;
}

int CKestaNetClient::isOnEthSwitch()
{
    const CKestaUnitOptions* unit = g_pKestaUnitOptions;
    return getPortID() == 1002 && unit && (unit->isArvoSeries() || unit->isBrennSeries()) ? 1 : 0;
}

int CKestaNetClient::isCloseOnShutDown()
{
    return 1;
}

int CKestaNetClient::getNetDevName(char* name, int* alias)
{
    const bool own = getPortID() == 1002;
    if (name)
        std::strcpy(name, own ? (CKestaClient::isWithHW_FPGAManPort() ? "eth1" : "eth0") : "");
    if (alias)
        *alias = own ? 0 : -1;
    return own ? 0 : -1;
}

// ---- the mode and its blocks ----

int CKestaNetClient::getNetMode()
{
    return m_pNetSetup ? m_pNetSetup->getNetMode() : KESTA_NETMODE_IPV4;
}

// clang-format off
int CKestaNetClient::isInPPPoEMode() { return getNetMode() == KESTA_NETMODE_PPPOE; }
int CKestaNetClient::isInDialUpMode() { return getNetMode() == KESTA_NETMODE_DIALUP; }
int CKestaNetClient::isInIPv6Mode() { return getNetMode() == KESTA_NETMODE_IPV6; }
int CKestaNetClient::isInIPv4Mode() { return !isInPPPoEMode() && !isInDialUpMode() && !isInIPv6Mode(); }
// clang-format on

stIPC_ETHPORT_setup* CKestaNetClient::getPortSetupPtr(void** extra)
{
    if (extra)
        *extra = nullptr;
    return m_pNetSetup ? m_pNetSetup->getPtr_PortSet() : nullptr;
}

void* CKestaNetClient::getNetSetupPtr(void** extra)
{
    if (extra)
        *extra = nullptr;
    if (!m_pNetSetup)
        return nullptr;
    if (isInPPPoEMode())
        return m_pNetSetup->getPtr_PPPoE();
    if (isInDialUpMode())
        return m_pNetSetup->getPtr_DialUp();
    if (isInIPv6Mode())
        return m_pNetSetup->getPtr_IPv6();
    return m_pNetSetup->getPtr_IPv4();
}

stIPC_ETHPORT_status* CKestaNetClient::getPortResultPtr(void** extra)
{
    if (extra)
        *extra = nullptr;
    return m_pNetStat ? m_pNetStat->getPtr_PortStat() : nullptr;
}

void* CKestaNetClient::getNetResultPtr(void** extra)
{
    if (extra)
        *extra = nullptr;
    if (!m_pNetStat)
        return nullptr;
    if (isInPPPoEMode())
        return m_pNetStat->getPtr_PPPoE();
    if (isInDialUpMode())
        return m_pNetStat->getPtr_DialUp();
    if (isInIPv6Mode())
        return m_pNetStat->getPtr_IPv6();
    return m_pNetStat->getPtr_IPv4();
}

namespace {

// The current mode's connection: switched on, and its overall state.
struct SConnection {
    bool known = false;
    bool on = false;
    int32_t state = 0;
};

SConnection connectionOf(CKestaNetClient& client, CKestaResult_NetStat* status)
{
    SConnection c;
    if (!status)
        return c;
    c.known = true;
    if (client.isInPPPoEMode()) {
        c.on = status->getPtr_PPPoE()->switchon() != 0;
        c.state = status->getPtr_PPPoE()->allstep();
    } else if (client.isInDialUpMode()) {
        c.on = status->getPtr_DialUp()->switchon() != 0;
        c.state = status->getPtr_DialUp()->allstep();
    } else if (client.isInIPv6Mode()) {
        c.on = status->getPtr_IPv6()->iptype() != 0;
        c.state = status->getPtr_IPv6()->allstep();
    } else {
        c.on = status->getPtr_IPv4()->iptype() != 0;
        c.state = status->getPtr_IPv4()->allstep();
    }
    return c;
}

}  // namespace

int CKestaNetClient::isNetConnected()
{
    const SConnection c = connectionOf(*this, m_pNetStat);
    return c.known && c.state == KESTA_STEP_PASS ? 1 : 0;
}

int CKestaNetClient::isAbleNetConnect()
{
    const SConnection c = connectionOf(*this, m_pNetStat);
    return c.on && (c.state == KESTA_STEP_PASS || c.state == KESTA_STEP_INPROGRESS) ? 0 : 1;
}

int CKestaNetClient::isAbleNetDisconnect()
{
    return isAbleNetConnect() ? 0 : 1;
}

// ---- commands ----

int CKestaNetClient::netConnect(int force, CWnd* reply)
{
    int ret = 0;
    if (!isAbleNetConnect() && !force) {
        quorlog(0, "can not connect network!");
        ret = 1;
    } else if (isInPPPoEMode()) {
        ret = m_pNetSetup ? pppoeConntct(m_pNetSetup->getPtr_PPPoE(), reply) : 21;
    } else if (isInDialUpMode()) {
        ret = m_pNetSetup ? dialupConnect(m_pNetSetup->getPtr_DialUp(), reply) : 31;
    } else if (isInIPv6Mode()) {
        ret = m_pNetSetup ? ipv6Connect(m_pNetSetup->getPtr_IPv6(), reply) : 51;
    } else {
        ret = m_pNetSetup ? ipv4Connect(m_pNetSetup->getPtr_IPv4(), reply) : 41;
    }
    quorlog(NETCONN_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CKestaNetClient::netDisconnect(CWnd* reply)
{
    sendTestCommand(10105, getPortID(), nullptr, 0, reply);
    return 0;
}

int CKestaNetClient::pppoeConntct(const stIPC_PPPoE_setup* setup, CWnd* reply)
{
    sendSetup(10106, getPortID(), setup, reply);
    return 0;
}

int CKestaNetClient::dialupConnect(const stIPC_DialUp_setup* setup, CWnd* reply)
{
    sendSetup(10107, getPortID(), setup, reply);
    return 0;
}

int CKestaNetClient::ipv4Connect(const stIPC_IPV4_setup* setup, CWnd* reply)
{
    sendSetup(10108, getPortID(), setup, reply);
    return 0;
}

int CKestaNetClient::ipv6Connect(const stIPC_IPV6_setup* setup, CWnd* reply)
{
    sendSetup(10110, getPortID(), setup, reply);
    return 0;
}

int CKestaNetClient::ipv4ConnectFix(const stIPC_IPNET_fix* fix)
{
    if (m_pIPv4Conflict)
        *m_pIPv4Conflict = {};
    sendFix(10109, getPortID(), fix);
    return 0;
}

int CKestaNetClient::ipv6ConnectFix(const stIPC_IPNET_fix* fix)
{
    sendFix(10111, getPortID(), fix);
    return 0;
}

int CKestaNetClient::netMaintain()
{
    onNetStatMaintain();
    return 0;
}

int CKestaNetClient::isWithIPv4Conflict(stIPC_IPV4_conflict* record)
{
    const bool known = m_pIPv4Conflict && m_pIPv4Conflict->type() != 0;
    if (record)
        *record = known ? *m_pIPv4Conflict : stIPC_IPV4_conflict{};
    return known ? 1 : 0;
}

// ---- hooks ----

int CKestaNetClient::onOpenPrep()
{
    return 0;
}

int CKestaNetClient::onPortOpened()
{
    quorlog(NETPORT_DBGLEVEL, "send portset(port=%d) command to retrieve physical status.", getPortID());
    sendTestCommand(10104, getPortID(), nullptr, 0, nullptr);
    return 0;
}

int CKestaNetClient::onPortClosed()
{
    if (m_pNetStat)
        m_pNetStat->cleanup();
    if (m_pIPv4Conflict)
        *m_pIPv4Conflict = {};
    return 0;
}

int CKestaNetClient::onNetConnectChange(int mode)
{
    if (g_pKestaClient)
        g_pKestaClient->onNetConnectChange(getPortID(), mode);
    return 0;
}

// clang-format off
int CKestaNetClient::onNetStatMaintain() { return 0; }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_ping(int port) { return newSub<CKestaNetTestClient_ping>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_arpwiz(int port) { return newSub<CKestaNetTestClient_arpwiz>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_tracert(int port) { return newSub<CKestaNetTestClient_tracert>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_ftpget(int port) { return newSub<CKestaNetTestClient_ftpget>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_ftpput(int port) { return newSub<CKestaNetTestClient_ftpput>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_httpget(int port) { return newSub<CKestaNetTestClient_httpget>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_webbrowser(int port) { return newSub<CKestaNetTestClient_webbrowser>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_tcpthrpt(int port) { return newSub<CKestaNetTestClient_tcpthrpt>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_nwdiscover(int port) { return newSub<CKestaDarAdaClient_discover>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_voip(int port) { return newSub<CKestaNetTestClient_voip>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_iptv(int port) { return newSub<CKestaNetTestClient_iptv>(port); }
CKestaClientOBJ_base* CKestaNetClient::allocSubOBJ_netpcap(int port) { return newSub<CKestaNetTestClient_netpcap>(port); }
// clang-format on

int CKestaNetClient::addDataReport_netpcap(int port, int type, const void* data, int size)
{
    if (type == 20121 && data && size >= KESTA_PCAP_STATUS_SIZE && m_pClient_netpcap)
        m_pClient_netpcap->addDataReport(port, type, data, size);
    return 0;
}
