// The generic transmitter block: the transmit side's structure and modes,
// the engine-wide clock groups every transmit block adds its clock choice
// to, the transmit clock synthesis drivers (PLL, DDS, VCXO, 1 pps), the
// transmit line executables and the remote objects. Built once per engine,
// for all instances at once, right after the generic receiver (whose
// parameters it reads) and before every other block; the step builders run
// in the order of GenTxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void GenTxCtor(int count);
// Deletes what GenTxCtor built, for both slots, in the reverse order.
void GenTxDtor();

#define BLOCK_STEPS "engine/blocks/generic/GenTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
