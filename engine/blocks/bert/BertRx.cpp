/*
 * Generates BertRxCtor and BertRxDtor from the step list in BertRxSteps.def.
 */
#include "engine/blocks/bert/BertRx.h"

#define BLOCK_STEPS "engine/blocks/bert/BertRxSteps.def"
#define BLOCK_BUILD BertRxCtor
#define BLOCK_TEAR_DOWN BertRxDtor
#include "engine/blocks/kit/BlockSteps.inc"
