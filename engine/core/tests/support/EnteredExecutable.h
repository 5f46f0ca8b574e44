// Counts the transactions of a parameter that reach its executables. It has
// priority 1, so it runs before the parameter's other executables (the
// default priority is 2): a count shows a transaction has got that far.
#pragma once

#include <atomic>

#include "engine/core/Executable.h"
#include "engine/core/Parameter.h"

namespace coretest {

class CEnteredExecutable : public CExecutable {
public:
    explicit CEnteredExecutable(CParameter* parameter) : m_pParameter(parameter)
    {
        setPriority(EXEC_PRIORITY_1);
        m_pParameter->Register(this);
    }
    ~CEnteredExecutable() override { m_pParameter->Unregister(this); }
    bool Execute() override
    {
        m_nEntered.fetch_add(1);
        return true;
    }
    int Entered() const { return m_nEntered.load(); }

private:
    CParameter* m_pParameter;
    std::atomic<int> m_nEntered{0};
};

}  // namespace coretest
