// The 34 Mbit/s receive block: framing, line code, termination, the 8 Mbit/s
// tributary it demultiplexes, the jitter filter and wander recording, and
// its alarms, FAS and code errors, frequency, level, pulse mask, jitter and
// wander. Built once per engine for all instances; the steps run in the
// order of E3RxSteps.def, each over every instance, from the tables shared
// by the three halves (ERxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E3RxCtor(int count);
// Deletes what E3RxCtor built, for both slots, in the reverse order.
void E3RxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E3RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
