/*
 * Replaces the C library's malloc, calloc and realloc with versions that add to a per-thread count
 * while that thread's flag is on, then forward to glibc.
 */
#include "bench/engine_measure/AllocationCount.h"

#include <cstddef>

namespace {

thread_local bool t_bCounting = false;
thread_local uint64_t t_nAllocations = 0;

}  // namespace

extern "C" {
// The replacements call these glibc entry points, because calling malloc from here would recurse.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);

void* malloc(size_t size)
{
    if (t_bCounting)
        ++t_nAllocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    if (t_bCounting)
        ++t_nAllocations;
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size)
{
    if (t_bCounting)
        ++t_nAllocations;
    return __libc_realloc(p, size);
}
}

void CountAllocations(bool on)
{
    t_bCounting = on;
}

uint64_t TakeAllocationCount()
{
    const uint64_t n = t_nAllocations;
    t_nAllocations = 0;
    return n;
}
