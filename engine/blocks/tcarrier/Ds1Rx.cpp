#include "engine/blocks/tcarrier/Ds1Rx.h"

#define BLOCK_ASPECTS "engine/blocks/tcarrier/Ds1RxAspects.def"
#define BLOCK_BUILD Ds1RxCtor
#define BLOCK_TEAR_DOWN Ds1RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
