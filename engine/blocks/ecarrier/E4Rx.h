// The 140 Mbit/s receive block: its framing, line code and termination
// (which never apply: the rate never arrives on the line interface), the
// tributary it demultiplexes, and its alarms, FAS errors, frequency and
// level. Built once per engine for all instances; the steps run in the
// order of E4RxSteps.def, each over every instance, from the tables shared
// by the three halves (ERxRates.inc).
#pragma once

// count: 1, or 2 in the dual test mode.
void E4RxCtor(int count);
// Deletes what E4RxCtor built, for both slots, in the reverse order.
void E4RxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E4RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
