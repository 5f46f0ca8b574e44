// G.826 while "RX:PERF:TYPE" is G826: out of service on the pattern's block
// errors, or in service on the 2, 34 or 140 Mbit/s frame words or the 2
// Mbit/s CRC-4, which alone also gives a far end. Built after G.821.
#pragma once

void G826RxCtor(int count);
void G826RxDtor();

#define BLOCK_STEPS "engine/blocks/perf/G826RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
