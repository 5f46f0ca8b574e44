// G.821 on the test pattern's bit errors: runs whenever the pattern test
// is on, beside whatever analysis is chosen, on whichever analyser receives
// the pattern. Built after the selection, before G.826.
#pragma once

void G821RxCtor(int count);
void G821RxDtor();

#define BLOCK_STEPS "engine/blocks/perf/G821RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
