#include "engine/core/WriteTransaction.h"

#include <cstdlib>

#include "engine/core/ErrorLogger.h"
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

bool CWriteTransaction::Vote(std::string* refusal)
{
    if (refusal == nullptr)
        return m_pManager->Vote(m_nGroup);
    if (Test(refusal))
        return true;
    CErrorLogger* logger = m_pManager->getErrorLogger();
    if (logger != nullptr && !refusal->empty())
        logger->AddError(refusal->c_str());
    return false;
}

bool CWriteTransaction::Test(std::string* refusal)
{
    CErrorLogger vote;
    if (m_pManager->Test(m_nGroup, &vote))
        return true;
    // The first refusal ends the vote: one message at most.
    refusal->clear();
    if (char* message = vote.GetError()) {
        *refusal = message;
        std::free(message);
    }
    return false;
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
