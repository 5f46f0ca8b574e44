// The sequence block's results, one slot per instance (SequenceResults.def);
// the multi-pattern families kMultiBertSlots per instance.
#pragma once

#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/sequence/SequenceSlots.h"
#include "engine/measure/Result.h"

#define SLOT_TABLE "engine/blocks/sequence/SequenceResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
