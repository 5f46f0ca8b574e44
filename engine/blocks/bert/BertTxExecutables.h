// The transmit pattern executable that other blocks reach, one slot per
// instance: the injection block's indicators sit on it. The rest of
// BertTxExecutables.def is the block's own.
#pragma once

#include "engine/blocks/bert/PattExecutable.h"

#define SLOT_TABLE "engine/blocks/bert/BertTxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
