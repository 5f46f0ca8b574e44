#include "engine/blocks/ecarrier/E3Rx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E3RxAspects.def"
#define BLOCK_BUILD E3RxCtor
#define BLOCK_TEAR_DOWN E3RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
