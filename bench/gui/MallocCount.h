// The heap calls of the program's own code: bench_gui links with
// --wrap=malloc, so they pass through a counter.
#pragma once

// Calls of malloc so far.
long benchMallocCount();
