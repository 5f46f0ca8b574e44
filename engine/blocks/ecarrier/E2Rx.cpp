#include "engine/blocks/ecarrier/E2Rx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E2RxSteps.def"
#define BLOCK_BUILD E2RxCtor
#define BLOCK_TEAR_DOWN E2RxDtor
#include "engine/blocks/kit/BlockSteps.inc"
