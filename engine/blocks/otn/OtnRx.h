// The OTN receiver block: OTU-1 reception after G.709 for every measurement
// instance (descrambler and FEC switches, expected traces and label, the
// OTU, ODU and OPU alarms with their hierarchy, error counts and ratios, the
// received overhead, traces and FTFL, the line frequency). Built after the
// generic receiver and transmitter and before every other block: its OTU
// AIS is masked by the receiver's loss of signal, and later blocks put its
// OPU PLM and ODU AIS, LCK and OCI into their own mask lists.
#pragma once

// count: 1, or 2 in the dual test mode. The steps run in the order of
// OtnRxSteps.def, each over every instance.
void OtnRxCtor(int count);
// Deletes what OtnRxCtor built, for both slots, in the exact reverse order.
void OtnRxDtor();

#define BLOCK_STEPS "engine/blocks/otn/OtnRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
