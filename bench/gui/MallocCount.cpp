/*
 * Counts each wrapped malloc before forwarding it, so failed calls count too.
 */
#include "MallocCount.h"

#include <atomic>
#include <cstddef>

extern "C" void* __real_malloc(size_t size);

namespace {

std::atomic<long> g_mallocs{0};

}  // namespace

extern "C" void* __wrap_malloc(size_t size)
{
    // Relaxed suffices: the count orders no other memory.
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __real_malloc(size);
}

long benchMallocCount()
{
    return g_mallocs.load(std::memory_order_relaxed);
}
