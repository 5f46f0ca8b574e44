// The 34 Mbit/s transmit block: framing, line code, the 8 Mbit/s tributary
// multiplexed in, the clock source with its offset, jitter generation, and
// the alarm and error insertion fields.
// Built once per engine for all instances, after the receive half of the
// same rate; the steps run in the order of E3TxSteps.def, each over every
// instance, from the tables shared by the three halves (ETxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E3TxCtor(int count);
// Deletes what E3TxCtor built, for both slots, in the reverse order.
void E3TxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E3TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
