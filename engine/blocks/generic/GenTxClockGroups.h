// The engine-wide clock groups, one per instance (the SHARED_ROW rows of
// GenTxAutoNetwork.def), built by the generic transmitter before every other
// transmit block. Each transmit block with a clock of its own adds its flags
// here in the engine's construction order (OTN, SDH section, E4, E3, E2, E1,
// DS3, DS1) and removes them, with the same arguments, before the generic
// transmitter is torn down.
//
// An OR group (COrGroupAuto::Add(flag)) is true while any member is; an
// enumeration group (CEnumGroupAuto::Add(flag, value)) takes the value of the
// first pair, in the order added, whose flag is true, else its default. The
// generic transmitter's measurement-reference pairs come first and win.
#pragma once

#include "engine/core/Autos.h"

#define SLOT_TABLE "engine/blocks/generic/GenTxAutoNetwork.def"
#define SLOT_ROWS "engine/blocks/kit/AutoRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
