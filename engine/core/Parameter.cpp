#include "engine/core/Parameter.h"

#include "engine/core/Auto.h"
#include "engine/core/EraseAll.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Rule.h"

CParameter::CParameter(CParamManager* manager, const char* name, CBoolParameter* valid)
    : m_pManager(manager), m_pValid(valid), m_pName(name)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        m_bDirectWrite[g] = false;
        m_bInChangedSet[g] = false;
    }
    if (m_pManager != nullptr)
        m_pManager->Register(this);
}

CParameter::~CParameter()
{
    if (m_pManager != nullptr)
        m_pManager->Unregister(this);
}

void CParameter::AfterWrite(bool differsFromPrevious, bool alwaysRegister, uint8_t group)
{
    if (differsFromPrevious || HasChanged(group))
        Calculate(group);
    else if ((m_bDirectWrite[group] || alwaysRegister) && m_pManager != nullptr)
        m_pManager->RegisterChange(this, group);
}

void CParameter::Calculate(uint8_t group)
{
    if (m_pManager != nullptr)
        m_pManager->RegisterChange(this, group);
    // By index: an auto's write may reach this parameter again (the guard stops it).
    for (size_t i = 0; i < m_autoList.size(); ++i)
        m_autoList[i]->Auto(group);
}

bool CParameter::Vote(CErrorLogger* logger, uint8_t group)
{
    if (!HasChanged(group))
        return true;
    return VoteRules(logger, group);
}

bool CParameter::VoteRules(CErrorLogger* logger, uint8_t group)
{
    for (CRule* rule : m_ruleList) {
        if (!rule->Vote(group)) {
            if (logger != nullptr)
                logger->AddError(rule->getErrorMessage());
            return false;
        }
    }
    return true;
}

void CParameter::RegisterChangeOnly(uint8_t group)
{
    if (m_pManager != nullptr)
        m_pManager->RegisterChange(this, group);
}

void CParameter::ReportRange(CErrorLogger* logger, const char* text) const
{
    if (logger != nullptr)
        logger->AddError(text);
}

bool CParameter::IsValid(uint8_t group) const
{
    return m_pValid == nullptr || m_pValid->Read(group);
}

namespace {
// Under the manager's registration lock; a parameter that outlived its manager has none.
std::unique_lock<COSMutex> Registration(CParamManager* manager)
{
    return manager != nullptr ? manager->RegistrationLock() : std::unique_lock<COSMutex>();
}

template <typename T>
void Append(CParamManager* manager, std::vector<T*>& list, T* item)
{
    const std::unique_lock<COSMutex> registration = Registration(manager);
    list.push_back(item);
}

template <typename T>
void Remove(CParamManager* manager, std::vector<T*>& list, T* item)
{
    const std::unique_lock<COSMutex> registration = Registration(manager);
    EraseAll(list, item);
}
}  // namespace

void CParameter::Register(CExecutable* exe)
{
    Append(m_pManager, m_exeList, exe);
}
void CParameter::Register(CRule* rule)
{
    Append(m_pManager, m_ruleList, rule);
}
void CParameter::Register(CAuto* autoCalc)
{
    Append(m_pManager, m_autoList, autoCalc);
}
bool CParameter::HasPendingChange() const
{
    const std::unique_lock<COSMutex> registration = Registration(m_pManager);
    return PendingChangeHeld();
}

bool CParameter::PendingChangeHeld() const
{
    for (const CExecutable* exe : m_exeList) {
        if (exe->IsPending())
            return true;
    }
    return false;
}

void CParameter::Unregister(CExecutable* exe)
{
    Remove(m_pManager, m_exeList, exe);
}
void CParameter::Unregister(CRule* rule)
{
    Remove(m_pManager, m_ruleList, rule);
}
void CParameter::Unregister(CAuto* autoCalc)
{
    Remove(m_pManager, m_autoList, autoCalc);
}
