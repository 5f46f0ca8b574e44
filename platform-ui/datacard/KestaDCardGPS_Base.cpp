#include "platform-ui/datacard/KestaDCardGPS_Base.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaNetClient.h"

CKestaDCardGPS_Base::CKestaDCardGPS_Base(const char* name, int port)
    : CTabControl(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPortID(port), m_pDataGPS(dataGPSClient())
{
}

CKestaClientOBJ_DataGPS* CKestaDCardGPS_Base::dataGPSClient()
{
    return g_pKestaClient ? dynamic_cast<CKestaClientOBJ_DataGPS*>(g_pKestaClient->getDataGPSClientOBJ()) : nullptr;
}

int CKestaDCardGPS_Base::isAbleNetDialUp()
{
    return m_pDataGPS && m_pDataGPS->isDeviceExist() && hasDialUpPort() ? 1 : 0;
}

int CKestaDCardGPS_Base::hasDialUpPort()
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(DIALUP_PORT) : nullptr;
    return net && net->isInDialUpMode() ? 1 : 0;
}

int CKestaDCardGPS_Base::isWithDCardDevice()
{
    return m_pDataGPS && m_pDataGPS->isDatacardExist() ? 1 : 0;
}

int CKestaDCardGPS_Base::isWithGPSDevice()
{
    return m_pDataGPS && m_pDataGPS->isGPSExist() ? 1 : 0;
}
