// The tandem connection monitoring block, receive side only: the high-order
// path's (N1) and low-order path's (N2) tandem connections and the six ODU
// tandem connection levels of an OTU-1 signal. Built once per engine for all
// instances, after the path and OTN blocks whose flags and alarms it uses;
// the steps run in the order of TcmRxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void TcmRxCtor(int count);
// Deletes what TcmRxCtor built, for both slots, in the reverse order.
void TcmRxDtor();

#define BLOCK_STEPS "engine/blocks/tcm/TcmRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
