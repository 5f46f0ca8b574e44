// The low-order path receive block: the TU-3, TU-12 or TU-11 of the received
// high-order path, its channel numbers, the expected J2 (or low-order J1)
// trace and label with their mismatch checks, the TU and LP alarms, LP-BIP
// and LP-REI errors, the TU pointer and its justifications, and the path
// overhead and trace captures. Built once per engine for all instances,
// after the high-order path blocks; the steps run in the order of
// LPathRxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void LPathRxCtor(int count);
// Deletes what LPathRxCtor built, for both slots, in the reverse order.
void LPathRxDtor();

#define BLOCK_STEPS "engine/blocks/path/LPathRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
