#include "engine/blocks/tcarrier/Ds3Rx.h"

#define BLOCK_ASPECTS "engine/blocks/tcarrier/Ds3RxAspects.def"
#define BLOCK_BUILD Ds3RxCtor
#define BLOCK_TEAR_DOWN Ds3RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
