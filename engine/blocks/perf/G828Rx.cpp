#include "engine/blocks/perf/G828Rx.h"

#define BLOCK_ASPECTS "engine/blocks/perf/G828RxAspects.def"
#define BLOCK_BUILD G828RxCtor
#define BLOCK_TEAR_DOWN G828RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
