/*
 * Holds a chosen list of results, found by name through the manager. With a null manager, adding
 * and removing both return false.
 */
#include "engine/measure/ResultsCollector.h"

#include "engine/core/EraseAll.h"
#include "engine/measure/ResultManager.h"

CResultsCollector::CResultsCollector(CResultManager* manager) : m_pManager(manager) {}

CResultsCollector::~CResultsCollector()
{
    ClearResults();
}

bool CResultsCollector::AddResult(const char* name)
{
    CResult* result = m_pManager ? m_pManager->FindResult(name) : nullptr;
    if (result == nullptr)
        return false;
    // Adding a name twice lists its result twice.
    m_results.push_back(result);
    return true;
}

bool CResultsCollector::RemoveResult(const char* name)
{
    CResult* result = m_pManager ? m_pManager->FindResult(name) : nullptr;
    if (result == nullptr)
        return false;
    // True means the manager knows the name, not that the result was in the list.
    EraseAll(m_results, result);
    return true;
}

bool CResultsCollector::ClearResults()
{
    m_results.clear();
    return true;
}
