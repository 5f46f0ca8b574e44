// The 8 Mbit/s receive block: framing, line code, termination, the 2 Mbit/s
// tributary it demultiplexes, and its alarms, FAS and code errors, frequency
// and level. Built once per engine for all instances; the steps run in the
// order of E2RxSteps.def, each over every instance, from the tables shared
// by the three halves (ERxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E2RxCtor(int count);
// Deletes what E2RxCtor built, for both slots, in the reverse order.
void E2RxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E2RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
