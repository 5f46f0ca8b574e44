// The low-order path transmit block: the TU-3, TU-12 or TU-11 in the
// high-order container, the VC-11/VC-12 overhead (V5, N2, K4) or the nine
// bytes of a low-order VC-3 with their default labels, the J2 (or
// low-order J1) trace, the bulk fill, the VC-3 payload mode, the TU-3 SS
// bits and the three TU pointer generators. Built once per engine for all
// instances, after the low-order path receiver; the steps run in the
// order of LPathTxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void LPathTxCtor(int count);
// Deletes what LPathTxCtor built, for both slots, in the reverse order.
void LPathTxDtor();

#define BLOCK_STEPS "engine/blocks/path/LPathTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
