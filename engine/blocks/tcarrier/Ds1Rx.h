// The 1.5 Mbit/s (DS1) receive block, on the line or taken out of a DS3
// through the DS2: framing UNFRAM, SF or ESF, line code, line level and
// termination, 64 and 56 kbit/s timeslots, the VF channel with its codec law
// and signalling bits, the DS2 and DS3 channel, the in-band loop-code
// detectors and the loopback emulation's status events; its alarms (LOS,
// AIS, LOF, yellow, excessive zeros, B8ZS, ones density), framing-bit,
// CRC-6 and code errors, frequency, level, timeslot bytes, VF, the DSX-1
// pulse template, jitter, wander, slips and the equaliser. Built once per
// engine for all instances after the DS2 blocks; the steps run in the
// order of Ds1RxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds1RxCtor(int count);
// Deletes what Ds1RxCtor built, for both slots, in the reverse order.
void Ds1RxDtor();

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds1RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
