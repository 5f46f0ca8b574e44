#include "engine/blocks/ecarrier/E1Rx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E1RxSteps.def"
#define BLOCK_BUILD E1RxCtor
#define BLOCK_TEAR_DOWN E1RxDtor
#include "engine/blocks/kit/BlockSteps.inc"
