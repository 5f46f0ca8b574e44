// The hop table of a trace-route result: 60 entries of stIPC_TRACERT_hop
// in the result's hops bytes. A count from a report or a document is used
// only within the table.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpEntryTable.h"

constexpr int KESTA_TRACERT_HOPS = 60;
using SKestaTraceHops = SIpEntryTable<stIPC_TRACERT_hop, KESTA_TRACERT_HOPS>;

// hop_num as at least 0 and at most the table's 60.
inline int kesta_trace_hopcount(const stIPC_TRACERT_result& r)
{
    return SKestaTraceHops::count(r.hop_num());
}

// Entry i (0 to 59) as a copy, and written back; nothing outside the table.
inline stIPC_TRACERT_hop kesta_trace_hop(const stIPC_TRACERT_result& r, int i)
{
    return SKestaTraceHops::get(r.hops(), i);
}
inline void kesta_trace_sethop(stIPC_TRACERT_result* r, int i, const stIPC_TRACERT_hop& h)
{
    SKestaTraceHops::set(r ? r->hops() : nullptr, i, h);
}
