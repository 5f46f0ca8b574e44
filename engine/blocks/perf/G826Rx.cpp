#include "engine/blocks/perf/G826Rx.h"

#define BLOCK_ASPECTS "engine/blocks/perf/G826RxAspects.def"
#define BLOCK_BUILD G826RxCtor
#define BLOCK_TEAR_DOWN G826RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
