#include "engine/blocks/ecarrier/E4Rx.h"

#define BLOCK_STEPS "engine/blocks/ecarrier/E4RxSteps.def"
#define BLOCK_BUILD E4RxCtor
#define BLOCK_TEAR_DOWN E4RxDtor
#include "engine/blocks/kit/BlockSteps.inc"
