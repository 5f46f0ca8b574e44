#include "client/KestaDarAdaClient_discover.h"

#include "store/KestaIpRecords.h"
#include "store/StoreWire.h"

CStoreOBJ_base* CKestaDarAdaClient_discover::allocProfileStore()
{
    return allocStoreOf(getPortID(), 10110);
}

CStoreOBJ_base* CKestaDarAdaClient_discover::allocResultStore()
{
    return allocStoreOf(getPortID(), 12501);
}

CKestaResult_DarAdaDisc* CKestaDarAdaClient_discover::discoverResult()
{
    return dynamic_cast<CKestaResult_DarAdaDisc*>(m_pResultOBJ);
}

int CKestaDarAdaClient_discover::addDataReport(int port, int type, const void* data, int size)
{
    CKestaResult_DarAdaDisc* result = discoverResult();
    if (!result || port != getPortID() || !data)
        return 0;
    if (type == 20120 && size > 115)
        result->addDiscoverReport(data, size);
    else if (type == 20103 && size >= 28)
        result->addEthStatReport(data, size);
    return 0;
}

int CKestaDarAdaClient_discover::isNwDiscoverRunning()
{
    CKestaResult_DarAdaDisc* result = discoverResult();
    return result && qostore_get32(static_cast<const unsigned char*>(result->getStoreBuffPtr())) == 4 ? 1 : 0;
}

int CKestaDarAdaClient_discover::cleanTestResult()
{
    if (CKestaResult_DarAdaDisc* result = discoverResult())
        result->cleanTestResult();
    return 0;
}
