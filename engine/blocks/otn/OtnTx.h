// The OTN transmitter block: the OTU-1 signal the instrument sends (overhead,
// scrambler and FEC, the trail traces of the section, the path and the six
// tandem connections, the payload label, FTFL) and the transmit clock used
// while the transmit line is OTN. Built once per engine, for all instances at
// once, after the generic transmitter and the OTN receiver; the step
// builders run in the order of OtnTxSteps.def, each over every instance.
#pragma once

// count: 1, or 2 in the dual test mode.
void OtnTxCtor(int count);
// Deletes what OtnTxCtor built, for both slots, in the reverse order.
void OtnTxDtor();

#define BLOCK_STEPS "engine/blocks/otn/OtnTxSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
