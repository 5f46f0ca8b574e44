#include "engine/blocks/ecarrier/E4Rx.h"

#define BLOCK_ASPECTS "engine/blocks/ecarrier/E4RxAspects.def"
#define BLOCK_BUILD E4RxCtor
#define BLOCK_TEAR_DOWN E4RxDtor
#include "engine/blocks/kit/BlockAspects.inc"
