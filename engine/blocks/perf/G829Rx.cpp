#include "engine/blocks/perf/G829Rx.h"

#define BLOCK_ASPECTS "engine/blocks/perf/G829RxAspects.def"
#define BLOCK_BUILD G829RxCtor
#define BLOCK_TEAR_DOWN G829RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
