// The 2 Mbit/s transmitter's executables that other blocks reach, one slot
// per instance: the injection block registers its AIS and LOF indicators on
// the timeslot switches. The rest of E1TxExecutables.def is the block's own.
#pragma once

#include "engine/blocks/ecarrier/E1MuxExecutable.h"
#include "engine/blocks/ecarrier/E1TxTSExecutable.h"

#define SLOT_TABLE "engine/blocks/ecarrier/E1TxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
