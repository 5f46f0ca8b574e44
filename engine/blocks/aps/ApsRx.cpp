/*
 * Generates ApsRxCtor and ApsRxDtor from the steps in ApsRxSteps.def.
 */
#include "engine/blocks/aps/ApsRx.h"

#define BLOCK_STEPS "engine/blocks/aps/ApsRxSteps.def"
#define BLOCK_BUILD ApsRxCtor
#define BLOCK_TEAR_DOWN ApsRxDtor
#include "engine/blocks/kit/BlockSteps.inc"
