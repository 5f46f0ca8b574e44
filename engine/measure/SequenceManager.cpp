#include "engine/measure/SequenceManager.h"

#include <algorithm>

#include "engine/measure/Sequence.h"

CSequenceManager* ppSequenceManager[2] = {nullptr, nullptr};

void CSequenceManager::Register(CSequence* sequence)
{
    m_mutex.Wait();
    m_sequences.push_back(sequence);
    m_mutex.Release();
}

void CSequenceManager::Unregister(CSequence* sequence)
{
    m_mutex.Wait();
    m_sequences.erase(std::remove(m_sequences.begin(), m_sequences.end(), sequence), m_sequences.end());
    m_mutex.Release();
}

void CSequenceManager::Sequence()
{
    m_mutex.Wait();
    for (CSequence* sequence : m_sequences)
        sequence->Sequence();
    m_mutex.Release();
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
