#include "engine/blocks/tcarrier/Ds2Rx.h"

#define BLOCK_ASPECTS "engine/blocks/tcarrier/Ds2RxAspects.def"
#define BLOCK_BUILD Ds2RxCtor
#define BLOCK_TEAR_DOWN Ds2RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
