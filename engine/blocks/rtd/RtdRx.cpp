#include "engine/blocks/rtd/RtdRx.h"

#define BLOCK_ASPECTS "engine/blocks/rtd/RtdRxAspects.def"
#define BLOCK_BUILD RtdRxCtor
#define BLOCK_TEAR_DOWN RtdRxDtor
#include "engine/blocks/kit/BlockAspects.inc"
