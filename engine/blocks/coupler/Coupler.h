// The parameter coupler of every instance (Coupler): the receiver's signal
// settings copied to the transmitter or back, and the two copy commands.
// Built last, after every block whose parameters it pairs.
#pragma once

#include "engine/blocks/coupler/ParamCoupler.h"

void CouplerCtor(int count);
void CouplerDtor();

#define BLOCK_STEPS "engine/blocks/coupler/CouplerSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"

#define SLOT_TABLE "engine/blocks/coupler/CouplerParams.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
