// The 1.5 Mbit/s transmitter's executables that other blocks reach, one
// slot per instance: the injection block registers its AIS and LOF
// indicators on the framing and timeslot switches and the thru loop, its
// ESF yellow one on the data link; the loopback emulation its AIS on the
// timeslot switches. The rest of Ds1TxExecutables.def is the block's own.
#pragma once

#include "engine/blocks/tcarrier/Ds1DLExecutable.h"
#include "engine/blocks/tcarrier/Ds1RxExecutables.h"
#include "engine/blocks/tcarrier/Ds1ThruExecutable.h"
#include "engine/blocks/tcarrier/Ds1TxTSExecutable.h"
#include "engine/blocks/tcarrier/Ds1VfAbcdExecutable.h"

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1TxExecutables.def"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
