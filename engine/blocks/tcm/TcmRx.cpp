#include "engine/blocks/tcm/TcmRx.h"

#define BLOCK_ASPECTS "engine/blocks/tcm/TcmRxAspects.def"
#define BLOCK_BUILD TcmRxCtor
#define BLOCK_TEAR_DOWN TcmRxDtor
#include "engine/blocks/kit/BlockAspects.inc"
