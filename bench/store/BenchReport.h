// A record's report written into /dev/null a run, timed; the report's size
// as the counter html_bytes.
#pragma once

#include <benchmark/benchmark.h>

#include "store/StoreOBJ_base.h"

#include <cstdio>
#include <cstdlib>

inline void reportBench(benchmark::State& state, CStoreOBJ_base* record, const char* missing = "no result")
{
    FILE* sink = std::fopen("/dev/null", "w");
    if (!record || !sink) {
        state.SkipWithError(missing);
        if (sink)
            std::fclose(sink);
        return;
    }
    for (auto _ : state)
        if (record->dumpStore(sink, "") != 0) {
            state.SkipWithError("not dumped");
            break;
        }
    std::fclose(sink);
    char* text = nullptr;
    size_t size = 0;
    if (FILE* mem = open_memstream(&text, &size)) {
        record->dumpStore(mem, "");
        std::fclose(mem);
    }
    std::free(text);
    state.counters["html_bytes"] = static_cast<double>(size);
}
