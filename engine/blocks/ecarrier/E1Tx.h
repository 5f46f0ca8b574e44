// The 2 Mbit/s transmit block, on the line or multiplexed into 8, 34 or
// 140 Mbit/s: framing with or without CRC-4, line code, the clock source
// with its offset, 64 kbit/s timeslots with AIS or idle filling, the Sa
// bits, the VF channel with its tone and ABCD signalling, line jitter, the
// V.54 loop codes and the 8 Mbit/s multiplexer bit, and the remote alarm and
// error insertions the injection block drives. Built once per engine for
// all instances, after the receive half; the steps run in the order of
// E1TxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void E1TxCtor(int count);
// Deletes what E1TxCtor built, for both slots, in the reverse order.
void E1TxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E1TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
