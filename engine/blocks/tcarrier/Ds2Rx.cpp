#include "engine/blocks/tcarrier/Ds2Rx.h"

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds2RxSteps.def"
#define BLOCK_BUILD Ds2RxCtor
#define BLOCK_TEAR_DOWN Ds2RxDtor
#include "engine/blocks/kit/BlockSteps.inc"
