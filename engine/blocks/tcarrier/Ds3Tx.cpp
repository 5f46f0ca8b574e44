/*
 * Expands the transmit block's step table into Ds3TxCtor and Ds3TxDtor.
 */
#include "engine/blocks/tcarrier/Ds3Tx.h"

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds3TxSteps.def"
#define BLOCK_BUILD Ds3TxCtor
#define BLOCK_TEAR_DOWN Ds3TxDtor
#include "engine/blocks/kit/BlockSteps.inc"
