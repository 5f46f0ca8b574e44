// The pattern bit-error injectors of the executable table, one slot per
// instance, which the round-trip-delay block sends its marker through
// (CStandardErrorExec::InjectDelay). The rest of InjTxExecutables.def is
// the injection block's own.
#pragma once

#include "engine/blocks/bert/ErrorExec.h"

#define SLOT_TABLE "engine/blocks/bert/InjTxExecutables.def"
#define SLOT_ROWS "engine/blocks/bert/InjTxExecutableRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
