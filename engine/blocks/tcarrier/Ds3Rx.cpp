#include "engine/blocks/tcarrier/Ds3Rx.h"

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds3RxSteps.def"
#define BLOCK_BUILD Ds3RxCtor
#define BLOCK_TEAR_DOWN Ds3RxDtor
#include "engine/blocks/kit/BlockSteps.inc"
