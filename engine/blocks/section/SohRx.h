// The SDH section receive block: what the receiver expects of the section
// (J0 trace, RS-TIM, STM-4/STM-16 channel, STM-0 input level, APS decoding),
// the section's alarms, errors, frequency, level, overhead captures, SFP
// identity and protection-switching events. Built once per engine for all
// instances, after the generic receiver; the steps run in the order of
// SohRxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void SohRxCtor(int count);
// Deletes what SohRxCtor built, for both slots, in the reverse order.
void SohRxDtor();

#define BLOCK_STEPS "engine/blocks/section/SohRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
