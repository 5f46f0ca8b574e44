/*
 * Keeps an instance's registered alarms and evaluators as plain pointers and runs the tick's pass
 * over them; an object must therefore be unregistered before it is deleted.
 */
#include "engine/measure/AlarmManager.h"

#include "engine/core/EraseAll.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"

CAlarmManager* ppAlarmManager[2] = {nullptr, nullptr};

void CAlarmManager::Register(CAlarmEval* eval)
{
    COSMutexGuard lock(m_mutex);
    m_evals.push_back(eval);
}

void CAlarmManager::Unregister(CAlarmEval* eval)
{
    COSMutexGuard lock(m_mutex);
    EraseAll(m_evals, eval);
}

void CAlarmManager::Register(CAlarmResult* alarm)
{
    COSMutexGuard lock(m_mutex);
    m_alarms.push_back(alarm);
}

void CAlarmManager::Unregister(CAlarmResult* alarm)
{
    COSMutexGuard lock(m_mutex);
    EraseAll(m_alarms, alarm);
}

void CAlarmManager::Evaluate()
{
    COSMutexGuard lock(m_mutex);
    for (CAlarmResult* alarm : m_alarms)
        alarm->Clear();
    for (CAlarmEval* eval : m_evals)
        eval->Evaluate();
    // Suppress reads the state of the superiors, so it waits until the last evaluator has run; a
    // superior set later would be missed this tick.
    for (CAlarmResult* alarm : m_alarms)
        alarm->Suppress();
}

void AppAlarmManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i)
        ppAlarmManager[i] = new CAlarmManager();
}

void AppAlarmManagerDtor()
{
    for (CAlarmManager*& manager : ppAlarmManager) {
        delete manager;
        manager = nullptr;
    }
}
