// Due times of the feature clients (re-pair, re-dial, detection): monotonic
// {seconds, microseconds} as qo_get_clock gives them, compared seconds
// first. The clock can be replaced, so that tests move time themselves.
#pragma once

#include "base/qoproc.h"

class CClientDueTime {
public:
    using PFN_CLOCK = qo_timeval (*)();

    static qo_timeval now();
    // Null puts the monotonic clock back.
    static void setClock(PFN_CLOCK clock);
    // now plus seconds.
    static qo_timeval after(int seconds);
    static qo_timeval plus(qo_timeval from, int seconds, int micros);
    // a is at or after b.
    static bool atOrAfter(const qo_timeval& a, const qo_timeval& b);
    static bool isDue(const qo_timeval& due) { return atOrAfter(now(), due); }
};
