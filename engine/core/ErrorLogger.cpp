/*
 * Queues error texts and returns them oldest first, with one mutex guarding each access.
 */
#include "engine/core/ErrorLogger.h"

#include <cstdlib>
#include <cstring>

void CErrorLogger::AddError(const char* message)
{
    if (message == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.emplace_back(message);
}

char* CErrorLogger::GetError()
{
    std::string message;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty())
            return nullptr;
        // Swapping moves the text out without copying it, so the lock is held only briefly.
        message.swap(m_messages.front());
        m_messages.pop_front();
    }
    // The copy comes from malloc, so the caller must release it with free.
    return strdup(message.c_str());
}

size_t CErrorLogger::GetErrorCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

void CErrorLogger::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}
