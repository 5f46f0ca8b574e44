#include "engine/blocks/ecarrier/E3Rx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E3RxSteps.def"
#define BLOCK_BUILD E3RxCtor
#define BLOCK_TEAR_DOWN E3RxDtor
#include "engine/blocks/kit/BlockSteps.inc"
