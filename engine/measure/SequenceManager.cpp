#include "engine/measure/SequenceManager.h"

#include "engine/core/EraseAll.h"
#include "engine/measure/Sequence.h"

CSequenceManager* ppSequenceManager[2] = {nullptr, nullptr};

void CSequenceManager::Register(CSequence* sequence)
{
    COSMutexGuard guard(m_mutex);
    m_sequences.push_back(sequence);
}

void CSequenceManager::Unregister(CSequence* sequence)
{
    COSMutexGuard guard(m_mutex);
    EraseAll(m_sequences, sequence);
}

void CSequenceManager::Sequence()
{
    COSMutexGuard guard(m_mutex);
    for (CSequence* sequence : m_sequences)
        sequence->Sequence();
}

void AppSequenceManagerCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i)
        ppSequenceManager[i] = new CSequenceManager();
}

void AppSequenceManagerDtor()
{
    for (CSequenceManager*& manager : ppSequenceManager) {
        delete manager;
        manager = nullptr;
    }
}
