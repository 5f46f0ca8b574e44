#include "engine/blocks/ecarrier/E2Rx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E2RxAspects.def"
#define BLOCK_BUILD E2RxCtor
#define BLOCK_TEAR_DOWN E2RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
