// The high-order path transmit block: the nine path-overhead bytes of the
// VC-4 or VC-3 with the C2 label its structure calls for, the J1 trace, the
// SS bits, the AU-3 and STS channel choice (which completes the section
// transmitter's channel programming) and the AU pointer generator with its
// single and continuous justifications, new pointers and the G.783 pointer
// test sequences. Built once per engine for all instances, after the
// high-order path receiver; the steps run in the order of
// HPathTxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void HPathTxCtor(int count);
// Deletes what HPathTxCtor built, for both slots, in the reverse order.
void HPathTxDtor();

#define BLOCK_STEPS "engine/blocks/path/HPathTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
