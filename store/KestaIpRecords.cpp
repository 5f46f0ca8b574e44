#include "store/KestaIpRecords.h"

CKestaResult_NetStat::CKestaResult_NetStat(int port) : CKestaStore_Result(port) {}

int CKestaResult_NetStat::getStoreType()
{
    return 12100;
}

int CKestaResult_NetStat::isMxmlStore()
{
    return 0;
}

int CKestaResult_NetStat::onCleanOBJMembers()
{
    CKestaStore_Result::onCleanOBJMembers();
    m_portStat = {};
    m_pppoe = {};
    m_dialup = {};
    m_ipv4 = {};
    m_ipv6 = {};
    m_setup = {};
    return 0;
}

int CKestaResult_NetStat::fillSetup(CKestaProfile_NetSetup* setup)
{
    if (!setup)
        return 0;
    const stIPC_ETHPORT_setup* portset = setup->getPtr_PortSet();
    m_setup.portset = portset ? *portset : stIPC_ETHPORT_setup{};
    m_setup.pppoe = *setup->getPtr_PPPoE();
    m_setup.dialup = *setup->getPtr_DialUp();
    m_setup.ipv4 = *setup->getPtr_IPv4();
    m_setup.ipv6 = *setup->getPtr_IPv6();
    return 0;
}
