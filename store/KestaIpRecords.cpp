#include "store/KestaIpRecords.h"

CKestaProfile_NetSetup::CKestaProfile_NetSetup(int port) : CKestaStore_Profile(port) {}

int CKestaProfile_NetSetup::getStoreType()
{
    return 10101;
}

// No stored form yet: the flows answer step 51.
int CKestaProfile_NetSetup::isMxmlStore()
{
    return 0;
}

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
    m_setup.portset = *setup->getPtr_PortSet();
    m_setup.pppoe = *setup->getPtr_PPPoE();
    m_setup.dialup = *setup->getPtr_DialUp();
    m_setup.ipv4 = *setup->getPtr_IPv4();
    m_setup.ipv6 = *setup->getPtr_IPv6();
    return 0;
}
