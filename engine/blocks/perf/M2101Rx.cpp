#include "engine/blocks/perf/M2101Rx.h"

#define BLOCK_ASPECTS "engine/blocks/perf/M2101RxAspects.def"
#define BLOCK_BUILD M2101RxCtor
#define BLOCK_TEAR_DOWN M2101RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
