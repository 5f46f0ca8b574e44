#pragma once
// Allocations of the calling thread while its counting is on. The program's
// operator new allocates with malloc, so counting the C allocator's entry
// points counts every allocation. A sanitizer build keeps its own allocator
// and counts nothing.

#include <cstdint>

namespace sdhtoolstest {

// Whether this build counts at all.
bool AllocationsCounted();
// Counting on or off for the calling thread.
void CountAllocations(bool on);
// The calling thread's allocations counted so far; the count starts again at 0.
uint64_t TakeAllocationCount();

}  // namespace sdhtoolstest
