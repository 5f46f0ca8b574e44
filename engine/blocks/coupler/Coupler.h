// The parameter coupler of every instance (Coupler): the receiver's signal
// settings copied to the transmitter or back, and the two copy commands.
// Built last, after every block whose parameters it pairs.
#pragma once

#include "engine/blocks/coupler/ParamCoupler.h"

void CouplerCtor(int count);
void CouplerDtor();

void CouplerParamsCtor(int count);
void CouplerRemoteCtor(int count);
void CouplerRemoteDtor();
void CouplerParamsDtor();

#define SLOT_TABLE "engine/blocks/coupler/CouplerParams.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
