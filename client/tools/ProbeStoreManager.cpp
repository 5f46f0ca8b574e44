#include "client/tools/ProbeStoreManager.h"

#include "store/KestaIpRecords.h"

CStoreOBJ_base* CProbeStoreManager::allocStoreOBJ(int port, int type)
{
    if (port >= 1 && type == 10101)
        return port == 1002 ? new CKestaProfile_NetSetup_EthComm(port) : new CKestaProfile_NetSetup(port);
    if (port >= 1 && type == 12100)
        return port == 1002 ? new CKestaResult_NetStat_EthComm(port) : new CKestaResult_NetStat(port);
    return CKestaStoreManager::allocStoreOBJ(port, type);
}
