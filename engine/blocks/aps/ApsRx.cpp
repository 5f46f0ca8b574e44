#include "engine/blocks/aps/ApsRx.h"

#define BLOCK_ASPECTS "engine/blocks/aps/ApsRxAspects.def"
#define BLOCK_BUILD ApsRxCtor
#define BLOCK_TEAR_DOWN ApsRxDtor
#include "engine/blocks/kit/BlockAspects.inc"
