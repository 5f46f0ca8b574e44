// The 1.5 Mbit/s (DS1) transmit block, on the line or multiplexed into a
// DS2 inside a DS3: framing UNFRAM, SF or ESF, line code, the clock source
// with its offset and external reference, 64 and 56 kbit/s timeslots with
// AIS or idle filling, thru mode, the VF channel with its tone and robbed-bit
// AB or ABCD signalling (with the wink), jitter generation, the loop-code
// settings and the ESF data link. Built once per engine for all instances
// after the receive half; the steps run in the order of Ds1TxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds1TxCtor(int count);
// Deletes what Ds1TxCtor built, for both slots, in the reverse order.
void Ds1TxDtor();

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds1TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
