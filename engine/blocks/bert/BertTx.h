// The transmit pattern test: the pattern the generator sends, the user
// words, inversion, the overhead channel of an in-service test with its own
// stored pattern settings; the payload bit rate, the programming of both
// generators, the frame alignment of octet patterns, and the AIS indicator
// through which the DS1 loop emulation makes the generator send all ones.
// Built once per engine for all instances right after the receive half;
// the steps run in the order of BertTxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void BertTxCtor(int count);
// Deletes what BertTxCtor built, for both slots, in the reverse order.
void BertTxDtor();

#define BLOCK_STEPS "engine/blocks/bert/BertTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
