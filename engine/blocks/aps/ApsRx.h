// The APS switch-time measurement of the receiver: the sensor and its
// hardware selection, the sensor memory read every tick, the measurement
// with its results, and the debug AIS burst on the transmitter. Built after
// the performance blocks, before tandem connection monitoring.
#pragma once

void ApsRxCtor(int count);
void ApsRxDtor();

#define BLOCK_STEPS "engine/blocks/aps/ApsRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
