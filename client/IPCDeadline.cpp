/*
 * Turns a timeout into one absolute end time, against which left() measures the clock anew at each
 * call.
 */
#include "client/IPCDeadline.h"

CIPCDeadline::CIPCDeadline(int timeout)
{
    qo_get_clock(&m_stDue);
    m_stDue.tv_sec += timeout / 1000000;
    m_stDue.tv_usec += timeout % 1000000;
    // Both parts are below 1000000, so one carry is enough.
    if (m_stDue.tv_usec >= 1000000) {
        m_stDue.tv_sec += 1;
        m_stDue.tv_usec -= 1000000;
    }
}

int64_t CIPCDeadline::left() const
{
    qo_timeval now{0, 0};
    qo_get_clock(&now);
    return (static_cast<int64_t>(m_stDue.tv_sec) - now.tv_sec) * 1000000 + (m_stDue.tv_usec - now.tv_usec);
}
