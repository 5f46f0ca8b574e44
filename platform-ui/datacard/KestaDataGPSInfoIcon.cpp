#include "platform-ui/datacard/KestaDataGPSInfoIcon.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "platform-ui/datacard/KestaDCardGPS_Base.h"

int CKestaDataGPSInfoIcon::onMaintain(int)
{
    CKestaClientOBJ_DataGPS* client = CKestaDCardGPS_Base::dataGPSClient();
    const int device = client ? client->isDeviceExist() : 0;
    const int connected = g_pKestaClient ? g_pKestaClient->isNetConnected(1005) : 0;
    setStatus(device, connected);
    return 0;
}

int CKestaDataGPSInfoIcon::setStatus(int device, int connected)
{
    device = device ? 1 : 0;
    connected = connected ? 1 : 0;
    if (m_bKnown && device == m_bDevice && connected == m_bConnected)
        return 0;
    m_bKnown = 1;
    if (m_bConnected)
        m_bWasConnected = 1;
    m_bDevice = device;
    m_bConnected = connected;
    showOrRepaint(device);
    return 0;
}

int CKestaDataGPSInfoIcon::onGetPaintIconIndex()
{
    if (!m_bKnown || !m_bDevice)
        return -1;
    if (m_bConnected)
        return 3;
    return m_bWasConnected ? 2 : 0;
}
