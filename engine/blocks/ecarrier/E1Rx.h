// The 2 Mbit/s receive block, on the line or out of the 8 Mbit/s
// demultiplexer: framing with or without CRC-4, line code, termination,
// equaliser, 64 kbit/s timeslots and the VF channel, and its alarms, FAS,
// CRC-4, E-bit and code errors, frequency, level, timeslot bytes and Sa
// bits, pulse mask, jitter, wander and slips. Built once per engine for all
// instances; the steps run in the order of E1RxSteps.def, each over every
// instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void E1RxCtor(int count);
// Deletes what E1RxCtor built, for both slots, in the reverse order.
void E1RxDtor();

#define BLOCK_STEPS "engine/blocks/ecarrier/E1RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
