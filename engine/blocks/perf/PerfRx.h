// The choice of performance analysis of an instance ("RX:PERF:TYPE"): the
// rules that refuse one the received signal cannot feed, the auto that
// drops a choice that has become impossible, and its remote rows. Built
// after the BERT blocks, before the standards' blocks.
#pragma once

// count: 1, or 2 in the dual test mode.
void PerfRxCtor(int count);
void PerfRxDtor();

#define BLOCK_STEPS "engine/blocks/perf/PerfRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
