// The 45 Mbit/s (DS3) receive block: framing UNFRAM, M13 or C-bit, line
// code, line level and termination, the DS1 channel of a multiplexed DS3,
// the stored auto mode, the jitter filter and wander recording; and its
// alarms (LOF after persistent OOF, AIS, idle, yellow, the FEAC conditions,
// STS-1 detection), frame, multiframe, parity and far-end block errors,
// frequency, level, the DSX-3 pulse template, jitter and wander. Built once
// per engine for all instances; the steps run in the order of
// Ds3RxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds3RxCtor(int count);
// Deletes what Ds3RxCtor built, for both slots, in the reverse order.
void Ds3RxDtor();

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds3RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
