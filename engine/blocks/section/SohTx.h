// The SDH section transmit block: the section overhead and J0 trace of each
// rate with per-byte pass-through, the SDH line's transmit clock, the laser
// and optics, the STM-4/STM-16 channel of the generated tributary and SDH
// line jitter generation. Built once per engine for all instances, after the
// section receiver (whose parameters it reads); the steps run in the order
// of SohTxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void SohTxCtor(int count);
// Deletes what SohTxCtor built, for both slots, in the reverse order.
void SohTxDtor();

#define BLOCK_STEPS "engine/blocks/section/SohTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
