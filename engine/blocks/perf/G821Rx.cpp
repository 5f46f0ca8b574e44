#include "engine/blocks/perf/G821Rx.h"

#define BLOCK_ASPECTS "engine/blocks/perf/G821RxAspects.def"
#define BLOCK_BUILD G821RxCtor
#define BLOCK_TEAR_DOWN G821RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
