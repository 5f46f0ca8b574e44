#include "store/iptools/KestaResult_IpPing.h"

CKestaResult_NetStat* CKestaResult_IpPing_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
