// The high-order path receive block: the AU-4, VC-4-4c/16c or AU-3 path of
// the received line, its channel, the expected J1 trace and C2 label with
// their mismatch checks, the path alarms, B3 and HP-REI errors, the AU
// pointer and its justifications, and the path overhead and J1 captures.
// Built once per engine for all instances, after the section blocks; the
// steps run in the order of HPathRxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void HPathRxCtor(int count);
// Deletes what HPathRxCtor built, for both slots, in the reverse order.
void HPathRxDtor();

#define BLOCK_STEPS "engine/blocks/path/HPathRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
