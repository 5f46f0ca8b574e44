// The list of results a remote client picked by name, in the order of adding
// (a result may stand in it several times). Used by the remote-control thread only.
#pragma once

#include <vector>

class CResult;
class CResultManager;

class CResultsCollector final {
public:
    explicit CResultsCollector(CResultManager* manager);
    ~CResultsCollector();
    CResultsCollector(const CResultsCollector&) = delete;
    CResultsCollector& operator=(const CResultsCollector&) = delete;

    // Appends the named result (even when already listed); false when unknown.
    bool AddResult(const char* name);
    // Removes every occurrence of the named result; true also when it was not
    // listed, false when the name is unknown.
    bool RemoveResult(const char* name);
    // Empties the list; true.
    bool ClearResults();
    const std::vector<CResult*>& getResultsList() const { return m_results; }

private:
    CResultManager* m_pManager;
    std::vector<CResult*> m_results;
};
