// G.829 while "RX:PERF:TYPE" is G829: out of service on the pattern's block
// errors, or in service on an SDH section's B1 or B2, the multiplex section
// with a far end from MS-REI. It counts and reports: no allocation, no
// objectives, no pass. Built after G.828.
#pragma once

void G829RxCtor(int count);
void G829RxDtor();

#define BLOCK_STEPS "engine/blocks/perf/G829RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
