// The 45 Mbit/s (DS3) transmit block: framing UNFRAM, M13 or C-bit, line
// code, the DS1 channel inserted into the DS3, the clock source with its
// offset and external reference, jitter generation, the FEAC channel (a
// continuous status message or a single loop command) and the alarm and
// error insertion fields the injection block drives.
// Built once per engine for all instances, after the receive half; the
// steps run in the order of Ds3TxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds3TxCtor(int count);
// Deletes what Ds3TxCtor built, for both slots, in the reverse order.
void Ds3TxDtor();

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds3TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
