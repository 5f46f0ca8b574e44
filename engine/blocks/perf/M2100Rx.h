// M.2100 while "RX:PERF:TYPE" is M2100: a bringing-into-service test of a
// timed measurement on a PDH path, out of service on the pattern's block
// errors or in service on the 2, 34 or 140 Mbit/s frame words or the 2
// Mbit/s CRC-4, which alone also gives a far end. Built after G.826.
#pragma once

void M2100RxCtor(int count);
void M2100RxDtor();

#define BLOCK_STEPS "engine/blocks/perf/M2100RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
