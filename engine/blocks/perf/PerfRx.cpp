#include "engine/blocks/perf/PerfRx.h"

#define BLOCK_ASPECTS "engine/blocks/perf/PerfRxAspects.def"
#define BLOCK_BUILD PerfRxCtor
#define BLOCK_TEAR_DOWN PerfRxDtor
#include "engine/blocks/kit/BlockAspects.inc"
