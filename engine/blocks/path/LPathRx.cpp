#include "engine/blocks/path/LPathRx.h"

#define BLOCK_ASPECTS "engine/blocks/path/LPathRxAspects.def"
#define BLOCK_BUILD LPathRxCtor
#define BLOCK_TEAR_DOWN LPathRxDtor
#include "engine/blocks/kit/BlockAspects.inc"
