// The 8 Mbit/s transmit block: framing, line code, the 2 Mbit/s tributary
// multiplexed in, the 34 Mbit/s multiplexer bit, the clock source with its
// offset, and the alarm and error insertion fields.
// Built once per engine for all instances, after the receive half of the
// same rate; the steps run in the order of E2TxSteps.def, each over every
// instance, from the tables shared by the three halves (ETxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E2TxCtor(int count);
// Deletes what E2TxCtor built, for both slots, in the reverse order.
void E2TxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E2TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
