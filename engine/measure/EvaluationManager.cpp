/*
 * Holds the list of switched-on evaluations and runs them in turn. The managers live in a global
 * two-slot table, filled by one function and emptied by another.
 */
#include "engine/measure/EvaluationManager.h"

#include "engine/core/EraseAll.h"
#include "engine/measure/Evaluation.h"

CEvaluationManager* ppEvaluationManager[2] = {nullptr, nullptr};

CEvaluationManager::CEvaluationManager() : m_bRapidUpdate(false), m_bNotSync(false) {}

void CEvaluationManager::Register(CEvaluation* evaluation)
{
    COSMutexGuard guard(m_mutex);
    m_evaluations.push_back(evaluation);
}

void CEvaluationManager::Unregister(CEvaluation* evaluation)
{
    COSMutexGuard guard(m_mutex);
    EraseAll(m_evaluations, evaluation);
}

void CEvaluationManager::Evaluate(bool notSync)
{
    m_bNotSync.store(notSync);
    // Held for the whole pass: an Unregister from another thread waits for its end, so the pass no
    // longer uses the evaluation once that call returns.
    COSMutexGuard guard(m_mutex);
    for (CEvaluation* evaluation : m_evaluations)
        evaluation->Evaluate();
}

void AppEvaluationManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i)
        ppEvaluationManager[i] = new CEvaluationManager();
}

void AppEvaluationManagerDtor()
{
    for (CEvaluationManager*& manager : ppEvaluationManager) {
        delete manager;
        manager = nullptr;
    }
}
