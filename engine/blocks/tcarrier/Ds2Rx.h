// The 6 Mbit/s (DS2) receive block, inside a received DS3 only: the DS2
// framing with its framed flag, the DS2 demultiplexer bit of the DS3
// receiver and the DS2 demultiplexer and channel drivers that the DS1
// receiver writes; the DS2 status bits, the alarms (LOF after persistent
// OOF, AIS, idle, yellow) and the results the pages show. Nothing evaluates
// the results: they stay invalid. Built once per engine for all instances,
// after the DS3 blocks; the steps run in the order of Ds2RxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds2RxCtor(int count);
// Deletes what Ds2RxCtor built, for both slots, in the reverse order.
void Ds2RxDtor();

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds2RxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
