#include "engine/blocks/path/HPathRx.h"

#define BLOCK_STEPS "engine/blocks/path/HPathRxSteps.def"
#define BLOCK_BUILD HPathRxCtor
#define BLOCK_TEAR_DOWN HPathRxDtor
#include "engine/blocks/kit/BlockSteps.inc"
