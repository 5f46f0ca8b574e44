#include "engine/core/ParamManager.h"

#include <cstring>
#include <mutex>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/BatchSender.h"
#include "engine/core/EraseAll.h"
#include "engine/core/Executable.h"
#include "engine/core/Parameter.h"
#include "engine/core/ResetFunc.h"

CParamManager::CParamManager(CUsbArea* usbArea, CErrorLogger* logger) : m_pUsbArea(usbArea), m_pErrorLogger(logger)
{
    for (auto& owner : m_owner)
        owner = std::thread::id();
}

CParamManager::~CParamManager()
{
    // Parameters that outlive their manager must not reach back into it.
    for (CParameter* parameter : m_parameters)
        parameter->m_pManager = nullptr;
}

void CParamManager::Register(CParameter* parameter)
{
    COSMutexGuard registration(m_registrationLock);
    m_parameters.push_back(parameter);
}

void CParamManager::Unregister(CParameter* parameter)
{
    COSMutexGuard registration(m_registrationLock);
    EraseAll(m_parameters, parameter);
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g) {
        if (parameter->m_bInChangedSet[g]) {
            EraseAll(m_changed[g], parameter);
            parameter->m_bInChangedSet[g] = false;
        }
    }
}

void CParamManager::Register(CResetFunc* resetFunc)
{
    COSMutexGuard registration(m_registrationLock);
    m_resetFuncs.push_back(resetFunc);
}

void CParamManager::Unregister(CResetFunc* resetFunc)
{
    COSMutexGuard registration(m_registrationLock);
    EraseAll(m_resetFuncs, resetFunc);
}

void CParamManager::RegisterResetExec(CExecutable* exe)
{
    COSMutexGuard registration(m_registrationLock);
    m_resetExecs.push_back(exe);
}

void CParamManager::UnregisterResetExec(CExecutable* exe)
{
    COSMutexGuard registration(m_registrationLock);
    EraseAll(m_resetExecs, exe);
}

void CParamManager::RegistrationWait()
{
    m_registrationLock.Wait();
}

std::unique_lock<COSMutex> CParamManager::RegistrationLock()
{
    return std::unique_lock<COSMutex>(m_registrationLock);
}

void CParamManager::RegistrationRelease()
{
    m_registrationLock.Release();
}

void CParamManager::StartWrite(uint8_t group)
{
    m_transactionLock[group].Wait();
    m_owner[group] = std::this_thread::get_id();
}

bool CParamManager::InTransaction(uint8_t group) const
{
    return m_owner[group].load() == std::this_thread::get_id();
}

void CParamManager::EndTransaction(uint8_t group)
{
    // Never release a lock that this thread does not hold.
    if (!InTransaction(group))
        return;
    m_owner[group] = std::thread::id();
    m_transactionLock[group].Release();
}

void CParamManager::RegisterChange(CParameter* parameter, uint8_t group)
{
    if (parameter->m_bInChangedSet[group])
        return;
    parameter->m_bInChangedSet[group] = true;
    m_changed[group].push_back(parameter);
}

bool CParamManager::Test(uint8_t group, CErrorLogger* logger)
{
    for (CParameter* parameter : m_changed[group]) {
        if (parameter->HasChanged(group) && !parameter->Vote(logger, group))
            return false;
    }
    return true;
}

bool CParamManager::Vote(uint8_t group)
{
    return Test(group, m_pErrorLogger);
}

void CParamManager::Schedule(CExecutable* exe, bool mark, uint8_t group)
{
    if (!exe->m_bInScheduledSet[group]) {
        exe->m_bInScheduledSet[group] = true;
        m_scheduled[group].push_back(exe);
    }
    if (mark)
        exe->ScheduleExec();
}

void CParamManager::RunPriorities(uint8_t group)
{
    const std::vector<CExecutable*>& scheduled = m_scheduled[group];
    for (int priority = EXEC_PRIORITY_1; priority <= EXEC_PRIORITY_4; ++priority) {
        for (CExecutable* exe : scheduled) {
            if (static_cast<int>(exe->getPriority()) == priority)
                exe->ExecuteDependencies();
        }
    }
}

void CParamManager::SendBatch()
{
    if (m_pBatchSender != nullptr)
        m_pBatchSender->SendNow();
}

void CParamManager::ClearSets(uint8_t group)
{
    // An executable that did not run (level 0 during reconfiguration, a level
    // outside 0 to 4) must not stay marked into the next transaction.
    for (CExecutable* exe : m_scheduled[group]) {
        exe->m_bInScheduledSet[group] = false;
        exe->m_bScheduled = false;
    }
    m_scheduled[group].clear();
    for (CParameter* parameter : m_changed[group])
        parameter->m_bInChangedSet[group] = false;
    m_changed[group].clear();
}

void CParamManager::Execute(uint8_t group)
{
    std::unique_lock<COSMutex> registration(m_registrationLock);
    for (CParameter* parameter : m_changed[group]) {
        if (parameter->HasChanged(group)) {
            for (CExecutable* exe : parameter->m_exeList)
                Schedule(exe, true, group);
        }
        parameter->Commit(group);
    }
    if (group == 0) {
        bool fullReconfig = false;
        for (CExecutable* exe : m_scheduled[group]) {
            if (exe->getPriority() == EXEC_PRIORITY_RECONFIG) {
                exe->ExecuteDependencies();
                fullReconfig = true;
            }
        }
        if (fullReconfig) {
            for (CExecutable* exe : m_scheduled[group]) {
                exe->m_bInScheduledSet[group] = false;
                exe->m_bScheduled = false;
            }
            m_scheduled[group].clear();
            for (CParameter* parameter : m_parameters) {
                for (CExecutable* exe : parameter->m_exeList) {
                    if (!exe->getBlockInReconfig())
                        Schedule(exe, true, group);
                }
            }
        }
        RunPriorities(group);
        SendBatch();
    }
    ClearSets(group);
    registration.unlock();
    EndTransaction(group);
}

void CParamManager::Recover(uint8_t group)
{
    for (CParameter* parameter : m_changed[group]) {
        parameter->Recover(group);
        parameter->m_bInChangedSet[group] = false;
    }
    m_changed[group].clear();
    EndTransaction(group);
}

void CParamManager::Reset(uint8_t group)
{
    // Serialise with other threads' transactions; inside the caller's own
    // transaction the reset runs in it and leaves it open.
    const bool ownTransaction = InTransaction(group);
    if (!ownTransaction)
        StartWrite(group);
    std::unique_lock<COSMutex> registration(m_registrationLock);
    for (CExecutable* exe : m_resetExecs)
        Schedule(exe, true, group);
    for (CParameter* parameter : m_parameters) {
        parameter->Reset(group);
        for (CExecutable* exe : parameter->m_exeList)
            Schedule(exe, static_cast<int>(exe->getPriority()) > 0, group);
    }
    for (CResetFunc* resetFunc : m_resetFuncs)
        resetFunc->Reset(group);
    for (CParameter* parameter : m_parameters)
        parameter->Commit(group);
    if (group == 0) {
        RunPriorities(group);
        SendBatch();
    }
    ClearSets(group);
    registration.unlock();
    if (!ownTransaction)
        EndTransaction(group);
}

bool CParamManager::HasPendingChange()
{
    COSMutexGuard registration(m_registrationLock);
    for (const CParameter* parameter : m_parameters) {
        if (parameter->PendingChangeHeld())
            return true;
    }
    return false;
}

CParameter* CParamManager::Find(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (CParameter* parameter : m_parameters) {
        const char* own = parameter->getName();
        if (own != nullptr && std::strcmp(own, name) == 0)
            return parameter;
    }
    return nullptr;
}

bool CParamManager::Copy(CParamManager* source, uint8_t group)
{
    if (source == nullptr)
        return true;
    // Every registered parameter per name, in registration order: a key may
    // name parameters of two kinds (a signalling state and its user value).
    std::unordered_map<std::string_view, std::vector<CParameter*>> byName;
    byName.reserve(m_parameters.size());
    for (CParameter* parameter : m_parameters) {
        if (parameter->getName() != nullptr)
            byName[parameter->getName()].push_back(parameter);
    }
    // By index: the lists do not change while settings are copied.
    const std::vector<CParameter*>& from = source->m_parameters;
    for (size_t i = 0; i < from.size(); ++i) {
        CParameter* sourceParameter = from[i];
        const char* name = sourceParameter->getName();
        if (name == nullptr)
            continue;
        auto found = byName.find(name);
        if (found == byName.end()) {
            std::printf("Cannot find %s\n", name);
            continue;
        }
        // The first of the same kind, else the first by name (which ignores
        // a source of another kind).
        CParameter* target = found->second.front();
        for (CParameter* candidate : found->second) {
            if (typeid(*candidate) == typeid(*sourceParameter)) {
                target = candidate;
                break;
            }
        }
        target->Copy(sourceParameter, group);
    }
    return true;
}

void CParamManager::Info(CRemoteWriter* writer)
{
    for (CParameter* parameter : m_parameters)
        parameter->Info(writer);
}
