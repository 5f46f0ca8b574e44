/*
 * Each class registers itself on a list of parameters when built and unregisters from the same
 * list when destroyed, so those parameters must outlive it. When called, it first raises its
 * public counter and then does the work the test supplied. The counter therefore includes calls
 * whose function refuses or throws.
 */
#include "engine/core/tests/support/RecordingExecutable.h"

#include "engine/core/Parameter.h"

CRecordingExecutable::CRecordingExecutable(const char* name, std::vector<std::string>* log,
                                           std::vector<CParameter*> parameters, eExecPriority priority)
    : m_pLog(log), m_parameters(std::move(parameters))
{
    setName(name);
    setPriority(priority);
    // The argument was moved from in the initialiser list, so the loop must read the member.
    for (CParameter* p : m_parameters)
        p->Register(this);
}

CRecordingExecutable::~CRecordingExecutable()
{
    for (CParameter* p : m_parameters)
        p->Unregister(this);
}

bool CRecordingExecutable::Execute()
{
    ++runs;
    if (m_pLog != nullptr)
        m_pLog->push_back(getName());
    // The log entry comes before the extra action, so entries made by that action follow this one.
    if (onExecute)
        onExecute();
    return true;
}

CFunctionRule::CFunctionRule(const char* message, std::vector<CParameter*> inputs, std::function<bool(uint8_t)> allow)
    : CRule(message), m_inputs(std::move(inputs)), m_allow(std::move(allow))
{
    for (CParameter* p : m_inputs)
        p->Register(this);
}

CFunctionRule::~CFunctionRule()
{
    for (CParameter* p : m_inputs)
        p->Unregister(this);
}

bool CFunctionRule::Vote(uint8_t group)
{
    ++votes;
    return m_allow(group);
}

CFunctionAuto::CFunctionAuto(CParameter* output, std::vector<CParameter*> inputs,
                             std::function<void(uint8_t)> calculate)
    : CAuto(output), m_inputs(std::move(inputs)), m_calculate(std::move(calculate))
{
    for (CParameter* p : m_inputs)
        p->Register(this);
}

CFunctionAuto::~CFunctionAuto()
{
    for (CParameter* p : m_inputs)
        p->Unregister(this);
}

void CFunctionAuto::Calculate(uint8_t group)
{
    ++calculations;
    m_calculate(group);
}
