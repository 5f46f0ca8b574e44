// G.828 while "RX:PERF:TYPE" is G828: out of service on the pattern's block
// errors, or in service on the high-order path's B3 or the low-order path's
// BIP, both with a far end from the path's REI. Adds severely errored
// periods to the G.826 counts. Built after G.826.
#pragma once

void G828RxCtor(int count);
void G828RxDtor();

#define BLOCK_STEPS "engine/blocks/perf/G828RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
