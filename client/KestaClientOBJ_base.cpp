#include "client/KestaClientOBJ_base.h"

#include "client/KestaClient.h"
#include "store/KestaStoreManager.h"
#include "store/StoreOBJ_base.h"

CKestaClientOBJ_base::~CKestaClientOBJ_base()
{
    cleanStoreOBJ(&m_pProfileOBJ);
    cleanStoreOBJ(&m_pResultOBJ);
}

int CKestaClientOBJ_base::onInitOBJ(const void* init)
{
    CClientOBJ_base::onInitOBJ(init);
    if (!m_pProfileOBJ)
        m_pProfileOBJ = allocProfileStore();
    if (!m_pResultOBJ)
        m_pResultOBJ = allocResultStore();
    return 0;
}

int CKestaClientOBJ_base::onCleanOBJ()
{
    cleanStoreOBJ(&m_pProfileOBJ);
    cleanStoreOBJ(&m_pResultOBJ);
    return CClientOBJ_base::onCleanOBJ();
}

void* CKestaClientOBJ_base::getMeasSetupPtr()
{
    return m_pProfileOBJ ? m_pProfileOBJ->getStoreBuffPtr() : nullptr;
}

void* CKestaClientOBJ_base::getMeasResultPtr()
{
    return m_pResultOBJ ? m_pResultOBJ->getStoreBuffPtr() : nullptr;
}

int CKestaClientOBJ_base::onResetResult()
{
    if (m_pResultOBJ)
        m_pResultOBJ->cleanup();
    return 0;
}

CStoreOBJ_base* CKestaClientOBJ_base::allocProfileStore()
{
    return nullptr;
}

CStoreOBJ_base* CKestaClientOBJ_base::allocResultStore()
{
    return nullptr;
}

int CKestaClientOBJ_base::resetResult()
{
    onResetResult();
    return 0;
}

CStoreOBJ_base* CKestaClientOBJ_base::allocStoreOf(int port, int type)
{
    return g_pKestaStoreManager ? g_pKestaStoreManager->allocStoreOBJ(port, type) : nullptr;
}
