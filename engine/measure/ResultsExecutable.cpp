#include "engine/measure/ResultsExecutable.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/ResultManager.h"

CResultsExecutable* ppResultsExecutable[2] = {nullptr, nullptr};

CResultsExecutable::CResultsExecutable(CResultManager* manager) : m_pManager(manager) {}

bool CResultsExecutable::Execute()
{
    if (m_pManager != nullptr)
        m_pManager->InvalidateResults(0);
    return true;
}

CResultsInvalidator::CResultsInvalidator(CResultsExecutable* exe, CParameter* parameter)
    : m_pExe(exe), m_pParameter(parameter)
{
    if (m_pParameter != nullptr && m_pExe != nullptr)
        m_pParameter->Register(m_pExe);
}

CResultsInvalidator::~CResultsInvalidator()
{
    if (m_pParameter != nullptr && m_pExe != nullptr)
        m_pParameter->Unregister(m_pExe);
}

void AppExecutableManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i)
        ppResultsExecutable[i] = new CResultsExecutable(ppResultManager[i]);
}

void AppExecutableManagerDtor()
{
    for (CResultsExecutable*& exe : ppResultsExecutable) {
        delete exe;
        exe = nullptr;
    }
}
