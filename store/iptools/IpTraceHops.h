// The hop table of a trace-route result: 60 entries of stIPC_TRACERT_hop
// in the result's hops bytes. A count from a report or a document is used
// only within the table.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstring>

constexpr int KESTA_TRACERT_HOPS = 60;

// hop_num as at least 0 and at most the table's 60.
inline int kesta_trace_hopcount(const stIPC_TRACERT_result& r)
{
    const int n = r.hop_num();
    return n < 0 ? 0 : n > KESTA_TRACERT_HOPS ? KESTA_TRACERT_HOPS : n;
}

// Entry i (0 to 59) as a copy, and written back; nothing outside the table.
inline stIPC_TRACERT_hop kesta_trace_hop(const stIPC_TRACERT_result& r, int i)
{
    stIPC_TRACERT_hop h;
    if (i >= 0 && i < KESTA_TRACERT_HOPS)
        std::memcpy(h.wire, r.hops() + i * stIPC_TRACERT_hop::kSize, stIPC_TRACERT_hop::kSize);
    return h;
}
inline void kesta_trace_sethop(stIPC_TRACERT_result* r, int i, const stIPC_TRACERT_hop& h)
{
    if (r && i >= 0 && i < KESTA_TRACERT_HOPS)
        std::memcpy(r->hops() + i * stIPC_TRACERT_hop::kSize, h.wire, stIPC_TRACERT_hop::kSize);
}
