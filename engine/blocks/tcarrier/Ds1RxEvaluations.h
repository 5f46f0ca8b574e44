// The DS1 receive evaluations that other blocks reach, one slot per
// instance: the loopback emulation, on which the DS1 and BERT transmitters
// register their AIS indicators. The rest of Ds1RxEvaluations.def is the
// block's own.
#pragma once

class CDs1EmulEval;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds1RxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
