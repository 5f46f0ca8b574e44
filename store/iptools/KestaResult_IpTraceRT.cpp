#include "store/iptools/KestaResult_IpTraceRT.h"

CKestaResult_NetStat* CKestaResult_IpTraceRT_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
