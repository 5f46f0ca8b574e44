/*
 * Puts its own malloc, calloc and realloc ahead of glibc's, each adding one to a per-thread count
 * while that thread's switch is on and then passing the request to the real allocator. A test
 * switches counting on, runs its code and takes the count.
 */
#include "module-ui/tools/sdh/tests/support/AllocationCount.h"

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SDHTOOLSTEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SDHTOOLSTEST_SANITIZED 1
#endif

namespace {

thread_local bool t_bCounting = false;
thread_local uint64_t t_nAllocations = 0;

}  // namespace

#ifndef SDHTOOLSTEST_SANITIZED
extern "C" {
// The replacements must call these names; calling malloc from inside malloc would recurse without
// end.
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
#endif

namespace sdhtoolstest {

bool AllocationsCounted()
{
#ifdef SDHTOOLSTEST_SANITIZED
    return false;
#else
    return true;
#endif
}

void CountAllocations(bool on)
{
    // Switching leaves the count alone, so several counted stretches add up until it is taken.
    t_bCounting = on;
}

uint64_t TakeAllocationCount()
{
    const uint64_t n = t_nAllocations;
    t_nAllocations = 0;
    return n;
}

}  // namespace sdhtoolstest
