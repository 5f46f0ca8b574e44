// The Trace sub-tab's work on one refresh with all 30 trace slots ready:
// the compacted copy of the ring and the seven row texts of the last page,
// with the heap calls it makes.
#include "bench/gui/MallocCount.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipTraceList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void BM_TraceRefresh30(benchmark::State& state)
{
    std::vector<uint8_t> ring(VOIP_RING_SLOTS * VOIP_TRACE_SLOT_SIZE, 0);
    for (int i = 0; i < VOIP_RING_SLOTS; ++i) {
        uint8_t* slot = ring.data() + i * VOIP_TRACE_SLOT_SIZE;
        std::memset(slot + 4, 'h', 79);
        std::memset(slot + 84, 'm', 1199);
        voipSetSlotReady(slot, 1);
    }
    const long before = benchMallocCount();
    long refreshes = 0;
    char row[VOIP_TRACE_HEADER_SIZE + 16];
    for (auto _ : state) {
        auto entries = std::make_unique<SVoipTraceEntry[]>(VOIP_RING_SLOTS);
        const int n = voipTraceCollect(ring.data(), entries.get());
        const int page = (n + 6) / 7 - 1;
        for (int r = 0; r < 7; ++r) {
            const int e = page * 7 + r;
            if (e < n)
                std::snprintf(row, sizeof row, "%d.%s", e, entries[e].header);
            benchmark::DoNotOptimize(row);
        }
        ++refreshes;
    }
    state.counters["allocs_per_refresh"] =
        refreshes ? static_cast<double>(benchMallocCount() - before) / static_cast<double>(refreshes) : 0.0;
}

}  // namespace

BENCHMARK(BM_TraceRefresh30)->Unit(benchmark::kMicrosecond);
