#include "client/KestaDataCardDetector.h"

#include "client/KestaDataCardState.h"

#include <algorithm>

CKestaDataCardDetector::CKestaDataCardDetector() : m_thread([this] { run(); }) {}

CKestaDataCardDetector::~CKestaDataCardDetector()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool CKestaDataCardDetector::request(bool dialUpOver)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_asked || m_done)
            return false;
        m_asked = true;
        m_dialUpOver = dialUpOver;
    }
    m_wake.notify_all();
    return true;
}

bool CKestaDataCardDetector::take(int32_t* status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_done)
        return false;
    std::copy(m_status, m_status + KESTA_DCARD_STATUS_WORDS, status);
    m_done = false;
    return true;
}

void CKestaDataCardDetector::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_asked; });
        if (m_stop)
            return;
        const bool dialUpOver = m_dialUpOver;
        lock.unlock();
        int32_t found[KESTA_DCARD_STATUS_WORDS] = {};
        datacard::detect(found, dialUpOver);
        lock.lock();
        std::copy(found, found + KESTA_DCARD_STATUS_WORDS, m_status);
        m_asked = false;
        m_done = true;
    }
}
