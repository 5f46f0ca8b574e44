#include "engine/core/ResetFunc.h"

#include "engine/core/ParamManager.h"

CResetFunc::CResetFunc(CParamManager* manager) : m_pManager(manager)
{
    if (m_pManager != nullptr)
        m_pManager->Register(this);
}

CResetFunc::~CResetFunc()
{
    if (m_pManager != nullptr)
        m_pManager->Unregister(this);
}
