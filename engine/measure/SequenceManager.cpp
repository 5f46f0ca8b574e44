/*
 * Keeps the sequences that joined it and steps them in turn, holding one mutex for the whole
 * round. It does not own them: each sequence joins in its constructor and leaves in its
 * destructor. Stopping takes two calls, StopSequences to fire the stop events and SequencesStopped
 * to ask whether they have been carried out.
 */
#include "engine/measure/SequenceManager.h"

#include <algorithm>

#include "engine/core/EraseAll.h"
#include "engine/core/StatusEvent.h"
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
    // A step must not register or unregister a sequence, because this loop is walking the list and
    // holds the mutex those calls take.
    for (CSequence* sequence : m_sequences)
        sequence->Sequence();
}

void CSequenceManager::StopSequences()
{
    COSMutexGuard guard(m_mutex);
    // A stop of a stopped sequence would only add a transaction. Each is
    // asked before any is fired: a firing keeps the queue busy, and a busy
    // queue holds nothing.
    std::vector<CBoolStatusEvent*> stops;
    for (CSequence* sequence : m_sequences) {
        CBoolStatusEvent* stop = sequence->StopEvent();
        // Sequences may share a stop event; the search keeps it from being fired twice.
        if (stop != nullptr && std::find(stops.begin(), stops.end(), stop) == stops.end() && !stop->Holds())
            stops.push_back(stop);
    }
    for (CBoolStatusEvent* stop : stops)
        stop->FireEvent();
}

bool CSequenceManager::SequencesStopped()
{
    COSMutexGuard guard(m_mutex);
    for (CSequence* sequence : m_sequences) {
        const CBoolStatusEvent* stop = sequence->StopEvent();
        // Sequences without a stop event are passed over, so an empty list, or one with no stop
        // events, counts as stopped.
        if (stop != nullptr && !stop->IsCarriedOut(stop->getFired()))
            return false;
    }
    return true;
}

void AppSequenceManagerCtor(int count)
{
    // The array has two slots, so a count of 3 still creates two managers and a count of 0 creates
    // none.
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
