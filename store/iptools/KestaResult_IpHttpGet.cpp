#include "store/iptools/KestaResult_IpHttpGet.h"

CKestaResult_NetStat* CKestaResult_IpHttpGet_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
