#include "client/tools/ProbeClient.h"

#include "client/tools/ProbeStoreManager.h"

CKestaStoreManager* CProbeClient::allocStoreManager()
{
    return new CProbeStoreManager();
}

int CProbeClient::onInitOptionOBJ()
{
    m_iOptionResult = CKestaClient::onInitOptionOBJ();
    return m_iOptionResult;
}
