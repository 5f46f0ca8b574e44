// The 6 Mbit/s (DS2) transmit block, inside a transmitted DS3 only: the DS2
// framing with its framed flag, the DS3 transmitter's multiplexer bit, the
// DS2 justification count, and the DS2 multiplexer and channel drivers
// that the DS1 transmitter writes. Built once per engine for all instances,
// after the receive half; the steps run in the order of Ds2TxSteps.def.
#pragma once

// count: 1, or 2 in the dual test mode.
void Ds2TxCtor(int count);
// Deletes what Ds2TxCtor built, for both slots, in the reverse order.
void Ds2TxDtor();

#define BLOCK_STEPS "engine/blocks/tcarrier/Ds2TxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
