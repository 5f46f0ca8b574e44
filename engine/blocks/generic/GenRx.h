// The generic receiver block: the received signal's structure, the receive
// line interface and clocks, the receiver's alarms, results, evaluations,
// executables and remote objects. Built once per engine, for all instances
// at once, before every other block; the step builders run in the order
// of GenRxSteps.def, each over every instance, so that every instance's
// parameters exist before any auto or rule is made.
#pragma once

// count: 1, or 2 in the dual test mode.
void GenRxCtor(int count);
// Deletes what GenRxCtor built, for both slots, in the reverse order.
void GenRxDtor();

#define BLOCK_STEPS "engine/blocks/generic/GenRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
