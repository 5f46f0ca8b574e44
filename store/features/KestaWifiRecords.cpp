#include "store/features/KestaWifiRecords.h"

int CKestaProfile_NetSetup_wifi::onCleanOBJMembers()
{
    CKestaProfile_NetSetup::onCleanOBJMembers();
    m_portSet = stIPC_WIFICONN_setup();
    return 0;
}

int CKestaResult_NetStat_wifi::onCleanOBJMembers()
{
    CKestaResult_NetStat::onCleanOBJMembers();
    m_portSetup = stIPC_WIFICONN_setup();
    m_portStat = stIPC_WIFICONN_result();
    return 0;
}

CKestaResult_NetStat* CKestaResult_IpPing_wifi::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_wifi(getStorePortID());
}

CKestaResult_NetStat* CKestaResult_IpArpWiz_wifi::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_wifi(getStorePortID());
}
