// First-in first-out queue of refusal messages, shared by the parameter
// managers of all instances. Safe to use from several threads at once.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

class CErrorLogger {
public:
    CErrorLogger() = default;
    ~CErrorLogger() = default;
    CErrorLogger(const CErrorLogger&) = delete;
    CErrorLogger& operator=(const CErrorLogger&) = delete;

    // Appends a copy of the message; a null message is ignored.
    void AddError(const char* message);
    // Removes and returns the oldest message, or null when none waits.
    // The caller owns the returned text and releases it with free().
    char* GetError();
    size_t GetErrorCount() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::deque<std::string> m_messages;
};
