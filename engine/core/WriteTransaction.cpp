#include "engine/core/WriteTransaction.h"

#include "engine/core/ParamManager.h"

CWriteTransaction::CWriteTransaction(CParamManager* manager, uint8_t group)
    : m_pManager(manager), m_nGroup(group), m_bOpen(true)
{
    m_pManager->StartWrite(m_nGroup);
}

CWriteTransaction::CWriteTransaction(CParamManager* manager, uint8_t group, std::adopt_lock_t)
    : m_pManager(manager), m_nGroup(group), m_bOpen(true)
{
}

CWriteTransaction::~CWriteTransaction()
{
    if (m_bOpen)
        Recover();
}

bool CWriteTransaction::Vote()
{
    return m_pManager->Vote(m_nGroup);
}

void CWriteTransaction::Execute()
{
    // Still open while it runs: when an executable throws, the destructor
    // recovers what was not committed and ends the transaction.
    m_pManager->Execute(m_nGroup);
    m_bOpen = false;
}

void CWriteTransaction::Recover()
{
    m_bOpen = false;
    m_pManager->Recover(m_nGroup);
}

bool CWriteTransaction::Commit()
{
    const bool accepted = Vote();
    if (accepted)
        Execute();
    else
        Recover();
    return accepted;
}
