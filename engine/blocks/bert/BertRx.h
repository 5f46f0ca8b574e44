// The receive pattern test: which pattern is expected, the user words,
// inversion, in or out of service with the overhead channel, the customer
// edition's detection flag; the analyser path the structure selects, the
// payload bit rate, the programming of both analysers, the LSS alarm and
// the bit and block error results. Built once per engine for all instances
// after the T-carrier blocks; the steps run in the order of
// BertRxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void BertRxCtor(int count);
// Deletes what BertRxCtor built, for both slots, in the reverse order.
void BertRxDtor();

#define BLOCK_STEPS "engine/blocks/bert/BertRxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
