#include "engine/blocks/ecarrier/E1Rx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E1RxAspects.def"
#define BLOCK_BUILD E1RxCtor
#define BLOCK_TEAR_DOWN E1RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
