// The OTN transmitter's executables that the injection block attaches its
// trace mismatch and payload label insertions to, one slot per instance. The
// rest of OtnTxExecutables.def is the block's own.
#pragma once

#include "engine/blocks/otn/OtnLevels.h"
#include "engine/blocks/otn/OtnTxExecClasses.h"
#include "engine/core/WithAlarmsExecutables.h"

#define SLOT_TABLE "engine/blocks/otn/OtnTxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
