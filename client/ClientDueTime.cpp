#include "client/ClientDueTime.h"

namespace {

CClientDueTime::PFN_CLOCK g_clock = nullptr;

}  // namespace

qo_timeval CClientDueTime::now()
{
    if (g_clock)
        return g_clock();
    qo_timeval t{};
    qo_get_clock(&t);
    return t;
}

void CClientDueTime::setClock(PFN_CLOCK clock)
{
    g_clock = clock;
}

qo_timeval CClientDueTime::plus(qo_timeval from, int seconds, int micros)
{
    int64_t us = int64_t{from.tv_usec} + micros;
    int64_t s = int64_t{from.tv_sec} + seconds + us / 1000000;
    us %= 1000000;
    if (us < 0) {
        us += 1000000;
        --s;
    }
    return {static_cast<int32_t>(s), static_cast<int32_t>(us)};
}

qo_timeval CClientDueTime::after(int seconds)
{
    return plus(now(), seconds, 0);
}

bool CClientDueTime::atOrAfter(const qo_timeval& a, const qo_timeval& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_usec >= b.tv_usec;
}

void SClientDueFlag::mark(int set, const qo_timeval* at)
{
    flag = set ? 1 : 0;
    due = set ? (at ? *at : CClientDueTime::now()) : qo_timeval{};
}

void SClientDueFlag::notBefore(int seconds)
{
    const qo_timeval soonest = CClientDueTime::after(seconds);
    if (flag && !CClientDueTime::atOrAfter(due, soonest))
        due = soonest;
}
