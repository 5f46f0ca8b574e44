// M.2101 while "RX:PERF:TYPE" is M2101: a bringing-into-service test of a
// timed measurement on the multiplex section (B2), the higher-order path
// (B3) or the lower-order path (LP BIP), each with its far end, or out of
// service on the pattern's block errors. Built after M.2100.
#pragma once

void M2101RxCtor(int count);
void M2101RxDtor();

#define BLOCK_STEPS "engine/blocks/perf/M2101RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
