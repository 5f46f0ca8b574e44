// Error and alarm injection on the transmitter: the layer, type, flow, rate
// and length of errors and alarms, the switches that start them, the autos
// and rules that keep them within what the transmitted signal carries,
// their remote objects, the rate generators and the injectors with their
// dispatchers. Built once per engine for all instances after every
// signal block and the pattern test, whose flags its rules read; the steps
// run in the order of InjTxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void InjTxCtor(int count);
// Deletes what InjTxCtor built, for both slots, in the reverse order.
void InjTxDtor();

#define BLOCK_STEPS "engine/blocks/bert/InjTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
