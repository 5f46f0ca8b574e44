// The round-trip delay of the receiver: a marker of twelve bit errors sent
// through the pattern injector of the signal under test, timed by a module
// counter until it comes back, averaged over a run of markers, in single
// or repeated runs; and the calibration that measures the module's own
// delay. Built after the injection block, before the sequences.
#pragma once

void RtdRxCtor(int count);
void RtdRxDtor();

#define BLOCK_STEPS "engine/blocks/rtd/RtdRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
