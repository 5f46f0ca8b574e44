// Allocations of the calling thread while its counting is on. The program's
// operator new (the base library's) allocates with malloc, so counting the C
// allocator's entry points counts every allocation. The benchmarks of this
// program share the one counter.
#pragma once

#include <cstdint>

// Counting on or off for the calling thread.
void CountAllocations(bool on);
// The calling thread's allocations counted so far; the count starts again at 0.
uint64_t TakeAllocationCount();
