// The sequence block's run parameters, status events and sub-queues, and
// the multi-pattern settings, one slot per instance (SequenceParams.def);
// the multi-pattern families kMultiBertSlots per instance (SequenceSlots.h).
#pragma once

#include "engine/blocks/sequence/SequenceSlots.h"
#include "engine/core/ParameterClasses.h"

class CBoolStatusEvent;
class CStatusEventQueueSub;

#define SLOT_TABLE "engine/blocks/sequence/SequenceParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
