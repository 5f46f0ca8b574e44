#include "engine/blocks/path/HPathRx.h"

#define BLOCK_ASPECTS "engine/blocks/path/HPathRxAspects.def"
#define BLOCK_BUILD HPathRxCtor
#define BLOCK_TEAR_DOWN HPathRxDtor
#include "engine/blocks/kit/BlockAspects.inc"
