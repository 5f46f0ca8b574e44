// The 140 Mbit/s transmit block: its framing inside the transmitted structure, the
// alarm and error insertion fields, and the line code, clock and tributary
// settings it keeps but never applies (140 Mbit/s is never the line).
// Built once per engine for all instances, after the receive half of the
// same rate; the steps run in the order of E4TxSteps.def, each over every
// instance, from the tables shared by the three halves (ETxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E4TxCtor(int count);
// Deletes what E4TxCtor built, for both slots, in the reverse order.
void E4TxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E4TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
