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

// A flag with its due time (re-pair, re-dial).
struct SClientDueFlag {
    int32_t flag = 0;
    qo_timeval due = {};

    // Set: due at the time given, or now; cleared: due time zero.
    void mark(int set, const qo_timeval* at);
    // Set and due.
    int isNeeded() const { return flag && CClientDueTime::isDue(due) ? 1 : 0; }
    // A set flag's due time moved to seconds from now, when that is later.
    void notBefore(int seconds);
};
